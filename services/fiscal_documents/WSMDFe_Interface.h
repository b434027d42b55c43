// The cargo-manifest service interface IMDFe: 11 operations in declaration order.
// Each takes its parameters as inputs and answers with a reply envelope;
// nothing in the library calls it: the start-up only makes it known to the
// SOAP runtime. Generated from the contract tables, now maintained here.
#pragma once

#include "platform/soap/InvokeRegistry.h"
#include "services/fiscal_documents/WSNFe_Types.h"
#include "services/fiscal_documents/WSCTe_Types.h"
#include "services/fiscal_documents/WSMDFe_Types.h"

namespace keldo::WSMDFe {

// Pure abstract operation set: every method is pure virtual, and IMDFe adds no state of its own to
// IInvokable. The declaration order, marked #1 to #11, is the order of kMethods in
// WSMDFe_Operations.cpp. Positions in that table also key the per-parameter registrations, so
// adding, removing or reordering an operation here means changing both tables to match. Each
// operation returns a pointer to a reply type. The paged searches #1, #2, #3 and #9 share one
// reply type, and #5, #10 and #11 share the freight-load client's boolean reply.
class IMDFe : public ::keldo::IInvokable {
 public:
  // # 1
  virtual ::keldo::WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2* BuscarMDFes(int protocoloIntegracaoCarga,
      ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) = 0;
  // # 2
  virtual ::keldo::WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2* BuscarMDFesPorCarga(int protocoloIntegracaoCarga,
      ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) = 0;
  // # 3
  virtual ::keldo::WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2* BuscarMDFesPorPeriodo(const std::string& dataInicial,
      const std::string& dataFinal, ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
      int limite) = 0;
  // # 4
  virtual ::keldo::WSMDFe::RetornoOfMDFeUBGeyIFJ2* BuscarMDFePorProtocolo(int protocoloMDFe,
      ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno) = 0;
  // # 5
  virtual ::keldo::WSCargas::RetornoOfboolean2* SolicitarEncerramentoMDFePorChaveCTe(const std::string& chaveCTe) = 0;
  // # 6
  virtual ::keldo::WSCargas::RetornoOfstring2* EnviarArquivoXMLMDFe(const ::keldo::WSNFe::StreamBody& arquivo) = 0;
  // # 7
  virtual ::keldo::WSMDFe::RetornoOfStatusMDFeCgwIm_SdB2* ConsultaStatusMDFePorChaveCTe(const std::string& chaveCTe) = 0;
  // # 8
  virtual ::keldo::WSMDFe::RetornoOfProtocoloMDFeManualUBGeyIFJ2* SolicitarEmissaoMDFe(::keldo::WSMDFe::MDFeManual2* mdfeManual) = 0;
  // # 9
  virtual ::keldo::WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2* BuscarMDFesPorMDFeManual(int protocoloIntegracaoMDFeManual,
      ::keldo::WSCTe::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) = 0;
  // # 10
  virtual ::keldo::WSCargas::RetornoOfboolean2* EnviarMDFeAquaviario(::keldo::WSMDFe::MDFeAquaviario2* mdfeAquaviario) = 0;
  // # 11
  virtual ::keldo::WSCargas::RetornoOfboolean2* AtualizarSituacaoMDFeAquaviario(const std::string& chaveMDFe,
      ::keldo::WSCargas::StatusMDFe statusMDFe, const std::string& protocolo,
      ::keldo::TXSDateTime* dataEvento, const std::string& mensagemRetornoSefaz,
      const std::string& motivo) = 0;
};

// Defined in WSMDFe_Operations.cpp with the name IMDFe, a GUID string, kMethods and the count 11.
// Declaring it here lets other units reach the interface's type information without seeing the
// operation tables.
extern const ::keldo::InterfaceTypeInfo IMDFeInfo;

}  // namespace keldo::WSMDFe
