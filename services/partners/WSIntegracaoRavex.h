// The trip-programming and delivery-tracking client: its contracts and three interfaces.
// Generated from the contract tables, now maintained here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Remotable.h"
#include "services/partners/PartnerRegistration.h"

namespace keldo::WSIntegracaoRavex {

// Forward declarations let the vector aliases, the info records and the FreeObject overloads below
// name each contract class before its body appears. They also let a class hold a pointer to a type
// defined further down, as sgrRetornaReservasClienteResult2 does with sgrRetornaReservasCliente. A
// pointer or vector-of-pointer member needs only this declaration. Inheriting from a class needs
// its full definition, which is why each subclass result type is defined after its base.
class sgrRetornaReservasClienteResult2;
// This subclass of the type above adds no fields, so the pair differ only in the type record they
// report. The plain-HTTP interfaces return this one, while the SOAP interface returns its base.
class sgrRetornaReservasClienteResult;
class ReturnDataset;
class ReturnDataset2;
// This is declared early because sgrRetornaReservasClienteResult2 stores a pointer to it and is
// defined first. A complete type is not needed for that pointer member, only for code that reaches
// into the Table rows.
class sgrRetornaReservasCliente;
// Both sgrImportarProgramacao and sgrAdicionarProgramacao return this type. Callers of either read
// the same ReturnID, ReturnDescription and ReturnDataset members.
class sgrAdicionarProgramacaoResult;
class Retorno2;
class Retorno;
// Table1 appears in the contracts only as an element of ArrayOfTable1, a vector of raw pointers,
// so this declaration is all the alias needs.
class Table1;
class sgrCancelaProgramacaoResult2;
class sgrCancelaProgramacaoResult;
class sgrEditarProgramacaoResult;
// The lower-case class name programacao is also the parameter name in the import, add and edit
// programming operations. Those declarations spell the type fully qualified so that the parameter
// and the type do not collide.
class programacao;
class DestinatarioProgramacao;
// Viagem is the parameter type of both ImportarViagem and ImportarViagemFaturada, which are slots
// 6 and 24 of the SOAP interface. A field change here affects both calls.
class Viagem;
class Anomalia;
class CoordenadaRoteiro;
class Indicadores;
class RoteiroViagem;
class ViagemPlanejada;
class EntregaPlanejada;
// StatusVeiculo2 comes before StatusVeiculo here and in the definitions below, because the
// subclass needs the base's full definition. The SOAP interface returns the base, and both
// plain-HTTP interfaces return the subclass.
class StatusVeiculo2;
class StatusVeiculo;
class ItemAnomalia;
class NotaEntregue;
// Pessoa is the single parameter type of ImportarVendedor, ImportarGerente, ImportarSupervisor and
// ImportarPromotor. A change to its fields reaches all four operations at once.
class Pessoa;
class Motorista;
class Item;
// Entrega is the element type of ArrayOfEntrega, the list a Viagem carries. Each Entrega in turn
// carries an ArrayOfNotaFiscal, so a trip is a three-level tree of pointers.
class Entrega;
class NotaFiscal;
// RetornoDevolucao comes back in ArrayOfRetornoDevolucao from RetornarViagemDevolucao on all three
// interfaces. Like Anomalia, each element carries its own nested item list.
class RetornoDevolucao;
class ItemDevolucao;
class Cliente;
class Transportadora;
class Produto;

using ArrayOfEntrega = std::vector<Entrega*>;
using ArrayOfTable1 = std::vector<Table1*>;
using ArrayOfDestinatarioProgramacao = std::vector<DestinatarioProgramacao*>;
using ArrayOfAnomalia = std::vector<Anomalia*>;
using ArrayOfItemAnomalia = std::vector<ItemAnomalia*>;
using ArrayOfCoordenadaRoteiro = std::vector<CoordenadaRoteiro*>;
using ArrayOfEntregaPlanejada = std::vector<EntregaPlanejada*>;
using ArrayOfNotaEntregue = std::vector<NotaEntregue*>;
using ArrayOfIndicadores = std::vector<Indicadores*>;
using ArrayOfNotaFiscal = std::vector<NotaFiscal*>;
using ArrayOfItem = std::vector<Item*>;
using ArrayOfItemDevolucao = std::vector<ItemDevolucao*>;
using ArrayOfRetornoDevolucao = std::vector<RetornoDevolucao*>;

namespace info {
// Each record here is what the ClassInfo and ClassType of the same-named class return. ClassInfo
// is static, so it answers for the type named in the call. ClassType is virtual, so a Retorno
// reached through a Retorno2 pointer still reports info::Retorno. The records are namespace-scope
// const objects with static storage duration, so a reference obtained from either function stays
// valid for the life of the program.
extern const ::keldo::TypeInfo sgrRetornaReservasClienteResult2;
// This is the subclass's record. The subclass shares every field with
// sgrRetornaReservasClienteResult2, so only this record, reached through ClassType, tells the two
// kinds of result apart at run time.
extern const ::keldo::TypeInfo sgrRetornaReservasClienteResult;
extern const ::keldo::TypeInfo ReturnDataset;
extern const ::keldo::TypeInfo ReturnDataset2;
extern const ::keldo::TypeInfo sgrRetornaReservasCliente;
extern const ::keldo::TypeInfo sgrAdicionarProgramacaoResult;
extern const ::keldo::TypeInfo Retorno2;
extern const ::keldo::TypeInfo Retorno;
// This is the record for a single table row. The row container sgrRetornaReservasCliente has its
// own record, and the vector of rows has another at info::ArrayOfTable1.
extern const ::keldo::TypeInfo Table1;
extern const ::keldo::TypeInfo sgrCancelaProgramacaoResult2;
extern const ::keldo::TypeInfo sgrCancelaProgramacaoResult;
extern const ::keldo::TypeInfo sgrEditarProgramacaoResult;
extern const ::keldo::TypeInfo programacao;
extern const ::keldo::TypeInfo DestinatarioProgramacao;
extern const ::keldo::TypeInfo Viagem;
extern const ::keldo::TypeInfo Anomalia;
extern const ::keldo::TypeInfo CoordenadaRoteiro;
extern const ::keldo::TypeInfo Indicadores;
extern const ::keldo::TypeInfo RoteiroViagem;
extern const ::keldo::TypeInfo ViagemPlanejada;
extern const ::keldo::TypeInfo EntregaPlanejada;
extern const ::keldo::TypeInfo StatusVeiculo2;
extern const ::keldo::TypeInfo StatusVeiculo;
extern const ::keldo::TypeInfo ItemAnomalia;
extern const ::keldo::TypeInfo NotaEntregue;
extern const ::keldo::TypeInfo Pessoa;
extern const ::keldo::TypeInfo Motorista;
extern const ::keldo::TypeInfo Item;
extern const ::keldo::TypeInfo Entrega;
extern const ::keldo::TypeInfo NotaFiscal;
extern const ::keldo::TypeInfo RetornoDevolucao;
extern const ::keldo::TypeInfo ItemDevolucao;
extern const ::keldo::TypeInfo Cliente;
extern const ::keldo::TypeInfo Transportadora;
extern const ::keldo::TypeInfo Produto;
// The array records share their names with the vector aliases above but live in the nested info
// namespace. So info::ArrayOfEntrega is an object and ArrayOfEntrega is a type, with no clash.
// Each alias is a plain std::vector of pointers and carries no type information of its own, so
// these records are where the arrays are described.
extern const ::keldo::TypeInfo ArrayOfEntrega;
extern const ::keldo::TypeInfo ArrayOfTable1;
extern const ::keldo::TypeInfo ArrayOfDestinatarioProgramacao;
// Two records cover anomaly arrays, while the code has one alias, ArrayOfAnomalia. Both would name
// the same C++ vector type, so whatever separates them lies in the record contents, not in any
// type a caller can write.
extern const ::keldo::TypeInfo ArrayOfAnomalia2;
extern const ::keldo::TypeInfo ArrayOfAnomalia;
extern const ::keldo::TypeInfo ArrayOfItemAnomalia;
extern const ::keldo::TypeInfo ArrayOfCoordenadaRoteiro;
extern const ::keldo::TypeInfo ArrayOfEntregaPlanejada;
// This is the second record for delivered-note arrays. As with the anomaly pair, both correspond
// to the single alias ArrayOfNotaEntregue, returned by RetornarNFsEntregues on every interface.
extern const ::keldo::TypeInfo ArrayOfNotaEntregue2;
extern const ::keldo::TypeInfo ArrayOfNotaEntregue;
extern const ::keldo::TypeInfo ArrayOfIndicadores;
extern const ::keldo::TypeInfo ArrayOfNotaFiscal;
extern const ::keldo::TypeInfo ArrayOfItem;
extern const ::keldo::TypeInfo ArrayOfItemDevolucao;
// This is the second record for return arrays. The SOAP and plain-HTTP RetornarViagemDevolucao
// declarations all return the same ArrayOfRetornoDevolucao type, so the C++ signatures alone
// cannot show which of the two records applies.
extern const ::keldo::TypeInfo ArrayOfRetornoDevolucao2;
extern const ::keldo::TypeInfo ArrayOfRetornoDevolucao;
}  // namespace info

// There is one overload per contract class, and the choice is made at compile time from the
// pointer's static type. For example, FreeObject(p) with p declared as Retorno2* picks the
// Retorno2 overload even when p points at a Retorno.
void FreeObject(sgrRetornaReservasClienteResult2* object);
// A pointer typed as sgrRetornaReservasClienteResult* selects this overload rather than the base
// one above it. An exact match beats a derived-to-base conversion in overload resolution.
void FreeObject(sgrRetornaReservasClienteResult* object);
void FreeObject(ReturnDataset* object);
void FreeObject(ReturnDataset2* object);
void FreeObject(sgrRetornaReservasCliente* object);
// A bare nullptr matches all thirty-five overloads equally, so FreeObject(nullptr) does not
// compile. A null pointer must carry a class type to pick one.
void FreeObject(sgrAdicionarProgramacaoResult* object);
void FreeObject(Retorno2* object);
void FreeObject(Retorno* object);
void FreeObject(Table1* object);
void FreeObject(sgrCancelaProgramacaoResult2* object);
void FreeObject(sgrCancelaProgramacaoResult* object);
void FreeObject(sgrEditarProgramacaoResult* object);
// This overload takes the programming submitted to the SOAP import, add and edit operations. It
// receives the object itself, not its destinatarios vector.
void FreeObject(programacao* object);
void FreeObject(DestinatarioProgramacao* object);
void FreeObject(Viagem* object);
void FreeObject(Anomalia* object);
void FreeObject(CoordenadaRoteiro* object);
void FreeObject(Indicadores* object);
void FreeObject(RoteiroViagem* object);
void FreeObject(ViagemPlanejada* object);
void FreeObject(EntregaPlanejada* object);
void FreeObject(StatusVeiculo2* object);
void FreeObject(StatusVeiculo* object);
void FreeObject(ItemAnomalia* object);
void FreeObject(NotaEntregue* object);
void FreeObject(Pessoa* object);
void FreeObject(Motorista* object);
void FreeObject(Item* object);
// Entrega objects normally sit inside a Viagem's ArrayOfEntrega. This overload takes one element,
// not the vector.
void FreeObject(Entrega* object);
void FreeObject(NotaFiscal* object);
void FreeObject(RetornoDevolucao* object);
void FreeObject(ItemDevolucao* object);
void FreeObject(Cliente* object);
void FreeObject(Transportadora* object);
void FreeObject(Produto* object);

// This is an envelope holding one pointer to a sgrRetornaReservasCliente, whose Table lists Table1
// rows. The SOAP sgrRetornaReservasCliente operation returns this type and the plain-HTTP variants
// return its subclass, so code that reads the rows through a pointer to this base handles both.
// Inside this class the member function sgrRetornaReservasCliente hides the class of that name,
// which is why the member's type is written fully qualified.
class sgrRetornaReservasClienteResult2 : public ::keldo::TRemotable {
 public:
  // The constructor is defaulted, so the pointer starts null and its flag false. A fresh object's
  // getter therefore returns nullptr and reports the member unspecified.
  sgrRetornaReservasClienteResult2() = default;
  // The destructor is declared with override, which compiles only if TRemotable's destructor is
  // virtual. Deleting any contract object through a TRemotable pointer therefore runs the
  // most-derived destructor.
  ~sgrRetornaReservasClienteResult2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::sgrRetornaReservasClienteResult2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::sgrRetornaReservasClienteResult2; }
  // IsStored is overridden here and inherited unchanged by sgrRetornaReservasClienteResult, which
  // adds no fields. Both classes therefore answer alike for the same property index.
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSIntegracaoRavex::sgrRetornaReservasCliente* sgrRetornaReservasCliente() const { return FsgrRetornaReservasCliente; }
  // The setter stores the pointer as given and marks it specified even for nullptr. After
  // SetsgrRetornaReservasCliente(nullptr), the getter returns null yet the flag reads true. The
  // object held before is simply overwritten by the setter, not touched.
  void SetsgrRetornaReservasCliente(::keldo::WSIntegracaoRavex::sgrRetornaReservasCliente* value) { FsgrRetornaReservasCliente = value; FsgrRetornaReservasCliente_Specified = true; }
  bool sgrRetornaReservasCliente_Specified() const { return FsgrRetornaReservasCliente_Specified; }

 private:
  ::keldo::WSIntegracaoRavex::sgrRetornaReservasCliente* FsgrRetornaReservasCliente = nullptr;
  // The flag starts false and no member clears it. Once the setter runs, the field stays marked as
  // specified for the rest of the object's life.
  bool FsgrRetornaReservasCliente_Specified = false;
};

// This subclass has the same fields and IsStored answer as its base; only the type record differs.
// A pointer to it converts implicitly to sgrRetornaReservasClienteResult2*, so shared handling
// code can take the base.
class sgrRetornaReservasClienteResult : public sgrRetornaReservasClienteResult2 {
 public:
  // This static function hides the base's ClassInfo. sgrRetornaReservasClienteResult::ClassInfo()
  // yields the subclass record, while the same call written with the base class name yields the
  // base record.
  static const ::keldo::TypeInfo& ClassInfo() { return info::sgrRetornaReservasClienteResult; }
  const ::keldo::TypeInfo& ClassType() const override { return info::sgrRetornaReservasClienteResult; }
};

// ReturnDataset wraps one XML document reference named schema and is the dataset carried by
// sgrAdicionarProgramacaoResult. ReturnDataset2 has identical members but is an unrelated class,
// so a pointer to one cannot be stored in the other's result field without a cast.
class ReturnDataset : public ::keldo::TRemotable {
 public:
  ReturnDataset() = default;
  // The class holds an XMLDocumentRef by value. Its declared destructor therefore runs, among
  // other things, that member's destructor when the dataset goes away.
  ~ReturnDataset() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ReturnDataset; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ReturnDataset; }
  bool IsStored(std::size_t property_index) const override;

  // The getter returns a const reference into the object. That reference stays valid until the
  // next Setschema call or until the dataset is destroyed.
  const ::keldo::partners::XMLDocumentRef& schema() const { return Fschema; }
  // The setter takes the reference by value and moves it in, so a caller that passes
  // std::move(ref) avoids a copy. Unlike the string setters in this unit it records no specified
  // flag, so an unset schema is just XMLDocumentRef in its default state.
  void Setschema(::keldo::partners::XMLDocumentRef value) { Fschema = std::move(value); }

 private:
  ::keldo::partners::XMLDocumentRef Fschema;
};

// ReturnDataset2 has the same members as ReturnDataset but is a separate class with its own
// record. In these contracts it appears only as the dataset of sgrEditarProgramacaoResult.
class ReturnDataset2 : public ::keldo::TRemotable {
 public:
  ReturnDataset2() = default;
  ~ReturnDataset2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ReturnDataset2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ReturnDataset2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::partners::XMLDocumentRef& schema() const { return Fschema; }
  // This setter follows the same move-in rule as ReturnDataset::Setschema and likewise keeps no
  // specified flag.
  void Setschema(::keldo::partners::XMLDocumentRef value) { Fschema = std::move(value); }

 private:
  ::keldo::partners::XMLDocumentRef Fschema;
};

// This holds the rows that sgrRetornaReservasCliente returns: its Table vector points to Table1
// objects. sgrRetornaReservasClienteResult2 in turn points to one of these, so reaching a row
// takes two pointer hops from the operation result.
class sgrRetornaReservasCliente : public ::keldo::TRemotable {
 public:
  sgrRetornaReservasCliente() = default;
  ~sgrRetornaReservasCliente() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::sgrRetornaReservasCliente; }
  const ::keldo::TypeInfo& ClassType() const override { return info::sgrRetornaReservasCliente; }
  bool IsStored(std::size_t property_index) const override;

  // The getter returns the vector by const reference, so its elements are Table1* const. Callers
  // cannot swap rows through it but can still modify the Table1 objects the pointers lead to.
  const ::keldo::WSIntegracaoRavex::ArrayOfTable1& Table() const { return FTable; }
  // The setter takes the vector by value and moves it in. Passing std::move(rows) transfers the
  // buffer, while passing an lvalue copies the pointers, leaving two vectors that refer to the
  // same Table1 objects. Setting an empty vector still marks Table as specified.
  void SetTable(::keldo::WSIntegracaoRavex::ArrayOfTable1 value) { FTable = std::move(value); FTable_Specified = true; }
  bool Table_Specified() const { return FTable_Specified; }

 private:
  ::keldo::WSIntegracaoRavex::ArrayOfTable1 FTable;
  // This flag separates a row list that was never set from one set to empty. In both cases Table()
  // returns an empty vector, so only this flag tells them apart.
  bool FTable_Specified = false;
};

