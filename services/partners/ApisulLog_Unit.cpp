// Start-up of the trip risk-monitoring client: ISMP's binding, its operation
// and parameter records, then its list types, classes and item names.
#include <string>
#include <vector>

#include "platform/soap/Namespaces.h"
#include "platform/soap/StartUpCounter.h"
#include "services/partners/ApisulLog.h"
#include "services/partners/PartnerUnits.h"

namespace keldo::ApisulLog {

namespace {
StartUpCounter counter;

std::vector<std::string> Namespaces() {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < kApisulLogClrNamespaceCount; ++i)
    out.push_back(DataContractNamespace(kApisulLogClrNamespaces[i]));
  return out;
}
}  // namespace

void RegisterApisulLogInto(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types) {
  const std::string service = ServiceNamespaceSettings().service;
  RegisterBinding(ISMPInfo, {service, "utf-8", service + "ISMP/%operationName%", true}, interfaces);
  const std::vector<std::string> namespaces = Namespaces();
  partners::RunOperationRows(ISMPInfo, ISMPOperationRows(), ISMPParamRows(), namespaces, interfaces);
  partners::RunTypeRows(ApisulLogTypeRows(), namespaces, types);
}

void RegisterApisulLog() {
  if (counter.Enter()) RegisterApisulLogInto(InvRegistry(), RemTypeRegistry());
}
void FinalizeApisulLog() { counter.Leave(); }
int ApisulLogInitCounter() { return counter.Value(); }

}  // namespace keldo::ApisulLog
