// Data contracts of the other Embarcador namespaces.
// Each XML type is a type class (its elements as properties in wire order,
// each optional element with its specified flag, set by the setter and
// never cleared) and an element alias that adds nothing. A setter frees
// nothing; the destructor frees the owned objects and the items of owned
// arrays. Generated from the contract tables, now maintained here.
#pragma once

#include "services/freight_loads/WSCargas_Types.h"

namespace keldo::WSCargas {

// CentroResultado of Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil.
class CentroResultado4 : public ::keldo::TRemotable {
 public:
  // A default instance has an empty CodigoIntegracao, a null Valor pointer and both flags false,
  // so it reports neither element as specified until one of the two setters runs.
  CentroResultado4() = default;
  // The override keyword shows the TRemotable destructor is virtual, so deleting a
  // CentroResultado4 or its alias through a TRemotable pointer still runs this one. It is declared
  // here because Valor is a raw pointer; the types in this file holding only strings, numbers,
  // bools and enums declare none.
  ~CentroResultado4() override;
  // ClassInfo is static, so the descriptor it returns depends on the class name written at the
  // call, not on the object. Through a CentroResultado4 name it always gives
  // info::CentroResultado4, even when the object is really a CentroResultado2.
  static const ::keldo::TypeInfo& ClassInfo() { return info::CentroResultado4; }
  // ClassType is the virtual counterpart of ClassInfo. For a CentroResultado2 held through a
  // CentroResultado4 pointer it returns info::CentroResultado2, because the alias overrides it,
  // while CentroResultado4::ClassInfo() still returns info::CentroResultado4.
  const ::keldo::TypeInfo& ClassType() const override { return info::CentroResultado4; }
  // Overrides the TRemotable hook that answers per property index. It is const, so asking about a
  // property never changes a value or a _Specified flag.
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // The string is copied, and the flag is set even when the text is empty. SetCodigoIntegracao("")
  // leaves CodigoIntegracao() returning "" but CodigoIntegracao_Specified() returning true, which
  // a fresh object, where both read empty and false, does not.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  // The pointer is stored exactly as given, and the flag is set even for nullptr. After
  // SetValor(nullptr), Valor_Specified() is true while Valor() returns null, so readers must test
  // the pointer as well as the flag.
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  bool Valor_Specified() const { return FValor_Specified; }

 private:
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  // The Valor getter is const yet hands out a non-const TXSDecimal pointer. Code holding only a
  // const CentroResultado4 can therefore still change the decimal this object refers to.
  bool FValor_Specified = false;
};

// Adds no data. Every field, accessor and the destructor come from CentroResultado4, and only the
// two TypeInfo overrides differ, so a CentroResultado2 can be passed wherever a CentroResultado4
// pointer is taken.
class CentroResultado2 : public CentroResultado4 {
 public:
  // This hides, rather than overrides, the base's static ClassInfo. CentroResultado2::ClassInfo()
  // and CentroResultado4::ClassInfo() name different descriptors whatever object is at hand.
  static const ::keldo::TypeInfo& ClassInfo() { return info::CentroResultado2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CentroResultado2; }
};

// ContaContabil of Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil.
class ContaContabil2 : public ::keldo::TRemotable {
 public:
  // No destructor is declared because the only members are a string and a bool. The implicit
  // destructor is still virtual, since the TRemotable one is, so deleting through a base pointer
  // stays well defined.
  ContaContabil2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ContaContabil2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ContaContabil2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // Trace: a fresh object reads "" and false. SetCodigoIntegracao("A1") makes it "A1" and true. A
  // later SetCodigoIntegracao("B2") replaces the text while the flag just stays true, so the flag
  // records that a value was given, not how often.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }

 private:
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
};

// Element alias of ContaContabil2. Because it adds nothing, a ContaContabil can go anywhere a
// ContaContabil2 is accepted, and only ClassType() tells the two apart at run time.
class ContaContabil : public ContaContabil2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ContaContabil; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ContaContabil; }
};

// Documentacao of Dominio.ObjetosDeValor.Embarcador.Documentos.
class Documentacao2 : public ::keldo::TRemotable {
 public:
  // Default state: six empty strings, CargaIMO false, Protocolo 0, three enum fields holding the
  // value 0 and three null object pointers (PortoDestino, PortoOrigem, Viagem), with every flag
  // false.
  Documentacao2() = default;
  // Declared because PortoDestino, PortoOrigem and Viagem are raw pointers. The two Porto2 fields
  // are separate, and neither setter checks the other, so each should be given its own Porto2
  // object rather than one shared by both.
  ~Documentacao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Documentacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Documentacao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CPFOperadorCarga() const { return FCPFOperadorCarga; }
  // The CPF text is kept exactly as passed. No digit, length or punctuation check runs, so
  // "123.456.789-00" and "12345678900" are stored as two different values.
  void SetCPFOperadorCarga(const std::string& value) { FCPFOperadorCarga = value; FCPFOperadorCarga_Specified = true; }
  bool CPFOperadorCarga_Specified() const { return FCPFOperadorCarga_Specified; }
  bool CargaIMO() const { return FCargaIMO; }
  // A bool element has no unknown state of its own. CargaIMO() returns false both before any call
  // and after SetCargaIMO(false); only CargaIMO_Specified() separates the two cases.
  void SetCargaIMO(bool value) { FCargaIMO = value; FCargaIMO_Specified = true; }
  bool CargaIMO_Specified() const { return FCargaIMO_Specified; }
  const std::string& DataGeracao() const { return FDataGeracao; }
  // DataGeracao is plain text, not a TXSDateTime as in Lote2 or Certificado2. No parsing or
  // validation happens on set, so any date format the caller supplies is kept unchanged.
  void SetDataGeracao(const std::string& value) { FDataGeracao = value; FDataGeracao_Specified = true; }
  bool DataGeracao_Specified() const { return FDataGeracao_Specified; }
  const std::string& EmailOperadorCarga() const { return FEmailOperadorCarga; }
  void SetEmailOperadorCarga(const std::string& value) { FEmailOperadorCarga = value; FEmailOperadorCarga_Specified = true; }
  bool EmailOperadorCarga_Specified() const { return FEmailOperadorCarga_Specified; }
  const std::string& EmailOperadorTrakingDocumentacao() const { return FEmailOperadorTrakingDocumentacao; }
  void SetEmailOperadorTrakingDocumentacao(const std::string& value) { FEmailOperadorTrakingDocumentacao = value; FEmailOperadorTrakingDocumentacao_Specified = true; }
  bool EmailOperadorTrakingDocumentacao_Specified() const { return FEmailOperadorTrakingDocumentacao_Specified; }
  const std::string& NomeOperadorCarga() const { return FNomeOperadorCarga; }
  void SetNomeOperadorCarga(const std::string& value) { FNomeOperadorCarga = value; FNomeOperadorCarga_Specified = true; }
  bool NomeOperadorCarga_Specified() const { return FNomeOperadorCarga_Specified; }
  ::keldo::WSCargas::Porto2* PortoDestino() const { return FPortoDestino; }
  // The setter does not compare the new pointer with PortoOrigem. Passing the same Porto2 to both
  // SetPortoDestino and SetPortoOrigem leaves two fields of this object naming one object.
  void SetPortoDestino(::keldo::WSCargas::Porto2* value) { FPortoDestino = value; FPortoDestino_Specified = true; }
  bool PortoDestino_Specified() const { return FPortoDestino_Specified; }
  ::keldo::WSCargas::Porto2* PortoOrigem() const { return FPortoOrigem; }
  // Replacing PortoOrigem only overwrites the stored pointer. A Porto2 set earlier is no longer
  // reachable from this object, so whoever created it must still hold and release it.
  void SetPortoOrigem(::keldo::WSCargas::Porto2* value) { FPortoOrigem = value; FPortoOrigem_Specified = true; }
  bool PortoOrigem_Specified() const { return FPortoOrigem_Specified; }
  std::int64_t Protocolo() const { return FProtocolo; }
  // Protocolo is 64-bit here. A value such as 5000000000, above the 2147483647 ceiling of a 32-bit
  // int, round-trips intact, whereas Canhoto2, NotaFiscal5 and PerfilAcesso2 keep their Protocolo
  // as int.
  void SetProtocolo(std::int64_t value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  ::keldo::WSCargas::SituacaoTrackingDocumentacao SituacaoTrackingDocumentacao() const { return FSituacaoTrackingDocumentacao; }
  // Enum setters take any value of the enum type, including an integer cast to it that matches no
  // named enumerator. Nothing here checks the value, so the flag goes true regardless.
  void SetSituacaoTrackingDocumentacao(::keldo::WSCargas::SituacaoTrackingDocumentacao value) { FSituacaoTrackingDocumentacao = value; FSituacaoTrackingDocumentacao_Specified = true; }
  bool SituacaoTrackingDocumentacao_Specified() const { return FSituacaoTrackingDocumentacao_Specified; }
  ::keldo::WSCargas::TipoIMO TipoIMO() const { return FTipoIMO; }
  // The field is brace-initialized, so before SetTipoIMO runs, TipoIMO() returns the enum with
  // value 0. Reading it without TipoIMO_Specified() mistakes that default for a real choice.
  void SetTipoIMO(::keldo::WSCargas::TipoIMO value) { FTipoIMO = value; FTipoIMO_Specified = true; }
  bool TipoIMO_Specified() const { return FTipoIMO_Specified; }
  ::keldo::WSCargas::TipoTrackingDocumentacao TipoTrackingDocumentacao() const { return FTipoTrackingDocumentacao; }
  void SetTipoTrackingDocumentacao(::keldo::WSCargas::TipoTrackingDocumentacao value) { FTipoTrackingDocumentacao = value; FTipoTrackingDocumentacao_Specified = true; }
  bool TipoTrackingDocumentacao_Specified() const { return FTipoTrackingDocumentacao_Specified; }
  ::keldo::WSCargas::Viagem2* Viagem() const { return FViagem; }
  // Viagem is taken by pointer, not copied. The caller builds the Viagem2, hands it over here, and
  // must keep it alive and unshared while this object still points at it.
  void SetViagem(::keldo::WSCargas::Viagem2* value) { FViagem = value; FViagem_Specified = true; }
  bool Viagem_Specified() const { return FViagem_Specified; }

 private:
  std::string FCPFOperadorCarga;
  bool FCPFOperadorCarga_Specified = false;
  // CargaIMO and its flag both start false. A default instance therefore reports the element as
  // unspecified rather than as an explicit false.
  bool FCargaIMO = false;
  bool FCargaIMO_Specified = false;
  std::string FDataGeracao;
  bool FDataGeracao_Specified = false;
  std::string FEmailOperadorCarga;
  bool FEmailOperadorCarga_Specified = false;
  std::string FEmailOperadorTrakingDocumentacao;
  bool FEmailOperadorTrakingDocumentacao_Specified = false;
  std::string FNomeOperadorCarga;
  bool FNomeOperadorCarga_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoDestino = nullptr;
  bool FPortoDestino_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoOrigem = nullptr;
  bool FPortoOrigem_Specified = false;
  std::int64_t FProtocolo = 0;
  bool FProtocolo_Specified = false;
  ::keldo::WSCargas::SituacaoTrackingDocumentacao FSituacaoTrackingDocumentacao{};
  bool FSituacaoTrackingDocumentacao_Specified = false;
  ::keldo::WSCargas::TipoIMO FTipoIMO{};
  bool FTipoIMO_Specified = false;
  ::keldo::WSCargas::TipoTrackingDocumentacao FTipoTrackingDocumentacao{};
  bool FTipoTrackingDocumentacao_Specified = false;
  ::keldo::WSCargas::Viagem2* FViagem = nullptr;
  bool FViagem_Specified = false;
};

// Element alias of Documentacao2. No destructor is declared here, and the inherited one is
// virtual, so deleting a Documentacao runs the Documentacao2 destructor on the same three
// pointers.
class Documentacao : public Documentacao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Documentacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Documentacao; }
};

// Protocolos of Dominio.ObjetosDeValor.Embarcador.Documentos.
class Protocolos3 : public ::keldo::TRemotable {
 public:
  // Holds one 64-bit number and its flag. There is nothing to release, so no destructor is
  // declared and the implicit virtual one is enough.
  Protocolos3() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Protocolos3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Protocolos3; }
  bool IsStored(std::size_t property_index) const override;

  std::int64_t Protocolo() const { return FProtocolo; }
  // SetProtocolo(0) differs from never calling it. Protocolo() reads 0 either way, but only the
  // call makes Protocolo_Specified() true.
  void SetProtocolo(std::int64_t value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }

 private:
  // std::int64_t spans -9223372036854775808 to 9223372036854775807. Any protocol number that fits
  // Documentacao2::Protocolo fits here too, with no narrowing between the two types.
  std::int64_t FProtocolo = 0;
  bool FProtocolo_Specified = false;
};

// Element alias of Protocolos3 with the same single field. ClassType() returns info::Protocolos
// even when the object is reached through a Protocolos3 pointer.
class Protocolos : public Protocolos3 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Protocolos; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Protocolos; }
};

// Filial of Dominio.ObjetosDeValor.Embarcador.Filial.
class Filial4 : public ::keldo::TRemotable {
 public:
  // A default Filial4 has Ativo false, CodigoAtividade 0, three empty strings, a null Endereco and
  // TipoFilial 0, with none of the seven elements marked specified.
  Filial4() = default;
  // Declared for the one object pointer, Endereco. The Endereco2 given to SetEndereco must stay
  // valid and belong to this branch alone for as long as this Filial4 lives.
  ~Filial4() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Filial4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Filial4; }
  bool IsStored(std::size_t property_index) const override;

  bool Ativo() const { return FAtivo; }
  // Ativo defaults to false, so an inactive branch and a branch whose status was never given look
  // the same through Ativo(). Ativo_Specified() is the only way to tell them apart.
  void SetAtivo(bool value) { FAtivo = value; FAtivo_Specified = true; }
  bool Ativo_Specified() const { return FAtivo_Specified; }
  const std::string& CNPJ() const { return FCNPJ; }
  // CNPJ is text, so leading zeros survive. "00123456000199" keeps all fourteen characters, where
  // an integer field would have dropped the first two.
  void SetCNPJ(const std::string& value) { FCNPJ = value; FCNPJ_Specified = true; }
  bool CNPJ_Specified() const { return FCNPJ_Specified; }
  int CodigoAtividade() const { return FCodigoAtividade; }
  // CodigoAtividade is an int that defaults to 0. A deliberate 0 and an unset code read the same
  // through the getter; the flag separates them.
  void SetCodigoAtividade(int value) { FCodigoAtividade = value; FCodigoAtividade_Specified = true; }
  bool CodigoAtividade_Specified() const { return FCodigoAtividade_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::Endereco2* Endereco() const { return FEndereco; }
  // Only the address of the Endereco2 is stored, not a copy. Later changes made through the
  // caller's pointer show up when this branch is read, since both refer to one object.
  void SetEndereco(::keldo::WSCargas::Endereco2* value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  ::keldo::WSCargas::TipoFilial TipoFilial() const { return FTipoFilial; }
  // The TipoFilial value is stored as given. Its default of 0 is whatever enumerator, if any, has
  // that value, so check TipoFilial_Specified() before trusting it.
  void SetTipoFilial(::keldo::WSCargas::TipoFilial value) { FTipoFilial = value; FTipoFilial_Specified = true; }
  bool TipoFilial_Specified() const { return FTipoFilial_Specified; }

 private:
  bool FAtivo = false;
  bool FAtivo_Specified = false;
  std::string FCNPJ;
  bool FCNPJ_Specified = false;
  int FCodigoAtividade = 0;
  bool FCodigoAtividade_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::Endereco2* FEndereco = nullptr;
  bool FEndereco_Specified = false;
  ::keldo::WSCargas::TipoFilial FTipoFilial{};
  bool FTipoFilial_Specified = false;
};

// Element alias of Filial4. EnderecoProduto2 stores a Filial4 pointer, so a Filial2 can sit there
// and still report info::Filial2 through ClassType().
class Filial2 : public Filial4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Filial2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Filial2; }
};

// CentroResultado of Dominio.ObjetosDeValor.Embarcador.Financeiro.
class CentroResultado3 : public ::keldo::TRemotable {
 public:
  // This CentroResultado comes from the Financeiro namespace and differs from CentroResultado4: it
  // has an int Codigo and a Descricao instead of a CodigoIntegracao and a decimal. With no
  // pointers it has no destructor.
  CentroResultado3() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CentroResultado3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CentroResultado3; }
  bool IsStored(std::size_t property_index) const override;

  int Codigo() const { return FCodigo; }
  // Codigo is an int here but a string in Pessoa2 and FreteRota2. A value moved between these
  // types needs an explicit conversion; "007" as text becomes 7 as an int and loses its leading
  // zeros.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Equipamento2 and Veiculo4 both keep CentroResultado3 pointers. Either this alias or its base can
// be stored there, and ClassType() reports which one was built.
class CentroResultado : public CentroResultado3 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CentroResultado; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CentroResultado; }
};

// Justificativa of Dominio.ObjetosDeValor.Embarcador.Financeiro.
class Justificativa2 : public ::keldo::TRemotable {
 public:
  // Three scalar elements only. A default instance has Codigo 0, two empty strings and no flag
  // set, and needs no destructor.
  Justificativa2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Justificativa2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Justificativa2; }
  bool IsStored(std::size_t property_index) const override;

  int Codigo() const { return FCodigo; }
  // Setting Codigo does not touch the two text elements. Each of the three flags tracks only its
  // own setter, so a Justificativa2 can have Codigo specified while Descricao is not.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& CodigoIntegradao() const { return FCodigoIntegradao; }
  void SetCodigoIntegradao(const std::string& value) { FCodigoIntegradao = value; FCodigoIntegradao_Specified = true; }
  bool CodigoIntegradao_Specified() const { return FCodigoIntegradao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Descricao is returned by const reference. A reference taken from Descricao() stays valid only
  // until the next SetDescricao on this object or the object's destruction.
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

// Element alias of Justificativa2; it has the same three elements and reports info::Justificativa
// through both ClassInfo and ClassType.
class Justificativa : public Justificativa2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Justificativa; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Justificativa; }
};

// PlanoDeConta of Dominio.ObjetosDeValor.Embarcador.Financeiro.
class PlanoDeConta2 : public ::keldo::TRemotable {
 public:
  // Four scalar elements (an int and three strings) with no pointers, so no destructor is
  // declared. A default instance reports all four as unspecified.
  PlanoDeConta2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PlanoDeConta2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PlanoDeConta2; }
  bool IsStored(std::size_t property_index) const override;

  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao and Codigo are independent elements. Setting one never fills the other, so an
  // integration code of "10" leaves Codigo at 0 and Codigo_Specified() false.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const std::string& Plano() const { return FPlano; }
  // Plano is free text with no parsing. The reference returned by Plano() is invalidated by the
  // next SetPlano, because the assignment may reallocate the stored string.
  void SetPlano(const std::string& value) { FPlano = value; FPlano_Specified = true; }
  bool Plano_Specified() const { return FPlano_Specified; }

 private:
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  std::string FPlano;
  bool FPlano_Specified = false;
};

// Element alias of PlanoDeConta2; it adds no data and differs only in the TypeInfo it reports.
class PlanoDeConta : public PlanoDeConta2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PlanoDeConta; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PlanoDeConta; }
};

// Componente of Dominio.ObjetosDeValor.Embarcador.Frete.
class Componente2 : public ::keldo::TRemotable {
 public:
  // A default Componente2 has two empty strings and TipoComponenteFrete 0, all unspecified. There
  // are no pointers, so no destructor is declared.
  Componente2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Componente2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Componente2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::TipoComponenteFrete TipoComponenteFrete() const { return FTipoComponenteFrete; }
  // The enum is stored as given. TipoComponenteFrete_Specified() goes true even when the value
  // equals the 0 the field already held.
  void SetTipoComponenteFrete(::keldo::WSCargas::TipoComponenteFrete value) { FTipoComponenteFrete = value; FTipoComponenteFrete_Specified = true; }
  bool TipoComponenteFrete_Specified() const { return FTipoComponenteFrete_Specified; }

 private:
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::TipoComponenteFrete FTipoComponenteFrete{};
  bool FTipoComponenteFrete_Specified = false;
};

// ComponenteAdicional2 points at a Componente2, so a Componente alias placed there keeps reporting
// info::Componente through ClassType().
class Componente : public Componente2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Componente; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Componente; }
};

// ComponenteAdicional of Dominio.ObjetosDeValor.Embarcador.Frete.
class ComponenteAdicional2 : public ::keldo::TRemotable {
 public:
  // A default instance has a null Componente, both booleans false and a null ValorComponente, with
  // all four flags false.
  ComponenteAdicional2() = default;
  // Declared for two pointers, Componente and ValorComponente. FreteValor2 keeps these objects as
  // items of an array that its destructor releases, so one placed there must not also be held by
  // another parent.
  ~ComponenteAdicional2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ComponenteAdicional2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ComponenteAdicional2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::Componente2* Componente() const { return FComponente; }
  // The describing Componente2 is a separate object. One additional component can therefore mean
  // three allocations, itself, its Componente2 and its decimal, all reached from here.
  void SetComponente(::keldo::WSCargas::Componente2* value) { FComponente = value; FComponente_Specified = true; }
  bool Componente_Specified() const { return FComponente_Specified; }
  bool DescontarValorTotalAReceber() const { return FDescontarValorTotalAReceber; }
  // DescontarValorTotalAReceber and IncluirBaseCalculoICMS are independent flags. Nothing in this
  // class links either one to ValorComponente or to the other.
  void SetDescontarValorTotalAReceber(bool value) { FDescontarValorTotalAReceber = value; FDescontarValorTotalAReceber_Specified = true; }
  bool DescontarValorTotalAReceber_Specified() const { return FDescontarValorTotalAReceber_Specified; }
  bool IncluirBaseCalculoICMS() const { return FIncluirBaseCalculoICMS; }
  void SetIncluirBaseCalculoICMS(bool value) { FIncluirBaseCalculoICMS = value; FIncluirBaseCalculoICMS_Specified = true; }
  bool IncluirBaseCalculoICMS_Specified() const { return FIncluirBaseCalculoICMS_Specified; }
  ::keldo::TXSDecimal* ValorComponente() const { return FValorComponente; }
  // ValorComponente is stored as a pointer, not derived from the Componente2. Setting a component
  // with no value leaves ValorComponente() null and its flag false.
  void SetValorComponente(::keldo::TXSDecimal* value) { FValorComponente = value; FValorComponente_Specified = true; }
  bool ValorComponente_Specified() const { return FValorComponente_Specified; }

 private:
  ::keldo::WSCargas::Componente2* FComponente = nullptr;
  bool FComponente_Specified = false;
  bool FDescontarValorTotalAReceber = false;
  bool FDescontarValorTotalAReceber_Specified = false;
  bool FIncluirBaseCalculoICMS = false;
  bool FIncluirBaseCalculoICMS_Specified = false;
  ::keldo::TXSDecimal* FValorComponente = nullptr;
  bool FValorComponente_Specified = false;
};

// Element alias of ComponenteAdicional2. With no destructor of its own it relies on the inherited
// virtual one for its two pointers.
class ComponenteAdicional : public ComponenteAdicional2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ComponenteAdicional; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ComponenteAdicional; }
};

