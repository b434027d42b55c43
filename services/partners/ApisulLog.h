// The trip risk-monitoring client: contracts of the monitoring requests and replies, and ISMP.
// Generated from the contract tables, now maintained here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Remotable.h"
#include "services/partners/PartnerRegistration.h"

namespace keldo::ApisulLog {

// Each contract comes as a pair: an X2 class and an X class derived from it, so these 88
// declarations make 44 pairs. Declaring every name first lets the ArrayOf aliases, the info table
// and the FreeObject overloads name any class before its definition. It also lets
// SMPPontoDocumentoSMPModeloIntegracao2 hold a list of its own type. A std::vector of pointers to
// a still-incomplete class is well-formed, which is why the aliases can come before all the class
// bodies.
class BaseModeloIntegracao2;
class BaseModeloIntegracao;
class SMPModeloIntegracao2;
class SMPModeloIntegracao;
class ReprogramaSMPModeloIntegracao2;
class ReprogramaSMPModeloIntegracao;
class SMPResumidaModeloIntegracao2;
class SMPResumidaModeloIntegracao;
class TipoCargaModeloIntegracao2;
class TipoCargaModeloIntegracao;
class SMPPlanoViagemPontoInteresseModeloIntegracao2;
class SMPPlanoViagemPontoInteresseModeloIntegracao;
class PreSMPCarregamentoModeloIntegracao2;
class PreSMPCarregamentoModeloIntegracao;
class SMPPlanoViagemModeloIntegracao2;
class SMPPlanoViagemModeloIntegracao;
class PreSMPModeloIntegracao2;
class PreSMPModeloIntegracao;
class PreSMPMotoristaModeloIntegracao2;
class PreSMPMotoristaModeloIntegracao;
class PreSMPPontoCargaModeloIntegracao2;
class PreSMPPontoCargaModeloIntegracao;
class SMPPontoCargaModeloIntegracao2;
class SMPPontoCargaModeloIntegracao;
class Coordenada2;
class Coordenada;
class MotoristaModeloIntegracao2;
class MotoristaModeloIntegracao;
class RastreadorModeloIntegracao2;
class RastreadorModeloIntegracao;
class VeiculoModeloIntegracao2;
class VeiculoModeloIntegracao;
class PreSMPVeiculoModeloIntegracao2;
class PreSMPVeiculoModeloIntegracao;
class PreSMPRastreadorModeloIntegracao2;
class PreSMPRastreadorModeloIntegracao;
class SMPPontoDocumentoSMPModeloIntegracao2;
class SMPPontoDocumentoSMPModeloIntegracao;
class SMPPontoModeloIntegracao2;
class SMPPontoModeloIntegracao;
class SMPPontoReprogramacaoModeloIntegracao2;
class SMPPontoReprogramacaoModeloIntegracao;
class PreSMPPontoModeloIntegracao2;
class PreSMPPontoModeloIntegracao;
class BuscaTiposCargaModeloIntegracao2;
class BuscaTiposCargaModeloIntegracao;
class FinalizaSMPModeloIntegracao2;
class FinalizaSMPModeloIntegracao;
class BuscaTipoCargaModeloIntegracao2;
class BuscaTipoCargaModeloIntegracao;
class CancelaSMPModeloIntegracao2;
class CancelaSMPModeloIntegracao;
class BuscaSMPPlanoViagemModeloIntegracao2;
class BuscaSMPPlanoViagemModeloIntegracao;
class FiltroBuscaSMPPlanoViagem2;
class FiltroBuscaSMPPlanoViagem;
class BuscaSMPModeloIntegracao2;
class BuscaSMPModeloIntegracao;
// From RetornoMensagem2 on, the names are the reply side. RetornoMensagem is the message element,
// and RetornoModelo and RetornoMensagemModelo are shared bases. Each of the remaining twelve pairs
// is the return type of exactly one ISMP method, in the X2 form.
class RetornoMensagem2;
class RetornoMensagem;
class RetornoModelo2;
class RetornoModelo;
class RetornoMensagemModelo2;
class RetornoMensagemModelo;
class RetornoInserePreSMP2;
class RetornoInserePreSMP;
class RetornoReprogramaSMP2;
class RetornoReprogramaSMP;
class RetornoAtualizaPreSMPCarregamento2;
class RetornoAtualizaPreSMPCarregamento;
class RetornoFinalizaSMP2;
class RetornoFinalizaSMP;
class RetornoInserePontoSMP2;
class RetornoInserePontoSMP;
class RetornoBuscaTiposCarga2;
class RetornoBuscaTiposCarga;
class RetornoBuscaSMPPlanoViagem2;
class RetornoBuscaSMPPlanoViagem;
class RetornoBuscaTipoCarga2;
class RetornoBuscaTipoCarga;
class RetornoCancelaSMP2;
class RetornoCancelaSMP;
class RetornoInsereSMP2;
class RetornoInsereSMP;
class RetornoBuscaListaSMP2;
class RetornoBuscaListaSMP;
class RetornoBuscaSMP2;
class RetornoBuscaSMP;

using ArrayOfPreSMPPontoModeloIntegracao = std::vector<PreSMPPontoModeloIntegracao2*>;
using ArrayOfPreSMPVeiculoModeloIntegracao = std::vector<PreSMPVeiculoModeloIntegracao2*>;
using ArrayOfPreSMPRastreadorModeloIntegracao = std::vector<PreSMPRastreadorModeloIntegracao2*>;
using ArrayOfPreSMPMotoristaModeloIntegracao = std::vector<PreSMPMotoristaModeloIntegracao2*>;
using ArrayOfPreSMPPontoCargaModeloIntegracao = std::vector<PreSMPPontoCargaModeloIntegracao2*>;
using ArrayOfSMPPlanoViagemModeloIntegracao = std::vector<SMPPlanoViagemModeloIntegracao2*>;
using ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao = std::vector<SMPPlanoViagemPontoInteresseModeloIntegracao2*>;
using ArrayOfSMPResumidaModeloIntegracao = std::vector<SMPResumidaModeloIntegracao2*>;
using ArrayOfTipoCargaModeloIntegracao = std::vector<TipoCargaModeloIntegracao2*>;
using ArrayOfSMPPontoReprogramacaoModeloIntegracao = std::vector<SMPPontoReprogramacaoModeloIntegracao2*>;
using ArrayOfMotoristaModeloIntegracao = std::vector<MotoristaModeloIntegracao2*>;
using ArrayOfSMPPontoModeloIntegracao = std::vector<SMPPontoModeloIntegracao2*>;
using ArrayOfVeiculoModeloIntegracao = std::vector<VeiculoModeloIntegracao2*>;
using ArrayOfRastreadorModeloIntegracao = std::vector<RastreadorModeloIntegracao2*>;
using ArrayOfSMPPontoCargaModeloIntegracao = std::vector<SMPPontoCargaModeloIntegracao2*>;
using ArrayOfSMPPontoDocumentoSMPModeloIntegracao = std::vector<SMPPontoDocumentoSMPModeloIntegracao2*>;
using ArrayOfCoordenada = std::vector<Coordenada2*>;
using ArrayOfFiltroBuscaSMPPlanoViagem = std::vector<FiltroBuscaSMPPlanoViagem2*>;
using ArrayOfRetornoMensagem = std::vector<RetornoMensagem2*>;

namespace info {
// There is one extern const TypeInfo per class, and below them one per ArrayOf alias, 107 objects
// in all. Every ClassInfo and ClassType in this header returns a reference to one of these.
// Because they are declared extern const here and not defined per unit, a reference obtained in
// any translation unit names the same object. When a class is added, it needs its own entry here,
// or its ClassInfo has nothing to return.
extern const ::keldo::TypeInfo BaseModeloIntegracao2;
extern const ::keldo::TypeInfo BaseModeloIntegracao;
extern const ::keldo::TypeInfo SMPModeloIntegracao2;
extern const ::keldo::TypeInfo SMPModeloIntegracao;
extern const ::keldo::TypeInfo ReprogramaSMPModeloIntegracao2;
extern const ::keldo::TypeInfo ReprogramaSMPModeloIntegracao;
extern const ::keldo::TypeInfo SMPResumidaModeloIntegracao2;
extern const ::keldo::TypeInfo SMPResumidaModeloIntegracao;
extern const ::keldo::TypeInfo TipoCargaModeloIntegracao2;
extern const ::keldo::TypeInfo TipoCargaModeloIntegracao;
extern const ::keldo::TypeInfo SMPPlanoViagemPontoInteresseModeloIntegracao2;
extern const ::keldo::TypeInfo SMPPlanoViagemPontoInteresseModeloIntegracao;
extern const ::keldo::TypeInfo PreSMPCarregamentoModeloIntegracao2;
extern const ::keldo::TypeInfo PreSMPCarregamentoModeloIntegracao;
extern const ::keldo::TypeInfo SMPPlanoViagemModeloIntegracao2;
extern const ::keldo::TypeInfo SMPPlanoViagemModeloIntegracao;
extern const ::keldo::TypeInfo PreSMPModeloIntegracao2;
extern const ::keldo::TypeInfo PreSMPModeloIntegracao;
extern const ::keldo::TypeInfo PreSMPMotoristaModeloIntegracao2;
extern const ::keldo::TypeInfo PreSMPMotoristaModeloIntegracao;
extern const ::keldo::TypeInfo PreSMPPontoCargaModeloIntegracao2;
extern const ::keldo::TypeInfo PreSMPPontoCargaModeloIntegracao;
extern const ::keldo::TypeInfo SMPPontoCargaModeloIntegracao2;
extern const ::keldo::TypeInfo SMPPontoCargaModeloIntegracao;
extern const ::keldo::TypeInfo Coordenada2;
extern const ::keldo::TypeInfo Coordenada;
extern const ::keldo::TypeInfo MotoristaModeloIntegracao2;
extern const ::keldo::TypeInfo MotoristaModeloIntegracao;
extern const ::keldo::TypeInfo RastreadorModeloIntegracao2;
extern const ::keldo::TypeInfo RastreadorModeloIntegracao;
extern const ::keldo::TypeInfo VeiculoModeloIntegracao2;
extern const ::keldo::TypeInfo VeiculoModeloIntegracao;
extern const ::keldo::TypeInfo PreSMPVeiculoModeloIntegracao2;
extern const ::keldo::TypeInfo PreSMPVeiculoModeloIntegracao;
extern const ::keldo::TypeInfo PreSMPRastreadorModeloIntegracao2;
extern const ::keldo::TypeInfo PreSMPRastreadorModeloIntegracao;
extern const ::keldo::TypeInfo SMPPontoDocumentoSMPModeloIntegracao2;
extern const ::keldo::TypeInfo SMPPontoDocumentoSMPModeloIntegracao;
extern const ::keldo::TypeInfo SMPPontoModeloIntegracao2;
extern const ::keldo::TypeInfo SMPPontoModeloIntegracao;
extern const ::keldo::TypeInfo SMPPontoReprogramacaoModeloIntegracao2;
extern const ::keldo::TypeInfo SMPPontoReprogramacaoModeloIntegracao;
extern const ::keldo::TypeInfo PreSMPPontoModeloIntegracao2;
extern const ::keldo::TypeInfo PreSMPPontoModeloIntegracao;
extern const ::keldo::TypeInfo BuscaTiposCargaModeloIntegracao2;
extern const ::keldo::TypeInfo BuscaTiposCargaModeloIntegracao;
extern const ::keldo::TypeInfo FinalizaSMPModeloIntegracao2;
extern const ::keldo::TypeInfo FinalizaSMPModeloIntegracao;
extern const ::keldo::TypeInfo BuscaTipoCargaModeloIntegracao2;
extern const ::keldo::TypeInfo BuscaTipoCargaModeloIntegracao;
extern const ::keldo::TypeInfo CancelaSMPModeloIntegracao2;
extern const ::keldo::TypeInfo CancelaSMPModeloIntegracao;
extern const ::keldo::TypeInfo BuscaSMPPlanoViagemModeloIntegracao2;
extern const ::keldo::TypeInfo BuscaSMPPlanoViagemModeloIntegracao;
extern const ::keldo::TypeInfo FiltroBuscaSMPPlanoViagem2;
extern const ::keldo::TypeInfo FiltroBuscaSMPPlanoViagem;
extern const ::keldo::TypeInfo BuscaSMPModeloIntegracao2;
extern const ::keldo::TypeInfo BuscaSMPModeloIntegracao;
extern const ::keldo::TypeInfo RetornoMensagem2;
extern const ::keldo::TypeInfo RetornoMensagem;
extern const ::keldo::TypeInfo RetornoModelo2;
extern const ::keldo::TypeInfo RetornoModelo;
extern const ::keldo::TypeInfo RetornoMensagemModelo2;
extern const ::keldo::TypeInfo RetornoMensagemModelo;
extern const ::keldo::TypeInfo RetornoInserePreSMP2;
extern const ::keldo::TypeInfo RetornoInserePreSMP;
extern const ::keldo::TypeInfo RetornoReprogramaSMP2;
extern const ::keldo::TypeInfo RetornoReprogramaSMP;
extern const ::keldo::TypeInfo RetornoAtualizaPreSMPCarregamento2;
extern const ::keldo::TypeInfo RetornoAtualizaPreSMPCarregamento;
extern const ::keldo::TypeInfo RetornoFinalizaSMP2;
extern const ::keldo::TypeInfo RetornoFinalizaSMP;
extern const ::keldo::TypeInfo RetornoInserePontoSMP2;
extern const ::keldo::TypeInfo RetornoInserePontoSMP;
extern const ::keldo::TypeInfo RetornoBuscaTiposCarga2;
extern const ::keldo::TypeInfo RetornoBuscaTiposCarga;
extern const ::keldo::TypeInfo RetornoBuscaSMPPlanoViagem2;
extern const ::keldo::TypeInfo RetornoBuscaSMPPlanoViagem;
extern const ::keldo::TypeInfo RetornoBuscaTipoCarga2;
extern const ::keldo::TypeInfo RetornoBuscaTipoCarga;
extern const ::keldo::TypeInfo RetornoCancelaSMP2;
extern const ::keldo::TypeInfo RetornoCancelaSMP;
extern const ::keldo::TypeInfo RetornoInsereSMP2;
extern const ::keldo::TypeInfo RetornoInsereSMP;
extern const ::keldo::TypeInfo RetornoBuscaListaSMP2;
extern const ::keldo::TypeInfo RetornoBuscaListaSMP;
extern const ::keldo::TypeInfo RetornoBuscaSMP2;
extern const ::keldo::TypeInfo RetornoBuscaSMP;
// These 19 entries describe the ArrayOf aliases. The aliases are plain std::vector instantiations
// with no member functions of their own, so nothing can return them through ClassInfo or
// ClassType. Code that needs the description of a list type has to name the matching entry here
// directly, for example info::ArrayOfCoordenada for the Coordenadas lists.
extern const ::keldo::TypeInfo ArrayOfPreSMPPontoModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfPreSMPVeiculoModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfPreSMPRastreadorModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfPreSMPMotoristaModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfPreSMPPontoCargaModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfSMPPlanoViagemModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfSMPResumidaModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfTipoCargaModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfSMPPontoReprogramacaoModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfMotoristaModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfSMPPontoModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfVeiculoModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfRastreadorModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfSMPPontoCargaModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfSMPPontoDocumentoSMPModeloIntegracao;
extern const ::keldo::TypeInfo ArrayOfCoordenada;
extern const ::keldo::TypeInfo ArrayOfFiltroBuscaSMPPlanoViagem;
extern const ::keldo::TypeInfo ArrayOfRetornoMensagem;
}  // namespace info

// There is one overload per class and none for the ArrayOf vectors; each overload takes a single
// object pointer. Overload resolution uses the static type of the argument, not the dynamic one.
// An SMPModeloIntegracao object reached through an SMPModeloIntegracao2* selects the
// SMPModeloIntegracao2 overload. Only a pointer whose static type is SMPModeloIntegracao* selects
// the leaf overload. Elements read from an ArrayOf vector are always typed as X2 pointers, so they
// select the X2 overloads.
void FreeObject(BaseModeloIntegracao2* object);
void FreeObject(BaseModeloIntegracao* object);
void FreeObject(SMPModeloIntegracao2* object);
void FreeObject(SMPModeloIntegracao* object);
void FreeObject(ReprogramaSMPModeloIntegracao2* object);
void FreeObject(ReprogramaSMPModeloIntegracao* object);
void FreeObject(SMPResumidaModeloIntegracao2* object);
void FreeObject(SMPResumidaModeloIntegracao* object);
void FreeObject(TipoCargaModeloIntegracao2* object);
void FreeObject(TipoCargaModeloIntegracao* object);
void FreeObject(SMPPlanoViagemPontoInteresseModeloIntegracao2* object);
void FreeObject(SMPPlanoViagemPontoInteresseModeloIntegracao* object);
void FreeObject(PreSMPCarregamentoModeloIntegracao2* object);
void FreeObject(PreSMPCarregamentoModeloIntegracao* object);
void FreeObject(SMPPlanoViagemModeloIntegracao2* object);
void FreeObject(SMPPlanoViagemModeloIntegracao* object);
void FreeObject(PreSMPModeloIntegracao2* object);
void FreeObject(PreSMPModeloIntegracao* object);
void FreeObject(PreSMPMotoristaModeloIntegracao2* object);
void FreeObject(PreSMPMotoristaModeloIntegracao* object);
void FreeObject(PreSMPPontoCargaModeloIntegracao2* object);
void FreeObject(PreSMPPontoCargaModeloIntegracao* object);
void FreeObject(SMPPontoCargaModeloIntegracao2* object);
void FreeObject(SMPPontoCargaModeloIntegracao* object);
void FreeObject(Coordenada2* object);
void FreeObject(Coordenada* object);
void FreeObject(MotoristaModeloIntegracao2* object);
void FreeObject(MotoristaModeloIntegracao* object);
void FreeObject(RastreadorModeloIntegracao2* object);
void FreeObject(RastreadorModeloIntegracao* object);
void FreeObject(VeiculoModeloIntegracao2* object);
void FreeObject(VeiculoModeloIntegracao* object);
void FreeObject(PreSMPVeiculoModeloIntegracao2* object);
void FreeObject(PreSMPVeiculoModeloIntegracao* object);
void FreeObject(PreSMPRastreadorModeloIntegracao2* object);
void FreeObject(PreSMPRastreadorModeloIntegracao* object);
void FreeObject(SMPPontoDocumentoSMPModeloIntegracao2* object);
void FreeObject(SMPPontoDocumentoSMPModeloIntegracao* object);
void FreeObject(SMPPontoModeloIntegracao2* object);
void FreeObject(SMPPontoModeloIntegracao* object);
void FreeObject(SMPPontoReprogramacaoModeloIntegracao2* object);
void FreeObject(SMPPontoReprogramacaoModeloIntegracao* object);
void FreeObject(PreSMPPontoModeloIntegracao2* object);
void FreeObject(PreSMPPontoModeloIntegracao* object);
void FreeObject(BuscaTiposCargaModeloIntegracao2* object);
void FreeObject(BuscaTiposCargaModeloIntegracao* object);
void FreeObject(FinalizaSMPModeloIntegracao2* object);
void FreeObject(FinalizaSMPModeloIntegracao* object);
void FreeObject(BuscaTipoCargaModeloIntegracao2* object);
void FreeObject(BuscaTipoCargaModeloIntegracao* object);
void FreeObject(CancelaSMPModeloIntegracao2* object);
void FreeObject(CancelaSMPModeloIntegracao* object);
void FreeObject(BuscaSMPPlanoViagemModeloIntegracao2* object);
void FreeObject(BuscaSMPPlanoViagemModeloIntegracao* object);
void FreeObject(FiltroBuscaSMPPlanoViagem2* object);
void FreeObject(FiltroBuscaSMPPlanoViagem* object);
void FreeObject(BuscaSMPModeloIntegracao2* object);
void FreeObject(BuscaSMPModeloIntegracao* object);
void FreeObject(RetornoMensagem2* object);
void FreeObject(RetornoMensagem* object);
void FreeObject(RetornoModelo2* object);
void FreeObject(RetornoModelo* object);
void FreeObject(RetornoMensagemModelo2* object);
void FreeObject(RetornoMensagemModelo* object);
void FreeObject(RetornoInserePreSMP2* object);
void FreeObject(RetornoInserePreSMP* object);
void FreeObject(RetornoReprogramaSMP2* object);
void FreeObject(RetornoReprogramaSMP* object);
void FreeObject(RetornoAtualizaPreSMPCarregamento2* object);
void FreeObject(RetornoAtualizaPreSMPCarregamento* object);
void FreeObject(RetornoFinalizaSMP2* object);
void FreeObject(RetornoFinalizaSMP* object);
void FreeObject(RetornoInserePontoSMP2* object);
void FreeObject(RetornoInserePontoSMP* object);
void FreeObject(RetornoBuscaTiposCarga2* object);
void FreeObject(RetornoBuscaTiposCarga* object);
void FreeObject(RetornoBuscaSMPPlanoViagem2* object);
void FreeObject(RetornoBuscaSMPPlanoViagem* object);
void FreeObject(RetornoBuscaTipoCarga2* object);
void FreeObject(RetornoBuscaTipoCarga* object);
void FreeObject(RetornoCancelaSMP2* object);
void FreeObject(RetornoCancelaSMP* object);
void FreeObject(RetornoInsereSMP2* object);
void FreeObject(RetornoInsereSMP* object);
void FreeObject(RetornoBuscaListaSMP2* object);
void FreeObject(RetornoBuscaListaSMP* object);
void FreeObject(RetornoBuscaSMP2* object);
void FreeObject(RetornoBuscaSMP* object);

// Root of the entity contracts. It has no properties and so declares no IsStored and no
// destructor. Fifteen classes below derive from it directly, and
// SMPPontoReprogramacaoModeloIntegracao2 derives from it through SMPPontoModeloIntegracao2. Query,
// filter and reply types derive from TRemotable instead, so a BaseModeloIntegracao2 pointer can
// never refer to them.
class BaseModeloIntegracao2 : public ::keldo::TRemotable {
 public:
  BaseModeloIntegracao2() = default;
  // ClassInfo is static and is chosen by the static type at the call site. ClassType is virtual
  // and is chosen by the object's dynamic type. Take a BaseModeloIntegracao object held through a
  // BaseModeloIntegracao2 pointer: ClassType() yields info::BaseModeloIntegracao, while
  // BaseModeloIntegracao2::ClassInfo() yields info::BaseModeloIntegracao2. Every class in this
  // header repeats this pair of members against its own info entry.
  static const ::keldo::TypeInfo& ClassInfo() { return info::BaseModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BaseModeloIntegracao2; }
};

// Every X class without the 2 suffix follows this shape. It adds no property and no constructor,
// so it relies on the implicit default one. It only re-points ClassInfo and ClassType at its own
// TypeInfo. Since the ArrayOf vectors and the pointer properties are typed with the X2 class, they
// can hold an X object as well. ClassType is then the only member that tells the two apart.
class BaseModeloIntegracao : public BaseModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BaseModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BaseModeloIntegracao; }
};

