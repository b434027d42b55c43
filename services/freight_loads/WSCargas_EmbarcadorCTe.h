// Data contracts of Embarcador.CTe.
// Each XML type is a type class (its elements as properties in wire order,
// each optional element with its specified flag, set by the setter and
// never cleared) and an element alias that adds nothing. A setter frees
// nothing; the destructor frees the owned objects and the items of owned
// arrays. Generated from the contract tables, now maintained here.
#pragma once

#include "services/freight_loads/WSCargas_Types.h"

namespace keldo::WSCargas {

// CTe of Dominio.ObjetosDeValor.Embarcador.CTe.
class CTe3 : public ::keldo::TRemotable {
 public:
  // Defaulted, so each field takes the initializer written beside it: ints, doubles and bools
  // start at zero or false, pointers at null, enums at their zero value, strings empty and arrays
  // default-constructed. Every _Specified flag starts false, so a new CTe3 reports no element as
  // specified until a setter runs.
  CTe3() = default;
  // Declared with override, so deleting a CTe3 through a TRemotable pointer reaches it. CTe2
  // declares no destructor of its own and runs this one.
  ~CTe3() override;
  // Static, so it cannot be overridden. CTe2 declares its own ClassInfo, which hides this one, so
  // CTe3::ClassInfo() and CTe2::ClassInfo() give different entries even though the two types have
  // the same fields.
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTe3; }
  // Virtual, so it reports the dynamic type. A CTe2 reached through a CTe3 reference returns
  // info::CTe2, while ClassInfo() called through the CTe3 name returns info::CTe3. Code that must
  // tell the two apart has to call this one.
  const ::keldo::TypeInfo& ClassType() const override { return info::CTe3; }
  // CTe2 does not override this, so both types answer it with the same code and use the same
  // property indices.
  bool IsStored(std::size_t property_index) const override;

