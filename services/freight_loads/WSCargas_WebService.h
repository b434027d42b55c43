// Data contracts of the other WebService namespaces and the customer REST namespace.
// Each XML type is a type class (its elements as properties in wire order,
// each optional element with its specified flag, set by the setter and
// never cleared) and an element alias that adds nothing. A setter frees
// nothing; the destructor frees the owned objects and the items of owned
// arrays. Generated from the contract tables, now maintained here.
#pragma once

#include "services/freight_loads/WSCargas_Types.h"

namespace keldo::WSCargas {

// InformacoesAdicionais of Dominio.ObjetosDeValor.WebService.
class InformacoesAdicionais2 : public ::keldo::TRemotable {
 public:
  // Defaulted, so the object starts from the in-class initializers: FGlobalStatus is an empty
  // string and FGlobalStatus_Specified is false. Code reading a fresh object can therefore tell
  // "GlobalStatus never supplied" apart from "GlobalStatus supplied as an empty string" only
  // through the flag, never through the text.
  InformacoesAdicionais2() = default;
  // Static lookup for code that names the class at compile time. InformacoesAdicionais declares
  // its own ClassInfo, which hides this one, so InformacoesAdicionais2::ClassInfo() and
  // InformacoesAdicionais::ClassInfo() return two different TypeInfo objects even though the two
  // classes hold the same data.
  static const ::keldo::TypeInfo& ClassInfo() { return info::InformacoesAdicionais2; }
  // Virtual counterpart of ClassInfo that reports the dynamic type. Through an
  // InformacoesAdicionais2* or TRemotable* that points at an InformacoesAdicionais, the alias's
  // override runs and returns info::InformacoesAdicionais. Calling ClassInfo() instead would give
  // this class's info, which is the wrong one for that object.
  const ::keldo::TypeInfo& ClassType() const override { return info::InformacoesAdicionais2; }
  // Overrides the TRemotable hook that takes a property index and answers whether that property is
  // stored. The only presence state this class keeps for its single element is
  // FGlobalStatus_Specified, so that flag is what separates an element that was set from one left
  // at its default.
  bool IsStored(std::size_t property_index) const override;

  // Returns a reference to the member itself, not a copy. Text read through a saved reference
  // changes after a later SetGlobalStatus call, and the reference dangles once the object is
  // destroyed.
  const std::string& GlobalStatus() const { return FGlobalStatus; }
  // Assigns a std::string copy of the argument and then raises the flag. An empty argument still
  // counts: SetGlobalStatus("") leaves GlobalStatus() empty but makes GlobalStatus_Specified()
  // return true.
  void SetGlobalStatus(const std::string& value) { FGlobalStatus = value; FGlobalStatus_Specified = true; }
  // Reads false until the first SetGlobalStatus call, and nothing in the class lowers it again. To
  // produce an object without this element, start from a new instance instead of reusing one whose
  // GlobalStatus was set earlier.
  bool GlobalStatus_Specified() const { return FGlobalStatus_Specified; }

 private:
  std::string FGlobalStatus;
  bool FGlobalStatus_Specified = false;
};

// Because the alias only overrides the type-info accessors, an instance can be passed wherever an
// InformacoesAdicionais2* is accepted, such as DocumentoTransporte2::SetInformacoesAdicionais, and
// it still reports info::InformacoesAdicionais through ClassType. It declares no constructor or
// destructor, so both come from the base.
class InformacoesAdicionais : public InformacoesAdicionais2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::InformacoesAdicionais; }
  const ::keldo::TypeInfo& ClassType() const override { return info::InformacoesAdicionais; }
};

// MesoRegiao of Dominio.ObjetosDeValor.WebService.
class MesoRegiao2 : public ::keldo::TRemotable {
 public:
  // Defaulted constructor: both strings start empty and both flags start false, so a new
  // MesoRegiao2 carries neither element until a setter is called.
  MesoRegiao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::MesoRegiao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MesoRegiao2; }
  // Gives a stored-or-not answer per property index. The two elements here have separate flags, so
  // each one's presence is decided on its own.
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // Raises only FCodigoIntegracao_Specified. For example, an object that had only
  // SetCodigoIntegracao("X") called reports CodigoIntegracao_Specified() true and
  // Descricao_Specified() false, with Descricao() still returning an empty string.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Same pattern for the description. The setter does not check or trim its argument, so whatever
  // text is passed, including an empty string, is stored and marked specified.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // Each value sits next to its own presence flag. A maintainer who adds an element here must add
  // a matching flag, raise it in the setter, and expose it through a _Specified accessor, as every
  // other pair in the class does.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of MesoRegiao2. Since it only overrides the type-info accessors, objects of either
// class hold exactly the same data and differ only in the TypeInfo they report.
class MesoRegiao : public MesoRegiao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::MesoRegiao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MesoRegiao; }
};

// TipoDT of Dominio.ObjetosDeValor.WebService.
class TipoDT2 : public ::keldo::TRemotable {
 public:
  // Defaulted: code and description start empty, and both flags start false.
  TipoDT2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoDT2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoDT2; }
  // Answers per property index whether to store it. A TipoDT2 reached through
  // DocumentoTransporte2::TipoDT() uses this same override, or the alias's inherited one, for its
  // two elements.
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao is a string in this class, while Pedido8 and EnvioCancelamentoAverbacaoCTe2
  // declare an element of the same name as int. Values therefore cannot be moved between those
  // classes without a conversion.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Copies the text and raises FDescricao_Specified. CodigoIntegracao's flag is not touched, so
  // setting only the description leaves the code element marked absent.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // String value with its own presence flag, in the same order as the accessors above.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of TipoDT2. DocumentoTransporte2::SetTipoDT takes a TipoDT2*, so an instance of
// this alias can be passed there as well, and ClassType still reports info::TipoDT.
class TipoDT : public TipoDT2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoDT; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoDT; }
};

// TipoPercurso of Dominio.ObjetosDeValor.WebService.
class TipoPercurso2 : public ::keldo::TRemotable {
 public:
  // Defaulted: Codigo starts at 0 and Descricao empty, both unflagged.
  TipoPercurso2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoPercurso2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoPercurso2; }
  // Per-index stored check for the numeric code and the description.
  bool IsStored(std::size_t property_index) const override;

  // Returns 0 both before any SetCodigo call and after SetCodigo(0). Only Codigo_Specified()
  // separates the two cases: false in the first, true in the second.
  int Codigo() const { return FCodigo; }
  // Stores any int without a range check. Negative values are kept and flagged like any other
  // value.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // Zero default paired with a false flag, so a zero alone never implies the code was sent.
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of TipoPercurso2. Pedido5::SetTipoPercurso accepts a TipoPercurso2*, so either
// class can be given there.
class TipoPercurso : public TipoPercurso2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoPercurso; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoPercurso; }
};

// UnidadeNegocio of Dominio.ObjetosDeValor.WebService.
class UnidadeNegocio2 : public ::keldo::TRemotable {
 public:
  // Defaulted: both string elements start empty and unflagged.
  UnidadeNegocio2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::UnidadeNegocio2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::UnidadeNegocio2; }
  // Stored-or-not decision per property index for the two string elements.
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // The same code-plus-description shape as TipoDT2 and MesoRegiao2, but a distinct class with its
  // own TypeInfo. Objects of one cannot be passed where another is expected.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Copies the description and marks it specified. An empty string is stored and flagged the same
  // way as any other value.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // Code string with its presence flag. The object that holds this class is reached through
  // DocumentoTransporte2::UnidadeNegocio().
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of UnidadeNegocio2. Its ClassType override makes an alias instance report
// info::UnidadeNegocio even when held through DocumentoTransporte2's UnidadeNegocio2 pointer.
class UnidadeNegocio : public UnidadeNegocio2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::UnidadeNegocio; }
  const ::keldo::TypeInfo& ClassType() const override { return info::UnidadeNegocio; }
};

