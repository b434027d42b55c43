/*
 * Tests the invokable-class registry: what a second registration of an interface keeps, how method
 * and parameter registrations attach in order, how the SOAPAction and the return name are derived,
 * and that registrations against an interface never passed to RegisterInterface leave nothing
 * behind. Each test builds its own TInvokableClassRegistry, so none of them depends on the
 * runtime's shared state or on test order.
 */
#include "platform/soap/InvokeRegistry.h"

#include <gtest/gtest.h>

namespace keldo {
namespace {

const ParamTypeInfo kCloseParams[] = {{"protocolo", &builtin::kInt}, {"motivo", &builtin::kString}};
// Fechar declares two parameters in its type information, yet only the parameters registered
// through RegisterParamInfo appear in the registry entry.
const MethodTypeInfo kMethods[] = {{"Fechar", kCloseParams, 2, nullptr}, {"Listar", nullptr, 0, nullptr}};
const InterfaceTypeInfo kService{"IServico", "{00000000-0000-0000-0000-000000000001}", kMethods, 2};
const InterfaceTypeInfo kUnregistered{"IOutro", "{00000000-0000-0000-0000-000000000002}", nullptr, 0};

TEST(InvokeRegistry, KeepsBindingMethodsAndParametersInRegistrationOrder) {
  TInvokableClassRegistry registry;
  registry.RegisterInterface(kService, "urn:svc/", "utf-8");
  registry.RegisterInterface(kService, "urn:again/", "latin1");  // first entry stays
  registry.RegisterDefaultSOAPAction(kService, "urn:svc/IServico/%operationName%");
  registry.RegisterInvokeOptions(kService, ioDocument);
  // Invoke options accumulate as a bit set, so this call adds ioLiteral to ioDocument instead of
  // replacing it.
  registry.RegisterInvokeOptions(kService, ioLiteral);
  // 5 is eoOptional | eoNillable (1 | 4); the 4 passed to the parameters below is eoNillable
  // alone.
  registry.RegisterMethodInfo(kService, "Fechar", "", "[ReturnName=\"FecharResult\"]", 5);
  registry.RegisterParamInfo(kService, "Fechar", "motivo", "", "", 4);
  registry.RegisterParamInfo(kService, "Fechar", "FecharResult", "", "[Namespace=\"urn:r\"]", 4);
  registry.RegisterMethodInfo(kService, "Listar", "ListarTudo", "", 5);
  registry.RegisterParamInfo(kService, "Ausente", "x", "", "", 4);  // no such method: dropped

  std::optional<InterfaceEntry> entry = registry.FindInterface("IServico");
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(registry.InterfaceCount(), 1u);
  EXPECT_EQ(entry->ns, "urn:svc/");
  EXPECT_EQ(entry->wsdl_encoding, "utf-8");
  EXPECT_EQ(entry->invoke_options, ioDocument | ioLiteral);
  ASSERT_EQ(entry->methods.size(), 2u);
  EXPECT_EQ(entry->methods[0].internal_name, "Fechar");
  ASSERT_EQ(entry->methods[0].params.size(), 2u);
  EXPECT_EQ(entry->methods[0].params[0].internal_name, "motivo");
  EXPECT_EQ(entry->methods[0].params[1].internal_name, "FecharResult");
  // protocolo is in the method's type information but was never registered, so FindParam does not
  // find it.
  EXPECT_EQ(entry->methods[0].FindParam("protocolo"), nullptr);

  // The pattern's %operationName% is replaced by the method name when no external name was
  // registered for it.
  EXPECT_EQ(entry->SOAPAction("Fechar"), "urn:svc/IServico/Fechar");
  // The external name is what travels.
  EXPECT_EQ(entry->SOAPAction("Listar"), "urn:svc/IServico/ListarTudo");
  EXPECT_EQ(entry->ReturnName("Fechar"), "FecharResult");
  // Without a ReturnName annotation on the method, the return name falls back to "return".
  EXPECT_EQ(entry->ReturnName("Listar"), "return");
}

TEST(InvokeRegistry, RegistrationsOnAnUnknownInterfaceAreDropped) {
  TInvokableClassRegistry registry;
  registry.RegisterDefaultSOAPAction(kUnregistered, "x");
  registry.RegisterMethodInfo(kUnregistered, "M", "", "", 5);
  EXPECT_FALSE(registry.FindInterface(kUnregistered).has_value());
  EXPECT_EQ(registry.InterfaceCount(), 0u);
}

TEST(InvokeRegistry, EmptyPatternGivesEmptyAction) {
  TInvokableClassRegistry registry;
  registry.RegisterInterface(kService, "urn:svc/", "");
  registry.RegisterMethodInfo(kService, "Fechar", "", "", 5);
  // An interface without a default action pattern yields an empty SOAPAction, not the bare method
  // name.
  EXPECT_EQ(registry.FindInterface(kService)->SOAPAction("Fechar"), "");
}

}  // namespace
}  // namespace keldo