// This is the result of sgrImportarProgramacao and sgrAdicionarProgramacao: a numeric ReturnID, an
// optional description and an optional ReturnDataset pointer. It declares a destructor and holds
// both a string and a raw pointer.
class sgrAdicionarProgramacaoResult : public ::keldo::TRemotable {
 public:
  sgrAdicionarProgramacaoResult() = default;
  ~sgrAdicionarProgramacaoResult() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::sgrAdicionarProgramacaoResult; }
  const ::keldo::TypeInfo& ClassType() const override { return info::sgrAdicionarProgramacaoResult; }
  bool IsStored(std::size_t property_index) const override;

  // ReturnID is a plain int defaulting to 0 with no specified flag. A ReturnID of 0 therefore
  // cannot be told apart from one that was never set.
  int ReturnID() const { return FReturnID; }
  void SetReturnID(int value) { FReturnID = value; }
  const std::string& ReturnDescription() const { return FReturnDescription; }
  // The setter copies the string and marks it specified. SetReturnDescription("") still raises the
  // flag, so an empty description and an absent one differ only in ReturnDescription_Specified().
  void SetReturnDescription(const std::string& value) { FReturnDescription = value; FReturnDescription_Specified = true; }
  bool ReturnDescription_Specified() const { return FReturnDescription_Specified; }
  ::keldo::WSIntegracaoRavex::ReturnDataset* ReturnDataset() const { return FReturnDataset; }
  // This follows the same rule as the description: the flag turns true even when value is nullptr,
  // and the previous pointer is only overwritten. Only a ReturnDataset* is accepted here, not a
  // ReturnDataset2*.
  void SetReturnDataset(::keldo::WSIntegracaoRavex::ReturnDataset* value) { FReturnDataset = value; FReturnDataset_Specified = true; }
  bool ReturnDataset_Specified() const { return FReturnDataset_Specified; }

 private:
  int FReturnID = 0;
  std::string FReturnDescription;
  bool FReturnDescription_Specified = false;
  ::keldo::WSIntegracaoRavex::ReturnDataset* FReturnDataset = nullptr;
  bool FReturnDataset_Specified = false;
};

// Retorno2 is the shared reply of the SOAP Autenticar, CancelarViagem and CancelarViagemPlanejada
// operations and of ImportarViagem and the other Importar-prefixed operations. It holds an int Id
// and two optional strings. It declares no destructor, but the implicit one is still virtual
// because TRemotable's is.
class Retorno2 : public ::keldo::TRemotable {
 public:
  Retorno2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Retorno2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Retorno2; }
  bool IsStored(std::size_t property_index) const override;

  // Id defaults to 0 and has no flag, so callers cannot use this object to tell a zero Id from a
  // missing one.
  int Id() const { return FId; }
  void SetId(int value) { FId = value; }
  const std::string& Mensagem() const { return FMensagem; }
  // The setter copies the text and raises the flag. Calling it twice keeps the last text, and the
  // flag stays true either way.
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  const std::string& Identificador() const { return FIdentificador; }
  // Identificador is a string independent of the int Id. Nothing here keeps the two consistent or
  // derives one from the other.
  void SetIdentificador(const std::string& value) { FIdentificador = value; FIdentificador_Specified = true; }
  bool Identificador_Specified() const { return FIdentificador_Specified; }

 private:
  int FId = 0;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  std::string FIdentificador;
  bool FIdentificador_Specified = false;
};

// This is the subclass the plain-HTTP Autenticar, CancelarViagem and CancelarViagemPlanejada
// return. It adds nothing but its own type record, so a Retorno* can be handed to any code written
// for Retorno2*.
class Retorno : public Retorno2 {
 public:
  // This static function hides Retorno2::ClassInfo. Through a Retorno2 pointer, only the virtual
  // ClassType reveals that the object is a Retorno.
  static const ::keldo::TypeInfo& ClassInfo() { return info::Retorno; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Retorno; }
};

// Table1 is one row of the table that sgrRetornaReservasCliente returns: flagged string columns
// plus four TXSDateTime pointers (DTINCL, DTPREVORIG, DTPREVCHEGADA and DTULTPOS). The date
// pointers carry no flag, so for them nullptr is the only sign of absence.
class Table1 : public ::keldo::TRemotable {
 public:
  Table1() = default;
  // The class declares a destructor and holds four raw date pointers. The date setters only
  // reassign those pointers.
  ~Table1() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Table1; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Table1; }
  bool IsStored(std::size_t property_index) const override;

  // CDMONIT and CDPROGRAMACAO are kept as strings, so any numeric meaning is left to the caller.
  // The setter stores the text verbatim with no conversion or validation.
  const std::string& CDMONIT() const { return FCDMONIT; }
  void SetCDMONIT(const std::string& value) { FCDMONIT = value; FCDMONIT_Specified = true; }
  bool CDMONIT_Specified() const { return FCDMONIT_Specified; }
  const std::string& CDPROGRAMACAO() const { return FCDPROGRAMACAO; }
  void SetCDPROGRAMACAO(const std::string& value) { FCDPROGRAMACAO = value; FCDPROGRAMACAO_Specified = true; }
  bool CDPROGRAMACAO_Specified() const { return FCDPROGRAMACAO_Specified; }
  // NRPLACA and CARRETA1 are separate flagged strings. Setting one does not affect the other, and
  // neither is checked for format.
  const std::string& NRPLACA() const { return FNRPLACA; }
  void SetNRPLACA(const std::string& value) { FNRPLACA = value; FNRPLACA_Specified = true; }
  bool NRPLACA_Specified() const { return FNRPLACA_Specified; }
  const std::string& CARRETA1() const { return FCARRETA1; }
  void SetCARRETA1(const std::string& value) { FCARRETA1 = value; FCARRETA1_Specified = true; }
  bool CARRETA1_Specified() const { return FCARRETA1_Specified; }
  // NRCPFMOT is copied verbatim, so any punctuation the caller includes stays in the stored value.
  const std::string& NRCPFMOT() const { return FNRCPFMOT; }
  void SetNRCPFMOT(const std::string& value) { FNRCPFMOT = value; FNRCPFMOT_Specified = true; }
  bool NRCPFMOT_Specified() const { return FNRCPFMOT_Specified; }
  const std::string& DSMOT() const { return FDSMOT; }
  void SetDSMOT(const std::string& value) { FDSMOT = value; FDSMOT_Specified = true; }
  bool DSMOT_Specified() const { return FDSMOT_Specified; }
  // FLSITUACAO and DSFLSITUACAO are independent strings. Nothing here keeps the description in
  // step with the flag value.
  const std::string& FLSITUACAO() const { return FFLSITUACAO; }
  void SetFLSITUACAO(const std::string& value) { FFLSITUACAO = value; FFLSITUACAO_Specified = true; }
  bool FLSITUACAO_Specified() const { return FFLSITUACAO_Specified; }
  const std::string& DSFLSITUACAO() const { return FDSFLSITUACAO; }
  void SetDSFLSITUACAO(const std::string& value) { FDSFLSITUACAO = value; FDSFLSITUACAO_Specified = true; }
  bool DSFLSITUACAO_Specified() const { return FDSFLSITUACAO_Specified; }
  // The origin code and name (CDCIDORIG and DSNOMECIDORIG) and the matching destination pair below
  // are set separately. A row can hold a code without a name, and the flags record which ones were
  // set.
  const std::string& CDCIDORIG() const { return FCDCIDORIG; }
  void SetCDCIDORIG(const std::string& value) { FCDCIDORIG = value; FCDCIDORIG_Specified = true; }
  bool CDCIDORIG_Specified() const { return FCDCIDORIG_Specified; }
  const std::string& DSNOMECIDORIG() const { return FDSNOMECIDORIG; }
  void SetDSNOMECIDORIG(const std::string& value) { FDSNOMECIDORIG = value; FDSNOMECIDORIG_Specified = true; }
  bool DSNOMECIDORIG_Specified() const { return FDSNOMECIDORIG_Specified; }
  const std::string& CDCIDDEST() const { return FCDCIDDEST; }
  void SetCDCIDDEST(const std::string& value) { FCDCIDDEST = value; FCDCIDDEST_Specified = true; }
  bool CDCIDDEST_Specified() const { return FCDCIDDEST_Specified; }
  const std::string& DSNOMECIDDEST() const { return FDSNOMECIDDEST; }
  void SetDSNOMECIDDEST(const std::string& value) { FDSNOMECIDDEST = value; FDSNOMECIDDEST_Specified = true; }
  bool DSNOMECIDDEST_Specified() const { return FDSNOMECIDDEST_Specified; }
  // Five control-number fields follow, suffixed 1, 2, 3, 4 and 6. Each has its own setter and
  // flag, and none is derived from another.
  const std::string& NRCONTROLEPROGRAMACAO1() const { return FNRCONTROLEPROGRAMACAO1; }
  void SetNRCONTROLEPROGRAMACAO1(const std::string& value) { FNRCONTROLEPROGRAMACAO1 = value; FNRCONTROLEPROGRAMACAO1_Specified = true; }
  bool NRCONTROLEPROGRAMACAO1_Specified() const { return FNRCONTROLEPROGRAMACAO1_Specified; }
  const std::string& NRCONTROLEPROGRAMACAO2() const { return FNRCONTROLEPROGRAMACAO2; }
  void SetNRCONTROLEPROGRAMACAO2(const std::string& value) { FNRCONTROLEPROGRAMACAO2 = value; FNRCONTROLEPROGRAMACAO2_Specified = true; }
  bool NRCONTROLEPROGRAMACAO2_Specified() const { return FNRCONTROLEPROGRAMACAO2_Specified; }
  const std::string& NRCONTROLEPROGRAMACAO3() const { return FNRCONTROLEPROGRAMACAO3; }
  void SetNRCONTROLEPROGRAMACAO3(const std::string& value) { FNRCONTROLEPROGRAMACAO3 = value; FNRCONTROLEPROGRAMACAO3_Specified = true; }
  bool NRCONTROLEPROGRAMACAO3_Specified() const { return FNRCONTROLEPROGRAMACAO3_Specified; }
  const std::string& NRCONTROLEPROGRAMACAO4() const { return FNRCONTROLEPROGRAMACAO4; }
  void SetNRCONTROLEPROGRAMACAO4(const std::string& value) { FNRCONTROLEPROGRAMACAO4 = value; FNRCONTROLEPROGRAMACAO4_Specified = true; }
  bool NRCONTROLEPROGRAMACAO4_Specified() const { return FNRCONTROLEPROGRAMACAO4_Specified; }
  const std::string& NRCONTROLEPROGRAMACAO6() const { return FNRCONTROLEPROGRAMACAO6; }
  void SetNRCONTROLEPROGRAMACAO6(const std::string& value) { FNRCONTROLEPROGRAMACAO6 = value; FNRCONTROLEPROGRAMACAO6_Specified = true; }
  bool NRCONTROLEPROGRAMACAO6_Specified() const { return FNRCONTROLEPROGRAMACAO6_Specified; }
  ::keldo::TXSDateTime* DTINCL() const { return FDTINCL; }
  // Date setters store the caller's pointer as is. The Table1 then refers to the same TXSDateTime
  // object as the caller, and a later set replaces the pointer without touching the object it
  // pointed to.
  void SetDTINCL(::keldo::TXSDateTime* value) { FDTINCL = value; }
  const std::string& CARACTERISTICAVEICULO() const { return FCARACTERISTICAVEICULO; }
  void SetCARACTERISTICAVEICULO(const std::string& value) { FCARACTERISTICAVEICULO = value; FCARACTERISTICAVEICULO_Specified = true; }
  bool CARACTERISTICAVEICULO_Specified() const { return FCARACTERISTICAVEICULO_Specified; }
  const std::string& DSNOMEDESTINATARIO() const { return FDSNOMEDESTINATARIO; }
  void SetDSNOMEDESTINATARIO(const std::string& value) { FDSNOMEDESTINATARIO = value; FDSNOMEDESTINATARIO_Specified = true; }
  bool DSNOMEDESTINATARIO_Specified() const { return FDSNOMEDESTINATARIO_Specified; }
  ::keldo::TXSDateTime* DTPREVORIG() const { return FDTPREVORIG; }
  // DTPREVORIG and DTPREVCHEGADA are not compared, so a row may hold a DTPREVCHEGADA earlier than
  // its DTPREVORIG.
  void SetDTPREVORIG(::keldo::TXSDateTime* value) { FDTPREVORIG = value; }
  ::keldo::TXSDateTime* DTPREVCHEGADA() const { return FDTPREVCHEGADA; }
  void SetDTPREVCHEGADA(::keldo::TXSDateTime* value) { FDTPREVCHEGADA = value; }
  ::keldo::TXSDateTime* DTULTPOS() const { return FDTULTPOS; }
  // DTULTPOS follows the same pointer rule as the other dates. Reading it on a row where it was
  // never set returns nullptr.
  void SetDTULTPOS(::keldo::TXSDateTime* value) { FDTULTPOS = value; }
  const std::string& PROGRAMADORINCLUSAO() const { return FPROGRAMADORINCLUSAO; }
  void SetPROGRAMADORINCLUSAO(const std::string& value) { FPROGRAMADORINCLUSAO = value; FPROGRAMADORINCLUSAO_Specified = true; }
  bool PROGRAMADORINCLUSAO_Specified() const { return FPROGRAMADORINCLUSAO_Specified; }

 private:
  // Each string field is paired with a bool that only its own setter raises. The pair stays
  // consistent only while code changes the string through the setter, since assigning the field
  // directly inside the class would leave the flag behind.
  std::string FCDMONIT;
  bool FCDMONIT_Specified = false;
  std::string FCDPROGRAMACAO;
  bool FCDPROGRAMACAO_Specified = false;
  std::string FNRPLACA;
  bool FNRPLACA_Specified = false;
  std::string FCARRETA1;
  bool FCARRETA1_Specified = false;
  std::string FNRCPFMOT;
  bool FNRCPFMOT_Specified = false;
  std::string FDSMOT;
  bool FDSMOT_Specified = false;
  std::string FFLSITUACAO;
  bool FFLSITUACAO_Specified = false;
  std::string FDSFLSITUACAO;
  bool FDSFLSITUACAO_Specified = false;
  std::string FCDCIDORIG;
  bool FCDCIDORIG_Specified = false;
  std::string FDSNOMECIDORIG;
  bool FDSNOMECIDORIG_Specified = false;
  std::string FCDCIDDEST;
  bool FCDCIDDEST_Specified = false;
  std::string FDSNOMECIDDEST;
  bool FDSNOMECIDDEST_Specified = false;
  std::string FNRCONTROLEPROGRAMACAO1;
  bool FNRCONTROLEPROGRAMACAO1_Specified = false;
  std::string FNRCONTROLEPROGRAMACAO2;
  bool FNRCONTROLEPROGRAMACAO2_Specified = false;
  std::string FNRCONTROLEPROGRAMACAO3;
  bool FNRCONTROLEPROGRAMACAO3_Specified = false;
  std::string FNRCONTROLEPROGRAMACAO4;
  bool FNRCONTROLEPROGRAMACAO4_Specified = false;
  std::string FNRCONTROLEPROGRAMACAO6;
  bool FNRCONTROLEPROGRAMACAO6_Specified = false;
  ::keldo::TXSDateTime* FDTINCL = nullptr;
  std::string FCARACTERISTICAVEICULO;
  bool FCARACTERISTICAVEICULO_Specified = false;
  std::string FDSNOMEDESTINATARIO;
  bool FDSNOMEDESTINATARIO_Specified = false;
  ::keldo::TXSDateTime* FDTPREVORIG = nullptr;
  ::keldo::TXSDateTime* FDTPREVCHEGADA = nullptr;
  ::keldo::TXSDateTime* FDTULTPOS = nullptr;
  std::string FPROGRAMADORINCLUSAO;
  bool FPROGRAMADORINCLUSAO_Specified = false;
};

// This is the result of cancelling a programming: an int Codigo and an optional Mensagem. The SOAP
// sgrCancelaProgramacao returns this base and the plain-HTTP variants return the subclass, so
// readers written against this base serve both.
class sgrCancelaProgramacaoResult2 : public ::keldo::TRemotable {
 public:
  sgrCancelaProgramacaoResult2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::sgrCancelaProgramacaoResult2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::sgrCancelaProgramacaoResult2; }
  bool IsStored(std::size_t property_index) const override;

  // Codigo defaults to 0 with no flag, so a zero Codigo reads the same as one that was never set.
  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; }
  const std::string& Mensagem() const { return FMensagem; }
  // The setter copies the message and raises its flag, so an empty message that was explicitly set
  // still reports as specified.
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }

 private:
  int FCodigo = 0;
  std::string FMensagem;
  bool FMensagem_Specified = false;
};

// This subclass for the plain-HTTP cancel operations has identical members and a different type
// record only.
class sgrCancelaProgramacaoResult : public sgrCancelaProgramacaoResult2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::sgrCancelaProgramacaoResult; }
  const ::keldo::TypeInfo& ClassType() const override { return info::sgrCancelaProgramacaoResult; }
};

// This is the result of sgrEditarProgramacao. It has the same three members as
// sgrAdicionarProgramacaoResult, but its dataset is a ReturnDataset2, so the two result classes
// are not interchangeable even though their fields line up.
class sgrEditarProgramacaoResult : public ::keldo::TRemotable {
 public:
  sgrEditarProgramacaoResult() = default;
  // The class declares a destructor and holds a raw ReturnDataset2 pointer. SetReturnDataset only
  // reassigns that pointer.
  ~sgrEditarProgramacaoResult() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::sgrEditarProgramacaoResult; }
  const ::keldo::TypeInfo& ClassType() const override { return info::sgrEditarProgramacaoResult; }
  bool IsStored(std::size_t property_index) const override;

  // ReturnID defaults to 0 without a flag, so its meaning follows the same rule as in the add
  // result.
  int ReturnID() const { return FReturnID; }
  void SetReturnID(int value) { FReturnID = value; }
  const std::string& ReturnDescription() const { return FReturnDescription; }
  void SetReturnDescription(const std::string& value) { FReturnDescription = value; FReturnDescription_Specified = true; }
  bool ReturnDescription_Specified() const { return FReturnDescription_Specified; }
  ::keldo::WSIntegracaoRavex::ReturnDataset2* ReturnDataset() const { return FReturnDataset; }
  // The setter accepts only ReturnDataset2*; passing a ReturnDataset* does not compile because the
  // classes are unrelated. A null value still sets ReturnDataset_Specified to true.
  void SetReturnDataset(::keldo::WSIntegracaoRavex::ReturnDataset2* value) { FReturnDataset = value; FReturnDataset_Specified = true; }
  bool ReturnDataset_Specified() const { return FReturnDataset_Specified; }

 private:
  int FReturnID = 0;
  std::string FReturnDescription;
  bool FReturnDescription_Specified = false;
  ::keldo::WSIntegracaoRavex::ReturnDataset2* FReturnDataset = nullptr;
  bool FReturnDataset_Specified = false;
};

