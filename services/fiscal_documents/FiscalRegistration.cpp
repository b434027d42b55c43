/*
 * Turns the registration rows into registry calls. RowNamespace resolves each row's namespace.
 * RunTypeRegistrations feeds type rows to the remotable-type registry in table order.
 * RegisterServiceInterface registers a binding and then the operations' parameter information.
 */
#include "services/fiscal_documents/FiscalRegistration.h"

#include "platform/soap/Namespaces.h"
#include "platform/soap/TypeRegistry.h"
#include "services/freight_loads/WSCargas_Registration.h"

namespace keldo::fiscal {

// clr is read only for DataContract; the other kinds ignore it.
std::string RowNamespace(NsKind kind, const char* clr) {
  switch (kind) {
    case NsKind::DataContract: return DataContractNamespace(clr);
    case NsKind::SerializationArrays: return SerializationArraysNamespace();
    case NsKind::Message: return SerializationMessageNamespace();
    case NsKind::None: break;
  }
  // NsKind::None, and any value outside the enumeration, yields an empty namespace.
  return {};
}

void RunTypeRegistrations(std::span<const TypeRegistration> rows) {
  TRemotableTypeRegistry& registry = RemTypeRegistry();
  for (const TypeRegistration& row : rows)
    RegisterTypeRow(registry, row.kind, *row.type, RowNamespace(row.ns_kind, row.clr), row.name, row.external);
}

void RegisterServiceInterface(const InterfaceTypeInfo& info, const char* action_prefix,
                              std::span<const ParamRegistration> params) {
  TInvokableClassRegistry& registry = InvRegistry();
  const std::string service_ns = ServiceNamespaceSettings().service;
  // The service namespace is read on each call. With action_prefix "ICTe/", the action template is
  // that namespace followed by "ICTe/%operationName%". The binding is registered before the
  // operations.
  RegisterBinding(info, {service_ns, "utf-8", service_ns + action_prefix + "%operationName%", true}, registry);
  // The reply namespace is a data-contract namespace built from the WSCargas reply constant. Each
  // parameter's namespace goes through the same RowNamespace as the type rows.
  RegisterSlotOperations(
      info, params, DataContractNamespace(WSCargas::kReplyNamespace),
      [](const ParamRegistration& param) { return RowNamespace(param.ns_kind, param.clr); }, registry);
}

}  // namespace keldo::fiscal