  // Properties are declared in ordinal, case-sensitive name order: CTeSubstituicao comes before
  // Chave, and ChaveCTEReferenciado before ChaveCTeComplementado. The private fields follow the
  // same order, and the header ties that order to the wire order.
  int CFOP() const { return FCFOP; }
  // The flag is set whatever the value. SetCFOP(0) leaves CFOP() at 0, the same as on a fresh
  // object, but CFOP_Specified() becomes true; only the flag tells an explicit zero from an absent
  // element. CFOP is an int here, while NFe2, NotaFiscal6 and OutroDocumento2 hold it as a string.
  void SetCFOP(int value) { FCFOP = value; FCFOP_Specified = true; }
  bool CFOP_Specified() const { return FCFOP_Specified; }
  ::keldo::WSCargas::CTeAnulacao2* CTeAnulacao() const { return FCTeAnulacao; }
  // Stores the caller's raw pointer without copying the pointee, so later changes made through
  // that pointer show up here. Passing nullptr still sets the flag, which leaves
  // CTeAnulacao_Specified() true while CTeAnulacao() returns null.
  void SetCTeAnulacao(::keldo::WSCargas::CTeAnulacao2* value) { FCTeAnulacao = value; FCTeAnulacao_Specified = true; }
  // A CTeAnulacao object is accepted as well, because that type derives publicly from
  // CTeAnulacao2; ClassType() on the stored object still reports the alias.
  bool CTeAnulacao_Specified() const { return FCTeAnulacao_Specified; }
  ::keldo::WSCargas::CTeComplementar2* CTeComplementar() const { return FCTeComplementar; }
  // SetCTeAnulacao, SetCTeComplementar and SetCTeSubstituicao are independent. None of them clears
  // or checks the others, so all three can be specified on one object.
  void SetCTeComplementar(::keldo::WSCargas::CTeComplementar2* value) { FCTeComplementar = value; FCTeComplementar_Specified = true; }
  bool CTeComplementar_Specified() const { return FCTeComplementar_Specified; }
  ::keldo::WSCargas::CTeSubstituicao2* CTeSubstituicao() const { return FCTeSubstituicao; }
  // CTeSubstituicao2 carries its own Chave and DataEmissao. Nothing links them to Chave and
  // DataEmissao of this CTe3, so each must be set on its own object.
  void SetCTeSubstituicao(::keldo::WSCargas::CTeSubstituicao2* value) { FCTeSubstituicao = value; FCTeSubstituicao_Specified = true; }
  bool CTeSubstituicao_Specified() const { return FCTeSubstituicao_Specified; }
  // Returns a reference to the member itself. It stays valid while this object lives and, after a
  // later SetChave, reads the new text rather than the old.
  const std::string& Chave() const { return FChave; }
  // Copies the caller's string into FChave, so the argument may be destroyed right after the call.
  // An empty string still marks the element specified.
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  const std::string& ChaveCTEReferenciado() const { return FChaveCTEReferenciado; }
  // Kept apart from ChaveCTeComplementado below and from the key held in CTeComplementar2; no
  // setter here copies one of these into another.
  void SetChaveCTEReferenciado(const std::string& value) { FChaveCTEReferenciado = value; FChaveCTEReferenciado_Specified = true; }
  bool ChaveCTEReferenciado_Specified() const { return FChaveCTEReferenciado_Specified; }
  const std::string& ChaveCTeComplementado() const { return FChaveCTeComplementado; }
  void SetChaveCTeComplementado(const std::string& value) { FChaveCTeComplementado = value; FChaveCTeComplementado_Specified = true; }
  bool ChaveCTeComplementado_Specified() const { return FChaveCTeComplementado_Specified; }
  int Codigo() const { return FCodigo; }
  // Codigo and CodigoDuplicado are separate ints with separate flags; setting Codigo leaves
  // CodigoDuplicado_Specified() false.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  int CodigoDuplicado() const { return FCodigoDuplicado; }
  void SetCodigoDuplicado(int value) { FCodigoDuplicado = value; FCodigoDuplicado_Specified = true; }
  bool CodigoDuplicado_Specified() const { return FCodigoDuplicado_Specified; }
  // Read-only view of the stored array. There is no non-const accessor, so the stored array
  // changes only through SetContainers, which replaces it as a whole.
  const ::keldo::WSCargas::ArrayOfModalAquaviarioContainer& Containers() const { return FContainers; }
  // Takes the array by value and moves it into the field. Passing std::move(local) hands an
  // existing array over without a copy; passing an lvalue copies it into the parameter first.
  void SetContainers(::keldo::WSCargas::ArrayOfModalAquaviarioContainer value) { FContainers = std::move(value); FContainers_Specified = true; }
  bool Containers_Specified() const { return FContainers_Specified; }
  ::keldo::TXSDateTime* DataCancelamento() const { return FDataCancelamento; }
  // DataCancelamento and DataEmissao are separate pointers with separate flags. Replacing either
  // one overwrites the stored address, so an object passed earlier is no longer reachable from
  // this CTe3 and stays with the caller.
  void SetDataCancelamento(::keldo::TXSDateTime* value) { FDataCancelamento = value; FDataCancelamento_Specified = true; }
  bool DataCancelamento_Specified() const { return FDataCancelamento_Specified; }
  ::keldo::TXSDateTime* DataEmissao() const { return FDataEmissao; }
  void SetDataEmissao(::keldo::TXSDateTime* value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  ::keldo::WSCargas::Pessoa2* Destinatario() const { return FDestinatario; }
  // Five properties take a Pessoa2 pointer: Destinatario, Expedidor, Recebedor, Remetente and
  // Tomador. Each has its own field and flag, and setting one leaves the other four untouched.
  void SetDestinatario(::keldo::WSCargas::Pessoa2* value) { FDestinatario = value; FDestinatario_Specified = true; }
  bool Destinatario_Specified() const { return FDestinatario_Specified; }
  const std::string& DetalhesRetira() const { return FDetalhesRetira; }
  // DetalhesRetira is a string stored next to the bool Retira further down; setting one leaves the
  // other's flag false.
  void SetDetalhesRetira(const std::string& value) { FDetalhesRetira = value; FDetalhesRetira_Specified = true; }
  bool DetalhesRetira_Specified() const { return FDetalhesRetira_Specified; }
  const ::keldo::WSCargas::ArrayOfDocumentoAnterior& DocumentosAnteriores() const { return FDocumentosAnteriores; }
  // Same move-in pattern as SetContainers. DocumentosAnteriores and DocumentosAnterioresDePapel
  // have different array types and are stored and flagged apart.
  void SetDocumentosAnteriores(::keldo::WSCargas::ArrayOfDocumentoAnterior value) { FDocumentosAnteriores = std::move(value); FDocumentosAnteriores_Specified = true; }
  bool DocumentosAnteriores_Specified() const { return FDocumentosAnteriores_Specified; }
  const ::keldo::WSCargas::ArrayOfDocumentoAnteriorPapel& DocumentosAnterioresDePapel() const { return FDocumentosAnterioresDePapel; }
  void SetDocumentosAnterioresDePapel(::keldo::WSCargas::ArrayOfDocumentoAnteriorPapel value) { FDocumentosAnterioresDePapel = std::move(value); FDocumentosAnterioresDePapel_Specified = true; }
  bool DocumentosAnterioresDePapel_Specified() const { return FDocumentosAnterioresDePapel_Specified; }
  ::keldo::WSCargas::Duplicata2* Duplicata() const { return FDuplicata; }
  // Takes a single Duplicata2 pointer, not an array, so one CTe3 holds at most one Duplicata2 at a
  // time. A Duplicata object is accepted through its derivation from Duplicata2.
  void SetDuplicata(::keldo::WSCargas::Duplicata2* value) { FDuplicata = value; FDuplicata_Specified = true; }
  bool Duplicata_Specified() const { return FDuplicata_Specified; }
  ::keldo::WSCargas::Empresa3* Emitente() const { return FEmitente; }
  // Emitente takes an Empresa3 pointer here, unlike the five Pessoa2 parties, and unlike
  // CTeSubstituicao2, whose Emitente is a double.
  void SetEmitente(::keldo::WSCargas::Empresa3* value) { FEmitente = value; FEmitente_Specified = true; }
  bool Emitente_Specified() const { return FEmitente_Specified; }
  ::keldo::WSCargas::Pessoa2* Expedidor() const { return FExpedidor; }
  void SetExpedidor(::keldo::WSCargas::Pessoa2* value) { FExpedidor = value; FExpedidor_Specified = true; }
  bool Expedidor_Specified() const { return FExpedidor_Specified; }
  ::keldo::WSCargas::OpcaoSimNao IndicadorGlobalizado() const { return FIndicadorGlobalizado; }
  // Enum setter: the value is copied in. The default field value is the enum's zero value, so if
  // zero is also a valid enumerator, only the flag shows whether it was chosen.
  void SetIndicadorGlobalizado(::keldo::WSCargas::OpcaoSimNao value) { FIndicadorGlobalizado = value; FIndicadorGlobalizado_Specified = true; }
  bool IndicadorGlobalizado_Specified() const { return FIndicadorGlobalizado_Specified; }
  ::keldo::WSCargas::IndicadorIE IndicadorIETomador() const { return FIndicadorIETomador; }
  // IndicadorIETomador is a plain enum kept apart from the Tomador pointer; setting one never sets
  // the other.
  void SetIndicadorIETomador(::keldo::WSCargas::IndicadorIE value) { FIndicadorIETomador = value; FIndicadorIETomador_Specified = true; }
  bool IndicadorIETomador_Specified() const { return FIndicadorIETomador_Specified; }
  const std::string& InformacaoAdicionalContribuinte() const { return FInformacaoAdicionalContribuinte; }
  // InformacaoAdicionalContribuinte and InformacaoAdicionalFisco are single strings, while
  // ObservacoesContribuinte and ObservacoesFisco below are arrays; the four are stored and flagged
  // independently.
  void SetInformacaoAdicionalContribuinte(const std::string& value) { FInformacaoAdicionalContribuinte = value; FInformacaoAdicionalContribuinte_Specified = true; }
  bool InformacaoAdicionalContribuinte_Specified() const { return FInformacaoAdicionalContribuinte_Specified; }
  const std::string& InformacaoAdicionalFisco() const { return FInformacaoAdicionalFisco; }
  void SetInformacaoAdicionalFisco(const std::string& value) { FInformacaoAdicionalFisco = value; FInformacaoAdicionalFisco_Specified = true; }
  bool InformacaoAdicionalFisco_Specified() const { return FInformacaoAdicionalFisco_Specified; }
  ::keldo::WSCargas::InformacaoCarga2* InformacaoCarga() const { return FInformacaoCarga; }
  // InformacaoCarga and InformacaoModal take one object each. Nothing here ties InformacaoModal2
  // to the Modal pointers further down.
  void SetInformacaoCarga(::keldo::WSCargas::InformacaoCarga2* value) { FInformacaoCarga = value; FInformacaoCarga_Specified = true; }
  bool InformacaoCarga_Specified() const { return FInformacaoCarga_Specified; }
  ::keldo::WSCargas::InformacaoModal2* InformacaoModal() const { return FInformacaoModal; }
  void SetInformacaoModal(::keldo::WSCargas::InformacaoModal2* value) { FInformacaoModal = value; FInformacaoModal_Specified = true; }
  bool InformacaoModal_Specified() const { return FInformacaoModal_Specified; }
  ::keldo::WSCargas::Localidade2* LocalidadeFimPrestacao() const { return FLocalidadeFimPrestacao; }
  // Fim is declared before Inicio because of the name order, not because of meaning. Both take a
  // Localidade2 pointer with its own flag.
  void SetLocalidadeFimPrestacao(::keldo::WSCargas::Localidade2* value) { FLocalidadeFimPrestacao = value; FLocalidadeFimPrestacao_Specified = true; }
  bool LocalidadeFimPrestacao_Specified() const { return FLocalidadeFimPrestacao_Specified; }
  ::keldo::WSCargas::Localidade2* LocalidadeInicioPrestacao() const { return FLocalidadeInicioPrestacao; }
  void SetLocalidadeInicioPrestacao(::keldo::WSCargas::Localidade2* value) { FLocalidadeInicioPrestacao = value; FLocalidadeInicioPrestacao_Specified = true; }
  bool LocalidadeInicioPrestacao_Specified() const { return FLocalidadeInicioPrestacao_Specified; }
  const std::string& MensagemRetornoSefaz() const { return FMensagemRetornoSefaz; }
  // MensagemRetornoSefaz is a plain string set like any other; no code here fills it from
  // SituacaoCTeSefaz or the reverse.
  void SetMensagemRetornoSefaz(const std::string& value) { FMensagemRetornoSefaz = value; FMensagemRetornoSefaz_Specified = true; }
  bool MensagemRetornoSefaz_Specified() const { return FMensagemRetornoSefaz_Specified; }
  ::keldo::WSCargas::ModalAereo2* ModalAereo() const { return FModalAereo; }
  // Six modal pointers follow: Aereo, Aquaviario, Dutoviario, Ferroviario, Multimodal and
  // Rodoviario. Each is set and flagged on its own, and no code here checks them against TipoModal
  // or limits an object to one of them.
  void SetModalAereo(::keldo::WSCargas::ModalAereo2* value) { FModalAereo = value; FModalAereo_Specified = true; }
  bool ModalAereo_Specified() const { return FModalAereo_Specified; }
  ::keldo::WSCargas::ModalAquaviario2* ModalAquaviario() const { return FModalAquaviario; }
  void SetModalAquaviario(::keldo::WSCargas::ModalAquaviario2* value) { FModalAquaviario = value; FModalAquaviario_Specified = true; }
  bool ModalAquaviario_Specified() const { return FModalAquaviario_Specified; }
  ::keldo::WSCargas::ModalDutoviario2* ModalDutoviario() const { return FModalDutoviario; }
  void SetModalDutoviario(::keldo::WSCargas::ModalDutoviario2* value) { FModalDutoviario = value; FModalDutoviario_Specified = true; }
  bool ModalDutoviario_Specified() const { return FModalDutoviario_Specified; }
  ::keldo::WSCargas::ModalFerroviario2* ModalFerroviario() const { return FModalFerroviario; }
  void SetModalFerroviario(::keldo::WSCargas::ModalFerroviario2* value) { FModalFerroviario = value; FModalFerroviario_Specified = true; }
  bool ModalFerroviario_Specified() const { return FModalFerroviario_Specified; }
  ::keldo::WSCargas::ModalMultimodal2* ModalMultimodal() const { return FModalMultimodal; }
  void SetModalMultimodal(::keldo::WSCargas::ModalMultimodal2* value) { FModalMultimodal = value; FModalMultimodal_Specified = true; }
  bool ModalMultimodal_Specified() const { return FModalMultimodal_Specified; }
  ::keldo::WSCargas::ModalRodoviario2* ModalRodoviario() const { return FModalRodoviario; }
  void SetModalRodoviario(::keldo::WSCargas::ModalRodoviario2* value) { FModalRodoviario = value; FModalRodoviario_Specified = true; }
  bool ModalRodoviario_Specified() const { return FModalRodoviario_Specified; }
  const ::keldo::WSCargas::ArrayOfNFe& NFEs() const { return FNFEs; }
  // NFEs and NotasFiscais are different arrays with separate flags. Note that NFe2 keeps Numero as
  // an int while NotaFiscal6 keeps it as a string.
  void SetNFEs(::keldo::WSCargas::ArrayOfNFe value) { FNFEs = std::move(value); FNFEs_Specified = true; }
  bool NFEs_Specified() const { return FNFEs_Specified; }
  const std::string& NaturezaOP() const { return FNaturezaOP; }
  void SetNaturezaOP(const std::string& value) { FNaturezaOP = value; FNaturezaOP_Specified = true; }
  bool NaturezaOP_Specified() const { return FNaturezaOP_Specified; }
  const ::keldo::WSCargas::ArrayOfNotaFiscal3& NotasFiscais() const { return FNotasFiscais; }
  void SetNotasFiscais(::keldo::WSCargas::ArrayOfNotaFiscal3 value) { FNotasFiscais = std::move(value); FNotasFiscais_Specified = true; }
  bool NotasFiscais_Specified() const { return FNotasFiscais_Specified; }
  int Numero() const { return FNumero; }
  // Numero is an int, so it holds only values in int range and drops leading zeros: a number
  // written "000123" comes back from Numero() as 123. Serie beside it is a string and keeps the
  // text as given.
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroPedido() const { return FNumeroPedido; }
  void SetNumeroPedido(const std::string& value) { FNumeroPedido = value; FNumeroPedido_Specified = true; }
  bool NumeroPedido_Specified() const { return FNumeroPedido_Specified; }
  const std::string& NumeroRomaneio() const { return FNumeroRomaneio; }
  // NumeroRomaneio also exists in NFe2; the two are unrelated fields on different objects.
  void SetNumeroRomaneio(const std::string& value) { FNumeroRomaneio = value; FNumeroRomaneio_Specified = true; }
  bool NumeroRomaneio_Specified() const { return FNumeroRomaneio_Specified; }
  const std::string& NumeroViagem() const { return FNumeroViagem; }
  // CTe3::NumeroViagem is a string, as is ModalAquaviario2::NumeroViagem, while
  // InformacaoModal2::Viagem is an int. Nothing copies one into another.
  void SetNumeroViagem(const std::string& value) { FNumeroViagem = value; FNumeroViagem_Specified = true; }
  bool NumeroViagem_Specified() const { return FNumeroViagem_Specified; }
  const ::keldo::WSCargas::ArrayOfObservacao& ObservacoesContribuinte() const { return FObservacoesContribuinte; }
  // ObservacoesContribuinte and ObservacoesFisco share the type ArrayOfObservacao, so an array
  // built for one can be moved into the other. ObservacoesGeral below is a single Observacao3
  // pointer rather than an array.
  void SetObservacoesContribuinte(::keldo::WSCargas::ArrayOfObservacao value) { FObservacoesContribuinte = std::move(value); FObservacoesContribuinte_Specified = true; }
  bool ObservacoesContribuinte_Specified() const { return FObservacoesContribuinte_Specified; }
  const ::keldo::WSCargas::ArrayOfObservacao& ObservacoesFisco() const { return FObservacoesFisco; }
  void SetObservacoesFisco(::keldo::WSCargas::ArrayOfObservacao value) { FObservacoesFisco = std::move(value); FObservacoesFisco_Specified = true; }
  bool ObservacoesFisco_Specified() const { return FObservacoesFisco_Specified; }
  ::keldo::WSCargas::Observacao3* ObservacoesGeral() const { return FObservacoesGeral; }
  // Accepts an Observacao2 as well, since Observacao2 derives from Observacao3.
  void SetObservacoesGeral(::keldo::WSCargas::Observacao3* value) { FObservacoesGeral = value; FObservacoesGeral_Specified = true; }
  bool ObservacoesGeral_Specified() const { return FObservacoesGeral_Specified; }
  const ::keldo::WSCargas::ArrayOfOutroDocumento& OutrosDocumentos() const { return FOutrosDocumentos; }
  void SetOutrosDocumentos(::keldo::WSCargas::ArrayOfOutroDocumento value) { FOutrosDocumentos = std::move(value); FOutrosDocumentos_Specified = true; }
  bool OutrosDocumentos_Specified() const { return FOutrosDocumentos_Specified; }
  ::keldo::TXSDecimal* PesoTotal() const { return FPesoTotal; }
  // PesoTotal is a TXSDecimal pointer, so absence can show both as a null pointer and as a false
  // flag. After SetPesoTotal(nullptr) the two disagree: the flag is true while the pointer is
  // null.
  void SetPesoTotal(::keldo::TXSDecimal* value) { FPesoTotal = value; FPesoTotal_Specified = true; }
  bool PesoTotal_Specified() const { return FPesoTotal_Specified; }
  const ::keldo::WSCargas::ArrayOfProdutoPerigoso& ProdutosPerigosos() const { return FProdutosPerigosos; }
  // ProdutosPerigosos is an array of items that each carry their own flags; setting the array
  // marks only this property, not anything inside the items.
  void SetProdutosPerigosos(::keldo::WSCargas::ArrayOfProdutoPerigoso value) { FProdutosPerigosos = std::move(value); FProdutosPerigosos_Specified = true; }
  bool ProdutosPerigosos_Specified() const { return FProdutosPerigosos_Specified; }
  const std::string& Protocolo() const { return FProtocolo; }
  void SetProtocolo(const std::string& value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  const std::string& ProtocoloCancelamentoInutilizacao() const { return FProtocoloCancelamentoInutilizacao; }
  // ProtocoloCancelamentoInutilizacao is a separate string from Protocolo above; setting one
  // leaves the other unspecified.
  void SetProtocoloCancelamentoInutilizacao(const std::string& value) { FProtocoloCancelamentoInutilizacao = value; FProtocoloCancelamentoInutilizacao_Specified = true; }
  bool ProtocoloCancelamentoInutilizacao_Specified() const { return FProtocoloCancelamentoInutilizacao_Specified; }
  const ::keldo::WSCargas::ArrayOfQuantidadeCarga& QuantidadesCarga() const { return FQuantidadesCarga; }
  // QuantidadesCarga replaces the whole stored array on each call; there is no way here to add a
  // single item.
  void SetQuantidadesCarga(::keldo::WSCargas::ArrayOfQuantidadeCarga value) { FQuantidadesCarga = std::move(value); FQuantidadesCarga_Specified = true; }
  bool QuantidadesCarga_Specified() const { return FQuantidadesCarga_Specified; }
  ::keldo::WSCargas::Pessoa2* Recebedor() const { return FRecebedor; }
  void SetRecebedor(::keldo::WSCargas::Pessoa2* value) { FRecebedor = value; FRecebedor_Specified = true; }
  bool Recebedor_Specified() const { return FRecebedor_Specified; }
  ::keldo::WSCargas::Pessoa2* Remetente() const { return FRemetente; }
  void SetRemetente(::keldo::WSCargas::Pessoa2* value) { FRemetente = value; FRemetente_Specified = true; }
  bool Remetente_Specified() const { return FRemetente_Specified; }
  bool Retira() const { return FRetira; }
  // Retira is a bool that starts false. SetRetira(false) leaves the value unchanged but turns
  // Retira_Specified() true.
  void SetRetira(bool value) { FRetira = value; FRetira_Specified = true; }
  bool Retira_Specified() const { return FRetira_Specified; }
  const ::keldo::WSCargas::ArrayOfSeguro& Seguros() const { return FSeguros; }
  // Seguros follows the same by-value, move-in pattern as every other array setter in this class.
  void SetSeguros(::keldo::WSCargas::ArrayOfSeguro value) { FSeguros = std::move(value); FSeguros_Specified = true; }
  bool Seguros_Specified() const { return FSeguros_Specified; }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  ::keldo::WSCargas::SituacaoCTeSefaz SituacaoCTeSefaz() const { return FSituacaoCTeSefaz; }
  // SituacaoCTeSefaz names both this getter and the enum type it returns. Inside the class the
  // bare name finds the member, which is why the type is written fully qualified in the field
  // declaration.
  void SetSituacaoCTeSefaz(::keldo::WSCargas::SituacaoCTeSefaz value) { FSituacaoCTeSefaz = value; FSituacaoCTeSefaz_Specified = true; }
  bool SituacaoCTeSefaz_Specified() const { return FSituacaoCTeSefaz_Specified; }
  ::keldo::WSCargas::TipoAmbiente TipoAmbiente() const { return FTipoAmbiente; }
  // TipoAmbiente, TipoCTE, TipoImpressao, TipoModal, TipoPagamento, TipoServico and TipoTomador
  // repeat that pattern: each getter shares its name with its enum type, takes a copied value and
  // sets its flag.
  void SetTipoAmbiente(::keldo::WSCargas::TipoAmbiente value) { FTipoAmbiente = value; FTipoAmbiente_Specified = true; }
  bool TipoAmbiente_Specified() const { return FTipoAmbiente_Specified; }
  ::keldo::WSCargas::TipoCTE TipoCTE() const { return FTipoCTE; }
  void SetTipoCTE(::keldo::WSCargas::TipoCTE value) { FTipoCTE = value; FTipoCTE_Specified = true; }
  bool TipoCTE_Specified() const { return FTipoCTE_Specified; }
  ::keldo::WSCargas::TipoImpressao TipoImpressao() const { return FTipoImpressao; }
  void SetTipoImpressao(::keldo::WSCargas::TipoImpressao value) { FTipoImpressao = value; FTipoImpressao_Specified = true; }
  bool TipoImpressao_Specified() const { return FTipoImpressao_Specified; }
  ::keldo::WSCargas::TipoModal TipoModal() const { return FTipoModal; }
  // TipoModal is stored on its own. Setting it neither sets nor clears any of the six Modal
  // pointers above.
  void SetTipoModal(::keldo::WSCargas::TipoModal value) { FTipoModal = value; FTipoModal_Specified = true; }
  bool TipoModal_Specified() const { return FTipoModal_Specified; }
  ::keldo::WSCargas::TipoPagamento TipoPagamento() const { return FTipoPagamento; }
  void SetTipoPagamento(::keldo::WSCargas::TipoPagamento value) { FTipoPagamento = value; FTipoPagamento_Specified = true; }
  bool TipoPagamento_Specified() const { return FTipoPagamento_Specified; }
  ::keldo::WSCargas::TipoServico TipoServico() const { return FTipoServico; }
  void SetTipoServico(::keldo::WSCargas::TipoServico value) { FTipoServico = value; FTipoServico_Specified = true; }
  bool TipoServico_Specified() const { return FTipoServico_Specified; }
  ::keldo::WSCargas::TipoTomador TipoTomador() const { return FTipoTomador; }
  void SetTipoTomador(::keldo::WSCargas::TipoTomador value) { FTipoTomador = value; FTipoTomador_Specified = true; }
  bool TipoTomador_Specified() const { return FTipoTomador_Specified; }
  ::keldo::WSCargas::Pessoa2* Tomador() const { return FTomador; }
  // Tomador and TipoTomador are separate properties; no code here keeps them consistent with each
  // other.
  void SetTomador(::keldo::WSCargas::Pessoa2* value) { FTomador = value; FTomador_Specified = true; }
  bool Tomador_Specified() const { return FTomador_Specified; }
  ::keldo::WSCargas::FreteValor2* ValorFrete() const { return FValorFrete; }
  // ValorFrete takes a FreteValor2 pointer here, while ModalFerroviario2::ValorFrete is a
  // TXSDecimal pointer with the same name.
  void SetValorFrete(::keldo::WSCargas::FreteValor2* value) { FValorFrete = value; FValorFrete_Specified = true; }
  bool ValorFrete_Specified() const { return FValorFrete_Specified; }
  const std::string& Versao() const { return FVersao; }
  void SetVersao(const std::string& value) { FVersao = value; FVersao_Specified = true; }
  bool Versao_Specified() const { return FVersao_Specified; }
  const std::string& Xml() const { return FXml; }
  // Takes a const string reference, so the text is always copied; no overload accepts an rvalue to
  // move from, which matters for long texts set through SetXml.
  void SetXml(const std::string& value) { FXml = value; FXml_Specified = true; }
  bool Xml_Specified() const { return FXml_Specified; }

 private:
  // Each value field is followed by its flag. The getter reads only the value, so the flag is the
  // only record that the element was ever set.
  int FCFOP = 0;
  bool FCFOP_Specified = false;
  ::keldo::WSCargas::CTeAnulacao2* FCTeAnulacao = nullptr;
  // Pointer fields start null. On a fresh object CTeAnulacao() returns nullptr and
  // CTeAnulacao_Specified() returns false.
  bool FCTeAnulacao_Specified = false;
  ::keldo::WSCargas::CTeComplementar2* FCTeComplementar = nullptr;
  bool FCTeComplementar_Specified = false;
  ::keldo::WSCargas::CTeSubstituicao2* FCTeSubstituicao = nullptr;
  bool FCTeSubstituicao_Specified = false;
  std::string FChave;
  bool FChave_Specified = false;
  std::string FChaveCTEReferenciado;
  bool FChaveCTEReferenciado_Specified = false;
  std::string FChaveCTeComplementado;
  bool FChaveCTeComplementado_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  int FCodigoDuplicado = 0;
  bool FCodigoDuplicado_Specified = false;
  ::keldo::WSCargas::ArrayOfModalAquaviarioContainer FContainers;
  // Array fields have no initializer and are default-constructed; their flags still start false.
  bool FContainers_Specified = false;
  ::keldo::TXSDateTime* FDataCancelamento = nullptr;
  bool FDataCancelamento_Specified = false;
  ::keldo::TXSDateTime* FDataEmissao = nullptr;
  bool FDataEmissao_Specified = false;
  ::keldo::WSCargas::Pessoa2* FDestinatario = nullptr;
  bool FDestinatario_Specified = false;
  std::string FDetalhesRetira;
  bool FDetalhesRetira_Specified = false;
  ::keldo::WSCargas::ArrayOfDocumentoAnterior FDocumentosAnteriores;
  bool FDocumentosAnteriores_Specified = false;
  ::keldo::WSCargas::ArrayOfDocumentoAnteriorPapel FDocumentosAnterioresDePapel;
  bool FDocumentosAnterioresDePapel_Specified = false;
  ::keldo::WSCargas::Duplicata2* FDuplicata = nullptr;
  bool FDuplicata_Specified = false;
  ::keldo::WSCargas::Empresa3* FEmitente = nullptr;
  bool FEmitente_Specified = false;
  ::keldo::WSCargas::Pessoa2* FExpedidor = nullptr;
  bool FExpedidor_Specified = false;
  ::keldo::WSCargas::OpcaoSimNao FIndicadorGlobalizado{};
  // Enum fields use {} for value-initialization, which yields the enum's zero value whether or not
  // a named enumerator has that value.
  bool FIndicadorGlobalizado_Specified = false;
  ::keldo::WSCargas::IndicadorIE FIndicadorIETomador{};
  bool FIndicadorIETomador_Specified = false;
  std::string FInformacaoAdicionalContribuinte;
  bool FInformacaoAdicionalContribuinte_Specified = false;
  std::string FInformacaoAdicionalFisco;
  bool FInformacaoAdicionalFisco_Specified = false;
  ::keldo::WSCargas::InformacaoCarga2* FInformacaoCarga = nullptr;
  bool FInformacaoCarga_Specified = false;
  ::keldo::WSCargas::InformacaoModal2* FInformacaoModal = nullptr;
  bool FInformacaoModal_Specified = false;
  ::keldo::WSCargas::Localidade2* FLocalidadeFimPrestacao = nullptr;
  bool FLocalidadeFimPrestacao_Specified = false;
  ::keldo::WSCargas::Localidade2* FLocalidadeInicioPrestacao = nullptr;
  bool FLocalidadeInicioPrestacao_Specified = false;
  std::string FMensagemRetornoSefaz;
  bool FMensagemRetornoSefaz_Specified = false;
  ::keldo::WSCargas::ModalAereo2* FModalAereo = nullptr;
  bool FModalAereo_Specified = false;
  ::keldo::WSCargas::ModalAquaviario2* FModalAquaviario = nullptr;
  bool FModalAquaviario_Specified = false;
  ::keldo::WSCargas::ModalDutoviario2* FModalDutoviario = nullptr;
  bool FModalDutoviario_Specified = false;
  ::keldo::WSCargas::ModalFerroviario2* FModalFerroviario = nullptr;
  bool FModalFerroviario_Specified = false;
  ::keldo::WSCargas::ModalMultimodal2* FModalMultimodal = nullptr;
  bool FModalMultimodal_Specified = false;
  ::keldo::WSCargas::ModalRodoviario2* FModalRodoviario = nullptr;
  bool FModalRodoviario_Specified = false;
  ::keldo::WSCargas::ArrayOfNFe FNFEs;
  bool FNFEs_Specified = false;
  std::string FNaturezaOP;
  bool FNaturezaOP_Specified = false;
  ::keldo::WSCargas::ArrayOfNotaFiscal3 FNotasFiscais;
  bool FNotasFiscais_Specified = false;
  int FNumero = 0;
  bool FNumero_Specified = false;
  std::string FNumeroPedido;
  bool FNumeroPedido_Specified = false;
  std::string FNumeroRomaneio;
  bool FNumeroRomaneio_Specified = false;
  std::string FNumeroViagem;
  bool FNumeroViagem_Specified = false;
  ::keldo::WSCargas::ArrayOfObservacao FObservacoesContribuinte;
  bool FObservacoesContribuinte_Specified = false;
  ::keldo::WSCargas::ArrayOfObservacao FObservacoesFisco;
  bool FObservacoesFisco_Specified = false;
  ::keldo::WSCargas::Observacao3* FObservacoesGeral = nullptr;
  bool FObservacoesGeral_Specified = false;
  ::keldo::WSCargas::ArrayOfOutroDocumento FOutrosDocumentos;
  bool FOutrosDocumentos_Specified = false;
  ::keldo::TXSDecimal* FPesoTotal = nullptr;
  bool FPesoTotal_Specified = false;
  ::keldo::WSCargas::ArrayOfProdutoPerigoso FProdutosPerigosos;
  bool FProdutosPerigosos_Specified = false;
  std::string FProtocolo;
  bool FProtocolo_Specified = false;
  std::string FProtocoloCancelamentoInutilizacao;
  bool FProtocoloCancelamentoInutilizacao_Specified = false;
  ::keldo::WSCargas::ArrayOfQuantidadeCarga FQuantidadesCarga;
  bool FQuantidadesCarga_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRecebedor = nullptr;
  bool FRecebedor_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRemetente = nullptr;
  bool FRemetente_Specified = false;
  // FRetira starts false, the same value a caller gets from Retira() after SetRetira(false);
  // FRetira_Specified is what differs.
  bool FRetira = false;
  bool FRetira_Specified = false;
  ::keldo::WSCargas::ArrayOfSeguro FSeguros;
  bool FSeguros_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
  ::keldo::WSCargas::SituacaoCTeSefaz FSituacaoCTeSefaz{};
  bool FSituacaoCTeSefaz_Specified = false;
  ::keldo::WSCargas::TipoAmbiente FTipoAmbiente{};
  bool FTipoAmbiente_Specified = false;
  ::keldo::WSCargas::TipoCTE FTipoCTE{};
  bool FTipoCTE_Specified = false;
  ::keldo::WSCargas::TipoImpressao FTipoImpressao{};
  bool FTipoImpressao_Specified = false;
  ::keldo::WSCargas::TipoModal FTipoModal{};
  bool FTipoModal_Specified = false;
  ::keldo::WSCargas::TipoPagamento FTipoPagamento{};
  bool FTipoPagamento_Specified = false;
  ::keldo::WSCargas::TipoServico FTipoServico{};
  bool FTipoServico_Specified = false;
  ::keldo::WSCargas::TipoTomador FTipoTomador{};
  bool FTipoTomador_Specified = false;
  ::keldo::WSCargas::Pessoa2* FTomador = nullptr;
  bool FTomador_Specified = false;
  ::keldo::WSCargas::FreteValor2* FValorFrete = nullptr;
  bool FValorFrete_Specified = false;
  std::string FVersao;
  bool FVersao_Specified = false;
  std::string FXml;
  // Last field. A new property needs a value field, a flag initialized false and its three
  // accessors, placed by name among the rest.
  bool FXml_Specified = false;
};

// Derives publicly from CTe3, so a CTe2 pointer converts to a CTe3 pointer and can be stored
// wherever one is taken; only the two type-information members differ.
class CTe2 : public CTe3 {
 public:
  // Hides CTe3::ClassInfo for calls made through the CTe2 name.
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTe2; }
  // Overrides the virtual, so ClassType() reports info::CTe2 for a CTe2 however it is reached.
  const ::keldo::TypeInfo& ClassType() const override { return info::CTe2; }
};

// CTeAnulacao of Dominio.ObjetosDeValor.Embarcador.CTe.
class CTeAnulacao2 : public ::keldo::TRemotable {
 public:
  // Holds two properties, a string key and a date pointer; a new object has both flags false.
  CTeAnulacao2() = default;
  // Declared because the class holds a TXSDateTime pointer. Every type in this header with a
  // pointer or array field declares a destructor, and those with only strings, numbers and enums
  // declare none.
  ~CTeAnulacao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeAnulacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeAnulacao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveCTeAnulado() const { return FChaveCTeAnulado; }
  // ChaveCTeAnulado is copied in; an empty string still marks it specified.
  void SetChaveCTeAnulado(const std::string& value) { FChaveCTeAnulado = value; FChaveCTeAnulado_Specified = true; }
  bool ChaveCTeAnulado_Specified() const { return FChaveCTeAnulado_Specified; }
  ::keldo::TXSDateTime* DataAnulacao() const { return FDataAnulacao; }
  // Keeps the caller's TXSDateTime pointer as given, without copying the date it points to.
  void SetDataAnulacao(::keldo::TXSDateTime* value) { FDataAnulacao = value; FDataAnulacao_Specified = true; }
  bool DataAnulacao_Specified() const { return FDataAnulacao_Specified; }

