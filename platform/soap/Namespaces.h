// The namespace settings of the service clients: the scheme and host parts
// of their namespaces (the default service namespace, target namespace of
// the interfaces, ends in "/"; the data-contract and serialization bases;
// the partner services' namespaces), and the customer firm's name that
// ends the CLR namespace of the freight-load service's customer REST types.
// They are settings, read when a client registers, so a caller that changes
// them does so before the library's start-up registers anything; the
// plug-ins' start-up hands down those of their settings file (section
// [services], the keys below).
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
  std::string customer_firm = "Cliente";
};

ServiceNamespaces& ServiceNamespaceSettings();

// What a setting may hold. Every namespace is a scheme and a host, never a
// path: the service namespace ends in "/" (names follow it directly), a
// base has no final "/" (paths follow it). The firm's name is one segment of
// a CLR namespace: letters, digits and "_", not starting with a digit.
enum class NamespaceForm { SchemeHostSlash, SchemeHost, ClrSegment };

// One setting: its key, where it goes, and its form.
struct NamespaceSetting {
  const char* key;
  std::string ServiceNamespaces::*field;
  NamespaceForm form;
};
std::span<const NamespaceSetting> NamespaceSettings();

// What a value that is not of the form is, in the session's language
// ("is not a namespace of the form scheme://host[:port] ..."), for a caller
// that words its messages so; SetNamespaceSetting's own are English.
std::string NamespaceFormText(NamespaceForm form);

// Sets the value of a key of NamespaceSettings(), the key matched without
// regard to case; false for another key. A value not of the key's form
// raises Exception naming the key (not the value). A host is dot-separated
// labels of letters, digits and "-" (none empty, none starting or ending in
// "-"), a port 0 to 65535.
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