// programacao is the programming submitted to sgrImportarProgramacao, sgrAdicionarProgramacao and
// sgrEditarProgramacao. It holds flagged strings, one decimal weight, three date pointers and the
// destinatarios list of DestinatarioProgramacao pointers. The caller builds it and passes a
// pointer, and the operations declare a raw pointer parameter with no ownership marker.
class programacao : public ::keldo::TRemotable {
 public:
  programacao() = default;
  ~programacao() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::programacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::programacao; }
  bool IsStored(std::size_t property_index) const override;

  // nrProgramacao is a flagged string. An empty value that was explicitly set is still reported as
  // specified.
  const std::string& nrProgramacao() const { return FnrProgramacao; }
  void SetnrProgramacao(const std::string& value) { FnrProgramacao = value; FnrProgramacao_Specified = true; }
  bool nrProgramacao_Specified() const { return FnrProgramacao_Specified; }
  const std::string& cdProduto() const { return FcdProduto; }
  void SetcdProduto(const std::string& value) { FcdProduto = value; FcdProduto_Specified = true; }
  bool cdProduto_Specified() const { return FcdProduto_Specified; }
  ::keldo::TXSDecimal* vlPeso() const { return FvlPeso; }
  // vlPeso is a TXSDecimal pointer with no flag, so leaving it null is the only way to send no
  // weight. The setter keeps the caller's pointer, not a copy.
  void SetvlPeso(::keldo::TXSDecimal* value) { FvlPeso = value; }
  const std::string& cdTipoCarga() const { return FcdTipoCarga; }
  void SetcdTipoCarga(const std::string& value) { FcdTipoCarga = value; FcdTipoCarga_Specified = true; }
  bool cdTipoCarga_Specified() const { return FcdTipoCarga_Specified; }
  // nrCGCCPFLocalCarregamento is stored as text with no format check, so the stored value is
  // exactly what the caller passed.
  const std::string& nrCGCCPFLocalCarregamento() const { return FnrCGCCPFLocalCarregamento; }
  void SetnrCGCCPFLocalCarregamento(const std::string& value) { FnrCGCCPFLocalCarregamento = value; FnrCGCCPFLocalCarregamento_Specified = true; }
  bool nrCGCCPFLocalCarregamento_Specified() const { return FnrCGCCPFLocalCarregamento_Specified; }
  ::keldo::TXSDateTime* dtPrevIniCarreg() const { return FdtPrevIniCarreg; }
  // The three date setters, dtPrevIniCarreg, dtPrevFimCarreg and dtConfirmacao, are unordered.
  // Nothing checks that the start precedes the end, and each null pointer simply stays null.
  void SetdtPrevIniCarreg(::keldo::TXSDateTime* value) { FdtPrevIniCarreg = value; }
  ::keldo::TXSDateTime* dtPrevFimCarreg() const { return FdtPrevFimCarreg; }
  void SetdtPrevFimCarreg(::keldo::TXSDateTime* value) { FdtPrevFimCarreg = value; }
  ::keldo::TXSDateTime* dtConfirmacao() const { return FdtConfirmacao; }
  void SetdtConfirmacao(::keldo::TXSDateTime* value) { FdtConfirmacao = value; }
  const ::keldo::WSIntegracaoRavex::ArrayOfDestinatarioProgramacao& destinatarios() const { return Fdestinatarios; }
  // The setter moves the recipient vector in and raises its flag even if the vector is empty. The
  // vector holds raw pointers, so its destruction alone does not destroy the recipients.
  void Setdestinatarios(::keldo::WSIntegracaoRavex::ArrayOfDestinatarioProgramacao value) { Fdestinatarios = std::move(value); Fdestinatarios_Specified = true; }
  bool destinatarios_Specified() const { return Fdestinatarios_Specified; }

 private:
  std::string FnrProgramacao;
  bool FnrProgramacao_Specified = false;
  std::string FcdProduto;
  bool FcdProduto_Specified = false;
  ::keldo::TXSDecimal* FvlPeso = nullptr;
  std::string FcdTipoCarga;
  bool FcdTipoCarga_Specified = false;
  std::string FnrCGCCPFLocalCarregamento;
  bool FnrCGCCPFLocalCarregamento_Specified = false;
  ::keldo::TXSDateTime* FdtPrevIniCarreg = nullptr;
  ::keldo::TXSDateTime* FdtPrevFimCarreg = nullptr;
  ::keldo::TXSDateTime* FdtConfirmacao = nullptr;
  ::keldo::WSIntegracaoRavex::ArrayOfDestinatarioProgramacao Fdestinatarios;
  // This flag starts false, so a programacao built without calling Setdestinatarios reports no
  // recipient list at all, as distinct from an empty one.
  bool Fdestinatarios_Specified = false;
};

// DestinatarioProgramacao is one recipient inside programacao::destinatarios. It holds flagged
// strings for the discharge identifier, client, city, product, control number, note and
// flTrocaNota, plus an unflagged arrival date pointer and a decimal value pointer.
class DestinatarioProgramacao : public ::keldo::TRemotable {
 public:
  DestinatarioProgramacao() = default;
  // The class declares a destructor and holds two raw pointers, dtPrevChegada and
  // vlProdutoDestinatario, which the setters only reassign.
  ~DestinatarioProgramacao() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DestinatarioProgramacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DestinatarioProgramacao; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& nrCGCCPFLocalDescarga() const { return FnrCGCCPFLocalDescarga; }
  void SetnrCGCCPFLocalDescarga(const std::string& value) { FnrCGCCPFLocalDescarga = value; FnrCGCCPFLocalDescarga_Specified = true; }
  bool nrCGCCPFLocalDescarga_Specified() const { return FnrCGCCPFLocalDescarga_Specified; }
  const std::string& dsCliDestino() const { return FdsCliDestino; }
  void SetdsCliDestino(const std::string& value) { FdsCliDestino = value; FdsCliDestino_Specified = true; }
  bool dsCliDestino_Specified() const { return FdsCliDestino_Specified; }
  // cdCidDestino is a string code independent of dsCliDestino. Neither is validated against the
  // other.
  const std::string& cdCidDestino() const { return FcdCidDestino; }
  void SetcdCidDestino(const std::string& value) { FcdCidDestino = value; FcdCidDestino_Specified = true; }
  bool cdCidDestino_Specified() const { return FcdCidDestino_Specified; }
  ::keldo::TXSDateTime* dtPrevChegada() const { return FdtPrevChegada; }
  // dtPrevChegada has no flag, so null means absent. It is not compared with the loading dates of
  // the enclosing programacao.
  void SetdtPrevChegada(::keldo::TXSDateTime* value) { FdtPrevChegada = value; }
  const std::string& cdProdutoDestinatario() const { return FcdProdutoDestinatario; }
  void SetcdProdutoDestinatario(const std::string& value) { FcdProdutoDestinatario = value; FcdProdutoDestinatario_Specified = true; }
  bool cdProdutoDestinatario_Specified() const { return FcdProdutoDestinatario_Specified; }
  ::keldo::TXSDecimal* vlProdutoDestinatario() const { return FvlProdutoDestinatario; }
  // vlProdutoDestinatario is a decimal pointer kept as given. A null pointer means no value, since
  // there is no separate flag.
  void SetvlProdutoDestinatario(::keldo::TXSDecimal* value) { FvlProdutoDestinatario = value; }
  const std::string& nrControleProgramacao1() const { return FnrControleProgramacao1; }
  void SetnrControleProgramacao1(const std::string& value) { FnrControleProgramacao1 = value; FnrControleProgramacao1_Specified = true; }
  bool nrControleProgramacao1_Specified() const { return FnrControleProgramacao1_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  // flTrocaNota is a string rather than a bool, so any text is accepted. Its specified flag
  // records only that the setter ran.
  const std::string& flTrocaNota() const { return FflTrocaNota; }
  void SetflTrocaNota(const std::string& value) { FflTrocaNota = value; FflTrocaNota_Specified = true; }
  bool flTrocaNota_Specified() const { return FflTrocaNota_Specified; }

 private:
  std::string FnrCGCCPFLocalDescarga;
  bool FnrCGCCPFLocalDescarga_Specified = false;
  std::string FdsCliDestino;
  bool FdsCliDestino_Specified = false;
  std::string FcdCidDestino;
  bool FcdCidDestino_Specified = false;
  ::keldo::TXSDateTime* FdtPrevChegada = nullptr;
  std::string FcdProdutoDestinatario;
  bool FcdProdutoDestinatario_Specified = false;
  ::keldo::TXSDecimal* FvlProdutoDestinatario = nullptr;
  std::string FnrControleProgramacao1;
  bool FnrControleProgramacao1_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  std::string FflTrocaNota;
  bool FflTrocaNota_Specified = false;
};

// Viagem is a trip passed to ImportarViagem and ImportarViagemFaturada. It mixes flagged strings,
// unflagged int identifiers and quantities, decimal and date pointers, and an ArrayOfEntrega of
// stops, each of which carries its notes and their items. Inside the class, the members named
// Produto and Motorista hide the classes of those names; here they are plain strings.
class Viagem : public ::keldo::TRemotable {
 public:
  Viagem() = default;
  // The destructor is declared because the class holds seven raw pointers and a vector of raw
  // pointers. The setters themselves never release what those pointed to.
  ~Viagem() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Viagem; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Viagem; }
  bool IsStored(std::size_t property_index) const override;

  // Identificador is a flagged string. An empty one that was explicitly set still reports as
  // specified.
  const std::string& Identificador() const { return FIdentificador; }
  void SetIdentificador(const std::string& value) { FIdentificador = value; FIdentificador_Specified = true; }
  bool Identificador_Specified() const { return FIdentificador_Specified; }
  ::keldo::TXSDateTime* EstimativaInicio() const { return FEstimativaInicio; }
  // EstimativaInicio and EstimativaFim are stored unchecked, so an end before the start is
  // accepted. A null pointer is the only absent state.
  void SetEstimativaInicio(::keldo::TXSDateTime* value) { FEstimativaInicio = value; }
  ::keldo::TXSDateTime* EstimativaFim() const { return FEstimativaFim; }
  void SetEstimativaFim(::keldo::TXSDateTime* value) { FEstimativaFim = value; }
  // IdCliente, IdEmbarcador, IdUnidade, IdCooperativa and IdTransportadora are ints defaulting to
  // 0 with no flags. An id left unset is sent as 0.
  int IdCliente() const { return FIdCliente; }
  void SetIdCliente(int value) { FIdCliente = value; }
  int IdEmbarcador() const { return FIdEmbarcador; }
  void SetIdEmbarcador(int value) { FIdEmbarcador = value; }
  int IdUnidade() const { return FIdUnidade; }
  void SetIdUnidade(int value) { FIdUnidade = value; }
  // CNPJUnidade is a flagged string kept alongside the int IdUnidade. Nothing here checks that the
  // two name the same unit.
  const std::string& CNPJUnidade() const { return FCNPJUnidade; }
  void SetCNPJUnidade(const std::string& value) { FCNPJUnidade = value; FCNPJUnidade_Specified = true; }
  bool CNPJUnidade_Specified() const { return FCNPJUnidade_Specified; }
  int IdCooperativa() const { return FIdCooperativa; }
  void SetIdCooperativa(int value) { FIdCooperativa = value; }
  int IdTransportadora() const { return FIdTransportadora; }
  void SetIdTransportadora(int value) { FIdTransportadora = value; }
  // CodigoOrigem and Origem, and CodigoDestino and Destino below, are independent string pairs. A
  // trip can carry a code without its text, and each flag records which were set.
  const std::string& CodigoOrigem() const { return FCodigoOrigem; }
  void SetCodigoOrigem(const std::string& value) { FCodigoOrigem = value; FCodigoOrigem_Specified = true; }
  bool CodigoOrigem_Specified() const { return FCodigoOrigem_Specified; }
  const std::string& Origem() const { return FOrigem; }
  void SetOrigem(const std::string& value) { FOrigem = value; FOrigem_Specified = true; }
  bool Origem_Specified() const { return FOrigem_Specified; }
  const std::string& CodigoDestino() const { return FCodigoDestino; }
  void SetCodigoDestino(const std::string& value) { FCodigoDestino = value; FCodigoDestino_Specified = true; }
  bool CodigoDestino_Specified() const { return FCodigoDestino_Specified; }
  const std::string& Destino() const { return FDestino; }
  void SetDestino(const std::string& value) { FDestino = value; FDestino_Specified = true; }
  bool Destino_Specified() const { return FDestino_Specified; }
  // TemperaturaMinima and TemperaturaMaxima are plain ints with no ordering check. A minimum of 8
  // with a maximum of 2 is stored exactly as given, and both read 0 when never set.
  int TemperaturaMinima() const { return FTemperaturaMinima; }
  void SetTemperaturaMinima(int value) { FTemperaturaMinima = value; }
  int TemperaturaMaxima() const { return FTemperaturaMaxima; }
  void SetTemperaturaMaxima(int value) { FTemperaturaMaxima = value; }
  // This member is a flagged string, not the Produto class. Within Viagem the name refers to this
  // function, so the class must be written fully qualified here.
  const std::string& Produto() const { return FProduto; }
  void SetProduto(const std::string& value) { FProduto = value; FProduto_Specified = true; }
  bool Produto_Specified() const { return FProduto_Specified; }
  const std::string& Observacoes() const { return FObservacoes; }
  void SetObservacoes(const std::string& value) { FObservacoes = value; FObservacoes_Specified = true; }
  bool Observacoes_Specified() const { return FObservacoes_Specified; }
  // Motorista here is a plain flagged string, unrelated to the Motorista class passed to
  // ImportarMotorista.
  const std::string& Motorista() const { return FMotorista; }
  void SetMotorista(const std::string& value) { FMotorista = value; FMotorista_Specified = true; }
  bool Motorista_Specified() const { return FMotorista_Specified; }
  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  bool Placa_Specified() const { return FPlaca_Specified; }
  const std::string& FoneMotorista() const { return FFoneMotorista; }
  void SetFoneMotorista(const std::string& value) { FFoneMotorista = value; FFoneMotorista_Specified = true; }
  bool FoneMotorista_Specified() const { return FFoneMotorista_Specified; }
  const std::string& Tipo() const { return FTipo; }
  void SetTipo(const std::string& value) { FTipo = value; FTipo_Specified = true; }
  bool Tipo_Specified() const { return FTipo_Specified; }
  ::keldo::TXSDecimal* Peso() const { return FPeso; }
  // Peso, Valor and Cubagem are decimal pointers that the setters store without copying. No total
  // is computed from the Entregas list.
  void SetPeso(::keldo::TXSDecimal* value) { FPeso = value; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; }
  ::keldo::TXSDecimal* Cubagem() const { return FCubagem; }
  void SetCubagem(::keldo::TXSDecimal* value) { FCubagem = value; }
  // ViagemPrioritaria is an int, not a bool, with a default of 0. Any int value is accepted.
  int ViagemPrioritaria() const { return FViagemPrioritaria; }
  void SetViagemPrioritaria(int value) { FViagemPrioritaria = value; }
  const ::keldo::WSIntegracaoRavex::ArrayOfEntrega& Entregas() const { return FEntregas; }
  // The setter moves the stop vector in and raises its flag. Passing an lvalue copies the
  // pointers, so two vectors would share the same Entrega objects.
  void SetEntregas(::keldo::WSIntegracaoRavex::ArrayOfEntrega value) { FEntregas = std::move(value); FEntregas_Specified = true; }
  bool Entregas_Specified() const { return FEntregas_Specified; }
  const std::string& NumeroOrdemCarregamento() const { return FNumeroOrdemCarregamento; }
  void SetNumeroOrdemCarregamento(const std::string& value) { FNumeroOrdemCarregamento = value; FNumeroOrdemCarregamento_Specified = true; }
  bool NumeroOrdemCarregamento_Specified() const { return FNumeroOrdemCarregamento_Specified; }
  // QtdCaixas is set independently of the per-stop and per-note QtdCaixas counts. No code sums
  // them, so they can disagree.
  int QtdCaixas() const { return FQtdCaixas; }
  void SetQtdCaixas(int value) { FQtdCaixas = value; }
  // PossuiOrdemEspecial is a bool defaulting to false and is not derived from the OrdemEspecial
  // values of the trip's notas fiscais.
  bool PossuiOrdemEspecial() const { return FPossuiOrdemEspecial; }
  void SetPossuiOrdemEspecial(bool value) { FPossuiOrdemEspecial = value; }
  ::keldo::TXSDateTime* InicioCarregamento() const { return FInicioCarregamento; }
  // InicioCarregamento, FimCarregamento and InicioPreFrio are unflagged date pointers. Each setter
  // only reassigns its pointer, and no ordering is checked.
  void SetInicioCarregamento(::keldo::TXSDateTime* value) { FInicioCarregamento = value; }
  ::keldo::TXSDateTime* FimCarregamento() const { return FFimCarregamento; }
  void SetFimCarregamento(::keldo::TXSDateTime* value) { FFimCarregamento = value; }
  ::keldo::TXSDateTime* InicioPreFrio() const { return FInicioPreFrio; }
  void SetInicioPreFrio(::keldo::TXSDateTime* value) { FInicioPreFrio = value; }

 private:
  std::string FIdentificador;
  bool FIdentificador_Specified = false;
  ::keldo::TXSDateTime* FEstimativaInicio = nullptr;
  ::keldo::TXSDateTime* FEstimativaFim = nullptr;
  int FIdCliente = 0;
  int FIdEmbarcador = 0;
  int FIdUnidade = 0;
  std::string FCNPJUnidade;
  bool FCNPJUnidade_Specified = false;
  int FIdCooperativa = 0;
  int FIdTransportadora = 0;
  std::string FCodigoOrigem;
  bool FCodigoOrigem_Specified = false;
  std::string FOrigem;
  bool FOrigem_Specified = false;
  std::string FCodigoDestino;
  bool FCodigoDestino_Specified = false;
  std::string FDestino;
  bool FDestino_Specified = false;
  int FTemperaturaMinima = 0;
  int FTemperaturaMaxima = 0;
  std::string FProduto;
  bool FProduto_Specified = false;
  std::string FObservacoes;
  bool FObservacoes_Specified = false;
  std::string FMotorista;
  bool FMotorista_Specified = false;
  std::string FPlaca;
  bool FPlaca_Specified = false;
  std::string FFoneMotorista;
  bool FFoneMotorista_Specified = false;
  std::string FTipo;
  bool FTipo_Specified = false;
  ::keldo::TXSDecimal* FPeso = nullptr;
  ::keldo::TXSDecimal* FValor = nullptr;
  ::keldo::TXSDecimal* FCubagem = nullptr;
  int FViagemPrioritaria = 0;
  ::keldo::WSIntegracaoRavex::ArrayOfEntrega FEntregas;
  bool FEntregas_Specified = false;
  std::string FNumeroOrdemCarregamento;
  bool FNumeroOrdemCarregamento_Specified = false;
  int FQtdCaixas = 0;
  bool FPossuiOrdemEspecial = false;
  ::keldo::TXSDateTime* FInicioCarregamento = nullptr;
  ::keldo::TXSDateTime* FFimCarregamento = nullptr;
  ::keldo::TXSDateTime* FInicioPreFrio = nullptr;
};

