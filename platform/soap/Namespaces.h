// The namespace settings of the service clients: the default service
// namespace (target namespace of the interfaces, ends in "/"), the
// data-contract namespace base and the serialization namespace base. They
// are settings, read when a client registers, so a caller that changes them
// does so before the library's start-up registers anything.
#pragma once

#include <string>
#include <string_view>

namespace keldo {

struct ServiceNamespaces {
  std::string service = "http://tempuri.org/";
  std::string data_contract_base = "http://schemas.datacontract.org";
  std::string serialization_base = "http://schemas.microsoft.com";
};

ServiceNamespaces& ServiceNamespaceSettings();

// base + "/2004/07/" + the CLR namespace, which stays literal.
std::string DataContractNamespace(std::string_view clr_namespace);
// serialization base + "/2003/10/Serialization/Arrays".
std::string SerializationArraysNamespace();
// serialization base + "/Message", the namespace of a streamed message body.
std::string SerializationMessageNamespace();
// The XML Schema namespace of the built-in scalars.
inline constexpr const char* kXmlSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

}  // namespace keldo
