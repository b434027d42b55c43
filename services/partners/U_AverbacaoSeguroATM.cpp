/*
 * Describes the endorsement interface's seven operations to the invocation registry and registers
 * its binding. Each parameter table lists one operation's arguments by name and type. kMethods
 * ties every operation to its table and its string result, in the order of the header's slots, and
 * ATMWebSvrPortTypeInfo wraps kMethods under the interface's name and identifier.
 * RegisterU_AverbacaoSeguroATM passes that descriptor, with the rpc namespace, encoding and action
 * template, to the process-wide registries. A start-up counter guards the registration, and
 * FinalizeU_AverbacaoSeguroATM steps that counter back.
 */
#include "services/partners/U_AverbacaoSeguroATM.h"

#include <iterator>

#include "platform/soap/StartUpCounter.h"
#include "services/partners/PartnerRegistration.h"
#include "services/partners/PartnerUnits.h"

namespace keldo::U_AverbacaoSeguroATM {

namespace {
// listaErros takes only the three credentials that open every operation.
const ParamTypeInfo klistaErrosParams[] = {
    {"usuario", &builtin::kString},
    {"senha", &builtin::kString},
    {"codatm", &builtin::kString},
};
// Shared by averbaCTe and averbaCTe20, which send the same four strings with the document XML
// last.
const ParamTypeInfo kaverbaCTeParams[] = {
    {"usuario", &builtin::kString},
    {"senha", &builtin::kString},
    {"codatm", &builtin::kString},
    {"xmlCTe", &builtin::kString},
};
// Shared by averbaNFe and averbaNFe20. It has the same shape as the CTe list, with xmlNFe in place
// of xmlCTe.
const ParamTypeInfo kaverbaNFeParams[] = {
    {"usuario", &builtin::kString},
    {"senha", &builtin::kString},
    {"codatm", &builtin::kString},
    {"xmlNFe", &builtin::kString},
};
// averbaATM's 49 arguments, in the order of the header's declaration: the three credentials, then
// 46 shipment fields. Each one is typed string, including values, dates and yes/no fields, so
// callers pass them already formatted as text.
const ParamTypeInfo kaverbaATMParams[] = {
    {"usuario", &builtin::kString},
    {"senha", &builtin::kString},
    {"codatm", &builtin::kString},
    {"Serie", &builtin::kString},
    {"Numero", &builtin::kString},
    {"UFOrigem", &builtin::kString},
    {"UFDestino", &builtin::kString},
    {"Urbano", &builtin::kString},
    {"TipoMercadoria", &builtin::kString},
    {"ValorMercadoria", &builtin::kString},
    {"Placa", &builtin::kString},
    {"CodigoLiberacao", &builtin::kString},
    {"CPFMotorista", &builtin::kString},
    {"CNPJEmissor", &builtin::kString},
    {"OCD", &builtin::kString},
    {"IC", &builtin::kString},
    {"RI", &builtin::kString},
    {"TranspProprio", &builtin::kString},
    {"DataEmissao", &builtin::kString},
    {"TipoDocto", &builtin::kString},
    {"TipoTransporte", &builtin::kString},
    {"TipoMovimento", &builtin::kString},
    {"TaxaRCFDC", &builtin::kString},
    {"PercursoComplementar", &builtin::kString},
    {"PercursoComplementarTransporte", &builtin::kString},
    {"PercursoComplementarUFOrigem", &builtin::kString},
    {"PercursoComplementarUFDestino", &builtin::kString},
    {"RGMotorista", &builtin::kString},
    {"Ramo", &builtin::kString},
    {"Filial", &builtin::kString},
    {"Rastreado", &builtin::kString},
    {"Escolta", &builtin::kString},
    {"Observacoes", &builtin::kString},
    {"ValorContainner", &builtin::kString},
    {"ValorAcessorios", &builtin::kString},
    {"MeiosProprios", &builtin::kString},
    {"DataEmbarque", &builtin::kString},
    {"ValorFrete", &builtin::kString},
    {"ValorDespesas", &builtin::kString},
    {"ValorImpostos", &builtin::kString},
    {"ValorLucrosEsperados", &builtin::kString},
    {"ValorAvarias", &builtin::kString},
    {"CodigoDaMercadoria", &builtin::kString},
    {"HoraEmbarque", &builtin::kString},
    {"CEPOrigem", &builtin::kString},
    {"CEPDestino", &builtin::kString},
    {"CNPJDDR", &builtin::kString},
    {"MercadoriaNova", &builtin::kString},
    {"TipoDeViagem", &builtin::kString},
};
// AddBackMail takes the credentials, then seven mail fields ending with chave and chaveresp.
const ParamTypeInfo kAddBackMailParams[] = {
    {"usuario", &builtin::kString},
    {"senha", &builtin::kString},
    {"codatm", &builtin::kString},
    {"aplicacao", &builtin::kString},
    {"assunto", &builtin::kString},
    {"remetentes", &builtin::kString},
    {"destinatarios", &builtin::kString},
    {"corpo", &builtin::kString},
    {"chave", &builtin::kString},
    {"chaveresp", &builtin::kString},
};
// One entry per header slot, in slot order: averbaCTe is slot 0 and AddBackMail slot 6. std::size
// takes each parameter count from its table, so editing a list updates its count.
const MethodTypeInfo kMethods[] = {
    {"averbaCTe", kaverbaCTeParams, std::size(kaverbaCTeParams), &builtin::kString},
    {"averbaCTe20", kaverbaCTeParams, std::size(kaverbaCTeParams), &builtin::kString},
    {"averbaNFe", kaverbaNFeParams, std::size(kaverbaNFeParams), &builtin::kString},
    {"averbaNFe20", kaverbaNFeParams, std::size(kaverbaNFeParams), &builtin::kString},
    {"averbaATM", kaverbaATMParams, std::size(kaverbaATMParams), &builtin::kString},
    {"listaErros", klistaErrosParams, std::size(klistaErrosParams), &builtin::kString},
    {"AddBackMail", kAddBackMailParams, std::size(kAddBackMailParams), &builtin::kString},
};
// Counts start-up and shut-down calls for this unit. Registration runs only on a call where Enter
// returns true.
StartUpCounter counter;
}  // namespace

// The interface's name, identifier string and the seven-entry method table, as RegisterBinding
// receives them.
const InterfaceTypeInfo ATMWebSvrPortTypeInfo{"ATMWebSvrPortType", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", kMethods,
                                              std::size(kMethods)};

// Registers only the interface binding. This unit declares no complex types, so the remotable-type
// registry is received but not touched.
void RegisterU_AverbacaoSeguroATMInto(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry&) {
  // Binds with the namespace urn:ATMWebSvr and ISO-8859-1 encoding. The action is the namespace, a
  // '#' and the operation name in place of %operationName%, for example urn:ATMWebSvr#listaErros.
  RegisterBinding(ATMWebSvrPortTypeInfo, {"urn:ATMWebSvr", "ISO-8859-1", "urn:ATMWebSvr#%operationName%", false},
                  interfaces);
}

void RegisterU_AverbacaoSeguroATM() {
  // Uses the process-wide registries. A call for which Enter returns false registers nothing.
  if (counter.Enter()) RegisterU_AverbacaoSeguroATMInto(InvRegistry(), RemTypeRegistry());
}
// Only steps the counter back; nothing is taken out of the registries here.
void FinalizeU_AverbacaoSeguroATM() { counter.Leave(); }
// Reports the counter's current value.
int U_AverbacaoSeguroATMInitCounter() { return counter.Value(); }

}  // namespace keldo::U_AverbacaoSeguroATM