// CTe of Dominio.ObjetosDeValor.WebService.CTe.
class CTe4 : public ::keldo::TRemotable {
 public:
  // Defaulted: every pointer field starts as nullptr, every int at 0, every bool at false, every
  // enum value-initialized to its zero value, and every string and array empty. All _Specified
  // flags start false, so a new CTe4 describes a document with no elements present.
  CTe4() = default;
  // Declared because the class holds raw pointers and arrays. TRemotable's destructor is virtual,
  // as the override shows, so deleting a CTe through a CTe4* or TRemotable* still runs this
  // destructor.
  ~CTe4() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTe4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTe4; }
  // Takes a property index and answers whether that property is stored. With this many optional
  // elements, the _Specified flags are the per-element record of what a caller actually supplied.
  bool IsStored(std::size_t property_index) const override;

  // The value and its flag both start false. Afretamento() returning false therefore says nothing
  // about whether false was supplied; check Afretamento_Specified() first.
  bool Afretamento() const { return FAfretamento; }
  void SetAfretamento(bool value) { FAfretamento = value; FAfretamento_Specified = true; }
  bool Afretamento_Specified() const { return FAfretamento_Specified; }
  ::keldo::TXSDecimal* AliquotaCofins() const { return FAliquotaCofins; }
  // Stores the pointer as given, not a copy of the decimal, so the caller and this object refer to
  // the same TXSDecimal. SetAliquotaCofins(nullptr) still raises the flag, leaving
  // AliquotaCofins_Specified() true while AliquotaCofins() returns null.
  void SetAliquotaCofins(::keldo::TXSDecimal* value) { FAliquotaCofins = value; FAliquotaCofins_Specified = true; }
  bool AliquotaCofins_Specified() const { return FAliquotaCofins_Specified; }
  ::keldo::TXSDecimal* AliquotaISS() const { return FAliquotaISS; }
  // Same pointer-sharing rule as the other decimal setters. A later change made through the
  // caller's pointer is visible through AliquotaISS().
  void SetAliquotaISS(::keldo::TXSDecimal* value) { FAliquotaISS = value; FAliquotaISS_Specified = true; }
  bool AliquotaISS_Specified() const { return FAliquotaISS_Specified; }
  ::keldo::TXSDecimal* AliquotaIcmsDestinatario() const { return FAliquotaIcmsDestinatario; }
  // The destination, poverty and sender ICMS rates are three separate pointers with separate
  // flags. Setting one leaves the other two null and unflagged.
  void SetAliquotaIcmsDestinatario(::keldo::TXSDecimal* value) { FAliquotaIcmsDestinatario = value; FAliquotaIcmsDestinatario_Specified = true; }
  bool AliquotaIcmsDestinatario_Specified() const { return FAliquotaIcmsDestinatario_Specified; }
  ::keldo::TXSDecimal* AliquotaIcmsPobreza() const { return FAliquotaIcmsPobreza; }
  void SetAliquotaIcmsPobreza(::keldo::TXSDecimal* value) { FAliquotaIcmsPobreza = value; FAliquotaIcmsPobreza_Specified = true; }
  bool AliquotaIcmsPobreza_Specified() const { return FAliquotaIcmsPobreza_Specified; }
  ::keldo::TXSDecimal* AliquotaIcmsRemetente() const { return FAliquotaIcmsRemetente; }
  void SetAliquotaIcmsRemetente(::keldo::TXSDecimal* value) { FAliquotaIcmsRemetente = value; FAliquotaIcmsRemetente_Specified = true; }
  bool AliquotaIcmsRemetente_Specified() const { return FAliquotaIcmsRemetente_Specified; }
  ::keldo::TXSDecimal* AliquotaPis() const { return FAliquotaPis; }
  // Flags the PIS rate independently of AliquotaCofins. Supplying one of the two does not imply
  // the other.
  void SetAliquotaPis(::keldo::TXSDecimal* value) { FAliquotaPis = value; FAliquotaPis_Specified = true; }
  bool AliquotaPis_Specified() const { return FAliquotaPis_Specified; }
  // An int element with a 0 default. CFOP() == 0 together with CFOP_Specified() == false means the
  // element is absent; after SetCFOP(0), the flag reads true.
  int CFOP() const { return FCFOP; }
  void SetCFOP(int value) { FCFOP = value; FCFOP_Specified = true; }
  bool CFOP_Specified() const { return FCFOP_Specified; }
  bool CTeFaturadoExclusivamente() const { return FCTeFaturadoExclusivamente; }
  // Boolean setter. Passing false still marks the element specified, which differs from never
  // calling it.
  void SetCTeFaturadoExclusivamente(bool value) { FCTeFaturadoExclusivamente = value; FCTeFaturadoExclusivamente_Specified = true; }
  bool CTeFaturadoExclusivamente_Specified() const { return FCTeFaturadoExclusivamente_Specified; }
  ::keldo::WSCargas::CentroResultado4* CentroResultado() const { return FCentroResultado; }
  // The three CentroResultado4 fields are separate pointers. Passing the same pointer to two of
  // their setters makes both fields refer to one object, so an edit through CentroResultado() also
  // shows through CentroResultadoDestinatario().
  void SetCentroResultado(::keldo::WSCargas::CentroResultado4* value) { FCentroResultado = value; FCentroResultado_Specified = true; }
  bool CentroResultado_Specified() const { return FCentroResultado_Specified; }
  ::keldo::WSCargas::CentroResultado4* CentroResultadoDestinatario() const { return FCentroResultadoDestinatario; }
  void SetCentroResultadoDestinatario(::keldo::WSCargas::CentroResultado4* value) { FCentroResultadoDestinatario = value; FCentroResultadoDestinatario_Specified = true; }
  bool CentroResultadoDestinatario_Specified() const { return FCentroResultadoDestinatario_Specified; }
  ::keldo::WSCargas::CentroResultado4* CentroResultadoEscrituracao() const { return FCentroResultadoEscrituracao; }
  // Third result-centre pointer. Each of the three has its own flag, so any combination of them
  // can be present.
  void SetCentroResultadoEscrituracao(::keldo::WSCargas::CentroResultado4* value) { FCentroResultadoEscrituracao = value; FCentroResultadoEscrituracao_Specified = true; }
  bool CentroResultadoEscrituracao_Specified() const { return FCentroResultadoEscrituracao_Specified; }
  const std::string& Chave() const { return FChave; }
  // Chave is copied as text. No length or character check is made here, so whatever the caller
  // passes is what the object holds.
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  const std::string& ChaveCTeVinculado() const { return FChaveCTeVinculado; }
  // ChaveCTeVinculado is independent of Chave. Setting one leaves the other's value and flag
  // untouched.
  void SetChaveCTeVinculado(const std::string& value) { FChaveCTeVinculado = value; FChaveCTeVinculado_Specified = true; }
  bool ChaveCTeVinculado_Specified() const { return FChaveCTeVinculado_Specified; }
  // Only a const reference is exposed, and the class has no non-const array getter. Changing the
  // container list therefore means building a new ArrayOfContainer and passing it to
  // SetContaineres.
  const ::keldo::WSCargas::ArrayOfContainer& Containeres() const { return FContaineres; }
  // Takes the array by value and move-assigns it into the field. Calling it with std::move(local)
  // leaves local in whatever moved-from state the array type defines.
  void SetContaineres(::keldo::WSCargas::ArrayOfContainer value) { FContaineres = std::move(value); FContaineres_Specified = true; }
  bool Containeres_Specified() const { return FContaineres_Specified; }
  const ::keldo::WSCargas::ArrayOfContaContabil& ContasContabeis() const { return FContasContabeis; }
  // Same by-value-then-move pattern as SetContaineres, applied to the accounting entries.
  void SetContasContabeis(::keldo::WSCargas::ArrayOfContaContabil value) { FContasContabeis = std::move(value); FContasContabeis_Specified = true; }
  bool ContasContabeis_Specified() const { return FContasContabeis_Specified; }
  // Dates in CTe4 are plain std::string values with no parsing or format check. CargaCancelamento3
  // and the cancellation envelopes hold their dates as TXSDateTime* instead.
  const std::string& DataAnulacao() const { return FDataAnulacao; }
  void SetDataAnulacao(const std::string& value) { FDataAnulacao = value; FDataAnulacao_Specified = true; }
  bool DataAnulacao_Specified() const { return FDataAnulacao_Specified; }
  const std::string& DataAutorizacao() const { return FDataAutorizacao; }
  void SetDataAutorizacao(const std::string& value) { FDataAutorizacao = value; FDataAutorizacao_Specified = true; }
  bool DataAutorizacao_Specified() const { return FDataAutorizacao_Specified; }
  const std::string& DataCancelamento() const { return FDataCancelamento; }
  // DataCancelamento here is text, while CargaCancelamento3, EnvioCancelamentoCTe2 and
  // EnvioCancelamentoCarga2 each declare an element of the same name as TXSDateTime*.
  void SetDataCancelamento(const std::string& value) { FDataCancelamento = value; FDataCancelamento_Specified = true; }
  bool DataCancelamento_Specified() const { return FDataCancelamento_Specified; }
  const std::string& DataColeta() const { return FDataColeta; }
  void SetDataColeta(const std::string& value) { FDataColeta = value; FDataColeta_Specified = true; }
  bool DataColeta_Specified() const { return FDataColeta_Specified; }
  const std::string& DataETA() const { return FDataETA; }
  void SetDataETA(const std::string& value) { FDataETA = value; FDataETA_Specified = true; }
  bool DataETA_Specified() const { return FDataETA_Specified; }
  const std::string& DataEmbarque() const { return FDataEmbarque; }
  void SetDataEmbarque(const std::string& value) { FDataEmbarque = value; FDataEmbarque_Specified = true; }
  bool DataEmbarque_Specified() const { return FDataEmbarque_Specified; }
  const std::string& DataEmissao() const { return FDataEmissao; }
  // Issue date, stored as given. DataEmissaoBoleto, DataEmissaoFatura and DataEmissaoMDFeVinculado
  // are separate strings with separate flags.
  void SetDataEmissao(const std::string& value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  const std::string& DataEmissaoBoleto() const { return FDataEmissaoBoleto; }
  void SetDataEmissaoBoleto(const std::string& value) { FDataEmissaoBoleto = value; FDataEmissaoBoleto_Specified = true; }
  bool DataEmissaoBoleto_Specified() const { return FDataEmissaoBoleto_Specified; }
  const std::string& DataEmissaoFatura() const { return FDataEmissaoFatura; }
  void SetDataEmissaoFatura(const std::string& value) { FDataEmissaoFatura = value; FDataEmissaoFatura_Specified = true; }
  bool DataEmissaoFatura_Specified() const { return FDataEmissaoFatura_Specified; }
  const std::string& DataEmissaoMDFeVinculado() const { return FDataEmissaoMDFeVinculado; }
  void SetDataEmissaoMDFeVinculado(const std::string& value) { FDataEmissaoMDFeVinculado = value; FDataEmissaoMDFeVinculado_Specified = true; }
  bool DataEmissaoMDFeVinculado_Specified() const { return FDataEmissaoMDFeVinculado_Specified; }
  const std::string& DataEntrega() const { return FDataEntrega; }
  void SetDataEntrega(const std::string& value) { FDataEntrega = value; FDataEntrega_Specified = true; }
  bool DataEntrega_Specified() const { return FDataEntrega_Specified; }
  const std::string& DataPreviaVencimento() const { return FDataPreviaVencimento; }
  void SetDataPreviaVencimento(const std::string& value) { FDataPreviaVencimento = value; FDataPreviaVencimento_Specified = true; }
  bool DataPreviaVencimento_Specified() const { return FDataPreviaVencimento_Specified; }
  const std::string& DataPrevisaoEntrega() const { return FDataPrevisaoEntrega; }
  // DataPrevisaoEntrega and DataPreviaVencimento are unrelated fields. Setting one never sets the
  // other.
  void SetDataPrevisaoEntrega(const std::string& value) { FDataPrevisaoEntrega = value; FDataPrevisaoEntrega_Specified = true; }
  bool DataPrevisaoEntrega_Specified() const { return FDataPrevisaoEntrega_Specified; }
  ::keldo::WSCargas::Pessoa2* Destinatario() const { return FDestinatario; }
  // Destinatario, Expedidor, Recebedor, Remetente and Tomador all take a Pessoa2*. One Pessoa2
  // object can be passed to several of these setters, and the fields then alias that single
  // object.
  void SetDestinatario(::keldo::WSCargas::Pessoa2* value) { FDestinatario = value; FDestinatario_Specified = true; }
  bool Destinatario_Specified() const { return FDestinatario_Specified; }
  bool DocumentoGlobalizado() const { return FDocumentoGlobalizado; }
  // Boolean element. Passing false still records it as specified.
  void SetDocumentoGlobalizado(bool value) { FDocumentoGlobalizado = value; FDocumentoGlobalizado_Specified = true; }
  bool DocumentoGlobalizado_Specified() const { return FDocumentoGlobalizado_Specified; }
  const ::keldo::WSCargas::ArrayOfDocumentosCTe& Documentos() const { return FDocumentos; }
  // Replaces the whole document list through a move. The getter for it returns only a const
  // reference.
  void SetDocumentos(::keldo::WSCargas::ArrayOfDocumentosCTe value) { FDocumentos = std::move(value); FDocumentos_Specified = true; }
  bool Documentos_Specified() const { return FDocumentos_Specified; }
  const ::keldo::WSCargas::ArrayOfCTeAnterior& DocumentosAnterior() const { return FDocumentosAnterior; }
  // A separate array type from Documentos, with its own presence flag.
  void SetDocumentosAnterior(::keldo::WSCargas::ArrayOfCTeAnterior value) { FDocumentosAnterior = std::move(value); FDocumentosAnterior_Specified = true; }
  bool DocumentosAnterior_Specified() const { return FDocumentosAnterior_Specified; }
  ::keldo::WSCargas::Pessoa2* Expedidor() const { return FExpedidor; }
  // Another Pessoa2 role pointer. A null argument is stored and flagged like any other value.
  void SetExpedidor(::keldo::WSCargas::Pessoa2* value) { FExpedidor = value; FExpedidor_Specified = true; }
  bool Expedidor_Specified() const { return FExpedidor_Specified; }
  bool FlagDebitoIcms() const { return FFlagDebitoIcms; }
  // The debit flags for ICMS and for PIS/COFINS are independent booleans, each with its own
  // presence flag.
  void SetFlagDebitoIcms(bool value) { FFlagDebitoIcms = value; FFlagDebitoIcms_Specified = true; }
  bool FlagDebitoIcms_Specified() const { return FFlagDebitoIcms_Specified; }
  bool FlagDebitoPisCofins() const { return FFlagDebitoPisCofins; }
  void SetFlagDebitoPisCofins(bool value) { FFlagDebitoPisCofins = value; FFlagDebitoPisCofins_Specified = true; }
  bool FlagDebitoPisCofins_Specified() const { return FFlagDebitoPisCofins_Specified; }
  bool FlagIsendoContribuicoes() const { return FFlagIsendoContribuicoes; }
  // Each exemption boolean has its own presence flag. FlagIsendoContribuicoes, FlagIsentoIcms and
  // FlagIsentoPisCofins can be supplied in any combination.
  void SetFlagIsendoContribuicoes(bool value) { FFlagIsendoContribuicoes = value; FFlagIsendoContribuicoes_Specified = true; }
  bool FlagIsendoContribuicoes_Specified() const { return FFlagIsendoContribuicoes_Specified; }
  bool FlagIsentoIcms() const { return FFlagIsentoIcms; }
  void SetFlagIsentoIcms(bool value) { FFlagIsentoIcms = value; FFlagIsentoIcms_Specified = true; }
  bool FlagIsentoIcms_Specified() const { return FFlagIsentoIcms_Specified; }
  bool FlagIsentoPisCofins() const { return FFlagIsentoPisCofins; }
  void SetFlagIsentoPisCofins(bool value) { FFlagIsentoPisCofins = value; FFlagIsentoPisCofins_Specified = true; }
  bool FlagIsentoPisCofins_Specified() const { return FFlagIsentoPisCofins_Specified; }
  bool InticativoRetencaoIss() const { return FInticativoRetencaoIss; }
  // Boolean element. Its getter returns false both when it was never set and after it is set to
  // false.
  void SetInticativoRetencaoIss(bool value) { FInticativoRetencaoIss = value; FInticativoRetencaoIss_Specified = true; }
  bool InticativoRetencaoIss_Specified() const { return FInticativoRetencaoIss_Specified; }
  const std::string& ItemServico() const { return FItemServico; }
  void SetItemServico(const std::string& value) { FItemServico = value; FItemServico_Specified = true; }
  bool ItemServico_Specified() const { return FItemServico_Specified; }
  ::keldo::WSCargas::Localidade2* LocalidadeFimPrestacao() const { return FLocalidadeFimPrestacao; }
  // The end and start localities of the service are separate Localidade2 pointers, each flagged on
  // its own.
  void SetLocalidadeFimPrestacao(::keldo::WSCargas::Localidade2* value) { FLocalidadeFimPrestacao = value; FLocalidadeFimPrestacao_Specified = true; }
  bool LocalidadeFimPrestacao_Specified() const { return FLocalidadeFimPrestacao_Specified; }
  ::keldo::WSCargas::Localidade2* LocalidadeInicioPrestacao() const { return FLocalidadeInicioPrestacao; }
  void SetLocalidadeInicioPrestacao(::keldo::WSCargas::Localidade2* value) { FLocalidadeInicioPrestacao = value; FLocalidadeInicioPrestacao_Specified = true; }
  bool LocalidadeInicioPrestacao_Specified() const { return FLocalidadeInicioPrestacao_Specified; }
  bool Lotacao() const { return FLotacao; }
  // Boolean setter. As with the others, calling it with false raises the flag.
  void SetLotacao(bool value) { FLotacao = value; FLotacao_Specified = true; }
  bool Lotacao_Specified() const { return FLotacao_Specified; }
  const std::string& MensagemRetornoSefaz() const { return FMensagemRetornoSefaz; }
  // Holds the message text exactly as given. The object neither interprets nor shortens it.
  void SetMensagemRetornoSefaz(const std::string& value) { FMensagemRetornoSefaz = value; FMensagemRetornoSefaz_Specified = true; }
  bool MensagemRetornoSefaz_Specified() const { return FMensagemRetornoSefaz_Specified; }
  const std::string& Modelo() const { return FModelo; }
  void SetModelo(const std::string& value) { FModelo = value; FModelo_Specified = true; }
  bool Modelo_Specified() const { return FModelo_Specified; }
  const std::string& MotivoCancelamento() const { return FMotivoCancelamento; }
  void SetMotivoCancelamento(const std::string& value) { FMotivoCancelamento = value; FMotivoCancelamento_Specified = true; }
  bool MotivoCancelamento_Specified() const { return FMotivoCancelamento_Specified; }
  const ::keldo::WSCargas::ArrayOfMotorista2& Motoristas() const { return FMotoristas; }
  // Motoristas here is an ArrayOfMotorista2, while DocumentoTransporte2's element of the same name
  // is an ArrayOfMotorista. The two lists are different types and cannot be assigned to each other
  // directly.
  void SetMotoristas(::keldo::WSCargas::ArrayOfMotorista2 value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  const std::string& MunicipioColeta() const { return FMunicipioColeta; }
  // Collection, delivery and sender municipalities are three separate strings, each with its own
  // flag.
  void SetMunicipioColeta(const std::string& value) { FMunicipioColeta = value; FMunicipioColeta_Specified = true; }
  bool MunicipioColeta_Specified() const { return FMunicipioColeta_Specified; }
  const std::string& MunicipioEntrega() const { return FMunicipioEntrega; }
  void SetMunicipioEntrega(const std::string& value) { FMunicipioEntrega = value; FMunicipioEntrega_Specified = true; }
  bool MunicipioEntrega_Specified() const { return FMunicipioEntrega_Specified; }
  const std::string& MunicipioRemetente() const { return FMunicipioRemetente; }
  void SetMunicipioRemetente(const std::string& value) { FMunicipioRemetente = value; FMunicipioRemetente_Specified = true; }
  bool MunicipioRemetente_Specified() const { return FMunicipioRemetente_Specified; }
  const std::string& NaturezaOperacao() const { return FNaturezaOperacao; }
  void SetNaturezaOperacao(const std::string& value) { FNaturezaOperacao = value; FNaturezaOperacao_Specified = true; }
  bool NaturezaOperacao_Specified() const { return FNaturezaOperacao_Specified; }
  const std::string& NaturezaServico() const { return FNaturezaServico; }
  void SetNaturezaServico(const std::string& value) { FNaturezaServico = value; FNaturezaServico_Specified = true; }
  bool NaturezaServico_Specified() const { return FNaturezaServico_Specified; }
  int Numero() const { return FNumero; }
  // Numero is an int in CTe4 and CTeAnterior2, but a std::string in CTeAnteriorNota2 and
  // DocumentosCTe2. Code copying between them must convert.
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroBoleto() const { return FNumeroBoleto; }
  void SetNumeroBoleto(const std::string& value) { FNumeroBoleto = value; FNumeroBoleto_Specified = true; }
  bool NumeroBoleto_Specified() const { return FNumeroBoleto_Specified; }
  const std::string& NumeroCEFEEDER() const { return FNumeroCEFEEDER; }
  void SetNumeroCEFEEDER(const std::string& value) { FNumeroCEFEEDER = value; FNumeroCEFEEDER_Specified = true; }
  bool NumeroCEFEEDER_Specified() const { return FNumeroCEFEEDER_Specified; }
  const std::string& NumeroCEMercante() const { return FNumeroCEMercante; }
  void SetNumeroCEMercante(const std::string& value) { FNumeroCEMercante = value; FNumeroCEMercante_Specified = true; }
  bool NumeroCEMercante_Specified() const { return FNumeroCEMercante_Specified; }
  const std::string& NumeroCTeAnulacao() const { return FNumeroCTeAnulacao; }
  // Each related-document number has a NumeroControle counterpart with its own flag. Setting
  // NumeroCTeAnulacao does not set NumeroControleCTeAnulacao.
  void SetNumeroCTeAnulacao(const std::string& value) { FNumeroCTeAnulacao = value; FNumeroCTeAnulacao_Specified = true; }
  bool NumeroCTeAnulacao_Specified() const { return FNumeroCTeAnulacao_Specified; }
  const std::string& NumeroCTeComplementar() const { return FNumeroCTeComplementar; }
  void SetNumeroCTeComplementar(const std::string& value) { FNumeroCTeComplementar = value; FNumeroCTeComplementar_Specified = true; }
  bool NumeroCTeComplementar_Specified() const { return FNumeroCTeComplementar_Specified; }
  const std::string& NumeroCTeDuplicado() const { return FNumeroCTeDuplicado; }
  void SetNumeroCTeDuplicado(const std::string& value) { FNumeroCTeDuplicado = value; FNumeroCTeDuplicado_Specified = true; }
  bool NumeroCTeDuplicado_Specified() const { return FNumeroCTeDuplicado_Specified; }
  const std::string& NumeroCTeOriginal() const { return FNumeroCTeOriginal; }
  void SetNumeroCTeOriginal(const std::string& value) { FNumeroCTeOriginal = value; FNumeroCTeOriginal_Specified = true; }
  bool NumeroCTeOriginal_Specified() const { return FNumeroCTeOriginal_Specified; }
  const std::string& NumeroCTeSubstituto() const { return FNumeroCTeSubstituto; }
  void SetNumeroCTeSubstituto(const std::string& value) { FNumeroCTeSubstituto = value; FNumeroCTeSubstituto_Specified = true; }
  bool NumeroCTeSubstituto_Specified() const { return FNumeroCTeSubstituto_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  const std::string& NumeroControle() const { return FNumeroControle; }
  // NumeroControle is independent of the five NumeroControleCTe... fields that follow it.
  void SetNumeroControle(const std::string& value) { FNumeroControle = value; FNumeroControle_Specified = true; }
  bool NumeroControle_Specified() const { return FNumeroControle_Specified; }
  const std::string& NumeroControleCTeAnulacao() const { return FNumeroControleCTeAnulacao; }
  void SetNumeroControleCTeAnulacao(const std::string& value) { FNumeroControleCTeAnulacao = value; FNumeroControleCTeAnulacao_Specified = true; }
  bool NumeroControleCTeAnulacao_Specified() const { return FNumeroControleCTeAnulacao_Specified; }
  const std::string& NumeroControleCTeComplementar() const { return FNumeroControleCTeComplementar; }
  void SetNumeroControleCTeComplementar(const std::string& value) { FNumeroControleCTeComplementar = value; FNumeroControleCTeComplementar_Specified = true; }
  bool NumeroControleCTeComplementar_Specified() const { return FNumeroControleCTeComplementar_Specified; }
  const std::string& NumeroControleCTeDuplicado() const { return FNumeroControleCTeDuplicado; }
  void SetNumeroControleCTeDuplicado(const std::string& value) { FNumeroControleCTeDuplicado = value; FNumeroControleCTeDuplicado_Specified = true; }
  bool NumeroControleCTeDuplicado_Specified() const { return FNumeroControleCTeDuplicado_Specified; }
  const std::string& NumeroControleCTeOriginal() const { return FNumeroControleCTeOriginal; }
  void SetNumeroControleCTeOriginal(const std::string& value) { FNumeroControleCTeOriginal = value; FNumeroControleCTeOriginal_Specified = true; }
  bool NumeroControleCTeOriginal_Specified() const { return FNumeroControleCTeOriginal_Specified; }
  const std::string& NumeroControleCTeSubstituto() const { return FNumeroControleCTeSubstituto; }
  void SetNumeroControleCTeSubstituto(const std::string& value) { FNumeroControleCTeSubstituto = value; FNumeroControleCTeSubstituto_Specified = true; }
  bool NumeroControleCTeSubstituto_Specified() const { return FNumeroControleCTeSubstituto_Specified; }
  const std::string& NumeroMDFeVinculado() const { return FNumeroMDFeVinculado; }
  // The MDFe number and its issue date are separate fields. Supplying one does not flag the other.
  void SetNumeroMDFeVinculado(const std::string& value) { FNumeroMDFeVinculado = value; FNumeroMDFeVinculado_Specified = true; }
  bool NumeroMDFeVinculado_Specified() const { return FNumeroMDFeVinculado_Specified; }
  const std::string& NumeroManifesto() const { return FNumeroManifesto; }
  void SetNumeroManifesto(const std::string& value) { FNumeroManifesto = value; FNumeroManifesto_Specified = true; }
  bool NumeroManifesto_Specified() const { return FNumeroManifesto_Specified; }
  const std::string& NumeroManifestoFEEDER() const { return FNumeroManifestoFEEDER; }
  void SetNumeroManifestoFEEDER(const std::string& value) { FNumeroManifestoFEEDER = value; FNumeroManifestoFEEDER_Specified = true; }
  bool NumeroManifestoFEEDER_Specified() const { return FNumeroManifestoFEEDER_Specified; }
  const std::string& NumeroManifestoTransbordo() const { return FNumeroManifestoTransbordo; }
  void SetNumeroManifestoTransbordo(const std::string& value) { FNumeroManifestoTransbordo = value; FNumeroManifestoTransbordo_Specified = true; }
  bool NumeroManifestoTransbordo_Specified() const { return FNumeroManifestoTransbordo_Specified; }
  const std::string& NumeroNFSePrefeitura() const { return FNumeroNFSePrefeitura; }
  void SetNumeroNFSePrefeitura(const std::string& value) { FNumeroNFSePrefeitura = value; FNumeroNFSePrefeitura_Specified = true; }
  bool NumeroNFSePrefeitura_Specified() const { return FNumeroNFSePrefeitura_Specified; }
  const std::string& NumeroProtocoloANTAQ() const { return FNumeroProtocoloANTAQ; }
  void SetNumeroProtocoloANTAQ(const std::string& value) { FNumeroProtocoloANTAQ = value; FNumeroProtocoloANTAQ_Specified = true; }
  bool NumeroProtocoloANTAQ_Specified() const { return FNumeroProtocoloANTAQ_Specified; }
  int NumeroTitulo() const { return FNumeroTitulo; }
  // An int with a 0 default, so only NumeroTitulo_Specified() distinguishes a supplied title
  // number of 0 from an absent one.
  void SetNumeroTitulo(int value) { FNumeroTitulo = value; FNumeroTitulo_Specified = true; }
  bool NumeroTitulo_Specified() const { return FNumeroTitulo_Specified; }
  const ::keldo::WSCargas::ArrayOfObservacao2& ObservacoesContribuinte() const { return FObservacoesContribuinte; }
  // Replaces the observation list by move. The new list fully takes the place of the old one in
  // the field.
  void SetObservacoesContribuinte(::keldo::WSCargas::ArrayOfObservacao2 value) { FObservacoesContribuinte = std::move(value); FObservacoesContribuinte_Specified = true; }
  bool ObservacoesContribuinte_Specified() const { return FObservacoesContribuinte_Specified; }
  bool OcorreuSinistroAvaria() const { return FOcorreuSinistroAvaria; }
  void SetOcorreuSinistroAvaria(bool value) { FOcorreuSinistroAvaria = value; FOcorreuSinistroAvaria_Specified = true; }
  bool OcorreuSinistroAvaria_Specified() const { return FOcorreuSinistroAvaria_Specified; }
  const std::string& PDF() const { return FPDF; }
  // The PDF content is kept as a std::string. Any bytes or encoded text the caller passes are
  // stored without conversion.
  void SetPDF(const std::string& value) { FPDF = value; FPDF_Specified = true; }
  bool PDF_Specified() const { return FPDF_Specified; }
  const std::string& PDFBoleto() const { return FPDFBoleto; }
  // A separate string from PDF, with its own flag.
  void SetPDFBoleto(const std::string& value) { FPDFBoleto = value; FPDFBoleto_Specified = true; }
  bool PDFBoleto_Specified() const { return FPDFBoleto_Specified; }
  ::keldo::TXSDecimal* PercentualIcmsDestinatario() const { return FPercentualIcmsDestinatario; }
  // The destination and sender ICMS percentages are decimal pointers distinct from the
  // AliquotaIcms... fields above. Each pointer is flagged independently.
  void SetPercentualIcmsDestinatario(::keldo::TXSDecimal* value) { FPercentualIcmsDestinatario = value; FPercentualIcmsDestinatario_Specified = true; }
  bool PercentualIcmsDestinatario_Specified() const { return FPercentualIcmsDestinatario_Specified; }
  ::keldo::TXSDecimal* PercentualIcmsRemetente() const { return FPercentualIcmsRemetente; }
  void SetPercentualIcmsRemetente(::keldo::TXSDecimal* value) { FPercentualIcmsRemetente = value; FPercentualIcmsRemetente_Specified = true; }
  bool PercentualIcmsRemetente_Specified() const { return FPercentualIcmsRemetente_Specified; }
  ::keldo::TXSDecimal* Peso() const { return FPeso; }
  // Peso, PesoCubado and PesoFaturado are three separate decimal pointers. Supplying one says
  // nothing about the other two.
  void SetPeso(::keldo::TXSDecimal* value) { FPeso = value; FPeso_Specified = true; }
  bool Peso_Specified() const { return FPeso_Specified; }
  ::keldo::TXSDecimal* PesoCubado() const { return FPesoCubado; }
  void SetPesoCubado(::keldo::TXSDecimal* value) { FPesoCubado = value; FPesoCubado_Specified = true; }
  bool PesoCubado_Specified() const { return FPesoCubado_Specified; }
  ::keldo::TXSDecimal* PesoFaturado() const { return FPesoFaturado; }
  void SetPesoFaturado(::keldo::TXSDecimal* value) { FPesoFaturado = value; FPesoFaturado_Specified = true; }
  bool PesoFaturado_Specified() const { return FPesoFaturado_Specified; }
  bool PossuiCTeComplementar() const { return FPossuiCTeComplementar; }
  // Boolean element whose false value is still flagged when set.
  void SetPossuiCTeComplementar(bool value) { FPossuiCTeComplementar = value; FPossuiCTeComplementar_Specified = true; }
  bool PossuiCTeComplementar_Specified() const { return FPossuiCTeComplementar_Specified; }
  const std::string& PrazoPgtoCliente() const { return FPrazoPgtoCliente; }
  void SetPrazoPgtoCliente(const std::string& value) { FPrazoPgtoCliente = value; FPrazoPgtoCliente_Specified = true; }
  bool PrazoPgtoCliente_Specified() const { return FPrazoPgtoCliente_Specified; }
  const std::string& PrazoPgtoSacado() const { return FPrazoPgtoSacado; }
  // Payment terms for the customer and for the SFCSacado party are distinct strings.
  void SetPrazoPgtoSacado(const std::string& value) { FPrazoPgtoSacado = value; FPrazoPgtoSacado_Specified = true; }
  bool PrazoPgtoSacado_Specified() const { return FPrazoPgtoSacado_Specified; }
  const std::string& ProdutoPredominante() const { return FProdutoPredominante; }
  void SetProdutoPredominante(const std::string& value) { FProdutoPredominante = value; FProdutoPredominante_Specified = true; }
  bool ProdutoPredominante_Specified() const { return FProdutoPredominante_Specified; }
  int Protocolo() const { return FProtocolo; }
  // Protocolo and ProtocoloCarga are ints here, while ProtocoloAutorizacao and
  // ProtocoloCancelamentoInutilizacao are strings. Each type must be handled as declared.
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  const std::string& ProtocoloAutorizacao() const { return FProtocoloAutorizacao; }
  void SetProtocoloAutorizacao(const std::string& value) { FProtocoloAutorizacao = value; FProtocoloAutorizacao_Specified = true; }
  bool ProtocoloAutorizacao_Specified() const { return FProtocoloAutorizacao_Specified; }
  const std::string& ProtocoloCancelamentoInutilizacao() const { return FProtocoloCancelamentoInutilizacao; }
  void SetProtocoloCancelamentoInutilizacao(const std::string& value) { FProtocoloCancelamentoInutilizacao = value; FProtocoloCancelamentoInutilizacao_Specified = true; }
  bool ProtocoloCancelamentoInutilizacao_Specified() const { return FProtocoloCancelamentoInutilizacao_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }
  const ::keldo::WSCargas::ArrayOfint& ProtocolosDePedidos() const { return FProtocolosDePedidos; }
  // Replaces the whole list of order protocols by move. The getter exposes it read-only.
  void SetProtocolosDePedidos(::keldo::WSCargas::ArrayOfint value) { FProtocolosDePedidos = std::move(value); FProtocolosDePedidos_Specified = true; }
  bool ProtocolosDePedidos_Specified() const { return FProtocolosDePedidos_Specified; }
  ::keldo::WSCargas::Pessoa2* Recebedor() const { return FRecebedor; }
  void SetRecebedor(::keldo::WSCargas::Pessoa2* value) { FRecebedor = value; FRecebedor_Specified = true; }
  bool Recebedor_Specified() const { return FRecebedor_Specified; }
  ::keldo::WSCargas::Pessoa2* Remetente() const { return FRemetente; }
  // A role pointer like the other Pessoa2 fields. Nothing stops the same object from being passed
  // as both Remetente and Destinatario.
  void SetRemetente(::keldo::WSCargas::Pessoa2* value) { FRemetente = value; FRemetente_Specified = true; }
  bool Remetente_Specified() const { return FRemetente_Specified; }
  const std::string& SFCSacado() const { return FSFCSacado; }
  // A string element that is independent of PrazoPgtoSacado.
  void SetSFCSacado(const std::string& value) { FSFCSacado = value; FSFCSacado_Specified = true; }
  bool SFCSacado_Specified() const { return FSFCSacado_Specified; }
  int Serie() const { return FSerie; }
  // Serie is an int here but a std::string in CTeAnterior2, CTeAnteriorNota2 and DocumentosCTe2.
  void SetSerie(int value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  ::keldo::WSCargas::SituacaoCTeSefaz SituacaoCTeSefaz() const { return FSituacaoCTeSefaz; }
  // The enum field starts value-initialized, which is the zero value of SituacaoCTeSefaz whether
  // or not a named enumerator has that value. The flag is the only sign that a real status was
  // supplied.
  void SetSituacaoCTeSefaz(::keldo::WSCargas::SituacaoCTeSefaz value) { FSituacaoCTeSefaz = value; FSituacaoCTeSefaz_Specified = true; }
  bool SituacaoCTeSefaz_Specified() const { return FSituacaoCTeSefaz_Specified; }
  ::keldo::WSCargas::StatusMDFe StatusMDFeVinculado() const { return FStatusMDFeVinculado; }
  // Enum setter. Passing the zero value still raises the flag, so it is recorded as a chosen
  // status and not as a missing one.
  void SetStatusMDFeVinculado(::keldo::WSCargas::StatusMDFe value) { FStatusMDFeVinculado = value; FStatusMDFeVinculado_Specified = true; }
  bool StatusMDFeVinculado_Specified() const { return FStatusMDFeVinculado_Specified; }
  ::keldo::WSCargas::TipoCTE TipoCTE() const { return FTipoCTE; }
  // Same enum-with-flag rule as SetSituacaoCTeSefaz.
  void SetTipoCTE(::keldo::WSCargas::TipoCTE value) { FTipoCTE = value; FTipoCTE_Specified = true; }
  bool TipoCTE_Specified() const { return FTipoCTE_Specified; }
  const std::string& TipoDocumentoFiscal() const { return FTipoDocumentoFiscal; }
  void SetTipoDocumentoFiscal(const std::string& value) { FTipoDocumentoFiscal = value; FTipoDocumentoFiscal_Specified = true; }
  bool TipoDocumentoFiscal_Specified() const { return FTipoDocumentoFiscal_Specified; }
  const std::string& TipoIcms() const { return FTipoIcms; }
  void SetTipoIcms(const std::string& value) { FTipoIcms = value; FTipoIcms_Specified = true; }
  bool TipoIcms_Specified() const { return FTipoIcms_Specified; }
  ::keldo::WSCargas::TipoModal TipoModal() const { return FTipoModal; }
  // TipoModal is also used by Stage2, so both classes share one enum type for this element.
  void SetTipoModal(::keldo::WSCargas::TipoModal value) { FTipoModal = value; FTipoModal_Specified = true; }
  bool TipoModal_Specified() const { return FTipoModal_Specified; }
  ::keldo::WSCargas::TipoOperacao2* TipoOperacao() const { return FTipoOperacao; }
  // Takes a TipoOperacao2*, the same type that Carregamento4 and DocumentoTransporte2 use for
  // their TipoOperacao.
  void SetTipoOperacao(::keldo::WSCargas::TipoOperacao2* value) { FTipoOperacao = value; FTipoOperacao_Specified = true; }
  bool TipoOperacao_Specified() const { return FTipoOperacao_Specified; }
  ::keldo::WSCargas::TipoServico TipoServico() const { return FTipoServico; }
  void SetTipoServico(::keldo::WSCargas::TipoServico value) { FTipoServico = value; FTipoServico_Specified = true; }
  bool TipoServico_Specified() const { return FTipoServico_Specified; }
  ::keldo::WSCargas::TipoTomador TipoTomador() const { return FTipoTomador; }
  void SetTipoTomador(::keldo::WSCargas::TipoTomador value) { FTipoTomador = value; FTipoTomador_Specified = true; }
  bool TipoTomador_Specified() const { return FTipoTomador_Specified; }
  ::keldo::WSCargas::Pessoa2* Tomador() const { return FTomador; }
  void SetTomador(::keldo::WSCargas::Pessoa2* value) { FTomador = value; FTomador_Specified = true; }
  bool Tomador_Specified() const { return FTomador_Specified; }
  ::keldo::WSCargas::Empresa3* TransportadoraEmitente() const { return FTransportadoraEmitente; }
  // Takes an Empresa3*, the same type used by DocumentoTransporte2::TransportadoraEmitente and
  // Carregamento4::Transportador.
  void SetTransportadoraEmitente(::keldo::WSCargas::Empresa3* value) { FTransportadoraEmitente = value; FTransportadoraEmitente_Specified = true; }
  bool TransportadoraEmitente_Specified() const { return FTransportadoraEmitente_Specified; }
  ::keldo::TXSDecimal* ValorBaseIcms() const { return FValorBaseIcms; }
  // Each ICMS base value is a separate decimal pointer with its own flag.
  void SetValorBaseIcms(::keldo::TXSDecimal* value) { FValorBaseIcms = value; FValorBaseIcms_Specified = true; }
  bool ValorBaseIcms_Specified() const { return FValorBaseIcms_Specified; }
  ::keldo::TXSDecimal* ValorBaseIcmsDestinatario() const { return FValorBaseIcmsDestinatario; }
  void SetValorBaseIcmsDestinatario(::keldo::TXSDecimal* value) { FValorBaseIcmsDestinatario = value; FValorBaseIcmsDestinatario_Specified = true; }
  bool ValorBaseIcmsDestinatario_Specified() const { return FValorBaseIcmsDestinatario_Specified; }
  ::keldo::TXSDecimal* ValorBaseIcmsPobreza() const { return FValorBaseIcmsPobreza; }
  void SetValorBaseIcmsPobreza(::keldo::TXSDecimal* value) { FValorBaseIcmsPobreza = value; FValorBaseIcmsPobreza_Specified = true; }
  bool ValorBaseIcmsPobreza_Specified() const { return FValorBaseIcmsPobreza_Specified; }
  ::keldo::TXSDecimal* ValorBaseIcmsRemetente() const { return FValorBaseIcmsRemetente; }
  void SetValorBaseIcmsRemetente(::keldo::TXSDecimal* value) { FValorBaseIcmsRemetente = value; FValorBaseIcmsRemetente_Specified = true; }
  bool ValorBaseIcmsRemetente_Specified() const { return FValorBaseIcmsRemetente_Specified; }
  ::keldo::WSCargas::FreteValor2* ValorFrete() const { return FValorFrete; }
  // ValorFrete is a FreteValor2 object rather than a single decimal, and it is held by pointer
  // like the other nested types.
  void SetValorFrete(::keldo::WSCargas::FreteValor2* value) { FValorFrete = value; FValorFrete_Specified = true; }
  bool ValorFrete_Specified() const { return FValorFrete_Specified; }
  ::keldo::TXSDecimal* ValorIcmsDestinatario() const { return FValorIcmsDestinatario; }
  void SetValorIcmsDestinatario(::keldo::TXSDecimal* value) { FValorIcmsDestinatario = value; FValorIcmsDestinatario_Specified = true; }
  bool ValorIcmsDestinatario_Specified() const { return FValorIcmsDestinatario_Specified; }
  ::keldo::TXSDecimal* ValorIcmsPobreza() const { return FValorIcmsPobreza; }
  void SetValorIcmsPobreza(::keldo::TXSDecimal* value) { FValorIcmsPobreza = value; FValorIcmsPobreza_Specified = true; }
  bool ValorIcmsPobreza_Specified() const { return FValorIcmsPobreza_Specified; }
  ::keldo::TXSDecimal* ValorIcmsReduzido() const { return FValorIcmsReduzido; }
  // ValorIcmsReduzido and ValorReducao are separate fields. Setting one does not affect the other.
  void SetValorIcmsReduzido(::keldo::TXSDecimal* value) { FValorIcmsReduzido = value; FValorIcmsReduzido_Specified = true; }
  bool ValorIcmsReduzido_Specified() const { return FValorIcmsReduzido_Specified; }
  ::keldo::TXSDecimal* ValorIcmsRemetente() const { return FValorIcmsRemetente; }
  void SetValorIcmsRemetente(::keldo::TXSDecimal* value) { FValorIcmsRemetente = value; FValorIcmsRemetente_Specified = true; }
  bool ValorIcmsRemetente_Specified() const { return FValorIcmsRemetente_Specified; }
  ::keldo::TXSDecimal* ValorIss() const { return FValorIss; }
  void SetValorIss(::keldo::TXSDecimal* value) { FValorIss = value; FValorIss_Specified = true; }
  bool ValorIss_Specified() const { return FValorIss_Specified; }
  ::keldo::TXSDecimal* ValorReducao() const { return FValorReducao; }
  void SetValorReducao(::keldo::TXSDecimal* value) { FValorReducao = value; FValorReducao_Specified = true; }
  bool ValorReducao_Specified() const { return FValorReducao_Specified; }
  ::keldo::TXSDecimal* ValorTaxaFeeder() const { return FValorTaxaFeeder; }
  void SetValorTaxaFeeder(::keldo::TXSDecimal* value) { FValorTaxaFeeder = value; FValorTaxaFeeder_Specified = true; }
  bool ValorTaxaFeeder_Specified() const { return FValorTaxaFeeder_Specified; }
  ::keldo::TXSDecimal* ValorTotalMercadoria() const { return FValorTotalMercadoria; }
  void SetValorTotalMercadoria(::keldo::TXSDecimal* value) { FValorTotalMercadoria = value; FValorTotalMercadoria_Specified = true; }
  bool ValorTotalMercadoria_Specified() const { return FValorTotalMercadoria_Specified; }
  ::keldo::WSCargas::Veiculo4* Veiculo() const { return FVeiculo; }
  // CTe4 and Carregamento4 hold a Veiculo4*, while DocumentoTransporte2 holds a Veiculo3*, so
  // vehicle objects cannot be passed between these classes unchanged.
  void SetVeiculo(::keldo::WSCargas::Veiculo4* value) { FVeiculo = value; FVeiculo_Specified = true; }
  bool Veiculo_Specified() const { return FVeiculo_Specified; }
  const std::string& VersaoCTE() const { return FVersaoCTE; }
  void SetVersaoCTE(const std::string& value) { FVersaoCTE = value; FVersaoCTE_Specified = true; }
  bool VersaoCTE_Specified() const { return FVersaoCTE_Specified; }
  const std::string& XML() const { return FXML; }
  // The XML content is stored as plain text and never parsed here. XMLAutorizacao and
  // XMLCancelamento are separate strings.
  void SetXML(const std::string& value) { FXML = value; FXML_Specified = true; }
  bool XML_Specified() const { return FXML_Specified; }
  const std::string& XMLAutorizacao() const { return FXMLAutorizacao; }
  void SetXMLAutorizacao(const std::string& value) { FXMLAutorizacao = value; FXMLAutorizacao_Specified = true; }
  bool XMLAutorizacao_Specified() const { return FXMLAutorizacao_Specified; }
  const std::string& XMLCancelamento() const { return FXMLCancelamento; }
  void SetXMLCancelamento(const std::string& value) { FXMLCancelamento = value; FXMLCancelamento_Specified = true; }
  bool XMLCancelamento_Specified() const { return FXMLCancelamento_Specified; }

 private:
  // Each stored value sits next to its presence flag. The pairs follow the byte-wise order of
  // their names, so uppercase sorts before lowercase: CFOP, then CTeFaturadoExclusivamente, then
  // CentroResultado. A new element should be placed by that same rule.
  bool FAfretamento = false;
  bool FAfretamento_Specified = false;
  ::keldo::TXSDecimal* FAliquotaCofins = nullptr;
  bool FAliquotaCofins_Specified = false;
  ::keldo::TXSDecimal* FAliquotaISS = nullptr;
  bool FAliquotaISS_Specified = false;
  ::keldo::TXSDecimal* FAliquotaIcmsDestinatario = nullptr;
  bool FAliquotaIcmsDestinatario_Specified = false;
  ::keldo::TXSDecimal* FAliquotaIcmsPobreza = nullptr;
  bool FAliquotaIcmsPobreza_Specified = false;
  ::keldo::TXSDecimal* FAliquotaIcmsRemetente = nullptr;
  bool FAliquotaIcmsRemetente_Specified = false;
  ::keldo::TXSDecimal* FAliquotaPis = nullptr;
  bool FAliquotaPis_Specified = false;
  // The zero default is also a possible real value, which is why the paired flag exists.
  int FCFOP = 0;
  bool FCFOP_Specified = false;
  bool FCTeFaturadoExclusivamente = false;
  bool FCTeFaturadoExclusivamente_Specified = false;
  ::keldo::WSCargas::CentroResultado4* FCentroResultado = nullptr;
  bool FCentroResultado_Specified = false;
  ::keldo::WSCargas::CentroResultado4* FCentroResultadoDestinatario = nullptr;
  bool FCentroResultadoDestinatario_Specified = false;
  ::keldo::WSCargas::CentroResultado4* FCentroResultadoEscrituracao = nullptr;
  bool FCentroResultadoEscrituracao_Specified = false;
  std::string FChave;
  bool FChave_Specified = false;
  std::string FChaveCTeVinculado;
  bool FChaveCTeVinculado_Specified = false;
  ::keldo::WSCargas::ArrayOfContainer FContaineres;
  bool FContaineres_Specified = false;
  ::keldo::WSCargas::ArrayOfContaContabil FContasContabeis;
  bool FContasContabeis_Specified = false;
  std::string FDataAnulacao;
  bool FDataAnulacao_Specified = false;
  std::string FDataAutorizacao;
  bool FDataAutorizacao_Specified = false;
  std::string FDataCancelamento;
  bool FDataCancelamento_Specified = false;
  std::string FDataColeta;
  bool FDataColeta_Specified = false;
  std::string FDataETA;
  bool FDataETA_Specified = false;
  std::string FDataEmbarque;
  bool FDataEmbarque_Specified = false;
  std::string FDataEmissao;
  bool FDataEmissao_Specified = false;
  std::string FDataEmissaoBoleto;
  bool FDataEmissaoBoleto_Specified = false;
  std::string FDataEmissaoFatura;
  bool FDataEmissaoFatura_Specified = false;
  std::string FDataEmissaoMDFeVinculado;
  bool FDataEmissaoMDFeVinculado_Specified = false;
  std::string FDataEntrega;
  bool FDataEntrega_Specified = false;
  std::string FDataPreviaVencimento;
  bool FDataPreviaVencimento_Specified = false;
  std::string FDataPrevisaoEntrega;
  bool FDataPrevisaoEntrega_Specified = false;
  ::keldo::WSCargas::Pessoa2* FDestinatario = nullptr;
  bool FDestinatario_Specified = false;
  bool FDocumentoGlobalizado = false;
  bool FDocumentoGlobalizado_Specified = false;
  ::keldo::WSCargas::ArrayOfDocumentosCTe FDocumentos;
  bool FDocumentos_Specified = false;
  ::keldo::WSCargas::ArrayOfCTeAnterior FDocumentosAnterior;
  bool FDocumentosAnterior_Specified = false;
  ::keldo::WSCargas::Pessoa2* FExpedidor = nullptr;
  bool FExpedidor_Specified = false;
  bool FFlagDebitoIcms = false;
  bool FFlagDebitoIcms_Specified = false;
  bool FFlagDebitoPisCofins = false;
  bool FFlagDebitoPisCofins_Specified = false;
  bool FFlagIsendoContribuicoes = false;
  bool FFlagIsendoContribuicoes_Specified = false;
  bool FFlagIsentoIcms = false;
  bool FFlagIsentoIcms_Specified = false;
  bool FFlagIsentoPisCofins = false;
  bool FFlagIsentoPisCofins_Specified = false;
  bool FInticativoRetencaoIss = false;
  bool FInticativoRetencaoIss_Specified = false;
  std::string FItemServico;
  bool FItemServico_Specified = false;
  ::keldo::WSCargas::Localidade2* FLocalidadeFimPrestacao = nullptr;
  bool FLocalidadeFimPrestacao_Specified = false;
  ::keldo::WSCargas::Localidade2* FLocalidadeInicioPrestacao = nullptr;
  bool FLocalidadeInicioPrestacao_Specified = false;
  bool FLotacao = false;
  bool FLotacao_Specified = false;
  std::string FMensagemRetornoSefaz;
  bool FMensagemRetornoSefaz_Specified = false;
  std::string FModelo;
  bool FModelo_Specified = false;
  std::string FMotivoCancelamento;
  bool FMotivoCancelamento_Specified = false;
  ::keldo::WSCargas::ArrayOfMotorista2 FMotoristas;
  bool FMotoristas_Specified = false;
  std::string FMunicipioColeta;
  bool FMunicipioColeta_Specified = false;
  std::string FMunicipioEntrega;
  bool FMunicipioEntrega_Specified = false;
  std::string FMunicipioRemetente;
  bool FMunicipioRemetente_Specified = false;
  std::string FNaturezaOperacao;
  bool FNaturezaOperacao_Specified = false;
  std::string FNaturezaServico;
  bool FNaturezaServico_Specified = false;
  int FNumero = 0;
  bool FNumero_Specified = false;
  std::string FNumeroBoleto;
  bool FNumeroBoleto_Specified = false;
  std::string FNumeroCEFEEDER;
  bool FNumeroCEFEEDER_Specified = false;
  std::string FNumeroCEMercante;
  bool FNumeroCEMercante_Specified = false;
  std::string FNumeroCTeAnulacao;
  bool FNumeroCTeAnulacao_Specified = false;
  std::string FNumeroCTeComplementar;
  bool FNumeroCTeComplementar_Specified = false;
  std::string FNumeroCTeDuplicado;
  bool FNumeroCTeDuplicado_Specified = false;
  std::string FNumeroCTeOriginal;
  bool FNumeroCTeOriginal_Specified = false;
  std::string FNumeroCTeSubstituto;
  bool FNumeroCTeSubstituto_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  std::string FNumeroControle;
  bool FNumeroControle_Specified = false;
  std::string FNumeroControleCTeAnulacao;
  bool FNumeroControleCTeAnulacao_Specified = false;
  std::string FNumeroControleCTeComplementar;
  bool FNumeroControleCTeComplementar_Specified = false;
  std::string FNumeroControleCTeDuplicado;
  bool FNumeroControleCTeDuplicado_Specified = false;
  std::string FNumeroControleCTeOriginal;
  bool FNumeroControleCTeOriginal_Specified = false;
  std::string FNumeroControleCTeSubstituto;
  bool FNumeroControleCTeSubstituto_Specified = false;
  std::string FNumeroMDFeVinculado;
  bool FNumeroMDFeVinculado_Specified = false;
  std::string FNumeroManifesto;
  bool FNumeroManifesto_Specified = false;
  std::string FNumeroManifestoFEEDER;
  bool FNumeroManifestoFEEDER_Specified = false;
  std::string FNumeroManifestoTransbordo;
  bool FNumeroManifestoTransbordo_Specified = false;
  std::string FNumeroNFSePrefeitura;
  bool FNumeroNFSePrefeitura_Specified = false;
  std::string FNumeroProtocoloANTAQ;
  bool FNumeroProtocoloANTAQ_Specified = false;
  int FNumeroTitulo = 0;
  bool FNumeroTitulo_Specified = false;
  ::keldo::WSCargas::ArrayOfObservacao2 FObservacoesContribuinte;
  bool FObservacoesContribuinte_Specified = false;
  bool FOcorreuSinistroAvaria = false;
  bool FOcorreuSinistroAvaria_Specified = false;
  std::string FPDF;
  bool FPDF_Specified = false;
  std::string FPDFBoleto;
  bool FPDFBoleto_Specified = false;
  ::keldo::TXSDecimal* FPercentualIcmsDestinatario = nullptr;
  bool FPercentualIcmsDestinatario_Specified = false;
  ::keldo::TXSDecimal* FPercentualIcmsRemetente = nullptr;
  bool FPercentualIcmsRemetente_Specified = false;
  ::keldo::TXSDecimal* FPeso = nullptr;
  bool FPeso_Specified = false;
  ::keldo::TXSDecimal* FPesoCubado = nullptr;
  bool FPesoCubado_Specified = false;
  ::keldo::TXSDecimal* FPesoFaturado = nullptr;
  bool FPesoFaturado_Specified = false;
  bool FPossuiCTeComplementar = false;
  bool FPossuiCTeComplementar_Specified = false;
  std::string FPrazoPgtoCliente;
  bool FPrazoPgtoCliente_Specified = false;
  std::string FPrazoPgtoSacado;
  bool FPrazoPgtoSacado_Specified = false;
  std::string FProdutoPredominante;
  bool FProdutoPredominante_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
  std::string FProtocoloAutorizacao;
  bool FProtocoloAutorizacao_Specified = false;
  std::string FProtocoloCancelamentoInutilizacao;
  bool FProtocoloCancelamentoInutilizacao_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
  ::keldo::WSCargas::ArrayOfint FProtocolosDePedidos;
  bool FProtocolosDePedidos_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRecebedor = nullptr;
  bool FRecebedor_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRemetente = nullptr;
  bool FRemetente_Specified = false;
  std::string FSFCSacado;
  bool FSFCSacado_Specified = false;
  int FSerie = 0;
  bool FSerie_Specified = false;
  ::keldo::WSCargas::SituacaoCTeSefaz FSituacaoCTeSefaz{};
  bool FSituacaoCTeSefaz_Specified = false;
  ::keldo::WSCargas::StatusMDFe FStatusMDFeVinculado{};
  bool FStatusMDFeVinculado_Specified = false;
  ::keldo::WSCargas::TipoCTE FTipoCTE{};
  bool FTipoCTE_Specified = false;
  std::string FTipoDocumentoFiscal;
  bool FTipoDocumentoFiscal_Specified = false;
  std::string FTipoIcms;
  bool FTipoIcms_Specified = false;
  ::keldo::WSCargas::TipoModal FTipoModal{};
  bool FTipoModal_Specified = false;
  ::keldo::WSCargas::TipoOperacao2* FTipoOperacao = nullptr;
  bool FTipoOperacao_Specified = false;
  ::keldo::WSCargas::TipoServico FTipoServico{};
  bool FTipoServico_Specified = false;
  ::keldo::WSCargas::TipoTomador FTipoTomador{};
  bool FTipoTomador_Specified = false;
  ::keldo::WSCargas::Pessoa2* FTomador = nullptr;
  bool FTomador_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportadoraEmitente = nullptr;
  bool FTransportadoraEmitente_Specified = false;
  ::keldo::TXSDecimal* FValorBaseIcms = nullptr;
  bool FValorBaseIcms_Specified = false;
  ::keldo::TXSDecimal* FValorBaseIcmsDestinatario = nullptr;
  bool FValorBaseIcmsDestinatario_Specified = false;
  ::keldo::TXSDecimal* FValorBaseIcmsPobreza = nullptr;
  bool FValorBaseIcmsPobreza_Specified = false;
  ::keldo::TXSDecimal* FValorBaseIcmsRemetente = nullptr;
  bool FValorBaseIcmsRemetente_Specified = false;
  ::keldo::WSCargas::FreteValor2* FValorFrete = nullptr;
  bool FValorFrete_Specified = false;
  ::keldo::TXSDecimal* FValorIcmsDestinatario = nullptr;
  bool FValorIcmsDestinatario_Specified = false;
  ::keldo::TXSDecimal* FValorIcmsPobreza = nullptr;
  bool FValorIcmsPobreza_Specified = false;
  ::keldo::TXSDecimal* FValorIcmsReduzido = nullptr;
  bool FValorIcmsReduzido_Specified = false;
  ::keldo::TXSDecimal* FValorIcmsRemetente = nullptr;
  bool FValorIcmsRemetente_Specified = false;
  ::keldo::TXSDecimal* FValorIss = nullptr;
  bool FValorIss_Specified = false;
  ::keldo::TXSDecimal* FValorReducao = nullptr;
  bool FValorReducao_Specified = false;
  ::keldo::TXSDecimal* FValorTaxaFeeder = nullptr;
  bool FValorTaxaFeeder_Specified = false;
  ::keldo::TXSDecimal* FValorTotalMercadoria = nullptr;
  bool FValorTotalMercadoria_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
  std::string FVersaoCTE;
  bool FVersaoCTE_Specified = false;
  std::string FXML;
  bool FXML_Specified = false;
  std::string FXMLAutorizacao;
  bool FXMLAutorizacao_Specified = false;
  std::string FXMLCancelamento;
  bool FXMLCancelamento_Specified = false;
};

// Element alias of CTe4. It inherits CTe4's constructor and virtual destructor, so an alias
// instance is built and torn down exactly as a CTe4 is.
class CTe : public CTe4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTe; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTe; }
};

// CTeAnterior of Dominio.ObjetosDeValor.WebService.CTe.
class CTeAnterior2 : public ::keldo::TRemotable {
 public:
  // Defaulted: the three decimal pointers start null, the Notas list starts empty, and every flag
  // starts false.
  CTeAnterior2() = default;
  // Declared because the class holds decimal pointers and the Notas array. Like CTe4's, it runs
  // through a base pointer because TRemotable's destructor is virtual.
  ~CTeAnterior2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeAnterior2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeAnterior2; }
  // Per-index stored check covering eleven elements of mixed string, int, array and pointer type.
  bool IsStored(std::size_t property_index) const override;

  const std::string& CNPJCPF() const { return FCNPJCPF; }
  // CNPJCPF is one string field. The class does not split or check the two document formats its
  // name mentions.
  void SetCNPJCPF(const std::string& value) { FCNPJCPF = value; FCNPJCPF_Specified = true; }
  bool CNPJCPF_Specified() const { return FCNPJCPF_Specified; }
  const std::string& ChaveCTe() const { return FChaveCTe; }
  void SetChaveCTe(const std::string& value) { FChaveCTe = value; FChaveCTe_Specified = true; }
  bool ChaveCTe_Specified() const { return FChaveCTe_Specified; }
  const std::string& DataHoraEmissao() const { return FDataHoraEmissao; }
  void SetDataHoraEmissao(const std::string& value) { FDataHoraEmissao = value; FDataHoraEmissao_Specified = true; }
  bool DataHoraEmissao_Specified() const { return FDataHoraEmissao_Specified; }
  const std::string& IERG() const { return FIERG; }
  void SetIERG(const std::string& value) { FIERG = value; FIERG_Specified = true; }
  bool IERG_Specified() const { return FIERG_Specified; }
  const ::keldo::WSCargas::ArrayOfCTeAnteriorNota& Notas() const { return FNotas; }
  // Replaces the note list by move. Like every array here, it is reachable only through a const
  // reference afterwards.
  void SetNotas(::keldo::WSCargas::ArrayOfCTeAnteriorNota value) { FNotas = std::move(value); FNotas_Specified = true; }
  bool Notas_Specified() const { return FNotas_Specified; }
  int Numero() const { return FNumero; }
  // An int number with a 0 default. Compare Serie, which is a string in this same class.
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  ::keldo::TXSDecimal* PesoTotal() const { return FPesoTotal; }
  // Shares the pointer passed in. A null argument leaves PesoTotal() null with
  // PesoTotal_Specified() true.
  void SetPesoTotal(::keldo::TXSDecimal* value) { FPesoTotal = value; FPesoTotal_Specified = true; }
  bool PesoTotal_Specified() const { return FPesoTotal_Specified; }
  const std::string& Serie() const { return FSerie; }
  // Serie is text here but an int in CTe4, so copying between the two classes needs a conversion.
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  const std::string& TipoDocumento() const { return FTipoDocumento; }
  void SetTipoDocumento(const std::string& value) { FTipoDocumento = value; FTipoDocumento_Specified = true; }
  bool TipoDocumento_Specified() const { return FTipoDocumento_Specified; }
  ::keldo::TXSDecimal* ValorMercadoria() const { return FValorMercadoria; }
  // The goods value and the total value are separate decimal pointers with separate flags.
  void SetValorMercadoria(::keldo::TXSDecimal* value) { FValorMercadoria = value; FValorMercadoria_Specified = true; }
  bool ValorMercadoria_Specified() const { return FValorMercadoria_Specified; }
  ::keldo::TXSDecimal* ValorTotal() const { return FValorTotal; }
  void SetValorTotal(::keldo::TXSDecimal* value) { FValorTotal = value; FValorTotal_Specified = true; }
  bool ValorTotal_Specified() const { return FValorTotal_Specified; }

 private:
  std::string FCNPJCPF;
  bool FCNPJCPF_Specified = false;
  std::string FChaveCTe;
  bool FChaveCTe_Specified = false;
  std::string FDataHoraEmissao;
  bool FDataHoraEmissao_Specified = false;
  std::string FIERG;
  bool FIERG_Specified = false;
  ::keldo::WSCargas::ArrayOfCTeAnteriorNota FNotas;
  bool FNotas_Specified = false;
  int FNumero = 0;
  bool FNumero_Specified = false;
  ::keldo::TXSDecimal* FPesoTotal = nullptr;
  bool FPesoTotal_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
  std::string FTipoDocumento;
  bool FTipoDocumento_Specified = false;
  ::keldo::TXSDecimal* FValorMercadoria = nullptr;
  bool FValorMercadoria_Specified = false;
  ::keldo::TXSDecimal* FValorTotal = nullptr;
  bool FValorTotal_Specified = false;
};

