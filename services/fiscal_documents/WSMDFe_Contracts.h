// The cargo-manifest client's own data contracts. Each XML type is a type class
// (its elements in wire order, each with a specified flag that the setter
// sets and nothing clears) and an element alias that adds nothing. A
// setter frees nothing; the destructor frees the owned objects and the
// items of owned arrays. Generated from the contract tables, now maintained here.
#pragma once

#include "services/fiscal_documents/WSNFe_Types.h"
#include "services/fiscal_documents/WSCTe_Types.h"
#include "services/fiscal_documents/WSMDFe_Types.h"

namespace keldo::WSMDFe {

// CIOT of Dominio.ObjetosDeValor.MDFe.
class CIOT2 : public ::keldo::TRemotable {
 public:
  // A new CIOT2 starts with both strings empty and both flags false. It declares no destructor
  // because it holds only strings and bools, with no pointer or array members to release.
  CIOT2() = default;
  // ClassInfo is static, so code can reach the type descriptor from the class name alone, with no
  // instance needed.
  static const ::keldo::TypeInfo& ClassInfo() { return info::CIOT2; }
  // ClassType is the virtual counterpart of ClassInfo. Code that holds only a TRemotable reference
  // uses it to learn the object's real type. CIOT below overrides it again, so an alias instance
  // reports info::CIOT and not info::CIOT2.
  const ::keldo::TypeInfo& ClassType() const override { return info::CIOT2; }
  // IsStored answers a per-property query by index. In this class, the _Specified flags are the
  // only state that records whether an element was given.
  bool IsStored(std::size_t property_index) const override;

  const std::string& CNPJCPFResponsavel() const { return FCNPJCPFResponsavel; }
  // The flag is set whatever the value is. SetCNPJCPFResponsavel("") leaves the string equal to
  // its default, yet CNPJCPFResponsavel_Specified() becomes true. Only the flag tells an
  // explicitly empty element from an absent one.
  void SetCNPJCPFResponsavel(const std::string& value) { FCNPJCPFResponsavel = value; FCNPJCPFResponsavel_Specified = true; }
  bool CNPJCPFResponsavel_Specified() const { return FCNPJCPFResponsavel_Specified; }
  const std::string& Numero() const { return FNumero; }
  // Numero is a string here, while MDFe2::Numero is an int. The two share a name but not a type,
  // so code that moves values between them has to convert.
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }

 private:
  // Each value field is directly followed by its own flag, in the same order as the accessors.
  std::string FCNPJCPFResponsavel;
  bool FCNPJCPFResponsavel_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
};

// CIOT adds no fields and only re-points the type-info pair. A CIOT can go wherever a CIOT2 is
// taken, and ClassType still tells the two apart.
class CIOT : public CIOT2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CIOT; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CIOT; }
};