// Full monitoring request with twenty properties, passed to ISMP slot 0 and returned through
// RetornoBuscaSMP2. Each property is a triple: a getter, a setter that also raises a matching
// _Specified flag, and a query for that flag. The flag records whether the setter ever ran,
// independently of the value. Compared with PreSMPModeloIntegracao2, it adds AnoSMP, NumeroSMP,
// IdSMP, IdRota, the two IdEmitente fields, Manifesto, NomeSolicitante and Status, and its lists
// use the non-Pre element types.
class SMPModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  SMPModeloIntegracao2() = default;
  // A class here declares its own destructor exactly when it adds a TXSDateTime, TXSDecimal or
  // contract pointer, or an ArrayOf vector. Classes that add only numbers, bools and strings
  // declare none. SMPPontoReprogramacaoModeloIntegracao2 adds only an int and inherits this
  // class's destructor, which is virtual because it overrides TRemotable's.
  ~SMPModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPModeloIntegracao2; }
  // Each class that introduces _Specified properties declares its own IsStored override taking a
  // property index. Leaf X classes add no properties and declare none, and neither does
  // RetornoInserePontoSMP2. A derived class that overrides it again, such as
  // SMPPontoReprogramacaoModeloIntegracao2, receives indexes from the same call as its base.
  bool IsStored(std::size_t property_index) const override;

  // AnoSMP is a 16-bit signed value and NumeroSMP a plain int. This AnoSMP and NumeroSMP pair
  // recurs on the reprogramming, loading-update, travel-plan, finalize, cancel, filter and search
  // requests, and on four replies. Code copying one between them can assign directly without
  // conversion.
  std::int16_t AnoSMP() const { return FAnoSMP; }
  // The setter raises the flag even when the value equals the default. SetAnoSMP(0) leaves
  // AnoSMP() at 0 with AnoSMP_Specified() true, while a fresh object reports 0 with the flag
  // false. The flag is therefore the only way to tell an explicit zero from an unset value.
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  const std::string& CNPJEmbarcador() const { return FCNPJEmbarcador; }
  // String setters copy the argument into the member and raise the flag for any value, including
  // one equal to the default. The getter returns a const reference into the object. That reference
  // stays valid only until the next SetCNPJEmbarcador call or the object's destruction.
  void SetCNPJEmbarcador(const std::string& value) { FCNPJEmbarcador = value; FCNPJEmbarcador_Specified = true; }
  bool CNPJEmbarcador_Specified() const { return FCNPJEmbarcador_Specified; }
  const std::string& CNPJTransportadora() const { return FCNPJTransportadora; }
  void SetCNPJTransportadora(const std::string& value) { FCNPJTransportadora = value; FCNPJTransportadora_Specified = true; }
  bool CNPJTransportadora_Specified() const { return FCNPJTransportadora_Specified; }
  ::keldo::TXSDateTime* DataInicioViagem() const { return FDataInicioViagem; }
  // The setter stores the raw pointer and does not copy the TXSDateTime it points to, so the
  // caller's object and this property are the same instance. Passing nullptr still raises the
  // flag, which gives DataInicioViagem() nullptr with DataInicioViagem_Specified() true. The const
  // getter returns a non-const pointer, so a holder of a const request can still change the date
  // through it.
  void SetDataInicioViagem(::keldo::TXSDateTime* value) { FDataInicioViagem = value; FDataInicioViagem_Specified = true; }
  bool DataInicioViagem_Specified() const { return FDataInicioViagem_Specified; }
  const std::string& DocumentoControle() const { return FDocumentoControle; }
  void SetDocumentoControle(const std::string& value) { FDocumentoControle = value; FDocumentoControle_Specified = true; }
  bool DocumentoControle_Specified() const { return FDocumentoControle_Specified; }
  // IdEmitenteEmbarcador and IdEmitenteTransportadora are ints, separate from the CNPJEmbarcador
  // and CNPJTransportadora strings above. Setting one kind does not touch or check the other, and
  // each keeps its own flag.
  int IdEmitenteEmbarcador() const { return FIdEmitenteEmbarcador; }
  void SetIdEmitenteEmbarcador(int value) { FIdEmitenteEmbarcador = value; FIdEmitenteEmbarcador_Specified = true; }
  bool IdEmitenteEmbarcador_Specified() const { return FIdEmitenteEmbarcador_Specified; }
  int IdEmitenteTransportadora() const { return FIdEmitenteTransportadora; }
  void SetIdEmitenteTransportadora(int value) { FIdEmitenteTransportadora = value; FIdEmitenteTransportadora_Specified = true; }
  bool IdEmitenteTransportadora_Specified() const { return FIdEmitenteTransportadora_Specified; }
  // IdRota and NomeRota are stored independently. Nothing here keeps them consistent with each
  // other or with the NomeRota carried on each element of Pontos.
  int IdRota() const { return FIdRota; }
  void SetIdRota(int value) { FIdRota = value; FIdRota_Specified = true; }
  bool IdRota_Specified() const { return FIdRota_Specified; }
  // IdSMP is 64-bit while NumeroSMP is a plain int. The same std::int64_t type is used for
  // ISMP::InserePontoSMP's idSMP parameter and for IdSMP on BuscaSMPModeloIntegracao2,
  // RetornoReprogramaSMP2 and RetornoInsereSMP2. A value read from any of them can be passed on
  // without narrowing.
  std::int64_t IdSMP() const { return FIdSMP; }
  void SetIdSMP(std::int64_t value) { FIdSMP = value; FIdSMP_Specified = true; }
  bool IdSMP_Specified() const { return FIdSMP_Specified; }
  std::int16_t IdTipoOperacao() const { return FIdTipoOperacao; }
  // The parameter is std::int16_t, so an int argument outside −32768..32767 is converted on the
  // call. With two's-complement conversion, 40000 arrives as 40000 − 65536 = −25536. Callers
  // holding wider operation ids should range-check before calling.
  void SetIdTipoOperacao(std::int16_t value) { FIdTipoOperacao = value; FIdTipoOperacao_Specified = true; }
  bool IdTipoOperacao_Specified() const { return FIdTipoOperacao_Specified; }
  const std::string& Manifesto() const { return FManifesto; }
  void SetManifesto(const std::string& value) { FManifesto = value; FManifesto_Specified = true; }
  bool Manifesto_Specified() const { return FManifesto_Specified; }
  // The getter returns a const reference to the vector, but the const applies only to the vector.
  // The elements are non-const MotoristaModeloIntegracao2 pointers, so a caller can change any
  // driver through them without going through a setter.
  const ::keldo::ApisulLog::ArrayOfMotoristaModeloIntegracao& Motoristas() const { return FMotoristas; }
  // The list is taken by value and moved in, and it replaces the previous list wholesale. Passing
  // an lvalue copies the vector, which copies only the pointers, so the caller's vector and this
  // property then point to the same drivers. Passing std::move(list) hands over the buffer
  // instead. There is no append; to add one driver, copy Motoristas(), push_back, and set the copy
  // back. An empty vector still raises the flag.
  void SetMotoristas(::keldo::ApisulLog::ArrayOfMotoristaModeloIntegracao value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  const std::string& NomeRota() const { return FNomeRota; }
  void SetNomeRota(const std::string& value) { FNomeRota = value; FNomeRota_Specified = true; }
  bool NomeRota_Specified() const { return FNomeRota_Specified; }
  const std::string& NomeSolicitante() const { return FNomeSolicitante; }
  void SetNomeSolicitante(const std::string& value) { FNomeSolicitante = value; FNomeSolicitante_Specified = true; }
  bool NomeSolicitante_Specified() const { return FNomeSolicitante_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  // Elements are SMPPontoModeloIntegracao2 pointers, so SMPPontoReprogramacaoModeloIntegracao2
  // objects can also be stored here, since that class derives from SMPPontoModeloIntegracao2.
  // Their extra StatusPonto is reachable only after a downcast, for example by checking ClassType
  // first.
  const ::keldo::ApisulLog::ArrayOfSMPPontoModeloIntegracao& Pontos() const { return FPontos; }
  void SetPontos(::keldo::ApisulLog::ArrayOfSMPPontoModeloIntegracao value) { FPontos = std::move(value); FPontos_Specified = true; }
  bool Pontos_Specified() const { return FPontos_Specified; }
  // This top-level tracker list is a separate vector from the Rastreadores list that each
  // VeiculoModeloIntegracao2 in Veiculos carries. Setting one never changes the other, and the
  // same tracker object may be referenced from both.
  const ::keldo::ApisulLog::ArrayOfRastreadorModeloIntegracao& Rastreadores() const { return FRastreadores; }
  void SetRastreadores(::keldo::ApisulLog::ArrayOfRastreadorModeloIntegracao value) { FRastreadores = std::move(value); FRastreadores_Specified = true; }
  bool Rastreadores_Specified() const { return FRastreadores_Specified; }
  // Status is free text here. SMPResumidaModeloIntegracao2 also carries a Status string, and
  // nothing in this header restricts either to a fixed set of values.
  const std::string& Status() const { return FStatus; }
  void SetStatus(const std::string& value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }
  const ::keldo::ApisulLog::ArrayOfVeiculoModeloIntegracao& Veiculos() const { return FVeiculos; }
  void SetVeiculos(::keldo::ApisulLog::ArrayOfVeiculoModeloIntegracao value) { FVeiculos = std::move(value); FVeiculos_Specified = true; }
  bool Veiculos_Specified() const { return FVeiculos_Specified; }

 private:
  // Members come in value/flag pairs in the same order as the accessors. Values start at 0, an
  // empty string, nullptr or an empty vector, and every flag starts false. No method lowers a
  // flag, so once a setter has run, that property stays specified for the object's lifetime. Reuse
  // for a different request therefore means constructing a new object.
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  std::string FCNPJEmbarcador;
  bool FCNPJEmbarcador_Specified = false;
  std::string FCNPJTransportadora;
  bool FCNPJTransportadora_Specified = false;
  ::keldo::TXSDateTime* FDataInicioViagem = nullptr;
  bool FDataInicioViagem_Specified = false;
  std::string FDocumentoControle;
  bool FDocumentoControle_Specified = false;
  int FIdEmitenteEmbarcador = 0;
  bool FIdEmitenteEmbarcador_Specified = false;
  int FIdEmitenteTransportadora = 0;
  bool FIdEmitenteTransportadora_Specified = false;
  int FIdRota = 0;
  bool FIdRota_Specified = false;
  std::int64_t FIdSMP = 0;
  bool FIdSMP_Specified = false;
  std::int16_t FIdTipoOperacao = 0;
  bool FIdTipoOperacao_Specified = false;
  std::string FManifesto;
  bool FManifesto_Specified = false;
  ::keldo::ApisulLog::ArrayOfMotoristaModeloIntegracao FMotoristas;
  bool FMotoristas_Specified = false;
  std::string FNomeRota;
  bool FNomeRota_Specified = false;
  std::string FNomeSolicitante;
  bool FNomeSolicitante_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  ::keldo::ApisulLog::ArrayOfSMPPontoModeloIntegracao FPontos;
  bool FPontos_Specified = false;
  ::keldo::ApisulLog::ArrayOfRastreadorModeloIntegracao FRastreadores;
  bool FRastreadores_Specified = false;
  std::string FStatus;
  bool FStatus_Specified = false;
  ::keldo::ApisulLog::ArrayOfVeiculoModeloIntegracao FVeiculos;
  bool FVeiculos_Specified = false;
};

// Leaf form of the full request. RetornoBuscaSMP2::SMP and ISMP::InsereSMP are typed with
// SMPModeloIntegracao2, so both accept this class too. Code can tell them apart only through
// ClassType.
class SMPModeloIntegracao : public SMPModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPModeloIntegracao; }
};

