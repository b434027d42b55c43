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
  for (const TypeRow& row : rows)
    RegisterTypeRow(registry, row.kind, *row.type, NamespaceOf(row.ns, namespaces), row.name, row.external);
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

const TypeInfo kXMLDocumentTypeInfo{"IXMLDocument", TypeKind::Scalar};

}  // namespace keldo::partners
