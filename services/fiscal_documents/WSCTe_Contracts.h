// The transport-document client's own data contracts. Each XML type is a type class
// (its elements in wire order, each with a specified flag that the setter
// sets and nothing clears) and an element alias that adds nothing. A
// setter frees nothing; the destructor frees the owned objects and the
// items of owned arrays. Generated from the contract tables, now maintained here.
#pragma once

#include "services/fiscal_documents/WSNFe_Types.h"
#include "services/fiscal_documents/WSCTe_Types.h"

namespace keldo::WSCTe {

// CCe of Dominio.ObjetosDeValor.WebService.CTe.
class CCe2 : public ::keldo::TRemotable {
 public:
  // Default construction leaves each element unset: every _Specified flag is false, the ints are
  // 0, the strings empty, both date pointers null and Status value-initialized to the enum value
  // zero. The getters alone cannot tell an unset element from one set to its default, so a reader
  // must check the flag to know whether an element is present.
  CCe2() = default;
  // Declared because this class holds an array and two date pointers. It overrides TRemotable's
  // virtual destructor, so deleting a CCe or CCe2 through a TRemotable pointer still runs it. A
  // date object handed to a setter therefore ends up freed by this object, and the caller must not
  // delete it as well or hand the same pointer to a second owner.
  ~CCe2() override;
  // This is static, so the class named in the call decides the result, not the object at hand:
  // CCe2::ClassInfo() yields info::CCe2 even when the object is a CCe.
  static const ::keldo::TypeInfo& ClassInfo() { return info::CCe2; }
  // This is the virtual counterpart of ClassInfo. Through a CCe2 reference it reports the most
  // derived override, so a CCe seen as a CCe2 yields info::CCe, and a plain CCe2 yields
  // info::CCe2.
  const ::keldo::TypeInfo& ClassType() const override { return info::CCe2; }
  // Overrides TRemotable's per-property query, keyed by property_index and answered with a bool.
  // The _Specified flags below are the presence state this class keeps for each element.
  bool IsStored(std::size_t property_index) const override;

  // Returns a reference into this object. It stays valid while the object lives and until the next
  // SetCampoCCe replaces the array.
  const ::keldo::WSCTe::ArrayOfCampoCCe& CampoCCe() const { return FCampoCCe; }
  // The array arrives by value and is moved into the member, so passing a temporary or
  // std::move(x) avoids a second copy; an lvalue argument is copied once into the parameter. The
  // flag turns true even for an empty array, so an explicitly empty list still counts as
  // specified.
  void SetCampoCCe(::keldo::WSCTe::ArrayOfCampoCCe value) { FCampoCCe = std::move(value); FCampoCCe_Specified = true; }
  bool CampoCCe_Specified() const { return FCampoCCe_Specified; }
  const std::string& ChaveCTe() const { return FChaveCTe; }
  // Copies the string. An empty string still marks ChaveCTe as specified, which is how an
  // explicitly empty key differs from one that was never given.
  void SetChaveCTe(const std::string& value) { FChaveCTe = value; FChaveCTe_Specified = true; }
  bool ChaveCTe_Specified() const { return FChaveCTe_Specified; }
  int CodigoErroSefaz() const { return FCodigoErroSefaz; }
  // Setting zero is not the same as never setting. SetCodigoErroSefaz(0) leaves CodigoErroSefaz()
  // at 0, as it was, but turns CodigoErroSefaz_Specified() from false to true.
  void SetCodigoErroSefaz(int value) { FCodigoErroSefaz = value; FCodigoErroSefaz_Specified = true; }
  bool CodigoErroSefaz_Specified() const { return FCodigoErroSefaz_Specified; }
  int CodigoIntegrador() const { return FCodigoIntegrador; }
  // A plain int with no range check, so negative values are stored as given.
  void SetCodigoIntegrador(int value) { FCodigoIntegrador = value; FCodigoIntegrador_Specified = true; }
  bool CodigoIntegrador_Specified() const { return FCodigoIntegrador_Specified; }
  ::keldo::TXSDateTime* DataEmissao() const { return FDataEmissao; }
  // Stores the raw pointer without copying the date it points to. Passing nullptr is accepted and
  // still sets the flag, so DataEmissao_Specified() can be true while DataEmissao() returns null.
  // Readers must check the pointer for null as well as the flag.
  void SetDataEmissao(::keldo::TXSDateTime* value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  // True means the setter ran at least once, not that the pointer is non-null.
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  ::keldo::TXSDateTime* DataRetornoSefaz() const { return FDataRetornoSefaz; }
  // Follows the same pointer rules as SetDataEmissao. The two dates are separate members, and
  // nothing here orders them or compares one with the other.
  void SetDataRetornoSefaz(::keldo::TXSDateTime* value) { FDataRetornoSefaz = value; FDataRetornoSefaz_Specified = true; }
  bool DataRetornoSefaz_Specified() const { return FDataRetornoSefaz_Specified; }
  const std::string& Log() const { return FLog; }
  // Log is free text; no length or format is enforced here.
  void SetLog(const std::string& value) { FLog = value; FLog_Specified = true; }
  bool Log_Specified() const { return FLog_Specified; }
  const std::string& MensagemRetornoSefaz() const { return FMensagemRetornoSefaz; }
  void SetMensagemRetornoSefaz(const std::string& value) { FMensagemRetornoSefaz = value; FMensagemRetornoSefaz_Specified = true; }
  bool MensagemRetornoSefaz_Specified() const { return FMensagemRetornoSefaz_Specified; }
  int NumeroSequencialEvento() const { return FNumeroSequencialEvento; }
  // No sequence is kept: the number is whatever the caller sets, and setting 3 after 1 or 1 after
  // 3 are both accepted.
  void SetNumeroSequencialEvento(int value) { FNumeroSequencialEvento = value; FNumeroSequencialEvento_Specified = true; }
  bool NumeroSequencialEvento_Specified() const { return FNumeroSequencialEvento_Specified; }
  const std::string& Protocolo() const { return FProtocolo; }
  // Protocolo is a string in this class, while Ocorrencia2, Pedido2, CTeAverbacao2, CTeFatura2 and
  // others hold a Protocolo as an int. Moving a value between them needs a conversion done by the
  // caller.
  void SetProtocolo(const std::string& value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  ::keldo::WSCTe::StatusCCe Status() const { return FStatus; }
  // The enum value is stored as given; no check is made that it names one of StatusCCe's
  // enumerators.
  void SetStatus(::keldo::WSCTe::StatusCCe value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  ::keldo::WSCTe::ArrayOfCampoCCe FCampoCCe;
  // Starts false, and SetCampoCCe is the one member in this class that writes it.
  bool FCampoCCe_Specified = false;
  std::string FChaveCTe;
  bool FChaveCTe_Specified = false;
  // The int members default to 0 so that the getters return a defined value before any setter
  // runs.
  int FCodigoErroSefaz = 0;
  bool FCodigoErroSefaz_Specified = false;
  int FCodigoIntegrador = 0;
  bool FCodigoIntegrador_Specified = false;
  ::keldo::TXSDateTime* FDataEmissao = nullptr;
  // The flag for the pointer declared just above. That pointer starts as nullptr, so a default
  // CCe2 holds no date object on this element.
  bool FDataEmissao_Specified = false;
  ::keldo::TXSDateTime* FDataRetornoSefaz = nullptr;
  // Independent of FDataEmissao_Specified: either date may be present without the other.
  bool FDataRetornoSefaz_Specified = false;
  std::string FLog;
  bool FLog_Specified = false;
  std::string FMensagemRetornoSefaz;
  bool FMensagemRetornoSefaz_Specified = false;
  int FNumeroSequencialEvento = 0;
  bool FNumeroSequencialEvento_Specified = false;
  std::string FProtocolo;
  bool FProtocolo_Specified = false;
  ::keldo::WSCTe::StatusCCe FStatus{};
  // The enum above is brace-initialized, which value-initializes it to zero instead of leaving it
  // indeterminate, so Status() is defined on an object nobody has filled.
  bool FStatus_Specified = false;
};

// An element alias: it adds no fields and no destructor of its own, and inherits every accessor,
// the state and the virtual destructor from CCe2. It differs only in the TypeInfo it reports.
class CCe : public CCe2 {
 public:
  // Hides CCe2::ClassInfo rather than overriding it, since static functions are not virtual. The
  // static type at the call site picks which TypeInfo comes back.
  static const ::keldo::TypeInfo& ClassInfo() { return info::CCe; }
  // Overrides the virtual, so code holding a CCe2& or a TRemotable& to a CCe still gets info::CCe.
  // This is what lets the alias and its type class be told apart at run time.
  const ::keldo::TypeInfo& ClassType() const override { return info::CCe; }
};

// CamposCCe of Dominio.ObjetosDeValor.WebService.CTe.
class CamposCCe2 : public ::keldo::TRemotable {
 public:
  // Holds a single element, the CampoCCe array, which starts empty with its flag false.
  CamposCCe2() = default;
  // Declared because the class owns an array whose items the destructor frees; a
  // default-constructed object has an empty array and so nothing to free.
  ~CamposCCe2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CamposCCe2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CamposCCe2; }
  bool IsStored(std::size_t property_index) const override;

  // Shares the array type used by CCe2::CampoCCe. The returned reference points into this object
  // and is invalidated by the next SetCampoCCe.
  const ::keldo::WSCTe::ArrayOfCampoCCe& CampoCCe() const { return FCampoCCe; }
  // Moves the parameter in; the flag turns true even when the array handed over is empty.
  void SetCampoCCe(::keldo::WSCTe::ArrayOfCampoCCe value) { FCampoCCe = std::move(value); FCampoCCe_Specified = true; }
  bool CampoCCe_Specified() const { return FCampoCCe_Specified; }

 private:
  ::keldo::WSCTe::ArrayOfCampoCCe FCampoCCe;
  bool FCampoCCe_Specified = false;
};

// An alias with no state of its own; it only changes the TypeInfo returned by ClassInfo and
// ClassType.
class CamposCCe : public CamposCCe2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CamposCCe; }
  // Virtual, so a CamposCCe reached through a CamposCCe2 pointer still reports info::CamposCCe.
  const ::keldo::TypeInfo& ClassType() const override { return info::CamposCCe; }
};

// CampoCCe of Dominio.ObjetosDeValor.WebService.CTe.
class CampoCCe2 : public ::keldo::TRemotable {
 public:
  // No destructor is declared, because every member is a string, int, bool or enum held by value.
  // The implicit destructor releases them and is virtual through the TRemotable base.
  CampoCCe2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CampoCCe2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CampoCCe2; }
  // Overrides the per-property query; the _Specified flags below hold the presence state for each
  // element.
  bool IsStored(std::size_t property_index) const override;