// Element alias of CTeAnterior2, reporting info::CTeAnterior through ClassType.
class CTeAnterior : public CTeAnterior2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeAnterior; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeAnterior; }
};

// CTeAnteriorNota of Dominio.ObjetosDeValor.WebService.CTe.
class CTeAnteriorNota2 : public ::keldo::TRemotable {
 public:
  // No destructor is declared here, since the class holds only strings. The base destructor is
  // enough for its members.
  CTeAnteriorNota2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeAnteriorNota2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeAnteriorNota2; }
  // Per-index stored check over seven string elements.
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveNFe() const { return FChaveNFe; }
  // The NF-e key is stored as given, with no length or digit validation in this class.
  void SetChaveNFe(const std::string& value) { FChaveNFe = value; FChaveNFe_Specified = true; }
  bool ChaveNFe_Specified() const { return FChaveNFe_Specified; }
  const std::string& CodigoProduto() const { return FCodigoProduto; }
  void SetCodigoProduto(const std::string& value) { FCodigoProduto = value; FCodigoProduto_Specified = true; }
  bool CodigoProduto_Specified() const { return FCodigoProduto_Specified; }
  const std::string& NCMPredominante() const { return FNCMPredominante; }
  void SetNCMPredominante(const std::string& value) { FNCMPredominante = value; FNCMPredominante_Specified = true; }
  bool NCMPredominante_Specified() const { return FNCMPredominante_Specified; }
  const std::string& Numero() const { return FNumero; }
  // Numero is a string in this class, unlike the int Numero of CTe4 and CTeAnterior2.
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& PINSuframa() const { return FPINSuframa; }
  void SetPINSuframa(const std::string& value) { FPINSuframa = value; FPINSuframa_Specified = true; }
  bool PINSuframa_Specified() const { return FPINSuframa_Specified; }
  const std::string& ReferenciaEDI() const { return FReferenciaEDI; }
  // ReferenciaEDI here corresponds to NumeroReferenciaEDI in DocumentosCTe2. The names differ, so
  // copying between the two must map the field by hand.
  void SetReferenciaEDI(const std::string& value) { FReferenciaEDI = value; FReferenciaEDI_Specified = true; }
  bool ReferenciaEDI_Specified() const { return FReferenciaEDI_Specified; }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }

 private:
  std::string FChaveNFe;
  bool FChaveNFe_Specified = false;
  std::string FCodigoProduto;
  bool FCodigoProduto_Specified = false;
  std::string FNCMPredominante;
  bool FNCMPredominante_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  std::string FPINSuframa;
  bool FPINSuframa_Specified = false;
  std::string FReferenciaEDI;
  bool FReferenciaEDI_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
};

