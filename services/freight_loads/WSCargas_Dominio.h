// Data contracts of the root and CTe namespaces.
// Each XML type is a type class (its elements as properties in wire order,
// each optional element with its specified flag, set by the setter and
// never cleared) and an element alias that adds nothing. A setter frees
// nothing; the destructor frees the owned objects and the items of owned
// arrays. Generated from the contract tables, now maintained here.
#pragma once

#include "services/freight_loads/WSCargas_Types.h"

namespace keldo::WSCargas {

// Cliente of Dominio.ObjetosDeValor.
class Cliente2 : public ::keldo::TRemotable {
 public:
  // Default construction leaves every value at its default and every specified flag false, so
  // IsStored reports false for all 46 indices until a setter runs.
  Cliente2() = default;
  // Declared because the type owns the items of Subareas; the definition frees them.
  ~Cliente2() override;
  // ClassInfo answers for the static type and ClassType for the dynamic one. The alias Cliente
  // overrides both, so a Cliente seen through a Cliente2 pointer still reports info::Cliente.
  static const ::keldo::TypeInfo& ClassInfo() { return info::Cliente2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Cliente2; }
  // Takes a row position in kCliente2Properties. Example: IsStored(5) returns FCidades_Specified,
  // matching the Cidades row at position 5.
  bool IsStored(std::size_t property_index) const override;

