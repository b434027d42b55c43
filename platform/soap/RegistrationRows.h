// The registry calls that the service clients keep as rows of data: one
// type registration per row, the binding of an interface, and the method and
// parameter informations of an interface whose parameter rows are grouped by
// method slot. Each client resolves its rows' namespaces its own way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/soap/Annotation.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeInfo.h"
#include "platform/soap/TypeRegistry.h"

namespace keldo {

// Class: RegisterXSClass(type, ns, name, external). Info: RegisterXSInfo for
// an array or an enumeration. ItemName: RegisterExternalPropName(type, name,
// [ArrayItemName="external"]); the namespace is not used.
enum class TypeRowKind : std::uint8_t { Class, Info, ItemName };

void RegisterTypeRow(TRemotableTypeRegistry& registry, TypeRowKind kind, const TypeInfo& type,
                     std::string_view ns, const char* name, const char* external);

// The binding of an interface: its namespace and encoding, its default
// SOAPAction, and document style when asked.
struct Binding {
  std::string ns;
  std::string encoding;
  std::string soap_action;  // "%operationName%" stands for the operation
  bool document = false;    // ioDocument; else the runtime's rpc default
};
void RegisterBinding(const InterfaceTypeInfo& info, const Binding& binding, TInvokableClassRegistry& registry);

// Per method slot: its method information ([ReturnName="<name>Result"],
// optional and nillable), the parameter informations of the rows of that
// slot ([Namespace=namespace_of(row), ArrayItemName=row.item]) and that of
// its result in `reply_ns`. The rows are sorted by slot; a row carries
// `slot`, `name`, `item` and `options`.
template <class Row, class NamespaceOf>
void RegisterSlotOperations(const InterfaceTypeInfo& info, std::span<const Row> params,
                            std::string_view reply_ns, NamespaceOf namespace_of,
                            TInvokableClassRegistry& registry) {
  const std::string reply_annotation = MakeAnnotation("Namespace", reply_ns);
  std::size_t next = 0;
  for (std::size_t slot = 0; slot < info.method_count; ++slot) {
    const std::string name = info.methods[slot].name;
    const std::string result = name + "Result";
    registry.RegisterMethodInfo(info, name, "", MakeAnnotation("ReturnName", result), eoOptional | eoNillable);
    for (; next < params.size() && params[next].slot == slot; ++next) {
      const Row& param = params[next];
      registry.RegisterParamInfo(info, name, param.name, "",
                                 MakeAnnotation("Namespace", namespace_of(param), "ArrayItemName", param.item),
                                 param.options);
    }
    registry.RegisterParamInfo(info, name, result, "", reply_annotation, eoNillable);
  }
}

}  // namespace keldo
