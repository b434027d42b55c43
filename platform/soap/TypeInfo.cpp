// Type information look-ups and the built-in scalar and base class records.
#include "platform/soap/TypeInfo.h"

#include <cstring>

#include "platform/soap/Remotable.h"

namespace keldo {

// Walks the parent chain starting at this type itself, so every class counts as inheriting from
// itself; the walk ends at TRemotable, whose parent is null.
bool TypeInfo::InheritsFrom(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->parent)
    if (type == &other) return true;
  return false;
}

// Searches this class's own properties before its ancestors', so a property redeclared on a
// derived class shadows an ancestor's one of the same name; null when no level has it.
const PropertyInfo* TypeInfo::FindProperty(std::string_view property_name) const {
  for (const TypeInfo* type = this; type; type = type->parent)
    for (std::size_t i = 0; i < type->property_count; ++i)
      if (property_name == type->properties[i].name) return &type->properties[i];
  return nullptr;
}

// Collects the chain from this class upward, then reads it backwards so the root's properties come
// first and this class's own come last.
std::vector<const PropertyInfo*> AllProperties(const TypeInfo& cls) {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* level = &cls; level; level = level->parent) chain.push_back(level);
  std::vector<const PropertyInfo*> out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (std::size_t i = 0; i < (*it)->property_count; ++i) out.push_back(&(*it)->properties[i]);
  return out;
}

std::string TypeInfo::EnumName(int ordinal) const {
  // Negative ordinals and ordinals at or past value_count both give an empty name.
  if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= value_count) return {};
  return value_names[ordinal];
}

namespace builtin {
// These names are the library's own; the XML names of these types are set by the remotable-type
// registry's constructor.
const TypeInfo kInt{"Integer", TypeKind::Scalar};
const TypeInfo kLong{"Int64", TypeKind::Scalar};
const TypeInfo kByte{"Byte", TypeKind::Scalar};
const TypeInfo kShort{"SmallInt", TypeKind::Scalar};
const TypeInfo kDouble{"Double", TypeKind::Scalar};
const TypeInfo kBoolean{"Boolean", TypeKind::Scalar};
const TypeInfo kString{"string", TypeKind::Scalar};
const TypeInfo kVariant{"Variant", TypeKind::Scalar};
}  // namespace builtin

namespace {
TRemotable* CreateDecimal() { return new TXSDecimal; }
TRemotable* CreateDateTime() { return new TXSDateTime; }
}  // namespace

// The root record has no parent and no factory; the scalar classes name it as their parent, so
// InheritsFrom(kRemotableTypeInfo) holds for both.
const TypeInfo kRemotableTypeInfo{"TRemotable", TypeKind::Class};
const TypeInfo kXSDecimalTypeInfo{"TXSDecimal", TypeKind::Class, &kRemotableTypeInfo, &CreateDecimal};
const TypeInfo kXSDateTimeTypeInfo{"TXSDateTime", TypeKind::Class, &kRemotableTypeInfo, &CreateDateTime};

}  // namespace keldo