// FreteRota of Dominio.ObjetosDeValor.Embarcador.Frete.
class FreteRota2 : public ::keldo::TRemotable {
 public:
  // Default state: seven empty strings, six null decimal pointers, two empty Variants and situacao
  // 0, every one of the sixteen elements unspecified.
  FreteRota2() = default;
  // The six TXSDecimal pointers are the only members needing release here. The strings and the two
  // Variants are held by value and clean up through their own destructors.
  ~FreteRota2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::FreteRota2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FreteRota2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& DescricaoDestinos() const { return FDescricaoDestinos; }
  void SetDescricaoDestinos(const std::string& value) { FDescricaoDestinos = value; FDescricaoDestinos_Specified = true; }
  bool DescricaoDestinos_Specified() const { return FDescricaoDestinos_Specified; }
  const std::string& Destino() const { return FDestino; }
  // Origem and Destino are plain strings here, not location objects as in Fronteira2. No lookup or
  // check runs when they are set, so any text is accepted.
  void SetDestino(const std::string& value) { FDestino = value; FDestino_Specified = true; }
  bool Destino_Specified() const { return FDestino_Specified; }
  const std::string& ModeloVeicularCarga() const { return FModeloVeicularCarga; }
  // ModeloVeicularCarga is text. Veiculo4 keeps its ModeloVeicular as a ModeloVeicular2 object, so
  // the two do not convert into each other automatically.
  void SetModeloVeicularCarga(const std::string& value) { FModeloVeicularCarga = value; FModeloVeicularCarga_Specified = true; }
  bool ModeloVeicularCarga_Specified() const { return FModeloVeicularCarga_Specified; }
  const std::string& Origem() const { return FOrigem; }
  void SetOrigem(const std::string& value) { FOrigem = value; FOrigem_Specified = true; }
  bool Origem_Specified() const { return FOrigem_Specified; }
  const std::string& Tabela() const { return FTabela; }
  void SetTabela(const std::string& value) { FTabela = value; FTabela_Specified = true; }
  bool Tabela_Specified() const { return FTabela_Specified; }
  const std::string& TipoCarga() const { return FTipoCarga; }
  void SetTipoCarga(const std::string& value) { FTipoCarga = value; FTipoCarga_Specified = true; }
  bool TipoCarga_Specified() const { return FTipoCarga_Specified; }
  ::keldo::TXSDecimal* ValorFrete() const { return FValorFrete; }
  // ValorFrete and its five sibling decimals (APagar, Leilao, Operador, TabelaFrete, Pedagio) are
  // stored independently. Nothing here computes one from another or checks that they agree.
  void SetValorFrete(::keldo::TXSDecimal* value) { FValorFrete = value; FValorFrete_Specified = true; }
  bool ValorFrete_Specified() const { return FValorFrete_Specified; }
  ::keldo::TXSDecimal* ValorFreteAPagar() const { return FValorFreteAPagar; }
  // Example: with ValorFrete set to 100 and ValorPedagio to 15, ValorFreteAPagar stays null and
  // unspecified. This class never sums or subtracts, so the caller supplies every total.
  void SetValorFreteAPagar(::keldo::TXSDecimal* value) { FValorFreteAPagar = value; FValorFreteAPagar_Specified = true; }
  bool ValorFreteAPagar_Specified() const { return FValorFreteAPagar_Specified; }
  ::keldo::TXSDecimal* ValorFreteLeilao() const { return FValorFreteLeilao; }
  void SetValorFreteLeilao(::keldo::TXSDecimal* value) { FValorFreteLeilao = value; FValorFreteLeilao_Specified = true; }
  bool ValorFreteLeilao_Specified() const { return FValorFreteLeilao_Specified; }
  ::keldo::TXSDecimal* ValorFreteOperador() const { return FValorFreteOperador; }
  void SetValorFreteOperador(::keldo::TXSDecimal* value) { FValorFreteOperador = value; FValorFreteOperador_Specified = true; }
  bool ValorFreteOperador_Specified() const { return FValorFreteOperador_Specified; }
  ::keldo::TXSDecimal* ValorFreteTabelaFrete() const { return FValorFreteTabelaFrete; }
  void SetValorFreteTabelaFrete(::keldo::TXSDecimal* value) { FValorFreteTabelaFrete = value; FValorFreteTabelaFrete_Specified = true; }
  bool ValorFreteTabelaFrete_Specified() const { return FValorFreteTabelaFrete_Specified; }
  ::keldo::TXSDecimal* ValorPedagio() const { return FValorPedagio; }
  void SetValorPedagio(::keldo::TXSDecimal* value) { FValorPedagio = value; FValorPedagio_Specified = true; }
  bool ValorPedagio_Specified() const { return FValorPedagio_Specified; }
  const ::keldo::Variant& rotaSemFrete() const { return FrotaSemFrete; }
  // rotaSemFrete is a Variant held by value, so the setter copies it. The accessors keep the
  // element's lowercase first letter, which is why the setter reads SetrotaSemFrete and the field
  // FrotaSemFrete.
  void SetrotaSemFrete(const ::keldo::Variant& value) { FrotaSemFrete = value; FrotaSemFrete_Specified = true; }
  bool rotaSemFrete_Specified() const { return FrotaSemFrete_Specified; }
  ::keldo::WSCargas::SituacaoRetornoFreteRota situacao() const { return Fsituacao; }
  // situacao takes a SituacaoRetornoFreteRota value. Like the other enum fields it starts at 0, so
  // check situacao_Specified() before acting on it.
  void Setsituacao(::keldo::WSCargas::SituacaoRetornoFreteRota value) { Fsituacao = value; Fsituacao_Specified = true; }
  bool situacao_Specified() const { return Fsituacao_Specified; }
  const ::keldo::Variant& tabelas() const { return Ftabelas; }
  // tabelas is a Variant, so its content type is not fixed at compile time. Readers must inspect
  // what the Variant holds before using it.
  void Settabelas(const ::keldo::Variant& value) { Ftabelas = value; Ftabelas_Specified = true; }
  bool tabelas_Specified() const { return Ftabelas_Specified; }

 private:
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FDescricaoDestinos;
  bool FDescricaoDestinos_Specified = false;
  std::string FDestino;
  bool FDestino_Specified = false;
  std::string FModeloVeicularCarga;
  bool FModeloVeicularCarga_Specified = false;
  std::string FOrigem;
  bool FOrigem_Specified = false;
  std::string FTabela;
  bool FTabela_Specified = false;
  std::string FTipoCarga;
  bool FTipoCarga_Specified = false;
  ::keldo::TXSDecimal* FValorFrete = nullptr;
  bool FValorFrete_Specified = false;
  ::keldo::TXSDecimal* FValorFreteAPagar = nullptr;
  bool FValorFreteAPagar_Specified = false;
  ::keldo::TXSDecimal* FValorFreteLeilao = nullptr;
  bool FValorFreteLeilao_Specified = false;
  ::keldo::TXSDecimal* FValorFreteOperador = nullptr;
  bool FValorFreteOperador_Specified = false;
  ::keldo::TXSDecimal* FValorFreteTabelaFrete = nullptr;
  bool FValorFreteTabelaFrete_Specified = false;
  ::keldo::TXSDecimal* FValorPedagio = nullptr;
  bool FValorPedagio_Specified = false;
  ::keldo::Variant FrotaSemFrete;
  bool FrotaSemFrete_Specified = false;
  ::keldo::WSCargas::SituacaoRetornoFreteRota Fsituacao{};
  bool Fsituacao_Specified = false;
  ::keldo::Variant Ftabelas;
  bool Ftabelas_Specified = false;
};

// Element alias of FreteRota2; it carries the same sixteen elements and differs only in its
// TypeInfo.
class FreteRota : public FreteRota2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::FreteRota; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FreteRota; }
};

// FreteValor of Dominio.ObjetosDeValor.Embarcador.Frete.
class FreteValor2 : public ::keldo::TRemotable {
 public:
  // A default FreteValor2 has an empty ComponentesAdicionais array, five null decimals and null
  // ICMS and ISS pointers, all unspecified.
  FreteValor2() = default;
  // Releases the five decimals, the ICMS2 and ISS2 objects and every item of
  // ComponentesAdicionais. If all are set, that is 5 decimals here plus an ICMS2 with up to 7 and
  // an ISS2 with up to 5: up to 19 objects besides the array items.
  ~FreteValor2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::FreteValor2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FreteValor2; }
  bool IsStored(std::size_t property_index) const override;

  // Only a const view of the array is given out. It can change only by passing a whole new array
  // to SetComponentesAdicionais.
  const ::keldo::WSCargas::ArrayOfComponenteAdicional& ComponentesAdicionais() const { return FComponentesAdicionais; }
  // The array is taken by value and then moved in. SetComponentesAdicionais(std::move(list))
  // transfers the caller's array without copying and leaves list valid but unspecified, while
  // passing a named array copies it first.
  void SetComponentesAdicionais(::keldo::WSCargas::ArrayOfComponenteAdicional value) { FComponentesAdicionais = std::move(value); FComponentesAdicionais_Specified = true; }
  bool ComponentesAdicionais_Specified() const { return FComponentesAdicionais_Specified; }
  ::keldo::TXSDecimal* FreteFilialEmissora() const { return FFreteFilialEmissora; }
  void SetFreteFilialEmissora(::keldo::TXSDecimal* value) { FFreteFilialEmissora = value; FFreteFilialEmissora_Specified = true; }
  bool FreteFilialEmissora_Specified() const { return FFreteFilialEmissora_Specified; }
  ::keldo::TXSDecimal* FreteProprio() const { return FFreteProprio; }
  void SetFreteProprio(::keldo::TXSDecimal* value) { FFreteProprio = value; FFreteProprio_Specified = true; }
  bool FreteProprio_Specified() const { return FFreteProprio_Specified; }
  ::keldo::WSCargas::ICMS2* ICMS() const { return FICMS; }
  // ICMS2 is a separate object with its own decimals and flags. Setting ICMS here does not fill
  // any value of this FreteValor2; the tax figures stay inside the ICMS2.
  void SetICMS(::keldo::WSCargas::ICMS2* value) { FICMS = value; FICMS_Specified = true; }
  bool ICMS_Specified() const { return FICMS_Specified; }
  ::keldo::WSCargas::ISS2* ISS() const { return FISS; }
  // ISS sits beside ICMS and neither setter checks the other. An instance can carry both, one or
  // neither, each with its own flag.
  void SetISS(::keldo::WSCargas::ISS2* value) { FISS = value; FISS_Specified = true; }
  bool ISS_Specified() const { return FISS_Specified; }
  ::keldo::TXSDecimal* ValorAReceberSemImpostoIncluso() const { return FValorAReceberSemImpostoIncluso; }
  void SetValorAReceberSemImpostoIncluso(::keldo::TXSDecimal* value) { FValorAReceberSemImpostoIncluso = value; FValorAReceberSemImpostoIncluso_Specified = true; }
  bool ValorAReceberSemImpostoIncluso_Specified() const { return FValorAReceberSemImpostoIncluso_Specified; }
  ::keldo::TXSDecimal* ValorPrestacaoServico() const { return FValorPrestacaoServico; }
  void SetValorPrestacaoServico(::keldo::TXSDecimal* value) { FValorPrestacaoServico = value; FValorPrestacaoServico_Specified = true; }
  bool ValorPrestacaoServico_Specified() const { return FValorPrestacaoServico_Specified; }
  ::keldo::TXSDecimal* ValorTotalAReceber() const { return FValorTotalAReceber; }
  // ValorTotalAReceber is stored as passed and is not derived from ValorPrestacaoServico or the
  // additional components. Callers must keep the totals consistent themselves.
  void SetValorTotalAReceber(::keldo::TXSDecimal* value) { FValorTotalAReceber = value; FValorTotalAReceber_Specified = true; }
  bool ValorTotalAReceber_Specified() const { return FValorTotalAReceber_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfComponenteAdicional FComponentesAdicionais;
  bool FComponentesAdicionais_Specified = false;
  ::keldo::TXSDecimal* FFreteFilialEmissora = nullptr;
  bool FFreteFilialEmissora_Specified = false;
  ::keldo::TXSDecimal* FFreteProprio = nullptr;
  bool FFreteProprio_Specified = false;
  ::keldo::WSCargas::ICMS2* FICMS = nullptr;
  bool FICMS_Specified = false;
  ::keldo::WSCargas::ISS2* FISS = nullptr;
  bool FISS_Specified = false;
  ::keldo::TXSDecimal* FValorAReceberSemImpostoIncluso = nullptr;
  bool FValorAReceberSemImpostoIncluso_Specified = false;
  ::keldo::TXSDecimal* FValorPrestacaoServico = nullptr;
  bool FValorPrestacaoServico_Specified = false;
  ::keldo::TXSDecimal* FValorTotalAReceber = nullptr;
  bool FValorTotalAReceber_Specified = false;
};

// Element alias of FreteValor2. Deleting it runs the inherited virtual destructor, which reaches
// the ICMS2, the ISS2 and the array items.
class FreteValor : public FreteValor2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::FreteValor; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FreteValor; }
};

// Equipamento of Dominio.ObjetosDeValor.Embarcador.Frota.
class Equipamento2 : public ::keldo::TRemotable {
 public:
  // Default state: ten empty strings, five ints and a bool set to 0 or false, and four null
  // pointers, with none of the nineteen elements specified.
  Equipamento2() = default;
  // Declared for four pointers: CapacidadeTanque, CentroResultado, Hodometro and Horimetro. Each
  // should be a separate object owned by this equipment alone.
  ~Equipamento2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Equipamento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Equipamento2; }
  bool IsStored(std::size_t property_index) const override;

  int AnoFabricacao() const { return FAnoFabricacao; }
  // The years are plain ints with no range check. Nothing compares AnoFabricacao with AnoModelo,
  // so any pair of values is accepted.
  void SetAnoFabricacao(int value) { FAnoFabricacao = value; FAnoFabricacao_Specified = true; }
  bool AnoFabricacao_Specified() const { return FAnoFabricacao_Specified; }
  int AnoModelo() const { return FAnoModelo; }
  void SetAnoModelo(int value) { FAnoModelo = value; FAnoModelo_Specified = true; }
  bool AnoModelo_Specified() const { return FAnoModelo_Specified; }
  bool Ativo() const { return FAtivo; }
  void SetAtivo(bool value) { FAtivo = value; FAtivo_Specified = true; }
  bool Ativo_Specified() const { return FAtivo_Specified; }
  ::keldo::TXSDecimal* CapacidadeTanque() const { return FCapacidadeTanque; }
  void SetCapacidadeTanque(::keldo::TXSDecimal* value) { FCapacidadeTanque = value; FCapacidadeTanque_Specified = true; }
  // CapacidadeTanque is a decimal, so fractional capacities fit. Veiculo4 keeps its CapacidadeKG
  // and CapacidadeM3 as ints.
  bool CapacidadeTanque_Specified() const { return FCapacidadeTanque_Specified; }
  ::keldo::WSCargas::CentroResultado3* CentroResultado() const { return FCentroResultado; }
  // CentroResultado here is the Financeiro variant, CentroResultado3, with an int Codigo. The
  // ConfiguracaoContabil CentroResultado4 cannot be stored in this field.
  void SetCentroResultado(::keldo::WSCargas::CentroResultado3* value) { FCentroResultado = value; FCentroResultado_Specified = true; }
  bool CentroResultado_Specified() const { return FCentroResultado_Specified; }
  const std::string& Chassi() const { return FChassi; }
  void SetChassi(const std::string& value) { FChassi = value; FChassi_Specified = true; }
  bool Chassi_Specified() const { return FChassi_Specified; }
  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Cor() const { return FCor; }
  void SetCor(const std::string& value) { FCor = value; FCor_Specified = true; }
  bool Cor_Specified() const { return FCor_Specified; }
  const std::string& DataAquisicao() const { return FDataAquisicao; }
  // DataAquisicao is text, so any format is stored as given. Lote2 and Certificado2 use
  // TXSDateTime objects for their dates instead.
  void SetDataAquisicao(const std::string& value) { FDataAquisicao = value; FDataAquisicao_Specified = true; }
  bool DataAquisicao_Specified() const { return FDataAquisicao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::TXSDecimal* Hodometro() const { return FHodometro; }
  // Hodometro and Horimetro are separate decimal objects. Setting one leaves the other null and
  // unspecified.
  void SetHodometro(::keldo::TXSDecimal* value) { FHodometro = value; FHodometro_Specified = true; }
  bool Hodometro_Specified() const { return FHodometro_Specified; }
  ::keldo::TXSDecimal* Horimetro() const { return FHorimetro; }
  void SetHorimetro(::keldo::TXSDecimal* value) { FHorimetro = value; FHorimetro_Specified = true; }
  bool Horimetro_Specified() const { return FHorimetro_Specified; }
  const std::string& Marca() const { return FMarca; }
  void SetMarca(const std::string& value) { FMarca = value; FMarca_Specified = true; }
  bool Marca_Specified() const { return FMarca_Specified; }
  const std::string& Modelo() const { return FModelo; }
  void SetModelo(const std::string& value) { FModelo = value; FModelo_Specified = true; }
  bool Modelo_Specified() const { return FModelo_Specified; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& Renavan() const { return FRenavan; }
  void SetRenavan(const std::string& value) { FRenavan = value; FRenavan_Specified = true; }
  // Renavan is a separate element from Veiculo4's Renavam. Values copied between the two classes
  // must be mapped by hand.
  bool Renavan_Specified() const { return FRenavan_Specified; }
  const std::string& Segmento() const { return FSegmento; }
  void SetSegmento(const std::string& value) { FSegmento = value; FSegmento_Specified = true; }
  bool Segmento_Specified() const { return FSegmento_Specified; }

 private:
  int FAnoFabricacao = 0;
  bool FAnoFabricacao_Specified = false;
  int FAnoModelo = 0;
  bool FAnoModelo_Specified = false;
  bool FAtivo = false;
  bool FAtivo_Specified = false;
  ::keldo::TXSDecimal* FCapacidadeTanque = nullptr;
  bool FCapacidadeTanque_Specified = false;
  ::keldo::WSCargas::CentroResultado3* FCentroResultado = nullptr;
  bool FCentroResultado_Specified = false;
  std::string FChassi;
  bool FChassi_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FCor;
  bool FCor_Specified = false;
  std::string FDataAquisicao;
  bool FDataAquisicao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::TXSDecimal* FHodometro = nullptr;
  bool FHodometro_Specified = false;
  ::keldo::TXSDecimal* FHorimetro = nullptr;
  bool FHorimetro_Specified = false;
  std::string FMarca;
  bool FMarca_Specified = false;
  std::string FModelo;
  bool FModelo_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  std::string FRenavan;
  bool FRenavan_Specified = false;
  std::string FSegmento;
  bool FSegmento_Specified = false;
};

// Element alias of Equipamento2. A Veiculo4's Equipamentos array keeps these objects, and
// ClassType() tells which of the two was stored.
class Equipamento : public Equipamento2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Equipamento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Equipamento; }
};

// Marca of Dominio.ObjetosDeValor.Embarcador.Frota.
class Marca2 : public ::keldo::TRemotable {
 public:
  // Ativo, two strings and a TipoVeiculo enum, with no pointers, so no destructor is declared.
  Marca2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Marca2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Marca2; }
  bool IsStored(std::size_t property_index) const override;

  bool Ativo() const { return FAtivo; }
  // Ativo defaults to false. A brand never marked active reads the same as one explicitly set
  // inactive, except through Ativo_Specified().
  void SetAtivo(bool value) { FAtivo = value; FAtivo_Specified = true; }
  bool Ativo_Specified() const { return FAtivo_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::TipoVeiculo TipoVeiculo() const { return FTipoVeiculo; }
  // TipoVeiculo is the enum type Veiculo4 also uses for its own TipoVeiculo. Nothing links the
  // brand's value to a vehicle's, so the two can differ.
  void SetTipoVeiculo(::keldo::WSCargas::TipoVeiculo value) { FTipoVeiculo = value; FTipoVeiculo_Specified = true; }
  bool TipoVeiculo_Specified() const { return FTipoVeiculo_Specified; }

 private:
  bool FAtivo = false;
  bool FAtivo_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::TipoVeiculo FTipoVeiculo{};
  bool FTipoVeiculo_Specified = false;
};

// Element alias of Marca2. Modelo2 stores a Marca2 pointer, so either class fits there.
class Marca : public Marca2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Marca; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Marca; }
};

// Modelo of Dominio.ObjetosDeValor.Embarcador.Frota.
class Modelo2 : public ::keldo::TRemotable {
 public:
  // A default Modelo2 has Ativo and PossuiArla32 false, NumeroEixos 0, three empty strings and a
  // null Marca, all unspecified.
  Modelo2() = default;
  // Declared for the single pointer, Marca. A Marca2 given to SetMarca should belong to this model
  // alone while it lives.
  ~Modelo2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Modelo2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Modelo2; }
  bool IsStored(std::size_t property_index) const override;

  bool Ativo() const { return FAtivo; }
  void SetAtivo(bool value) { FAtivo = value; FAtivo_Specified = true; }
  bool Ativo_Specified() const { return FAtivo_Specified; }
  const std::string& CodigoFIPE() const { return FCodigoFIPE; }
  // CodigoFIPE is text, so leading zeros and separators are kept exactly as given; no format check
  // runs.
  void SetCodigoFIPE(const std::string& value) { FCodigoFIPE = value; FCodigoFIPE_Specified = true; }
  bool CodigoFIPE_Specified() const { return FCodigoFIPE_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::Marca2* Marca() const { return FMarca; }
  // Only the pointer is stored. A Veiculo4 reaches its brand through Modelo and then Marca, so
  // changes to that Marca2 are seen from both objects.
  void SetMarca(::keldo::WSCargas::Marca2* value) { FMarca = value; FMarca_Specified = true; }
  bool Marca_Specified() const { return FMarca_Specified; }
  int NumeroEixos() const { return FNumeroEixos; }
  // NumeroEixos is an int with no lower bound. 0 is both the default and a value a caller could
  // set, so check NumeroEixos_Specified() before trusting it.
  void SetNumeroEixos(int value) { FNumeroEixos = value; FNumeroEixos_Specified = true; }
  bool NumeroEixos_Specified() const { return FNumeroEixos_Specified; }
  bool PossuiArla32() const { return FPossuiArla32; }
  // PossuiArla32 starts false. Until the setter runs, a false reading means only that the element
  // was not given.
  void SetPossuiArla32(bool value) { FPossuiArla32 = value; FPossuiArla32_Specified = true; }
  bool PossuiArla32_Specified() const { return FPossuiArla32_Specified; }

 private:
  bool FAtivo = false;
  bool FAtivo_Specified = false;
  std::string FCodigoFIPE;
  bool FCodigoFIPE_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::Marca2* FMarca = nullptr;
  bool FMarca_Specified = false;
  int FNumeroEixos = 0;
  bool FNumeroEixos_Specified = false;
  bool FPossuiArla32 = false;
  bool FPossuiArla32_Specified = false;
};

// Element alias of Modelo2. Veiculo4 stores a Modelo2 pointer, so this alias fits there and
// reports info::Modelo through ClassType().
class Modelo : public Modelo2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Modelo; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Modelo; }
};

// Proprietario of Dominio.ObjetosDeValor.Embarcador.Frota.
class Proprietario2 : public ::keldo::TRemotable {
 public:
  // A default Proprietario2 has two empty strings, null Pessoa2, Empresa3 and decimal pointers,
  // and TipoTACVeiculo 0, all unspecified.
  Proprietario2() = default;
  // Declared for four pointers: FornecedorValePedagio, ResponsavelValePedagio,
  // TransportadorTerceiro and ValorValePedagio. The two Pessoa2 fields are separate, so give each
  // its own object.
  ~Proprietario2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Proprietario2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Proprietario2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CIOT() const { return FCIOT; }
  void SetCIOT(const std::string& value) { FCIOT = value; FCIOT_Specified = true; }
  bool CIOT_Specified() const { return FCIOT_Specified; }
  ::keldo::WSCargas::Pessoa2* FornecedorValePedagio() const { return FFornecedorValePedagio; }
  // The supplier and the responsible party are both Pessoa2. Neither setter compares against the
  // other field, so one Pessoa2 passed to both would be named twice by this object.
  void SetFornecedorValePedagio(::keldo::WSCargas::Pessoa2* value) { FFornecedorValePedagio = value; FFornecedorValePedagio_Specified = true; }
  bool FornecedorValePedagio_Specified() const { return FFornecedorValePedagio_Specified; }
  const std::string& NumeroCompraValePedagio() const { return FNumeroCompraValePedagio; }
  void SetNumeroCompraValePedagio(const std::string& value) { FNumeroCompraValePedagio = value; FNumeroCompraValePedagio_Specified = true; }
  bool NumeroCompraValePedagio_Specified() const { return FNumeroCompraValePedagio_Specified; }
  ::keldo::WSCargas::Pessoa2* ResponsavelValePedagio() const { return FResponsavelValePedagio; }
  void SetResponsavelValePedagio(::keldo::WSCargas::Pessoa2* value) { FResponsavelValePedagio = value; FResponsavelValePedagio_Specified = true; }
  bool ResponsavelValePedagio_Specified() const { return FResponsavelValePedagio_Specified; }
  ::keldo::WSCargas::TipoProprietarioVeiculo TipoTACVeiculo() const { return FTipoTACVeiculo; }
  // TipoTACVeiculo stores a TipoProprietarioVeiculo. The accessor name and the enum name differ,
  // so search for either when tracing where it is set.
  void SetTipoTACVeiculo(::keldo::WSCargas::TipoProprietarioVeiculo value) { FTipoTACVeiculo = value; FTipoTACVeiculo_Specified = true; }
  bool TipoTACVeiculo_Specified() const { return FTipoTACVeiculo_Specified; }
  ::keldo::WSCargas::Empresa3* TransportadorTerceiro() const { return FTransportadorTerceiro; }
  // TransportadorTerceiro is an Empresa3, the same type Veiculo4::Transportador uses, and brings
  // its own Certificado2, DadosBancarios2 and Endereco2 pointers with it.
  void SetTransportadorTerceiro(::keldo::WSCargas::Empresa3* value) { FTransportadorTerceiro = value; FTransportadorTerceiro_Specified = true; }
  bool TransportadorTerceiro_Specified() const { return FTransportadorTerceiro_Specified; }
  ::keldo::TXSDecimal* ValorValePedagio() const { return FValorValePedagio; }
  // ValorValePedagio is a decimal pointer; NumeroCompraValePedagio beside it is text. Neither is
  // derived from the other, and each has its own flag.
  void SetValorValePedagio(::keldo::TXSDecimal* value) { FValorValePedagio = value; FValorValePedagio_Specified = true; }
  bool ValorValePedagio_Specified() const { return FValorValePedagio_Specified; }

