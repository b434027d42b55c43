// Namespace settings and the namespaces made from them.
#include "platform/soap/Namespaces.h"

#include <array>

#include "platform/rtl/Exceptions.h"

namespace keldo {

namespace {

constexpr std::array<NamespaceSetting, 6> kSettings = {{
    {"service_namespace", &ServiceNamespaces::service, true},
    {"data_contract_base", &ServiceNamespaces::data_contract_base, false},
    {"serialization_base", &ServiceNamespaces::serialization_base, false},
    {"trip_programming_namespace", &ServiceNamespaces::trip_programming, false},
    {"freight_payment_namespace", &ServiceNamespaces::freight_payment, false},
    {"meat_traceability_namespace", &ServiceNamespaces::meat_traceability, false},
}};

bool Alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// scheme "://" host [":" port] [path], the path of URI characters only: no
// blanks, quotes, angle brackets, query or fragment.
bool IsNamespaceBase(std::string_view value) {
  size_t i = 0;
  if (value.empty() || !Alpha(value[0])) return false;
  while (i < value.size() && (Alpha(value[i]) || Digit(value[i]) || value[i] == '+' || value[i] == '-' || value[i] == '.')) ++i;
  if (value.substr(i, 3) != "://") return false;
  i += 3;
  const size_t host = i;
  while (i < value.size() && (Alpha(value[i]) || Digit(value[i]) || value[i] == '-' || value[i] == '.')) ++i;
  if (i == host || value[host] == '.' || value[host] == '-') return false;
  if (i < value.size() && value[i] == ':') {
    const size_t port = ++i;
    while (i < value.size() && Digit(value[i])) ++i;
    if (i == port || i - port > 5) return false;
  }
  if (i < value.size() && value[i] != '/') return false;
  for (; i < value.size(); ++i) {
    const char c = value[i];
    const bool allowed = Alpha(c) || Digit(c) || std::string_view("-._~/:@!$&'()*+,;=%").find(c) != std::string_view::npos;
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

ServiceNamespaces& ServiceNamespaceSettings() {
  static ServiceNamespaces settings;
  return settings;
}

std::span<const NamespaceSetting> NamespaceSettings() { return kSettings; }

bool SetNamespaceSetting(ServiceNamespaces& namespaces, std::string_view key, std::string_view value) {
  for (const NamespaceSetting& setting : kSettings) {
    if (key != setting.key) continue;
    const bool slash = !value.empty() && value.back() == '/';
    if (!IsNamespaceBase(value) || slash != setting.final_slash) {
      throw Exception(std::string(setting.key) + " is not a namespace of the form scheme://host[:port][/path]" +
                      (setting.final_slash ? " ending in \"/\"" : " without a final \"/\""));
    }
    namespaces.*setting.field = std::string(value);
    return true;
  }
  return false;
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