// Anomalia is one element of the ArrayOfAnomalia that RetornarAnomalias returns. It carries
// motive, sector, area, user, operator, trip and note identifiers, and a list of ItemAnomalia. Its
// members largely overlap RetornoDevolucao, but it adds sector, area, user and operator fields, an
// accounting-return bool, and items of a different class.
class Anomalia : public ::keldo::TRemotable {
 public:
  Anomalia() = default;
  // The class declares a destructor and holds a vector of raw ItemAnomalia pointers. Destroying
  // the vector itself does not destroy the items.
  ~Anomalia() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Anomalia; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Anomalia; }
  bool IsStored(std::size_t property_index) const override;

  // TipoRetorno is an int defaulting to 0 with no flag, so a zero TipoRetorno cannot be told from
  // an unset one.
  int TipoRetorno() const { return FTipoRetorno; }
  void SetTipoRetorno(int value) { FTipoRetorno = value; }
  // SenhaControle is an ordinary flagged string. The setter copies the text and raises the flag.
  const std::string& SenhaControle() const { return FSenhaControle; }
  void SetSenhaControle(const std::string& value) { FSenhaControle = value; FSenhaControle_Specified = true; }
  bool SenhaControle_Specified() const { return FSenhaControle_Specified; }
  // CodigoMotivo and Motivo are separate strings, with no lookup tying the text to the code.
  const std::string& CodigoMotivo() const { return FCodigoMotivo; }
  void SetCodigoMotivo(const std::string& value) { FCodigoMotivo = value; FCodigoMotivo_Specified = true; }
  bool CodigoMotivo_Specified() const { return FCodigoMotivo_Specified; }
  const std::string& Motivo() const { return FMotivo; }
  void SetMotivo(const std::string& value) { FMotivo = value; FMotivo_Specified = true; }
  bool Motivo_Specified() const { return FMotivo_Specified; }
  // IdSetor and IdArea are ints beside the Setor and Area strings. Each pair is set independently,
  // and the ints default to 0.
  int IdSetor() const { return FIdSetor; }
  void SetIdSetor(int value) { FIdSetor = value; }
  const std::string& Setor() const { return FSetor; }
  void SetSetor(const std::string& value) { FSetor = value; FSetor_Specified = true; }
  bool Setor_Specified() const { return FSetor_Specified; }
  int IdArea() const { return FIdArea; }
  void SetIdArea(int value) { FIdArea = value; }
  const std::string& Area() const { return FArea; }
  void SetArea(const std::string& value) { FArea = value; FArea_Specified = true; }
  bool Area_Specified() const { return FArea_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  // IdUsuario and IdOperador default to 0 with no flag. LoginUsuario and Operador below are their
  // string counterparts and are not kept in step with them.
  int IdUsuario() const { return FIdUsuario; }
  void SetIdUsuario(int value) { FIdUsuario = value; }
  int IdOperador() const { return FIdOperador; }
  void SetIdOperador(int value) { FIdOperador = value; }
  const std::string& LoginUsuario() const { return FLoginUsuario; }
  void SetLoginUsuario(const std::string& value) { FLoginUsuario = value; FLoginUsuario_Specified = true; }
  bool LoginUsuario_Specified() const { return FLoginUsuario_Specified; }
  const std::string& Operador() const { return FOperador; }
  void SetOperador(const std::string& value) { FOperador = value; FOperador_Specified = true; }
  bool Operador_Specified() const { return FOperador_Specified; }
  // NumeroViagem is a string while IdViagem below is an int. Both are kept and neither is derived
  // from the other.
  const std::string& NumeroViagem() const { return FNumeroViagem; }
  void SetNumeroViagem(const std::string& value) { FNumeroViagem = value; FNumeroViagem_Specified = true; }
  bool NumeroViagem_Specified() const { return FNumeroViagem_Specified; }
  const std::string& CNPJUnidade() const { return FCNPJUnidade; }
  void SetCNPJUnidade(const std::string& value) { FCNPJUnidade = value; FCNPJUnidade_Specified = true; }
  bool CNPJUnidade_Specified() const { return FCNPJUnidade_Specified; }
  // NumeroNF and SerieNF are both strings here, unlike NotaEntregue where Serie is an int.
  const std::string& NumeroNF() const { return FNumeroNF; }
  void SetNumeroNF(const std::string& value) { FNumeroNF = value; FNumeroNF_Specified = true; }
  bool NumeroNF_Specified() const { return FNumeroNF_Specified; }
  const std::string& SerieNF() const { return FSerieNF; }
  void SetSerieNF(const std::string& value) { FSerieNF = value; FSerieNF_Specified = true; }
  bool SerieNF_Specified() const { return FSerieNF_Specified; }
  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  bool Placa_Specified() const { return FPlaca_Specified; }
  int IdViagem() const { return FIdViagem; }
  void SetIdViagem(int value) { FIdViagem = value; }
  // DevolucaoContabil is a bool defaulting to false, so an anomaly read without this field set
  // looks like a non-accounting return.
  bool DevolucaoContabil() const { return FDevolucaoContabil; }
  void SetDevolucaoContabil(bool value) { FDevolucaoContabil = value; }
  const ::keldo::WSIntegracaoRavex::ArrayOfItemAnomalia& ItensDevolvidos() const { return FItensDevolvidos; }
  // The setter moves the item vector in and raises the flag even when the vector is empty. Only
  // ItemAnomalia pointers fit here, not ItemDevolucao.
  void SetItensDevolvidos(::keldo::WSIntegracaoRavex::ArrayOfItemAnomalia value) { FItensDevolvidos = std::move(value); FItensDevolvidos_Specified = true; }
  bool ItensDevolvidos_Specified() const { return FItensDevolvidos_Specified; }

 private:
  int FTipoRetorno = 0;
  std::string FSenhaControle;
  bool FSenhaControle_Specified = false;
  std::string FCodigoMotivo;
  bool FCodigoMotivo_Specified = false;
  std::string FMotivo;
  bool FMotivo_Specified = false;
  int FIdSetor = 0;
  std::string FSetor;
  bool FSetor_Specified = false;
  int FIdArea = 0;
  std::string FArea;
  bool FArea_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  int FIdUsuario = 0;
  int FIdOperador = 0;
  std::string FLoginUsuario;
  bool FLoginUsuario_Specified = false;
  std::string FOperador;
  bool FOperador_Specified = false;
  std::string FNumeroViagem;
  bool FNumeroViagem_Specified = false;
  std::string FCNPJUnidade;
  bool FCNPJUnidade_Specified = false;
  std::string FNumeroNF;
  bool FNumeroNF_Specified = false;
  std::string FSerieNF;
  bool FSerieNF_Specified = false;
  std::string FPlaca;
  bool FPlaca_Specified = false;
  int FIdViagem = 0;
  bool FDevolucaoContabil = false;
  ::keldo::WSIntegracaoRavex::ArrayOfItemAnomalia FItensDevolvidos;
  bool FItensDevolvidos_Specified = false;
};

// CoordenadaRoteiro is one point of a RoteiroViagem: latitude and longitude decimal pointers plus
// the int Orderm. It carries no flags, so null coordinates and an Orderm of 0 are what an unset
// point reads as.
class CoordenadaRoteiro : public ::keldo::TRemotable {
 public:
  CoordenadaRoteiro() = default;
  // The class declares a destructor and holds two raw decimal pointers that the setters only
  // reassign.
  ~CoordenadaRoteiro() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CoordenadaRoteiro; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CoordenadaRoteiro; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDecimal* Latitude() const { return FLatitude; }
  // SetLatitude and SetLongitude store the caller's pointers unchecked, so values outside
  // geographic ranges are accepted.
  void SetLatitude(::keldo::TXSDecimal* value) { FLatitude = value; }
  ::keldo::TXSDecimal* Longitude() const { return FLongitude; }
  void SetLongitude(::keldo::TXSDecimal* value) { FLongitude = value; }
  // Orderm is an int kept per point. Nothing here checks that it matches the point's position in
  // the Coordenadas vector or that values are unique.
  int Orderm() const { return FOrderm; }
  void SetOrderm(int value) { FOrderm = value; }

 private:
  ::keldo::TXSDecimal* FLatitude = nullptr;
  ::keldo::TXSDecimal* FLongitude = nullptr;
  int FOrderm = 0;
};

// Indicadores is one element of the ArrayOfIndicadores from ConsultaIndicadores. It holds an int
// TripId, six decimal pointers and an optional Motivo text. Its only flag belongs to Motivo, so a
// null decimal is the only sign that an indicator is absent.
class Indicadores : public ::keldo::TRemotable {
 public:
  Indicadores() = default;
  ~Indicadores() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Indicadores; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Indicadores; }
  bool IsStored(std::size_t property_index) const override;

  // TripId defaults to 0 without a flag and is unrelated in type to the string Identificador used
  // by the trip classes.
  int TripId() const { return FTripId; }
  void SetTripId(int value) { FTripId = value; }
  ::keldo::TXSDecimal* EfetividadeNF() const { return FEfetividadeNF; }
  // Each decimal setter stores the pointer as given, so the Indicadores object and the caller
  // share that TXSDecimal.
  void SetEfetividadeNF(::keldo::TXSDecimal* value) { FEfetividadeNF = value; }
  ::keldo::TXSDecimal* Devolucao() const { return FDevolucao; }
  void SetDevolucao(::keldo::TXSDecimal* value) { FDevolucao = value; }
  ::keldo::TXSDecimal* Reentrega() const { return FReentrega; }
  void SetReentrega(::keldo::TXSDecimal* value) { FReentrega = value; }
  ::keldo::TXSDecimal* ViagensAprovadasFrio() const { return FViagensAprovadasFrio; }
  void SetViagensAprovadasFrio(::keldo::TXSDecimal* value) { FViagensAprovadasFrio = value; }
  ::keldo::TXSDecimal* Homologacao() const { return FHomologacao; }
  void SetHomologacao(::keldo::TXSDecimal* value) { FHomologacao = value; }
  ::keldo::TXSDecimal* Largada() const { return FLargada; }
  void SetLargada(::keldo::TXSDecimal* value) { FLargada = value; }
  // Motivo is the one flagged member. An empty string that was explicitly set still counts as
  // specified.
  const std::string& Motivo() const { return FMotivo; }
  void SetMotivo(const std::string& value) { FMotivo = value; FMotivo_Specified = true; }
  bool Motivo_Specified() const { return FMotivo_Specified; }

 private:
  int FTripId = 0;
  ::keldo::TXSDecimal* FEfetividadeNF = nullptr;
  ::keldo::TXSDecimal* FDevolucao = nullptr;
  ::keldo::TXSDecimal* FReentrega = nullptr;
  ::keldo::TXSDecimal* FViagensAprovadasFrio = nullptr;
  ::keldo::TXSDecimal* FHomologacao = nullptr;
  ::keldo::TXSDecimal* FLargada = nullptr;
  std::string FMotivo;
  bool FMotivo_Specified = false;
};

// RoteiroViagem is the route sent through ImportarRoteiroViagem: a trip Identificador, a Placa, an
// ordered vector of CoordenadaRoteiro pointers and Observacoes, each flagged separately.
class RoteiroViagem : public ::keldo::TRemotable {
 public:
  RoteiroViagem() = default;
  // The class declares a destructor and holds a vector of raw coordinate pointers that
  // SetCoordenadas replaces wholesale.
  ~RoteiroViagem() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RoteiroViagem; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RoteiroViagem; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Identificador() const { return FIdentificador; }
  void SetIdentificador(const std::string& value) { FIdentificador = value; FIdentificador_Specified = true; }
  bool Identificador_Specified() const { return FIdentificador_Specified; }
  // Placa is copied verbatim, so spacing and case are kept exactly as the caller passed them.
  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  bool Placa_Specified() const { return FPlaca_Specified; }
  const ::keldo::WSIntegracaoRavex::ArrayOfCoordenadaRoteiro& Coordenadas() const { return FCoordenadas; }
  // The setter moves the coordinates in and raises the flag. An empty vector is stored as
  // specified and empty, which differs from never calling the setter.
  void SetCoordenadas(::keldo::WSIntegracaoRavex::ArrayOfCoordenadaRoteiro value) { FCoordenadas = std::move(value); FCoordenadas_Specified = true; }
  bool Coordenadas_Specified() const { return FCoordenadas_Specified; }
  const std::string& Observacoes() const { return FObservacoes; }
  void SetObservacoes(const std::string& value) { FObservacoes = value; FObservacoes_Specified = true; }
  bool Observacoes_Specified() const { return FObservacoes_Specified; }

 private:
  std::string FIdentificador;
  bool FIdentificador_Specified = false;
  std::string FPlaca;
  bool FPlaca_Specified = false;
  ::keldo::WSIntegracaoRavex::ArrayOfCoordenadaRoteiro FCoordenadas;
  bool FCoordenadas_Specified = false;
  std::string FObservacoes;
  bool FObservacoes_Specified = false;
};

// ViagemPlanejada is the planned trip sent through ImportarViagemPlanejada. It holds int
// identifiers and counts, dates, decimal totals, flagged strings and an ArrayOfEntregaPlanejada.
// Totals and counts are stored as given and not computed from the entries.
class ViagemPlanejada : public ::keldo::TRemotable {
 public:
  ViagemPlanejada() = default;
  // The class declares a destructor and holds seven raw pointers and a vector of raw pointers.
  ~ViagemPlanejada() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ViagemPlanejada; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ViagemPlanejada; }
  bool IsStored(std::size_t property_index) const override;

  // Id is an int, 0 by default, alongside the string Identificador. Both can be set or left unset
  // independently.
  int Id() const { return FId; }
  void SetId(int value) { FId = value; }
  const std::string& Identificador() const { return FIdentificador; }
  void SetIdentificador(const std::string& value) { FIdentificador = value; FIdentificador_Specified = true; }
  bool Identificador_Specified() const { return FIdentificador_Specified; }
  ::keldo::TXSDateTime* DataCriacao() const { return FDataCriacao; }
  // DataCriacao, DataEstimada and DataConfirmacao are unflagged date pointers. A null pointer
  // means absent, and nothing orders them.
  void SetDataCriacao(::keldo::TXSDateTime* value) { FDataCriacao = value; }
  ::keldo::TXSDateTime* DataEstimada() const { return FDataEstimada; }
  void SetDataEstimada(::keldo::TXSDateTime* value) { FDataEstimada = value; }
  const std::string& CodigoRota() const { return FCodigoRota; }
  void SetCodigoRota(const std::string& value) { FCodigoRota = value; FCodigoRota_Specified = true; }
  bool CodigoRota_Specified() const { return FCodigoRota_Specified; }
  // IdVeiculo is an int with no flag. The plate travels separately in Placa, with no check that
  // the two agree.
  int IdVeiculo() const { return FIdVeiculo; }
  void SetIdVeiculo(int value) { FIdVeiculo = value; }
  ::keldo::TXSDecimal* PesoTotal() const { return FPesoTotal; }
  // PesoTotal, PesoLiquidoTotal, CubagemTotal and ValorTotal are decimal pointers. None is
  // recomputed from the Entregas, so totals and entry values can differ.
  void SetPesoTotal(::keldo::TXSDecimal* value) { FPesoTotal = value; }
  ::keldo::TXSDecimal* PesoLiquidoTotal() const { return FPesoLiquidoTotal; }
  void SetPesoLiquidoTotal(::keldo::TXSDecimal* value) { FPesoLiquidoTotal = value; }
  ::keldo::TXSDecimal* CubagemTotal() const { return FCubagemTotal; }
  void SetCubagemTotal(::keldo::TXSDecimal* value) { FCubagemTotal = value; }
  ::keldo::TXSDecimal* ValorTotal() const { return FValorTotal; }
  void SetValorTotal(::keldo::TXSDecimal* value) { FValorTotal = value; }
  int QtdCaixas() const { return FQtdCaixas; }
  void SetQtdCaixas(int value) { FQtdCaixas = value; }
  // QtdEntregas is not tied to Entregas().size(). Setting three entries and leaving QtdEntregas at
  // 0 stores exactly that.
  int QtdEntregas() const { return FQtdEntregas; }
  void SetQtdEntregas(int value) { FQtdEntregas = value; }
  ::keldo::TXSDateTime* DataConfirmacao() const { return FDataConfirmacao; }
  void SetDataConfirmacao(::keldo::TXSDateTime* value) { FDataConfirmacao = value; }
  const std::string& Observacoes() const { return FObservacoes; }
  void SetObservacoes(const std::string& value) { FObservacoes = value; FObservacoes_Specified = true; }
  bool Observacoes_Specified() const { return FObservacoes_Specified; }
  int IdEmbarcador() const { return FIdEmbarcador; }
  void SetIdEmbarcador(int value) { FIdEmbarcador = value; }
  int IdUnidade() const { return FIdUnidade; }
  void SetIdUnidade(int value) { FIdUnidade = value; }
  int IdCooperativa() const { return FIdCooperativa; }
  void SetIdCooperativa(int value) { FIdCooperativa = value; }
  int IdTransportadora() const { return FIdTransportadora; }
  void SetIdTransportadora(int value) { FIdTransportadora = value; }
  // Status is an int defaulting to 0 with no flag, so an unset status and status 0 look the same.
  int Status() const { return FStatus; }
  void SetStatus(int value) { FStatus = value; }
  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  bool Placa_Specified() const { return FPlaca_Specified; }
  const std::string& CNPJUnidade() const { return FCNPJUnidade; }
  void SetCNPJUnidade(const std::string& value) { FCNPJUnidade = value; FCNPJUnidade_Specified = true; }
  bool CNPJUnidade_Specified() const { return FCNPJUnidade_Specified; }
  // OrdemEmbarque and Doca are flagged strings copied verbatim, so any text is accepted.
  const std::string& OrdemEmbarque() const { return FOrdemEmbarque; }
  void SetOrdemEmbarque(const std::string& value) { FOrdemEmbarque = value; FOrdemEmbarque_Specified = true; }
  bool OrdemEmbarque_Specified() const { return FOrdemEmbarque_Specified; }
  const std::string& Doca() const { return FDoca; }
  void SetDoca(const std::string& value) { FDoca = value; FDoca_Specified = true; }
  bool Doca_Specified() const { return FDoca_Specified; }
  const ::keldo::WSIntegracaoRavex::ArrayOfEntregaPlanejada& Entregas() const { return FEntregas; }
  // The setter moves the vector in and raises its flag. The EntregaPlanejada objects are shared
  // with any other vector holding the same pointers.
  void SetEntregas(::keldo::WSIntegracaoRavex::ArrayOfEntregaPlanejada value) { FEntregas = std::move(value); FEntregas_Specified = true; }
  bool Entregas_Specified() const { return FEntregas_Specified; }

 private:
  int FId = 0;
  std::string FIdentificador;
  bool FIdentificador_Specified = false;
  ::keldo::TXSDateTime* FDataCriacao = nullptr;
  ::keldo::TXSDateTime* FDataEstimada = nullptr;
  std::string FCodigoRota;
  bool FCodigoRota_Specified = false;
  int FIdVeiculo = 0;
  ::keldo::TXSDecimal* FPesoTotal = nullptr;
  ::keldo::TXSDecimal* FPesoLiquidoTotal = nullptr;
  ::keldo::TXSDecimal* FCubagemTotal = nullptr;
  ::keldo::TXSDecimal* FValorTotal = nullptr;
  int FQtdCaixas = 0;
  int FQtdEntregas = 0;
  ::keldo::TXSDateTime* FDataConfirmacao = nullptr;
  std::string FObservacoes;
  bool FObservacoes_Specified = false;
  int FIdEmbarcador = 0;
  int FIdUnidade = 0;
  int FIdCooperativa = 0;
  int FIdTransportadora = 0;
  int FStatus = 0;
  std::string FPlaca;
  bool FPlaca_Specified = false;
  std::string FCNPJUnidade;
  bool FCNPJUnidade_Specified = false;
  std::string FOrdemEmbarque;
  bool FOrdemEmbarque_Specified = false;
  std::string FDoca;
  bool FDoca_Specified = false;
  ::keldo::WSIntegracaoRavex::ArrayOfEntregaPlanejada FEntregas;
  bool FEntregas_Specified = false;
};

