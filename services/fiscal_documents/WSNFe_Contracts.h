// The invoice client's own data contracts. Each XML type is a type class
// (its elements in wire order, each with a specified flag that the setter
// sets and nothing clears) and an element alias that adds nothing. A
// setter frees nothing; the destructor frees the owned objects and the
// items of owned arrays. Generated from the contract tables, now maintained here.
#pragma once

#include "services/fiscal_documents/WSNFe_Types.h"

namespace keldo::WSNFe {

// DadosNotaFiscal of Dominio.ObjetosDeValor.WebService.NFe.
class DadosNotaFiscal2 : public ::keldo::TRemotable {
 public:
  // Defaulted, so a fresh object takes the initializers below: empty strings, Numero 0 and every
  // _Specified flag false. It therefore reports no element as set until a setter runs.
  DadosNotaFiscal2() = default;
  // Static lookup of the type record, usable without an instance. The alias class below declares
  // its own ClassInfo, which hides this one when called through the alias name.
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosNotaFiscal2; }
  // Virtual counterpart of ClassInfo that answers with the record of the most derived class. A
  // DadosNotaFiscal held through a DadosNotaFiscal2 pointer therefore reports
  // info::DadosNotaFiscal, not info::DadosNotaFiscal2.
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosNotaFiscal2; }
  // Overrides the base's per-property query, which receives a position index rather than a
  // property name.
  bool IsStored(std::size_t property_index) const override;

  // The returned reference aliases FChave itself. It shows the result of any later SetChave call
  // and must not be kept past the object's lifetime.
  const std::string& Chave() const { return FChave; }
  // The value is copied into the member. Passing an empty string still marks the element as set,
  // so an empty Chave and an unset Chave can only be told apart through Chave_Specified.
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  const std::string& CodigoIntegracaoDestinatario() const { return FCodigoIntegracaoDestinatario; }
  void SetCodigoIntegracaoDestinatario(const std::string& value) { FCodigoIntegracaoDestinatario = value; FCodigoIntegracaoDestinatario_Specified = true; }
  bool CodigoIntegracaoDestinatario_Specified() const { return FCodigoIntegracaoDestinatario_Specified; }
  const std::string& CodigoIntegracaoEmitente() const { return FCodigoIntegracaoEmitente; }
  void SetCodigoIntegracaoEmitente(const std::string& value) { FCodigoIntegracaoEmitente = value; FCodigoIntegracaoEmitente_Specified = true; }
  bool CodigoIntegracaoEmitente_Specified() const { return FCodigoIntegracaoEmitente_Specified; }
  // Numero starts at 0 with its flag false. After SetNumero(0) this getter still returns 0, but
  // Numero_Specified() becomes true; the flag is the only way to tell a supplied zero from no
  // value.
  int Numero() const { return FNumero; }
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }

 private:
  std::string FChave;
  // Once true it stays true for the object's life, because no member here resets it. Sending a
  // request without Chave after one with it needs a fresh object.
  bool FChave_Specified = false;
  std::string FCodigoIntegracaoDestinatario;
  bool FCodigoIntegracaoDestinatario_Specified = false;
  std::string FCodigoIntegracaoEmitente;
  bool FCodigoIntegracaoEmitente_Specified = false;
  int FNumero = 0;
  bool FNumero_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
};

// Adds nothing but its own type record. All accessors and storage come from DadosNotaFiscal2, and
// the implicit default constructor runs the base's defaulted one.
class DadosNotaFiscal : public DadosNotaFiscal2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosNotaFiscal; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosNotaFiscal; }
};

// CanhotoNotaFiscal of Dominio.ObjetosDeValor.Embarcador.NFe.
class CanhotoNotaFiscal2 : public ::keldo::TRemotable {
 public:
  // No destructor is declared, unlike the classes that hold pointers or arrays. Every field here
  // is a string, a bool or an int, and each cleans itself up.
  CanhotoNotaFiscal2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CanhotoNotaFiscal2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CanhotoNotaFiscal2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Arquivo() const { return FArquivo; }
  // Assignment replaces the whole text and there is no append. A caller assembling Arquivo in
  // pieces must join them before calling.
  void SetArquivo(const std::string& value) { FArquivo = value; FArquivo_Specified = true; }
  bool Arquivo_Specified() const { return FArquivo_Specified; }
  const std::string& Extensao() const { return FExtensao; }
  void SetExtensao(const std::string& value) { FExtensao = value; FExtensao_Specified = true; }
  bool Extensao_Specified() const { return FExtensao_Specified; }