 private:
  std::string FChaveCTeAnulado;
  bool FChaveCTeAnulado_Specified = false;
  ::keldo::TXSDateTime* FDataAnulacao = nullptr;
  bool FDataAnulacao_Specified = false;
};

// CTe3::SetCTeAnulacao accepts a CTeAnulacao through this derivation from CTeAnulacao2.
class CTeAnulacao : public CTeAnulacao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeAnulacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeAnulacao; }
};

// CTeComplementar of Dominio.ObjetosDeValor.Embarcador.CTe.
class CTeComplementar2 : public ::keldo::TRemotable {
 public:
  // Holds only a string, so no destructor is declared; the implicit one destroys the string.
  CTeComplementar2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeComplementar2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeComplementar2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveCTeComplementado() const { return FChaveCTeComplementado; }
  // Separate from CTe3::ChaveCTeComplementado; setting one does not set the other.
  void SetChaveCTeComplementado(const std::string& value) { FChaveCTeComplementado = value; FChaveCTeComplementado_Specified = true; }
  bool ChaveCTeComplementado_Specified() const { return FChaveCTeComplementado_Specified; }

 private:
  std::string FChaveCTeComplementado;
  bool FChaveCTeComplementado_Specified = false;
};

// Accepted by CTe3::SetCTeComplementar through derivation from CTeComplementar2.
class CTeComplementar : public CTeComplementar2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeComplementar; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeComplementar; }
};

// CTeSubstituicao of Dominio.ObjetosDeValor.Embarcador.CTe.
class CTeSubstituicao2 : public ::keldo::TRemotable {
 public:
  // Eleven properties of mixed kinds: five strings, an OpcaoSimNao enum, a date pointer, a double,
  // an int, a TipoDocumentoAnulacao enum and a decimal pointer.
  CTeSubstituicao2() = default;
  // Declared because DataEmissao and Valor are pointers.
  ~CTeSubstituicao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeSubstituicao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeSubstituicao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Chave() const { return FChave; }
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  const std::string& ChaveCTeSubstituido() const { return FChaveCTeSubstituido; }
  void SetChaveCTeSubstituido(const std::string& value) { FChaveCTeSubstituido = value; FChaveCTeSubstituido_Specified = true; }
  bool ChaveCTeSubstituido_Specified() const { return FChaveCTeSubstituido_Specified; }
  ::keldo::WSCargas::OpcaoSimNao ContribuinteICMS() const { return FContribuinteICMS; }
  // ContribuinteICMS shares the OpcaoSimNao type with CTe3::IndicadorGlobalizado and
  // ModalMultimodal2::IndicadorNegociavel, but each is its own field.
  void SetContribuinteICMS(::keldo::WSCargas::OpcaoSimNao value) { FContribuinteICMS = value; FContribuinteICMS_Specified = true; }
  bool ContribuinteICMS_Specified() const { return FContribuinteICMS_Specified; }
  ::keldo::TXSDateTime* DataEmissao() const { return FDataEmissao; }
  void SetDataEmissao(::keldo::TXSDateTime* value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  double Emitente() const { return FEmitente; }
  // Emitente here is a double, not a party object. It is stored and returned unchanged, and
  // SetEmitente(0.0) still marks it specified.
  void SetEmitente(double value) { FEmitente = value; FEmitente_Specified = true; }
  bool Emitente_Specified() const { return FEmitente_Specified; }
  int ModeloDocumentoFiscal() const { return FModeloDocumentoFiscal; }
  // ModeloDocumentoFiscal is a plain int; this class does not check its value.
  void SetModeloDocumentoFiscal(int value) { FModeloDocumentoFiscal = value; FModeloDocumentoFiscal_Specified = true; }
  bool ModeloDocumentoFiscal_Specified() const { return FModeloDocumentoFiscal_Specified; }
  const std::string& Numero() const { return FNumero; }
  // Numero is a string in this class, unlike CTe3::Numero, which is an int.
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  const std::string& Subserie() const { return FSubserie; }
  void SetSubserie(const std::string& value) { FSubserie = value; FSubserie_Specified = true; }
  // Subserie is a separate string from Serie, with its own flag.
  bool Subserie_Specified() const { return FSubserie_Specified; }
  ::keldo::WSCargas::TipoDocumentoAnulacao Tipo() const { return FTipo; }
  // Tipo is a TipoDocumentoAnulacao value, taken by copy like every enum here.
  void SetTipo(::keldo::WSCargas::TipoDocumentoAnulacao value) { FTipo = value; FTipo_Specified = true; }
  bool Tipo_Specified() const { return FTipo_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  // Valor is a TXSDecimal pointer, so it can be null while Valor_Specified() is true.
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  bool Valor_Specified() const { return FValor_Specified; }

 private:
  std::string FChave;
  bool FChave_Specified = false;
  std::string FChaveCTeSubstituido;
  bool FChaveCTeSubstituido_Specified = false;
  ::keldo::WSCargas::OpcaoSimNao FContribuinteICMS{};
  bool FContribuinteICMS_Specified = false;
  ::keldo::TXSDateTime* FDataEmissao = nullptr;
  bool FDataEmissao_Specified = false;
  double FEmitente = 0;
  bool FEmitente_Specified = false;
  int FModeloDocumentoFiscal = 0;
  bool FModeloDocumentoFiscal_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
  std::string FSubserie;
  bool FSubserie_Specified = false;
  ::keldo::WSCargas::TipoDocumentoAnulacao FTipo{};
  bool FTipo_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  bool FValor_Specified = false;
};

// Accepted by CTe3::SetCTeSubstituicao through derivation from CTeSubstituicao2.
class CTeSubstituicao : public CTeSubstituicao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CTeSubstituicao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CTeSubstituicao; }
};

// DocumentoAnterior of Dominio.ObjetosDeValor.Embarcador.CTe.
class DocumentoAnterior2 : public ::keldo::TRemotable {
 public:
  // Holds two properties, a string key and a Pessoa2 pointer.
  DocumentoAnterior2() = default;
  // Declared because Emitente is a pointer.
  ~DocumentoAnterior2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DocumentoAnterior2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DocumentoAnterior2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveAcesso() const { return FChaveAcesso; }
  // ChaveAcesso is copied in; DocumentoAnteriorPapel2 has no such key.
  void SetChaveAcesso(const std::string& value) { FChaveAcesso = value; FChaveAcesso_Specified = true; }
  bool ChaveAcesso_Specified() const { return FChaveAcesso_Specified; }
  ::keldo::WSCargas::Pessoa2* Emitente() const { return FEmitente; }
  // Emitente is a Pessoa2 pointer here, where CTe3 uses an Empresa3 pointer for the property with
  // the same name.
  void SetEmitente(::keldo::WSCargas::Pessoa2* value) { FEmitente = value; FEmitente_Specified = true; }
  bool Emitente_Specified() const { return FEmitente_Specified; }

 private:
  std::string FChaveAcesso;
  bool FChaveAcesso_Specified = false;
  ::keldo::WSCargas::Pessoa2* FEmitente = nullptr;
  bool FEmitente_Specified = false;
};

// Alias with the same fields and property indices as DocumentoAnterior2.
class DocumentoAnterior : public DocumentoAnterior2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DocumentoAnterior; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DocumentoAnterior; }
};