  // Each element follows this triple of getter, setter and flag query. The getter returns a
  // reference to the member itself, so it shows later SetArea values and is valid only while the
  // object lives.
  const std::string& Area() const { return FArea; }
  // Copies the value and sets the flag. Assigning a value equal to the default still sets it, so a
  // stored default and an absent element stay distinguishable through Area_Specified.
  void SetArea(const std::string& value) { FArea = value; FArea_Specified = true; }
  // The flag that IsStored case 0 returns.
  bool Area_Specified() const { return FArea_Specified; }
  const std::string& Bairro() const { return FBairro; }
  void SetBairro(const std::string& value) { FBairro = value; FBairro_Specified = true; }
  bool Bairro_Specified() const { return FBairro_Specified; }
  const std::string& CEP() const { return FCEP; }
  void SetCEP(const std::string& value) { FCEP = value; FCEP_Specified = true; }
  bool CEP_Specified() const { return FCEP_Specified; }
  const std::string& CPFCNPJ() const { return FCPFCNPJ; }
  void SetCPFCNPJ(const std::string& value) { FCPFCNPJ = value; FCPFCNPJ_Specified = true; }
  bool CPFCNPJ_Specified() const { return FCPFCNPJ_Specified; }
  const std::string& Cidade() const { return FCidade; }
  void SetCidade(const std::string& value) { FCidade = value; FCidade_Specified = true; }
  bool Cidade_Specified() const { return FCidade_Specified; }
  // Returned by const reference only. A caller that wants to change the array must copy it and
  // hand it back through SetCidades.
  const ::keldo::WSCargas::ArrayOfanyType& Cidades() const { return FCidades; }
  // Taken by value and moved in, so a caller can pass an rvalue and avoid a copy; the previous
  // contents are replaced by the move assignment.
  void SetCidades(::keldo::WSCargas::ArrayOfanyType value) { FCidades = std::move(value); FCidades_Specified = true; }
  bool Cidades_Specified() const { return FCidades_Specified; }
  const std::string& ClassificacaoPessoaCor() const { return FClassificacaoPessoaCor; }
  void SetClassificacaoPessoaCor(const std::string& value) { FClassificacaoPessoaCor = value; FClassificacaoPessoaCor_Specified = true; }
  bool ClassificacaoPessoaCor_Specified() const { return FClassificacaoPessoaCor_Specified; }
  // Codigo is a double here, matching the kDouble row, while the Codigo of Filial3, Localidade2
  // and Motorista5 is an int.
  double Codigo() const { return FCodigo; }
  // Setting 0 still marks Codigo, so a zero code and an absent one differ only by
  // Codigo_Specified.
  void SetCodigo(double value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  // CodigoAtividade and CodigoPais are int elements that read 0 until set.
  int CodigoAtividade() const { return FCodigoAtividade; }
  void SetCodigoAtividade(int value) { FCodigoAtividade = value; FCodigoAtividade_Specified = true; }
  bool CodigoAtividade_Specified() const { return FCodigoAtividade_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  int CodigoPais() const { return FCodigoPais; }
  void SetCodigoPais(int value) { FCodigoPais = value; FCodigoPais_Specified = true; }
  bool CodigoPais_Specified() const { return FCodigoPais_Specified; }
  const std::string& Complemento() const { return FComplemento; }
  void SetComplemento(const std::string& value) { FComplemento = value; FComplemento_Specified = true; }
  bool Complemento_Specified() const { return FComplemento_Specified; }
  // DataCadastro is held as text; this class neither parses nor checks it, and stores whatever
  // string is set.
  const std::string& DataCadastro() const { return FDataCadastro; }
  void SetDataCadastro(const std::string& value) { FDataCadastro = value; FDataCadastro_Specified = true; }
  bool DataCadastro_Specified() const { return FDataCadastro_Specified; }
  const std::string& DescricaoAtividade() const { return FDescricaoAtividade; }
  void SetDescricaoAtividade(const std::string& value) { FDescricaoAtividade = value; FDescricaoAtividade_Specified = true; }
  bool DescricaoAtividade_Specified() const { return FDescricaoAtividade_Specified; }
  const std::string& DescricaoPais() const { return FDescricaoPais; }
  void SetDescricaoPais(const std::string& value) { FDescricaoPais = value; FDescricaoPais_Specified = true; }
  bool DescricaoPais_Specified() const { return FDescricaoPais_Specified; }
  // Emails and the three related email strings are independent elements, and setting one marks
  // only its own flag.
  const std::string& Emails() const { return FEmails; }
  void SetEmails(const std::string& value) { FEmails = value; FEmails_Specified = true; }
  bool Emails_Specified() const { return FEmails_Specified; }
  const std::string& EmailsContador() const { return FEmailsContador; }
  void SetEmailsContador(const std::string& value) { FEmailsContador = value; FEmailsContador_Specified = true; }
  bool EmailsContador_Specified() const { return FEmailsContador_Specified; }
  const std::string& EmailsContato() const { return FEmailsContato; }
  void SetEmailsContato(const std::string& value) { FEmailsContato = value; FEmailsContato_Specified = true; }
  bool EmailsContato_Specified() const { return FEmailsContato_Specified; }
  const std::string& EmailsTransportador() const { return FEmailsTransportador; }
  void SetEmailsTransportador(const std::string& value) { FEmailsTransportador = value; FEmailsTransportador_Specified = true; }
  bool EmailsTransportador_Specified() const { return FEmailsTransportador_Specified; }
  const std::string& Endereco() const { return FEndereco; }
  void SetEndereco(const std::string& value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  // For boolean elements the value and the flag are separate. Exportacao() is false both when
  // unset and when set to false, and Exportacao_Specified tells the two apart.
  bool Exportacao() const { return FExportacao; }
  void SetExportacao(bool value) { FExportacao = value; FExportacao_Specified = true; }
  bool Exportacao_Specified() const { return FExportacao_Specified; }
  const std::string& IM() const { return FIM; }
  void SetIM(const std::string& value) { FIM = value; FIM_Specified = true; }
  bool IM_Specified() const { return FIM_Specified; }
  const std::string& InscricaoSuframa() const { return FInscricaoSuframa; }
  void SetInscricaoSuframa(const std::string& value) { FInscricaoSuframa = value; FInscricaoSuframa_Specified = true; }
  bool InscricaoSuframa_Specified() const { return FInscricaoSuframa_Specified; }
  // Latitude and Longitude read 0 until set, so check their flags before treating 0 as a value
  // that was given.
  double Latitude() const { return FLatitude; }
  void SetLatitude(double value) { FLatitude = value; FLatitude_Specified = true; }
  bool Latitude_Specified() const { return FLatitude_Specified; }
  // Localidade here is an int element. Inside Cliente2 this member name hides any type called
  // Localidade, so such a type would need its namespace qualifier within the class.
  int Localidade() const { return FLocalidade; }
  void SetLocalidade(int value) { FLocalidade = value; FLocalidade_Specified = true; }
  bool Localidade_Specified() const { return FLocalidade_Specified; }
  double Longitude() const { return FLongitude; }
  void SetLongitude(double value) { FLongitude = value; FLongitude_Specified = true; }
  bool Longitude_Specified() const { return FLongitude_Specified; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }
  const std::string& NomeFantasia() const { return FNomeFantasia; }
  void SetNomeFantasia(const std::string& value) { FNomeFantasia = value; FNomeFantasia_Specified = true; }
  bool NomeFantasia_Specified() const { return FNomeFantasia_Specified; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroDocumentoExportacao() const { return FNumeroDocumentoExportacao; }
  void SetNumeroDocumentoExportacao(const std::string& value) { FNumeroDocumentoExportacao = value; FNumeroDocumentoExportacao_Specified = true; }
  bool NumeroDocumentoExportacao_Specified() const { return FNumeroDocumentoExportacao_Specified; }
  // PontoTransbordo, SalvarEndereco and the StatusEmails booleans follow the same rule: read the
  // flag to tell an unset element from false.
  bool PontoTransbordo() const { return FPontoTransbordo; }
  void SetPontoTransbordo(bool value) { FPontoTransbordo = value; FPontoTransbordo_Specified = true; }
  bool PontoTransbordo_Specified() const { return FPontoTransbordo_Specified; }
  const std::string& RGIE() const { return FRGIE; }
  void SetRGIE(const std::string& value) { FRGIE = value; FRGIE_Specified = true; }
  bool RGIE_Specified() const { return FRGIE_Specified; }
  int Raio() const { return FRaio; }
  // Raio is an int element that reads 0 until set; nothing here bounds its value.
  void SetRaio(int value) { FRaio = value; FRaio_Specified = true; }
  bool Raio_Specified() const { return FRaio_Specified; }
  const std::string& RazaoSocial() const { return FRazaoSocial; }
  void SetRazaoSocial(const std::string& value) { FRazaoSocial = value; FRazaoSocial_Specified = true; }
  bool RazaoSocial_Specified() const { return FRazaoSocial_Specified; }
  bool SalvarEndereco() const { return FSalvarEndereco; }
  void SetSalvarEndereco(bool value) { FSalvarEndereco = value; FSalvarEndereco_Specified = true; }
  bool SalvarEndereco_Specified() const { return FSalvarEndereco_Specified; }
  const std::string& SiglaPais() const { return FSiglaPais; }
  void SetSiglaPais(const std::string& value) { FSiglaPais = value; FSiglaPais_Specified = true; }
  bool SiglaPais_Specified() const { return FSiglaPais_Specified; }
  bool StatusEmails() const { return FStatusEmails; }
  void SetStatusEmails(bool value) { FStatusEmails = value; FStatusEmails_Specified = true; }
  bool StatusEmails_Specified() const { return FStatusEmails_Specified; }
  bool StatusEmailsContador() const { return FStatusEmailsContador; }
  void SetStatusEmailsContador(bool value) { FStatusEmailsContador = value; FStatusEmailsContador_Specified = true; }
  bool StatusEmailsContador_Specified() const { return FStatusEmailsContador_Specified; }
  bool StatusEmailsContato() const { return FStatusEmailsContato; }
  void SetStatusEmailsContato(bool value) { FStatusEmailsContato = value; FStatusEmailsContato_Specified = true; }
  bool StatusEmailsContato_Specified() const { return FStatusEmailsContato_Specified; }
  bool StatusEmailsTransportador() const { return FStatusEmailsTransportador; }
  void SetStatusEmailsTransportador(bool value) { FStatusEmailsTransportador = value; FStatusEmailsTransportador_Specified = true; }
  bool StatusEmailsTransportador_Specified() const { return FStatusEmailsTransportador_Specified; }
  // Returns the array by const reference; its items stay owned by this object.
  const ::keldo::WSCargas::ArrayOfSubareaCliente& Subareas() const { return FSubareas; }
  // The items of the array moved in become owned by this object and are freed by ~Cliente2. The
  // caller must not free them or give the same items to another owner.
  void SetSubareas(::keldo::WSCargas::ArrayOfSubareaCliente value) { FSubareas = std::move(value); FSubareas_Specified = true; }
  bool Subareas_Specified() const { return FSubareas_Specified; }
  const std::string& Telefone1() const { return FTelefone1; }
  void SetTelefone1(const std::string& value) { FTelefone1 = value; FTelefone1_Specified = true; }
  bool Telefone1_Specified() const { return FTelefone1_Specified; }
  const std::string& Telefone2() const { return FTelefone2; }
  void SetTelefone2(const std::string& value) { FTelefone2 = value; FTelefone2_Specified = true; }
  bool Telefone2_Specified() const { return FTelefone2_Specified; }
  // Tipo is free text, distinct from the TipoArea enumeration below; each has its own flag.
  const std::string& Tipo() const { return FTipo; }
  void SetTipo(const std::string& value) { FTipo = value; FTipo_Specified = true; }
  bool Tipo_Specified() const { return FTipo_Specified; }
  ::keldo::WSCargas::TipoArea TipoArea() const { return FTipoArea; }
  // TipoArea is an enumeration taken by value. FTipoArea starts value-initialized, and TipoArea()
  // returns that until a setter runs, so read the flag first.
  void SetTipoArea(::keldo::WSCargas::TipoArea value) { FTipoArea = value; FTipoArea_Specified = true; }
  bool TipoArea_Specified() const { return FTipoArea_Specified; }
  // UF is the last element and matches index 45, the highest case in IsStored.
  const std::string& UF() const { return FUF; }
  void SetUF(const std::string& value) { FUF = value; FUF_Specified = true; }
  bool UF_Specified() const { return FUF_Specified; }

 private:
  // Every member is paired with a _Specified flag that starts false, and the pairs are declared in
  // the same order as the property rows.
  std::string FArea;
  bool FArea_Specified = false;
  std::string FBairro;
  bool FBairro_Specified = false;
  std::string FCEP;
  bool FCEP_Specified = false;
  std::string FCPFCNPJ;
  bool FCPFCNPJ_Specified = false;
  std::string FCidade;
  bool FCidade_Specified = false;
  ::keldo::WSCargas::ArrayOfanyType FCidades;
  bool FCidades_Specified = false;
  std::string FClassificacaoPessoaCor;
  bool FClassificacaoPessoaCor_Specified = false;
  // Scalar members start at 0 or false, so an unset element reads a defined value.
  double FCodigo = 0;
  bool FCodigo_Specified = false;
  int FCodigoAtividade = 0;
  bool FCodigoAtividade_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  int FCodigoPais = 0;
  bool FCodigoPais_Specified = false;
  std::string FComplemento;
  bool FComplemento_Specified = false;
  std::string FDataCadastro;
  bool FDataCadastro_Specified = false;
  std::string FDescricaoAtividade;
  bool FDescricaoAtividade_Specified = false;
  std::string FDescricaoPais;
  bool FDescricaoPais_Specified = false;
  std::string FEmails;
  bool FEmails_Specified = false;
  std::string FEmailsContador;
  bool FEmailsContador_Specified = false;
  std::string FEmailsContato;
  bool FEmailsContato_Specified = false;
  std::string FEmailsTransportador;
  bool FEmailsTransportador_Specified = false;
  std::string FEndereco;
  bool FEndereco_Specified = false;
  bool FExportacao = false;
  bool FExportacao_Specified = false;
  std::string FIM;
  bool FIM_Specified = false;
  std::string FInscricaoSuframa;
  bool FInscricaoSuframa_Specified = false;
  double FLatitude = 0;
  bool FLatitude_Specified = false;
  int FLocalidade = 0;
  bool FLocalidade_Specified = false;
  double FLongitude = 0;
  bool FLongitude_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
  std::string FNomeFantasia;
  bool FNomeFantasia_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  std::string FNumeroDocumentoExportacao;
  bool FNumeroDocumentoExportacao_Specified = false;
  bool FPontoTransbordo = false;
  bool FPontoTransbordo_Specified = false;
  std::string FRGIE;
  bool FRGIE_Specified = false;
  int FRaio = 0;
  bool FRaio_Specified = false;
  std::string FRazaoSocial;
  bool FRazaoSocial_Specified = false;
  bool FSalvarEndereco = false;
  bool FSalvarEndereco_Specified = false;
  std::string FSiglaPais;
  bool FSiglaPais_Specified = false;
  bool FStatusEmails = false;
  bool FStatusEmails_Specified = false;
  bool FStatusEmailsContador = false;
  bool FStatusEmailsContador_Specified = false;
  bool FStatusEmailsContato = false;
  bool FStatusEmailsContato_Specified = false;
  bool FStatusEmailsTransportador = false;
  bool FStatusEmailsTransportador_Specified = false;
  ::keldo::WSCargas::ArrayOfSubareaCliente FSubareas;
  // The flag for Subareas; the destructor frees the Subareas items whether or not it is set.
  bool FSubareas_Specified = false;
  std::string FTelefone1;
  bool FTelefone1_Specified = false;
  std::string FTelefone2;
  bool FTelefone2_Specified = false;
  std::string FTipo;
  bool FTipo_Specified = false;
  ::keldo::WSCargas::TipoArea FTipoArea{};
  bool FTipoArea_Specified = false;
  std::string FUF;
  bool FUF_Specified = false;
};

// Alias of Cliente2. It adds no members, so it shares the properties, IsStored and the destructor,
// and differs only in the TypeInfo it reports.
class Cliente : public Cliente2 {
 public:
  // Hides Cliente2::ClassInfo for code that names Cliente statically.
  static const ::keldo::TypeInfo& ClassInfo() { return info::Cliente; }
  // Overrides the virtual ClassType so that a Cliente reports info::Cliente even when reached
  // through a Cliente2 or TRemotable reference.
  const ::keldo::TypeInfo& ClassType() const override { return info::Cliente; }
};

// Empresa of Dominio.ObjetosDeValor.
class Empresa4 : public ::keldo::TRemotable {
 public:
  // Empresa4 declares no destructor: none of its members is a pointer or an owned array, so
  // nothing runs beyond member destruction.
  Empresa4() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Empresa4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Empresa4; }
  // Indices follow kEmpresa4Properties, 0 to 36.
  bool IsStored(std::size_t property_index) const override;

  // Same triple pattern as in Cliente2; each setter copies the string and marks its element.
  const std::string& ANTT() const { return FANTT; }
  void SetANTT(const std::string& value) { FANTT = value; FANTT_Specified = true; }
  bool ANTT_Specified() const { return FANTT_Specified; }
  const std::string& Bairro() const { return FBairro; }
  void SetBairro(const std::string& value) { FBairro = value; FBairro_Specified = true; }
  bool Bairro_Specified() const { return FBairro_Specified; }
  const std::string& CEP() const { return FCEP; }
  void SetCEP(const std::string& value) { FCEP = value; FCEP_Specified = true; }
  bool CEP_Specified() const { return FCEP_Specified; }
  const std::string& CNAE() const { return FCNAE; }
  void SetCNAE(const std::string& value) { FCNAE = value; FCNAE_Specified = true; }
  bool CNAE_Specified() const { return FCNAE_Specified; }
  const std::string& CNPJ() const { return FCNPJ; }
  void SetCNPJ(const std::string& value) { FCNPJ = value; FCNPJ_Specified = true; }
  bool CNPJ_Specified() const { return FCNPJ_Specified; }
  // CodigoIBGECidade is the only int element of Empresa4; it reads 0 until set.
  int CodigoIBGECidade() const { return FCodigoIBGECidade; }
  void SetCodigoIBGECidade(int value) { FCodigoIBGECidade = value; FCodigoIBGECidade_Specified = true; }
  bool CodigoIBGECidade_Specified() const { return FCodigoIBGECidade_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Complemento() const { return FComplemento; }
  void SetComplemento(const std::string& value) { FComplemento = value; FComplemento_Specified = true; }
  bool Complemento_Specified() const { return FComplemento_Specified; }
  const std::string& Contato() const { return FContato; }
  void SetContato(const std::string& value) { FContato = value; FContato_Specified = true; }
  bool Contato_Specified() const { return FContato_Specified; }
  // The ANTT and certificate dates are plain strings too; this class neither parses nor validates
  // them.
  const std::string& DataEmissaoANTT() const { return FDataEmissaoANTT; }
  void SetDataEmissaoANTT(const std::string& value) { FDataEmissaoANTT = value; FDataEmissaoANTT_Specified = true; }
  bool DataEmissaoANTT_Specified() const { return FDataEmissaoANTT_Specified; }
  const std::string& DataFinalCertificado() const { return FDataFinalCertificado; }
  void SetDataFinalCertificado(const std::string& value) { FDataFinalCertificado = value; FDataFinalCertificado_Specified = true; }
  bool DataFinalCertificado_Specified() const { return FDataFinalCertificado_Specified; }
  const std::string& DataInicialCertificado() const { return FDataInicialCertificado; }
  void SetDataInicialCertificado(const std::string& value) { FDataInicialCertificado = value; FDataInicialCertificado_Specified = true; }
  bool DataInicialCertificado_Specified() const { return FDataInicialCertificado_Specified; }
  const std::string& DataValidadeANTT() const { return FDataValidadeANTT; }
  void SetDataValidadeANTT(const std::string& value) { FDataValidadeANTT = value; FDataValidadeANTT_Specified = true; }
  bool DataValidadeANTT_Specified() const { return FDataValidadeANTT_Specified; }
  const std::string& Email() const { return FEmail; }
  void SetEmail(const std::string& value) { FEmail = value; FEmail_Specified = true; }
  bool Email_Specified() const { return FEmail_Specified; }
  const std::string& EmailAdministrativo() const { return FEmailAdministrativo; }
  void SetEmailAdministrativo(const std::string& value) { FEmailAdministrativo = value; FEmailAdministrativo_Specified = true; }
  bool EmailAdministrativo_Specified() const { return FEmailAdministrativo_Specified; }
  const std::string& EmailContador() const { return FEmailContador; }
  void SetEmailContador(const std::string& value) { FEmailContador = value; FEmailContador_Specified = true; }
  bool EmailContador_Specified() const { return FEmailContador_Specified; }
  const std::string& Endereco() const { return FEndereco; }
  void SetEndereco(const std::string& value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  const std::string& Fax() const { return FFax; }
  void SetFax(const std::string& value) { FFax = value; FFax_Specified = true; }
  bool Fax_Specified() const { return FFax_Specified; }
  const std::string& InscricaoEstadual() const { return FInscricaoEstadual; }
  void SetInscricaoEstadual(const std::string& value) { FInscricaoEstadual = value; FInscricaoEstadual_Specified = true; }
  bool InscricaoEstadual_Specified() const { return FInscricaoEstadual_Specified; }
  // Inscricao_ST keeps the underscore of its property row name, and its flag member follows as
  // FInscricao_ST_Specified.
  const std::string& Inscricao_ST() const { return FInscricao_ST; }
  void SetInscricao_ST(const std::string& value) { FInscricao_ST = value; FInscricao_ST_Specified = true; }
  bool Inscricao_ST_Specified() const { return FInscricao_ST_Specified; }
  const std::string& NomeContador() const { return FNomeContador; }
  void SetNomeContador(const std::string& value) { FNomeContador = value; FNomeContador_Specified = true; }
  bool NomeContador_Specified() const { return FNomeContador_Specified; }
  const std::string& NomeFantasia() const { return FNomeFantasia; }
  void SetNomeFantasia(const std::string& value) { FNomeFantasia = value; FNomeFantasia_Specified = true; }
  bool NomeFantasia_Specified() const { return FNomeFantasia_Specified; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  // OptanteSimplesNacional is a boolean element; false means either not set or set to false, and
  // the flag tells which.
  bool OptanteSimplesNacional() const { return FOptanteSimplesNacional; }
  void SetOptanteSimplesNacional(bool value) { FOptanteSimplesNacional = value; FOptanteSimplesNacional_Specified = true; }
  bool OptanteSimplesNacional_Specified() const { return FOptanteSimplesNacional_Specified; }
  const std::string& RazaoSocial() const { return FRazaoSocial; }
  void SetRazaoSocial(const std::string& value) { FRazaoSocial = value; FRazaoSocial_Specified = true; }
  bool RazaoSocial_Specified() const { return FRazaoSocial_Specified; }
  const std::string& Responsavel() const { return FResponsavel; }
  void SetResponsavel(const std::string& value) { FResponsavel = value; FResponsavel_Specified = true; }
  bool Responsavel_Specified() const { return FResponsavel_Specified; }
  const std::string& SenhaCertificado() const { return FSenhaCertificado; }
  void SetSenhaCertificado(const std::string& value) { FSenhaCertificado = value; FSenhaCertificado_Specified = true; }
  bool SenhaCertificado_Specified() const { return FSenhaCertificado_Specified; }
  const std::string& SerieCertificado() const { return FSerieCertificado; }
  void SetSerieCertificado(const std::string& value) { FSerieCertificado = value; FSerieCertificado_Specified = true; }
  bool SerieCertificado_Specified() const { return FSerieCertificado_Specified; }
  // Status is a string element, separate from the boolean StatusEmail elements.
  const std::string& Status() const { return FStatus; }
  void SetStatus(const std::string& value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }
  // The three StatusEmail booleans are ordinary elements, each with its own flag; none depends on
  // whether the matching email string is set.
  bool StatusEmail() const { return FStatusEmail; }
  void SetStatusEmail(bool value) { FStatusEmail = value; FStatusEmail_Specified = true; }
  bool StatusEmail_Specified() const { return FStatusEmail_Specified; }
  bool StatusEmailAdministrativo() const { return FStatusEmailAdministrativo; }
  void SetStatusEmailAdministrativo(bool value) { FStatusEmailAdministrativo = value; FStatusEmailAdministrativo_Specified = true; }
  bool StatusEmailAdministrativo_Specified() const { return FStatusEmailAdministrativo_Specified; }
  bool StatusEmailContador() const { return FStatusEmailContador; }
  void SetStatusEmailContador(bool value) { FStatusEmailContador = value; FStatusEmailContador_Specified = true; }
  bool StatusEmailContador_Specified() const { return FStatusEmailContador_Specified; }
  const std::string& Suframa() const { return FSuframa; }
  void SetSuframa(const std::string& value) { FSuframa = value; FSuframa_Specified = true; }
  bool Suframa_Specified() const { return FSuframa_Specified; }
  const std::string& Telefone() const { return FTelefone; }
  void SetTelefone(const std::string& value) { FTelefone = value; FTelefone_Specified = true; }
  bool Telefone_Specified() const { return FTelefone_Specified; }
  const std::string& TelefoneContador() const { return FTelefoneContador; }
  void SetTelefoneContador(const std::string& value) { FTelefoneContador = value; FTelefoneContador_Specified = true; }
  bool TelefoneContador_Specified() const { return FTelefoneContador_Specified; }
  const std::string& TelefoneContato() const { return FTelefoneContato; }
  void SetTelefoneContato(const std::string& value) { FTelefoneContato = value; FTelefoneContato_Specified = true; }
  bool TelefoneContato_Specified() const { return FTelefoneContato_Specified; }
  ::keldo::WSCargas::TipoInclusaoPedagioBaseCalculoICMS TipoInclusaoPedagioBaseCalculoICMS() const { return FTipoInclusaoPedagioBaseCalculoICMS; }
  // Takes the enumeration by value with no range check, so any value of the enum type is stored
  // and marked.
  void SetTipoInclusaoPedagioBaseCalculoICMS(::keldo::WSCargas::TipoInclusaoPedagioBaseCalculoICMS value) { FTipoInclusaoPedagioBaseCalculoICMS = value; FTipoInclusaoPedagioBaseCalculoICMS_Specified = true; }
  // This flag answers IsStored case 36, the last Empresa4 index.
  bool TipoInclusaoPedagioBaseCalculoICMS_Specified() const { return FTipoInclusaoPedagioBaseCalculoICMS_Specified; }

 private:
  std::string FANTT;
  // Flags start false, so a new Empresa4 reports every index as not stored.
  bool FANTT_Specified = false;
  std::string FBairro;
  bool FBairro_Specified = false;
  std::string FCEP;
  bool FCEP_Specified = false;
  std::string FCNAE;
  bool FCNAE_Specified = false;
  std::string FCNPJ;
  bool FCNPJ_Specified = false;
  // The int member starts at 0, like the other scalars.
  int FCodigoIBGECidade = 0;
  bool FCodigoIBGECidade_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FComplemento;
  bool FComplemento_Specified = false;
  std::string FContato;
  bool FContato_Specified = false;
  std::string FDataEmissaoANTT;
  bool FDataEmissaoANTT_Specified = false;
  std::string FDataFinalCertificado;
  bool FDataFinalCertificado_Specified = false;
  std::string FDataInicialCertificado;
  bool FDataInicialCertificado_Specified = false;
  std::string FDataValidadeANTT;
  bool FDataValidadeANTT_Specified = false;
  std::string FEmail;
  bool FEmail_Specified = false;
  std::string FEmailAdministrativo;
  bool FEmailAdministrativo_Specified = false;
  std::string FEmailContador;
  bool FEmailContador_Specified = false;
  std::string FEndereco;
  bool FEndereco_Specified = false;
  std::string FFax;
  bool FFax_Specified = false;
  std::string FInscricaoEstadual;
  bool FInscricaoEstadual_Specified = false;
  std::string FInscricao_ST;
  bool FInscricao_ST_Specified = false;
  std::string FNomeContador;
  bool FNomeContador_Specified = false;
  std::string FNomeFantasia;
  bool FNomeFantasia_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  bool FOptanteSimplesNacional = false;
  bool FOptanteSimplesNacional_Specified = false;
  std::string FRazaoSocial;
  bool FRazaoSocial_Specified = false;
  std::string FResponsavel;
  bool FResponsavel_Specified = false;
  std::string FSenhaCertificado;
  bool FSenhaCertificado_Specified = false;
  std::string FSerieCertificado;
  bool FSerieCertificado_Specified = false;
  std::string FStatus;
  bool FStatus_Specified = false;
  bool FStatusEmail = false;
  bool FStatusEmail_Specified = false;
  bool FStatusEmailAdministrativo = false;
  bool FStatusEmailAdministrativo_Specified = false;
  bool FStatusEmailContador = false;
  bool FStatusEmailContador_Specified = false;
  std::string FSuframa;
  bool FSuframa_Specified = false;
  std::string FTelefone;
  bool FTelefone_Specified = false;
  std::string FTelefoneContador;
  bool FTelefoneContador_Specified = false;
  std::string FTelefoneContato;
  bool FTelefoneContato_Specified = false;
  ::keldo::WSCargas::TipoInclusaoPedagioBaseCalculoICMS FTipoInclusaoPedagioBaseCalculoICMS{};
  bool FTipoInclusaoPedagioBaseCalculoICMS_Specified = false;
};

// Alias of Empresa4 with no members of its own; it reports info::Empresa2 through both class-info
// functions.
class Empresa2 : public Empresa4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Empresa2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Empresa2; }
};

// Filial of Dominio.ObjetosDeValor.
class Filial3 : public ::keldo::TRemotable {
 public:
  // A small contract of four elements, with Codigo an int rather than Cliente2's double.
  Filial3() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Filial3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Filial3; }
  // Indices 0 to 3 follow kFilial3Properties.
  bool IsStored(std::size_t property_index) const override;

  const std::string& CNPJ() const { return FCNPJ; }
  void SetCNPJ(const std::string& value) { FCNPJ = value; FCNPJ_Specified = true; }
  bool CNPJ_Specified() const { return FCNPJ_Specified; }
  int Codigo() const { return FCodigo; }
  // Zero is a legal code; Codigo_Specified separates a set 0 from an unset one.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& NomeFantasia() const { return FNomeFantasia; }
  void SetNomeFantasia(const std::string& value) { FNomeFantasia = value; FNomeFantasia_Specified = true; }
  bool NomeFantasia_Specified() const { return FNomeFantasia_Specified; }
  const std::string& RazaoSocial() const { return FRazaoSocial; }
  void SetRazaoSocial(const std::string& value) { FRazaoSocial = value; FRazaoSocial_Specified = true; }
  // The flag read by IsStored case 3, the last Filial3 index.
  bool RazaoSocial_Specified() const { return FRazaoSocial_Specified; }

 private:
  // Member order follows the four rows, with CNPJ first.
  std::string FCNPJ;
  bool FCNPJ_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FNomeFantasia;
  bool FNomeFantasia_Specified = false;
  std::string FRazaoSocial;
  bool FRazaoSocial_Specified = false;
};

// Alias of Filial3; it has no members and reports info::Filial.
class Filial : public Filial3 {
 public:
  // Both class-info functions point at info::Filial, whose parent is info::Filial3.
  static const ::keldo::TypeInfo& ClassInfo() { return info::Filial; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Filial; }
};

// Localidade of Dominio.ObjetosDeValor.
class Localidade2 : public ::keldo::TRemotable {
 public:
  // Pais and Regiao start as null pointers with their flags false.
  Localidade2() = default;
  // Needed because Localidade2 owns the objects behind Pais and Regiao.
  ~Localidade2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Localidade2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Localidade2; }
  // Indices 0 to 8 follow kLocalidade2Properties; 6 and 7 are the two pointer elements.
  bool IsStored(std::size_t property_index) const override;

  // Atualizar is a boolean element; unset and false both read false.
  bool Atualizar() const { return FAtualizar; }
  void SetAtualizar(bool value) { FAtualizar = value; FAtualizar_Specified = true; }
  bool Atualizar_Specified() const { return FAtualizar_Specified; }
  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& CodigoDocumento() const { return FCodigoDocumento; }
  void SetCodigoDocumento(const std::string& value) { FCodigoDocumento = value; FCodigoDocumento_Specified = true; }
  bool CodigoDocumento_Specified() const { return FCodigoDocumento_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  // IBGE is an int element that reads 0 until set.
  int IBGE() const { return FIBGE; }
  void SetIBGE(int value) { FIBGE = value; FIBGE_Specified = true; }
  bool IBGE_Specified() const { return FIBGE_Specified; }
  ::keldo::WSCargas::Pais2* Pais() const { return FPais; }
  // Stores the raw pointer, and ~Localidade2 later frees it, so the object becomes owned here. A
  // null pointer is accepted and still marks Pais as specified. Give each object to only one
  // Localidade2, since two owners would free it twice.
  void SetPais(::keldo::WSCargas::Pais2* value) { FPais = value; FPais_Specified = true; }
  // Returns true after any SetPais call, even one that passed null, so check the pointer as well
  // before using it.
  bool Pais_Specified() const { return FPais_Specified; }
  ::keldo::WSCargas::Regiao2* Regiao() const { return FRegiao; }
  // Same ownership rule as SetPais: ~Localidade2 frees the Regiao2 object, and a null pointer
  // still sets the flag.
  void SetRegiao(::keldo::WSCargas::Regiao2* value) { FRegiao = value; FRegiao_Specified = true; }
  bool Regiao_Specified() const { return FRegiao_Specified; }
  const std::string& SiglaUF() const { return FSiglaUF; }
  void SetSiglaUF(const std::string& value) { FSiglaUF = value; FSiglaUF_Specified = true; }
  // SiglaUF is index 8, the last case in Localidade2::IsStored.
  bool SiglaUF_Specified() const { return FSiglaUF_Specified; }

 private:
  // Members follow the row order of kLocalidade2Properties, each with a flag that starts false.
  bool FAtualizar = false;
  bool FAtualizar_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FCodigoDocumento;
  bool FCodigoDocumento_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  int FIBGE = 0;
  bool FIBGE_Specified = false;
  ::keldo::WSCargas::Pais2* FPais = nullptr;
  // The flag alone; ownership of FPais does not depend on it, because the destructor frees FPais
  // either way.
  bool FPais_Specified = false;
  ::keldo::WSCargas::Regiao2* FRegiao = nullptr;
  bool FRegiao_Specified = false;
  std::string FSiglaUF;
  bool FSiglaUF_Specified = false;
};

// Alias of Localidade2. It inherits the destructor, so a Localidade also frees its Pais and
// Regiao.
class Localidade : public Localidade2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Localidade; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Localidade; }
};

// Motorista of Dominio.ObjetosDeValor.
class Motorista5 : public ::keldo::TRemotable {
 public:
  // Five elements, all scalars or strings; with no owned members, no destructor is declared.
  Motorista5() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Motorista5; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Motorista5; }
  bool IsStored(std::size_t property_index) const override;