 private:
  std::string FArquivo;
  bool FArquivo_Specified = false;
  std::string FExtensao;
  bool FExtensao_Specified = false;
};

// Same shape as the other aliases: ClassInfo and ClassType switch to info::CanhotoNotaFiscal,
// while the fields stay those of CanhotoNotaFiscal2.
class CanhotoNotaFiscal : public CanhotoNotaFiscal2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CanhotoNotaFiscal; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CanhotoNotaFiscal; }
};

// CanhotoAvulso of Dominio.ObjetosDeValor.Embarcador.NFe.
class CanhotoAvulso2 : public ::keldo::TRemotable {
 public:
  CanhotoAvulso2() = default;
  // Declared here, unlike in CanhotoNotaFiscal2, because this class holds a raw Pessoa2 pointer
  // that an implicit destructor would leave untouched.
  ~CanhotoAvulso2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CanhotoAvulso2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CanhotoAvulso2; }
  bool IsStored(std::size_t property_index) const override;

  // Kept as plain text. Nothing in this class parses or checks the date, so any string the caller
  // passes is stored and flagged.
  const std::string& DataEmissao() const { return FDataEmissao; }
  void SetDataEmissao(const std::string& value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  ::keldo::WSCargas::Pessoa2* Destinatario() const { return FDestinatario; }
  // Stores the pointer exactly as given and marks the element set even when value is nullptr. This
  // gives a (null, specified) state distinct from the default (null, unspecified). An object held
  // before the call is dropped from this field without being released, so the caller must dispose
  // of it first.
  void SetDestinatario(::keldo::WSCargas::Pessoa2* value) { FDestinatario = value; FDestinatario_Specified = true; }
  bool Destinatario_Specified() const { return FDestinatario_Specified; }
  int Numero() const { return FNumero; }
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& PDF() const { return FPDF; }
  void SetPDF(const std::string& value) { FPDF = value; FPDF_Specified = true; }
  bool PDF_Specified() const { return FPDF_Specified; }
  ::keldo::WSCargas::SituacaoCanhoto SituacaoCanhoto() const { return FSituacaoCanhoto; }
  // The fully qualified enum name is needed because the getter above shares the name
  // SituacaoCanhoto; inside the class the bare name would find that member function. The field
  // starts value-initialized, which is the enum's zero value, with the flag false.
  void SetSituacaoCanhoto(::keldo::WSCargas::SituacaoCanhoto value) { FSituacaoCanhoto = value; FSituacaoCanhoto_Specified = true; }
  bool SituacaoCanhoto_Specified() const { return FSituacaoCanhoto_Specified; }

 private:
  std::string FDataEmissao;
  bool FDataEmissao_Specified = false;
  ::keldo::WSCargas::Pessoa2* FDestinatario = nullptr;
  // Can be true while FDestinatario is null, after SetDestinatario(nullptr). Code reading this
  // object should test the pointer itself before dereferencing, not only this flag.
  bool FDestinatario_Specified = false;
  int FNumero = 0;
  bool FNumero_Specified = false;
  std::string FPDF;
  bool FPDF_Specified = false;
  ::keldo::WSCargas::SituacaoCanhoto FSituacaoCanhoto{};
  bool FSituacaoCanhoto_Specified = false;
};

// Alias of CanhotoAvulso2 whose only change is the type record returned by ClassInfo and
// ClassType.
class CanhotoAvulso : public CanhotoAvulso2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CanhotoAvulso; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CanhotoAvulso; }
};