// DocumentoAnteriorPapel of Dominio.ObjetosDeValor.Embarcador.CTe.
class DocumentoAnteriorPapel2 : public ::keldo::TRemotable {
 public:
  // Five properties: a date pointer, a Pessoa2 pointer and three strings.
  DocumentoAnteriorPapel2() = default;
  ~DocumentoAnteriorPapel2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DocumentoAnteriorPapel2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DocumentoAnteriorPapel2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDateTime* DataEmissao() const { return FDataEmissao; }
  // The date pointer is stored as given; SetDataEmissao(nullptr) marks it specified with no date.
  void SetDataEmissao(::keldo::TXSDateTime* value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  ::keldo::WSCargas::Pessoa2* Emitente() const { return FEmitente; }
  void SetEmitente(::keldo::WSCargas::Pessoa2* value) { FEmitente = value; FEmitente_Specified = true; }
  bool Emitente_Specified() const { return FEmitente_Specified; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  const std::string& TipoDocumentoTransportaAnteriorPapel() const { return FTipoDocumentoTransportaAnteriorPapel; }
  // TipoDocumentoTransportaAnteriorPapel is a free string, not an enum, so no set of allowed
  // values is enforced here.
  void SetTipoDocumentoTransportaAnteriorPapel(const std::string& value) { FTipoDocumentoTransportaAnteriorPapel = value; FTipoDocumentoTransportaAnteriorPapel_Specified = true; }
  bool TipoDocumentoTransportaAnteriorPapel_Specified() const { return FTipoDocumentoTransportaAnteriorPapel_Specified; }

 private:
  ::keldo::TXSDateTime* FDataEmissao = nullptr;
  bool FDataEmissao_Specified = false;
  ::keldo::WSCargas::Pessoa2* FEmitente = nullptr;
  bool FEmitente_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
  std::string FTipoDocumentoTransportaAnteriorPapel;
  bool FTipoDocumentoTransportaAnteriorPapel_Specified = false;
};

// Alias with the same fields and property indices as DocumentoAnteriorPapel2.
class DocumentoAnteriorPapel : public DocumentoAnteriorPapel2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DocumentoAnteriorPapel; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DocumentoAnteriorPapel; }
};

// Duplicata of Dominio.ObjetosDeValor.Embarcador.CTe.
class Duplicata2 : public ::keldo::TRemotable {
 public:
  // Three properties: a date pointer, an int instalment number and a decimal pointer.
  Duplicata2() = default;
  ~Duplicata2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Duplicata2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Duplicata2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDateTime* DataDuplicata() const { return FDataDuplicata; }
  // DataDuplicata keeps the caller's pointer without copying.
  void SetDataDuplicata(::keldo::TXSDateTime* value) { FDataDuplicata = value; FDataDuplicata_Specified = true; }
  bool DataDuplicata_Specified() const { return FDataDuplicata_Specified; }
  int Parcela() const { return FParcela; }
  // Parcela is an int starting at 0; SetParcela(0) marks it specified with the same value.
  void SetParcela(int value) { FParcela = value; FParcela_Specified = true; }
  bool Parcela_Specified() const { return FParcela_Specified; }
  ::keldo::TXSDecimal* ValorDuplicata() const { return FValorDuplicata; }
  // ValorDuplicata is a TXSDecimal pointer with its own flag.
  void SetValorDuplicata(::keldo::TXSDecimal* value) { FValorDuplicata = value; FValorDuplicata_Specified = true; }
  bool ValorDuplicata_Specified() const { return FValorDuplicata_Specified; }

 private:
  ::keldo::TXSDateTime* FDataDuplicata = nullptr;
  bool FDataDuplicata_Specified = false;
  int FParcela = 0;
  bool FParcela_Specified = false;
  ::keldo::TXSDecimal* FValorDuplicata = nullptr;
  bool FValorDuplicata_Specified = false;
};

// Accepted by CTe3::SetDuplicata through derivation from Duplicata2.
class Duplicata : public Duplicata2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Duplicata; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Duplicata; }
};

// InformacaoCarga of Dominio.ObjetosDeValor.Embarcador.CTe.
class InformacaoCarga2 : public ::keldo::TRemotable {
 public:
  // Nine properties: six strings, one date pointer and two decimal pointers.
  InformacaoCarga2() = default;
  ~InformacaoCarga2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::InformacaoCarga2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::InformacaoCarga2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CaracteristicaServico() const { return FCaracteristicaServico; }
  void SetCaracteristicaServico(const std::string& value) { FCaracteristicaServico = value; FCaracteristicaServico_Specified = true; }
  bool CaracteristicaServico_Specified() const { return FCaracteristicaServico_Specified; }
  const std::string& CaracteristicaTransporte() const { return FCaracteristicaTransporte; }
  void SetCaracteristicaTransporte(const std::string& value) { FCaracteristicaTransporte = value; FCaracteristicaTransporte_Specified = true; }
  bool CaracteristicaTransporte_Specified() const { return FCaracteristicaTransporte_Specified; }
  const std::string& Container() const { return FContainer; }
  // Container is a string here, while ModalAquaviarioContainer2 and ModalMultimodalContainer2 hold
  // Container as an int.
  void SetContainer(const std::string& value) { FContainer = value; FContainer_Specified = true; }
  bool Container_Specified() const { return FContainer_Specified; }
  ::keldo::TXSDateTime* DataEntregaContainer() const { return FDataEntregaContainer; }
  // DataEntregaContainer is a TXSDateTime pointer, unlike ModalRodoviario2::DataEntrega, which is
  // a string.
  void SetDataEntregaContainer(::keldo::TXSDateTime* value) { FDataEntregaContainer = value; FDataEntregaContainer_Specified = true; }
  bool DataEntregaContainer_Specified() const { return FDataEntregaContainer_Specified; }
  const std::string& NumeroLacreContainer() const { return FNumeroLacreContainer; }
  void SetNumeroLacreContainer(const std::string& value) { FNumeroLacreContainer = value; FNumeroLacreContainer_Specified = true; }
  bool NumeroLacreContainer_Specified() const { return FNumeroLacreContainer_Specified; }
  const std::string& OutrasCaracteristicas() const { return FOutrasCaracteristicas; }
  void SetOutrasCaracteristicas(const std::string& value) { FOutrasCaracteristicas = value; FOutrasCaracteristicas_Specified = true; }
  bool OutrasCaracteristicas_Specified() const { return FOutrasCaracteristicas_Specified; }
  const std::string& ProdutoPredominante() const { return FProdutoPredominante; }
  void SetProdutoPredominante(const std::string& value) { FProdutoPredominante = value; FProdutoPredominante_Specified = true; }
  bool ProdutoPredominante_Specified() const { return FProdutoPredominante_Specified; }
  ::keldo::TXSDecimal* ValorCargaAverbacao() const { return FValorCargaAverbacao; }
  // ValorCargaAverbacao and ValorTotalCarga are separate decimal pointers with separate flags;
  // nothing here relates their values.
  void SetValorCargaAverbacao(::keldo::TXSDecimal* value) { FValorCargaAverbacao = value; FValorCargaAverbacao_Specified = true; }
  bool ValorCargaAverbacao_Specified() const { return FValorCargaAverbacao_Specified; }
  ::keldo::TXSDecimal* ValorTotalCarga() const { return FValorTotalCarga; }
  void SetValorTotalCarga(::keldo::TXSDecimal* value) { FValorTotalCarga = value; FValorTotalCarga_Specified = true; }
  bool ValorTotalCarga_Specified() const { return FValorTotalCarga_Specified; }

 private:
  std::string FCaracteristicaServico;
  bool FCaracteristicaServico_Specified = false;
  std::string FCaracteristicaTransporte;
  bool FCaracteristicaTransporte_Specified = false;
  std::string FContainer;
  bool FContainer_Specified = false;
  ::keldo::TXSDateTime* FDataEntregaContainer = nullptr;
  bool FDataEntregaContainer_Specified = false;
  std::string FNumeroLacreContainer;
  bool FNumeroLacreContainer_Specified = false;
  std::string FOutrasCaracteristicas;
  bool FOutrasCaracteristicas_Specified = false;
  std::string FProdutoPredominante;
  bool FProdutoPredominante_Specified = false;
  ::keldo::TXSDecimal* FValorCargaAverbacao = nullptr;
  bool FValorCargaAverbacao_Specified = false;
  ::keldo::TXSDecimal* FValorTotalCarga = nullptr;
  bool FValorTotalCarga_Specified = false;
};

// Alias with the same fields and property indices as InformacaoCarga2.
class InformacaoCarga : public InformacaoCarga2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::InformacaoCarga; }
  const ::keldo::TypeInfo& ClassType() const override { return info::InformacaoCarga; }
};

// InformacaoModal of Dominio.ObjetosDeValor.Embarcador.CTe.
class InformacaoModal2 : public ::keldo::TRemotable {
 public:
  // Twenty-five properties and no pointer or array field, so no destructor is declared.
  InformacaoModal2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::InformacaoModal2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::InformacaoModal2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoDocumentacaoPortoDestino() const { return FCodigoDocumentacaoPortoDestino; }
  // Each port and terminal appears twice: as an int field such as PortoDestino and as a
  // CodigoDocumentacao string. They are separate properties, and nothing here derives one from the
  // other.
  void SetCodigoDocumentacaoPortoDestino(const std::string& value) { FCodigoDocumentacaoPortoDestino = value; FCodigoDocumentacaoPortoDestino_Specified = true; }
  bool CodigoDocumentacaoPortoDestino_Specified() const { return FCodigoDocumentacaoPortoDestino_Specified; }
  const std::string& CodigoDocumentacaoPortoOrigem() const { return FCodigoDocumentacaoPortoOrigem; }
  void SetCodigoDocumentacaoPortoOrigem(const std::string& value) { FCodigoDocumentacaoPortoOrigem = value; FCodigoDocumentacaoPortoOrigem_Specified = true; }
  bool CodigoDocumentacaoPortoOrigem_Specified() const { return FCodigoDocumentacaoPortoOrigem_Specified; }
  const std::string& CodigoDocumentacaoPortoPassagemCinco() const { return FCodigoDocumentacaoPortoPassagemCinco; }
  // The five passage slots are named Um to Cinco, but name order puts them as Cinco, Dois, Quatro,
  // Tres, Um, so their declaration order is not their numeric order.
  void SetCodigoDocumentacaoPortoPassagemCinco(const std::string& value) { FCodigoDocumentacaoPortoPassagemCinco = value; FCodigoDocumentacaoPortoPassagemCinco_Specified = true; }
  bool CodigoDocumentacaoPortoPassagemCinco_Specified() const { return FCodigoDocumentacaoPortoPassagemCinco_Specified; }
  const std::string& CodigoDocumentacaoPortoPassagemDois() const { return FCodigoDocumentacaoPortoPassagemDois; }
  void SetCodigoDocumentacaoPortoPassagemDois(const std::string& value) { FCodigoDocumentacaoPortoPassagemDois = value; FCodigoDocumentacaoPortoPassagemDois_Specified = true; }
  bool CodigoDocumentacaoPortoPassagemDois_Specified() const { return FCodigoDocumentacaoPortoPassagemDois_Specified; }
  const std::string& CodigoDocumentacaoPortoPassagemQuatro() const { return FCodigoDocumentacaoPortoPassagemQuatro; }
  void SetCodigoDocumentacaoPortoPassagemQuatro(const std::string& value) { FCodigoDocumentacaoPortoPassagemQuatro = value; FCodigoDocumentacaoPortoPassagemQuatro_Specified = true; }
  bool CodigoDocumentacaoPortoPassagemQuatro_Specified() const { return FCodigoDocumentacaoPortoPassagemQuatro_Specified; }
  const std::string& CodigoDocumentacaoPortoPassagemTres() const { return FCodigoDocumentacaoPortoPassagemTres; }
  void SetCodigoDocumentacaoPortoPassagemTres(const std::string& value) { FCodigoDocumentacaoPortoPassagemTres = value; FCodigoDocumentacaoPortoPassagemTres_Specified = true; }
  bool CodigoDocumentacaoPortoPassagemTres_Specified() const { return FCodigoDocumentacaoPortoPassagemTres_Specified; }
  const std::string& CodigoDocumentacaoPortoPassagemUm() const { return FCodigoDocumentacaoPortoPassagemUm; }
  void SetCodigoDocumentacaoPortoPassagemUm(const std::string& value) { FCodigoDocumentacaoPortoPassagemUm = value; FCodigoDocumentacaoPortoPassagemUm_Specified = true; }
  bool CodigoDocumentacaoPortoPassagemUm_Specified() const { return FCodigoDocumentacaoPortoPassagemUm_Specified; }
  const std::string& CodigoDocumentacaoTerminalDestino() const { return FCodigoDocumentacaoTerminalDestino; }
  void SetCodigoDocumentacaoTerminalDestino(const std::string& value) { FCodigoDocumentacaoTerminalDestino = value; FCodigoDocumentacaoTerminalDestino_Specified = true; }
  bool CodigoDocumentacaoTerminalDestino_Specified() const { return FCodigoDocumentacaoTerminalDestino_Specified; }
  const std::string& CodigoDocumentacaoTerminalOrigem() const { return FCodigoDocumentacaoTerminalOrigem; }
  void SetCodigoDocumentacaoTerminalOrigem(const std::string& value) { FCodigoDocumentacaoTerminalOrigem = value; FCodigoDocumentacaoTerminalOrigem_Specified = true; }
  bool CodigoDocumentacaoTerminalOrigem_Specified() const { return FCodigoDocumentacaoTerminalOrigem_Specified; }
  const std::string& DescricaoCarrier() const { return FDescricaoCarrier; }
  void SetDescricaoCarrier(const std::string& value) { FDescricaoCarrier = value; FDescricaoCarrier_Specified = true; }
  bool DescricaoCarrier_Specified() const { return FDescricaoCarrier_Specified; }
  const std::string& DescricaoViagem() const { return FDescricaoViagem; }
  void SetDescricaoViagem(const std::string& value) { FDescricaoViagem = value; FDescricaoViagem_Specified = true; }
  bool DescricaoViagem_Specified() const { return FDescricaoViagem_Specified; }
  const std::string& NumeroBooking() const { return FNumeroBooking; }
  void SetNumeroBooking(const std::string& value) { FNumeroBooking = value; FNumeroBooking_Specified = true; }
  bool NumeroBooking_Specified() const { return FNumeroBooking_Specified; }
  const std::string& NumeroControle() const { return FNumeroControle; }
  void SetNumeroControle(const std::string& value) { FNumeroControle = value; FNumeroControle_Specified = true; }
  bool NumeroControle_Specified() const { return FNumeroControle_Specified; }
  bool OcorreuSinistroAvaria() const { return FOcorreuSinistroAvaria; }
  // OcorreuSinistroAvaria starts false; only its flag tells whether false was set on purpose.
  void SetOcorreuSinistroAvaria(bool value) { FOcorreuSinistroAvaria = value; FOcorreuSinistroAvaria_Specified = true; }
  bool OcorreuSinistroAvaria_Specified() const { return FOcorreuSinistroAvaria_Specified; }
  int PortoDestino() const { return FPortoDestino; }
  // Port and terminal ints start at 0, so an unset port and a port set to 0 differ only by the
  // flag.
  void SetPortoDestino(int value) { FPortoDestino = value; FPortoDestino_Specified = true; }
  bool PortoDestino_Specified() const { return FPortoDestino_Specified; }
  int PortoOrigem() const { return FPortoOrigem; }
  void SetPortoOrigem(int value) { FPortoOrigem = value; FPortoOrigem_Specified = true; }
  bool PortoOrigem_Specified() const { return FPortoOrigem_Specified; }
  int PortoPassagemCinco() const { return FPortoPassagemCinco; }
  void SetPortoPassagemCinco(int value) { FPortoPassagemCinco = value; FPortoPassagemCinco_Specified = true; }
  bool PortoPassagemCinco_Specified() const { return FPortoPassagemCinco_Specified; }
  int PortoPassagemDois() const { return FPortoPassagemDois; }
  void SetPortoPassagemDois(int value) { FPortoPassagemDois = value; FPortoPassagemDois_Specified = true; }
  bool PortoPassagemDois_Specified() const { return FPortoPassagemDois_Specified; }
  int PortoPassagemQuatro() const { return FPortoPassagemQuatro; }
  void SetPortoPassagemQuatro(int value) { FPortoPassagemQuatro = value; FPortoPassagemQuatro_Specified = true; }
  bool PortoPassagemQuatro_Specified() const { return FPortoPassagemQuatro_Specified; }
  int PortoPassagemTres() const { return FPortoPassagemTres; }
  void SetPortoPassagemTres(int value) { FPortoPassagemTres = value; FPortoPassagemTres_Specified = true; }
  bool PortoPassagemTres_Specified() const { return FPortoPassagemTres_Specified; }
  int PortoPassagemUm() const { return FPortoPassagemUm; }
  void SetPortoPassagemUm(int value) { FPortoPassagemUm = value; FPortoPassagemUm_Specified = true; }
  bool PortoPassagemUm_Specified() const { return FPortoPassagemUm_Specified; }
  int TerminalDestino() const { return FTerminalDestino; }
  void SetTerminalDestino(int value) { FTerminalDestino = value; FTerminalDestino_Specified = true; }
  bool TerminalDestino_Specified() const { return FTerminalDestino_Specified; }
  int TerminalOrigem() const { return FTerminalOrigem; }
  void SetTerminalOrigem(int value) { FTerminalOrigem = value; FTerminalOrigem_Specified = true; }
  bool TerminalOrigem_Specified() const { return FTerminalOrigem_Specified; }
  ::keldo::WSCargas::TipoPropostaFeeder TipoPropostaFeeder() const { return FTipoPropostaFeeder; }
  // TipoPropostaFeeder is an enum taken by copy.
  void SetTipoPropostaFeeder(::keldo::WSCargas::TipoPropostaFeeder value) { FTipoPropostaFeeder = value; FTipoPropostaFeeder_Specified = true; }
  bool TipoPropostaFeeder_Specified() const { return FTipoPropostaFeeder_Specified; }
  int Viagem() const { return FViagem; }
  // Viagem is an int, while DescricaoViagem above is a string; the two are set separately.
  void SetViagem(int value) { FViagem = value; FViagem_Specified = true; }
  bool Viagem_Specified() const { return FViagem_Specified; }

