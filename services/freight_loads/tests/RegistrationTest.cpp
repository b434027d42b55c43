// What the freight-load client's start-up leaves in the runtime's registries.
#include <gtest/gtest.h>

#include <map>

#include "platform/soap/Annotation.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Namespaces.h"
#include "platform/soap/TypeRegistry.h"
#include "services/freight_loads/WSCargas.h"

namespace keldo::WSCargas {
namespace {

// Checks what one start-up of the freight-load client leaves in the invoke and remotable-type
// registries, with Ns turning a CLR namespace into its data-contract namespace for the
// expectations. The fixture registers once for the whole suite, so every TEST_F reads the same
// shared registry state, and totals asserted in one test (101 methods, 468 classes, 117 item
// names) agree with those in others. SecondStartUpRegistersNothing repeats registration and
// finalizes twice to show the registries keep their contents, and the last test builds a private
// registry to show how a contract shared with another client is registered with its alias and item
// names.
std::string Ns(const char* clr) { return DataContractNamespace(clr); }

// Registration sits in SetUpTestSuite rather than SetUp, so it runs once before the first test and
// the init counter still reads -1 when SecondStartUpRegistersNothing begins; registering per test
// would leave the counter lower and fail that check.
class Registered : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterWSCargas(); }
  // Returns a copy of the registered ICargas entry; the lookup result is dereferenced without a
  // check, so this is only usable after SetUpTestSuite has run.
  static InterfaceEntry Interface() { return *InvRegistry().FindInterface(ICargasInfo); }
  // This client's entries: everything not in the XML Schema namespace.
  static std::vector<RemotableTypeEntry> ClientEntries() {
    std::vector<RemotableTypeEntry> entries;
    // Dropping the XML Schema entries removes the builtin scalars, which is what lets the class,
    // info and item-name totals in later tests be compared against fixed numbers.
    for (RemotableTypeEntry& e : RemTypeRegistry().Entries())
      if (e.ns != kXmlSchemaNamespace) entries.push_back(std::move(e));
    return entries;
  }
};

// The SOAPAction is the service namespace, then ICargas/, then the operation name, and the return
// element is the operation name plus Result, e.g. AtualizarPLPeObejtoPostalCorreiosResult.
TEST_F(Registered, BindingOfICargas) {
  InterfaceEntry entry = Interface();
  const std::string service = ServiceNamespaceSettings().service;
  EXPECT_EQ(entry.ns, service);
  EXPECT_EQ(entry.wsdl_encoding, "utf-8");
  EXPECT_EQ(entry.documentation, "");
  EXPECT_EQ(entry.external_name, "");
  EXPECT_EQ(entry.invoke_options, ioDocument);
  EXPECT_EQ(entry.SOAPAction("AtualizarPLPeObejtoPostalCorreios"),
            service + "ICargas/AtualizarPLPeObejtoPostalCorreios");
  EXPECT_EQ(entry.ReturnName("AtualizarPLPeObejtoPostalCorreios"), "AtualizarPLPeObejtoPostalCorreiosResult");
}

// Walks ICargasInfo and the registered entry slot by slot, so slot i of one must describe method i
// of the other. Each method's last parameter entry is its result; 187 entries across 101 methods
// leave 86 ordinary parameters in the whole interface.
TEST_F(Registered, MethodsInSlotOrderEachWithItsResultLast) {
  InterfaceEntry entry = Interface();
  ASSERT_EQ(entry.methods.size(), 101u);
  // Both sizes are asserted before the loop so its fixed bound of 101 cannot index past either
  // array.
  ASSERT_EQ(ICargasInfo.method_count, 101u);
  std::size_t param_infos = 0, results = 0;
  for (std::size_t slot = 0; slot < 101; ++slot) {
    const MethodInfoEntry& method = entry.methods[slot];
    const std::string name = ICargasInfo.methods[slot].name;
    SCOPED_TRACE(name);
    EXPECT_EQ(method.internal_name, name);
    EXPECT_EQ(method.external_name, "");
    EXPECT_EQ(method.annotation, "[ReturnName=\"" + name + "Result\"]");
    EXPECT_EQ(method.options, eoOptional | eoNillable);
    // ASSERT rather than EXPECT because back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(method.params.empty());
    const ParamInfoEntry& result = method.params.back();
    EXPECT_EQ(result.internal_name, name + "Result");
    EXPECT_EQ(result.annotation, "[Namespace=\"" + Ns("ZOV.WebService") + "\"]");
    EXPECT_EQ(result.options, eoNillable);
    // Every reply is an envelope of the reply namespace.
    EXPECT_EQ(RemTypeRegistry().XmlName(*ICargasInfo.methods[slot].result)->ns, Ns("ZOV.WebService"));
    param_infos += method.params.size();
    ++results;
  }
  EXPECT_EQ(results, 101u);
  EXPECT_EQ(param_infos, 187u);
}