// MDFe of Dominio.ObjetosDeValor.WebService.MDFe.
class MDFe2 : public ::keldo::TRemotable {
 public:
  // All members have in-class initialisers, so the defaulted constructor yields empty strings,
  // zero ints, null pointers and unset flags.
  MDFe2() = default;
  // A destructor is declared here, unlike CIOT2, because this class holds two pointer fields
  // (DataAutorizacao, TransportadoraEmitente) and two array fields.
  ~MDFe2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::MDFe2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MDFe2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Chave() const { return FChave; }
  // Setting Chave marks only Chave. No setter touches another element's flag, so each element is
  // serialised or omitted on its own.
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  const ::keldo::WSCargas::ArrayOfstring& ChavesDeCTe() const { return FChavesDeCTe; }
  // The array arrives by value and is then moved in. Passing std::move(list) hands the caller's
  // array over without a copy and leaves list moved-from. Passing an lvalue copies the whole array
  // first.
  void SetChavesDeCTe(::keldo::WSCargas::ArrayOfstring value) { FChavesDeCTe = std::move(value); FChavesDeCTe_Specified = true; }
  bool ChavesDeCTe_Specified() const { return FChavesDeCTe_Specified; }
  ::keldo::TXSDateTime* DataAutorizacao() const { return FDataAutorizacao; }
  // The raw pointer is stored as given, not a copy of the date it points to.
  // SetDataAutorizacao(nullptr) therefore stores null and still sets DataAutorizacao_Specified to
  // true.
  void SetDataAutorizacao(::keldo::TXSDateTime* value) { FDataAutorizacao = value; FDataAutorizacao_Specified = true; }
  bool DataAutorizacao_Specified() const { return FDataAutorizacao_Specified; }
  const std::string& DataEmissao() const { return FDataEmissao; }
  // DataEmissao is a plain string, unlike DataAutorizacao's TXSDateTime pointer. This setter does
  // not parse or check its format.
  void SetDataEmissao(const std::string& value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  int Numero() const { return FNumero; }
  // SetNumero(0) leaves FNumero at its default of 0 but sets the flag to true. An explicit zero
  // and a never-set number hold the same value and differ only in Numero_Specified().
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& PDF() const { return FPDF; }
  void SetPDF(const std::string& value) { FPDF = value; FPDF_Specified = true; }
  bool PDF_Specified() const { return FPDF_Specified; }
  int Protocolo() const { return FProtocolo; }
  // Protocolo is an int while ProtocoloAutorizacao is a string. Each has its own flag, and setting
  // one never affects the other.
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  const std::string& ProtocoloAutorizacao() const { return FProtocoloAutorizacao; }
  void SetProtocoloAutorizacao(const std::string& value) { FProtocoloAutorizacao = value; FProtocoloAutorizacao_Specified = true; }
  bool ProtocoloAutorizacao_Specified() const { return FProtocoloAutorizacao_Specified; }
  const ::keldo::WSCargas::ArrayOfint& ProtocolosDeCTe() const { return FProtocolosDeCTe; }
  // Nothing here ties the length of ProtocolosDeCTe to that of ChavesDeCTe. Each array is replaced
  // and flagged independently.
  void SetProtocolosDeCTe(::keldo::WSCargas::ArrayOfint value) { FProtocolosDeCTe = std::move(value); FProtocolosDeCTe_Specified = true; }
  bool ProtocolosDeCTe_Specified() const { return FProtocolosDeCTe_Specified; }
  int Serie() const { return FSerie; }
  void SetSerie(int value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  ::keldo::WSCargas::StatusMDFe StatusMDFe() const { return FStatusMDFe; }
  // The type is named fully qualified because the member function StatusMDFe, declared just
  // before, would otherwise hide the enum of the same name inside this class scope.
  void SetStatusMDFe(::keldo::WSCargas::StatusMDFe value) { FStatusMDFe = value; FStatusMDFe_Specified = true; }
  bool StatusMDFe_Specified() const { return FStatusMDFe_Specified; }
  ::keldo::WSCargas::Empresa3* TransportadoraEmitente() const { return FTransportadoraEmitente; }
  // The getter is const but returns a non-const Empresa3 pointer. Callers can therefore change the
  // pointed-to company through a const MDFe2.
  void SetTransportadoraEmitente(::keldo::WSCargas::Empresa3* value) { FTransportadoraEmitente = value; FTransportadoraEmitente_Specified = true; }
  bool TransportadoraEmitente_Specified() const { return FTransportadoraEmitente_Specified; }
  const std::string& UFDestino() const { return FUFDestino; }
  void SetUFDestino(const std::string& value) { FUFDestino = value; FUFDestino_Specified = true; }
  bool UFDestino_Specified() const { return FUFDestino_Specified; }
  const std::string& UFOrigem() const { return FUFOrigem; }
  void SetUFOrigem(const std::string& value) { FUFOrigem = value; FUFOrigem_Specified = true; }
  bool UFOrigem_Specified() const { return FUFOrigem_Specified; }
  const std::string& XML() const { return FXML; }
  // XML and XMLAutorizacao are separate strings with separate flags. Setting one leaves the other
  // empty and unspecified.
  void SetXML(const std::string& value) { FXML = value; FXML_Specified = true; }
  bool XML_Specified() const { return FXML_Specified; }
  const std::string& XMLAutorizacao() const { return FXMLAutorizacao; }
  void SetXMLAutorizacao(const std::string& value) { FXMLAutorizacao = value; FXMLAutorizacao_Specified = true; }
  bool XMLAutorizacao_Specified() const { return FXMLAutorizacao_Specified; }

 private:
  std::string FChave;
  bool FChave_Specified = false;
  ::keldo::WSCargas::ArrayOfstring FChavesDeCTe;
  bool FChavesDeCTe_Specified = false;
  ::keldo::TXSDateTime* FDataAutorizacao = nullptr;
  bool FDataAutorizacao_Specified = false;
  std::string FDataEmissao;
  bool FDataEmissao_Specified = false;
  // The int fields start at 0. That value is indistinguishable from a set zero without the
  // matching flag.
  int FNumero = 0;
  bool FNumero_Specified = false;
  std::string FPDF;
  bool FPDF_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
  std::string FProtocoloAutorizacao;
  bool FProtocoloAutorizacao_Specified = false;
  ::keldo::WSCargas::ArrayOfint FProtocolosDeCTe;
  bool FProtocolosDeCTe_Specified = false;
  int FSerie = 0;
  bool FSerie_Specified = false;
  ::keldo::WSCargas::StatusMDFe FStatusMDFe{};
  bool FStatusMDFe_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportadoraEmitente = nullptr;
  bool FTransportadoraEmitente_Specified = false;
  std::string FUFDestino;
  bool FUFDestino_Specified = false;
  std::string FUFOrigem;
  bool FUFOrigem_Specified = false;
  std::string FXML;
  bool FXML_Specified = false;
  std::string FXMLAutorizacao;
  bool FXMLAutorizacao_Specified = false;
};

// MDFe adds no members. An MDFe2 pointer field, such as MDFeAquaviario2::FMDFe or
// RetornoOfMDFeUBGeyIFJ2::FObjeto, can also hold an MDFe, and ClassType reveals which one it is.
class MDFe : public MDFe2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::MDFe; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MDFe; }
};