 private:
  std::string FCodigoDocumentacaoPortoDestino;
  bool FCodigoDocumentacaoPortoDestino_Specified = false;
  std::string FCodigoDocumentacaoPortoOrigem;
  bool FCodigoDocumentacaoPortoOrigem_Specified = false;
  std::string FCodigoDocumentacaoPortoPassagemCinco;
  bool FCodigoDocumentacaoPortoPassagemCinco_Specified = false;
  std::string FCodigoDocumentacaoPortoPassagemDois;
  bool FCodigoDocumentacaoPortoPassagemDois_Specified = false;
  std::string FCodigoDocumentacaoPortoPassagemQuatro;
  bool FCodigoDocumentacaoPortoPassagemQuatro_Specified = false;
  std::string FCodigoDocumentacaoPortoPassagemTres;
  bool FCodigoDocumentacaoPortoPassagemTres_Specified = false;
  std::string FCodigoDocumentacaoPortoPassagemUm;
  bool FCodigoDocumentacaoPortoPassagemUm_Specified = false;
  std::string FCodigoDocumentacaoTerminalDestino;
  bool FCodigoDocumentacaoTerminalDestino_Specified = false;
  std::string FCodigoDocumentacaoTerminalOrigem;
  bool FCodigoDocumentacaoTerminalOrigem_Specified = false;
  std::string FDescricaoCarrier;
  bool FDescricaoCarrier_Specified = false;
  std::string FDescricaoViagem;
  bool FDescricaoViagem_Specified = false;
  std::string FNumeroBooking;
  bool FNumeroBooking_Specified = false;
  std::string FNumeroControle;
  bool FNumeroControle_Specified = false;
  bool FOcorreuSinistroAvaria = false;
  bool FOcorreuSinistroAvaria_Specified = false;
  int FPortoDestino = 0;
  bool FPortoDestino_Specified = false;
  int FPortoOrigem = 0;
  bool FPortoOrigem_Specified = false;
  int FPortoPassagemCinco = 0;
  bool FPortoPassagemCinco_Specified = false;
  int FPortoPassagemDois = 0;
  bool FPortoPassagemDois_Specified = false;
  int FPortoPassagemQuatro = 0;
  bool FPortoPassagemQuatro_Specified = false;
  int FPortoPassagemTres = 0;
  bool FPortoPassagemTres_Specified = false;
  int FPortoPassagemUm = 0;
  bool FPortoPassagemUm_Specified = false;
  int FTerminalDestino = 0;
  bool FTerminalDestino_Specified = false;
  int FTerminalOrigem = 0;
  bool FTerminalOrigem_Specified = false;
  ::keldo::WSCargas::TipoPropostaFeeder FTipoPropostaFeeder{};
  bool FTipoPropostaFeeder_Specified = false;
  int FViagem = 0;
  bool FViagem_Specified = false;
};

// Alias with the same fields and property indices as InformacaoModal2.
class InformacaoModal : public InformacaoModal2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::InformacaoModal; }
  const ::keldo::TypeInfo& ClassType() const override { return info::InformacaoModal; }
};

// ModalAereo of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalAereo2 : public ::keldo::TRemotable {
 public:
  // Eight properties: three strings, a date pointer, an array, two 64-bit ints and a decimal
  // pointer.
  ModalAereo2() = default;
  // Declared because DataPrevistaEntrega and ValorTarifa are pointers and Manuseios is an array.
  ~ModalAereo2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAereo2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAereo2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ClasseTarifa() const { return FClasseTarifa; }
  void SetClasseTarifa(const std::string& value) { FClasseTarifa = value; FClasseTarifa_Specified = true; }
  bool ClasseTarifa_Specified() const { return FClasseTarifa_Specified; }
  const std::string& CodigoTarifa() const { return FCodigoTarifa; }
  void SetCodigoTarifa(const std::string& value) { FCodigoTarifa = value; FCodigoTarifa_Specified = true; }
  bool CodigoTarifa_Specified() const { return FCodigoTarifa_Specified; }
  ::keldo::TXSDateTime* DataPrevistaEntrega() const { return FDataPrevistaEntrega; }
  // DataPrevistaEntrega keeps the caller's pointer unchanged.
  void SetDataPrevistaEntrega(::keldo::TXSDateTime* value) { FDataPrevistaEntrega = value; FDataPrevistaEntrega_Specified = true; }
  bool DataPrevistaEntrega_Specified() const { return FDataPrevistaEntrega_Specified; }
  const std::string& Dimensao() const { return FDimensao; }
  void SetDimensao(const std::string& value) { FDimensao = value; FDimensao_Specified = true; }
  bool Dimensao_Specified() const { return FDimensao_Specified; }
  const ::keldo::WSCargas::ArrayOfModalAereoManuseio& Manuseios() const { return FManuseios; }
  // Manuseios replaces the stored array as a whole, moved in from the parameter.
  void SetManuseios(::keldo::WSCargas::ArrayOfModalAereoManuseio value) { FManuseios = std::move(value); FManuseios_Specified = true; }
  bool Manuseios_Specified() const { return FManuseios_Specified; }
  std::int64_t NumeroMinuta() const { return FNumeroMinuta; }
  // NumeroMinuta is a std::int64_t, so it holds values beyond int range, up to
  // 9223372036854775807.
  void SetNumeroMinuta(std::int64_t value) { FNumeroMinuta = value; FNumeroMinuta_Specified = true; }
  bool NumeroMinuta_Specified() const { return FNumeroMinuta_Specified; }
  std::int64_t NumeroOperacionalConhecimentoAereo() const { return FNumeroOperacionalConhecimentoAereo; }
  // NumeroOperacionalConhecimentoAereo is also 64-bit and is stored apart from NumeroMinuta.
  void SetNumeroOperacionalConhecimentoAereo(std::int64_t value) { FNumeroOperacionalConhecimentoAereo = value; FNumeroOperacionalConhecimentoAereo_Specified = true; }
  bool NumeroOperacionalConhecimentoAereo_Specified() const { return FNumeroOperacionalConhecimentoAereo_Specified; }
  ::keldo::TXSDecimal* ValorTarifa() const { return FValorTarifa; }
  // ValorTarifa has the same name as ModalDutoviario2::ValorTarifa; the two are unrelated fields.
  void SetValorTarifa(::keldo::TXSDecimal* value) { FValorTarifa = value; FValorTarifa_Specified = true; }
  bool ValorTarifa_Specified() const { return FValorTarifa_Specified; }

 private:
  std::string FClasseTarifa;
  bool FClasseTarifa_Specified = false;
  std::string FCodigoTarifa;
  bool FCodigoTarifa_Specified = false;
  ::keldo::TXSDateTime* FDataPrevistaEntrega = nullptr;
  bool FDataPrevistaEntrega_Specified = false;
  std::string FDimensao;
  bool FDimensao_Specified = false;
  ::keldo::WSCargas::ArrayOfModalAereoManuseio FManuseios;
  bool FManuseios_Specified = false;
  std::int64_t FNumeroMinuta = 0;
  bool FNumeroMinuta_Specified = false;
  std::int64_t FNumeroOperacionalConhecimentoAereo = 0;
  bool FNumeroOperacionalConhecimentoAereo_Specified = false;
  ::keldo::TXSDecimal* FValorTarifa = nullptr;
  bool FValorTarifa_Specified = false;
};

// Alias with the same fields and property indices as ModalAereo2.
class ModalAereo : public ModalAereo2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAereo; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAereo; }
};

// ModalAereoManuseio of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalAereoManuseio2 : public ::keldo::TRemotable {
 public:
  // Holds one enum, so no destructor is declared.
  ModalAereoManuseio2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAereoManuseio2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAereoManuseio2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::InformacaoManuseio InformacaoManuseio() const { return FInformacaoManuseio; }
  // InformacaoManuseio names both the getter and its enum type; the type is written fully
  // qualified for that reason.
  void SetInformacaoManuseio(::keldo::WSCargas::InformacaoManuseio value) { FInformacaoManuseio = value; FInformacaoManuseio_Specified = true; }
  bool InformacaoManuseio_Specified() const { return FInformacaoManuseio_Specified; }

 private:
  ::keldo::WSCargas::InformacaoManuseio FInformacaoManuseio{};
  bool FInformacaoManuseio_Specified = false;
};

// Alias with the same fields and property indices as ModalAereoManuseio2.
class ModalAereoManuseio : public ModalAereoManuseio2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAereoManuseio; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAereoManuseio; }
};

// ModalAquaviario of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalAquaviario2 : public ::keldo::TRemotable {
 public:
  // Six properties: an array, two strings, an int and two decimal pointers.
  ModalAquaviario2() = default;
  ~ModalAquaviario2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAquaviario2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAquaviario2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfModalAquaviarioBalsa& Balsas() const { return FBalsas; }
  // Balsas is moved in and replaces any earlier array.
  void SetBalsas(::keldo::WSCargas::ArrayOfModalAquaviarioBalsa value) { FBalsas = std::move(value); FBalsas_Specified = true; }
  bool Balsas_Specified() const { return FBalsas_Specified; }
  const std::string& Direcao() const { return FDirecao; }
  void SetDirecao(const std::string& value) { FDirecao = value; FDirecao_Specified = true; }
  bool Direcao_Specified() const { return FDirecao_Specified; }
  int Navio() const { return FNavio; }
  // Navio is an int starting at 0; SetNavio(0) still marks it specified.
  void SetNavio(int value) { FNavio = value; FNavio_Specified = true; }
  bool Navio_Specified() const { return FNavio_Specified; }
  const std::string& NumeroViagem() const { return FNumeroViagem; }
  // NumeroViagem here is unrelated to CTe3::NumeroViagem.
  void SetNumeroViagem(const std::string& value) { FNumeroViagem = value; FNumeroViagem_Specified = true; }
  bool NumeroViagem_Specified() const { return FNumeroViagem_Specified; }
  ::keldo::TXSDecimal* ValorAdicionalAfrmm() const { return FValorAdicionalAfrmm; }
  // ValorAdicionalAfrmm and ValorPrestacaoAfrmm are separate decimal pointers with separate flags.
  void SetValorAdicionalAfrmm(::keldo::TXSDecimal* value) { FValorAdicionalAfrmm = value; FValorAdicionalAfrmm_Specified = true; }
  bool ValorAdicionalAfrmm_Specified() const { return FValorAdicionalAfrmm_Specified; }
  ::keldo::TXSDecimal* ValorPrestacaoAfrmm() const { return FValorPrestacaoAfrmm; }
  void SetValorPrestacaoAfrmm(::keldo::TXSDecimal* value) { FValorPrestacaoAfrmm = value; FValorPrestacaoAfrmm_Specified = true; }
  bool ValorPrestacaoAfrmm_Specified() const { return FValorPrestacaoAfrmm_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfModalAquaviarioBalsa FBalsas;
  bool FBalsas_Specified = false;
  std::string FDirecao;
  bool FDirecao_Specified = false;
  int FNavio = 0;
  bool FNavio_Specified = false;
  std::string FNumeroViagem;
  bool FNumeroViagem_Specified = false;
  ::keldo::TXSDecimal* FValorAdicionalAfrmm = nullptr;
  bool FValorAdicionalAfrmm_Specified = false;
  ::keldo::TXSDecimal* FValorPrestacaoAfrmm = nullptr;
  bool FValorPrestacaoAfrmm_Specified = false;
};

// Accepted by CTe3::SetModalAquaviario through derivation from ModalAquaviario2.
class ModalAquaviario : public ModalAquaviario2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAquaviario; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAquaviario; }
};

// ModalAquaviarioBalsa of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalAquaviarioBalsa2 : public ::keldo::TRemotable {
 public:
  // Holds one string, so no destructor is declared.
  ModalAquaviarioBalsa2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAquaviarioBalsa2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAquaviarioBalsa2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Balsa() const { return FBalsa; }
  // Balsa is copied in; an empty string still marks it specified.
  void SetBalsa(const std::string& value) { FBalsa = value; FBalsa_Specified = true; }
  bool Balsa_Specified() const { return FBalsa_Specified; }

 private:
  std::string FBalsa;
  bool FBalsa_Specified = false;
};

// Alias with the same fields and property indices as ModalAquaviarioBalsa2.
class ModalAquaviarioBalsa : public ModalAquaviarioBalsa2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAquaviarioBalsa; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAquaviarioBalsa; }
};

