/*
 * Tests the type registry's rules one by one: look-up by namespace and wire name, the first
 * registration winning, property texts attaching only to existing entries and being inherited,
 * enumeration values converting both ways, and arrays and built-ins having XML names; a last test
 * covers the annotation helpers. Every test builds its own TRemotableTypeRegistry, so the
 * runtime's shared registry is never touched.
 */
#include "platform/soap/TypeRegistry.h"

#include <gtest/gtest.h>

#include "platform/soap/Annotation.h"
#include "platform/soap/Remotable.h"

namespace keldo {
namespace {

// A type class, its element alias and a namesake of another namespace, as
// the contracts declare them.
const PropertyInfo kVehicleProps[] = {{"Placa", &builtin::kString, eoOptional | eoNillable}};
// The factory is never called by these tests; it only fills the create slot.
TRemotable* MakeNothing() { return nullptr; }
const TypeInfo kVehicleClass{"Veiculo2", TypeKind::Class, &TRemotable::ClassInfo(), &MakeNothing,
                             kVehicleProps, 1};
// The alias derives from the type class and declares no properties, which is what lets it find the
// class's property texts later.
const TypeInfo kVehicleAlias{"Veiculo", TypeKind::Class, &kVehicleClass, &MakeNothing};
const TypeInfo kOtherVehicle{"Veiculo3", TypeKind::Class, &TRemotable::ClassInfo(), &MakeNothing};
// The third name holds a non-ASCII character stored as UTF-8; the registry compares it byte for
// byte.
const char* const kAccountNames[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
const TypeInfo kAccount{"TipoContaBanco", TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                        kAccountNames, 4};
const TypeInfo kVehicleArray{"ArrayOfVeiculo", TypeKind::Array, nullptr, nullptr, nullptr, 0,
                             nullptr, 0, &kVehicleClass};

TEST(TypeRegistry, LookUpByNamespaceAndNameYieldsTheFirstRegistration) {
  TRemotableTypeRegistry registry;
  // Three entries share the wire name "Veiculo": two in urn:frota, with the class registered
  // first, and one in urn:rest.
  registry.RegisterXSClass(kVehicleClass, "urn:frota", "Veiculo2", "Veiculo");
  registry.RegisterXSClass(kVehicleAlias, "urn:frota", "Veiculo");
  registry.RegisterXSClass(kOtherVehicle, "urn:rest", "Veiculo3", "Veiculo");

  // The class wins over the alias because its entry comes first; the urn:rest namesake is told
  // apart only by namespace.
  EXPECT_EQ(registry.FindType("urn:frota", "Veiculo"), &kVehicleClass);
  EXPECT_EQ(registry.FindType("urn:rest", "Veiculo"), &kOtherVehicle);
  // The class's own name never reaches the wire when an external name is given.
  EXPECT_EQ(registry.FindType("urn:frota", "Veiculo2"), nullptr);
  EXPECT_EQ(registry.FindType("urn:other", "Veiculo"), nullptr);

  // Writing: both classes of the pair read as the same XML type.
  EXPECT_EQ(registry.XmlName(kVehicleClass), (XmlTypeName{"urn:frota", "Veiculo"}));
  EXPECT_EQ(registry.XmlName(kVehicleAlias), (XmlTypeName{"urn:frota", "Veiculo"}));
  // An enumeration that was never registered has no XML name.
  EXPECT_FALSE(registry.XmlName(kAccount).has_value());
}

TEST(TypeRegistry, SecondRegistrationUnderTheSameNameKeepsTheFirst) {
  TRemotableTypeRegistry registry;
  // The ten built-ins from the constructor are already present, so the counts below are taken
  // relative to them.
  std::size_t builtins = registry.Entries().size();
  registry.RegisterXSClass(kVehicleClass, "urn:first", "Veiculo2", "Veiculo");
  // Same type and same name, so this call is dropped whole, its namespace included.
  registry.RegisterXSClass(kVehicleClass, "urn:second", "Veiculo2", "Veiculo");
  EXPECT_EQ(registry.Entries().size(), builtins + 1);
  EXPECT_EQ(registry.XmlName(kVehicleClass)->ns, "urn:first");
  EXPECT_EQ(registry.FindType("urn:second", "Veiculo"), nullptr);

  // Under another name the same class is another entry; the first still writes.
  registry.RegisterXSClass(kVehicleClass, "urn:second", "Outro");
  EXPECT_EQ(registry.Entries().size(), builtins + 2);
  EXPECT_EQ(registry.FindType("urn:second", "Outro"), &kVehicleClass);
  EXPECT_EQ(registry.XmlName(kVehicleClass)->ns, "urn:first");
}

TEST(TypeRegistry, ItemNamesAttachOnlyToRegisteredClassesAndAreInherited) {
  TRemotableTypeRegistry registry;
  // Before its class: dropped, and the later registration does not bring it back.
  registry.RegisterExternalPropName(kVehicleClass, "Reboques", "[ArrayItemName=\"Early\"]");
  registry.RegisterXSClass(kVehicleClass, "urn:frota", "Veiculo2", "Veiculo");
  EXPECT_EQ(registry.ExternalPropName(kVehicleClass, "Reboques"), "");

  registry.RegisterExternalPropName(kVehicleClass, "Reboques", "[ArrayItemName=\"Veiculo\"]");
  // The alias is registered after the text; the text lives on the class's entry, not on the
  // alias's.
  registry.RegisterXSClass(kVehicleAlias, "urn:frota", "Veiculo");
  EXPECT_EQ(registry.ArrayItemName(kVehicleClass, "Reboques"), "Veiculo");
  // The alias registers none of its own and finds its type class's.
  EXPECT_EQ(registry.ArrayItemName(kVehicleAlias, "Reboques"), "Veiculo");
  // Placa is a property but has no registered text, so its item name is empty.
  EXPECT_EQ(registry.ArrayItemName(kVehicleClass, "Placa"), "");
}

TEST(TypeRegistry, EnumerationValuesConvertBothWays) {
  TRemotableTypeRegistry registry;
  registry.RegisterXSInfo(kAccount, "urn:enum", "TipoContaBanco");
  struct Case {
    int ordinal;
    const char* wire;
  };
  // Ordinals 0, 2 and 3 have no external texts and travel under their own value names.
  for (const Case& c : {Case{0, "Nenhum"}, Case{2, "Poupança"}, Case{3, "Salario"}}) {
    EXPECT_EQ(registry.EnumToWire(kAccount, c.ordinal), c.wire);
    EXPECT_EQ(registry.EnumFromWire(kAccount, c.wire), c.ordinal);
  }
  // Case matters, unknown names and ordinals convert to nothing.
  EXPECT_FALSE(registry.EnumFromWire(kAccount, "poupança").has_value());
  EXPECT_FALSE(registry.EnumFromWire(kAccount, "Poupanca").has_value());
  // 4 equals value_count, the first out-of-range ordinal.
  EXPECT_EQ(registry.EnumToWire(kAccount, 4), "");
  EXPECT_EQ(registry.EnumToWire(kAccount, -1), "");

  // A value's external name replaces it on the wire, both ways.
  registry.RegisterExternalPropName(kAccount, "Corrente", "ContaCorrente");
  EXPECT_EQ(registry.EnumToWire(kAccount, 1), "ContaCorrente");
  EXPECT_EQ(registry.EnumFromWire(kAccount, "ContaCorrente"), 1);
  // Once the text is registered, the value's own name no longer converts back.
  EXPECT_FALSE(registry.EnumFromWire(kAccount, "Corrente").has_value());
}

TEST(TypeRegistry, ArraysAndBuiltinsHaveXmlNames) {
  TRemotableTypeRegistry registry;
  // The registered name "ArrayOfVeiculo2" is unreachable on reading because the external name
  // takes its place.
  registry.RegisterXSInfo(kVehicleArray, "urn:frota", "ArrayOfVeiculo2", "ArrayOfVeiculo");
  EXPECT_EQ(registry.FindType("urn:frota", "ArrayOfVeiculo"), &kVehicleArray);
  // A fresh registry already holds the built-ins in the XML Schema namespace; decimal and dateTime
  // are classes yet map to XML Schema names too.
  EXPECT_EQ(registry.XmlName(builtin::kInt), (XmlTypeName{kXmlSchemaNamespace, "int"}));
  EXPECT_EQ(registry.XmlName(TXSDecimal::ClassInfo()), (XmlTypeName{kXmlSchemaNamespace, "decimal"}));
  EXPECT_EQ(registry.FindType(kXmlSchemaNamespace, "dateTime"), &TXSDateTime::ClassInfo());
}

TEST(Annotation, ValuesByKey) {
  struct Case {
    const char* text;
    const char* key;
    const char* value;
  };
  // The annotation must be bracketed with its value quoted and closed; otherwise, or when the key
  // is absent, the value is empty.
  const Case cases[] = {
      {"[Namespace=\"urn:a\", ArrayItemName=\"int\"]", "Namespace", "urn:a"},
      {"[Namespace=\"urn:a\", ArrayItemName=\"int\"]", "ArrayItemName", "int"},
      {"[ReturnName=\"FecharCargaResult\"]", "ReturnName", "FecharCargaResult"},
      {"[ReturnName=\"x\"]", "Namespace", ""},
      {"", "Namespace", ""},
      {"Namespace=\"urn:a\"", "Namespace", ""},
      {"[Namespace=\"unterminated]", "Namespace", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AnnotationValue(c.text, c.key), c.value) << c.text;

  EXPECT_EQ(MakeAnnotation("Namespace", "urn:a", "ArrayItemName", "int"),
            "[Namespace=\"urn:a\", ArrayItemName=\"int\"]");
  EXPECT_EQ(MakeAnnotation("Namespace", "urn:a"), "[Namespace=\"urn:a\"]");
  // An empty value makes no annotation at all rather than a key with an empty value.
  EXPECT_EQ(MakeAnnotation("Namespace", ""), "");
}

}  // namespace
}  // namespace keldo
