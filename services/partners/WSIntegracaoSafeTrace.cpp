/*
 * Describes the meat-traceability interface to the SOAP runtime and registers it behind a start-up
 * counter. The parameter and method tables build LeitorCarnesWSInfo, which
 * RegisterWSIntegracaoSafeTraceInto binds to the configured namespace. Register enters the counter
 * and binds only when Enter() returns true; Finalize leaves it.
 */
#include "services/partners/WSIntegracaoSafeTrace.h"

#include <iterator>

#include "platform/soap/Namespaces.h"
#include "platform/soap/StartUpCounter.h"
#include "services/partners/PartnerRegistration.h"
#include "services/partners/PartnerUnits.h"

namespace keldo::WSIntegracaoSafeTrace {

namespace {
// Names and order follow the parameters of LeitorCarnesWS::xml.
const ParamTypeInfo kXmlParams[] = {
    {"xml", &builtin::kString}, {"codigoEmpresa", &builtin::kString}, {"senha", &builtin::kString}};
const MethodTypeInfo kMethods[] = {{"xml", kXmlParams, std::size(kXmlParams), &builtin::kString}};
StartUpCounter counter;
}  // namespace

const InterfaceTypeInfo LeitorCarnesWSInfo{"LeitorCarnesWS", "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", kMethods,
                                           std::size(kMethods)};

void RegisterWSIntegracaoSafeTraceInto(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry&) {
  // The namespace is the meat-traceability setting plus a trailing slash, and no SOAPAction
  // template is given.
  RegisterBinding(LeitorCarnesWSInfo, {ServiceNamespaceSettings().meat_traceability + "/", "UTF-8", "", true},
                  interfaces);
}

void RegisterWSIntegracaoSafeTrace() {
  if (counter.Enter()) RegisterWSIntegracaoSafeTraceInto(InvRegistry(), RemTypeRegistry());
}
void FinalizeWSIntegracaoSafeTrace() { counter.Leave(); }
int WSIntegracaoSafeTraceInitCounter() { return counter.Value(); }

}  // namespace keldo::WSIntegracaoSafeTrace
