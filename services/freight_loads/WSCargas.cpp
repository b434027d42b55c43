// Start-up and finalization of the freight-load client, and the walk over
// its registration tables.
#include "services/freight_loads/WSCargas_Unit.h"

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Namespaces.h"
#include "platform/soap/RegistrationRows.h"
#include "platform/soap/StartUpCounter.h"
#include "platform/soap/TypeRegistry.h"
#include "services/freight_loads/WSCargas_Interface.h"
#include "services/freight_loads/WSCargas_Operations.h"
#include "services/freight_loads/WSCargas_Registration.h"

namespace keldo::WSCargas {

namespace {

// Shared by RegisterWSCargas, FinalizeWSCargas and WSCargasInitCounter; the registration work runs
// only when Enter reports true.
StartUpCounter init_counter;

}  // namespace

const std::string& CustomerRestSegment() { return ServiceNamespaceSettings().customer_firm; }

// The customer-REST index is tested before the table bound, so it always resolves from the
// settings; any other index at or past kClrNamespaceCount yields an empty string.
std::string WSCargasClrNamespace(std::uint8_t ns) {
  if (ns == kCustomerRest) return "Dominio.ObjetosDeValor.WebService.Rest." + CustomerRestSegment();
  if (ns < kClrNamespaceCount) return kClrNamespaces[ns];
  return {};
}

// kNoNamespace and kSerializationArrays bypass the CLR table; every other index, even one out of
// range, goes through DataContractNamespace.
std::string WSCargasNamespace(std::uint8_t ns) {
  if (ns == kNoNamespace) return {};
  if (ns == kSerializationArrays) return SerializationArraysNamespace();
  return DataContractNamespace(WSCargasClrNamespace(ns));
}

// Registers the rows in span order and dereferences each row's type pointer.
void RunTypeRegistrations(std::span<const TypeRegistration> rows, TRemotableTypeRegistry& registry) {
  for (const TypeRegistration& row : rows)
    RegisterTypeRow(registry, row.kind, *row.type, WSCargasNamespace(row.ns), row.name, row.external);
}

void RegisterWSCargasTypes() {
  for (int step = 1; step <= kWSCargasTypeSteps; ++step) RunTypeRegistrations(WSCargasTypeStep(step));
}

// Takes the first Class row for type_class, the ItemName rows right after it, and then the next
// row if its type has type_class as parent. Example: rows at indices 10 to 13 holding class, item,
// item and alias give subspan(10, 4). A type with no Class row registers nothing.
void RegisterSharedContract(const TypeInfo& type_class, TRemotableTypeRegistry& registry) {
  std::span<const TypeRegistration> rows = WSCargasTypeSequence();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].kind != TypeRegistration::Kind::Class || rows[i].type != &type_class) continue;
    // The class's rows run from its class row to its alias row, the next
    // class row whose type derives from it.
    std::size_t end = i + 1;
    while (end < rows.size() && rows[end].kind == TypeRegistration::Kind::ItemName) ++end;
    if (end < rows.size() && rows[end].type->parent == &type_class) ++end;
    RunTypeRegistrations(rows.subspan(i, end - i), registry);
    return;
  }
}

// Registers only the first matching Info row, as a one-row span.
void RegisterSharedType(const TypeInfo& array_or_enumeration, TRemotableTypeRegistry& registry) {
  for (const TypeRegistration& row : WSCargasTypeSequence())
    if (row.kind == TypeRegistration::Kind::Info && row.type == &array_or_enumeration) {
      RunTypeRegistrations({&row, 1}, registry);
      return;
    }
}

void RegisterWSCargas() {
  if (!init_counter.Enter()) return;

  TInvokableClassRegistry& registry = InvRegistry();
  const std::string service_ns = ServiceNamespaceSettings().service;
  // The service namespace also prefixes the SOAP action template, joined with no separator in
  // between.
  RegisterBinding(ICargasInfo, {service_ns, "utf-8", service_ns + "ICargas/%operationName%", true}, registry);
  RegisterSlotOperations(
      ICargasInfo, ICargasParamRegistrations(), DataContractNamespace(kReplyNamespace),
      [](const OperationParamRegistration& param) { return WSCargasNamespace(param.ns); }, registry);

  RegisterWSCargasTypes();
}

// Only leaves the counter; nothing registered above is removed here.
void FinalizeWSCargas() { init_counter.Leave(); }

int WSCargasInitCounter() { return init_counter.Value(); }

}  // namespace keldo::WSCargas