  const std::string& Descricao() const { return FDescricao; }
  // Descricao, GrupoCampo, NomeCampo and ValorAlterado are all plain strings. No parsing or format
  // check happens in this class.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const std::string& GrupoCampo() const { return FGrupoCampo; }
  void SetGrupoCampo(const std::string& value) { FGrupoCampo = value; FGrupoCampo_Specified = true; }
  bool GrupoCampo_Specified() const { return FGrupoCampo_Specified; }
  // Returns false both when the element was never set and when it was set to false;
  // IndicadorRepeticao_Specified() separates the two cases.
  bool IndicadorRepeticao() const { return FIndicadorRepeticao; }
  void SetIndicadorRepeticao(bool value) { FIndicadorRepeticao = value; FIndicadorRepeticao_Specified = true; }
  bool IndicadorRepeticao_Specified() const { return FIndicadorRepeticao_Specified; }
  const std::string& NomeCampo() const { return FNomeCampo; }
  void SetNomeCampo(const std::string& value) { FNomeCampo = value; FNomeCampo_Specified = true; }
  bool NomeCampo_Specified() const { return FNomeCampo_Specified; }
  int NumeroItemAlterado() const { return FNumeroItemAlterado; }
  // No range check: a negative or zero item number is stored as given and marks the element
  // specified.
  void SetNumeroItemAlterado(int value) { FNumeroItemAlterado = value; FNumeroItemAlterado_Specified = true; }
  bool NumeroItemAlterado_Specified() const { return FNumeroItemAlterado_Specified; }
  int QuantidadeCaracteres() const { return FQuantidadeCaracteres; }
  // QuantidadeCaracteres, QuantidadeInteiros and QuantidadeDecimais are three independent ints.
  // Nothing here keeps Inteiros plus Decimais within Caracteres, so the values 10, 8 and 4 are
  // accepted unchanged.
  void SetQuantidadeCaracteres(int value) { FQuantidadeCaracteres = value; FQuantidadeCaracteres_Specified = true; }
  bool QuantidadeCaracteres_Specified() const { return FQuantidadeCaracteres_Specified; }
  int QuantidadeDecimais() const { return FQuantidadeDecimais; }
  void SetQuantidadeDecimais(int value) { FQuantidadeDecimais = value; FQuantidadeDecimais_Specified = true; }
  bool QuantidadeDecimais_Specified() const { return FQuantidadeDecimais_Specified; }
  int QuantidadeInteiros() const { return FQuantidadeInteiros; }
  void SetQuantidadeInteiros(int value) { FQuantidadeInteiros = value; FQuantidadeInteiros_Specified = true; }
  bool QuantidadeInteiros_Specified() const { return FQuantidadeInteiros_Specified; }
  ::keldo::WSCTe::TipoCampoCCe TipoCampo() const { return FTipoCampo; }
  // TipoCampo does not change how ValorAlterado is stored; the value stays a string whatever type
  // is chosen here.
  void SetTipoCampo(::keldo::WSCTe::TipoCampoCCe value) { FTipoCampo = value; FTipoCampo_Specified = true; }
  bool TipoCampo_Specified() const { return FTipoCampo_Specified; }
  const std::string& ValorAlterado() const { return FValorAlterado; }
  // ValorAlterado's length is not checked against QuantidadeCaracteres: a 50-character value with
  // QuantidadeCaracteres set to 20 is stored as is.
  void SetValorAlterado(const std::string& value) { FValorAlterado = value; FValorAlterado_Specified = true; }
  bool ValorAlterado_Specified() const { return FValorAlterado_Specified; }

 private:
  std::string FDescricao;
  bool FDescricao_Specified = false;
  std::string FGrupoCampo;
  bool FGrupoCampo_Specified = false;
  // The value member is itself a bool, so its own flag on the next line is the one way to tell an
  // explicit false from the default false.
  bool FIndicadorRepeticao = false;
  bool FIndicadorRepeticao_Specified = false;
  std::string FNomeCampo;
  bool FNomeCampo_Specified = false;
  int FNumeroItemAlterado = 0;
  bool FNumeroItemAlterado_Specified = false;
  int FQuantidadeCaracteres = 0;
  bool FQuantidadeCaracteres_Specified = false;
  int FQuantidadeDecimais = 0;
  bool FQuantidadeDecimais_Specified = false;
  int FQuantidadeInteiros = 0;
  bool FQuantidadeInteiros_Specified = false;
  ::keldo::WSCTe::TipoCampoCCe FTipoCampo{};
  // The enum above is value-initialized to zero, so TipoCampo() is defined before SetTipoCampo is
  // called.
  bool FTipoCampo_Specified = false;
  std::string FValorAlterado;
  bool FValorAlterado_Specified = false;
};

// An alias adding nothing to CampoCCe2 except its own TypeInfo through ClassInfo and ClassType.
class CampoCCe : public CampoCCe2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CampoCCe; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CampoCCe; }
};

// CTeComplementar of Dominio.ObjetosDeValor.WebService.CTe.
class CTeComplementar2 : public ::keldo::TRemotable {
 public:
  // Both object pointers start null and the protocol number starts at 0, all unspecified.
  CTeComplementar2() = default;
  // Declared because the class holds two object pointers. Since the destructor frees what the
  // object owns, a CTe or Ocorrencia handed to a setter should not also be deleted by the caller.
  ~CTeComplementar2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeComplementar2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeComplementar2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::CTe4* CTe() const { return FCTe; }
  // CTe4 comes from the WSCargas namespace, not WSCTe. The pointer is stored as given and the
  // pointed-to object is not copied; nullptr is accepted and still sets the flag.
  void SetCTe(::keldo::WSCargas::CTe4* value) { FCTe = value; FCTe_Specified = true; }
  bool CTe_Specified() const { return FCTe_Specified; }
  ::keldo::WSCTe::Ocorrencia2* Ocorrencia() const { return FOcorrencia; }
  // Ocorrencia2 is defined further down in this header, so this class can hold only a pointer to
  // it; a by-value member would need the complete type at this point.
  void SetOcorrencia(::keldo::WSCTe::Ocorrencia2* value) { FOcorrencia = value; FOcorrencia_Specified = true; }
  bool Ocorrencia_Specified() const { return FOcorrencia_Specified; }
  int ProtocoloCTeComplementado() const { return FProtocoloCTeComplementado; }
  // Nothing in this class relates this int to the CTe object above; the two are set and read
  // separately.
  void SetProtocoloCTeComplementado(int value) { FProtocoloCTeComplementado = value; FProtocoloCTeComplementado_Specified = true; }
  bool ProtocoloCTeComplementado_Specified() const { return FProtocoloCTeComplementado_Specified; }

 private:
  ::keldo::WSCargas::CTe4* FCTe = nullptr;
  // The flag for FCTe; it can be true with FCTe still null if SetCTe was given nullptr.
  bool FCTe_Specified = false;
  ::keldo::WSCTe::Ocorrencia2* FOcorrencia = nullptr;
  bool FOcorrencia_Specified = false;
  int FProtocoloCTeComplementado = 0;
  bool FProtocoloCTeComplementado_Specified = false;
};

// An alias of CTeComplementar2, differing only in the TypeInfo it reports.
class CTeComplementar : public CTeComplementar2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeComplementar; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeComplementar; }
};

// Ocorrencia of Dominio.ObjetosDeValor.WebService.Ocorrencia.
class Ocorrencia2 : public ::keldo::TRemotable {
 public:
  // All strings start empty, the ints start at 0 and the Pedidos array starts empty, with every
  // flag false.
  Ocorrencia2() = default;
  // Declared for the Pedidos array, whose items this object owns; the other members are held by
  // value.
  ~Ocorrencia2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Ocorrencia2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Ocorrencia2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CPFResponsavel() const { return FCPFResponsavel; }
  // CPFResponsavel is kept as a plain string, with no digit count or format checked here.
  void SetCPFResponsavel(const std::string& value) { FCPFResponsavel = value; FCPFResponsavel_Specified = true; }
  bool CPFResponsavel_Specified() const { return FCPFResponsavel_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao is a string in this class but an int in DadosAverbacao2; values do not pass
  // between the two without a conversion.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const std::string& NomeResponsavel() const { return FNomeResponsavel; }
  void SetNomeResponsavel(const std::string& value) { FNomeResponsavel = value; FNomeResponsavel_Specified = true; }
  bool NomeResponsavel_Specified() const { return FNomeResponsavel_Specified; }
  const std::string& NumeroCargaEmbarcador() const { return FNumeroCargaEmbarcador; }
  // NumeroCargaEmbarcador is a string, while ProtocoloCarga below is an int. They are separate
  // elements, and nothing here links one to the other.
  void SetNumeroCargaEmbarcador(const std::string& value) { FNumeroCargaEmbarcador = value; FNumeroCargaEmbarcador_Specified = true; }
  bool NumeroCargaEmbarcador_Specified() const { return FNumeroCargaEmbarcador_Specified; }
  int NumeroOcorrencia() const { return FNumeroOcorrencia; }
  // SetNumeroOcorrencia(0) marks the element present with value 0, which the getter alone cannot
  // tell apart from the unset default.
  void SetNumeroOcorrencia(int value) { FNumeroOcorrencia = value; FNumeroOcorrencia_Specified = true; }
  bool NumeroOcorrencia_Specified() const { return FNumeroOcorrencia_Specified; }
  const ::keldo::WSCTe::ArrayOfPedido& Pedidos() const { return FPedidos; }
  // Moves the array in by value. Giving an empty array still marks Pedidos as specified.
  void SetPedidos(::keldo::WSCTe::ArrayOfPedido value) { FPedidos = std::move(value); FPedidos_Specified = true; }
  bool Pedidos_Specified() const { return FPedidos_Specified; }
  int Protocolo() const { return FProtocolo; }
  // Protocolo and ProtocoloCarga are two distinct ints; setting one leaves the other and its flag
  // untouched.
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }

 private:
  std::string FCPFResponsavel;
  bool FCPFResponsavel_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  std::string FNomeResponsavel;
  bool FNomeResponsavel_Specified = false;
  std::string FNumeroCargaEmbarcador;
  bool FNumeroCargaEmbarcador_Specified = false;
  int FNumeroOcorrencia = 0;
  bool FNumeroOcorrencia_Specified = false;
  ::keldo::WSCTe::ArrayOfPedido FPedidos;
  // The flag for the Pedidos array declared just above; it stays false until SetPedidos runs, even
  // if the array is later read and found empty.
  bool FPedidos_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
};

// An alias of Ocorrencia2 that changes only the reported TypeInfo.
class Ocorrencia : public Ocorrencia2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Ocorrencia; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Ocorrencia; }
};

// Pedido of Dominio.ObjetosDeValor.WebService.Ocorrencia.
class Pedido2 : public ::keldo::TRemotable {
 public:
  // Both members are held by value, so no destructor is declared and the implicit one suffices.
  Pedido2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pedido2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pedido2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& NumeroEmbarcador() const { return FNumeroEmbarcador; }
  // Copies the string. An empty NumeroEmbarcador still counts as specified once set.
  void SetNumeroEmbarcador(const std::string& value) { FNumeroEmbarcador = value; FNumeroEmbarcador_Specified = true; }
  bool NumeroEmbarcador_Specified() const { return FNumeroEmbarcador_Specified; }
  int Protocolo() const { return FProtocolo; }
  // An int protocol, independent of NumeroEmbarcador; either can be given without the other.
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }

 private:
  std::string FNumeroEmbarcador;
  bool FNumeroEmbarcador_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
};

// An alias of Pedido2 whose one difference is the TypeInfo it returns.
class Pedido : public Pedido2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pedido; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pedido; }
};

// SituacaoCTe of Dominio.ObjetosDeValor.WebService.CTe.
class SituacaoCTe2 : public ::keldo::TRemotable {
 public:
  // Key, protocol and situation start empty, 0 and zero-valued respectively, each unspecified.
  SituacaoCTe2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::SituacaoCTe2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SituacaoCTe2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveCTe() const { return FChaveCTe; }
  // The element is named ChaveCTe here but ChaveCte in RequestAnulacaoGerencial2 and
  // DadosDoMercante2; the accessors keep each spelling exactly.
  void SetChaveCTe(const std::string& value) { FChaveCTe = value; FChaveCTe_Specified = true; }
  bool ChaveCTe_Specified() const { return FChaveCTe_Specified; }
  int ProtocoloCTe() const { return FProtocoloCTe; }
  // The protocol is an int here, unlike CCe2's string Protocolo.
  void SetProtocoloCTe(int value) { FProtocoloCTe = value; FProtocoloCTe_Specified = true; }
  bool ProtocoloCTe_Specified() const { return FProtocoloCTe_Specified; }
  ::keldo::WSCTe::SituacaoDocumento SituacaoDocumento() const { return FSituacaoDocumento; }
  // The full qualification matters: inside this class the member function SituacaoDocumento hides
  // the enum type of the same name, so an unqualified type name after its declaration would refer
  // to the function.
  void SetSituacaoDocumento(::keldo::WSCTe::SituacaoDocumento value) { FSituacaoDocumento = value; FSituacaoDocumento_Specified = true; }
  bool SituacaoDocumento_Specified() const { return FSituacaoDocumento_Specified; }

 private:
  std::string FChaveCTe;
  bool FChaveCTe_Specified = false;
  int FProtocoloCTe = 0;
  bool FProtocoloCTe_Specified = false;
  ::keldo::WSCTe::SituacaoDocumento FSituacaoDocumento{};
  // The enum member above is value-initialized to zero, so SituacaoDocumento() returns a defined
  // value on a fresh object.
  bool FSituacaoDocumento_Specified = false;
};