// EntregaPlanejada is one planned stop within ViagemPlanejada::Entregas. It holds int identifiers
// and counters, decimal totals, dates, a client code and notes. Only the two strings carry
// specified flags.
class EntregaPlanejada : public ::keldo::TRemotable {
 public:
  EntregaPlanejada() = default;
  // The class declares a destructor and holds six raw pointers that the setters only reassign.
  ~EntregaPlanejada() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::EntregaPlanejada; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EntregaPlanejada; }
  bool IsStored(std::size_t property_index) const override;

  int Id() const { return FId; }
  void SetId(int value) { FId = value; }
  ::keldo::TXSDateTime* DataCriacao() const { return FDataCriacao; }
  void SetDataCriacao(::keldo::TXSDateTime* value) { FDataCriacao = value; }
  const std::string& CodigoCliente() const { return FCodigoCliente; }
  void SetCodigoCliente(const std::string& value) { FCodigoCliente = value; FCodigoCliente_Specified = true; }
  bool CodigoCliente_Specified() const { return FCodigoCliente_Specified; }
  // IdReferencia is an int defaulting to 0 with no flag. It is kept beside the string
  // CodigoCliente with no link between them.
  int IdReferencia() const { return FIdReferencia; }
  void SetIdReferencia(int value) { FIdReferencia = value; }
  ::keldo::TXSDecimal* PesoTotal() const { return FPesoTotal; }
  // The per-stop totals are decimal pointers. They are not summed into the planned trip's totals.
  void SetPesoTotal(::keldo::TXSDecimal* value) { FPesoTotal = value; }
  ::keldo::TXSDecimal* PesoLiquidoTotal() const { return FPesoLiquidoTotal; }
  void SetPesoLiquidoTotal(::keldo::TXSDecimal* value) { FPesoLiquidoTotal = value; }
  ::keldo::TXSDecimal* CubagemTotal() const { return FCubagemTotal; }
  void SetCubagemTotal(::keldo::TXSDecimal* value) { FCubagemTotal = value; }
  ::keldo::TXSDecimal* ValorTotal() const { return FValorTotal; }
  void SetValorTotal(::keldo::TXSDecimal* value) { FValorTotal = value; }
  int QtdCaixas() const { return FQtdCaixas; }
  void SetQtdCaixas(int value) { FQtdCaixas = value; }
  // Sequencia is an int with no uniqueness or range check, so two stops can share a sequence
  // number.
  int Sequencia() const { return FSequencia; }
  void SetSequencia(int value) { FSequencia = value; }
  const std::string& Observacoes() const { return FObservacoes; }
  void SetObservacoes(const std::string& value) { FObservacoes = value; FObservacoes_Specified = true; }
  bool Observacoes_Specified() const { return FObservacoes_Specified; }
  // Status is an int defaulting to 0, independent of the planned trip's own Status.
  int Status() const { return FStatus; }
  void SetStatus(int value) { FStatus = value; }
  ::keldo::TXSDateTime* EstimativaInicio() const { return FEstimativaInicio; }
  // EstimativaInicio and EstimativaFim are unflagged and unordered. Null is the only way to leave
  // one out.
  void SetEstimativaInicio(::keldo::TXSDateTime* value) { FEstimativaInicio = value; }
  ::keldo::TXSDateTime* EstimativaFim() const { return FEstimativaFim; }
  void SetEstimativaFim(::keldo::TXSDateTime* value) { FEstimativaFim = value; }

 private:
  int FId = 0;
  ::keldo::TXSDateTime* FDataCriacao = nullptr;
  std::string FCodigoCliente;
  bool FCodigoCliente_Specified = false;
  int FIdReferencia = 0;
  ::keldo::TXSDecimal* FPesoTotal = nullptr;
  ::keldo::TXSDecimal* FPesoLiquidoTotal = nullptr;
  ::keldo::TXSDecimal* FCubagemTotal = nullptr;
  ::keldo::TXSDecimal* FValorTotal = nullptr;
  int FQtdCaixas = 0;
  int FSequencia = 0;
  std::string FObservacoes;
  bool FObservacoes_Specified = false;
  int FStatus = 0;
  ::keldo::TXSDateTime* FEstimativaInicio = nullptr;
  ::keldo::TXSDateTime* FEstimativaFim = nullptr;
};

// StatusVeiculo2 is the vehicle status that the SOAP RetornarStatusVeiculo and
// ConsultarPlacaDisponivel return. It holds a flagged Placa, a flagged Status string and an int
// CodigoStatus. It has no pointer members and declares no destructor.
class StatusVeiculo2 : public ::keldo::TRemotable {
 public:
  StatusVeiculo2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::StatusVeiculo2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::StatusVeiculo2; }
  // IsStored is inherited unchanged by StatusVeiculo, so both answer identically for each property
  // index.
  bool IsStored(std::size_t property_index) const override;

  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  bool Placa_Specified() const { return FPlaca_Specified; }
  // Status is a string while CodigoStatus is an int. Nothing keeps the text matched to the code.
  const std::string& Status() const { return FStatus; }
  void SetStatus(const std::string& value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }
  // CodigoStatus defaults to 0 without a flag, so an unset code reads as 0.
  int CodigoStatus() const { return FCodigoStatus; }
  void SetCodigoStatus(int value) { FCodigoStatus = value; }

 private:
  std::string FPlaca;
  bool FPlaca_Specified = false;
  std::string FStatus;
  bool FStatus_Specified = false;
  int FCodigoStatus = 0;
};

// This subclass is returned by the plain-HTTP status and plate operations. It differs from
// StatusVeiculo2 only in its type record.
class StatusVeiculo : public StatusVeiculo2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::StatusVeiculo; }
  const ::keldo::TypeInfo& ClassType() const override { return info::StatusVeiculo; }
};

// ItemAnomalia is one returned item inside Anomalia::ItensDevolvidos. It holds a code, three
// decimal pointers for quantity and weights, return note and series strings, and motive, sector
// and area fields that repeat the enclosing anomaly's. It has no value or volume fields, unlike
// ItemDevolucao.
class ItemAnomalia : public ::keldo::TRemotable {
 public:
  ItemAnomalia() = default;
  // The class declares a destructor and holds three raw decimal pointers that the setters only
  // reassign.
  ~ItemAnomalia() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ItemAnomalia; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ItemAnomalia; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  ::keldo::TXSDecimal* QtdeDevolvida() const { return FQtdeDevolvida; }
  // QtdeDevolvida, PesoBrutoDevolvido and PesoLiquidoDevolvido are decimal pointers kept as given.
  // Nothing checks that the net weight stays at or below the gross weight.
  void SetQtdeDevolvida(::keldo::TXSDecimal* value) { FQtdeDevolvida = value; }
  ::keldo::TXSDecimal* PesoBrutoDevolvido() const { return FPesoBrutoDevolvido; }
  void SetPesoBrutoDevolvido(::keldo::TXSDecimal* value) { FPesoBrutoDevolvido = value; }
  ::keldo::TXSDecimal* PesoLiquidoDevolvido() const { return FPesoLiquidoDevolvido; }
  void SetPesoLiquidoDevolvido(::keldo::TXSDecimal* value) { FPesoLiquidoDevolvido = value; }
  // NFDevolucao and SerieNFDevolucao are independent flagged strings. Either can be set without
  // the other.
  const std::string& NFDevolucao() const { return FNFDevolucao; }
  void SetNFDevolucao(const std::string& value) { FNFDevolucao = value; FNFDevolucao_Specified = true; }
  bool NFDevolucao_Specified() const { return FNFDevolucao_Specified; }
  const std::string& SerieNFDevolucao() const { return FSerieNFDevolucao; }
  void SetSerieNFDevolucao(const std::string& value) { FSerieNFDevolucao = value; FSerieNFDevolucao_Specified = true; }
  bool SerieNFDevolucao_Specified() const { return FSerieNFDevolucao_Specified; }
  const std::string& CodigoMotivo() const { return FCodigoMotivo; }
  void SetCodigoMotivo(const std::string& value) { FCodigoMotivo = value; FCodigoMotivo_Specified = true; }
  bool CodigoMotivo_Specified() const { return FCodigoMotivo_Specified; }
  const std::string& Motivo() const { return FMotivo; }
  void SetMotivo(const std::string& value) { FMotivo = value; FMotivo_Specified = true; }
  bool Motivo_Specified() const { return FMotivo_Specified; }
  // IdSetor and IdArea default to 0 and are not checked against the enclosing Anomalia's values,
  // so an item can name a different sector.
  int IdSetor() const { return FIdSetor; }
  void SetIdSetor(int value) { FIdSetor = value; }
  const std::string& Setor() const { return FSetor; }
  void SetSetor(const std::string& value) { FSetor = value; FSetor_Specified = true; }
  bool Setor_Specified() const { return FSetor_Specified; }
  int IdArea() const { return FIdArea; }
  void SetIdArea(int value) { FIdArea = value; }
  const std::string& Area() const { return FArea; }
  void SetArea(const std::string& value) { FArea = value; FArea_Specified = true; }
  bool Area_Specified() const { return FArea_Specified; }

 private:
  std::string FCodigo;
  bool FCodigo_Specified = false;
  ::keldo::TXSDecimal* FQtdeDevolvida = nullptr;
  ::keldo::TXSDecimal* FPesoBrutoDevolvido = nullptr;
  ::keldo::TXSDecimal* FPesoLiquidoDevolvido = nullptr;
  std::string FNFDevolucao;
  bool FNFDevolucao_Specified = false;
  std::string FSerieNFDevolucao;
  bool FSerieNFDevolucao_Specified = false;
  std::string FCodigoMotivo;
  bool FCodigoMotivo_Specified = false;
  std::string FMotivo;
  bool FMotivo_Specified = false;
  int FIdSetor = 0;
  std::string FSetor;
  bool FSetor_Specified = false;
  int FIdArea = 0;
  std::string FArea;
  bool FArea_Specified = false;
};

// NotaEntregue is one element of the ArrayOfNotaEntregue from RetornarNFsEntregues: a delivered
// note with trip, plate, number, series, delivery dates and operator. Inside the class the
// NotaFiscal member is a string that hides the NotaFiscal class.
class NotaEntregue : public ::keldo::TRemotable {
 public:
  NotaEntregue() = default;
  // The class declares a destructor and holds two raw date pointers.
  ~NotaEntregue() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaEntregue; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaEntregue; }
  bool IsStored(std::size_t property_index) const override;

  // Identificador is a string and IdViagem is an int. Both may identify the trip, and nothing ties
  // them together here.
  const std::string& Identificador() const { return FIdentificador; }
  void SetIdentificador(const std::string& value) { FIdentificador = value; FIdentificador_Specified = true; }
  bool Identificador_Specified() const { return FIdentificador_Specified; }
  int IdViagem() const { return FIdViagem; }
  void SetIdViagem(int value) { FIdViagem = value; }
  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  bool Placa_Specified() const { return FPlaca_Specified; }
  // This member is a plain flagged string, not a NotaFiscal object. It holds the note's number as
  // text.
  const std::string& NotaFiscal() const { return FNotaFiscal; }
  void SetNotaFiscal(const std::string& value) { FNotaFiscal = value; FNotaFiscal_Specified = true; }
  bool NotaFiscal_Specified() const { return FNotaFiscal_Specified; }
  // Serie is an int here but a string in Anomalia and RetornoDevolucao, so callers matching
  // records across those types must convert.
  int Serie() const { return FSerie; }
  void SetSerie(int value) { FSerie = value; }
  ::keldo::TXSDateTime* InicioEntrega() const { return FInicioEntrega; }
  // InicioEntrega and ConclusaoEntrega are unflagged pointers with no ordering check. A note still
  // in progress can leave ConclusaoEntrega null.
  void SetInicioEntrega(::keldo::TXSDateTime* value) { FInicioEntrega = value; }
  ::keldo::TXSDateTime* ConclusaoEntrega() const { return FConclusaoEntrega; }
  void SetConclusaoEntrega(::keldo::TXSDateTime* value) { FConclusaoEntrega = value; }
  // EntregaManual is a bool defaulting to false, so an unset value reads as not manual.
  bool EntregaManual() const { return FEntregaManual; }
  void SetEntregaManual(bool value) { FEntregaManual = value; }
  // IdOperador is an int defaulting to 0, kept beside the flagged Operador string with no link
  // between them.
  int IdOperador() const { return FIdOperador; }
  void SetIdOperador(int value) { FIdOperador = value; }
  const std::string& Operador() const { return FOperador; }
  void SetOperador(const std::string& value) { FOperador = value; FOperador_Specified = true; }
  bool Operador_Specified() const { return FOperador_Specified; }

 private:
  std::string FIdentificador;
  bool FIdentificador_Specified = false;
  int FIdViagem = 0;
  std::string FPlaca;
  bool FPlaca_Specified = false;
  std::string FNotaFiscal;
  bool FNotaFiscal_Specified = false;
  int FSerie = 0;
  ::keldo::TXSDateTime* FInicioEntrega = nullptr;
  ::keldo::TXSDateTime* FConclusaoEntrega = nullptr;
  bool FEntregaManual = false;
  int FIdOperador = 0;
  std::string FOperador;
  bool FOperador_Specified = false;
};

// Pessoa is the person record sent through ImportarVendedor, ImportarGerente, ImportarSupervisor
// and ImportarPromotor. It holds six flagged strings and no pointers, so it declares no destructor
// and its copies are independent.
class Pessoa : public ::keldo::TRemotable {
 public:
  Pessoa() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pessoa; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pessoa; }
  bool IsStored(std::size_t property_index) const override;

  // Cargo is a free string. The operation a Pessoa is sent through, not this field, is what places
  // it in one of the four roles.
  const std::string& Cargo() const { return FCargo; }
  void SetCargo(const std::string& value) { FCargo = value; FCargo_Specified = true; }
  bool Cargo_Specified() const { return FCargo_Specified; }
  const std::string& Celular() const { return FCelular; }
  void SetCelular(const std::string& value) { FCelular = value; FCelular_Specified = true; }
  bool Celular_Specified() const { return FCelular_Specified; }
  // Codigo is copied verbatim. Two Pessoa objects with the same Codigo are not merged or rejected
  // here.
  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Email() const { return FEmail; }
  void SetEmail(const std::string& value) { FEmail = value; FEmail_Specified = true; }
  bool Email_Specified() const { return FEmail_Specified; }
  const std::string& Fone() const { return FFone; }
  void SetFone(const std::string& value) { FFone = value; FFone_Specified = true; }
  bool Fone_Specified() const { return FFone_Specified; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }

 private:
  std::string FCargo;
  bool FCargo_Specified = false;
  std::string FCelular;
  bool FCelular_Specified = false;
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FEmail;
  bool FEmail_Specified = false;
  std::string FFone;
  bool FFone_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
};

