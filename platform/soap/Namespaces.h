// The namespace settings of the service clients: the scheme and host parts
// of their namespaces (the default service namespace, target namespace of
// the interfaces, ends in "/"; the data-contract and serialization bases;
// the partner services' namespaces). They are settings, read when a client
// registers, so a caller that changes them does so before the library's
// start-up registers anything; the plug-ins' start-up hands down those of
// their settings file (section [services], the keys below).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace keldo {

struct ServiceNamespaces {
  std::string service = "http://tempuri.org/";
  std::string data_contract_base = "http://schemas.datacontract.org";
  std::string serialization_base = "http://schemas.microsoft.com";
  std::string trip_programming = "http://sivira.example.com";
  std::string freight_payment = "http://freight-payment.example.com";
  std::string meat_traceability = "http://meat-trace.example.com";
};

ServiceNamespaces& ServiceNamespaceSettings();

// One namespace setting: its key, where it goes, and whether it ends in "/"
// (the service namespace, which names follow directly) or must not (a base
// that paths follow).
struct NamespaceSetting {
  const char* key;
  std::string ServiceNamespaces::*field;
  bool final_slash;
};
std::span<const NamespaceSetting> NamespaceSettings();

// Sets the namespace of a key of NamespaceSettings(); false for another key.
// A value that is no "scheme://host[:port][/path]", or breaks the key's rule
// for the final "/", raises Exception naming the key (not the value).
bool SetNamespaceSetting(ServiceNamespaces& namespaces, std::string_view key, std::string_view value);

// base + "/2004/07/" + the CLR namespace, which stays literal.
std::string DataContractNamespace(std::string_view clr_namespace);
// serialization base + "/2003/10/Serialization/Arrays".
std::string SerializationArraysNamespace();
// serialization base + "/Message", the namespace of a streamed message body.
std::string SerializationMessageNamespace();
// The XML Schema namespace of the built-in scalars.
inline constexpr const char* kXmlSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

}  // namespace keldo