// An alias of SituacaoCTe2, differing only in the TypeInfo it reports.
class SituacaoCTe : public SituacaoCTe2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::SituacaoCTe; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SituacaoCTe; }
};

// RequestAnulacaoGerencial of Dominio.ObjetosDeValor.WebService.CTe.
class RequestAnulacaoGerencial2 : public ::keldo::TRemotable {
 public:
  // Every member is held by value, so there is no destructor to declare; a default object has all
  // three elements unspecified.
  RequestAnulacaoGerencial2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RequestAnulacaoGerencial2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RequestAnulacaoGerencial2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveCte() const { return FChaveCte; }
  // No length or digit check is made on the key; any string, empty included, is stored and marked
  // specified.
  void SetChaveCte(const std::string& value) { FChaveCte = value; FChaveCte_Specified = true; }
  bool ChaveCte_Specified() const { return FChaveCte_Specified; }
  const std::string& Motivo() const { return FMotivo; }
  // Motivo is free text; no minimum length is enforced here.
  void SetMotivo(const std::string& value) { FMotivo = value; FMotivo_Specified = true; }
  bool Motivo_Specified() const { return FMotivo_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  // SetProtocoloCarga(0) marks the element present with value 0, which the getter alone cannot
  // distinguish from unset.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }

 private:
  std::string FChaveCte;
  bool FChaveCte_Specified = false;
  std::string FMotivo;
  bool FMotivo_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
};

// An alias of RequestAnulacaoGerencial2 that adds only its own TypeInfo.
class RequestAnulacaoGerencial : public RequestAnulacaoGerencial2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RequestAnulacaoGerencial; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RequestAnulacaoGerencial; }
};

// DadosDoMercante of Dominio.ObjetosDeValor.WebService.CTe.
class DadosDoMercante2 : public ::keldo::TRemotable {
 public:
  // Four string elements, all empty and unspecified on construction.
  DadosDoMercante2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosDoMercante2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosDoMercante2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveCte() const { return FChaveCte; }
  // Copies the key; the spelling ChaveCte matches RequestAnulacaoGerencial2 rather than ChaveCTe
  // elsewhere.
  void SetChaveCte(const std::string& value) { FChaveCte = value; FChaveCte_Specified = true; }
  bool ChaveCte_Specified() const { return FChaveCte_Specified; }
  const std::string& NumeroCe() const { return FNumeroCe; }
  // NumeroCe and the two manifest numbers are strings, so leading zeros survive untouched.
  void SetNumeroCe(const std::string& value) { FNumeroCe = value; FNumeroCe_Specified = true; }
  bool NumeroCe_Specified() const { return FNumeroCe_Specified; }
  const std::string& NumeroManifesto() const { return FNumeroManifesto; }
  void SetNumeroManifesto(const std::string& value) { FNumeroManifesto = value; FNumeroManifesto_Specified = true; }
  bool NumeroManifesto_Specified() const { return FNumeroManifesto_Specified; }
  const std::string& NumeroManifestoTransbordo() const { return FNumeroManifestoTransbordo; }
  // The transshipment manifest number is independent of NumeroManifesto; either may be set without
  // the other.
  void SetNumeroManifestoTransbordo(const std::string& value) { FNumeroManifestoTransbordo = value; FNumeroManifestoTransbordo_Specified = true; }
  bool NumeroManifestoTransbordo_Specified() const { return FNumeroManifestoTransbordo_Specified; }

 private:
  std::string FChaveCte;
  bool FChaveCte_Specified = false;
  std::string FNumeroCe;
  bool FNumeroCe_Specified = false;
  std::string FNumeroManifesto;
  bool FNumeroManifesto_Specified = false;
  std::string FNumeroManifestoTransbordo;
  bool FNumeroManifestoTransbordo_Specified = false;
};

// An alias of DadosDoMercante2 whose one difference is the reported TypeInfo.
class DadosDoMercante : public DadosDoMercante2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosDoMercante; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosDoMercante; }
};

// DadosCTes of Dominio.ObjetosDeValor.WebService.CTe.
class DadosCTes2 : public ::keldo::TRemotable {
 public:
  // ListaCte starts empty and ProtocoloDaCarga at 0, both unspecified.
  DadosCTes2() = default;
  // Declared because the class owns the ListaCte array and its items.
  ~DadosCTes2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosCTes2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosCTes2; }
  bool IsStored(std::size_t property_index) const override;

  // Uses WSCargas::ArrayOfCTe, a different array type from the WSCargas::ArrayOfCTe2 that
  // PaginacaoOfCTepIzbOyUQ2 holds, so one cannot be passed where the other is expected.
  const ::keldo::WSCargas::ArrayOfCTe& ListaCte() const { return FListaCte; }
  // The array is taken by value and moved in; std::move at the call site avoids copying the
  // container.
  void SetListaCte(::keldo::WSCargas::ArrayOfCTe value) { FListaCte = std::move(value); FListaCte_Specified = true; }
  bool ListaCte_Specified() const { return FListaCte_Specified; }
  int ProtocoloDaCarga() const { return FProtocoloDaCarga; }
  // Nothing here checks that the protocol agrees with the CTe entries in ListaCte.
  void SetProtocoloDaCarga(int value) { FProtocoloDaCarga = value; FProtocoloDaCarga_Specified = true; }
  bool ProtocoloDaCarga_Specified() const { return FProtocoloDaCarga_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfCTe FListaCte;
  bool FListaCte_Specified = false;
  int FProtocoloDaCarga = 0;
  bool FProtocoloDaCarga_Specified = false;
};

// An alias of DadosCTes2 that changes only the TypeInfo reported.
class DadosCTes : public DadosCTes2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosCTes; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosCTes; }
};

// TokenCte of Dominio.ObjetosDeValor.Embarcador.CTe.
class TokenCte2 : public ::keldo::TRemotable {
 public:
  // A single string element, empty and unspecified by default.
  TokenCte2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TokenCte2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TokenCte2; }
  bool IsStored(std::size_t property_index) const override;

  // Returns a reference into this object, valid until the next SetToken or the object's
  // destruction.
  const std::string& Token() const { return FToken; }
  // The token is copied as given, and an empty token still counts as specified.
  void SetToken(const std::string& value) { FToken = value; FToken_Specified = true; }
  bool Token_Specified() const { return FToken_Specified; }

 private:
  std::string FToken;
  bool FToken_Specified = false;
};

// An alias of TokenCte2 whose one difference is the TypeInfo it reports.
class TokenCte : public TokenCte2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TokenCte; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TokenCte; }
};

// CTeAverbacao of Dominio.ObjetosDeValor.WebService.CTe.
class CTeAverbacao2 : public ::keldo::TRemotable {
 public:
  // Every member is held by value, so no destructor is declared.
  CTeAverbacao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeAverbacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeAverbacao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Chave() const { return FChave; }
  // The key is stored as a plain string, with no length check.
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  int Numero() const { return FNumero; }
  // Numero and Protocolo are separate ints; setting one leaves the other's flag false.
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroControle() const { return FNumeroControle; }
  // NumeroControle is a string, unlike the int Numero above it.
  void SetNumeroControle(const std::string& value) { FNumeroControle = value; FNumeroControle_Specified = true; }
  bool NumeroControle_Specified() const { return FNumeroControle_Specified; }
  int Protocolo() const { return FProtocolo; }
  // An int here, while DadosAverbacao2 holds its Protocolo as a string.
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  const std::string& XMLAverbacaoDefinitiva() const { return FXMLAverbacaoDefinitiva; }
  // The definitive and provisional XML bodies are kept as opaque strings. Nothing here parses
  // them, and either may be set without the other.
  void SetXMLAverbacaoDefinitiva(const std::string& value) { FXMLAverbacaoDefinitiva = value; FXMLAverbacaoDefinitiva_Specified = true; }
  bool XMLAverbacaoDefinitiva_Specified() const { return FXMLAverbacaoDefinitiva_Specified; }
  const std::string& XMLAverbacaoProvisoria() const { return FXMLAverbacaoProvisoria; }
  void SetXMLAverbacaoProvisoria(const std::string& value) { FXMLAverbacaoProvisoria = value; FXMLAverbacaoProvisoria_Specified = true; }
  bool XMLAverbacaoProvisoria_Specified() const { return FXMLAverbacaoProvisoria_Specified; }

 private:
  std::string FChave;
  bool FChave_Specified = false;
  int FNumero = 0;
  bool FNumero_Specified = false;
  std::string FNumeroControle;
  bool FNumeroControle_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
  std::string FXMLAverbacaoDefinitiva;
  bool FXMLAverbacaoDefinitiva_Specified = false;
  std::string FXMLAverbacaoProvisoria;
  bool FXMLAverbacaoProvisoria_Specified = false;
};

// An alias of CTeAverbacao2 that adds only its own TypeInfo.
class CTeAverbacao : public CTeAverbacao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeAverbacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeAverbacao; }
};