// ModalAquaviarioContainer of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalAquaviarioContainer2 : public ::keldo::TRemotable {
 public:
  // Six properties: an int, a document array and four strings.
  ModalAquaviarioContainer2() = default;
  // Declared because Documentos is an array; the class has no pointer field.
  ~ModalAquaviarioContainer2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAquaviarioContainer2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAquaviarioContainer2; }
  bool IsStored(std::size_t property_index) const override;

  int Container() const { return FContainer; }
  // Container is an int here, while NumeroContainer below is a string; the two are separate
  // properties.
  void SetContainer(int value) { FContainer = value; FContainer_Specified = true; }
  bool Container_Specified() const { return FContainer_Specified; }
  const ::keldo::WSCargas::ArrayOfModalAquaviarioContainerDocumento& Documentos() const { return FDocumentos; }
  // Documentos is moved in and replaces any earlier array.
  void SetDocumentos(::keldo::WSCargas::ArrayOfModalAquaviarioContainerDocumento value) { FDocumentos = std::move(value); FDocumentos_Specified = true; }
  bool Documentos_Specified() const { return FDocumentos_Specified; }
  const std::string& Lacre1() const { return FLacre1; }
  // Lacre1, Lacre2 and Lacre3 are three independent strings; setting one leaves the others
  // unspecified.
  void SetLacre1(const std::string& value) { FLacre1 = value; FLacre1_Specified = true; }
  bool Lacre1_Specified() const { return FLacre1_Specified; }
  const std::string& Lacre2() const { return FLacre2; }
  void SetLacre2(const std::string& value) { FLacre2 = value; FLacre2_Specified = true; }
  bool Lacre2_Specified() const { return FLacre2_Specified; }
  const std::string& Lacre3() const { return FLacre3; }
  void SetLacre3(const std::string& value) { FLacre3 = value; FLacre3_Specified = true; }
  bool Lacre3_Specified() const { return FLacre3_Specified; }
  const std::string& NumeroContainer() const { return FNumeroContainer; }
  void SetNumeroContainer(const std::string& value) { FNumeroContainer = value; FNumeroContainer_Specified = true; }
  // NumeroContainer has no counterpart in ModalMultimodalContainer2.
  bool NumeroContainer_Specified() const { return FNumeroContainer_Specified; }

 private:
  int FContainer = 0;
  bool FContainer_Specified = false;
  ::keldo::WSCargas::ArrayOfModalAquaviarioContainerDocumento FDocumentos;
  bool FDocumentos_Specified = false;
  std::string FLacre1;
  bool FLacre1_Specified = false;
  std::string FLacre2;
  bool FLacre2_Specified = false;
  std::string FLacre3;
  bool FLacre3_Specified = false;
  std::string FNumeroContainer;
  bool FNumeroContainer_Specified = false;
};

// Alias with the same fields and property indices as ModalAquaviarioContainer2.
class ModalAquaviarioContainer : public ModalAquaviarioContainer2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAquaviarioContainer; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAquaviarioContainer; }
};

// ModalAquaviarioContainerDocumento of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalAquaviarioContainerDocumento2 : public ::keldo::TRemotable {
 public:
  // Five properties, the same names and types as in ModalMultimodalContainerDocumento2, yet the
  // two classes are unrelated and neither converts to the other.
  ModalAquaviarioContainerDocumento2() = default;
  // Declared because UnidadeMedidaRateada is a pointer.
  ~ModalAquaviarioContainerDocumento2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAquaviarioContainerDocumento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAquaviarioContainerDocumento2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Chave() const { return FChave; }
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  ::keldo::WSCargas::TipoDocumentoCTe TipoDocumento() const { return FTipoDocumento; }
  // TipoDocumento is a TipoDocumentoCTe enum taken by copy.
  void SetTipoDocumento(::keldo::WSCargas::TipoDocumentoCTe value) { FTipoDocumento = value; FTipoDocumento_Specified = true; }
  bool TipoDocumento_Specified() const { return FTipoDocumento_Specified; }
  ::keldo::TXSDecimal* UnidadeMedidaRateada() const { return FUnidadeMedidaRateada; }
  // UnidadeMedidaRateada is a TXSDecimal pointer, so it can be null while its flag is true.
  void SetUnidadeMedidaRateada(::keldo::TXSDecimal* value) { FUnidadeMedidaRateada = value; FUnidadeMedidaRateada_Specified = true; }
  bool UnidadeMedidaRateada_Specified() const { return FUnidadeMedidaRateada_Specified; }

 private:
  std::string FChave;
  bool FChave_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
  ::keldo::WSCargas::TipoDocumentoCTe FTipoDocumento{};
  bool FTipoDocumento_Specified = false;
  ::keldo::TXSDecimal* FUnidadeMedidaRateada = nullptr;
  bool FUnidadeMedidaRateada_Specified = false;
};

// Alias with the same fields and property indices as ModalAquaviarioContainerDocumento2.
class ModalAquaviarioContainerDocumento : public ModalAquaviarioContainerDocumento2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalAquaviarioContainerDocumento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalAquaviarioContainerDocumento; }
};

// ModalDutoviario of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalDutoviario2 : public ::keldo::TRemotable {
 public:
  // Three properties, all pointers: two dates and a decimal.
  ModalDutoviario2() = default;
  // Declared because every field other than the flags is a pointer.
  ~ModalDutoviario2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalDutoviario2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalDutoviario2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDateTime* DataFimPrestacaoServico() const { return FDataFimPrestacaoServico; }
  // The end and start dates are separate pointers; nothing here checks their order.
  void SetDataFimPrestacaoServico(::keldo::TXSDateTime* value) { FDataFimPrestacaoServico = value; FDataFimPrestacaoServico_Specified = true; }
  bool DataFimPrestacaoServico_Specified() const { return FDataFimPrestacaoServico_Specified; }
  ::keldo::TXSDateTime* DataInicioPrestacaoServico() const { return FDataInicioPrestacaoServico; }
  void SetDataInicioPrestacaoServico(::keldo::TXSDateTime* value) { FDataInicioPrestacaoServico = value; FDataInicioPrestacaoServico_Specified = true; }
  bool DataInicioPrestacaoServico_Specified() const { return FDataInicioPrestacaoServico_Specified; }
  ::keldo::TXSDecimal* ValorTarifa() const { return FValorTarifa; }
  // ValorTarifa keeps the caller's decimal pointer unchanged.
  void SetValorTarifa(::keldo::TXSDecimal* value) { FValorTarifa = value; FValorTarifa_Specified = true; }
  bool ValorTarifa_Specified() const { return FValorTarifa_Specified; }

 private:
  ::keldo::TXSDateTime* FDataFimPrestacaoServico = nullptr;
  bool FDataFimPrestacaoServico_Specified = false;
  ::keldo::TXSDateTime* FDataInicioPrestacaoServico = nullptr;
  bool FDataInicioPrestacaoServico_Specified = false;
  ::keldo::TXSDecimal* FValorTarifa = nullptr;
  bool FValorTarifa_Specified = false;
};

// Accepted by CTe3::SetModalDutoviario through derivation from ModalDutoviario2.
class ModalDutoviario : public ModalDutoviario2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalDutoviario; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalDutoviario; }
};

// ModalFerroviario of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalFerroviario2 : public ::keldo::TRemotable {
 public:
  // Seven properties: two strings, three enums, an array and a decimal pointer.
  ModalFerroviario2() = default;
  ~ModalFerroviario2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalFerroviario2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalFerroviario2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveCTeFerroviaOrigem() const { return FChaveCTeFerroviaOrigem; }
  // ChaveCTeFerroviaOrigem is copied in like every string here.
  void SetChaveCTeFerroviaOrigem(const std::string& value) { FChaveCTeFerroviaOrigem = value; FChaveCTeFerroviaOrigem_Specified = true; }
  bool ChaveCTeFerroviaOrigem_Specified() const { return FChaveCTeFerroviaOrigem_Specified; }
  ::keldo::WSCargas::FerroviaResponsavel FerroviaEmitente() const { return FFerroviaEmitente; }
  // FerroviaEmitente and ResponsavelFaturamento share the enum type FerroviaResponsavel but are
  // separate fields.
  void SetFerroviaEmitente(::keldo::WSCargas::FerroviaResponsavel value) { FFerroviaEmitente = value; FFerroviaEmitente_Specified = true; }
  bool FerroviaEmitente_Specified() const { return FFerroviaEmitente_Specified; }
  const ::keldo::WSCargas::ArrayOfModalFerroviarioFerrovia& Ferrovias() const { return FFerrovias; }
  // Ferrovias is moved in and replaces any earlier array.
  void SetFerrovias(::keldo::WSCargas::ArrayOfModalFerroviarioFerrovia value) { FFerrovias = std::move(value); FFerrovias_Specified = true; }
  bool Ferrovias_Specified() const { return FFerrovias_Specified; }
  const std::string& NumeroFluxoFerroviario() const { return FNumeroFluxoFerroviario; }
  void SetNumeroFluxoFerroviario(const std::string& value) { FNumeroFluxoFerroviario = value; FNumeroFluxoFerroviario_Specified = true; }
  bool NumeroFluxoFerroviario_Specified() const { return FNumeroFluxoFerroviario_Specified; }
  ::keldo::WSCargas::FerroviaResponsavel ResponsavelFaturamento() const { return FResponsavelFaturamento; }
  void SetResponsavelFaturamento(::keldo::WSCargas::FerroviaResponsavel value) { FResponsavelFaturamento = value; FResponsavelFaturamento_Specified = true; }
  bool ResponsavelFaturamento_Specified() const { return FResponsavelFaturamento_Specified; }
  ::keldo::WSCargas::TipoTrafego TipoTrafego() const { return FTipoTrafego; }
  // TipoTrafego names both the getter and its enum type, hence the qualified type in the field.
  void SetTipoTrafego(::keldo::WSCargas::TipoTrafego value) { FTipoTrafego = value; FTipoTrafego_Specified = true; }
  bool TipoTrafego_Specified() const { return FTipoTrafego_Specified; }
  ::keldo::TXSDecimal* ValorFrete() const { return FValorFrete; }
  // ValorFrete is a TXSDecimal pointer here, not a FreteValor2 pointer as in CTe3.
  void SetValorFrete(::keldo::TXSDecimal* value) { FValorFrete = value; FValorFrete_Specified = true; }
  bool ValorFrete_Specified() const { return FValorFrete_Specified; }

 private:
  std::string FChaveCTeFerroviaOrigem;
  bool FChaveCTeFerroviaOrigem_Specified = false;
  ::keldo::WSCargas::FerroviaResponsavel FFerroviaEmitente{};
  bool FFerroviaEmitente_Specified = false;
  ::keldo::WSCargas::ArrayOfModalFerroviarioFerrovia FFerrovias;
  bool FFerrovias_Specified = false;
  std::string FNumeroFluxoFerroviario;
  bool FNumeroFluxoFerroviario_Specified = false;
  ::keldo::WSCargas::FerroviaResponsavel FResponsavelFaturamento{};
  bool FResponsavelFaturamento_Specified = false;
  ::keldo::WSCargas::TipoTrafego FTipoTrafego{};
  bool FTipoTrafego_Specified = false;
  ::keldo::TXSDecimal* FValorFrete = nullptr;
  bool FValorFrete_Specified = false;
};

// Accepted by CTe3::SetModalFerroviario through derivation from ModalFerroviario2.
class ModalFerroviario : public ModalFerroviario2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalFerroviario; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalFerroviario; }
};

// ModalFerroviarioFerrovia of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalFerroviarioFerrovia2 : public ::keldo::TRemotable {
 public:
  // Holds one double, so no destructor is declared.
  ModalFerroviarioFerrovia2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalFerroviarioFerrovia2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalFerroviarioFerrovia2; }
  bool IsStored(std::size_t property_index) const override;

  double Ferrovia() const { return FFerrovia; }
  // Ferrovia is a double starting at 0; SetFerrovia(0.0) still marks it specified.
  void SetFerrovia(double value) { FFerrovia = value; FFerrovia_Specified = true; }
  bool Ferrovia_Specified() const { return FFerrovia_Specified; }

 private:
  double FFerrovia = 0;
  bool FFerrovia_Specified = false;
};

// Alias with the same fields and property indices as ModalFerroviarioFerrovia2.
class ModalFerroviarioFerrovia : public ModalFerroviarioFerrovia2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalFerroviarioFerrovia; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalFerroviarioFerrovia; }
};

// ModalMultimodal of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalMultimodal2 : public ::keldo::TRemotable {
 public:
  // Three properties: an array, an OpcaoSimNao enum and a string.
  ModalMultimodal2() = default;
  // Declared because Containers is an array; there is no pointer field.
  ~ModalMultimodal2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalMultimodal2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalMultimodal2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfModalMultimodalContainer& Containers() const { return FContainers; }
  // Containers has a different array type from CTe3::Containers, so arrays cannot be moved from
  // one to the other.
  void SetContainers(::keldo::WSCargas::ArrayOfModalMultimodalContainer value) { FContainers = std::move(value); FContainers_Specified = true; }
  bool Containers_Specified() const { return FContainers_Specified; }
  ::keldo::WSCargas::OpcaoSimNao IndicadorNegociavel() const { return FIndicadorNegociavel; }
  // IndicadorNegociavel starts at the enum's zero value; its flag tells whether that value was
  // chosen.
  void SetIndicadorNegociavel(::keldo::WSCargas::OpcaoSimNao value) { FIndicadorNegociavel = value; FIndicadorNegociavel_Specified = true; }
  bool IndicadorNegociavel_Specified() const { return FIndicadorNegociavel_Specified; }
  const std::string& NumeroCOTM() const { return FNumeroCOTM; }
  // NumeroCOTM is copied in as given.
  void SetNumeroCOTM(const std::string& value) { FNumeroCOTM = value; FNumeroCOTM_Specified = true; }
  bool NumeroCOTM_Specified() const { return FNumeroCOTM_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfModalMultimodalContainer FContainers;
  bool FContainers_Specified = false;
  ::keldo::WSCargas::OpcaoSimNao FIndicadorNegociavel{};
  bool FIndicadorNegociavel_Specified = false;
  std::string FNumeroCOTM;
  bool FNumeroCOTM_Specified = false;
};

// Accepted by CTe3::SetModalMultimodal through derivation from ModalMultimodal2.
class ModalMultimodal : public ModalMultimodal2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalMultimodal; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalMultimodal; }
};

// ModalMultimodalContainer of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalMultimodalContainer2 : public ::keldo::TRemotable {
 public:
  // Five properties: an int, a document array and three strings.
  ModalMultimodalContainer2() = default;
  ~ModalMultimodalContainer2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalMultimodalContainer2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalMultimodalContainer2; }
  bool IsStored(std::size_t property_index) const override;

  int Container() const { return FContainer; }
  // Container is an int starting at 0; setting 0 marks it specified.
  void SetContainer(int value) { FContainer = value; FContainer_Specified = true; }
  bool Container_Specified() const { return FContainer_Specified; }
  const ::keldo::WSCargas::ArrayOfModalMultimodalContainerDocumento& Documentos() const { return FDocumentos; }
  // Documentos is moved in and replaces any earlier array.
  void SetDocumentos(::keldo::WSCargas::ArrayOfModalMultimodalContainerDocumento value) { FDocumentos = std::move(value); FDocumentos_Specified = true; }
  bool Documentos_Specified() const { return FDocumentos_Specified; }
  const std::string& Lacre1() const { return FLacre1; }
  // Three independent seal strings, as in ModalAquaviarioContainer2, but with no NumeroContainer.
  void SetLacre1(const std::string& value) { FLacre1 = value; FLacre1_Specified = true; }
  bool Lacre1_Specified() const { return FLacre1_Specified; }
  const std::string& Lacre2() const { return FLacre2; }
  void SetLacre2(const std::string& value) { FLacre2 = value; FLacre2_Specified = true; }
  bool Lacre2_Specified() const { return FLacre2_Specified; }
  const std::string& Lacre3() const { return FLacre3; }
  void SetLacre3(const std::string& value) { FLacre3 = value; FLacre3_Specified = true; }
  bool Lacre3_Specified() const { return FLacre3_Specified; }

 private:
  int FContainer = 0;
  bool FContainer_Specified = false;
  ::keldo::WSCargas::ArrayOfModalMultimodalContainerDocumento FDocumentos;
  bool FDocumentos_Specified = false;
  std::string FLacre1;
  bool FLacre1_Specified = false;
  std::string FLacre2;
  bool FLacre2_Specified = false;
  std::string FLacre3;
  bool FLacre3_Specified = false;
};

// Alias with the same fields and property indices as ModalMultimodalContainer2.
class ModalMultimodalContainer : public ModalMultimodalContainer2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalMultimodalContainer; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalMultimodalContainer; }
};

