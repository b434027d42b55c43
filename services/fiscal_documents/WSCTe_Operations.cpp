// The operation table of ICTe: parameter types for the interface's type
// information, and the parameters that carry parameter information.
// Generated from the contract tables, now maintained here.
#include "services/fiscal_documents/WSCTe.h"

#include "services/fiscal_documents/WSCTe_Interface.h"

namespace keldo::WSCTe {

namespace {
using ::keldo::fiscal::NsKind;
// Parameter types of slot 0, in the order the header declares them and under the same names.
// Protocolos4 takes its type info from WSCargas and the return-document kind from WSCTe.
const ::keldo::ParamTypeInfo kBuscarAverbacaoCTesParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Same four entries as slot 0; the two slots differ only in the reply type kMethods gives them.
const ::keldo::ParamTypeInfo kBuscarCTesParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Slot 2 differs from slot 1 by a token string inserted third, before the paging pair, where the
// header places it, not appended at the end.
const ::keldo::ParamTypeInfo kBuscarCTesTkParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"token", &::keldo::builtin::kString},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Slot 3 is keyed by an int carga protocol instead of a Protocolos4 structure. Int parameters map
// to builtin::kInt and get no row in kParamRegistrations, so only the return kind is registered
// for method 3.
const ::keldo::ParamTypeInfo kBuscarCTesPorCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Same shape as slot 3, with the occurrence protocol as the int key.
const ::keldo::ParamTypeInfo kBuscarCTesPorOcorrenciaParams[] = {
    {"protocoloIntegracaoOcorrencia", &::keldo::builtin::kInt},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Two string keys come before the return kind. Both strings and the enum are registered under
// method 5; the paging ints are not.
const ::keldo::ParamTypeInfo kBuscarCTesPorBoletoParams[] = {
    {"nossoNumeroBoleto", &::keldo::builtin::kString},
    {"numeroBanco", &::keldo::builtin::kString},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Seven entries, with the paging pair sitting between the return kind and the two trailing filter
// strings. Entry order follows the header, not a grouping by type.
const ::keldo::ParamTypeInfo kBuscarCTesPorPeriodoParams[] = {
    {"dataInicial", &::keldo::builtin::kString},
    {"dataFinal", &::keldo::builtin::kString},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
    {"codigoTipoOperacao", &::keldo::builtin::kString},
    {"situacao", &::keldo::builtin::kString},
};
// Slot 7 repeats slot 6 and appends the token as the eighth entry, unlike slot 2 where the token
// comes before inicio.
const ::keldo::ParamTypeInfo kBuscarCTesPorPeriodoTkParams[] = {
    {"dataInicial", &::keldo::builtin::kString},
    {"dataFinal", &::keldo::builtin::kString},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
    {"codigoTipoOperacao", &::keldo::builtin::kString},
    {"situacao", &::keldo::builtin::kString},
    {"token", &::keldo::builtin::kString},
};
// codificarUTF8 is typed kString, matching the std::string the header declares, and so gets a
// NsKind::None row under method 8.
const ::keldo::ParamTypeInfo kBuscarCTesComplementaresAguardandoIntegracaoParams[] = {
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"codificarUTF8", &::keldo::builtin::kString},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// A single int parameter, so method 9 has no rows in kParamRegistrations.
const ::keldo::ParamTypeInfo kConfirmarIntegracaoCTeComplementarParams[] = {
    {"protocoloCTe", &::keldo::builtin::kInt},
};
// The structured CCe fields come first, then the int protocol. Only camposCCe is registered under
// method 10.
const ::keldo::ParamTypeInfo kGerarCCeParams[] = {
    {"camposCCe", &::keldo::WSCTe::info::CamposCCe2},
    {"protocoloCTe", &::keldo::builtin::kInt},
};
// Slot 11 takes a whole CCe2 structure, passed by pointer in the header and described here by its
// WSCTe type info.
const ::keldo::ParamTypeInfo kEnviarCCeParams[] = {
    {"cce", &::keldo::WSCTe::info::CCe2},
};
// Int-only like slot 9, so method 12 has no registration rows.
const ::keldo::ParamTypeInfo kConfirmarRecebimentoCancelamentoCTeComplementarParams[] = {
    {"protocoloCTe", &::keldo::builtin::kInt},
};
// Protocol, then return kind; the return kind is the only registered parameter of method 13.
const ::keldo::ParamTypeInfo kBuscarCTePorProtocoloParams[] = {
    {"protocoloCTe", &::keldo::builtin::kInt},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
};
// An int followed by two strings; only the two strings get rows under method 14.
const ::keldo::ParamTypeInfo kInformarPrevisaoPagamentoCTeParams[] = {
    {"protocoloCTe", &::keldo::builtin::kInt},
    {"dataPrevisaoPagamento", &::keldo::builtin::kString},
    {"observacao", &::keldo::builtin::kString},
};
// Same shape as slot 14, with a payment date in place of the forecast date; the strings register
// under method 15.
const ::keldo::ParamTypeInfo kConfirmarPagamentoCTeParams[] = {
    {"protocoloCTe", &::keldo::builtin::kInt},
    {"dataPagamento", &::keldo::builtin::kString},
    {"observacao", &::keldo::builtin::kString},
};
// Only the paging pair, so method 16 has no registration rows. Its reply is the WSCargas paged-int
// envelope.
const ::keldo::ParamTypeInfo kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Here the paging pair comes before the two date strings, as the header declares for slot 17; the
// other period searches put the dates first.
const ::keldo::ParamTypeInfo kBuscarTitulosPorPeriodoParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
    {"dataInicial", &::keldo::builtin::kString},
    {"dataFinal", &::keldo::builtin::kString},
};
// An int plus the statusCTe string; only statusCTe is registered under method 18.
const ::keldo::ParamTypeInfo kBuscarCTeCanceladoPorProtocoloParams[] = {
    {"protocoloCTe", &::keldo::builtin::kInt},
    {"statusCTe", &::keldo::builtin::kString},
};
// Int-only, so method 19 has no registration rows.
const ::keldo::ParamTypeInfo kConfirmarConsultaCTeCanceladoParams[] = {
    {"protocoloCTe", &::keldo::builtin::kInt},
};
// Slot 20 has the first five entries of slot 6, without the two trailing filter strings.
const ::keldo::ParamTypeInfo kBuscarOutrosDocsPorPeriodoParams[] = {
    {"dataInicial", &::keldo::builtin::kString},
    {"dataFinal", &::keldo::builtin::kString},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Same parameter list as slot 1; only the reply type in kMethods differs.
const ::keldo::ParamTypeInfo kBuscarFaturaCTesParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Both decimals use kXSDecimalTypeInfo, matching the TXSDecimal pointers in the header. Neither
// the decimals nor the int codigoTitulo appear in kParamRegistrations; only the two strings do.
const ::keldo::ParamTypeInfo kQuitarTituloCTeParams[] = {
    {"codigoTitulo", &::keldo::builtin::kInt},
    {"dataPagamento", &::keldo::builtin::kString},
    {"observacao", &::keldo::builtin::kString},
    {"valorAcrescimo", &::keldo::kXSDecimalTypeInfo},
    {"valorDesconto", &::keldo::kXSDecimalTypeInfo},
};
// Int-only, so method 23 has no registration rows.
const ::keldo::ParamTypeInfo kBuscarFaturasCTePorProtocoloParams[] = {
    {"protocoloCTe", &::keldo::builtin::kInt},
};
// A single string key, registered under method 24.
const ::keldo::ParamTypeInfo kBuscarNotaFiscalParams[] = {
    {"chaveNFe", &::keldo::builtin::kString},
};
// Paging only, so method 25 has no registration rows.
const ::keldo::ParamTypeInfo kBuscarCTesFaturadosPendenteDeIntegracaoParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Int-only, so method 26 has no registration rows.
const ::keldo::ParamTypeInfo kConfirmarIntegracaoCTeFaturadoParams[] = {
    {"protocoloCTe", &::keldo::builtin::kInt},
};
// ArrayOfstring is described by WSCargas type info. Its registration row is the only one with
// NsKind::SerializationArrays, and it gives the element name string.
const ::keldo::ParamTypeInfo kVerificarSituacaoCTeParams[] = {
    {"chavesCTe", &::keldo::WSCargas::info::ArrayOfstring},
};
// StreamBody and its type info come from the WSNFe namespace, the only WSNFe type ICTe uses. Its
// registration row uses NsKind::Message.
const ::keldo::ParamTypeInfo kEnviarArquivoXMLCTeParams[] = {
    {"arquivo", &::keldo::WSNFe::info::StreamBody},
};
// Six entries, with the decimal third. The four strings register under method 29; the int and the
// decimal do not.
const ::keldo::ParamTypeInfo kAnularCTeParams[] = {
    {"protocoloCTe", &::keldo::builtin::kInt},
    {"dataEventoDesacordo", &::keldo::builtin::kString},
    {"valorCTeSustituicao", &::keldo::kXSDecimalTypeInfo},
    {"cnpjTomador", &::keldo::builtin::kString},
    {"observacaoCTeAnulacao", &::keldo::builtin::kString},
    {"observacaoCTeSustituicao", &::keldo::builtin::kString},
};
// An array of CTe described by WSCargas type info; its registration row names the element CTe.
const ::keldo::ParamTypeInfo kIntegrarDadosCTesAnterioresParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"Ctes", &::keldo::WSCargas::info::ArrayOfCTe},
};
// The capitalised name TokensXMLCtes is kept exactly as the header spells it; its registration row
// names the element TokenCte.
const ::keldo::ParamTypeInfo kIntegrarCTesAnterioresParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"TokensXMLCtes", &::keldo::WSCTe::info::ArrayOfTokenCte},
};
// Int-only, so method 32 has no registration rows.
const ::keldo::ParamTypeInfo kReemitirCTesRejeitadosParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
};
// A single structure, registered under method 33 with its own namespace string.
const ::keldo::ParamTypeInfo kRetornarIntegracaoPagamentoParams[] = {
    {"retornoIntegracaoPagamento", &::keldo::WSCTe::info::RetornoIntegracaoPagamento2},
};
// A single string key, registered under method 34.
const ::keldo::ParamTypeInfo kBuscarCTePorChaveParams[] = {
    {"chaveCTe", &::keldo::builtin::kString},
};
// A CTe3 from WSCargas type info plus three identifying strings; all four are registered under
// method 35.
const ::keldo::ParamTypeInfo kEnviarCTeAnteriorParams[] = {
    {"cte", &::keldo::WSCargas::info::CTe3},
    {"numeroCarga", &::keldo::builtin::kString},
    {"numeroBooking", &::keldo::builtin::kString},
    {"numeroOS", &::keldo::builtin::kString},
};
// The same three trailing strings as slot 35, preceded by a DadosAverbacao2 structure; all four
// are registered under method 36.
const ::keldo::ParamTypeInfo kEnviarDadosAverbacaoParams[] = {
    {"dadosAverbacao", &::keldo::WSCTe::info::DadosAverbacao2},
    {"numeroCarga", &::keldo::builtin::kString},
    {"numeroBooking", &::keldo::builtin::kString},
    {"numeroOS", &::keldo::builtin::kString},
};
// A single string key, registered under method 37.
const ::keldo::ParamTypeInfo kBuscarDadosAverbacaoParams[] = {
    {"chaveCTe", &::keldo::builtin::kString},
};
// A single structure, registered under method 38.
const ::keldo::ParamTypeInfo kSalvarDadosDoMercanteParams[] = {
    {"dadosDoMercante", &::keldo::WSCTe::info::DadosDoMercante2},
};
// Slot 39 takes one DadosCTes2 structure. Slot 30, whose name differs from this one only by an
// extra s, takes a protocol and a CTe array instead.
const ::keldo::ParamTypeInfo kIntegrarDadosCTeAnterioresParams[] = {
    {"dadosCtes", &::keldo::WSCTe::info::DadosCTes2},
};
// A single structure, registered under method 40.
const ::keldo::ParamTypeInfo kRealizarAnulacaoGerencialParams[] = {
    {"requestAnulacao", &::keldo::WSCTe::info::RequestAnulacaoGerencial2},
};
// The same CTe3 as slot 35 plus an int carga protocol; only cte is registered under method 41.
const ::keldo::ParamTypeInfo kEnviarCTeParams[] = {
    {"cte", &::keldo::WSCargas::info::CTe3},
    {"protocoloCarga", &::keldo::builtin::kInt},
};
// One row per ICTe slot, in slot order, giving the operation name, its parameter array, the
// parameter count and the reply type info. The count is written by hand rather than derived from
// the array. For example, BuscarCTesPorPeriodoTk lists 8 and its array has eight entries, so
// adding a parameter means changing both. Rows whose reply is a boolean, string or paged-int
// envelope use WSCargas type info; the rest use WSCTe's.
const ::keldo::MethodTypeInfo kMethods[] = {
    {"BuscarAverbacaoCTes", kBuscarAverbacaoCTesParams, 4, &::keldo::WSCTe::info::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2},
    {"BuscarCTes", kBuscarCTesParams, 4, &::keldo::WSCTe::info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesTk", kBuscarCTesTkParams, 5, &::keldo::WSCTe::info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesPorCarga", kBuscarCTesPorCargaParams, 4, &::keldo::WSCTe::info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesPorOcorrencia", kBuscarCTesPorOcorrenciaParams, 4, &::keldo::WSCTe::info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesPorBoleto", kBuscarCTesPorBoletoParams, 5, &::keldo::WSCTe::info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesPorPeriodo", kBuscarCTesPorPeriodoParams, 7, &::keldo::WSCTe::info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesPorPeriodoTk", kBuscarCTesPorPeriodoTkParams, 8, &::keldo::WSCTe::info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesComplementaresAguardandoIntegracao", kBuscarCTesComplementaresAguardandoIntegracaoParams, 4, &::keldo::WSCTe::info::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2},
    {"ConfirmarIntegracaoCTeComplementar", kConfirmarIntegracaoCTeComplementarParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"GerarCCe", kGerarCCeParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"EnviarCCe", kEnviarCCeParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", kConfirmarRecebimentoCancelamentoCTeComplementarParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"BuscarCTePorProtocolo", kBuscarCTePorProtocoloParams, 2, &::keldo::WSCTe::info::RetornoOfCTepIzbOyUQ2},
    {"InformarPrevisaoPagamentoCTe", kInformarPrevisaoPagamentoCTeParams, 3, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"ConfirmarPagamentoCTe", kConfirmarPagamentoCTeParams, 3, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParams, 2, &::keldo::WSCargas::info::RetornoOfPaginacaoOfint51p1vPsU2},
    {"BuscarTitulosPorPeriodo", kBuscarTitulosPorPeriodoParams, 4, &::keldo::WSCTe::info::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2},
    {"BuscarCTeCanceladoPorProtocolo", kBuscarCTeCanceladoPorProtocoloParams, 2, &::keldo::WSCTe::info::RetornoOfCTepIzbOyUQ2},
    {"ConfirmarConsultaCTeCancelado", kConfirmarConsultaCTeCanceladoParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"BuscarOutrosDocsPorPeriodo", kBuscarOutrosDocsPorPeriodoParams, 5, &::keldo::WSCTe::info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarFaturaCTes", kBuscarFaturaCTesParams, 4, &::keldo::WSCTe::info::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2},
    {"QuitarTituloCTe", kQuitarTituloCTeParams, 5, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"BuscarFaturasCTePorProtocolo", kBuscarFaturasCTePorProtocoloParams, 1, &::keldo::WSCTe::info::RetornoOfFaturasCTepIzbOyUQ2},
    {"BuscarNotaFiscal", kBuscarNotaFiscalParams, 1, &::keldo::WSCTe::info::RetornoOfDocumentosCTepIzbOyUQ2},
    {"BuscarCTesFaturadosPendenteDeIntegracao", kBuscarCTesFaturadosPendenteDeIntegracaoParams, 2, &::keldo::WSCargas::info::RetornoOfPaginacaoOfint51p1vPsU2},
    {"ConfirmarIntegracaoCTeFaturado", kConfirmarIntegracaoCTeFaturadoParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"VerificarSituacaoCTe", kVerificarSituacaoCTeParams, 1, &::keldo::WSCTe::info::RetornoOfArrayOfSituacaoCTepIzbOyUQ2},
    {"EnviarArquivoXMLCTe", kEnviarArquivoXMLCTeParams, 1, &::keldo::WSCargas::info::RetornoOfstring2},
    {"AnularCTe", kAnularCTeParams, 6, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"IntegrarDadosCTesAnteriores", kIntegrarDadosCTesAnterioresParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"IntegrarCTesAnteriores", kIntegrarCTesAnterioresParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"ReemitirCTesRejeitados", kReemitirCTesRejeitadosParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"RetornarIntegracaoPagamento", kRetornarIntegracaoPagamentoParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"BuscarCTePorChave", kBuscarCTePorChaveParams, 1, &::keldo::WSCTe::info::RetornoOfCTe_S2VakUsz2},
    {"EnviarCTeAnterior", kEnviarCTeAnteriorParams, 4, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"EnviarDadosAverbacao", kEnviarDadosAverbacaoParams, 4, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"BuscarDadosAverbacao", kBuscarDadosAverbacaoParams, 1, &::keldo::WSCTe::info::RetornoOfArrayOfDadosAverbacao_S2VakUsz2},
    {"SalvarDadosDoMercante", kSalvarDadosDoMercanteParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"IntegrarDadosCTeAnteriores", kIntegrarDadosCTeAnterioresParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"RealizarAnulacaoGerencial", kRealizarAnulacaoGerencialParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"EnviarCTe", kEnviarCTeParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
};

// 68 rows. Each names a method by its slot index and one of its parameters, followed by a
// namespace kind, a namespace string, an array element name and a trailing number. Rows are sorted
// by slot, then by declaration order. Every string, enum, structure, array and stream parameter
// has a row; int and TXSDecimal parameters have none. Slots 9, 12, 16, 19, 23, 25, 26 and 32 take
// only ints and so have no rows. The element name is filled only for the three array parameters.
// The trailing number is 0 for the enum rows and the stream body, and 4 for all others.
const ::keldo::fiscal::ParamRegistration kParamRegistrations[] = {
    {0, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {0, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {1, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {1, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {2, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {2, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {2, "token", NsKind::None, "", "", 4},
    {3, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {4, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {5, "nossoNumeroBoleto", NsKind::None, "", "", 4},
    {5, "numeroBanco", NsKind::None, "", "", 4},
    {5, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {6, "dataInicial", NsKind::None, "", "", 4},
    {6, "dataFinal", NsKind::None, "", "", 4},
    {6, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {6, "codigoTipoOperacao", NsKind::None, "", "", 4},
    {6, "situacao", NsKind::None, "", "", 4},
    {7, "dataInicial", NsKind::None, "", "", 4},
    {7, "dataFinal", NsKind::None, "", "", 4},
    {7, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {7, "codigoTipoOperacao", NsKind::None, "", "", 4},
    {7, "situacao", NsKind::None, "", "", 4},
    {7, "token", NsKind::None, "", "", 4},
    {8, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {8, "codificarUTF8", NsKind::None, "", "", 4},
    {10, "camposCCe", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.CTe", "", 4},
    {11, "cce", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.CTe", "", 4},
    {13, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {14, "dataPrevisaoPagamento", NsKind::None, "", "", 4},
    {14, "observacao", NsKind::None, "", "", 4},
    {15, "dataPagamento", NsKind::None, "", "", 4},
    {15, "observacao", NsKind::None, "", "", 4},
    {17, "dataInicial", NsKind::None, "", "", 4},
    {17, "dataFinal", NsKind::None, "", "", 4},
    {18, "statusCTe", NsKind::None, "", "", 4},
    {20, "dataInicial", NsKind::None, "", "", 4},
    {20, "dataFinal", NsKind::None, "", "", 4},
    {20, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {21, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {21, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {22, "dataPagamento", NsKind::None, "", "", 4},
    {22, "observacao", NsKind::None, "", "", 4},
    {24, "chaveNFe", NsKind::None, "", "", 4},
    {27, "chavesCTe", NsKind::SerializationArrays, "", "string", 4},
    {28, "arquivo", NsKind::Message, "", "", 0},
    {29, "dataEventoDesacordo", NsKind::None, "", "", 4},
    {29, "cnpjTomador", NsKind::None, "", "", 4},
    {29, "observacaoCTeAnulacao", NsKind::None, "", "", 4},
    {29, "observacaoCTeSustituicao", NsKind::None, "", "", 4},
    {30, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {30, "Ctes", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", 4},
    {31, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {31, "TokensXMLCtes", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.CTe", "TokenCte", 4},
    {33, "retornoIntegracaoPagamento", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Escrituracao", "", 4},
    {34, "chaveCTe", NsKind::None, "", "", 4},
    {35, "cte", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.CTe", "", 4},
    {35, "numeroCarga", NsKind::None, "", "", 4},
    {35, "numeroBooking", NsKind::None, "", "", 4},
    {35, "numeroOS", NsKind::None, "", "", 4},
    {36, "dadosAverbacao", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.CTe", "", 4},
    {36, "numeroCarga", NsKind::None, "", "", 4},
    {36, "numeroBooking", NsKind::None, "", "", 4},
    {36, "numeroOS", NsKind::None, "", "", 4},
    {37, "chaveCTe", NsKind::None, "", "", 4},
    {38, "dadosDoMercante", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.CTe", "", 4},
    {39, "dadosCtes", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.CTe", "", 4},
    {40, "requestAnulacao", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.CTe", "", 4},
    {41, "cte", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.CTe", "", 4},
};
}  // namespace

// The count 42 must equal both the length of kMethods and the number of ICTe slots. The identifier
// string is passed through unchanged.
const ::keldo::InterfaceTypeInfo ICTeInfo{"ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", kMethods, 42};

// Returns a span over the whole registration table. The C array converts with its length, so all
// 68 rows come through without a separate count. The table has static storage, so the span stays
// valid for the life of the program.
std::span<const ::keldo::fiscal::ParamRegistration> ICTeParamRegistrations() { return kParamRegistrations; }

}  // namespace keldo::WSCTe