// MDFeManual of Dominio.ObjetosDeValor.WebService.MDFe.
class MDFeManual2 : public ::keldo::TRemotable {
 public:
  MDFeManual2() = default;
  // MDFeManual2 declares a destructor because it carries four array fields and one pointer field
  // (Veiculo).
  ~MDFeManual2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::MDFeManual2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MDFeManual2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSMDFe::ArrayOfCIOT& ListaCIOT() const { return FListaCIOT; }
  // ListaCIOT and ListaValePedagio use this namespace's array types, while Motoristas and
  // ProtocolosDasCargas use WSCargas ones. All four setters still follow the same move-and-flag
  // pattern.
  void SetListaCIOT(::keldo::WSMDFe::ArrayOfCIOT value) { FListaCIOT = std::move(value); FListaCIOT_Specified = true; }
  bool ListaCIOT_Specified() const { return FListaCIOT_Specified; }
  const ::keldo::WSMDFe::ArrayOfValePedagio& ListaValePedagio() const { return FListaValePedagio; }
  void SetListaValePedagio(::keldo::WSMDFe::ArrayOfValePedagio value) { FListaValePedagio = std::move(value); FListaValePedagio_Specified = true; }
  bool ListaValePedagio_Specified() const { return FListaValePedagio_Specified; }
  const ::keldo::WSCargas::ArrayOfMotorista2& Motoristas() const { return FMotoristas; }
  void SetMotoristas(::keldo::WSCargas::ArrayOfMotorista2 value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  const ::keldo::WSCargas::ArrayOfint& ProtocolosDasCargas() const { return FProtocolosDasCargas; }
  // ProtocolosDasCargas is an int array. An empty array passed here still marks the element
  // specified, because the flag is set whatever the array holds.
  void SetProtocolosDasCargas(::keldo::WSCargas::ArrayOfint value) { FProtocolosDasCargas = std::move(value); FProtocolosDasCargas_Specified = true; }
  bool ProtocolosDasCargas_Specified() const { return FProtocolosDasCargas_Specified; }
  ::keldo::WSCargas::Veiculo4* Veiculo() const { return FVeiculo; }
  // Only the pointer is stored. The Veiculo4 object must stay alive for as long as this object
  // refers to it.
  void SetVeiculo(::keldo::WSCargas::Veiculo4* value) { FVeiculo = value; FVeiculo_Specified = true; }
  bool Veiculo_Specified() const { return FVeiculo_Specified; }

 private:
  ::keldo::WSMDFe::ArrayOfCIOT FListaCIOT;
  bool FListaCIOT_Specified = false;
  ::keldo::WSMDFe::ArrayOfValePedagio FListaValePedagio;
  bool FListaValePedagio_Specified = false;
  ::keldo::WSCargas::ArrayOfMotorista2 FMotoristas;
  bool FMotoristas_Specified = false;
  ::keldo::WSCargas::ArrayOfint FProtocolosDasCargas;
  bool FProtocolosDasCargas_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
};

// MDFeManual is an alias that changes only the type info the object reports.
class MDFeManual : public MDFeManual2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::MDFeManual; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MDFeManual; }
};