// TokenNF of Dominio.ObjetosDeValor.Embarcador.NFe.
class TokenNF2 : public ::keldo::TRemotable {
 public:
  TokenNF2() = default;
  // Declared because AverbacaoNF is held by raw pointer. The same pattern appears in every class
  // here that has a pointer or array member.
  ~TokenNF2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TokenNF2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TokenNF2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::Averbacao2* AverbacaoNF() const { return FAverbacaoNF; }
  // The getter above is const yet returns a non-const Averbacao2 pointer, so the pointed-to object
  // can be changed through a const TokenNF2. Replacing the pointer here does nothing to the object
  // previously held.
  void SetAverbacaoNF(::keldo::WSCargas::Averbacao2* value) { FAverbacaoNF = value; FAverbacaoNF_Specified = true; }
  bool AverbacaoNF_Specified() const { return FAverbacaoNF_Specified; }
  ::keldo::WSNFe::TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada() const { return FTipoNotaFiscalIntegrada; }
  // The type is written with its full ::keldo::WSNFe:: prefix because the accessor on the previous
  // line has the same name. After that declaration, the bare name inside the class would refer to
  // the member function instead of the enum.
  void SetTipoNotaFiscalIntegrada(::keldo::WSNFe::TipoNotaFiscalIntegrada value) { FTipoNotaFiscalIntegrada = value; FTipoNotaFiscalIntegrada_Specified = true; }
  bool TipoNotaFiscalIntegrada_Specified() const { return FTipoNotaFiscalIntegrada_Specified; }
  const std::string& Token() const { return FToken; }
  // A token of any length is copied in, including an empty one. The flag is set either way, so an
  // empty token still counts as supplied.
  void SetToken(const std::string& value) { FToken = value; FToken_Specified = true; }
  bool Token_Specified() const { return FToken_Specified; }

 private:
  ::keldo::WSCargas::Averbacao2* FAverbacaoNF = nullptr;
  bool FAverbacaoNF_Specified = false;
  ::keldo::WSNFe::TipoNotaFiscalIntegrada FTipoNotaFiscalIntegrada{};
  bool FTipoNotaFiscalIntegrada_Specified = false;
  std::string FToken;
  bool FToken_Specified = false;
};

// Adds only its own type record over TokenNF2.
class TokenNF : public TokenNF2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TokenNF; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TokenNF; }
};

// NotaFiscalChave of Dominio.ObjetosDeValor.Embarcador.NFe.
class NotaFiscalChave2 : public ::keldo::TRemotable {
 public:
  // Holds only strings, enums and flags, so no destructor is declared and the implicit one is
  // enough.
  NotaFiscalChave2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaFiscalChave2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaFiscalChave2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveNFe() const { return FChaveNFe; }
  // Copies the key text as given. Length and digits are not checked here, so any malformed key
  // passes through to whatever reads this object.
  void SetChaveNFe(const std::string& value) { FChaveNFe = value; FChaveNFe_Specified = true; }
  bool ChaveNFe_Specified() const { return FChaveNFe_Specified; }
  const std::string& NumeroFatura() const { return FNumeroFatura; }
  void SetNumeroFatura(const std::string& value) { FNumeroFatura = value; FNumeroFatura_Specified = true; }
  bool NumeroFatura_Specified() const { return FNumeroFatura_Specified; }
  ::keldo::WSNFe::StatusNfe Status() const { return FStatus; }
  // Status starts as the zero value of StatusNfe with Status_Specified false. Check the flag
  // before treating Status() as something actually supplied.
  void SetStatus(::keldo::WSNFe::StatusNfe value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }
  ::keldo::WSNFe::TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada() const { return FTipoNotaFiscalIntegrada; }
  // Same name clash as in TokenNF2: the enum and this accessor are both TipoNotaFiscalIntegrada,
  // hence the qualified type name.
  void SetTipoNotaFiscalIntegrada(::keldo::WSNFe::TipoNotaFiscalIntegrada value) { FTipoNotaFiscalIntegrada = value; FTipoNotaFiscalIntegrada_Specified = true; }
  bool TipoNotaFiscalIntegrada_Specified() const { return FTipoNotaFiscalIntegrada_Specified; }