 private:
  std::string FCIOT;
  bool FCIOT_Specified = false;
  ::keldo::WSCargas::Pessoa2* FFornecedorValePedagio = nullptr;
  bool FFornecedorValePedagio_Specified = false;
  std::string FNumeroCompraValePedagio;
  bool FNumeroCompraValePedagio_Specified = false;
  ::keldo::WSCargas::Pessoa2* FResponsavelValePedagio = nullptr;
  bool FResponsavelValePedagio_Specified = false;
  ::keldo::WSCargas::TipoProprietarioVeiculo FTipoTACVeiculo{};
  bool FTipoTACVeiculo_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportadorTerceiro = nullptr;
  bool FTransportadorTerceiro_Specified = false;
  ::keldo::TXSDecimal* FValorValePedagio = nullptr;
  bool FValorValePedagio_Specified = false;
};

// Element alias of Proprietario2. Veiculo4 stores Proprietario2 pointers, so either class fits
// there.
class Proprietario : public Proprietario2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Proprietario; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Proprietario; }
};

// SegmentoVeiculo of Dominio.ObjetosDeValor.Embarcador.Frota.
class SegmentoVeiculo2 : public ::keldo::TRemotable {
 public:
  // An int Codigo and a Descricao, with no pointers and no destructor. A default instance reports
  // both as unspecified.
  SegmentoVeiculo2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::SegmentoVeiculo2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SegmentoVeiculo2; }
  bool IsStored(std::size_t property_index) const override;

  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  // Codigo defaults to 0, so a segment with code 0 and one never given a code read alike unless
  // Codigo_Specified() is checked.
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of SegmentoVeiculo2. Veiculo4::SegmentoVeiculo holds a SegmentoVeiculo2 pointer,
// so either fits.
class SegmentoVeiculo : public SegmentoVeiculo2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::SegmentoVeiculo; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SegmentoVeiculo; }
};

// TecnologiaRastreador of Dominio.ObjetosDeValor.Embarcador.Frota.
class TecnologiaRastreador2 : public ::keldo::TRemotable {
 public:
  // Two strings and an int, no pointers, no destructor.
  TecnologiaRastreador2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TecnologiaRastreador2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TecnologiaRastreador2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  int CodigoInterno() const { return FCodigoInterno; }
  void SetCodigoInterno(int value) { FCodigoInterno = value; FCodigoInterno_Specified = true; }
  // CodigoInterno is an int, while CodigoIntegracao beside it is text. The two are independent
  // elements with separate flags.
  bool CodigoInterno_Specified() const { return FCodigoInterno_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  int FCodigoInterno = 0;
  bool FCodigoInterno_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of TecnologiaRastreador2, stored through Veiculo4::TecnologiaRastreador.
class TecnologiaRastreador : public TecnologiaRastreador2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TecnologiaRastreador; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TecnologiaRastreador; }
};

// TipoComunicacaoRastreador of Dominio.ObjetosDeValor.Embarcador.Frota.
class TipoComunicacaoRastreador2 : public ::keldo::TRemotable {
 public:
  // Two strings only, so no destructor. Both elements start empty and unspecified.
  TipoComunicacaoRastreador2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoComunicacaoRastreador2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoComunicacaoRastreador2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  // Setting CodigoIntegracao leaves Descricao alone. Each flag follows only its own setter.
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of TipoComunicacaoRastreador2, kept through Veiculo4::TipoComunicacaoRastreador.
class TipoComunicacaoRastreador : public TipoComunicacaoRastreador2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoComunicacaoRastreador; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoComunicacaoRastreador; }
};

// Veiculo of Dominio.ObjetosDeValor.Embarcador.Frota.
class Veiculo4 : public ::keldo::TRemotable {
 public:
  // Default state: four empty arrays, eleven null object pointers, ten ints at 0, three bools
  // false, five enum fields at 0 and twenty-one empty strings, with every flag false.
  Veiculo4() = default;
  // Releases the eleven object pointers and every item of the four arrays: Anexos, Equipamentos,
  // Motoristas and Reboques. Reboques holds Veiculo2 items, each of which runs this same
  // destructor on its own members.
  ~Veiculo4() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Veiculo4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Veiculo4; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfAnexo& Anexos() const { return FAnexos; }
  // Array setters take the array by value. A named array is copied and then moved into the field;
  // pass std::move(array) to skip the copy.
  void SetAnexos(::keldo::WSCargas::ArrayOfAnexo value) { FAnexos = std::move(value); FAnexos_Specified = true; }
  bool Anexos_Specified() const { return FAnexos_Specified; }
  int AnoFabricacao() const { return FAnoFabricacao; }
  void SetAnoFabricacao(int value) { FAnoFabricacao = value; FAnoFabricacao_Specified = true; }
  bool AnoFabricacao_Specified() const { return FAnoFabricacao_Specified; }
  int AnoModelo() const { return FAnoModelo; }
  void SetAnoModelo(int value) { FAnoModelo = value; FAnoModelo_Specified = true; }
  bool AnoModelo_Specified() const { return FAnoModelo_Specified; }
  bool Ativo() const { return FAtivo; }
  void SetAtivo(bool value) { FAtivo = value; FAtivo_Specified = true; }
  bool Ativo_Specified() const { return FAtivo_Specified; }
  int CapacidadeKG() const { return FCapacidadeKG; }
  // CapacidadeKG and CapacidadeM3 are ints, so fractional capacities cannot be held.
  // CapacidadeMaximaTanque just below is a decimal and can.
  void SetCapacidadeKG(int value) { FCapacidadeKG = value; FCapacidadeKG_Specified = true; }
  bool CapacidadeKG_Specified() const { return FCapacidadeKG_Specified; }
  int CapacidadeM3() const { return FCapacidadeM3; }
  void SetCapacidadeM3(int value) { FCapacidadeM3 = value; FCapacidadeM3_Specified = true; }
  bool CapacidadeM3_Specified() const { return FCapacidadeM3_Specified; }
  ::keldo::TXSDecimal* CapacidadeMaximaTanque() const { return FCapacidadeMaximaTanque; }
  void SetCapacidadeMaximaTanque(::keldo::TXSDecimal* value) { FCapacidadeMaximaTanque = value; FCapacidadeMaximaTanque_Specified = true; }
  bool CapacidadeMaximaTanque_Specified() const { return FCapacidadeMaximaTanque_Specified; }
  ::keldo::WSCargas::CentroResultado3* CentroResultado() const { return FCentroResultado; }
  // As in Equipamento2, this is the Financeiro CentroResultado3. A vehicle and each of its
  // Equipamentos can point at different cost centres.
  void SetCentroResultado(::keldo::WSCargas::CentroResultado3* value) { FCentroResultado = value; FCentroResultado_Specified = true; }
  bool CentroResultado_Specified() const { return FCentroResultado_Specified; }
  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Cor() const { return FCor; }
  void SetCor(const std::string& value) { FCor = value; FCor_Specified = true; }
  bool Cor_Specified() const { return FCor_Specified; }
  const std::string& DataAquisicao() const { return FDataAquisicao; }
  void SetDataAquisicao(const std::string& value) { FDataAquisicao = value; FDataAquisicao_Specified = true; }
  bool DataAquisicao_Specified() const { return FDataAquisicao_Specified; }
  const std::string& DataRetiradaCtrn() const { return FDataRetiradaCtrn; }
  void SetDataRetiradaCtrn(const std::string& value) { FDataRetiradaCtrn = value; FDataRetiradaCtrn_Specified = true; }
  // DataRetiradaCtrn is stored as text with no date parsing. An empty string with the flag set
  // differs from never calling the setter.
  bool DataRetiradaCtrn_Specified() const { return FDataRetiradaCtrn_Specified; }
  const std::string& DataSuspensaoFim() const { return FDataSuspensaoFim; }
  void SetDataSuspensaoFim(const std::string& value) { FDataSuspensaoFim = value; FDataSuspensaoFim_Specified = true; }
  bool DataSuspensaoFim_Specified() const { return FDataSuspensaoFim_Specified; }
  const std::string& DataSuspensaoInicio() const { return FDataSuspensaoInicio; }
  void SetDataSuspensaoInicio(const std::string& value) { FDataSuspensaoInicio = value; FDataSuspensaoInicio_Specified = true; }
  // DataSuspensaoInicio and DataSuspensaoFim are separate strings. Nothing checks that the end
  // follows the start, or that both are present.
  bool DataSuspensaoInicio_Specified() const { return FDataSuspensaoInicio_Specified; }
  const std::string& DataValidadeGR() const { return FDataValidadeGR; }
  void SetDataValidadeGR(const std::string& value) { FDataValidadeGR = value; FDataValidadeGR_Specified = true; }
  // DataValidadeGR is text like the other date elements here, so no expiry logic runs on it in
  // this class.
  bool DataValidadeGR_Specified() const { return FDataValidadeGR_Specified; }
  const std::string& DescricaoMarcaVeiculo() const { return FDescricaoMarcaVeiculo; }
  void SetDescricaoMarcaVeiculo(const std::string& value) { FDescricaoMarcaVeiculo = value; FDescricaoMarcaVeiculo_Specified = true; }
  bool DescricaoMarcaVeiculo_Specified() const { return FDescricaoMarcaVeiculo_Specified; }
  const std::string& DescricaoModeloVeiculo() const { return FDescricaoModeloVeiculo; }
  void SetDescricaoModeloVeiculo(const std::string& value) { FDescricaoModeloVeiculo = value; FDescricaoModeloVeiculo_Specified = true; }
  // DescricaoMarcaVeiculo and DescricaoModeloVeiculo are free text beside the Modelo object, which
  // carries its own Marca. The text fields and the Modelo2 are independent and can disagree.
  bool DescricaoModeloVeiculo_Specified() const { return FDescricaoModeloVeiculo_Specified; }
  const ::keldo::WSCargas::ArrayOfEquipamento& Equipamentos() const { return FEquipamentos; }
  void SetEquipamentos(::keldo::WSCargas::ArrayOfEquipamento value) { FEquipamentos = std::move(value); FEquipamentos_Specified = true; }
  // Each Equipamento in the array can hold its own CentroResultado3 and decimals. All of them are
  // reached from this vehicle when it is destroyed.
  bool Equipamentos_Specified() const { return FEquipamentos_Specified; }
  ::keldo::WSCargas::GrupoPessoa2* GrupoPessoaSegmento() const { return FGrupoPessoaSegmento; }
  void SetGrupoPessoaSegmento(::keldo::WSCargas::GrupoPessoa2* value) { FGrupoPessoaSegmento = value; FGrupoPessoaSegmento_Specified = true; }
  // GrupoPessoaSegmento points at a GrupoPessoa2, which itself owns two arrays. Setting it links
  // the vehicle to that whole group object.
  bool GrupoPessoaSegmento_Specified() const { return FGrupoPessoaSegmento_Specified; }
  int KilometragemAtual() const { return FKilometragemAtual; }
  void SetKilometragemAtual(int value) { FKilometragemAtual = value; FKilometragemAtual_Specified = true; }
  // KilometragemAtual is an int, so with a 32-bit int it tops out at 2147483647. Equipamento2
  // keeps its Hodometro as a decimal instead.
  bool KilometragemAtual_Specified() const { return FKilometragemAtual_Specified; }
  int MaxGross() const { return FMaxGross; }
  void SetMaxGross(int value) { FMaxGross = value; FMaxGross_Specified = true; }
  // MaxGross, Tara and TaraContainer are separate ints. This class neither adds them nor compares
  // them against each other.
  bool MaxGross_Specified() const { return FMaxGross_Specified; }
  ::keldo::WSCargas::Modelo2* Modelo() const { return FModelo; }
  void SetModelo(::keldo::WSCargas::Modelo2* value) { FModelo = value; FModelo_Specified = true; }
  // Modelo and ModeloVeicular are different types (Modelo2 and ModeloVeicular2) held in separate
  // fields. Setting one does not fill the other.
  bool Modelo_Specified() const { return FModelo_Specified; }
  ::keldo::WSCargas::ModeloVeicular2* ModeloVeicular() const { return FModeloVeicular; }
  void SetModeloVeicular(::keldo::WSCargas::ModeloVeicular2* value) { FModeloVeicular = value; FModeloVeicular_Specified = true; }
  // Only the pointer is stored. Passing the same ModeloVeicular2 to two vehicles would leave both
  // naming one object, so each vehicle needs its own.
  bool ModeloVeicular_Specified() const { return FModeloVeicular_Specified; }
  const std::string& MotivoBloqueio() const { return FMotivoBloqueio; }
  void SetMotivoBloqueio(const std::string& value) { FMotivoBloqueio = value; FMotivoBloqueio_Specified = true; }
  // MotivoBloqueio is text only. There is no separate blocked flag, so an empty reason with the
  // flag set is still a specified element.
  bool MotivoBloqueio_Specified() const { return FMotivoBloqueio_Specified; }
  const ::keldo::WSCargas::ArrayOfMotorista2& Motoristas() const { return FMotoristas; }
  void SetMotoristas(::keldo::WSCargas::ArrayOfMotorista2 value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  // Motoristas is replaced whole by the setter. To add one driver, build a new array with the old
  // items plus the new one and pass it in.
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  const std::string& NumeroCartaoValePedagio() const { return FNumeroCartaoValePedagio; }
  void SetNumeroCartaoValePedagio(const std::string& value) { FNumeroCartaoValePedagio = value; FNumeroCartaoValePedagio_Specified = true; }
  bool NumeroCartaoValePedagio_Specified() const { return FNumeroCartaoValePedagio_Specified; }
  const std::string& NumeroChassi() const { return FNumeroChassi; }
  void SetNumeroChassi(const std::string& value) { FNumeroChassi = value; FNumeroChassi_Specified = true; }
  bool NumeroChassi_Specified() const { return FNumeroChassi_Specified; }
  const std::string& NumeroContainer() const { return FNumeroContainer; }
  void SetNumeroContainer(const std::string& value) { FNumeroContainer = value; FNumeroContainer_Specified = true; }
  bool NumeroContainer_Specified() const { return FNumeroContainer_Specified; }
  const std::string& NumeroEquipamentoRastreador() const { return FNumeroEquipamentoRastreador; }
  void SetNumeroEquipamentoRastreador(const std::string& value) { FNumeroEquipamentoRastreador = value; FNumeroEquipamentoRastreador_Specified = true; }
  // NumeroEquipamentoRastreador is text. It is not tied to PossuiRastreador, so a number can be
  // stored while PossuiRastreador stays false.
  bool NumeroEquipamentoRastreador_Specified() const { return FNumeroEquipamentoRastreador_Specified; }
  const std::string& NumeroFrota() const { return FNumeroFrota; }
  void SetNumeroFrota(const std::string& value) { FNumeroFrota = value; FNumeroFrota_Specified = true; }
  bool NumeroFrota_Specified() const { return FNumeroFrota_Specified; }
  const std::string& NumeroMotor() const { return FNumeroMotor; }
  void SetNumeroMotor(const std::string& value) { FNumeroMotor = value; FNumeroMotor_Specified = true; }
  bool NumeroMotor_Specified() const { return FNumeroMotor_Specified; }
  int OrdemReboque() const { return FOrdemReboque; }
  void SetOrdemReboque(int value) { FOrdemReboque = value; FOrdemReboque_Specified = true; }
  // OrdemReboque is an int that defaults to 0. Nothing here relates it to the vehicle's position
  // inside another vehicle's Reboques array.
  bool OrdemReboque_Specified() const { return FOrdemReboque_Specified; }
  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(const std::string& value) { FPlaca = value; FPlaca_Specified = true; }
  // Placa is stored as given with no normalization, so "ABC1D23" and "abc-1d23" stay distinct
  // values.
  bool Placa_Specified() const { return FPlaca_Specified; }
  bool PossuiRastreador() const { return FPossuiRastreador; }
  void SetPossuiRastreador(bool value) { FPossuiRastreador = value; FPossuiRastreador_Specified = true; }
  // Setting PossuiRastreador to false does not clear NumeroEquipamentoRastreador,
  // TecnologiaRastreador or TipoComunicacaoRastreador. All four are set independently.
  bool PossuiRastreador_Specified() const { return FPossuiRastreador_Specified; }
  bool PossuiTagValePedagio() const { return FPossuiTagValePedagio; }
  void SetPossuiTagValePedagio(bool value) { FPossuiTagValePedagio = value; FPossuiTagValePedagio_Specified = true; }
  // PossuiTagValePedagio, NumeroCartaoValePedagio and TipoTagValePedagio are three separate
  // elements. Setting one does not check or fill the others.
  bool PossuiTagValePedagio_Specified() const { return FPossuiTagValePedagio_Specified; }
  ::keldo::WSCargas::Proprietario2* Proprietario() const { return FProprietario; }
  void SetProprietario(::keldo::WSCargas::Proprietario2* value) { FProprietario = value; FProprietario_Specified = true; }
  // The Proprietario2 itself holds Pessoa2 and Empresa3 pointers, so a vehicle's owner data can
  // branch several objects deep, all reached from here.
  bool Proprietario_Specified() const { return FProprietario_Specified; }
  const std::string& RNTC() const { return FRNTC; }
  void SetRNTC(const std::string& value) { FRNTC = value; FRNTC_Specified = true; }
  // RNTC is plain text with no check. Renavam and the other registration numbers beside it are
  // separate strings.
  bool RNTC_Specified() const { return FRNTC_Specified; }
  const ::keldo::WSCargas::ArrayOfVeiculo2& Reboques() const { return FReboques; }
  // Reboques holds Veiculo2, which derives from this class, so a trailer has every field of a
  // tractor, including its own Reboques. Because each trailer is reached again by the destructor,
  // no vehicle should appear anywhere inside its own Reboques tree.
  void SetReboques(::keldo::WSCargas::ArrayOfVeiculo2 value) { FReboques = std::move(value); FReboques_Specified = true; }
  bool Reboques_Specified() const { return FReboques_Specified; }
  const std::string& Renavam() const { return FRenavam; }
  void SetRenavam(const std::string& value) { FRenavam = value; FRenavam_Specified = true; }
  bool Renavam_Specified() const { return FRenavam_Specified; }
  ::keldo::WSCargas::SegmentoVeiculo2* SegmentoVeiculo() const { return FSegmentoVeiculo; }
  void SetSegmentoVeiculo(::keldo::WSCargas::SegmentoVeiculo2* value) { FSegmentoVeiculo = value; FSegmentoVeiculo_Specified = true; }
  bool SegmentoVeiculo_Specified() const { return FSegmentoVeiculo_Specified; }
  int Tara() const { return FTara; }
  void SetTara(int value) { FTara = value; FTara_Specified = true; }
  bool Tara_Specified() const { return FTara_Specified; }
  int TaraContainer() const { return FTaraContainer; }
  void SetTaraContainer(int value) { FTaraContainer = value; FTaraContainer_Specified = true; }
  // TaraContainer sits beside NumeroContainer. Neither setter reads the other, so a tare can be
  // given with no container number.
  bool TaraContainer_Specified() const { return FTaraContainer_Specified; }
  ::keldo::WSCargas::TecnologiaRastreador2* TecnologiaRastreador() const { return FTecnologiaRastreador; }
  void SetTecnologiaRastreador(::keldo::WSCargas::TecnologiaRastreador2* value) { FTecnologiaRastreador = value; FTecnologiaRastreador_Specified = true; }
  bool TecnologiaRastreador_Specified() const { return FTecnologiaRastreador_Specified; }
  ::keldo::WSCargas::TipoCarroceria TipoCarroceria() const { return FTipoCarroceria; }
  void SetTipoCarroceria(::keldo::WSCargas::TipoCarroceria value) { FTipoCarroceria = value; FTipoCarroceria_Specified = true; }
  bool TipoCarroceria_Specified() const { return FTipoCarroceria_Specified; }
  ::keldo::WSCargas::TipoComunicacaoRastreador2* TipoComunicacaoRastreador() const { return FTipoComunicacaoRastreador; }
  void SetTipoComunicacaoRastreador(::keldo::WSCargas::TipoComunicacaoRastreador2* value) { FTipoComunicacaoRastreador = value; FTipoComunicacaoRastreador_Specified = true; }
  bool TipoComunicacaoRastreador_Specified() const { return FTipoComunicacaoRastreador_Specified; }
  ::keldo::WSCargas::TipoPropriedadeVeiculo TipoPropriedadeVeiculo() const { return FTipoPropriedadeVeiculo; }
  void SetTipoPropriedadeVeiculo(::keldo::WSCargas::TipoPropriedadeVeiculo value) { FTipoPropriedadeVeiculo = value; FTipoPropriedadeVeiculo_Specified = true; }
  bool TipoPropriedadeVeiculo_Specified() const { return FTipoPropriedadeVeiculo_Specified; }
  ::keldo::WSCargas::TipoRodado TipoRodado() const { return FTipoRodado; }
  void SetTipoRodado(::keldo::WSCargas::TipoRodado value) { FTipoRodado = value; FTipoRodado_Specified = true; }
  bool TipoRodado_Specified() const { return FTipoRodado_Specified; }
  ::keldo::WSCargas::ModoCompraValePedagioTarget TipoTagValePedagio() const { return FTipoTagValePedagio; }
  void SetTipoTagValePedagio(::keldo::WSCargas::ModoCompraValePedagioTarget value) { FTipoTagValePedagio = value; FTipoTagValePedagio_Specified = true; }
  // TipoTagValePedagio takes a ModoCompraValePedagioTarget, an enum whose name differs from the
  // accessor's. It starts at 0 like the other enum fields.
  bool TipoTagValePedagio_Specified() const { return FTipoTagValePedagio_Specified; }
  ::keldo::WSCargas::TipoVeiculo TipoVeiculo() const { return FTipoVeiculo; }
  void SetTipoVeiculo(::keldo::WSCargas::TipoVeiculo value) { FTipoVeiculo = value; FTipoVeiculo_Specified = true; }
  bool TipoVeiculo_Specified() const { return FTipoVeiculo_Specified; }
  ::keldo::WSCargas::Empresa3* Transportador() const { return FTransportador; }
  void SetTransportador(::keldo::WSCargas::Empresa3* value) { FTransportador = value; FTransportador_Specified = true; }
  // Transportador is an Empresa3, and Proprietario2 also holds one. The two fields are
  // independent, so pass separate objects even for the same company.
  bool Transportador_Specified() const { return FTransportador_Specified; }
  const std::string& UF() const { return FUF; }
  void SetUF(const std::string& value) { FUF = value; FUF_Specified = true; }
  // UF is free text. No two-letter rule is enforced, so any string is stored.
  bool UF_Specified() const { return FUF_Specified; }
  ::keldo::TXSDecimal* ValorContainerAverbacao() const { return FValorContainerAverbacao; }
  void SetValorContainerAverbacao(::keldo::TXSDecimal* value) { FValorContainerAverbacao = value; FValorContainerAverbacao_Specified = true; }
  // ValorContainerAverbacao is a decimal pointer. Leaving it unset keeps it null and unspecified;
  // nothing defaults it to zero.
  bool ValorContainerAverbacao_Specified() const { return FValorContainerAverbacao_Specified; }
  const std::string& XCampo() const { return FXCampo; }
  void SetXCampo(const std::string& value) { FXCampo = value; FXCampo_Specified = true; }
  // XCampo and XTexto are a pair of strings with separate flags, so either can be specified
  // without the other.
  bool XCampo_Specified() const { return FXCampo_Specified; }
  const std::string& XTexto() const { return FXTexto; }
  void SetXTexto(const std::string& value) { FXTexto = value; FXTexto_Specified = true; }
  bool XTexto_Specified() const { return FXTexto_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfAnexo FAnexos;
  bool FAnexos_Specified = false;
  int FAnoFabricacao = 0;
  bool FAnoFabricacao_Specified = false;
  int FAnoModelo = 0;
  bool FAnoModelo_Specified = false;
  bool FAtivo = false;
  bool FAtivo_Specified = false;
  int FCapacidadeKG = 0;
  bool FCapacidadeKG_Specified = false;
  int FCapacidadeM3 = 0;
  bool FCapacidadeM3_Specified = false;
  ::keldo::TXSDecimal* FCapacidadeMaximaTanque = nullptr;
  bool FCapacidadeMaximaTanque_Specified = false;
  ::keldo::WSCargas::CentroResultado3* FCentroResultado = nullptr;
  bool FCentroResultado_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FCor;
  bool FCor_Specified = false;
  std::string FDataAquisicao;
  bool FDataAquisicao_Specified = false;
  std::string FDataRetiradaCtrn;
  bool FDataRetiradaCtrn_Specified = false;
  std::string FDataSuspensaoFim;
  bool FDataSuspensaoFim_Specified = false;
  std::string FDataSuspensaoInicio;
  bool FDataSuspensaoInicio_Specified = false;
  std::string FDataValidadeGR;
  bool FDataValidadeGR_Specified = false;
  std::string FDescricaoMarcaVeiculo;
  bool FDescricaoMarcaVeiculo_Specified = false;
  std::string FDescricaoModeloVeiculo;
  bool FDescricaoModeloVeiculo_Specified = false;
  ::keldo::WSCargas::ArrayOfEquipamento FEquipamentos;
  bool FEquipamentos_Specified = false;
  ::keldo::WSCargas::GrupoPessoa2* FGrupoPessoaSegmento = nullptr;
  bool FGrupoPessoaSegmento_Specified = false;
  int FKilometragemAtual = 0;
  bool FKilometragemAtual_Specified = false;
  int FMaxGross = 0;
  bool FMaxGross_Specified = false;
  ::keldo::WSCargas::Modelo2* FModelo = nullptr;
  bool FModelo_Specified = false;
  ::keldo::WSCargas::ModeloVeicular2* FModeloVeicular = nullptr;
  bool FModeloVeicular_Specified = false;
  std::string FMotivoBloqueio;
  bool FMotivoBloqueio_Specified = false;
  ::keldo::WSCargas::ArrayOfMotorista2 FMotoristas;
  bool FMotoristas_Specified = false;
  std::string FNumeroCartaoValePedagio;
  bool FNumeroCartaoValePedagio_Specified = false;
  std::string FNumeroChassi;
  bool FNumeroChassi_Specified = false;
  std::string FNumeroContainer;
  bool FNumeroContainer_Specified = false;
  std::string FNumeroEquipamentoRastreador;
  bool FNumeroEquipamentoRastreador_Specified = false;
  std::string FNumeroFrota;
  bool FNumeroFrota_Specified = false;
  std::string FNumeroMotor;
  bool FNumeroMotor_Specified = false;
  int FOrdemReboque = 0;
  bool FOrdemReboque_Specified = false;
  std::string FPlaca;
  bool FPlaca_Specified = false;
  bool FPossuiRastreador = false;
  bool FPossuiRastreador_Specified = false;
  bool FPossuiTagValePedagio = false;
  bool FPossuiTagValePedagio_Specified = false;
  ::keldo::WSCargas::Proprietario2* FProprietario = nullptr;
  bool FProprietario_Specified = false;
  std::string FRNTC;
  bool FRNTC_Specified = false;
  ::keldo::WSCargas::ArrayOfVeiculo2 FReboques;
  bool FReboques_Specified = false;
  std::string FRenavam;
  bool FRenavam_Specified = false;
  ::keldo::WSCargas::SegmentoVeiculo2* FSegmentoVeiculo = nullptr;
  bool FSegmentoVeiculo_Specified = false;
  int FTara = 0;
  bool FTara_Specified = false;
  int FTaraContainer = 0;
  bool FTaraContainer_Specified = false;
  ::keldo::WSCargas::TecnologiaRastreador2* FTecnologiaRastreador = nullptr;
  bool FTecnologiaRastreador_Specified = false;
  ::keldo::WSCargas::TipoCarroceria FTipoCarroceria{};
  bool FTipoCarroceria_Specified = false;
  ::keldo::WSCargas::TipoComunicacaoRastreador2* FTipoComunicacaoRastreador = nullptr;
  bool FTipoComunicacaoRastreador_Specified = false;
  ::keldo::WSCargas::TipoPropriedadeVeiculo FTipoPropriedadeVeiculo{};
  bool FTipoPropriedadeVeiculo_Specified = false;
  ::keldo::WSCargas::TipoRodado FTipoRodado{};
  bool FTipoRodado_Specified = false;
  ::keldo::WSCargas::ModoCompraValePedagioTarget FTipoTagValePedagio{};
  bool FTipoTagValePedagio_Specified = false;
  ::keldo::WSCargas::TipoVeiculo FTipoVeiculo{};
  bool FTipoVeiculo_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportador = nullptr;
  bool FTransportador_Specified = false;
  std::string FUF;
  bool FUF_Specified = false;
  ::keldo::TXSDecimal* FValorContainerAverbacao = nullptr;
  bool FValorContainerAverbacao_Specified = false;
  std::string FXCampo;
  bool FXCampo_Specified = false;
  std::string FXTexto;
  bool FXTexto_Specified = false;
};

// Element alias of Veiculo4 and the item type of Reboques. NotaFiscal5 stores a Veiculo4 pointer,
// so either class fits there.
class Veiculo2 : public Veiculo4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Veiculo2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Veiculo2; }
};

