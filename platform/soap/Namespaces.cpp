// Namespace settings and the namespaces made from them.
#include "platform/soap/Namespaces.h"

#include <array>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// One row per settings key, in the order NamespaceSettings exposes them. Each row holds the key,
// the member pointer SetNamespaceSetting writes through, and the form the value must have.
constexpr std::array<NamespaceSetting, 7> kSettings = {{
    {"service_namespace", &ServiceNamespaces::service, NamespaceForm::SchemeHostSlash},
    {"data_contract_base", &ServiceNamespaces::data_contract_base, NamespaceForm::SchemeHost},
    {"serialization_base", &ServiceNamespaces::serialization_base, NamespaceForm::SchemeHost},
    {"trip_programming_namespace", &ServiceNamespaces::trip_programming, NamespaceForm::SchemeHost},
    {"freight_payment_namespace", &ServiceNamespaces::freight_payment, NamespaceForm::SchemeHost},
    {"meat_traceability_namespace", &ServiceNamespaces::meat_traceability, NamespaceForm::SchemeHost},
    {"customer_firm", &ServiceNamespaces::customer_firm, NamespaceForm::ClrSegment},
}};

bool Alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// A scheme starts with a letter and continues with letters, digits, "+", "-" or ".". So "http"
// passes, while "1http" and the empty text fail.
bool IsScheme(std::string_view text) {
  if (text.empty() || !Alpha(text[0])) return false;
  for (char c : text) {
    if (!Alpha(c) && !Digit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// A host name or an IPv4 address: labels of 1 to 63 letters, digits and
// "-", the "-" never first or last; no empty label, so no trailing dot.
bool IsHost(std::string_view text) {
  if (text.empty() || text.size() > 253) return false;
  for (;;) {
    // Labels are checked one dot at a time. "a-b.c1" passes, while "a..b", "-a.b" and "a.b." fail
    // on an empty or hyphen-edged label.
    const size_t dot = text.find('.');
    const std::string_view label = text.substr(0, dot);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label) {
      if (!Alpha(c) && !Digit(c) && c != '-') return false;
    }
    if (dot == std::string_view::npos) return true;
    text.remove_prefix(dot + 1);
  }
}

bool IsPort(std::string_view text) {
  // Allowing at most five digits keeps value below 100000, so it cannot overflow before the range
  // check. "65536" and an empty port fail, and "0" passes.
  if (text.empty() || text.size() > 5) return false;
  unsigned value = 0;
  for (char c : text) {
    if (!Digit(c)) return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value <= 65535;
}

// scheme "://" host [":" port], then "/" when the form asks for it and
// nothing else: no path, query or fragment.
bool IsSchemeAndHost(std::string_view value, bool final_slash) {
  // The slash form strips one final "/" before the shared checks, so a value without it fails at
  // once.
  if (final_slash) {
    if (value.empty() || value.back() != '/') return false;
    value.remove_suffix(1);
  }
  const size_t separator = value.find("://");
  if (separator == std::string_view::npos || !IsScheme(value.substr(0, separator))) return false;
  std::string_view authority = value.substr(separator + 3);
  // The first colon after "://" splits off the port, which must be present and valid. A path such
  // as "/p" stays in the host part and fails IsHost on its "/".
  if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
    if (!IsPort(authority.substr(colon + 1))) return false;
    authority = authority.substr(0, colon);
  }
  return IsHost(authority);
}

bool IsClrSegment(std::string_view value) {
  // "Cliente_2" passes, while "2x", "a.b" and the empty text fail.
  if (value.empty() || Digit(value[0])) return false;
  for (char c : value) {
    if (!Alpha(c) && !Digit(c) && c != '_') return false;
  }
  return true;
}

bool HasForm(std::string_view value, NamespaceForm form) {
  switch (form) {
    case NamespaceForm::SchemeHostSlash:
      return IsSchemeAndHost(value, true);
    case NamespaceForm::SchemeHost:
      return IsSchemeAndHost(value, false);
    case NamespaceForm::ClrSegment:
      return IsClrSegment(value);
  }
  // Reached only for a value outside the enumerators.
  return false;
}

struct FormWords {
  const char* portuguese;
  const char* spanish;
  const char* english;
};

const FormWords& WordsOf(NamespaceForm form) {
  static const FormWords kSlash{
      "não é um namespace da forma esquema://host[:porta]/ (sem caminho)",
      "no es un espacio de nombres de la forma esquema://host[:puerto]/ (sin ruta)",
      "is not a namespace of the form scheme://host[:port]/ (no path)"};
  static const FormWords kHost{
      "não é um namespace da forma esquema://host[:porta] (sem caminho, sem \"/\" final)",
      "no es un espacio de nombres de la forma esquema://host[:puerto] (sin ruta, sin \"/\" final)",
      "is not a namespace of the form scheme://host[:port] (no path, no final \"/\")"};
  static const FormWords kSegment{
      "não é um segmento de namespace (letras, dígitos e \"_\", sem começar por um dígito)",
      "no es un segmento de espacio de nombres (letras, dígitos y \"_\", sin empezar por un dígito)",
      "is not one segment of a namespace (letters, digits and \"_\", not starting with a digit)"};
  // ClrSegment, and any value outside the enumerators, gets the segment wording.
  switch (form) {
    case NamespaceForm::SchemeHostSlash:
      return kSlash;
    case NamespaceForm::SchemeHost:
      return kHost;
    case NamespaceForm::ClrSegment:
      break;
  }
  return kSegment;
}

}  // namespace

std::string NamespaceFormText(NamespaceForm form) {
  const FormWords& w = WordsOf(form);
  // Passes all three wordings of the form to SessionText.
  return SessionText(w.portuguese, w.spanish, w.english);
}

ServiceNamespaces& ServiceNamespaceSettings() {
  static ServiceNamespaces settings;
  return settings;
}

std::span<const NamespaceSetting> NamespaceSettings() { return kSettings; }

bool SetNamespaceSetting(ServiceNamespaces& namespaces, std::string_view key, std::string_view value) {
  // The key is matched without case through SameText. A bad value throws before anything is
  // written, so the old value stays. The message always uses the English wording, e.g.
  // "customer_firm is not one segment of a namespace ..." for "2x".
  for (const NamespaceSetting& setting : kSettings) {
    if (!SameText(key, setting.key)) continue;
    if (!HasForm(value, setting.form)) throw Exception(std::string(setting.key) + " " + WordsOf(setting.form).english);
    namespaces.*setting.field = std::string(value);
    return true;
  }
  // No row matched, so a foreign key is reported by false, not by an exception.
  return false;
}

std::string DataContractNamespace(std::string_view clr_namespace) {
  // The setting is read at each call, so later changes reach later calls. Base B and "Foo.Bar"
  // give B/2004/07/Foo.Bar, with no check on the CLR namespace.
  std::string ns = ServiceNamespaceSettings().data_contract_base;
  ns += "/2004/07/";
  ns += clr_namespace;
  return ns;
}

std::string SerializationArraysNamespace() {
  // A base set through SetNamespaceSetting has no final "/", so the join has a single slash.
  return ServiceNamespaceSettings().serialization_base + "/2003/10/Serialization/Arrays";
}

std::string SerializationMessageNamespace() { return ServiceNamespaceSettings().serialization_base + "/Message"; }

}  // namespace keldo