// Motorista is the driver record sent through ImportarMotorista: flagged personal and licence
// strings, five unflagged date pointers, an Ativo bool and an int TempoServico.
class Motorista : public ::keldo::TRemotable {
 public:
  Motorista() = default;
  // The class declares a destructor and holds five raw date pointers that the setters only
  // reassign.
  ~Motorista() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Motorista; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Motorista; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Apelido() const { return FApelido; }
  void SetApelido(const std::string& value) { FApelido = value; FApelido_Specified = true; }
  bool Apelido_Specified() const { return FApelido_Specified; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }
  const std::string& Endereco() const { return FEndereco; }
  void SetEndereco(const std::string& value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  const std::string& Complemento() const { return FComplemento; }
  void SetComplemento(const std::string& value) { FComplemento = value; FComplemento_Specified = true; }
  bool Complemento_Specified() const { return FComplemento_Specified; }
  const std::string& Cep() const { return FCep; }
  void SetCep(const std::string& value) { FCep = value; FCep_Specified = true; }
  bool Cep_Specified() const { return FCep_Specified; }
  const std::string& Cidade() const { return FCidade; }
  void SetCidade(const std::string& value) { FCidade = value; FCidade_Specified = true; }
  bool Cidade_Specified() const { return FCidade_Specified; }
  const std::string& Estado() const { return FEstado; }
  void SetEstado(const std::string& value) { FEstado = value; FEstado_Specified = true; }
  bool Estado_Specified() const { return FEstado_Specified; }
  const std::string& RG() const { return FRG; }
  void SetRG(const std::string& value) { FRG = value; FRG_Specified = true; }
  bool RG_Specified() const { return FRG_Specified; }
  // CPF, RG and CNH are kept as strings, so leading zeros in numeric identifiers survive as given.
  const std::string& CPF() const { return FCPF; }
  void SetCPF(const std::string& value) { FCPF = value; FCPF_Specified = true; }
  bool CPF_Specified() const { return FCPF_Specified; }
  const std::string& CNH() const { return FCNH; }
  void SetCNH(const std::string& value) { FCNH = value; FCNH_Specified = true; }
  bool CNH_Specified() const { return FCNH_Specified; }
  const std::string& Categoria() const { return FCategoria; }
  void SetCategoria(const std::string& value) { FCategoria = value; FCategoria_Specified = true; }
  bool Categoria_Specified() const { return FCategoria_Specified; }
  const std::string& TelefoneCasa() const { return FTelefoneCasa; }
  void SetTelefoneCasa(const std::string& value) { FTelefoneCasa = value; FTelefoneCasa_Specified = true; }
  bool TelefoneCasa_Specified() const { return FTelefoneCasa_Specified; }
  const std::string& Celular() const { return FCelular; }
  void SetCelular(const std::string& value) { FCelular = value; FCelular_Specified = true; }
  bool Celular_Specified() const { return FCelular_Specified; }
  const std::string& Email() const { return FEmail; }
  void SetEmail(const std::string& value) { FEmail = value; FEmail_Specified = true; }
  bool Email_Specified() const { return FEmail_Specified; }
  ::keldo::TXSDateTime* DataAdmissao() const { return FDataAdmissao; }
  // DataAdmissao and DataDemissao are not compared. A dismissal date before admission is stored as
  // given, and a null pointer means none.
  void SetDataAdmissao(::keldo::TXSDateTime* value) { FDataAdmissao = value; }
  ::keldo::TXSDateTime* DataDemissao() const { return FDataDemissao; }
  void SetDataDemissao(::keldo::TXSDateTime* value) { FDataDemissao = value; }
  // Ativo defaults to false, so a driver imported without calling SetAtivo reads as inactive.
  bool Ativo() const { return FAtivo; }
  void SetAtivo(bool value) { FAtivo = value; }
  ::keldo::TXSDateTime* LicencaMotoristaVencimento() const { return FLicencaMotoristaVencimento; }
  // LicencaMotoristaVencimento, DataLicenca and DataValidadeCNH are three separate date pointers.
  // None is derived from another.
  void SetLicencaMotoristaVencimento(::keldo::TXSDateTime* value) { FLicencaMotoristaVencimento = value; }
  ::keldo::TXSDateTime* DataLicenca() const { return FDataLicenca; }
  void SetDataLicenca(::keldo::TXSDateTime* value) { FDataLicenca = value; }
  const std::string& NomePai() const { return FNomePai; }
  void SetNomePai(const std::string& value) { FNomePai = value; FNomePai_Specified = true; }
  bool NomePai_Specified() const { return FNomePai_Specified; }
  const std::string& NomeMae() const { return FNomeMae; }
  void SetNomeMae(const std::string& value) { FNomeMae = value; FNomeMae_Specified = true; }
  bool NomeMae_Specified() const { return FNomeMae_Specified; }
  // TempoServico is an int defaulting to 0 with no flag and is not computed from the admission
  // date.
  int TempoServico() const { return FTempoServico; }
  void SetTempoServico(int value) { FTempoServico = value; }
  ::keldo::TXSDateTime* DataValidadeCNH() const { return FDataValidadeCNH; }
  void SetDataValidadeCNH(::keldo::TXSDateTime* value) { FDataValidadeCNH = value; }
  const std::string& TelefoneTrabalho() const { return FTelefoneTrabalho; }
  void SetTelefoneTrabalho(const std::string& value) { FTelefoneTrabalho = value; FTelefoneTrabalho_Specified = true; }
  bool TelefoneTrabalho_Specified() const { return FTelefoneTrabalho_Specified; }

 private:
  std::string FApelido;
  bool FApelido_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
  std::string FEndereco;
  bool FEndereco_Specified = false;
  std::string FComplemento;
  bool FComplemento_Specified = false;
  std::string FCep;
  bool FCep_Specified = false;
  std::string FCidade;
  bool FCidade_Specified = false;
  std::string FEstado;
  bool FEstado_Specified = false;
  std::string FRG;
  bool FRG_Specified = false;
  std::string FCPF;
  bool FCPF_Specified = false;
  std::string FCNH;
  bool FCNH_Specified = false;
  std::string FCategoria;
  bool FCategoria_Specified = false;
  std::string FTelefoneCasa;
  bool FTelefoneCasa_Specified = false;
  std::string FCelular;
  bool FCelular_Specified = false;
  std::string FEmail;
  bool FEmail_Specified = false;
  ::keldo::TXSDateTime* FDataAdmissao = nullptr;
  ::keldo::TXSDateTime* FDataDemissao = nullptr;
  bool FAtivo = false;
  ::keldo::TXSDateTime* FLicencaMotoristaVencimento = nullptr;
  ::keldo::TXSDateTime* FDataLicenca = nullptr;
  std::string FNomePai;
  bool FNomePai_Specified = false;
  std::string FNomeMae;
  bool FNomeMae_Specified = false;
  int FTempoServico = 0;
  ::keldo::TXSDateTime* FDataValidadeCNH = nullptr;
  std::string FTelefoneTrabalho;
  bool FTelefoneTrabalho_Specified = false;
};

// Item is one line of a NotaFiscal: an 8-bit sequence, flagged code, description, unit and lot
// strings, seven decimal pointers for quantity, value, weights and volume, two date pointers and
// an int shelf-life count.
class Item : public ::keldo::TRemotable {
 public:
  Item() = default;
  // The class declares a destructor and holds nine raw pointers that the setters only reassign.
  ~Item() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Item; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Item; }
  bool IsStored(std::size_t property_index) const override;

  // Sequencia is std::uint8_t, so it ranges from 0 to 255. On common platforms that type is
  // unsigned char, and streaming it writes a character rather than its number.
  std::uint8_t Sequencia() const { return FSequencia; }
  // Passing an int converts it modulo 256: SetSequencia(300) stores 44, and SetSequencia(-1)
  // stores 255. Notes with more than 256 items therefore repeat sequence values.
  void SetSequencia(std::uint8_t value) { FSequencia = value; }
  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  // Unidade is a flagged string describing the item's unit. It is unrelated to the bool Unidade of
  // Transportadora.
  const std::string& Unidade() const { return FUnidade; }
  void SetUnidade(const std::string& value) { FUnidade = value; FUnidade_Specified = true; }
  bool Unidade_Specified() const { return FUnidade_Specified; }
  ::keldo::TXSDecimal* Quantidade() const { return FQuantidade; }
  // Quantidade, ValorUnitario and the weight pointers are independent. PesoTotalBruto is not
  // computed as Quantidade times PesoUnitario.
  void SetQuantidade(::keldo::TXSDecimal* value) { FQuantidade = value; }
  ::keldo::TXSDecimal* ValorUnitario() const { return FValorUnitario; }
  void SetValorUnitario(::keldo::TXSDecimal* value) { FValorUnitario = value; }
  ::keldo::TXSDecimal* PesoUnitario() const { return FPesoUnitario; }
  void SetPesoUnitario(::keldo::TXSDecimal* value) { FPesoUnitario = value; }
  ::keldo::TXSDecimal* PesoTotalBruto() const { return FPesoTotalBruto; }
  void SetPesoTotalBruto(::keldo::TXSDecimal* value) { FPesoTotalBruto = value; }
  ::keldo::TXSDecimal* PesoTotalLiquido() const { return FPesoTotalLiquido; }
  void SetPesoTotalLiquido(::keldo::TXSDecimal* value) { FPesoTotalLiquido = value; }
  ::keldo::TXSDecimal* PesoLiquidoUnitario() const { return FPesoLiquidoUnitario; }
  void SetPesoLiquidoUnitario(::keldo::TXSDecimal* value) { FPesoLiquidoUnitario = value; }
  ::keldo::TXSDecimal* CubagemUnitaria() const { return FCubagemUnitaria; }
  void SetCubagemUnitaria(::keldo::TXSDecimal* value) { FCubagemUnitaria = value; }
  const std::string& Lote() const { return FLote; }
  void SetLote(const std::string& value) { FLote = value; FLote_Specified = true; }
  bool Lote_Specified() const { return FLote_Specified; }
  ::keldo::TXSDateTime* ValidoAte() const { return FValidoAte; }
  // ValidoAte and FabricadoEm are unflagged date pointers. DiasValidade below is stored separately
  // and not derived from them.
  void SetValidoAte(::keldo::TXSDateTime* value) { FValidoAte = value; }
  ::keldo::TXSDateTime* FabricadoEm() const { return FFabricadoEm; }
  void SetFabricadoEm(::keldo::TXSDateTime* value) { FFabricadoEm = value; }
  // DiasValidade defaults to 0 with no flag, so unset and zero days cannot be distinguished.
  int DiasValidade() const { return FDiasValidade; }
  void SetDiasValidade(int value) { FDiasValidade = value; }

 private:
  std::uint8_t FSequencia = 0;
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  std::string FUnidade;
  bool FUnidade_Specified = false;
  ::keldo::TXSDecimal* FQuantidade = nullptr;
  ::keldo::TXSDecimal* FValorUnitario = nullptr;
  ::keldo::TXSDecimal* FPesoUnitario = nullptr;
  ::keldo::TXSDecimal* FPesoTotalBruto = nullptr;
  ::keldo::TXSDecimal* FPesoTotalLiquido = nullptr;
  ::keldo::TXSDecimal* FPesoLiquidoUnitario = nullptr;
  ::keldo::TXSDecimal* FCubagemUnitaria = nullptr;
  std::string FLote;
  bool FLote_Specified = false;
  ::keldo::TXSDateTime* FValidoAte = nullptr;
  ::keldo::TXSDateTime* FFabricadoEm = nullptr;
  int FDiasValidade = 0;
};

// Entrega is one stop in Viagem::Entregas, with a 16-bit sequence, codes, coordinates, estimates,
// weight, volume and value, address strings, a list of notas fiscais, counts and four
// receiving-window strings.
class Entrega : public ::keldo::TRemotable {
 public:
  Entrega() = default;
  // The class declares a destructor and holds seven raw pointers and a vector of raw NotaFiscal
  // pointers.
  ~Entrega() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Entrega; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Entrega; }
  bool IsStored(std::size_t property_index) const override;

  // Sequencia is std::int16_t, ranging from -32768 to 32767.
  std::int16_t Sequencia() const { return FSequencia; }
  // An int argument is converted modulo 65536 under the C++20 rules this code relies on through
  // std::span. For example, SetSequencia(40000) stores -25536.
  void SetSequencia(std::int16_t value) { FSequencia = value; }
  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  // Codigo and Referencia are separate flagged strings, and the notes carry their own Referencia.
  // Nothing links these values.
  const std::string& Referencia() const { return FReferencia; }
  void SetReferencia(const std::string& value) { FReferencia = value; FReferencia_Specified = true; }
  bool Referencia_Specified() const { return FReferencia_Specified; }
  ::keldo::TXSDecimal* Latitude() const { return FLatitude; }
  // Latitude and Longitude are decimal pointers, not checked against geographic ranges or against
  // Cliente coordinates.
  void SetLatitude(::keldo::TXSDecimal* value) { FLatitude = value; }
  ::keldo::TXSDecimal* Longitude() const { return FLongitude; }
  void SetLongitude(::keldo::TXSDecimal* value) { FLongitude = value; }
  ::keldo::TXSDateTime* EstimativaInicio() const { return FEstimativaInicio; }
  void SetEstimativaInicio(::keldo::TXSDateTime* value) { FEstimativaInicio = value; }
  ::keldo::TXSDateTime* EstimativaFim() const { return FEstimativaFim; }
  void SetEstimativaFim(::keldo::TXSDateTime* value) { FEstimativaFim = value; }
  ::keldo::TXSDecimal* Peso() const { return FPeso; }
  // Peso, Cubagem and Valor are per-stop values. They are not summed from the notes or into the
  // trip's totals.
  void SetPeso(::keldo::TXSDecimal* value) { FPeso = value; }
  ::keldo::TXSDecimal* Cubagem() const { return FCubagem; }
  void SetCubagem(::keldo::TXSDecimal* value) { FCubagem = value; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; }
  const std::string& Endereco() const { return FEndereco; }
  void SetEndereco(const std::string& value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  const std::string& Bairro() const { return FBairro; }
  void SetBairro(const std::string& value) { FBairro = value; FBairro_Specified = true; }
  bool Bairro_Specified() const { return FBairro_Specified; }
  const std::string& Cidade() const { return FCidade; }
  void SetCidade(const std::string& value) { FCidade = value; FCidade_Specified = true; }
  bool Cidade_Specified() const { return FCidade_Specified; }
  const std::string& TipoCliente() const { return FTipoCliente; }
  void SetTipoCliente(const std::string& value) { FTipoCliente = value; FTipoCliente_Specified = true; }
  bool TipoCliente_Specified() const { return FTipoCliente_Specified; }
  const ::keldo::WSIntegracaoRavex::ArrayOfNotaFiscal& NotasFiscais() const { return FNotasFiscais; }
  // The setter moves the note vector in and raises its flag. An empty vector marks the list as
  // specified with no notes.
  void SetNotasFiscais(::keldo::WSIntegracaoRavex::ArrayOfNotaFiscal value) { FNotasFiscais = std::move(value); FNotasFiscais_Specified = true; }
  bool NotasFiscais_Specified() const { return FNotasFiscais_Specified; }
  // QtdCaixas and TempoEntrega are ints defaulting to 0 without flags. TempoEntrega's unit is not
  // stated by this code.
  int QtdCaixas() const { return FQtdCaixas; }
  void SetQtdCaixas(int value) { FQtdCaixas = value; }
  int TempoEntrega() const { return FTempoEntrega; }
  void SetTempoEntrega(int value) { FTempoEntrega = value; }
  // The four receiving-window members are free strings, so their format is not checked and a start
  // later than its end is accepted.
  const std::string& IniRecebManha() const { return FIniRecebManha; }
  void SetIniRecebManha(const std::string& value) { FIniRecebManha = value; FIniRecebManha_Specified = true; }
  bool IniRecebManha_Specified() const { return FIniRecebManha_Specified; }
  const std::string& FimRecebManha() const { return FFimRecebManha; }
  void SetFimRecebManha(const std::string& value) { FFimRecebManha = value; FFimRecebManha_Specified = true; }
  bool FimRecebManha_Specified() const { return FFimRecebManha_Specified; }
  const std::string& IniRecebTarde() const { return FIniRecebTarde; }
  void SetIniRecebTarde(const std::string& value) { FIniRecebTarde = value; FIniRecebTarde_Specified = true; }
  bool IniRecebTarde_Specified() const { return FIniRecebTarde_Specified; }
  const std::string& FimRecebTarde() const { return FFimRecebTarde; }
  void SetFimRecebTarde(const std::string& value) { FFimRecebTarde = value; FFimRecebTarde_Specified = true; }
  bool FimRecebTarde_Specified() const { return FFimRecebTarde_Specified; }

 private:
  std::int16_t FSequencia = 0;
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FReferencia;
  bool FReferencia_Specified = false;
  ::keldo::TXSDecimal* FLatitude = nullptr;
  ::keldo::TXSDecimal* FLongitude = nullptr;
  ::keldo::TXSDateTime* FEstimativaInicio = nullptr;
  ::keldo::TXSDateTime* FEstimativaFim = nullptr;
  ::keldo::TXSDecimal* FPeso = nullptr;
  ::keldo::TXSDecimal* FCubagem = nullptr;
  ::keldo::TXSDecimal* FValor = nullptr;
  std::string FEndereco;
  bool FEndereco_Specified = false;
  std::string FBairro;
  bool FBairro_Specified = false;
  std::string FCidade;
  bool FCidade_Specified = false;
  std::string FTipoCliente;
  bool FTipoCliente_Specified = false;
  ::keldo::WSIntegracaoRavex::ArrayOfNotaFiscal FNotasFiscais;
  bool FNotasFiscais_Specified = false;
  int FQtdCaixas = 0;
  int FTempoEntrega = 0;
  std::string FIniRecebManha;
  bool FIniRecebManha_Specified = false;
  std::string FFimRecebManha;
  bool FFimRecebManha_Specified = false;
  std::string FIniRecebTarde;
  bool FIniRecebTarde_Specified = false;
  std::string FFimRecebTarde;
  bool FFimRecebTarde_Specified = false;
};