// Element alias of CTeAnteriorNota2, with only its type-info accessors changed.
class CTeAnteriorNota : public CTeAnteriorNota2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeAnteriorNota; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeAnteriorNota; }
};

// DocumentosCTe of Dominio.ObjetosDeValor.WebService.CTe.
class DocumentosCTe2 : public ::keldo::TRemotable {
 public:
  // String-only class, so no destructor is declared and the default constructor just leaves every
  // string empty and every flag false.
  DocumentosCTe2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DocumentosCTe2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DocumentosCTe2; }
  // Stored-or-not answer per property index for its eleven string elements.
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveNFe() const { return FChaveNFe; }
  void SetChaveNFe(const std::string& value) { FChaveNFe = value; FChaveNFe_Specified = true; }
  bool ChaveNFe_Specified() const { return FChaveNFe_Specified; }
  const std::string& CodigoProduto() const { return FCodigoProduto; }
  void SetCodigoProduto(const std::string& value) { FCodigoProduto = value; FCodigoProduto_Specified = true; }
  bool CodigoProduto_Specified() const { return FCodigoProduto_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const std::string& NCMPredominante() const { return FNCMPredominante; }
  void SetNCMPredominante(const std::string& value) { FNCMPredominante = value; FNCMPredominante_Specified = true; }
  bool NCMPredominante_Specified() const { return FNCMPredominante_Specified; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroCanhoto() const { return FNumeroCanhoto; }
  // The receipt number and the customer control number are separate strings, each flagged
  // independently.
  void SetNumeroCanhoto(const std::string& value) { FNumeroCanhoto = value; FNumeroCanhoto_Specified = true; }
  bool NumeroCanhoto_Specified() const { return FNumeroCanhoto_Specified; }
  const std::string& NumeroControleCliente() const { return FNumeroControleCliente; }
  void SetNumeroControleCliente(const std::string& value) { FNumeroControleCliente = value; FNumeroControleCliente_Specified = true; }
  bool NumeroControleCliente_Specified() const { return FNumeroControleCliente_Specified; }
  const std::string& NumeroReferenciaEDI() const { return FNumeroReferenciaEDI; }
  void SetNumeroReferenciaEDI(const std::string& value) { FNumeroReferenciaEDI = value; FNumeroReferenciaEDI_Specified = true; }
  bool NumeroReferenciaEDI_Specified() const { return FNumeroReferenciaEDI_Specified; }
  const std::string& PINSuframa() const { return FPINSuframa; }
  void SetPINSuframa(const std::string& value) { FPINSuframa = value; FPINSuframa_Specified = true; }
  bool PINSuframa_Specified() const { return FPINSuframa_Specified; }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  const std::string& XML() const { return FXML; }
  // Keeps the document XML as text. Nothing here parses it or checks it against ChaveNFe.
  void SetXML(const std::string& value) { FXML = value; FXML_Specified = true; }
  bool XML_Specified() const { return FXML_Specified; }

 private:
  std::string FChaveNFe;
  bool FChaveNFe_Specified = false;
  std::string FCodigoProduto;
  bool FCodigoProduto_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  std::string FNCMPredominante;
  bool FNCMPredominante_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  std::string FNumeroCanhoto;
  bool FNumeroCanhoto_Specified = false;
  std::string FNumeroControleCliente;
  bool FNumeroControleCliente_Specified = false;
  std::string FNumeroReferenciaEDI;
  bool FNumeroReferenciaEDI_Specified = false;
  std::string FPINSuframa;
  bool FPINSuframa_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
  std::string FXML;
  bool FXML_Specified = false;
};

// Element alias of DocumentosCTe2.
class DocumentosCTe : public DocumentosCTe2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DocumentosCTe; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DocumentosCTe; }
};