// ICMS of Dominio.ObjetosDeValor.Embarcador.ICMS.
class ICMS2 : public ::keldo::TRemotable {
 public:
  // A default ICMS2 has seven null decimals, four bools false and two empty strings, none of them
  // specified.
  ICMS2() = default;
  // Declared for seven decimal pointers: Aliquota, PercentualInclusaoBC, PercentualReducaoBC,
  // ValorBaseCalculoICMS, ValorCreditoPresumido, ValorICMS and ValorTotalTributos.
  ~ICMS2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ICMS2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ICMS2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDecimal* Aliquota() const { return FAliquota; }
  // No value is computed here. Setting an Aliquota of 12 and a ValorBaseCalculoICMS of 1000 does
  // not yield a ValorICMS of 120; that field stays null until the caller sets it.
  void SetAliquota(::keldo::TXSDecimal* value) { FAliquota = value; FAliquota_Specified = true; }
  bool Aliquota_Specified() const { return FAliquota_Specified; }
  const std::string& CST() const { return FCST; }
  // CST is stored as text, so leading zeros such as "00" are kept exactly.
  void SetCST(const std::string& value) { FCST = value; FCST_Specified = true; }
  bool CST_Specified() const { return FCST_Specified; }
  bool ExibirNaDacte() const { return FExibirNaDacte; }
  void SetExibirNaDacte(bool value) { FExibirNaDacte = value; FExibirNaDacte_Specified = true; }
  bool ExibirNaDacte_Specified() const { return FExibirNaDacte_Specified; }
  bool IncluirICMSBC() const { return FIncluirICMSBC; }
  // IncluirICMSBC is a bool, independent of the PercentualInclusaoBC decimal. Setting one neither
  // requires nor fills the other.
  void SetIncluirICMSBC(bool value) { FIncluirICMSBC = value; FIncluirICMSBC_Specified = true; }
  bool IncluirICMSBC_Specified() const { return FIncluirICMSBC_Specified; }
  const std::string& ObservacaoCTe() const { return FObservacaoCTe; }
  void SetObservacaoCTe(const std::string& value) { FObservacaoCTe = value; FObservacaoCTe_Specified = true; }
  bool ObservacaoCTe_Specified() const { return FObservacaoCTe_Specified; }
  ::keldo::TXSDecimal* PercentualInclusaoBC() const { return FPercentualInclusaoBC; }
  void SetPercentualInclusaoBC(::keldo::TXSDecimal* value) { FPercentualInclusaoBC = value; FPercentualInclusaoBC_Specified = true; }
  bool PercentualInclusaoBC_Specified() const { return FPercentualInclusaoBC_Specified; }
  ::keldo::TXSDecimal* PercentualReducaoBC() const { return FPercentualReducaoBC; }
  void SetPercentualReducaoBC(::keldo::TXSDecimal* value) { FPercentualReducaoBC = value; FPercentualReducaoBC_Specified = true; }
  // PercentualReducaoBC is not applied to ValorBaseCalculoICMS. The class keeps both values side
  // by side as given.
  bool PercentualReducaoBC_Specified() const { return FPercentualReducaoBC_Specified; }
  bool SimplesNacional() const { return FSimplesNacional; }
  void SetSimplesNacional(bool value) { FSimplesNacional = value; FSimplesNacional_Specified = true; }
  // SimplesNacional here is independent of Empresa3::SimplesNacional; no link between the two
  // objects exists in this class.
  bool SimplesNacional_Specified() const { return FSimplesNacional_Specified; }
  ::keldo::TXSDecimal* ValorBaseCalculoICMS() const { return FValorBaseCalculoICMS; }
  void SetValorBaseCalculoICMS(::keldo::TXSDecimal* value) { FValorBaseCalculoICMS = value; FValorBaseCalculoICMS_Specified = true; }
  bool ValorBaseCalculoICMS_Specified() const { return FValorBaseCalculoICMS_Specified; }
  ::keldo::TXSDecimal* ValorCreditoPresumido() const { return FValorCreditoPresumido; }
  void SetValorCreditoPresumido(::keldo::TXSDecimal* value) { FValorCreditoPresumido = value; FValorCreditoPresumido_Specified = true; }
  bool ValorCreditoPresumido_Specified() const { return FValorCreditoPresumido_Specified; }
  ::keldo::TXSDecimal* ValorICMS() const { return FValorICMS; }
  void SetValorICMS(::keldo::TXSDecimal* value) { FValorICMS = value; FValorICMS_Specified = true; }
  bool ValorICMS_Specified() const { return FValorICMS_Specified; }
  ::keldo::TXSDecimal* ValorTotalTributos() const { return FValorTotalTributos; }
  void SetValorTotalTributos(::keldo::TXSDecimal* value) { FValorTotalTributos = value; FValorTotalTributos_Specified = true; }
  // ValorTotalTributos is not summed from ValorICMS or anything else. It is only the pointer the
  // caller passes.
  bool ValorTotalTributos_Specified() const { return FValorTotalTributos_Specified; }

 private:
  ::keldo::TXSDecimal* FAliquota = nullptr;
  bool FAliquota_Specified = false;
  std::string FCST;
  bool FCST_Specified = false;
  bool FExibirNaDacte = false;
  bool FExibirNaDacte_Specified = false;
  bool FIncluirICMSBC = false;
  bool FIncluirICMSBC_Specified = false;
  std::string FObservacaoCTe;
  bool FObservacaoCTe_Specified = false;
  ::keldo::TXSDecimal* FPercentualInclusaoBC = nullptr;
  bool FPercentualInclusaoBC_Specified = false;
  ::keldo::TXSDecimal* FPercentualReducaoBC = nullptr;
  bool FPercentualReducaoBC_Specified = false;
  bool FSimplesNacional = false;
  bool FSimplesNacional_Specified = false;
  ::keldo::TXSDecimal* FValorBaseCalculoICMS = nullptr;
  bool FValorBaseCalculoICMS_Specified = false;
  ::keldo::TXSDecimal* FValorCreditoPresumido = nullptr;
  bool FValorCreditoPresumido_Specified = false;
  ::keldo::TXSDecimal* FValorICMS = nullptr;
  bool FValorICMS_Specified = false;
  ::keldo::TXSDecimal* FValorTotalTributos = nullptr;
  bool FValorTotalTributos_Specified = false;
};

// Element alias of ICMS2. FreteValor2 stores ICMS2 pointers, so either class fits there.
class ICMS : public ICMS2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ICMS; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ICMS; }
};

// ISS of Dominio.ObjetosDeValor.Embarcador.ISS.
class ISS2 : public ::keldo::TRemotable {
 public:
  // A default ISS2 has five null decimals and IncluirISSBaseCalculo false, all unspecified.
  ISS2() = default;
  // Declared for five decimal pointers: Aliquota, PercentualRetencao, ValorBaseCalculoISS,
  // ValorISS and ValorRetencaoISS.
  ~ISS2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ISS2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ISS2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDecimal* Aliquota() const { return FAliquota; }
  void SetAliquota(::keldo::TXSDecimal* value) { FAliquota = value; FAliquota_Specified = true; }
  bool Aliquota_Specified() const { return FAliquota_Specified; }
  bool IncluirISSBaseCalculo() const { return FIncluirISSBaseCalculo; }
  void SetIncluirISSBaseCalculo(bool value) { FIncluirISSBaseCalculo = value; FIncluirISSBaseCalculo_Specified = true; }
  // IncluirISSBaseCalculo starts false. Explicitly excluding ISS and never saying read alike
  // except through the flag.
  bool IncluirISSBaseCalculo_Specified() const { return FIncluirISSBaseCalculo_Specified; }
  ::keldo::TXSDecimal* PercentualRetencao() const { return FPercentualRetencao; }
  void SetPercentualRetencao(::keldo::TXSDecimal* value) { FPercentualRetencao = value; FPercentualRetencao_Specified = true; }
  // No retention is computed here. A PercentualRetencao of 5 on a ValorISS of 200 would be 10, but
  // ValorRetencaoISS stays null until the caller sets it.
  bool PercentualRetencao_Specified() const { return FPercentualRetencao_Specified; }
  ::keldo::TXSDecimal* ValorBaseCalculoISS() const { return FValorBaseCalculoISS; }
  void SetValorBaseCalculoISS(::keldo::TXSDecimal* value) { FValorBaseCalculoISS = value; FValorBaseCalculoISS_Specified = true; }
  bool ValorBaseCalculoISS_Specified() const { return FValorBaseCalculoISS_Specified; }
  ::keldo::TXSDecimal* ValorISS() const { return FValorISS; }
  void SetValorISS(::keldo::TXSDecimal* value) { FValorISS = value; FValorISS_Specified = true; }
  bool ValorISS_Specified() const { return FValorISS_Specified; }
  ::keldo::TXSDecimal* ValorRetencaoISS() const { return FValorRetencaoISS; }
  void SetValorRetencaoISS(::keldo::TXSDecimal* value) { FValorRetencaoISS = value; FValorRetencaoISS_Specified = true; }
  bool ValorRetencaoISS_Specified() const { return FValorRetencaoISS_Specified; }

 private:
  ::keldo::TXSDecimal* FAliquota = nullptr;
  bool FAliquota_Specified = false;
  bool FIncluirISSBaseCalculo = false;
  bool FIncluirISSBaseCalculo_Specified = false;
  ::keldo::TXSDecimal* FPercentualRetencao = nullptr;
  bool FPercentualRetencao_Specified = false;
  ::keldo::TXSDecimal* FValorBaseCalculoISS = nullptr;
  bool FValorBaseCalculoISS_Specified = false;
  ::keldo::TXSDecimal* FValorISS = nullptr;
  bool FValorISS_Specified = false;
  ::keldo::TXSDecimal* FValorRetencaoISS = nullptr;
  bool FValorRetencaoISS_Specified = false;
};

// Element alias of ISS2. FreteValor2 stores ISS2 pointers, so either class fits there.
class ISS : public ISS2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ISS; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ISS; }
};

// Endereco of Dominio.ObjetosDeValor.Embarcador.Localidade.
class Endereco2 : public ::keldo::TRemotable {
 public:
  // A default Endereco2 has fifteen empty strings and two null pointers (Cidade and
  // DadosComplementares), all unspecified.
  Endereco2() = default;
  // Declared for two pointers: Cidade, a Localidade2, and DadosComplementares. Each should belong
  // to this address alone.
  ~Endereco2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Endereco2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Endereco2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Bairro() const { return FBairro; }
  void SetBairro(const std::string& value) { FBairro = value; FBairro_Specified = true; }
  bool Bairro_Specified() const { return FBairro_Specified; }
  const std::string& CEP() const { return FCEP; }
  void SetCEP(const std::string& value) { FCEP = value; FCEP_Specified = true; }
  // CEP and CEPSemFormato are separate strings. Setting CEP to "01234-567" leaves CEPSemFormato
  // empty and unspecified; no formatting is stripped or added.
  bool CEP_Specified() const { return FCEP_Specified; }
  const std::string& CEPSemFormato() const { return FCEPSemFormato; }
  void SetCEPSemFormato(const std::string& value) { FCEPSemFormato = value; FCEPSemFormato_Specified = true; }
  bool CEPSemFormato_Specified() const { return FCEPSemFormato_Specified; }
  ::keldo::WSCargas::Localidade2* Cidade() const { return FCidade; }
  void SetCidade(::keldo::WSCargas::Localidade2* value) { FCidade = value; FCidade_Specified = true; }
  // Cidade is kept by pointer. Filial4, Empresa3 and Pessoa2 each hold an Endereco2, so every
  // address brings its own Localidade2.
  bool Cidade_Specified() const { return FCidade_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& CodigoTelefonicoPais() const { return FCodigoTelefonicoPais; }
  void SetCodigoTelefonicoPais(const std::string& value) { FCodigoTelefonicoPais = value; FCodigoTelefonicoPais_Specified = true; }
  bool CodigoTelefonicoPais_Specified() const { return FCodigoTelefonicoPais_Specified; }
  const std::string& Complemento() const { return FComplemento; }
  void SetComplemento(const std::string& value) { FComplemento = value; FComplemento_Specified = true; }
  bool Complemento_Specified() const { return FComplemento_Specified; }
  const std::string& DDDTelefone() const { return FDDDTelefone; }
  void SetDDDTelefone(const std::string& value) { FDDDTelefone = value; FDDDTelefone_Specified = true; }
  bool DDDTelefone_Specified() const { return FDDDTelefone_Specified; }
  ::keldo::WSCargas::EnderecoDadosComplementares2* DadosComplementares() const { return FDadosComplementares; }
  void SetDadosComplementares(::keldo::WSCargas::EnderecoDadosComplementares2* value) { FDadosComplementares = value; FDadosComplementares_Specified = true; }
  // DadosComplementares has its own Bairro, Complemento and Endereco strings. They are independent
  // of this class's Bairro and Complemento, so the two sets can disagree.
  bool DadosComplementares_Specified() const { return FDadosComplementares_Specified; }
  const std::string& EnderecoConcatenado() const { return FEnderecoConcatenado; }
  void SetEnderecoConcatenado(const std::string& value) { FEnderecoConcatenado = value; FEnderecoConcatenado_Specified = true; }
  // EnderecoConcatenado is not built from Logradouro, Numero and the rest. It holds whatever text
  // is passed.
  bool EnderecoConcatenado_Specified() const { return FEnderecoConcatenado_Specified; }
  const std::string& InscricaoEstadual() const { return FInscricaoEstadual; }
  void SetInscricaoEstadual(const std::string& value) { FInscricaoEstadual = value; FInscricaoEstadual_Specified = true; }
  bool InscricaoEstadual_Specified() const { return FInscricaoEstadual_Specified; }
  const std::string& Latitude() const { return FLatitude; }
  void SetLatitude(const std::string& value) { FLatitude = value; FLatitude_Specified = true; }
  // Latitude and Longitude are text, so "-23.5" is stored as those characters with no parsing, and
  // a malformed value is accepted as is.
  bool Latitude_Specified() const { return FLatitude_Specified; }
  const std::string& Logradouro() const { return FLogradouro; }
  void SetLogradouro(const std::string& value) { FLogradouro = value; FLogradouro_Specified = true; }
  bool Logradouro_Specified() const { return FLogradouro_Specified; }
  const std::string& Longitude() const { return FLongitude; }
  void SetLongitude(const std::string& value) { FLongitude = value; FLongitude_Specified = true; }
  bool Longitude_Specified() const { return FLongitude_Specified; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  // Numero is a string here, so values such as "12A" fit. NotaFiscal5::Numero is an int.
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& Telefone() const { return FTelefone; }
  void SetTelefone(const std::string& value) { FTelefone = value; FTelefone_Specified = true; }
  bool Telefone_Specified() const { return FTelefone_Specified; }
  const std::string& Telefone2() const { return FTelefone2; }
  void SetTelefone2(const std::string& value) { FTelefone2 = value; FTelefone2_Specified = true; }
  // Telefone2 is a second independent phone string. DDDTelefone and CodigoTelefonicoPais are not
  // prefixed onto either number.
  bool Telefone2_Specified() const { return FTelefone2_Specified; }
  const std::string& UF() const { return FUF; }
  void SetUF(const std::string& value) { FUF = value; FUF_Specified = true; }
  bool UF_Specified() const { return FUF_Specified; }

 private:
  std::string FBairro;
  bool FBairro_Specified = false;
  std::string FCEP;
  bool FCEP_Specified = false;
  std::string FCEPSemFormato;
  bool FCEPSemFormato_Specified = false;
  ::keldo::WSCargas::Localidade2* FCidade = nullptr;
  bool FCidade_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FCodigoTelefonicoPais;
  bool FCodigoTelefonicoPais_Specified = false;
  std::string FComplemento;
  bool FComplemento_Specified = false;
  std::string FDDDTelefone;
  bool FDDDTelefone_Specified = false;
  ::keldo::WSCargas::EnderecoDadosComplementares2* FDadosComplementares = nullptr;
  bool FDadosComplementares_Specified = false;
  std::string FEnderecoConcatenado;
  bool FEnderecoConcatenado_Specified = false;
  std::string FInscricaoEstadual;
  bool FInscricaoEstadual_Specified = false;
  std::string FLatitude;
  bool FLatitude_Specified = false;
  std::string FLogradouro;
  bool FLogradouro_Specified = false;
  std::string FLongitude;
  bool FLongitude_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  std::string FTelefone;
  bool FTelefone_Specified = false;
  std::string FTelefone2;
  bool FTelefone2_Specified = false;
  std::string FUF;
  bool FUF_Specified = false;
};

// Element alias of Endereco2. Filial4, Empresa3 and Pessoa2 store Endereco2 pointers, so either
// class fits there.
class Endereco : public Endereco2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Endereco; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Endereco; }
};

// EnderecoDadosComplementares of Dominio.ObjetosDeValor.Embarcador.Localidade.
class EnderecoDadosComplementares2 : public ::keldo::TRemotable {
 public:
  // Four strings and no pointers, so no destructor. A default instance reports all four as
  // unspecified.
  EnderecoDadosComplementares2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::EnderecoDadosComplementares2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EnderecoDadosComplementares2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Bairro() const { return FBairro; }
  void SetBairro(const std::string& value) { FBairro = value; FBairro_Specified = true; }
  bool Bairro_Specified() const { return FBairro_Specified; }
  const std::string& Complemento() const { return FComplemento; }
  void SetComplemento(const std::string& value) { FComplemento = value; FComplemento_Specified = true; }
  bool Complemento_Specified() const { return FComplemento_Specified; }
  const std::string& Endereco() const { return FEndereco; }
  void SetEndereco(const std::string& value) { FEndereco = value; FEndereco_Specified = true; }
  // Endereco here is a string element, unrelated to the Endereco2 type whose DadosComplementares
  // field points at this class.
  bool Endereco_Specified() const { return FEndereco_Specified; }
  const std::string& NumeroLote() const { return FNumeroLote; }
  void SetNumeroLote(const std::string& value) { FNumeroLote = value; FNumeroLote_Specified = true; }
  bool NumeroLote_Specified() const { return FNumeroLote_Specified; }

 private:
  std::string FBairro;
  bool FBairro_Specified = false;
  std::string FComplemento;
  bool FComplemento_Specified = false;
  std::string FEndereco;
  bool FEndereco_Specified = false;
  std::string FNumeroLote;
  bool FNumeroLote_Specified = false;
};

// Element alias of EnderecoDadosComplementares2, stored through Endereco2::DadosComplementares.
class EnderecoDadosComplementares : public EnderecoDadosComplementares2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::EnderecoDadosComplementares; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EnderecoDadosComplementares; }
};

// Pais of Dominio.ObjetosDeValor.Embarcador.Localidade.
class Pais2 : public ::keldo::TRemotable {
 public:
  // An int and two strings, no pointers, no destructor.
  Pais2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pais2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pais2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoPais() const { return FCodigoPais; }
  // CodigoPais is an int, so a code written with leading zeros, such as "0105", is held as 105.
  void SetCodigoPais(int value) { FCodigoPais = value; FCodigoPais_Specified = true; }
  bool CodigoPais_Specified() const { return FCodigoPais_Specified; }
  const std::string& NomePais() const { return FNomePais; }
  void SetNomePais(const std::string& value) { FNomePais = value; FNomePais_Specified = true; }
  bool NomePais_Specified() const { return FNomePais_Specified; }
  const std::string& SiglaPais() const { return FSiglaPais; }
  void SetSiglaPais(const std::string& value) { FSiglaPais = value; FSiglaPais_Specified = true; }
  // SiglaPais is text with no length check.
  bool SiglaPais_Specified() const { return FSiglaPais_Specified; }

 private:
  int FCodigoPais = 0;
  bool FCodigoPais_Specified = false;
  std::string FNomePais;
  bool FNomePais_Specified = false;
  std::string FSiglaPais;
  bool FSiglaPais_Specified = false;
};

// Element alias of Pais2; it adds nothing and differs only in the TypeInfo it reports.
class Pais : public Pais2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pais; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pais; }
};

// Regiao of Dominio.ObjetosDeValor.Embarcador.Localidade.
class Regiao2 : public ::keldo::TRemotable {
 public:
  // Three strings and an int, no pointers, no destructor.
  Regiao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Regiao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Regiao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& CodigoIntegracaoLocalidadePolo() const { return FCodigoIntegracaoLocalidadePolo; }
  void SetCodigoIntegracaoLocalidadePolo(const std::string& value) { FCodigoIntegracaoLocalidadePolo = value; FCodigoIntegracaoLocalidadePolo_Specified = true; }
  // CodigoIntegracaoLocalidadePolo and IBGELocalidadePolo are separate elements. Setting one
  // leaves the other unset.
  bool CodigoIntegracaoLocalidadePolo_Specified() const { return FCodigoIntegracaoLocalidadePolo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  int IBGELocalidadePolo() const { return FIBGELocalidadePolo; }
  void SetIBGELocalidadePolo(int value) { FIBGELocalidadePolo = value; FIBGELocalidadePolo_Specified = true; }
  // IBGELocalidadePolo is an int, while NotaFiscal5::IBGEInicioPrestacao is text. Copying between
  // them needs an explicit conversion.
  bool IBGELocalidadePolo_Specified() const { return FIBGELocalidadePolo_Specified; }

 private:
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FCodigoIntegracaoLocalidadePolo;
  bool FCodigoIntegracaoLocalidadePolo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  int FIBGELocalidadePolo = 0;
  bool FIBGELocalidadePolo_Specified = false;
};

// Element alias of Regiao2; it carries the same four elements.
class Regiao : public Regiao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Regiao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Regiao; }
};