// NotaFiscal is one note within Entrega::NotasFiscais. It holds a 16-bit sequence, number and
// operation strings, dates, four decimal pointers, codes and contact strings for the seller,
// promoter, supervisor and manager roles, an item list and order fields. Only strings and the item
// list carry flags.
class NotaFiscal : public ::keldo::TRemotable {
 public:
  NotaFiscal() = default;
  // The class declares a destructor and holds six raw pointers and a vector of raw Item pointers.
  ~NotaFiscal() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaFiscal; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaFiscal; }
  bool IsStored(std::size_t property_index) const override;

  // Sequencia follows the same int16_t range and conversion rule as Entrega::Sequencia.
  std::int16_t Sequencia() const { return FSequencia; }
  void SetSequencia(std::int16_t value) { FSequencia = value; }
  // Numero is a string while Serie below is an int. A note's number keeps any leading zeros the
  // caller gives.
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  int Serie() const { return FSerie; }
  void SetSerie(int value) { FSerie = value; }
  // TipoOperacao is a free flagged string with no fixed set of accepted values in this code.
  const std::string& TipoOperacao() const { return FTipoOperacao; }
  void SetTipoOperacao(const std::string& value) { FTipoOperacao = value; FTipoOperacao_Specified = true; }
  bool TipoOperacao_Specified() const { return FTipoOperacao_Specified; }
  const std::string& Referencia() const { return FReferencia; }
  void SetReferencia(const std::string& value) { FReferencia = value; FReferencia_Specified = true; }
  bool Referencia_Specified() const { return FReferencia_Specified; }
  ::keldo::TXSDateTime* EstimativaInicio() const { return FEstimativaInicio; }
  void SetEstimativaInicio(::keldo::TXSDateTime* value) { FEstimativaInicio = value; }
  ::keldo::TXSDateTime* EstimativaFim() const { return FEstimativaFim; }
  void SetEstimativaFim(::keldo::TXSDateTime* value) { FEstimativaFim = value; }
  ::keldo::TXSDecimal* Peso() const { return FPeso; }
  // Peso and PesoLiquido are independent decimal pointers and are not recomputed from the items.
  void SetPeso(::keldo::TXSDecimal* value) { FPeso = value; }
  ::keldo::TXSDecimal* PesoLiquido() const { return FPesoLiquido; }
  void SetPesoLiquido(::keldo::TXSDecimal* value) { FPesoLiquido = value; }
  ::keldo::TXSDecimal* Cubagem() const { return FCubagem; }
  void SetCubagem(::keldo::TXSDecimal* value) { FCubagem = value; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; }
  const std::string& Observacoes() const { return FObservacoes; }
  void SetObservacoes(const std::string& value) { FObservacoes = value; FObservacoes_Specified = true; }
  bool Observacoes_Specified() const { return FObservacoes_Specified; }
  // Each role has both a Codigo field and an Id field, all strings and all flagged. Nothing ties
  // the code to the id or the name to either.
  const std::string& CodigoVendedor() const { return FCodigoVendedor; }
  void SetCodigoVendedor(const std::string& value) { FCodigoVendedor = value; FCodigoVendedor_Specified = true; }
  bool CodigoVendedor_Specified() const { return FCodigoVendedor_Specified; }
  const std::string& CodigoPromotor() const { return FCodigoPromotor; }
  void SetCodigoPromotor(const std::string& value) { FCodigoPromotor = value; FCodigoPromotor_Specified = true; }
  bool CodigoPromotor_Specified() const { return FCodigoPromotor_Specified; }
  const std::string& CodigoSupervisor() const { return FCodigoSupervisor; }
  void SetCodigoSupervisor(const std::string& value) { FCodigoSupervisor = value; FCodigoSupervisor_Specified = true; }
  bool CodigoSupervisor_Specified() const { return FCodigoSupervisor_Specified; }
  const std::string& CodigoGerente() const { return FCodigoGerente; }
  void SetCodigoGerente(const std::string& value) { FCodigoGerente = value; FCodigoGerente_Specified = true; }
  bool CodigoGerente_Specified() const { return FCodigoGerente_Specified; }
  // IdVendedor is a string here, while the trip classes use ints for their identifiers.
  const std::string& IdVendedor() const { return FIdVendedor; }
  void SetIdVendedor(const std::string& value) { FIdVendedor = value; FIdVendedor_Specified = true; }
  bool IdVendedor_Specified() const { return FIdVendedor_Specified; }
  const std::string& NomeVendedor() const { return FNomeVendedor; }
  void SetNomeVendedor(const std::string& value) { FNomeVendedor = value; FNomeVendedor_Specified = true; }
  bool NomeVendedor_Specified() const { return FNomeVendedor_Specified; }
  const std::string& FoneVendedor() const { return FFoneVendedor; }
  void SetFoneVendedor(const std::string& value) { FFoneVendedor = value; FFoneVendedor_Specified = true; }
  bool FoneVendedor_Specified() const { return FFoneVendedor_Specified; }
  const std::string& EmailVendedor() const { return FEmailVendedor; }
  void SetEmailVendedor(const std::string& value) { FEmailVendedor = value; FEmailVendedor_Specified = true; }
  bool EmailVendedor_Specified() const { return FEmailVendedor_Specified; }
  const std::string& NomeSupervisor() const { return FNomeSupervisor; }
  void SetNomeSupervisor(const std::string& value) { FNomeSupervisor = value; FNomeSupervisor_Specified = true; }
  bool NomeSupervisor_Specified() const { return FNomeSupervisor_Specified; }
  const std::string& FoneSupervisor() const { return FFoneSupervisor; }
  void SetFoneSupervisor(const std::string& value) { FFoneSupervisor = value; FFoneSupervisor_Specified = true; }
  bool FoneSupervisor_Specified() const { return FFoneSupervisor_Specified; }
  const std::string& EmailSupervisor() const { return FEmailSupervisor; }
  void SetEmailSupervisor(const std::string& value) { FEmailSupervisor = value; FEmailSupervisor_Specified = true; }
  bool EmailSupervisor_Specified() const { return FEmailSupervisor_Specified; }
  const std::string& IdPromotor() const { return FIdPromotor; }
  void SetIdPromotor(const std::string& value) { FIdPromotor = value; FIdPromotor_Specified = true; }
  bool IdPromotor_Specified() const { return FIdPromotor_Specified; }
  const std::string& NomePromotor() const { return FNomePromotor; }
  void SetNomePromotor(const std::string& value) { FNomePromotor = value; FNomePromotor_Specified = true; }
  bool NomePromotor_Specified() const { return FNomePromotor_Specified; }
  const std::string& FonePromotor() const { return FFonePromotor; }
  void SetFonePromotor(const std::string& value) { FFonePromotor = value; FFonePromotor_Specified = true; }
  bool FonePromotor_Specified() const { return FFonePromotor_Specified; }
  const std::string& EmailPromotor() const { return FEmailPromotor; }
  void SetEmailPromotor(const std::string& value) { FEmailPromotor = value; FEmailPromotor_Specified = true; }
  bool EmailPromotor_Specified() const { return FEmailPromotor_Specified; }
  const std::string& IdGerente() const { return FIdGerente; }
  void SetIdGerente(const std::string& value) { FIdGerente = value; FIdGerente_Specified = true; }
  bool IdGerente_Specified() const { return FIdGerente_Specified; }
  const std::string& NomeGerente() const { return FNomeGerente; }
  void SetNomeGerente(const std::string& value) { FNomeGerente = value; FNomeGerente_Specified = true; }
  bool NomeGerente_Specified() const { return FNomeGerente_Specified; }
  const std::string& FoneGerente() const { return FFoneGerente; }
  void SetFoneGerente(const std::string& value) { FFoneGerente = value; FFoneGerente_Specified = true; }
  bool FoneGerente_Specified() const { return FFoneGerente_Specified; }
  const std::string& EmailGerente() const { return FEmailGerente; }
  void SetEmailGerente(const std::string& value) { FEmailGerente = value; FEmailGerente_Specified = true; }
  bool EmailGerente_Specified() const { return FEmailGerente_Specified; }
  const ::keldo::WSIntegracaoRavex::ArrayOfItem& Itens() const { return FItens; }
  // The setter moves the item vector in and raises the flag. Item pointers are shared with any
  // other vector built from the same objects.
  void SetItens(::keldo::WSIntegracaoRavex::ArrayOfItem value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // DivisaoEmpresarial is an int defaulting to 0 without a flag.
  int DivisaoEmpresarial() const { return FDivisaoEmpresarial; }
  void SetDivisaoEmpresarial(int value) { FDivisaoEmpresarial = value; }
  // NumeroOrdem is a flagged string while NumeroPedido below is an int. Both are kept, and neither
  // is derived from the other.
  const std::string& NumeroOrdem() const { return FNumeroOrdem; }
  void SetNumeroOrdem(const std::string& value) { FNumeroOrdem = value; FNumeroOrdem_Specified = true; }
  bool NumeroOrdem_Specified() const { return FNumeroOrdem_Specified; }
  // QtdCaixas is per note and is not summed into the stop's or the trip's counts.
  int QtdCaixas() const { return FQtdCaixas; }
  void SetQtdCaixas(int value) { FQtdCaixas = value; }
  // OrdemEspecial defaults to false. The trip's PossuiOrdemEspecial is not derived from it.
  bool OrdemEspecial() const { return FOrdemEspecial; }
  void SetOrdemEspecial(bool value) { FOrdemEspecial = value; }
  int NumeroPedido() const { return FNumeroPedido; }
  void SetNumeroPedido(int value) { FNumeroPedido = value; }

 private:
  std::int16_t FSequencia = 0;
  std::string FNumero;
  bool FNumero_Specified = false;
  int FSerie = 0;
  std::string FTipoOperacao;
  bool FTipoOperacao_Specified = false;
  std::string FReferencia;
  bool FReferencia_Specified = false;
  ::keldo::TXSDateTime* FEstimativaInicio = nullptr;
  ::keldo::TXSDateTime* FEstimativaFim = nullptr;
  ::keldo::TXSDecimal* FPeso = nullptr;
  ::keldo::TXSDecimal* FPesoLiquido = nullptr;
  ::keldo::TXSDecimal* FCubagem = nullptr;
  ::keldo::TXSDecimal* FValor = nullptr;
  std::string FObservacoes;
  bool FObservacoes_Specified = false;
  std::string FCodigoVendedor;
  bool FCodigoVendedor_Specified = false;
  std::string FCodigoPromotor;
  bool FCodigoPromotor_Specified = false;
  std::string FCodigoSupervisor;
  bool FCodigoSupervisor_Specified = false;
  std::string FCodigoGerente;
  bool FCodigoGerente_Specified = false;
  std::string FIdVendedor;
  bool FIdVendedor_Specified = false;
  std::string FNomeVendedor;
  bool FNomeVendedor_Specified = false;
  std::string FFoneVendedor;
  bool FFoneVendedor_Specified = false;
  std::string FEmailVendedor;
  bool FEmailVendedor_Specified = false;
  std::string FNomeSupervisor;
  bool FNomeSupervisor_Specified = false;
  std::string FFoneSupervisor;
  bool FFoneSupervisor_Specified = false;
  std::string FEmailSupervisor;
  bool FEmailSupervisor_Specified = false;
  std::string FIdPromotor;
  bool FIdPromotor_Specified = false;
  std::string FNomePromotor;
  bool FNomePromotor_Specified = false;
  std::string FFonePromotor;
  bool FFonePromotor_Specified = false;
  std::string FEmailPromotor;
  bool FEmailPromotor_Specified = false;
  std::string FIdGerente;
  bool FIdGerente_Specified = false;
  std::string FNomeGerente;
  bool FNomeGerente_Specified = false;
  std::string FFoneGerente;
  bool FFoneGerente_Specified = false;
  std::string FEmailGerente;
  bool FEmailGerente_Specified = false;
  ::keldo::WSIntegracaoRavex::ArrayOfItem FItens;
  bool FItens_Specified = false;
  int FDivisaoEmpresarial = 0;
  std::string FNumeroOrdem;
  bool FNumeroOrdem_Specified = false;
  int FQtdCaixas = 0;
  bool FOrdemEspecial = false;
  int FNumeroPedido = 0;
};

// RetornoDevolucao is one element of the ArrayOfRetornoDevolucao from RetornarViagemDevolucao:
// motive, trip, unit, note and plate fields plus a list of ItemDevolucao. Its members are a subset
// of Anomalia's with a different item class.
class RetornoDevolucao : public ::keldo::TRemotable {
 public:
  RetornoDevolucao() = default;
  // The class declares a destructor and holds a vector of raw ItemDevolucao pointers.
  ~RetornoDevolucao() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoDevolucao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoDevolucao; }
  bool IsStored(std::size_t property_index) const override;

  // TipoRetorno is an int defaulting to 0 with no flag, the same rule as in Anomalia.
  int TipoRetorno() const { return FTipoRetorno; }
  void SetTipoRetorno(int value) { FTipoRetorno = value; }
  const std::string& SenhaControle() const { return FSenhaControle; }
  void SetSenhaControle(const std::string& value) { FSenhaControle = value; FSenhaControle_Specified = true; }
  bool SenhaControle_Specified() const { return FSenhaControle_Specified; }
  const std::string& CodigoMotivo() const { return FCodigoMotivo; }
  void SetCodigoMotivo(const std::string& value) { FCodigoMotivo = value; FCodigoMotivo_Specified = true; }
  bool CodigoMotivo_Specified() const { return FCodigoMotivo_Specified; }
  const std::string& Motivo() const { return FMotivo; }
  void SetMotivo(const std::string& value) { FMotivo = value; FMotivo_Specified = true; }
  bool Motivo_Specified() const { return FMotivo_Specified; }
  // NumeroViagem is a string and IdViagem is an int, stored side by side with no consistency
  // check.
  const std::string& NumeroViagem() const { return FNumeroViagem; }
  void SetNumeroViagem(const std::string& value) { FNumeroViagem = value; FNumeroViagem_Specified = true; }
  bool NumeroViagem_Specified() const { return FNumeroViagem_Specified; }
  const std::string& CNPJUnidade() const { return FCNPJUnidade; }
  void SetCNPJUnidade(const std::string& value) { FCNPJUnidade = value; FCNPJUnidade_Specified = true; }
  bool CNPJUnidade_Specified() const { return FCNPJUnidade_Specified; }
  const std::string& NumeroNF() const { return FNumeroNF; }
  void SetNumeroNF(const std::string& value) { FNumeroNF = value; FNumeroNF_Specified = true; }
  bool NumeroNF_Specified() const { return FNumeroNF_Specified; }
  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  bool Placa_Specified() const { return FPlaca_Specified; }
  int IdViagem() const { return FIdViagem; }
  void SetIdViagem(int value) { FIdViagem = value; }
  const ::keldo::WSIntegracaoRavex::ArrayOfItemDevolucao& ItensDevolvidos() const { return FItensDevolvidos; }
  // Only ItemDevolucao pointers fit here. The setter raises the flag even for an empty vector.
  void SetItensDevolvidos(::keldo::WSIntegracaoRavex::ArrayOfItemDevolucao value) { FItensDevolvidos = std::move(value); FItensDevolvidos_Specified = true; }
  bool ItensDevolvidos_Specified() const { return FItensDevolvidos_Specified; }

 private:
  int FTipoRetorno = 0;
  std::string FSenhaControle;
  bool FSenhaControle_Specified = false;
  std::string FCodigoMotivo;
  bool FCodigoMotivo_Specified = false;
  std::string FMotivo;
  bool FMotivo_Specified = false;
  std::string FNumeroViagem;
  bool FNumeroViagem_Specified = false;
  std::string FCNPJUnidade;
  bool FCNPJUnidade_Specified = false;
  std::string FNumeroNF;
  bool FNumeroNF_Specified = false;
  std::string FPlaca;
  bool FPlaca_Specified = false;
  int FIdViagem = 0;
  ::keldo::WSIntegracaoRavex::ArrayOfItemDevolucao FItensDevolvidos;
  bool FItensDevolvidos_Specified = false;
};

// ItemDevolucao is one item in RetornoDevolucao::ItensDevolvidos: a code, five decimal pointers
// for quantity, value, weights and volume, and return note and series strings.
class ItemDevolucao : public ::keldo::TRemotable {
 public:
  ItemDevolucao() = default;
  // The class declares a destructor and holds five raw decimal pointers.
  ~ItemDevolucao() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ItemDevolucao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ItemDevolucao; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  ::keldo::TXSDecimal* QtdeDevolvida() const { return FQtdeDevolvida; }
  void SetQtdeDevolvida(::keldo::TXSDecimal* value) { FQtdeDevolvida = value; }
  ::keldo::TXSDecimal* ValorDevolvido() const { return FValorDevolvido; }
  // ValorDevolvido has no counterpart in ItemAnomalia, so converting between the two item classes
  // loses this value.
  void SetValorDevolvido(::keldo::TXSDecimal* value) { FValorDevolvido = value; }
  ::keldo::TXSDecimal* PesoBrutoDevolvido() const { return FPesoBrutoDevolvido; }
  void SetPesoBrutoDevolvido(::keldo::TXSDecimal* value) { FPesoBrutoDevolvido = value; }
  ::keldo::TXSDecimal* PesoLiquidoDevolvido() const { return FPesoLiquidoDevolvido; }
  void SetPesoLiquidoDevolvido(::keldo::TXSDecimal* value) { FPesoLiquidoDevolvido = value; }
  ::keldo::TXSDecimal* CubagemDevolida() const { return FCubagemDevolida; }
  // The name is spelled CubagemDevolida. The setter stores the pointer with no flag, so null means
  // absent.
  void SetCubagemDevolida(::keldo::TXSDecimal* value) { FCubagemDevolida = value; }
  const std::string& NFDevolucao() const { return FNFDevolucao; }
  void SetNFDevolucao(const std::string& value) { FNFDevolucao = value; FNFDevolucao_Specified = true; }
  bool NFDevolucao_Specified() const { return FNFDevolucao_Specified; }
  // SerieNFDevolucao is a flagged string, independent of NFDevolucao.
  const std::string& SerieNFDevolucao() const { return FSerieNFDevolucao; }
  void SetSerieNFDevolucao(const std::string& value) { FSerieNFDevolucao = value; FSerieNFDevolucao_Specified = true; }
  bool SerieNFDevolucao_Specified() const { return FSerieNFDevolucao_Specified; }

 private:
  std::string FCodigo;
  bool FCodigo_Specified = false;
  ::keldo::TXSDecimal* FQtdeDevolvida = nullptr;
  ::keldo::TXSDecimal* FValorDevolvido = nullptr;
  ::keldo::TXSDecimal* FPesoBrutoDevolvido = nullptr;
  ::keldo::TXSDecimal* FPesoLiquidoDevolvido = nullptr;
  ::keldo::TXSDecimal* FCubagemDevolida = nullptr;
  std::string FNFDevolucao;
  bool FNFDevolucao_Specified = false;
  std::string FSerieNFDevolucao;
  bool FSerieNFDevolucao_Specified = false;
};

