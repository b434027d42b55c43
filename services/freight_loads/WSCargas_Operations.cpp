// The operation table of ICargas: parameter types for the interface's type
// information, and the parameters that carry parameter information.
// Generated from the contract tables, now maintained here.
#include "services/freight_loads/WSCargas_Operations.h"

#include "services/freight_loads/WSCargas_Interface.h"

namespace keldo::WSCargas {

namespace {
// Each kXxxParams array describes one ICargas operation's parameters as {wire name, type info}, in
// the same order as the C++ parameters of the matching virtual method. kMethods pairs the array
// with a separate count, so the array's length and that count must agree. A pointer-to-class
// parameter is described by the pointee's info record, so Carregamento4* becomes
// &info::Carregamento4; slot 0 has a count of 1.
const ::keldo::ParamTypeInfo kGerarEncaixeRetiraParams[] = {
    {"carregamentoIntegracao", &info::Carregamento4},
};
// A collection taken by const reference is described by its array type's info record, here
// info::ArrayOfPostagemCorreios. The element name "PostagemCorreios" is not in this array but in
// the slot-1 entry of kParamRegistrations.
const ::keldo::ParamTypeInfo kAtualizarPLPeObejtoPostalCorreiosParams[] = {
    {"postagensCorreios", &info::ArrayOfPostagemCorreios},
};
const ::keldo::ParamTypeInfo kRecebimentoBookingParams[] = {
    {"booking", &info::Booking2},
};
const ::keldo::ParamTypeInfo kSolicitarPreCalculoCargaParams[] = {
    {"cargaIntegracaoPreCalculo", &info::CargaPreCalculoFrete2},
};
const ::keldo::ParamTypeInfo kInformarRotaCargaParams[] = {
    {"rotaFrete", &info::CargaRotaFrete2},
};
const ::keldo::ParamTypeInfo kIntegrarValePedagioCargaParams[] = {
    {"integracaoValePedagio", &info::ValePedagio2},
};
const ::keldo::ParamTypeInfo kInformarDadosTransporteCargaParams[] = {
    {"dadosTransporte", &info::DadosTransporte2},
};
const ::keldo::ParamTypeInfo kInformarEmbarqueContainerParams[] = {
    {"embarqueContainer", &info::EmbarqueContainer2},
};
const ::keldo::ParamTypeInfo kGerarCarregamentoParams[] = {
    {"carregamento", &info::Carregamento3},
};
const ::keldo::ParamTypeInfo kAjustarDatasPedidoParams[] = {
    {"ajusteDatasPedido", &info::AjusteDatasPedido2},
};
const ::keldo::ParamTypeInfo kCallbackIntegracaoBookingParams[] = {
    {"retornoBooking", &info::RetornoBooking2},
};
const ::keldo::ParamTypeInfo kSalvarDocumentoTransporteParams[] = {
    {"documentoTransporte", &info::DocumentoTransporte2},
};
const ::keldo::ParamTypeInfo kAdicionarCargaCompletaParams[] = {
    {"cargaIntegracaoCompleta", &info::CargaIntegracaoCompleta2},
};
const ::keldo::ParamTypeInfo kEnviarCancelamentoCargaParams[] = {
    {"envioCancelamentoCarga", &info::EnvioCancelamentoCarga2},
};
const ::keldo::ParamTypeInfo kEnviarCargaDocumentosParams[] = {
    {"cargaDocumentos", &info::CargaDocumentos2},
};
// ConfirmarFrete and the operations at slots 31–35, 38, 43, 45, 46, 58 and 81 take a Protocolos4
// pointer named protocolo, each described by &info::Protocolos4. Every one of those parameters
// also has a registration entry.
const ::keldo::ParamTypeInfo kConfirmarFreteParams[] = {
    {"protocolo", &info::Protocolos4},
};
// Plain values map to the builtin records: int to builtin::kInt and bool to builtin::kBoolean.
// They keep the declaration order protocolo, percentualSeparacao, separacaoMercadoriaConfirmada,
// and kMethods gives slot 16 a count of 3. Slot 16 has no entry in kParamRegistrations, so none of
// these three gets extra parameter information.
const ::keldo::ParamTypeInfo kInformarSeparacaoMercadoriaParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
    {"percentualSeparacao", &::keldo::builtin::kInt},
    {"separacaoMercadoriaConfirmada", &::keldo::builtin::kBoolean},
};
const ::keldo::ParamTypeInfo kSalvarNavioViagemDirecaoParams[] = {
    {"viagem", &info::Viagem2},
};
// std::string parameters map to builtin::kString. Of this pair only numeroBooking has a slot-18
// entry in kParamRegistrations. novaQuantidade, an int, has none, and no int parameter anywhere in
// the registration table has one.
const ::keldo::ParamTypeInfo kAlterarQuantidadeContainerBookingParams[] = {
    {"novaQuantidade", &::keldo::builtin::kInt},
    {"numeroBooking", &::keldo::builtin::kString},
};
// Slot 19, BuscarCargasPorTransportador, takes no parameters and so has no array; kMethods gives
// it nullptr and 0. This V2 variant at slot 20 takes one bool, which gets a kParamRegistrations
// entry, unlike the bool of slot 16.
const ::keldo::ParamTypeInfo kBuscarCargasPorTransportadorV2Params[] = {
    {"naoRetornarCargasComplementares", &::keldo::builtin::kBoolean},
};
// ConfirmarIntegracaoCargaTransportador takes its protocol as a plain int, while
// ConfirmarIntegracaoCarga at slot 46 takes a Protocolos4 pointer. The same name protocolo
// therefore maps to builtin::kInt here and to info::Protocolos4 there.
const ::keldo::ParamTypeInfo kConfirmarIntegracaoCargaTransportadorParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
};
// The name ObservacaoEncerramento starts with a capital letter, and the slot-22 registration entry
// uses the same spelling, since names are carried exactly as written.
const ::keldo::ParamTypeInfo kEncerrarCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
    {"ObservacaoEncerramento", &::keldo::builtin::kString},
};
// These paged queries take inicio and limite as two ints in that order and answer with a
// RetornoOfPaginacaoOf... envelope. This array and the other inicio/limite arrays have identical
// contents, but each operation keeps its own, so changing one leaves the others as they are.
const ::keldo::ParamTypeInfo kBuscaTiposDeOperacaoParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kBuscarModelosVeicularesParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kBuscarTiposDeCargaEmbarcadorParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kConsultarCargaAtivaPorNumeroParams[] = {
    {"numeroCarga", &::keldo::builtin::kString},
};
// Class pointers and ints can mix in one array. The order dadosIntegracao, protocoloCarga,
// protocoloPedido follows AtualizarPedido's declaration, and only dadosIntegracao has a slot-27
// registration entry.
const ::keldo::ParamTypeInfo kAtualizarPedidoParams[] = {
    {"dadosIntegracao", &info::CargaIntegracao2},
    {"protocoloCarga", &::keldo::builtin::kInt},
    {"protocoloPedido", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kAdicionarCargaParams[] = {
    {"cargaIntegracao", &info::CargaIntegracao2},
};
const ::keldo::ParamTypeInfo kAdicionarAgrupamentoDeCargasParams[] = {
    {"Agrupador", &info::Agrupador2},
};
// info::ArrayOfint describes the ArrayOfint parameter. Its slot-30 registration uses
// kSerializationArrays with the item name "int", as do the ArrayOfint parameters of slots 37 and
// 91.
const ::keldo::ParamTypeInfo kAgruparCargasParams[] = {
    {"ProtocoloCargas", &info::ArrayOfint},
};
// The order here is cargaIntegracao then protocolo, while AtualizarValorFrete and
// AtualizarStatusPreCarga put protocolo first. Each array copies its own method's declaration
// rather than a shared convention. Reordering parameters in ICargas therefore needs the same
// change here and in that slot's registration entries.
const ::keldo::ParamTypeInfo kAtualizarCargaParams[] = {
    {"cargaIntegracao", &info::CargaIntegracao2},
    {"protocolo", &info::Protocolos4},
};
const ::keldo::ParamTypeInfo kAtualizarValorFreteParams[] = {
    {"protocolo", &info::Protocolos4},
    {"valorFrete", &info::FreteValor2},
};
const ::keldo::ParamTypeInfo kAtualizarStatusPreCargaParams[] = {
    {"protocolo", &info::Protocolos4},
    {"etapas", &info::ArrayOfAtualizacaoStatusEtapa},
};
const ::keldo::ParamTypeInfo kAtualizarRolagemCargaParams[] = {
    {"cargaAtualizacaoRolagem", &info::CargaAtualizacaoRolagem2},
    {"protocolo", &info::Protocolos4},
};
// BuscarCarga and BuscarSituacaoCarga (slot 38) have the same single-Protocolos4 shape but answer
// with different array envelopes. The result type comes from kMethods, not from the parameter
// array.
const ::keldo::ParamTypeInfo kBuscarCargaParams[] = {
    {"protocolo", &info::Protocolos4},
};
const ::keldo::ParamTypeInfo kConfirmarIntegracaoCargasAgrupadasParams[] = {
    {"ListaProtocoloCarga", &info::ArrayOfint},
};
const ::keldo::ParamTypeInfo kBuscarSituacaoCargaParams[] = {
    {"protocolo", &info::Protocolos4},
};
// BuscarDocumentacao alone takes Protocolos3 rather than Protocolos4, so it points at
// info::Protocolos3. Its slot-39 registration entry also carries a different number from the
// Protocolos4 entries.
const ::keldo::ParamTypeInfo kBuscarDocumentacaoParams[] = {
    {"protocolo", &info::Protocolos3},
};
const ::keldo::ParamTypeInfo kBuscarDocumentacoesPendentesIntegracaoParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Slot 41 has four parameters, the two paging ints followed by two strings. kMethods records 4,
// and the registration table lists only the two strings for this slot.
const ::keldo::ParamTypeInfo kBuscarCargasPendentesIntegracaoParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
    {"codigoIntegracaoTipoOperacao", &::keldo::builtin::kString},
    {"codigoIntegracaoFilial", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kBuscarCargasRedespachoPendenteIntegracaoParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kAdicionarPedidoParams[] = {
    {"protocolo", &info::Protocolos4},
    {"cargaIntegracao", &info::CargaIntegracao2},
};
// TransferirPedidoEntreCargas takes two Protocolos4 pointers, protocoloOriginal first and
// protocoloFinal second. Both are described by info::Protocolos4, and both are registered under
// slot 44.
const ::keldo::ParamTypeInfo kTransferirPedidoEntreCargasParams[] = {
    {"protocoloOriginal", &info::Protocolos4},
    {"protocoloFinal", &info::Protocolos4},
};
const ::keldo::ParamTypeInfo kRemoverPedidoParams[] = {
    {"protocolo", &info::Protocolos4},
};
const ::keldo::ParamTypeInfo kConfirmarIntegracaoCargaParams[] = {
    {"protocolo", &info::Protocolos4},
};
const ::keldo::ParamTypeInfo kFecharCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
};
// AverbarCarga has the longest list, seven parameters, matching the count 7 in kMethods. The
// FormaAverbacaoCTE enum, passed by value, is described by info::FormaAverbacaoCTE. The TXSDecimal
// pointer uses ::keldo::kXSDecimalTypeInfo instead of an info:: record. The forma registration
// entry is the only one whose last field is 0 rather than 4.
const ::keldo::ParamTypeInfo kAverbarCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
    {"codigoBooking", &::keldo::builtin::kInt},
    {"numeroBooking", &::keldo::builtin::kString},
    {"codigoOrdemServico", &::keldo::builtin::kInt},
    {"numeroOrgemServico", &::keldo::builtin::kString},
    {"forma", &info::FormaAverbacaoCTE},
    {"novoValorMercadoria", &::keldo::kXSDecimalTypeInfo},
};
const ::keldo::ParamTypeInfo kBloquearCancelamentoCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
    {"codigoBooking", &::keldo::builtin::kInt},
    {"numeroBooking", &::keldo::builtin::kString},
    {"codigoOrdemServico", &::keldo::builtin::kInt},
    {"numeroOrgemServico", &::keldo::builtin::kString},
};
// Slots 49 and 50 repeat AverbarCarga's first five parameters with the same names,
// numeroOrgemServico included. Slot 50 adds chaveCTe as a sixth parameter, a string.
const ::keldo::ParamTypeInfo kInformarSinitroAvariaCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
    {"codigoBooking", &::keldo::builtin::kInt},
    {"numeroBooking", &::keldo::builtin::kString},
    {"codigoOrdemServico", &::keldo::builtin::kInt},
    {"numeroOrgemServico", &::keldo::builtin::kString},
    {"chaveCTe", &::keldo::builtin::kString},
};
// Slot 51 returns RetornoOfPaginacaoOfint51p1vPsU2, the same paged-int envelope as
// BuscarCargasComCanhotosDigitalizados at slot 86.
const ::keldo::ParamTypeInfo kBuscarCargasAguardandoConfirmacaoCancelamentoParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kConfirmarRecebimentoCancelamentoCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
};
// SolicitarCancelamentoDaCarga and SolicitarCancelamentoDosDocumentosDaCarga (slot 54) have
// identical parameter lists and the same result type. Slot 55 drops
// usuarioERPSolicitouCancelamento and takes protocoloIntegracaoPedido instead of
// protocoloIntegracaoCarga.
const ::keldo::ParamTypeInfo kSolicitarCancelamentoDaCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
    {"motivoDoCancelamento", &::keldo::builtin::kString},
    {"usuarioERPSolicitouCancelamento", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSolicitarCancelamentoDosDocumentosDaCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
    {"motivoDoCancelamento", &::keldo::builtin::kString},
    {"usuarioERPSolicitouCancelamento", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSolicitarCancelamentoDoPedidoParams[] = {
    {"protocoloIntegracaoPedido", &::keldo::builtin::kInt},
    {"motivoDoCancelamento", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kConsultarDetalhesCancelamentoDaCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kConsultarDetalhesCancelamentoDocumentosDaCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kConsultarRateioFreteProdutosParams[] = {
    {"protocolo", &info::Protocolos4},
};
// Slots 59 and 60 take the same CodigosIntegracao2 pointer. Slot 59 returns an array envelope, and
// slot 60 returns RetornoOfCargapqvO6z3K2.
const ::keldo::ParamTypeInfo kBuscarCargaPorCodigosIntegracaoParams[] = {
    {"codigosIntegracao", &info::CodigosIntegracao2},
};
const ::keldo::ParamTypeInfo kBuscarResumoCargaPorCodigosIntegracaoParams[] = {
    {"codigosIntegracao", &info::CodigosIntegracao2},
};
const ::keldo::ParamTypeInfo kBuscarCarregamentoEmMontagemPendenteIntegracaoParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kBuscarCarregamentosPendentesIntegracaoParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// BuscarPreCarga is keyed by protocoloPreCarga, an int. It returns a single
// RetornoOfCarregamentoPreCargaYCIsJlsP2 envelope rather than a paged one.
const ::keldo::ParamTypeInfo kBuscarPreCargaParams[] = {
    {"protocoloPreCarga", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kConfirmarIntegracaoCarregamentoParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kConfirmarIntegracaoCarregamentoEmMontagemParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
};
// ArrayOfProtocolos2 is described by info::ArrayOfProtocolos2, and its slot-66 registration names
// "Protocolos" as the item. Slot 95's ArrayOfPedido names "Pedido" in the same way.
const ::keldo::ParamTypeInfo kVincularCargasParams[] = {
    {"protocolos", &info::ArrayOfProtocolos2},
};
const ::keldo::ParamTypeInfo kBloquearCargaFilaCarregamentoParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kLiberarCargaFilaCarregamentoParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kLiberarEmissaoSemNFeParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kSolicitarEnvioEmailDocumentosDaCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
    {"emails", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kConfirmarImpressaoCargaParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kConfirmarIntegracaoCargaComCanhotosDigitalizadosParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kAlterarNumeroCargaParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
    {"numeroCarga", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kRemoverOutrosNumerosCargaParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
    {"numeroCarga", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kConsultarCargaPedidoParams[] = {
    {"protocoloPedido", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kInformarInicioViagemCargaParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
    {"dataHora", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kConfirmarIntegracaoCancelamentoTransportadorParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kBuscarDiarioBordoParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kAlterarPedidoParams[] = {
    {"alteracaoPedido", &info::AlteracaoPedido2},
};
// Slot 81 takes a ModeloVeicular2 pointer followed by a Protocolos4 pointer. This is the same
// class-then-protocolo order as AtualizarCarga and AtualizarRolagemCarga.
const ::keldo::ParamTypeInfo kAtualizarModeloVeicularCargaParams[] = {
    {"modeloVeicular", &info::ModeloVeicular2},
    {"protocolo", &info::Protocolos4},
};
const ::keldo::ParamTypeInfo kBuscarReciboValePedagioParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kBuscarListaReciboValePedagioParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kBuscarDocumentoCIOTParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
};
// Slot 85 pages with inicio and limite. ConfirmarConsultaAlteracoesPedidosFinalizadas at slot 91
// takes an ArrayOfint, registered with the item name "int".
const ::keldo::ParamTypeInfo kConsultarAlteracoesPedidosFinalizadasParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kBuscarCargasComCanhotosDigitalizadosParams[] = {
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Both faixa operations, slots 87 and 88, take two strings followed by two TXSDecimal pointers.
// The decimals use ::keldo::kXSDecimalTypeInfo, as AverbarCarga's novoValorMercadoria does.
const ::keldo::ParamTypeInfo kCriarFaixaTemperaturaParams[] = {
    {"codigoIntegracao", &::keldo::builtin::kString},
    {"descricao", &::keldo::builtin::kString},
    {"faixaInicial", &::keldo::kXSDecimalTypeInfo},
    {"faixaFinal", &::keldo::kXSDecimalTypeInfo},
};
const ::keldo::ParamTypeInfo kAtualizarFaixaTemperaturaParams[] = {
    {"codigoIntegracao", &::keldo::builtin::kString},
    {"descricao", &::keldo::builtin::kString},
    {"faixaInicial", &::keldo::kXSDecimalTypeInfo},
    {"faixaFinal", &::keldo::kXSDecimalTypeInfo},
};
const ::keldo::ParamTypeInfo kBuscarEDINotfisCargasParams[] = {
    {"dataHoraInicio", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kBuscarAgrupamentoCargaParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kConfirmarConsultaAlteracoesPedidosFinalizadasParams[] = {
    {"protocolosIntegracaoPedido", &info::ArrayOfint},
};
// BuscarDetalhesValePedagio takes one int yet returns a paged envelope. A paged result type does
// not imply inicio and limite parameters.
const ::keldo::ParamTypeInfo kBuscarDetalhesValePedagioParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kConfirmarIntegracaoCargaPedidoDestinadoParams[] = {
    {"protocolo", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kDisponibilizarCargaPedidosDestinadoParaSeparacaoParams[] = {
    {"pedidos", &info::ArrayOfPedido},
};
// BuscarCargaPorTransportador at slot 96 takes an int protocoloCarga. The plural
// BuscarCargasPorTransportador at slot 19 takes nothing, and the two names differ only by one
// letter.
const ::keldo::ParamTypeInfo kBuscarCargaPorTransportadorParams[] = {
    {"protocoloCarga", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kSalvarProdutoParams[] = {
    {"produto", &info::Produto3},
};
// The last three operations pass chaveCTe and their dates as strings, not as a date type. Every
// parameter of slots 98–100 has its own registration entry.
const ::keldo::ParamTypeInfo kIniciarViagemParams[] = {
    {"chaveCTe", &::keldo::builtin::kString},
    {"dataInicioViagem", &::keldo::builtin::kString},
    {"nomeEmpurrador", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kFinalizarViagemParams[] = {
    {"chaveCTe", &::keldo::builtin::kString},
    {"dataFinalViagem", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kAtualizarPrevisaoEntregaParams[] = {
    {"chaveCTe", &::keldo::builtin::kString},
    {"dataPrevisaoEntrega", &::keldo::builtin::kString},
};
// kMethods is the operation table, indexed by ICargas slot: entry 0 is GerarEncaixeRetira and
// entry 100 is AtualizarPrevisaoEntrega, 101 entries in all. Each entry holds the operation name,
// its parameter array, the number of elements to read from that array, and its reply envelope's
// type info. The four operations without parameters (slots 19, 36, 77, 92) give nullptr and 0.
// Adding or moving an operation needs the same position in ICargas and here, the matching slot
// numbers in kParamRegistrations, and the count in ICargasInfo.
const ::keldo::MethodTypeInfo kMethods[] = {
    {"GerarEncaixeRetira", kGerarEncaixeRetiraParams, 1, &info::RetornoOfArrayOfProtocolosVQbIXuKl2},
    {"AtualizarPLPeObejtoPostalCorreios", kAtualizarPLPeObejtoPostalCorreiosParams, 1, &info::RetornoOfboolean2},
    {"RecebimentoBooking", kRecebimentoBookingParams, 1, &info::RetornoOfboolean2},
    {"SolicitarPreCalculoCarga", kSolicitarPreCalculoCargaParams, 1, &info::RetornoOfboolean2},
    {"InformarRotaCarga", kInformarRotaCargaParams, 1, &info::RetornoOfboolean2},
    {"IntegrarValePedagioCarga", kIntegrarValePedagioCargaParams, 1, &info::RetornoOfboolean2},
    {"InformarDadosTransporteCarga", kInformarDadosTransporteCargaParams, 1, &info::RetornoOfboolean2},
    {"InformarEmbarqueContainer", kInformarEmbarqueContainerParams, 1, &info::RetornoOfboolean2},
    {"GerarCarregamento", kGerarCarregamentoParams, 1, &info::RetornoOfint2},
    {"AjustarDatasPedido", kAjustarDatasPedidoParams, 1, &info::RetornoOfboolean2},
    {"CallbackIntegracaoBooking", kCallbackIntegracaoBookingParams, 1, &info::RetornoOfboolean2},
    {"SalvarDocumentoTransporte", kSalvarDocumentoTransporteParams, 1, &info::RetornoOfint2},
    {"AdicionarCargaCompleta", kAdicionarCargaCompletaParams, 1, &info::RetornoOfint2},
    {"EnviarCancelamentoCarga", kEnviarCancelamentoCargaParams, 1, &info::RetornoOfboolean2},
    {"EnviarCargaDocumentos", kEnviarCargaDocumentosParams, 1, &info::RetornoOfboolean2},
    {"ConfirmarFrete", kConfirmarFreteParams, 1, &info::RetornoOfboolean2},
    {"InformarSeparacaoMercadoria", kInformarSeparacaoMercadoriaParams, 3, &info::RetornoOfboolean2},
    {"SalvarNavioViagemDirecao", kSalvarNavioViagemDirecaoParams, 1, &info::RetornoOfboolean2},
    {"AlterarQuantidadeContainerBooking", kAlterarQuantidadeContainerBookingParams, 2, &info::RetornoOfboolean2},
    {"BuscarCargasPorTransportador", nullptr, 0, &info::RetornoOfArrayOfCargaVQbIXuKl2},
    {"BuscarCargasPorTransportadorV2", kBuscarCargasPorTransportadorV2Params, 1, &info::RetornoOfArrayOfCargaVQbIXuKl2},
    {"ConfirmarIntegracaoCargaTransportador", kConfirmarIntegracaoCargaTransportadorParams, 1, &info::RetornoOfstring2},
    {"EncerrarCarga", kEncerrarCargaParams, 2, &info::RetornoOfboolean2},
    {"BuscaTiposDeOperacao", kBuscaTiposDeOperacaoParams, 2, &info::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2},
    {"BuscarModelosVeiculares", kBuscarModelosVeicularesParams, 2, &info::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2},
    {"BuscarTiposDeCargaEmbarcador", kBuscarTiposDeCargaEmbarcadorParams, 2, &info::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2},
    {"ConsultarCargaAtivaPorNumero", kConsultarCargaAtivaPorNumeroParams, 1, &info::RetornoOfProtocolosVQbIXuKl2},
    {"AtualizarPedido", kAtualizarPedidoParams, 3, &info::RetornoOfboolean2},
    {"AdicionarCarga", kAdicionarCargaParams, 1, &info::RetornoOfProtocolosVQbIXuKl2},
    {"AdicionarAgrupamentoDeCargas", kAdicionarAgrupamentoDeCargasParams, 1, &info::RetornoOfint2},
    {"AgruparCargas", kAgruparCargasParams, 1, &info::RetornoOfint2},
    {"AtualizarCarga", kAtualizarCargaParams, 2, &info::RetornoOfboolean2},
    {"AtualizarValorFrete", kAtualizarValorFreteParams, 2, &info::RetornoOfboolean2},
    {"AtualizarStatusPreCarga", kAtualizarStatusPreCargaParams, 2, &info::RetornoOfboolean2},
    {"AtualizarRolagemCarga", kAtualizarRolagemCargaParams, 2, &info::RetornoOfboolean2},
    {"BuscarCarga", kBuscarCargaParams, 1, &info::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2},
    {"BuscarCargasAgrupadasAguardandoIntegracao", nullptr, 0, &info::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2},
    {"ConfirmarIntegracaoCargasAgrupadas", kConfirmarIntegracaoCargasAgrupadasParams, 1, &info::RetornoOfboolean2},
    {"BuscarSituacaoCarga", kBuscarSituacaoCargaParams, 1, &info::RetornoOfArrayOfCargaSituacaoVQbIXuKl2},
    {"BuscarDocumentacao", kBuscarDocumentacaoParams, 1, &info::RetornoOfArrayOfDocumentacaooGuvdyq52},
    {"BuscarDocumentacoesPendentesIntegracao", kBuscarDocumentacoesPendentesIntegracaoParams, 2, &info::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2},
    {"BuscarCargasPendentesIntegracao", kBuscarCargasPendentesIntegracaoParams, 4, &info::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2},
    {"BuscarCargasRedespachoPendenteIntegracao", kBuscarCargasRedespachoPendenteIntegracaoParams, 2, &info::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2},
    {"AdicionarPedido", kAdicionarPedidoParams, 2, &info::RetornoOfProtocolosVQbIXuKl2},
    {"TransferirPedidoEntreCargas", kTransferirPedidoEntreCargasParams, 2, &info::RetornoOfboolean2},
    {"RemoverPedido", kRemoverPedidoParams, 1, &info::RetornoOfboolean2},
    {"ConfirmarIntegracaoCarga", kConfirmarIntegracaoCargaParams, 1, &info::RetornoOfboolean2},
    {"FecharCarga", kFecharCargaParams, 1, &info::RetornoOfboolean2},
    {"AverbarCarga", kAverbarCargaParams, 7, &info::RetornoOfboolean2},
    {"BloquearCancelamentoCarga", kBloquearCancelamentoCargaParams, 5, &info::RetornoOfboolean2},
    {"InformarSinitroAvariaCarga", kInformarSinitroAvariaCargaParams, 6, &info::RetornoOfboolean2},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", kBuscarCargasAguardandoConfirmacaoCancelamentoParams, 2, &info::RetornoOfPaginacaoOfint51p1vPsU2},
    {"ConfirmarRecebimentoCancelamentoCarga", kConfirmarRecebimentoCancelamentoCargaParams, 1, &info::RetornoOfboolean2},
    {"SolicitarCancelamentoDaCarga", kSolicitarCancelamentoDaCargaParams, 3, &info::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2},
    {"SolicitarCancelamentoDosDocumentosDaCarga", kSolicitarCancelamentoDosDocumentosDaCargaParams, 3, &info::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2},
    {"SolicitarCancelamentoDoPedido", kSolicitarCancelamentoDoPedidoParams, 2, &info::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2},
    {"ConsultarDetalhesCancelamentoDaCarga", kConsultarDetalhesCancelamentoDaCargaParams, 1, &info::RetornoOfCargaCancelamentoVQbIXuKl2},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", kConsultarDetalhesCancelamentoDocumentosDaCargaParams, 1, &info::RetornoOfCargaCancelamentoVQbIXuKl2},
    {"ConsultarRateioFreteProdutos", kConsultarRateioFreteProdutosParams, 1, &info::RetornoOfArrayOfRateioFreteProdutoknUzgH842},
    {"BuscarCargaPorCodigosIntegracao", kBuscarCargaPorCodigosIntegracaoParams, 1, &info::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2},
    {"BuscarResumoCargaPorCodigosIntegracao", kBuscarResumoCargaPorCodigosIntegracaoParams, 1, &info::RetornoOfCargapqvO6z3K2},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", kBuscarCarregamentoEmMontagemPendenteIntegracaoParams, 2, &info::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2},
    {"BuscarCarregamentosPendentesIntegracao", kBuscarCarregamentosPendentesIntegracaoParams, 2, &info::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2},
    {"BuscarPreCarga", kBuscarPreCargaParams, 1, &info::RetornoOfCarregamentoPreCargaYCIsJlsP2},
    {"ConfirmarIntegracaoCarregamento", kConfirmarIntegracaoCarregamentoParams, 1, &info::RetornoOfboolean2},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", kConfirmarIntegracaoCarregamentoEmMontagemParams, 1, &info::RetornoOfboolean2},
    {"VincularCargas", kVincularCargasParams, 1, &info::RetornoOfboolean2},
    {"BloquearCargaFilaCarregamento", kBloquearCargaFilaCarregamentoParams, 1, &info::RetornoOfboolean2},
    {"LiberarCargaFilaCarregamento", kLiberarCargaFilaCarregamentoParams, 1, &info::RetornoOfboolean2},
    {"LiberarEmissaoSemNFe", kLiberarEmissaoSemNFeParams, 1, &info::RetornoOfboolean2},
    {"SolicitarEnvioEmailDocumentosDaCarga", kSolicitarEnvioEmailDocumentosDaCargaParams, 2, &info::RetornoOfboolean2},
    {"ConfirmarImpressaoCarga", kConfirmarImpressaoCargaParams, 1, &info::RetornoOfboolean2},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", kConfirmarIntegracaoCargaComCanhotosDigitalizadosParams, 1, &info::RetornoOfboolean2},
    {"AlterarNumeroCarga", kAlterarNumeroCargaParams, 2, &info::RetornoOfboolean2},
    {"RemoverOutrosNumerosCarga", kRemoverOutrosNumerosCargaParams, 2, &info::RetornoOfboolean2},
    {"ConsultarCargaPedido", kConsultarCargaPedidoParams, 1, &info::RetornoOfboolean2},
    {"InformarInicioViagemCarga", kInformarInicioViagemCargaParams, 2, &info::RetornoOfboolean2},
    {"BuscarCargasCanceladasPorTransportador", nullptr, 0, &info::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2},
    {"ConfirmarIntegracaoCancelamentoTransportador", kConfirmarIntegracaoCancelamentoTransportadorParams, 1, &info::RetornoOfstring2},
    {"BuscarDiarioBordo", kBuscarDiarioBordoParams, 1, &info::RetornoOfstring2},
    {"AlterarPedido", kAlterarPedidoParams, 1, &info::RetornoOfboolean2},
    {"AtualizarModeloVeicularCarga", kAtualizarModeloVeicularCargaParams, 2, &info::RetornoOfboolean2},
    {"BuscarReciboValePedagio", kBuscarReciboValePedagioParams, 1, &info::RetornoOfstring2},
    {"BuscarListaReciboValePedagio", kBuscarListaReciboValePedagioParams, 1, &info::RetornoOfArrayOfstringuHEDJ7Dj2},
    {"BuscarDocumentoCIOT", kBuscarDocumentoCIOTParams, 1, &info::RetornoOfstring2},
    {"ConsultarAlteracoesPedidosFinalizadas", kConsultarAlteracoesPedidosFinalizadasParams, 2, &info::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2},
    {"BuscarCargasComCanhotosDigitalizados", kBuscarCargasComCanhotosDigitalizadosParams, 2, &info::RetornoOfPaginacaoOfint51p1vPsU2},
    {"CriarFaixaTemperatura", kCriarFaixaTemperaturaParams, 4, &info::RetornoOfboolean2},
    {"AtualizarFaixaTemperatura", kAtualizarFaixaTemperaturaParams, 4, &info::RetornoOfboolean2},
    {"BuscarEDINotfisCargas", kBuscarEDINotfisCargasParams, 1, &info::RetornoOfArrayOfEDINotfisYCIsJlsP2},
    {"BuscarAgrupamentoCarga", kBuscarAgrupamentoCargaParams, 1, &info::RetornoOfAgrupamentoCargaYCIsJlsP2},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", kConfirmarConsultaAlteracoesPedidosFinalizadasParams, 1, &info::RetornoOfboolean2},
    {"BuscarCargaPedidoDestinado", nullptr, 0, &info::RetornoOfArrayOfCargaVQbIXuKl2},
    {"BuscarDetalhesValePedagio", kBuscarDetalhesValePedagioParams, 1, &info::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2},
    {"ConfirmarIntegracaoCargaPedidoDestinado", kConfirmarIntegracaoCargaPedidoDestinadoParams, 1, &info::RetornoOfboolean2},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", kDisponibilizarCargaPedidosDestinadoParaSeparacaoParams, 1, &info::RetornoOfboolean2},
    {"BuscarCargaPorTransportador", kBuscarCargaPorTransportadorParams, 1, &info::RetornoOfCargaVQbIXuKl2},
    {"SalvarProduto", kSalvarProdutoParams, 1, &info::RetornoOfboolean2},
    {"IniciarViagem", kIniciarViagemParams, 3, &info::RetornoOfboolean2},
    {"FinalizarViagem", kFinalizarViagemParams, 2, &info::RetornoOfboolean2},
    {"AtualizarPrevisaoEntrega", kAtualizarPrevisaoEntregaParams, 2, &info::RetornoOfboolean2},
};

// kParamRegistrations adds details for selected parameters as {slot, parameter name, namespace
// value, item name, flags}. The slot indexes kMethods and the name repeats one from that slot's
// array, so {31, "protocolo"} refers to the second element of kAtualizarCargaParams. Entries run
// in ascending slot order, and a slot has one entry per registered parameter. Slots without
// entries rely only on their type info. The item name is filled in for array-typed parameters,
// such as "PostagemCorreios" for slot 1, and is empty for the rest.
const OperationParamRegistration kParamRegistrations[] = {
    {0, "carregamentoIntegracao", 26, "", 4},
    {1, "postagensCorreios", 22, "PostagemCorreios", 4},
    {2, "booking", 22, "", 4},
    {3, "cargaIntegracaoPreCalculo", 22, "", 4},
    {4, "rotaFrete", 22, "", 4},
    {5, "integracaoValePedagio", 22, "", 4},
    {6, "dadosTransporte", 22, "", 4},
    {7, "embarqueContainer", 22, "", 4},
    {8, "carregamento", 3, "", 4},
    {9, "ajusteDatasPedido", 22, "", 4},
    {10, "retornoBooking", 22, "", 4},
    {11, "documentoTransporte", 29, "", 4},
    {12, "cargaIntegracaoCompleta", 22, "", 4},
    {13, "envioCancelamentoCarga", 25, "", 4},
    {14, "cargaDocumentos", 22, "", 4},
    {15, "protocolo", 22, "", 4},
    {17, "viagem", 3, "", 4},
    {18, "numeroBooking", kNoNamespace, "", 4},
    {20, "naoRetornarCargasComplementares", kNoNamespace, "", 4},
    {22, "ObservacaoEncerramento", kNoNamespace, "", 4},
    {26, "numeroCarga", kNoNamespace, "", 4},
    {27, "dadosIntegracao", 22, "", 4},
    {28, "cargaIntegracao", 22, "", 4},
    {29, "Agrupador", 23, "", 4},
    {30, "ProtocoloCargas", kSerializationArrays, "int", 4},
    {31, "cargaIntegracao", 22, "", 4},
    {31, "protocolo", 22, "", 4},
    {32, "protocolo", 22, "", 4},
    {32, "valorFrete", 9, "", 4},
    {33, "protocolo", 22, "", 4},
    {33, "etapas", 27, "AtualizacaoStatusEtapa", 4},
    {34, "cargaAtualizacaoRolagem", 22, "", 4},
    {34, "protocolo", 22, "", 4},
    {35, "protocolo", 22, "", 4},
    {37, "ListaProtocoloCarga", kSerializationArrays, "int", 4},
    {38, "protocolo", 22, "", 4},
    {39, "protocolo", 6, "", 4},
    {41, "codigoIntegracaoTipoOperacao", kNoNamespace, "", 4},
    {41, "codigoIntegracaoFilial", kNoNamespace, "", 4},
    {43, "protocolo", 22, "", 4},
    {43, "cargaIntegracao", 22, "", 4},
    {44, "protocoloOriginal", 22, "", 4},
    {44, "protocoloFinal", 22, "", 4},
    {45, "protocolo", 22, "", 4},
    {46, "protocolo", 22, "", 4},
    {48, "numeroBooking", kNoNamespace, "", 4},
    {48, "numeroOrgemServico", kNoNamespace, "", 4},
    {48, "forma", 34, "", 0},
    {49, "numeroBooking", kNoNamespace, "", 4},
    {49, "numeroOrgemServico", kNoNamespace, "", 4},
    {50, "numeroBooking", kNoNamespace, "", 4},
    {50, "numeroOrgemServico", kNoNamespace, "", 4},
    {50, "chaveCTe", kNoNamespace, "", 4},
    {53, "motivoDoCancelamento", kNoNamespace, "", 4},
    {53, "usuarioERPSolicitouCancelamento", kNoNamespace, "", 4},
    {54, "motivoDoCancelamento", kNoNamespace, "", 4},
    {54, "usuarioERPSolicitouCancelamento", kNoNamespace, "", 4},
    {55, "motivoDoCancelamento", kNoNamespace, "", 4},
    {58, "protocolo", 22, "", 4},
    {59, "codigosIntegracao", 22, "", 4},
    {60, "codigosIntegracao", 22, "", 4},
    {66, "protocolos", 22, "Protocolos", 4},
    {70, "emails", kNoNamespace, "", 4},
    {73, "numeroCarga", kNoNamespace, "", 4},
    {74, "numeroCarga", kNoNamespace, "", 4},
    {76, "dataHora", kNoNamespace, "", 4},
    {80, "alteracaoPedido", 28, "", 4},
    {81, "modeloVeicular", 3, "", 4},
    {81, "protocolo", 22, "", 4},
    {87, "codigoIntegracao", kNoNamespace, "", 4},
    {87, "descricao", kNoNamespace, "", 4},
    {88, "codigoIntegracao", kNoNamespace, "", 4},
    {88, "descricao", kNoNamespace, "", 4},
    {88, "faixaInicial", kNoNamespace, "", 4},
    {88, "faixaFinal", kNoNamespace, "", 4},
    {89, "dataHoraInicio", kNoNamespace, "", 4},
    {91, "protocolosIntegracaoPedido", kSerializationArrays, "int", 4},
    {95, "pedidos", 22, "Pedido", 4},
    {97, "produto", 16, "", 4},
    {98, "chaveCTe", kNoNamespace, "", 4},
    {98, "dataInicioViagem", kNoNamespace, "", 4},
    {98, "nomeEmpurrador", kNoNamespace, "", 4},
    {99, "chaveCTe", kNoNamespace, "", 4},
    {99, "dataFinalViagem", kNoNamespace, "", 4},
    {100, "chaveCTe", kNoNamespace, "", 4},
    {100, "dataPrevisaoEntrega", kNoNamespace, "", 4},
};
}  // namespace

// ICargasInfo, declared extern in the interface header, joins the interface name and its GUID
// string with kMethods. The count 101 is written by hand rather than taken from the array, so it
// must equal both kMethods' length and the number of ICargas slots.
const ::keldo::InterfaceTypeInfo ICargasInfo{"ICargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}", kMethods, 101};

// The span is built from the array itself, so its size always matches the table above, with no
// separate count to keep in step. The table has static storage, so the returned view stays valid
// for the whole program.
std::span<const OperationParamRegistration> ICargasParamRegistrations() { return kParamRegistrations; }

}  // namespace keldo::WSCargas
