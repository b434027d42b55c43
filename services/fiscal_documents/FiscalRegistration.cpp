#include "services/fiscal_documents/FiscalRegistration.h"

#include "platform/soap/Annotation.h"
#include "platform/soap/Namespaces.h"
#include "platform/soap/TypeRegistry.h"

namespace keldo::fiscal {

namespace {
constexpr const char* kReplyNamespace = "ZOV.WebService";
}  // namespace

std::string SerializationMessageNamespace() {
  return ServiceNamespaceSettings().serialization_base + "/Message";
}

std::string RowNamespace(NsKind kind, const char* clr) {
  switch (kind) {
    case NsKind::DataContract: return DataContractNamespace(clr);
    case NsKind::SerializationArrays: return SerializationArraysNamespace();
    case NsKind::Message: return SerializationMessageNamespace();
    case NsKind::None: break;
  }
  return {};
}

void RunTypeRegistrations(std::span<const TypeRegistration> rows) {
  TRemotableTypeRegistry& registry = RemTypeRegistry();
  for (const TypeRegistration& row : rows) {
    switch (row.kind) {
      case TypeRegistration::Kind::Class:
        registry.RegisterXSClass(*row.type, RowNamespace(row.ns_kind, row.clr), row.name, row.external);
        break;
      case TypeRegistration::Kind::Info:
        registry.RegisterXSInfo(*row.type, RowNamespace(row.ns_kind, row.clr), row.name, row.external);
        break;
      case TypeRegistration::Kind::ItemName:
        registry.RegisterExternalPropName(*row.type, row.name, MakeAnnotation("ArrayItemName", row.external));
        break;
    }
  }
}

void RegisterServiceInterface(const InterfaceTypeInfo& info, const char* action_prefix,
                              std::span<const ParamRegistration> params) {
  TInvokableClassRegistry& registry = InvRegistry();
  const std::string service_ns = ServiceNamespaceSettings().service;
  registry.RegisterInterface(info, service_ns, "utf-8", "", "");
  registry.RegisterDefaultSOAPAction(info, service_ns + action_prefix + "%operationName%");
  registry.RegisterInvokeOptions(info, ioDocument);

  const std::string reply_annotation = MakeAnnotation("Namespace", DataContractNamespace(kReplyNamespace));
  std::size_t next = 0;
  for (std::size_t slot = 0; slot < info.method_count; ++slot) {
    const std::string name = info.methods[slot].name;
    const std::string result = name + "Result";
    registry.RegisterMethodInfo(info, name, "", MakeAnnotation("ReturnName", result), eoOptional | eoNillable);
    for (; next < params.size() && params[next].slot == slot; ++next) {
      const ParamRegistration& param = params[next];
      registry.RegisterParamInfo(
          info, name, param.name, "",
          MakeAnnotation("Namespace", RowNamespace(param.ns_kind, param.clr), "ArrayItemName", param.item),
          param.options);
    }
    registry.RegisterParamInfo(info, name, result, "", reply_annotation, eoNillable);
  }
}

}  // namespace keldo::fiscal