// CargaCancelamento of Dominio.ObjetosDeValor.WebService.CargaCancelamento.
class CargaCancelamento3 : public ::keldo::TRemotable {
 public:
  // Defaulted: DataCancelamento starts null, the two protocol ints start at 0, and every flag
  // starts false.
  CargaCancelamento3() = default;
  // Declared because the class holds a TXSDateTime pointer. That pointer is the only pointer
  // member.
  ~CargaCancelamento3() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaCancelamento3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaCancelamento3; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDateTime* DataCancelamento() const { return FDataCancelamento; }
  // Stores the TXSDateTime pointer as given, so the caller and this object share the date object.
  // Compare CTe4, where DataCancelamento is plain text.
  void SetDataCancelamento(::keldo::TXSDateTime* value) { FDataCancelamento = value; FDataCancelamento_Specified = true; }
  bool DataCancelamento_Specified() const { return FDataCancelamento_Specified; }
  const std::string& MotivoCancelamento() const { return FMotivoCancelamento; }
  void SetMotivoCancelamento(const std::string& value) { FMotivoCancelamento = value; FMotivoCancelamento_Specified = true; }
  bool MotivoCancelamento_Specified() const { return FMotivoCancelamento_Specified; }
  bool PossuiDocumentoCancelado() const { return FPossuiDocumentoCancelado; }
  // Boolean element. False is recorded as specified once set.
  void SetPossuiDocumentoCancelado(bool value) { FPossuiDocumentoCancelado = value; FPossuiDocumentoCancelado_Specified = true; }
  bool PossuiDocumentoCancelado_Specified() const { return FPossuiDocumentoCancelado_Specified; }
  int ProtocoloCancelamento() const { return FProtocoloCancelamento; }
  // The cancellation protocol and the load protocol are both ints defaulting to 0. Only their
  // flags tell an absent value from a real zero.
  void SetProtocoloCancelamento(int value) { FProtocoloCancelamento = value; FProtocoloCancelamento_Specified = true; }
  bool ProtocoloCancelamento_Specified() const { return FProtocoloCancelamento_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }

 private:
  ::keldo::TXSDateTime* FDataCancelamento = nullptr;
  bool FDataCancelamento_Specified = false;
  std::string FMotivoCancelamento;
  bool FMotivoCancelamento_Specified = false;
  bool FPossuiDocumentoCancelado = false;
  bool FPossuiDocumentoCancelado_Specified = false;
  int FProtocoloCancelamento = 0;
  bool FProtocoloCancelamento_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
};

// Element alias of CargaCancelamento3.
class CargaCancelamento : public CargaCancelamento3 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaCancelamento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaCancelamento; }
};

// EnvioCancelamentoAverbacaoCTe of Dominio.ObjetosDeValor.WebService.CargaCancelamento.
class EnvioCancelamentoAverbacaoCTe2 : public ::keldo::TRemotable {
 public:
  // Defaulted: DataRetorno starts null, both enums start at their zero values, and every flag
  // starts false.
  EnvioCancelamentoAverbacaoCTe2() = default;
  // Declared for the TXSDateTime member, the class's only pointer.
  ~EnvioCancelamentoAverbacaoCTe2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::EnvioCancelamentoAverbacaoCTe2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EnvioCancelamentoAverbacaoCTe2; }
  // Per-index stored check over eight elements.
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveCTe() const { return FChaveCTe; }
  void SetChaveCTe(const std::string& value) { FChaveCTe = value; FChaveCTe_Specified = true; }
  bool ChaveCTe_Specified() const { return FChaveCTe_Specified; }
  int CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao is an int here, while the same name is a string in TipoDT2, UnidadeNegocio2,
  // MesoRegiao2, Filiais2, Organizacao2 and Produto4.
  void SetCodigoIntegracao(int value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& CodigoRetorno() const { return FCodigoRetorno; }
  void SetCodigoRetorno(const std::string& value) { FCodigoRetorno = value; FCodigoRetorno_Specified = true; }
  bool CodigoRetorno_Specified() const { return FCodigoRetorno_Specified; }
  ::keldo::TXSDateTime* DataRetorno() const { return FDataRetorno; }
  // Shares the caller's TXSDateTime object. A null argument is stored and flagged.
  void SetDataRetorno(::keldo::TXSDateTime* value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& MensagemRetorno() const { return FMensagemRetorno; }
  void SetMensagemRetorno(const std::string& value) { FMensagemRetorno = value; FMensagemRetorno_Specified = true; }
  bool MensagemRetorno_Specified() const { return FMensagemRetorno_Specified; }
  const std::string& Protocolo() const { return FProtocolo; }
  // Protocolo is a string here, while CTe4's Protocolo is an int.
  void SetProtocolo(const std::string& value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  ::keldo::WSCargas::StatusAverbacaoCTe Status() const { return FStatus; }
  // The enum starts at its value-initialized zero. Check Status_Specified() to know whether a
  // status was actually supplied.
  void SetStatus(::keldo::WSCargas::StatusAverbacaoCTe value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }
  ::keldo::WSCargas::TipoAverbacaoCTe Tipo() const { return FTipo; }
  // Enum setter. Passing the zero value still raises Tipo_Specified.
  void SetTipo(::keldo::WSCargas::TipoAverbacaoCTe value) { FTipo = value; FTipo_Specified = true; }
  bool Tipo_Specified() const { return FTipo_Specified; }

 private:
  std::string FChaveCTe;
  bool FChaveCTe_Specified = false;
  int FCodigoIntegracao = 0;
  bool FCodigoIntegracao_Specified = false;
  std::string FCodigoRetorno;
  bool FCodigoRetorno_Specified = false;
  ::keldo::TXSDateTime* FDataRetorno = nullptr;
  bool FDataRetorno_Specified = false;
  std::string FMensagemRetorno;
  bool FMensagemRetorno_Specified = false;
  std::string FProtocolo;
  bool FProtocolo_Specified = false;
  ::keldo::WSCargas::StatusAverbacaoCTe FStatus{};
  bool FStatus_Specified = false;
  ::keldo::WSCargas::TipoAverbacaoCTe FTipo{};
  bool FTipo_Specified = false;
};

// Element alias of EnvioCancelamentoAverbacaoCTe2.
class EnvioCancelamentoAverbacaoCTe : public EnvioCancelamentoAverbacaoCTe2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::EnvioCancelamentoAverbacaoCTe; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EnvioCancelamentoAverbacaoCTe; }
};

// EnvioCancelamentoCTe of Dominio.ObjetosDeValor.WebService.CargaCancelamento.
class EnvioCancelamentoCTe2 : public ::keldo::TRemotable {
 public:
  // Defaulted: the three date pointers start null, the strings empty, and every flag false.
  EnvioCancelamentoCTe2() = default;
  // Declared for the three TXSDateTime pointers this class holds.
  ~EnvioCancelamentoCTe2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::EnvioCancelamentoCTe2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EnvioCancelamentoCTe2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Cancelado() const { return FCancelado; }
  // Cancelado is a std::string, not a bool, so it holds whatever text the caller passes. It is not
  // tested for true or false here.
  void SetCancelado(const std::string& value) { FCancelado = value; FCancelado_Specified = true; }
  bool Cancelado_Specified() const { return FCancelado_Specified; }
  const std::string& ChaveCTe() const { return FChaveCTe; }
  void SetChaveCTe(const std::string& value) { FChaveCTe = value; FChaveCTe_Specified = true; }
  bool ChaveCTe_Specified() const { return FChaveCTe_Specified; }
  ::keldo::TXSDateTime* DataAnulacao() const { return FDataAnulacao; }
  // The cancellation, annulment and SEFAZ-return dates are three separate TXSDateTime pointers.
  // One object passed to two of these setters is shared by both fields.
  void SetDataAnulacao(::keldo::TXSDateTime* value) { FDataAnulacao = value; FDataAnulacao_Specified = true; }
  bool DataAnulacao_Specified() const { return FDataAnulacao_Specified; }
  ::keldo::TXSDateTime* DataCancelamento() const { return FDataCancelamento; }
  void SetDataCancelamento(::keldo::TXSDateTime* value) { FDataCancelamento = value; FDataCancelamento_Specified = true; }
  bool DataCancelamento_Specified() const { return FDataCancelamento_Specified; }
  ::keldo::TXSDateTime* DataRetornoSefaz() const { return FDataRetornoSefaz; }
  void SetDataRetornoSefaz(::keldo::TXSDateTime* value) { FDataRetornoSefaz = value; FDataRetornoSefaz_Specified = true; }
  bool DataRetornoSefaz_Specified() const { return FDataRetornoSefaz_Specified; }
  const std::string& MensagemRetornoSefaz() const { return FMensagemRetornoSefaz; }
  void SetMensagemRetornoSefaz(const std::string& value) { FMensagemRetornoSefaz = value; FMensagemRetornoSefaz_Specified = true; }
  bool MensagemRetornoSefaz_Specified() const { return FMensagemRetornoSefaz_Specified; }
  const std::string& ObservacaoCancelamento() const { return FObservacaoCancelamento; }
  void SetObservacaoCancelamento(const std::string& value) { FObservacaoCancelamento = value; FObservacaoCancelamento_Specified = true; }
  bool ObservacaoCancelamento_Specified() const { return FObservacaoCancelamento_Specified; }
  const std::string& ProtocoloCancelamentoInutilizacao() const { return FProtocoloCancelamentoInutilizacao; }
  void SetProtocoloCancelamentoInutilizacao(const std::string& value) { FProtocoloCancelamentoInutilizacao = value; FProtocoloCancelamentoInutilizacao_Specified = true; }
  bool ProtocoloCancelamentoInutilizacao_Specified() const { return FProtocoloCancelamentoInutilizacao_Specified; }
  const std::string& Status() const { return FStatus; }
  // Status is free text here, unlike the enum Status of EnvioCancelamentoAverbacaoCTe2.
  void SetStatus(const std::string& value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  std::string FCancelado;
  bool FCancelado_Specified = false;
  std::string FChaveCTe;
  bool FChaveCTe_Specified = false;
  ::keldo::TXSDateTime* FDataAnulacao = nullptr;
  bool FDataAnulacao_Specified = false;
  ::keldo::TXSDateTime* FDataCancelamento = nullptr;
  bool FDataCancelamento_Specified = false;
  ::keldo::TXSDateTime* FDataRetornoSefaz = nullptr;
  bool FDataRetornoSefaz_Specified = false;
  std::string FMensagemRetornoSefaz;
  bool FMensagemRetornoSefaz_Specified = false;
  std::string FObservacaoCancelamento;
  bool FObservacaoCancelamento_Specified = false;
  std::string FProtocoloCancelamentoInutilizacao;
  bool FProtocoloCancelamentoInutilizacao_Specified = false;
  std::string FStatus;
  bool FStatus_Specified = false;
};

// Element alias of EnvioCancelamentoCTe2.
class EnvioCancelamentoCTe : public EnvioCancelamentoCTe2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::EnvioCancelamentoCTe; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EnvioCancelamentoCTe; }
};

