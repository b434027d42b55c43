// Type information, stored tests and destructors of the contracts of
// Embarcador.CTe. Generated from the contract tables, now maintained here.
#include "services/freight_loads/WSCargas_EmbarcadorCTe.h"

namespace keldo::WSCargas {

namespace {
::keldo::TRemotable* NewCTe3() { return new CTe3; }
::keldo::TRemotable* NewCTe2() { return new CTe2; }
// Describes the 67 properties of CTe3, one entry each holding a name, the address of a type
// description and a small numeric field. Entries run in byte-wise name order, so uppercase sorts
// before lowercase: "CFOP" and "CTeSubstituicao" come before "Chave", and "NFEs" before
// "NaturezaOP". An entry's position is its property index. For example, "PesoTotal" sits at
// position 45, and CTe3::IsStored answers index 45 with FPesoTotal_Specified. Inserting or
// removing an entry therefore shifts every later index, and CTe3::IsStored and the count 67 in
// info::CTe3 must change to match.
const ::keldo::PropertyInfo kCTe3Properties[] = {
    {"CFOP", &::keldo::builtin::kInt, 1},
    {"CTeAnulacao", &info::CTeAnulacao2, 5},
    {"CTeComplementar", &info::CTeComplementar2, 5},
    {"CTeSubstituicao", &info::CTeSubstituicao2, 5},
    {"Chave", &::keldo::builtin::kString, 5},
    {"ChaveCTEReferenciado", &::keldo::builtin::kString, 5},
    {"ChaveCTeComplementado", &::keldo::builtin::kString, 5},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoDuplicado", &::keldo::builtin::kInt, 1},
    {"Containers", &info::ArrayOfModalAquaviarioContainer, 5},
    {"DataCancelamento", &::keldo::kXSDateTimeTypeInfo, 5},
    {"DataEmissao", &::keldo::kXSDateTimeTypeInfo, 1},
    {"Destinatario", &info::Pessoa2, 5},
    {"DetalhesRetira", &::keldo::builtin::kString, 5},
    {"DocumentosAnteriores", &info::ArrayOfDocumentoAnterior, 5},
    {"DocumentosAnterioresDePapel", &info::ArrayOfDocumentoAnteriorPapel, 5},
    {"Duplicata", &info::Duplicata2, 5},
    {"Emitente", &info::Empresa3, 5},
    {"Expedidor", &info::Pessoa2, 5},
    {"IndicadorGlobalizado", &info::OpcaoSimNao, 1},
    {"IndicadorIETomador", &info::IndicadorIE, 5},
    {"InformacaoAdicionalContribuinte", &::keldo::builtin::kString, 5},
    {"InformacaoAdicionalFisco", &::keldo::builtin::kString, 5},
    {"InformacaoCarga", &info::InformacaoCarga2, 5},
    {"InformacaoModal", &info::InformacaoModal2, 5},
    {"LocalidadeFimPrestacao", &info::Localidade2, 5},
    {"LocalidadeInicioPrestacao", &info::Localidade2, 5},
    {"MensagemRetornoSefaz", &::keldo::builtin::kString, 5},
    {"ModalAereo", &info::ModalAereo2, 5},
    {"ModalAquaviario", &info::ModalAquaviario2, 5},
    {"ModalDutoviario", &info::ModalDutoviario2, 5},
    {"ModalFerroviario", &info::ModalFerroviario2, 5},
    {"ModalMultimodal", &info::ModalMultimodal2, 5},
    {"ModalRodoviario", &info::ModalRodoviario2, 5},
    {"NFEs", &info::ArrayOfNFe, 5},
    {"NaturezaOP", &::keldo::builtin::kString, 5},
    {"NotasFiscais", &info::ArrayOfNotaFiscal3, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"NumeroPedido", &::keldo::builtin::kString, 5},
    {"NumeroRomaneio", &::keldo::builtin::kString, 5},
    {"NumeroViagem", &::keldo::builtin::kString, 5},
    {"ObservacoesContribuinte", &info::ArrayOfObservacao, 5},
    {"ObservacoesFisco", &info::ArrayOfObservacao, 5},
    {"ObservacoesGeral", &info::Observacao3, 5},
    {"OutrosDocumentos", &info::ArrayOfOutroDocumento, 5},
    {"PesoTotal", &::keldo::kXSDecimalTypeInfo, 1},
    {"ProdutosPerigosos", &info::ArrayOfProdutoPerigoso, 5},
    {"Protocolo", &::keldo::builtin::kString, 5},
    {"ProtocoloCancelamentoInutilizacao", &::keldo::builtin::kString, 5},
    {"QuantidadesCarga", &info::ArrayOfQuantidadeCarga, 5},
    {"Recebedor", &info::Pessoa2, 5},
    {"Remetente", &info::Pessoa2, 5},
    {"Retira", &::keldo::builtin::kBoolean, 1},
    {"Seguros", &info::ArrayOfSeguro, 5},
    {"Serie", &::keldo::builtin::kString, 5},
    {"SituacaoCTeSefaz", &info::SituacaoCTeSefaz, 1},
    {"TipoAmbiente", &info::TipoAmbiente, 1},
    {"TipoCTE", &info::TipoCTE, 1},
    {"TipoImpressao", &info::TipoImpressao, 1},
    {"TipoModal", &info::TipoModal, 1},
    {"TipoPagamento", &info::TipoPagamento, 1},
    {"TipoServico", &info::TipoServico, 1},
    {"TipoTomador", &info::TipoTomador, 1},
    {"Tomador", &info::Pessoa2, 5},
    {"ValorFrete", &info::FreteValor2, 5},
    {"Versao", &::keldo::builtin::kString, 5},
    {"Xml", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCTeAnulacao2() { return new CTeAnulacao2; }
::keldo::TRemotable* NewCTeAnulacao() { return new CTeAnulacao; }
// Two entries, index 0 ChaveCTeAnulado and index 1 DataAnulacao, matching the two cases in
// CTeAnulacao2::IsStored and the count 2 in info::CTeAnulacao2. DataAnulacao uses the XSD
// date-time description and is the one field ~CTeAnulacao2 releases.
const ::keldo::PropertyInfo kCTeAnulacao2Properties[] = {
    {"ChaveCTeAnulado", &::keldo::builtin::kString, 5},
    {"DataAnulacao", &::keldo::kXSDateTimeTypeInfo, 1},
};
::keldo::TRemotable* NewCTeComplementar2() { return new CTeComplementar2; }
::keldo::TRemotable* NewCTeComplementar() { return new CTeComplementar; }
// A single entry, so info::CTeComplementar2 passes a count of 1 and CTeComplementar2::IsStored has
// only case 0. CTe3 also carries a ChaveCTeComplementado property of its own, which has a separate
// specified flag.
const ::keldo::PropertyInfo kCTeComplementar2Properties[] = {
    {"ChaveCTeComplementado", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCTeSubstituicao2() { return new CTeSubstituicao2; }
::keldo::TRemotable* NewCTeSubstituicao() { return new CTeSubstituicao; }
// Eleven entries, from index 0 Chave through index 10 Valor. DataEmissao (index 3) and Valor
// (index 10) use the date-time and decimal descriptions, and they are the two fields
// ~CTeSubstituicao2 releases. ContribuinteICMS and Tipo point to info::OpcaoSimNao and
// info::TipoDocumentoAnulacao.
const ::keldo::PropertyInfo kCTeSubstituicao2Properties[] = {
    {"Chave", &::keldo::builtin::kString, 5},
    {"ChaveCTeSubstituido", &::keldo::builtin::kString, 5},
    {"ContribuinteICMS", &info::OpcaoSimNao, 1},
    {"DataEmissao", &::keldo::kXSDateTimeTypeInfo, 1},
    {"Emitente", &::keldo::builtin::kDouble, 1},
    {"ModeloDocumentoFiscal", &::keldo::builtin::kInt, 1},
    {"Numero", &::keldo::builtin::kString, 5},
    {"Serie", &::keldo::builtin::kString, 5},
    {"Subserie", &::keldo::builtin::kString, 5},
    {"Tipo", &info::TipoDocumentoAnulacao, 1},
    {"Valor", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewDocumentoAnterior2() { return new DocumentoAnterior2; }
::keldo::TRemotable* NewDocumentoAnterior() { return new DocumentoAnterior; }
// Emitente points to info::Pessoa2, the same description CTe3 uses for Remetente, Destinatario,
// Expedidor, Recebedor and Tomador. ~DocumentoAnterior2 releases it as an owned object.
const ::keldo::PropertyInfo kDocumentoAnterior2Properties[] = {
    {"ChaveAcesso", &::keldo::builtin::kString, 5},
    {"Emitente", &info::Pessoa2, 5},
};
::keldo::TRemotable* NewDocumentoAnteriorPapel2() { return new DocumentoAnteriorPapel2; }
::keldo::TRemotable* NewDocumentoAnteriorPapel() { return new DocumentoAnteriorPapel; }
// Five entries; TipoDocumentoTransportaAnteriorPapel sorts last at index 4. Only DataEmissao and
// Emitente are released by ~DocumentoAnteriorPapel2, while Numero, Serie and the type string are
// plain strings.
const ::keldo::PropertyInfo kDocumentoAnteriorPapel2Properties[] = {
    {"DataEmissao", &::keldo::kXSDateTimeTypeInfo, 1},
    {"Emitente", &info::Pessoa2, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"Serie", &::keldo::builtin::kString, 5},
    {"TipoDocumentoTransportaAnteriorPapel", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewDuplicata2() { return new Duplicata2; }
::keldo::TRemotable* NewDuplicata() { return new Duplicata; }
// Three entries: a date-time DataDuplicata, an integer Parcela and a decimal ValorDuplicata. Both
// non-integer entries are owned and are freed in ~Duplicata2.
const ::keldo::PropertyInfo kDuplicata2Properties[] = {
    {"DataDuplicata", &::keldo::kXSDateTimeTypeInfo, 1},
    {"Parcela", &::keldo::builtin::kInt, 1},
    {"ValorDuplicata", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewInformacaoCarga2() { return new InformacaoCarga2; }
::keldo::TRemotable* NewInformacaoCarga() { return new InformacaoCarga; }
// Nine entries: six strings, one date-time and two decimals. The three non-string entries sit at
// indices 3, 7 and 8, and they are exactly the fields ~InformacaoCarga2 releases.
const ::keldo::PropertyInfo kInformacaoCarga2Properties[] = {
    {"CaracteristicaServico", &::keldo::builtin::kString, 5},
    {"CaracteristicaTransporte", &::keldo::builtin::kString, 5},
    {"Container", &::keldo::builtin::kString, 5},
    {"DataEntregaContainer", &::keldo::kXSDateTimeTypeInfo, 1},
    {"NumeroLacreContainer", &::keldo::builtin::kString, 5},
    {"OutrasCaracteristicas", &::keldo::builtin::kString, 5},
    {"ProdutoPredominante", &::keldo::builtin::kString, 5},
    {"ValorCargaAverbacao", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotalCarga", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewInformacaoModal2() { return new InformacaoModal2; }
::keldo::TRemotable* NewInformacaoModal() { return new InformacaoModal; }
// Most ports and terminals appear twice, once as an integer (PortoOrigem) and once as a string
// documentation code (CodigoDocumentacaoPortoOrigem). Name order puts the spelled-out suffixes
// Cinco, Dois, Quatro, Tres, Um out of numeric order. For example, PortoPassagemCinco is index 16
// and PortoPassagemUm is index 20, which are the positions InformacaoModal2::IsStored uses.
const ::keldo::PropertyInfo kInformacaoModal2Properties[] = {
    {"CodigoDocumentacaoPortoDestino", &::keldo::builtin::kString, 5},
    {"CodigoDocumentacaoPortoOrigem", &::keldo::builtin::kString, 5},
    {"CodigoDocumentacaoPortoPassagemCinco", &::keldo::builtin::kString, 5},
    {"CodigoDocumentacaoPortoPassagemDois", &::keldo::builtin::kString, 5},
    {"CodigoDocumentacaoPortoPassagemQuatro", &::keldo::builtin::kString, 5},
    {"CodigoDocumentacaoPortoPassagemTres", &::keldo::builtin::kString, 5},
    {"CodigoDocumentacaoPortoPassagemUm", &::keldo::builtin::kString, 5},
    {"CodigoDocumentacaoTerminalDestino", &::keldo::builtin::kString, 5},
    {"CodigoDocumentacaoTerminalOrigem", &::keldo::builtin::kString, 5},
    {"DescricaoCarrier", &::keldo::builtin::kString, 5},
    {"DescricaoViagem", &::keldo::builtin::kString, 5},
    {"NumeroBooking", &::keldo::builtin::kString, 5},
    {"NumeroControle", &::keldo::builtin::kString, 5},
    {"OcorreuSinistroAvaria", &::keldo::builtin::kBoolean, 1},
    {"PortoDestino", &::keldo::builtin::kInt, 1},
    {"PortoOrigem", &::keldo::builtin::kInt, 1},
    {"PortoPassagemCinco", &::keldo::builtin::kInt, 1},
    {"PortoPassagemDois", &::keldo::builtin::kInt, 1},
    {"PortoPassagemQuatro", &::keldo::builtin::kInt, 1},
    {"PortoPassagemTres", &::keldo::builtin::kInt, 1},
    {"PortoPassagemUm", &::keldo::builtin::kInt, 1},
    {"TerminalDestino", &::keldo::builtin::kInt, 1},
    {"TerminalOrigem", &::keldo::builtin::kInt, 1},
    {"TipoPropostaFeeder", &info::TipoPropostaFeeder, 1},
    {"Viagem", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewModalAereo2() { return new ModalAereo2; }
::keldo::TRemotable* NewModalAereo() { return new ModalAereo; }
// Eight entries. NumeroMinuta and NumeroOperacionalConhecimentoAereo use the long-integer
// description. Manuseios is an array description and is freed item by item in ~ModalAereo2, while
// DataPrevistaEntrega and ValorTarifa are freed as single objects.
const ::keldo::PropertyInfo kModalAereo2Properties[] = {
    {"ClasseTarifa", &::keldo::builtin::kString, 5},
    {"CodigoTarifa", &::keldo::builtin::kString, 5},
    {"DataPrevistaEntrega", &::keldo::kXSDateTimeTypeInfo, 1},
    {"Dimensao", &::keldo::builtin::kString, 5},
    {"Manuseios", &info::ArrayOfModalAereoManuseio, 5},
    {"NumeroMinuta", &::keldo::builtin::kLong, 5},
    {"NumeroOperacionalConhecimentoAereo", &::keldo::builtin::kLong, 5},
    {"ValorTarifa", &::keldo::kXSDecimalTypeInfo, 5},
};
::keldo::TRemotable* NewModalAereoManuseio2() { return new ModalAereoManuseio2; }
::keldo::TRemotable* NewModalAereoManuseio() { return new ModalAereoManuseio; }
// One entry, InformacaoManuseio at index 0, typed by info::InformacaoManuseio. It is the only
// index ModalAereoManuseio2::IsStored answers true for.
const ::keldo::PropertyInfo kModalAereoManuseio2Properties[] = {
    {"InformacaoManuseio", &info::InformacaoManuseio, 1},
};
::keldo::TRemotable* NewModalAquaviario2() { return new ModalAquaviario2; }
::keldo::TRemotable* NewModalAquaviario() { return new ModalAquaviario; }
// Six entries. Navio is an integer, the two Afrmm values are decimals and Balsas is an array.
// ~ModalAquaviario2 releases the array item by item and the two decimals as single objects.
const ::keldo::PropertyInfo kModalAquaviario2Properties[] = {
    {"Balsas", &info::ArrayOfModalAquaviarioBalsa, 5},
    {"Direcao", &::keldo::builtin::kString, 5},
    {"Navio", &::keldo::builtin::kInt, 1},
    {"NumeroViagem", &::keldo::builtin::kString, 5},
    {"ValorAdicionalAfrmm", &::keldo::kXSDecimalTypeInfo, 5},
    {"ValorPrestacaoAfrmm", &::keldo::kXSDecimalTypeInfo, 5},
};
::keldo::TRemotable* NewModalAquaviarioBalsa2() { return new ModalAquaviarioBalsa2; }
::keldo::TRemotable* NewModalAquaviarioBalsa() { return new ModalAquaviarioBalsa; }
// One string entry, Balsa, at index 0.
const ::keldo::PropertyInfo kModalAquaviarioBalsa2Properties[] = {
    {"Balsa", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewModalAquaviarioContainer2() { return new ModalAquaviarioContainer2; }
::keldo::TRemotable* NewModalAquaviarioContainer() { return new ModalAquaviarioContainer; }
// The first five entries match kModalMultimodalContainer2Properties name for name. NumeroContainer
// is an extra sixth entry at index 5, so the two container types agree on indices 0 to 4 only.
const ::keldo::PropertyInfo kModalAquaviarioContainer2Properties[] = {
    {"Container", &::keldo::builtin::kInt, 1},
    {"Documentos", &info::ArrayOfModalAquaviarioContainerDocumento, 5},
    {"Lacre1", &::keldo::builtin::kString, 5},
    {"Lacre2", &::keldo::builtin::kString, 5},
    {"Lacre3", &::keldo::builtin::kString, 5},
    {"NumeroContainer", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewModalAquaviarioContainerDocumento2() { return new ModalAquaviarioContainerDocumento2; }
::keldo::TRemotable* NewModalAquaviarioContainerDocumento() { return new ModalAquaviarioContainerDocumento; }
// Identical in names, types and order to kModalMultimodalContainerDocumento2Properties, so indices
// 0 to 4 mean the same field in both document types. UnidadeMedidaRateada is the only decimal and
// the only field the destructor frees.
const ::keldo::PropertyInfo kModalAquaviarioContainerDocumento2Properties[] = {
    {"Chave", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"Serie", &::keldo::builtin::kString, 5},
    {"TipoDocumento", &info::TipoDocumentoCTe, 1},
    {"UnidadeMedidaRateada", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewModalDutoviario2() { return new ModalDutoviario2; }
::keldo::TRemotable* NewModalDutoviario() { return new ModalDutoviario; }
// Three entries, all owned: two date-times and one decimal, each released by ~ModalDutoviario2.
const ::keldo::PropertyInfo kModalDutoviario2Properties[] = {
    {"DataFimPrestacaoServico", &::keldo::kXSDateTimeTypeInfo, 5},
    {"DataInicioPrestacaoServico", &::keldo::kXSDateTimeTypeInfo, 5},
    {"ValorTarifa", &::keldo::kXSDecimalTypeInfo, 5},
};
::keldo::TRemotable* NewModalFerroviario2() { return new ModalFerroviario2; }
::keldo::TRemotable* NewModalFerroviario() { return new ModalFerroviario; }
// Seven entries. FerroviaEmitente and ResponsavelFaturamento share the info::FerroviaResponsavel
// description. Ferrovias (an array) and ValorFrete (a decimal) are what ~ModalFerroviario2
// releases.
const ::keldo::PropertyInfo kModalFerroviario2Properties[] = {
    {"ChaveCTeFerroviaOrigem", &::keldo::builtin::kString, 5},
    {"FerroviaEmitente", &info::FerroviaResponsavel, 5},
    {"Ferrovias", &info::ArrayOfModalFerroviarioFerrovia, 5},
    {"NumeroFluxoFerroviario", &::keldo::builtin::kString, 5},
    {"ResponsavelFaturamento", &info::FerroviaResponsavel, 5},
    {"TipoTrafego", &info::TipoTrafego, 1},
    {"ValorFrete", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewModalFerroviarioFerrovia2() { return new ModalFerroviarioFerrovia2; }
::keldo::TRemotable* NewModalFerroviarioFerrovia() { return new ModalFerroviarioFerrovia; }
// One entry, Ferrovia, described as a double.
const ::keldo::PropertyInfo kModalFerroviarioFerrovia2Properties[] = {
    {"Ferrovia", &::keldo::builtin::kDouble, 1},
};
::keldo::TRemotable* NewModalMultimodal2() { return new ModalMultimodal2; }
::keldo::TRemotable* NewModalMultimodal() { return new ModalMultimodal; }
// Three entries. IndicadorNegociavel uses info::OpcaoSimNao, the same description CTe3 gives
// IndicadorGlobalizado. Containers is the only owned entry and is freed item by item.
const ::keldo::PropertyInfo kModalMultimodal2Properties[] = {
    {"Containers", &info::ArrayOfModalMultimodalContainer, 5},
    {"IndicadorNegociavel", &info::OpcaoSimNao, 5},
    {"NumeroCOTM", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewModalMultimodalContainer2() { return new ModalMultimodalContainer2; }
::keldo::TRemotable* NewModalMultimodalContainer() { return new ModalMultimodalContainer; }
// The container fields of kModalAquaviarioContainer2Properties without NumeroContainer, giving
// five entries. Documentos is the only owned entry.
const ::keldo::PropertyInfo kModalMultimodalContainer2Properties[] = {
    {"Container", &::keldo::builtin::kInt, 1},
    {"Documentos", &info::ArrayOfModalMultimodalContainerDocumento, 5},
    {"Lacre1", &::keldo::builtin::kString, 5},
    {"Lacre2", &::keldo::builtin::kString, 5},
    {"Lacre3", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewModalMultimodalContainerDocumento2() { return new ModalMultimodalContainerDocumento2; }
::keldo::TRemotable* NewModalMultimodalContainerDocumento() { return new ModalMultimodalContainerDocumento; }
// Mirrors kModalAquaviarioContainerDocumento2Properties entry for entry. Changing one table
// without the other leaves the two document types describing different fields at the same index.
const ::keldo::PropertyInfo kModalMultimodalContainerDocumento2Properties[] = {
    {"Chave", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"Serie", &::keldo::builtin::kString, 5},
    {"TipoDocumento", &info::TipoDocumentoCTe, 1},
    {"UnidadeMedidaRateada", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewModalRodoviario2() { return new ModalRodoviario2; }
::keldo::TRemotable* NewModalRodoviario() { return new ModalRodoviario; }
// Six entries. DataEntrega is described as a plain string rather than as a date-time, so
// ~ModalRodoviario2 leaves it alone. Motoristas and Veiculos are the two arrays it frees.
const ::keldo::PropertyInfo kModalRodoviario2Properties[] = {
    {"CIOT", &::keldo::builtin::kString, 5},
    {"DataEntrega", &::keldo::builtin::kString, 5},
    {"Lotacao", &::keldo::builtin::kBoolean, 1},
    {"Motoristas", &info::ArrayOfMotorista3, 5},
    {"RNTRC", &::keldo::builtin::kString, 5},
    {"Veiculos", &info::ArrayOfVeiculo2, 5},
};
::keldo::TRemotable* NewNFe2() { return new NFe2; }
::keldo::TRemotable* NewNFe() { return new NFe; }
// Sixteen entries. CFOP is a string here, while kCTe3Properties describes CFOP as an integer, so
// code moving a CFOP between an NFe2 and a CTe3 has to convert. Transportador uses info::Empresa3,
// the same description as CTe3's Emitente.
const ::keldo::PropertyInfo kNFe2Properties[] = {
    {"CFOP", &::keldo::builtin::kString, 5},
    {"Chave", &::keldo::builtin::kString, 5},
    {"DataEmissao", &::keldo::kXSDateTimeTypeInfo, 1},
    {"NCMPredominante", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"NumeroControleCliente", &::keldo::builtin::kString, 5},
    {"NumeroPedido", &::keldo::builtin::kString, 5},
    {"NumeroReferenciaEDI", &::keldo::builtin::kString, 5},
    {"NumeroRomaneio", &::keldo::builtin::kString, 5},
    {"PINSuframa", &::keldo::builtin::kString, 5},
    {"Peso", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoCubado", &::keldo::kXSDecimalTypeInfo, 1},
    {"Protocolo", &::keldo::builtin::kString, 5},
    {"Transportador", &info::Empresa3, 5},
    {"Valor", &::keldo::kXSDecimalTypeInfo, 1},
    {"Volumes", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewNotaFiscal6() { return new NotaFiscal6; }
::keldo::TRemotable* NewNotaFiscal3() { return new NotaFiscal3; }
// Seventeen entries. Eight of them, the date-time DataEmissao and the seven decimals, are owned
// and freed by ~NotaFiscal6. Numero and Serie are strings, and ModeloNotaFiscal has its own type
// description.
const ::keldo::PropertyInfo kNotaFiscal6Properties[] = {
    {"BaseCalculoICMS", &::keldo::kXSDecimalTypeInfo, 1},
    {"BaseCalculoICMSST", &::keldo::kXSDecimalTypeInfo, 1},
    {"CFOP", &::keldo::builtin::kString, 5},
    {"DataEmissao", &::keldo::kXSDateTimeTypeInfo, 1},
    {"ModeloNotaFiscal", &info::ModeloNotaFiscal, 1},
    {"NCMPredominante", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"NumeroControleCliente", &::keldo::builtin::kString, 5},
    {"NumeroReferenciaEDI", &::keldo::builtin::kString, 5},
    {"PIN", &::keldo::builtin::kString, 5},
    {"PINSuframa", &::keldo::builtin::kString, 5},
    {"Peso", &::keldo::kXSDecimalTypeInfo, 1},
    {"Serie", &::keldo::builtin::kString, 5},
    {"Valor", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorICMS", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorICMSST", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorProdutos", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewObservacao3() { return new Observacao3; }
::keldo::TRemotable* NewObservacao2() { return new Observacao2; }
// Two string entries, Campo and Texto. CTe3 uses the Observacao3 description directly for
// ObservacoesGeral, while its ObservacoesContribuinte and ObservacoesFisco lists go through
// info::ArrayOfObservacao.
const ::keldo::PropertyInfo kObservacao3Properties[] = {
    {"Campo", &::keldo::builtin::kString, 5},
    {"Texto", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewOutroDocumento2() { return new OutroDocumento2; }
::keldo::TRemotable* NewOutroDocumento() { return new OutroDocumento; }
// Eleven entries. Apart from Descricao and Tipo, they reuse field names from kNFe2Properties such
// as CFOP, NCMPredominante and PINSuframa, but Numero is a string here. DataEmissao, Peso and
// Valor are the owned fields.
const ::keldo::PropertyInfo kOutroDocumento2Properties[] = {
    {"CFOP", &::keldo::builtin::kString, 5},
    {"DataEmissao", &::keldo::kXSDateTimeTypeInfo, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"NCMPredominante", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"NumeroControleCliente", &::keldo::builtin::kString, 5},
    {"NumeroReferenciaEDI", &::keldo::builtin::kString, 5},
    {"PINSuframa", &::keldo::builtin::kString, 5},
    {"Peso", &::keldo::kXSDecimalTypeInfo, 1},
    {"Tipo", &info::TipoOutroDocumento, 1},
    {"Valor", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewProdutoPerigoso2() { return new ProdutoPerigoso2; }
::keldo::TRemotable* NewProdutoPerigoso() { return new ProdutoPerigoso; }
// Nine entries. NumeroONU is the only integer, and Quantidade and Volumes are strings.
// QuantidadeTotal is a decimal and is the single field ~ProdutoPerigoso2 frees.
const ::keldo::PropertyInfo kProdutoPerigoso2Properties[] = {
    {"ClasseRisco", &::keldo::builtin::kString, 5},
    {"Grupo", &::keldo::builtin::kString, 5},
    {"NomeApropriado", &::keldo::builtin::kString, 5},
    {"NumeroONU", &::keldo::builtin::kInt, 1},
    {"PontoFulgor", &::keldo::builtin::kString, 5},
    {"Quantidade", &::keldo::builtin::kString, 5},
    {"QuantidadeTotal", &::keldo::kXSDecimalTypeInfo, 5},
    {"UnidadeDeMedida", &info::UnidadeDeMedidaCTeAereo, 5},
    {"Volumes", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewQuantidadeCarga2() { return new QuantidadeCarga2; }
::keldo::TRemotable* NewQuantidadeCarga() { return new QuantidadeCarga; }
// Four entries with two distinct unit descriptions: Unidade points to info::UnidadeMedida2, and
// UnidadeMedida points to info::UnidadeMedida3, described at the end of this block. The destructor
// frees UnidadeMedida and the decimal Quantidade but not Unidade.
const ::keldo::PropertyInfo kQuantidadeCarga2Properties[] = {
    {"Medida", &::keldo::builtin::kString, 5},
    {"Quantidade", &::keldo::kXSDecimalTypeInfo, 1},
    {"Unidade", &info::UnidadeMedida2, 1},
    {"UnidadeMedida", &info::UnidadeMedida3, 5},
};
::keldo::TRemotable* NewSeguro2() { return new Seguro2; }
::keldo::TRemotable* NewSeguro() { return new Seguro; }
// Six entries. All but ResponsavelSeguro and Valor are strings, and Valor, a decimal, is the only
// field ~Seguro2 releases.
const ::keldo::PropertyInfo kSeguro2Properties[] = {
    {"Apolice", &::keldo::builtin::kString, 5},
    {"Averbacao", &::keldo::builtin::kString, 5},
    {"CNPJSeguradora", &::keldo::builtin::kString, 5},
    {"ResponsavelSeguro", &info::TipoSeguro, 1},
    {"Seguradora", &::keldo::builtin::kString, 5},
    {"Valor", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewUnidadeMedida3() { return new UnidadeMedida3; }
::keldo::TRemotable* NewUnidadeMedida() { return new UnidadeMedida; }
// Two entries, an integer Codigo and a string Descricao. QuantidadeCarga2 holds one of these
// through its UnidadeMedida property.
const ::keldo::PropertyInfo kUnidadeMedida3Properties[] = {
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
};
}  // namespace

namespace info {
// Root description for CTe3. Its parent is the generic remotable description, NewCTe3 creates
// instances, and kCTe3Properties supplies the fields. The 67 is written by hand rather than taken
// from the table, so it has to be updated whenever entries are added to or removed from
// kCTe3Properties.
const ::keldo::TypeInfo CTe3{"CTe3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCTe3, kCTe3Properties, 67};
// CTe2 names CTe3 as its parent and supplies only a name and its own factory, NewCTe2, with no
// property table. Every other name-only description below has the same shape and names the
// table-carrying description just above it as its parent.
const ::keldo::TypeInfo CTe2{"CTe2", ::keldo::TypeKind::Class, &CTe3, &NewCTe2};
// The count 2 matches the two entries of kCTeAnulacao2Properties. Like every table-carrying
// description here, it derives straight from the remotable base rather than from another contract
// type.
const ::keldo::TypeInfo CTeAnulacao2{"CTeAnulacao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCTeAnulacao2, kCTeAnulacao2Properties, 2};
const ::keldo::TypeInfo CTeAnulacao{"CTeAnulacao", ::keldo::TypeKind::Class, &CTeAnulacao2, &NewCTeAnulacao};
const ::keldo::TypeInfo CTeComplementar2{"CTeComplementar2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCTeComplementar2, kCTeComplementar2Properties, 1};
const ::keldo::TypeInfo CTeComplementar{"CTeComplementar", ::keldo::TypeKind::Class, &CTeComplementar2, &NewCTeComplementar};
// The count 11 must stay equal to the number of kCTeSubstituicao2Properties entries, the same rule
// as for every table and count pair in this block.
const ::keldo::TypeInfo CTeSubstituicao2{"CTeSubstituicao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCTeSubstituicao2, kCTeSubstituicao2Properties, 11};
const ::keldo::TypeInfo CTeSubstituicao{"CTeSubstituicao", ::keldo::TypeKind::Class, &CTeSubstituicao2, &NewCTeSubstituicao};
const ::keldo::TypeInfo DocumentoAnterior2{"DocumentoAnterior2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDocumentoAnterior2, kDocumentoAnterior2Properties, 2};
const ::keldo::TypeInfo DocumentoAnterior{"DocumentoAnterior", ::keldo::TypeKind::Class, &DocumentoAnterior2, &NewDocumentoAnterior};
const ::keldo::TypeInfo DocumentoAnteriorPapel2{"DocumentoAnteriorPapel2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDocumentoAnteriorPapel2, kDocumentoAnteriorPapel2Properties, 5};
const ::keldo::TypeInfo DocumentoAnteriorPapel{"DocumentoAnteriorPapel", ::keldo::TypeKind::Class, &DocumentoAnteriorPapel2, &NewDocumentoAnteriorPapel};
const ::keldo::TypeInfo Duplicata2{"Duplicata2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDuplicata2, kDuplicata2Properties, 3};
const ::keldo::TypeInfo Duplicata{"Duplicata", ::keldo::TypeKind::Class, &Duplicata2, &NewDuplicata};
const ::keldo::TypeInfo InformacaoCarga2{"InformacaoCarga2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewInformacaoCarga2, kInformacaoCarga2Properties, 9};
const ::keldo::TypeInfo InformacaoCarga{"InformacaoCarga", ::keldo::TypeKind::Class, &InformacaoCarga2, &NewInformacaoCarga};
// The largest table after CTe3's: 25 entries, indices 0 to 24 in InformacaoModal2::IsStored.
const ::keldo::TypeInfo InformacaoModal2{"InformacaoModal2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewInformacaoModal2, kInformacaoModal2Properties, 25};
const ::keldo::TypeInfo InformacaoModal{"InformacaoModal", ::keldo::TypeKind::Class, &InformacaoModal2, &NewInformacaoModal};
const ::keldo::TypeInfo ModalAereo2{"ModalAereo2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalAereo2, kModalAereo2Properties, 8};
const ::keldo::TypeInfo ModalAereo{"ModalAereo", ::keldo::TypeKind::Class, &ModalAereo2, &NewModalAereo};
const ::keldo::TypeInfo ModalAereoManuseio2{"ModalAereoManuseio2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalAereoManuseio2, kModalAereoManuseio2Properties, 1};
const ::keldo::TypeInfo ModalAereoManuseio{"ModalAereoManuseio", ::keldo::TypeKind::Class, &ModalAereoManuseio2, &NewModalAereoManuseio};
const ::keldo::TypeInfo ModalAquaviario2{"ModalAquaviario2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalAquaviario2, kModalAquaviario2Properties, 6};
const ::keldo::TypeInfo ModalAquaviario{"ModalAquaviario", ::keldo::TypeKind::Class, &ModalAquaviario2, &NewModalAquaviario};
const ::keldo::TypeInfo ModalAquaviarioBalsa2{"ModalAquaviarioBalsa2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalAquaviarioBalsa2, kModalAquaviarioBalsa2Properties, 1};
const ::keldo::TypeInfo ModalAquaviarioBalsa{"ModalAquaviarioBalsa", ::keldo::TypeKind::Class, &ModalAquaviarioBalsa2, &NewModalAquaviarioBalsa};
const ::keldo::TypeInfo ModalAquaviarioContainer2{"ModalAquaviarioContainer2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalAquaviarioContainer2, kModalAquaviarioContainer2Properties, 6};
const ::keldo::TypeInfo ModalAquaviarioContainer{"ModalAquaviarioContainer", ::keldo::TypeKind::Class, &ModalAquaviarioContainer2, &NewModalAquaviarioContainer};
const ::keldo::TypeInfo ModalAquaviarioContainerDocumento2{"ModalAquaviarioContainerDocumento2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalAquaviarioContainerDocumento2, kModalAquaviarioContainerDocumento2Properties, 5};
const ::keldo::TypeInfo ModalAquaviarioContainerDocumento{"ModalAquaviarioContainerDocumento", ::keldo::TypeKind::Class, &ModalAquaviarioContainerDocumento2, &NewModalAquaviarioContainerDocumento};
const ::keldo::TypeInfo ModalDutoviario2{"ModalDutoviario2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalDutoviario2, kModalDutoviario2Properties, 3};
const ::keldo::TypeInfo ModalDutoviario{"ModalDutoviario", ::keldo::TypeKind::Class, &ModalDutoviario2, &NewModalDutoviario};
const ::keldo::TypeInfo ModalFerroviario2{"ModalFerroviario2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalFerroviario2, kModalFerroviario2Properties, 7};
const ::keldo::TypeInfo ModalFerroviario{"ModalFerroviario", ::keldo::TypeKind::Class, &ModalFerroviario2, &NewModalFerroviario};
const ::keldo::TypeInfo ModalFerroviarioFerrovia2{"ModalFerroviarioFerrovia2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalFerroviarioFerrovia2, kModalFerroviarioFerrovia2Properties, 1};
const ::keldo::TypeInfo ModalFerroviarioFerrovia{"ModalFerroviarioFerrovia", ::keldo::TypeKind::Class, &ModalFerroviarioFerrovia2, &NewModalFerroviarioFerrovia};
const ::keldo::TypeInfo ModalMultimodal2{"ModalMultimodal2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalMultimodal2, kModalMultimodal2Properties, 3};
const ::keldo::TypeInfo ModalMultimodal{"ModalMultimodal", ::keldo::TypeKind::Class, &ModalMultimodal2, &NewModalMultimodal};
const ::keldo::TypeInfo ModalMultimodalContainer2{"ModalMultimodalContainer2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalMultimodalContainer2, kModalMultimodalContainer2Properties, 5};
const ::keldo::TypeInfo ModalMultimodalContainer{"ModalMultimodalContainer", ::keldo::TypeKind::Class, &ModalMultimodalContainer2, &NewModalMultimodalContainer};
const ::keldo::TypeInfo ModalMultimodalContainerDocumento2{"ModalMultimodalContainerDocumento2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalMultimodalContainerDocumento2, kModalMultimodalContainerDocumento2Properties, 5};
const ::keldo::TypeInfo ModalMultimodalContainerDocumento{"ModalMultimodalContainerDocumento", ::keldo::TypeKind::Class, &ModalMultimodalContainerDocumento2, &NewModalMultimodalContainerDocumento};
const ::keldo::TypeInfo ModalRodoviario2{"ModalRodoviario2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModalRodoviario2, kModalRodoviario2Properties, 6};
const ::keldo::TypeInfo ModalRodoviario{"ModalRodoviario", ::keldo::TypeKind::Class, &ModalRodoviario2, &NewModalRodoviario};
// The count 16 follows kNFe2Properties, whose last entry, Volumes, is index 15.
const ::keldo::TypeInfo NFe2{"NFe2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewNFe2, kNFe2Properties, 16};
const ::keldo::TypeInfo NFe{"NFe", ::keldo::TypeKind::Class, &NFe2, &NewNFe};
// Here the suffix numbers run the other way. NotaFiscal6 carries the table and NotaFiscal3 derives
// from it, just as Observacao3 parents Observacao2 and UnidadeMedida3 parents UnidadeMedida. The
// parent is always whichever description holds the properties, whatever its suffix.
const ::keldo::TypeInfo NotaFiscal6{"NotaFiscal6", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewNotaFiscal6, kNotaFiscal6Properties, 17};
const ::keldo::TypeInfo NotaFiscal3{"NotaFiscal3", ::keldo::TypeKind::Class, &NotaFiscal6, &NewNotaFiscal3};
const ::keldo::TypeInfo Observacao3{"Observacao3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewObservacao3, kObservacao3Properties, 2};
const ::keldo::TypeInfo Observacao2{"Observacao2", ::keldo::TypeKind::Class, &Observacao3, &NewObservacao2};
const ::keldo::TypeInfo OutroDocumento2{"OutroDocumento2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewOutroDocumento2, kOutroDocumento2Properties, 11};
const ::keldo::TypeInfo OutroDocumento{"OutroDocumento", ::keldo::TypeKind::Class, &OutroDocumento2, &NewOutroDocumento};
const ::keldo::TypeInfo ProdutoPerigoso2{"ProdutoPerigoso2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewProdutoPerigoso2, kProdutoPerigoso2Properties, 9};
const ::keldo::TypeInfo ProdutoPerigoso{"ProdutoPerigoso", ::keldo::TypeKind::Class, &ProdutoPerigoso2, &NewProdutoPerigoso};
const ::keldo::TypeInfo QuantidadeCarga2{"QuantidadeCarga2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewQuantidadeCarga2, kQuantidadeCarga2Properties, 4};
const ::keldo::TypeInfo QuantidadeCarga{"QuantidadeCarga", ::keldo::TypeKind::Class, &QuantidadeCarga2, &NewQuantidadeCarga};
const ::keldo::TypeInfo Seguro2{"Seguro2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewSeguro2, kSeguro2Properties, 6};
const ::keldo::TypeInfo Seguro{"Seguro", ::keldo::TypeKind::Class, &Seguro2, &NewSeguro};
const ::keldo::TypeInfo UnidadeMedida3{"UnidadeMedida3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewUnidadeMedida3, kUnidadeMedida3Properties, 2};
const ::keldo::TypeInfo UnidadeMedida{"UnidadeMedida", ::keldo::TypeKind::Class, &UnidadeMedida3, &NewUnidadeMedida};
}  // namespace info

// Each FreeObject overload deletes through a pointer of exactly the type named. There are 30
// overloads, one for each description that carries a property table. Deleting a CTe3 runs ~CTe3,
// which passes every owned child and array to FreeOwned or FreeOwnedItems; deleting a null pointer
// does nothing.
void FreeObject(CTe3* object) { delete object; }
void FreeObject(CTeAnulacao2* object) { delete object; }
void FreeObject(CTeComplementar2* object) { delete object; }
void FreeObject(CTeSubstituicao2* object) { delete object; }
void FreeObject(DocumentoAnterior2* object) { delete object; }
void FreeObject(DocumentoAnteriorPapel2* object) { delete object; }
void FreeObject(Duplicata2* object) { delete object; }
void FreeObject(InformacaoCarga2* object) { delete object; }
void FreeObject(InformacaoModal2* object) { delete object; }
void FreeObject(ModalAereo2* object) { delete object; }
void FreeObject(ModalAereoManuseio2* object) { delete object; }
void FreeObject(ModalAquaviario2* object) { delete object; }
void FreeObject(ModalAquaviarioBalsa2* object) { delete object; }
void FreeObject(ModalAquaviarioContainer2* object) { delete object; }
void FreeObject(ModalAquaviarioContainerDocumento2* object) { delete object; }
void FreeObject(ModalDutoviario2* object) { delete object; }
void FreeObject(ModalFerroviario2* object) { delete object; }
void FreeObject(ModalFerroviarioFerrovia2* object) { delete object; }
void FreeObject(ModalMultimodal2* object) { delete object; }
void FreeObject(ModalMultimodalContainer2* object) { delete object; }
void FreeObject(ModalMultimodalContainerDocumento2* object) { delete object; }
void FreeObject(ModalRodoviario2* object) { delete object; }
void FreeObject(NFe2* object) { delete object; }
// The overload takes NotaFiscal6, the table-carrying type, not NotaFiscal3.
void FreeObject(NotaFiscal6* object) { delete object; }
void FreeObject(Observacao3* object) { delete object; }
void FreeObject(OutroDocumento2* object) { delete object; }
void FreeObject(ProdutoPerigoso2* object) { delete object; }
void FreeObject(QuantidadeCarga2* object) { delete object; }
void FreeObject(Seguro2* object) { delete object; }
void FreeObject(UnidadeMedida3* object) { delete object; }

// Returns the _Specified flag of the property at the given position in kCTe3Properties, so a case
// number always names the same field as the table position. For example, 10 is DataCancelamento
// and 34 is NFEs. Every one of the 67 properties has a case, including integer fields such as CFOP
// and Codigo.
bool CTe3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCFOP_Specified;
    case 1: return FCTeAnulacao_Specified;
    case 2: return FCTeComplementar_Specified;
    case 3: return FCTeSubstituicao_Specified;
    case 4: return FChave_Specified;
    case 5: return FChaveCTEReferenciado_Specified;
    case 6: return FChaveCTeComplementado_Specified;
    case 7: return FCodigo_Specified;
    case 8: return FCodigoDuplicado_Specified;
    case 9: return FContainers_Specified;
    case 10: return FDataCancelamento_Specified;
    case 11: return FDataEmissao_Specified;
    case 12: return FDestinatario_Specified;
    case 13: return FDetalhesRetira_Specified;
    case 14: return FDocumentosAnteriores_Specified;
    case 15: return FDocumentosAnterioresDePapel_Specified;
    case 16: return FDuplicata_Specified;
    case 17: return FEmitente_Specified;
    case 18: return FExpedidor_Specified;
    case 19: return FIndicadorGlobalizado_Specified;
    case 20: return FIndicadorIETomador_Specified;
    case 21: return FInformacaoAdicionalContribuinte_Specified;
    case 22: return FInformacaoAdicionalFisco_Specified;
    case 23: return FInformacaoCarga_Specified;
    case 24: return FInformacaoModal_Specified;
    case 25: return FLocalidadeFimPrestacao_Specified;
    case 26: return FLocalidadeInicioPrestacao_Specified;
    case 27: return FMensagemRetornoSefaz_Specified;
    case 28: return FModalAereo_Specified;
    case 29: return FModalAquaviario_Specified;
    case 30: return FModalDutoviario_Specified;
    case 31: return FModalFerroviario_Specified;
    case 32: return FModalMultimodal_Specified;
    case 33: return FModalRodoviario_Specified;
    case 34: return FNFEs_Specified;
    case 35: return FNaturezaOP_Specified;
    case 36: return FNotasFiscais_Specified;
    case 37: return FNumero_Specified;
    case 38: return FNumeroPedido_Specified;
    case 39: return FNumeroRomaneio_Specified;
    case 40: return FNumeroViagem_Specified;
    case 41: return FObservacoesContribuinte_Specified;
    case 42: return FObservacoesFisco_Specified;
    case 43: return FObservacoesGeral_Specified;
    case 44: return FOutrosDocumentos_Specified;
    case 45: return FPesoTotal_Specified;
    case 46: return FProdutosPerigosos_Specified;
    case 47: return FProtocolo_Specified;
    case 48: return FProtocoloCancelamentoInutilizacao_Specified;
    case 49: return FQuantidadesCarga_Specified;
    case 50: return FRecebedor_Specified;
    case 51: return FRemetente_Specified;
    case 52: return FRetira_Specified;
    case 53: return FSeguros_Specified;
    case 54: return FSerie_Specified;
    case 55: return FSituacaoCTeSefaz_Specified;
    case 56: return FTipoAmbiente_Specified;
    case 57: return FTipoCTE_Specified;
    case 58: return FTipoImpressao_Specified;
    case 59: return FTipoModal_Specified;
    case 60: return FTipoPagamento_Specified;
    case 61: return FTipoServico_Specified;
    case 62: return FTipoTomador_Specified;
    case 63: return FTomador_Specified;
    case 64: return FValorFrete_Specified;
    case 65: return FVersao_Specified;
    case 66: return FXml_Specified;
    // Index 67 and above name no property, so they report false instead of reading any flag.
    default: return false;
  }
}

// Releases what a CTe3 owns. First the 11 array properties go through FreeOwnedItems, then 25
// single properties go through FreeOwned, including the date-time DataCancelamento and DataEmissao
// and the decimal PesoTotal, which are held as objects too. Strings, integers, booleans and
// properties typed by descriptions such as info::TipoModal are not touched here.
CTe3::~CTe3() {
  ::keldo::FreeOwnedItems(FContainers);
  ::keldo::FreeOwnedItems(FDocumentosAnteriores);
  ::keldo::FreeOwnedItems(FDocumentosAnterioresDePapel);
  ::keldo::FreeOwnedItems(FNFEs);
  ::keldo::FreeOwnedItems(FNotasFiscais);
  ::keldo::FreeOwnedItems(FObservacoesContribuinte);
  ::keldo::FreeOwnedItems(FObservacoesFisco);
  ::keldo::FreeOwnedItems(FOutrosDocumentos);
  ::keldo::FreeOwnedItems(FProdutosPerigosos);
  ::keldo::FreeOwnedItems(FQuantidadesCarga);
  ::keldo::FreeOwnedItems(FSeguros);
  ::keldo::FreeOwned(FCTeAnulacao);
  ::keldo::FreeOwned(FCTeComplementar);
  ::keldo::FreeOwned(FCTeSubstituicao);
  ::keldo::FreeOwned(FDataCancelamento);
  ::keldo::FreeOwned(FDataEmissao);
  ::keldo::FreeOwned(FDestinatario);
  ::keldo::FreeOwned(FDuplicata);
  ::keldo::FreeOwned(FEmitente);
  ::keldo::FreeOwned(FExpedidor);
  ::keldo::FreeOwned(FInformacaoCarga);
  ::keldo::FreeOwned(FInformacaoModal);
  ::keldo::FreeOwned(FLocalidadeFimPrestacao);
  ::keldo::FreeOwned(FLocalidadeInicioPrestacao);
  ::keldo::FreeOwned(FModalAereo);
  ::keldo::FreeOwned(FModalAquaviario);
  ::keldo::FreeOwned(FModalDutoviario);
  ::keldo::FreeOwned(FModalFerroviario);
  ::keldo::FreeOwned(FModalMultimodal);
  ::keldo::FreeOwned(FModalRodoviario);
  ::keldo::FreeOwned(FObservacoesGeral);
  ::keldo::FreeOwned(FPesoTotal);
  ::keldo::FreeOwned(FRecebedor);
  ::keldo::FreeOwned(FRemetente);
  ::keldo::FreeOwned(FTomador);
  ::keldo::FreeOwned(FValorFrete);
}

// Index 0 maps to ChaveCTeAnulado and index 1 to DataAnulacao, following kCTeAnulacao2Properties.
bool CTeAnulacao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveCTeAnulado_Specified;
    case 1: return FDataAnulacao_Specified;
    default: return false;
  }
}

// DataAnulacao is the only owned field, since the key is a string.
CTeAnulacao2::~CTeAnulacao2() {
  ::keldo::FreeOwned(FDataAnulacao);
}

// Only index 0 exists for this type, and it maps to ChaveCTeComplementado.
bool CTeComplementar2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveCTeComplementado_Specified;
    // Any index other than 0 reports false.
    default: return false;
  }
}

// Maps indices 0 to 10 to the fields of kCTeSubstituicao2Properties in table order. For example, 4
// is Emitente and 9 is Tipo.
bool CTeSubstituicao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChave_Specified;
    case 1: return FChaveCTeSubstituido_Specified;
    case 2: return FContribuinteICMS_Specified;
    case 3: return FDataEmissao_Specified;
    case 4: return FEmitente_Specified;
    case 5: return FModeloDocumentoFiscal_Specified;
    case 6: return FNumero_Specified;
    case 7: return FSerie_Specified;
    case 8: return FSubserie_Specified;
    case 9: return FTipo_Specified;
    case 10: return FValor_Specified;
    default: return false;
  }
}

// Releases the date-time DataEmissao and the decimal Valor, the only two owned fields of the
// eleven.
CTeSubstituicao2::~CTeSubstituicao2() {
  ::keldo::FreeOwned(FDataEmissao);
  ::keldo::FreeOwned(FValor);
}

// Index 0 is ChaveAcesso and index 1 is Emitente.
bool DocumentoAnterior2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveAcesso_Specified;
    case 1: return FEmitente_Specified;
    default: return false;
  }
}

// Emitente, a Pessoa2-described object, is the only owned field.
DocumentoAnterior2::~DocumentoAnterior2() {
  ::keldo::FreeOwned(FEmitente);
}

// Indices follow kDocumentoAnteriorPapel2Properties: 0 DataEmissao, 1 Emitente, 2 Numero, 3 Serie,
// 4 the paper document type.
bool DocumentoAnteriorPapel2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataEmissao_Specified;
    case 1: return FEmitente_Specified;
    case 2: return FNumero_Specified;
    case 3: return FSerie_Specified;
    case 4: return FTipoDocumentoTransportaAnteriorPapel_Specified;
    default: return false;
  }
}

// Releases the date-time and the issuer object; the three strings need no release here.
DocumentoAnteriorPapel2::~DocumentoAnteriorPapel2() {
  ::keldo::FreeOwned(FDataEmissao);
  ::keldo::FreeOwned(FEmitente);
}

// Index 0 DataDuplicata, 1 Parcela, 2 ValorDuplicata.
bool Duplicata2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataDuplicata_Specified;
    case 1: return FParcela_Specified;
    case 2: return FValorDuplicata_Specified;
    default: return false;
  }
}

// Releases the date-time and the decimal, while the integer Parcela is held by value.
Duplicata2::~Duplicata2() {
  ::keldo::FreeOwned(FDataDuplicata);
  ::keldo::FreeOwned(FValorDuplicata);
}

// Maps the nine InformacaoCarga2 entries. For example, 3 is DataEntregaContainer and 8 is
// ValorTotalCarga.
bool InformacaoCarga2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCaracteristicaServico_Specified;
    case 1: return FCaracteristicaTransporte_Specified;
    case 2: return FContainer_Specified;
    case 3: return FDataEntregaContainer_Specified;
    case 4: return FNumeroLacreContainer_Specified;
    case 5: return FOutrasCaracteristicas_Specified;
    case 6: return FProdutoPredominante_Specified;
    case 7: return FValorCargaAverbacao_Specified;
    case 8: return FValorTotalCarga_Specified;
    default: return false;
  }
}

// Frees indices 3, 7 and 8 of the table: the delivery date-time and the two decimal values.
InformacaoCarga2::~InformacaoCarga2() {
  ::keldo::FreeOwned(FDataEntregaContainer);
  ::keldo::FreeOwned(FValorCargaAverbacao);
  ::keldo::FreeOwned(FValorTotalCarga);
}

// Follows the name-sorted order of kInformacaoModal2Properties, so index 16 is PortoPassagemCinco
// and index 20 is PortoPassagemUm, not the reverse.
bool InformacaoModal2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoDocumentacaoPortoDestino_Specified;
    case 1: return FCodigoDocumentacaoPortoOrigem_Specified;
    case 2: return FCodigoDocumentacaoPortoPassagemCinco_Specified;
    case 3: return FCodigoDocumentacaoPortoPassagemDois_Specified;
    case 4: return FCodigoDocumentacaoPortoPassagemQuatro_Specified;
    case 5: return FCodigoDocumentacaoPortoPassagemTres_Specified;
    case 6: return FCodigoDocumentacaoPortoPassagemUm_Specified;
    case 7: return FCodigoDocumentacaoTerminalDestino_Specified;
    case 8: return FCodigoDocumentacaoTerminalOrigem_Specified;
    case 9: return FDescricaoCarrier_Specified;
    case 10: return FDescricaoViagem_Specified;
    case 11: return FNumeroBooking_Specified;
    case 12: return FNumeroControle_Specified;
    case 13: return FOcorreuSinistroAvaria_Specified;
    case 14: return FPortoDestino_Specified;
    case 15: return FPortoOrigem_Specified;
    case 16: return FPortoPassagemCinco_Specified;
    case 17: return FPortoPassagemDois_Specified;
    case 18: return FPortoPassagemQuatro_Specified;
    case 19: return FPortoPassagemTres_Specified;
    case 20: return FPortoPassagemUm_Specified;
    case 21: return FTerminalDestino_Specified;
    case 22: return FTerminalOrigem_Specified;
    case 23: return FTipoPropostaFeeder_Specified;
    case 24: return FViagem_Specified;
    default: return false;
  }
}

// Index 4 is the Manuseios array and index 7 is ValorTarifa.
bool ModalAereo2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FClasseTarifa_Specified;
    case 1: return FCodigoTarifa_Specified;
    case 2: return FDataPrevistaEntrega_Specified;
    case 3: return FDimensao_Specified;
    case 4: return FManuseios_Specified;
    case 5: return FNumeroMinuta_Specified;
    case 6: return FNumeroOperacionalConhecimentoAereo_Specified;
    case 7: return FValorTarifa_Specified;
    default: return false;
  }
}

// Frees the Manuseios array items first, then the date-time and the decimal tariff.
ModalAereo2::~ModalAereo2() {
  ::keldo::FreeOwnedItems(FManuseios);
  ::keldo::FreeOwned(FDataPrevistaEntrega);
  ::keldo::FreeOwned(FValorTarifa);
}

// Only InformacaoManuseio at index 0.
bool ModalAereoManuseio2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FInformacaoManuseio_Specified;
    default: return false;
  }
}

// Index 0 is the Balsas array and index 2 is the integer Navio.
bool ModalAquaviario2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FBalsas_Specified;
    case 1: return FDirecao_Specified;
    case 2: return FNavio_Specified;
    case 3: return FNumeroViagem_Specified;
    case 4: return FValorAdicionalAfrmm_Specified;
    case 5: return FValorPrestacaoAfrmm_Specified;
    default: return false;
  }
}

// Frees the Balsas items, then the two Afrmm decimals.
ModalAquaviario2::~ModalAquaviario2() {
  ::keldo::FreeOwnedItems(FBalsas);
  ::keldo::FreeOwned(FValorAdicionalAfrmm);
  ::keldo::FreeOwned(FValorPrestacaoAfrmm);
}

// Only Balsa at index 0.
bool ModalAquaviarioBalsa2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FBalsa_Specified;
    default: return false;
  }
}

// Index 5 is NumeroContainer, the field the multimodal container lacks.
bool ModalAquaviarioContainer2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FContainer_Specified;
    case 1: return FDocumentos_Specified;
    case 2: return FLacre1_Specified;
    case 3: return FLacre2_Specified;
    case 4: return FLacre3_Specified;
    case 5: return FNumeroContainer_Specified;
    default: return false;
  }
}

// Documentos is the only owned field; the container number and the three seals are strings or
// integers.
ModalAquaviarioContainer2::~ModalAquaviarioContainer2() {
  ::keldo::FreeOwnedItems(FDocumentos);
}

// Same index meaning as ModalMultimodalContainerDocumento2::IsStored.
bool ModalAquaviarioContainerDocumento2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChave_Specified;
    case 1: return FNumero_Specified;
    case 2: return FSerie_Specified;
    case 3: return FTipoDocumento_Specified;
    case 4: return FUnidadeMedidaRateada_Specified;
    default: return false;
  }
}

// Only the decimal UnidadeMedidaRateada is owned.
ModalAquaviarioContainerDocumento2::~ModalAquaviarioContainerDocumento2() {
  ::keldo::FreeOwned(FUnidadeMedidaRateada);
}

// Index 0 DataFimPrestacaoServico, 1 DataInicioPrestacaoServico, 2 ValorTarifa; "Fim" sorts before
// "Inicio".
bool ModalDutoviario2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataFimPrestacaoServico_Specified;
    case 1: return FDataInicioPrestacaoServico_Specified;
    case 2: return FValorTarifa_Specified;
    default: return false;
  }
}

// All three properties are owned, so all three are released.
ModalDutoviario2::~ModalDutoviario2() {
  ::keldo::FreeOwned(FDataFimPrestacaoServico);
  ::keldo::FreeOwned(FDataInicioPrestacaoServico);
  ::keldo::FreeOwned(FValorTarifa);
}

// Index 2 is the Ferrovias array and index 6 is ValorFrete.
bool ModalFerroviario2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveCTeFerroviaOrigem_Specified;
    case 1: return FFerroviaEmitente_Specified;
    case 2: return FFerrovias_Specified;
    case 3: return FNumeroFluxoFerroviario_Specified;
    case 4: return FResponsavelFaturamento_Specified;
    case 5: return FTipoTrafego_Specified;
    case 6: return FValorFrete_Specified;
    default: return false;
  }
}

// Releases the Ferrovias items and the ValorFrete decimal.
ModalFerroviario2::~ModalFerroviario2() {
  ::keldo::FreeOwnedItems(FFerrovias);
  ::keldo::FreeOwned(FValorFrete);
}

// Only Ferrovia at index 0.
bool ModalFerroviarioFerrovia2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FFerrovia_Specified;
    default: return false;
  }
}

// Index 0 Containers, 1 IndicadorNegociavel, 2 NumeroCOTM.
bool ModalMultimodal2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FContainers_Specified;
    case 1: return FIndicadorNegociavel_Specified;
    case 2: return FNumeroCOTM_Specified;
    default: return false;
  }
}

// Frees the Containers items, the only owned field.
ModalMultimodal2::~ModalMultimodal2() {
  ::keldo::FreeOwnedItems(FContainers);
}

// Covers five indices; index 5, valid for the aquaviario container, reports false here.
bool ModalMultimodalContainer2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FContainer_Specified;
    case 1: return FDocumentos_Specified;
    case 2: return FLacre1_Specified;
    case 3: return FLacre2_Specified;
    case 4: return FLacre3_Specified;
    default: return false;
  }
}

// Frees the Documentos items, the only owned field.
ModalMultimodalContainer2::~ModalMultimodalContainer2() {
  ::keldo::FreeOwnedItems(FDocumentos);
}

// Same index meaning as ModalAquaviarioContainerDocumento2::IsStored.
bool ModalMultimodalContainerDocumento2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChave_Specified;
    case 1: return FNumero_Specified;
    case 2: return FSerie_Specified;
    case 3: return FTipoDocumento_Specified;
    case 4: return FUnidadeMedidaRateada_Specified;
    default: return false;
  }
}

// Only the decimal UnidadeMedidaRateada is owned.
ModalMultimodalContainerDocumento2::~ModalMultimodalContainerDocumento2() {
  ::keldo::FreeOwned(FUnidadeMedidaRateada);
}

// Index 3 is Motoristas and index 5 is Veiculos.
bool ModalRodoviario2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCIOT_Specified;
    case 1: return FDataEntrega_Specified;
    case 2: return FLotacao_Specified;
    case 3: return FMotoristas_Specified;
    case 4: return FRNTRC_Specified;
    case 5: return FVeiculos_Specified;
    default: return false;
  }
}

// Frees both arrays; CIOT, DataEntrega and RNTRC are strings and Lotacao a boolean.
ModalRodoviario2::~ModalRodoviario2() {
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwnedItems(FVeiculos);
}

// Maps sixteen indices. For example, 13 is Transportador and 15 is Volumes.
bool NFe2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCFOP_Specified;
    case 1: return FChave_Specified;
    case 2: return FDataEmissao_Specified;
    case 3: return FNCMPredominante_Specified;
    case 4: return FNumero_Specified;
    case 5: return FNumeroControleCliente_Specified;
    case 6: return FNumeroPedido_Specified;
    case 7: return FNumeroReferenciaEDI_Specified;
    case 8: return FNumeroRomaneio_Specified;
    case 9: return FPINSuframa_Specified;
    case 10: return FPeso_Specified;
    case 11: return FPesoCubado_Specified;
    case 12: return FProtocolo_Specified;
    case 13: return FTransportador_Specified;
    case 14: return FValor_Specified;
    case 15: return FVolumes_Specified;
    default: return false;
  }
}

// Releases DataEmissao, the three decimals Peso, PesoCubado and Valor, the Transportador object
// and the decimal Volumes.
NFe2::~NFe2() {
  ::keldo::FreeOwned(FDataEmissao);
  ::keldo::FreeOwned(FPeso);
  ::keldo::FreeOwned(FPesoCubado);
  ::keldo::FreeOwned(FTransportador);
  ::keldo::FreeOwned(FValor);
  ::keldo::FreeOwned(FVolumes);
}

// Maps seventeen indices. For example, 4 is ModeloNotaFiscal and 16 is ValorProdutos.
bool NotaFiscal6::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FBaseCalculoICMS_Specified;
    case 1: return FBaseCalculoICMSST_Specified;
    case 2: return FCFOP_Specified;
    case 3: return FDataEmissao_Specified;
    case 4: return FModeloNotaFiscal_Specified;
    case 5: return FNCMPredominante_Specified;
    case 6: return FNumero_Specified;
    case 7: return FNumeroControleCliente_Specified;
    case 8: return FNumeroReferenciaEDI_Specified;
    case 9: return FPIN_Specified;
    case 10: return FPINSuframa_Specified;
    case 11: return FPeso_Specified;
    case 12: return FSerie_Specified;
    case 13: return FValor_Specified;
    case 14: return FValorICMS_Specified;
    case 15: return FValorICMSST_Specified;
    case 16: return FValorProdutos_Specified;
    default: return false;
  }
}

// Releases the date-time and the seven decimal values, in table order.
NotaFiscal6::~NotaFiscal6() {
  ::keldo::FreeOwned(FBaseCalculoICMS);
  ::keldo::FreeOwned(FBaseCalculoICMSST);
  ::keldo::FreeOwned(FDataEmissao);
  ::keldo::FreeOwned(FPeso);
  ::keldo::FreeOwned(FValor);
  ::keldo::FreeOwned(FValorICMS);
  ::keldo::FreeOwned(FValorICMSST);
  ::keldo::FreeOwned(FValorProdutos);
}

// Index 0 Campo and index 1 Texto.
bool Observacao3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCampo_Specified;
    case 1: return FTexto_Specified;
    default: return false;
  }
}

// Index 9 is Tipo and index 10 is Valor, following kOutroDocumento2Properties.
bool OutroDocumento2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCFOP_Specified;
    case 1: return FDataEmissao_Specified;
    case 2: return FDescricao_Specified;
    case 3: return FNCMPredominante_Specified;
    case 4: return FNumero_Specified;
    case 5: return FNumeroControleCliente_Specified;
    case 6: return FNumeroReferenciaEDI_Specified;
    case 7: return FPINSuframa_Specified;
    case 8: return FPeso_Specified;
    case 9: return FTipo_Specified;
    case 10: return FValor_Specified;
    default: return false;
  }
}

// Releases the date-time, Peso and Valor; the other eight fields are strings or typed by
// info::TipoOutroDocumento.
OutroDocumento2::~OutroDocumento2() {
  ::keldo::FreeOwned(FDataEmissao);
  ::keldo::FreeOwned(FPeso);
  ::keldo::FreeOwned(FValor);
}

// Index 3 is NumeroONU and index 6 is QuantidadeTotal.
bool ProdutoPerigoso2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FClasseRisco_Specified;
    case 1: return FGrupo_Specified;
    case 2: return FNomeApropriado_Specified;
    case 3: return FNumeroONU_Specified;
    case 4: return FPontoFulgor_Specified;
    case 5: return FQuantidade_Specified;
    case 6: return FQuantidadeTotal_Specified;
    case 7: return FUnidadeDeMedida_Specified;
    case 8: return FVolumes_Specified;
    default: return false;
  }
}

// QuantidadeTotal, a decimal, is the only owned field.
ProdutoPerigoso2::~ProdutoPerigoso2() {
  ::keldo::FreeOwned(FQuantidadeTotal);
}

// Index 2 is Unidade and index 3 is UnidadeMedida, the two distinct unit fields.
bool QuantidadeCarga2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FMedida_Specified;
    case 1: return FQuantidade_Specified;
    case 2: return FUnidade_Specified;
    case 3: return FUnidadeMedida_Specified;
    default: return false;
  }
}

// Releases the decimal Quantidade and the UnidadeMedida3-described object, but not Unidade.
QuantidadeCarga2::~QuantidadeCarga2() {
  ::keldo::FreeOwned(FQuantidade);
  ::keldo::FreeOwned(FUnidadeMedida);
}

// Index 3 is ResponsavelSeguro and index 5 is Valor.
bool Seguro2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FApolice_Specified;
    case 1: return FAverbacao_Specified;
    case 2: return FCNPJSeguradora_Specified;
    case 3: return FResponsavelSeguro_Specified;
    case 4: return FSeguradora_Specified;
    case 5: return FValor_Specified;
    default: return false;
  }
}

// Valor is the only owned field.
Seguro2::~Seguro2() {
  ::keldo::FreeOwned(FValor);
}

// Index 0 Codigo and index 1 Descricao.
bool UnidadeMedida3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

}  // namespace keldo::WSCargas