// Fronteira of Dominio.ObjetosDeValor.Embarcador.Logistica.
class Fronteira2 : public ::keldo::TRemotable {
 public:
  // A default Fronteira2 has three empty strings and null FronteiraOutroLado and Localidade
  // pointers, all unspecified.
  Fronteira2() = default;
  // Declared for the two pointers, FronteiraOutroLado and Localidade.
  ~Fronteira2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Fronteira2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Fronteira2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoFronteiraEmbarcador() const { return FCodigoFronteiraEmbarcador; }
  void SetCodigoFronteiraEmbarcador(const std::string& value) { FCodigoFronteiraEmbarcador = value; FCodigoFronteiraEmbarcador_Specified = true; }
  bool CodigoFronteiraEmbarcador_Specified() const { return FCodigoFronteiraEmbarcador_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::Fronteira2* FronteiraOutroLado() const { return FFronteiraOutroLado; }
  // FronteiraOutroLado has this class's own type, so borders can be chained through it. The setter
  // does not check for this object itself or for a border that already points back here.
  void SetFronteiraOutroLado(::keldo::WSCargas::Fronteira2* value) { FFronteiraOutroLado = value; FFronteiraOutroLado_Specified = true; }
  bool FronteiraOutroLado_Specified() const { return FFronteiraOutroLado_Specified; }
  ::keldo::WSCargas::Localidade2* Localidade() const { return FLocalidade; }
  void SetLocalidade(::keldo::WSCargas::Localidade2* value) { FLocalidade = value; FLocalidade_Specified = true; }
  // Localidade is a Localidade2 pointer, the same type Endereco2 uses for Cidade. Each field
  // should hold its own object.
  bool Localidade_Specified() const { return FLocalidade_Specified; }

 private:
  std::string FCodigoFronteiraEmbarcador;
  bool FCodigoFronteiraEmbarcador_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::Fronteira2* FFronteiraOutroLado = nullptr;
  bool FFronteiraOutroLado_Specified = false;
  ::keldo::WSCargas::Localidade2* FLocalidade = nullptr;
  bool FLocalidade_Specified = false;
};

// Element alias of Fronteira2. A Fronteira can be stored as another border's FronteiraOutroLado.
class Fronteira : public Fronteira2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Fronteira; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Fronteira; }
};

// SubareaCliente of Dominio.ObjetosDeValor.Embarcador.Logistica.
class SubareaCliente2 : public ::keldo::TRemotable {
 public:
  // Two strings, an int, a double and an enum, with no pointers, so no destructor.
  SubareaCliente2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::SubareaCliente2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SubareaCliente2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Area() const { return FArea; }
  void SetArea(const std::string& value) { FArea = value; FArea_Specified = true; }
  bool Area_Specified() const { return FArea_Specified; }
  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  double CodigoCliente() const { return FCodigoCliente; }
  // CodigoCliente is a double. Integers up to 9007199254740992 are held exactly, but
  // 9007199254740993 would be stored as 9007199254740992.
  void SetCodigoCliente(double value) { FCodigoCliente = value; FCodigoCliente_Specified = true; }
  bool CodigoCliente_Specified() const { return FCodigoCliente_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::TipoTipoSubareaCliente TipoSubarea() const { return FTipoSubarea; }
  void SetTipoSubarea(::keldo::WSCargas::TipoTipoSubareaCliente value) { FTipoSubarea = value; FTipoSubarea_Specified = true; }
  // TipoSubarea takes a TipoTipoSubareaCliente value. It starts at 0 like every enum field here.
  bool TipoSubarea_Specified() const { return FTipoSubarea_Specified; }

 private:
  std::string FArea;
  bool FArea_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  double FCodigoCliente = 0;
  bool FCodigoCliente_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::TipoTipoSubareaCliente FTipoSubarea{};
  bool FTipoSubarea_Specified = false;
};

// Element alias of SubareaCliente2; it adds no data.
class SubareaCliente : public SubareaCliente2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::SubareaCliente; }
  const ::keldo::TypeInfo& ClassType() const override { return info::SubareaCliente; }
};

// Canhoto of Dominio.ObjetosDeValor.Embarcador.NFe.
class Canhoto2 : public ::keldo::TRemotable {
 public:
  // Twelve elements, all strings, an int and three enums, with no pointers, so no destructor is
  // declared.
  Canhoto2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Canhoto2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Canhoto2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveAcesso() const { return FChaveAcesso; }
  void SetChaveAcesso(const std::string& value) { FChaveAcesso = value; FChaveAcesso_Specified = true; }
  // ChaveAcesso is text with no length or digit check. NotaFiscal5::Chave is a separate field, not
  // kept in sync with this one.
  bool ChaveAcesso_Specified() const { return FChaveAcesso_Specified; }
  const std::string& DataEntregaNota() const { return FDataEntregaNota; }
  void SetDataEntregaNota(const std::string& value) { FDataEntregaNota = value; FDataEntregaNota_Specified = true; }
  // DataEntregaNota and DataEnvioCanhoto are separate strings. No ordering between them is
  // checked.
  bool DataEntregaNota_Specified() const { return FDataEntregaNota_Specified; }
  const std::string& DataEnvioCanhoto() const { return FDataEnvioCanhoto; }
  void SetDataEnvioCanhoto(const std::string& value) { FDataEnvioCanhoto = value; FDataEnvioCanhoto_Specified = true; }
  bool DataEnvioCanhoto_Specified() const { return FDataEnvioCanhoto_Specified; }
  const std::string& ImagemCanhotoBase64() const { return FImagemCanhotoBase64; }
  void SetImagemCanhotoBase64(const std::string& value) { FImagemCanhotoBase64 = value; FImagemCanhotoBase64_Specified = true; }
  // The image is held as one string and copied whole on set, so a large image costs one full copy
  // per call. No decoding or validation of the content happens here.
  bool ImagemCanhotoBase64_Specified() const { return FImagemCanhotoBase64_Specified; }
  const std::string& Latitude() const { return FLatitude; }
  void SetLatitude(const std::string& value) { FLatitude = value; FLatitude_Specified = true; }
  bool Latitude_Specified() const { return FLatitude_Specified; }
  const std::string& Longitude() const { return FLongitude; }
  void SetLongitude(const std::string& value) { FLongitude = value; FLongitude_Specified = true; }
  bool Longitude_Specified() const { return FLongitude_Specified; }
  const std::string& NomeImagemCanhoto() const { return FNomeImagemCanhoto; }
  void SetNomeImagemCanhoto(const std::string& value) { FNomeImagemCanhoto = value; FNomeImagemCanhoto_Specified = true; }
  // NomeImagemCanhoto is independent of ImagemCanhotoBase64. A name can be specified without an
  // image, and the reverse.
  bool NomeImagemCanhoto_Specified() const { return FNomeImagemCanhoto_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  int Protocolo() const { return FProtocolo; }
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  // Protocolo is an int here but 64-bit in Documentacao2 and Protocolos3. With a 32-bit int, a
  // value above 2147483647 cannot be held.
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  ::keldo::WSCargas::SituacaoCanhoto SituacaoCanhoto() const { return FSituacaoCanhoto; }
  void SetSituacaoCanhoto(::keldo::WSCargas::SituacaoCanhoto value) { FSituacaoCanhoto = value; FSituacaoCanhoto_Specified = true; }
  bool SituacaoCanhoto_Specified() const { return FSituacaoCanhoto_Specified; }
  ::keldo::WSCargas::SituacaoDigitalizacaoCanhoto SituacaoDigitalizacaoCanhoto() const { return FSituacaoDigitalizacaoCanhoto; }
  void SetSituacaoDigitalizacaoCanhoto(::keldo::WSCargas::SituacaoDigitalizacaoCanhoto value) { FSituacaoDigitalizacaoCanhoto = value; FSituacaoDigitalizacaoCanhoto_Specified = true; }
  // SituacaoCanhoto and SituacaoDigitalizacaoCanhoto are two separate enums, each starting at 0
  // with its own flag.
  bool SituacaoDigitalizacaoCanhoto_Specified() const { return FSituacaoDigitalizacaoCanhoto_Specified; }
  ::keldo::WSCargas::TipoCanhoto TipoCanhoto() const { return FTipoCanhoto; }
  void SetTipoCanhoto(::keldo::WSCargas::TipoCanhoto value) { FTipoCanhoto = value; FTipoCanhoto_Specified = true; }
  bool TipoCanhoto_Specified() const { return FTipoCanhoto_Specified; }

 private:
  std::string FChaveAcesso;
  bool FChaveAcesso_Specified = false;
  std::string FDataEntregaNota;
  bool FDataEntregaNota_Specified = false;
  std::string FDataEnvioCanhoto;
  bool FDataEnvioCanhoto_Specified = false;
  std::string FImagemCanhotoBase64;
  bool FImagemCanhotoBase64_Specified = false;
  std::string FLatitude;
  bool FLatitude_Specified = false;
  std::string FLongitude;
  bool FLongitude_Specified = false;
  std::string FNomeImagemCanhoto;
  bool FNomeImagemCanhoto_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
  ::keldo::WSCargas::SituacaoCanhoto FSituacaoCanhoto{};
  bool FSituacaoCanhoto_Specified = false;
  ::keldo::WSCargas::SituacaoDigitalizacaoCanhoto FSituacaoDigitalizacaoCanhoto{};
  bool FSituacaoDigitalizacaoCanhoto_Specified = false;
  ::keldo::WSCargas::TipoCanhoto FTipoCanhoto{};
  bool FTipoCanhoto_Specified = false;
};

// Element alias of Canhoto2. NotaFiscal5 stores a Canhoto2 pointer, so either class fits there.
class Canhoto : public Canhoto2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Canhoto; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Canhoto; }
};

// Lote of Dominio.ObjetosDeValor.Embarcador.NFe.
class Lote2 : public ::keldo::TRemotable {
 public:
  // A default Lote2 has two null TXSDateTime pointers, a null decimal and an empty NumeroLote, all
  // unspecified.
  Lote2() = default;
  // Declared for three pointers: DataFabricacao, DataValidade and QuantidadeLote.
  ~Lote2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Lote2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Lote2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDateTime* DataFabricacao() const { return FDataFabricacao; }
  // These dates are TXSDateTime objects held by pointer, unlike the string dates used elsewhere in
  // this file. Passing nullptr still sets the flag.
  void SetDataFabricacao(::keldo::TXSDateTime* value) { FDataFabricacao = value; FDataFabricacao_Specified = true; }
  bool DataFabricacao_Specified() const { return FDataFabricacao_Specified; }
  ::keldo::TXSDateTime* DataValidade() const { return FDataValidade; }
  void SetDataValidade(::keldo::TXSDateTime* value) { FDataValidade = value; FDataValidade_Specified = true; }
  // No ordering check runs between DataFabricacao and DataValidade, so a validity date earlier
  // than manufacture is accepted.
  bool DataValidade_Specified() const { return FDataValidade_Specified; }
  const std::string& NumeroLote() const { return FNumeroLote; }
  void SetNumeroLote(const std::string& value) { FNumeroLote = value; FNumeroLote_Specified = true; }
  bool NumeroLote_Specified() const { return FNumeroLote_Specified; }
  ::keldo::TXSDecimal* QuantidadeLote() const { return FQuantidadeLote; }
  void SetQuantidadeLote(::keldo::TXSDecimal* value) { FQuantidadeLote = value; FQuantidadeLote_Specified = true; }
  // QuantidadeLote is a decimal, so fractional quantities fit. Volume2::Quantidade is an int.
  bool QuantidadeLote_Specified() const { return FQuantidadeLote_Specified; }

 private:
  ::keldo::TXSDateTime* FDataFabricacao = nullptr;
  bool FDataFabricacao_Specified = false;
  ::keldo::TXSDateTime* FDataValidade = nullptr;
  bool FDataValidade_Specified = false;
  std::string FNumeroLote;
  bool FNumeroLote_Specified = false;
  ::keldo::TXSDecimal* FQuantidadeLote = nullptr;
  bool FQuantidadeLote_Specified = false;
};

// Element alias of Lote2; it adds nothing.
class Lote : public Lote2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Lote; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Lote; }
};