// Request for ISMP slot 10. Like the full request, it carries AnoSMP and NumeroSMP, but with only
// NomeRota and a point list besides: four properties in all. Its Pontos holds
// SMPPontoReprogramacaoModeloIntegracao2 elements, which add StatusPonto to the full point, rather
// than plain SMPPontoModeloIntegracao2.
class ReprogramaSMPModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  ReprogramaSMPModeloIntegracao2() = default;
  // Declared because Pontos is a vector of raw pointers. The class has no other pointer member.
  ~ReprogramaSMPModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ReprogramaSMPModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ReprogramaSMPModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  std::int16_t AnoSMP() const { return FAnoSMP; }
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  // This NomeRota is distinct from SMPModeloIntegracao2's. The two objects share nothing, and
  // nothing copies one into the other.
  const std::string& NomeRota() const { return FNomeRota; }
  void SetNomeRota(const std::string& value) { FNomeRota = value; FNomeRota_Specified = true; }
  bool NomeRota_Specified() const { return FNomeRota_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }
  const ::keldo::ApisulLog::ArrayOfSMPPontoReprogramacaoModeloIntegracao& Pontos() const { return FPontos; }
  // Moves the whole replacement list in, as every list setter does. The element type is the
  // reprogramming point, so a vector of plain SMPPontoModeloIntegracao2 pointers does not convert
  // to it. Plain points have to be rebuilt as SMPPontoReprogramacaoModeloIntegracao2 objects to be
  // sent through this request.
  void SetPontos(::keldo::ApisulLog::ArrayOfSMPPontoReprogramacaoModeloIntegracao value) { FPontos = std::move(value); FPontos_Specified = true; }
  bool Pontos_Specified() const { return FPontos_Specified; }

 private:
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  std::string FNomeRota;
  bool FNomeRota_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
  ::keldo::ApisulLog::ArrayOfSMPPontoReprogramacaoModeloIntegracao FPontos;
  bool FPontos_Specified = false;
};

class ReprogramaSMPModeloIntegracao : public ReprogramaSMPModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ReprogramaSMPModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ReprogramaSMPModeloIntegracao; }
};

// Compact row of RetornoBuscaListaSMP2's list. It derives from TRemotable, not
// BaseModeloIntegracao2. It has NumeroSMP but no AnoSMP or IdSMP. Vehicle data is flattened into
// single Placa and Frota strings instead of a VeiculoModeloIntegracao2 list, so a row describes at
// most one plate.
class SMPResumidaModeloIntegracao2 : public ::keldo::TRemotable {
 public:
  SMPResumidaModeloIntegracao2() = default;
  // Its only pointer member is DataInicioViagem; every other property is a string or an int.
  ~SMPResumidaModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPResumidaModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPResumidaModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CNPJTransportadora() const { return FCNPJTransportadora; }
  void SetCNPJTransportadora(const std::string& value) { FCNPJTransportadora = value; FCNPJTransportadora_Specified = true; }
  bool CNPJTransportadora_Specified() const { return FCNPJTransportadora_Specified; }
  ::keldo::TXSDateTime* DataInicioViagem() const { return FDataInicioViagem; }
  // Stores the pointer without copying the date, so a date object shared between a summary row and
  // other code is one instance. Passing nullptr still marks the property specified.
  void SetDataInicioViagem(::keldo::TXSDateTime* value) { FDataInicioViagem = value; FDataInicioViagem_Specified = true; }
  bool DataInicioViagem_Specified() const { return FDataInicioViagem_Specified; }
  const std::string& DocumentoControle() const { return FDocumentoControle; }
  void SetDocumentoControle(const std::string& value) { FDocumentoControle = value; FDocumentoControle_Specified = true; }
  bool DocumentoControle_Specified() const { return FDocumentoControle_Specified; }
  const std::string& Frota() const { return FFrota; }
  void SetFrota(const std::string& value) { FFrota = value; FFrota_Specified = true; }
  bool Frota_Specified() const { return FFrota_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }
  // Placa and Frota are independent strings with separate flags. A row may carry either, both or
  // neither. Code matching a row to a VeiculoModeloIntegracao2 must compare its Placa and Frota by
  // hand.
  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  bool Placa_Specified() const { return FPlaca_Specified; }
  const std::string& Status() const { return FStatus; }
  void SetStatus(const std::string& value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  std::string FCNPJTransportadora;
  bool FCNPJTransportadora_Specified = false;
  ::keldo::TXSDateTime* FDataInicioViagem = nullptr;
  bool FDataInicioViagem_Specified = false;
  std::string FDocumentoControle;
  bool FDocumentoControle_Specified = false;
  std::string FFrota;
  bool FFrota_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
  std::string FPlaca;
  bool FPlaca_Specified = false;
  std::string FStatus;
  bool FStatus_Specified = false;
};

class SMPResumidaModeloIntegracao : public SMPResumidaModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPResumidaModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPResumidaModeloIntegracao; }
};

// Id and name of one cargo type. It has only an int and a string, so it declares no destructor. It
// is the element type of RetornoBuscaTiposCarga2's list and the pointee of
// RetornoBuscaTipoCarga2::TipoCarga.
class TipoCargaModeloIntegracao2 : public ::keldo::TRemotable {
 public:
  TipoCargaModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoCargaModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoCargaModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  int IdTipoCarga() const { return FIdTipoCarga; }
  // IdTipoCarga is an int, the same type as SMPPontoCargaModeloIntegracao2::IdTipoCarga, so a
  // value read here can be assigned there unchanged. The cargo-type name is a separate string
  // property on both classes.
  void SetIdTipoCarga(int value) { FIdTipoCarga = value; FIdTipoCarga_Specified = true; }
  bool IdTipoCarga_Specified() const { return FIdTipoCarga_Specified; }
  const std::string& TipoCarga() const { return FTipoCarga; }
  void SetTipoCarga(const std::string& value) { FTipoCarga = value; FTipoCarga_Specified = true; }
  bool TipoCarga_Specified() const { return FTipoCarga_Specified; }

 private:
  int FIdTipoCarga = 0;
  bool FIdTipoCarga_Specified = false;
  std::string FTipoCarga;
  bool FTipoCarga_Specified = false;
};

class TipoCargaModeloIntegracao : public TipoCargaModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoCargaModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoCargaModeloIntegracao; }
};

// Five strings describe one point of interest on a travel plan, and none is numeric. Identificador
// is text here, unlike the int and int64 ids on the point classes. The class has no pointers and
// declares no destructor.
class SMPPlanoViagemPontoInteresseModeloIntegracao2 : public ::keldo::TRemotable {
 public:
  SMPPlanoViagemPontoInteresseModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPlanoViagemPontoInteresseModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPlanoViagemPontoInteresseModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Cidade() const { return FCidade; }
  void SetCidade(const std::string& value) { FCidade = value; FCidade_Specified = true; }
  bool Cidade_Specified() const { return FCidade_Specified; }
  const std::string& Endereco() const { return FEndereco; }
  void SetEndereco(const std::string& value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  const std::string& Identificador() const { return FIdentificador; }
  void SetIdentificador(const std::string& value) { FIdentificador = value; FIdentificador_Specified = true; }
  bool Identificador_Specified() const { return FIdentificador_Specified; }
  const std::string& Tipo() const { return FTipo; }
  void SetTipo(const std::string& value) { FTipo = value; FTipo_Specified = true; }
  bool Tipo_Specified() const { return FTipo_Specified; }
  // UF is a plain string. Nothing here limits its length or content, and it is unrelated to the
  // Estado string on the point classes.
  const std::string& UF() const { return FUF; }
  void SetUF(const std::string& value) { FUF = value; FUF_Specified = true; }
  bool UF_Specified() const { return FUF_Specified; }

 private:
  std::string FCidade;
  bool FCidade_Specified = false;
  std::string FEndereco;
  bool FEndereco_Specified = false;
  std::string FIdentificador;
  bool FIdentificador_Specified = false;
  std::string FTipo;
  bool FTipo_Specified = false;
  std::string FUF;
  bool FUF_Specified = false;
};

class SMPPlanoViagemPontoInteresseModeloIntegracao : public SMPPlanoViagemPontoInteresseModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPlanoViagemPontoInteresseModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPlanoViagemPontoInteresseModeloIntegracao; }
};

// Request for ISMP slot 9. It sits between the pre and full shapes. Like the full request, it
// carries AnoSMP and NumeroSMP, and its Pontos and Veiculos use the full SMPPontoModeloIntegracao2
// and VeiculoModeloIntegracao2 types, not the Pre ones. It has no Motoristas or Rastreadores list,
// and it carries DataInicioCarregamento in place of DataInicioViagem.
class PreSMPCarregamentoModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  PreSMPCarregamentoModeloIntegracao2() = default;
  // Needed for the DataInicioCarregamento pointer and the two ArrayOf vectors.
  ~PreSMPCarregamentoModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPCarregamentoModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPCarregamentoModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  std::int16_t AnoSMP() const { return FAnoSMP; }
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  const std::string& CNPJEmbarcador() const { return FCNPJEmbarcador; }
  void SetCNPJEmbarcador(const std::string& value) { FCNPJEmbarcador = value; FCNPJEmbarcador_Specified = true; }
  bool CNPJEmbarcador_Specified() const { return FCNPJEmbarcador_Specified; }
  const std::string& CNPJTransportadora() const { return FCNPJTransportadora; }
  void SetCNPJTransportadora(const std::string& value) { FCNPJTransportadora = value; FCNPJTransportadora_Specified = true; }
  bool CNPJTransportadora_Specified() const { return FCNPJTransportadora_Specified; }
  ::keldo::TXSDateTime* DataInicioCarregamento() const { return FDataInicioCarregamento; }
  // Stores the raw TXSDateTime pointer. A caller that later changes or replaces that date object
  // changes what this request carries.
  void SetDataInicioCarregamento(::keldo::TXSDateTime* value) { FDataInicioCarregamento = value; FDataInicioCarregamento_Specified = true; }
  bool DataInicioCarregamento_Specified() const { return FDataInicioCarregamento_Specified; }
  const std::string& DocumentoControle() const { return FDocumentoControle; }
  void SetDocumentoControle(const std::string& value) { FDocumentoControle = value; FDocumentoControle_Specified = true; }
  bool DocumentoControle_Specified() const { return FDocumentoControle_Specified; }
  std::int16_t IdTipoOperacao() const { return FIdTipoOperacao; }
  void SetIdTipoOperacao(std::int16_t value) { FIdTipoOperacao = value; FIdTipoOperacao_Specified = true; }
  bool IdTipoOperacao_Specified() const { return FIdTipoOperacao_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }
  // Element type is the full point. Points built for PreSMPModeloIntegracao2, which are
  // PreSMPPontoModeloIntegracao2, are a different class and do not convert to this vector's
  // element type.
  const ::keldo::ApisulLog::ArrayOfSMPPontoModeloIntegracao& Pontos() const { return FPontos; }
  void SetPontos(::keldo::ApisulLog::ArrayOfSMPPontoModeloIntegracao value) { FPontos = std::move(value); FPontos_Specified = true; }
  bool Pontos_Specified() const { return FPontos_Specified; }
  // Vehicles here are full VeiculoModeloIntegracao2 objects, each with its own Rastreadores list
  // and VelocidadeMedia. This differs from the PreSMPVeiculoModeloIntegracao2 elements used by
  // PreSMPModeloIntegracao2.
  const ::keldo::ApisulLog::ArrayOfVeiculoModeloIntegracao& Veiculos() const { return FVeiculos; }
  void SetVeiculos(::keldo::ApisulLog::ArrayOfVeiculoModeloIntegracao value) { FVeiculos = std::move(value); FVeiculos_Specified = true; }
  bool Veiculos_Specified() const { return FVeiculos_Specified; }

 private:
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  std::string FCNPJEmbarcador;
  bool FCNPJEmbarcador_Specified = false;
  std::string FCNPJTransportadora;
  bool FCNPJTransportadora_Specified = false;
  ::keldo::TXSDateTime* FDataInicioCarregamento = nullptr;
  bool FDataInicioCarregamento_Specified = false;
  std::string FDocumentoControle;
  bool FDocumentoControle_Specified = false;
  std::int16_t FIdTipoOperacao = 0;
  bool FIdTipoOperacao_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
  ::keldo::ApisulLog::ArrayOfSMPPontoModeloIntegracao FPontos;
  bool FPontos_Specified = false;
  ::keldo::ApisulLog::ArrayOfVeiculoModeloIntegracao FVeiculos;
  bool FVeiculos_Specified = false;
};

class PreSMPCarregamentoModeloIntegracao : public PreSMPCarregamentoModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPCarregamentoModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPCarregamentoModeloIntegracao; }
};

// One travel-plan entry returned in RetornoBuscaSMPPlanoViagem2's list. It derives from TRemotable
// directly and has seventeen properties. Where the full request has ids and CNPJ strings, this
// carries descriptive text: Embarcador and Transportador names, a TipoOperacao string in place of
// IdTipoOperacao, and DescricaoRota and the two Localizacao strings.
class SMPPlanoViagemModeloIntegracao2 : public ::keldo::TRemotable {
 public:
  SMPPlanoViagemModeloIntegracao2() = default;
  // Needed for five vectors (Motoristas, Pontos, PontosInteresse, Veiculos and the list type they
  // share with the full request) and two TXSDateTime pointers.
  ~SMPPlanoViagemModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPlanoViagemModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPlanoViagemModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  std::int16_t AnoSMP() const { return FAnoSMP; }
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  const std::string& DescricaoRota() const { return FDescricaoRota; }
  void SetDescricaoRota(const std::string& value) { FDescricaoRota = value; FDescricaoRota_Specified = true; }
  bool DescricaoRota_Specified() const { return FDescricaoRota_Specified; }
  const std::string& DocumentoControle() const { return FDocumentoControle; }
  void SetDocumentoControle(const std::string& value) { FDocumentoControle = value; FDocumentoControle_Specified = true; }
  bool DocumentoControle_Specified() const { return FDocumentoControle_Specified; }
  const std::string& Embarcador() const { return FEmbarcador; }
  void SetEmbarcador(const std::string& value) { FEmbarcador = value; FEmbarcador_Specified = true; }
  bool Embarcador_Specified() const { return FEmbarcador_Specified; }
  const std::string& LocalizacaoDestino() const { return FLocalizacaoDestino; }
  void SetLocalizacaoDestino(const std::string& value) { FLocalizacaoDestino = value; FLocalizacaoDestino_Specified = true; }
  bool LocalizacaoDestino_Specified() const { return FLocalizacaoDestino_Specified; }
  const std::string& LocalizacaoOrigem() const { return FLocalizacaoOrigem; }
  void SetLocalizacaoOrigem(const std::string& value) { FLocalizacaoOrigem = value; FLocalizacaoOrigem_Specified = true; }
  bool LocalizacaoOrigem_Specified() const { return FLocalizacaoOrigem_Specified; }
  const ::keldo::ApisulLog::ArrayOfMotoristaModeloIntegracao& Motoristas() const { return FMotoristas; }
  // Uses the same MotoristaModeloIntegracao2 element type as the full request, so a driver list
  // read from a plan can be assigned to SMPModeloIntegracao2::SetMotoristas without conversion.
  // The pointees are then shared by both objects.
  void SetMotoristas(::keldo::ApisulLog::ArrayOfMotoristaModeloIntegracao value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }
  const std::string& ObservacaoSMP() const { return FObservacaoSMP; }
  void SetObservacaoSMP(const std::string& value) { FObservacaoSMP = value; FObservacaoSMP_Specified = true; }
  bool ObservacaoSMP_Specified() const { return FObservacaoSMP_Specified; }
  const std::string& OrientacoesGerais() const { return FOrientacoesGerais; }
  void SetOrientacoesGerais(const std::string& value) { FOrientacoesGerais = value; FOrientacoesGerais_Specified = true; }
  bool OrientacoesGerais_Specified() const { return FOrientacoesGerais_Specified; }
  const ::keldo::ApisulLog::ArrayOfSMPPontoModeloIntegracao& Pontos() const { return FPontos; }
  void SetPontos(::keldo::ApisulLog::ArrayOfSMPPontoModeloIntegracao value) { FPontos = std::move(value); FPontos_Specified = true; }
  bool Pontos_Specified() const { return FPontos_Specified; }
  const ::keldo::ApisulLog::ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao& PontosInteresse() const { return FPontosInteresse; }
  // The only list of points of interest in this header. Its element type is
  // SMPPlanoViagemPontoInteresseModeloIntegracao2, which shares no base with the route points in
  // Pontos beyond TRemotable.
  void SetPontosInteresse(::keldo::ApisulLog::ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao value) { FPontosInteresse = std::move(value); FPontosInteresse_Specified = true; }
  bool PontosInteresse_Specified() const { return FPontosInteresse_Specified; }
  ::keldo::TXSDateTime* PrevisaoChegada() const { return FPrevisaoChegada; }
  // PrevisaoChegada and PrevisaoInicio below are independent pointers with independent flags.
  // Nothing checks that the start precedes the arrival or that either is non-null once set.
  void SetPrevisaoChegada(::keldo::TXSDateTime* value) { FPrevisaoChegada = value; FPrevisaoChegada_Specified = true; }
  bool PrevisaoChegada_Specified() const { return FPrevisaoChegada_Specified; }
  ::keldo::TXSDateTime* PrevisaoInicio() const { return FPrevisaoInicio; }
  void SetPrevisaoInicio(::keldo::TXSDateTime* value) { FPrevisaoInicio = value; FPrevisaoInicio_Specified = true; }
  bool PrevisaoInicio_Specified() const { return FPrevisaoInicio_Specified; }
  const std::string& TipoOperacao() const { return FTipoOperacao; }
  void SetTipoOperacao(const std::string& value) { FTipoOperacao = value; FTipoOperacao_Specified = true; }
  bool TipoOperacao_Specified() const { return FTipoOperacao_Specified; }
  const std::string& Transportador() const { return FTransportador; }
  void SetTransportador(const std::string& value) { FTransportador = value; FTransportador_Specified = true; }
  bool Transportador_Specified() const { return FTransportador_Specified; }
  const ::keldo::ApisulLog::ArrayOfVeiculoModeloIntegracao& Veiculos() const { return FVeiculos; }
  void SetVeiculos(::keldo::ApisulLog::ArrayOfVeiculoModeloIntegracao value) { FVeiculos = std::move(value); FVeiculos_Specified = true; }
  bool Veiculos_Specified() const { return FVeiculos_Specified; }