// DadosAverbacao of Dominio.ObjetosDeValor.Embarcador.CTe.
class DadosAverbacao2 : public ::keldo::TRemotable {
 public:
  // The seven pointers start null, the strings empty, the ints 0 and the five enums at zero, with
  // every flag false.
  DadosAverbacao2() = default;
  // Declared because the class holds seven object pointers. Since the destructor frees the objects
  // it owns, a decimal, date, policy or CTe handed to a setter must not also be deleted by the
  // caller.
  ~DadosAverbacao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosAverbacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosAverbacao2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDecimal* Adicional() const { return FAdicional; }
  // Adicional, Desconto, IOF and Percentual are TXSDecimal pointers. They are stored as given,
  // with no arithmetic between them and no null check.
  void SetAdicional(::keldo::TXSDecimal* value) { FAdicional = value; FAdicional_Specified = true; }
  bool Adicional_Specified() const { return FAdicional_Specified; }
  ::keldo::WSCTe::ApoliceSeguro2* ApoliceSeguroAverbacao() const { return FApoliceSeguroAverbacao; }
  // ApoliceSeguro2 is defined further down in this header, so a pointer is all this class can
  // hold; the policy object is not copied.
  void SetApoliceSeguroAverbacao(::keldo::WSCTe::ApoliceSeguro2* value) { FApoliceSeguroAverbacao = value; FApoliceSeguroAverbacao_Specified = true; }
  bool ApoliceSeguroAverbacao_Specified() const { return FApoliceSeguroAverbacao_Specified; }
  const std::string& Averbacao() const { return FAverbacao; }
  // Averbacao is a string element independent of ApoliceSeguroAverbacao above; setting one does
  // not touch the other.
  void SetAverbacao(const std::string& value) { FAverbacao = value; FAverbacao_Specified = true; }
  bool Averbacao_Specified() const { return FAverbacao_Specified; }
  ::keldo::WSCargas::CTe3* CTe() const { return FCTe; }
  // CTe3 here, while CTeComplementar2 and Titulo2 hold CTe4; the two CTe types are not
  // interchangeable through these setters.
  void SetCTe(::keldo::WSCargas::CTe3* value) { FCTe = value; FCTe_Specified = true; }
  bool CTe_Specified() const { return FCTe_Specified; }
  const std::string& ChaveCTe() const { return FChaveCTe; }
  void SetChaveCTe(const std::string& value) { FChaveCTe = value; FChaveCTe_Specified = true; }
  bool ChaveCTe_Specified() const { return FChaveCTe_Specified; }
  const std::string& ChaveNFe() const { return FChaveNFe; }
  // Both ChaveCTe and ChaveNFe may be set on the same object; nothing here requires exactly one of
  // them.
  void SetChaveNFe(const std::string& value) { FChaveNFe = value; FChaveNFe_Specified = true; }
  bool ChaveNFe_Specified() const { return FChaveNFe_Specified; }
  int CodigoIntegracao() const { return FCodigoIntegracao; }
  // An int here, while Ocorrencia2 keeps CodigoIntegracao as a string.
  void SetCodigoIntegracao(int value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& CodigoRetorno() const { return FCodigoRetorno; }
  // CodigoRetorno is a string, so a return code such as "001" keeps its leading zeros.
  void SetCodigoRetorno(const std::string& value) { FCodigoRetorno = value; FCodigoRetorno_Specified = true; }
  bool CodigoRetorno_Specified() const { return FCodigoRetorno_Specified; }
  ::keldo::TXSDateTime* DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(::keldo::TXSDateTime* value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  ::keldo::TXSDecimal* Desconto() const { return FDesconto; }
  void SetDesconto(::keldo::TXSDecimal* value) { FDesconto = value; FDesconto_Specified = true; }
  bool Desconto_Specified() const { return FDesconto_Specified; }
  ::keldo::WSCargas::FormaAverbacaoCTE Forma() const { return FForma; }
  // Forma and the Status and Tipo enums below come from WSCargas, while SeguradoraAverbacao and
  // SituacaoFechamento come from WSCTe; the enum types are fixed by these signatures.
  void SetForma(::keldo::WSCargas::FormaAverbacaoCTE value) { FForma = value; FForma_Specified = true; }
  bool Forma_Specified() const { return FForma_Specified; }
  ::keldo::TXSDecimal* IOF() const { return FIOF; }
  void SetIOF(::keldo::TXSDecimal* value) { FIOF = value; FIOF_Specified = true; }
  bool IOF_Specified() const { return FIOF_Specified; }
  const std::string& MensagemRetorno() const { return FMensagemRetorno; }
  void SetMensagemRetorno(const std::string& value) { FMensagemRetorno = value; FMensagemRetorno_Specified = true; }
  // Stored as given; no link to CodigoRetorno is kept.
  bool MensagemRetorno_Specified() const { return FMensagemRetorno_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  const std::string& NumeroOS() const { return FNumeroOS; }
  void SetNumeroOS(const std::string& value) { FNumeroOS = value; FNumeroOS_Specified = true; }
  // NumeroOS, NummeroBooking and NumeroCarga are separate strings with no cross-check.
  bool NumeroOS_Specified() const { return FNumeroOS_Specified; }
  const std::string& NummeroBooking() const { return FNummeroBooking; }
  // The accessor spelling NummeroBooking is kept as is; getter, setter and flag all use it.
  void SetNummeroBooking(const std::string& value) { FNummeroBooking = value; FNummeroBooking_Specified = true; }
  bool NummeroBooking_Specified() const { return FNummeroBooking_Specified; }
  ::keldo::TXSDecimal* Percentual() const { return FPercentual; }
  // The percentage arrives as a decimal pointer; nothing here relates it to the other decimal
  // elements.
  void SetPercentual(::keldo::TXSDecimal* value) { FPercentual = value; FPercentual_Specified = true; }
  bool Percentual_Specified() const { return FPercentual_Specified; }
  const std::string& Protocolo() const { return FProtocolo; }
  // A string here, unlike the int Protocolo of CTeAverbacao2.
  void SetProtocolo(const std::string& value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  ::keldo::WSCTe::IntegradoraAverbacao SeguradoraAverbacao() const { return FSeguradoraAverbacao; }
  // Despite the element name SeguradoraAverbacao, the value type is WSCTe::IntegradoraAverbacao.
  // ApoliceSeguro2 has an element of the same name typed WSCTe::SeguradoraAverbacao.
  void SetSeguradoraAverbacao(::keldo::WSCTe::IntegradoraAverbacao value) { FSeguradoraAverbacao = value; FSeguradoraAverbacao_Specified = true; }
  bool SeguradoraAverbacao_Specified() const { return FSeguradoraAverbacao_Specified; }
  ::keldo::WSCTe::SituacaoAverbacaoFechamento SituacaoFechamento() const { return FSituacaoFechamento; }
  // Stored as given, with no check that the value names an enumerator.
  void SetSituacaoFechamento(::keldo::WSCTe::SituacaoAverbacaoFechamento value) { FSituacaoFechamento = value; FSituacaoFechamento_Specified = true; }
  bool SituacaoFechamento_Specified() const { return FSituacaoFechamento_Specified; }
  ::keldo::WSCargas::StatusAverbacaoCTe Status() const { return FStatus; }
  void SetStatus(::keldo::WSCargas::StatusAverbacaoCTe value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }
  ::keldo::WSCargas::TipoAverbacaoCTe Tipo() const { return FTipo; }
  void SetTipo(::keldo::WSCargas::TipoAverbacaoCTe value) { FTipo = value; FTipo_Specified = true; }
  bool Tipo_Specified() const { return FTipo_Specified; }
  int tentativasIntegracao() const { return FtentativasIntegracao; }
  // The setter name SettentativasIntegracao keeps the element's lowercase t, and callers must use
  // this exact spelling.
  void SettentativasIntegracao(int value) { FtentativasIntegracao = value; FtentativasIntegracao_Specified = true; }
  bool tentativasIntegracao_Specified() const { return FtentativasIntegracao_Specified; }

 private:
  ::keldo::TXSDecimal* FAdicional = nullptr;
  // The flag for Adicional; it can be true while the pointer is null if SetAdicional was given
  // nullptr.
  bool FAdicional_Specified = false;
  ::keldo::WSCTe::ApoliceSeguro2* FApoliceSeguroAverbacao = nullptr;
  // The flag for the policy pointer declared above.
  bool FApoliceSeguroAverbacao_Specified = false;
  std::string FAverbacao;
  bool FAverbacao_Specified = false;
  ::keldo::WSCargas::CTe3* FCTe = nullptr;
  bool FCTe_Specified = false;
  std::string FChaveCTe;
  bool FChaveCTe_Specified = false;
  std::string FChaveNFe;
  bool FChaveNFe_Specified = false;
  int FCodigoIntegracao = 0;
  bool FCodigoIntegracao_Specified = false;
  std::string FCodigoRetorno;
  bool FCodigoRetorno_Specified = false;
  ::keldo::TXSDateTime* FDataRetorno = nullptr;
  bool FDataRetorno_Specified = false;
  ::keldo::TXSDecimal* FDesconto = nullptr;
  bool FDesconto_Specified = false;
  ::keldo::WSCargas::FormaAverbacaoCTE FForma{};
  bool FForma_Specified = false;
  ::keldo::TXSDecimal* FIOF = nullptr;
  bool FIOF_Specified = false;
  std::string FMensagemRetorno;
  bool FMensagemRetorno_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  std::string FNumeroOS;
  bool FNumeroOS_Specified = false;
  std::string FNummeroBooking;
  bool FNummeroBooking_Specified = false;
  ::keldo::TXSDecimal* FPercentual = nullptr;
  bool FPercentual_Specified = false;
  std::string FProtocolo;
  bool FProtocolo_Specified = false;
  ::keldo::WSCTe::IntegradoraAverbacao FSeguradoraAverbacao{};
  bool FSeguradoraAverbacao_Specified = false;
  ::keldo::WSCTe::SituacaoAverbacaoFechamento FSituacaoFechamento{};
  bool FSituacaoFechamento_Specified = false;
  ::keldo::WSCargas::StatusAverbacaoCTe FStatus{};
  bool FStatus_Specified = false;
  ::keldo::WSCargas::TipoAverbacaoCTe FTipo{};
  bool FTipo_Specified = false;
  int FtentativasIntegracao = 0;
  // The last element of the class; like the others, its flag starts false.
  bool FtentativasIntegracao_Specified = false;
};

// An alias of DadosAverbacao2 that only reports its own TypeInfo.
class DadosAverbacao : public DadosAverbacao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosAverbacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosAverbacao; }
};

// ApoliceSeguro of Dominio.ObjetosDeValor.Embarcador.CTe.
class ApoliceSeguro2 : public ::keldo::TRemotable {
 public:
  // Six object pointers start null, the three strings empty and the two enums at zero.
  ApoliceSeguro2() = default;
  // Declared because the class holds six object pointers. An Empresa3, GrupoPessoa2, Pessoa2,
  // Seguradora2 or date handed to a setter should not also be deleted by the caller.
  ~ApoliceSeguro2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ApoliceSeguro2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ApoliceSeguro2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDateTime* DataUltimoAlerta() const { return FDataUltimoAlerta; }
  // Takes a date pointer as given; nullptr is accepted and still sets the flag.
  void SetDataUltimoAlerta(::keldo::TXSDateTime* value) { FDataUltimoAlerta = value; FDataUltimoAlerta_Specified = true; }
  bool DataUltimoAlerta_Specified() const { return FDataUltimoAlerta_Specified; }
  ::keldo::WSCargas::Empresa3* Empresa() const { return FEmpresa; }
  // Empresa, GrupoPessoa and Pessoa are three separate pointers. Nothing here requires exactly one
  // of them, so all three may be set together or none at all.
  void SetEmpresa(::keldo::WSCargas::Empresa3* value) { FEmpresa = value; FEmpresa_Specified = true; }
  bool Empresa_Specified() const { return FEmpresa_Specified; }
  ::keldo::TXSDateTime* FimVigencia() const { return FFimVigencia; }
  // InicioVigencia and FimVigencia are not compared: an end date earlier than the start date is
  // stored unchanged.
  void SetFimVigencia(::keldo::TXSDateTime* value) { FFimVigencia = value; FFimVigencia_Specified = true; }
  bool FimVigencia_Specified() const { return FFimVigencia_Specified; }
  ::keldo::WSCargas::GrupoPessoa2* GrupoPessoa() const { return FGrupoPessoa; }
  void SetGrupoPessoa(::keldo::WSCargas::GrupoPessoa2* value) { FGrupoPessoa = value; FGrupoPessoa_Specified = true; }
  bool GrupoPessoa_Specified() const { return FGrupoPessoa_Specified; }
  ::keldo::TXSDateTime* InicioVigencia() const { return FInicioVigencia; }
  void SetInicioVigencia(::keldo::TXSDateTime* value) { FInicioVigencia = value; FInicioVigencia_Specified = true; }
  bool InicioVigencia_Specified() const { return FInicioVigencia_Specified; }
  const std::string& NumeroApolice() const { return FNumeroApolice; }
  // NumeroApolice and NumeroAverbacao are independent strings.
  void SetNumeroApolice(const std::string& value) { FNumeroApolice = value; FNumeroApolice_Specified = true; }
  bool NumeroApolice_Specified() const { return FNumeroApolice_Specified; }
  const std::string& NumeroAverbacao() const { return FNumeroAverbacao; }
  void SetNumeroAverbacao(const std::string& value) { FNumeroAverbacao = value; FNumeroAverbacao_Specified = true; }
  bool NumeroAverbacao_Specified() const { return FNumeroAverbacao_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  ::keldo::WSCargas::Pessoa2* Pessoa() const { return FPessoa; }
  // Pessoa2 comes from the WSCargas namespace and is stored by pointer.
  void SetPessoa(::keldo::WSCargas::Pessoa2* value) { FPessoa = value; FPessoa_Specified = true; }
  bool Pessoa_Specified() const { return FPessoa_Specified; }
  ::keldo::WSCTe::ResponsavelSeguro Responsavel() const { return FResponsavel; }
  // The enum value is stored with no range check.
  void SetResponsavel(::keldo::WSCTe::ResponsavelSeguro value) { FResponsavel = value; FResponsavel_Specified = true; }
  bool Responsavel_Specified() const { return FResponsavel_Specified; }
  ::keldo::WSCTe::Seguradora2* Seguradora() const { return FSeguradora; }
  // Seguradora2 is defined just after this class, so only a pointer to it can be held here.
  void SetSeguradora(::keldo::WSCTe::Seguradora2* value) { FSeguradora = value; FSeguradora_Specified = true; }
  bool Seguradora_Specified() const { return FSeguradora_Specified; }
  ::keldo::WSCTe::SeguradoraAverbacao SeguradoraAverbacao() const { return FSeguradoraAverbacao; }
  // The full qualification matters: the member function SeguradoraAverbacao hides the enum type of
  // the same name inside this class, so an unqualified type name would refer to the function.
  void SetSeguradoraAverbacao(::keldo::WSCTe::SeguradoraAverbacao value) { FSeguradoraAverbacao = value; FSeguradoraAverbacao_Specified = true; }
  bool SeguradoraAverbacao_Specified() const { return FSeguradoraAverbacao_Specified; }
  ::keldo::TXSDecimal* ValorLimiteApolice() const { return FValorLimiteApolice; }
  // The limit is a decimal pointer, and nothing here compares it with any value elsewhere.
  void SetValorLimiteApolice(::keldo::TXSDecimal* value) { FValorLimiteApolice = value; FValorLimiteApolice_Specified = true; }
  bool ValorLimiteApolice_Specified() const { return FValorLimiteApolice_Specified; }

 private:
  ::keldo::TXSDateTime* FDataUltimoAlerta = nullptr;
  bool FDataUltimoAlerta_Specified = false;
  ::keldo::WSCargas::Empresa3* FEmpresa = nullptr;
  bool FEmpresa_Specified = false;
  ::keldo::TXSDateTime* FFimVigencia = nullptr;
  bool FFimVigencia_Specified = false;
  ::keldo::WSCargas::GrupoPessoa2* FGrupoPessoa = nullptr;
  bool FGrupoPessoa_Specified = false;
  ::keldo::TXSDateTime* FInicioVigencia = nullptr;
  bool FInicioVigencia_Specified = false;
  std::string FNumeroApolice;
  bool FNumeroApolice_Specified = false;
  std::string FNumeroAverbacao;
  bool FNumeroAverbacao_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  ::keldo::WSCargas::Pessoa2* FPessoa = nullptr;
  bool FPessoa_Specified = false;
  ::keldo::WSCTe::ResponsavelSeguro FResponsavel{};
  bool FResponsavel_Specified = false;
  ::keldo::WSCTe::Seguradora2* FSeguradora = nullptr;
  bool FSeguradora_Specified = false;
  ::keldo::WSCTe::SeguradoraAverbacao FSeguradoraAverbacao{};
  bool FSeguradoraAverbacao_Specified = false;
  ::keldo::TXSDecimal* FValorLimiteApolice = nullptr;
  bool FValorLimiteApolice_Specified = false;
};

// An alias of ApoliceSeguro2 whose one difference is the reported TypeInfo.
class ApoliceSeguro : public ApoliceSeguro2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ApoliceSeguro; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ApoliceSeguro; }
};

// Seguradora of Dominio.ObjetosDeValor.Embarcador.CTe.
class Seguradora2 : public ::keldo::TRemotable {
 public:
  // The client pointer starts null and both strings empty.
  Seguradora2() = default;
  // Declared for the ClienteSeguradora pointer, which this object owns once set.
  ~Seguradora2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Seguradora2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Seguradora2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::Pessoa2* ClienteSeguradora() const { return FClienteSeguradora; }
  // Stores the Pessoa2 pointer as given, and nullptr still marks the element specified.
  void SetClienteSeguradora(::keldo::WSCargas::Pessoa2* value) { FClienteSeguradora = value; FClienteSeguradora_Specified = true; }
  bool ClienteSeguradora_Specified() const { return FClienteSeguradora_Specified; }
  const std::string& Nome() const { return FNome; }
  // Nome is copied; an empty name still counts as specified.
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }

 private:
  ::keldo::WSCargas::Pessoa2* FClienteSeguradora = nullptr;
  bool FClienteSeguradora_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
};

// An alias of Seguradora2 that adds only its own TypeInfo.
class Seguradora : public Seguradora2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Seguradora; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Seguradora; }
};

// CTeFatura of Dominio.ObjetosDeValor.WebService.CTe.
class CTeFatura2 : public ::keldo::TRemotable {
 public:
  // Eight pointers start null, nine strings empty, four ints at 0 and the enum at zero, all
  // unspecified.
  CTeFatura2() = default;
  // Declared because the class holds date, decimal, Empresa3, Pessoa2 and Viagem2 pointers that
  // this object owns once handed to its setters.
  ~CTeFatura2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeFatura2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeFatura2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Banco() const { return FBanco; }
  void SetBanco(const std::string& value) { FBanco = value; FBanco_Specified = true; }
  bool Banco_Specified() const { return FBanco_Specified; }
  const std::string& Chave() const { return FChave; }
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  const std::string& DataEmissao() const { return FDataEmissao; }
  // DataEmissao is a string, while DataEmissaoFatura is a TXSDateTime pointer. Setting one does
  // not update the other.
  void SetDataEmissao(const std::string& value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  ::keldo::TXSDateTime* DataEmissaoFatura() const { return FDataEmissaoFatura; }
  void SetDataEmissaoFatura(::keldo::TXSDateTime* value) { FDataEmissaoFatura = value; FDataEmissaoFatura_Specified = true; }
  bool DataEmissaoFatura_Specified() const { return FDataEmissaoFatura_Specified; }
  const std::string& DataEmissaoFaturaFormatado() const { return FDataEmissaoFaturaFormatado; }
  // The Formatado strings are separate elements, not derived from the dates: SetDataEmissaoFatura
  // does not refresh DataEmissaoFaturaFormatado, and the caller keeps them in step.
  void SetDataEmissaoFaturaFormatado(const std::string& value) { FDataEmissaoFaturaFormatado = value; FDataEmissaoFaturaFormatado_Specified = true; }
  bool DataEmissaoFaturaFormatado_Specified() const { return FDataEmissaoFaturaFormatado_Specified; }
  const std::string& DataEmissaoFormatado() const { return FDataEmissaoFormatado; }
  void SetDataEmissaoFormatado(const std::string& value) { FDataEmissaoFormatado = value; FDataEmissaoFormatado_Specified = true; }
  bool DataEmissaoFormatado_Specified() const { return FDataEmissaoFormatado_Specified; }
  const std::string& DataVencimento() const { return FDataVencimento; }
  // The due date and its formatted twin are two independent strings.
  void SetDataVencimento(const std::string& value) { FDataVencimento = value; FDataVencimento_Specified = true; }
  bool DataVencimento_Specified() const { return FDataVencimento_Specified; }
  const std::string& DataVencimentoFormatado() const { return FDataVencimentoFormatado; }
  void SetDataVencimentoFormatado(const std::string& value) { FDataVencimentoFormatado = value; FDataVencimentoFormatado_Specified = true; }
  bool DataVencimentoFormatado_Specified() const { return FDataVencimentoFormatado_Specified; }
  ::keldo::TXSDecimal* Desconto() const { return FDesconto; }
  // Desconto, ValorAgrupado, ValorIndividual and ValorTotal are four separate decimal pointers; no
  // sum or difference among them is computed or checked here.
  void SetDesconto(::keldo::TXSDecimal* value) { FDesconto = value; FDesconto_Specified = true; }
  bool Desconto_Specified() const { return FDesconto_Specified; }
  ::keldo::WSCargas::Empresa3* Empresa() const { return FEmpresa; }
  // Empresa and Favorecido are independent pointers; either, both or neither may be set.
  void SetEmpresa(::keldo::WSCargas::Empresa3* value) { FEmpresa = value; FEmpresa_Specified = true; }
  bool Empresa_Specified() const { return FEmpresa_Specified; }
  ::keldo::WSCargas::Pessoa2* Favorecido() const { return FFavorecido; }
  void SetFavorecido(::keldo::WSCargas::Pessoa2* value) { FFavorecido = value; FFavorecido_Specified = true; }
  bool Favorecido_Specified() const { return FFavorecido_Specified; }
  int Numero() const { return FNumero; }
  // Numero, NumeroFaturaAgrupado and NumeroFaturaIndividual are three distinct ints with separate
  // flags.
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroBoleto() const { return FNumeroBoleto; }
  // Stored as a string, so digit grouping and leading zeros are kept.
  void SetNumeroBoleto(const std::string& value) { FNumeroBoleto = value; FNumeroBoleto_Specified = true; }
  bool NumeroBoleto_Specified() const { return FNumeroBoleto_Specified; }
  const std::string& NumeroControle() const { return FNumeroControle; }
  void SetNumeroControle(const std::string& value) { FNumeroControle = value; FNumeroControle_Specified = true; }
  bool NumeroControle_Specified() const { return FNumeroControle_Specified; }
  int NumeroFaturaAgrupado() const { return FNumeroFaturaAgrupado; }
  void SetNumeroFaturaAgrupado(int value) { FNumeroFaturaAgrupado = value; FNumeroFaturaAgrupado_Specified = true; }
  bool NumeroFaturaAgrupado_Specified() const { return FNumeroFaturaAgrupado_Specified; }
  int NumeroFaturaIndividual() const { return FNumeroFaturaIndividual; }
  void SetNumeroFaturaIndividual(int value) { FNumeroFaturaIndividual = value; FNumeroFaturaIndividual_Specified = true; }
  bool NumeroFaturaIndividual_Specified() const { return FNumeroFaturaIndividual_Specified; }
  const std::string& PDFBoleto() const { return FPDFBoleto; }
  // The three PDF elements are opaque strings; nothing here decodes or checks them.
  void SetPDFBoleto(const std::string& value) { FPDFBoleto = value; FPDFBoleto_Specified = true; }
  bool PDFBoleto_Specified() const { return FPDFBoleto_Specified; }
  const std::string& PDFCTe() const { return FPDFCTe; }
  void SetPDFCTe(const std::string& value) { FPDFCTe = value; FPDFCTe_Specified = true; }
  bool PDFCTe_Specified() const { return FPDFCTe_Specified; }
  const std::string& PDFFatura() const { return FPDFFatura; }
  void SetPDFFatura(const std::string& value) { FPDFFatura = value; FPDFFatura_Specified = true; }
  bool PDFFatura_Specified() const { return FPDFFatura_Specified; }
  int Protocolo() const { return FProtocolo; }
  // An int protocol, set independently of the other numbers.
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  ::keldo::WSCTe::SituacaoFatura SituacaoFatura() const { return FSituacaoFatura; }
  // The full qualification matters: the member function SituacaoFatura hides the enum type of the
  // same name inside this class.
  void SetSituacaoFatura(::keldo::WSCTe::SituacaoFatura value) { FSituacaoFatura = value; FSituacaoFatura_Specified = true; }
  bool SituacaoFatura_Specified() const { return FSituacaoFatura_Specified; }
  ::keldo::TXSDecimal* ValorAgrupado() const { return FValorAgrupado; }
  void SetValorAgrupado(::keldo::TXSDecimal* value) { FValorAgrupado = value; FValorAgrupado_Specified = true; }
  bool ValorAgrupado_Specified() const { return FValorAgrupado_Specified; }
  ::keldo::TXSDecimal* ValorIndividual() const { return FValorIndividual; }
  // The individual and total amounts are not compared: a ValorIndividual above ValorTotal is
  // stored unchanged.
  void SetValorIndividual(::keldo::TXSDecimal* value) { FValorIndividual = value; FValorIndividual_Specified = true; }
  bool ValorIndividual_Specified() const { return FValorIndividual_Specified; }
  ::keldo::TXSDecimal* ValorTotal() const { return FValorTotal; }
  void SetValorTotal(::keldo::TXSDecimal* value) { FValorTotal = value; FValorTotal_Specified = true; }
  bool ValorTotal_Specified() const { return FValorTotal_Specified; }
  ::keldo::WSCargas::Viagem2* Viagem() const { return FViagem; }
  // Viagem2 comes from WSCargas and is held by pointer.
  void SetViagem(::keldo::WSCargas::Viagem2* value) { FViagem = value; FViagem_Specified = true; }
  bool Viagem_Specified() const { return FViagem_Specified; }

 private:
  std::string FBanco;
  bool FBanco_Specified = false;
  std::string FChave;
  bool FChave_Specified = false;
  std::string FDataEmissao;
  bool FDataEmissao_Specified = false;
  ::keldo::TXSDateTime* FDataEmissaoFatura = nullptr;
  bool FDataEmissaoFatura_Specified = false;
  std::string FDataEmissaoFaturaFormatado;
  bool FDataEmissaoFaturaFormatado_Specified = false;
  std::string FDataEmissaoFormatado;
  bool FDataEmissaoFormatado_Specified = false;
  std::string FDataVencimento;
  bool FDataVencimento_Specified = false;
  std::string FDataVencimentoFormatado;
  bool FDataVencimentoFormatado_Specified = false;
  ::keldo::TXSDecimal* FDesconto = nullptr;
  bool FDesconto_Specified = false;
  ::keldo::WSCargas::Empresa3* FEmpresa = nullptr;
  bool FEmpresa_Specified = false;
  ::keldo::WSCargas::Pessoa2* FFavorecido = nullptr;
  bool FFavorecido_Specified = false;
  int FNumero = 0;
  bool FNumero_Specified = false;
  std::string FNumeroBoleto;
  bool FNumeroBoleto_Specified = false;
  std::string FNumeroControle;
  bool FNumeroControle_Specified = false;
  int FNumeroFaturaAgrupado = 0;
  bool FNumeroFaturaAgrupado_Specified = false;
  int FNumeroFaturaIndividual = 0;
  bool FNumeroFaturaIndividual_Specified = false;
  std::string FPDFBoleto;
  bool FPDFBoleto_Specified = false;
  std::string FPDFCTe;
  bool FPDFCTe_Specified = false;
  std::string FPDFFatura;
  bool FPDFFatura_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
  ::keldo::WSCTe::SituacaoFatura FSituacaoFatura{};
  bool FSituacaoFatura_Specified = false;
  ::keldo::TXSDecimal* FValorAgrupado = nullptr;
  bool FValorAgrupado_Specified = false;
  ::keldo::TXSDecimal* FValorIndividual = nullptr;
  bool FValorIndividual_Specified = false;
  ::keldo::TXSDecimal* FValorTotal = nullptr;
  bool FValorTotal_Specified = false;
  ::keldo::WSCargas::Viagem2* FViagem = nullptr;
  bool FViagem_Specified = false;
};

// An alias of CTeFatura2 differing only in the TypeInfo it reports.
class CTeFatura : public CTeFatura2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeFatura; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeFatura; }
};