 private:
  std::string FChaveNFe;
  bool FChaveNFe_Specified = false;
  std::string FNumeroFatura;
  bool FNumeroFatura_Specified = false;
  ::keldo::WSNFe::StatusNfe FStatus{};
  bool FStatus_Specified = false;
  ::keldo::WSNFe::TipoNotaFiscalIntegrada FTipoNotaFiscalIntegrada{};
  bool FTipoNotaFiscalIntegrada_Specified = false;
};

// Alias that overrides only ClassInfo and ClassType.
class NotaFiscalChave : public NotaFiscalChave2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaFiscalChave; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaFiscalChave; }
};

// ValePedagio of Dominio.ObjetosDeValor.MDFe.
class ValePedagio2 : public ::keldo::TRemotable {
 public:
  ValePedagio2() = default;
  // Declared because the amount is held as a raw TXSDecimal pointer rather than by value.
  ~ValePedagio2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ValePedagio2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ValePedagio2; }
  bool IsStored(std::size_t property_index) const override;

  // No format or length check is made on either CNPJ field; the text is stored exactly as passed.
  const std::string& CNPJFornecedor() const { return FCNPJFornecedor; }
  void SetCNPJFornecedor(const std::string& value) { FCNPJFornecedor = value; FCNPJFornecedor_Specified = true; }
  bool CNPJFornecedor_Specified() const { return FCNPJFornecedor_Specified; }
  const std::string& CNPJResponsavel() const { return FCNPJResponsavel; }
  void SetCNPJResponsavel(const std::string& value) { FCNPJResponsavel = value; FCNPJResponsavel_Specified = true; }
  bool CNPJResponsavel_Specified() const { return FCNPJResponsavel_Specified; }
  const std::string& CodigoAgendamentoPorto() const { return FCodigoAgendamentoPorto; }
  void SetCodigoAgendamentoPorto(const std::string& value) { FCodigoAgendamentoPorto = value; FCodigoAgendamentoPorto_Specified = true; }
  bool CodigoAgendamentoPorto_Specified() const { return FCodigoAgendamentoPorto_Specified; }
  const std::string& NumeroComprovante() const { return FNumeroComprovante; }
  void SetNumeroComprovante(const std::string& value) { FNumeroComprovante = value; FNumeroComprovante_Specified = true; }
  bool NumeroComprovante_Specified() const { return FNumeroComprovante_Specified; }
  // A plain int with no range check, so 0 or a negative axle count is stored and flagged like any
  // other value. The default 0 is returned with the flag false until a setter runs.
  int QuantidadeEixos() const { return FQuantidadeEixos; }
  void SetQuantidadeEixos(int value) { FQuantidadeEixos = value; FQuantidadeEixos_Specified = true; }
  bool QuantidadeEixos_Specified() const { return FQuantidadeEixos_Specified; }
  ::keldo::WSNFe::TipoCompraValePedagio TipoCompra() const { return FTipoCompra; }
  // Enum field that starts at its zero value with TipoCompra_Specified false.
  void SetTipoCompra(::keldo::WSNFe::TipoCompraValePedagio value) { FTipoCompra = value; FTipoCompra_Specified = true; }
  bool TipoCompra_Specified() const { return FTipoCompra_Specified; }
  ::keldo::TXSDecimal* ValorValePedagio() const { return FValorValePedagio; }
  // The decimal is held by pointer, so ValorValePedagio() can return null both before any call and
  // after SetValorValePedagio(nullptr). Only ValorValePedagio_Specified separates those two cases,
  // and the pointer must be tested before it is read.
  void SetValorValePedagio(::keldo::TXSDecimal* value) { FValorValePedagio = value; FValorValePedagio_Specified = true; }
  bool ValorValePedagio_Specified() const { return FValorValePedagio_Specified; }

 private:
  std::string FCNPJFornecedor;
  bool FCNPJFornecedor_Specified = false;
  std::string FCNPJResponsavel;
  bool FCNPJResponsavel_Specified = false;
  std::string FCodigoAgendamentoPorto;
  bool FCodigoAgendamentoPorto_Specified = false;
  std::string FNumeroComprovante;
  bool FNumeroComprovante_Specified = false;
  int FQuantidadeEixos = 0;
  bool FQuantidadeEixos_Specified = false;
  ::keldo::WSNFe::TipoCompraValePedagio FTipoCompra{};
  bool FTipoCompra_Specified = false;
  ::keldo::TXSDecimal* FValorValePedagio = nullptr;
  bool FValorValePedagio_Specified = false;
};

