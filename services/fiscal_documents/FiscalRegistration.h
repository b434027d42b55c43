// What the fiscal-document clients share: their registrations as data (one
// row per registry call) and the walks over those rows. Each client keeps
// its rows in tables; the start-up routines only walk them, so the units
// stay cheap to compile.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/RegistrationRows.h"
#include "platform/soap/TypeInfo.h"

namespace keldo::fiscal {

// Where a row's namespace comes from: a data-contract namespace (base +
// "/2004/07/" + the CLR namespace), the serialization arrays, the
// serialization message namespace, or none.
enum class NsKind : std::uint8_t { None, DataContract, SerializationArrays, Message };

std::string RowNamespace(NsKind kind, const char* clr);

// Class: name = the class's own name, external = the XML name where it
// differs. ItemName: name = the element, external = the item element's name.
struct TypeRegistration {
  using Kind = TypeRowKind;
  Kind kind;
  const TypeInfo* type;
  NsKind ns_kind;
  const char* clr;
  const char* name;
  const char* external;
};

// A parameter that carries parameter information.
struct ParamRegistration {
  std::uint8_t slot;
  const char* name;
  NsKind ns_kind;
  const char* clr;
  const char* item;  // array item name, or empty
  ElementOptions options;
};

// Runs the rows against the process's remotable-type registry.
void RunTypeRegistrations(std::span<const TypeRegistration> rows);

// The binding every client but the invoice-lookup one registers: the
// interface in the default service namespace with "utf-8", the default
// SOAPAction (service namespace + action_prefix + "%operationName%"),
// document style, then per operation its method information, the parameter
// informations of its parameters and that of its result.
void RegisterServiceInterface(const InterfaceTypeInfo& info, const char* action_prefix,
                              std::span<const ParamRegistration> params);

}  // namespace keldo::fiscal