// EnvioCancelamentoCarga of Dominio.ObjetosDeValor.WebService.CargaCancelamento.
class EnvioCancelamentoCarga2 : public ::keldo::TRemotable {
 public:
  // Defaulted: both arrays start empty, all three pointers start null, the three enums start at
  // their zero values, and every flag starts false.
  EnvioCancelamentoCarga2() = default;
  // Declared because the class holds two arrays, a date pointer and two justification pointers.
  ~EnvioCancelamentoCarga2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::EnvioCancelamentoCarga2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EnvioCancelamentoCarga2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfEnvioCancelamentoAverbacaoCTe& AverbacaoCTes() const { return FAverbacaoCTes; }
  // Replaces the list of insurance-registration cancellations by move. CTes is a separate list
  // with its own flag.
  void SetAverbacaoCTes(::keldo::WSCargas::ArrayOfEnvioCancelamentoAverbacaoCTe value) { FAverbacaoCTes = std::move(value); FAverbacaoCTes_Specified = true; }
  bool AverbacaoCTes_Specified() const { return FAverbacaoCTes_Specified; }
  const ::keldo::WSCargas::ArrayOfEnvioCancelamentoCTe& CTes() const { return FCTes; }
  void SetCTes(::keldo::WSCargas::ArrayOfEnvioCancelamentoCTe value) { FCTes = std::move(value); FCTes_Specified = true; }
  bool CTes_Specified() const { return FCTes_Specified; }
  bool CancelarDocumentosEmitidosNoEmbarcador() const { return FCancelarDocumentosEmitidosNoEmbarcador; }
  // The boolean options in this class each record presence separately. Setting one to false flags
  // it without affecting the others.
  void SetCancelarDocumentosEmitidosNoEmbarcador(bool value) { FCancelarDocumentosEmitidosNoEmbarcador = value; FCancelarDocumentosEmitidosNoEmbarcador_Specified = true; }
  bool CancelarDocumentosEmitidosNoEmbarcador_Specified() const { return FCancelarDocumentosEmitidosNoEmbarcador_Specified; }
  ::keldo::TXSDateTime* DataCancelamento() const { return FDataCancelamento; }
  // Holds a TXSDateTime* and shares it with the caller, like the other cancellation classes.
  void SetDataCancelamento(::keldo::TXSDateTime* value) { FDataCancelamento = value; FDataCancelamento_Specified = true; }
  bool DataCancelamento_Specified() const { return FDataCancelamento_Specified; }
  bool DuplicarCarga() const { return FDuplicarCarga; }
  void SetDuplicarCarga(bool value) { FDuplicarCarga = value; FDuplicarCarga_Specified = true; }
  bool DuplicarCarga_Specified() const { return FDuplicarCarga_Specified; }
  bool EnviouAverbacoesCTesParaCancelamento() const { return FEnviouAverbacoesCTesParaCancelamento; }
  void SetEnviouAverbacoesCTesParaCancelamento(bool value) { FEnviouAverbacoesCTesParaCancelamento = value; FEnviouAverbacoesCTesParaCancelamento_Specified = true; }
  bool EnviouAverbacoesCTesParaCancelamento_Specified() const { return FEnviouAverbacoesCTesParaCancelamento_Specified; }
  ::keldo::WSCargas::Justificativa2* Justificativa() const { return FJustificativa; }
  // Justificativa and JustificativaCancelamento are different types, Justificativa2 and
  // JustificativaCancelamento2. Each has its own pointer and flag, so either or both may be
  // present.
  void SetJustificativa(::keldo::WSCargas::Justificativa2* value) { FJustificativa = value; FJustificativa_Specified = true; }
  bool Justificativa_Specified() const { return FJustificativa_Specified; }
  ::keldo::WSCargas::JustificativaCancelamento2* JustificativaCancelamento() const { return FJustificativaCancelamento; }
  // Accepts a JustificativaCancelamento2*, so a JustificativaCancelamento alias instance can be
  // passed here as well.
  void SetJustificativaCancelamento(::keldo::WSCargas::JustificativaCancelamento2* value) { FJustificativaCancelamento = value; FJustificativaCancelamento_Specified = true; }
  bool JustificativaCancelamento_Specified() const { return FJustificativaCancelamento_Specified; }
  bool LiberarPedidosParaMontagemCarga() const { return FLiberarPedidosParaMontagemCarga; }
  void SetLiberarPedidosParaMontagemCarga(bool value) { FLiberarPedidosParaMontagemCarga = value; FLiberarPedidosParaMontagemCarga_Specified = true; }
  bool LiberarPedidosParaMontagemCarga_Specified() const { return FLiberarPedidosParaMontagemCarga_Specified; }
  const std::string& MotivoCancelamento() const { return FMotivoCancelamento; }
  void SetMotivoCancelamento(const std::string& value) { FMotivoCancelamento = value; FMotivoCancelamento_Specified = true; }
  bool MotivoCancelamento_Specified() const { return FMotivoCancelamento_Specified; }
  const std::string& OperadorResponsavel() const { return FOperadorResponsavel; }
  void SetOperadorResponsavel(const std::string& value) { FOperadorResponsavel = value; FOperadorResponsavel_Specified = true; }
  bool OperadorResponsavel_Specified() const { return FOperadorResponsavel_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }
  ::keldo::WSCargas::SituacaoCancelamentoCarga Situacao() const { return FSituacao; }
  // Situacao and SituacaoCargaNoCancelamento use different enum types. The zero value of each is
  // stored until a setter runs.
  void SetSituacao(::keldo::WSCargas::SituacaoCancelamentoCarga value) { FSituacao = value; FSituacao_Specified = true; }
  bool Situacao_Specified() const { return FSituacao_Specified; }
  ::keldo::WSCargas::SituacaoCarga SituacaoCargaNoCancelamento() const { return FSituacaoCargaNoCancelamento; }
  void SetSituacaoCargaNoCancelamento(::keldo::WSCargas::SituacaoCarga value) { FSituacaoCargaNoCancelamento = value; FSituacaoCargaNoCancelamento_Specified = true; }
  bool SituacaoCargaNoCancelamento_Specified() const { return FSituacaoCargaNoCancelamento_Specified; }
  ::keldo::WSCargas::TipoCancelamentoCarga Tipo() const { return FTipo; }
  // Tipo here is a TipoCancelamentoCarga, unrelated to the TipoAverbacaoCTe Tipo of
  // EnvioCancelamentoAverbacaoCTe2.
  void SetTipo(::keldo::WSCargas::TipoCancelamentoCarga value) { FTipo = value; FTipo_Specified = true; }
  bool Tipo_Specified() const { return FTipo_Specified; }
  const std::string& Usuario() const { return FUsuario; }
  void SetUsuario(const std::string& value) { FUsuario = value; FUsuario_Specified = true; }
  bool Usuario_Specified() const { return FUsuario_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfEnvioCancelamentoAverbacaoCTe FAverbacaoCTes;
  bool FAverbacaoCTes_Specified = false;
  ::keldo::WSCargas::ArrayOfEnvioCancelamentoCTe FCTes;
  bool FCTes_Specified = false;
  bool FCancelarDocumentosEmitidosNoEmbarcador = false;
  bool FCancelarDocumentosEmitidosNoEmbarcador_Specified = false;
  ::keldo::TXSDateTime* FDataCancelamento = nullptr;
  bool FDataCancelamento_Specified = false;
  bool FDuplicarCarga = false;
  bool FDuplicarCarga_Specified = false;
  bool FEnviouAverbacoesCTesParaCancelamento = false;
  bool FEnviouAverbacoesCTesParaCancelamento_Specified = false;
  ::keldo::WSCargas::Justificativa2* FJustificativa = nullptr;
  bool FJustificativa_Specified = false;
  ::keldo::WSCargas::JustificativaCancelamento2* FJustificativaCancelamento = nullptr;
  bool FJustificativaCancelamento_Specified = false;
  bool FLiberarPedidosParaMontagemCarga = false;
  bool FLiberarPedidosParaMontagemCarga_Specified = false;
  std::string FMotivoCancelamento;
  bool FMotivoCancelamento_Specified = false;
  std::string FOperadorResponsavel;
  bool FOperadorResponsavel_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
  ::keldo::WSCargas::SituacaoCancelamentoCarga FSituacao{};
  bool FSituacao_Specified = false;
  ::keldo::WSCargas::SituacaoCarga FSituacaoCargaNoCancelamento{};
  bool FSituacaoCargaNoCancelamento_Specified = false;
  ::keldo::WSCargas::TipoCancelamentoCarga FTipo{};
  bool FTipo_Specified = false;
  std::string FUsuario;
  bool FUsuario_Specified = false;
};

// Element alias of EnvioCancelamentoCarga2.
class EnvioCancelamentoCarga : public EnvioCancelamentoCarga2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::EnvioCancelamentoCarga; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EnvioCancelamentoCarga; }
};

// JustificativaCancelamento of Dominio.ObjetosDeValor.WebService.CargaCancelamento.
class JustificativaCancelamento2 : public ::keldo::TRemotable {
 public:
  // String and int fields only, so no destructor is declared.
  JustificativaCancelamento2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::JustificativaCancelamento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::JustificativaCancelamento2; }
  bool IsStored(std::size_t property_index) const override;

  int Codigo() const { return FCodigo; }
  // The numeric code defaults to 0. Its flag tells a supplied 0 from an absent code.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& CodigoIntegradao() const { return FCodigoIntegradao; }
  // A string field with its own flag, separate from the numeric Codigo.
  void SetCodigoIntegradao(const std::string& value) { FCodigoIntegradao = value; FCodigoIntegradao_Specified = true; }
  bool CodigoIntegradao_Specified() const { return FCodigoIntegradao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FCodigoIntegradao;
  bool FCodigoIntegradao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of JustificativaCancelamento2. It can be passed where EnvioCancelamentoCarga2
// expects a JustificativaCancelamento2*.
class JustificativaCancelamento : public JustificativaCancelamento2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::JustificativaCancelamento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::JustificativaCancelamento; }
};

// Carregamento of Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira.
class Carregamento4 : public ::keldo::TRemotable {
 public:
  // Defaulted: every pointer starts null, the order list starts empty, and every flag starts
  // false.
  Carregamento4() = default;
  // Declared because the class holds seven nested-object pointers and one array.
  ~Carregamento4() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Carregamento4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Carregamento4; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& DataHoraEncaixe() const { return FDataHoraEncaixe; }
  // The fit-in date and time is a single string, not split into separate date and time parts as
  // AtualizacaoStatusEtapa2 does.
  void SetDataHoraEncaixe(const std::string& value) { FDataHoraEncaixe = value; FDataHoraEncaixe_Specified = true; }
  bool DataHoraEncaixe_Specified() const { return FDataHoraEncaixe_Specified; }
  ::keldo::WSCargas::Filial4* Filial() const { return FFilial; }
  // Filial4 here differs from DocumentoTransporte2's Filial3, so branch objects are not
  // interchangeable between the two classes.
  void SetFilial(::keldo::WSCargas::Filial4* value) { FFilial = value; FFilial_Specified = true; }
  bool Filial_Specified() const { return FFilial_Specified; }
  ::keldo::WSCargas::ModeloVeicular2* ModeloVeicular() const { return FModeloVeicular; }
  void SetModeloVeicular(::keldo::WSCargas::ModeloVeicular2* value) { FModeloVeicular = value; FModeloVeicular_Specified = true; }
  bool ModeloVeicular_Specified() const { return FModeloVeicular_Specified; }
  ::keldo::WSCargas::Motorista6* Motorista() const { return FMotorista; }
  // Motorista6 is a single driver pointer here, whereas CTe4 and DocumentoTransporte2 hold driver
  // lists.
  void SetMotorista(::keldo::WSCargas::Motorista6* value) { FMotorista = value; FMotorista_Specified = true; }
  bool Motorista_Specified() const { return FMotorista_Specified; }
  const ::keldo::WSCargas::ArrayOfPedido4& Pedidos() const { return FPedidos; }
  // Replaces the order list by move. The list type is ArrayOfPedido4, and Pedido4 is the alias
  // declared below over Pedido8.
  void SetPedidos(::keldo::WSCargas::ArrayOfPedido4 value) { FPedidos = std::move(value); FPedidos_Specified = true; }
  bool Pedidos_Specified() const { return FPedidos_Specified; }
  ::keldo::WSCargas::TipoCargaEmbarcador2* TipoCarga() const { return FTipoCarga; }
  void SetTipoCarga(::keldo::WSCargas::TipoCargaEmbarcador2* value) { FTipoCarga = value; FTipoCarga_Specified = true; }
  bool TipoCarga_Specified() const { return FTipoCarga_Specified; }
  ::keldo::WSCargas::TipoOperacao2* TipoOperacao() const { return FTipoOperacao; }
  void SetTipoOperacao(::keldo::WSCargas::TipoOperacao2* value) { FTipoOperacao = value; FTipoOperacao_Specified = true; }
  bool TipoOperacao_Specified() const { return FTipoOperacao_Specified; }
  ::keldo::WSCargas::Empresa3* Transportador() const { return FTransportador; }
  void SetTransportador(::keldo::WSCargas::Empresa3* value) { FTransportador = value; FTransportador_Specified = true; }
  bool Transportador_Specified() const { return FTransportador_Specified; }
  ::keldo::WSCargas::Veiculo4* Veiculo() const { return FVeiculo; }
  // Holds a Veiculo4*, the same vehicle type that CTe4 uses.
  void SetVeiculo(::keldo::WSCargas::Veiculo4* value) { FVeiculo = value; FVeiculo_Specified = true; }
  bool Veiculo_Specified() const { return FVeiculo_Specified; }

 private:
  std::string FDataHoraEncaixe;
  bool FDataHoraEncaixe_Specified = false;
  ::keldo::WSCargas::Filial4* FFilial = nullptr;
  bool FFilial_Specified = false;
  ::keldo::WSCargas::ModeloVeicular2* FModeloVeicular = nullptr;
  bool FModeloVeicular_Specified = false;
  ::keldo::WSCargas::Motorista6* FMotorista = nullptr;
  bool FMotorista_Specified = false;
  ::keldo::WSCargas::ArrayOfPedido4 FPedidos;
  bool FPedidos_Specified = false;
  ::keldo::WSCargas::TipoCargaEmbarcador2* FTipoCarga = nullptr;
  bool FTipoCarga_Specified = false;
  ::keldo::WSCargas::TipoOperacao2* FTipoOperacao = nullptr;
  bool FTipoOperacao_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportador = nullptr;
  bool FTransportador_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
};

// Element alias of Carregamento4.
class Carregamento : public Carregamento4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Carregamento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Carregamento; }
};

// Pedido of Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira.
class Pedido8 : public ::keldo::TRemotable {
 public:
  // Defaulted: the three ints start at 0 and the product list starts empty.
  Pedido8() = default;
  // Declared even though the class has no pointer fields, because it holds the ArrayOfProduto2
  // list.
  ~Pedido8() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pedido8; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pedido8; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoIntegracao() const { return FCodigoIntegracao; }
  // An int code with a 0 default. Check CodigoIntegracao_Specified() before treating 0 as a sent
  // value.
  void SetCodigoIntegracao(int value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  int IdLote() const { return FIdLote; }
  void SetIdLote(int value) { FIdLote = value; FIdLote_Specified = true; }
  bool IdLote_Specified() const { return FIdLote_Specified; }
  int IdProposta() const { return FIdProposta; }
  // IdLote and IdProposta are independent ints, each with its own flag.
  void SetIdProposta(int value) { FIdProposta = value; FIdProposta_Specified = true; }
  bool IdProposta_Specified() const { return FIdProposta_Specified; }
  const ::keldo::WSCargas::ArrayOfProduto2& Produtos() const { return FProdutos; }
  // Replaces the product list by move. The list type is ArrayOfProduto2, and Produto2 is the alias
  // declared below over Produto4.
  void SetProdutos(::keldo::WSCargas::ArrayOfProduto2 value) { FProdutos = std::move(value); FProdutos_Specified = true; }
  bool Produtos_Specified() const { return FProdutos_Specified; }

 private:
  int FCodigoIntegracao = 0;
  bool FCodigoIntegracao_Specified = false;
  int FIdLote = 0;
  bool FIdLote_Specified = false;
  int FIdProposta = 0;
  bool FIdProposta_Specified = false;
  ::keldo::WSCargas::ArrayOfProduto2 FProdutos;
  bool FProdutos_Specified = false;
};

// Element alias of Pedido8. The alias is named Pedido4, so the number in an alias name does not
// match the number in its base class's name.
class Pedido4 : public Pedido8 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pedido4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pedido4; }
};

