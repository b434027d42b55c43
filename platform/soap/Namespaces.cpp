// Namespace settings and the namespaces made from them.
#include "platform/soap/Namespaces.h"

namespace keldo {

ServiceNamespaces& ServiceNamespaceSettings() {
  static ServiceNamespaces settings;
  return settings;
}

std::string DataContractNamespace(std::string_view clr_namespace) {
  std::string ns = ServiceNamespaceSettings().data_contract_base;
  ns += "/2004/07/";
  ns += clr_namespace;
  return ns;
}

std::string SerializationArraysNamespace() {
  return ServiceNamespaceSettings().serialization_base + "/2003/10/Serialization/Arrays";
}

std::string SerializationMessageNamespace() { return ServiceNamespaceSettings().serialization_base + "/Message"; }

}  // namespace keldo
