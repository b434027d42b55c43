// The freight-load service interface ICargas: 101 operations in slot
// order. Each takes its parameters as inputs and answers with a reply
// envelope (the caller owns what it passes and what it gets back). Nothing
// in the library calls it: RegisterWSCargas only makes it known to the
// SOAP runtime. Generated; edit the generator.
#pragma once

#include "platform/soap/InvokeRegistry.h"
#include "services/freight_loads/WSCargas_Types.h"

namespace keldo::WSCargas {

class ICargas : public ::keldo::IInvokable {
 public:
  virtual ::keldo::WSCargas::RetornoOfArrayOfProtocolosVQbIXuKl2* GerarEncaixeRetira(::keldo::WSCargas::Carregamento4* carregamentoIntegracao) = 0;  // slot 0
  virtual ::keldo::WSCargas::RetornoOfboolean2* AtualizarPLPeObejtoPostalCorreios(const ::keldo::WSCargas::ArrayOfPostagemCorreios& postagensCorreios) = 0;  // slot 1
  virtual ::keldo::WSCargas::RetornoOfboolean2* RecebimentoBooking(::keldo::WSCargas::Booking2* booking) = 0;  // slot 2
  virtual ::keldo::WSCargas::RetornoOfboolean2* SolicitarPreCalculoCarga(::keldo::WSCargas::CargaPreCalculoFrete2* cargaIntegracaoPreCalculo) = 0;  // slot 3
  virtual ::keldo::WSCargas::RetornoOfboolean2* InformarRotaCarga(::keldo::WSCargas::CargaRotaFrete2* rotaFrete) = 0;  // slot 4
  virtual ::keldo::WSCargas::RetornoOfboolean2* IntegrarValePedagioCarga(::keldo::WSCargas::ValePedagio2* integracaoValePedagio) = 0;  // slot 5
  virtual ::keldo::WSCargas::RetornoOfboolean2* InformarDadosTransporteCarga(::keldo::WSCargas::DadosTransporte2* dadosTransporte) = 0;  // slot 6
  virtual ::keldo::WSCargas::RetornoOfboolean2* InformarEmbarqueContainer(::keldo::WSCargas::EmbarqueContainer2* embarqueContainer) = 0;  // slot 7
  virtual ::keldo::WSCargas::RetornoOfint2* GerarCarregamento(::keldo::WSCargas::Carregamento3* carregamento) = 0;  // slot 8
  virtual ::keldo::WSCargas::RetornoOfboolean2* AjustarDatasPedido(::keldo::WSCargas::AjusteDatasPedido2* ajusteDatasPedido) = 0;  // slot 9
  virtual ::keldo::WSCargas::RetornoOfboolean2* CallbackIntegracaoBooking(::keldo::WSCargas::RetornoBooking2* retornoBooking) = 0;  // slot 10
  virtual ::keldo::WSCargas::RetornoOfint2* SalvarDocumentoTransporte(::keldo::WSCargas::DocumentoTransporte2* documentoTransporte) = 0;  // slot 11
  virtual ::keldo::WSCargas::RetornoOfint2* AdicionarCargaCompleta(::keldo::WSCargas::CargaIntegracaoCompleta2* cargaIntegracaoCompleta) = 0;  // slot 12
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnviarCancelamentoCarga(::keldo::WSCargas::EnvioCancelamentoCarga2* envioCancelamentoCarga) = 0;  // slot 13
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnviarCargaDocumentos(::keldo::WSCargas::CargaDocumentos2* cargaDocumentos) = 0;  // slot 14
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarFrete(::keldo::WSCargas::Protocolos4* protocolo) = 0;  // slot 15
  virtual ::keldo::WSCargas::RetornoOfboolean2* InformarSeparacaoMercadoria(int protocolo,
        int percentualSeparacao, bool separacaoMercadoriaConfirmada) = 0;  // slot 16
  virtual ::keldo::WSCargas::RetornoOfboolean2* SalvarNavioViagemDirecao(::keldo::WSCargas::Viagem2* viagem) = 0;  // slot 17
  virtual ::keldo::WSCargas::RetornoOfboolean2* AlterarQuantidadeContainerBooking(int novaQuantidade,
        const std::string& numeroBooking) = 0;  // slot 18
  virtual ::keldo::WSCargas::RetornoOfArrayOfCargaVQbIXuKl2* BuscarCargasPorTransportador() = 0;  // slot 19
  virtual ::keldo::WSCargas::RetornoOfArrayOfCargaVQbIXuKl2* BuscarCargasPorTransportadorV2(bool naoRetornarCargasComplementares) = 0;  // slot 20
  virtual ::keldo::WSCargas::RetornoOfstring2* ConfirmarIntegracaoCargaTransportador(int protocolo) = 0;  // slot 21
  virtual ::keldo::WSCargas::RetornoOfboolean2* EncerrarCarga(int protocoloIntegracaoCarga,
        const std::string& ObservacaoEncerramento) = 0;  // slot 22
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2* BuscaTiposDeOperacao(int inicio,
        int limite) = 0;  // slot 23
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2* BuscarModelosVeiculares(int inicio,
        int limite) = 0;  // slot 24
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2* BuscarTiposDeCargaEmbarcador(int inicio,
        int limite) = 0;  // slot 25
  virtual ::keldo::WSCargas::RetornoOfProtocolosVQbIXuKl2* ConsultarCargaAtivaPorNumero(const std::string& numeroCarga) = 0;  // slot 26
  virtual ::keldo::WSCargas::RetornoOfboolean2* AtualizarPedido(::keldo::WSCargas::CargaIntegracao2* dadosIntegracao,
        int protocoloCarga, int protocoloPedido) = 0;  // slot 27
  virtual ::keldo::WSCargas::RetornoOfProtocolosVQbIXuKl2* AdicionarCarga(::keldo::WSCargas::CargaIntegracao2* cargaIntegracao) = 0;  // slot 28
  virtual ::keldo::WSCargas::RetornoOfint2* AdicionarAgrupamentoDeCargas(::keldo::WSCargas::Agrupador2* Agrupador) = 0;  // slot 29
  virtual ::keldo::WSCargas::RetornoOfint2* AgruparCargas(const ::keldo::WSCargas::ArrayOfint& ProtocoloCargas) = 0;  // slot 30
  virtual ::keldo::WSCargas::RetornoOfboolean2* AtualizarCarga(::keldo::WSCargas::CargaIntegracao2* cargaIntegracao,
        ::keldo::WSCargas::Protocolos4* protocolo) = 0;  // slot 31
  virtual ::keldo::WSCargas::RetornoOfboolean2* AtualizarValorFrete(::keldo::WSCargas::Protocolos4* protocolo,
        ::keldo::WSCargas::FreteValor2* valorFrete) = 0;  // slot 32
  virtual ::keldo::WSCargas::RetornoOfboolean2* AtualizarStatusPreCarga(::keldo::WSCargas::Protocolos4* protocolo,
        const ::keldo::WSCargas::ArrayOfAtualizacaoStatusEtapa& etapas) = 0;  // slot 33
  virtual ::keldo::WSCargas::RetornoOfboolean2* AtualizarRolagemCarga(::keldo::WSCargas::CargaAtualizacaoRolagem2* cargaAtualizacaoRolagem,
        ::keldo::WSCargas::Protocolos4* protocolo) = 0;  // slot 34
  virtual ::keldo::WSCargas::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2* BuscarCarga(::keldo::WSCargas::Protocolos4* protocolo) = 0;  // slot 35
  virtual ::keldo::WSCargas::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2* BuscarCargasAgrupadasAguardandoIntegracao() = 0;  // slot 36
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarIntegracaoCargasAgrupadas(const ::keldo::WSCargas::ArrayOfint& ListaProtocoloCarga) = 0;  // slot 37
  virtual ::keldo::WSCargas::RetornoOfArrayOfCargaSituacaoVQbIXuKl2* BuscarSituacaoCarga(::keldo::WSCargas::Protocolos4* protocolo) = 0;  // slot 38
  virtual ::keldo::WSCargas::RetornoOfArrayOfDocumentacaooGuvdyq52* BuscarDocumentacao(::keldo::WSCargas::Protocolos3* protocolo) = 0;  // slot 39
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2* BuscarDocumentacoesPendentesIntegracao(int inicio,
        int limite) = 0;  // slot 40
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2* BuscarCargasPendentesIntegracao(int inicio,
        int limite, const std::string& codigoIntegracaoTipoOperacao,
        const std::string& codigoIntegracaoFilial) = 0;  // slot 41
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2* BuscarCargasRedespachoPendenteIntegracao(int inicio,
        int limite) = 0;  // slot 42
  virtual ::keldo::WSCargas::RetornoOfProtocolosVQbIXuKl2* AdicionarPedido(::keldo::WSCargas::Protocolos4* protocolo,
        ::keldo::WSCargas::CargaIntegracao2* cargaIntegracao) = 0;  // slot 43
  virtual ::keldo::WSCargas::RetornoOfboolean2* TransferirPedidoEntreCargas(::keldo::WSCargas::Protocolos4* protocoloOriginal,
        ::keldo::WSCargas::Protocolos4* protocoloFinal) = 0;  // slot 44
  virtual ::keldo::WSCargas::RetornoOfboolean2* RemoverPedido(::keldo::WSCargas::Protocolos4* protocolo) = 0;  // slot 45
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarIntegracaoCarga(::keldo::WSCargas::Protocolos4* protocolo) = 0;  // slot 46
  virtual ::keldo::WSCargas::RetornoOfboolean2* FecharCarga(int protocoloIntegracaoCarga) = 0;  // slot 47
  virtual ::keldo::WSCargas::RetornoOfboolean2* AverbarCarga(int protocoloIntegracaoCarga, int codigoBooking,
        const std::string& numeroBooking, int codigoOrdemServico, const std::string& numeroOrgemServico,
        ::keldo::WSCargas::FormaAverbacaoCTE forma, ::keldo::TXSDecimal* novoValorMercadoria) = 0;  // slot 48
  virtual ::keldo::WSCargas::RetornoOfboolean2* BloquearCancelamentoCarga(int protocoloIntegracaoCarga,
        int codigoBooking, const std::string& numeroBooking, int codigoOrdemServico,
        const std::string& numeroOrgemServico) = 0;  // slot 49
  virtual ::keldo::WSCargas::RetornoOfboolean2* InformarSinitroAvariaCarga(int protocoloIntegracaoCarga,
        int codigoBooking, const std::string& numeroBooking, int codigoOrdemServico,
        const std::string& numeroOrgemServico, const std::string& chaveCTe) = 0;  // slot 50
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfint51p1vPsU2* BuscarCargasAguardandoConfirmacaoCancelamento(int inicio,
        int limite) = 0;  // slot 51
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarRecebimentoCancelamentoCarga(int protocoloIntegracaoCarga) = 0;  // slot 52
  virtual ::keldo::WSCargas::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2* SolicitarCancelamentoDaCarga(int protocoloIntegracaoCarga,
        const std::string& motivoDoCancelamento,
        const std::string& usuarioERPSolicitouCancelamento) = 0;  // slot 53
  virtual ::keldo::WSCargas::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2* SolicitarCancelamentoDosDocumentosDaCarga(int protocoloIntegracaoCarga,
        const std::string& motivoDoCancelamento,
        const std::string& usuarioERPSolicitouCancelamento) = 0;  // slot 54
  virtual ::keldo::WSCargas::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2* SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido,
        const std::string& motivoDoCancelamento) = 0;  // slot 55
  virtual ::keldo::WSCargas::RetornoOfCargaCancelamentoVQbIXuKl2* ConsultarDetalhesCancelamentoDaCarga(int protocoloIntegracaoCarga) = 0;  // slot 56
  virtual ::keldo::WSCargas::RetornoOfCargaCancelamentoVQbIXuKl2* ConsultarDetalhesCancelamentoDocumentosDaCarga(int protocoloIntegracaoCarga) = 0;  // slot 57
  virtual ::keldo::WSCargas::RetornoOfArrayOfRateioFreteProdutoknUzgH842* ConsultarRateioFreteProdutos(::keldo::WSCargas::Protocolos4* protocolo) = 0;  // slot 58
  virtual ::keldo::WSCargas::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2* BuscarCargaPorCodigosIntegracao(::keldo::WSCargas::CodigosIntegracao2* codigosIntegracao) = 0;  // slot 59
  virtual ::keldo::WSCargas::RetornoOfCargapqvO6z3K2* BuscarResumoCargaPorCodigosIntegracao(::keldo::WSCargas::CodigosIntegracao2* codigosIntegracao) = 0;  // slot 60
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2* BuscarCarregamentoEmMontagemPendenteIntegracao(int inicio,
        int limite) = 0;  // slot 61
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2* BuscarCarregamentosPendentesIntegracao(int inicio,
        int limite) = 0;  // slot 62
  virtual ::keldo::WSCargas::RetornoOfCarregamentoPreCargaYCIsJlsP2* BuscarPreCarga(int protocoloPreCarga) = 0;  // slot 63
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarIntegracaoCarregamento(int protocolo) = 0;  // slot 64
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarIntegracaoCarregamentoEmMontagem(int protocolo) = 0;  // slot 65
  virtual ::keldo::WSCargas::RetornoOfboolean2* VincularCargas(const ::keldo::WSCargas::ArrayOfProtocolos2& protocolos) = 0;  // slot 66
  virtual ::keldo::WSCargas::RetornoOfboolean2* BloquearCargaFilaCarregamento(int protocolo) = 0;  // slot 67
  virtual ::keldo::WSCargas::RetornoOfboolean2* LiberarCargaFilaCarregamento(int protocolo) = 0;  // slot 68
  virtual ::keldo::WSCargas::RetornoOfboolean2* LiberarEmissaoSemNFe(int protocoloIntegracaoCarga) = 0;  // slot 69
  virtual ::keldo::WSCargas::RetornoOfboolean2* SolicitarEnvioEmailDocumentosDaCarga(int protocoloIntegracaoCarga,
        const std::string& emails) = 0;  // slot 70
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarImpressaoCarga(int protocolo) = 0;  // slot 71
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarIntegracaoCargaComCanhotosDigitalizados(int protocolo) = 0;  // slot 72
  virtual ::keldo::WSCargas::RetornoOfboolean2* AlterarNumeroCarga(int protocoloCarga,
        const std::string& numeroCarga) = 0;  // slot 73
  virtual ::keldo::WSCargas::RetornoOfboolean2* RemoverOutrosNumerosCarga(int protocoloCarga,
        const std::string& numeroCarga) = 0;  // slot 74
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConsultarCargaPedido(int protocoloPedido) = 0;  // slot 75
  virtual ::keldo::WSCargas::RetornoOfboolean2* InformarInicioViagemCarga(int protocoloCarga,
        const std::string& dataHora) = 0;  // slot 76
  virtual ::keldo::WSCargas::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2* BuscarCargasCanceladasPorTransportador() = 0;  // slot 77
  virtual ::keldo::WSCargas::RetornoOfstring2* ConfirmarIntegracaoCancelamentoTransportador(int protocolo) = 0;  // slot 78
  virtual ::keldo::WSCargas::RetornoOfstring2* BuscarDiarioBordo(int protocoloCarga) = 0;  // slot 79
  virtual ::keldo::WSCargas::RetornoOfboolean2* AlterarPedido(::keldo::WSCargas::AlteracaoPedido2* alteracaoPedido) = 0;  // slot 80
  virtual ::keldo::WSCargas::RetornoOfboolean2* AtualizarModeloVeicularCarga(::keldo::WSCargas::ModeloVeicular2* modeloVeicular,
        ::keldo::WSCargas::Protocolos4* protocolo) = 0;  // slot 81
  virtual ::keldo::WSCargas::RetornoOfstring2* BuscarReciboValePedagio(int protocoloCarga) = 0;  // slot 82
  virtual ::keldo::WSCargas::RetornoOfArrayOfstringuHEDJ7Dj2* BuscarListaReciboValePedagio(int protocoloCarga) = 0;  // slot 83
  virtual ::keldo::WSCargas::RetornoOfstring2* BuscarDocumentoCIOT(int protocoloCarga) = 0;  // slot 84
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2* ConsultarAlteracoesPedidosFinalizadas(int inicio,
        int limite) = 0;  // slot 85
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfint51p1vPsU2* BuscarCargasComCanhotosDigitalizados(int inicio,
        int limite) = 0;  // slot 86
  virtual ::keldo::WSCargas::RetornoOfboolean2* CriarFaixaTemperatura(const std::string& codigoIntegracao,
        const std::string& descricao, ::keldo::TXSDecimal* faixaInicial,
        ::keldo::TXSDecimal* faixaFinal) = 0;  // slot 87
  virtual ::keldo::WSCargas::RetornoOfboolean2* AtualizarFaixaTemperatura(const std::string& codigoIntegracao,
        const std::string& descricao, ::keldo::TXSDecimal* faixaInicial,
        ::keldo::TXSDecimal* faixaFinal) = 0;  // slot 88
  virtual ::keldo::WSCargas::RetornoOfArrayOfEDINotfisYCIsJlsP2* BuscarEDINotfisCargas(const std::string& dataHoraInicio) = 0;  // slot 89
  virtual ::keldo::WSCargas::RetornoOfAgrupamentoCargaYCIsJlsP2* BuscarAgrupamentoCarga(int protocoloCarga) = 0;  // slot 90
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarConsultaAlteracoesPedidosFinalizadas(const ::keldo::WSCargas::ArrayOfint& protocolosIntegracaoPedido) = 0;  // slot 91
  virtual ::keldo::WSCargas::RetornoOfArrayOfCargaVQbIXuKl2* BuscarCargaPedidoDestinado() = 0;  // slot 92
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2* BuscarDetalhesValePedagio(int protocoloCarga) = 0;  // slot 93
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarIntegracaoCargaPedidoDestinado(int protocolo) = 0;  // slot 94
  virtual ::keldo::WSCargas::RetornoOfboolean2* DisponibilizarCargaPedidosDestinadoParaSeparacao(const ::keldo::WSCargas::ArrayOfPedido& pedidos) = 0;  // slot 95
  virtual ::keldo::WSCargas::RetornoOfCargaVQbIXuKl2* BuscarCargaPorTransportador(int protocoloCarga) = 0;  // slot 96
  virtual ::keldo::WSCargas::RetornoOfboolean2* SalvarProduto(::keldo::WSCargas::Produto3* produto) = 0;  // slot 97
  virtual ::keldo::WSCargas::RetornoOfboolean2* IniciarViagem(const std::string& chaveCTe,
        const std::string& dataInicioViagem, const std::string& nomeEmpurrador) = 0;  // slot 98
  virtual ::keldo::WSCargas::RetornoOfboolean2* FinalizarViagem(const std::string& chaveCTe,
        const std::string& dataFinalViagem) = 0;  // slot 99
  virtual ::keldo::WSCargas::RetornoOfboolean2* AtualizarPrevisaoEntrega(const std::string& chaveCTe,
        const std::string& dataPrevisaoEntrega) = 0;  // slot 100
};

// The interface's type information: name, GUID, operations with their
// parameters and result types.
extern const ::keldo::InterfaceTypeInfo ICargasInfo;

}  // namespace keldo::WSCargas