// Produto of Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira.
class Produto4 : public ::keldo::TRemotable {
 public:
  // Defaulted: the code string starts empty, both decimal pointers start null, and every flag
  // starts false.
  Produto4() = default;
  // Declared for the two decimal pointers.
  ~Produto4() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Produto4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Produto4; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  ::keldo::TXSDecimal* Peso() const { return FPeso; }
  // Peso and Quantidade are separate decimal pointers. Passing the same TXSDecimal to both makes
  // them alias one value.
  void SetPeso(::keldo::TXSDecimal* value) { FPeso = value; FPeso_Specified = true; }
  bool Peso_Specified() const { return FPeso_Specified; }
  ::keldo::TXSDecimal* Quantidade() const { return FQuantidade; }
  void SetQuantidade(::keldo::TXSDecimal* value) { FQuantidade = value; FQuantidade_Specified = true; }
  bool Quantidade_Specified() const { return FQuantidade_Specified; }

 private:
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  ::keldo::TXSDecimal* FPeso = nullptr;
  bool FPeso_Specified = false;
  ::keldo::TXSDecimal* FQuantidade = nullptr;
  bool FQuantidade_Specified = false;
};

// Element alias of Produto4, named Produto2.
class Produto2 : public Produto4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Produto2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Produto2; }
};

// AtualizacaoStatusEtapa of Dominio.ObjetosDeValor.WebService.GestaoPatio.
class AtualizacaoStatusEtapa2 : public ::keldo::TRemotable {
 public:
  // String-only class, so no destructor is declared.
  AtualizacaoStatusEtapa2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::AtualizacaoStatusEtapa2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::AtualizacaoStatusEtapa2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Data() const { return FData; }
  // Data and Hora are stored as two separate strings. Supplying a date does not flag the time, and
  // neither is parsed here.
  void SetData(const std::string& value) { FData = value; FData_Specified = true; }
  bool Data_Specified() const { return FData_Specified; }
  const std::string& Hora() const { return FHora; }
  void SetHora(const std::string& value) { FHora = value; FHora_Specified = true; }
  bool Hora_Specified() const { return FHora_Specified; }
  const std::string& Status() const { return FStatus; }
  // Status is free text with no enum behind it.
  void SetStatus(const std::string& value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  std::string FData;
  bool FData_Specified = false;
  std::string FHora;
  bool FHora_Specified = false;
  std::string FStatus;
  bool FStatus_Specified = false;
};

// Element alias of AtualizacaoStatusEtapa2.
class AtualizacaoStatusEtapa : public AtualizacaoStatusEtapa2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::AtualizacaoStatusEtapa; }
  const ::keldo::TypeInfo& ClassType() const override { return info::AtualizacaoStatusEtapa; }
};

// AlteracaoPedido of Dominio.ObjetosDeValor.WebService.Pedido.
class AlteracaoPedido2 : public ::keldo::TRemotable {
 public:
  // Defaulted: the three Pessoa2 pointers and PesoBrutoTotal start null, the ints start at 0, the
  // strings start empty, and every flag starts false.
  AlteracaoPedido2() = default;
  // Declared for the three Pessoa2 pointers and the decimal pointer.
  ~AlteracaoPedido2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::AlteracaoPedido2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::AlteracaoPedido2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Companhia() const { return FCompanhia; }
  void SetCompanhia(const std::string& value) { FCompanhia = value; FCompanhia_Specified = true; }
  bool Companhia_Specified() const { return FCompanhia_Specified; }
  const std::string& DataPrevisaoEntrega() const { return FDataPrevisaoEntrega; }
  // The expected delivery date is a string here too, matching the text dates of CTe4.
  void SetDataPrevisaoEntrega(const std::string& value) { FDataPrevisaoEntrega = value; FDataPrevisaoEntrega_Specified = true; }
  bool DataPrevisaoEntrega_Specified() const { return FDataPrevisaoEntrega_Specified; }
  ::keldo::WSCargas::Pessoa2* Destinatario() const { return FDestinatario; }
  // Destinatario, Recebedor and Remetente each take a Pessoa2*, and one object may be passed to
  // more than one of them.
  void SetDestinatario(::keldo::WSCargas::Pessoa2* value) { FDestinatario = value; FDestinatario_Specified = true; }
  bool Destinatario_Specified() const { return FDestinatario_Specified; }
  const std::string& ETA() const { return FETA; }
  void SetETA(const std::string& value) { FETA = value; FETA_Specified = true; }
  bool ETA_Specified() const { return FETA_Specified; }
  const std::string& Navio() const { return FNavio; }
  void SetNavio(const std::string& value) { FNavio = value; FNavio_Specified = true; }
  bool Navio_Specified() const { return FNavio_Specified; }
  const std::string& Ordem() const { return FOrdem; }
  void SetOrdem(const std::string& value) { FOrdem = value; FOrdem_Specified = true; }
  bool Ordem_Specified() const { return FOrdem_Specified; }
  ::keldo::TXSDecimal* PesoBrutoTotal() const { return FPesoBrutoTotal; }
  // Shares the caller's TXSDecimal. A null argument is stored and flagged.
  void SetPesoBrutoTotal(::keldo::TXSDecimal* value) { FPesoBrutoTotal = value; FPesoBrutoTotal_Specified = true; }
  bool PesoBrutoTotal_Specified() const { return FPesoBrutoTotal_Specified; }
  const std::string& PortoChegada() const { return FPortoChegada; }
  void SetPortoChegada(const std::string& value) { FPortoChegada = value; FPortoChegada_Specified = true; }
  bool PortoChegada_Specified() const { return FPortoChegada_Specified; }
  const std::string& PortoSaida() const { return FPortoSaida; }
  void SetPortoSaida(const std::string& value) { FPortoSaida = value; FPortoSaida_Specified = true; }
  bool PortoSaida_Specified() const { return FPortoSaida_Specified; }
  int ProtocoloIntegracaoPedido() const { return FProtocoloIntegracaoPedido; }
  // ProtocoloIntegracaoPedido is an int, and the same name and type appear in
  // RetornoAlteracaoPedido2, so a return can carry the protocol of the change it answers.
  void SetProtocoloIntegracaoPedido(int value) { FProtocoloIntegracaoPedido = value; FProtocoloIntegracaoPedido_Specified = true; }
  bool ProtocoloIntegracaoPedido_Specified() const { return FProtocoloIntegracaoPedido_Specified; }
  ::keldo::WSCargas::Pessoa2* Recebedor() const { return FRecebedor; }
  void SetRecebedor(::keldo::WSCargas::Pessoa2* value) { FRecebedor = value; FRecebedor_Specified = true; }
  bool Recebedor_Specified() const { return FRecebedor_Specified; }
  ::keldo::WSCargas::Pessoa2* Remetente() const { return FRemetente; }
  void SetRemetente(::keldo::WSCargas::Pessoa2* value) { FRemetente = value; FRemetente_Specified = true; }
  bool Remetente_Specified() const { return FRemetente_Specified; }
  const std::string& Reserva() const { return FReserva; }
  void SetReserva(const std::string& value) { FReserva = value; FReserva_Specified = true; }
  bool Reserva_Specified() const { return FReserva_Specified; }
  const std::string& Resumo() const { return FResumo; }
  void SetResumo(const std::string& value) { FResumo = value; FResumo_Specified = true; }
  bool Resumo_Specified() const { return FResumo_Specified; }
  const std::string& Temperatura() const { return FTemperatura; }
  // Temperatura is kept as text, not as a number, so any unit or format the caller uses is stored
  // unchanged.
  void SetTemperatura(const std::string& value) { FTemperatura = value; FTemperatura_Specified = true; }
  bool Temperatura_Specified() const { return FTemperatura_Specified; }
  const std::string& TipoEmbarque() const { return FTipoEmbarque; }
  void SetTipoEmbarque(const std::string& value) { FTipoEmbarque = value; FTipoEmbarque_Specified = true; }
  bool TipoEmbarque_Specified() const { return FTipoEmbarque_Specified; }
  const std::string& Vendedor() const { return FVendedor; }
  void SetVendedor(const std::string& value) { FVendedor = value; FVendedor_Specified = true; }
  bool Vendedor_Specified() const { return FVendedor_Specified; }

 private:
  std::string FCompanhia;
  bool FCompanhia_Specified = false;
  std::string FDataPrevisaoEntrega;
  bool FDataPrevisaoEntrega_Specified = false;
  ::keldo::WSCargas::Pessoa2* FDestinatario = nullptr;
  bool FDestinatario_Specified = false;
  std::string FETA;
  bool FETA_Specified = false;
  std::string FNavio;
  bool FNavio_Specified = false;
  std::string FOrdem;
  bool FOrdem_Specified = false;
  ::keldo::TXSDecimal* FPesoBrutoTotal = nullptr;
  bool FPesoBrutoTotal_Specified = false;
  std::string FPortoChegada;
  bool FPortoChegada_Specified = false;
  std::string FPortoSaida;
  bool FPortoSaida_Specified = false;
  int FProtocoloIntegracaoPedido = 0;
  bool FProtocoloIntegracaoPedido_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRecebedor = nullptr;
  bool FRecebedor_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRemetente = nullptr;
  bool FRemetente_Specified = false;
  std::string FReserva;
  bool FReserva_Specified = false;
  std::string FResumo;
  bool FResumo_Specified = false;
  std::string FTemperatura;
  bool FTemperatura_Specified = false;
  std::string FTipoEmbarque;
  bool FTipoEmbarque_Specified = false;
  std::string FVendedor;
  bool FVendedor_Specified = false;
};

// Element alias of AlteracaoPedido2.
class AlteracaoPedido : public AlteracaoPedido2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::AlteracaoPedido; }
  const ::keldo::TypeInfo& ClassType() const override { return info::AlteracaoPedido; }
};

// Filiais of Dominio.ObjetosDeValor.WebService.Pedido.
class Filiais2 : public ::keldo::TRemotable {
 public:
  // Strings and enums only, so no destructor is declared. The enums start at their
  // value-initialized zero.
  Filiais2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Filiais2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Filiais2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // A string code with its own flag.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& NCM() const { return FNCM; }
  void SetNCM(const std::string& value) { FNCM = value; FNCM_Specified = true; }
  bool NCM_Specified() const { return FNCM_Specified; }
  ::keldo::WSCargas::SituacaoFilial Situacao() const { return FSituacao; }
  // An enum element. Until SetSituacao runs, Situacao() returns the zero value of SituacaoFilial
  // with Situacao_Specified() false.
  void SetSituacao(::keldo::WSCargas::SituacaoFilial value) { FSituacao = value; FSituacao_Specified = true; }
  bool Situacao_Specified() const { return FSituacao_Specified; }
  ::keldo::WSCargas::UsoMaterial UsoMaterial() const { return FUsoMaterial; }
  // Same enum-with-flag rule. UsoMaterial is independent of Situacao.
  void SetUsoMaterial(::keldo::WSCargas::UsoMaterial value) { FUsoMaterial = value; FUsoMaterial_Specified = true; }
  bool UsoMaterial_Specified() const { return FUsoMaterial_Specified; }

 private:
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FNCM;
  bool FNCM_Specified = false;
  ::keldo::WSCargas::SituacaoFilial FSituacao{};
  bool FSituacao_Specified = false;
  ::keldo::WSCargas::UsoMaterial FUsoMaterial{};
  bool FUsoMaterial_Specified = false;
};

// Element alias of Filiais2.
class Filiais : public Filiais2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Filiais; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Filiais; }
};

// Organizacao of Dominio.ObjetosDeValor.WebService.Pedido.
class Organizacao2 : public ::keldo::TRemotable {
 public:
  // String-only class: the six strings start empty and unflagged, and no destructor is declared.
  Organizacao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Organizacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Organizacao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Canal() const { return FCanal; }
  void SetCanal(const std::string& value) { FCanal = value; FCanal_Specified = true; }
  bool Canal_Specified() const { return FCanal_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& DescricaoHierarquia() const { return FDescricaoHierarquia; }
  void SetDescricaoHierarquia(const std::string& value) { FDescricaoHierarquia = value; FDescricaoHierarquia_Specified = true; }
  bool DescricaoHierarquia_Specified() const { return FDescricaoHierarquia_Specified; }
  const std::string& Hierarquia() const { return FHierarquia; }
  // Hierarquia and DescricaoHierarquia are separate strings. Setting one does not fill or flag the
  // other.
  void SetHierarquia(const std::string& value) { FHierarquia = value; FHierarquia_Specified = true; }
  bool Hierarquia_Specified() const { return FHierarquia_Specified; }
  const std::string& Nivel() const { return FNivel; }
  void SetNivel(const std::string& value) { FNivel = value; FNivel_Specified = true; }
  bool Nivel_Specified() const { return FNivel_Specified; }
  const std::string& Setor() const { return FSetor; }
  void SetSetor(const std::string& value) { FSetor = value; FSetor_Specified = true; }
  bool Setor_Specified() const { return FSetor_Specified; }

 private:
  std::string FCanal;
  bool FCanal_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricaoHierarquia;
  bool FDescricaoHierarquia_Specified = false;
  std::string FHierarquia;
  bool FHierarquia_Specified = false;
  std::string FNivel;
  bool FNivel_Specified = false;
  std::string FSetor;
  bool FSetor_Specified = false;
};

// Element alias of Organizacao2.
class Organizacao : public Organizacao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Organizacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Organizacao; }
};

// RetornoAlteracaoPedido of Dominio.ObjetosDeValor.WebService.Pedido.
class RetornoAlteracaoPedido2 : public ::keldo::TRemotable {
 public:
  // Defaulted: empty reason, protocol 0, enum at its zero value, all unflagged.
  RetornoAlteracaoPedido2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoAlteracaoPedido2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoAlteracaoPedido2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& MotivoRejeicao() const { return FMotivoRejeicao; }
  // The rejection reason is free text, recorded independently of the Situacao enum.
  void SetMotivoRejeicao(const std::string& value) { FMotivoRejeicao = value; FMotivoRejeicao_Specified = true; }
  bool MotivoRejeicao_Specified() const { return FMotivoRejeicao_Specified; }
  int ProtocoloIntegracaoPedido() const { return FProtocoloIntegracaoPedido; }
  void SetProtocoloIntegracaoPedido(int value) { FProtocoloIntegracaoPedido = value; FProtocoloIntegracaoPedido_Specified = true; }
  bool ProtocoloIntegracaoPedido_Specified() const { return FProtocoloIntegracaoPedido_Specified; }
  ::keldo::WSCargas::SituacaoAlteracaoPedido Situacao() const { return FSituacao; }
  // Enum setter. Its zero value, once set, is flagged as a chosen situation.
  void SetSituacao(::keldo::WSCargas::SituacaoAlteracaoPedido value) { FSituacao = value; FSituacao_Specified = true; }
  bool Situacao_Specified() const { return FSituacao_Specified; }

 private:
  std::string FMotivoRejeicao;
  bool FMotivoRejeicao_Specified = false;
  int FProtocoloIntegracaoPedido = 0;
  bool FProtocoloIntegracaoPedido_Specified = false;
  ::keldo::WSCargas::SituacaoAlteracaoPedido FSituacao{};
  bool FSituacao_Specified = false;
};

// Element alias of RetornoAlteracaoPedido2.
class RetornoAlteracaoPedido : public RetornoAlteracaoPedido2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoAlteracaoPedido; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoAlteracaoPedido; }
};