// FaturasCTe of Dominio.ObjetosDeValor.WebService.CTe.
class FaturasCTe2 : public ::keldo::TRemotable {
 public:
  // Mirrors CTeFatura2's first elements but also carries a Faturas array; every element starts
  // unspecified.
  FaturasCTe2() = default;
  // Declared because the class owns the Faturas array items and several object pointers.
  ~FaturasCTe2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::FaturasCTe2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FaturasCTe2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Banco() const { return FBanco; }
  // Banco is a plain string with no code format enforced.
  void SetBanco(const std::string& value) { FBanco = value; FBanco_Specified = true; }
  bool Banco_Specified() const { return FBanco_Specified; }
  const std::string& Chave() const { return FChave; }
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  const std::string& DataEmissao() const { return FDataEmissao; }
  // DataEmissao is a string here; this class has no TXSDateTime emission date.
  void SetDataEmissao(const std::string& value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  const std::string& DataEmissaoFormatado() const { return FDataEmissaoFormatado; }
  void SetDataEmissaoFormatado(const std::string& value) { FDataEmissaoFormatado = value; FDataEmissaoFormatado_Specified = true; }
  bool DataEmissaoFormatado_Specified() const { return FDataEmissaoFormatado_Specified; }
  const std::string& DataVencimento() const { return FDataVencimento; }
  void SetDataVencimento(const std::string& value) { FDataVencimento = value; FDataVencimento_Specified = true; }
  bool DataVencimento_Specified() const { return FDataVencimento_Specified; }
  const std::string& DataVencimentoFormatado() const { return FDataVencimentoFormatado; }
  void SetDataVencimentoFormatado(const std::string& value) { FDataVencimentoFormatado = value; FDataVencimentoFormatado_Specified = true; }
  bool DataVencimentoFormatado_Specified() const { return FDataVencimentoFormatado_Specified; }
  ::keldo::TXSDecimal* Desconto() const { return FDesconto; }
  // A decimal pointer, stored as given with no check against ValorIndividual or ValorTotal.
  void SetDesconto(::keldo::TXSDecimal* value) { FDesconto = value; FDesconto_Specified = true; }
  bool Desconto_Specified() const { return FDesconto_Specified; }
  ::keldo::WSCargas::Empresa3* Empresa() const { return FEmpresa; }
  void SetEmpresa(::keldo::WSCargas::Empresa3* value) { FEmpresa = value; FEmpresa_Specified = true; }
  bool Empresa_Specified() const { return FEmpresa_Specified; }
  // Faturas2 items carry the agrouped number, date, PDF, situation and value that CTeFatura2 holds
  // directly, which this class keeps as a list instead.
  const ::keldo::WSCTe::ArrayOfFaturas& Faturas() const { return FFaturas; }
  // Moves the array in by value; an empty list still marks Faturas as specified.
  void SetFaturas(::keldo::WSCTe::ArrayOfFaturas value) { FFaturas = std::move(value); FFaturas_Specified = true; }
  bool Faturas_Specified() const { return FFaturas_Specified; }
  ::keldo::WSCargas::Pessoa2* Favorecido() const { return FFavorecido; }
  void SetFavorecido(::keldo::WSCargas::Pessoa2* value) { FFavorecido = value; FFavorecido_Specified = true; }
  bool Favorecido_Specified() const { return FFavorecido_Specified; }
  int Numero() const { return FNumero; }
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroBoleto() const { return FNumeroBoleto; }
  void SetNumeroBoleto(const std::string& value) { FNumeroBoleto = value; FNumeroBoleto_Specified = true; }
  bool NumeroBoleto_Specified() const { return FNumeroBoleto_Specified; }
  const std::string& NumeroControle() const { return FNumeroControle; }
  void SetNumeroControle(const std::string& value) { FNumeroControle = value; FNumeroControle_Specified = true; }
  bool NumeroControle_Specified() const { return FNumeroControle_Specified; }
  int NumeroFaturaIndividual() const { return FNumeroFaturaIndividual; }
  // The class has no NumeroFaturaAgrupado of its own; that number lives in each Faturas entry.
  void SetNumeroFaturaIndividual(int value) { FNumeroFaturaIndividual = value; FNumeroFaturaIndividual_Specified = true; }
  bool NumeroFaturaIndividual_Specified() const { return FNumeroFaturaIndividual_Specified; }
  const std::string& PDFBoleto() const { return FPDFBoleto; }
  void SetPDFBoleto(const std::string& value) { FPDFBoleto = value; FPDFBoleto_Specified = true; }
  bool PDFBoleto_Specified() const { return FPDFBoleto_Specified; }
  const std::string& PDFCTe() const { return FPDFCTe; }
  void SetPDFCTe(const std::string& value) { FPDFCTe = value; FPDFCTe_Specified = true; }
  bool PDFCTe_Specified() const { return FPDFCTe_Specified; }
  int Protocolo() const { return FProtocolo; }
  // SetProtocolo(0) marks the element present even though the value matches the default.
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  ::keldo::TXSDecimal* ValorIndividual() const { return FValorIndividual; }
  void SetValorIndividual(::keldo::TXSDecimal* value) { FValorIndividual = value; FValorIndividual_Specified = true; }
  bool ValorIndividual_Specified() const { return FValorIndividual_Specified; }
  ::keldo::TXSDecimal* ValorTotal() const { return FValorTotal; }
  // ValorTotal is not recomputed from the Faturas entries; it is whatever the setter last
  // received.
  void SetValorTotal(::keldo::TXSDecimal* value) { FValorTotal = value; FValorTotal_Specified = true; }
  bool ValorTotal_Specified() const { return FValorTotal_Specified; }
  ::keldo::WSCargas::Viagem2* Viagem() const { return FViagem; }
  // Stores the Viagem2 pointer as given; the trip object is not copied.
  void SetViagem(::keldo::WSCargas::Viagem2* value) { FViagem = value; FViagem_Specified = true; }
  bool Viagem_Specified() const { return FViagem_Specified; }

 private:
  std::string FBanco;
  bool FBanco_Specified = false;
  std::string FChave;
  bool FChave_Specified = false;
  std::string FDataEmissao;
  bool FDataEmissao_Specified = false;
  std::string FDataEmissaoFormatado;
  bool FDataEmissaoFormatado_Specified = false;
  std::string FDataVencimento;
  bool FDataVencimento_Specified = false;
  std::string FDataVencimentoFormatado;
  bool FDataVencimentoFormatado_Specified = false;
  ::keldo::TXSDecimal* FDesconto = nullptr;
  bool FDesconto_Specified = false;
  ::keldo::WSCargas::Empresa3* FEmpresa = nullptr;
  bool FEmpresa_Specified = false;
  ::keldo::WSCTe::ArrayOfFaturas FFaturas;
  bool FFaturas_Specified = false;
  ::keldo::WSCargas::Pessoa2* FFavorecido = nullptr;
  bool FFavorecido_Specified = false;
  int FNumero = 0;
  bool FNumero_Specified = false;
  std::string FNumeroBoleto;
  bool FNumeroBoleto_Specified = false;
  std::string FNumeroControle;
  bool FNumeroControle_Specified = false;
  int FNumeroFaturaIndividual = 0;
  bool FNumeroFaturaIndividual_Specified = false;
  std::string FPDFBoleto;
  bool FPDFBoleto_Specified = false;
  std::string FPDFCTe;
  bool FPDFCTe_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
  ::keldo::TXSDecimal* FValorIndividual = nullptr;
  bool FValorIndividual_Specified = false;
  ::keldo::TXSDecimal* FValorTotal = nullptr;
  bool FValorTotal_Specified = false;
  ::keldo::WSCargas::Viagem2* FViagem = nullptr;
  bool FViagem_Specified = false;
};

// An alias of FaturasCTe2 that adds only its own TypeInfo.
class FaturasCTe : public FaturasCTe2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::FaturasCTe; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FaturasCTe; }
};

// Faturas of Dominio.ObjetosDeValor.WebService.CTe.
class Faturas2 : public ::keldo::TRemotable {
 public:
  // Two pointers start null, two strings empty, one int at 0 and the enum at zero.
  Faturas2() = default;
  // Declared for the date and decimal pointers this object owns once set.
  ~Faturas2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Faturas2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Faturas2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDateTime* DataEmissaoFatura() const { return FDataEmissaoFatura; }
  // A nullptr date is accepted and still sets the flag, so readers check the pointer too.
  void SetDataEmissaoFatura(::keldo::TXSDateTime* value) { FDataEmissaoFatura = value; FDataEmissaoFatura_Specified = true; }
  bool DataEmissaoFatura_Specified() const { return FDataEmissaoFatura_Specified; }
  const std::string& DataEmissaoFaturaFormatado() const { return FDataEmissaoFaturaFormatado; }
  // The formatted date is not derived from DataEmissaoFatura; the caller keeps the two in step.
  void SetDataEmissaoFaturaFormatado(const std::string& value) { FDataEmissaoFaturaFormatado = value; FDataEmissaoFaturaFormatado_Specified = true; }
  bool DataEmissaoFaturaFormatado_Specified() const { return FDataEmissaoFaturaFormatado_Specified; }
  int NumeroFaturaAgrupado() const { return FNumeroFaturaAgrupado; }
  // An int, independent of any number in the enclosing FaturasCTe2.
  void SetNumeroFaturaAgrupado(int value) { FNumeroFaturaAgrupado = value; FNumeroFaturaAgrupado_Specified = true; }
  bool NumeroFaturaAgrupado_Specified() const { return FNumeroFaturaAgrupado_Specified; }
  const std::string& PDFFatura() const { return FPDFFatura; }
  // The PDF content is an opaque string.
  void SetPDFFatura(const std::string& value) { FPDFFatura = value; FPDFFatura_Specified = true; }
  bool PDFFatura_Specified() const { return FPDFFatura_Specified; }
  ::keldo::WSCTe::SituacaoFatura SituacaoFatura() const { return FSituacaoFatura; }
  // Written fully qualified because the member function SituacaoFatura hides the enum type of that
  // name inside the class.
  void SetSituacaoFatura(::keldo::WSCTe::SituacaoFatura value) { FSituacaoFatura = value; FSituacaoFatura_Specified = true; }
  bool SituacaoFatura_Specified() const { return FSituacaoFatura_Specified; }
  ::keldo::TXSDecimal* ValorAgrupado() const { return FValorAgrupado; }
  // A decimal pointer stored as given; nothing here sums it across the entries of a list.
  void SetValorAgrupado(::keldo::TXSDecimal* value) { FValorAgrupado = value; FValorAgrupado_Specified = true; }
  bool ValorAgrupado_Specified() const { return FValorAgrupado_Specified; }