// Spot-checks parameters of selected slots: slots 16, 19 and 92 take no inputs,
// AtualizarFaixaTemperatura takes four, and array inputs such as postagensCorreios and
// ProtocoloCargas carry an ArrayItemName in their annotation. Most inputs expect options 4; forma
// in AverbarCarga, typed from the enumerations namespace, expects 0.
TEST_F(Registered, ParameterInformationOfTheEdgeOperations) {
  struct Expected {
    std::string name;
    std::string annotation;
    ElementOptions options;
  };
  struct Case {
    const char* operation;
    std::size_t slot;
    std::vector<Expected> params;  // without the result
  };
  // Built once because several cases share them: carga annotates four parameters across three
  // operations, and the arrays namespace holds the int list of AgruparCargas.
  const std::string carga = Ns("Dominio.ObjetosDeValor.WebService.Carga");
  const std::string arrays = SerializationArraysNamespace();
  const std::vector<Case> cases = {
      {"GerarEncaixeRetira", 0,
       {{"carregamentoIntegracao",
         "[Namespace=\"" + Ns("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira") + "\"]", 4}}},
      {"AtualizarPLPeObejtoPostalCorreios", 1,
       {{"postagensCorreios", "[Namespace=\"" + carga + "\", ArrayItemName=\"PostagemCorreios\"]", 4}}},
      {"GerarCarregamento", 8,
       {{"carregamento", "[Namespace=\"" + Ns("Dominio.ObjetosDeValor.Embarcador.Carga") + "\"]", 4}}},
      {"InformarSeparacaoMercadoria", 16, {}},
      {"BuscarCargasPorTransportador", 19, {}},
      {"BuscarCargasPorTransportadorV2", 20, {{"naoRetornarCargasComplementares", "", 4}}},
      {"EncerrarCarga", 22, {{"ObservacaoEncerramento", "", 4}}},
      {"AgruparCargas", 30, {{"ProtocoloCargas", "[Namespace=\"" + arrays + "\", ArrayItemName=\"int\"]", 4}}},
      {"BuscarDocumentacao", 39,
       {{"protocolo", "[Namespace=\"" + Ns("Dominio.ObjetosDeValor.Embarcador.Documentos") + "\"]", 4}}},
      {"BuscarCargasPendentesIntegracao", 41,
       {{"codigoIntegracaoTipoOperacao", "", 4}, {"codigoIntegracaoFilial", "", 4}}},
      {"TransferirPedidoEntreCargas", 44,
       {{"protocoloOriginal", "[Namespace=\"" + carga + "\"]", 4},
        {"protocoloFinal", "[Namespace=\"" + carga + "\"]", 4}}},
      {"AverbarCarga", 48,
       {{"numeroBooking", "", 4},
        {"numeroOrgemServico", "", 4},
        {"forma", "[Namespace=\"" + Ns("Dominio.Enumeradores") + "\"]", 0}}},
      {"VincularCargas", 66, {{"protocolos", "[Namespace=\"" + carga + "\", ArrayItemName=\"Protocolos\"]", 4}}},
      {"CriarFaixaTemperatura", 87, {{"codigoIntegracao", "", 4}, {"descricao", "", 4}}},
      {"AtualizarFaixaTemperatura", 88,
       {{"codigoIntegracao", "", 4}, {"descricao", "", 4}, {"faixaInicial", "", 4}, {"faixaFinal", "", 4}}},
      {"BuscarCargaPedidoDestinado", 92, {}},
  };
  InterfaceEntry entry = Interface();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // The name is asserted before params are read, so a shifted slot stops this case with one
    // clear failure instead of a cascade of parameter mismatches.
    const MethodInfoEntry& method = entry.methods[c.slot];
    ASSERT_EQ(method.internal_name, c.operation);
    // One more than the expected inputs for the trailing result, e.g. AtualizarFaixaTemperatura
    // lists four and must hold five entries.
    ASSERT_EQ(method.params.size(), c.params.size() + 1);
    for (std::size_t i = 0; i < c.params.size(); ++i) {
      EXPECT_EQ(method.params[i].internal_name, c.params[i].name);
      EXPECT_EQ(method.params[i].external_name, "");
      EXPECT_EQ(method.params[i].annotation, c.params[i].annotation);
      EXPECT_EQ(method.params[i].options, c.params[i].options);
    }
  }
}