// Alias of ValePedagio2 that adds only its own type record.
class ValePedagio : public ValePedagio2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ValePedagio; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ValePedagio; }
};

// RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Starts with Status false, CodigoMensagem 0, empty strings, a null Objeto and all five flags
  // false.
  RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2() = default;
  // Declared because Objeto is a raw pointer to a pagination object that itself holds an array.
  ~RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2; }
  bool IsStored(std::size_t property_index) const override;

  // Defaults to 0 with the flag false, so a code of 0 is only meaningful when
  // CodigoMensagem_Specified() is true.
  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSNFe::PaginacaoOfNotaFiscal6G1AQy_Sx2* Objeto() const { return FObjeto; }
  // The envelope points at a PaginacaoOfNotaFiscal6G1AQy_Sx2, which holds the item array, so
  // results are reached as Objeto()->Itens(). Objeto starts null, so test it first. Setting the
  // same pagination object on two envelopes makes both point at one object.
  void SetObjeto(::keldo::WSNFe::PaginacaoOfNotaFiscal6G1AQy_Sx2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  // Defaults to false, so a false Status() alone cannot separate a reported false from a field
  // never set; check Status_Specified() as well.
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
  ::keldo::WSNFe::PaginacaoOfNotaFiscal6G1AQy_Sx2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  // Starts false, like every flag in this class.
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Alias that adds nothing but its type record.
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU : public RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU; }
};

// RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Same defaults as the other envelopes: a null Objeto, zero code, empty strings and every flag
  // false.
  RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2() = default;
  // Declared because Objeto is held by raw pointer.
  ~RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2; }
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
  ::keldo::WSNFe::PaginacaoOfCanhoto6G1AQy_Sx2* Objeto() const { return FObjeto; }
  // Objeto points at a PaginacaoOfCanhoto6G1AQy_Sx2, so the canhoto items are reached through
  // Objeto()->Itens() once Objeto() is known to be non-null.
  void SetObjeto(::keldo::WSNFe::PaginacaoOfCanhoto6G1AQy_Sx2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  // Same rule as in the other envelopes: read Status_Specified before trusting a false here.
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
  ::keldo::WSNFe::PaginacaoOfCanhoto6G1AQy_Sx2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Alias with its own type record only.
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU : public RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU; }
};

// RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // The layout matches the other paginated envelopes; only the type that Objeto points to differs.
  RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2() = default;
  // Declared because of the raw Objeto pointer.
  ~RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2; }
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
  ::keldo::WSNFe::PaginacaoOfCanhotoAvulso6G1AQy_Sx2* Objeto() const { return FObjeto; }
  // Objeto points at a PaginacaoOfCanhotoAvulso6G1AQy_Sx2, whose Itens hold the separate canhotos.
  // Passing nullptr leaves the envelope marked as having an Objeto while holding none.
  void SetObjeto(::keldo::WSNFe::PaginacaoOfCanhotoAvulso6G1AQy_Sx2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  // Status starts false; combine it with Status_Specified to read it.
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
  ::keldo::WSNFe::PaginacaoOfCanhotoAvulso6G1AQy_Sx2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Alias with its own type record only.
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU : public RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU; }
};

// RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Fresh objects hold a null Objeto and no specified elements.
  RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2() = default;
  // Declared because of the raw Objeto pointer.
  ~RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2; }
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
  ::keldo::WSNFe::PaginacaoOfDadosNotaFiscalgj5B5PAD2* Objeto() const { return FObjeto; }
  // Objeto points at a PaginacaoOfDadosNotaFiscalgj5B5PAD2, whose Itens carry DadosNotaFiscal
  // entries.
  void SetObjeto(::keldo::WSNFe::PaginacaoOfDadosNotaFiscalgj5B5PAD2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  // Defaults to false; a false value carries meaning only when Status_Specified() is true.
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
  ::keldo::WSNFe::PaginacaoOfDadosNotaFiscalgj5B5PAD2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Alias with its own type record only.
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU : public RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU; }
};