// Cliente is the client record sent through ImportarCliente: two decimal coordinate pointers and
// eight flagged strings for name, city, code, address, email, phone, postal code and district.
class Cliente : public ::keldo::TRemotable {
 public:
  Cliente() = default;
  // The class declares a destructor and holds two raw decimal pointers, Latitude and Longitude.
  ~Cliente() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Cliente; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Cliente; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDecimal* Latitude() const { return FLatitude; }
  // Coordinates are stored as the caller's pointers without a range check. Null means the client
  // has no coordinates.
  void SetLatitude(::keldo::TXSDecimal* value) { FLatitude = value; }
  ::keldo::TXSDecimal* Longitude() const { return FLongitude; }
  void SetLongitude(::keldo::TXSDecimal* value) { FLongitude = value; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }
  const std::string& Cidade() const { return FCidade; }
  void SetCidade(const std::string& value) { FCidade = value; FCidade_Specified = true; }
  bool Cidade_Specified() const { return FCidade_Specified; }
  // Codigo is copied verbatim. Two Cliente objects with equal codes are not detected here.
  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Endereco() const { return FEndereco; }
  void SetEndereco(const std::string& value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  const std::string& Email() const { return FEmail; }
  void SetEmail(const std::string& value) { FEmail = value; FEmail_Specified = true; }
  bool Email_Specified() const { return FEmail_Specified; }
  const std::string& Telefone() const { return FTelefone; }
  void SetTelefone(const std::string& value) { FTelefone = value; FTelefone_Specified = true; }
  bool Telefone_Specified() const { return FTelefone_Specified; }
  // Cep is a string, so leading zeros and punctuation are kept exactly as passed.
  const std::string& Cep() const { return FCep; }
  void SetCep(const std::string& value) { FCep = value; FCep_Specified = true; }
  bool Cep_Specified() const { return FCep_Specified; }
  const std::string& Bairro() const { return FBairro; }
  void SetBairro(const std::string& value) { FBairro = value; FBairro_Specified = true; }
  bool Bairro_Specified() const { return FBairro_Specified; }

 private:
  ::keldo::TXSDecimal* FLatitude = nullptr;
  ::keldo::TXSDecimal* FLongitude = nullptr;
  std::string FNome;
  bool FNome_Specified = false;
  std::string FCidade;
  bool FCidade_Specified = false;
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FEndereco;
  bool FEndereco_Specified = false;
  std::string FEmail;
  bool FEmail_Specified = false;
  std::string FTelefone;
  bool FTelefone_Specified = false;
  std::string FCep;
  bool FCep_Specified = false;
  std::string FBairro;
  bool FBairro_Specified = false;
};

// Transportadora is the carrier record sent through ImportarTransportadora: flagged identity,
// address and contact strings and two bools. It has no pointer members and declares no destructor.
class Transportadora : public ::keldo::TRemotable {
 public:
  Transportadora() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Transportadora; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Transportadora; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }
  const std::string& NomeFantasia() const { return FNomeFantasia; }
  void SetNomeFantasia(const std::string& value) { FNomeFantasia = value; FNomeFantasia_Specified = true; }
  bool NomeFantasia_Specified() const { return FNomeFantasia_Specified; }
  // CNPJ is a flagged string copied verbatim, with no format check.
  const std::string& CNPJ() const { return FCNPJ; }
  void SetCNPJ(const std::string& value) { FCNPJ = value; FCNPJ_Specified = true; }
  bool CNPJ_Specified() const { return FCNPJ_Specified; }
  const std::string& Endereco() const { return FEndereco; }
  void SetEndereco(const std::string& value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  const std::string& Complemento() const { return FComplemento; }
  void SetComplemento(const std::string& value) { FComplemento = value; FComplemento_Specified = true; }
  bool Complemento_Specified() const { return FComplemento_Specified; }
  const std::string& CEP() const { return FCEP; }
  void SetCEP(const std::string& value) { FCEP = value; FCEP_Specified = true; }
  bool CEP_Specified() const { return FCEP_Specified; }
  const std::string& Cidade() const { return FCidade; }
  void SetCidade(const std::string& value) { FCidade = value; FCidade_Specified = true; }
  bool Cidade_Specified() const { return FCidade_Specified; }
  const std::string& Estado() const { return FEstado; }
  void SetEstado(const std::string& value) { FEstado = value; FEstado_Specified = true; }
  bool Estado_Specified() const { return FEstado_Specified; }
  const std::string& Fone() const { return FFone; }
  void SetFone(const std::string& value) { FFone = value; FFone_Specified = true; }
  bool Fone_Specified() const { return FFone_Specified; }
  const std::string& Fax() const { return FFax; }
  void SetFax(const std::string& value) { FFax = value; FFax_Specified = true; }
  bool Fax_Specified() const { return FFax_Specified; }
  const std::string& Celular() const { return FCelular; }
  void SetCelular(const std::string& value) { FCelular = value; FCelular_Specified = true; }
  bool Celular_Specified() const { return FCelular_Specified; }
  const std::string& Fone2() const { return FFone2; }
  void SetFone2(const std::string& value) { FFone2 = value; FFone2_Specified = true; }
  bool Fone2_Specified() const { return FFone2_Specified; }
  const std::string& Email() const { return FEmail; }
  void SetEmail(const std::string& value) { FEmail = value; FEmail_Specified = true; }
  bool Email_Specified() const { return FEmail_Specified; }
  const std::string& Skype() const { return FSkype; }
  void SetSkype(const std::string& value) { FSkype = value; FSkype_Specified = true; }
  bool Skype_Specified() const { return FSkype_Specified; }
  const std::string& Email2() const { return FEmail2; }
  void SetEmail2(const std::string& value) { FEmail2 = value; FEmail2_Specified = true; }
  bool Email2_Specified() const { return FEmail2_Specified; }
  // EmailsPanico is a single string. Any list it holds is not split or validated here.
  const std::string& EmailsPanico() const { return FEmailsPanico; }
  void SetEmailsPanico(const std::string& value) { FEmailsPanico = value; FEmailsPanico_Specified = true; }
  bool EmailsPanico_Specified() const { return FEmailsPanico_Specified; }
  const std::string& Observacoes() const { return FObservacoes; }
  void SetObservacoes(const std::string& value) { FObservacoes = value; FObservacoes_Specified = true; }
  bool Observacoes_Specified() const { return FObservacoes_Specified; }
  const std::string& Website() const { return FWebsite; }
  void SetWebsite(const std::string& value) { FWebsite = value; FWebsite_Specified = true; }
  bool Website_Specified() const { return FWebsite_Specified; }
  // Unidade and Cooperativa are bools defaulting to false with no flags, so an unset carrier reads
  // as neither.
  bool Unidade() const { return FUnidade; }
  void SetUnidade(bool value) { FUnidade = value; }
  bool Cooperativa() const { return FCooperativa; }
  void SetCooperativa(bool value) { FCooperativa = value; }

 private:
  std::string FNome;
  bool FNome_Specified = false;
  std::string FNomeFantasia;
  bool FNomeFantasia_Specified = false;
  std::string FCNPJ;
  bool FCNPJ_Specified = false;
  std::string FEndereco;
  bool FEndereco_Specified = false;
  std::string FComplemento;
  bool FComplemento_Specified = false;
  std::string FCEP;
  bool FCEP_Specified = false;
  std::string FCidade;
  bool FCidade_Specified = false;
  std::string FEstado;
  bool FEstado_Specified = false;
  std::string FFone;
  bool FFone_Specified = false;
  std::string FFax;
  bool FFax_Specified = false;
  std::string FCelular;
  bool FCelular_Specified = false;
  std::string FFone2;
  bool FFone2_Specified = false;
  std::string FEmail;
  bool FEmail_Specified = false;
  std::string FSkype;
  bool FSkype_Specified = false;
  std::string FEmail2;
  bool FEmail2_Specified = false;
  std::string FEmailsPanico;
  bool FEmailsPanico_Specified = false;
  std::string FObservacoes;
  bool FObservacoes_Specified = false;
  std::string FWebsite;
  bool FWebsite_Specified = false;
  bool FUnidade = false;
  bool FCooperativa = false;
};

// Produto is the product record sent through ImportarProduto: flagged code, description and unit
// strings, three decimal pointers and an int Status.
class Produto : public ::keldo::TRemotable {
 public:
  Produto() = default;
  // The class declares a destructor and holds three raw decimal pointers, Peso, Cubagem and Valor.
  ~Produto() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Produto; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Produto; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::TXSDecimal* Peso() const { return FPeso; }
  // Peso, Cubagem and Valor are stored as given. A null pointer is the only way to omit one.
  void SetPeso(::keldo::TXSDecimal* value) { FPeso = value; }
  ::keldo::TXSDecimal* Cubagem() const { return FCubagem; }
  void SetCubagem(::keldo::TXSDecimal* value) { FCubagem = value; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; }
  // Unidade is a flagged string, independent of the item-level Unidade strings on notas fiscais.
  const std::string& Unidade() const { return FUnidade; }
  void SetUnidade(const std::string& value) { FUnidade = value; FUnidade_Specified = true; }
  bool Unidade_Specified() const { return FUnidade_Specified; }
  // Status is an int defaulting to 0 with no flag, so an unset status and status 0 look alike.
  int Status() const { return FStatus; }
  void SetStatus(int value) { FStatus = value; }

 private:
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::TXSDecimal* FPeso = nullptr;
  ::keldo::TXSDecimal* FCubagem = nullptr;
  ::keldo::TXSDecimal* FValor = nullptr;
  std::string FUnidade;
  bool FUnidade_Specified = false;
  int FStatus = 0;
};


// The trip-programming service over SOAP: 27 operations in slot order, each taking the login and password first.
class SiviraFullWebServiceSoap : public ::keldo::IInvokable {
 public:
  // slot 0
  virtual sgrAdicionarProgramacaoResult* sgrImportarProgramacao(const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, int IdUnidade, ::keldo::WSIntegracaoRavex::programacao* programacao) = 0;
  // slot 1
  virtual sgrAdicionarProgramacaoResult* sgrAdicionarProgramacao(const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, int IdUnidade, ::keldo::WSIntegracaoRavex::programacao* programacao) = 0;
  // slot 2
  virtual sgrCancelaProgramacaoResult2* sgrCancelaProgramacao(const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, int IdUnidade, const std::string& cdProgramacao, const std::string& cdMotivoCancelaProg, const std::string& dsDetalhamentoCancela, const std::string& dsEmail) = 0;
  // slot 3
  virtual sgrEditarProgramacaoResult* sgrEditarProgramacao(const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, int IdUnidade, ::keldo::WSIntegracaoRavex::programacao* programacao) = 0;
  // slot 4
  virtual sgrRetornaReservasClienteResult2* sgrRetornaReservasCliente(const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, int IdUnidade, ::keldo::TXSDateTime* dtInicial, ::keldo::TXSDateTime* dtFinal) = 0;
  // slot 5
  virtual Retorno2* Autenticar(const std::string& Login, const std::string& Senha) = 0;
  // slot 6
  virtual Retorno2* ImportarViagem(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::Viagem* Viagem) = 0;
  // slot 7
  virtual Retorno2* ImportarVendedor(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::Pessoa* Vendedor) = 0;
  // slot 8
  virtual Retorno2* ImportarGerente(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::Pessoa* Gerente) = 0;
  // slot 9
  virtual Retorno2* ImportarSupervisor(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::Pessoa* Supervisor) = 0;
  // slot 10
  virtual Retorno2* ImportarPromotor(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::Pessoa* Promotor) = 0;
  // slot 11
  virtual Retorno2* ImportarMotorista(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::Motorista* Motorista) = 0;
  // slot 12
  virtual void GravarLog(const std::string& Login, const std::string& Senha, const std::string& Texto, const std::string& Arquivo) = 0;
  // slot 13
  virtual Retorno2* ImportarCliente(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::Cliente* Cliente) = 0;
  // slot 14
  virtual Retorno2* ImportarTransportadora(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::Transportadora* Transportadora) = 0;
  // slot 15
  virtual Retorno2* ImportarProduto(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::Produto* Produto) = 0;
  // slot 16
  virtual ArrayOfRetornoDevolucao RetornarViagemDevolucao(const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor, bool viagemFechadas, bool viagensCanceladas, int periodoHoras) = 0;
  // slot 17
  virtual Retorno2* CancelarViagem(const std::string& Login, const std::string& Senha, int IdViagem, const std::string& Identificador, const std::string& Cnpj, const std::string& Anomalia) = 0;
  // slot 18
  virtual ArrayOfIndicadores ConsultaIndicadores(const std::string& Login, const std::string& Senha, int IdUnidade, const std::string& TipoRetorno, const std::string& CNPJTransportadora, ::keldo::TXSDateTime* InicioPeriodo, ::keldo::TXSDateTime* FimPeriodo) = 0;
  // slot 19
  virtual Retorno2* ImportarRoteiroViagem(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::RoteiroViagem* Roteiro) = 0;
  // slot 20
  virtual ArrayOfAnomalia RetornarAnomalias(const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor, bool viagemFechadas, bool viagensCanceladas, int periodoHoras) = 0;
  // slot 21
  virtual ArrayOfNotaEntregue RetornarNFsEntregues(const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor, bool viagemFechadas, int periodoHoras) = 0;
  // slot 22
  virtual StatusVeiculo2* RetornarStatusVeiculo(const std::string& Login, const std::string& Senha, const std::string& Placa) = 0;
  // slot 23
  virtual StatusVeiculo2* ConsultarPlacaDisponivel(const std::string& Login, const std::string& Senha, const std::string& Placa) = 0;
  // slot 24
  virtual Retorno2* ImportarViagemFaturada(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::Viagem* Viagem) = 0;
  // slot 25
  virtual Retorno2* ImportarViagemPlanejada(const std::string& Login, const std::string& Senha, ::keldo::WSIntegracaoRavex::ViagemPlanejada* ViagemPlanejada) = 0;
  // slot 26
  virtual Retorno2* CancelarViagemPlanejada(const std::string& Login, const std::string& Senha, int IdViagem, const std::string& Identificador, const std::string& Anomalia) = 0;
};

// This record describes SiviraFullWebServiceSoap for the invocation layer. The interface declares
// 27 pure virtual operations, and the slot comments number them in declaration order, so inserting
// or moving one shifts every later slot. Parameters use native types: int for IdUnidade and
// IdViagem, bool for viagemFechadas, and TXSDateTime* for periods. Results are raw object
// pointers, vectors of pointers, or nothing for GravarLog.
extern const ::keldo::InterfaceTypeInfo SiviraFullWebServiceSoapInfo;

// The plain-HTTP variants: every parameter travels as a string.
class SiviraFullWebServiceHttpGet : public ::keldo::IInvokable {
 public:
  // slot 0
  virtual sgrCancelaProgramacaoResult* sgrCancelaProgramacao(const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, const std::string& IdUnidade, const std::string& cdProgramacao, const std::string& cdMotivoCancelaProg, const std::string& dsDetalhamentoCancela, const std::string& dsEmail) = 0;
  // slot 1
  virtual sgrRetornaReservasClienteResult* sgrRetornaReservasCliente(const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, const std::string& IdUnidade, const std::string& dtInicial, const std::string& dtFinal) = 0;
  // slot 2
  virtual Retorno* Autenticar(const std::string& Login, const std::string& Senha) = 0;
  // slot 3
  virtual void GravarLog(const std::string& Login, const std::string& Senha, const std::string& Texto, const std::string& Arquivo) = 0;
  // slot 4
  virtual ArrayOfRetornoDevolucao RetornarViagemDevolucao(const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor, const std::string& viagemFechadas, const std::string& viagensCanceladas, const std::string& periodoHoras) = 0;
  // slot 5
  virtual Retorno* CancelarViagem(const std::string& Login, const std::string& Senha, const std::string& IdViagem, const std::string& Identificador, const std::string& Cnpj, const std::string& Anomalia) = 0;
  // slot 6
  virtual ArrayOfAnomalia RetornarAnomalias(const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor, const std::string& viagemFechadas, const std::string& viagensCanceladas, const std::string& periodoHoras) = 0;
  // slot 7
  virtual ArrayOfNotaEntregue RetornarNFsEntregues(const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor, const std::string& viagemFechadas, const std::string& periodoHoras) = 0;
  // slot 8
  virtual StatusVeiculo* RetornarStatusVeiculo(const std::string& Login, const std::string& Senha, const std::string& Placa) = 0;
  // slot 9
  virtual StatusVeiculo* ConsultarPlacaDisponivel(const std::string& Login, const std::string& Senha, const std::string& Placa) = 0;
  // slot 10
  virtual Retorno* CancelarViagemPlanejada(const std::string& Login, const std::string& Senha, const std::string& IdViagem, const std::string& Identificador, const std::string& Anomalia) = 0;
};

// This record describes SiviraFullWebServiceHttpGet, whose eleven operations take every parameter
// as a string. The caller formats values itself: an IdUnidade of 12 is passed as "12", and bools
// and dates are passed as text. Slot numbers differ from the SOAP interface; sgrCancelaProgramacao
// is slot 0 here but slot 2 there, so a slot number means something only within one interface.
// Results use the subclass types Retorno, StatusVeiculo and the HTTP result classes.
extern const ::keldo::InterfaceTypeInfo SiviraFullWebServiceHttpGetInfo;

// The same operations posted as a form.
class SiviraFullWebServiceHttpPost : public ::keldo::IInvokable {
 public:
  // slot 0
  virtual sgrCancelaProgramacaoResult* sgrCancelaProgramacao(const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, const std::string& IdUnidade, const std::string& cdProgramacao, const std::string& cdMotivoCancelaProg, const std::string& dsDetalhamentoCancela, const std::string& dsEmail) = 0;
  // slot 1
  virtual sgrRetornaReservasClienteResult* sgrRetornaReservasCliente(const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, const std::string& IdUnidade, const std::string& dtInicial, const std::string& dtFinal) = 0;
  // slot 2
  virtual Retorno* Autenticar(const std::string& Login, const std::string& Senha) = 0;
  // slot 3
  virtual void GravarLog(const std::string& Login, const std::string& Senha, const std::string& Texto, const std::string& Arquivo) = 0;
  // slot 4
  virtual ArrayOfRetornoDevolucao RetornarViagemDevolucao(const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor, const std::string& viagemFechadas, const std::string& viagensCanceladas, const std::string& periodoHoras) = 0;
  // slot 5
  virtual Retorno* CancelarViagem(const std::string& Login, const std::string& Senha, const std::string& IdViagem, const std::string& Identificador, const std::string& Cnpj, const std::string& Anomalia) = 0;
  // slot 6
  virtual ArrayOfAnomalia RetornarAnomalias(const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor, const std::string& viagemFechadas, const std::string& viagensCanceladas, const std::string& periodoHoras) = 0;
  // slot 7
  virtual ArrayOfNotaEntregue RetornarNFsEntregues(const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor, const std::string& viagemFechadas, const std::string& periodoHoras) = 0;
  // slot 8
  virtual StatusVeiculo* RetornarStatusVeiculo(const std::string& Login, const std::string& Senha, const std::string& Placa) = 0;
  // slot 9
  virtual StatusVeiculo* ConsultarPlacaDisponivel(const std::string& Login, const std::string& Senha, const std::string& Placa) = 0;
  // slot 10
  virtual Retorno* CancelarViagemPlanejada(const std::string& Login, const std::string& Senha, const std::string& IdViagem, const std::string& Identificador, const std::string& Anomalia) = 0;
};

// This record describes SiviraFullWebServiceHttpPost. It has the same eleven signatures and slot
// order as the HttpGet interface, but it is a separate class with its own record. An object
// implementing one interface cannot be used through the other without implementing both.
extern const ::keldo::InterfaceTypeInfo SiviraFullWebServiceHttpPostInfo;

// The unit's type registrations as data, in the order they run.
std::span<const ::keldo::partners::TypeRow> WSIntegracaoRavexTypeRows();

}  // namespace keldo::WSIntegracaoRavex
