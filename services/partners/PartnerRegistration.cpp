#include "services/partners/PartnerRegistration.h"

#include "platform/soap/Annotation.h"

namespace keldo::partners {

namespace {
std::string NamespaceOf(std::uint8_t ns, std::span<const std::string> namespaces) {
  return ns < namespaces.size() ? namespaces[ns] : std::string();
}
}  // namespace

void RunTypeRows(std::span<const TypeRow> rows, std::span<const std::string> namespaces,
                 TRemotableTypeRegistry& registry) {
  for (const TypeRow& row : rows) {
    switch (row.kind) {
      case TypeRow::Kind::Class:
        registry.RegisterXSClass(*row.type, NamespaceOf(row.ns, namespaces), row.name, row.external);
        break;
      case TypeRow::Kind::Info:
        registry.RegisterXSInfo(*row.type, NamespaceOf(row.ns, namespaces), row.name, row.external);
        break;
      case TypeRow::Kind::ItemName:
        registry.RegisterExternalPropName(*row.type, row.name, MakeAnnotation("ArrayItemName", row.external));
        break;
    }
  }
}

void RunOperationRows(const InterfaceTypeInfo& info, std::span<const OperationRow> operations,
                      std::span<const ParamRow> params, std::span<const std::string> namespaces,
                      TInvokableClassRegistry& registry) {
  for (const OperationRow& op : operations) {
    registry.RegisterMethodInfo(info, op.method, "", MakeAnnotation("ReturnName", op.return_name), op.options);
    for (const ParamRow& param : params) {
      if (std::string_view(param.method) != op.method) continue;
      const std::string ns = NamespaceOf(param.ns, namespaces);
      registry.RegisterParamInfo(info, op.method, param.param, "",
                                 MakeAnnotation("Namespace", ns, "ArrayItemName", param.item), param.options);
    }
  }
}

void RegisterBinding(const InterfaceTypeInfo& info, const Binding& binding, TInvokableClassRegistry& registry) {
  registry.RegisterInterface(info, binding.ns, binding.encoding, "", "");
  registry.RegisterDefaultSOAPAction(info, binding.soap_action);
  if (binding.document) registry.RegisterInvokeOptions(info, ioDocument);
}

PartnerNamespaces& PartnerNamespaceSettings() {
  static PartnerNamespaces settings;
  return settings;
}

const TypeInfo kXMLDocumentTypeInfo{"IXMLDocument", TypeKind::Scalar};

std::vector<const PropertyInfo*> AllProperties(const TypeInfo& cls) {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* level = &cls; level; level = level->parent) chain.push_back(level);
  std::vector<const PropertyInfo*> out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (std::size_t i = 0; i < (*it)->property_count; ++i) out.push_back(&(*it)->properties[i]);
  return out;
}

}  // namespace keldo::partners
