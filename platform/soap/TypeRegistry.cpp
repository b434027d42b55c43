// The remotable-type registry. Entries stay in registration order, which is
// what decides a look-up by XML name; a few hundred entries make a linear
// search cheaper than keeping indexes in step.
#include "platform/soap/TypeRegistry.h"

#include "platform/soap/Annotation.h"
#include "platform/soap/Remotable.h"

namespace keldo {

// Runs without the lock, since no other thread can see the registry before its constructor ends;
// each built-in lands in the XML Schema namespace with no external name, so it is found under its
// listed name.
TRemotableTypeRegistry::TRemotableTypeRegistry() {
  struct Builtin {
    const TypeInfo* type;
    const char* name;
    bool is_class;
  };
  const Builtin builtins[] = {
      {&builtin::kInt, "int", false},           {&builtin::kLong, "long", false},
      {&builtin::kByte, "unsignedByte", false}, {&builtin::kShort, "short", false},
      {&builtin::kDouble, "double", false},     {&builtin::kBoolean, "boolean", false},
      {&builtin::kString, "string", false},     {&builtin::kVariant, "anyType", false},
      {&TXSDecimal::ClassInfo(), "decimal", true}, {&TXSDateTime::ClassInfo(), "dateTime", true},
  };
  for (const Builtin& b : builtins) {
    RemotableTypeEntry entry;
    entry.type = b.type;
    entry.ns = kXmlSchemaNamespace;
    entry.name = b.name;
    // All ten built-ins are marked scalar, decimal and dateTime included, though only those two
    // also count as classes.
    entry.is_scalar = true;
    entry.is_class = b.is_class;
    entries_.push_back(std::move(entry));
  }
}

// Deduplicates on type address plus name only: a second call with the same pair but another
// namespace or external name is dropped whole, so the first namespace stays the one both written
// and read.
void TRemotableTypeRegistry::Add(RemotableTypeEntry entry) {
  std::lock_guard lock(mutex_);
  for (const RemotableTypeEntry& existing : entries_)
    if (existing.type == entry.type && existing.name == entry.name) return;
  entries_.push_back(std::move(entry));
}

void TRemotableTypeRegistry::RegisterXSClass(const TypeInfo& cls, std::string_view ns,
                                             std::string_view name, std::string_view external_name,
                                             bool is_scalar, TObjectMultiReference multi_ref) {
  RemotableTypeEntry entry;
  entry.type = &cls;
  entry.ns = ns;
  entry.name = name;
  entry.external_name = external_name;
  entry.is_scalar = is_scalar;
  entry.multi_ref = multi_ref;
  entry.is_class = true;
  Add(std::move(entry));
}

void TRemotableTypeRegistry::RegisterXSInfo(const TypeInfo& info, std::string_view ns,
                                            std::string_view name, std::string_view external_name) {
  RemotableTypeEntry entry;
  entry.type = &info;
  entry.ns = ns;
  entry.name = name;
  entry.external_name = external_name;
  Add(std::move(entry));
}

// Takes no lock of its own; each caller already holds mutex_.
const RemotableTypeEntry* TRemotableTypeRegistry::FirstEntryOf(const TypeInfo& type) const {
  for (const RemotableTypeEntry& entry : entries_)
    if (entry.type == &type) return &entry;
  return nullptr;
}

// Attaches to the first entry of the type in registration order; an existing text for the same
// property is replaced, and when the type has no entry the loop ends with nothing stored.
void TRemotableTypeRegistry::RegisterExternalPropName(const TypeInfo& type, std::string_view property,
                                                      std::string_view text) {
  std::lock_guard lock(mutex_);
  for (RemotableTypeEntry& entry : entries_) {
    if (entry.type != &type) continue;
    for (auto& existing : entry.property_texts)
      if (existing.property == property) {
        existing.text = text;
        return;
      }
    entry.property_texts.push_back({std::string(property), std::string(text)});
    return;
  }
}

// Compares the wire name, so a type registered as "Veiculo2" with external name "Veiculo" is found
// under "Veiculo" only; when several entries match, the earliest wins.
const TypeInfo* TRemotableTypeRegistry::FindType(std::string_view ns, std::string_view xml_name) const {
  std::lock_guard lock(mutex_);
  for (const RemotableTypeEntry& entry : entries_)
    if (entry.ns == ns && entry.WireName() == xml_name) return entry.type;
  return nullptr;
}

std::optional<XmlTypeName> TRemotableTypeRegistry::XmlName(const TypeInfo& type) const {
  std::lock_guard lock(mutex_);
  const RemotableTypeEntry* entry = FirstEntryOf(type);
  if (!entry) return std::nullopt;
  // Only the first entry of a type is written, whatever other names it was registered under later.
  return XmlTypeName{entry->ns, entry->WireName()};
}

std::string TRemotableTypeRegistry::ExternalPropName(const TypeInfo& type,
                                                     std::string_view property) const {
  std::lock_guard lock(mutex_);
  // The first level with both an entry and a text for the property wins; a level without an entry
  // is skipped rather than ending the search.
  for (const TypeInfo* level = &type; level; level = level->parent) {
    const RemotableTypeEntry* entry = FirstEntryOf(*level);
    if (!entry) continue;
    for (const auto& text : entry->property_texts)
      if (text.property == property) return text.text;
  }
  return {};
}

std::string TRemotableTypeRegistry::ArrayItemName(const TypeInfo& type, std::string_view property) const {
  // An empty text, or one without the bracketed form, yields an empty item name.
  return AnnotationValue(ExternalPropName(type, property), "ArrayItemName");
}

std::string TRemotableTypeRegistry::EnumToWire(const TypeInfo& enumeration, int ordinal) const {
  std::string name = enumeration.EnumName(ordinal);
  // An out-of-range ordinal gives an empty name and is returned before any look-up.
  if (name.empty()) return name;
  // The value name serves as the property key, so RegisterExternalPropName(enum, "Corrente",
  // "ContaCorrente") makes ordinal 1 travel as "ContaCorrente".
  std::string external = ExternalPropName(enumeration, name);
  return external.empty() ? name : external;
}

std::optional<int> TRemotableTypeRegistry::EnumFromWire(const TypeInfo& enumeration,
                                                        std::string_view wire_name) const {
  // Converts each ordinal forward and compares bytes, so matching is case-sensitive and a value
  // name that has an external text is no longer accepted in its own spelling.
  for (std::size_t i = 0; i < enumeration.value_count; ++i)
    if (EnumToWire(enumeration, static_cast<int>(i)) == wire_name) return static_cast<int>(i);
  return std::nullopt;
}

// Returns a copy taken under the lock, so the caller can iterate it while others register.
std::vector<RemotableTypeEntry> TRemotableTypeRegistry::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

TRemotableTypeRegistry& RemTypeRegistry() {
  // Built on the first call; the language guarantees this initialization runs once even with
  // concurrent callers.
  static TRemotableTypeRegistry registry;
  return registry;
}

}  // namespace keldo