// ProtocoloMDFeManual of Dominio.ObjetosDeValor.WebService.MDFe.
class ProtocoloMDFeManual2 : public ::keldo::TRemotable {
 public:
  // ProtocoloMDFeManual2 holds a single int and its flag, so it needs no destructor.
  ProtocoloMDFeManual2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ProtocoloMDFeManual2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ProtocoloMDFeManual2; }
  bool IsStored(std::size_t property_index) const override;

  // The accessor names keep the element's lowercase first letter. The setter is therefore
  // SetprotocoloMDFeManual and the flag accessor is protocoloMDFeManual_Specified.
  int protocoloMDFeManual() const { return FprotocoloMDFeManual; }
  // SetprotocoloMDFeManual(0) stores the default value yet sets the flag, so zero is then reported
  // as specified.
  void SetprotocoloMDFeManual(int value) { FprotocoloMDFeManual = value; FprotocoloMDFeManual_Specified = true; }
  bool protocoloMDFeManual_Specified() const { return FprotocoloMDFeManual_Specified; }

 private:
  int FprotocoloMDFeManual = 0;
  bool FprotocoloMDFeManual_Specified = false;
};

// ProtocoloMDFeManual is the alias that RetornoOfProtocoloMDFeManualUBGeyIFJ2::Objeto can also
// point to, since it derives from ProtocoloMDFeManual2.
class ProtocoloMDFeManual : public ProtocoloMDFeManual2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ProtocoloMDFeManual; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ProtocoloMDFeManual; }
};

