// The remotable-type registry: which class, enumeration or array stands for
// which XML type (namespace and name), and the external texts of properties
// (the item names of array elements). A message writer asks it for a type's
// XML identity; a reader asks it which type stands for a namespace and a
// name. The runtime keeps one instance (RemTypeRegistry); tests may make
// their own.
//
// Rules the clients rely on:
// - an entry is keyed by the type together with its name: registering the
//   same type under the same name again leaves the first entry in force;
// - reading yields the type of the first entry, in registration order, whose
//   namespace and wire name (external name, else name) are equal, so a type
//   class registered before its element alias is what a reply creates;
// - a property text attaches to an entry that exists; for a type without an
//   entry it is dropped, and registering the type later does not bring it
//   back;
// - a property text is looked up on the class, then on its ancestors.
// Every operation runs under the registry's own lock.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/soap/Namespaces.h"
#include "platform/soap/TypeInfo.h"

namespace keldo {

enum class TObjectMultiReference : std::uint8_t { ocDefault, ocMultiRef, ocNoMultiRef };

struct XmlTypeName {
  std::string ns;
  std::string name;
  bool operator==(const XmlTypeName&) const = default;
};

struct RemotableTypeEntry {
  const TypeInfo* type = nullptr;
  std::string ns;
  std::string name;
  std::string external_name;
  bool is_scalar = false;
  TObjectMultiReference multi_ref = TObjectMultiReference::ocDefault;
  bool is_class = false;  // registered through RegisterXSClass
  struct PropertyText {
    std::string property;
    std::string text;
  };
  std::vector<PropertyText> property_texts;

  const std::string& WireName() const { return external_name.empty() ? name : external_name; }
};

class TRemotableTypeRegistry {
 public:
  // Starts with the XML Schema built-ins (int, long, string, decimal, ...).
  TRemotableTypeRegistry();

  void RegisterXSClass(const TypeInfo& cls, std::string_view ns, std::string_view name,
                       std::string_view external_name = {}, bool is_scalar = false,
                       TObjectMultiReference multi_ref = TObjectMultiReference::ocDefault);
  void RegisterXSInfo(const TypeInfo& info, std::string_view ns, std::string_view name,
                      std::string_view external_name = {});
  void RegisterExternalPropName(const TypeInfo& type, std::string_view property,
                                std::string_view text);

  // Reading: the type registered first under that namespace and wire name.
  const TypeInfo* FindType(std::string_view ns, std::string_view xml_name) const;
  // Writing: the namespace and wire name of a type's first entry.
  std::optional<XmlTypeName> XmlName(const TypeInfo& type) const;
  // The text registered for a property on the type or an ancestor; empty
  // when none.
  std::string ExternalPropName(const TypeInfo& type, std::string_view property) const;
  // The ArrayItemName of that text; empty when none.
  std::string ArrayItemName(const TypeInfo& type, std::string_view property) const;

  // An enumeration value's wire name, and the value of a wire name. A text
  // registered for the value name replaces it on the wire.
  std::string EnumToWire(const TypeInfo& enumeration, int ordinal) const;
  std::optional<int> EnumFromWire(const TypeInfo& enumeration, std::string_view wire_name) const;

  std::vector<RemotableTypeEntry> Entries() const;

 private:
  void Add(RemotableTypeEntry entry);
  const RemotableTypeEntry* FirstEntryOf(const TypeInfo& type) const;

  mutable std::mutex mutex_;
  std::vector<RemotableTypeEntry> entries_;
};

TRemotableTypeRegistry& RemTypeRegistry();

}  // namespace keldo