 private:
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  std::string FDescricaoRota;
  bool FDescricaoRota_Specified = false;
  std::string FDocumentoControle;
  bool FDocumentoControle_Specified = false;
  std::string FEmbarcador;
  bool FEmbarcador_Specified = false;
  std::string FLocalizacaoDestino;
  bool FLocalizacaoDestino_Specified = false;
  std::string FLocalizacaoOrigem;
  bool FLocalizacaoOrigem_Specified = false;
  ::keldo::ApisulLog::ArrayOfMotoristaModeloIntegracao FMotoristas;
  bool FMotoristas_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
  std::string FObservacaoSMP;
  bool FObservacaoSMP_Specified = false;
  std::string FOrientacoesGerais;
  bool FOrientacoesGerais_Specified = false;
  ::keldo::ApisulLog::ArrayOfSMPPontoModeloIntegracao FPontos;
  bool FPontos_Specified = false;
  ::keldo::ApisulLog::ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao FPontosInteresse;
  bool FPontosInteresse_Specified = false;
  ::keldo::TXSDateTime* FPrevisaoChegada = nullptr;
  bool FPrevisaoChegada_Specified = false;
  ::keldo::TXSDateTime* FPrevisaoInicio = nullptr;
  bool FPrevisaoInicio_Specified = false;
  std::string FTipoOperacao;
  bool FTipoOperacao_Specified = false;
  std::string FTransportador;
  bool FTransportador_Specified = false;
  ::keldo::ApisulLog::ArrayOfVeiculoModeloIntegracao FVeiculos;
  bool FVeiculos_Specified = false;
};

class SMPPlanoViagemModeloIntegracao : public SMPPlanoViagemModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPlanoViagemModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPlanoViagemModeloIntegracao; }
};

// Request for ISMP slot 11. It has no AnoSMP or NumeroSMP. Those come back on RetornoInserePreSMP2
// after the call. Its four lists all use Pre element types, and each of those has fewer properties
// than its full counterpart, so a full object cannot be placed in them.
class PreSMPModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  PreSMPModeloIntegracao2() = default;
  // Needed for the DataInicioViagem pointer and the four ArrayOf vectors.
  ~PreSMPModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CNPJEmbarcador() const { return FCNPJEmbarcador; }
  void SetCNPJEmbarcador(const std::string& value) { FCNPJEmbarcador = value; FCNPJEmbarcador_Specified = true; }
  bool CNPJEmbarcador_Specified() const { return FCNPJEmbarcador_Specified; }
  const std::string& CNPJTransportadora() const { return FCNPJTransportadora; }
  void SetCNPJTransportadora(const std::string& value) { FCNPJTransportadora = value; FCNPJTransportadora_Specified = true; }
  bool CNPJTransportadora_Specified() const { return FCNPJTransportadora_Specified; }
  ::keldo::TXSDateTime* DataInicioViagem() const { return FDataInicioViagem; }
  void SetDataInicioViagem(::keldo::TXSDateTime* value) { FDataInicioViagem = value; FDataInicioViagem_Specified = true; }
  bool DataInicioViagem_Specified() const { return FDataInicioViagem_Specified; }
  const std::string& DocumentoControle() const { return FDocumentoControle; }
  void SetDocumentoControle(const std::string& value) { FDocumentoControle = value; FDocumentoControle_Specified = true; }
  bool DocumentoControle_Specified() const { return FDocumentoControle_Specified; }
  std::int16_t IdTipoOperacao() const { return FIdTipoOperacao; }
  void SetIdTipoOperacao(std::int16_t value) { FIdTipoOperacao = value; FIdTipoOperacao_Specified = true; }
  bool IdTipoOperacao_Specified() const { return FIdTipoOperacao_Specified; }
  // Elements are PreSMPMotoristaModeloIntegracao2. That class carries five of the nine driver
  // properties, without Ativo, DataInclusao, IdMotorista and IdPais.
  const ::keldo::ApisulLog::ArrayOfPreSMPMotoristaModeloIntegracao& Motoristas() const { return FMotoristas; }
  void SetMotoristas(::keldo::ApisulLog::ArrayOfPreSMPMotoristaModeloIntegracao value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  const std::string& NomeRota() const { return FNomeRota; }
  void SetNomeRota(const std::string& value) { FNomeRota = value; FNomeRota_Specified = true; }
  bool NomeRota_Specified() const { return FNomeRota_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  // Elements are PreSMPPontoModeloIntegracao2. Unlike the full point, that class has no
  // Documentos, IdPontoGeografico or IdSMPPonto, and its Cargas list uses the Pre cargo type.
  const ::keldo::ApisulLog::ArrayOfPreSMPPontoModeloIntegracao& Pontos() const { return FPontos; }
  void SetPontos(::keldo::ApisulLog::ArrayOfPreSMPPontoModeloIntegracao value) { FPontos = std::move(value); FPontos_Specified = true; }
  bool Pontos_Specified() const { return FPontos_Specified; }
  const ::keldo::ApisulLog::ArrayOfPreSMPRastreadorModeloIntegracao& Rastreadores() const { return FRastreadores; }
  // Unlike the full request, here the trackers live only at the top level.
  // PreSMPVeiculoModeloIntegracao2 has no Rastreadores list of its own.
  void SetRastreadores(::keldo::ApisulLog::ArrayOfPreSMPRastreadorModeloIntegracao value) { FRastreadores = std::move(value); FRastreadores_Specified = true; }
  bool Rastreadores_Specified() const { return FRastreadores_Specified; }
  const ::keldo::ApisulLog::ArrayOfPreSMPVeiculoModeloIntegracao& Veiculos() const { return FVeiculos; }
  void SetVeiculos(::keldo::ApisulLog::ArrayOfPreSMPVeiculoModeloIntegracao value) { FVeiculos = std::move(value); FVeiculos_Specified = true; }
  bool Veiculos_Specified() const { return FVeiculos_Specified; }

 private:
  std::string FCNPJEmbarcador;
  bool FCNPJEmbarcador_Specified = false;
  std::string FCNPJTransportadora;
  bool FCNPJTransportadora_Specified = false;
  ::keldo::TXSDateTime* FDataInicioViagem = nullptr;
  bool FDataInicioViagem_Specified = false;
  std::string FDocumentoControle;
  bool FDocumentoControle_Specified = false;
  std::int16_t FIdTipoOperacao = 0;
  bool FIdTipoOperacao_Specified = false;
  ::keldo::ApisulLog::ArrayOfPreSMPMotoristaModeloIntegracao FMotoristas;
  bool FMotoristas_Specified = false;
  std::string FNomeRota;
  bool FNomeRota_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  ::keldo::ApisulLog::ArrayOfPreSMPPontoModeloIntegracao FPontos;
  bool FPontos_Specified = false;
  ::keldo::ApisulLog::ArrayOfPreSMPRastreadorModeloIntegracao FRastreadores;
  bool FRastreadores_Specified = false;
  ::keldo::ApisulLog::ArrayOfPreSMPVeiculoModeloIntegracao FVeiculos;
  bool FVeiculos_Specified = false;
};

class PreSMPModeloIntegracao : public PreSMPModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPModeloIntegracao; }
};

// Driver shape for the pre request. It has two int16 ids and three strings, and no pointer or
// list, so it declares no destructor. Converting from MotoristaModeloIntegracao2 means copying the
// five shared properties by hand, because the two classes are unrelated apart from their common
// base.
class PreSMPMotoristaModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  PreSMPMotoristaModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPMotoristaModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPMotoristaModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  // IdTipoDocumento and IdTipoMotorista are std::int16_t here and on the full driver. Values
  // copied between the two need no conversion, but an int argument outside −32768..32767 is
  // narrowed on the call.
  std::int16_t IdTipoDocumento() const { return FIdTipoDocumento; }
  void SetIdTipoDocumento(std::int16_t value) { FIdTipoDocumento = value; FIdTipoDocumento_Specified = true; }
  bool IdTipoDocumento_Specified() const { return FIdTipoDocumento_Specified; }
  std::int16_t IdTipoMotorista() const { return FIdTipoMotorista; }
  void SetIdTipoMotorista(std::int16_t value) { FIdTipoMotorista = value; FIdTipoMotorista_Specified = true; }
  bool IdTipoMotorista_Specified() const { return FIdTipoMotorista_Specified; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }
  const std::string& NumeroDocumento() const { return FNumeroDocumento; }
  void SetNumeroDocumento(const std::string& value) { FNumeroDocumento = value; FNumeroDocumento_Specified = true; }
  bool NumeroDocumento_Specified() const { return FNumeroDocumento_Specified; }
  const std::string& Sobrenome() const { return FSobrenome; }
  void SetSobrenome(const std::string& value) { FSobrenome = value; FSobrenome_Specified = true; }
  bool Sobrenome_Specified() const { return FSobrenome_Specified; }

 private:
  std::int16_t FIdTipoDocumento = 0;
  bool FIdTipoDocumento_Specified = false;
  std::int16_t FIdTipoMotorista = 0;
  bool FIdTipoMotorista_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
  std::string FNumeroDocumento;
  bool FNumeroDocumento_Specified = false;
  std::string FSobrenome;
  bool FSobrenome_Specified = false;
};

class PreSMPMotoristaModeloIntegracao : public PreSMPMotoristaModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPMotoristaModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPMotoristaModeloIntegracao; }
};

// Cargo line of a pre point: two of its four properties are strings, plus TipoCarga as text and
// ValorCarga as a decimal pointer. It has no numeric ids, unlike SMPPontoCargaModeloIntegracao2.
class PreSMPPontoCargaModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  PreSMPPontoCargaModeloIntegracao2() = default;
  // Declared because ValorCarga is a raw TXSDecimal pointer, the class's only pointer member.
  ~PreSMPPontoCargaModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPPontoCargaModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPPontoCargaModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CNPJRemetente() const { return FCNPJRemetente; }
  void SetCNPJRemetente(const std::string& value) { FCNPJRemetente = value; FCNPJRemetente_Specified = true; }
  bool CNPJRemetente_Specified() const { return FCNPJRemetente_Specified; }
  const std::string& Projeto() const { return FProjeto; }
  void SetProjeto(const std::string& value) { FProjeto = value; FProjeto_Specified = true; }
  bool Projeto_Specified() const { return FProjeto_Specified; }
  const std::string& TipoCarga() const { return FTipoCarga; }
  void SetTipoCarga(const std::string& value) { FTipoCarga = value; FTipoCarga_Specified = true; }
  bool TipoCarga_Specified() const { return FTipoCarga_Specified; }
  ::keldo::TXSDecimal* ValorCarga() const { return FValorCarga; }
  // Stores the pointer as given, without copying the decimal. Two cargo lines set from the same
  // TXSDecimal object share one value, and changing it through either getter affects both.
  void SetValorCarga(::keldo::TXSDecimal* value) { FValorCarga = value; FValorCarga_Specified = true; }
  bool ValorCarga_Specified() const { return FValorCarga_Specified; }

 private:
  std::string FCNPJRemetente;
  bool FCNPJRemetente_Specified = false;
  std::string FProjeto;
  bool FProjeto_Specified = false;
  std::string FTipoCarga;
  bool FTipoCarga_Specified = false;
  ::keldo::TXSDecimal* FValorCarga = nullptr;
  bool FValorCarga_Specified = false;
};

class PreSMPPontoCargaModeloIntegracao : public PreSMPPontoCargaModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPPontoCargaModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPPontoCargaModeloIntegracao; }
};

// Full cargo line. It adds IdEmitente, IdProjeto, IdSMPPonto and IdTipoCarga to the four
// properties of the pre version, eight in all. Projeto and TipoCarga are kept as text beside their
// int ids, each with its own flag.
class SMPPontoCargaModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  SMPPontoCargaModeloIntegracao2() = default;
  ~SMPPontoCargaModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPontoCargaModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPontoCargaModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CNPJRemetente() const { return FCNPJRemetente; }
  void SetCNPJRemetente(const std::string& value) { FCNPJRemetente = value; FCNPJRemetente_Specified = true; }
  bool CNPJRemetente_Specified() const { return FCNPJRemetente_Specified; }
  int IdEmitente() const { return FIdEmitente; }
  void SetIdEmitente(int value) { FIdEmitente = value; FIdEmitente_Specified = true; }
  bool IdEmitente_Specified() const { return FIdEmitente_Specified; }
  int IdProjeto() const { return FIdProjeto; }
  void SetIdProjeto(int value) { FIdProjeto = value; FIdProjeto_Specified = true; }
  bool IdProjeto_Specified() const { return FIdProjeto_Specified; }
  std::int64_t IdSMPPonto() const { return FIdSMPPonto; }
  // IdSMPPonto is std::int64_t, matching SMPPontoModeloIntegracao2::IdSMPPonto. Nothing here
  // checks that a cargo line's value equals the id of the point whose Cargas list holds it.
  void SetIdSMPPonto(std::int64_t value) { FIdSMPPonto = value; FIdSMPPonto_Specified = true; }
  bool IdSMPPonto_Specified() const { return FIdSMPPonto_Specified; }
  int IdTipoCarga() const { return FIdTipoCarga; }
  void SetIdTipoCarga(int value) { FIdTipoCarga = value; FIdTipoCarga_Specified = true; }
  bool IdTipoCarga_Specified() const { return FIdTipoCarga_Specified; }
  const std::string& Projeto() const { return FProjeto; }
  void SetProjeto(const std::string& value) { FProjeto = value; FProjeto_Specified = true; }
  bool Projeto_Specified() const { return FProjeto_Specified; }
  const std::string& TipoCarga() const { return FTipoCarga; }
  void SetTipoCarga(const std::string& value) { FTipoCarga = value; FTipoCarga_Specified = true; }
  bool TipoCarga_Specified() const { return FTipoCarga_Specified; }
  ::keldo::TXSDecimal* ValorCarga() const { return FValorCarga; }
  // Raw decimal pointer, stored without copying and flagged even when null.
  void SetValorCarga(::keldo::TXSDecimal* value) { FValorCarga = value; FValorCarga_Specified = true; }
  bool ValorCarga_Specified() const { return FValorCarga_Specified; }

 private:
  std::string FCNPJRemetente;
  bool FCNPJRemetente_Specified = false;
  int FIdEmitente = 0;
  bool FIdEmitente_Specified = false;
  int FIdProjeto = 0;
  bool FIdProjeto_Specified = false;
  std::int64_t FIdSMPPonto = 0;
  bool FIdSMPPonto_Specified = false;
  int FIdTipoCarga = 0;
  bool FIdTipoCarga_Specified = false;
  std::string FProjeto;
  bool FProjeto_Specified = false;
  std::string FTipoCarga;
  bool FTipoCarga_Specified = false;
  ::keldo::TXSDecimal* FValorCarga = nullptr;
  bool FValorCarga_Specified = false;
};

class SMPPontoCargaModeloIntegracao : public SMPPontoCargaModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPontoCargaModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPontoCargaModeloIntegracao; }
};

// One latitude/longitude pair, held as doubles. It is the element type of the Coordenadas lists on
// both point classes. The setters store any double, including NaN or values outside ±90 and ±180.
// A point at 0.0, 0.0 and an unset coordinate differ only in their flags.
class Coordenada2 : public ::keldo::TRemotable {
 public:
  Coordenada2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Coordenada2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Coordenada2; }
  bool IsStored(std::size_t property_index) const override;

  double Latitude() const { return FLatitude; }
  // Each axis has its own flag, so a coordinate may carry Latitude specified and Longitude not.
  // Readers should check both flags before using the pair.
  void SetLatitude(double value) { FLatitude = value; FLatitude_Specified = true; }
  bool Latitude_Specified() const { return FLatitude_Specified; }
  double Longitude() const { return FLongitude; }
  void SetLongitude(double value) { FLongitude = value; FLongitude_Specified = true; }
  bool Longitude_Specified() const { return FLongitude_Specified; }

 private:
  double FLatitude = 0.0;
  bool FLatitude_Specified = false;
  double FLongitude = 0.0;
  bool FLongitude_Specified = false;
};

class Coordenada : public Coordenada2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Coordenada; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Coordenada; }
};