// NotaFiscal of Dominio.ObjetosDeValor.Embarcador.NFe.
class NotaFiscal5 : public ::keldo::TRemotable {
 public:
  // A default NotaFiscal5 has every string empty, ints 0, bools false, enums 0, arrays empty and
  // all pointers null, with no element specified.
  NotaFiscal5() = default;
  // Declared for 29 decimal pointers, ten object pointers (Canhoto, Contabilizacao, Destinatario,
  // Emitente, Expedidor, Recebedor, Tomador, TipoCarga, Transportador, Veiculo) and the items of
  // Containeres, Produtos and Volumes.
  ~NotaFiscal5() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaFiscal5; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaFiscal5; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDecimal* AliquotaICMS() const { return FAliquotaICMS; }
  void SetAliquotaICMS(::keldo::TXSDecimal* value) { FAliquotaICMS = value; FAliquotaICMS_Specified = true; }
  // AliquotaICMS, BaseCalculoICMS and ValorICMS are stored independently. An Aliquota of 12 on a
  // base of 500 does not fill ValorICMS with 60.
  bool AliquotaICMS_Specified() const { return FAliquotaICMS_Specified; }
  ::keldo::TXSDecimal* BaseCalculoICMS() const { return FBaseCalculoICMS; }
  void SetBaseCalculoICMS(::keldo::TXSDecimal* value) { FBaseCalculoICMS = value; FBaseCalculoICMS_Specified = true; }
  bool BaseCalculoICMS_Specified() const { return FBaseCalculoICMS_Specified; }
  ::keldo::TXSDecimal* BaseCalculoST() const { return FBaseCalculoST; }
  void SetBaseCalculoST(::keldo::TXSDecimal* value) { FBaseCalculoST = value; FBaseCalculoST_Specified = true; }
  // BaseCalculoST and ValorST are two separate decimals. Neither is derived from the other.
  bool BaseCalculoST_Specified() const { return FBaseCalculoST_Specified; }
  const std::string& CFOPPredominante() const { return FCFOPPredominante; }
  void SetCFOPPredominante(const std::string& value) { FCFOPPredominante = value; FCFOPPredominante_Specified = true; }
  bool CFOPPredominante_Specified() const { return FCFOPPredominante_Specified; }
  ::keldo::WSCargas::Canhoto2* Canhoto() const { return FCanhoto; }
  void SetCanhoto(::keldo::WSCargas::Canhoto2* value) { FCanhoto = value; FCanhoto_Specified = true; }
  // Canhoto2 has its own ChaveAcesso string. It is not synced with this note's Chave; each holds
  // what its own setter was given.
  bool Canhoto_Specified() const { return FCanhoto_Specified; }
  const std::string& Chave() const { return FChave; }
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  const std::string& ChaveCTe() const { return FChaveCTe; }
  void SetChaveCTe(const std::string& value) { FChaveCTe = value; FChaveCTe_Specified = true; }
  // Chave and ChaveCTe are separate strings. Setting one never fills the other.
  bool ChaveCTe_Specified() const { return FChaveCTe_Specified; }
  ::keldo::WSCargas::ClassificacaoNFe ClassificacaoNFe() const { return FClassificacaoNFe; }
  void SetClassificacaoNFe(::keldo::WSCargas::ClassificacaoNFe value) { FClassificacaoNFe = value; FClassificacaoNFe_Specified = true; }
  bool ClassificacaoNFe_Specified() const { return FClassificacaoNFe_Specified; }
  const std::string& CodigoIntegracaoCliente() const { return FCodigoIntegracaoCliente; }
  void SetCodigoIntegracaoCliente(const std::string& value) { FCodigoIntegracaoCliente = value; FCodigoIntegracaoCliente_Specified = true; }
  bool CodigoIntegracaoCliente_Specified() const { return FCodigoIntegracaoCliente_Specified; }
  const std::string& CodigoProduto() const { return FCodigoProduto; }
  void SetCodigoProduto(const std::string& value) { FCodigoProduto = value; FCodigoProduto_Specified = true; }
  bool CodigoProduto_Specified() const { return FCodigoProduto_Specified; }
  ::keldo::WSCargas::NotaFiscalContabilizacao2* Contabilizacao() const { return FContabilizacao; }
  void SetContabilizacao(::keldo::WSCargas::NotaFiscalContabilizacao2* value) { FContabilizacao = value; FContabilizacao_Specified = true; }
  // Contabilizacao is a separate object with its own twenty elements. Setting it links the note to
  // that object by pointer.
  bool Contabilizacao_Specified() const { return FContabilizacao_Specified; }
  const ::keldo::WSCargas::ArrayOfContainer& Containeres() const { return FContaineres; }
  void SetContaineres(::keldo::WSCargas::ArrayOfContainer value) { FContaineres = std::move(value); FContaineres_Specified = true; }
  // Containeres is replaced whole through the setter, which moves the array in. The getter gives
  // only a const view.
  bool Containeres_Specified() const { return FContaineres_Specified; }
  ::keldo::TXSDecimal* Cubagem() const { return FCubagem; }
  void SetCubagem(::keldo::TXSDecimal* value) { FCubagem = value; FCubagem_Specified = true; }
  // Cubagem and MetroCubico are two independent decimals. Neither is computed from the other or
  // from Volumes.
  bool Cubagem_Specified() const { return FCubagem_Specified; }
  const std::string& DataEmissao() const { return FDataEmissao; }
  void SetDataEmissao(const std::string& value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  const std::string& DataEmissaoDT() const { return FDataEmissaoDT; }
  void SetDataEmissaoDT(const std::string& value) { FDataEmissaoDT = value; FDataEmissaoDT_Specified = true; }
  // DataEmissao and DataEmissaoDT are separate strings. Neither is derived from the other, and no
  // date format is enforced.
  bool DataEmissaoDT_Specified() const { return FDataEmissaoDT_Specified; }
  const std::string& DataHoraCriacaoEmbrcador() const { return FDataHoraCriacaoEmbrcador; }
  void SetDataHoraCriacaoEmbrcador(const std::string& value) { FDataHoraCriacaoEmbrcador = value; FDataHoraCriacaoEmbrcador_Specified = true; }
  bool DataHoraCriacaoEmbrcador_Specified() const { return FDataHoraCriacaoEmbrcador_Specified; }
  const std::string& DataPrevisao() const { return FDataPrevisao; }
  void SetDataPrevisao(const std::string& value) { FDataPrevisao = value; FDataPrevisao_Specified = true; }
  bool DataPrevisao_Specified() const { return FDataPrevisao_Specified; }
  const std::string& DescricaoMercadoria() const { return FDescricaoMercadoria; }
  void SetDescricaoMercadoria(const std::string& value) { FDescricaoMercadoria = value; FDescricaoMercadoria_Specified = true; }
  bool DescricaoMercadoria_Specified() const { return FDescricaoMercadoria_Specified; }
  ::keldo::WSCargas::Pessoa2* Destinatario() const { return FDestinatario; }
  void SetDestinatario(::keldo::WSCargas::Pessoa2* value) { FDestinatario = value; FDestinatario_Specified = true; }
  // Destinatario, Emitente, Expedidor, Recebedor and Tomador are five separate Pessoa2 fields. No
  // setter checks the others, so give each role its own object.
  bool Destinatario_Specified() const { return FDestinatario_Specified; }
  bool DocumentoRecebidoViaNOTFIS() const { return FDocumentoRecebidoViaNOTFIS; }
  void SetDocumentoRecebidoViaNOTFIS(bool value) { FDocumentoRecebidoViaNOTFIS = value; FDocumentoRecebidoViaNOTFIS_Specified = true; }
  // DocumentoRecebidoViaNOTFIS starts false. Without its flag, false means only that nothing was
  // said.
  bool DocumentoRecebidoViaNOTFIS_Specified() const { return FDocumentoRecebidoViaNOTFIS_Specified; }
  ::keldo::WSCargas::Pessoa2* Emitente() const { return FEmitente; }
  void SetEmitente(::keldo::WSCargas::Pessoa2* value) { FEmitente = value; FEmitente_Specified = true; }
  bool Emitente_Specified() const { return FEmitente_Specified; }
  ::keldo::WSCargas::Pessoa2* Expedidor() const { return FExpedidor; }
  void SetExpedidor(::keldo::WSCargas::Pessoa2* value) { FExpedidor = value; FExpedidor_Specified = true; }
  bool Expedidor_Specified() const { return FExpedidor_Specified; }
  const std::string& GrauRisco() const { return FGrauRisco; }
  void SetGrauRisco(const std::string& value) { FGrauRisco = value; FGrauRisco_Specified = true; }
  bool GrauRisco_Specified() const { return FGrauRisco_Specified; }
  const std::string& IBGEInicioPrestacao() const { return FIBGEInicioPrestacao; }
  void SetIBGEInicioPrestacao(const std::string& value) { FIBGEInicioPrestacao = value; FIBGEInicioPrestacao_Specified = true; }
  bool IBGEInicioPrestacao_Specified() const { return FIBGEInicioPrestacao_Specified; }
  const std::string& InformacoesComplementares() const { return FInformacoesComplementares; }
  void SetInformacoesComplementares(const std::string& value) { FInformacoesComplementares = value; FInformacoesComplementares_Specified = true; }
  bool InformacoesComplementares_Specified() const { return FInformacoesComplementares_Specified; }
  ::keldo::TXSDecimal* KMRota() const { return FKMRota; }
  void SetKMRota(::keldo::TXSDecimal* value) { FKMRota = value; FKMRota_Specified = true; }
  // KMRota is a decimal. Veiculo4::KilometragemAtual is an int, so the two do not share a type.
  bool KMRota_Specified() const { return FKMRota_Specified; }
  const std::string& MasterBL() const { return FMasterBL; }
  void SetMasterBL(const std::string& value) { FMasterBL = value; FMasterBL_Specified = true; }
  bool MasterBL_Specified() const { return FMasterBL_Specified; }
  ::keldo::TXSDecimal* MetroCubico() const { return FMetroCubico; }
  void SetMetroCubico(::keldo::TXSDecimal* value) { FMetroCubico = value; FMetroCubico_Specified = true; }
  bool MetroCubico_Specified() const { return FMetroCubico_Specified; }
  ::keldo::WSCargas::ModalidadePagamentoFrete ModalidadeFrete() const { return FModalidadeFrete; }
  void SetModalidadeFrete(::keldo::WSCargas::ModalidadePagamentoFrete value) { FModalidadeFrete = value; FModalidadeFrete_Specified = true; }
  // ModalidadeFrete stores a ModalidadePagamentoFrete value. The accessor and enum names differ,
  // so search for both when tracing it.
  bool ModalidadeFrete_Specified() const { return FModalidadeFrete_Specified; }
  const std::string& Modelo() const { return FModelo; }
  void SetModelo(const std::string& value) { FModelo = value; FModelo_Specified = true; }
  bool Modelo_Specified() const { return FModelo_Specified; }
  const std::string& ModeloVeicular() const { return FModeloVeicular; }
  void SetModeloVeicular(const std::string& value) { FModeloVeicular = value; FModeloVeicular_Specified = true; }
  // Modelo and ModeloVeicular are strings here, whereas Veiculo4 holds Modelo2 and ModeloVeicular2
  // objects under the same names. Nothing converts between them.
  bool ModeloVeicular_Specified() const { return FModeloVeicular_Specified; }
  const std::string& NCMPredominante() const { return FNCMPredominante; }
  void SetNCMPredominante(const std::string& value) { FNCMPredominante = value; FNCMPredominante_Specified = true; }
  bool NCMPredominante_Specified() const { return FNCMPredominante_Specified; }
  const std::string& NaturezaOP() const { return FNaturezaOP; }
  void SetNaturezaOP(const std::string& value) { FNaturezaOP = value; FNaturezaOP_Specified = true; }
  bool NaturezaOP_Specified() const { return FNaturezaOP_Specified; }
  int Numero() const { return FNumero; }
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  // Numero is an int, while Serie is text. A number written with leading zeros, such as "000123",
  // is held as 123.
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroCanhoto() const { return FNumeroCanhoto; }
  void SetNumeroCanhoto(const std::string& value) { FNumeroCanhoto = value; FNumeroCanhoto_Specified = true; }
  bool NumeroCanhoto_Specified() const { return FNumeroCanhoto_Specified; }
  const std::string& NumeroCarregamento() const { return FNumeroCarregamento; }
  void SetNumeroCarregamento(const std::string& value) { FNumeroCarregamento = value; FNumeroCarregamento_Specified = true; }
  // NumeroCarregamento and the other Numero* strings each have their own flag. Setting one never
  // fills another, even when the values would match.
  bool NumeroCarregamento_Specified() const { return FNumeroCarregamento_Specified; }
  const std::string& NumeroControleCliente() const { return FNumeroControleCliente; }
  void SetNumeroControleCliente(const std::string& value) { FNumeroControleCliente = value; FNumeroControleCliente_Specified = true; }
  bool NumeroControleCliente_Specified() const { return FNumeroControleCliente_Specified; }
  const std::string& NumeroDT() const { return FNumeroDT; }
  void SetNumeroDT(const std::string& value) { FNumeroDT = value; FNumeroDT_Specified = true; }
  bool NumeroDT_Specified() const { return FNumeroDT_Specified; }
  const std::string& NumeroDocumentoEmbarcador() const { return FNumeroDocumentoEmbarcador; }
  void SetNumeroDocumentoEmbarcador(const std::string& value) { FNumeroDocumentoEmbarcador = value; FNumeroDocumentoEmbarcador_Specified = true; }
  // NumeroDocumentoEmbarcador is text. The class keeps it apart from Numero and from
  // NumeroOutroDocumento.
  bool NumeroDocumentoEmbarcador_Specified() const { return FNumeroDocumentoEmbarcador_Specified; }
  const std::string& NumeroOutroDocumento() const { return FNumeroOutroDocumento; }
  void SetNumeroOutroDocumento(const std::string& value) { FNumeroOutroDocumento = value; FNumeroOutroDocumento_Specified = true; }
  bool NumeroOutroDocumento_Specified() const { return FNumeroOutroDocumento_Specified; }
  const std::string& NumeroPedido() const { return FNumeroPedido; }
  void SetNumeroPedido(const std::string& value) { FNumeroPedido = value; FNumeroPedido_Specified = true; }
  bool NumeroPedido_Specified() const { return FNumeroPedido_Specified; }
  const std::string& NumeroReferenciaEDI() const { return FNumeroReferenciaEDI; }
  void SetNumeroReferenciaEDI(const std::string& value) { FNumeroReferenciaEDI = value; FNumeroReferenciaEDI_Specified = true; }
  bool NumeroReferenciaEDI_Specified() const { return FNumeroReferenciaEDI_Specified; }
  const std::string& NumeroRomaneio() const { return FNumeroRomaneio; }
  void SetNumeroRomaneio(const std::string& value) { FNumeroRomaneio = value; FNumeroRomaneio_Specified = true; }
  bool NumeroRomaneio_Specified() const { return FNumeroRomaneio_Specified; }
  const std::string& NumeroSolicitacao() const { return FNumeroSolicitacao; }
  void SetNumeroSolicitacao(const std::string& value) { FNumeroSolicitacao = value; FNumeroSolicitacao_Specified = true; }
  bool NumeroSolicitacao_Specified() const { return FNumeroSolicitacao_Specified; }
  const std::string& NumeroTransporte() const { return FNumeroTransporte; }
  void SetNumeroTransporte(const std::string& value) { FNumeroTransporte = value; FNumeroTransporte_Specified = true; }
  bool NumeroTransporte_Specified() const { return FNumeroTransporte_Specified; }
  const std::string& ObsPlaca() const { return FObsPlaca; }
  void SetObsPlaca(const std::string& value) { FObsPlaca = value; FObsPlaca_Specified = true; }
  bool ObsPlaca_Specified() const { return FObsPlaca_Specified; }
  const std::string& ObsTransporte() const { return FObsTransporte; }
  void SetObsTransporte(const std::string& value) { FObsTransporte = value; FObsTransporte_Specified = true; }
  bool ObsTransporte_Specified() const { return FObsTransporte_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  const std::string& PINSuframa() const { return FPINSuframa; }
  void SetPINSuframa(const std::string& value) { FPINSuframa = value; FPINSuframa_Specified = true; }
  // PINSuframa is stored as given, with no format check.
  bool PINSuframa_Specified() const { return FPINSuframa_Specified; }
  ::keldo::TXSDecimal* PesoAferido() const { return FPesoAferido; }
  void SetPesoAferido(::keldo::TXSDecimal* value) { FPesoAferido = value; FPesoAferido_Specified = true; }
  bool PesoAferido_Specified() const { return FPesoAferido_Specified; }
  ::keldo::TXSDecimal* PesoBruto() const { return FPesoBruto; }
  void SetPesoBruto(::keldo::TXSDecimal* value) { FPesoBruto = value; FPesoBruto_Specified = true; }
  // PesoAferido, PesoBruto and PesoLiquido are three independent decimals. No check ensures the
  // net weight does not exceed the gross.
  bool PesoBruto_Specified() const { return FPesoBruto_Specified; }
  ::keldo::TXSDecimal* PesoLiquido() const { return FPesoLiquido; }
  void SetPesoLiquido(::keldo::TXSDecimal* value) { FPesoLiquido = value; FPesoLiquido_Specified = true; }
  bool PesoLiquido_Specified() const { return FPesoLiquido_Specified; }
  const std::string& PesoMiligrama() const { return FPesoMiligrama; }
  void SetPesoMiligrama(const std::string& value) { FPesoMiligrama = value; FPesoMiligrama_Specified = true; }
  // PesoMiligrama is text, while the other weights are decimal objects. It is not converted from
  // or to PesoBruto.
  bool PesoMiligrama_Specified() const { return FPesoMiligrama_Specified; }
  const ::keldo::WSCargas::ArrayOfProduto& Produtos() const { return FProdutos; }
  void SetProdutos(::keldo::WSCargas::ArrayOfProduto value) { FProdutos = std::move(value); FProdutos_Specified = true; }
  // Produtos is replaced whole by its setter, which moves the array in. Each item should belong to
  // this note alone.
  bool Produtos_Specified() const { return FProdutos_Specified; }
  int Protocolo() const { return FProtocolo; }
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  // Protocolo is an int here, as in Canhoto2. Values beyond a 32-bit int's 2147483647 do not fit.
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  ::keldo::TXSDecimal* QuantidadePallets() const { return FQuantidadePallets; }
  void SetQuantidadePallets(::keldo::TXSDecimal* value) { FQuantidadePallets = value; FQuantidadePallets_Specified = true; }
  // QuantidadePallets is a decimal, so fractional pallet counts are accepted.
  bool QuantidadePallets_Specified() const { return FQuantidadePallets_Specified; }
  ::keldo::WSCargas::Pessoa2* Recebedor() const { return FRecebedor; }
  void SetRecebedor(::keldo::WSCargas::Pessoa2* value) { FRecebedor = value; FRecebedor_Specified = true; }
  bool Recebedor_Specified() const { return FRecebedor_Specified; }
  const std::string& Rota() const { return FRota; }
  void SetRota(const std::string& value) { FRota = value; FRota_Specified = true; }
  bool Rota_Specified() const { return FRota_Specified; }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  ::keldo::WSCargas::SituacaoNFeSefaz SituacaoNFeSefaz() const { return FSituacaoNFeSefaz; }
  void SetSituacaoNFeSefaz(::keldo::WSCargas::SituacaoNFeSefaz value) { FSituacaoNFeSefaz = value; FSituacaoNFeSefaz_Specified = true; }
  // SituacaoNFeSefaz starts at 0. Check SituacaoNFeSefaz_Specified() before treating it as a real
  // status.
  bool SituacaoNFeSefaz_Specified() const { return FSituacaoNFeSefaz_Specified; }
  const std::string& SubRota() const { return FSubRota; }
  void SetSubRota(const std::string& value) { FSubRota = value; FSubRota_Specified = true; }
  bool SubRota_Specified() const { return FSubRota_Specified; }
  ::keldo::WSCargas::TipoCargaEmbarcador2* TipoCarga() const { return FTipoCarga; }
  void SetTipoCarga(::keldo::WSCargas::TipoCargaEmbarcador2* value) { FTipoCarga = value; FTipoCarga_Specified = true; }
  // TipoCarga holds a TipoCargaEmbarcador2 object, while TipoDeCarga just below is a string. They
  // are different elements with separate flags.
  bool TipoCarga_Specified() const { return FTipoCarga_Specified; }
  const std::string& TipoDeCarga() const { return FTipoDeCarga; }
  void SetTipoDeCarga(const std::string& value) { FTipoDeCarga = value; FTipoDeCarga_Specified = true; }
  bool TipoDeCarga_Specified() const { return FTipoDeCarga_Specified; }
  const std::string& TipoDocumento() const { return FTipoDocumento; }
  void SetTipoDocumento(const std::string& value) { FTipoDocumento = value; FTipoDocumento_Specified = true; }
  bool TipoDocumento_Specified() const { return FTipoDocumento_Specified; }
  const std::string& TipoOperacao() const { return FTipoOperacao; }
  void SetTipoOperacao(const std::string& value) { FTipoOperacao = value; FTipoOperacao_Specified = true; }
  bool TipoOperacao_Specified() const { return FTipoOperacao_Specified; }
  ::keldo::WSCargas::TipoOperacaoNotaFiscal TipoOperacaoNotaFiscal() const { return FTipoOperacaoNotaFiscal; }
  void SetTipoOperacaoNotaFiscal(::keldo::WSCargas::TipoOperacaoNotaFiscal value) { FTipoOperacaoNotaFiscal = value; FTipoOperacaoNotaFiscal_Specified = true; }
  // TipoOperacao is a string and TipoOperacaoNotaFiscal an enum. The two are independent, and
  // setting one does not fill the other.
  bool TipoOperacaoNotaFiscal_Specified() const { return FTipoOperacaoNotaFiscal_Specified; }
  ::keldo::WSCargas::Pessoa2* Tomador() const { return FTomador; }
  void SetTomador(::keldo::WSCargas::Pessoa2* value) { FTomador = value; FTomador_Specified = true; }
  bool Tomador_Specified() const { return FTomador_Specified; }
  ::keldo::WSCargas::Empresa3* Transportador() const { return FTransportador; }
  void SetTransportador(::keldo::WSCargas::Empresa3* value) { FTransportador = value; FTransportador_Specified = true; }
  // Transportador is an Empresa3 held by pointer. The Veiculo4 set on this note can carry its own
  // Transportador, which is a separate object.
  bool Transportador_Specified() const { return FTransportador_Specified; }
  const std::string& Ultimos7DigitosNumeroPedido() const { return FUltimos7DigitosNumeroPedido; }
  void SetUltimos7DigitosNumeroPedido(const std::string& value) { FUltimos7DigitosNumeroPedido = value; FUltimos7DigitosNumeroPedido_Specified = true; }
  // Not derived from NumeroPedido, and its length is not checked. Setting NumeroPedido to
  // "12345678901" leaves this field empty and unspecified.
  bool Ultimos7DigitosNumeroPedido_Specified() const { return FUltimos7DigitosNumeroPedido_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  // Valor, ValorTotalProdutos and ValorFrete are separate decimals. None is summed from the
  // others.
  bool Valor_Specified() const { return FValor_Specified; }
  ::keldo::TXSDecimal* ValorCOFINS() const { return FValorCOFINS; }
  void SetValorCOFINS(::keldo::TXSDecimal* value) { FValorCOFINS = value; FValorCOFINS_Specified = true; }
  bool ValorCOFINS_Specified() const { return FValorCOFINS_Specified; }
  ::keldo::TXSDecimal* ValorComponenteAdValorem() const { return FValorComponenteAdValorem; }
  void SetValorComponenteAdValorem(::keldo::TXSDecimal* value) { FValorComponenteAdValorem = value; FValorComponenteAdValorem_Specified = true; }
  bool ValorComponenteAdValorem_Specified() const { return FValorComponenteAdValorem_Specified; }
  ::keldo::TXSDecimal* ValorComponenteAdicionalEntrega() const { return FValorComponenteAdicionalEntrega; }
  void SetValorComponenteAdicionalEntrega(::keldo::TXSDecimal* value) { FValorComponenteAdicionalEntrega = value; FValorComponenteAdicionalEntrega_Specified = true; }
  bool ValorComponenteAdicionalEntrega_Specified() const { return FValorComponenteAdicionalEntrega_Specified; }
  ::keldo::TXSDecimal* ValorComponenteDescarga() const { return FValorComponenteDescarga; }
  void SetValorComponenteDescarga(::keldo::TXSDecimal* value) { FValorComponenteDescarga = value; FValorComponenteDescarga_Specified = true; }
  bool ValorComponenteDescarga_Specified() const { return FValorComponenteDescarga_Specified; }
  ::keldo::TXSDecimal* ValorComponenteFreteCrossDocking() const { return FValorComponenteFreteCrossDocking; }
  void SetValorComponenteFreteCrossDocking(::keldo::TXSDecimal* value) { FValorComponenteFreteCrossDocking = value; FValorComponenteFreteCrossDocking_Specified = true; }
  bool ValorComponenteFreteCrossDocking_Specified() const { return FValorComponenteFreteCrossDocking_Specified; }
  ::keldo::TXSDecimal* ValorComponentePedagio() const { return FValorComponentePedagio; }
  void SetValorComponentePedagio(::keldo::TXSDecimal* value) { FValorComponentePedagio = value; FValorComponentePedagio_Specified = true; }
  // The five ValorComponente* decimals are not added into ValorFrete. Components of 10, 20 and 30
  // leave ValorFrete untouched unless the caller sets it to 60.
  bool ValorComponentePedagio_Specified() const { return FValorComponentePedagio_Specified; }
  ::keldo::TXSDecimal* ValorDesconto() const { return FValorDesconto; }
  void SetValorDesconto(::keldo::TXSDecimal* value) { FValorDesconto = value; FValorDesconto_Specified = true; }
  bool ValorDesconto_Specified() const { return FValorDesconto_Specified; }
  ::keldo::TXSDecimal* ValorFrete() const { return FValorFrete; }
  void SetValorFrete(::keldo::TXSDecimal* value) { FValorFrete = value; FValorFrete_Specified = true; }
  bool ValorFrete_Specified() const { return FValorFrete_Specified; }
  ::keldo::TXSDecimal* ValorFreteLiquido() const { return FValorFreteLiquido; }
  void SetValorFreteLiquido(::keldo::TXSDecimal* value) { FValorFreteLiquido = value; FValorFreteLiquido_Specified = true; }
  // ValorFreteLiquido is not computed from ValorFrete and ValorDesconto. It stays null until set.
  bool ValorFreteLiquido_Specified() const { return FValorFreteLiquido_Specified; }
  ::keldo::TXSDecimal* ValorICMS() const { return FValorICMS; }
  void SetValorICMS(::keldo::TXSDecimal* value) { FValorICMS = value; FValorICMS_Specified = true; }
  bool ValorICMS_Specified() const { return FValorICMS_Specified; }
  ::keldo::TXSDecimal* ValorIPI() const { return FValorIPI; }
  void SetValorIPI(::keldo::TXSDecimal* value) { FValorIPI = value; FValorIPI_Specified = true; }
  bool ValorIPI_Specified() const { return FValorIPI_Specified; }
  ::keldo::TXSDecimal* ValorImpostoImportacao() const { return FValorImpostoImportacao; }
  void SetValorImpostoImportacao(::keldo::TXSDecimal* value) { FValorImpostoImportacao = value; FValorImpostoImportacao_Specified = true; }
  bool ValorImpostoImportacao_Specified() const { return FValorImpostoImportacao_Specified; }
  ::keldo::TXSDecimal* ValorOutros() const { return FValorOutros; }
  void SetValorOutros(::keldo::TXSDecimal* value) { FValorOutros = value; FValorOutros_Specified = true; }
  bool ValorOutros_Specified() const { return FValorOutros_Specified; }
  ::keldo::TXSDecimal* ValorPIS() const { return FValorPIS; }
  void SetValorPIS(::keldo::TXSDecimal* value) { FValorPIS = value; FValorPIS_Specified = true; }
  // ValorPIS and ValorCOFINS are kept separately, with no link to
  // NotaFiscalContabilizacao2::CalcularPisCofins.
  bool ValorPIS_Specified() const { return FValorPIS_Specified; }
  ::keldo::TXSDecimal* ValorST() const { return FValorST; }
  void SetValorST(::keldo::TXSDecimal* value) { FValorST = value; FValorST_Specified = true; }
  bool ValorST_Specified() const { return FValorST_Specified; }
  ::keldo::TXSDecimal* ValorSeguro() const { return FValorSeguro; }
  void SetValorSeguro(::keldo::TXSDecimal* value) { FValorSeguro = value; FValorSeguro_Specified = true; }
  bool ValorSeguro_Specified() const { return FValorSeguro_Specified; }
  ::keldo::TXSDecimal* ValorTotalProdutos() const { return FValorTotalProdutos; }
  void SetValorTotalProdutos(::keldo::TXSDecimal* value) { FValorTotalProdutos = value; FValorTotalProdutos_Specified = true; }
  bool ValorTotalProdutos_Specified() const { return FValorTotalProdutos_Specified; }
  ::keldo::WSCargas::Veiculo4* Veiculo() const { return FVeiculo; }
  void SetVeiculo(::keldo::WSCargas::Veiculo4* value) { FVeiculo = value; FVeiculo_Specified = true; }
  // The Veiculo4 brings its own Reboques, Motoristas and other objects. All of them are reached
  // through this single pointer.
  bool Veiculo_Specified() const { return FVeiculo_Specified; }
  const ::keldo::WSCargas::ArrayOfVolume& Volumes() const { return FVolumes; }
  void SetVolumes(::keldo::WSCargas::ArrayOfVolume value) { FVolumes = std::move(value); FVolumes_Specified = true; }
  // Volumes is moved in by its setter and exposed only as a const view.
  bool Volumes_Specified() const { return FVolumes_Specified; }
  ::keldo::TXSDecimal* VolumesTotal() const { return FVolumesTotal; }
  void SetVolumesTotal(::keldo::TXSDecimal* value) { FVolumesTotal = value; FVolumesTotal_Specified = true; }
  // VolumesTotal is not recounted from Volumes. Three Volume items leave VolumesTotal null and
  // unspecified until it is set.
  bool VolumesTotal_Specified() const { return FVolumesTotal_Specified; }

 private:
  ::keldo::TXSDecimal* FAliquotaICMS = nullptr;
  bool FAliquotaICMS_Specified = false;
  ::keldo::TXSDecimal* FBaseCalculoICMS = nullptr;
  bool FBaseCalculoICMS_Specified = false;
  ::keldo::TXSDecimal* FBaseCalculoST = nullptr;
  bool FBaseCalculoST_Specified = false;
  std::string FCFOPPredominante;
  bool FCFOPPredominante_Specified = false;
  ::keldo::WSCargas::Canhoto2* FCanhoto = nullptr;
  bool FCanhoto_Specified = false;
  std::string FChave;
  bool FChave_Specified = false;
  std::string FChaveCTe;
  bool FChaveCTe_Specified = false;
  ::keldo::WSCargas::ClassificacaoNFe FClassificacaoNFe{};
  bool FClassificacaoNFe_Specified = false;
  std::string FCodigoIntegracaoCliente;
  bool FCodigoIntegracaoCliente_Specified = false;
  std::string FCodigoProduto;
  bool FCodigoProduto_Specified = false;
  ::keldo::WSCargas::NotaFiscalContabilizacao2* FContabilizacao = nullptr;
  bool FContabilizacao_Specified = false;
  ::keldo::WSCargas::ArrayOfContainer FContaineres;
  bool FContaineres_Specified = false;
  ::keldo::TXSDecimal* FCubagem = nullptr;
  bool FCubagem_Specified = false;
  std::string FDataEmissao;
  bool FDataEmissao_Specified = false;
  std::string FDataEmissaoDT;
  bool FDataEmissaoDT_Specified = false;
  std::string FDataHoraCriacaoEmbrcador;
  bool FDataHoraCriacaoEmbrcador_Specified = false;
  std::string FDataPrevisao;
  bool FDataPrevisao_Specified = false;
  std::string FDescricaoMercadoria;
  bool FDescricaoMercadoria_Specified = false;
  ::keldo::WSCargas::Pessoa2* FDestinatario = nullptr;
  bool FDestinatario_Specified = false;
  bool FDocumentoRecebidoViaNOTFIS = false;
  bool FDocumentoRecebidoViaNOTFIS_Specified = false;
  ::keldo::WSCargas::Pessoa2* FEmitente = nullptr;
  bool FEmitente_Specified = false;
  ::keldo::WSCargas::Pessoa2* FExpedidor = nullptr;
  bool FExpedidor_Specified = false;
  std::string FGrauRisco;
  bool FGrauRisco_Specified = false;
  std::string FIBGEInicioPrestacao;
  bool FIBGEInicioPrestacao_Specified = false;
  std::string FInformacoesComplementares;
  bool FInformacoesComplementares_Specified = false;
  ::keldo::TXSDecimal* FKMRota = nullptr;
  bool FKMRota_Specified = false;
  std::string FMasterBL;
  bool FMasterBL_Specified = false;
  ::keldo::TXSDecimal* FMetroCubico = nullptr;
  bool FMetroCubico_Specified = false;
  ::keldo::WSCargas::ModalidadePagamentoFrete FModalidadeFrete{};
  bool FModalidadeFrete_Specified = false;
  std::string FModelo;
  bool FModelo_Specified = false;
  std::string FModeloVeicular;
  bool FModeloVeicular_Specified = false;
  std::string FNCMPredominante;
  bool FNCMPredominante_Specified = false;
  std::string FNaturezaOP;
  bool FNaturezaOP_Specified = false;
  int FNumero = 0;
  bool FNumero_Specified = false;
  std::string FNumeroCanhoto;
  bool FNumeroCanhoto_Specified = false;
  std::string FNumeroCarregamento;
  bool FNumeroCarregamento_Specified = false;
  std::string FNumeroControleCliente;
  bool FNumeroControleCliente_Specified = false;
  std::string FNumeroDT;
  bool FNumeroDT_Specified = false;
  std::string FNumeroDocumentoEmbarcador;
  bool FNumeroDocumentoEmbarcador_Specified = false;
  std::string FNumeroOutroDocumento;
  bool FNumeroOutroDocumento_Specified = false;
  std::string FNumeroPedido;
  bool FNumeroPedido_Specified = false;
  std::string FNumeroReferenciaEDI;
  bool FNumeroReferenciaEDI_Specified = false;
  std::string FNumeroRomaneio;
  bool FNumeroRomaneio_Specified = false;
  std::string FNumeroSolicitacao;
  bool FNumeroSolicitacao_Specified = false;
  std::string FNumeroTransporte;
  bool FNumeroTransporte_Specified = false;
  std::string FObsPlaca;
  bool FObsPlaca_Specified = false;
  std::string FObsTransporte;
  bool FObsTransporte_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  std::string FPINSuframa;
  bool FPINSuframa_Specified = false;
  ::keldo::TXSDecimal* FPesoAferido = nullptr;
  bool FPesoAferido_Specified = false;
  ::keldo::TXSDecimal* FPesoBruto = nullptr;
  bool FPesoBruto_Specified = false;
  ::keldo::TXSDecimal* FPesoLiquido = nullptr;
  bool FPesoLiquido_Specified = false;
  std::string FPesoMiligrama;
  bool FPesoMiligrama_Specified = false;
  ::keldo::WSCargas::ArrayOfProduto FProdutos;
  bool FProdutos_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
  ::keldo::TXSDecimal* FQuantidadePallets = nullptr;
  bool FQuantidadePallets_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRecebedor = nullptr;
  bool FRecebedor_Specified = false;
  std::string FRota;
  bool FRota_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
  ::keldo::WSCargas::SituacaoNFeSefaz FSituacaoNFeSefaz{};
  bool FSituacaoNFeSefaz_Specified = false;
  std::string FSubRota;
  bool FSubRota_Specified = false;
  ::keldo::WSCargas::TipoCargaEmbarcador2* FTipoCarga = nullptr;
  bool FTipoCarga_Specified = false;
  std::string FTipoDeCarga;
  bool FTipoDeCarga_Specified = false;
  std::string FTipoDocumento;
  bool FTipoDocumento_Specified = false;
  std::string FTipoOperacao;
  bool FTipoOperacao_Specified = false;
  ::keldo::WSCargas::TipoOperacaoNotaFiscal FTipoOperacaoNotaFiscal{};
  bool FTipoOperacaoNotaFiscal_Specified = false;
  ::keldo::WSCargas::Pessoa2* FTomador = nullptr;
  bool FTomador_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportador = nullptr;
  bool FTransportador_Specified = false;
  std::string FUltimos7DigitosNumeroPedido;
  bool FUltimos7DigitosNumeroPedido_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  bool FValor_Specified = false;
  ::keldo::TXSDecimal* FValorCOFINS = nullptr;
  bool FValorCOFINS_Specified = false;
  ::keldo::TXSDecimal* FValorComponenteAdValorem = nullptr;
  bool FValorComponenteAdValorem_Specified = false;
  ::keldo::TXSDecimal* FValorComponenteAdicionalEntrega = nullptr;
  bool FValorComponenteAdicionalEntrega_Specified = false;
  ::keldo::TXSDecimal* FValorComponenteDescarga = nullptr;
  bool FValorComponenteDescarga_Specified = false;
  ::keldo::TXSDecimal* FValorComponenteFreteCrossDocking = nullptr;
  bool FValorComponenteFreteCrossDocking_Specified = false;
  ::keldo::TXSDecimal* FValorComponentePedagio = nullptr;
  bool FValorComponentePedagio_Specified = false;
  ::keldo::TXSDecimal* FValorDesconto = nullptr;
  bool FValorDesconto_Specified = false;
  ::keldo::TXSDecimal* FValorFrete = nullptr;
  bool FValorFrete_Specified = false;
  ::keldo::TXSDecimal* FValorFreteLiquido = nullptr;
  bool FValorFreteLiquido_Specified = false;
  ::keldo::TXSDecimal* FValorICMS = nullptr;
  bool FValorICMS_Specified = false;
  ::keldo::TXSDecimal* FValorIPI = nullptr;
  bool FValorIPI_Specified = false;
  ::keldo::TXSDecimal* FValorImpostoImportacao = nullptr;
  bool FValorImpostoImportacao_Specified = false;
  ::keldo::TXSDecimal* FValorOutros = nullptr;
  bool FValorOutros_Specified = false;
  ::keldo::TXSDecimal* FValorPIS = nullptr;
  bool FValorPIS_Specified = false;
  ::keldo::TXSDecimal* FValorST = nullptr;
  bool FValorST_Specified = false;
  ::keldo::TXSDecimal* FValorSeguro = nullptr;
  bool FValorSeguro_Specified = false;
  ::keldo::TXSDecimal* FValorTotalProdutos = nullptr;
  bool FValorTotalProdutos_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
  ::keldo::WSCargas::ArrayOfVolume FVolumes;
  bool FVolumes_Specified = false;
  ::keldo::TXSDecimal* FVolumesTotal = nullptr;
  bool FVolumesTotal_Specified = false;
};

// Element alias of NotaFiscal5; it carries the same elements and reports info::NotaFiscal2.
class NotaFiscal2 : public NotaFiscal5 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaFiscal2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaFiscal2; }
};

// NotaFiscalContabilizacao of Dominio.ObjetosDeValor.Embarcador.NFe.
class NotaFiscalContabilizacao2 : public ::keldo::TRemotable {
 public:
  // Twenty elements of strings, ints and bools, with no pointers, so no destructor is declared.
  NotaFiscalContabilizacao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaFiscalContabilizacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaFiscalContabilizacao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CFOPEntrada() const { return FCFOPEntrada; }
  void SetCFOPEntrada(const std::string& value) { FCFOPEntrada = value; FCFOPEntrada_Specified = true; }
  bool CFOPEntrada_Specified() const { return FCFOPEntrada_Specified; }
  bool CalcularPisCofins() const { return FCalcularPisCofins; }
  void SetCalcularPisCofins(bool value) { FCalcularPisCofins = value; FCalcularPisCofins_Specified = true; }
  // CalcularPisCofins only records a choice. This class holds no PIS or COFINS value to act on.
  bool CalcularPisCofins_Specified() const { return FCalcularPisCofins_Specified; }
  int CodigoEmpresa() const { return FCodigoEmpresa; }
  void SetCodigoEmpresa(int value) { FCodigoEmpresa = value; FCodigoEmpresa_Specified = true; }
  // CodigoEmpresa is an int and NomeEmpresa a string. They are independent elements.
  bool CodigoEmpresa_Specified() const { return FCodigoEmpresa_Specified; }
  const std::string& CodigoTransacaoRecebimento() const { return FCodigoTransacaoRecebimento; }
  void SetCodigoTransacaoRecebimento(const std::string& value) { FCodigoTransacaoRecebimento = value; FCodigoTransacaoRecebimento_Specified = true; }
  bool CodigoTransacaoRecebimento_Specified() const { return FCodigoTransacaoRecebimento_Specified; }
  const std::string& CodigoUnicoNF() const { return FCodigoUnicoNF; }
  void SetCodigoUnicoNF(const std::string& value) { FCodigoUnicoNF = value; FCodigoUnicoNF_Specified = true; }
  bool CodigoUnicoNF_Specified() const { return FCodigoUnicoNF_Specified; }
  const std::string& ContaTransacao() const { return FContaTransacao; }
  void SetContaTransacao(const std::string& value) { FContaTransacao = value; FContaTransacao_Specified = true; }
  bool ContaTransacao_Specified() const { return FContaTransacao_Specified; }
  const std::string& DataContabilizacao() const { return FDataContabilizacao; }
  void SetDataContabilizacao(const std::string& value) { FDataContabilizacao = value; FDataContabilizacao_Specified = true; }
  // DataContabilizacao, DataOrdemVenda and DataRecebimentoFisico are text. No format or ordering
  // is checked.
  bool DataContabilizacao_Specified() const { return FDataContabilizacao_Specified; }
  const std::string& DataOrdemVenda() const { return FDataOrdemVenda; }
  void SetDataOrdemVenda(const std::string& value) { FDataOrdemVenda = value; FDataOrdemVenda_Specified = true; }
  bool DataOrdemVenda_Specified() const { return FDataOrdemVenda_Specified; }
  const std::string& DataRecebimentoFisico() const { return FDataRecebimentoFisico; }
  void SetDataRecebimentoFisico(const std::string& value) { FDataRecebimentoFisico = value; FDataRecebimentoFisico_Specified = true; }
  bool DataRecebimentoFisico_Specified() const { return FDataRecebimentoFisico_Specified; }
  const std::string& Especie() const { return FEspecie; }
  void SetEspecie(const std::string& value) { FEspecie = value; FEspecie_Specified = true; }
  bool Especie_Specified() const { return FEspecie_Specified; }
  const std::string& EstruturaVenda() const { return FEstruturaVenda; }
  void SetEstruturaVenda(const std::string& value) { FEstruturaVenda = value; FEstruturaVenda_Specified = true; }
  bool EstruturaVenda_Specified() const { return FEstruturaVenda_Specified; }
  const std::string& ItemFrete() const { return FItemFrete; }
  void SetItemFrete(const std::string& value) { FItemFrete = value; FItemFrete_Specified = true; }
  bool ItemFrete_Specified() const { return FItemFrete_Specified; }
  const std::string& NomeEmpresa() const { return FNomeEmpresa; }
  void SetNomeEmpresa(const std::string& value) { FNomeEmpresa = value; FNomeEmpresa_Specified = true; }
  bool NomeEmpresa_Specified() const { return FNomeEmpresa_Specified; }
  int NumeroRecebimento() const { return FNumeroRecebimento; }
  void SetNumeroRecebimento(int value) { FNumeroRecebimento = value; FNumeroRecebimento_Specified = true; }
  // NumeroRecebimento is an int, while CodigoTransacaoRecebimento and TransacaoRecebimento are
  // strings. Each has its own flag.
  bool NumeroRecebimento_Specified() const { return FNumeroRecebimento_Specified; }
  const std::string& OrdemVenda() const { return FOrdemVenda; }
  void SetOrdemVenda(const std::string& value) { FOrdemVenda = value; FOrdemVenda_Specified = true; }
  bool OrdemVenda_Specified() const { return FOrdemVenda_Specified; }
  bool ReversaoRecebimento() const { return FReversaoRecebimento; }
  void SetReversaoRecebimento(bool value) { FReversaoRecebimento = value; FReversaoRecebimento_Specified = true; }
  // ReversaoRecebimento starts false. Read it together with its flag to tell "not reversed" from
  // "not stated".
  bool ReversaoRecebimento_Specified() const { return FReversaoRecebimento_Specified; }
  const std::string& TransacaoRecebimento() const { return FTransacaoRecebimento; }
  void SetTransacaoRecebimento(const std::string& value) { FTransacaoRecebimento = value; FTransacaoRecebimento_Specified = true; }
  bool TransacaoRecebimento_Specified() const { return FTransacaoRecebimento_Specified; }
  const std::string& UC() const { return FUC; }
  void SetUC(const std::string& value) { FUC = value; FUC_Specified = true; }
  bool UC_Specified() const { return FUC_Specified; }