// MDFeAquaviario of Dominio.ObjetosDeValor.WebService.MDFe.
class MDFeAquaviario2 : public ::keldo::TRemotable {
 public:
  MDFeAquaviario2() = default;
  // This class has the most pointer fields in the file: seven (Destino, MDFe, Origem, both ports,
  // TransportadoraEmitente, Viagem). It also holds two arrays, which is why a destructor is
  // declared.
  ~MDFeAquaviario2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::MDFeAquaviario2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MDFeAquaviario2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::Localidade2* Destino() const { return FDestino; }
  // Destino and Origem share the Localidade2 type, and each setter stores its pointer without
  // checking the other field.
  void SetDestino(::keldo::WSCargas::Localidade2* value) { FDestino = value; FDestino_Specified = true; }
  bool Destino_Specified() const { return FDestino_Specified; }
  ::keldo::WSMDFe::MDFe2* MDFe() const { return FMDFe; }
  // This setter nests a whole MDFe2 inside the waterborne record. It stores the pointer, so
  // changes made later through that pointer show up here.
  void SetMDFe(::keldo::WSMDFe::MDFe2* value) { FMDFe = value; FMDFe_Specified = true; }
  bool MDFe_Specified() const { return FMDFe_Specified; }
  ::keldo::WSCargas::Localidade2* Origem() const { return FOrigem; }
  void SetOrigem(::keldo::WSCargas::Localidade2* value) { FOrigem = value; FOrigem_Specified = true; }
  bool Origem_Specified() const { return FOrigem_Specified; }
  ::keldo::WSCargas::Porto2* PortoDesembarque() const { return FPortoDesembarque; }
  // The two port fields share the Porto2 type and work like the other pointer fields: a raw
  // pointer is stored, and the element is flagged even when the pointer is null.
  void SetPortoDesembarque(::keldo::WSCargas::Porto2* value) { FPortoDesembarque = value; FPortoDesembarque_Specified = true; }
  bool PortoDesembarque_Specified() const { return FPortoDesembarque_Specified; }
  ::keldo::WSCargas::Porto2* PortoEmbarque() const { return FPortoEmbarque; }
  void SetPortoEmbarque(::keldo::WSCargas::Porto2* value) { FPortoEmbarque = value; FPortoEmbarque_Specified = true; }
  bool PortoEmbarque_Specified() const { return FPortoEmbarque_Specified; }
  const ::keldo::WSMDFe::ArrayOfTerminalPorto& TerminaisDestino() const { return FTerminaisDestino; }
  // The destination and origin terminal lists are separate ArrayOfTerminalPorto members. Replacing
  // one leaves the other and its flag untouched.
  void SetTerminaisDestino(::keldo::WSMDFe::ArrayOfTerminalPorto value) { FTerminaisDestino = std::move(value); FTerminaisDestino_Specified = true; }
  bool TerminaisDestino_Specified() const { return FTerminaisDestino_Specified; }
  const ::keldo::WSMDFe::ArrayOfTerminalPorto& TerminaisOrigem() const { return FTerminaisOrigem; }
  void SetTerminaisOrigem(::keldo::WSMDFe::ArrayOfTerminalPorto value) { FTerminaisOrigem = std::move(value); FTerminaisOrigem_Specified = true; }
  bool TerminaisOrigem_Specified() const { return FTerminaisOrigem_Specified; }
  ::keldo::WSMDFe::TipoModalMDFe TipoModalMDFe() const { return FTipoModalMDFe; }
  // The enum is written fully qualified because the member function TipoModalMDFe above has the
  // same name. Unqualified, that name would refer to the function inside this class.
  void SetTipoModalMDFe(::keldo::WSMDFe::TipoModalMDFe value) { FTipoModalMDFe = value; FTipoModalMDFe_Specified = true; }
  bool TipoModalMDFe_Specified() const { return FTipoModalMDFe_Specified; }
  ::keldo::WSCargas::Empresa4* TransportadoraEmitente() const { return FTransportadoraEmitente; }
  void SetTransportadoraEmitente(::keldo::WSCargas::Empresa4* value) { FTransportadoraEmitente = value; FTransportadoraEmitente_Specified = true; }
  bool TransportadoraEmitente_Specified() const { return FTransportadoraEmitente_Specified; }
  bool UsarDadosCTe() const { return FUsarDadosCTe; }
  // SetUsarDadosCTe(false) stores the default false yet sets the flag. A reader can then tell an
  // explicit false from an absent element.
  void SetUsarDadosCTe(bool value) { FUsarDadosCTe = value; FUsarDadosCTe_Specified = true; }
  bool UsarDadosCTe_Specified() const { return FUsarDadosCTe_Specified; }
  bool UsarSeguroCTe() const { return FUsarSeguroCTe; }
  // UsarSeguroCTe is independent of UsarDadosCTe. Each bool carries its own flag and is set on its
  // own.
  void SetUsarSeguroCTe(bool value) { FUsarSeguroCTe = value; FUsarSeguroCTe_Specified = true; }
  bool UsarSeguroCTe_Specified() const { return FUsarSeguroCTe_Specified; }
  ::keldo::WSCargas::Viagem2* Viagem() const { return FViagem; }
  // Like the other pointer setters, SetViagem keeps the caller's object rather than a copy.
  void SetViagem(::keldo::WSCargas::Viagem2* value) { FViagem = value; FViagem_Specified = true; }
  bool Viagem_Specified() const { return FViagem_Specified; }

