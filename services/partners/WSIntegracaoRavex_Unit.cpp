// Start-up of the trip-programming client: the SOAP binding and the two
// plain-HTTP variants (rpc, no SOAPAction), then the types, all in the
// service's own namespace. No operation records: none is needed.
#include <string>

#include "platform/soap/Namespaces.h"
#include "platform/soap/StartUpCounter.h"
#include "services/partners/PartnerUnits.h"
#include "services/partners/WSIntegracaoRavex.h"

namespace keldo::WSIntegracaoRavex {

namespace {
StartUpCounter counter;
}  // namespace

void RegisterWSIntegracaoRavexInto(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types) {
  const std::string ns = ServiceNamespaceSettings().trip_programming + "/sivirafull/Service.asmx";
  RegisterBinding(SiviraFullWebServiceSoapInfo, {ns, "utf-8", ns + "/%operationName%", true}, interfaces);
  RegisterBinding(SiviraFullWebServiceHttpGetInfo, {ns, "utf-8", "", false}, interfaces);
  RegisterBinding(SiviraFullWebServiceHttpPostInfo, {ns, "utf-8", "", false}, interfaces);
  const std::string namespaces[] = {ns};
  partners::RunTypeRows(WSIntegracaoRavexTypeRows(), namespaces, types);
}

void RegisterWSIntegracaoRavex() {
  if (counter.Enter()) RegisterWSIntegracaoRavexInto(InvRegistry(), RemTypeRegistry());
}
void FinalizeWSIntegracaoRavex() { counter.Leave(); }
int WSIntegracaoRavexInitCounter() { return counter.Value(); }

}  // namespace keldo::WSIntegracaoRavex