// A reply whose XML name starts with RetornoOfPaginacaoOf goes with leading int parameters inicio
// and limite, and the reverse, with BuscarDetalhesValePedagio as the one exception that returns a
// paging envelope without taking a page; 11 counted methods plus that exception make 12 paging
// replies.
TEST_F(Registered, PagingEnvelopesGoWithInicioAndLimite) {
  std::vector<std::string> paged;
  for (std::size_t slot = 0; slot < ICargasInfo.method_count; ++slot) {
    const MethodTypeInfo& method = ICargasInfo.methods[slot];
    const std::string reply = RemTypeRegistry().XmlName(*method.result)->name;
    // rfind starting at position 0 can only match at the start, so this is a starts-with test.
    const bool paging = reply.rfind("RetornoOfPaginacaoOf", 0) == 0;
    // param_count is tested first, so params[0] and params[1] are read only when both exist.
    const bool takes_page = method.param_count >= 2 && std::string(method.params[0].name) == "inicio" &&
                            std::string(method.params[1].name) == "limite" &&
                            method.params[0].type == &builtin::kInt && method.params[1].type == &builtin::kInt;
    SCOPED_TRACE(method.name);
    if (std::string(method.name) == "BuscarDetalhesValePedagio") {
      EXPECT_TRUE(paging);
      EXPECT_FALSE(takes_page);
      // continue skips the push, keeping the exception out of the 11.
      continue;
    }
    EXPECT_EQ(paging, takes_page);
    if (paging) paged.push_back(method.name);
  }
  EXPECT_EQ(paged.size(), 11u);
}

// Class entries must pair up by namespace and wire name: 468 classes give 234 keys of two, each
// with the type class first and an alias deriving from it with no properties. item_names is summed
// before the class check, so it covers all 648 client entries.
TEST_F(Registered, TypeCountsAndPairs) {
  std::size_t classes = 0, infos = 0, item_names = 0;
  std::map<std::pair<std::string, std::string>, std::vector<const RemotableTypeEntry*>> pairs;
  // Held in a named local because pairs keeps pointers to its elements; iterating the returned
  // temporary directly would leave those pointers dangling after the loop.
  std::vector<RemotableTypeEntry> entries = ClientEntries();
  for (const RemotableTypeEntry& e : entries) {
    item_names += e.property_texts.size();
    if (!e.is_class) {
      ++infos;
      continue;
    }
    ++classes;
    EXPECT_FALSE(e.is_scalar);
    EXPECT_EQ(e.multi_ref, TObjectMultiReference::ocDefault);
    EXPECT_EQ(e.name, e.type->name);
    // Entries arrive in registry order, which is what makes list[0] the type class of each pair.
    pairs[{e.ns, e.WireName()}].push_back(&e);
  }
  EXPECT_EQ(classes, 468u);
  EXPECT_EQ(infos, 89u + 91u);
  EXPECT_EQ(item_names, 117u);
  ASSERT_EQ(pairs.size(), 234u);
  for (const auto& [key, list] : pairs) {
    SCOPED_TRACE(key.second);
    ASSERT_EQ(list.size(), 2u);
    // The type class comes first, its alias derives from it and adds nothing.
    EXPECT_EQ(list[1]->type->parent, list[0]->type);
    EXPECT_EQ(list[1]->type->property_count, 0u);
    EXPECT_TRUE(list[1]->property_texts.empty());
    // For each pair, lookup by namespace and wire name answers with the type class, not the alias.
    EXPECT_EQ(RemTypeRegistry().FindType(key.first, key.second), list[0]->type);
  }
  // The step cut covers the sequence once.
  std::size_t steps = 0;
  // The seven step sizes must add up to the whole sequence, so a step cut that adds or drops
  // entries shows up here.
  for (int step = 1; step <= 7; ++step) steps += WSCargasTypeStep(step).size();
  EXPECT_EQ(steps, WSCargasTypeSequence().size());
  EXPECT_EQ(steps, 765u);
}

