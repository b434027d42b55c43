// Start-up and finalization of the freight-load client, and the walk over
// the generated registration tables.
#include "services/freight_loads/WSCargas.h"

#include "platform/soap/Annotation.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Namespaces.h"
#include "platform/soap/TypeRegistry.h"
#include "services/freight_loads/WSCargas_Operations.h"
#include "platform/soap/StartUpCounter.h"

namespace keldo::WSCargas {

namespace {

StartUpCounter init_counter;

constexpr const char* kReplyNamespace = "ZOV.WebService";

}  // namespace

std::string& CustomerRestSegment() {
  static std::string segment = "Cliente";
  return segment;
}

std::string WSCargasClrNamespace(std::uint8_t ns) {
  if (ns == kCustomerRest) return "Dominio.ObjetosDeValor.WebService.Rest." + CustomerRestSegment();
  if (ns < kClrNamespaceCount) return kClrNamespaces[ns];
  return {};
}

std::string WSCargasNamespace(std::uint8_t ns) {
  if (ns == kNoNamespace) return {};
  if (ns == kSerializationArrays) return SerializationArraysNamespace();
  return DataContractNamespace(WSCargasClrNamespace(ns));
}

void RunTypeRegistrations(std::span<const TypeRegistration> rows, TRemotableTypeRegistry& registry) {
  for (const TypeRegistration& row : rows) {
    switch (row.kind) {
      case TypeRegistration::Kind::Class:
        registry.RegisterXSClass(*row.type, WSCargasNamespace(row.ns), row.name, row.external);
        break;
      case TypeRegistration::Kind::Info:
        registry.RegisterXSInfo(*row.type, WSCargasNamespace(row.ns), row.name, row.external);
        break;
      case TypeRegistration::Kind::ItemName:
        registry.RegisterExternalPropName(*row.type, row.name, MakeAnnotation("ArrayItemName", row.external));
        break;
    }
  }
}

void RegisterWSCargasTypes1() { RunTypeRegistrations(WSCargasTypeStep(1)); }
void RegisterWSCargasTypes2() { RunTypeRegistrations(WSCargasTypeStep(2)); }
void RegisterWSCargasTypes3() { RunTypeRegistrations(WSCargasTypeStep(3)); }
void RegisterWSCargasTypes4() { RunTypeRegistrations(WSCargasTypeStep(4)); }
void RegisterWSCargasTypes5() { RunTypeRegistrations(WSCargasTypeStep(5)); }
void RegisterWSCargasTypes6() { RunTypeRegistrations(WSCargasTypeStep(6)); }
void RegisterWSCargasTypes7() { RunTypeRegistrations(WSCargasTypeStep(7)); }

void RegisterWSCargasTypes() {
  RegisterWSCargasTypes1();
  RegisterWSCargasTypes2();
  RegisterWSCargasTypes3();
  RegisterWSCargasTypes4();
  RegisterWSCargasTypes5();
  RegisterWSCargasTypes6();
  RegisterWSCargasTypes7();
}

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
  registry.RegisterInterface(ICargasInfo, service_ns, "utf-8", "", "");
  registry.RegisterDefaultSOAPAction(ICargasInfo, service_ns + "ICargas/%operationName%");
  registry.RegisterInvokeOptions(ICargasInfo, ioDocument);

  const std::string reply_annotation =
      MakeAnnotation("Namespace", DataContractNamespace(kReplyNamespace));
  std::span<const OperationParamRegistration> params = ICargasParamRegistrations();
  std::size_t next_param = 0;
  for (std::size_t slot = 0; slot < ICargasInfo.method_count; ++slot) {
    const std::string name = ICargasInfo.methods[slot].name;
    const std::string result = name + "Result";
    registry.RegisterMethodInfo(ICargasInfo, name, "", MakeAnnotation("ReturnName", result), eoOptional | eoNillable);
    for (; next_param < params.size() && params[next_param].slot == slot; ++next_param) {
      const OperationParamRegistration& param = params[next_param];
      registry.RegisterParamInfo(ICargasInfo, name, param.name, "",
                                 MakeAnnotation("Namespace", WSCargasNamespace(param.ns), "ArrayItemName", param.item),
                                 param.options);
    }
    registry.RegisterParamInfo(ICargasInfo, name, result, "", reply_annotation, eoNillable);
  }

  RegisterWSCargasTypes();
}

void FinalizeWSCargas() { init_counter.Leave(); }

int WSCargasInitCounter() { return init_counter.Value(); }

}  // namespace keldo::WSCargas