// Full driver, with nine properties. Compared with the pre driver it adds Ativo, DataInclusao,
// IdMotorista and IdPais. It is used by the Motoristas lists of SMPModeloIntegracao2 and
// SMPPlanoViagemModeloIntegracao2.
class MotoristaModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  MotoristaModeloIntegracao2() = default;
  // Its only pointer member is DataInclusao, which is why this class declares a destructor and
  // PreSMPMotoristaModeloIntegracao2 does not.
  ~MotoristaModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::MotoristaModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MotoristaModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  // Ativo defaults to false, so an inactive driver and one whose Ativo was never set read the
  // same. Only Ativo_Specified separates them. SetAtivo(false) raises the flag, and a fresh object
  // leaves it down.
  bool Ativo() const { return FAtivo; }
  void SetAtivo(bool value) { FAtivo = value; FAtivo_Specified = true; }
  bool Ativo_Specified() const { return FAtivo_Specified; }
  ::keldo::TXSDateTime* DataInclusao() const { return FDataInclusao; }
  // Stores the raw TXSDateTime pointer without copying the date.
  void SetDataInclusao(::keldo::TXSDateTime* value) { FDataInclusao = value; FDataInclusao_Specified = true; }
  bool DataInclusao_Specified() const { return FDataInclusao_Specified; }
  // IdMotorista and IdPais are ints. Neither is present on the pre driver, so they cannot be sent
  // through PreSMPModeloIntegracao2.
  int IdMotorista() const { return FIdMotorista; }
  void SetIdMotorista(int value) { FIdMotorista = value; FIdMotorista_Specified = true; }
  bool IdMotorista_Specified() const { return FIdMotorista_Specified; }
  int IdPais() const { return FIdPais; }
  void SetIdPais(int value) { FIdPais = value; FIdPais_Specified = true; }
  bool IdPais_Specified() const { return FIdPais_Specified; }
  std::int16_t IdTipoDocumento() const { return FIdTipoDocumento; }
  void SetIdTipoDocumento(std::int16_t value) { FIdTipoDocumento = value; FIdTipoDocumento_Specified = true; }
  bool IdTipoDocumento_Specified() const { return FIdTipoDocumento_Specified; }
  std::int16_t IdTipoMotorista() const { return FIdTipoMotorista; }
  void SetIdTipoMotorista(std::int16_t value) { FIdTipoMotorista = value; FIdTipoMotorista_Specified = true; }
  bool IdTipoMotorista_Specified() const { return FIdTipoMotorista_Specified; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }
  const std::string& NumeroDocumento() const { return FNumeroDocumento; }
  void SetNumeroDocumento(const std::string& value) { FNumeroDocumento = value; FNumeroDocumento_Specified = true; }
  bool NumeroDocumento_Specified() const { return FNumeroDocumento_Specified; }
  const std::string& Sobrenome() const { return FSobrenome; }
  void SetSobrenome(const std::string& value) { FSobrenome = value; FSobrenome_Specified = true; }
  bool Sobrenome_Specified() const { return FSobrenome_Specified; }

 private:
  bool FAtivo = false;
  bool FAtivo_Specified = false;
  ::keldo::TXSDateTime* FDataInclusao = nullptr;
  bool FDataInclusao_Specified = false;
  int FIdMotorista = 0;
  bool FIdMotorista_Specified = false;
  int FIdPais = 0;
  bool FIdPais_Specified = false;
  std::int16_t FIdTipoDocumento = 0;
  bool FIdTipoDocumento_Specified = false;
  std::int16_t FIdTipoMotorista = 0;
  bool FIdTipoMotorista_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
  std::string FNumeroDocumento;
  bool FNumeroDocumento_Specified = false;
  std::string FSobrenome;
  bool FSobrenome_Specified = false;
};

class MotoristaModeloIntegracao : public MotoristaModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::MotoristaModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MotoristaModeloIntegracao; }
};

// Full tracker with six properties; the pre tracker lacks IdRastreador. It has no pointer or list
// members and declares no destructor. It is used by both the top-level Rastreadores list of the
// full request and each vehicle's own list.
class RastreadorModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  RastreadorModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RastreadorModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RastreadorModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& EmitenteCNPJ() const { return FEmitenteCNPJ; }
  void SetEmitenteCNPJ(const std::string& value) { FEmitenteCNPJ = value; FEmitenteCNPJ_Specified = true; }
  bool EmitenteCNPJ_Specified() const { return FEmitenteCNPJ_Specified; }
  // EquipamentoMovel defaults to false. An explicit false and an unset value differ only by
  // EquipamentoMovel_Specified.
  bool EquipamentoMovel() const { return FEquipamentoMovel; }
  void SetEquipamentoMovel(bool value) { FEquipamentoMovel = value; FEquipamentoMovel_Specified = true; }
  bool EquipamentoMovel_Specified() const { return FEquipamentoMovel_Specified; }
  int IdFabricante() const { return FIdFabricante; }
  void SetIdFabricante(int value) { FIdFabricante = value; FIdFabricante_Specified = true; }
  bool IdFabricante_Specified() const { return FIdFabricante_Specified; }
  int IdRastreador() const { return FIdRastreador; }
  void SetIdRastreador(int value) { FIdRastreador = value; FIdRastreador_Specified = true; }
  bool IdRastreador_Specified() const { return FIdRastreador_Specified; }
  std::uint8_t IdTipoComunicacao() const { return FIdTipoComunicacao; }
  // std::uint8_t, so only 0..255 survives. An int argument of 300 is converted to 300 − 256 = 44,
  // and −1 becomes 255, with no error. The same type and narrowing apply on the pre tracker.
  void SetIdTipoComunicacao(std::uint8_t value) { FIdTipoComunicacao = value; FIdTipoComunicacao_Specified = true; }
  bool IdTipoComunicacao_Specified() const { return FIdTipoComunicacao_Specified; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }

 private:
  std::string FEmitenteCNPJ;
  bool FEmitenteCNPJ_Specified = false;
  bool FEquipamentoMovel = false;
  bool FEquipamentoMovel_Specified = false;
  int FIdFabricante = 0;
  bool FIdFabricante_Specified = false;
  int FIdRastreador = 0;
  bool FIdRastreador_Specified = false;
  std::uint8_t FIdTipoComunicacao = 0;
  bool FIdTipoComunicacao_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
};

class RastreadorModeloIntegracao : public RastreadorModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RastreadorModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RastreadorModeloIntegracao; }
};

// Largest contract here, with twenty-six properties. The pre vehicle lacks three of them:
// IdVeiculo, Rastreadores and VelocidadeMedia. Most are scalars. Dimensions and capacity are ints,
// the two years and four ids are std::int16_t, and IdTipoFaturamento is std::uint8_t.
class VeiculoModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  VeiculoModeloIntegracao2() = default;
  // The only non-value member is the Rastreadores vector; the class holds no date or decimal
  // pointer.
  ~VeiculoModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::VeiculoModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::VeiculoModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ANTT() const { return FANTT; }
  void SetANTT(const std::string& value) { FANTT = value; FANTT_Specified = true; }
  bool ANTT_Specified() const { return FANTT_Specified; }
  // Altura, Capacidade, Largura and Profundidade are plain ints. No unit and no lower bound is
  // enforced, so 0 and negative values are stored as given.
  int Altura() const { return FAltura; }
  void SetAltura(int value) { FAltura = value; FAltura_Specified = true; }
  bool Altura_Specified() const { return FAltura_Specified; }
  // Both years are std::int16_t, so 2024 fits and values above 32767 wrap. Nothing checks that
  // AnoModelo is at or after AnoFabricacao.
  std::int16_t AnoFabricacao() const { return FAnoFabricacao; }
  void SetAnoFabricacao(std::int16_t value) { FAnoFabricacao = value; FAnoFabricacao_Specified = true; }
  bool AnoFabricacao_Specified() const { return FAnoFabricacao_Specified; }
  std::int16_t AnoModelo() const { return FAnoModelo; }
  void SetAnoModelo(std::int16_t value) { FAnoModelo = value; FAnoModelo_Specified = true; }
  bool AnoModelo_Specified() const { return FAnoModelo_Specified; }
  // Autonomo and Emblemado default to false. An explicit false and an unset value differ only in
  // the matching _Specified flag.
  bool Autonomo() const { return FAutonomo; }
  void SetAutonomo(bool value) { FAutonomo = value; FAutonomo_Specified = true; }
  bool Autonomo_Specified() const { return FAutonomo_Specified; }
  int Capacidade() const { return FCapacidade; }
  void SetCapacidade(int value) { FCapacidade = value; FCapacidade_Specified = true; }
  bool Capacidade_Specified() const { return FCapacidade_Specified; }
  const std::string& Chassi() const { return FChassi; }
  void SetChassi(const std::string& value) { FChassi = value; FChassi_Specified = true; }
  bool Chassi_Specified() const { return FChassi_Specified; }
  bool Emblemado() const { return FEmblemado; }
  void SetEmblemado(bool value) { FEmblemado = value; FEmblemado_Specified = true; }
  bool Emblemado_Specified() const { return FEmblemado_Specified; }
  const std::string& EmitenteCNPJ() const { return FEmitenteCNPJ; }
  void SetEmitenteCNPJ(const std::string& value) { FEmitenteCNPJ = value; FEmitenteCNPJ_Specified = true; }
  bool EmitenteCNPJ_Specified() const { return FEmitenteCNPJ_Specified; }
  const std::string& Frota() const { return FFrota; }
  void SetFrota(const std::string& value) { FFrota = value; FFrota_Specified = true; }
  bool Frota_Specified() const { return FFrota_Specified; }
  std::int16_t IdCor() const { return FIdCor; }
  void SetIdCor(std::int16_t value) { FIdCor = value; FIdCor_Specified = true; }
  bool IdCor_Specified() const { return FIdCor_Specified; }
  std::int16_t IdPerfil() const { return FIdPerfil; }
  void SetIdPerfil(std::int16_t value) { FIdPerfil = value; FIdPerfil_Specified = true; }
  bool IdPerfil_Specified() const { return FIdPerfil_Specified; }
  std::int16_t IdTipoClassificacao() const { return FIdTipoClassificacao; }
  void SetIdTipoClassificacao(std::int16_t value) { FIdTipoClassificacao = value; FIdTipoClassificacao_Specified = true; }
  bool IdTipoClassificacao_Specified() const { return FIdTipoClassificacao_Specified; }
  std::int16_t IdTipoCombustivel() const { return FIdTipoCombustivel; }
  void SetIdTipoCombustivel(std::int16_t value) { FIdTipoCombustivel = value; FIdTipoCombustivel_Specified = true; }
  bool IdTipoCombustivel_Specified() const { return FIdTipoCombustivel_Specified; }
  std::uint8_t IdTipoFaturamento() const { return FIdTipoFaturamento; }
  // std::uint8_t, so an int argument outside 0..255 is reduced modulo 256, for example 256 becomes
  // 0.
  void SetIdTipoFaturamento(std::uint8_t value) { FIdTipoFaturamento = value; FIdTipoFaturamento_Specified = true; }
  bool IdTipoFaturamento_Specified() const { return FIdTipoFaturamento_Specified; }
  int IdVeiculo() const { return FIdVeiculo; }
  void SetIdVeiculo(int value) { FIdVeiculo = value; FIdVeiculo_Specified = true; }
  bool IdVeiculo_Specified() const { return FIdVeiculo_Specified; }
  int Largura() const { return FLargura; }
  void SetLargura(int value) { FLargura = value; FLargura_Specified = true; }
  bool Largura_Specified() const { return FLargura_Specified; }
  const std::string& Marca() const { return FMarca; }
  void SetMarca(const std::string& value) { FMarca = value; FMarca_Specified = true; }
  bool Marca_Specified() const { return FMarca_Specified; }
  const std::string& Modelo() const { return FModelo; }
  void SetModelo(const std::string& value) { FModelo = value; FModelo_Specified = true; }
  bool Modelo_Specified() const { return FModelo_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  bool Placa_Specified() const { return FPlaca_Specified; }
  int Profundidade() const { return FProfundidade; }
  void SetProfundidade(int value) { FProfundidade = value; FProfundidade_Specified = true; }
  bool Profundidade_Specified() const { return FProfundidade_Specified; }
  const ::keldo::ApisulLog::ArrayOfRastreadorModeloIntegracao& Rastreadores() const { return FRastreadores; }
  // Each vehicle keeps its own tracker vector. Setting it does not touch SMPModeloIntegracao2's
  // top-level Rastreadores, and the same tracker object may appear in both.
  void SetRastreadores(::keldo::ApisulLog::ArrayOfRastreadorModeloIntegracao value) { FRastreadores = std::move(value); FRastreadores_Specified = true; }
  bool Rastreadores_Specified() const { return FRastreadores_Specified; }
  const std::string& Renavam() const { return FRenavam; }
  void SetRenavam(const std::string& value) { FRenavam = value; FRenavam_Specified = true; }
  bool Renavam_Specified() const { return FRenavam_Specified; }
  const std::string& TipoVeiculo() const { return FTipoVeiculo; }
  void SetTipoVeiculo(const std::string& value) { FTipoVeiculo = value; FTipoVeiculo_Specified = true; }
  bool TipoVeiculo_Specified() const { return FTipoVeiculo_Specified; }
  std::int16_t VelocidadeMedia() const { return FVelocidadeMedia; }
  // Present only on the full vehicle. It is std::int16_t, and nothing restricts it to non-negative
  // values.
  void SetVelocidadeMedia(std::int16_t value) { FVelocidadeMedia = value; FVelocidadeMedia_Specified = true; }
  bool VelocidadeMedia_Specified() const { return FVelocidadeMedia_Specified; }

 private:
  std::string FANTT;
  bool FANTT_Specified = false;
  int FAltura = 0;
  bool FAltura_Specified = false;
  std::int16_t FAnoFabricacao = 0;
  bool FAnoFabricacao_Specified = false;
  std::int16_t FAnoModelo = 0;
  bool FAnoModelo_Specified = false;
  bool FAutonomo = false;
  bool FAutonomo_Specified = false;
  int FCapacidade = 0;
  bool FCapacidade_Specified = false;
  std::string FChassi;
  bool FChassi_Specified = false;
  bool FEmblemado = false;
  bool FEmblemado_Specified = false;
  std::string FEmitenteCNPJ;
  bool FEmitenteCNPJ_Specified = false;
  std::string FFrota;
  bool FFrota_Specified = false;
  std::int16_t FIdCor = 0;
  bool FIdCor_Specified = false;
  std::int16_t FIdPerfil = 0;
  bool FIdPerfil_Specified = false;
  std::int16_t FIdTipoClassificacao = 0;
  bool FIdTipoClassificacao_Specified = false;
  std::int16_t FIdTipoCombustivel = 0;
  bool FIdTipoCombustivel_Specified = false;
  std::uint8_t FIdTipoFaturamento = 0;
  bool FIdTipoFaturamento_Specified = false;
  int FIdVeiculo = 0;
  bool FIdVeiculo_Specified = false;
  int FLargura = 0;
  bool FLargura_Specified = false;
  std::string FMarca;
  bool FMarca_Specified = false;
  std::string FModelo;
  bool FModelo_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  std::string FPlaca;
  bool FPlaca_Specified = false;
  int FProfundidade = 0;
  bool FProfundidade_Specified = false;
  ::keldo::ApisulLog::ArrayOfRastreadorModeloIntegracao FRastreadores;
  bool FRastreadores_Specified = false;
  std::string FRenavam;
  bool FRenavam_Specified = false;
  std::string FTipoVeiculo;
  bool FTipoVeiculo_Specified = false;
  std::int16_t FVelocidadeMedia = 0;
  bool FVelocidadeMedia_Specified = false;
};

class VeiculoModeloIntegracao : public VeiculoModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::VeiculoModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::VeiculoModeloIntegracao; }
};

