// The operation table of IMDFe: parameter types for the interface's type
// information, and the parameters that carry parameter information.
// Generated from the contract tables, now maintained here.
#include "services/fiscal_documents/WSMDFe.h"

#include "services/fiscal_documents/WSMDFe_Interface.h"

namespace keldo::WSMDFe {

namespace {
using ::keldo::fiscal::NsKind;
// Parameter type tables, one per IMDFe operation, each listing that method's parameters in call
// order as a name paired with its type information. tipoDocumentoRetorno takes its type from the
// CT-e client. The inicio and limite ints close every paged search.
const ::keldo::ParamTypeInfo kBuscarMDFesParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// Same four entries as kBuscarMDFesParams; only the owning method differs.
const ::keldo::ParamTypeInfo kBuscarMDFesPorCargaParams[] = {
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// The two dates travel as plain strings, followed by the same three trailing parameters as the
// other paged searches, which gives five entries.
const ::keldo::ParamTypeInfo kBuscarMDFesPorPeriodoParams[] = {
    {"dataInicial", &::keldo::builtin::kString},
    {"dataFinal", &::keldo::builtin::kString},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
// The only non-paged search, so it has no inicio or limite entries.
const ::keldo::ParamTypeInfo kBuscarMDFePorProtocoloParams[] = {
    {"protocoloMDFe", &::keldo::builtin::kInt},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
};
const ::keldo::ParamTypeInfo kSolicitarEncerramentoMDFePorChaveCTeParams[] = {
    {"chaveCTe", &::keldo::builtin::kString},
};
// arquivo uses the invoice client's StreamBody, which that client describes as an array of bytes.
const ::keldo::ParamTypeInfo kEnviarArquivoXMLMDFeParams[] = {
    {"arquivo", &::keldo::WSNFe::info::StreamBody},
};
const ::keldo::ParamTypeInfo kConsultaStatusMDFePorChaveCTeParams[] = {
    {"chaveCTe", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSolicitarEmissaoMDFeParams[] = {
    {"mdfeManual", &::keldo::WSMDFe::info::MDFeManual2},
};
// Same four-entry shape as the searches keyed by carga, with the manual-manifest protocol first.
const ::keldo::ParamTypeInfo kBuscarMDFesPorMDFeManualParams[] = {
    {"protocoloIntegracaoMDFeManual", &::keldo::builtin::kInt},
    {"tipoDocumentoRetorno", &::keldo::WSCTe::info::TipoDocumentoRetorno},
    {"inicio", &::keldo::builtin::kInt},
    {"limite", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kEnviarMDFeAquaviarioParams[] = {
    {"mdfeAquaviario", &::keldo::WSMDFe::info::MDFeAquaviario2},
};
// The widest operation, with six entries. dataEvento uses the XSD date-time type information,
// which matches the TXSDateTime pointer in the IMDFe signature.
const ::keldo::ParamTypeInfo kAtualizarSituacaoMDFeAquaviarioParams[] = {
    {"chaveMDFe", &::keldo::builtin::kString},
    {"statusMDFe", &::keldo::WSCargas::info::StatusMDFe},
    {"protocolo", &::keldo::builtin::kString},
    {"dataEvento", &::keldo::kXSDateTimeTypeInfo},
    {"mensagemRetornoSefaz", &::keldo::builtin::kString},
    {"motivo", &::keldo::builtin::kString},
};
// Method table in IMDFe declaration order: name, parameter table, parameter count and reply type
// information. Each count must equal its table's length, for example 5 for
// kBuscarMDFesPorPeriodoParams. A method's position here is the index that kParamRegistrations
// uses.
const ::keldo::MethodTypeInfo kMethods[] = {
    {"BuscarMDFes", kBuscarMDFesParams, 4, &::keldo::WSMDFe::info::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2},
    {"BuscarMDFesPorCarga", kBuscarMDFesPorCargaParams, 4, &::keldo::WSMDFe::info::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2},
    {"BuscarMDFesPorPeriodo", kBuscarMDFesPorPeriodoParams, 5, &::keldo::WSMDFe::info::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2},
    {"BuscarMDFePorProtocolo", kBuscarMDFePorProtocoloParams, 2, &::keldo::WSMDFe::info::RetornoOfMDFeUBGeyIFJ2},
    {"SolicitarEncerramentoMDFePorChaveCTe", kSolicitarEncerramentoMDFePorChaveCTeParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"EnviarArquivoXMLMDFe", kEnviarArquivoXMLMDFeParams, 1, &::keldo::WSCargas::info::RetornoOfstring2},
    {"ConsultaStatusMDFePorChaveCTe", kConsultaStatusMDFePorChaveCTeParams, 1, &::keldo::WSMDFe::info::RetornoOfStatusMDFeCgwIm_SdB2},
    {"SolicitarEmissaoMDFe", kSolicitarEmissaoMDFeParams, 1, &::keldo::WSMDFe::info::RetornoOfProtocoloMDFeManualUBGeyIFJ2},
    {"BuscarMDFesPorMDFeManual", kBuscarMDFesPorMDFeManualParams, 4, &::keldo::WSMDFe::info::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2},
    {"EnviarMDFeAquaviario", kEnviarMDFeAquaviarioParams, 1, &::keldo::WSCargas::info::RetornoOfboolean2},
    {"AtualizarSituacaoMDFeAquaviario", kAtualizarSituacaoMDFeAquaviarioParams, 6, &::keldo::WSCargas::info::RetornoOfboolean2},
};

// Per-parameter registrations, keyed by the zero-based index into kMethods and by parameter name.
// For example, 0 is BuscarMDFes and 10 is AtualizarSituacaoMDFeAquaviario. Only string,
// enumeration, stream and contract parameters appear; the int parameters and dataEvento have no
// entry. Enumerations and contracts name their namespace with NsKind::DataContract. Strings use
// NsKind::None with an empty namespace, and arquivo alone uses NsKind::Message.
const ::keldo::fiscal::ParamRegistration kParamRegistrations[] = {
    {0, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {1, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {2, "dataInicial", NsKind::None, "", "", 4},
    {2, "dataFinal", NsKind::None, "", "", 4},
    {2, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {3, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {4, "chaveCTe", NsKind::None, "", "", 4},
    {5, "arquivo", NsKind::Message, "", "", 0},
    {6, "chaveCTe", NsKind::None, "", "", 4},
    {7, "mdfeManual", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.MDFe", "", 4},
    {8, "tipoDocumentoRetorno", NsKind::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {9, "mdfeAquaviario", NsKind::DataContract, "Dominio.ObjetosDeValor.WebService.MDFe", "", 4},
    {10, "chaveMDFe", NsKind::None, "", "", 4},
    {10, "statusMDFe", NsKind::DataContract, "Dominio.Enumeradores", "", 0},
    {10, "protocolo", NsKind::None, "", "", 4},
    {10, "mensagemRetornoSefaz", NsKind::None, "", "", 4},
    {10, "motivo", NsKind::None, "", "", 4},
};
}  // namespace

// The count 11 must stay equal to the number of entries in kMethods, or the runtime would read the
// method table with the wrong length.
const ::keldo::InterfaceTypeInfo IMDFeInfo{"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", kMethods, 11};

// Converts the static array to a span, so no copy is made and the span stays valid for the whole
// run.
std::span<const ::keldo::fiscal::ParamRegistration> IMDFeParamRegistrations() { return kParamRegistrations; }

}  // namespace keldo::WSMDFe