// DocumentoTransporte of Dominio.ObjetosDeValor.WebService.Rest.
class DocumentoTransporte2 : public ::keldo::TRemotable {
 public:
  // Defaulted: every nested pointer starts null, the three arrays start empty, the strings start
  // empty, and every flag starts false.
  DocumentoTransporte2() = default;
  // Declared because the class holds eight nested-object pointers and three arrays.
  ~DocumentoTransporte2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DocumentoTransporte2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DocumentoTransporte2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& DataCriacaoCarga() const { return FDataCriacaoCarga; }
  // The creation, loading-start and loading-end dates are three separate strings. Their order in
  // time is not checked here.
  void SetDataCriacaoCarga(const std::string& value) { FDataCriacaoCarga = value; FDataCriacaoCarga_Specified = true; }
  bool DataCriacaoCarga_Specified() const { return FDataCriacaoCarga_Specified; }
  const std::string& DataInicioCarregamento() const { return FDataInicioCarregamento; }
  void SetDataInicioCarregamento(const std::string& value) { FDataInicioCarregamento = value; FDataInicioCarregamento_Specified = true; }
  bool DataInicioCarregamento_Specified() const { return FDataInicioCarregamento_Specified; }
  const std::string& DataTerminoCarregamento() const { return FDataTerminoCarregamento; }
  void SetDataTerminoCarregamento(const std::string& value) { FDataTerminoCarregamento = value; FDataTerminoCarregamento_Specified = true; }
  bool DataTerminoCarregamento_Specified() const { return FDataTerminoCarregamento_Specified; }
  bool DocumentoGlobalizado() const { return FDocumentoGlobalizado; }
  void SetDocumentoGlobalizado(bool value) { FDocumentoGlobalizado = value; FDocumentoGlobalizado_Specified = true; }
  bool DocumentoGlobalizado_Specified() const { return FDocumentoGlobalizado_Specified; }
  const std::string& ExternalID1() const { return FExternalID1; }
  // ExternalID1 and ExternalID2 are independent strings, each with its own flag.
  void SetExternalID1(const std::string& value) { FExternalID1 = value; FExternalID1_Specified = true; }
  bool ExternalID1_Specified() const { return FExternalID1_Specified; }
  const std::string& ExternalID2() const { return FExternalID2; }
  void SetExternalID2(const std::string& value) { FExternalID2 = value; FExternalID2_Specified = true; }
  bool ExternalID2_Specified() const { return FExternalID2_Specified; }
  ::keldo::WSCargas::Filial3* Filial() const { return FFilial; }
  // Holds a Filial3*, a different branch type from Carregamento4's Filial4.
  void SetFilial(::keldo::WSCargas::Filial3* value) { FFilial = value; FFilial_Specified = true; }
  bool Filial_Specified() const { return FFilial_Specified; }
  ::keldo::WSCargas::InformacoesAdicionais2* InformacoesAdicionais() const { return FInformacoesAdicionais; }
  // Accepts an InformacoesAdicionais2*, so either that class or its InformacoesAdicionais alias
  // can be attached here.
  void SetInformacoesAdicionais(::keldo::WSCargas::InformacoesAdicionais2* value) { FInformacoesAdicionais = value; FInformacoesAdicionais_Specified = true; }
  bool InformacoesAdicionais_Specified() const { return FInformacoesAdicionais_Specified; }
  const ::keldo::WSCargas::ArrayOfstring& Lacres() const { return FLacres; }
  // Replaces the seal list by move. The list type is ArrayOfstring.
  void SetLacres(::keldo::WSCargas::ArrayOfstring value) { FLacres = std::move(value); FLacres_Specified = true; }
  bool Lacres_Specified() const { return FLacres_Specified; }
  const ::keldo::WSCargas::ArrayOfMotorista& Motoristas() const { return FMotoristas; }
  // Uses ArrayOfMotorista, a different list type from CTe4's ArrayOfMotorista2.
  void SetMotoristas(::keldo::WSCargas::ArrayOfMotorista value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  const ::keldo::WSCargas::ArrayOfPedido2& Pedido() const { return FPedido; }
  // The element is named Pedido in the singular but holds an ArrayOfPedido2 list, and it is
  // replaced wholesale by move.
  void SetPedido(::keldo::WSCargas::ArrayOfPedido2 value) { FPedido = std::move(value); FPedido_Specified = true; }
  bool Pedido_Specified() const { return FPedido_Specified; }
  ::keldo::WSCargas::TipoCargaEmbarcador2* TipoCargaEmbarcador() const { return FTipoCargaEmbarcador; }
  void SetTipoCargaEmbarcador(::keldo::WSCargas::TipoCargaEmbarcador2* value) { FTipoCargaEmbarcador = value; FTipoCargaEmbarcador_Specified = true; }
  bool TipoCargaEmbarcador_Specified() const { return FTipoCargaEmbarcador_Specified; }
  ::keldo::WSCargas::TipoDT2* TipoDT() const { return FTipoDT; }
  // Accepts a TipoDT2*, so a TipoDT alias instance also fits here.
  void SetTipoDT(::keldo::WSCargas::TipoDT2* value) { FTipoDT = value; FTipoDT_Specified = true; }
  bool TipoDT_Specified() const { return FTipoDT_Specified; }
  ::keldo::WSCargas::TipoOperacao2* TipoOperacao() const { return FTipoOperacao; }
  void SetTipoOperacao(::keldo::WSCargas::TipoOperacao2* value) { FTipoOperacao = value; FTipoOperacao_Specified = true; }
  bool TipoOperacao_Specified() const { return FTipoOperacao_Specified; }
  ::keldo::WSCargas::Empresa3* TransportadoraEmitente() const { return FTransportadoraEmitente; }
  void SetTransportadoraEmitente(::keldo::WSCargas::Empresa3* value) { FTransportadoraEmitente = value; FTransportadoraEmitente_Specified = true; }
  bool TransportadoraEmitente_Specified() const { return FTransportadoraEmitente_Specified; }
  ::keldo::WSCargas::UnidadeNegocio2* UnidadeNegocio() const { return FUnidadeNegocio; }
  // Accepts a UnidadeNegocio2*. The alias UnidadeNegocio can be passed as well.
  void SetUnidadeNegocio(::keldo::WSCargas::UnidadeNegocio2* value) { FUnidadeNegocio = value; FUnidadeNegocio_Specified = true; }
  bool UnidadeNegocio_Specified() const { return FUnidadeNegocio_Specified; }
  ::keldo::WSCargas::Veiculo3* Veiculo() const { return FVeiculo; }
  // Holds a Veiculo3*, the class declared below with its own Reboques list.
  void SetVeiculo(::keldo::WSCargas::Veiculo3* value) { FVeiculo = value; FVeiculo_Specified = true; }
  bool Veiculo_Specified() const { return FVeiculo_Specified; }

 private:
  std::string FDataCriacaoCarga;
  bool FDataCriacaoCarga_Specified = false;
  std::string FDataInicioCarregamento;
  bool FDataInicioCarregamento_Specified = false;
  std::string FDataTerminoCarregamento;
  bool FDataTerminoCarregamento_Specified = false;
  bool FDocumentoGlobalizado = false;
  bool FDocumentoGlobalizado_Specified = false;
  std::string FExternalID1;
  bool FExternalID1_Specified = false;
  std::string FExternalID2;
  bool FExternalID2_Specified = false;
  ::keldo::WSCargas::Filial3* FFilial = nullptr;
  bool FFilial_Specified = false;
  ::keldo::WSCargas::InformacoesAdicionais2* FInformacoesAdicionais = nullptr;
  bool FInformacoesAdicionais_Specified = false;
  ::keldo::WSCargas::ArrayOfstring FLacres;
  bool FLacres_Specified = false;
  ::keldo::WSCargas::ArrayOfMotorista FMotoristas;
  bool FMotoristas_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  ::keldo::WSCargas::ArrayOfPedido2 FPedido;
  bool FPedido_Specified = false;
  ::keldo::WSCargas::TipoCargaEmbarcador2* FTipoCargaEmbarcador = nullptr;
  bool FTipoCargaEmbarcador_Specified = false;
  ::keldo::WSCargas::TipoDT2* FTipoDT = nullptr;
  bool FTipoDT_Specified = false;
  ::keldo::WSCargas::TipoOperacao2* FTipoOperacao = nullptr;
  bool FTipoOperacao_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportadoraEmitente = nullptr;
  bool FTransportadoraEmitente_Specified = false;
  ::keldo::WSCargas::UnidadeNegocio2* FUnidadeNegocio = nullptr;
  bool FUnidadeNegocio_Specified = false;
  ::keldo::WSCargas::Veiculo3* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
};

// Element alias of DocumentoTransporte2.
class DocumentoTransporte : public DocumentoTransporte2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DocumentoTransporte; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DocumentoTransporte; }
};

// Motorista of Dominio.ObjetosDeValor.WebService.Rest.
class Motorista4 : public ::keldo::TRemotable {
 public:
  // Two strings only, so no destructor is declared.
  Motorista4() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Motorista4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Motorista4; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CPF() const { return FCPF; }
  // The CPF is stored as given, without a digit or format check.
  void SetCPF(const std::string& value) { FCPF = value; FCPF_Specified = true; }
  bool CPF_Specified() const { return FCPF_Specified; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }

 private:
  std::string FCPF;
  bool FCPF_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
};

// Element alias of Motorista4.
class Motorista : public Motorista4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Motorista; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Motorista; }
};

// Veiculo of Dominio.ObjetosDeValor.WebService.Rest.
class Veiculo3 : public ::keldo::TRemotable {
 public:
  // Defaulted: empty plate, empty trailer list, both flags false.
  Veiculo3() = default;
  // Declared even though the class has no pointer fields, because it holds the Reboques array.
  ~Veiculo3() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Veiculo3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Veiculo3; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Placa() const { return FPlaca; }
  // The plate is stored as text, unchecked.
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  bool Placa_Specified() const { return FPlaca_Specified; }
  const ::keldo::WSCargas::ArrayOfVeiculo& Reboques() const { return FReboques; }
  // Replaces the trailer list by move. The getter exposes it read-only.
  void SetReboques(::keldo::WSCargas::ArrayOfVeiculo value) { FReboques = std::move(value); FReboques_Specified = true; }
  bool Reboques_Specified() const { return FReboques_Specified; }

 private:
  std::string FPlaca;
  bool FPlaca_Specified = false;
  ::keldo::WSCargas::ArrayOfVeiculo FReboques;
  bool FReboques_Specified = false;
};

// Element alias of Veiculo3.
class Veiculo : public Veiculo3 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Veiculo; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Veiculo; }
};

// Pedido of the customer REST namespace.
class Pedido5 : public ::keldo::TRemotable {
 public:
  // Defaulted: empty protocol string, empty stage list, null TipoPercurso pointer, all unflagged.
  Pedido5() = default;
  // Declared for the ArrayOfStage list and the TipoPercurso2 pointer.
  ~Pedido5() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pedido5; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pedido5; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ProtocoloPedido() const { return FProtocoloPedido; }
  // ProtocoloPedido is a string here, while the order protocols in CTe4 and AlteracaoPedido2 are
  // ints.
  void SetProtocoloPedido(const std::string& value) { FProtocoloPedido = value; FProtocoloPedido_Specified = true; }
  bool ProtocoloPedido_Specified() const { return FProtocoloPedido_Specified; }
  const ::keldo::WSCargas::ArrayOfStage& Stage() const { return FStage; }
  // Replaces the stage list by move. The element is named Stage in the singular but holds an
  // ArrayOfStage.
  void SetStage(::keldo::WSCargas::ArrayOfStage value) { FStage = std::move(value); FStage_Specified = true; }
  bool Stage_Specified() const { return FStage_Specified; }
  ::keldo::WSCargas::TipoPercurso2* TipoPercurso() const { return FTipoPercurso; }
  // Takes a TipoPercurso2*, whereas Stage2's element of the same name is a value of type Vazio.
  // The two cannot be assigned to each other.
  void SetTipoPercurso(::keldo::WSCargas::TipoPercurso2* value) { FTipoPercurso = value; FTipoPercurso_Specified = true; }
  bool TipoPercurso_Specified() const { return FTipoPercurso_Specified; }

 private:
  std::string FProtocoloPedido;
  bool FProtocoloPedido_Specified = false;
  ::keldo::WSCargas::ArrayOfStage FStage;
  bool FStage_Specified = false;
  ::keldo::WSCargas::TipoPercurso2* FTipoPercurso = nullptr;
  bool FTipoPercurso_Specified = false;
};

// Element alias of Pedido5.
class Pedido : public Pedido5 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pedido; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pedido; }
};

// Stage of the customer REST namespace.
class Stage2 : public ::keldo::TRemotable {
 public:
  // Defaulted: every pointer starts null, the ints start at 0, the two enums start at their zero
  // values, and every flag starts false.
  Stage2() = default;
  // Declared for the five nested-object pointers and the decimal pointer.
  ~Stage2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Stage2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Stage2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Agrupamento() const { return FAgrupamento; }
  void SetAgrupamento(const std::string& value) { FAgrupamento = value; FAgrupamento_Specified = true; }
  bool Agrupamento_Specified() const { return FAgrupamento_Specified; }
  ::keldo::WSCargas::CanalEntrega2* CanalEntrega() const { return FCanalEntrega; }
  // CanalEntrega and CanalVenda are separate pointers of different types, each flagged on its own.
  void SetCanalEntrega(::keldo::WSCargas::CanalEntrega2* value) { FCanalEntrega = value; FCanalEntrega_Specified = true; }
  bool CanalEntrega_Specified() const { return FCanalEntrega_Specified; }
  ::keldo::WSCargas::CanalVenda2* CanalVenda() const { return FCanalVenda; }
  void SetCanalVenda(::keldo::WSCargas::CanalVenda2* value) { FCanalVenda = value; FCanalVenda_Specified = true; }
  bool CanalVenda_Specified() const { return FCanalVenda_Specified; }
  ::keldo::TXSDecimal* Distancia() const { return FDistancia; }
  // Shares the caller's TXSDecimal. A null argument leaves Distancia() null but flagged.
  void SetDistancia(::keldo::TXSDecimal* value) { FDistancia = value; FDistancia_Specified = true; }
  bool Distancia_Specified() const { return FDistancia_Specified; }
  ::keldo::WSCargas::Cliente2* Expedidor() const { return FExpedidor; }
  // Expedidor and Recebedor here take a Cliente2*, not the Pessoa2* used for the same roles in
  // CTe4 and AlteracaoPedido2.
  void SetExpedidor(::keldo::WSCargas::Cliente2* value) { FExpedidor = value; FExpedidor_Specified = true; }
  bool Expedidor_Specified() const { return FExpedidor_Specified; }
  ::keldo::WSCargas::ModeloVeicular2* ModeloVeicular() const { return FModeloVeicular; }
  void SetModeloVeicular(::keldo::WSCargas::ModeloVeicular2* value) { FModeloVeicular = value; FModeloVeicular_Specified = true; }
  bool ModeloVeicular_Specified() const { return FModeloVeicular_Specified; }
  bool NaoPossuiValePedagio() const { return FNaoPossuiValePedagio; }
  void SetNaoPossuiValePedagio(bool value) { FNaoPossuiValePedagio = value; FNaoPossuiValePedagio_Specified = true; }
  bool NaoPossuiValePedagio_Specified() const { return FNaoPossuiValePedagio_Specified; }
  const std::string& NumeroStage() const { return FNumeroStage; }
  void SetNumeroStage(const std::string& value) { FNumeroStage = value; FNumeroStage_Specified = true; }
  // NumeroStage is text, unlike the int NumeroVeiculo and OrdemEntrega beside it.
  bool NumeroStage_Specified() const { return FNumeroStage_Specified; }
  int NumeroVeiculo() const { return FNumeroVeiculo; }
  // NumeroVeiculo and OrdemEntrega are ints defaulting to 0. Their flags separate a real 0 from an
  // absent value.
  void SetNumeroVeiculo(int value) { FNumeroVeiculo = value; FNumeroVeiculo_Specified = true; }
  bool NumeroVeiculo_Specified() const { return FNumeroVeiculo_Specified; }
  int OrdemEntrega() const { return FOrdemEntrega; }
  void SetOrdemEntrega(int value) { FOrdemEntrega = value; FOrdemEntrega_Specified = true; }
  bool OrdemEntrega_Specified() const { return FOrdemEntrega_Specified; }
  ::keldo::WSCargas::Cliente2* Recebedor() const { return FRecebedor; }
  void SetRecebedor(::keldo::WSCargas::Cliente2* value) { FRecebedor = value; FRecebedor_Specified = true; }
  bool Recebedor_Specified() const { return FRecebedor_Specified; }
  bool RelevanciaCusto() const { return FRelevanciaCusto; }
  void SetRelevanciaCusto(bool value) { FRelevanciaCusto = value; FRelevanciaCusto_Specified = true; }
  bool RelevanciaCusto_Specified() const { return FRelevanciaCusto_Specified; }
  ::keldo::WSCargas::TipoModal TipoModal() const { return FTipoModal; }
  // Shares the TipoModal enum with CTe4. Before SetTipoModal runs, it reads as the enum's zero
  // value with the flag false.
  void SetTipoModal(::keldo::WSCargas::TipoModal value) { FTipoModal = value; FTipoModal_Specified = true; }
  bool TipoModal_Specified() const { return FTipoModal_Specified; }
  ::keldo::WSCargas::Vazio TipoPercurso() const { return FTipoPercurso; }
  // Held by value as a Vazio and value-initialized. Unlike the other nested types, it is not a
  // pointer, so there is nothing here for the destructor to release for this element.
  void SetTipoPercurso(::keldo::WSCargas::Vazio value) { FTipoPercurso = value; FTipoPercurso_Specified = true; }
  bool TipoPercurso_Specified() const { return FTipoPercurso_Specified; }

 private:
  std::string FAgrupamento;
  bool FAgrupamento_Specified = false;
  ::keldo::WSCargas::CanalEntrega2* FCanalEntrega = nullptr;
  bool FCanalEntrega_Specified = false;
  ::keldo::WSCargas::CanalVenda2* FCanalVenda = nullptr;
  bool FCanalVenda_Specified = false;
  ::keldo::TXSDecimal* FDistancia = nullptr;
  bool FDistancia_Specified = false;
  ::keldo::WSCargas::Cliente2* FExpedidor = nullptr;
  bool FExpedidor_Specified = false;
  ::keldo::WSCargas::ModeloVeicular2* FModeloVeicular = nullptr;
  bool FModeloVeicular_Specified = false;
  bool FNaoPossuiValePedagio = false;
  bool FNaoPossuiValePedagio_Specified = false;
  std::string FNumeroStage;
  bool FNumeroStage_Specified = false;
  int FNumeroVeiculo = 0;
  bool FNumeroVeiculo_Specified = false;
  int FOrdemEntrega = 0;
  bool FOrdemEntrega_Specified = false;
  ::keldo::WSCargas::Cliente2* FRecebedor = nullptr;
  bool FRecebedor_Specified = false;
  bool FRelevanciaCusto = false;
  bool FRelevanciaCusto_Specified = false;
  ::keldo::WSCargas::TipoModal FTipoModal{};
  bool FTipoModal_Specified = false;
  ::keldo::WSCargas::Vazio FTipoPercurso{};
  bool FTipoPercurso_Specified = false;
};

// Element alias of Stage2.
class Stage : public Stage2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Stage; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Stage; }
};

}  // namespace keldo::WSCargas