// Vehicle shape for the pre request: the twenty-three scalar and string properties it shares with
// the full vehicle. It has no pointer or list members and so declares no destructor. Building one
// from a VeiculoModeloIntegracao2 means copying each shared property, because neither class
// derives from the other.
class PreSMPVeiculoModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  PreSMPVeiculoModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPVeiculoModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPVeiculoModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ANTT() const { return FANTT; }
  void SetANTT(const std::string& value) { FANTT = value; FANTT_Specified = true; }
  bool ANTT_Specified() const { return FANTT_Specified; }
  int Altura() const { return FAltura; }
  void SetAltura(int value) { FAltura = value; FAltura_Specified = true; }
  bool Altura_Specified() const { return FAltura_Specified; }
  std::int16_t AnoFabricacao() const { return FAnoFabricacao; }
  void SetAnoFabricacao(std::int16_t value) { FAnoFabricacao = value; FAnoFabricacao_Specified = true; }
  bool AnoFabricacao_Specified() const { return FAnoFabricacao_Specified; }
  std::int16_t AnoModelo() const { return FAnoModelo; }
  void SetAnoModelo(std::int16_t value) { FAnoModelo = value; FAnoModelo_Specified = true; }
  bool AnoModelo_Specified() const { return FAnoModelo_Specified; }
  bool Autonomo() const { return FAutonomo; }
  void SetAutonomo(bool value) { FAutonomo = value; FAutonomo_Specified = true; }
  bool Autonomo_Specified() const { return FAutonomo_Specified; }
  int Capacidade() const { return FCapacidade; }
  void SetCapacidade(int value) { FCapacidade = value; FCapacidade_Specified = true; }
  bool Capacidade_Specified() const { return FCapacidade_Specified; }
  const std::string& Chassi() const { return FChassi; }
  void SetChassi(const std::string& value) { FChassi = value; FChassi_Specified = true; }
  bool Chassi_Specified() const { return FChassi_Specified; }
  bool Emblemado() const { return FEmblemado; }
  void SetEmblemado(bool value) { FEmblemado = value; FEmblemado_Specified = true; }
  bool Emblemado_Specified() const { return FEmblemado_Specified; }
  const std::string& EmitenteCNPJ() const { return FEmitenteCNPJ; }
  void SetEmitenteCNPJ(const std::string& value) { FEmitenteCNPJ = value; FEmitenteCNPJ_Specified = true; }
  bool EmitenteCNPJ_Specified() const { return FEmitenteCNPJ_Specified; }
  const std::string& Frota() const { return FFrota; }
  void SetFrota(const std::string& value) { FFrota = value; FFrota_Specified = true; }
  bool Frota_Specified() const { return FFrota_Specified; }
  std::int16_t IdCor() const { return FIdCor; }
  void SetIdCor(std::int16_t value) { FIdCor = value; FIdCor_Specified = true; }
  bool IdCor_Specified() const { return FIdCor_Specified; }
  std::int16_t IdPerfil() const { return FIdPerfil; }
  void SetIdPerfil(std::int16_t value) { FIdPerfil = value; FIdPerfil_Specified = true; }
  bool IdPerfil_Specified() const { return FIdPerfil_Specified; }
  std::int16_t IdTipoClassificacao() const { return FIdTipoClassificacao; }
  void SetIdTipoClassificacao(std::int16_t value) { FIdTipoClassificacao = value; FIdTipoClassificacao_Specified = true; }
  bool IdTipoClassificacao_Specified() const { return FIdTipoClassificacao_Specified; }
  std::int16_t IdTipoCombustivel() const { return FIdTipoCombustivel; }
  void SetIdTipoCombustivel(std::int16_t value) { FIdTipoCombustivel = value; FIdTipoCombustivel_Specified = true; }
  bool IdTipoCombustivel_Specified() const { return FIdTipoCombustivel_Specified; }
  std::uint8_t IdTipoFaturamento() const { return FIdTipoFaturamento; }
  void SetIdTipoFaturamento(std::uint8_t value) { FIdTipoFaturamento = value; FIdTipoFaturamento_Specified = true; }
  bool IdTipoFaturamento_Specified() const { return FIdTipoFaturamento_Specified; }
  int Largura() const { return FLargura; }
  void SetLargura(int value) { FLargura = value; FLargura_Specified = true; }
  bool Largura_Specified() const { return FLargura_Specified; }
  const std::string& Marca() const { return FMarca; }
  void SetMarca(const std::string& value) { FMarca = value; FMarca_Specified = true; }
  bool Marca_Specified() const { return FMarca_Specified; }
  const std::string& Modelo() const { return FModelo; }
  void SetModelo(const std::string& value) { FModelo = value; FModelo_Specified = true; }
  bool Modelo_Specified() const { return FModelo_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  bool Placa_Specified() const { return FPlaca_Specified; }
  int Profundidade() const { return FProfundidade; }
  void SetProfundidade(int value) { FProfundidade = value; FProfundidade_Specified = true; }
  bool Profundidade_Specified() const { return FProfundidade_Specified; }
  const std::string& Renavam() const { return FRenavam; }
  void SetRenavam(const std::string& value) { FRenavam = value; FRenavam_Specified = true; }
  bool Renavam_Specified() const { return FRenavam_Specified; }
  const std::string& TipoVeiculo() const { return FTipoVeiculo; }
  void SetTipoVeiculo(const std::string& value) { FTipoVeiculo = value; FTipoVeiculo_Specified = true; }
  bool TipoVeiculo_Specified() const { return FTipoVeiculo_Specified; }

 private:
  std::string FANTT;
  bool FANTT_Specified = false;
  int FAltura = 0;
  bool FAltura_Specified = false;
  std::int16_t FAnoFabricacao = 0;
  bool FAnoFabricacao_Specified = false;
  std::int16_t FAnoModelo = 0;
  bool FAnoModelo_Specified = false;
  bool FAutonomo = false;
  bool FAutonomo_Specified = false;
  int FCapacidade = 0;
  bool FCapacidade_Specified = false;
  std::string FChassi;
  bool FChassi_Specified = false;
  bool FEmblemado = false;
  bool FEmblemado_Specified = false;
  std::string FEmitenteCNPJ;
  bool FEmitenteCNPJ_Specified = false;
  std::string FFrota;
  bool FFrota_Specified = false;
  std::int16_t FIdCor = 0;
  bool FIdCor_Specified = false;
  std::int16_t FIdPerfil = 0;
  bool FIdPerfil_Specified = false;
  std::int16_t FIdTipoClassificacao = 0;
  bool FIdTipoClassificacao_Specified = false;
  std::int16_t FIdTipoCombustivel = 0;
  bool FIdTipoCombustivel_Specified = false;
  std::uint8_t FIdTipoFaturamento = 0;
  bool FIdTipoFaturamento_Specified = false;
  int FLargura = 0;
  bool FLargura_Specified = false;
  std::string FMarca;
  bool FMarca_Specified = false;
  std::string FModelo;
  bool FModelo_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  std::string FPlaca;
  bool FPlaca_Specified = false;
  int FProfundidade = 0;
  bool FProfundidade_Specified = false;
  std::string FRenavam;
  bool FRenavam_Specified = false;
  std::string FTipoVeiculo;
  bool FTipoVeiculo_Specified = false;
};

class PreSMPVeiculoModeloIntegracao : public PreSMPVeiculoModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPVeiculoModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPVeiculoModeloIntegracao; }
};

// Tracker shape for the pre request: the full tracker's properties except IdRastreador. It has no
// pointer or list members.
class PreSMPRastreadorModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  PreSMPRastreadorModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPRastreadorModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPRastreadorModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& EmitenteCNPJ() const { return FEmitenteCNPJ; }
  void SetEmitenteCNPJ(const std::string& value) { FEmitenteCNPJ = value; FEmitenteCNPJ_Specified = true; }
  bool EmitenteCNPJ_Specified() const { return FEmitenteCNPJ_Specified; }
  bool EquipamentoMovel() const { return FEquipamentoMovel; }
  void SetEquipamentoMovel(bool value) { FEquipamentoMovel = value; FEquipamentoMovel_Specified = true; }
  bool EquipamentoMovel_Specified() const { return FEquipamentoMovel_Specified; }
  int IdFabricante() const { return FIdFabricante; }
  void SetIdFabricante(int value) { FIdFabricante = value; FIdFabricante_Specified = true; }
  bool IdFabricante_Specified() const { return FIdFabricante_Specified; }
  std::uint8_t IdTipoComunicacao() const { return FIdTipoComunicacao; }
  void SetIdTipoComunicacao(std::uint8_t value) { FIdTipoComunicacao = value; FIdTipoComunicacao_Specified = true; }
  bool IdTipoComunicacao_Specified() const { return FIdTipoComunicacao_Specified; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }

 private:
  std::string FEmitenteCNPJ;
  bool FEmitenteCNPJ_Specified = false;
  bool FEquipamentoMovel = false;
  bool FEquipamentoMovel_Specified = false;
  int FIdFabricante = 0;
  bool FIdFabricante_Specified = false;
  std::uint8_t FIdTipoComunicacao = 0;
  bool FIdTipoComunicacao_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
};

class PreSMPRastreadorModeloIntegracao : public PreSMPRastreadorModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPRastreadorModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPRastreadorModeloIntegracao; }
};

// Document attached to a point. ListDocumentoSMP holds elements of this same class, so documents
// can nest. The type itself puts no limit on depth.
class SMPPontoDocumentoSMPModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  SMPPontoDocumentoSMPModeloIntegracao2() = default;
  // Needed for the ListDocumentoSMP vector and the Valor decimal pointer.
  ~SMPPontoDocumentoSMPModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPontoDocumentoSMPModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPontoDocumentoSMPModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(const std::string& value) { FDocumento = value; FDocumento_Specified = true; }
  bool Documento_Specified() const { return FDocumento_Specified; }
  std::uint8_t IdTipoDocumentoSMP() const { return FIdTipoDocumentoSMP; }
  // std::uint8_t, so ids above 255 cannot be represented. An int argument is reduced modulo 256.
  void SetIdTipoDocumentoSMP(std::uint8_t value) { FIdTipoDocumentoSMP = value; FIdTipoDocumentoSMP_Specified = true; }
  bool IdTipoDocumentoSMP_Specified() const { return FIdTipoDocumentoSMP_Specified; }
  const ::keldo::ApisulLog::ArrayOfSMPPontoDocumentoSMPModeloIntegracao& ListDocumentoSMP() const { return FListDocumentoSMP; }
  // The vector holds SMPPontoDocumentoSMPModeloIntegracao2 pointers, the enclosing class's own
  // type. Nothing prevents an element from pointing back at the object that holds it.
  void SetListDocumentoSMP(::keldo::ApisulLog::ArrayOfSMPPontoDocumentoSMPModeloIntegracao value) { FListDocumentoSMP = std::move(value); FListDocumentoSMP_Specified = true; }
  bool ListDocumentoSMP_Specified() const { return FListDocumentoSMP_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  // Raw decimal pointer, stored as given and flagged even when null.
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  bool Valor_Specified() const { return FValor_Specified; }

 private:
  std::string FDocumento;
  bool FDocumento_Specified = false;
  std::uint8_t FIdTipoDocumentoSMP = 0;
  bool FIdTipoDocumentoSMP_Specified = false;
  ::keldo::ApisulLog::ArrayOfSMPPontoDocumentoSMPModeloIntegracao FListDocumentoSMP;
  bool FListDocumentoSMP_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  bool FValor_Specified = false;
};

class SMPPontoDocumentoSMPModeloIntegracao : public SMPPontoDocumentoSMPModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPontoDocumentoSMPModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPontoDocumentoSMPModeloIntegracao; }
};

// Full route point with twenty-three properties. It is the element type of Pontos on the full
// request, the loading update and the travel plan, and the base of
// SMPPontoReprogramacaoModeloIntegracao2. It adds Documentos, IdPontoGeografico and IdSMPPonto to
// the pre point's properties, and its Cargas list uses the full cargo type.
class SMPPontoModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  SMPPontoModeloIntegracao2() = default;
  // Needed for three vectors and three TXSDateTime pointers. The derived reprogramming point
  // inherits this destructor.
  ~SMPPontoModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPontoModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPontoModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Apelido() const { return FApelido; }
  void SetApelido(const std::string& value) { FApelido = value; FApelido_Specified = true; }
  bool Apelido_Specified() const { return FApelido_Specified; }
  const std::string& ApelidoRota() const { return FApelidoRota; }
  void SetApelidoRota(const std::string& value) { FApelidoRota = value; FApelidoRota_Specified = true; }
  bool ApelidoRota_Specified() const { return FApelidoRota_Specified; }
  const std::string& CEP() const { return FCEP; }
  void SetCEP(const std::string& value) { FCEP = value; FCEP_Specified = true; }
  bool CEP_Specified() const { return FCEP_Specified; }
  const std::string& CNPJ() const { return FCNPJ; }
  void SetCNPJ(const std::string& value) { FCNPJ = value; FCNPJ_Specified = true; }
  bool CNPJ_Specified() const { return FCNPJ_Specified; }
  const ::keldo::ApisulLog::ArrayOfSMPPontoCargaModeloIntegracao& Cargas() const { return FCargas; }
  // Elements are SMPPontoCargaModeloIntegracao2. Cargo lines built for a pre point are a different
  // class and do not fit this vector.
  void SetCargas(::keldo::ApisulLog::ArrayOfSMPPontoCargaModeloIntegracao value) { FCargas = std::move(value); FCargas_Specified = true; }
  bool Cargas_Specified() const { return FCargas_Specified; }
  const std::string& Cidade() const { return FCidade; }
  void SetCidade(const std::string& value) { FCidade = value; FCidade_Specified = true; }
  bool Cidade_Specified() const { return FCidade_Specified; }
  // An int code kept apart from the Cidade and Estado strings. Setting one neither fills nor
  // checks the others.
  int CodigoIBGECidade() const { return FCodigoIBGECidade; }
  void SetCodigoIBGECidade(int value) { FCodigoIBGECidade = value; FCodigoIBGECidade_Specified = true; }
  bool CodigoIBGECidade_Specified() const { return FCodigoIBGECidade_Specified; }
  const ::keldo::ApisulLog::ArrayOfCoordenada& Coordenadas() const { return FCoordenadas; }
  // A list rather than a single pair, so a point can carry several coordinates or none. An empty
  // vector passed here still marks the property specified.
  void SetCoordenadas(::keldo::ApisulLog::ArrayOfCoordenada value) { FCoordenadas = std::move(value); FCoordenadas_Specified = true; }
  bool Coordenadas_Specified() const { return FCoordenadas_Specified; }
  const ::keldo::ApisulLog::ArrayOfSMPPontoDocumentoSMPModeloIntegracao& Documentos() const { return FDocumentos; }
  void SetDocumentos(::keldo::ApisulLog::ArrayOfSMPPontoDocumentoSMPModeloIntegracao value) { FDocumentos = std::move(value); FDocumentos_Specified = true; }
  bool Documentos_Specified() const { return FDocumentos_Specified; }
  const std::string& Endereco() const { return FEndereco; }
  void SetEndereco(const std::string& value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  const std::string& Estado() const { return FEstado; }
  void SetEstado(const std::string& value) { FEstado = value; FEstado_Specified = true; }
  bool Estado_Specified() const { return FEstado_Specified; }
  int IdPontoGeografico() const { return FIdPontoGeografico; }
  // IdPontoGeografico is an int while IdSMPPonto below is std::int64_t. The two have different
  // ranges, and a value copied between them can be truncated.
  void SetIdPontoGeografico(int value) { FIdPontoGeografico = value; FIdPontoGeografico_Specified = true; }
  bool IdPontoGeografico_Specified() const { return FIdPontoGeografico_Specified; }
  std::int64_t IdSMPPonto() const { return FIdSMPPonto; }
  void SetIdSMPPonto(std::int64_t value) { FIdSMPPonto = value; FIdSMPPonto_Specified = true; }
  bool IdSMPPonto_Specified() const { return FIdSMPPonto_Specified; }
  std::uint8_t IdTipoPontoSMP() const { return FIdTipoPontoSMP; }
  // std::uint8_t, as on the pre point, so values outside 0..255 are reduced modulo 256 on the
  // call.
  void SetIdTipoPontoSMP(std::uint8_t value) { FIdTipoPontoSMP = value; FIdTipoPontoSMP_Specified = true; }
  bool IdTipoPontoSMP_Specified() const { return FIdTipoPontoSMP_Specified; }
  const std::string& Identificador() const { return FIdentificador; }
  void SetIdentificador(const std::string& value) { FIdentificador = value; FIdentificador_Specified = true; }
  bool Identificador_Specified() const { return FIdentificador_Specified; }
  ::keldo::TXSDateTime* JanelaFinal() const { return FJanelaFinal; }
  // JanelaFinal precedes JanelaInicial here only in declaration order. The two pointers and
  // PrevisaoChegada are independent, and nothing checks that the window's start is before its end
  // or that the arrival falls inside it.
  void SetJanelaFinal(::keldo::TXSDateTime* value) { FJanelaFinal = value; FJanelaFinal_Specified = true; }
  bool JanelaFinal_Specified() const { return FJanelaFinal_Specified; }
  ::keldo::TXSDateTime* JanelaInicial() const { return FJanelaInicial; }
  void SetJanelaInicial(::keldo::TXSDateTime* value) { FJanelaInicial = value; FJanelaInicial_Specified = true; }
  bool JanelaInicial_Specified() const { return FJanelaInicial_Specified; }
  const std::string& NomeRota() const { return FNomeRota; }
  void SetNomeRota(const std::string& value) { FNomeRota = value; FNomeRota_Specified = true; }
  bool NomeRota_Specified() const { return FNomeRota_Specified; }
  const std::string& Pais() const { return FPais; }
  void SetPais(const std::string& value) { FPais = value; FPais_Specified = true; }
  bool Pais_Specified() const { return FPais_Specified; }
  ::keldo::TXSDateTime* PrevisaoChegada() const { return FPrevisaoChegada; }
  void SetPrevisaoChegada(::keldo::TXSDateTime* value) { FPrevisaoChegada = value; FPrevisaoChegada_Specified = true; }
  bool PrevisaoChegada_Specified() const { return FPrevisaoChegada_Specified; }
  int Raio() const { return FRaio; }
  // Raio and TempoPermanencia are ints with no unit or range check, so 0 and negative values are
  // stored unchanged.
  void SetRaio(int value) { FRaio = value; FRaio_Specified = true; }
  bool Raio_Specified() const { return FRaio_Specified; }
  const std::string& Telefone() const { return FTelefone; }
  void SetTelefone(const std::string& value) { FTelefone = value; FTelefone_Specified = true; }
  bool Telefone_Specified() const { return FTelefone_Specified; }
  int TempoPermanencia() const { return FTempoPermanencia; }
  void SetTempoPermanencia(int value) { FTempoPermanencia = value; FTempoPermanencia_Specified = true; }
  bool TempoPermanencia_Specified() const { return FTempoPermanencia_Specified; }

 private:
  std::string FApelido;
  bool FApelido_Specified = false;
  std::string FApelidoRota;
  bool FApelidoRota_Specified = false;
  std::string FCEP;
  bool FCEP_Specified = false;
  std::string FCNPJ;
  bool FCNPJ_Specified = false;
  ::keldo::ApisulLog::ArrayOfSMPPontoCargaModeloIntegracao FCargas;
  bool FCargas_Specified = false;
  std::string FCidade;
  bool FCidade_Specified = false;
  int FCodigoIBGECidade = 0;
  bool FCodigoIBGECidade_Specified = false;
  ::keldo::ApisulLog::ArrayOfCoordenada FCoordenadas;
  bool FCoordenadas_Specified = false;
  ::keldo::ApisulLog::ArrayOfSMPPontoDocumentoSMPModeloIntegracao FDocumentos;
  bool FDocumentos_Specified = false;
  std::string FEndereco;
  bool FEndereco_Specified = false;
  std::string FEstado;
  bool FEstado_Specified = false;
  int FIdPontoGeografico = 0;
  bool FIdPontoGeografico_Specified = false;
  std::int64_t FIdSMPPonto = 0;
  bool FIdSMPPonto_Specified = false;
  std::uint8_t FIdTipoPontoSMP = 0;
  bool FIdTipoPontoSMP_Specified = false;
  std::string FIdentificador;
  bool FIdentificador_Specified = false;
  ::keldo::TXSDateTime* FJanelaFinal = nullptr;
  bool FJanelaFinal_Specified = false;
  ::keldo::TXSDateTime* FJanelaInicial = nullptr;
  bool FJanelaInicial_Specified = false;
  std::string FNomeRota;
  bool FNomeRota_Specified = false;
  std::string FPais;
  bool FPais_Specified = false;
  ::keldo::TXSDateTime* FPrevisaoChegada = nullptr;
  bool FPrevisaoChegada_Specified = false;
  int FRaio = 0;
  bool FRaio_Specified = false;
  std::string FTelefone;
  bool FTelefone_Specified = false;
  int FTempoPermanencia = 0;
  bool FTempoPermanencia_Specified = false;
};