// RetornoOfCanhotoNotaFiscal6G1AQy_Sx of ZOV.WebService.
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx2 : public ::keldo::TRemotable {
 public:
  // Defaults as in the paginated envelopes: null Objeto, zero code, empty strings and all flags
  // false.
  RetornoOfCanhotoNotaFiscal6G1AQy_Sx2() = default;
  // Declared because Objeto is a raw CanhotoNotaFiscal2 pointer.
  ~RetornoOfCanhotoNotaFiscal6G1AQy_Sx2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2; }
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
  ::keldo::WSNFe::CanhotoNotaFiscal2* Objeto() const { return FObjeto; }
  // Unlike the paginated envelopes, Objeto here points straight at a single CanhotoNotaFiscal2
  // rather than a page of items. There is no Itens step: Objeto()->Arquivo() reads the file text
  // directly once the pointer is non-null.
  void SetObjeto(::keldo::WSNFe::CanhotoNotaFiscal2* value) { FObjeto = value; FObjeto_Specified = true; }
  bool Objeto_Specified() const { return FObjeto_Specified; }
  // Starts false; check Status_Specified before reading it.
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
  ::keldo::WSNFe::CanhotoNotaFiscal2* FObjeto = nullptr;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Alias with its own type record only.
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx : public RetornoOfCanhotoNotaFiscal6G1AQy_Sx2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCanhotoNotaFiscal6G1AQy_Sx; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCanhotoNotaFiscal6G1AQy_Sx; }
};

// PaginacaoOfNotaFiscal6G1AQy_Sx of ZOV.WebService.
class PaginacaoOfNotaFiscal6G1AQy_Sx2 : public ::keldo::TRemotable {
 public:
  // Starts with an empty FItens, a total of 0 and both flags false.
  PaginacaoOfNotaFiscal6G1AQy_Sx2() = default;
  // Declared because the class holds an item array.
  ~PaginacaoOfNotaFiscal6G1AQy_Sx2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfNotaFiscal6G1AQy_Sx2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfNotaFiscal6G1AQy_Sx2; }
  bool IsStored(std::size_t property_index) const override;

  // Returned by const reference, so callers read the array in place. Changing it means building a
  // new array and passing it to SetItens. Its element type comes from the WSCargas contracts, not
  // from this namespace.
  const ::keldo::WSCargas::ArrayOfNotaFiscal2& Itens() const { return FItens; }
  // Taking the array by value lets a caller pass std::move(array) so it reaches FItens by move
  // assignment without a second copy. Passing an lvalue copies it once into the parameter.
  void SetItens(::keldo::WSCargas::ArrayOfNotaFiscal2 value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Set independently of Itens; nothing here ties it to the array's size. The two can differ, for
  // example 20 items alongside a value of 135.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfNotaFiscal2 FItens;
  bool FItens_Specified = false;
  int FNumeroTotalDeRegistro = 0;
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Alias with its own type record only.
class PaginacaoOfNotaFiscal6G1AQy_Sx : public PaginacaoOfNotaFiscal6G1AQy_Sx2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfNotaFiscal6G1AQy_Sx; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfNotaFiscal6G1AQy_Sx; }
};