 private:
  std::string FCFOPEntrada;
  bool FCFOPEntrada_Specified = false;
  bool FCalcularPisCofins = false;
  bool FCalcularPisCofins_Specified = false;
  int FCodigoEmpresa = 0;
  bool FCodigoEmpresa_Specified = false;
  std::string FCodigoTransacaoRecebimento;
  bool FCodigoTransacaoRecebimento_Specified = false;
  std::string FCodigoUnicoNF;
  bool FCodigoUnicoNF_Specified = false;
  std::string FContaTransacao;
  bool FContaTransacao_Specified = false;
  std::string FDataContabilizacao;
  bool FDataContabilizacao_Specified = false;
  std::string FDataOrdemVenda;
  bool FDataOrdemVenda_Specified = false;
  std::string FDataRecebimentoFisico;
  bool FDataRecebimentoFisico_Specified = false;
  std::string FEspecie;
  bool FEspecie_Specified = false;
  std::string FEstruturaVenda;
  bool FEstruturaVenda_Specified = false;
  std::string FItemFrete;
  bool FItemFrete_Specified = false;
  std::string FNomeEmpresa;
  bool FNomeEmpresa_Specified = false;
  int FNumeroRecebimento = 0;
  bool FNumeroRecebimento_Specified = false;
  std::string FOrdemVenda;
  bool FOrdemVenda_Specified = false;
  bool FReversaoRecebimento = false;
  bool FReversaoRecebimento_Specified = false;
  std::string FTransacaoRecebimento;
  bool FTransacaoRecebimento_Specified = false;
  std::string FUC;
  bool FUC_Specified = false;
};

// Element alias of NotaFiscalContabilizacao2. NotaFiscal5::Contabilizacao holds the base type, so
// either fits.
class NotaFiscalContabilizacao : public NotaFiscalContabilizacao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaFiscalContabilizacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaFiscalContabilizacao; }
};

// Volume of Dominio.ObjetosDeValor.Embarcador.NFe.
class Volume2 : public ::keldo::TRemotable {
 public:
  // A default Volume2 has four empty strings, two null decimals and Quantidade 0, all unspecified.
  Volume2() = default;
  // Declared for two decimal pointers, PesoBruto and PesoLiquido.
  ~Volume2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Volume2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Volume2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Especie() const { return FEspecie; }
  void SetEspecie(const std::string& value) { FEspecie = value; FEspecie_Specified = true; }
  bool Especie_Specified() const { return FEspecie_Specified; }
  const std::string& MarcaVolume() const { return FMarcaVolume; }
  void SetMarcaVolume(const std::string& value) { FMarcaVolume = value; FMarcaVolume_Specified = true; }
  bool MarcaVolume_Specified() const { return FMarcaVolume_Specified; }
  const std::string& Numeracao() const { return FNumeracao; }
  void SetNumeracao(const std::string& value) { FNumeracao = value; FNumeracao_Specified = true; }
  bool Numeracao_Specified() const { return FNumeracao_Specified; }
  const std::string& NumeroLacre() const { return FNumeroLacre; }
  void SetNumeroLacre(const std::string& value) { FNumeroLacre = value; FNumeroLacre_Specified = true; }
  bool NumeroLacre_Specified() const { return FNumeroLacre_Specified; }
  ::keldo::TXSDecimal* PesoBruto() const { return FPesoBruto; }
  void SetPesoBruto(::keldo::TXSDecimal* value) { FPesoBruto = value; FPesoBruto_Specified = true; }
  bool PesoBruto_Specified() const { return FPesoBruto_Specified; }
  ::keldo::TXSDecimal* PesoLiquido() const { return FPesoLiquido; }
  void SetPesoLiquido(::keldo::TXSDecimal* value) { FPesoLiquido = value; FPesoLiquido_Specified = true; }
  bool PesoLiquido_Specified() const { return FPesoLiquido_Specified; }
  int Quantidade() const { return FQuantidade; }
  void SetQuantidade(int value) { FQuantidade = value; FQuantidade_Specified = true; }
  // Quantidade is an int and is not multiplied into the weights. A Quantidade of 4 with a
  // PesoBruto of 10 leaves no total of 40 anywhere.
  bool Quantidade_Specified() const { return FQuantidade_Specified; }

 private:
  std::string FEspecie;
  bool FEspecie_Specified = false;
  std::string FMarcaVolume;
  bool FMarcaVolume_Specified = false;
  std::string FNumeracao;
  bool FNumeracao_Specified = false;
  std::string FNumeroLacre;
  bool FNumeroLacre_Specified = false;
  ::keldo::TXSDecimal* FPesoBruto = nullptr;
  bool FPesoBruto_Specified = false;
  ::keldo::TXSDecimal* FPesoLiquido = nullptr;
  bool FPesoLiquido_Specified = false;
  int FQuantidade = 0;
  bool FQuantidade_Specified = false;
};

// Element alias of Volume2; it adds no data.
class Volume : public Volume2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Volume; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Volume; }
};

// Banco of Dominio.ObjetosDeValor.Embarcador.Pessoas.
class Banco2 : public ::keldo::TRemotable {
 public:
  // Two strings, no pointers, no destructor.
  Banco2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Banco2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Banco2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoBanco() const { return FCodigoBanco; }
  void SetCodigoBanco(const std::string& value) { FCodigoBanco = value; FCodigoBanco_Specified = true; }
  // CodigoBanco is text, so leading zeros stay: "001" keeps three characters.
  bool CodigoBanco_Specified() const { return FCodigoBanco_Specified; }
  const std::string& NomeBanco() const { return FNomeBanco; }
  void SetNomeBanco(const std::string& value) { FNomeBanco = value; FNomeBanco_Specified = true; }
  bool NomeBanco_Specified() const { return FNomeBanco_Specified; }

 private:
  std::string FCodigoBanco;
  bool FCodigoBanco_Specified = false;
  std::string FNomeBanco;
  bool FNomeBanco_Specified = false;
};

// Element alias of Banco2. DadosBancarios2 stores a Banco2 pointer, so either fits.
class Banco : public Banco2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Banco; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Banco; }
};

// Certificado of Dominio.ObjetosDeValor.Embarcador.Pessoas.
class Certificado2 : public ::keldo::TRemotable {
 public:
  // A default Certificado2 has CertificadoAtivo false and two null date pointers, all unspecified.
  Certificado2() = default;
  // Declared for the two TXSDateTime pointers, DataFim and DataInicio.
  ~Certificado2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Certificado2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Certificado2; }
  bool IsStored(std::size_t property_index) const override;

  bool CertificadoAtivo() const { return FCertificadoAtivo; }
  void SetCertificadoAtivo(bool value) { FCertificadoAtivo = value; FCertificadoAtivo_Specified = true; }
  // CertificadoAtivo is not derived from the two dates. A certificate past its DataFim can still
  // report true.
  bool CertificadoAtivo_Specified() const { return FCertificadoAtivo_Specified; }
  ::keldo::TXSDateTime* DataFim() const { return FDataFim; }
  void SetDataFim(::keldo::TXSDateTime* value) { FDataFim = value; FDataFim_Specified = true; }
  bool DataFim_Specified() const { return FDataFim_Specified; }
  ::keldo::TXSDateTime* DataInicio() const { return FDataInicio; }
  void SetDataInicio(::keldo::TXSDateTime* value) { FDataInicio = value; FDataInicio_Specified = true; }
  // DataInicio and DataFim are set separately, and no check ensures the start precedes the end.
  bool DataInicio_Specified() const { return FDataInicio_Specified; }

 private:
  bool FCertificadoAtivo = false;
  bool FCertificadoAtivo_Specified = false;
  ::keldo::TXSDateTime* FDataFim = nullptr;
  bool FDataFim_Specified = false;
  ::keldo::TXSDateTime* FDataInicio = nullptr;
  bool FDataInicio_Specified = false;
};

// Element alias of Certificado2. Empresa3 stores Certificado2 pointers, so either fits.
class Certificado : public Certificado2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Certificado; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Certificado; }
};

// DadosBancarios of Dominio.ObjetosDeValor.Embarcador.Pessoas.
class DadosBancarios2 : public ::keldo::TRemotable {
 public:
  // A default DadosBancarios2 has three empty strings, null Banco and PortadorConta pointers and
  // TipoContaBanco 0.
  DadosBancarios2() = default;
  // Declared for two pointers: Banco and PortadorConta.
  ~DadosBancarios2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosBancarios2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosBancarios2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Agencia() const { return FAgencia; }
  void SetAgencia(const std::string& value) { FAgencia = value; FAgencia_Specified = true; }
  bool Agencia_Specified() const { return FAgencia_Specified; }
  ::keldo::WSCargas::Banco2* Banco() const { return FBanco; }
  void SetBanco(::keldo::WSCargas::Banco2* value) { FBanco = value; FBanco_Specified = true; }
  bool Banco_Specified() const { return FBanco_Specified; }
  const std::string& DigitoAgencia() const { return FDigitoAgencia; }
  void SetDigitoAgencia(const std::string& value) { FDigitoAgencia = value; FDigitoAgencia_Specified = true; }
  // DigitoAgencia is separate from Agencia. No check digit is computed or verified.
  bool DigitoAgencia_Specified() const { return FDigitoAgencia_Specified; }
  const std::string& NumeroConta() const { return FNumeroConta; }
  void SetNumeroConta(const std::string& value) { FNumeroConta = value; FNumeroConta_Specified = true; }
  bool NumeroConta_Specified() const { return FNumeroConta_Specified; }
  ::keldo::WSCargas::Pessoa2* PortadorConta() const { return FPortadorConta; }
  void SetPortadorConta(::keldo::WSCargas::Pessoa2* value) { FPortadorConta = value; FPortadorConta_Specified = true; }
  // PortadorConta is a Pessoa2, and Pessoa2 can hold a DadosBancarios2. Bank data can name a
  // person who has bank data of their own, so the nesting depth is set only by the caller.
  bool PortadorConta_Specified() const { return FPortadorConta_Specified; }
  ::keldo::WSCargas::TipoContaBanco TipoContaBanco() const { return FTipoContaBanco; }
  void SetTipoContaBanco(::keldo::WSCargas::TipoContaBanco value) { FTipoContaBanco = value; FTipoContaBanco_Specified = true; }
  // TipoContaBanco starts at 0. Check TipoContaBanco_Specified() before relying on it.
  bool TipoContaBanco_Specified() const { return FTipoContaBanco_Specified; }

 private:
  std::string FAgencia;
  bool FAgencia_Specified = false;
  ::keldo::WSCargas::Banco2* FBanco = nullptr;
  bool FBanco_Specified = false;
  std::string FDigitoAgencia;
  bool FDigitoAgencia_Specified = false;
  std::string FNumeroConta;
  bool FNumeroConta_Specified = false;
  ::keldo::WSCargas::Pessoa2* FPortadorConta = nullptr;
  bool FPortadorConta_Specified = false;
  ::keldo::WSCargas::TipoContaBanco FTipoContaBanco{};
  bool FTipoContaBanco_Specified = false;
};

// Element alias of DadosBancarios2. Empresa3 and Pessoa2 both store DadosBancarios2 pointers, so
// either fits.
class DadosBancarios : public DadosBancarios2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosBancarios; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosBancarios; }
};

// Empresa of Dominio.ObjetosDeValor.Embarcador.Pessoas.
class Empresa3 : public ::keldo::TRemotable {
 public:
  // A default Empresa3 has three null object pointers, ints 0, bools false, RegimeTributario 0 and
  // empty strings, none specified.
  Empresa3() = default;
  // Declared for three pointers: Certificado, DadosBancarios and Endereco.
  ~Empresa3() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Empresa3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Empresa3; }
  bool IsStored(std::size_t property_index) const override;

  int Atividade() const { return FAtividade; }
  void SetAtividade(int value) { FAtividade = value; FAtividade_Specified = true; }
  // Atividade is an int named differently from Filial4 and Pessoa2's CodigoAtividade. Mapping
  // between them is by hand.
  bool Atividade_Specified() const { return FAtividade_Specified; }
  bool Ativo() const { return FAtivo; }
  void SetAtivo(bool value) { FAtivo = value; FAtivo_Specified = true; }
  bool Ativo_Specified() const { return FAtivo_Specified; }
  const std::string& CNPJ() const { return FCNPJ; }
  void SetCNPJ(const std::string& value) { FCNPJ = value; FCNPJ_Specified = true; }
  // CNPJ is text with no validation, so formatted and unformatted forms are distinct values.
  bool CNPJ_Specified() const { return FCNPJ_Specified; }
  ::keldo::WSCargas::Certificado2* Certificado() const { return FCertificado; }
  void SetCertificado(::keldo::WSCargas::Certificado2* value) { FCertificado = value; FCertificado_Specified = true; }
  bool Certificado_Specified() const { return FCertificado_Specified; }
  const std::string& CodigoDocumento() const { return FCodigoDocumento; }
  void SetCodigoDocumento(const std::string& value) { FCodigoDocumento = value; FCodigoDocumento_Specified = true; }
  bool CodigoDocumento_Specified() const { return FCodigoDocumento_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  ::keldo::WSCargas::DadosBancarios2* DadosBancarios() const { return FDadosBancarios; }
  void SetDadosBancarios(::keldo::WSCargas::DadosBancarios2* value) { FDadosBancarios = value; FDadosBancarios_Specified = true; }
  bool DadosBancarios_Specified() const { return FDadosBancarios_Specified; }
  const std::string& Emails() const { return FEmails; }
  void SetEmails(const std::string& value) { FEmails = value; FEmails_Specified = true; }
  // Emails is one string. No splitting happens, so several addresses share one value, separated
  // however the caller chooses.
  bool Emails_Specified() const { return FEmails_Specified; }
  bool EmissaoDocumentosForaDoSistema() const { return FEmissaoDocumentosForaDoSistema; }
  void SetEmissaoDocumentosForaDoSistema(bool value) { FEmissaoDocumentosForaDoSistema = value; FEmissaoDocumentosForaDoSistema_Specified = true; }
  bool EmissaoDocumentosForaDoSistema_Specified() const { return FEmissaoDocumentosForaDoSistema_Specified; }
  ::keldo::WSCargas::Endereco2* Endereco() const { return FEndereco; }
  void SetEndereco(::keldo::WSCargas::Endereco2* value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  const std::string& IE() const { return FIE; }
  void SetIE(const std::string& value) { FIE = value; FIE_Specified = true; }
  bool IE_Specified() const { return FIE_Specified; }
  const std::string& InscricaoMunicipal() const { return FInscricaoMunicipal; }
  void SetInscricaoMunicipal(const std::string& value) { FInscricaoMunicipal = value; FInscricaoMunicipal_Specified = true; }
  bool InscricaoMunicipal_Specified() const { return FInscricaoMunicipal_Specified; }
  const std::string& InscricaoST() const { return FInscricaoST; }
  void SetInscricaoST(const std::string& value) { FInscricaoST = value; FInscricaoST_Specified = true; }
  // IE, InscricaoMunicipal and InscricaoST are three independent strings, each with its own flag.
  bool InscricaoST_Specified() const { return FInscricaoST_Specified; }
  bool LiberacaoParaPagamentoAutomatico() const { return FLiberacaoParaPagamentoAutomatico; }
  void SetLiberacaoParaPagamentoAutomatico(bool value) { FLiberacaoParaPagamentoAutomatico = value; FLiberacaoParaPagamentoAutomatico_Specified = true; }
  bool LiberacaoParaPagamentoAutomatico_Specified() const { return FLiberacaoParaPagamentoAutomatico_Specified; }
  const std::string& NomeFantasia() const { return FNomeFantasia; }
  void SetNomeFantasia(const std::string& value) { FNomeFantasia = value; FNomeFantasia_Specified = true; }
  bool NomeFantasia_Specified() const { return FNomeFantasia_Specified; }
  const std::string& RNTRC() const { return FRNTRC; }
  void SetRNTRC(const std::string& value) { FRNTRC = value; FRNTRC_Specified = true; }
  bool RNTRC_Specified() const { return FRNTRC_Specified; }
  const std::string& RazaoSocial() const { return FRazaoSocial; }
  void SetRazaoSocial(const std::string& value) { FRazaoSocial = value; FRazaoSocial_Specified = true; }
  // RazaoSocial and NomeFantasia are independent. Setting one does not fill the other.
  bool RazaoSocial_Specified() const { return FRazaoSocial_Specified; }
  ::keldo::WSCargas::RegimeTributario RegimeTributario() const { return FRegimeTributario; }
  void SetRegimeTributario(::keldo::WSCargas::RegimeTributario value) { FRegimeTributario = value; FRegimeTributario_Specified = true; }
  bool RegimeTributario_Specified() const { return FRegimeTributario_Specified; }
  bool SimplesNacional() const { return FSimplesNacional; }
  void SetSimplesNacional(bool value) { FSimplesNacional = value; FSimplesNacional_Specified = true; }
  // RegimeTributario and SimplesNacional are set separately, and nothing checks that they agree.
  bool SimplesNacional_Specified() const { return FSimplesNacional_Specified; }

 private:
  int FAtividade = 0;
  bool FAtividade_Specified = false;
  bool FAtivo = false;
  bool FAtivo_Specified = false;
  std::string FCNPJ;
  bool FCNPJ_Specified = false;
  ::keldo::WSCargas::Certificado2* FCertificado = nullptr;
  bool FCertificado_Specified = false;
  std::string FCodigoDocumento;
  bool FCodigoDocumento_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  ::keldo::WSCargas::DadosBancarios2* FDadosBancarios = nullptr;
  bool FDadosBancarios_Specified = false;
  std::string FEmails;
  bool FEmails_Specified = false;
  bool FEmissaoDocumentosForaDoSistema = false;
  bool FEmissaoDocumentosForaDoSistema_Specified = false;
  ::keldo::WSCargas::Endereco2* FEndereco = nullptr;
  bool FEndereco_Specified = false;
  std::string FIE;
  bool FIE_Specified = false;
  std::string FInscricaoMunicipal;
  bool FInscricaoMunicipal_Specified = false;
  std::string FInscricaoST;
  bool FInscricaoST_Specified = false;
  bool FLiberacaoParaPagamentoAutomatico = false;
  bool FLiberacaoParaPagamentoAutomatico_Specified = false;
  std::string FNomeFantasia;
  bool FNomeFantasia_Specified = false;
  std::string FRNTRC;
  bool FRNTRC_Specified = false;
  std::string FRazaoSocial;
  bool FRazaoSocial_Specified = false;
  ::keldo::WSCargas::RegimeTributario FRegimeTributario{};
  bool FRegimeTributario_Specified = false;
  bool FSimplesNacional = false;
  bool FSimplesNacional_Specified = false;
};

// Element alias of Empresa3. Veiculo4, Proprietario2 and NotaFiscal5 store Empresa3 pointers, so
// either fits.
class Empresa : public Empresa3 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Empresa; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Empresa; }
};