class SMPPontoModeloIntegracao : public SMPPontoModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPontoModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPontoModeloIntegracao; }
};

// Reprogramming point used by ReprogramaSMPModeloIntegracao2. It inherits all twenty-three
// properties and their flags from the full point, and adds StatusPonto. It declares no destructor
// of its own and relies on the inherited virtual one, which is enough because the only member it
// adds is an int.
class SMPPontoReprogramacaoModeloIntegracao2 : public SMPPontoModeloIntegracao2 {
 public:
  SMPPontoReprogramacaoModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPontoReprogramacaoModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPontoReprogramacaoModeloIntegracao2; }
  // Overrides its base's IsStored again, so calls made through an SMPPontoModeloIntegracao2
  // pointer that refers to a reprogramming point reach this override.
  bool IsStored(std::size_t property_index) const override;

  int StatusPonto() const { return FStatusPonto; }
  // StatusPonto is an int, separate from any status text elsewhere. Like every setter here, it
  // raises the flag even for 0.
  void SetStatusPonto(int value) { FStatusPonto = value; FStatusPonto_Specified = true; }
  bool StatusPonto_Specified() const { return FStatusPonto_Specified; }

 private:
  int FStatusPonto = 0;
  bool FStatusPonto_Specified = false;
};

class SMPPontoReprogramacaoModeloIntegracao : public SMPPontoReprogramacaoModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::SMPPontoReprogramacaoModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SMPPontoReprogramacaoModeloIntegracao; }
};

// Point shape for the pre request, with twenty properties. Compared with the full point it has no
// Documentos, IdPontoGeografico or IdSMPPonto, and its Cargas list holds
// PreSMPPontoCargaModeloIntegracao2. It still carries the three date pointers and the Coordenadas
// list, hence its destructor.
class PreSMPPontoModeloIntegracao2 : public BaseModeloIntegracao2 {
 public:
  PreSMPPontoModeloIntegracao2() = default;
  ~PreSMPPontoModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPPontoModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPPontoModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Apelido() const { return FApelido; }
  void SetApelido(const std::string& value) { FApelido = value; FApelido_Specified = true; }
  bool Apelido_Specified() const { return FApelido_Specified; }
  const std::string& ApelidoRota() const { return FApelidoRota; }
  void SetApelidoRota(const std::string& value) { FApelidoRota = value; FApelidoRota_Specified = true; }
  bool ApelidoRota_Specified() const { return FApelidoRota_Specified; }
  const std::string& CEP() const { return FCEP; }
  void SetCEP(const std::string& value) { FCEP = value; FCEP_Specified = true; }
  bool CEP_Specified() const { return FCEP_Specified; }
  const std::string& CNPJ() const { return FCNPJ; }
  void SetCNPJ(const std::string& value) { FCNPJ = value; FCNPJ_Specified = true; }
  bool CNPJ_Specified() const { return FCNPJ_Specified; }
  const ::keldo::ApisulLog::ArrayOfPreSMPPontoCargaModeloIntegracao& Cargas() const { return FCargas; }
  // Elements are pre cargo lines: CNPJRemetente, Projeto, TipoCarga and ValorCarga only.
  void SetCargas(::keldo::ApisulLog::ArrayOfPreSMPPontoCargaModeloIntegracao value) { FCargas = std::move(value); FCargas_Specified = true; }
  bool Cargas_Specified() const { return FCargas_Specified; }
  const std::string& Cidade() const { return FCidade; }
  void SetCidade(const std::string& value) { FCidade = value; FCidade_Specified = true; }
  bool Cidade_Specified() const { return FCidade_Specified; }
  int CodigoIBGECidade() const { return FCodigoIBGECidade; }
  void SetCodigoIBGECidade(int value) { FCodigoIBGECidade = value; FCodigoIBGECidade_Specified = true; }
  bool CodigoIBGECidade_Specified() const { return FCodigoIBGECidade_Specified; }
  const ::keldo::ApisulLog::ArrayOfCoordenada& Coordenadas() const { return FCoordenadas; }
  void SetCoordenadas(::keldo::ApisulLog::ArrayOfCoordenada value) { FCoordenadas = std::move(value); FCoordenadas_Specified = true; }
  bool Coordenadas_Specified() const { return FCoordenadas_Specified; }
  const std::string& Endereco() const { return FEndereco; }
  void SetEndereco(const std::string& value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  const std::string& Estado() const { return FEstado; }
  void SetEstado(const std::string& value) { FEstado = value; FEstado_Specified = true; }
  bool Estado_Specified() const { return FEstado_Specified; }
  std::uint8_t IdTipoPontoSMP() const { return FIdTipoPontoSMP; }
  void SetIdTipoPontoSMP(std::uint8_t value) { FIdTipoPontoSMP = value; FIdTipoPontoSMP_Specified = true; }
  bool IdTipoPontoSMP_Specified() const { return FIdTipoPontoSMP_Specified; }
  const std::string& Identificador() const { return FIdentificador; }
  void SetIdentificador(const std::string& value) { FIdentificador = value; FIdentificador_Specified = true; }
  bool Identificador_Specified() const { return FIdentificador_Specified; }
  ::keldo::TXSDateTime* JanelaFinal() const { return FJanelaFinal; }
  void SetJanelaFinal(::keldo::TXSDateTime* value) { FJanelaFinal = value; FJanelaFinal_Specified = true; }
  bool JanelaFinal_Specified() const { return FJanelaFinal_Specified; }
  ::keldo::TXSDateTime* JanelaInicial() const { return FJanelaInicial; }
  void SetJanelaInicial(::keldo::TXSDateTime* value) { FJanelaInicial = value; FJanelaInicial_Specified = true; }
  bool JanelaInicial_Specified() const { return FJanelaInicial_Specified; }
  const std::string& NomeRota() const { return FNomeRota; }
  void SetNomeRota(const std::string& value) { FNomeRota = value; FNomeRota_Specified = true; }
  bool NomeRota_Specified() const { return FNomeRota_Specified; }
  const std::string& Pais() const { return FPais; }
  void SetPais(const std::string& value) { FPais = value; FPais_Specified = true; }
  bool Pais_Specified() const { return FPais_Specified; }
  ::keldo::TXSDateTime* PrevisaoChegada() const { return FPrevisaoChegada; }
  void SetPrevisaoChegada(::keldo::TXSDateTime* value) { FPrevisaoChegada = value; FPrevisaoChegada_Specified = true; }
  bool PrevisaoChegada_Specified() const { return FPrevisaoChegada_Specified; }
  int Raio() const { return FRaio; }
  void SetRaio(int value) { FRaio = value; FRaio_Specified = true; }
  bool Raio_Specified() const { return FRaio_Specified; }
  const std::string& Telefone() const { return FTelefone; }
  void SetTelefone(const std::string& value) { FTelefone = value; FTelefone_Specified = true; }
  bool Telefone_Specified() const { return FTelefone_Specified; }
  int TempoPermanencia() const { return FTempoPermanencia; }
  void SetTempoPermanencia(int value) { FTempoPermanencia = value; FTempoPermanencia_Specified = true; }
  bool TempoPermanencia_Specified() const { return FTempoPermanencia_Specified; }

 private:
  std::string FApelido;
  bool FApelido_Specified = false;
  std::string FApelidoRota;
  bool FApelidoRota_Specified = false;
  std::string FCEP;
  bool FCEP_Specified = false;
  std::string FCNPJ;
  bool FCNPJ_Specified = false;
  ::keldo::ApisulLog::ArrayOfPreSMPPontoCargaModeloIntegracao FCargas;
  bool FCargas_Specified = false;
  std::string FCidade;
  bool FCidade_Specified = false;
  int FCodigoIBGECidade = 0;
  bool FCodigoIBGECidade_Specified = false;
  ::keldo::ApisulLog::ArrayOfCoordenada FCoordenadas;
  bool FCoordenadas_Specified = false;
  std::string FEndereco;
  bool FEndereco_Specified = false;
  std::string FEstado;
  bool FEstado_Specified = false;
  std::uint8_t FIdTipoPontoSMP = 0;
  bool FIdTipoPontoSMP_Specified = false;
  std::string FIdentificador;
  bool FIdentificador_Specified = false;
  ::keldo::TXSDateTime* FJanelaFinal = nullptr;
  bool FJanelaFinal_Specified = false;
  ::keldo::TXSDateTime* FJanelaInicial = nullptr;
  bool FJanelaInicial_Specified = false;
  std::string FNomeRota;
  bool FNomeRota_Specified = false;
  std::string FPais;
  bool FPais_Specified = false;
  ::keldo::TXSDateTime* FPrevisaoChegada = nullptr;
  bool FPrevisaoChegada_Specified = false;
  int FRaio = 0;
  bool FRaio_Specified = false;
  std::string FTelefone;
  bool FTelefone_Specified = false;
  int FTempoPermanencia = 0;
  bool FTempoPermanencia_Specified = false;
};

class PreSMPPontoModeloIntegracao : public PreSMPPontoModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PreSMPPontoModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PreSMPPontoModeloIntegracao; }
};

// Query for ISMP slot 6, made of a single TipoCarga string. BuscaTipoCargaModeloIntegracao2 below
// has the same single property but is a separate class with its own TypeInfo, used by slot 7. The
// two replies differ: this one leads to a list, the other to a single pointer.
class BuscaTiposCargaModeloIntegracao2 : public ::keldo::TRemotable {
 public:
  BuscaTiposCargaModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BuscaTiposCargaModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BuscaTiposCargaModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& TipoCarga() const { return FTipoCarga; }
  void SetTipoCarga(const std::string& value) { FTipoCarga = value; FTipoCarga_Specified = true; }
  bool TipoCarga_Specified() const { return FTipoCarga_Specified; }

 private:
  std::string FTipoCarga;
  bool FTipoCarga_Specified = false;
};

class BuscaTiposCargaModeloIntegracao : public BuscaTiposCargaModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BuscaTiposCargaModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BuscaTiposCargaModeloIntegracao; }
};

// Request for ISMP slot 5: only AnoSMP and NumeroSMP, with no IdSMP. CancelaSMPModeloIntegracao2
// has the same two properties but is a distinct type, so one cannot be passed where the other is
// expected.
class FinalizaSMPModeloIntegracao2 : public ::keldo::TRemotable {
 public:
  FinalizaSMPModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::FinalizaSMPModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FinalizaSMPModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  std::int16_t AnoSMP() const { return FAnoSMP; }
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }

 private:
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
};

class FinalizaSMPModeloIntegracao : public FinalizaSMPModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::FinalizaSMPModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FinalizaSMPModeloIntegracao; }
};

// Query for ISMP slot 7, with one TipoCarga string. The reply, RetornoBuscaTipoCarga2, holds one
// TipoCargaModeloIntegracao2 pointer rather than a list.
class BuscaTipoCargaModeloIntegracao2 : public ::keldo::TRemotable {
 public:
  BuscaTipoCargaModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BuscaTipoCargaModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BuscaTipoCargaModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& TipoCarga() const { return FTipoCarga; }
  void SetTipoCarga(const std::string& value) { FTipoCarga = value; FTipoCarga_Specified = true; }
  bool TipoCarga_Specified() const { return FTipoCarga_Specified; }

 private:
  std::string FTipoCarga;
  bool FTipoCarga_Specified = false;
};

class BuscaTipoCargaModeloIntegracao : public BuscaTipoCargaModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BuscaTipoCargaModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BuscaTipoCargaModeloIntegracao; }
};

// Request for ISMP slot 3, shaped like the finalize request. RetornoCancelaSMP2 reports the
// outcome in SMPCancelada, separately from TransacaoOk.
class CancelaSMPModeloIntegracao2 : public ::keldo::TRemotable {
 public:
  CancelaSMPModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CancelaSMPModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CancelaSMPModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  std::int16_t AnoSMP() const { return FAnoSMP; }
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }

 private:
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
};

class CancelaSMPModeloIntegracao : public CancelaSMPModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CancelaSMPModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CancelaSMPModeloIntegracao; }
};

// Query for ISMP slot 8. Its one property is a list of filters, each an AnoSMP and NumeroSMP pair,
// so a single call can name several entries.
class BuscaSMPPlanoViagemModeloIntegracao2 : public ::keldo::TRemotable {
 public:
  BuscaSMPPlanoViagemModeloIntegracao2() = default;
  // Needed for the filter vector, the class's only member besides its flag.
  ~BuscaSMPPlanoViagemModeloIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BuscaSMPPlanoViagemModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BuscaSMPPlanoViagemModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::ApisulLog::ArrayOfFiltroBuscaSMPPlanoViagem& BuscaSMPPlanoViagem() const { return FBuscaSMPPlanoViagem; }
  // The list is moved in and replaces any earlier one. An empty vector still sets
  // BuscaSMPPlanoViagem_Specified to true.
  void SetBuscaSMPPlanoViagem(::keldo::ApisulLog::ArrayOfFiltroBuscaSMPPlanoViagem value) { FBuscaSMPPlanoViagem = std::move(value); FBuscaSMPPlanoViagem_Specified = true; }
  bool BuscaSMPPlanoViagem_Specified() const { return FBuscaSMPPlanoViagem_Specified; }

 private:
  ::keldo::ApisulLog::ArrayOfFiltroBuscaSMPPlanoViagem FBuscaSMPPlanoViagem;
  bool FBuscaSMPPlanoViagem_Specified = false;
};

class BuscaSMPPlanoViagemModeloIntegracao : public BuscaSMPPlanoViagemModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BuscaSMPPlanoViagemModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BuscaSMPPlanoViagemModeloIntegracao; }
};

// One filter element: the AnoSMP and NumeroSMP pair, with no IdSMP and no pointers.
class FiltroBuscaSMPPlanoViagem2 : public ::keldo::TRemotable {
 public:
  FiltroBuscaSMPPlanoViagem2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::FiltroBuscaSMPPlanoViagem2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FiltroBuscaSMPPlanoViagem2; }
  bool IsStored(std::size_t property_index) const override;

  std::int16_t AnoSMP() const { return FAnoSMP; }
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }

 private:
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
};

class FiltroBuscaSMPPlanoViagem : public FiltroBuscaSMPPlanoViagem2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::FiltroBuscaSMPPlanoViagem; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FiltroBuscaSMPPlanoViagem; }
};

// Query for ISMP slot 1. It has three independent properties: AnoSMP, NumeroSMP and the 64-bit
// IdSMP. Each has its own flag, so a request may carry only the pair, only IdSMP, or all three.
// This header does not say which combination the call expects.
class BuscaSMPModeloIntegracao2 : public ::keldo::TRemotable {
 public:
  BuscaSMPModeloIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BuscaSMPModeloIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BuscaSMPModeloIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  std::int16_t AnoSMP() const { return FAnoSMP; }
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  std::int64_t IdSMP() const { return FIdSMP; }
  void SetIdSMP(std::int64_t value) { FIdSMP = value; FIdSMP_Specified = true; }
  bool IdSMP_Specified() const { return FIdSMP_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }

 private:
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  std::int64_t FIdSMP = 0;
  bool FIdSMP_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
};

class BuscaSMPModeloIntegracao : public BuscaSMPModeloIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BuscaSMPModeloIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BuscaSMPModeloIntegracao; }
};

// One message, an int Codigo and a Mensagem string. It is the element type of the error, warning
// and success lists on the reply bases. Codigo defaults to 0, so an unset code and code 0 differ
// only by Codigo_Specified.
class RetornoMensagem2 : public ::keldo::TRemotable {
 public:
  RetornoMensagem2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoMensagem2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoMensagem2; }
  bool IsStored(std::size_t property_index) const override;

  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }

 private:
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
};

class RetornoMensagem : public RetornoMensagem2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoMensagem; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoMensagem; }
};

// Base of all twelve ISMP reply types, directly or through RetornoMensagemModelo2. It holds the
// error list and TransacaoOk. Seven replies derive from it directly and so have no warning or
// success lists: finalize, cancel, the four searches and the summary list.
class RetornoModelo2 : public ::keldo::TRemotable {
 public:
  RetornoModelo2() = default;
  // Needed for the MensagensErro vector. Derived replies declare their own destructors only when
  // they add further pointers or lists.
  ~RetornoModelo2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoModelo2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoModelo2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::ApisulLog::ArrayOfRetornoMensagem& MensagensErro() const { return FMensagensErro; }
  // Moves the list in and replaces the previous one. The elements are RetornoMensagem2 pointers
  // shared with whatever vector they came from.
  void SetMensagensErro(::keldo::ApisulLog::ArrayOfRetornoMensagem value) { FMensagensErro = std::move(value); FMensagensErro_Specified = true; }
  bool MensagensErro_Specified() const { return FMensagensErro_Specified; }
  // TransacaoOk defaults to false, so a reply in which it was never set reads the same as a reply
  // reporting failure. Check TransacaoOk_Specified to tell the two apart.
  bool TransacaoOk() const { return FTransacaoOk; }
  void SetTransacaoOk(bool value) { FTransacaoOk = value; FTransacaoOk_Specified = true; }
  bool TransacaoOk_Specified() const { return FTransacaoOk_Specified; }

 private:
  ::keldo::ApisulLog::ArrayOfRetornoMensagem FMensagensErro;
  bool FMensagensErro_Specified = false;
  bool FTransacaoOk = false;
  bool FTransacaoOk_Specified = false;
};

class RetornoModelo : public RetornoModelo2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoModelo; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoModelo; }
};