// The same XML name can exist in several namespaces and lookup takes both, so Veiculo gives
// Veiculo4 with 54 properties in one namespace and Veiculo3 with 2 in another. The property count
// is read only after a hit, so a miss reports once instead of dereferencing null.
TEST_F(Registered, SharedXmlNamesResolveByNamespace) {
  struct Case {
    const char* clr;
    const char* xml;
    const TypeInfo* expected;
    std::size_t properties;
  };
  const Case cases[] = {
      {"Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", &info::Veiculo4, 54},
      {"Dominio.ObjetosDeValor.WebService.Rest", "Veiculo", &info::Veiculo3, 2},
      {"Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", &info::UnidadeMedida3, 2},
      {"Dominio.Enumeradores", "UnidadeMedida", &info::UnidadeMedida2, 0},
      {"Dominio.ObjetosDeValor.WebService.Carga", "Pedido", &info::Pedido7, 88},
      {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido", &info::Pedido6, 4},
      {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido", &info::Pedido8, 4},
      {"Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos", &info::Protocolos3, 1},
      {"Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfProtocolos", &info::ArrayOfProtocolos2, 0},
      {"Dominio.ObjetosDeValor.Embarcador.Documentos", "ArrayOfProtocolos", &info::ArrayOfProtocolos, 0},
      {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ArrayOfDiaSemana", &info::ArrayOfDiaSemana, 0},
      {"ZOV.WebService", "RetornoOfArrayOfstringuHEDJ7Dj", &info::RetornoOfArrayOfstringuHEDJ7Dj2, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clr) + " " + c.xml);
    const TypeInfo* found = RemTypeRegistry().FindType(Ns(c.clr), c.xml);
    EXPECT_EQ(found, c.expected);
    if (found) {
      EXPECT_EQ(found->property_count, c.properties);
    }
  }
  // This namespace is assembled at run time from CustomerRestSegment, so it sits outside the table
  // of literal namespaces.
  const std::string customer = Ns(("Dominio.ObjetosDeValor.WebService.Rest." + CustomerRestSegment()).c_str());
  EXPECT_EQ(RemTypeRegistry().FindType(customer, "Pedido"), &info::Pedido5);
  EXPECT_EQ(RemTypeRegistry().FindType(customer, "ArrayOfPedido"), &info::ArrayOfPedido2);
  const std::string arrays = SerializationArraysNamespace();
  EXPECT_EQ(RemTypeRegistry().FindType(arrays, "ArrayOfint"), &info::ArrayOfint);
  EXPECT_EQ(RemTypeRegistry().FindType(arrays, "ArrayOfanyType"), &info::ArrayOfanyType);
  // An alias object writes as its type class does.
  EXPECT_EQ(RemTypeRegistry().XmlName(info::Veiculo2), RemTypeRegistry().XmlName(info::Veiculo4));
  EXPECT_EQ(RemTypeRegistry().XmlName(info::Veiculo4)->name, "Veiculo");
}

// Every array element of every contract names its items by the XML name of
// the item type, found on the type class and, through it, on the alias.
TEST_F(Registered, EveryArrayElementHasItsItemName) {
  // int, string and variant items are expected under their XSD names; any other item type is
  // expected under its registered XML name.
  std::size_t checked = 0;
  const std::map<const TypeInfo*, std::string> scalar_items = {
      {&builtin::kInt, "int"}, {&builtin::kString, "string"}, {&builtin::kVariant, "anyType"}};
  for (const RemotableTypeEntry& e : ClientEntries()) {
    // Aliases have no properties of their own and are skipped, so each array element is counted
    // once and the total matches the 117 item names counted in TypeCountsAndPairs.
    if (!e.is_class || e.type->property_count == 0) continue;
    for (std::size_t i = 0; i < e.type->property_count; ++i) {
      const PropertyInfo& property = e.type->properties[i];
      const bool is_array = property.type->kind == TypeKind::Array;
      const std::string item = RemTypeRegistry().ArrayItemName(*e.type, property.name);
      SCOPED_TRACE(std::string(e.type->name) + "." + property.name);
      if (!is_array) {
        EXPECT_EQ(item, "");
        continue;
      }
      const TypeInfo* item_type = property.type->item_type;
      auto scalar = scalar_items.find(item_type);
      const std::string expected =
          scalar != scalar_items.end() ? scalar->second : RemTypeRegistry().XmlName(*item_type)->name;
      EXPECT_EQ(item, expected);
      // The array lies in its item type's namespace.
      if (scalar == scalar_items.end()) {
        EXPECT_EQ(RemTypeRegistry().XmlName(*property.type)->ns, RemTypeRegistry().XmlName(*item_type)->ns);
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, 117u);
  // Direct lookups on a type class and on an alias; the alias Veiculo2 resolves Reboques through
  // its class.
  EXPECT_EQ(RemTypeRegistry().ArrayItemName(info::Carga2, "Motoristas"), "Motorista");
  EXPECT_EQ(RemTypeRegistry().ArrayItemName(info::Veiculo2, "Reboques"), "Veiculo");
}

TEST_F(Registered, EnumerationsConvertByTheirOwnNames) {
  struct Case {
    const TypeInfo* enumeration;
    int ordinal;
    const char* wire;
  };
  const Case cases[] = {
      {&info::TipoContaBanco, 2, "Poupança"},
      {&info::TipoEmbarcacao, 50, "LançamentoDeLinhas"},
      {&info::TipoComponenteFrete, 0, "TODOS"},
      {&info::ParametroRateioFormula, 0, "todos"},
      {&info::TipoPagamento, 1, "A_Pagar"},
      {&info::UnidadeMedida2, 6, "M3_ST"},
      {&info::SituacaoFilial, 0, "SemSitaucao"},
      {&info::StatusEXP, 5, "EXPEXPParcialDistrib"},
      {&info::TipoIntegracao, 0, "NaoInformada"},
      {&info::TipoIntegracao, 1, "NaoPossuiIntegracao"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wire);
    EXPECT_EQ(RemTypeRegistry().EnumToWire(*c.enumeration, c.ordinal), c.wire);
    EXPECT_EQ(RemTypeRegistry().EnumFromWire(*c.enumeration, c.wire), c.ordinal);
  }
  EXPECT_FALSE(RemTypeRegistry().EnumFromWire(info::TipoComponenteFrete, "Todos").has_value());
  EXPECT_EQ(info::TipoIntegracao.value_count, 117u);
  EXPECT_EQ(info::TipoComercial.value_count, 9u);
  // The enumeration's library name differs from its XML name only here.
  EXPECT_EQ(RemTypeRegistry().XmlName(info::UnidadeMedida2)->name, "UnidadeMedida");
  EXPECT_EQ(static_cast<int>(TipoContaBanco::Poupança), 2);
}

// Element options depend on the kind of element, as the trailing comments mark; Booking2 supplies
// the required cases, each one lower than its optional counterpart of the same kind.
TEST_F(Registered, ElementOptionsFollowTheKindOfElement) {
  struct Case {
    const TypeInfo* type;
    const char* element;
    ElementOptions options;
  };
  const Case cases[] = {
      {&info::Carregamento3, "CodigoIntegracaoFilial", 5},  // string
      {&info::Carregamento3, "Motorista", 5},               // contract
      {&info::Carregamento3, "ProtocolosPedidos", 5},       // array
      {&info::Carregamento3, "ProtocoloCarregamento", 1},   // int
      {&info::CargaIntegracao2, "ExecaoCab", 5},            // boolean marked nillable
      {&info::CargaIntegracao2, "AcondicionamentoCarga", 5},  // enumeration marked nillable
      {&info::CargaIntegracao2, "TipoPagamento", 1},        // enumeration
      {&info::FreteRota2, "rotaSemFrete", 5},               // untyped
      {&info::FreteRota2, "tabelas", 5},                    // untyped
      {&info::FreteRota2, "situacao", 1},                   // enumeration
      {&info::Booking2, "Reference", 4},                    // required string
      {&info::Booking2, "ModeOfTransport", 0},              // required int
      {&info::Booking2, "Status", 4},                       // required contract
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    const PropertyInfo* property = c.type->FindProperty(c.element);
    // Asserted so a renamed element stops this case before the null pointer is read.
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->options, c.options);
  }
  // Aliases find their class's properties.
  EXPECT_NE(info::Carregamento2.FindProperty("Motorista"), nullptr);
}

// Runs after the suite's single registration: the counter starts at -1, a second RegisterWSCargas
// takes it to -2 without adding types or methods, and two FinalizeWSCargas calls bring it to 0
// while the types and the one interface stay registered.
TEST_F(Registered, SecondStartUpRegistersNothing) {
  const std::size_t types = RemTypeRegistry().Entries().size();
  const std::size_t methods = Interface().methods.size();
  EXPECT_EQ(WSCargasInitCounter(), -1);
  RegisterWSCargas();
  EXPECT_EQ(WSCargasInitCounter(), -2);
  EXPECT_EQ(RemTypeRegistry().Entries().size(), types);
  EXPECT_EQ(Interface().methods.size(), methods);
  FinalizeWSCargas();
  FinalizeWSCargas();
  EXPECT_EQ(WSCargasInitCounter(), 0);
  // Finalization unregisters nothing.
  EXPECT_EQ(RemTypeRegistry().Entries().size(), types);
  EXPECT_EQ(InvRegistry().InterfaceCount(), 1u);
  EXPECT_EQ(Interface().methods.size(), methods);
}

}  // namespace
}  // namespace keldo::WSCargas

namespace keldo::WSCargas {
namespace {

// A client that shares a contract registers it as this client does.
TEST(SharedRegistration, AContractComesWithItsItemNamesAndAlias) {
  // A fresh registry holds only builtins, so growth is measured from their count. Registering
  // Veiculo4 adds the class and then its alias Veiculo2, TipoCarroceria adds one more, and
  // Veiculo2 on its own adds nothing, three entries in all.
  TRemotableTypeRegistry registry;
  const std::size_t builtins = registry.Entries().size();
  RegisterSharedContract(info::Veiculo4, registry);
  RegisterSharedType(info::TipoCarroceria, registry);
  RegisterSharedContract(info::Veiculo2, registry);  // an alias is not a type class: nothing
  std::vector<RemotableTypeEntry> entries = registry.Entries();
  ASSERT_EQ(entries.size(), builtins + 3);
  EXPECT_EQ(entries[builtins].type, &info::Veiculo4);
  EXPECT_EQ(entries[builtins + 1].type, &info::Veiculo2);
  EXPECT_EQ(entries[builtins + 2].type, &info::TipoCarroceria);
  const std::string frota = DataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frota");
  EXPECT_EQ(registry.FindType(frota, "Veiculo"), &info::Veiculo4);
  EXPECT_EQ(registry.ArrayItemName(info::Veiculo4, "Anexos"), "Anexo");
  EXPECT_EQ(registry.ArrayItemName(info::Veiculo2, "Reboques"), "Veiculo");
  EXPECT_EQ(registry.XmlName(info::TipoCarroceria)->ns,
            DataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores"));
}

}  // namespace
}  // namespace keldo::WSCargas
