// The invoice service interface INFe: 34 operations in declaration order.
// Each takes its parameters as inputs and answers with a reply envelope;
// nothing in the library calls it: the start-up only makes it known to the
// SOAP runtime. Generated from the contract tables, now maintained here.
#pragma once

#include "platform/soap/InvokeRegistry.h"
#include "services/fiscal_documents/WSNFe_Types.h"

namespace keldo::WSNFe {

// Abstract contract of 34 pure virtual operations, each marked with its one-based position. That
// position matters: the tables in WSNFe_Operations.cpp list the methods in this same order, and
// the parameter registrations refer to them by zero-based index, so # 4 EnviarImagemCanhoto is
// index 3 there. Adding, removing or reordering a method means changing those tables in step. Ints
// arrive by value. Strings, arrays and StreamBody arrive by const reference. Structured types and
// the date and decimal values arrive by raw pointer. Every operation returns a pointer to a reply
// type, and the paged searches take inicio and limite.
class INFe : public ::keldo::IInvokable {
 public:
  // # 1
  virtual ::keldo::WSNFe::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2* BuscarNotasFiscaisVinculadas(int protocoloCarga,
      int protocoloPedido, const std::string& chaveCTe, int inicio, int limite) = 0;
  // # 2
  virtual ::keldo::WSCargas::RetornoOfstring2* EnviarStreamImagemCanhoto(const ::keldo::WSNFe::StreamBody& imagem) = 0;
  // # 3
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnviarImagemCanhotoLeituraOCR(int usuario,
      const std::string& tokenImagem) = 0;
  // # 4
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnviarImagemCanhoto(const std::string& latitude,
      const std::string& longitude, int usuario, int canhoto, const std::string& tokenImagem,
      ::keldo::TXSDateTime* dataEntregaNotaCliente, const std::string& chaveNFe, int numeroNota,
      int serieNota, const std::string& cnpjCpfEmissor) = 0;
  // # 5
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2* BuscarCargasAguardandoNotasFiscais(int inicio,
      int limite, const std::string& codigoTipoOperacao) = 0;
  // # 6
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarRecebimentoCargaAguardandoNotasFiscais(::keldo::WSCargas::Protocolos4* protocolo) = 0;
  // # 7
  virtual ::keldo::WSCargas::RetornoOfstring2* EnviarArquivoXMLNFe(const ::keldo::WSNFe::StreamBody& arquivo) = 0;
  // # 8
  virtual ::keldo::WSCargas::RetornoOfboolean2* IntegrarNotasFiscais(::keldo::WSCargas::Protocolos4* protocolo,
      const ::keldo::WSNFe::ArrayOfTokenNF& TokensXMLNotasFiscais) = 0;
  // # 9
  virtual ::keldo::WSCargas::RetornoOfboolean2* IntegrarNotasFiscaisComAverbacaoeValePedagio(::keldo::WSCargas::Protocolos4* protocolo,
      const ::keldo::WSNFe::ArrayOfTokenNF& TokensXMLNotasFiscais, ::keldo::WSCargas::Averbacao2* Averbacao,
      ::keldo::WSNFe::ValePedagio2* ValePedagio) = 0;
  // # 10
  virtual ::keldo::WSCargas::RetornoOfint2* IntegrarNotaFiscal(::keldo::WSNFe::TokenNF2* tokenXML) = 0;
  // # 11
  virtual ::keldo::WSCargas::RetornoOfboolean2* InformarCancelamentoNotaFiscal(int protocoloNFe) = 0;
  // # 12
  virtual ::keldo::WSCargas::RetornoOfboolean2* IntegrarNotaFiscalPorPedido(::keldo::WSCargas::Pedido7* Pedido,
      ::keldo::WSNFe::TokenNF2* TokenXMLNotaFiscal) = 0;
  // # 13
  virtual ::keldo::WSCargas::RetornoOfboolean2* SolicitarNotasFiscais(int protocoloCarga) = 0;
  // # 14
  virtual ::keldo::WSNFe::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2* BuscarCanhotosAvulsos(int protocoloIntegracaoCarga,
      int inicio, int limite) = 0;
  // # 15
  virtual ::keldo::WSNFe::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2* BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(int inicio,
      int limite) = 0;
  // # 16
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario(int protocoloNFe) = 0;
  // # 17
  virtual ::keldo::WSCargas::RetornoOfboolean2* ExcluirNotaFiscalPorChave(::keldo::WSCargas::Protocolos4* protocolo,
      const std::string& chaveNFe) = 0;
  // # 18
  virtual ::keldo::WSCargas::RetornoOfboolean2* ExcluirNotaFiscal(::keldo::WSCargas::Protocolos4* protocolo,
      int protocoloNotaFiscal) = 0;
  // # 19
  virtual ::keldo::WSCargas::RetornoOfboolean2* RemoverNotaFiscal(::keldo::WSCargas::NotaFiscal4* notaFiscal) = 0;
  // # 20
  virtual ::keldo::WSCargas::RetornoOfboolean2* InformarNotasFiscaisPorNumeroControle(const ::keldo::WSCargas::ArrayOfNotaFiscal2& notasFiscais,
      const std::string& NumeroControle) = 0;
  // # 21
  virtual ::keldo::WSCargas::RetornoOfboolean2* InformarDadosContabeisNotaFiscal(const ::keldo::WSCargas::ArrayOfNotaFiscal2& notasFiscais) = 0;
  // # 22
  virtual ::keldo::WSCargas::RetornoOfboolean2* IntegrarDadosNotasFiscais(::keldo::WSCargas::Protocolos4* protocolo,
      const ::keldo::WSCargas::ArrayOfNotaFiscal2& notasFiscais) = 0;
  // # 23
  virtual ::keldo::WSCargas::RetornoOfstring2* EnviarStreamImagemOcorrencia(const ::keldo::WSNFe::StreamBody& imagem) = 0;
  // # 24
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnviarDigitalizacaoCanhoto(::keldo::WSCargas::Canhoto2* canhotoIntegracao) = 0;
  // # 25
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnviarImagemOcorrencia(int usuario, int ocorrencia,
      const std::string& tokenImagem) = 0;
  // # 26
  virtual ::keldo::WSNFe::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2* BuscarCanhotosNotasFiscaisDigitalizados(int inicio,
      int limite) = 0;
  // # 27
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais(int protocolo) = 0;
  // # 28
  virtual ::keldo::WSNFe::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2* BuscarCanhoto(int protocolo) = 0;
  // # 29
  virtual ::keldo::WSNFe::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2* BuscarCanhotoPorChaveNFe(const std::string& chaveNFe) = 0;
  // # 30
  virtual ::keldo::WSCargas::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2* SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido,
      const std::string& motivoDoCancelamento) = 0;
  // # 31
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnvioNFeColeta(const std::string& numeroOS,
      const std::string& numeroContainer, ::keldo::TXSDecimal* taraContainer,
      const ::keldo::WSCargas::ArrayOfstring& listaLacres,
      const ::keldo::WSCargas::ArrayOfstring& listaChaves) = 0;
  // # 32
  virtual ::keldo::WSNFe::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2* BuscarNotasPorNumeroCarga(const ::keldo::WSCargas::ArrayOfstring& numerosCarga,
      const std::string& dataCriacaoCargaInicial, const std::string& dataCriacaoCargaFinal,
      const std::string& codigoIntegracaoFilial, const std::string& destinatario,
      const std::string& codigoTipoOperacao) = 0;
  // # 33
  virtual ::keldo::WSCargas::RetornoOfstring2* EnviarXMLNotaFiscal(const ::keldo::WSNFe::StreamBody& arquivo) = 0;
  // # 34
  virtual ::keldo::WSCargas::RetornoOfboolean2* VincularNotaFiscal(::keldo::WSCargas::Protocolos4* protocolo,
      const ::keldo::WSNFe::ArrayOfNotaFiscalChave& listaNotasFiscaisChaves) = 0;
};

// Defined in WSNFe_Operations.cpp, where it binds the name "INFe" to the 34-entry method table. As
// an extern const object it has exactly one definition, shared by every file that includes this
// header. Its method count and table order are written by hand, separately from the declarations
// above, so both must be kept equal to the order and number of INFe's virtuals.
extern const ::keldo::InterfaceTypeInfo INFeInfo;

}  // namespace keldo::WSNFe