 private:
  ::keldo::TXSDateTime* FDataEmissaoFatura = nullptr;
  bool FDataEmissaoFatura_Specified = false;
  std::string FDataEmissaoFaturaFormatado;
  bool FDataEmissaoFaturaFormatado_Specified = false;
  int FNumeroFaturaAgrupado = 0;
  bool FNumeroFaturaAgrupado_Specified = false;
  std::string FPDFFatura;
  bool FPDFFatura_Specified = false;
  ::keldo::WSCTe::SituacaoFatura FSituacaoFatura{};
  bool FSituacaoFatura_Specified = false;
  ::keldo::TXSDecimal* FValorAgrupado = nullptr;
  bool FValorAgrupado_Specified = false;
};

// An alias of Faturas2 whose one difference is the TypeInfo it returns.
class Faturas : public Faturas2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Faturas; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Faturas; }
};

// Titulo of Dominio.ObjetosDeValor.WebService.CTe.
class Titulo2 : public ::keldo::TRemotable {
 public:
  // The CTe and value pointers start null, the date strings empty and the status at zero.
  Titulo2() = default;
  // Declared for the CTe4 and TXSDecimal pointers this object owns once set.
  ~Titulo2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Titulo2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Titulo2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::CTe4* CTe() const { return FCTe; }
  // CTe4 from WSCargas, held by pointer and not copied.
  void SetCTe(::keldo::WSCargas::CTe4* value) { FCTe = value; FCTe_Specified = true; }
  bool CTe_Specified() const { return FCTe_Specified; }
  const std::string& DataPagamento() const { return FDataPagamento; }
  // DataPagamento and DataVencimento are strings, not TXSDateTime objects, and are not compared
  // with each other.
  void SetDataPagamento(const std::string& value) { FDataPagamento = value; FDataPagamento_Specified = true; }
  bool DataPagamento_Specified() const { return FDataPagamento_Specified; }
  const std::string& DataVencimento() const { return FDataVencimento; }
  void SetDataVencimento(const std::string& value) { FDataVencimento = value; FDataVencimento_Specified = true; }
  bool DataVencimento_Specified() const { return FDataVencimento_Specified; }
  ::keldo::WSCTe::StatusTitulo StatusPagamento() const { return FStatusPagamento; }
  // StatusTitulo is stored as given, and nothing here ties it to DataPagamento being set.
  void SetStatusPagamento(::keldo::WSCTe::StatusTitulo value) { FStatusPagamento = value; FStatusPagamento_Specified = true; }
  bool StatusPagamento_Specified() const { return FStatusPagamento_Specified; }
  ::keldo::TXSDecimal* ValorTitulo() const { return FValorTitulo; }
  // The title value is a decimal pointer; nullptr is accepted and still sets the flag.
  void SetValorTitulo(::keldo::TXSDecimal* value) { FValorTitulo = value; FValorTitulo_Specified = true; }
  bool ValorTitulo_Specified() const { return FValorTitulo_Specified; }

 private:
  ::keldo::WSCargas::CTe4* FCTe = nullptr;
  bool FCTe_Specified = false;
  std::string FDataPagamento;
  bool FDataPagamento_Specified = false;
  std::string FDataVencimento;
  bool FDataVencimento_Specified = false;
  ::keldo::WSCTe::StatusTitulo FStatusPagamento{};
  bool FStatusPagamento_Specified = false;
  ::keldo::TXSDecimal* FValorTitulo = nullptr;
  bool FValorTitulo_Specified = false;
};

// An alias of Titulo2 that changes only the reported TypeInfo.
class Titulo : public Titulo2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Titulo; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Titulo; }
};

// RetornoIntegracaoPagamento of Dominio.ObjetosDeValor.Embarcador.Escrituracao.
class RetornoIntegracaoPagamento2 : public ::keldo::TRemotable {
 public:
  // All three members are values, so no destructor is declared.
  RetornoIntegracaoPagamento2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoIntegracaoPagamento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoIntegracaoPagamento2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& MensagemRetorno() const { return FMensagemRetorno; }
  // The message is free text kept independently of ProcessadoSucesso.
  void SetMensagemRetorno(const std::string& value) { FMensagemRetorno = value; FMensagemRetorno_Specified = true; }
  bool MensagemRetorno_Specified() const { return FMensagemRetorno_Specified; }
  // Returns false both when unset and when set to false; check ProcessadoSucesso_Specified() to
  // tell them apart.
  bool ProcessadoSucesso() const { return FProcessadoSucesso; }
  void SetProcessadoSucesso(bool value) { FProcessadoSucesso = value; FProcessadoSucesso_Specified = true; }
  bool ProcessadoSucesso_Specified() const { return FProcessadoSucesso_Specified; }
  int ProtolocoIntegracao() const { return FProtolocoIntegracao; }
  // The setter spelling SetProtolocoIntegracao is kept exactly as the member's.
  void SetProtolocoIntegracao(int value) { FProtolocoIntegracao = value; FProtolocoIntegracao_Specified = true; }
  bool ProtolocoIntegracao_Specified() const { return FProtolocoIntegracao_Specified; }

 private:
  std::string FMensagemRetorno;
  bool FMensagemRetorno_Specified = false;
  bool FProcessadoSucesso = false;
  bool FProcessadoSucesso_Specified = false;
  int FProtolocoIntegracao = 0;
  bool FProtolocoIntegracao_Specified = false;
};

// An alias of RetornoIntegracaoPagamento2 that adds only its TypeInfo.
class RetornoIntegracaoPagamento : public RetornoIntegracaoPagamento2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoIntegracaoPagamento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoIntegracaoPagamento; }
};

// RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // The envelope starts with code 0, empty strings, a null Objeto and Status false, all
  // unspecified.
  RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2() = default;
  // Declared because Objeto is a pointer to a page object this envelope owns once set.
  ~RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  // CodigoMensagem is an int; nothing here relates it to Status or Mensagem.
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  // DataRetorno is a string, not a TXSDateTime, so no date parsing happens here.
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  // Mensagem is copied; an empty message still counts as specified.
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCTe::PaginacaoOfCTepIzbOyUQ2* Objeto() const { return FObjeto; }
  // Stores the page pointer as given; PaginacaoOfCTepIzbOyUQ2 is defined just below, so only a
  // pointer can be held here.
  void SetObjeto(::keldo::WSCTe::PaginacaoOfCTepIzbOyUQ2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  // Status is a bool; when Status_Specified() is false, Status() returns false just as an explicit
  // false would.
  bool Status() const { return FStatus; }
  // SetStatus(false) marks Status present, which is the one way to send an explicit false.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCTe::PaginacaoOfCTepIzbOyUQ2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 whose one difference is the TypeInfo it
// reports.
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU : public RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU; }
};

// PaginacaoOfCTepIzbOyUQ of ZOV.WebService.
class PaginacaoOfCTepIzbOyUQ2 : public ::keldo::TRemotable {
 public:
  // Itens starts empty and NumeroTotalDeRegistro at 0, both unspecified.
  PaginacaoOfCTepIzbOyUQ2() = default;
  // Declared because the class owns the Itens array and its entries.
  ~PaginacaoOfCTepIzbOyUQ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCTepIzbOyUQ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCTepIzbOyUQ2; }
  bool IsStored(std::size_t property_index) const override;

  // Itens is a WSCargas::ArrayOfCTe2, not the ArrayOfCTe used by DadosCTes2.
  const ::keldo::WSCargas::ArrayOfCTe2& Itens() const { return FItens; }
  void SetItens(::keldo::WSCargas::ArrayOfCTe2 value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Nothing here keeps NumeroTotalDeRegistro equal to the size of Itens; they are set separately,
  // so a page holding 10 items may carry a total of 57.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfCTe2 FItens;
  bool FItens_Specified = false;
  int FNumeroTotalDeRegistro = 0;
  bool FNumeroTotalDeRegistro_Specified = false;
};

// An alias of PaginacaoOfCTepIzbOyUQ2 that only reports its own TypeInfo.
class PaginacaoOfCTepIzbOyUQ : public PaginacaoOfCTepIzbOyUQ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCTepIzbOyUQ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCTepIzbOyUQ; }
};

// RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // The same five-element envelope as the other Retorno classes, with Objeto pointing to a
  // CTeComplementar page.
  RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2() = default;
  // Declared because Objeto is an owned page pointer.
  ~RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCTe::PaginacaoOfCTeComplementarpIzbOyUQ2* Objeto() const { return FObjeto; }
  // PaginacaoOfCTeComplementarpIzbOyUQ2 is defined just below, so only a pointer can be held;
  // nullptr still sets the flag.
  void SetObjeto(::keldo::WSCTe::PaginacaoOfCTeComplementarpIzbOyUQ2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  // An unspecified Status reads as false, the same as an explicit false.
  bool Status() const { return FStatus; }
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCTe::PaginacaoOfCTeComplementarpIzbOyUQ2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2 that changes only the reported
// TypeInfo.
class RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU : public RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU; }
};

// PaginacaoOfCTeComplementarpIzbOyUQ of ZOV.WebService.
class PaginacaoOfCTeComplementarpIzbOyUQ2 : public ::keldo::TRemotable {
 public:
  // Itens starts empty and the total at 0.
  PaginacaoOfCTeComplementarpIzbOyUQ2() = default;
  // Declared for the owned ArrayOfCTeComplementar and its entries.
  ~PaginacaoOfCTeComplementarpIzbOyUQ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCTeComplementarpIzbOyUQ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCTeComplementarpIzbOyUQ2; }
  bool IsStored(std::size_t property_index) const override;

  // The entries are CTeComplementar items from this namespace, defined earlier in this header.
  const ::keldo::WSCTe::ArrayOfCTeComplementar& Itens() const { return FItens; }
  void SetItens(::keldo::WSCTe::ArrayOfCTeComplementar value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // The total is independent of the number of Itens; neither is derived from the other.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCTe::ArrayOfCTeComplementar FItens;
  bool FItens_Specified = false;
  int FNumeroTotalDeRegistro = 0;
  bool FNumeroTotalDeRegistro_Specified = false;
};

// An alias of PaginacaoOfCTeComplementarpIzbOyUQ2 with its own TypeInfo only.
class PaginacaoOfCTeComplementarpIzbOyUQ : public PaginacaoOfCTeComplementarpIzbOyUQ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCTeComplementarpIzbOyUQ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCTeComplementarpIzbOyUQ; }
};

// RetornoOfCTepIzbOyUQ of ZOV.WebService.
class RetornoOfCTepIzbOyUQ2 : public ::keldo::TRemotable {
 public:
  // An envelope whose Objeto is a single CTe4 rather than a page.
  RetornoOfCTepIzbOyUQ2() = default;
  // Declared because the CTe4 pointer in Objeto is owned once set.
  ~RetornoOfCTepIzbOyUQ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCTepIzbOyUQ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCTepIzbOyUQ2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::CTe4* Objeto() const { return FObjeto; }
  // Stores the CTe4 pointer as given; a null Objeto with Objeto_Specified() true is possible.
  void SetObjeto(::keldo::WSCargas::CTe4* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  // Status and Objeto are independent: a true Status does not guarantee a non-null Objeto.
  bool Status() const { return FStatus; }
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::CTe4* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoOfCTepIzbOyUQ2 that adds only its TypeInfo.
class RetornoOfCTepIzbOyUQ : public RetornoOfCTepIzbOyUQ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCTepIzbOyUQ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCTepIzbOyUQ; }
};