// PaginacaoOfCanhoto6G1AQy_Sx of ZOV.WebService.
class PaginacaoOfCanhoto6G1AQy_Sx2 : public ::keldo::TRemotable {
 public:
  // Empty ArrayOfCanhoto, zero total and both flags false at construction.
  PaginacaoOfCanhoto6G1AQy_Sx2() = default;
  // Declared because the class holds an item array.
  ~PaginacaoOfCanhoto6G1AQy_Sx2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCanhoto6G1AQy_Sx2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCanhoto6G1AQy_Sx2; }
  bool IsStored(std::size_t property_index) const override;

  // Read-only view of the stored array; to change it, supply a whole new array through SetItens.
  const ::keldo::WSNFe::ArrayOfCanhoto& Itens() const { return FItens; }
  // By-value parameter plus move, so std::move(array) avoids a copy. Setting an empty array still
  // marks Itens as specified.
  void SetItens(::keldo::WSNFe::ArrayOfCanhoto value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Independent of Itens, as in the note-fiscal page above; its value is not checked against the
  // number of items.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSNFe::ArrayOfCanhoto FItens;
  bool FItens_Specified = false;
  int FNumeroTotalDeRegistro = 0;
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Alias with its own type record only.
class PaginacaoOfCanhoto6G1AQy_Sx : public PaginacaoOfCanhoto6G1AQy_Sx2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCanhoto6G1AQy_Sx; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCanhoto6G1AQy_Sx; }
};

// PaginacaoOfCanhotoAvulso6G1AQy_Sx of ZOV.WebService.
class PaginacaoOfCanhotoAvulso6G1AQy_Sx2 : public ::keldo::TRemotable {
 public:
  // Starts empty, with a zero total and both flags false.
  PaginacaoOfCanhotoAvulso6G1AQy_Sx2() = default;
  // Declared because the class holds an item array.
  ~PaginacaoOfCanhotoAvulso6G1AQy_Sx2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCanhotoAvulso6G1AQy_Sx2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCanhotoAvulso6G1AQy_Sx2; }
  bool IsStored(std::size_t property_index) const override;

  // Returns a const reference to the stored array of avulso canhotos. It stays valid as long as
  // this object does and reflects later SetItens calls.
  const ::keldo::WSNFe::ArrayOfCanhotoAvulso& Itens() const { return FItens; }
  // Moves the parameter into FItens. An empty array marks the element as set just as a full one
  // does.
  void SetItens(::keldo::WSNFe::ArrayOfCanhotoAvulso value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Neither checked nor updated when Itens changes; the caller keeps the two consistent.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSNFe::ArrayOfCanhotoAvulso FItens;
  bool FItens_Specified = false;
  int FNumeroTotalDeRegistro = 0;
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Alias with its own type record only.
class PaginacaoOfCanhotoAvulso6G1AQy_Sx : public PaginacaoOfCanhotoAvulso6G1AQy_Sx2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCanhotoAvulso6G1AQy_Sx; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCanhotoAvulso6G1AQy_Sx; }
};

// PaginacaoOfDadosNotaFiscalgj5B5PAD of ZOV.WebService.
class PaginacaoOfDadosNotaFiscalgj5B5PAD2 : public ::keldo::TRemotable {
 public:
  // Default state: no items, a total of 0 and no element flagged.
  PaginacaoOfDadosNotaFiscalgj5B5PAD2() = default;
  // Declared because the class holds an item array.
  ~PaginacaoOfDadosNotaFiscalgj5B5PAD2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfDadosNotaFiscalgj5B5PAD2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfDadosNotaFiscalgj5B5PAD2; }
  bool IsStored(std::size_t property_index) const override;

  // Const reference into the stored ArrayOfDadosNotaFiscal; it aliases the member rather than a
  // copy.
  const ::keldo::WSNFe::ArrayOfDadosNotaFiscal& Itens() const { return FItens; }
  // As with the other pages, pass std::move(array) to avoid copying. The flag turns true even for
  // an empty array.
  void SetItens(::keldo::WSNFe::ArrayOfDadosNotaFiscal value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // A separate integer that nothing here derives from or compares with the size of Itens.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSNFe::ArrayOfDadosNotaFiscal FItens;
  bool FItens_Specified = false;
  int FNumeroTotalDeRegistro = 0;
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Alias with its own type record only; storage and accessors come from
// PaginacaoOfDadosNotaFiscalgj5B5PAD2.
class PaginacaoOfDadosNotaFiscalgj5B5PAD : public PaginacaoOfDadosNotaFiscalgj5B5PAD2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfDadosNotaFiscalgj5B5PAD; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfDadosNotaFiscalgj5B5PAD; }
};

}  // namespace keldo::WSNFe
