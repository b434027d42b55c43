// Type information, stored tests and destructors of the transport-document client's
// own contracts, and the type information of its arrays and enumerations.
// Generated from the contract tables, now maintained here.
#include "services/fiscal_documents/WSCTe_Contracts.h"

namespace keldo::WSCTe {

namespace {
::keldo::TRemotable* NewCCe2() { return new CCe2; }
::keldo::TRemotable* NewCCe() { return new CCe; }
// Property table of CCe2, one entry per property, each giving its name, its type information and a
// third value kept as written. Its 11 entries must agree with the count 11 in info::CCe2 and with
// the cases of CCe2::IsStored, where index 0 is CampoCCe and index 10 is Status. Entries hold only
// addresses, so they may name type information, such as info::ArrayOfCampoCCe, that is defined
// further down.
const ::keldo::PropertyInfo kCCe2Properties[] = {
    {"CampoCCe", &::keldo::WSCTe::info::ArrayOfCampoCCe, 5},
    {"ChaveCTe", &::keldo::builtin::kString, 5},
    {"CodigoErroSefaz", &::keldo::builtin::kInt, 1},
    {"CodigoIntegrador", &::keldo::builtin::kInt, 1},
    {"DataEmissao", &::keldo::kXSDateTimeTypeInfo, 5},
    {"DataRetornoSefaz", &::keldo::kXSDateTimeTypeInfo, 5},
    {"Log", &::keldo::builtin::kString, 5},
    {"MensagemRetornoSefaz", &::keldo::builtin::kString, 5},
    {"NumeroSequencialEvento", &::keldo::builtin::kInt, 1},
    {"Protocolo", &::keldo::builtin::kString, 5},
    {"Status", &::keldo::WSCTe::info::StatusCCe, 1},
};
::keldo::TRemotable* NewCamposCCe2() { return new CamposCCe2; }
::keldo::TRemotable* NewCamposCCe() { return new CamposCCe; }
// A single entry, the array of CampoCCe2 items. info::CamposCCe2 gives the count 1, IsStored
// answers only index 0, and the destructor frees the array's items.
const ::keldo::PropertyInfo kCamposCCe2Properties[] = {
    {"CampoCCe", &::keldo::WSCTe::info::ArrayOfCampoCCe, 5},
};
::keldo::TRemotable* NewCampoCCe2() { return new CampoCCe2; }
::keldo::TRemotable* NewCampoCCe() { return new CampoCCe; }
// Ten entries: strings, ints, one boolean and one enumeration. None is an array, class, date-time
// or decimal, the kinds the destructors here free, so nothing is released with a CampoCCe2.
const ::keldo::PropertyInfo kCampoCCe2Properties[] = {
    {"Descricao", &::keldo::builtin::kString, 5},
    {"GrupoCampo", &::keldo::builtin::kString, 5},
    {"IndicadorRepeticao", &::keldo::builtin::kBoolean, 1},
    {"NomeCampo", &::keldo::builtin::kString, 5},
    {"NumeroItemAlterado", &::keldo::builtin::kInt, 1},
    {"QuantidadeCaracteres", &::keldo::builtin::kInt, 1},
    {"QuantidadeDecimais", &::keldo::builtin::kInt, 1},
    {"QuantidadeInteiros", &::keldo::builtin::kInt, 1},
    {"TipoCampo", &::keldo::WSCTe::info::TipoCampoCCe, 1},
    {"ValorAlterado", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCTeComplementar2() { return new CTeComplementar2; }
::keldo::TRemotable* NewCTeComplementar() { return new CTeComplementar; }
// CTe is the CTe4 type information of the WSCargas namespace, and Ocorrencia is Ocorrencia2
// defined here. Those two class entries are what ~CTeComplementar2 frees; the int
// ProtocoloCTeComplementado needs nothing.
const ::keldo::PropertyInfo kCTeComplementar2Properties[] = {
    {"CTe", &::keldo::WSCargas::info::CTe4, 5},
    {"Ocorrencia", &::keldo::WSCTe::info::Ocorrencia2, 5},
    {"ProtocoloCTeComplementado", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewOcorrencia2() { return new Ocorrencia2; }
::keldo::TRemotable* NewOcorrencia() { return new Ocorrencia; }
// Nine entries. Pedidos, an array of Pedido2, is the only one the destructor frees, and it frees
// it item by item. The rest are strings and ints.
const ::keldo::PropertyInfo kOcorrencia2Properties[] = {
    {"CPFResponsavel", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"NomeResponsavel", &::keldo::builtin::kString, 5},
    {"NumeroCargaEmbarcador", &::keldo::builtin::kString, 5},
    {"NumeroOcorrencia", &::keldo::builtin::kInt, 1},
    {"Pedidos", &::keldo::WSCTe::info::ArrayOfPedido, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPedido2() { return new Pedido2; }
::keldo::TRemotable* NewPedido() { return new Pedido; }
// Two scalar entries, a string and an int. Pedido2 is the item type of ArrayOfPedido.
const ::keldo::PropertyInfo kPedido2Properties[] = {
    {"NumeroEmbarcador", &::keldo::builtin::kString, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewSituacaoCTe2() { return new SituacaoCTe2; }
::keldo::TRemotable* NewSituacaoCTe() { return new SituacaoCTe; }
// SituacaoDocumento refers to the enumeration whose four names are kSituacaoDocumentoNames.
// Together with the key string and the int protocol, nothing in this type is freed on destruction.
// SituacaoCTe2 is also the item type of ArrayOfSituacaoCTe.
const ::keldo::PropertyInfo kSituacaoCTe2Properties[] = {
    {"ChaveCTe", &::keldo::builtin::kString, 5},
    {"ProtocoloCTe", &::keldo::builtin::kInt, 1},
    {"SituacaoDocumento", &::keldo::WSCTe::info::SituacaoDocumento, 1},
};
::keldo::TRemotable* NewRequestAnulacaoGerencial2() { return new RequestAnulacaoGerencial2; }
::keldo::TRemotable* NewRequestAnulacaoGerencial() { return new RequestAnulacaoGerencial; }
// Three scalar entries: the key and the reason as strings, the load protocol as an int.
const ::keldo::PropertyInfo kRequestAnulacaoGerencial2Properties[] = {
    {"ChaveCte", &::keldo::builtin::kString, 5},
    {"Motivo", &::keldo::builtin::kString, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewDadosDoMercante2() { return new DadosDoMercante2; }
::keldo::TRemotable* NewDadosDoMercante() { return new DadosDoMercante; }
// Four string entries; like the other all-scalar types, this one frees nothing when destroyed.
const ::keldo::PropertyInfo kDadosDoMercante2Properties[] = {
    {"ChaveCte", &::keldo::builtin::kString, 5},
    {"NumeroCe", &::keldo::builtin::kString, 5},
    {"NumeroManifesto", &::keldo::builtin::kString, 5},
    {"NumeroManifestoTransbordo", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewDadosCTes2() { return new DadosCTes2; }
::keldo::TRemotable* NewDadosCTes() { return new DadosCTes; }
// ListaCte uses ArrayOfCTe from the WSCargas namespace, whereas PaginacaoOfCTepIzbOyUQ2 uses
// ArrayOfCTe2 from there. ~DadosCTes2 frees the list's items.
const ::keldo::PropertyInfo kDadosCTes2Properties[] = {
    {"ListaCte", &::keldo::WSCargas::info::ArrayOfCTe, 5},
    {"ProtocoloDaCarga", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewTokenCte2() { return new TokenCte2; }
::keldo::TRemotable* NewTokenCte() { return new TokenCte; }
// One string entry. TokenCte2 is also the item type of ArrayOfTokenCte.
const ::keldo::PropertyInfo kTokenCte2Properties[] = {
    {"Token", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCTeAverbacao2() { return new CTeAverbacao2; }
::keldo::TRemotable* NewCTeAverbacao() { return new CTeAverbacao; }
// Six scalar entries. The two XML texts travel as plain strings, so nothing here is freed on
// destruction. CTeAverbacao2 is the item type of ArrayOfCTeAverbacao.
const ::keldo::PropertyInfo kCTeAverbacao2Properties[] = {
    {"Chave", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"NumeroControle", &::keldo::builtin::kString, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"XMLAverbacaoDefinitiva", &::keldo::builtin::kString, 5},
    {"XMLAverbacaoProvisoria", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewDadosAverbacao2() { return new DadosAverbacao2; }
::keldo::TRemotable* NewDadosAverbacao() { return new DadosAverbacao; }
// The largest table, 23 entries, matching the count in info::DadosAverbacao2 and cases 0 to 22 of
// DadosAverbacao2::IsStored. It mixes types defined here (ApoliceSeguro2, IntegradoraAverbacao,
// SituacaoAverbacaoFechamento) with WSCargas ones (CTe3, FormaAverbacaoCTE, StatusAverbacaoCTe,
// TipoAverbacaoCTe). Seven entries are decimals, a date-time or classes, and those seven are the
// ones the destructor frees.
const ::keldo::PropertyInfo kDadosAverbacao2Properties[] = {
    {"Adicional", &::keldo::kXSDecimalTypeInfo, 1},
    {"ApoliceSeguroAverbacao", &::keldo::WSCTe::info::ApoliceSeguro2, 5},
    {"Averbacao", &::keldo::builtin::kString, 5},
    {"CTe", &::keldo::WSCargas::info::CTe3, 5},
    {"ChaveCTe", &::keldo::builtin::kString, 5},
    {"ChaveNFe", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kInt, 1},
    {"CodigoRetorno", &::keldo::builtin::kString, 5},
    {"DataRetorno", &::keldo::kXSDateTimeTypeInfo, 5},
    {"Desconto", &::keldo::kXSDecimalTypeInfo, 1},
    {"Forma", &::keldo::WSCargas::info::FormaAverbacaoCTE, 1},
    {"IOF", &::keldo::kXSDecimalTypeInfo, 1},
    {"MensagemRetorno", &::keldo::builtin::kString, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"NumeroOS", &::keldo::builtin::kString, 5},
    {"NummeroBooking", &::keldo::builtin::kString, 5},
    {"Percentual", &::keldo::kXSDecimalTypeInfo, 5},
    {"Protocolo", &::keldo::builtin::kString, 5},
    {"SeguradoraAverbacao", &::keldo::WSCTe::info::IntegradoraAverbacao, 1},
    {"SituacaoFechamento", &::keldo::WSCTe::info::SituacaoAverbacaoFechamento, 1},
    {"Status", &::keldo::WSCargas::info::StatusAverbacaoCTe, 1},
    {"Tipo", &::keldo::WSCargas::info::TipoAverbacaoCTe, 1},
    {"tentativasIntegracao", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewApoliceSeguro2() { return new ApoliceSeguro2; }
::keldo::TRemotable* NewApoliceSeguro() { return new ApoliceSeguro; }
// 13 entries. The eight that are date-times, classes or decimals are exactly the ones
// ~ApoliceSeguro2 frees: DataUltimoAlerta, Empresa, FimVigencia, GrupoPessoa, InicioVigencia,
// Pessoa, Seguradora and ValorLimiteApolice. Responsavel and SeguradoraAverbacao are enumerations
// defined here.
const ::keldo::PropertyInfo kApoliceSeguro2Properties[] = {
    {"DataUltimoAlerta", &::keldo::kXSDateTimeTypeInfo, 5},
    {"Empresa", &::keldo::WSCargas::info::Empresa3, 5},
    {"FimVigencia", &::keldo::kXSDateTimeTypeInfo, 1},
    {"GrupoPessoa", &::keldo::WSCargas::info::GrupoPessoa2, 5},
    {"InicioVigencia", &::keldo::kXSDateTimeTypeInfo, 1},
    {"NumeroApolice", &::keldo::builtin::kString, 5},
    {"NumeroAverbacao", &::keldo::builtin::kString, 5},
    {"Observacao", &::keldo::builtin::kString, 5},
    {"Pessoa", &::keldo::WSCargas::info::Pessoa2, 5},
    {"Responsavel", &::keldo::WSCTe::info::ResponsavelSeguro, 1},
    {"Seguradora", &::keldo::WSCTe::info::Seguradora2, 5},
    {"SeguradoraAverbacao", &::keldo::WSCTe::info::SeguradoraAverbacao, 1},
    {"ValorLimiteApolice", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewSeguradora2() { return new Seguradora2; }
::keldo::TRemotable* NewSeguradora() { return new Seguradora; }
// ClienteSeguradora is the WSCargas Pessoa2 type and the only entry ~Seguradora2 frees; Nome and
// Observacao are strings.
const ::keldo::PropertyInfo kSeguradora2Properties[] = {
    {"ClienteSeguradora", &::keldo::WSCargas::info::Pessoa2, 5},
    {"Nome", &::keldo::builtin::kString, 5},
    {"Observacao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCTeFatura2() { return new CTeFatura2; }
::keldo::TRemotable* NewCTeFatura() { return new CTeFatura; }
// 25 entries. DataEmissao, DataVencimento and their Formatado forms are strings, while
// DataEmissaoFatura is a date-time, so it is the only date that gets freed. ~CTeFatura2 frees
// eight entries in all: the date-time, four decimals and three classes.
const ::keldo::PropertyInfo kCTeFatura2Properties[] = {
    {"Banco", &::keldo::builtin::kString, 5},
    {"Chave", &::keldo::builtin::kString, 5},
    {"DataEmissao", &::keldo::builtin::kString, 5},
    {"DataEmissaoFatura", &::keldo::kXSDateTimeTypeInfo, 5},
    {"DataEmissaoFaturaFormatado", &::keldo::builtin::kString, 5},
    {"DataEmissaoFormatado", &::keldo::builtin::kString, 5},
    {"DataVencimento", &::keldo::builtin::kString, 5},
    {"DataVencimentoFormatado", &::keldo::builtin::kString, 5},
    {"Desconto", &::keldo::kXSDecimalTypeInfo, 1},
    {"Empresa", &::keldo::WSCargas::info::Empresa3, 5},
    {"Favorecido", &::keldo::WSCargas::info::Pessoa2, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"NumeroBoleto", &::keldo::builtin::kString, 5},
    {"NumeroControle", &::keldo::builtin::kString, 5},
    {"NumeroFaturaAgrupado", &::keldo::builtin::kInt, 1},
    {"NumeroFaturaIndividual", &::keldo::builtin::kInt, 1},
    {"PDFBoleto", &::keldo::builtin::kString, 5},
    {"PDFCTe", &::keldo::builtin::kString, 5},
    {"PDFFatura", &::keldo::builtin::kString, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"SituacaoFatura", &::keldo::WSCTe::info::SituacaoFatura, 5},
    {"ValorAgrupado", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorIndividual", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotal", &::keldo::kXSDecimalTypeInfo, 1},
    {"Viagem", &::keldo::WSCargas::info::Viagem2, 5},
};
::keldo::TRemotable* NewFaturasCTe2() { return new FaturasCTe2; }
::keldo::TRemotable* NewFaturasCTe() { return new FaturasCTe; }
// 20 entries. These are CTeFatura2's 25 minus the six that make up Faturas2 (DataEmissaoFatura,
// DataEmissaoFaturaFormatado, NumeroFaturaAgrupado, PDFFatura, SituacaoFatura, ValorAgrupado),
// plus Faturas, an array of Faturas2 that carries those six per item: 25 − 6 + 1 = 20.
const ::keldo::PropertyInfo kFaturasCTe2Properties[] = {
    {"Banco", &::keldo::builtin::kString, 5},
    {"Chave", &::keldo::builtin::kString, 5},
    {"DataEmissao", &::keldo::builtin::kString, 5},
    {"DataEmissaoFormatado", &::keldo::builtin::kString, 5},
    {"DataVencimento", &::keldo::builtin::kString, 5},
    {"DataVencimentoFormatado", &::keldo::builtin::kString, 5},
    {"Desconto", &::keldo::kXSDecimalTypeInfo, 1},
    {"Empresa", &::keldo::WSCargas::info::Empresa3, 5},
    {"Faturas", &::keldo::WSCTe::info::ArrayOfFaturas, 5},
    {"Favorecido", &::keldo::WSCargas::info::Pessoa2, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"NumeroBoleto", &::keldo::builtin::kString, 5},
    {"NumeroControle", &::keldo::builtin::kString, 5},
    {"NumeroFaturaIndividual", &::keldo::builtin::kInt, 1},
    {"PDFBoleto", &::keldo::builtin::kString, 5},
    {"PDFCTe", &::keldo::builtin::kString, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"ValorIndividual", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotal", &::keldo::kXSDecimalTypeInfo, 1},
    {"Viagem", &::keldo::WSCargas::info::Viagem2, 5},
};
::keldo::TRemotable* NewFaturas2() { return new Faturas2; }
::keldo::TRemotable* NewFaturas() { return new Faturas; }
// The six per-item fields FaturasCTe2 reaches through its Faturas array. The date-time and the
// decimal are the two the destructor frees.
const ::keldo::PropertyInfo kFaturas2Properties[] = {
    {"DataEmissaoFatura", &::keldo::kXSDateTimeTypeInfo, 5},
    {"DataEmissaoFaturaFormatado", &::keldo::builtin::kString, 5},
    {"NumeroFaturaAgrupado", &::keldo::builtin::kInt, 1},
    {"PDFFatura", &::keldo::builtin::kString, 5},
    {"SituacaoFatura", &::keldo::WSCTe::info::SituacaoFatura, 5},
    {"ValorAgrupado", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewTitulo2() { return new Titulo2; }
::keldo::TRemotable* NewTitulo() { return new Titulo; }
// CTe is WSCargas CTe4, as in CTeComplementar2. DataPagamento and DataVencimento are strings, so
// only CTe and the decimal ValorTitulo are freed. StatusPagamento uses the seven names of
// kStatusTituloNames.
const ::keldo::PropertyInfo kTitulo2Properties[] = {
    {"CTe", &::keldo::WSCargas::info::CTe4, 5},
    {"DataPagamento", &::keldo::builtin::kString, 5},
    {"DataVencimento", &::keldo::builtin::kString, 5},
    {"StatusPagamento", &::keldo::WSCTe::info::StatusTitulo, 1},
    {"ValorTitulo", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewRetornoIntegracaoPagamento2() { return new RetornoIntegracaoPagamento2; }
::keldo::TRemotable* NewRetornoIntegracaoPagamento() { return new RetornoIntegracaoPagamento; }
// Three scalar entries: a string, a boolean and an int.
const ::keldo::PropertyInfo kRetornoIntegracaoPagamento2Properties[] = {
    {"MensagemRetorno", &::keldo::builtin::kString, 5},
    {"ProcessadoSucesso", &::keldo::builtin::kBoolean, 1},
    {"ProtolocoIntegracao", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2() { return new RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU() { return new RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU; }
// Every RetornoOf type here has these five entries in this order: CodigoMensagem, DataRetorno (a
// string here), Mensagem, Objeto and Status. Their IsStored switches are therefore alike, and only
// Objeto's type differs; here it is the paged list PaginacaoOfCTepIzbOyUQ2.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCTe::info::PaginacaoOfCTepIzbOyUQ2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewPaginacaoOfCTepIzbOyUQ2() { return new PaginacaoOfCTepIzbOyUQ2; }
::keldo::TRemotable* NewPaginacaoOfCTepIzbOyUQ() { return new PaginacaoOfCTepIzbOyUQ; }
// Every Paginacao type here has Itens and NumeroTotalDeRegistro, and only the array type of Itens
// differs; here it is WSCargas ArrayOfCTe2.
const ::keldo::PropertyInfo kPaginacaoOfCTepIzbOyUQ2Properties[] = {
    {"Itens", &::keldo::WSCargas::info::ArrayOfCTe2, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2() { return new RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU() { return new RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU; }
// Same return shape; Objeto is the paged list of CTeComplementar2.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCTe::info::PaginacaoOfCTeComplementarpIzbOyUQ2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewPaginacaoOfCTeComplementarpIzbOyUQ2() { return new PaginacaoOfCTeComplementarpIzbOyUQ2; }
::keldo::TRemotable* NewPaginacaoOfCTeComplementarpIzbOyUQ() { return new PaginacaoOfCTeComplementarpIzbOyUQ; }
// Itens is ArrayOfCTeComplementar, whose items are CTeComplementar2.
const ::keldo::PropertyInfo kPaginacaoOfCTeComplementarpIzbOyUQ2Properties[] = {
    {"Itens", &::keldo::WSCTe::info::ArrayOfCTeComplementar, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewRetornoOfCTepIzbOyUQ2() { return new RetornoOfCTepIzbOyUQ2; }
::keldo::TRemotable* NewRetornoOfCTepIzbOyUQ() { return new RetornoOfCTepIzbOyUQ; }
// Objeto is a single WSCargas CTe4 rather than a list, so the destructor frees it with FreeOwned.
const ::keldo::PropertyInfo kRetornoOfCTepIzbOyUQ2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCargas::info::CTe4, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfCTe_S2VakUsz2() { return new RetornoOfCTe_S2VakUsz2; }
::keldo::TRemotable* NewRetornoOfCTe_S2VakUsz() { return new RetornoOfCTe_S2VakUsz; }
// Objeto is WSCargas CTe3, the CTe type DadosAverbacao2 also uses, rather than the CTe4 of the
// type above.
const ::keldo::PropertyInfo kRetornoOfCTe_S2VakUsz2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCargas::info::CTe3, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfDocumentosCTepIzbOyUQ2() { return new RetornoOfDocumentosCTepIzbOyUQ2; }
::keldo::TRemotable* NewRetornoOfDocumentosCTepIzbOyUQ() { return new RetornoOfDocumentosCTepIzbOyUQ; }
// Objeto is WSCargas DocumentosCTe2, a single object freed with FreeOwned.
const ::keldo::PropertyInfo kRetornoOfDocumentosCTepIzbOyUQ2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCargas::info::DocumentosCTe2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfSituacaoCTepIzbOyUQ2() { return new RetornoOfArrayOfSituacaoCTepIzbOyUQ2; }
::keldo::TRemotable* NewRetornoOfArrayOfSituacaoCTepIzbOyUQ() { return new RetornoOfArrayOfSituacaoCTepIzbOyUQ; }
// Objeto is an array here, ArrayOfSituacaoCTe, so the destructor frees its items with
// FreeOwnedItems instead of FreeOwned.
const ::keldo::PropertyInfo kRetornoOfArrayOfSituacaoCTepIzbOyUQ2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCTe::info::ArrayOfSituacaoCTe, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2() { return new RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU() { return new RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU; }
// Objeto is the paged list of CTeAverbacao2.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCTe::info::PaginacaoOfCTeAverbacaopIzbOyUQ2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewPaginacaoOfCTeAverbacaopIzbOyUQ2() { return new PaginacaoOfCTeAverbacaopIzbOyUQ2; }
::keldo::TRemotable* NewPaginacaoOfCTeAverbacaopIzbOyUQ() { return new PaginacaoOfCTeAverbacaopIzbOyUQ; }
// Itens is ArrayOfCTeAverbacao, whose items are CTeAverbacao2.
const ::keldo::PropertyInfo kPaginacaoOfCTeAverbacaopIzbOyUQ2Properties[] = {
    {"Itens", &::keldo::WSCTe::info::ArrayOfCTeAverbacao, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfDadosAverbacao_S2VakUsz2() { return new RetornoOfArrayOfDadosAverbacao_S2VakUsz2; }
::keldo::TRemotable* NewRetornoOfArrayOfDadosAverbacao_S2VakUsz() { return new RetornoOfArrayOfDadosAverbacao_S2VakUsz; }
// Objeto is the array ArrayOfDadosAverbacao. As with the situation list, the destructor frees it
// item by item.
const ::keldo::PropertyInfo kRetornoOfArrayOfDadosAverbacao_S2VakUsz2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCTe::info::ArrayOfDadosAverbacao, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2() { return new RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU() { return new RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU; }
// Objeto is the paged list of CTeFatura2.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCTe::info::PaginacaoOfCTeFaturapIzbOyUQ2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewPaginacaoOfCTeFaturapIzbOyUQ2() { return new PaginacaoOfCTeFaturapIzbOyUQ2; }
::keldo::TRemotable* NewPaginacaoOfCTeFaturapIzbOyUQ() { return new PaginacaoOfCTeFaturapIzbOyUQ; }
// Itens is ArrayOfCTeFatura, whose items are CTeFatura2.
const ::keldo::PropertyInfo kPaginacaoOfCTeFaturapIzbOyUQ2Properties[] = {
    {"Itens", &::keldo::WSCTe::info::ArrayOfCTeFatura, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewRetornoOfFaturasCTepIzbOyUQ2() { return new RetornoOfFaturasCTepIzbOyUQ2; }
::keldo::TRemotable* NewRetornoOfFaturasCTepIzbOyUQ() { return new RetornoOfFaturasCTepIzbOyUQ; }
// Objeto is a single FaturasCTe2, freed with FreeOwned.
const ::keldo::PropertyInfo kRetornoOfFaturasCTepIzbOyUQ2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCTe::info::FaturasCTe2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2() { return new RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU() { return new RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU; }
// Objeto is the paged list of Titulo2.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCTe::info::PaginacaoOfTitulopIzbOyUQ2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewPaginacaoOfTitulopIzbOyUQ2() { return new PaginacaoOfTitulopIzbOyUQ2; }
::keldo::TRemotable* NewPaginacaoOfTitulopIzbOyUQ() { return new PaginacaoOfTitulopIzbOyUQ; }
// Itens is ArrayOfTitulo; this is the last property table and the last paged type.
const ::keldo::PropertyInfo kPaginacaoOfTitulopIzbOyUQ2Properties[] = {
    {"Itens", &::keldo::WSCTe::info::ArrayOfTitulo, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
// Enumeration name lists, in the order given. Each list's length must equal the count in its
// enumeration's TypeInfo below; here that is 5 for StatusCCe.
const char* const kStatusCCeNames[] = {"EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"};
// Five names; TipoCampoCCe gives 5.
const char* const kTipoCampoCCeNames[] = {"Texto", "Inteiro", "Decimal", "Selecao", "Data"};
// Four names; SituacaoDocumento gives 4.
const char* const kSituacaoDocumentoNames[] = {"NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"};
// Four names; TipoDocumentoRetorno gives 4.
const char* const kTipoDocumentoRetornoNames[] = {"Nenhum", "PDF", "XML", "Todos"};
// Six names. This list and kSeguradoraAverbacaoNames differ only at position 2, but they feed
// separate enumerations: IntegradoraAverbacao, used by DadosAverbacao2, and SeguradoraAverbacao,
// used by ApoliceSeguro2.
const char* const kIntegradoraAverbacaoNames[] = {"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT",
    "Senig"};
const char* const kSeguradoraAverbacaoNames[] = {"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT",
    "Senig"};
// Two names; ResponsavelSeguro gives 2.
const char* const kResponsavelSeguroNames[] = {"Transportador", "Embarcador"};
// Four names; SituacaoAverbacaoFechamento gives 4.
const char* const kSituacaoAverbacaoFechamentoNames[] = {"Todas", "EmAberto", "EmFechamento", "Finalizada"};
// Nine names; SituacaoFatura gives 9 and serves both CTeFatura2 and Faturas2.
const char* const kSituacaoFaturaNames[] = {"EmAntamento", "Fechado", "Cancelado", "Liquidado",
    "EmFechamento", "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada"};
// Seven names; StatusTitulo gives 7.
const char* const kStatusTituloNames[] = {"Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado",
    "EmNegociacao", "Bloqueado"};
}  // namespace

namespace info {
// Each contract is a pair of type informations. The one ending in 2 is the full class: kind Class,
// kRemotableTypeInfo as its base, its factory, its property table and that table's length, here
// 11.
const ::keldo::TypeInfo CCe2{"CCe2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCCe2, kCCe2Properties, 11};
// The plain CCe names CCe2 as its base, gives only its own factory NewCCe and passes no property
// table. Properties and arrays here refer to the 2 form.
const ::keldo::TypeInfo CCe{"CCe", ::keldo::TypeKind::Class, &CCe2, &NewCCe};
// 1, for the single CampoCCe array entry.
const ::keldo::TypeInfo CamposCCe2{"CamposCCe2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCamposCCe2, kCamposCCe2Properties, 1};
const ::keldo::TypeInfo CamposCCe{"CamposCCe", ::keldo::TypeKind::Class, &CamposCCe2, &NewCamposCCe};
// 10, the entries of kCampoCCe2Properties; a count that disagrees with its table would describe
// entries the table does not hold.
const ::keldo::TypeInfo CampoCCe2{"CampoCCe2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCampoCCe2, kCampoCCe2Properties, 10};
const ::keldo::TypeInfo CampoCCe{"CampoCCe", ::keldo::TypeKind::Class, &CampoCCe2, &NewCampoCCe};
// 3 entries, two of which point at other classes.
const ::keldo::TypeInfo CTeComplementar2{"CTeComplementar2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCTeComplementar2, kCTeComplementar2Properties, 3};
const ::keldo::TypeInfo CTeComplementar{"CTeComplementar", ::keldo::TypeKind::Class, &CTeComplementar2, &NewCTeComplementar};
// 9 entries, matching the nine cases of Ocorrencia2::IsStored.
const ::keldo::TypeInfo Ocorrencia2{"Ocorrencia2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewOcorrencia2, kOcorrencia2Properties, 9};
const ::keldo::TypeInfo Ocorrencia{"Ocorrencia", ::keldo::TypeKind::Class, &Ocorrencia2, &NewOcorrencia};
// 2 entries.
const ::keldo::TypeInfo Pedido2{"Pedido2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPedido2, kPedido2Properties, 2};
const ::keldo::TypeInfo Pedido{"Pedido", ::keldo::TypeKind::Class, &Pedido2, &NewPedido};
// 3 entries, one of them an enumeration.
const ::keldo::TypeInfo SituacaoCTe2{"SituacaoCTe2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewSituacaoCTe2, kSituacaoCTe2Properties, 3};
const ::keldo::TypeInfo SituacaoCTe{"SituacaoCTe", ::keldo::TypeKind::Class, &SituacaoCTe2, &NewSituacaoCTe};
// 3 entries, all scalar.
const ::keldo::TypeInfo RequestAnulacaoGerencial2{"RequestAnulacaoGerencial2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRequestAnulacaoGerencial2, kRequestAnulacaoGerencial2Properties, 3};
const ::keldo::TypeInfo RequestAnulacaoGerencial{"RequestAnulacaoGerencial", ::keldo::TypeKind::Class, &RequestAnulacaoGerencial2, &NewRequestAnulacaoGerencial};
// 4 string entries.
const ::keldo::TypeInfo DadosDoMercante2{"DadosDoMercante2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDadosDoMercante2, kDadosDoMercante2Properties, 4};
const ::keldo::TypeInfo DadosDoMercante{"DadosDoMercante", ::keldo::TypeKind::Class, &DadosDoMercante2, &NewDadosDoMercante};
// 2 entries: the CTe list and the load protocol.
const ::keldo::TypeInfo DadosCTes2{"DadosCTes2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDadosCTes2, kDadosCTes2Properties, 2};
const ::keldo::TypeInfo DadosCTes{"DadosCTes", ::keldo::TypeKind::Class, &DadosCTes2, &NewDadosCTes};
// 1 entry.
const ::keldo::TypeInfo TokenCte2{"TokenCte2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTokenCte2, kTokenCte2Properties, 1};
const ::keldo::TypeInfo TokenCte{"TokenCte", ::keldo::TypeKind::Class, &TokenCte2, &NewTokenCte};
// 6 entries.
const ::keldo::TypeInfo CTeAverbacao2{"CTeAverbacao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCTeAverbacao2, kCTeAverbacao2Properties, 6};
const ::keldo::TypeInfo CTeAverbacao{"CTeAverbacao", ::keldo::TypeKind::Class, &CTeAverbacao2, &NewCTeAverbacao};
// 23, the largest count here.
const ::keldo::TypeInfo DadosAverbacao2{"DadosAverbacao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDadosAverbacao2, kDadosAverbacao2Properties, 23};
const ::keldo::TypeInfo DadosAverbacao{"DadosAverbacao", ::keldo::TypeKind::Class, &DadosAverbacao2, &NewDadosAverbacao};
// 13 entries.
const ::keldo::TypeInfo ApoliceSeguro2{"ApoliceSeguro2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewApoliceSeguro2, kApoliceSeguro2Properties, 13};
const ::keldo::TypeInfo ApoliceSeguro{"ApoliceSeguro", ::keldo::TypeKind::Class, &ApoliceSeguro2, &NewApoliceSeguro};
// 3 entries.
const ::keldo::TypeInfo Seguradora2{"Seguradora2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewSeguradora2, kSeguradora2Properties, 3};
const ::keldo::TypeInfo Seguradora{"Seguradora", ::keldo::TypeKind::Class, &Seguradora2, &NewSeguradora};
// 25 entries.
const ::keldo::TypeInfo CTeFatura2{"CTeFatura2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCTeFatura2, kCTeFatura2Properties, 25};
const ::keldo::TypeInfo CTeFatura{"CTeFatura", ::keldo::TypeKind::Class, &CTeFatura2, &NewCTeFatura};
// 20 entries, six fewer than CTeFatura2 plus the Faturas array.
const ::keldo::TypeInfo FaturasCTe2{"FaturasCTe2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFaturasCTe2, kFaturasCTe2Properties, 20};
const ::keldo::TypeInfo FaturasCTe{"FaturasCTe", ::keldo::TypeKind::Class, &FaturasCTe2, &NewFaturasCTe};
// 6 entries.
const ::keldo::TypeInfo Faturas2{"Faturas2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFaturas2, kFaturas2Properties, 6};
const ::keldo::TypeInfo Faturas{"Faturas", ::keldo::TypeKind::Class, &Faturas2, &NewFaturas};
// 5 entries.
const ::keldo::TypeInfo Titulo2{"Titulo2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTitulo2, kTitulo2Properties, 5};
const ::keldo::TypeInfo Titulo{"Titulo", ::keldo::TypeKind::Class, &Titulo2, &NewTitulo};
// 3 entries.
const ::keldo::TypeInfo RetornoIntegracaoPagamento2{"RetornoIntegracaoPagamento2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoIntegracaoPagamento2, kRetornoIntegracaoPagamento2Properties, 3};
const ::keldo::TypeInfo RetornoIntegracaoPagamento{"RetornoIntegracaoPagamento", ::keldo::TypeKind::Class, &RetornoIntegracaoPagamento2, &NewRetornoIntegracaoPagamento};
// 5, the return shape's entries; every RetornoOf type here gives the same count.
const ::keldo::TypeInfo RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2{"RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU{"RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, &NewRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU};
// 2, the page shape's entries; every Paginacao type here gives the same count.
const ::keldo::TypeInfo PaginacaoOfCTepIzbOyUQ2{"PaginacaoOfCTepIzbOyUQ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfCTepIzbOyUQ2, kPaginacaoOfCTepIzbOyUQ2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfCTepIzbOyUQ{"PaginacaoOfCTepIzbOyUQ", ::keldo::TypeKind::Class, &PaginacaoOfCTepIzbOyUQ2, &NewPaginacaoOfCTepIzbOyUQ};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2{"RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2, kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU{"RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2, &NewRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU};
const ::keldo::TypeInfo PaginacaoOfCTeComplementarpIzbOyUQ2{"PaginacaoOfCTeComplementarpIzbOyUQ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfCTeComplementarpIzbOyUQ2, kPaginacaoOfCTeComplementarpIzbOyUQ2Properties, 2};
// The plain form of the paged CTeComplementar list, on top of its 2 form.
const ::keldo::TypeInfo PaginacaoOfCTeComplementarpIzbOyUQ{"PaginacaoOfCTeComplementarpIzbOyUQ", ::keldo::TypeKind::Class, &PaginacaoOfCTeComplementarpIzbOyUQ2, &NewPaginacaoOfCTeComplementarpIzbOyUQ};
const ::keldo::TypeInfo RetornoOfCTepIzbOyUQ2{"RetornoOfCTepIzbOyUQ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfCTepIzbOyUQ2, kRetornoOfCTepIzbOyUQ2Properties, 5};
const ::keldo::TypeInfo RetornoOfCTepIzbOyUQ{"RetornoOfCTepIzbOyUQ", ::keldo::TypeKind::Class, &RetornoOfCTepIzbOyUQ2, &NewRetornoOfCTepIzbOyUQ};
const ::keldo::TypeInfo RetornoOfCTe_S2VakUsz2{"RetornoOfCTe_S2VakUsz2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfCTe_S2VakUsz2, kRetornoOfCTe_S2VakUsz2Properties, 5};
const ::keldo::TypeInfo RetornoOfCTe_S2VakUsz{"RetornoOfCTe_S2VakUsz", ::keldo::TypeKind::Class, &RetornoOfCTe_S2VakUsz2, &NewRetornoOfCTe_S2VakUsz};
const ::keldo::TypeInfo RetornoOfDocumentosCTepIzbOyUQ2{"RetornoOfDocumentosCTepIzbOyUQ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfDocumentosCTepIzbOyUQ2, kRetornoOfDocumentosCTepIzbOyUQ2Properties, 5};
// The plain form of the return carrying DocumentosCTe2.
const ::keldo::TypeInfo RetornoOfDocumentosCTepIzbOyUQ{"RetornoOfDocumentosCTepIzbOyUQ", ::keldo::TypeKind::Class, &RetornoOfDocumentosCTepIzbOyUQ2, &NewRetornoOfDocumentosCTepIzbOyUQ};
const ::keldo::TypeInfo RetornoOfArrayOfSituacaoCTepIzbOyUQ2{"RetornoOfArrayOfSituacaoCTepIzbOyUQ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfSituacaoCTepIzbOyUQ2, kRetornoOfArrayOfSituacaoCTepIzbOyUQ2Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfSituacaoCTepIzbOyUQ{"RetornoOfArrayOfSituacaoCTepIzbOyUQ", ::keldo::TypeKind::Class, &RetornoOfArrayOfSituacaoCTepIzbOyUQ2, &NewRetornoOfArrayOfSituacaoCTepIzbOyUQ};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2{"RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2, kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU{"RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2, &NewRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU};
const ::keldo::TypeInfo PaginacaoOfCTeAverbacaopIzbOyUQ2{"PaginacaoOfCTeAverbacaopIzbOyUQ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfCTeAverbacaopIzbOyUQ2, kPaginacaoOfCTeAverbacaopIzbOyUQ2Properties, 2};
// The plain form of the paged CTeAverbacao list.
const ::keldo::TypeInfo PaginacaoOfCTeAverbacaopIzbOyUQ{"PaginacaoOfCTeAverbacaopIzbOyUQ", ::keldo::TypeKind::Class, &PaginacaoOfCTeAverbacaopIzbOyUQ2, &NewPaginacaoOfCTeAverbacaopIzbOyUQ};
const ::keldo::TypeInfo RetornoOfArrayOfDadosAverbacao_S2VakUsz2{"RetornoOfArrayOfDadosAverbacao_S2VakUsz2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfDadosAverbacao_S2VakUsz2, kRetornoOfArrayOfDadosAverbacao_S2VakUsz2Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfDadosAverbacao_S2VakUsz{"RetornoOfArrayOfDadosAverbacao_S2VakUsz", ::keldo::TypeKind::Class, &RetornoOfArrayOfDadosAverbacao_S2VakUsz2, &NewRetornoOfArrayOfDadosAverbacao_S2VakUsz};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2{"RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2, kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU{"RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2, &NewRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU};
const ::keldo::TypeInfo PaginacaoOfCTeFaturapIzbOyUQ2{"PaginacaoOfCTeFaturapIzbOyUQ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfCTeFaturapIzbOyUQ2, kPaginacaoOfCTeFaturapIzbOyUQ2Properties, 2};
// The plain form of the paged CTeFatura list.
const ::keldo::TypeInfo PaginacaoOfCTeFaturapIzbOyUQ{"PaginacaoOfCTeFaturapIzbOyUQ", ::keldo::TypeKind::Class, &PaginacaoOfCTeFaturapIzbOyUQ2, &NewPaginacaoOfCTeFaturapIzbOyUQ};
const ::keldo::TypeInfo RetornoOfFaturasCTepIzbOyUQ2{"RetornoOfFaturasCTepIzbOyUQ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfFaturasCTepIzbOyUQ2, kRetornoOfFaturasCTepIzbOyUQ2Properties, 5};
const ::keldo::TypeInfo RetornoOfFaturasCTepIzbOyUQ{"RetornoOfFaturasCTepIzbOyUQ", ::keldo::TypeKind::Class, &RetornoOfFaturasCTepIzbOyUQ2, &NewRetornoOfFaturasCTepIzbOyUQ};
const ::keldo::TypeInfo RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2{"RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2, kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU{"RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2, &NewRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU};
const ::keldo::TypeInfo PaginacaoOfTitulopIzbOyUQ2{"PaginacaoOfTitulopIzbOyUQ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfTitulopIzbOyUQ2, kPaginacaoOfTitulopIzbOyUQ2Properties, 2};
// The last class pair, the paged Titulo list.
const ::keldo::TypeInfo PaginacaoOfTitulopIzbOyUQ{"PaginacaoOfTitulopIzbOyUQ", ::keldo::TypeKind::Class, &PaginacaoOfTitulopIzbOyUQ2, &NewPaginacaoOfTitulopIzbOyUQ};
// Enumerations pass nullptr for base and factory and no property table, then their name list and
// its length.
const ::keldo::TypeInfo StatusCCe{"StatusCCe", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kStatusCCeNames, 5};
const ::keldo::TypeInfo TipoCampoCCe{"TipoCampoCCe", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoCampoCCeNames, 5};
const ::keldo::TypeInfo SituacaoDocumento{"SituacaoDocumento", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoDocumentoNames, 4};
const ::keldo::TypeInfo TipoDocumentoRetorno{"TipoDocumentoRetorno", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoDocumentoRetornoNames, 4};
// Six names, the same length as SeguradoraAverbacao's list.
const ::keldo::TypeInfo IntegradoraAverbacao{"IntegradoraAverbacao", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kIntegradoraAverbacaoNames, 6};
const ::keldo::TypeInfo SeguradoraAverbacao{"SeguradoraAverbacao", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSeguradoraAverbacaoNames, 6};
const ::keldo::TypeInfo ResponsavelSeguro{"ResponsavelSeguro", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kResponsavelSeguroNames, 2};
const ::keldo::TypeInfo SituacaoAverbacaoFechamento{"SituacaoAverbacaoFechamento", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoAverbacaoFechamentoNames, 4};
// 9 matches kSituacaoFaturaNames, the longest name list.
const ::keldo::TypeInfo SituacaoFatura{"SituacaoFatura", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoFaturaNames, 9};
const ::keldo::TypeInfo StatusTitulo{"StatusTitulo", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kStatusTituloNames, 7};
// Arrays pass neither properties nor names; the last argument is the item type. Every array here
// names the 2 form of its item, CampoCCe2 rather than CampoCCe.
const ::keldo::TypeInfo ArrayOfCampoCCe{"ArrayOfCampoCCe", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCTe::info::CampoCCe2};
const ::keldo::TypeInfo ArrayOfCTeComplementar{"ArrayOfCTeComplementar", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCTe::info::CTeComplementar2};
const ::keldo::TypeInfo ArrayOfSituacaoCTe{"ArrayOfSituacaoCTe", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCTe::info::SituacaoCTe2};
const ::keldo::TypeInfo ArrayOfPedido{"ArrayOfPedido", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCTe::info::Pedido2};
// Items are TokenCte2.
const ::keldo::TypeInfo ArrayOfTokenCte{"ArrayOfTokenCte", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCTe::info::TokenCte2};
const ::keldo::TypeInfo ArrayOfCTeAverbacao{"ArrayOfCTeAverbacao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCTe::info::CTeAverbacao2};
const ::keldo::TypeInfo ArrayOfCTeFatura{"ArrayOfCTeFatura", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCTe::info::CTeFatura2};
const ::keldo::TypeInfo ArrayOfFaturas{"ArrayOfFaturas", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCTe::info::Faturas2};
const ::keldo::TypeInfo ArrayOfTitulo{"ArrayOfTitulo", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCTe::info::Titulo2};
// Items are DadosAverbacao2; RetornoOfArrayOfDadosAverbacao_S2VakUsz2 carries this array as its
// Objeto.
const ::keldo::TypeInfo ArrayOfDadosAverbacao{"ArrayOfDadosAverbacao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCTe::info::DadosAverbacao2};
}  // namespace info

// One overload per 2 class, each deleting the object it gets. The overload is chosen by the
// pointer's static type, and deleting a null pointer does nothing.
void FreeObject(CCe2* object) { delete object; }
void FreeObject(CamposCCe2* object) { delete object; }
void FreeObject(CampoCCe2* object) { delete object; }
void FreeObject(CTeComplementar2* object) { delete object; }
void FreeObject(Ocorrencia2* object) { delete object; }
void FreeObject(Pedido2* object) { delete object; }
void FreeObject(SituacaoCTe2* object) { delete object; }
void FreeObject(RequestAnulacaoGerencial2* object) { delete object; }
void FreeObject(DadosDoMercante2* object) { delete object; }
void FreeObject(DadosCTes2* object) { delete object; }
void FreeObject(TokenCte2* object) { delete object; }
void FreeObject(CTeAverbacao2* object) { delete object; }
void FreeObject(DadosAverbacao2* object) { delete object; }
void FreeObject(ApoliceSeguro2* object) { delete object; }
void FreeObject(Seguradora2* object) { delete object; }
void FreeObject(CTeFatura2* object) { delete object; }
void FreeObject(FaturasCTe2* object) { delete object; }
void FreeObject(Faturas2* object) { delete object; }
void FreeObject(Titulo2* object) { delete object; }
void FreeObject(RetornoIntegracaoPagamento2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2* object) { delete object; }
void FreeObject(PaginacaoOfCTepIzbOyUQ2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2* object) { delete object; }
void FreeObject(PaginacaoOfCTeComplementarpIzbOyUQ2* object) { delete object; }
void FreeObject(RetornoOfCTepIzbOyUQ2* object) { delete object; }
void FreeObject(RetornoOfCTe_S2VakUsz2* object) { delete object; }
void FreeObject(RetornoOfDocumentosCTepIzbOyUQ2* object) { delete object; }
void FreeObject(RetornoOfArrayOfSituacaoCTepIzbOyUQ2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2* object) { delete object; }
void FreeObject(PaginacaoOfCTeAverbacaopIzbOyUQ2* object) { delete object; }
void FreeObject(RetornoOfArrayOfDadosAverbacao_S2VakUsz2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2* object) { delete object; }
void FreeObject(PaginacaoOfCTeFaturapIzbOyUQ2* object) { delete object; }
void FreeObject(RetornoOfFaturasCTepIzbOyUQ2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2* object) { delete object; }
void FreeObject(PaginacaoOfTitulopIzbOyUQ2* object) { delete object; }

// Reports whether the property at that position of kCCe2Properties was set, by returning its
// _Specified flag; for example, index 4 is DataEmissao. The cases follow the table's order, so
// moving or adding an entry means moving or adding its case. Indexes past 10 return false.
bool CCe2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCampoCCe_Specified;
    case 1: return FChaveCTe_Specified;
    case 2: return FCodigoErroSefaz_Specified;
    case 3: return FCodigoIntegrador_Specified;
    case 4: return FDataEmissao_Specified;
    case 5: return FDataRetornoSefaz_Specified;
    case 6: return FLog_Specified;
    case 7: return FMensagemRetornoSefaz_Specified;
    case 8: return FNumeroSequencialEvento_Specified;
    case 9: return FProtocolo_Specified;
    case 10: return FStatus_Specified;
    default: return false;
  }
}

// Frees the items of the CampoCCe array and the two date-time objects; the strings, ints and the
// Status enumeration need nothing.
CCe2::~CCe2() {
  ::keldo::FreeOwnedItems(FCampoCCe);
  ::keldo::FreeOwned(FDataEmissao);
  ::keldo::FreeOwned(FDataRetornoSefaz);
}

// Only index 0, the CampoCCe array, has a flag; any other index gives false.
bool CamposCCe2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCampoCCe_Specified;
    default: return false;
  }
}

// Frees the CampoCCe array item by item, as ~CCe2 does for its own property of that type.
CamposCCe2::~CamposCCe2() {
  ::keldo::FreeOwnedItems(FCampoCCe);
}

// Indexes 0 to 9 follow kCampoCCe2Properties; index 8 is TipoCampo, the enumeration.
bool CampoCCe2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDescricao_Specified;
    case 1: return FGrupoCampo_Specified;
    case 2: return FIndicadorRepeticao_Specified;
    case 3: return FNomeCampo_Specified;
    case 4: return FNumeroItemAlterado_Specified;
    case 5: return FQuantidadeCaracteres_Specified;
    case 6: return FQuantidadeDecimais_Specified;
    case 7: return FQuantidadeInteiros_Specified;
    case 8: return FTipoCampo_Specified;
    case 9: return FValorAlterado_Specified;
    default: return false;
  }
}

// Index 1 answers for Ocorrencia, the second table entry; 3 and above give false.
bool CTeComplementar2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCTe_Specified;
    case 1: return FOcorrencia_Specified;
    case 2: return FProtocoloCTeComplementado_Specified;
    default: return false;
  }
}

// Frees the two class-typed entries; the int protocol needs nothing.
CTeComplementar2::~CTeComplementar2() {
  ::keldo::FreeOwned(FCTe);
  ::keldo::FreeOwned(FOcorrencia);
}

// Nine cases, 0 to 8, in table order; index 6 is Pedidos, the array.
bool Ocorrencia2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCPFResponsavel_Specified;
    case 1: return FCodigoIntegracao_Specified;
    case 2: return FDescricao_Specified;
    case 3: return FNomeResponsavel_Specified;
    case 4: return FNumeroCargaEmbarcador_Specified;
    case 5: return FNumeroOcorrencia_Specified;
    case 6: return FPedidos_Specified;
    case 7: return FProtocolo_Specified;
    case 8: return FProtocoloCarga_Specified;
    default: return false;
  }
}

// Pedidos is the only entry that owns anything, so it is the one freed, item by item.
Ocorrencia2::~Ocorrencia2() {
  ::keldo::FreeOwnedItems(FPedidos);
}

// Two cases; index 2 and above give false.
bool Pedido2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FNumeroEmbarcador_Specified;
    case 1: return FProtocolo_Specified;
    default: return false;
  }
}

// Index 2 is the SituacaoDocumento enumeration.
bool SituacaoCTe2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveCTe_Specified;
    case 1: return FProtocoloCTe_Specified;
    case 2: return FSituacaoDocumento_Specified;
    default: return false;
  }
}

// Three cases: the key, the reason and the load protocol.
bool RequestAnulacaoGerencial2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveCte_Specified;
    case 1: return FMotivo_Specified;
    case 2: return FProtocoloCarga_Specified;
    default: return false;
  }
}

// Four cases, indexes 0 to 3, each a string.
bool DadosDoMercante2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveCte_Specified;
    case 1: return FNumeroCe_Specified;
    case 2: return FNumeroManifesto_Specified;
    case 3: return FNumeroManifestoTransbordo_Specified;
    default: return false;
  }
}

// Index 0 is ListaCte, the array ~DadosCTes2 frees.
bool DadosCTes2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FListaCte_Specified;
    case 1: return FProtocoloDaCarga_Specified;
    default: return false;
  }
}

// FreeOwnedItems rather than FreeOwned, because ListaCte is an array.
DadosCTes2::~DadosCTes2() {
  ::keldo::FreeOwnedItems(FListaCte);
}

// One case, for Token.
bool TokenCte2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FToken_Specified;
    default: return false;
  }
}

// Six cases in table order; indexes 4 and 5 are the two XML strings.
bool CTeAverbacao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChave_Specified;
    case 1: return FNumero_Specified;
    case 2: return FNumeroControle_Specified;
    case 3: return FProtocolo_Specified;
    case 4: return FXMLAverbacaoDefinitiva_Specified;
    case 5: return FXMLAverbacaoProvisoria_Specified;
    default: return false;
  }
}

// 23 cases, 0 to 22, in the order of kDadosAverbacao2Properties; for example, 15 answers for
// NummeroBooking and 22 for tentativasIntegracao.
bool DadosAverbacao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAdicional_Specified;
    case 1: return FApoliceSeguroAverbacao_Specified;
    case 2: return FAverbacao_Specified;
    case 3: return FCTe_Specified;
    case 4: return FChaveCTe_Specified;
    case 5: return FChaveNFe_Specified;
    case 6: return FCodigoIntegracao_Specified;
    case 7: return FCodigoRetorno_Specified;
    case 8: return FDataRetorno_Specified;
    case 9: return FDesconto_Specified;
    case 10: return FForma_Specified;
    case 11: return FIOF_Specified;
    case 12: return FMensagemRetorno_Specified;
    case 13: return FNumeroCarga_Specified;
    case 14: return FNumeroOS_Specified;
    case 15: return FNummeroBooking_Specified;
    case 16: return FPercentual_Specified;
    case 17: return FProtocolo_Specified;
    case 18: return FSeguradoraAverbacao_Specified;
    case 19: return FSituacaoFechamento_Specified;
    case 20: return FStatus_Specified;
    case 21: return FTipo_Specified;
    case 22: return FtentativasIntegracao_Specified;
    default: return false;
  }
}

// Frees the seven decimal, date-time and class entries. The enumerations Forma,
// SeguradoraAverbacao, SituacaoFechamento, Status and Tipo need nothing.
DadosAverbacao2::~DadosAverbacao2() {
  ::keldo::FreeOwned(FAdicional);
  ::keldo::FreeOwned(FApoliceSeguroAverbacao);
  ::keldo::FreeOwned(FCTe);
  ::keldo::FreeOwned(FDataRetorno);
  ::keldo::FreeOwned(FDesconto);
  ::keldo::FreeOwned(FIOF);
  ::keldo::FreeOwned(FPercentual);
}

// 13 cases following kApoliceSeguro2Properties; index 9 is Responsavel, an enumeration.
bool ApoliceSeguro2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataUltimoAlerta_Specified;
    case 1: return FEmpresa_Specified;
    case 2: return FFimVigencia_Specified;
    case 3: return FGrupoPessoa_Specified;
    case 4: return FInicioVigencia_Specified;
    case 5: return FNumeroApolice_Specified;
    case 6: return FNumeroAverbacao_Specified;
    case 7: return FObservacao_Specified;
    case 8: return FPessoa_Specified;
    case 9: return FResponsavel_Specified;
    case 10: return FSeguradora_Specified;
    case 11: return FSeguradoraAverbacao_Specified;
    case 12: return FValorLimiteApolice_Specified;
    default: return false;
  }
}

// Frees eight entries: the three date-times (DataUltimoAlerta, FimVigencia, InicioVigencia), the
// four classes and the decimal ValorLimiteApolice.
ApoliceSeguro2::~ApoliceSeguro2() {
  ::keldo::FreeOwned(FDataUltimoAlerta);
  ::keldo::FreeOwned(FEmpresa);
  ::keldo::FreeOwned(FFimVigencia);
  ::keldo::FreeOwned(FGrupoPessoa);
  ::keldo::FreeOwned(FInicioVigencia);
  ::keldo::FreeOwned(FPessoa);
  ::keldo::FreeOwned(FSeguradora);
  ::keldo::FreeOwned(FValorLimiteApolice);
}

// Index 0 is ClienteSeguradora, the one class entry.
bool Seguradora2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FClienteSeguradora_Specified;
    case 1: return FNome_Specified;
    case 2: return FObservacao_Specified;
    default: return false;
  }
}

// Frees the one class entry; Nome and Observacao are strings.
Seguradora2::~Seguradora2() {
  ::keldo::FreeOwned(FClienteSeguradora);
}

// 25 cases. Index 3 is DataEmissaoFatura, the date-time, while index 2 is the string DataEmissao.
bool CTeFatura2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FBanco_Specified;
    case 1: return FChave_Specified;
    case 2: return FDataEmissao_Specified;
    case 3: return FDataEmissaoFatura_Specified;
    case 4: return FDataEmissaoFaturaFormatado_Specified;
    case 5: return FDataEmissaoFormatado_Specified;
    case 6: return FDataVencimento_Specified;
    case 7: return FDataVencimentoFormatado_Specified;
    case 8: return FDesconto_Specified;
    case 9: return FEmpresa_Specified;
    case 10: return FFavorecido_Specified;
    case 11: return FNumero_Specified;
    case 12: return FNumeroBoleto_Specified;
    case 13: return FNumeroControle_Specified;
    case 14: return FNumeroFaturaAgrupado_Specified;
    case 15: return FNumeroFaturaIndividual_Specified;
    case 16: return FPDFBoleto_Specified;
    case 17: return FPDFCTe_Specified;
    case 18: return FPDFFatura_Specified;
    case 19: return FProtocolo_Specified;
    case 20: return FSituacaoFatura_Specified;
    case 21: return FValorAgrupado_Specified;
    case 22: return FValorIndividual_Specified;
    case 23: return FValorTotal_Specified;
    case 24: return FViagem_Specified;
    default: return false;
  }
}

// Frees the date-time, the four decimals and the three classes; the string dates and PDF texts
// need nothing.
CTeFatura2::~CTeFatura2() {
  ::keldo::FreeOwned(FDataEmissaoFatura);
  ::keldo::FreeOwned(FDesconto);
  ::keldo::FreeOwned(FEmpresa);
  ::keldo::FreeOwned(FFavorecido);
  ::keldo::FreeOwned(FValorAgrupado);
  ::keldo::FreeOwned(FValorIndividual);
  ::keldo::FreeOwned(FValorTotal);
  ::keldo::FreeOwned(FViagem);
}

// 20 cases; index 8 is Faturas, the array.
bool FaturasCTe2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FBanco_Specified;
    case 1: return FChave_Specified;
    case 2: return FDataEmissao_Specified;
    case 3: return FDataEmissaoFormatado_Specified;
    case 4: return FDataVencimento_Specified;
    case 5: return FDataVencimentoFormatado_Specified;
    case 6: return FDesconto_Specified;
    case 7: return FEmpresa_Specified;
    case 8: return FFaturas_Specified;
    case 9: return FFavorecido_Specified;
    case 10: return FNumero_Specified;
    case 11: return FNumeroBoleto_Specified;
    case 12: return FNumeroControle_Specified;
    case 13: return FNumeroFaturaIndividual_Specified;
    case 14: return FPDFBoleto_Specified;
    case 15: return FPDFCTe_Specified;
    case 16: return FProtocolo_Specified;
    case 17: return FValorIndividual_Specified;
    case 18: return FValorTotal_Specified;
    case 19: return FViagem_Specified;
    default: return false;
  }
}

// Frees the Faturas array item by item, then the three decimals (Desconto, ValorIndividual,
// ValorTotal) and the three classes (Empresa, Favorecido, Viagem).
FaturasCTe2::~FaturasCTe2() {
  ::keldo::FreeOwnedItems(FFaturas);
  ::keldo::FreeOwned(FDesconto);
  ::keldo::FreeOwned(FEmpresa);
  ::keldo::FreeOwned(FFavorecido);
  ::keldo::FreeOwned(FValorIndividual);
  ::keldo::FreeOwned(FValorTotal);
  ::keldo::FreeOwned(FViagem);
}

// Six cases; index 4 is SituacaoFatura, the enumeration.
bool Faturas2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataEmissaoFatura_Specified;
    case 1: return FDataEmissaoFaturaFormatado_Specified;
    case 2: return FNumeroFaturaAgrupado_Specified;
    case 3: return FPDFFatura_Specified;
    case 4: return FSituacaoFatura_Specified;
    case 5: return FValorAgrupado_Specified;
    default: return false;
  }
}

// Frees the date-time and the decimal; the other four entries are scalars.
Faturas2::~Faturas2() {
  ::keldo::FreeOwned(FDataEmissaoFatura);
  ::keldo::FreeOwned(FValorAgrupado);
}

// Five cases; index 3 is StatusPagamento, the enumeration.
bool Titulo2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCTe_Specified;
    case 1: return FDataPagamento_Specified;
    case 2: return FDataVencimento_Specified;
    case 3: return FStatusPagamento_Specified;
    case 4: return FValorTitulo_Specified;
    default: return false;
  }
}

// Frees the WSCargas CTe4 object and the decimal; both dates are strings.
Titulo2::~Titulo2() {
  ::keldo::FreeOwned(FCTe);
  ::keldo::FreeOwned(FValorTitulo);
}

// Three cases: the message, the success flag and the protocol.
bool RetornoIntegracaoPagamento2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FMensagemRetorno_Specified;
    case 1: return FProcessadoSucesso_Specified;
    case 2: return FProtolocoIntegracao_Specified;
    default: return false;
  }
}

// The return shape's five cases, alike in every RetornoOf type; index 3 is Objeto.
bool RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Objeto is a single paged object, freed with FreeOwned; ~PaginacaoOfCTepIzbOyUQ2 frees the page's
// items.
RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2::~RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

// Two cases: Itens and the total count.
bool PaginacaoOfCTepIzbOyUQ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Frees the items of Itens.
PaginacaoOfCTepIzbOyUQ2::~PaginacaoOfCTepIzbOyUQ2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Same five cases as every other RetornoOf type.
bool RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Objeto is a single page of CTeComplementar2, freed with FreeOwned.
RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2::~RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

// Two cases: Itens and the total count.
bool PaginacaoOfCTeComplementarpIzbOyUQ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Frees the CTeComplementar2 items of Itens.
PaginacaoOfCTeComplementarpIzbOyUQ2::~PaginacaoOfCTeComplementarpIzbOyUQ2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Same five cases; index 3 is the CTe4 object.
bool RetornoOfCTepIzbOyUQ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Objeto is a single CTe4, so FreeOwned suffices.
RetornoOfCTepIzbOyUQ2::~RetornoOfCTepIzbOyUQ2() {
  ::keldo::FreeOwned(FObjeto);
}

// Same five cases; index 3 is the CTe3 object.
bool RetornoOfCTe_S2VakUsz2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Objeto is a single CTe3, freed with FreeOwned.
RetornoOfCTe_S2VakUsz2::~RetornoOfCTe_S2VakUsz2() {
  ::keldo::FreeOwned(FObjeto);
}

// Same five cases; index 3 is DocumentosCTe2.
bool RetornoOfDocumentosCTepIzbOyUQ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Frees the single DocumentosCTe2 object.
RetornoOfDocumentosCTepIzbOyUQ2::~RetornoOfDocumentosCTepIzbOyUQ2() {
  ::keldo::FreeOwned(FObjeto);
}

// Same five cases; here index 3 is an array.
bool RetornoOfArrayOfSituacaoCTepIzbOyUQ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// FreeOwnedItems because Objeto is ArrayOfSituacaoCTe, an array.
RetornoOfArrayOfSituacaoCTepIzbOyUQ2::~RetornoOfArrayOfSituacaoCTepIzbOyUQ2() {
  ::keldo::FreeOwnedItems(FObjeto);
}

// Same five cases; index 3 is the CTeAverbacao page.
bool RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Objeto is a single page, freed with FreeOwned.
RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2::~RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

// Two cases: Itens and the total count.
bool PaginacaoOfCTeAverbacaopIzbOyUQ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Frees the CTeAverbacao2 items of Itens.
PaginacaoOfCTeAverbacaopIzbOyUQ2::~PaginacaoOfCTeAverbacaopIzbOyUQ2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Same five cases; here index 3 is an array.
bool RetornoOfArrayOfDadosAverbacao_S2VakUsz2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// FreeOwnedItems because Objeto is ArrayOfDadosAverbacao, an array.
RetornoOfArrayOfDadosAverbacao_S2VakUsz2::~RetornoOfArrayOfDadosAverbacao_S2VakUsz2() {
  ::keldo::FreeOwnedItems(FObjeto);
}

// Same five cases; index 3 is the CTeFatura page.
bool RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Objeto is a single page, freed with FreeOwned.
RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2::~RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

// Two cases: Itens and the total count.
bool PaginacaoOfCTeFaturapIzbOyUQ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Frees the CTeFatura2 items of Itens.
PaginacaoOfCTeFaturapIzbOyUQ2::~PaginacaoOfCTeFaturapIzbOyUQ2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Same five cases; index 3 is the FaturasCTe2 object.
bool RetornoOfFaturasCTepIzbOyUQ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Frees the single FaturasCTe2 object.
RetornoOfFaturasCTepIzbOyUQ2::~RetornoOfFaturasCTepIzbOyUQ2() {
  ::keldo::FreeOwned(FObjeto);
}

// Same five cases; index 3 is the Titulo page.
bool RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Objeto is a single page, freed with FreeOwned.
RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2::~RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

// Two cases: Itens and the total count.
bool PaginacaoOfTitulopIzbOyUQ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Frees the Titulo2 items of Itens.
PaginacaoOfTitulopIzbOyUQ2::~PaginacaoOfTitulopIzbOyUQ2() {
  ::keldo::FreeOwnedItems(FItens);
}

}  // namespace keldo::WSCTe