 private:
  ::keldo::WSCargas::Localidade2* FDestino = nullptr;
  bool FDestino_Specified = false;
  ::keldo::WSMDFe::MDFe2* FMDFe = nullptr;
  bool FMDFe_Specified = false;
  ::keldo::WSCargas::Localidade2* FOrigem = nullptr;
  bool FOrigem_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoDesembarque = nullptr;
  bool FPortoDesembarque_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoEmbarque = nullptr;
  bool FPortoEmbarque_Specified = false;
  ::keldo::WSMDFe::ArrayOfTerminalPorto FTerminaisDestino;
  bool FTerminaisDestino_Specified = false;
  ::keldo::WSMDFe::ArrayOfTerminalPorto FTerminaisOrigem;
  bool FTerminaisOrigem_Specified = false;
  ::keldo::WSMDFe::TipoModalMDFe FTipoModalMDFe{};
  bool FTipoModalMDFe_Specified = false;
  ::keldo::WSCargas::Empresa4* FTransportadoraEmitente = nullptr;
  bool FTransportadoraEmitente_Specified = false;
  // The two bool values start false, the same as their flags. Only the flags record whether a
  // value was given.
  bool FUsarDadosCTe = false;
  bool FUsarDadosCTe_Specified = false;
  bool FUsarSeguroCTe = false;
  bool FUsarSeguroCTe_Specified = false;
  ::keldo::WSCargas::Viagem2* FViagem = nullptr;
  bool FViagem_Specified = false;
};

// MDFeAquaviario is an alias that changes only the type info the object reports.
class MDFeAquaviario : public MDFeAquaviario2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::MDFeAquaviario; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MDFeAquaviario; }
};

// PaginacaoOfMDFeUBGeyIFJ of ZOV.WebService.
class PaginacaoOfMDFeUBGeyIFJ2 : public ::keldo::TRemotable {
 public:
  PaginacaoOfMDFeUBGeyIFJ2() = default;
  // A destructor is declared because the class carries the Itens array.
  ~PaginacaoOfMDFeUBGeyIFJ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfMDFeUBGeyIFJ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfMDFeUBGeyIFJ2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSMDFe::ArrayOfMDFe& Itens() const { return FItens; }
  // Itens takes the array by value and moves it in. Passing std::move avoids copying every element
  // reference.
  void SetItens(::keldo::WSMDFe::ArrayOfMDFe value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  // NumeroTotalDeRegistro is a separate int that nothing here ties to the length of Itens. For
  // example, a page of 20 items with a total of 135 can be represented as is.
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSMDFe::ArrayOfMDFe FItens;
  bool FItens_Specified = false;
  // The total starts at 0. Without NumeroTotalDeRegistro_Specified, an explicit zero total cannot
  // be told from a missing one.
  int FNumeroTotalDeRegistro = 0;
  bool FNumeroTotalDeRegistro_Specified = false;
};

// PaginacaoOfMDFeUBGeyIFJ derives from PaginacaoOfMDFeUBGeyIFJ2, so it can be stored in a
// RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2's Objeto.
class PaginacaoOfMDFeUBGeyIFJ : public PaginacaoOfMDFeUBGeyIFJ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfMDFeUBGeyIFJ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfMDFeUBGeyIFJ; }
};

// RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 : public ::keldo::TRemotable {
 public:
  RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2() = default;
  // The Objeto pointer is the reason a destructor is declared. The other four elements are values.
  ~RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2; }
  bool IsStored(std::size_t property_index) const override;

  // The four Retorno types share the same five elements (CodigoMensagem, DataRetorno, Mensagem,
  // Objeto, Status). Only Objeto's type differs between them.
  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSMDFe::PaginacaoOfMDFeUBGeyIFJ2* Objeto() const { return FObjeto; }
  // SetObjeto stores the paging pointer as given, and a null pointer still marks Objeto as
  // specified.
  void SetObjeto(::keldo::WSMDFe::PaginacaoOfMDFeUBGeyIFJ2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Status defaults to false. Its flag tells an explicit false from an element that was never set.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSMDFe::PaginacaoOfMDFeUBGeyIFJ2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU : public RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU; }
};

