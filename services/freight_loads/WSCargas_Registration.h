// The freight-load client's type registration as data: one row per call of
// the remotable-type registry, in the order the registrations run. The
// start-up (RegisterWSCargasTypes) walks these rows in seven steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/soap/RegistrationRows.h"
#include "platform/soap/TypeInfo.h"
#include "platform/soap/TypeRegistry.h"

namespace keldo::WSCargas {

// Namespace references of the rows: an index into kClrNamespaces, or one of
// these.
inline constexpr std::uint8_t kCustomerRest = 253;         // the customer REST CLR namespace
inline constexpr std::uint8_t kSerializationArrays = 254;  // arrays of scalars
inline constexpr std::uint8_t kNoNamespace = 255;

// The CLR namespace of the operations' results, here and in the fiscal-document
// clients of the same service family.
inline constexpr const char* kReplyNamespace = "ZOV.WebService";

extern const char* const kClrNamespaces[];
extern const std::size_t kClrNamespaceCount;

// Class: name = the class's own name, external = the XML name where it
// differs. ItemName: name = the element, external = the item element's name.
struct TypeRegistration {
  using Kind = TypeRowKind;
  Kind kind;
  const TypeInfo* type;
  std::uint8_t ns;
  const char* name;
  const char* external;
};

// The setting that completes the customer REST namespace
// "Dominio.ObjetosDeValor.WebService.Rest." + segment: the customer firm's
// name (ServiceNamespaces::customer_firm).
const std::string& CustomerRestSegment();
// The XML namespace of a row's reference (data-contract namespace,
// serialization arrays, or empty for kNoNamespace).
std::string WSCargasNamespace(std::uint8_t ns);
// The CLR namespace of a reference, as the registrations name it.
std::string WSCargasClrNamespace(std::uint8_t ns);

std::span<const TypeRegistration> WSCargasTypeSequence();
inline constexpr int kWSCargasTypeSteps = 7;
// One of the steps, 1 to kWSCargasTypeSteps.
std::span<const TypeRegistration> WSCargasTypeStep(int step);

// Runs the rows of a span against a remotable-type registry.
void RunTypeRegistrations(std::span<const TypeRegistration> rows,
                          TRemotableTypeRegistry& registry = RemTypeRegistry());

}  // namespace keldo::WSCargas