// ModalMultimodalContainerDocumento of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalMultimodalContainerDocumento2 : public ::keldo::TRemotable {
 public:
  // Five properties matching ModalAquaviarioContainerDocumento2 in names and types, in a separate
  // class.
  ModalMultimodalContainerDocumento2() = default;
  ~ModalMultimodalContainerDocumento2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalMultimodalContainerDocumento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalMultimodalContainerDocumento2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Chave() const { return FChave; }
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  ::keldo::WSCargas::TipoDocumentoCTe TipoDocumento() const { return FTipoDocumento; }
  // TipoDocumento is a TipoDocumentoCTe enum taken by copy.
  void SetTipoDocumento(::keldo::WSCargas::TipoDocumentoCTe value) { FTipoDocumento = value; FTipoDocumento_Specified = true; }
  bool TipoDocumento_Specified() const { return FTipoDocumento_Specified; }
  ::keldo::TXSDecimal* UnidadeMedidaRateada() const { return FUnidadeMedidaRateada; }
  void SetUnidadeMedidaRateada(::keldo::TXSDecimal* value) { FUnidadeMedidaRateada = value; FUnidadeMedidaRateada_Specified = true; }
  bool UnidadeMedidaRateada_Specified() const { return FUnidadeMedidaRateada_Specified; }

 private:
  std::string FChave;
  bool FChave_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
  ::keldo::WSCargas::TipoDocumentoCTe FTipoDocumento{};
  bool FTipoDocumento_Specified = false;
  ::keldo::TXSDecimal* FUnidadeMedidaRateada = nullptr;
  bool FUnidadeMedidaRateada_Specified = false;
};

// Alias with the same fields and property indices as ModalMultimodalContainerDocumento2.
class ModalMultimodalContainerDocumento : public ModalMultimodalContainerDocumento2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalMultimodalContainerDocumento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalMultimodalContainerDocumento; }
};

// ModalRodoviario of Dominio.ObjetosDeValor.Embarcador.CTe.
class ModalRodoviario2 : public ::keldo::TRemotable {
 public:
  // Six properties: three strings, a bool and two arrays.
  ModalRodoviario2() = default;
  // Declared because Motoristas and Veiculos are arrays, though the class holds no pointer.
  ~ModalRodoviario2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalRodoviario2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalRodoviario2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CIOT() const { return FCIOT; }
  // CIOT and RNTRC are plain strings copied in as given.
  void SetCIOT(const std::string& value) { FCIOT = value; FCIOT_Specified = true; }
  bool CIOT_Specified() const { return FCIOT_Specified; }
  const std::string& DataEntrega() const { return FDataEntrega; }
  // DataEntrega is a string, not a TXSDateTime pointer, so no date format is enforced here.
  void SetDataEntrega(const std::string& value) { FDataEntrega = value; FDataEntrega_Specified = true; }
  bool DataEntrega_Specified() const { return FDataEntrega_Specified; }
  bool Lotacao() const { return FLotacao; }
  // Lotacao starts false; SetLotacao(false) marks it specified without changing the value.
  void SetLotacao(bool value) { FLotacao = value; FLotacao_Specified = true; }
  bool Lotacao_Specified() const { return FLotacao_Specified; }
  const ::keldo::WSCargas::ArrayOfMotorista3& Motoristas() const { return FMotoristas; }
  // Motoristas is moved in and replaces any earlier array.
  void SetMotoristas(::keldo::WSCargas::ArrayOfMotorista3 value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  const std::string& RNTRC() const { return FRNTRC; }
  void SetRNTRC(const std::string& value) { FRNTRC = value; FRNTRC_Specified = true; }
  bool RNTRC_Specified() const { return FRNTRC_Specified; }
  const ::keldo::WSCargas::ArrayOfVeiculo2& Veiculos() const { return FVeiculos; }
  // Veiculos is moved in and replaces any earlier array, separate from Motoristas.
  void SetVeiculos(::keldo::WSCargas::ArrayOfVeiculo2 value) { FVeiculos = std::move(value); FVeiculos_Specified = true; }
  bool Veiculos_Specified() const { return FVeiculos_Specified; }

 private:
  std::string FCIOT;
  bool FCIOT_Specified = false;
  std::string FDataEntrega;
  bool FDataEntrega_Specified = false;
  bool FLotacao = false;
  bool FLotacao_Specified = false;
  ::keldo::WSCargas::ArrayOfMotorista3 FMotoristas;
  bool FMotoristas_Specified = false;
  std::string FRNTRC;
  bool FRNTRC_Specified = false;
  ::keldo::WSCargas::ArrayOfVeiculo2 FVeiculos;
  bool FVeiculos_Specified = false;
};

// Accepted by CTe3::SetModalRodoviario through derivation from ModalRodoviario2.
class ModalRodoviario : public ModalRodoviario2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModalRodoviario; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModalRodoviario; }
};

// NFe of Dominio.ObjetosDeValor.Embarcador.CTe.
class NFe2 : public ::keldo::TRemotable {
 public:
  // Sixteen properties: nine strings, an int, a date pointer, an Empresa3 pointer and four decimal
  // pointers.
  NFe2() = default;
  ~NFe2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::NFe2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NFe2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CFOP() const { return FCFOP; }
  // CFOP is a string here, where CTe3 uses an int.
  void SetCFOP(const std::string& value) { FCFOP = value; FCFOP_Specified = true; }
  bool CFOP_Specified() const { return FCFOP_Specified; }
  const std::string& Chave() const { return FChave; }
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  ::keldo::TXSDateTime* DataEmissao() const { return FDataEmissao; }
  void SetDataEmissao(::keldo::TXSDateTime* value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  const std::string& NCMPredominante() const { return FNCMPredominante; }
  void SetNCMPredominante(const std::string& value) { FNCMPredominante = value; FNCMPredominante_Specified = true; }
  bool NCMPredominante_Specified() const { return FNCMPredominante_Specified; }
  int Numero() const { return FNumero; }
  // Numero is an int in this class, unlike NotaFiscal6::Numero, which is a string.
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroControleCliente() const { return FNumeroControleCliente; }
  void SetNumeroControleCliente(const std::string& value) { FNumeroControleCliente = value; FNumeroControleCliente_Specified = true; }
  bool NumeroControleCliente_Specified() const { return FNumeroControleCliente_Specified; }
  const std::string& NumeroPedido() const { return FNumeroPedido; }
  void SetNumeroPedido(const std::string& value) { FNumeroPedido = value; FNumeroPedido_Specified = true; }
  bool NumeroPedido_Specified() const { return FNumeroPedido_Specified; }
  const std::string& NumeroReferenciaEDI() const { return FNumeroReferenciaEDI; }
  void SetNumeroReferenciaEDI(const std::string& value) { FNumeroReferenciaEDI = value; FNumeroReferenciaEDI_Specified = true; }
  bool NumeroReferenciaEDI_Specified() const { return FNumeroReferenciaEDI_Specified; }
  const std::string& NumeroRomaneio() const { return FNumeroRomaneio; }
  void SetNumeroRomaneio(const std::string& value) { FNumeroRomaneio = value; FNumeroRomaneio_Specified = true; }
  bool NumeroRomaneio_Specified() const { return FNumeroRomaneio_Specified; }
  const std::string& PINSuframa() const { return FPINSuframa; }
  void SetPINSuframa(const std::string& value) { FPINSuframa = value; FPINSuframa_Specified = true; }
  bool PINSuframa_Specified() const { return FPINSuframa_Specified; }
  ::keldo::TXSDecimal* Peso() const { return FPeso; }
  // Peso and PesoCubado are separate decimal pointers with separate flags.
  void SetPeso(::keldo::TXSDecimal* value) { FPeso = value; FPeso_Specified = true; }
  bool Peso_Specified() const { return FPeso_Specified; }
  ::keldo::TXSDecimal* PesoCubado() const { return FPesoCubado; }
  // PesoCubado keeps the caller's pointer without copying it.
  void SetPesoCubado(::keldo::TXSDecimal* value) { FPesoCubado = value; FPesoCubado_Specified = true; }
  bool PesoCubado_Specified() const { return FPesoCubado_Specified; }
  const std::string& Protocolo() const { return FProtocolo; }
  void SetProtocolo(const std::string& value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  ::keldo::WSCargas::Empresa3* Transportador() const { return FTransportador; }
  // Transportador takes an Empresa3 pointer, the same type as CTe3::Emitente.
  void SetTransportador(::keldo::WSCargas::Empresa3* value) { FTransportador = value; FTransportador_Specified = true; }
  bool Transportador_Specified() const { return FTransportador_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  bool Valor_Specified() const { return FValor_Specified; }
  ::keldo::TXSDecimal* Volumes() const { return FVolumes; }
  // Volumes is a TXSDecimal pointer here, while ProdutoPerigoso2::Volumes is a string.
  void SetVolumes(::keldo::TXSDecimal* value) { FVolumes = value; FVolumes_Specified = true; }
  bool Volumes_Specified() const { return FVolumes_Specified; }

 private:
  std::string FCFOP;
  bool FCFOP_Specified = false;
  std::string FChave;
  bool FChave_Specified = false;
  ::keldo::TXSDateTime* FDataEmissao = nullptr;
  bool FDataEmissao_Specified = false;
  std::string FNCMPredominante;
  bool FNCMPredominante_Specified = false;
  int FNumero = 0;
  bool FNumero_Specified = false;
  std::string FNumeroControleCliente;
  bool FNumeroControleCliente_Specified = false;
  std::string FNumeroPedido;
  bool FNumeroPedido_Specified = false;
  std::string FNumeroReferenciaEDI;
  bool FNumeroReferenciaEDI_Specified = false;
  std::string FNumeroRomaneio;
  bool FNumeroRomaneio_Specified = false;
  std::string FPINSuframa;
  bool FPINSuframa_Specified = false;
  ::keldo::TXSDecimal* FPeso = nullptr;
  bool FPeso_Specified = false;
  ::keldo::TXSDecimal* FPesoCubado = nullptr;
  bool FPesoCubado_Specified = false;
  std::string FProtocolo;
  bool FProtocolo_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportador = nullptr;
  bool FTransportador_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  bool FValor_Specified = false;
  ::keldo::TXSDecimal* FVolumes = nullptr;
  bool FVolumes_Specified = false;
};

// Alias with the same fields and property indices as NFe2.
class NFe : public NFe2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::NFe; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NFe; }
};

// NotaFiscal of Dominio.ObjetosDeValor.Embarcador.CTe.
class NotaFiscal6 : public ::keldo::TRemotable {
 public:
  // Seventeen properties: eight strings, an enum, a date pointer and seven decimal pointers.
  NotaFiscal6() = default;
  ~NotaFiscal6() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaFiscal6; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaFiscal6; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDecimal* BaseCalculoICMS() const { return FBaseCalculoICMS; }
  // BaseCalculoICMS and BaseCalculoICMSST are separate decimal pointers; nothing here computes one
  // from the other.
  void SetBaseCalculoICMS(::keldo::TXSDecimal* value) { FBaseCalculoICMS = value; FBaseCalculoICMS_Specified = true; }
  bool BaseCalculoICMS_Specified() const { return FBaseCalculoICMS_Specified; }
  ::keldo::TXSDecimal* BaseCalculoICMSST() const { return FBaseCalculoICMSST; }
  void SetBaseCalculoICMSST(::keldo::TXSDecimal* value) { FBaseCalculoICMSST = value; FBaseCalculoICMSST_Specified = true; }
  bool BaseCalculoICMSST_Specified() const { return FBaseCalculoICMSST_Specified; }
  const std::string& CFOP() const { return FCFOP; }
  void SetCFOP(const std::string& value) { FCFOP = value; FCFOP_Specified = true; }
  bool CFOP_Specified() const { return FCFOP_Specified; }
  ::keldo::TXSDateTime* DataEmissao() const { return FDataEmissao; }
  void SetDataEmissao(::keldo::TXSDateTime* value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  ::keldo::WSCargas::ModeloNotaFiscal ModeloNotaFiscal() const { return FModeloNotaFiscal; }
  // ModeloNotaFiscal names both the getter and its enum type, hence the qualified type in the
  // field.
  void SetModeloNotaFiscal(::keldo::WSCargas::ModeloNotaFiscal value) { FModeloNotaFiscal = value; FModeloNotaFiscal_Specified = true; }
  bool ModeloNotaFiscal_Specified() const { return FModeloNotaFiscal_Specified; }
  const std::string& NCMPredominante() const { return FNCMPredominante; }
  void SetNCMPredominante(const std::string& value) { FNCMPredominante = value; FNCMPredominante_Specified = true; }
  bool NCMPredominante_Specified() const { return FNCMPredominante_Specified; }
  const std::string& Numero() const { return FNumero; }
  // Numero is a string here, so leading zeros are kept as given.
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroControleCliente() const { return FNumeroControleCliente; }
  void SetNumeroControleCliente(const std::string& value) { FNumeroControleCliente = value; FNumeroControleCliente_Specified = true; }
  bool NumeroControleCliente_Specified() const { return FNumeroControleCliente_Specified; }
  const std::string& NumeroReferenciaEDI() const { return FNumeroReferenciaEDI; }
  void SetNumeroReferenciaEDI(const std::string& value) { FNumeroReferenciaEDI = value; FNumeroReferenciaEDI_Specified = true; }
  bool NumeroReferenciaEDI_Specified() const { return FNumeroReferenciaEDI_Specified; }
  const std::string& PIN() const { return FPIN; }
  // PIN and PINSuframa are separate strings with separate flags.
  void SetPIN(const std::string& value) { FPIN = value; FPIN_Specified = true; }
  bool PIN_Specified() const { return FPIN_Specified; }
  const std::string& PINSuframa() const { return FPINSuframa; }
  void SetPINSuframa(const std::string& value) { FPINSuframa = value; FPINSuframa_Specified = true; }
  bool PINSuframa_Specified() const { return FPINSuframa_Specified; }
  ::keldo::TXSDecimal* Peso() const { return FPeso; }
  void SetPeso(::keldo::TXSDecimal* value) { FPeso = value; FPeso_Specified = true; }
  bool Peso_Specified() const { return FPeso_Specified; }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  bool Valor_Specified() const { return FValor_Specified; }
  ::keldo::TXSDecimal* ValorICMS() const { return FValorICMS; }
  void SetValorICMS(::keldo::TXSDecimal* value) { FValorICMS = value; FValorICMS_Specified = true; }
  bool ValorICMS_Specified() const { return FValorICMS_Specified; }
  ::keldo::TXSDecimal* ValorICMSST() const { return FValorICMSST; }
  // ValorICMS, ValorICMSST and ValorProdutos are separate decimal pointers; no total is derived
  // from them here.
  void SetValorICMSST(::keldo::TXSDecimal* value) { FValorICMSST = value; FValorICMSST_Specified = true; }
  bool ValorICMSST_Specified() const { return FValorICMSST_Specified; }
  ::keldo::TXSDecimal* ValorProdutos() const { return FValorProdutos; }
  void SetValorProdutos(::keldo::TXSDecimal* value) { FValorProdutos = value; FValorProdutos_Specified = true; }
  bool ValorProdutos_Specified() const { return FValorProdutos_Specified; }

 private:
  ::keldo::TXSDecimal* FBaseCalculoICMS = nullptr;
  bool FBaseCalculoICMS_Specified = false;
  ::keldo::TXSDecimal* FBaseCalculoICMSST = nullptr;
  bool FBaseCalculoICMSST_Specified = false;
  std::string FCFOP;
  bool FCFOP_Specified = false;
  ::keldo::TXSDateTime* FDataEmissao = nullptr;
  bool FDataEmissao_Specified = false;
  ::keldo::WSCargas::ModeloNotaFiscal FModeloNotaFiscal{};
  bool FModeloNotaFiscal_Specified = false;
  std::string FNCMPredominante;
  bool FNCMPredominante_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  std::string FNumeroControleCliente;
  bool FNumeroControleCliente_Specified = false;
  std::string FNumeroReferenciaEDI;
  bool FNumeroReferenciaEDI_Specified = false;
  std::string FPIN;
  bool FPIN_Specified = false;
  std::string FPINSuframa;
  bool FPINSuframa_Specified = false;
  ::keldo::TXSDecimal* FPeso = nullptr;
  bool FPeso_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  bool FValor_Specified = false;
  ::keldo::TXSDecimal* FValorICMS = nullptr;
  bool FValorICMS_Specified = false;
  ::keldo::TXSDecimal* FValorICMSST = nullptr;
  bool FValorICMSST_Specified = false;
  ::keldo::TXSDecimal* FValorProdutos = nullptr;
  bool FValorProdutos_Specified = false;
};

// NotaFiscal3 derives from NotaFiscal6, so the numbers in the two names do not follow
// base-then-alias order.
class NotaFiscal3 : public NotaFiscal6 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaFiscal3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaFiscal3; }
};

