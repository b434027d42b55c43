// The operation table of INFe: parameter types for the interface's type
// information, and the parameters that carry parameter information.
// Generated from the contract tables, now maintained here.
#include "services/fiscal_documents/WSNFe.h"

#include "services/fiscal_documents/WSNFe_Interface.h"

namespace keldo::WSNFe {

namespace {
using ::keldo::fiscal::NsKind;
// Each ...Params array lists one method's parameters as a wire name plus a type descriptor, in the
// exact order of the matching INFe virtual's arguments. Its length is repeated by hand as the
// count in kMethods (5 here). Ints and strings use the builtin descriptors; every other type
// points at a generated info object.
const ::keldo::ParamTypeInfo kBuscarNotasFiscaisVinculadasParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
    {"protocoloPedido", &::keldo::builtin::kInt},
    {"chaveCTe", &::keldo::builtin::kString},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// StreamBody parameters appear in four methods: EnviarStreamImagemCanhoto, EnviarArquivoXMLNFe,
// EnviarStreamImagemOcorrencia and EnviarXMLNotaFiscal. In each it is the method's only parameter.
// kParamRegistrations marks all four as NsKind::Message with a last value of 0, where every other
// row carries 4.
const ::keldo::ParamTypeInfo kEnviarStreamImagemCanhotoParams[] = {
    {"imagem", &::keldo::WSNFe::info::StreamBody},
};
const ::keldo::ParamTypeInfo kEnviarImagemCanhotoLeituraOCRParams[] = {
    {"usuario", &::keldo::builtin::kInt},
    {"tokenImagem", &::keldo::builtin::kString},
};
// This is the longest list, with ten entries matching the ten arguments of EnviarImagemCanhoto.
// dataEntregaNotaCliente is the one date parameter; it uses the XML Schema dateTime descriptor,
// matching its TXSDateTime* argument. The four int parameters (usuario, canhoto, numeroNota and
// serieNota) have no registration row, while the other six do.
const ::keldo::ParamTypeInfo kEnviarImagemCanhotoParams[] = {
    {"latitude", &::keldo::builtin::kString},
    {"longitude", &::keldo::builtin::kString},
    {"usuario", &::keldo::builtin::kInt},
    {"canhoto", &::keldo::builtin::kInt},
    {"tokenImagem", &::keldo::builtin::kString},
    {"dataEntregaNotaCliente", &::keldo::kXSDateTimeTypeInfo},
    {"chaveNFe", &::keldo::builtin::kString},
    {"numeroNota", &::keldo::builtin::kInt},
    {"serieNota", &::keldo::builtin::kInt},
    {"cnpjCpfEmissor", &::keldo::builtin::kString},
};
// inicio and limite are the paging pair shared by the Buscar... searches. Here a string filter
// follows them, and only that string gets a registration row (index 4).
const ::keldo::ParamTypeInfo kBuscarCargasAguardandoNotasFiscaisParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
    {"codigoTipoOperacao", &::keldo::builtin::kString},
};
// Protocolos4 comes from the WSCargas descriptors even though the interface lives in WSNFe. Many
// operations here mix types from both namespaces, for parameters and reply envelopes alike.
const ::keldo::ParamTypeInfo kConfirmarRecebimentoCargaAguardandoNotasFiscaisParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
};
const ::keldo::ParamTypeInfo kEnviarArquivoXMLNFeParams[] = {
    {"arquivo", &::keldo::WSNFe::info::StreamBody},
};
// ArrayOfTokenNF is registered as a DataContract with item name TokenNF. The single TokenNF2
// parameters of IntegrarNotaFiscal and IntegrarNotaFiscalPorPedido are registered with an empty
// item name.
const ::keldo::ParamTypeInfo kIntegrarNotasFiscaisParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"TokensXMLNotasFiscais", &::keldo::WSNFe::info::ArrayOfTokenNF},
};
// The first two parameters are the same as IntegrarNotasFiscais, followed by Averbacao2 and
// ValePedagio2. Each of the four gets its own row under index 8, and ValePedagio sits under a
// different contract namespace from the other three.
const ::keldo::ParamTypeInfo kIntegrarNotasFiscaisComAverbacaoeValePedagioParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"TokensXMLNotasFiscais", &::keldo::WSNFe::info::ArrayOfTokenNF},
    {"Averbacao", &::keldo::WSCargas::info::Averbacao2},
    {"ValePedagio", &::keldo::WSNFe::info::ValePedagio2},
};
const ::keldo::ParamTypeInfo kIntegrarNotaFiscalParams[] = {
    {"tokenXML", &::keldo::WSNFe::info::TokenNF2},
};
const ::keldo::ParamTypeInfo kInformarCancelamentoNotaFiscalParams[] = {
    {"protocoloNFe", &::keldo::builtin::kInt},
};
// Pedido and TokenXMLNotaFiscal keep their capitalisation as given, and the same spellings are
// repeated verbatim in kParamRegistrations, so renaming either has to touch both places.
const ::keldo::ParamTypeInfo kIntegrarNotaFiscalPorPedidoParams[] = {
    {"Pedido", &::keldo::WSCargas::info::Pedido7},
    {"TokenXMLNotaFiscal", &::keldo::WSNFe::info::TokenNF2},
};
const ::keldo::ParamTypeInfo kSolicitarNotasFiscaisParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
};
// This method takes only ints. Every method whose parameters are all int (indexes 10, 12 to 15,
// and 25 to 27) has no kParamRegistrations rows at all.
const ::keldo::ParamTypeInfo kBuscarCanhotosAvulsosParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParams[] = {
    {"protocoloNFe", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kExcluirNotaFiscalPorChaveParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"chaveNFe", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kExcluirNotaFiscalParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"protocoloNotaFiscal", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kRemoverNotaFiscalParams[] = {
    {"notaFiscal", &::keldo::WSCargas::info::NotaFiscal4},
};
// notasFiscais uses the WSCargas ArrayOfNotaFiscal2 descriptor, which the next two methods share.
// All three of its rows carry item name NotaFiscal.
const ::keldo::ParamTypeInfo kInformarNotasFiscaisPorNumeroControleParams[] = {
    {"notasFiscais", &::keldo::WSCargas::info::ArrayOfNotaFiscal2},
    {"NumeroControle", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kInformarDadosContabeisNotaFiscalParams[] = {
    {"notasFiscais", &::keldo::WSCargas::info::ArrayOfNotaFiscal2},
};
const ::keldo::ParamTypeInfo kIntegrarDadosNotasFiscaisParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"notasFiscais", &::keldo::WSCargas::info::ArrayOfNotaFiscal2},
};
const ::keldo::ParamTypeInfo kEnviarStreamImagemOcorrenciaParams[] = {
    {"imagem", &::keldo::WSNFe::info::StreamBody},
};
const ::keldo::ParamTypeInfo kEnviarDigitalizacaoCanhotoParams[] = {
    {"canhotoIntegracao", &::keldo::WSCargas::info::Canhoto2},
};
const ::keldo::ParamTypeInfo kEnviarImagemOcorrenciaParams[] = {
    {"usuario", &::keldo::builtin::kInt},
    {"ocorrencia", &::keldo::builtin::kInt},
    {"tokenImagem", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kBuscarCanhotosNotasFiscaisDigitalizadosParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Here, and in kBuscarCanhotoParams, protocolo is a plain int with no registration row. In seven
// other methods a parameter with the same name is a registered Protocolos4, so the name alone does
// not identify a parameter's type.
const ::keldo::ParamTypeInfo kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kBuscarCanhotoParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kBuscarCanhotoPorChaveNFeParams[] = {
    {"chaveNFe", &::keldo::builtin::kString},
};
// motivoDoCancelamento is registered under index 29, while the int protocoloIntegracaoPedido is
// not. This is the only method whose reply descriptor is the cancellation envelope.
const ::keldo::ParamTypeInfo kSolicitarCancelamentoDoPedidoParams[] = {
    {"protocoloIntegracaoPedido", &::keldo::builtin::kInt},
    {"motivoDoCancelamento", &::keldo::builtin::kString},
};
// taraContainer uses the XML Schema decimal descriptor for its TXSDecimal* argument. Unlike the
// date parameter of EnviarImagemCanhoto, it has no registration row. The two ArrayOfstring lists
// are registered as SerializationArrays with item name string.
const ::keldo::ParamTypeInfo kEnvioNFeColetaParams[] = {
    {"numeroOS", &::keldo::builtin::kString},
    {"numeroContainer", &::keldo::builtin::kString},
    {"taraContainer", &::keldo::kXSDecimalTypeInfo},
    {"listaLacres", &::keldo::WSCargas::info::ArrayOfstring},
    {"listaChaves", &::keldo::WSCargas::info::ArrayOfstring},
};
// Six parameters: the numerosCarga list followed by five strings. The two creation-date bounds are
// among those strings and use the plain string descriptor, not dateTime. All six are registered
// under index 31.
const ::keldo::ParamTypeInfo kBuscarNotasPorNumeroCargaParams[] = {
    {"numerosCarga", &::keldo::WSCargas::info::ArrayOfstring},
    {"dataCriacaoCargaInicial", &::keldo::builtin::kString},
    {"dataCriacaoCargaFinal", &::keldo::builtin::kString},
    {"codigoIntegracaoFilial", &::keldo::builtin::kString},
    {"destinatario", &::keldo::builtin::kString},
    {"codigoTipoOperacao", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kEnviarXMLNotaFiscalParams[] = {
    {"arquivo", &::keldo::WSNFe::info::StreamBody},
};
// This is the last method, and its index 33 is the highest in kParamRegistrations, one less than
// the 34 declared in INFeInfo.
const ::keldo::ParamTypeInfo kVincularNotaFiscalParams[] = {
    {"protocolo", &::keldo::WSCargas::info::Protocolos4},
    {"listaNotasFiscaisChaves", &::keldo::WSNFe::info::ArrayOfNotaFiscalChave},
};
// One row per INFe method, in declaration order: wire name, parameter array, parameter count and
// reply descriptor. The count is typed by hand and must equal the array length; for example,
// EnviarImagemCanhoto's row says 10, matching the ten entries of kEnviarImagemCanhotoParams. The
// reply descriptor mirrors the virtual's return type; RetornoOfint2, for instance, appears only
// for IntegrarNotaFiscal. A row's zero-based position is the index that kParamRegistrations uses.
const ::keldo::MethodTypeInfo kMethods[] = {
    {"BuscarNotasFiscaisVinculadas", kBuscarNotasFiscaisVinculadasParams, 5, &::keldo::WSNFe::info::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2},
    {"EnviarStreamImagemCanhoto", kEnviarStreamImagemCanhotoParams, 1, &::keldo::WSCargas::info::RetornoOfstring2},
    {"EnviarImagemCanhotoLeituraOCR", kEnviarImagemCanhotoLeituraOCRParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"EnviarImagemCanhoto", kEnviarImagemCanhotoParams, 10, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"BuscarCargasAguardandoNotasFiscais", kBuscarCargasAguardandoNotasFiscaisParams, 3, &::keldo::WSCargas::info::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", kConfirmarRecebimentoCargaAguardandoNotasFiscaisParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"EnviarArquivoXMLNFe", kEnviarArquivoXMLNFeParams, 1, &::keldo::WSCargas::info::RetornoOfstring2},
    {"IntegrarNotasFiscais", kIntegrarNotasFiscaisParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", kIntegrarNotasFiscaisComAverbacaoeValePedagioParams, 4, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"IntegrarNotaFiscal", kIntegrarNotaFiscalParams, 1, &::keldo::WSCargas::info::RetornoOfint2},
    {"InformarCancelamentoNotaFiscal", kInformarCancelamentoNotaFiscalParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"IntegrarNotaFiscalPorPedido", kIntegrarNotaFiscalPorPedidoParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"SolicitarNotasFiscais", kSolicitarNotasFiscaisParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"BuscarCanhotosAvulsos", kBuscarCanhotosAvulsosParams, 3, &::keldo::WSNFe::info::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParams, 2, &::keldo::WSNFe::info::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"ExcluirNotaFiscalPorChave", kExcluirNotaFiscalPorChaveParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"ExcluirNotaFiscal", kExcluirNotaFiscalParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"RemoverNotaFiscal", kRemoverNotaFiscalParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"InformarNotasFiscaisPorNumeroControle", kInformarNotasFiscaisPorNumeroControleParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"InformarDadosContabeisNotaFiscal", kInformarDadosContabeisNotaFiscalParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"IntegrarDadosNotasFiscais", kIntegrarDadosNotasFiscaisParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"EnviarStreamImagemOcorrencia", kEnviarStreamImagemOcorrenciaParams, 1, &::keldo::WSCargas::info::RetornoOfstring2},
    {"EnviarDigitalizacaoCanhoto", kEnviarDigitalizacaoCanhotoParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"EnviarImagemOcorrencia", kEnviarImagemOcorrenciaParams, 3, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"BuscarCanhotosNotasFiscaisDigitalizados", kBuscarCanhotosNotasFiscaisDigitalizadosParams, 2, &::keldo::WSNFe::info::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"BuscarCanhoto", kBuscarCanhotoParams, 1, &::keldo::WSNFe::info::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2},
    {"BuscarCanhotoPorChaveNFe", kBuscarCanhotoPorChaveNFeParams, 1, &::keldo::WSNFe::info::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2},
    {"SolicitarCancelamentoDoPedido", kSolicitarCancelamentoDoPedidoParams, 2, &::keldo::WSCargas::info::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2},
    {"EnvioNFeColeta", kEnvioNFeColetaParams, 5, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"BuscarNotasPorNumeroCarga", kBuscarNotasPorNumeroCargaParams, 6, &::keldo::WSNFe::info::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2},
    {"EnviarXMLNotaFiscal", kEnviarXMLNotaFiscalParams, 1, &::keldo::WSCargas::info::RetornoOfstring2},
    {"VincularNotaFiscal", kVincularNotaFiscalParams, 2, &::keldo::WSCargas::info::RetornoOfboolean2},
};

// Per-parameter data, one row per registered parameter: zero-based kMethods index, parameter name,
// namespace kind, namespace string, array item name, and a trailing number that is 0 on Message
// rows and 4 otherwise. Rows are sorted by method index and, within a method, by parameter order.
// Every parameter that is not an int appears, except taraContainer. For example, {30,
// "listaLacres", ...} belongs to kMethods[30], EnvioNFeColeta (# 31 in the header), whose fourth
// parameter is an ArrayOfstring.
const ::keldo::fiscal::ParamRegistration kParamRegistrations[] = {
    {0, "chaveCTe", NsKind::None, "", "", 4},
    {1, "imagem", NsKind::Message, "", "", 0},
    {2, "tokenImagem", NsKind::None, "", "", 4},
    {3, "latitude", NsKind::None, "", "", 4},
    {3, "longitude", NsKind::None, "", "", 4},
    {3, "tokenImagem", NsKind::None, "", "", 4},
    {3, "dataEntregaNotaCliente", NsKind::None, "", "", 4},
    {3, "chaveNFe", NsKind::None, "", "", 4},
    {3, "cnpjCpfEmissor", NsKind::None, "", "", 4},
    {4, "codigoTipoOperacao", NsKind::None, "", "", 4},
    {5, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {6, "arquivo", NsKind::Message, "", "", 0},
    {7, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {7, "TokensXMLNotasFiscais", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF", 4},
    {8, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {8, "TokensXMLNotasFiscais", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF", 4},
    {8, "Averbacao", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Carga", "", 4},
    {8, "ValePedagio", NsKind::DataContract, "Dominio.ObjetosDeValor.MDFe", "", 4},
    {9, "tokenXML", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.NFe", "", 4},
    {11, "Pedido", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {11, "TokenXMLNotaFiscal", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.NFe", "", 4},
    {16, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {16, "chaveNFe", NsKind::None, "", "", 4},
    {17, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {18, "notaFiscal", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {19, "notasFiscais", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", 4},
    {19, "NumeroControle", NsKind::None, "", "", 4},
    {20, "notasFiscais", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", 4},
    {21, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {21, "notasFiscais", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", 4},
    {22, "imagem", NsKind::Message, "", "", 0},
    {23, "canhotoIntegracao", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.NFe", "", 4},
    {24, "tokenImagem", NsKind::None, "", "", 4},
    {28, "chaveNFe", NsKind::None, "", "", 4},
    {29, "motivoDoCancelamento", NsKind::None, "", "", 4},
    {30, "numeroOS", NsKind::None, "", "", 4},
    {30, "numeroContainer", NsKind::None, "", "", 4},
    {30, "listaLacres", NsKind::SerializationArrays, "", "string", 4},
    {30, "listaChaves", NsKind::SerializationArrays, "", "string", 4},
    {31, "numerosCarga", NsKind::SerializationArrays, "", "string", 4},
    {31, "dataCriacaoCargaInicial", NsKind::None, "", "", 4},
    {31, "dataCriacaoCargaFinal", NsKind::None, "", "", 4},
    {31, "codigoIntegracaoFilial", NsKind::None, "", "", 4},
    {31, "destinatario", NsKind::None, "", "", 4},
    {31, "codigoTipoOperacao", NsKind::None, "", "", 4},
    {32, "arquivo", NsKind::Message, "", "", 0},
    {33, "protocolo", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
    {33, "listaNotasFiscaisChaves", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalChave", 4},
};
}  // namespace

// Ties the interface name and a braced identifier string to kMethods. The count 34 is written by
// hand and must equal both the number of rows in kMethods and the number of virtuals in INFe.
const ::keldo::InterfaceTypeInfo INFeInfo{"INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", kMethods, 34};

// Exposes kParamRegistrations as a read-only span. The array has static storage in the unnamed
// namespace, so the span stays valid for the whole program, and this function is the only way to
// reach the array from outside this file.
std::span<const ::keldo::fiscal::ParamRegistration> INFeParamRegistrations() { return kParamRegistrations; }

}  // namespace keldo::WSNFe
