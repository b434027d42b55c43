// What the partner clients share: their registrations kept as rows (so that
// the start-up walks data and a test can read the same data), the namespace
// settings of the partner services and the parsed XML document a contract
// can hold.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/RegistrationRows.h"
#include "platform/soap/TypeInfo.h"
#include "platform/soap/TypeRegistry.h"

namespace keldo::partners {

// One call of the remotable-type registry (see TypeRowKind). `ns` indexes
// the namespaces the unit hands to RunTypeRows.
struct TypeRow {
  using Kind = TypeRowKind;
  Kind kind;
  const TypeInfo* type;
  std::uint8_t ns;
  const char* name;
  const char* external;
};

// An operation record: [ReturnName="return_name"] with the result's flags.
struct OperationRow {
  const char* method;
  const char* return_name;
  ElementOptions options;
};

// A parameter record (a result's too): the element's namespace (an index
// like TypeRow::ns), its item name when it is a list, and its flags.
struct ParamRow {
  const char* method;
  const char* param;
  std::uint8_t ns;
  const char* item;
  ElementOptions options;
};
inline constexpr std::uint8_t kNoNamespace = 255;

void RunTypeRows(std::span<const TypeRow> rows, std::span<const std::string> namespaces,
                 TRemotableTypeRegistry& registry);

// Operation records in their order, each followed by the parameter records
// of that operation (rows grouped by method, result last).
void RunOperationRows(const InterfaceTypeInfo& info, std::span<const OperationRow> operations,
                      std::span<const ParamRow> params, std::span<const std::string> namespaces,
                      TInvokableClassRegistry& registry);

// A parsed XML document that several holders share; the last reference
// frees it.
struct XMLDocument {
  std::string xml;
};
using XMLDocumentRef = std::shared_ptr<XMLDocument>;
extern const TypeInfo kXMLDocumentTypeInfo;

}  // namespace keldo::partners