// GrupoPessoa of Dominio.ObjetosDeValor.Embarcador.Pessoas.
class GrupoPessoa2 : public ::keldo::TRemotable {
 public:
  // A default GrupoPessoa2 has two empty strings and two empty arrays, all unspecified.
  GrupoPessoa2() = default;
  // Declared because of the two arrays, ModelosVeiculares and TiposOperacaoes. This class holds no
  // single-object pointers.
  ~GrupoPessoa2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::GrupoPessoa2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::GrupoPessoa2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const ::keldo::WSCargas::ArrayOfModeloVeicular& ModelosVeiculares() const { return FModelosVeiculares; }
  // Takes the array by value and moves it in. Calling it with std::move avoids the copy, and the
  // old array is replaced whole.
  void SetModelosVeiculares(::keldo::WSCargas::ArrayOfModeloVeicular value) { FModelosVeiculares = std::move(value); FModelosVeiculares_Specified = true; }
  bool ModelosVeiculares_Specified() const { return FModelosVeiculares_Specified; }
  const ::keldo::WSCargas::ArrayOfTipoOperacao& TiposOperacaoes() const { return FTiposOperacaoes; }
  // TiposOperacaoes works the same way. The getter returns a const reference, so the array cannot
  // be edited in place.
  void SetTiposOperacaoes(::keldo::WSCargas::ArrayOfTipoOperacao value) { FTiposOperacaoes = std::move(value); FTiposOperacaoes_Specified = true; }
  bool TiposOperacaoes_Specified() const { return FTiposOperacaoes_Specified; }

 private:
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::ArrayOfModeloVeicular FModelosVeiculares;
  bool FModelosVeiculares_Specified = false;
  ::keldo::WSCargas::ArrayOfTipoOperacao FTiposOperacaoes;
  bool FTiposOperacaoes_Specified = false;
};

// Element alias of GrupoPessoa2. Pessoa2 and Veiculo4 store GrupoPessoa2 pointers, so either fits.
class GrupoPessoa : public GrupoPessoa2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::GrupoPessoa; }
  const ::keldo::TypeInfo& ClassType() const override { return info::GrupoPessoa; }
};

// Pessoa of Dominio.ObjetosDeValor.Embarcador.Pessoas.
class Pessoa2 : public ::keldo::TRemotable {
 public:
  // A default Pessoa2 has every bool false, ints 0, enums 0, strings empty and four null pointers,
  // with no element specified.
  Pessoa2() = default;
  // Declared for four pointers: DadosBancarios, Endereco, GrupoPessoa and MesoRegiao.
  ~Pessoa2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pessoa2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pessoa2; }
  bool IsStored(std::size_t property_index) const override;

  bool AdicionarComoOutroEndereco() const { return FAdicionarComoOutroEndereco; }
  void SetAdicionarComoOutroEndereco(bool value) { FAdicionarComoOutroEndereco = value; FAdicionarComoOutroEndereco_Specified = true; }
  bool AdicionarComoOutroEndereco_Specified() const { return FAdicionarComoOutroEndereco_Specified; }
  bool AtualizarEnderecoPessoa() const { return FAtualizarEnderecoPessoa; }
  void SetAtualizarEnderecoPessoa(bool value) { FAtualizarEnderecoPessoa = value; FAtualizarEnderecoPessoa_Specified = true; }
  // AdicionarComoOutroEndereco and AtualizarEnderecoPessoa are independent. Both can be true at
  // once, and nothing here rules that out.
  bool AtualizarEnderecoPessoa_Specified() const { return FAtualizarEnderecoPessoa_Specified; }
  const std::string& CNAE() const { return FCNAE; }
  void SetCNAE(const std::string& value) { FCNAE = value; FCNAE_Specified = true; }
  bool CNAE_Specified() const { return FCNAE_Specified; }
  const std::string& CPFCNPJ() const { return FCPFCNPJ; }
  void SetCPFCNPJ(const std::string& value) { FCPFCNPJ = value; FCPFCNPJ_Specified = true; }
  // CPFCNPJ is one string for either kind of document. Nothing compares its length with
  // TipoPessoa.
  bool CPFCNPJ_Specified() const { return FCPFCNPJ_Specified; }
  bool Cliente() const { return FCliente; }
  void SetCliente(bool value) { FCliente = value; FCliente_Specified = true; }
  bool Cliente_Specified() const { return FCliente_Specified; }
  bool ClienteExterior() const { return FClienteExterior; }
  void SetClienteExterior(bool value) { FClienteExterior = value; FClienteExterior_Specified = true; }
  // Cliente, ClienteExterior and Fornecedor are independent bools, so a person can carry any
  // combination of them.
  bool ClienteExterior_Specified() const { return FClienteExterior_Specified; }
  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  // Codigo is a string here but an int in CentroResultado3 and Equipamento2. Values do not convert
  // automatically.
  bool Codigo_Specified() const { return FCodigo_Specified; }
  int CodigoAtividade() const { return FCodigoAtividade; }
  void SetCodigoAtividade(int value) { FCodigoAtividade = value; FCodigoAtividade_Specified = true; }
  bool CodigoAtividade_Specified() const { return FCodigoAtividade_Specified; }
  const std::string& CodigoCategoria() const { return FCodigoCategoria; }
  void SetCodigoCategoria(const std::string& value) { FCodigoCategoria = value; FCodigoCategoria_Specified = true; }
  bool CodigoCategoria_Specified() const { return FCodigoCategoria_Specified; }
  const std::string& CodigoDocumento() const { return FCodigoDocumento; }
  void SetCodigoDocumento(const std::string& value) { FCodigoDocumento = value; FCodigoDocumento_Specified = true; }
  bool CodigoDocumento_Specified() const { return FCodigoDocumento_Specified; }
  const std::string& CodigoDocumentoFornecedor() const { return FCodigoDocumentoFornecedor; }
  void SetCodigoDocumentoFornecedor(const std::string& value) { FCodigoDocumentoFornecedor = value; FCodigoDocumentoFornecedor_Specified = true; }
  bool CodigoDocumentoFornecedor_Specified() const { return FCodigoDocumentoFornecedor_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  // CodigoIntegracao is separate from Codigo, CodigoDocumento and CodigoDocumentoFornecedor. Each
  // has its own flag.
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  ::keldo::WSCargas::DadosBancarios2* DadosBancarios() const { return FDadosBancarios; }
  void SetDadosBancarios(::keldo::WSCargas::DadosBancarios2* value) { FDadosBancarios = value; FDadosBancarios_Specified = true; }
  // DadosBancarios2 may itself name a Pessoa2 as account holder. Passing this same Pessoa2 there
  // would make the object reachable from itself.
  bool DadosBancarios_Specified() const { return FDadosBancarios_Specified; }
  const std::string& Email() const { return FEmail; }
  void SetEmail(const std::string& value) { FEmail = value; FEmail_Specified = true; }
  bool Email_Specified() const { return FEmail_Specified; }
  const std::string& EmailFatura() const { return FEmailFatura; }
  void SetEmailFatura(const std::string& value) { FEmailFatura = value; FEmailFatura_Specified = true; }
  // Email and EmailFatura are separate strings. Setting one never fills the other.
  bool EmailFatura_Specified() const { return FEmailFatura_Specified; }
  ::keldo::WSCargas::Endereco2* Endereco() const { return FEndereco; }
  void SetEndereco(::keldo::WSCargas::Endereco2* value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  bool ExigeAgendamento() const { return FExigeAgendamento; }
  void SetExigeAgendamento(bool value) { FExigeAgendamento = value; FExigeAgendamento_Specified = true; }
  bool ExigeAgendamento_Specified() const { return FExigeAgendamento_Specified; }
  bool ExigirNumeroControleCliente() const { return FExigirNumeroControleCliente; }
  void SetExigirNumeroControleCliente(bool value) { FExigirNumeroControleCliente = value; FExigirNumeroControleCliente_Specified = true; }
  bool ExigirNumeroControleCliente_Specified() const { return FExigirNumeroControleCliente_Specified; }
  bool ExigirNumeroNumeroReferenciaCliente() const { return FExigirNumeroNumeroReferenciaCliente; }
  void SetExigirNumeroNumeroReferenciaCliente(bool value) { FExigirNumeroNumeroReferenciaCliente = value; FExigirNumeroNumeroReferenciaCliente_Specified = true; }
  bool ExigirNumeroNumeroReferenciaCliente_Specified() const { return FExigirNumeroNumeroReferenciaCliente_Specified; }
  bool Fornecedor() const { return FFornecedor; }
  void SetFornecedor(bool value) { FFornecedor = value; FFornecedor_Specified = true; }
  bool Fornecedor_Specified() const { return FFornecedor_Specified; }
  bool GerarCIOT() const { return FGerarCIOT; }
  void SetGerarCIOT(bool value) { FGerarCIOT = value; FGerarCIOT_Specified = true; }
  // GerarCIOT stands apart from NumeroCartaoCIOT, TipoFavorecidoCIOT and TipoPagamentoCIOT.
  // Nothing requires the others to be set when it is true.
  bool GerarCIOT_Specified() const { return FGerarCIOT_Specified; }
  ::keldo::WSCargas::GrupoPessoa2* GrupoPessoa() const { return FGrupoPessoa; }
  void SetGrupoPessoa(::keldo::WSCargas::GrupoPessoa2* value) { FGrupoPessoa = value; FGrupoPessoa_Specified = true; }
  bool GrupoPessoa_Specified() const { return FGrupoPessoa_Specified; }
  const std::string& IM() const { return FIM; }
  void SetIM(const std::string& value) { FIM = value; FIM_Specified = true; }
  bool IM_Specified() const { return FIM_Specified; }
  bool InativarCliente() const { return FInativarCliente; }
  void SetInativarCliente(bool value) { FInativarCliente = value; FInativarCliente_Specified = true; }
  bool InativarCliente_Specified() const { return FInativarCliente_Specified; }
  ::keldo::WSCargas::IndicadorIE IndicadorIE() const { return FIndicadorIE; }
  void SetIndicadorIE(::keldo::WSCargas::IndicadorIE value) { FIndicadorIE = value; FIndicadorIE_Specified = true; }
  // IndicadorIE is an enum, while RGIE is a string. The two are independent.
  bool IndicadorIE_Specified() const { return FIndicadorIE_Specified; }
  ::keldo::WSCargas::MesoRegiao2* MesoRegiao() const { return FMesoRegiao; }
  void SetMesoRegiao(::keldo::WSCargas::MesoRegiao2* value) { FMesoRegiao = value; FMesoRegiao_Specified = true; }
  // MesoRegiao is held by pointer and should belong to this person alone.
  bool MesoRegiao_Specified() const { return FMesoRegiao_Specified; }
  bool NaoEObrigatorioInformarNfeNaColeta() const { return FNaoEObrigatorioInformarNfeNaColeta; }
  void SetNaoEObrigatorioInformarNfeNaColeta(bool value) { FNaoEObrigatorioInformarNfeNaColeta = value; FNaoEObrigatorioInformarNfeNaColeta_Specified = true; }
  bool NaoEObrigatorioInformarNfeNaColeta_Specified() const { return FNaoEObrigatorioInformarNfeNaColeta_Specified; }
  bool NaoEnviarParaDocsys() const { return FNaoEnviarParaDocsys; }
  void SetNaoEnviarParaDocsys(bool value) { FNaoEnviarParaDocsys = value; FNaoEnviarParaDocsys_Specified = true; }
  bool NaoEnviarParaDocsys_Specified() const { return FNaoEnviarParaDocsys_Specified; }
  bool NaoExigePreenchimentoDeChecklistEntrega() const { return FNaoExigePreenchimentoDeChecklistEntrega; }
  void SetNaoExigePreenchimentoDeChecklistEntrega(bool value) { FNaoExigePreenchimentoDeChecklistEntrega = value; FNaoExigePreenchimentoDeChecklistEntrega_Specified = true; }
  // These bools carry negated names, so true states the negative. Their default false,
  // unspecified, means only that nothing was said.
  bool NaoExigePreenchimentoDeChecklistEntrega_Specified() const { return FNaoExigePreenchimentoDeChecklistEntrega_Specified; }
  const std::string& NomeFantasia() const { return FNomeFantasia; }
  void SetNomeFantasia(const std::string& value) { FNomeFantasia = value; FNomeFantasia_Specified = true; }
  bool NomeFantasia_Specified() const { return FNomeFantasia_Specified; }
  const std::string& NumeroCUITRUIT() const { return FNumeroCUITRUIT; }
  void SetNumeroCUITRUIT(const std::string& value) { FNumeroCUITRUIT = value; FNumeroCUITRUIT_Specified = true; }
  bool NumeroCUITRUIT_Specified() const { return FNumeroCUITRUIT_Specified; }
  const std::string& NumeroCartaoCIOT() const { return FNumeroCartaoCIOT; }
  void SetNumeroCartaoCIOT(const std::string& value) { FNumeroCartaoCIOT = value; FNumeroCartaoCIOT_Specified = true; }
  // NumeroCartaoCIOT is text with no format check.
  bool NumeroCartaoCIOT_Specified() const { return FNumeroCartaoCIOT_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  ::keldo::WSCargas::ParametroRateioFormula ParametroRateioFormulaExclusivo() const { return FParametroRateioFormulaExclusivo; }
  void SetParametroRateioFormulaExclusivo(::keldo::WSCargas::ParametroRateioFormula value) { FParametroRateioFormulaExclusivo = value; FParametroRateioFormulaExclusivo_Specified = true; }
  // ParametroRateioFormulaExclusivo starts at 0 like other enum fields. Read it with its flag.
  bool ParametroRateioFormulaExclusivo_Specified() const { return FParametroRateioFormulaExclusivo_Specified; }
  const std::string& RGIE() const { return FRGIE; }
  void SetRGIE(const std::string& value) { FRGIE = value; FRGIE_Specified = true; }
  bool RGIE_Specified() const { return FRGIE_Specified; }
  const std::string& RNTRC() const { return FRNTRC; }
  void SetRNTRC(const std::string& value) { FRNTRC = value; FRNTRC_Specified = true; }
  bool RNTRC_Specified() const { return FRNTRC_Specified; }
  int RaioEmMetros() const { return FRaioEmMetros; }
  void SetRaioEmMetros(int value) { FRaioEmMetros = value; FRaioEmMetros_Specified = true; }
  // RaioEmMetros is an int with no range check, so 0 and negative values are accepted.
  bool RaioEmMetros_Specified() const { return FRaioEmMetros_Specified; }
  const std::string& RazaoSocial() const { return FRazaoSocial; }
  void SetRazaoSocial(const std::string& value) { FRazaoSocial = value; FRazaoSocial_Specified = true; }
  bool RazaoSocial_Specified() const { return FRazaoSocial_Specified; }
  ::keldo::WSCargas::RegimeTributario RegimeTributario() const { return FRegimeTributario; }
  void SetRegimeTributario(::keldo::WSCargas::RegimeTributario value) { FRegimeTributario = value; FRegimeTributario_Specified = true; }
  bool RegimeTributario_Specified() const { return FRegimeTributario_Specified; }
  ::keldo::WSCargas::TipoEmissaoCTeDocumentos TipoEmissaoCTeDocumentosExclusivo() const { return FTipoEmissaoCTeDocumentosExclusivo; }
  void SetTipoEmissaoCTeDocumentosExclusivo(::keldo::WSCargas::TipoEmissaoCTeDocumentos value) { FTipoEmissaoCTeDocumentosExclusivo = value; FTipoEmissaoCTeDocumentosExclusivo_Specified = true; }
  // TipoEmissaoCTeDocumentosExclusivo starts at 0. Its flag tells a deliberate choice from the
  // default.
  bool TipoEmissaoCTeDocumentosExclusivo_Specified() const { return FTipoEmissaoCTeDocumentosExclusivo_Specified; }
  ::keldo::WSCargas::TipoFavorecidoCIOT TipoFavorecidoCIOT() const { return FTipoFavorecidoCIOT; }
  void SetTipoFavorecidoCIOT(::keldo::WSCargas::TipoFavorecidoCIOT value) { FTipoFavorecidoCIOT = value; FTipoFavorecidoCIOT_Specified = true; }
  bool TipoFavorecidoCIOT_Specified() const { return FTipoFavorecidoCIOT_Specified; }
  ::keldo::WSCargas::TipoPagamentoCIOT TipoPagamentoCIOT() const { return FTipoPagamentoCIOT; }
  void SetTipoPagamentoCIOT(::keldo::WSCargas::TipoPagamentoCIOT value) { FTipoPagamentoCIOT = value; FTipoPagamentoCIOT_Specified = true; }
  bool TipoPagamentoCIOT_Specified() const { return FTipoPagamentoCIOT_Specified; }
  ::keldo::WSCargas::TipoPessoa TipoPessoa() const { return FTipoPessoa; }
  void SetTipoPessoa(::keldo::WSCargas::TipoPessoa value) { FTipoPessoa = value; FTipoPessoa_Specified = true; }
  // TipoPessoa is independent of CPFCNPJ. Setting one does not check or change the other.
  bool TipoPessoa_Specified() const { return FTipoPessoa_Specified; }

 private:
  bool FAdicionarComoOutroEndereco = false;
  bool FAdicionarComoOutroEndereco_Specified = false;
  bool FAtualizarEnderecoPessoa = false;
  bool FAtualizarEnderecoPessoa_Specified = false;
  std::string FCNAE;
  bool FCNAE_Specified = false;
  std::string FCPFCNPJ;
  bool FCPFCNPJ_Specified = false;
  bool FCliente = false;
  bool FCliente_Specified = false;
  bool FClienteExterior = false;
  bool FClienteExterior_Specified = false;
  std::string FCodigo;
  bool FCodigo_Specified = false;
  int FCodigoAtividade = 0;
  bool FCodigoAtividade_Specified = false;
  std::string FCodigoCategoria;
  bool FCodigoCategoria_Specified = false;
  std::string FCodigoDocumento;
  bool FCodigoDocumento_Specified = false;
  std::string FCodigoDocumentoFornecedor;
  bool FCodigoDocumentoFornecedor_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  ::keldo::WSCargas::DadosBancarios2* FDadosBancarios = nullptr;
  bool FDadosBancarios_Specified = false;
  std::string FEmail;
  bool FEmail_Specified = false;
  std::string FEmailFatura;
  bool FEmailFatura_Specified = false;
  ::keldo::WSCargas::Endereco2* FEndereco = nullptr;
  bool FEndereco_Specified = false;
  bool FExigeAgendamento = false;
  bool FExigeAgendamento_Specified = false;
  bool FExigirNumeroControleCliente = false;
  bool FExigirNumeroControleCliente_Specified = false;
  bool FExigirNumeroNumeroReferenciaCliente = false;
  bool FExigirNumeroNumeroReferenciaCliente_Specified = false;
  bool FFornecedor = false;
  bool FFornecedor_Specified = false;
  bool FGerarCIOT = false;
  bool FGerarCIOT_Specified = false;
  ::keldo::WSCargas::GrupoPessoa2* FGrupoPessoa = nullptr;
  bool FGrupoPessoa_Specified = false;
  std::string FIM;
  bool FIM_Specified = false;
  bool FInativarCliente = false;
  bool FInativarCliente_Specified = false;
  ::keldo::WSCargas::IndicadorIE FIndicadorIE{};
  bool FIndicadorIE_Specified = false;
  ::keldo::WSCargas::MesoRegiao2* FMesoRegiao = nullptr;
  bool FMesoRegiao_Specified = false;
  bool FNaoEObrigatorioInformarNfeNaColeta = false;
  bool FNaoEObrigatorioInformarNfeNaColeta_Specified = false;
  bool FNaoEnviarParaDocsys = false;
  bool FNaoEnviarParaDocsys_Specified = false;
  bool FNaoExigePreenchimentoDeChecklistEntrega = false;
  bool FNaoExigePreenchimentoDeChecklistEntrega_Specified = false;
  std::string FNomeFantasia;
  bool FNomeFantasia_Specified = false;
  std::string FNumeroCUITRUIT;
  bool FNumeroCUITRUIT_Specified = false;
  std::string FNumeroCartaoCIOT;
  bool FNumeroCartaoCIOT_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  ::keldo::WSCargas::ParametroRateioFormula FParametroRateioFormulaExclusivo{};
  bool FParametroRateioFormulaExclusivo_Specified = false;
  std::string FRGIE;
  bool FRGIE_Specified = false;
  std::string FRNTRC;
  bool FRNTRC_Specified = false;
  int FRaioEmMetros = 0;
  bool FRaioEmMetros_Specified = false;
  std::string FRazaoSocial;
  bool FRazaoSocial_Specified = false;
  ::keldo::WSCargas::RegimeTributario FRegimeTributario{};
  bool FRegimeTributario_Specified = false;
  ::keldo::WSCargas::TipoEmissaoCTeDocumentos FTipoEmissaoCTeDocumentosExclusivo{};
  bool FTipoEmissaoCTeDocumentosExclusivo_Specified = false;
  ::keldo::WSCargas::TipoFavorecidoCIOT FTipoFavorecidoCIOT{};
  bool FTipoFavorecidoCIOT_Specified = false;
  ::keldo::WSCargas::TipoPagamentoCIOT FTipoPagamentoCIOT{};
  bool FTipoPagamentoCIOT_Specified = false;
  ::keldo::WSCargas::TipoPessoa FTipoPessoa{};
  bool FTipoPessoa_Specified = false;
};

// Element alias of Pessoa2. Every field in this file typed Pessoa2 can hold it.
class Pessoa : public Pessoa2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pessoa; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pessoa; }
};

// EnderecoProduto of Dominio.ObjetosDeValor.Embarcador.Produtos.
class EnderecoProduto2 : public ::keldo::TRemotable {
 public:
  // A default EnderecoProduto2 has two empty strings, a null Filial and NivelPrioridade 0.
  EnderecoProduto2() = default;
  // Declared for the single pointer, Filial.
  ~EnderecoProduto2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::EnderecoProduto2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EnderecoProduto2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::Filial4* Filial() const { return FFilial; }
  void SetFilial(::keldo::WSCargas::Filial4* value) { FFilial = value; FFilial_Specified = true; }
  // Filial4 carries its own Endereco2, so one EnderecoProduto2 can reach a branch and that
  // branch's address.
  bool Filial_Specified() const { return FFilial_Specified; }
  int NivelPrioridade() const { return FNivelPrioridade; }
  void SetNivelPrioridade(int value) { FNivelPrioridade = value; FNivelPrioridade_Specified = true; }
  // NivelPrioridade is an int with no range check. 0 is both the default and a valid setting.
  bool NivelPrioridade_Specified() const { return FNivelPrioridade_Specified; }

 private:
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::Filial4* FFilial = nullptr;
  bool FFilial_Specified = false;
  int FNivelPrioridade = 0;
  bool FNivelPrioridade_Specified = false;
};

// Element alias of EnderecoProduto2; it adds nothing.
class EnderecoProduto : public EnderecoProduto2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::EnderecoProduto; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EnderecoProduto; }
};

// PerfilAcesso of Dominio.ObjetosDeValor.Embarcador.Usuarios.
class PerfilAcesso2 : public ::keldo::TRemotable {
 public:
  // Five strings and an int, with no pointers, so no destructor.
  PerfilAcesso2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PerfilAcesso2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PerfilAcesso2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const std::string& HorarioFinalAcesso() const { return FHorarioFinalAcesso; }
  void SetHorarioFinalAcesso(const std::string& value) { FHorarioFinalAcesso = value; FHorarioFinalAcesso_Specified = true; }
  bool HorarioFinalAcesso_Specified() const { return FHorarioFinalAcesso_Specified; }
  const std::string& HorarioInicioAcesso() const { return FHorarioInicioAcesso; }
  void SetHorarioInicioAcesso(const std::string& value) { FHorarioInicioAcesso = value; FHorarioInicioAcesso_Specified = true; }
  // HorarioInicioAcesso and HorarioFinalAcesso are text. They are not parsed, and no check ensures
  // the start comes before the end.
  bool HorarioInicioAcesso_Specified() const { return FHorarioInicioAcesso_Specified; }
  int Protocolo() const { return FProtocolo; }
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  // Protocolo is an int here, as in Canhoto2 and NotaFiscal5.
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  const std::string& Situacao() const { return FSituacao; }
  void SetSituacao(const std::string& value) { FSituacao = value; FSituacao_Specified = true; }
  // Situacao is a string here, not an enum as in other types. Any text is accepted.
  bool Situacao_Specified() const { return FSituacao_Specified; }

 private:
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  std::string FHorarioFinalAcesso;
  bool FHorarioFinalAcesso_Specified = false;
  std::string FHorarioInicioAcesso;
  bool FHorarioInicioAcesso_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
  std::string FSituacao;
  bool FSituacao_Specified = false;
};

// Element alias of PerfilAcesso2; it differs only in the TypeInfo it reports.
class PerfilAcesso : public PerfilAcesso2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PerfilAcesso; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PerfilAcesso; }
};

}  // namespace keldo::WSCargas
