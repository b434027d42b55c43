/*
 * Maps registration table rows onto registry calls: a type row by its kind, and a binding as an
 * interface with its SOAPAction pattern and document option.
 */
#include "platform/soap/RegistrationRows.h"

namespace keldo {

void RegisterTypeRow(TRemotableTypeRegistry& registry, TypeRowKind kind, const TypeInfo& type,
                     std::string_view ns, const char* name, const char* external) {
  switch (kind) {
    case TypeRowKind::Class:
      registry.RegisterXSClass(type, ns, name, external);
      break;
    case TypeRowKind::Info:
      registry.RegisterXSInfo(type, ns, name, external);
      break;
    case TypeRowKind::ItemName:
      // The external text becomes the ArrayItemName annotation, and an empty one gives no
      // annotation.
      registry.RegisterExternalPropName(type, name, MakeAnnotation("ArrayItemName", external));
      break;
  }
}

void RegisterBinding(const InterfaceTypeInfo& info, const Binding& binding, TInvokableClassRegistry& registry) {
  // Must come first, because the two later calls are dropped for an interface without an entry.
  registry.RegisterInterface(info, binding.ns, binding.encoding, "", "");
  registry.RegisterDefaultSOAPAction(info, binding.soap_action);
  if (binding.document) registry.RegisterInvokeOptions(info, ioDocument);
}

}  // namespace keldo
