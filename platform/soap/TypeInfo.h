// Type information of the SOAP runtime: what the registries and a message
// writer know of a class, an enumeration, an array or a built-in scalar
// without looking at its C++ type. Every registered type is one static
// TypeInfo object; registries key on its address, so two types with equal
// names stay two types.
//
// A class's TypeInfo lists its published properties in wire order with their
// element options; an enumeration's lists its value names as they travel (the
// ordinal is the index); an array's names its item type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keldo {

class TRemotable;

enum class TypeKind : std::uint8_t { Scalar, Class, Enumeration, Array };

// Element options of a property, parameter or result, as a bit set.
enum ElementOption : std::uint8_t {
  eoOptional = 1,      // may be absent (minOccurs 0)
  eoUnbounded = 2,     // repeats, one occurrence per item
  eoNillable = 4,      // may carry the schema-instance nil marker
  eoUnqualified = 8,   // written without a namespace
  eoReference = 128,   // a reference to a global element
};
using ElementOptions = std::uint8_t;

struct TypeInfo;

struct PropertyInfo {
  const char* name;        // element name, letter for letter as the service spells it
  const TypeInfo* type;    // the property's type: scalar, class, enumeration or array
  ElementOptions options;
};

struct TypeInfo {
  const char* name;                 // the type's own name in the library
  TypeKind kind;
  // Classes: the base class (nullptr only for TRemotable), a factory, and
  // the published properties in wire order.
  const TypeInfo* parent = nullptr;
  TRemotable* (*create)() = nullptr;
  const PropertyInfo* properties = nullptr;
  std::size_t property_count = 0;
  // Enumerations: the value names (UTF-8), ordinal = index.
  const char* const* value_names = nullptr;
  std::size_t value_count = 0;
  // Arrays: the item type.
  const TypeInfo* item_type = nullptr;

  // True when this class is `other` or derives from it.
  bool InheritsFrom(const TypeInfo& other) const;
  // The property of that name, searched on this class then its ancestors.
  const PropertyInfo* FindProperty(std::string_view property_name) const;
  // An enumeration value's wire name; empty when unknown.
  std::string EnumName(int ordinal) const;
};

// The properties of a class in wire order, those of its ancestors first.
// The index into this list is the index TRemotable::IsStored takes.
std::vector<const PropertyInfo*> AllProperties(const TypeInfo& cls);

// The built-in scalar types that contracts and operations use.
namespace builtin {
extern const TypeInfo kInt;      // 32-bit signed
extern const TypeInfo kLong;     // 64-bit signed
extern const TypeInfo kByte;     // 8-bit unsigned
extern const TypeInfo kShort;    // 16-bit signed
extern const TypeInfo kDouble;
extern const TypeInfo kBoolean;
extern const TypeInfo kString;
extern const TypeInfo kVariant;  // anyType
}  // namespace builtin

}  // namespace keldo