// Adds warning and success lists to the base reply. The five replies of the insert and update
// calls derive from it: pre insert, reprogramming, loading update, point insert and full insert.
// The query replies derive from RetornoModelo2 and do not have these two lists.
class RetornoMensagemModelo2 : public RetornoModelo2 {
 public:
  RetornoMensagemModelo2() = default;
  // Needed for the two added vectors. MensagensErro is a member of the base and is not redeclared
  // here.
  ~RetornoMensagemModelo2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoMensagemModelo2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoMensagemModelo2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::ApisulLog::ArrayOfRetornoMensagem& MensagensAviso() const { return FMensagensAviso; }
  // MensagensAviso and MensagensSucesso below are separate vectors from the inherited
  // MensagensErro. The same RetornoMensagem2 object may appear in more than one of them.
  void SetMensagensAviso(::keldo::ApisulLog::ArrayOfRetornoMensagem value) { FMensagensAviso = std::move(value); FMensagensAviso_Specified = true; }
  bool MensagensAviso_Specified() const { return FMensagensAviso_Specified; }
  const ::keldo::ApisulLog::ArrayOfRetornoMensagem& MensagensSucesso() const { return FMensagensSucesso; }
  void SetMensagensSucesso(::keldo::ApisulLog::ArrayOfRetornoMensagem value) { FMensagensSucesso = std::move(value); FMensagensSucesso_Specified = true; }
  bool MensagensSucesso_Specified() const { return FMensagensSucesso_Specified; }

 private:
  ::keldo::ApisulLog::ArrayOfRetornoMensagem FMensagensAviso;
  bool FMensagensAviso_Specified = false;
  ::keldo::ApisulLog::ArrayOfRetornoMensagem FMensagensSucesso;
  bool FMensagensSucesso_Specified = false;
};

class RetornoMensagemModelo : public RetornoMensagemModelo2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoMensagemModelo; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoMensagemModelo; }
};

// Reply of ISMP slot 11. It returns AnoSMP and NumeroSMP, which the PreSMPModeloIntegracao2
// request lacks. Unlike RetornoInsereSMP2 it has no IdSMP, and it adds only scalars, so it
// declares no destructor.
class RetornoInserePreSMP2 : public RetornoMensagemModelo2 {
 public:
  RetornoInserePreSMP2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoInserePreSMP2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoInserePreSMP2; }
  bool IsStored(std::size_t property_index) const override;

  std::int16_t AnoSMP() const { return FAnoSMP; }
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }

 private:
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
};

class RetornoInserePreSMP : public RetornoInserePreSMP2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoInserePreSMP; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoInserePreSMP; }
};

// Reply of ISMP slot 10. It returns IdSMP as well as the AnoSMP and NumeroSMP pair, while the
// reprogramming request sent only the pair.
class RetornoReprogramaSMP2 : public RetornoMensagemModelo2 {
 public:
  RetornoReprogramaSMP2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoReprogramaSMP2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoReprogramaSMP2; }
  bool IsStored(std::size_t property_index) const override;

  std::int16_t AnoSMP() const { return FAnoSMP; }
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  std::int64_t IdSMP() const { return FIdSMP; }
  void SetIdSMP(std::int64_t value) { FIdSMP = value; FIdSMP_Specified = true; }
  bool IdSMP_Specified() const { return FIdSMP_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }

 private:
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  std::int64_t FIdSMP = 0;
  bool FIdSMP_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
};

class RetornoReprogramaSMP : public RetornoReprogramaSMP2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoReprogramaSMP; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoReprogramaSMP; }
};

// Reply of ISMP slot 9, with the AnoSMP and NumeroSMP pair and no IdSMP.
class RetornoAtualizaPreSMPCarregamento2 : public RetornoMensagemModelo2 {
 public:
  RetornoAtualizaPreSMPCarregamento2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoAtualizaPreSMPCarregamento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoAtualizaPreSMPCarregamento2; }
  bool IsStored(std::size_t property_index) const override;

  std::int16_t AnoSMP() const { return FAnoSMP; }
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }

 private:
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
};

class RetornoAtualizaPreSMPCarregamento : public RetornoAtualizaPreSMPCarregamento2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoAtualizaPreSMPCarregamento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoAtualizaPreSMPCarregamento; }
};

// Reply of ISMP slot 5. SMPFinalizada is a separate flag from the inherited TransacaoOk; both
// default to false, and each has its own _Specified query.
class RetornoFinalizaSMP2 : public RetornoModelo2 {
 public:
  RetornoFinalizaSMP2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoFinalizaSMP2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoFinalizaSMP2; }
  bool IsStored(std::size_t property_index) const override;

  bool SMPFinalizada() const { return FSMPFinalizada; }
  void SetSMPFinalizada(bool value) { FSMPFinalizada = value; FSMPFinalizada_Specified = true; }
  bool SMPFinalizada_Specified() const { return FSMPFinalizada_Specified; }

 private:
  bool FSMPFinalizada = false;
  bool FSMPFinalizada_Specified = false;
};

class RetornoFinalizaSMP : public RetornoFinalizaSMP2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoFinalizaSMP; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoFinalizaSMP; }
};

// Reply of ISMP slot 4. It adds no properties, so it has no IsStored override and no destructor.
// Everything it carries is inherited: the three message lists and TransacaoOk.
class RetornoInserePontoSMP2 : public RetornoMensagemModelo2 {
 public:
  RetornoInserePontoSMP2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoInserePontoSMP2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoInserePontoSMP2; }
};

class RetornoInserePontoSMP : public RetornoInserePontoSMP2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoInserePontoSMP; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoInserePontoSMP; }
};

// Reply of ISMP slot 6, holding a list of TipoCargaModeloIntegracao2 pointers.
class RetornoBuscaTiposCarga2 : public RetornoModelo2 {
 public:
  RetornoBuscaTiposCarga2() = default;
  ~RetornoBuscaTiposCarga2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBuscaTiposCarga2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBuscaTiposCarga2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::ApisulLog::ArrayOfTipoCargaModeloIntegracao& TiposCarga() const { return FTiposCarga; }
  void SetTiposCarga(::keldo::ApisulLog::ArrayOfTipoCargaModeloIntegracao value) { FTiposCarga = std::move(value); FTiposCarga_Specified = true; }
  bool TiposCarga_Specified() const { return FTiposCarga_Specified; }

 private:
  ::keldo::ApisulLog::ArrayOfTipoCargaModeloIntegracao FTiposCarga;
  bool FTiposCarga_Specified = false;
};

class RetornoBuscaTiposCarga : public RetornoBuscaTiposCarga2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBuscaTiposCarga; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBuscaTiposCarga; }
};

// Reply of ISMP slot 8, holding SMPPlanoViagemModeloIntegracao2 entries. Those come with their own
// driver, point, point-of-interest and vehicle lists.
class RetornoBuscaSMPPlanoViagem2 : public RetornoModelo2 {
 public:
  RetornoBuscaSMPPlanoViagem2() = default;
  ~RetornoBuscaSMPPlanoViagem2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBuscaSMPPlanoViagem2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBuscaSMPPlanoViagem2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::ApisulLog::ArrayOfSMPPlanoViagemModeloIntegracao& ListaSMPPlanoViagem() const { return FListaSMPPlanoViagem; }
  void SetListaSMPPlanoViagem(::keldo::ApisulLog::ArrayOfSMPPlanoViagemModeloIntegracao value) { FListaSMPPlanoViagem = std::move(value); FListaSMPPlanoViagem_Specified = true; }
  bool ListaSMPPlanoViagem_Specified() const { return FListaSMPPlanoViagem_Specified; }

 private:
  ::keldo::ApisulLog::ArrayOfSMPPlanoViagemModeloIntegracao FListaSMPPlanoViagem;
  bool FListaSMPPlanoViagem_Specified = false;
};

class RetornoBuscaSMPPlanoViagem : public RetornoBuscaSMPPlanoViagem2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBuscaSMPPlanoViagem; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBuscaSMPPlanoViagem; }
};

// Reply of ISMP slot 7. It holds a single TipoCargaModeloIntegracao2 pointer rather than a list. A
// fresh reply reads nullptr with TipoCarga_Specified false, and a reply given nullptr reads
// nullptr with the flag true.
class RetornoBuscaTipoCarga2 : public RetornoModelo2 {
 public:
  RetornoBuscaTipoCarga2() = default;
  ~RetornoBuscaTipoCarga2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBuscaTipoCarga2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBuscaTipoCarga2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::ApisulLog::TipoCargaModeloIntegracao2* TipoCarga() const { return FTipoCarga; }
  // Stores the raw pointer; the cargo-type object itself is not copied. The pointer's static type
  // is the X2 class, so it also accepts the leaf TipoCargaModeloIntegracao.
  void SetTipoCarga(::keldo::ApisulLog::TipoCargaModeloIntegracao2* value) { FTipoCarga = value; FTipoCarga_Specified = true; }
  bool TipoCarga_Specified() const { return FTipoCarga_Specified; }

 private:
  ::keldo::ApisulLog::TipoCargaModeloIntegracao2* FTipoCarga = nullptr;
  bool FTipoCarga_Specified = false;
};

class RetornoBuscaTipoCarga : public RetornoBuscaTipoCarga2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBuscaTipoCarga; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBuscaTipoCarga; }
};

// Reply of ISMP slot 3, where SMPCancelada reports the outcome separately from TransacaoOk.
class RetornoCancelaSMP2 : public RetornoModelo2 {
 public:
  RetornoCancelaSMP2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoCancelaSMP2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoCancelaSMP2; }
  bool IsStored(std::size_t property_index) const override;

  bool SMPCancelada() const { return FSMPCancelada; }
  void SetSMPCancelada(bool value) { FSMPCancelada = value; FSMPCancelada_Specified = true; }
  bool SMPCancelada_Specified() const { return FSMPCancelada_Specified; }

 private:
  bool FSMPCancelada = false;
  bool FSMPCancelada_Specified = false;
};

class RetornoCancelaSMP : public RetornoCancelaSMP2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoCancelaSMP; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoCancelaSMP; }
};

// Reply of ISMP slot 0. It returns AnoSMP, NumeroSMP and the 64-bit IdSMP. That IdSMP has the same
// std::int64_t type that ISMP::InserePontoSMP takes as its idSMP argument.
class RetornoInsereSMP2 : public RetornoMensagemModelo2 {
 public:
  RetornoInsereSMP2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoInsereSMP2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoInsereSMP2; }
  bool IsStored(std::size_t property_index) const override;

  std::int16_t AnoSMP() const { return FAnoSMP; }
  void SetAnoSMP(std::int16_t value) { FAnoSMP = value; FAnoSMP_Specified = true; }
  bool AnoSMP_Specified() const { return FAnoSMP_Specified; }
  std::int64_t IdSMP() const { return FIdSMP; }
  void SetIdSMP(std::int64_t value) { FIdSMP = value; FIdSMP_Specified = true; }
  bool IdSMP_Specified() const { return FIdSMP_Specified; }
  int NumeroSMP() const { return FNumeroSMP; }
  void SetNumeroSMP(int value) { FNumeroSMP = value; FNumeroSMP_Specified = true; }
  bool NumeroSMP_Specified() const { return FNumeroSMP_Specified; }

 private:
  std::int16_t FAnoSMP = 0;
  bool FAnoSMP_Specified = false;
  std::int64_t FIdSMP = 0;
  bool FIdSMP_Specified = false;
  int FNumeroSMP = 0;
  bool FNumeroSMP_Specified = false;
};

class RetornoInsereSMP : public RetornoInsereSMP2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoInsereSMP; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoInsereSMP; }
};

// Reply of ISMP slot 2, the only operation that takes nothing but the token. Its list holds the
// compact SMPResumidaModeloIntegracao2 rows, not full SMPModeloIntegracao2 objects.
class RetornoBuscaListaSMP2 : public RetornoModelo2 {
 public:
  RetornoBuscaListaSMP2() = default;
  ~RetornoBuscaListaSMP2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBuscaListaSMP2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBuscaListaSMP2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::ApisulLog::ArrayOfSMPResumidaModeloIntegracao& ListaResumidaSMPs() const { return FListaResumidaSMPs; }
  void SetListaResumidaSMPs(::keldo::ApisulLog::ArrayOfSMPResumidaModeloIntegracao value) { FListaResumidaSMPs = std::move(value); FListaResumidaSMPs_Specified = true; }
  bool ListaResumidaSMPs_Specified() const { return FListaResumidaSMPs_Specified; }

 private:
  ::keldo::ApisulLog::ArrayOfSMPResumidaModeloIntegracao FListaResumidaSMPs;
  bool FListaResumidaSMPs_Specified = false;
};

class RetornoBuscaListaSMP : public RetornoBuscaListaSMP2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBuscaListaSMP; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBuscaListaSMP; }
};

// Reply of ISMP slot 1. It holds one SMPModeloIntegracao2 pointer. A never-set reply reads nullptr
// with SMP_Specified false, so callers should test both before dereferencing.
class RetornoBuscaSMP2 : public RetornoModelo2 {
 public:
  RetornoBuscaSMP2() = default;
  ~RetornoBuscaSMP2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBuscaSMP2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBuscaSMP2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::ApisulLog::SMPModeloIntegracao2* SMP() const { return FSMP; }
  // Stores the raw pointer as given. The full request object it points to, with all of its own
  // lists and dates, is not copied.
  void SetSMP(::keldo::ApisulLog::SMPModeloIntegracao2* value) { FSMP = value; FSMP_Specified = true; }
  bool SMP_Specified() const { return FSMP_Specified; }

 private:
  ::keldo::ApisulLog::SMPModeloIntegracao2* FSMP = nullptr;
  bool FSMP_Specified = false;
};

class RetornoBuscaSMP : public RetornoBuscaSMP2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBuscaSMP; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBuscaSMP; }
};


// The trip risk-monitoring service: 12 operations in slot order; every one takes the caller's token first.
class ISMP : public ::keldo::IInvokable {
 public:
  // slot 0
  virtual RetornoInsereSMP2* InsereSMP(int token, ::keldo::ApisulLog::SMPModeloIntegracao2* smp) = 0;
  // slot 1
  virtual RetornoBuscaSMP2* BuscaSMP(int token, ::keldo::ApisulLog::BuscaSMPModeloIntegracao2* buscaSMPModeloIntegracao) = 0;
  // slot 2
  virtual RetornoBuscaListaSMP2* BuscaListaSMP(int token) = 0;
  // slot 3
  virtual RetornoCancelaSMP2* CancelaSMP(int token, ::keldo::ApisulLog::CancelaSMPModeloIntegracao2* cancelaSMPModeloIntegracao) = 0;
  // slot 4
  virtual RetornoInserePontoSMP2* InserePontoSMP(int token, const ::keldo::ApisulLog::ArrayOfSMPPontoModeloIntegracao& listPontoSMP, std::int64_t idSMP) = 0;
  // slot 5
  virtual RetornoFinalizaSMP2* FinalizaSMP(int token, ::keldo::ApisulLog::FinalizaSMPModeloIntegracao2* finalizaSMPModeloIntegracao) = 0;
  // slot 6
  virtual RetornoBuscaTiposCarga2* BuscaTiposCarga(int token, ::keldo::ApisulLog::BuscaTiposCargaModeloIntegracao2* buscaTiposCargaModeloIntegracao) = 0;
  // slot 7
  virtual RetornoBuscaTipoCarga2* BuscaTipoCarga(int token, ::keldo::ApisulLog::BuscaTipoCargaModeloIntegracao2* buscaTipoCargaModeloIntegracao) = 0;
  // slot 8
  virtual RetornoBuscaSMPPlanoViagem2* BuscaSMPPlanoViagem(int token, ::keldo::ApisulLog::BuscaSMPPlanoViagemModeloIntegracao2* buscaSMPPlanoViagem) = 0;
  // slot 9
  virtual RetornoAtualizaPreSMPCarregamento2* AtualizaPreSMPCarregamento(int token, ::keldo::ApisulLog::PreSMPCarregamentoModeloIntegracao2* preSMPModeloIntegracao) = 0;
  // slot 10
  virtual RetornoReprogramaSMP2* ReprogramaSMP(int token, ::keldo::ApisulLog::ReprogramaSMPModeloIntegracao2* reprogramacaoModeloIntegracao) = 0;
  // slot 11
  virtual RetornoInserePreSMP2* InserePreSMP(int token, ::keldo::ApisulLog::PreSMPModeloIntegracao2* preSMP) = 0;
};

// Interface description for ISMP. It is an InterfaceTypeInfo, not a TypeInfo, and ISMP declares no
// ClassInfo member, so this object is the handle this header gives for the interface as a whole.
extern const ::keldo::InterfaceTypeInfo ISMPInfo;

// The CLR namespaces the rows refer to by index.
extern const char* const kApisulLogClrNamespaces[];
// The array above is declared extern with no bound, so sizeof cannot be applied to it in code that
// includes this header. This count is the only length available to such code, and every index
// taken from a row has to stay below it.
extern const std::size_t kApisulLogClrNamespaceCount;

// The unit's registrations as data, in the order they run.
std::span<const ::keldo::partners::TypeRow> ApisulLogTypeRows();
// Returns a non-owning span of operation rows; the caller must not free or outlive the storage
// behind it. ISMP's twelve methods take one to three parameters each, counting the leading int
// token, for twenty-four parameters in total.
std::span<const ::keldo::partners::OperationRow> ISMPOperationRows();
// Parameter rows come back as one flat span, separate from the operation rows, rather than nested
// under each operation. Any grouping of parameters by operation is therefore carried in the row
// data, not in this signature.
std::span<const ::keldo::partners::ParamRow> ISMPParamRows();

}  // namespace keldo::ApisulLog
