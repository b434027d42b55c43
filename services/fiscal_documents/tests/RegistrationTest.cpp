// What the fiscal-document clients' start-ups leave in the runtime's
// registries, run after the freight-load client's as the library does.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Namespaces.h"
#include "platform/soap/TypeRegistry.h"
#include "services/fiscal_documents/InvoiceCareServices.h"
#include "services/fiscal_documents/WSCTe.h"
#include "services/fiscal_documents/WSCTe_Contracts.h"
#include "services/fiscal_documents/WSCTe_Interface.h"
#include "services/fiscal_documents/WSMDFe.h"
#include "services/fiscal_documents/WSMDFe_Contracts.h"
#include "services/fiscal_documents/WSMDFe_Interface.h"
#include "services/fiscal_documents/WSNFe.h"
#include "services/fiscal_documents/WSNFe_Contracts.h"
#include "services/fiscal_documents/WSNFe_Interface.h"
#include "services/freight_loads/WSCargas.h"

namespace keldo {
namespace {

using fiscal::TypeRegistration;

// Ns turns a CLR namespace into its data contract namespace, and Annotated wraps a namespace as an
// annotation: "x" becomes [Namespace="x"].
std::string Ns(const char* clr) { return DataContractNamespace(clr); }
std::string Annotated(const std::string& ns) { return "[Namespace=\"" + ns + "\"]"; }

// operations is the method count and parameters the sum of declared parameters. param_infos counts
// the registered parameter informations, which list only some of the declared parameters plus one
// result per method. For INFe, 82 − 34 results leaves 48 informations for its 76 parameters.
struct Client {
  const char* name;
  const InterfaceTypeInfo* info;
  const char* guid;
  const char* action_prefix;
  std::size_t operations;
  std::size_t parameters;
  std::size_t param_infos;  // results included
  std::span<const TypeRegistration> (*sequence)();
  // Steps are numbered from 1 up to steps, and the sequence is their concatenation.
  std::span<const TypeRegistration> (*step)(int);
  int steps;
};

const Client kClients[] = {
    {"INFe", &WSNFe::INFeInfo, "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", "INFe/", 34, 76, 82,
     &WSNFe::WSNFeTypeSequence, &WSNFe::WSNFeTypeStep, 3},
    {"ICTe", &WSCTe::ICTeInfo, "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", "ICTe/", 42, 115, 110,
     &WSCTe::WSCTeTypeSequence, &WSCTe::WSCTeTypeStep, 4},
    {"IMDFe", &WSMDFe::IMDFeInfo, "{5C66A51F-2581-396D-29FE-2EF0CA825275}", "IMDFe/", 11, 30, 28,
     &WSMDFe::WSMDFeTypeSequence, &WSMDFe::WSMDFeTypeStep, 1},
};

class Registered : public ::testing::Test {
 protected:
  // Registers once for the whole suite, so every test shares the same registry state. The
  // freight-load client goes first because fiscal contracts refer to its types.
  static void SetUpTestSuite() {
    WSCargas::RegisterWSCargas();
    WSNFe::RegisterWSNFe();
    WSCTe::RegisterWSCTe();
    WSMDFe::RegisterWSMDFe();
    InvoiceCareServices::RegisterInvoiceCareServices1();
  }
  static std::string Service() { return ServiceNamespaceSettings().service; }
};

// RowWire falls back to the internal name when the row's external name is the empty C string;
// testing the first character detects that case.
std::string RowNs(const TypeRegistration& row) { return fiscal::RowNamespace(row.ns_kind, row.clr); }
std::string RowWire(const TypeRegistration& row) { return row.external[0] ? row.external : row.name; }
// Only direct children of Remotable count as type classes; an alias has its type class as parent.
bool IsTypeClass(const TypeInfo& type) { return type.parent == &kRemotableTypeInfo; }

TEST_F(Registered, BindingOfEachInterface) {
  for (const Client& client : kClients) {
    SCOPED_TRACE(client.name);
    EXPECT_STREQ(client.info->name, client.name);
    EXPECT_STREQ(client.info->guid, client.guid);
    // An ASSERT here ends the test at the first unregistered client and skips the rest.
    std::optional<InterfaceEntry> entry = InvRegistry().FindInterface(*client.info);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->ns, Service());
    EXPECT_EQ(entry->wsdl_encoding, "utf-8");
    EXPECT_EQ(entry->documentation, "");
    EXPECT_EQ(entry->external_name, "");
    EXPECT_EQ(entry->invoke_options, ioDocument);
    const std::string first = client.info->methods[0].name;
    // The action is the service namespace, then the client's prefix, then the method name, e.g.
    // Service() + "INFe/" + first.
    EXPECT_EQ(entry->SOAPAction(first), Service() + client.action_prefix + first);
  }
}

TEST_F(Registered, MethodsInDeclarationOrderEachWithItsResultLast) {
  for (const Client& client : kClients) {
    SCOPED_TRACE(client.name);
    InterfaceEntry entry = *InvRegistry().FindInterface(*client.info);
    ASSERT_EQ(client.info->method_count, client.operations);
    ASSERT_EQ(entry.methods.size(), client.operations);
    std::size_t parameters = 0, param_infos = 0;
    // The interface info and the registry entry are parallel: slot i in one is slot i in the
    // other.
    for (std::size_t slot = 0; slot < client.operations; ++slot) {
      const MethodTypeInfo& type = client.info->methods[slot];
      const MethodInfoEntry& method = entry.methods[slot];
      const std::string name = type.name;
      SCOPED_TRACE(name);
      EXPECT_EQ(method.internal_name, name);
      EXPECT_EQ(method.external_name, "");
      EXPECT_EQ(method.annotation, "[ReturnName=\"" + name + "Result\"]");
      // The method itself carries optional and nillable, while its result parameter carries
      // nillable alone.
      EXPECT_EQ(method.options, eoOptional | eoNillable);
      ASSERT_FALSE(method.params.empty());
      EXPECT_EQ(method.params.back().internal_name, name + "Result");
      EXPECT_EQ(method.params.back().annotation, Annotated(Ns("ZOV.WebService")));
      EXPECT_EQ(method.params.back().options, eoNillable);
      // Every reply is an envelope of the reply namespace, registered by its type class.
      std::optional<XmlTypeName> reply = RemTypeRegistry().XmlName(*type.result);
      ASSERT_TRUE(reply);
      EXPECT_EQ(reply->ns, Ns("ZOV.WebService"));
      EXPECT_EQ(RemTypeRegistry().FindType(reply->ns, reply->name), type.result);
      // Parameter informations follow the declaration order of the parameters.
      std::size_t next = 0;
      // Checks that the registered parameters, the result excluded, form a subsequence of the
      // declared ones. next only moves forward, so a parameter listed out of order runs next up to
      // param_count and fails. For AtualizarSituacaoMDFeAquaviario the while loop steps over
      // dataEvento, which has no registered information.
      for (std::size_t i = 0; i + 1 < method.params.size(); ++i) {
        while (next < type.param_count && method.params[i].internal_name != type.params[next].name) ++next;
        EXPECT_LT(next, type.param_count) << method.params[i].internal_name;
      }
      parameters += type.param_count;
      param_infos += method.params.size();
    }
    EXPECT_EQ(parameters, client.parameters);
    EXPECT_EQ(param_infos, client.param_infos);
  }
}

// Declaration order, parameters in order with their types, and the reply type.
TEST_F(Registered, OperationsStandInDeclarationOrder) {
  struct Case {
    const InterfaceTypeInfo* info;
    std::size_t slot;
    const char* name;
    std::vector<std::pair<const char*, const TypeInfo*>> params;
    const TypeInfo* result;
  };
  const Case cases[] = {
      {&WSNFe::INFeInfo, 0, "BuscarNotasFiscaisVinculadas",
       {{"protocoloCarga", &builtin::kInt}, {"protocoloPedido", &builtin::kInt}, {"chaveCTe", &builtin::kString},
        {"inicio", &builtin::kInt}, {"limite", &builtin::kInt}},
       &WSNFe::info::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2},
      {&WSNFe::INFeInfo, 8, "IntegrarNotasFiscaisComAverbacaoeValePedagio",
       {{"protocolo", &WSCargas::info::Protocolos4}, {"TokensXMLNotasFiscais", &WSNFe::info::ArrayOfTokenNF},
        {"Averbacao", &WSCargas::info::Averbacao2}, {"ValePedagio", &WSNFe::info::ValePedagio2}},
       &WSCargas::info::RetornoOfboolean2},
      {&WSNFe::INFeInfo, 29, "SolicitarCancelamentoDoPedido",
       {{"protocoloIntegracaoPedido", &builtin::kInt}, {"motivoDoCancelamento", &builtin::kString}},
       &WSCargas::info::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2},
      {&WSNFe::INFeInfo, 30, "EnvioNFeColeta",
       {{"numeroOS", &builtin::kString}, {"numeroContainer", &builtin::kString},
        {"taraContainer", &kXSDecimalTypeInfo}, {"listaLacres", &WSCargas::info::ArrayOfstring},
        {"listaChaves", &WSCargas::info::ArrayOfstring}},
       &WSCargas::info::RetornoOfboolean2},
      {&WSNFe::INFeInfo, 33, "VincularNotaFiscal",
       {{"protocolo", &WSCargas::info::Protocolos4}, {"listaNotasFiscaisChaves", &WSNFe::info::ArrayOfNotaFiscalChave}},
       &WSCargas::info::RetornoOfboolean2},
      {&WSCTe::ICTeInfo, 2, "BuscarCTesTk",
       {{"protocolo", &WSCargas::info::Protocolos4}, {"tipoDocumentoRetorno", &WSCTe::info::TipoDocumentoRetorno},
        {"token", &builtin::kString}, {"inicio", &builtin::kInt}, {"limite", &builtin::kInt}},
       &WSCTe::info::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
      {&WSCTe::ICTeInfo, 28, "EnviarArquivoXMLCTe", {{"arquivo", &WSNFe::info::StreamBody}},
       &WSCargas::info::RetornoOfstring2},
      {&WSCTe::ICTeInfo, 34, "BuscarCTePorChave", {{"chaveCTe", &builtin::kString}},
       &WSCTe::info::RetornoOfCTe_S2VakUsz2},
      {&WSCTe::ICTeInfo, 41, "EnviarCTe", {{"cte", &WSCargas::info::CTe3}, {"protocoloCarga", &builtin::kInt}},
       &WSCargas::info::RetornoOfboolean2},
      {&WSMDFe::IMDFeInfo, 6, "ConsultaStatusMDFePorChaveCTe", {{"chaveCTe", &builtin::kString}},
       &WSMDFe::info::RetornoOfStatusMDFeCgwIm_SdB2},
      {&WSMDFe::IMDFeInfo, 10, "AtualizarSituacaoMDFeAquaviario",
       {{"chaveMDFe", &builtin::kString}, {"statusMDFe", &WSCargas::info::StatusMDFe},
        {"protocolo", &builtin::kString}, {"dataEvento", &kXSDateTimeTypeInfo},
        {"mensagemRetornoSefaz", &builtin::kString}, {"motivo", &builtin::kString}},
       &WSCargas::info::RetornoOfboolean2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The slot is checked before indexing, so a wrong slot fails the case instead of reading past
    // the methods.
    ASSERT_LT(c.slot, c.info->method_count);
    const MethodTypeInfo& method = c.info->methods[c.slot];
    EXPECT_STREQ(method.name, c.name);
    EXPECT_EQ(method.result, c.result);
    // An ASSERT, because the loop below indexes both lists by i.
    ASSERT_EQ(method.param_count, c.params.size());
    for (std::size_t i = 0; i < c.params.size(); ++i) {
      EXPECT_STREQ(method.params[i].name, c.params[i].first);
      EXPECT_EQ(method.params[i].type, c.params[i].second) << c.params[i].first;
    }
  }
}

TEST_F(Registered, ParameterInformationOfTheEdgeOperations) {
  const std::string nfe = Annotated(Ns("Dominio.ObjetosDeValor.Embarcador.NFe"));
  // The message namespace is the serialization base with "/Message" appended. It is built by hand
  // because it is not a data contract namespace.
  const std::string message = Annotated(ServiceNamespaceSettings().serialization_base + "/Message");
  // Array parameters carry this namespace together with an ArrayItemName inside one annotation, so
  // it is not passed through Annotated.
  const std::string arrays = SerializationArraysNamespace();
  const std::string enums = Annotated(Ns("Dominio.ObjetosDeValor.Embarcador.Enumeradores"));
  struct Expected {
    const char* name;
    std::string annotation;
    ElementOptions options;
  };
  struct Case {
    const InterfaceTypeInfo* info;
    const char* operation;
    std::vector<Expected> params;  // without the result
  };
  // Plain string and number parameters carry an empty annotation. The enumeration and stream
  // parameters listed here carry options 0, the rest 4. InformarCancelamentoNotaFiscal registers
  // only its result.
  const Case cases[] = {
      {&WSNFe::INFeInfo, "EnviarImagemCanhoto",
       {{"latitude", "", 4}, {"longitude", "", 4}, {"tokenImagem", "", 4}, {"dataEntregaNotaCliente", "", 4},
        {"chaveNFe", "", 4}, {"cnpjCpfEmissor", "", 4}}},
      {&WSNFe::INFeInfo, "InformarCancelamentoNotaFiscal", {}},
      {&WSNFe::INFeInfo, "ExcluirNotaFiscal",
       {{"protocolo", Annotated(Ns("Dominio.ObjetosDeValor.WebService.Carga")), 4}}},
      {&WSNFe::INFeInfo, "ExcluirNotaFiscalPorChave",
       {{"protocolo", Annotated(Ns("Dominio.ObjetosDeValor.WebService.Carga")), 4}, {"chaveNFe", "", 4}}},
      {&WSNFe::INFeInfo, "EnvioNFeColeta",
       {{"numeroOS", "", 4},
        {"numeroContainer", "", 4},
        {"listaLacres", "[Namespace=\"" + arrays + "\", ArrayItemName=\"string\"]", 4},
        {"listaChaves", "[Namespace=\"" + arrays + "\", ArrayItemName=\"string\"]", 4}}},
      {&WSNFe::INFeInfo, "IntegrarNotasFiscaisComAverbacaoeValePedagio",
       {{"protocolo", Annotated(Ns("Dominio.ObjetosDeValor.WebService.Carga")), 4},
        {"TokensXMLNotasFiscais",
         "[Namespace=\"" + Ns("Dominio.ObjetosDeValor.Embarcador.NFe") + "\", ArrayItemName=\"TokenNF\"]", 4},
        {"Averbacao", Annotated(Ns("Dominio.ObjetosDeValor.Embarcador.Carga")), 4},
        {"ValePedagio", Annotated(Ns("Dominio.ObjetosDeValor.MDFe")), 4}}},
      {&WSNFe::INFeInfo, "EnviarArquivoXMLNFe", {{"arquivo", message, 0}}},
      {&WSNFe::INFeInfo, "VincularNotaFiscal",
       {{"protocolo", Annotated(Ns("Dominio.ObjetosDeValor.WebService.Carga")), 4},
        {"listaNotasFiscaisChaves",
         "[Namespace=\"" + Ns("Dominio.ObjetosDeValor.Embarcador.NFe") + "\", ArrayItemName=\"NotaFiscalChave\"]",
         4}}},
      {&WSNFe::INFeInfo, "InformarDadosContabeisNotaFiscal",
       {{"notasFiscais", "[Namespace=\"" + Ns("Dominio.ObjetosDeValor.Embarcador.NFe") + "\", ArrayItemName=\"NotaFiscal\"]",
         4}}},
      {&WSCTe::ICTeInfo, "EnviarCTe", {{"cte", Annotated(Ns("Dominio.ObjetosDeValor.Embarcador.CTe")), 4}}},
      {&WSCTe::ICTeInfo, "BuscarCTesPorCarga", {{"tipoDocumentoRetorno", enums, 0}}},
      {&WSCTe::ICTeInfo, "QuitarTituloCTe", {{"dataPagamento", "", 4}, {"observacao", "", 4}}},
      {&WSCTe::ICTeInfo, "AnularCTe",
       {{"dataEventoDesacordo", "", 4}, {"cnpjTomador", "", 4}, {"observacaoCTeAnulacao", "", 4},
        {"observacaoCTeSustituicao", "", 4}}},
      {&WSCTe::ICTeInfo, "VerificarSituacaoCTe",
       {{"chavesCTe", "[Namespace=\"" + arrays + "\", ArrayItemName=\"string\"]", 4}}},
      {&WSCTe::ICTeInfo, "IntegrarCTesAnteriores",
       {{"protocolo", Annotated(Ns("Dominio.ObjetosDeValor.WebService.Carga")), 4},
        {"TokensXMLCtes",
         "[Namespace=\"" + Ns("Dominio.ObjetosDeValor.Embarcador.CTe") + "\", ArrayItemName=\"TokenCte\"]", 4}}},
      {&WSCTe::ICTeInfo, "EnviarArquivoXMLCTe", {{"arquivo", message, 0}}},
      {&WSCTe::ICTeInfo, "RetornarIntegracaoPagamento",
       {{"retornoIntegracaoPagamento", Annotated(Ns("Dominio.ObjetosDeValor.Embarcador.Escrituracao")), 4}}},
      {&WSMDFe::IMDFeInfo, "AtualizarSituacaoMDFeAquaviario",
       {{"chaveMDFe", "", 4}, {"statusMDFe", Annotated(Ns("Dominio.Enumeradores")), 0}, {"protocolo", "", 4},
        {"mensagemRetornoSefaz", "", 4}, {"motivo", "", 4}}},
      {&WSMDFe::IMDFeInfo, "BuscarMDFes", {{"tipoDocumentoRetorno", enums, 0}}},
      {&WSMDFe::IMDFeInfo, "SolicitarEmissaoMDFe",
       {{"mdfeManual", Annotated(Ns("Dominio.ObjetosDeValor.WebService.MDFe")), 4}}},
      {&WSMDFe::IMDFeInfo, "EnviarArquivoXMLMDFe", {{"arquivo", message, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    InterfaceEntry entry = *InvRegistry().FindInterface(*c.info);
    const MethodInfoEntry* method = entry.FindMethod(c.operation);
    ASSERT_NE(method, nullptr);
    // One extra entry for the result, which the earlier test checks.
    ASSERT_EQ(method->params.size(), c.params.size() + 1);
    for (std::size_t i = 0; i < c.params.size(); ++i) {
      SCOPED_TRACE(c.params[i].name);
      EXPECT_EQ(method->params[i].internal_name, c.params[i].name);
      EXPECT_EQ(method->params[i].external_name, "");
      EXPECT_EQ(method->params[i].annotation, c.params[i].annotation);
      EXPECT_EQ(method->params[i].options, c.params[i].options);
    }
  }
  // Spelled as the service spells them.
  InterfaceEntry nfe_entry = *InvRegistry().FindInterface(WSNFe::INFeInfo);
  // The long name is taken verbatim, including its lowercase "e" between the two words.
  EXPECT_EQ(nfe_entry.SOAPAction("IntegrarNotasFiscaisComAverbacaoeValePedagio"),
            Service() + "INFe/IntegrarNotasFiscaisComAverbacaoeValePedagio");
  EXPECT_EQ(nfe_entry.ReturnName("IntegrarNotasFiscaisComAverbacaoeValePedagio"),
            "IntegrarNotasFiscaisComAverbacaoeValePedagioResult");
}

// The counts per step, as (type classes, element aliases, array types,
// enumerations, item names).
TEST_F(Registered, TypeRegistrationStepsHoldTheirCounts) {
  // The defaulted comparison lets a single EXPECT_EQ compare all five counts.
  struct Counts {
    int classes, aliases, arrays, enums, items;
    bool operator==(const Counts&) const = default;
  };
  // The step counts add up to the totals below. For INFe, 31+30+15+24+7=107, 33+34+8+25+6=106 and
  // 23+23+7+1+19=73, giving 286. For ICTe, 108+109+127+58=402. For IMDFe, 47+47+17+32+21=164.
  const std::map<std::string, std::vector<Counts>> expected = {
      {"INFe", {{31, 30, 15, 24, 7}, {33, 34, 8, 25, 6}, {23, 23, 7, 1, 19}}},
      {"ICTe", {{26, 17, 24, 33, 8}, {36, 32, 3, 29, 9}, {40, 41, 19, 0, 27}, {17, 29, 3, 0, 9}}},
      {"IMDFe", {{47, 47, 17, 32, 21}}},
  };
  for (const Client& client : kClients) {
    SCOPED_TRACE(client.name);
    std::size_t total = 0;
    for (int step = 1; step <= client.steps; ++step) {
      SCOPED_TRACE(step);
      Counts got{};
      // Item-name rows count as items. Class rows split into type classes and aliases. The
      // remaining Info rows split into enumerations and arrays by kind, so StreamBody falls under
      // arrays.
      for (const TypeRegistration& row : client.step(step)) {
        if (row.kind == TypeRegistration::Kind::ItemName) ++got.items;
        else if (row.kind == TypeRegistration::Kind::Class) ++(IsTypeClass(*row.type) ? got.classes : got.aliases);
        else ++(row.type->kind == TypeKind::Enumeration ? got.enums : got.arrays);
      }
      EXPECT_EQ(got, expected.at(client.name)[step - 1]);
      // Only sizes are compared, so this proves the steps add up to the sequence's length, not
      // which rows they hold.
      total += client.step(step).size();
    }
    EXPECT_EQ(total, client.sequence().size());
  }
  EXPECT_EQ(WSNFe::WSNFeTypeSequence().size(), 286u);
  EXPECT_EQ(WSCTe::WSCTeTypeSequence().size(), 402u);
  EXPECT_EQ(WSMDFe::WSMDFeTypeSequence().size(), 164u);
}

TEST_F(Registered, AliasAfterItsClassAndItemNamesRightAfterTheirClass) {
  for (const Client& client : kClients) {
    SCOPED_TRACE(client.name);
    std::span<const TypeRegistration> rows = client.sequence();
    // A failed insert means one type class was registered twice.
    std::set<const TypeInfo*> classes_seen;
    const TypeInfo* last_class = nullptr;
    for (const TypeRegistration& row : rows) {
      switch (row.kind) {
        case TypeRegistration::Kind::Class:
          if (IsTypeClass(*row.type)) {
            EXPECT_TRUE(classes_seen.insert(row.type).second) << row.name;
            last_class = row.type;
          } else {
            EXPECT_TRUE(classes_seen.count(row.type->parent)) << "alias before its class: " << row.name;
            // Resetting after an alias or an Info row means an item name must follow its class row
            // directly. An item-name row leaves last_class alone, so several item names may follow
            // one class.
            last_class = nullptr;
          }
          break;
        case TypeRegistration::Kind::ItemName:
          EXPECT_EQ(row.type, last_class) << row.name;
          break;
        case TypeRegistration::Kind::Info:
          last_class = nullptr;
          break;
      }
    }
  }
  // CanhotoNotaFiscal's class closes the classes of step 1, its alias opens step 2.
  std::span<const TypeRegistration> step1 = WSNFe::WSNFeTypeStep(1);
  const TypeRegistration* last = nullptr;
  // Keeps the last type-class row of step 1, skipping aliases, infos and item names.
  for (const TypeRegistration& row : step1)
    if (row.kind == TypeRegistration::Kind::Class && IsTypeClass(*row.type)) last = &row;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->type, &WSNFe::info::CanhotoNotaFiscal2);
  // The pair is split across steps: the class ends step 1 and its alias starts step 2.
  EXPECT_EQ(WSNFe::WSNFeTypeStep(2).front().type, &WSNFe::info::CanhotoNotaFiscal);
}

TEST_F(Registered, InvoiceClientsOwnTypesStandInTheFirstTwoSteps) {
  // Item-name rows are skipped so the step found is where the type itself is registered. A type
  // never registered yields 0 and fails its case.
  auto step_of = [](const TypeInfo& type) {
    for (int step = 1; step <= 3; ++step)
      for (const TypeRegistration& row : WSNFe::WSNFeTypeStep(step))
        if (row.type == &type && row.kind != TypeRegistration::Kind::ItemName) return step;
    return 0;
  };
  struct Case {
    const TypeInfo* type;
    int step;
  };
  const Case cases[] = {
      {&WSNFe::info::ArrayOfNotaFiscalChave, 1}, {&WSNFe::info::ArrayOfCanhoto, 1},
      {&WSNFe::info::ArrayOfCanhotoAvulso, 1}, {&WSNFe::info::ArrayOfTokenNF, 1},
      {&WSNFe::info::ArrayOfDadosNotaFiscal, 1}, {&WSNFe::info::StatusNfe, 1},
      {&WSNFe::info::TipoCompraValePedagio, 1}, {&WSNFe::info::StreamBody, 1},
      {&WSNFe::info::PaginacaoOfDadosNotaFiscalgj5B5PAD2, 1}, {&WSNFe::info::DadosNotaFiscal, 1},
      {&WSNFe::info::RetornoOfCanhotoNotaFiscal6G1AQy_Sx, 1}, {&WSNFe::info::CanhotoNotaFiscal2, 1},
      {&WSNFe::info::CanhotoNotaFiscal, 2}, {&WSNFe::info::ValePedagio2, 2}, {&WSNFe::info::CanhotoAvulso, 2},
      {&WSNFe::info::TokenNF2, 2}, {&WSNFe::info::NotaFiscalChave, 2}, {&WSNFe::info::TipoNotaFiscalIntegrada, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(step_of(*c.type), c.step) << c.type->name;
}

// Every namespace and wire name a client registers resolves to one type:
// the type class of a pair, never the alias, and for a shared type the
// owner's class.
TEST_F(Registered, EveryRegisteredNameResolvesToItsTypeClass) {
  for (const Client& client : kClients) {
    SCOPED_TRACE(client.name);
    for (const TypeRegistration& row : client.sequence()) {
      if (row.kind == TypeRegistration::Kind::ItemName) continue;
      // Type classes and Info rows must resolve to themselves. Alias rows must resolve to their
      // parent class, because the alias shares its class's namespace and wire name.
      const TypeInfo* expected = IsTypeClass(*row.type) || row.kind == TypeRegistration::Kind::Info
                                     ? row.type
                                     : row.type->parent;
      EXPECT_EQ(RemTypeRegistry().FindType(RowNs(row), RowWire(row)), expected) << row.name;
    }
  }
}

TEST_F(Registered, LookUpsByNamespaceAndXmlName) {
  struct Case {
    const char* ns;  // CLR namespace, or a whole namespace when marked
    const char* xml;
    const TypeInfo* type;
  };
  // The same XML name resolves differently by namespace. ValePedagio is this client's in
  // Dominio.ObjetosDeValor.MDFe but the freight-load client's in WebService.Carga. Canhoto under
  // the NFe namespace resolves to the freight-load client's type.
  const Case cases[] = {
      {"Dominio.ObjetosDeValor.MDFe", "ValePedagio", &WSNFe::info::ValePedagio2},
      {"Dominio.ObjetosDeValor.WebService.Carga", "ValePedagio", &WSCargas::info::ValePedagio2},
      {"Dominio.ObjetosDeValor.Embarcador.NFe", "Canhoto", &WSCargas::info::Canhoto2},
      {"Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF", &WSNFe::info::TokenNF2},
      {"Dominio.ObjetosDeValor.WebService.NFe", "DadosNotaFiscal", &WSNFe::info::DadosNotaFiscal2},
      {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", "StatusNfe", &WSNFe::info::StatusNfe},
      {"Dominio.Enumeradores", "TipoCompraValePedagio", &WSNFe::info::TipoCompraValePedagio},
      {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", &WSCargas::info::CTe3},
      {"Dominio.ObjetosDeValor.WebService.CTe", "CTe", &WSCargas::info::CTe4},
      {"Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTe", &WSCargas::info::ArrayOfCTe2},
      {"Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfCTe", &WSCargas::info::ArrayOfCTe},
      {"Dominio.ObjetosDeValor.WebService.CTe", "CTeComplementar", &WSCTe::info::CTeComplementar2},
      {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar", &WSCargas::info::CTeComplementar2},
      {"Dominio.ObjetosDeValor.WebService.Ocorrencia", "Pedido", &WSCTe::info::Pedido2},
      {"Dominio.ObjetosDeValor.WebService.Ocorrencia", "ArrayOfPedido", &WSCTe::info::ArrayOfPedido},
      {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoDocumentoRetorno", &WSCTe::info::TipoDocumentoRetorno},
      {"Dominio.Enumeradores", "IntegradoraAverbacao", &WSCTe::info::IntegradoraAverbacao},
      {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SeguradoraAverbacao", &WSCTe::info::SeguradoraAverbacao},
      {"Dominio.ObjetosDeValor.WebService.MDFe", "MDFe", &WSMDFe::info::MDFe2},
      {"Dominio.ObjetosDeValor.MDFe", "ArrayOfValePedagio", &WSMDFe::info::ArrayOfValePedagio},
      {"Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfValePedagio", &WSCargas::info::ArrayOfValePedagio},
      {"Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTerminalPorto", &WSMDFe::info::ArrayOfTerminalPorto},
      {"Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", &WSCargas::info::Empresa3},
      {"Dominio.ObjetosDeValor", "Empresa", &WSCargas::info::Empresa4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ns) + " " + c.xml);
    EXPECT_EQ(RemTypeRegistry().FindType(Ns(c.ns), c.xml), c.type);
  }
  const std::string message = ServiceNamespaceSettings().serialization_base + "/Message";
  // Looked up under the message namespace as given, not through Ns.
  EXPECT_EQ(RemTypeRegistry().FindType(message, "StreamBody"), &WSNFe::info::StreamBody);
  EXPECT_EQ(WSNFe::info::StreamBody.item_type, &builtin::kByte);
  // A type class's XML identity is its owner's.
  std::optional<XmlTypeName> vale = RemTypeRegistry().XmlName(WSNFe::info::ValePedagio2);
  ASSERT_TRUE(vale);
  EXPECT_EQ(*vale, (XmlTypeName{Ns("Dominio.ObjetosDeValor.MDFe"), "ValePedagio"}));
}

TEST_F(Registered, ItemNamesOfArrayElements) {
  struct Case {
    const TypeInfo* type;
    const char* element;
    const char* item;
  };
  const Case cases[] = {
      {&WSNFe::info::PaginacaoOfCanhotoAvulso6G1AQy_Sx2, "Itens", "CanhotoAvulso"},
      {&WSNFe::info::PaginacaoOfNotaFiscal6G1AQy_Sx2, "Itens", "NotaFiscal"},
      {&WSCTe::info::CamposCCe2, "CampoCCe", "CampoCCe"},
      {&WSCTe::info::CCe2, "CampoCCe", "CampoCCe"},
      {&WSCTe::info::RetornoOfArrayOfSituacaoCTepIzbOyUQ2, "Objeto", "SituacaoCTe"},
      {&WSCTe::info::Ocorrencia2, "Pedidos", "Pedido"},
      {&WSCargas::info::PaginacaoOfint2, "Itens", "int"},
      {&WSMDFe::info::MDFeManual2, "ListaCIOT", "CIOT"},
      {&WSMDFe::info::MDFeManual2, "ProtocolosDasCargas", "int"},
      {&WSMDFe::info::MDFe2, "ChavesDeCTe", "string"},
      {&WSMDFe::info::MDFeAquaviario2, "TerminaisOrigem", "TerminalPorto"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type->name) + "." + c.element);
    // Each array element has its own item name. ProtocolosDasCargas and ChavesDeCTe use the
    // builtin names "int" and "string".
    EXPECT_EQ(RemTypeRegistry().ArrayItemName(*c.type, c.element), c.item);
  }
}

TEST_F(Registered, EnumerationsTravelByTheirNames) {
  struct Case {
    const TypeInfo* type;
    int ordinal;
    const char* wire;
  };
  const Case cases[] = {
      {&WSNFe::info::StatusNfe, 0, "Autorizado"},
      {&WSNFe::info::TipoNotaFiscalIntegrada, 1, "RemessaPallet"},
      {&WSNFe::info::TipoCompraValePedagio, 3, "Cupom"},
      {&WSCTe::info::StatusCCe, 0, "EmDigitacao"},
      {&WSCTe::info::TipoDocumentoRetorno, 3, "Todos"},
      {&WSCTe::info::SituacaoFatura, 0, "EmAntamento"},
      {&WSCTe::info::StatusTitulo, 2, "Atrazada"},
      {&WSCTe::info::IntegradoraAverbacao, 2, "Quorum"},
      {&WSCTe::info::SeguradoraAverbacao, 2, "Bradesco"},
      {&WSMDFe::info::TipoModalMDFe, 2, "Aquaviario"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wire);
    // Both directions are checked, so each pair must survive a round trip.
    EXPECT_EQ(RemTypeRegistry().EnumToWire(*c.type, c.ordinal), c.wire);
    EXPECT_EQ(RemTypeRegistry().EnumFromWire(*c.type, c.wire), c.ordinal);
  }
  EXPECT_EQ(WSCTe::info::SituacaoFatura.value_count, 9u);
  // A name outside the registered values yields nullopt rather than a default ordinal.
  EXPECT_EQ(RemTypeRegistry().EnumFromWire(WSCTe::info::StatusTitulo, "Atrasada"), std::nullopt);
}

TEST_F(Registered, InvoiceLookupClientRegistersItsBindingAndTwoStringTypes) {
  using namespace InvoiceCareServices;
  // This binding is registered with no method entries, so its SOAPAction is the service namespace
  // plus the bare method name, with no prefix.
  std::optional<InterfaceEntry> entry = InvRegistry().FindInterface(InvoiceCareServicesSoapInfo);
  ASSERT_TRUE(entry);
  EXPECT_STREQ(InvoiceCareServicesSoapInfo.guid, "{FD8528D2-28B5-6B58-DB7B-2B480F856475}");
  EXPECT_EQ(entry->ns, Service());
  EXPECT_EQ(entry->wsdl_encoding, "utf-8");
  EXPECT_EQ(entry->invoke_options, ioDocument);
  EXPECT_TRUE(entry->methods.empty());
  EXPECT_EQ(entry->SOAPAction("ObterListagemNFe"), Service() + "ObterListagemNFe");
  ASSERT_EQ(InvoiceCareServicesSoapInfo.method_count, 2u);
  const MethodTypeInfo& listing = InvoiceCareServicesSoapInfo.methods[1];
  ASSERT_EQ(listing.param_count, 4u);
  EXPECT_STREQ(listing.params[1].name, "Password");
  EXPECT_EQ(listing.params[2].type, &builtin::kInt);
  // The two results are registered as their own string types under the service namespace, which is
  // why their infos differ from the builtin string.
  EXPECT_EQ(RemTypeRegistry().FindType(Service(), "ObterDadosNFeResult"), &info::ObterDadosNFeResult);
  EXPECT_EQ(RemTypeRegistry().FindType(Service(), "ObterListagemNFeResult"), &info::ObterListagemNFeResult);
  EXPECT_NE(&info::ObterDadosNFeResult, &builtin::kString);
}

// counter reads -1 once a unit has started up. A further start-up only moves it to -2, and
// finishing moves it back to -1 without unregistering anything.
TEST_F(Registered, ASecondStartUpInTheSameLoadRegistersNothing) {
  struct Unit {
    void (*start)();
    void (*finish)();
    int (*counter)();
  };
  const Unit units[] = {
      {&WSNFe::RegisterWSNFe, &WSNFe::FinalizeWSNFe, &WSNFe::WSNFeInitCounter},
      {&WSCTe::RegisterWSCTe, &WSCTe::FinalizeWSCTe, &WSCTe::WSCTeInitCounter},
      {&WSMDFe::RegisterWSMDFe, &WSMDFe::FinalizeWSMDFe, &WSMDFe::WSMDFeInitCounter},
      {&InvoiceCareServices::RegisterInvoiceCareServices1, &InvoiceCareServices::FinalizeInvoiceCareServices1,
       &InvoiceCareServices::InvoiceCareServices1InitCounter},
  };
  // Snapshots taken after the suite's start-ups, so any registration by the repeated start-ups
  // below would change them.
  const std::size_t types = RemTypeRegistry().Entries().size();
  const std::size_t interfaces = InvRegistry().InterfaceCount();
  const std::size_t nfe_methods = InvRegistry().FindInterface(WSNFe::INFeInfo)->methods.size();
  for (const Unit& unit : units) {
    // -1 because the suite's setup already ran each start-up once.
    EXPECT_EQ(unit.counter(), -1);
    unit.start();
    EXPECT_EQ(unit.counter(), -2);
    unit.finish();
    EXPECT_EQ(unit.counter(), -1);
  }
  EXPECT_EQ(RemTypeRegistry().Entries().size(), types);
  EXPECT_EQ(InvRegistry().InterfaceCount(), interfaces);
  EXPECT_EQ(InvRegistry().FindInterface(WSNFe::INFeInfo)->methods.size(), nfe_methods);
}

}  // namespace
}  // namespace keldo
