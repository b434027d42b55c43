// The freight-load service interface ICargas: 101 operations in slot
// order. Each takes its parameters as inputs and answers with a reply
// envelope (the caller owns what it passes and what it gets back). Nothing
// in the library calls it: RegisterWSCargas only makes it known to the
// SOAP runtime. Generated from the contract tables, now maintained here.
#pragma once

#include "platform/soap/InvokeRegistry.h"
#include "services/freight_loads/WSCargas_Types.h"

namespace keldo::WSCargas {

// ICargas is a pure interface: every member is pure virtual, and declaration order sets the slot.
// So each slot comment equals the index of the operation's kMethods entry and the first field of
// its kParamRegistrations entries. Class-typed inputs arrive as pointers, and collections and
// strings as const references. Ints, bools and the FormaAverbacaoCTE enum come by value. Each
// method returns a pointer to its RetornoOf... envelope. Four methods take no parameters: slots
// 19, 36, 77 and 92. Inserting a method anywhere but the end shifts every later slot, so the
// operation tables must move with it.
class ICargas : public ::keldo::IInvokable {
 public:
  // slot 0
  virtual RetornoOfArrayOfProtocolosVQbIXuKl2* GerarEncaixeRetira(Carregamento4* carregamentoIntegracao) = 0;
  // slot 1
  virtual RetornoOfboolean2* AtualizarPLPeObejtoPostalCorreios(const ArrayOfPostagemCorreios& postagensCorreios) = 0;
  // slot 2
  virtual RetornoOfboolean2* RecebimentoBooking(Booking2* booking) = 0;
  // slot 3
  virtual RetornoOfboolean2* SolicitarPreCalculoCarga(CargaPreCalculoFrete2* cargaIntegracaoPreCalculo) = 0;
  // slot 4
  virtual RetornoOfboolean2* InformarRotaCarga(CargaRotaFrete2* rotaFrete) = 0;
  // slot 5
  virtual RetornoOfboolean2* IntegrarValePedagioCarga(ValePedagio2* integracaoValePedagio) = 0;
  // slot 6
  virtual RetornoOfboolean2* InformarDadosTransporteCarga(DadosTransporte2* dadosTransporte) = 0;
  // slot 7
  virtual RetornoOfboolean2* InformarEmbarqueContainer(EmbarqueContainer2* embarqueContainer) = 0;
  // slot 8
  virtual RetornoOfint2* GerarCarregamento(Carregamento3* carregamento) = 0;
  // slot 9
  virtual RetornoOfboolean2* AjustarDatasPedido(AjusteDatasPedido2* ajusteDatasPedido) = 0;
  // slot 10
  virtual RetornoOfboolean2* CallbackIntegracaoBooking(RetornoBooking2* retornoBooking) = 0;
  // slot 11
  virtual RetornoOfint2* SalvarDocumentoTransporte(DocumentoTransporte2* documentoTransporte) = 0;
  // slot 12
  virtual RetornoOfint2* AdicionarCargaCompleta(CargaIntegracaoCompleta2* cargaIntegracaoCompleta) = 0;
  // slot 13
  virtual RetornoOfboolean2* EnviarCancelamentoCarga(EnvioCancelamentoCarga2* envioCancelamentoCarga) = 0;
  // slot 14
  virtual RetornoOfboolean2* EnviarCargaDocumentos(CargaDocumentos2* cargaDocumentos) = 0;
  // slot 15
  virtual RetornoOfboolean2* ConfirmarFrete(Protocolos4* protocolo) = 0;
  // slot 16
  virtual RetornoOfboolean2* InformarSeparacaoMercadoria(int protocolo, int percentualSeparacao,
      bool separacaoMercadoriaConfirmada) = 0;
  // slot 17
  virtual RetornoOfboolean2* SalvarNavioViagemDirecao(Viagem2* viagem) = 0;
  // slot 18
  virtual RetornoOfboolean2* AlterarQuantidadeContainerBooking(int novaQuantidade,
      const std::string& numeroBooking) = 0;
  // slot 19
  virtual RetornoOfArrayOfCargaVQbIXuKl2* BuscarCargasPorTransportador() = 0;
  // slot 20
  virtual RetornoOfArrayOfCargaVQbIXuKl2* BuscarCargasPorTransportadorV2(bool naoRetornarCargasComplementares) = 0;
  // slot 21
  virtual RetornoOfstring2* ConfirmarIntegracaoCargaTransportador(int protocolo) = 0;
  // slot 22
  virtual RetornoOfboolean2* EncerrarCarga(int protocoloIntegracaoCarga,
      const std::string& ObservacaoEncerramento) = 0;
  // slot 23
  virtual RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2* BuscaTiposDeOperacao(int inicio, int limite) = 0;
  // slot 24
  virtual RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2* BuscarModelosVeiculares(int inicio,
      int limite) = 0;
  // slot 25
  virtual RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2* BuscarTiposDeCargaEmbarcador(int inicio,
      int limite) = 0;
  // slot 26
  virtual RetornoOfProtocolosVQbIXuKl2* ConsultarCargaAtivaPorNumero(const std::string& numeroCarga) = 0;
  // slot 27
  virtual RetornoOfboolean2* AtualizarPedido(CargaIntegracao2* dadosIntegracao, int protocoloCarga,
      int protocoloPedido) = 0;
  // slot 28
  virtual RetornoOfProtocolosVQbIXuKl2* AdicionarCarga(CargaIntegracao2* cargaIntegracao) = 0;
  // slot 29
  virtual RetornoOfint2* AdicionarAgrupamentoDeCargas(Agrupador2* Agrupador) = 0;
  // slot 30
  virtual RetornoOfint2* AgruparCargas(const ArrayOfint& ProtocoloCargas) = 0;
  // slot 31
  virtual RetornoOfboolean2* AtualizarCarga(CargaIntegracao2* cargaIntegracao, Protocolos4* protocolo) = 0;
  // slot 32
  virtual RetornoOfboolean2* AtualizarValorFrete(Protocolos4* protocolo, FreteValor2* valorFrete) = 0;
  // slot 33
  virtual RetornoOfboolean2* AtualizarStatusPreCarga(Protocolos4* protocolo,
      const ArrayOfAtualizacaoStatusEtapa& etapas) = 0;
  // slot 34
  virtual RetornoOfboolean2* AtualizarRolagemCarga(CargaAtualizacaoRolagem2* cargaAtualizacaoRolagem,
      Protocolos4* protocolo) = 0;
  // slot 35
  virtual RetornoOfArrayOfCargaIntegracaoVQbIXuKl2* BuscarCarga(Protocolos4* protocolo) = 0;
  // slot 36
  virtual RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2* BuscarCargasAgrupadasAguardandoIntegracao() = 0;
  // slot 37
  virtual RetornoOfboolean2* ConfirmarIntegracaoCargasAgrupadas(const ArrayOfint& ListaProtocoloCarga) = 0;
  // slot 38
  virtual RetornoOfArrayOfCargaSituacaoVQbIXuKl2* BuscarSituacaoCarga(Protocolos4* protocolo) = 0;
  // slot 39
  virtual RetornoOfArrayOfDocumentacaooGuvdyq52* BuscarDocumentacao(Protocolos3* protocolo) = 0;
  // slot 40
  virtual RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2* BuscarDocumentacoesPendentesIntegracao(int inicio,
      int limite) = 0;
  // slot 41
  virtual RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2* BuscarCargasPendentesIntegracao(int inicio,
      int limite, const std::string& codigoIntegracaoTipoOperacao,
      const std::string& codigoIntegracaoFilial) = 0;
  // slot 42
  virtual RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2* BuscarCargasRedespachoPendenteIntegracao(int inicio,
      int limite) = 0;
  // slot 43
  virtual RetornoOfProtocolosVQbIXuKl2* AdicionarPedido(Protocolos4* protocolo,
      CargaIntegracao2* cargaIntegracao) = 0;
  // slot 44
  virtual RetornoOfboolean2* TransferirPedidoEntreCargas(Protocolos4* protocoloOriginal,
      Protocolos4* protocoloFinal) = 0;
  // slot 45
  virtual RetornoOfboolean2* RemoverPedido(Protocolos4* protocolo) = 0;
  // slot 46
  virtual RetornoOfboolean2* ConfirmarIntegracaoCarga(Protocolos4* protocolo) = 0;
  // slot 47
  virtual RetornoOfboolean2* FecharCarga(int protocoloIntegracaoCarga) = 0;
  // slot 48
  virtual RetornoOfboolean2* AverbarCarga(int protocoloIntegracaoCarga, int codigoBooking,
      const std::string& numeroBooking, int codigoOrdemServico, const std::string& numeroOrgemServico,
      FormaAverbacaoCTE forma, ::keldo::TXSDecimal* novoValorMercadoria) = 0;
  // slot 49
  virtual RetornoOfboolean2* BloquearCancelamentoCarga(int protocoloIntegracaoCarga, int codigoBooking,
      const std::string& numeroBooking, int codigoOrdemServico, const std::string& numeroOrgemServico) = 0;
  // slot 50
  virtual RetornoOfboolean2* InformarSinitroAvariaCarga(int protocoloIntegracaoCarga, int codigoBooking,
      const std::string& numeroBooking, int codigoOrdemServico, const std::string& numeroOrgemServico,
      const std::string& chaveCTe) = 0;
  // slot 51
  virtual RetornoOfPaginacaoOfint51p1vPsU2* BuscarCargasAguardandoConfirmacaoCancelamento(int inicio,
      int limite) = 0;
  // slot 52
  virtual RetornoOfboolean2* ConfirmarRecebimentoCancelamentoCarga(int protocoloIntegracaoCarga) = 0;
  // slot 53
  virtual RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2* SolicitarCancelamentoDaCarga(int protocoloIntegracaoCarga,
      const std::string& motivoDoCancelamento, const std::string& usuarioERPSolicitouCancelamento) = 0;
  // slot 54
  virtual RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2* SolicitarCancelamentoDosDocumentosDaCarga(int protocoloIntegracaoCarga,
      const std::string& motivoDoCancelamento, const std::string& usuarioERPSolicitouCancelamento) = 0;
  // slot 55
  virtual RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2* SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido,
      const std::string& motivoDoCancelamento) = 0;
  // slot 56
  virtual RetornoOfCargaCancelamentoVQbIXuKl2* ConsultarDetalhesCancelamentoDaCarga(int protocoloIntegracaoCarga) = 0;
  // slot 57
  virtual RetornoOfCargaCancelamentoVQbIXuKl2* ConsultarDetalhesCancelamentoDocumentosDaCarga(int protocoloIntegracaoCarga) = 0;
  // slot 58
  virtual RetornoOfArrayOfRateioFreteProdutoknUzgH842* ConsultarRateioFreteProdutos(Protocolos4* protocolo) = 0;
  // slot 59
  virtual RetornoOfArrayOfCargaIntegracaoVQbIXuKl2* BuscarCargaPorCodigosIntegracao(CodigosIntegracao2* codigosIntegracao) = 0;
  // slot 60
  virtual RetornoOfCargapqvO6z3K2* BuscarResumoCargaPorCodigosIntegracao(CodigosIntegracao2* codigosIntegracao) = 0;
  // slot 61
  virtual RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2* BuscarCarregamentoEmMontagemPendenteIntegracao(int inicio,
      int limite) = 0;
  // slot 62
  virtual RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2* BuscarCarregamentosPendentesIntegracao(int inicio,
      int limite) = 0;
  // slot 63
  virtual RetornoOfCarregamentoPreCargaYCIsJlsP2* BuscarPreCarga(int protocoloPreCarga) = 0;
  // slot 64
  virtual RetornoOfboolean2* ConfirmarIntegracaoCarregamento(int protocolo) = 0;
  // slot 65
  virtual RetornoOfboolean2* ConfirmarIntegracaoCarregamentoEmMontagem(int protocolo) = 0;
  // slot 66
  virtual RetornoOfboolean2* VincularCargas(const ArrayOfProtocolos2& protocolos) = 0;
  // slot 67
  virtual RetornoOfboolean2* BloquearCargaFilaCarregamento(int protocolo) = 0;
  // slot 68
  virtual RetornoOfboolean2* LiberarCargaFilaCarregamento(int protocolo) = 0;
  // slot 69
  virtual RetornoOfboolean2* LiberarEmissaoSemNFe(int protocoloIntegracaoCarga) = 0;
  // slot 70
  virtual RetornoOfboolean2* SolicitarEnvioEmailDocumentosDaCarga(int protocoloIntegracaoCarga,
      const std::string& emails) = 0;
  // slot 71
  virtual RetornoOfboolean2* ConfirmarImpressaoCarga(int protocolo) = 0;
  // slot 72
  virtual RetornoOfboolean2* ConfirmarIntegracaoCargaComCanhotosDigitalizados(int protocolo) = 0;
  // slot 73
  virtual RetornoOfboolean2* AlterarNumeroCarga(int protocoloCarga, const std::string& numeroCarga) = 0;
  // slot 74
  virtual RetornoOfboolean2* RemoverOutrosNumerosCarga(int protocoloCarga,
      const std::string& numeroCarga) = 0;
  // slot 75
  virtual RetornoOfboolean2* ConsultarCargaPedido(int protocoloPedido) = 0;
  // slot 76
  virtual RetornoOfboolean2* InformarInicioViagemCarga(int protocoloCarga, const std::string& dataHora) = 0;
  // slot 77
  virtual RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2* BuscarCargasCanceladasPorTransportador() = 0;
  // slot 78
  virtual RetornoOfstring2* ConfirmarIntegracaoCancelamentoTransportador(int protocolo) = 0;
  // slot 79
  virtual RetornoOfstring2* BuscarDiarioBordo(int protocoloCarga) = 0;
  // slot 80
  virtual RetornoOfboolean2* AlterarPedido(AlteracaoPedido2* alteracaoPedido) = 0;
  // slot 81
  virtual RetornoOfboolean2* AtualizarModeloVeicularCarga(ModeloVeicular2* modeloVeicular,
      Protocolos4* protocolo) = 0;
  // slot 82
  virtual RetornoOfstring2* BuscarReciboValePedagio(int protocoloCarga) = 0;
  // slot 83
  virtual RetornoOfArrayOfstringuHEDJ7Dj2* BuscarListaReciboValePedagio(int protocoloCarga) = 0;
  // slot 84
  virtual RetornoOfstring2* BuscarDocumentoCIOT(int protocoloCarga) = 0;
  // slot 85
  virtual RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2* ConsultarAlteracoesPedidosFinalizadas(int inicio,
      int limite) = 0;
  // slot 86
  virtual RetornoOfPaginacaoOfint51p1vPsU2* BuscarCargasComCanhotosDigitalizados(int inicio, int limite) = 0;
  // slot 87
  virtual RetornoOfboolean2* CriarFaixaTemperatura(const std::string& codigoIntegracao,
      const std::string& descricao, ::keldo::TXSDecimal* faixaInicial, ::keldo::TXSDecimal* faixaFinal) = 0;
  // slot 88
  virtual RetornoOfboolean2* AtualizarFaixaTemperatura(const std::string& codigoIntegracao,
      const std::string& descricao, ::keldo::TXSDecimal* faixaInicial, ::keldo::TXSDecimal* faixaFinal) = 0;
  // slot 89
  virtual RetornoOfArrayOfEDINotfisYCIsJlsP2* BuscarEDINotfisCargas(const std::string& dataHoraInicio) = 0;
  // slot 90
  virtual RetornoOfAgrupamentoCargaYCIsJlsP2* BuscarAgrupamentoCarga(int protocoloCarga) = 0;
  // slot 91
  virtual RetornoOfboolean2* ConfirmarConsultaAlteracoesPedidosFinalizadas(const ArrayOfint& protocolosIntegracaoPedido) = 0;
  // slot 92
  virtual RetornoOfArrayOfCargaVQbIXuKl2* BuscarCargaPedidoDestinado() = 0;
  // slot 93
  virtual RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2* BuscarDetalhesValePedagio(int protocoloCarga) = 0;
  // slot 94
  virtual RetornoOfboolean2* ConfirmarIntegracaoCargaPedidoDestinado(int protocolo) = 0;
  // slot 95
  virtual RetornoOfboolean2* DisponibilizarCargaPedidosDestinadoParaSeparacao(const ArrayOfPedido& pedidos) = 0;
  // slot 96
  virtual RetornoOfCargaVQbIXuKl2* BuscarCargaPorTransportador(int protocoloCarga) = 0;
  // slot 97
  virtual RetornoOfboolean2* SalvarProduto(Produto3* produto) = 0;
  // slot 98
  virtual RetornoOfboolean2* IniciarViagem(const std::string& chaveCTe, const std::string& dataInicioViagem,
      const std::string& nomeEmpurrador) = 0;
  // slot 99
  virtual RetornoOfboolean2* FinalizarViagem(const std::string& chaveCTe,
      const std::string& dataFinalViagem) = 0;
  // slot 100
  virtual RetornoOfboolean2* AtualizarPrevisaoEntrega(const std::string& chaveCTe,
      const std::string& dataPrevisaoEntrega) = 0;
};

// The interface's type information: name, GUID, operations with their
// parameters and result types.
extern const ::keldo::InterfaceTypeInfo ICargasInfo;

}  // namespace keldo::WSCargas
