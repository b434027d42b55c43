// The transport-document service interface ICTe: 42 operations in declaration order.
// Each takes its parameters as inputs and answers with a reply envelope;
// nothing in the library calls it: the start-up only makes it known to the
// SOAP runtime. Generated from the contract tables, now maintained here.
#pragma once

#include "platform/soap/InvokeRegistry.h"
#include "services/fiscal_documents/WSNFe_Types.h"
#include "services/fiscal_documents/WSCTe_Types.h"

namespace keldo::WSCTe {

// Every method is pure virtual and answers with a raw pointer to a reply envelope. Structured
// inputs and TXSDecimal values arrive as pointers, arrays and the stream body as const references,
// strings as const std::string references, and ints by value. The slot number above each
// declaration is its index in kMethods and the method number in kParamRegistrations in
// WSCTe_Operations.cpp. Adding, removing or reordering a method therefore means reordering both
// tables and changing the count 42 given to ICTeInfo. Paged searches take inicio and limite as
// plain ints. The Tk variants add a token string, placed third in slot 2 but last in slot 7.
class ICTe : public ::keldo::IInvokable {
 public:
  // slot 0
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2* BuscarAverbacaoCTes(::keldo::WSCargas::Protocolos4* protocolo,
      ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) = 0;
  // slot 1
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2* BuscarCTes(::keldo::WSCargas::Protocolos4* protocolo,
      ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) = 0;
  // slot 2
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2* BuscarCTesTk(::keldo::WSCargas::Protocolos4* protocolo,
      ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, const std::string& token, int inicio,
      int limite) = 0;
  // slot 3
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2* BuscarCTesPorCarga(int protocoloIntegracaoCarga,
      ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) = 0;
  // slot 4
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2* BuscarCTesPorOcorrencia(int protocoloIntegracaoOcorrencia,
      ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) = 0;
  // slot 5
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2* BuscarCTesPorBoleto(const std::string& nossoNumeroBoleto,
      const std::string& numeroBanco, ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
      int limite) = 0;
  // slot 6
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2* BuscarCTesPorPeriodo(const std::string& dataInicial,
      const std::string& dataFinal, ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
      int limite, const std::string& codigoTipoOperacao, const std::string& situacao) = 0;
  // slot 7
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2* BuscarCTesPorPeriodoTk(const std::string& dataInicial,
      const std::string& dataFinal, ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
      int limite, const std::string& codigoTipoOperacao, const std::string& situacao,
      const std::string& token) = 0;
  // slot 8
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2* BuscarCTesComplementaresAguardandoIntegracao(::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno,
      const std::string& codificarUTF8, int inicio, int limite) = 0;
  // slot 9
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarIntegracaoCTeComplementar(int protocoloCTe) = 0;
  // slot 10
  virtual ::keldo::WSCargas::RetornoOfboolean2* GerarCCe(::keldo::WSCTe::CamposCCe2* camposCCe,
      int protocoloCTe) = 0;
  // slot 11
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnviarCCe(::keldo::WSCTe::CCe2* cce) = 0;
  // slot 12
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarRecebimentoCancelamentoCTeComplementar(int protocoloCTe) = 0;
  // slot 13
  virtual ::keldo::WSCTe::RetornoOfCTepIzbOyUQ2* BuscarCTePorProtocolo(int protocoloCTe,
      ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno) = 0;
  // slot 14
  virtual ::keldo::WSCargas::RetornoOfboolean2* InformarPrevisaoPagamentoCTe(int protocoloCTe,
      const std::string& dataPrevisaoPagamento, const std::string& observacao) = 0;
  // slot 15
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarPagamentoCTe(int protocoloCTe,
      const std::string& dataPagamento, const std::string& observacao) = 0;
  // slot 16
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfint51p1vPsU2* BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta(int inicio,
      int limite) = 0;
  // slot 17
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2* BuscarTitulosPorPeriodo(int inicio,
      int limite, const std::string& dataInicial, const std::string& dataFinal) = 0;
  // slot 18
  virtual ::keldo::WSCTe::RetornoOfCTepIzbOyUQ2* BuscarCTeCanceladoPorProtocolo(int protocoloCTe,
      const std::string& statusCTe) = 0;
  // slot 19
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarConsultaCTeCancelado(int protocoloCTe) = 0;
  // slot 20
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2* BuscarOutrosDocsPorPeriodo(const std::string& dataInicial,
      const std::string& dataFinal, ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
      int limite) = 0;
  // slot 21
  virtual ::keldo::WSCTe::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2* BuscarFaturaCTes(::keldo::WSCargas::Protocolos4* protocolo,
      ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) = 0;
  // slot 22
  virtual ::keldo::WSCargas::RetornoOfboolean2* QuitarTituloCTe(int codigoTitulo,
      const std::string& dataPagamento, const std::string& observacao, ::keldo::TXSDecimal* valorAcrescimo,
      ::keldo::TXSDecimal* valorDesconto) = 0;
  // slot 23
  virtual ::keldo::WSCTe::RetornoOfFaturasCTepIzbOyUQ2* BuscarFaturasCTePorProtocolo(int protocoloCTe) = 0;
  // slot 24
  virtual ::keldo::WSCTe::RetornoOfDocumentosCTepIzbOyUQ2* BuscarNotaFiscal(const std::string& chaveNFe) = 0;
  // slot 25
  virtual ::keldo::WSCargas::RetornoOfPaginacaoOfint51p1vPsU2* BuscarCTesFaturadosPendenteDeIntegracao(int inicio,
      int limite) = 0;
  // slot 26
  virtual ::keldo::WSCargas::RetornoOfboolean2* ConfirmarIntegracaoCTeFaturado(int protocoloCTe) = 0;
  // slot 27
  virtual ::keldo::WSCTe::RetornoOfArrayOfSituacaoCTepIzbOyUQ2* VerificarSituacaoCTe(const ::keldo::WSCargas::ArrayOfstring& chavesCTe) = 0;
  // slot 28
  virtual ::keldo::WSCargas::RetornoOfstring2* EnviarArquivoXMLCTe(const ::keldo::WSNFe::StreamBody& arquivo) = 0;
  // slot 29
  virtual ::keldo::WSCargas::RetornoOfboolean2* AnularCTe(int protocoloCTe,
      const std::string& dataEventoDesacordo, ::keldo::TXSDecimal* valorCTeSustituicao,
      const std::string& cnpjTomador, const std::string& observacaoCTeAnulacao,
      const std::string& observacaoCTeSustituicao) = 0;
  // slot 30
  virtual ::keldo::WSCargas::RetornoOfboolean2* IntegrarDadosCTesAnteriores(::keldo::WSCargas::Protocolos4* protocolo,
      const ::keldo::WSCargas::ArrayOfCTe& Ctes) = 0;
  // slot 31
  virtual ::keldo::WSCargas::RetornoOfboolean2* IntegrarCTesAnteriores(::keldo::WSCargas::Protocolos4* protocolo,
      const ::keldo::WSCTe::ArrayOfTokenCte& TokensXMLCtes) = 0;
  // slot 32
  virtual ::keldo::WSCargas::RetornoOfboolean2* ReemitirCTesRejeitados(int protocoloCarga) = 0;
  // slot 33
  virtual ::keldo::WSCargas::RetornoOfboolean2* RetornarIntegracaoPagamento(::keldo::WSCTe::RetornoIntegracaoPagamento2* retornoIntegracaoPagamento) = 0;
  // slot 34
  virtual ::keldo::WSCTe::RetornoOfCTe_S2VakUsz2* BuscarCTePorChave(const std::string& chaveCTe) = 0;
  // slot 35
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnviarCTeAnterior(::keldo::WSCargas::CTe3* cte,
      const std::string& numeroCarga, const std::string& numeroBooking, const std::string& numeroOS) = 0;
  // slot 36
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnviarDadosAverbacao(::keldo::WSCTe::DadosAverbacao2* dadosAverbacao,
      const std::string& numeroCarga, const std::string& numeroBooking, const std::string& numeroOS) = 0;
  // slot 37
  virtual ::keldo::WSCTe::RetornoOfArrayOfDadosAverbacao_S2VakUsz2* BuscarDadosAverbacao(const std::string& chaveCTe) = 0;
  // slot 38
  virtual ::keldo::WSCargas::RetornoOfboolean2* SalvarDadosDoMercante(::keldo::WSCTe::DadosDoMercante2* dadosDoMercante) = 0;
  // slot 39
  virtual ::keldo::WSCargas::RetornoOfboolean2* IntegrarDadosCTeAnteriores(::keldo::WSCTe::DadosCTes2* dadosCtes) = 0;
  // slot 40
  virtual ::keldo::WSCargas::RetornoOfboolean2* RealizarAnulacaoGerencial(::keldo::WSCTe::RequestAnulacaoGerencial2* requestAnulacao) = 0;
  // slot 41
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnviarCTe(::keldo::WSCargas::CTe3* cte,
      int protocoloCarga) = 0;
};

// Defined in WSCTe_Operations.cpp from the interface name, an identifier string, the 42-row method
// table and that count. The table sits in an anonymous namespace there, so this object is the only
// way other files reach it.
extern const ::keldo::InterfaceTypeInfo ICTeInfo;

}  // namespace keldo::WSCTe