// RetornoOfMDFeUBGeyIFJ of ZOV.WebService.
class RetornoOfMDFeUBGeyIFJ2 : public ::keldo::TRemotable {
 public:
  RetornoOfMDFeUBGeyIFJ2() = default;
  // This type has the same envelope as the paging one, but its Objeto points directly at a single
  // MDFe2.
  ~RetornoOfMDFeUBGeyIFJ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfMDFeUBGeyIFJ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfMDFeUBGeyIFJ2; }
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
  ::keldo::WSMDFe::MDFe2* Objeto() const { return FObjeto; }
  // An MDFe alias object can be passed here too, because it derives from MDFe2.
  void SetObjeto(::keldo::WSMDFe::MDFe2* value) { FObjeto = value; FObjeto_Specified = true; }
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
  ::keldo::WSMDFe::MDFe2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

class RetornoOfMDFeUBGeyIFJ : public RetornoOfMDFeUBGeyIFJ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfMDFeUBGeyIFJ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfMDFeUBGeyIFJ; }
};

// RetornoOfProtocoloMDFeManualUBGeyIFJ of ZOV.WebService.
class RetornoOfProtocoloMDFeManualUBGeyIFJ2 : public ::keldo::TRemotable {
 public:
  RetornoOfProtocoloMDFeManualUBGeyIFJ2() = default;
  // A destructor is declared because Objeto is a pointer to ProtocoloMDFeManual2.
  ~RetornoOfProtocoloMDFeManualUBGeyIFJ2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfProtocoloMDFeManualUBGeyIFJ2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfProtocoloMDFeManualUBGeyIFJ2; }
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
  ::keldo::WSMDFe::ProtocoloMDFeManual2* Objeto() const { return FObjeto; }
  // SetObjeto stores the pointer without copying the protocol record it points to.
  void SetObjeto(::keldo::WSMDFe::ProtocoloMDFeManual2* value) { FObjeto = value; FObjeto_Specified = true; }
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
  ::keldo::WSMDFe::ProtocoloMDFeManual2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

class RetornoOfProtocoloMDFeManualUBGeyIFJ : public RetornoOfProtocoloMDFeManualUBGeyIFJ2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfProtocoloMDFeManualUBGeyIFJ; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfProtocoloMDFeManualUBGeyIFJ; }
};

// RetornoOfStatusMDFeCgwIm_SdB of ZOV.WebService.
class RetornoOfStatusMDFeCgwIm_SdB2 : public ::keldo::TRemotable {
 public:
  // This is the only Retorno type here without a destructor, because its Objeto is an enum held by
  // value rather than a pointer.
  RetornoOfStatusMDFeCgwIm_SdB2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfStatusMDFeCgwIm_SdB2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfStatusMDFeCgwIm_SdB2; }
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
  ::keldo::WSCargas::StatusMDFe Objeto() const { return FObjeto; }
  // The status is copied into the field, so later changes to the caller's variable do not affect
  // this object.
  void SetObjeto(::keldo::WSCargas::StatusMDFe value) { FObjeto = value; FObjeto_Specified = true; }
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
  ::keldo::WSCargas::StatusMDFe FObjeto{};
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// RetornoOfStatusMDFeCgwIm_SdB is an alias that only re-points ClassInfo and ClassType to its own
// type info.
class RetornoOfStatusMDFeCgwIm_SdB : public RetornoOfStatusMDFeCgwIm_SdB2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfStatusMDFeCgwIm_SdB; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfStatusMDFeCgwIm_SdB; }
};

}  // namespace keldo::WSMDFe
