/*
 * Describes the routing interface's three operations and registers its binding, using a namespace
 * read from the service settings at registration. Each parameter table lists one operation's
 * string arguments, and kMethods orders the operations as the header's slots. Registration runs
 * only when the start-up counter allows it.
 */
#include "services/partners/U_RoterizacaoVisilogWS.h"

#include <iterator>

#include "platform/soap/Namespaces.h"
#include "platform/soap/StartUpCounter.h"
#include "services/partners/PartnerRegistration.h"
#include "services/partners/PartnerUnits.h"

namespace keldo::U_RoterizacaoVisilogWS {

namespace {
const ParamTypeInfo kGetRotasParams[] = {{"SeacAut", &builtin::kString}, {"Lote", &builtin::kString},
                                         {"status", &builtin::kString},  {"codRota", &builtin::kString},
                                         {"date", &builtin::kString}};
const ParamTypeInfo kDeletePedidosLoteParams[] = {
    {"SeacAut", &builtin::kString}, {"Lote", &builtin::kString}, {"Justificativa", &builtin::kString}};
// getRotasPer replaces getRotas's single date with the pair dateI and dateF; its other four
// arguments are the same.
const ParamTypeInfo kGetRotasPerParams[] = {{"SeacAut", &builtin::kString}, {"Lote", &builtin::kString},
                                            {"status", &builtin::kString},  {"codRota", &builtin::kString},
                                            {"dateI", &builtin::kString},   {"dateF", &builtin::kString}};
const MethodTypeInfo kMethods[] = {
    {"getRotas", kGetRotasParams, std::size(kGetRotasParams), &builtin::kString},
    {"deletePedidosLote", kDeletePedidosLoteParams, std::size(kDeletePedidosLoteParams), &builtin::kString},
    {"getRotasPer", kGetRotasPerParams, std::size(kGetRotasPerParams), &builtin::kString},
};
StartUpCounter counter;
}  // namespace

const InterfaceTypeInfo VisiLog_Rotas_PRO_WSSoapInfo{
    "VisiLog_Rotas_PRO_WSSoap", "{9077118E-58D1-808B-0617-66BCB229FBDB}", kMethods, std::size(kMethods)};

void RegisterU_RoterizacaoVisilogWSInto(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry&) {
  // Read on every registration. For example, a namespace N gives the binding N and the action
  // NgetRotas for getRotas.
  const std::string ns = ServiceNamespaceSettings().service;
  // The operation name follows the namespace directly, without a separator.
  RegisterBinding(VisiLog_Rotas_PRO_WSSoapInfo, {ns, "utf-8", ns + "%operationName%", true}, interfaces);
}

void RegisterU_RoterizacaoVisilogWS() {
  if (counter.Enter()) RegisterU_RoterizacaoVisilogWSInto(InvRegistry(), RemTypeRegistry());
}
// Steps the counter back only; the binding stays in the registry.
void FinalizeU_RoterizacaoVisilogWS() { counter.Leave(); }
int U_RoterizacaoVisilogWSInitCounter() { return counter.Value(); }

}  // namespace keldo::U_RoterizacaoVisilogWS