// RetornoOfCTe_S2VakUsz of ZOV.WebService.
class RetornoOfCTe_S2VakUsz2 : public ::keldo::TRemotable {
 public:
  // Like RetornoOfCTepIzbOyUQ2, but Objeto is a CTe3 instead of a CTe4.
  RetornoOfCTe_S2VakUsz2() = default;
  // Declared for the owned CTe3 pointer.
  ~RetornoOfCTe_S2VakUsz2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCTe_S2VakUsz2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCTe_S2VakUsz2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::CTe3* Objeto() const { return FObjeto; }
  // CTe3, not CTe4, so this setter does not accept the object type that RetornoOfCTepIzbOyUQ2
  // takes.
  void SetObjeto(::keldo::WSCargas::CTe3* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::CTe3* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoOfCTe_S2VakUsz2 whose one difference is the TypeInfo.
class RetornoOfCTe_S2VakUsz : public RetornoOfCTe_S2VakUsz2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCTe_S2VakUsz; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCTe_S2VakUsz; }
};

// RetornoOfDocumentosCTepIzbOyUQ of ZOV.WebService.
class RetornoOfDocumentosCTepIzbOyUQ2 : public ::keldo::TRemotable {
 public:
  // An envelope whose Objeto is a WSCargas::DocumentosCTe2 pointer.
  RetornoOfDocumentosCTepIzbOyUQ2() = default;
  // Declared for the owned DocumentosCTe2 pointer.
  ~RetornoOfDocumentosCTepIzbOyUQ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfDocumentosCTepIzbOyUQ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfDocumentosCTepIzbOyUQ2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::DocumentosCTe2* Objeto() const { return FObjeto; }
  // The pointer is stored as given, and the documents object is not copied.
  void SetObjeto(::keldo::WSCargas::DocumentosCTe2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::DocumentosCTe2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoOfDocumentosCTepIzbOyUQ2 that changes only the TypeInfo reported.
class RetornoOfDocumentosCTepIzbOyUQ : public RetornoOfDocumentosCTepIzbOyUQ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfDocumentosCTepIzbOyUQ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfDocumentosCTepIzbOyUQ; }
};

// RetornoOfArrayOfSituacaoCTepIzbOyUQ of ZOV.WebService.
class RetornoOfArrayOfSituacaoCTepIzbOyUQ2 : public ::keldo::TRemotable {
 public:
  // Unlike the pointer-based envelopes, Objeto here is an array held by value, starting empty.
  RetornoOfArrayOfSituacaoCTepIzbOyUQ2() = default;
  // Declared because the Objeto array's entries are owned by this envelope.
  ~RetornoOfArrayOfSituacaoCTepIzbOyUQ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfSituacaoCTepIzbOyUQ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfSituacaoCTepIzbOyUQ2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Returns a reference into this envelope, invalidated by the next SetObjeto.
  const ::keldo::WSCTe::ArrayOfSituacaoCTe& Objeto() const { return FObjeto; }
  // Moves the array in; an empty list still marks Objeto as specified.
  void SetObjeto(::keldo::WSCTe::ArrayOfSituacaoCTe value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCTe::ArrayOfSituacaoCTe FObjeto;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoOfArrayOfSituacaoCTepIzbOyUQ2 with its own TypeInfo only.
class RetornoOfArrayOfSituacaoCTepIzbOyUQ : public RetornoOfArrayOfSituacaoCTepIzbOyUQ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfSituacaoCTepIzbOyUQ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfSituacaoCTepIzbOyUQ; }
};

// RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // The envelope for a page of CTeAverbacao entries, held through a pointer.
  RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2() = default;
  // Declared for the owned page pointer.
  ~RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCTe::PaginacaoOfCTeAverbacaopIzbOyUQ2* Objeto() const { return FObjeto; }
  // PaginacaoOfCTeAverbacaopIzbOyUQ2 is defined just below, so a pointer is all this class can
  // hold.
  void SetObjeto(::keldo::WSCTe::PaginacaoOfCTeAverbacaopIzbOyUQ2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCTe::PaginacaoOfCTeAverbacaopIzbOyUQ2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2 that changes only the TypeInfo.
class RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU : public RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU; }
};

// PaginacaoOfCTeAverbacaopIzbOyUQ of ZOV.WebService.
class PaginacaoOfCTeAverbacaopIzbOyUQ2 : public ::keldo::TRemotable {
 public:
  // Itens starts empty and the total at 0.
  PaginacaoOfCTeAverbacaopIzbOyUQ2() = default;
  // Declared because the class owns the CTeAverbacao array entries.
  ~PaginacaoOfCTeAverbacaopIzbOyUQ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCTeAverbacaopIzbOyUQ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCTeAverbacaopIzbOyUQ2; }
  bool IsStored(std::size_t property_index) const override;

  // Returns a reference into this page that stays valid until SetItens or destruction.
  const ::keldo::WSCTe::ArrayOfCTeAverbacao& Itens() const { return FItens; }
  void SetItens(::keldo::WSCTe::ArrayOfCTeAverbacao value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Set independently of Itens, so it need not match the item count.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCTe::ArrayOfCTeAverbacao FItens;
  bool FItens_Specified = false;
  int FNumeroTotalDeRegistro = 0;
  bool FNumeroTotalDeRegistro_Specified = false;
};

// An alias of PaginacaoOfCTeAverbacaopIzbOyUQ2 whose one difference is the reported TypeInfo.
class PaginacaoOfCTeAverbacaopIzbOyUQ : public PaginacaoOfCTeAverbacaopIzbOyUQ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCTeAverbacaopIzbOyUQ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCTeAverbacaopIzbOyUQ; }
};

// RetornoOfArrayOfDadosAverbacao_S2VakUsz of ZOV.WebService.
class RetornoOfArrayOfDadosAverbacao_S2VakUsz2 : public ::keldo::TRemotable {
 public:
  // Objeto is an ArrayOfDadosAverbacao held by value, starting empty.
  RetornoOfArrayOfDadosAverbacao_S2VakUsz2() = default;
  // Declared because the envelope owns the DadosAverbacao entries in Objeto.
  ~RetornoOfArrayOfDadosAverbacao_S2VakUsz2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfDadosAverbacao_S2VakUsz2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfDadosAverbacao_S2VakUsz2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // A reference into this envelope, invalidated when SetObjeto replaces the array.
  const ::keldo::WSCTe::ArrayOfDadosAverbacao& Objeto() const { return FObjeto; }
  // Takes the array by value and moves it in, with no extra container copy for a temporary
  // argument.
  void SetObjeto(::keldo::WSCTe::ArrayOfDadosAverbacao value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCTe::ArrayOfDadosAverbacao FObjeto;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoOfArrayOfDadosAverbacao_S2VakUsz2 that only adds its own TypeInfo.
class RetornoOfArrayOfDadosAverbacao_S2VakUsz : public RetornoOfArrayOfDadosAverbacao_S2VakUsz2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfDadosAverbacao_S2VakUsz; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfDadosAverbacao_S2VakUsz; }
};

// RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // The envelope for a page of CTeFatura entries, held through a pointer.
  RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2() = default;
  // Declared for the owned page pointer.
  ~RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCTe::PaginacaoOfCTeFaturapIzbOyUQ2* Objeto() const { return FObjeto; }
  // The page type is defined just below, so only a pointer fits here; nullptr still sets the flag.
  void SetObjeto(::keldo::WSCTe::PaginacaoOfCTeFaturapIzbOyUQ2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCTe::PaginacaoOfCTeFaturapIzbOyUQ2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2 that changes only the TypeInfo.
class RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU : public RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU; }
};

// PaginacaoOfCTeFaturapIzbOyUQ of ZOV.WebService.
class PaginacaoOfCTeFaturapIzbOyUQ2 : public ::keldo::TRemotable {
 public:
  // Itens starts empty and the total at 0.
  PaginacaoOfCTeFaturapIzbOyUQ2() = default;
  // Declared for the owned ArrayOfCTeFatura entries.
  ~PaginacaoOfCTeFaturapIzbOyUQ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCTeFaturapIzbOyUQ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCTeFaturapIzbOyUQ2; }
  bool IsStored(std::size_t property_index) const override;

  // The entries are CTeFatura items defined earlier in this header.
  const ::keldo::WSCTe::ArrayOfCTeFatura& Itens() const { return FItens; }
  void SetItens(::keldo::WSCTe::ArrayOfCTeFatura value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // No link to Itens: a page of 20 entries may report a total of 0 if that is what was set.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCTe::ArrayOfCTeFatura FItens;
  bool FItens_Specified = false;
  int FNumeroTotalDeRegistro = 0;
  bool FNumeroTotalDeRegistro_Specified = false;
};

// An alias of PaginacaoOfCTeFaturapIzbOyUQ2 with its own TypeInfo only.
class PaginacaoOfCTeFaturapIzbOyUQ : public PaginacaoOfCTeFaturapIzbOyUQ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCTeFaturapIzbOyUQ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCTeFaturapIzbOyUQ; }
};

// RetornoOfFaturasCTepIzbOyUQ of ZOV.WebService.
class RetornoOfFaturasCTepIzbOyUQ2 : public ::keldo::TRemotable {
 public:
  // Objeto points to a single FaturasCTe2, defined earlier in this header.
  RetornoOfFaturasCTepIzbOyUQ2() = default;
  // Declared for the owned FaturasCTe2 pointer.
  ~RetornoOfFaturasCTepIzbOyUQ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfFaturasCTepIzbOyUQ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfFaturasCTepIzbOyUQ2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCTe::FaturasCTe2* Objeto() const { return FObjeto; }
  // Stores the pointer as given; a FaturasCTe alias object can be passed, since it derives from
  // FaturasCTe2.
  void SetObjeto(::keldo::WSCTe::FaturasCTe2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCTe::FaturasCTe2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoOfFaturasCTepIzbOyUQ2 whose one difference is the reported TypeInfo.
class RetornoOfFaturasCTepIzbOyUQ : public RetornoOfFaturasCTepIzbOyUQ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfFaturasCTepIzbOyUQ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfFaturasCTepIzbOyUQ; }
};

// RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // The envelope for a page of Titulo entries, held through a pointer.
  RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2() = default;
  // Declared for the owned page pointer.
  ~RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCTe::PaginacaoOfTitulopIzbOyUQ2* Objeto() const { return FObjeto; }
  // PaginacaoOfTitulopIzbOyUQ2 is defined just below, so a pointer is all this class can hold.
  void SetObjeto(::keldo::WSCTe::PaginacaoOfTitulopIzbOyUQ2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  // An unset Status reads as false, so check Status_Specified() before treating false as an
  // answer.
  bool Status() const { return FStatus; }
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCTe::PaginacaoOfTitulopIzbOyUQ2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2 that changes only the TypeInfo.
class RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU : public RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU; }
};

// PaginacaoOfTitulopIzbOyUQ of ZOV.WebService.
class PaginacaoOfTitulopIzbOyUQ2 : public ::keldo::TRemotable {
 public:
  // Itens starts empty and NumeroTotalDeRegistro at 0, both unspecified.
  PaginacaoOfTitulopIzbOyUQ2() = default;
  // Declared because the class owns the Titulo entries in Itens.
  ~PaginacaoOfTitulopIzbOyUQ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfTitulopIzbOyUQ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfTitulopIzbOyUQ2; }
  bool IsStored(std::size_t property_index) const override;

  // A reference into this page, valid until SetItens replaces the array or the page is destroyed.
  const ::keldo::WSCTe::ArrayOfTitulo& Itens() const { return FItens; }
  void SetItens(::keldo::WSCTe::ArrayOfTitulo value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Kept apart from Itens; the count of entries on this page and this total are not checked
  // against each other.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCTe::ArrayOfTitulo FItens;
  bool FItens_Specified = false;
  int FNumeroTotalDeRegistro = 0;
  bool FNumeroTotalDeRegistro_Specified = false;
};

// An alias of PaginacaoOfTitulopIzbOyUQ2 whose one difference is the TypeInfo it reports.
class PaginacaoOfTitulopIzbOyUQ : public PaginacaoOfTitulopIzbOyUQ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfTitulopIzbOyUQ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfTitulopIzbOyUQ; }
};

}  // namespace keldo::WSCTe