  bool Ativo() const { return FAtivo; }
  void SetAtivo(bool value) { FAtivo = value; FAtivo_Specified = true; }
  bool Ativo_Specified() const { return FAtivo_Specified; }
  const std::string& CPF() const { return FCPF; }
  void SetCPF(const std::string& value) { FCPF = value; FCPF_Specified = true; }
  bool CPF_Specified() const { return FCPF_Specified; }
  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  // Excluir is a boolean element like Ativo; Excluir() alone cannot tell an unset element from one
  // set to false.
  bool Excluir() const { return FExcluir; }
  void SetExcluir(bool value) { FExcluir = value; FExcluir_Specified = true; }
  bool Excluir_Specified() const { return FExcluir_Specified; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  // Nome is index 4, the last case in Motorista5::IsStored.
  bool Nome_Specified() const { return FNome_Specified; }

 private:
  // Members start at false, 0 or empty, and every flag starts false, so a new Motorista5 reports
  // no stored element.
  bool FAtivo = false;
  bool FAtivo_Specified = false;
  std::string FCPF;
  bool FCPF_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  bool FExcluir = false;
  bool FExcluir_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
};

// Alias of Motorista5; it reports info::Motorista2.
class Motorista2 : public Motorista5 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Motorista2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Motorista2; }
};

// Observacao of Dominio.ObjetosDeValor.CTe.
class Observacao4 : public ::keldo::TRemotable {
 public:
  // A contract of the CTe namespace with two string elements and no owned members.
  Observacao4() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Observacao4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Observacao4; }
  // Indices 0 and 1 follow kObservacao4Properties.
  bool IsStored(std::size_t property_index) const override;

  const std::string& Descricao() const { return FDescricao; }
  // Copies the text and marks Descricao; that flag is what IsStored case 0 returns.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const std::string& Identificador() const { return FIdentificador; }
  void SetIdentificador(const std::string& value) { FIdentificador = value; FIdentificador_Specified = true; }
  // Identificador is index 1, the last Observacao4 case.
  bool Identificador_Specified() const { return FIdentificador_Specified; }

 private:
  // Two string members in row order, each with a flag that starts false.
  std::string FDescricao;
  bool FDescricao_Specified = false;
  std::string FIdentificador;
  bool FIdentificador_Specified = false;
};

// Alias of Observacao4; it adds nothing but its own TypeInfo.
class Observacao : public Observacao4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Observacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Observacao; }
};

}  // namespace keldo::WSCargas