// Observacao of Dominio.ObjetosDeValor.Embarcador.CTe.
class Observacao3 : public ::keldo::TRemotable {
 public:
  // Holds two strings, so no destructor is declared.
  Observacao3() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Observacao3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Observacao3; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Campo() const { return FCampo; }
  // Campo and Texto are independent strings; setting Texto alone leaves Campo_Specified() false.
  void SetCampo(const std::string& value) { FCampo = value; FCampo_Specified = true; }
  bool Campo_Specified() const { return FCampo_Specified; }
  const std::string& Texto() const { return FTexto; }
  void SetTexto(const std::string& value) { FTexto = value; FTexto_Specified = true; }
  bool Texto_Specified() const { return FTexto_Specified; }

 private:
  std::string FCampo;
  bool FCampo_Specified = false;
  std::string FTexto;
  bool FTexto_Specified = false;
};

// Observacao2 derives from Observacao3 and is accepted by CTe3::SetObservacoesGeral.
class Observacao2 : public Observacao3 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Observacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Observacao2; }
};

// OutroDocumento of Dominio.ObjetosDeValor.Embarcador.CTe.
class OutroDocumento2 : public ::keldo::TRemotable {
 public:
  // Twelve properties: eight strings, a date pointer, two decimal pointers and an enum.
  OutroDocumento2() = default;
  ~OutroDocumento2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::OutroDocumento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::OutroDocumento2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CFOP() const { return FCFOP; }
  // CFOP is a string here, as in NFe2 and NotaFiscal6.
  void SetCFOP(const std::string& value) { FCFOP = value; FCFOP_Specified = true; }
  bool CFOP_Specified() const { return FCFOP_Specified; }
  ::keldo::TXSDateTime* DataEmissao() const { return FDataEmissao; }
  void SetDataEmissao(::keldo::TXSDateTime* value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const std::string& NCMPredominante() const { return FNCMPredominante; }
  void SetNCMPredominante(const std::string& value) { FNCMPredominante = value; FNCMPredominante_Specified = true; }
  bool NCMPredominante_Specified() const { return FNCMPredominante_Specified; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  const std::string& NumeroControleCliente() const { return FNumeroControleCliente; }
  void SetNumeroControleCliente(const std::string& value) { FNumeroControleCliente = value; FNumeroControleCliente_Specified = true; }
  bool NumeroControleCliente_Specified() const { return FNumeroControleCliente_Specified; }
  const std::string& NumeroReferenciaEDI() const { return FNumeroReferenciaEDI; }
  void SetNumeroReferenciaEDI(const std::string& value) { FNumeroReferenciaEDI = value; FNumeroReferenciaEDI_Specified = true; }
  bool NumeroReferenciaEDI_Specified() const { return FNumeroReferenciaEDI_Specified; }
  const std::string& PINSuframa() const { return FPINSuframa; }
  void SetPINSuframa(const std::string& value) { FPINSuframa = value; FPINSuframa_Specified = true; }
  bool PINSuframa_Specified() const { return FPINSuframa_Specified; }
  ::keldo::TXSDecimal* Peso() const { return FPeso; }
  void SetPeso(::keldo::TXSDecimal* value) { FPeso = value; FPeso_Specified = true; }
  bool Peso_Specified() const { return FPeso_Specified; }
  ::keldo::WSCargas::TipoOutroDocumento Tipo() const { return FTipo; }
  // Tipo is a TipoOutroDocumento enum taken by copy; Descricao above is a separate string.
  void SetTipo(::keldo::WSCargas::TipoOutroDocumento value) { FTipo = value; FTipo_Specified = true; }
  bool Tipo_Specified() const { return FTipo_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  // Valor keeps the caller's decimal pointer without copying.
  bool Valor_Specified() const { return FValor_Specified; }

 private:
  std::string FCFOP;
  bool FCFOP_Specified = false;
  ::keldo::TXSDateTime* FDataEmissao = nullptr;
  bool FDataEmissao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  std::string FNCMPredominante;
  bool FNCMPredominante_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  std::string FNumeroControleCliente;
  bool FNumeroControleCliente_Specified = false;
  std::string FNumeroReferenciaEDI;
  bool FNumeroReferenciaEDI_Specified = false;
  std::string FPINSuframa;
  bool FPINSuframa_Specified = false;
  ::keldo::TXSDecimal* FPeso = nullptr;
  bool FPeso_Specified = false;
  ::keldo::WSCargas::TipoOutroDocumento FTipo{};
  bool FTipo_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  bool FValor_Specified = false;
};

// Alias with the same fields and property indices as OutroDocumento2.
class OutroDocumento : public OutroDocumento2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::OutroDocumento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::OutroDocumento; }
};

// ProdutoPerigoso of Dominio.ObjetosDeValor.Embarcador.CTe.
class ProdutoPerigoso2 : public ::keldo::TRemotable {
 public:
  // Nine properties: six strings, an int, a decimal pointer and an enum.
  ProdutoPerigoso2() = default;
  ~ProdutoPerigoso2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ProdutoPerigoso2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ProdutoPerigoso2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ClasseRisco() const { return FClasseRisco; }
  void SetClasseRisco(const std::string& value) { FClasseRisco = value; FClasseRisco_Specified = true; }
  bool ClasseRisco_Specified() const { return FClasseRisco_Specified; }
  const std::string& Grupo() const { return FGrupo; }
  void SetGrupo(const std::string& value) { FGrupo = value; FGrupo_Specified = true; }
  bool Grupo_Specified() const { return FGrupo_Specified; }
  const std::string& NomeApropriado() const { return FNomeApropriado; }
  void SetNomeApropriado(const std::string& value) { FNomeApropriado = value; FNomeApropriado_Specified = true; }
  bool NomeApropriado_Specified() const { return FNomeApropriado_Specified; }
  int NumeroONU() const { return FNumeroONU; }
  // NumeroONU is an int starting at 0; setting 0 marks it specified.
  void SetNumeroONU(int value) { FNumeroONU = value; FNumeroONU_Specified = true; }
  bool NumeroONU_Specified() const { return FNumeroONU_Specified; }
  const std::string& PontoFulgor() const { return FPontoFulgor; }
  void SetPontoFulgor(const std::string& value) { FPontoFulgor = value; FPontoFulgor_Specified = true; }
  bool PontoFulgor_Specified() const { return FPontoFulgor_Specified; }
  const std::string& Quantidade() const { return FQuantidade; }
  // Quantidade is a string, while QuantidadeTotal below is a TXSDecimal pointer; the two are set
  // separately.
  void SetQuantidade(const std::string& value) { FQuantidade = value; FQuantidade_Specified = true; }
  bool Quantidade_Specified() const { return FQuantidade_Specified; }
  ::keldo::TXSDecimal* QuantidadeTotal() const { return FQuantidadeTotal; }
  void SetQuantidadeTotal(::keldo::TXSDecimal* value) { FQuantidadeTotal = value; FQuantidadeTotal_Specified = true; }
  bool QuantidadeTotal_Specified() const { return FQuantidadeTotal_Specified; }
  ::keldo::WSCargas::UnidadeDeMedidaCTeAereo UnidadeDeMedida() const { return FUnidadeDeMedida; }
  // UnidadeDeMedida is a UnidadeDeMedidaCTeAereo enum taken by copy.
  void SetUnidadeDeMedida(::keldo::WSCargas::UnidadeDeMedidaCTeAereo value) { FUnidadeDeMedida = value; FUnidadeDeMedida_Specified = true; }
  bool UnidadeDeMedida_Specified() const { return FUnidadeDeMedida_Specified; }
  const std::string& Volumes() const { return FVolumes; }
  void SetVolumes(const std::string& value) { FVolumes = value; FVolumes_Specified = true; }
  bool Volumes_Specified() const { return FVolumes_Specified; }

 private:
  std::string FClasseRisco;
  bool FClasseRisco_Specified = false;
  std::string FGrupo;
  bool FGrupo_Specified = false;
  std::string FNomeApropriado;
  bool FNomeApropriado_Specified = false;
  int FNumeroONU = 0;
  bool FNumeroONU_Specified = false;
  std::string FPontoFulgor;
  bool FPontoFulgor_Specified = false;
  std::string FQuantidade;
  bool FQuantidade_Specified = false;
  ::keldo::TXSDecimal* FQuantidadeTotal = nullptr;
  bool FQuantidadeTotal_Specified = false;
  ::keldo::WSCargas::UnidadeDeMedidaCTeAereo FUnidadeDeMedida{};
  bool FUnidadeDeMedida_Specified = false;
  std::string FVolumes;
  bool FVolumes_Specified = false;
};

// Alias with the same fields and property indices as ProdutoPerigoso2.
class ProdutoPerigoso : public ProdutoPerigoso2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ProdutoPerigoso; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ProdutoPerigoso; }
};

// QuantidadeCarga of Dominio.ObjetosDeValor.Embarcador.CTe.
class QuantidadeCarga2 : public ::keldo::TRemotable {
 public:
  // Four properties: a string, a decimal pointer, an enum and a UnidadeMedida3 pointer.
  QuantidadeCarga2() = default;
  ~QuantidadeCarga2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::QuantidadeCarga2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::QuantidadeCarga2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Medida() const { return FMedida; }
  // Medida is a free string with no check against Unidade or UnidadeMedida.
  void SetMedida(const std::string& value) { FMedida = value; FMedida_Specified = true; }
  bool Medida_Specified() const { return FMedida_Specified; }
  ::keldo::TXSDecimal* Quantidade() const { return FQuantidade; }
  // Quantidade is a decimal pointer, unlike ProdutoPerigoso2::Quantidade, which is a string.
  void SetQuantidade(::keldo::TXSDecimal* value) { FQuantidade = value; FQuantidade_Specified = true; }
  bool Quantidade_Specified() const { return FQuantidade_Specified; }
  ::keldo::WSCargas::UnidadeMedida2 Unidade() const { return FUnidade; }
  // Unidade is an enum value of type UnidadeMedida2; it is a separate property from the
  // UnidadeMedida pointer below.
  void SetUnidade(::keldo::WSCargas::UnidadeMedida2 value) { FUnidade = value; FUnidade_Specified = true; }
  bool Unidade_Specified() const { return FUnidade_Specified; }
  ::keldo::WSCargas::UnidadeMedida3* UnidadeMedida() const { return FUnidadeMedida; }
  // Accepts a UnidadeMedida3 or a UnidadeMedida, since the alias derives from UnidadeMedida3;
  // setting it leaves Unidade unchanged.
  void SetUnidadeMedida(::keldo::WSCargas::UnidadeMedida3* value) { FUnidadeMedida = value; FUnidadeMedida_Specified = true; }
  bool UnidadeMedida_Specified() const { return FUnidadeMedida_Specified; }

 private:
  std::string FMedida;
  bool FMedida_Specified = false;
  ::keldo::TXSDecimal* FQuantidade = nullptr;
  bool FQuantidade_Specified = false;
  ::keldo::WSCargas::UnidadeMedida2 FUnidade{};
  bool FUnidade_Specified = false;
  ::keldo::WSCargas::UnidadeMedida3* FUnidadeMedida = nullptr;
  bool FUnidadeMedida_Specified = false;
};

// Alias with the same fields and property indices as QuantidadeCarga2.
class QuantidadeCarga : public QuantidadeCarga2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::QuantidadeCarga; }
  const ::keldo::TypeInfo& ClassType() const override { return info::QuantidadeCarga; }
};

// Seguro of Dominio.ObjetosDeValor.Embarcador.CTe.
class Seguro2 : public ::keldo::TRemotable {
 public:
  // Six properties: four strings, an enum and a decimal pointer.
  Seguro2() = default;
  ~Seguro2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Seguro2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Seguro2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Apolice() const { return FApolice; }
  // Apolice and Averbacao are separate strings copied in as given.
  void SetApolice(const std::string& value) { FApolice = value; FApolice_Specified = true; }
  bool Apolice_Specified() const { return FApolice_Specified; }
  const std::string& Averbacao() const { return FAverbacao; }
  void SetAverbacao(const std::string& value) { FAverbacao = value; FAverbacao_Specified = true; }
  bool Averbacao_Specified() const { return FAverbacao_Specified; }
  const std::string& CNPJSeguradora() const { return FCNPJSeguradora; }
  // CNPJSeguradora and Seguradora are separate strings with separate flags.
  void SetCNPJSeguradora(const std::string& value) { FCNPJSeguradora = value; FCNPJSeguradora_Specified = true; }
  bool CNPJSeguradora_Specified() const { return FCNPJSeguradora_Specified; }
  ::keldo::WSCargas::TipoSeguro ResponsavelSeguro() const { return FResponsavelSeguro; }
  // ResponsavelSeguro holds a TipoSeguro enum despite its name.
  void SetResponsavelSeguro(::keldo::WSCargas::TipoSeguro value) { FResponsavelSeguro = value; FResponsavelSeguro_Specified = true; }
  bool ResponsavelSeguro_Specified() const { return FResponsavelSeguro_Specified; }
  const std::string& Seguradora() const { return FSeguradora; }
  void SetSeguradora(const std::string& value) { FSeguradora = value; FSeguradora_Specified = true; }
  bool Seguradora_Specified() const { return FSeguradora_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  bool Valor_Specified() const { return FValor_Specified; }

 private:
  std::string FApolice;
  bool FApolice_Specified = false;
  std::string FAverbacao;
  bool FAverbacao_Specified = false;
  std::string FCNPJSeguradora;
  bool FCNPJSeguradora_Specified = false;
  ::keldo::WSCargas::TipoSeguro FResponsavelSeguro{};
  bool FResponsavelSeguro_Specified = false;
  std::string FSeguradora;
  bool FSeguradora_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  bool FValor_Specified = false;
};

// Alias with the same fields and property indices as Seguro2.
class Seguro : public Seguro2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Seguro; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Seguro; }
};

// UnidadeMedida of Dominio.ObjetosDeValor.Embarcador.CTe.
class UnidadeMedida3 : public ::keldo::TRemotable {
 public:
  // Holds an int and a string, so no destructor is declared.
  UnidadeMedida3() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::UnidadeMedida3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::UnidadeMedida3; }
  bool IsStored(std::size_t property_index) const override;

  int Codigo() const { return FCodigo; }
  // Codigo starts at 0; SetCodigo(0) marks it specified with the same value.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Descricao is copied in; an empty string still marks it specified.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Alias with the same fields and property indices as UnidadeMedida3, accepted by
// QuantidadeCarga2::SetUnidadeMedida.
class UnidadeMedida : public UnidadeMedida3 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::UnidadeMedida; }
  const ::keldo::TypeInfo& ClassType() const override { return info::UnidadeMedida; }
};

}  // namespace keldo::WSCargas
