// What each partner unit registers: bindings, operation and parameter
// records, classes, list types and item names, and the look-ups that rely
// on their order.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/soap/Annotation.h"
#include "platform/soap/Namespaces.h"
#include "services/partners/ApisulLog.h"
#include "services/partners/PartnerUnits.h"
#include "services/partners/U_AverbacaoSeguroATM.h"
#include "services/partners/U_RoterizacaoVisilogWS.h"
#include "services/partners/WSIntegracaoRavex.h"
#include "services/partners/WSIntegracaoSafeTrace.h"
#include "services/partners/WS_CEP.h"
#include "services/partners/WS_MDE.h"
#include "services/partners/WS_PamCard.h"

namespace keldo {
namespace {

using RegisterInto = void (*)(TInvokableClassRegistry&, TRemotableTypeRegistry&);

// The binding namespace shared by the risk-monitoring and routing units, read from the settings on
// each call.
std::string Service() { return ServiceNamespaceSettings().service; }
// The trip namespace: the configured trip-programming base plus a fixed service path. The three
// trip bindings and the trip types all use it.
std::string Trip() { return ServiceNamespaceSettings().trip_programming + "/sivirafull/Service.asmx"; }
// The risk-monitoring namespaces are built from a data-contract path by DataContractNamespace.
std::string Apisul(const char* clr) { return DataContractNamespace(clr); }

// One row per bound interface: the unit's registration function, the expected namespace, encoding,
// SOAP action of one operation, invoke options, the slot count from the type info, and the number
// of method records the binding adds.
struct BindingCase {
  const char* unit;
  RegisterInto into;
  const InterfaceTypeInfo* info;
  // Held as a function so literal and settings-based namespaces fit one field; it is called only
  // when compared.
  std::function<std::string()> ns;
  const char* encoding;
  const char* operation;
  std::function<std::string()> soap_action;  // of `operation`
  TIntfInvokeOptions options;
  // slots comes from the interface type info and method_records from the registry entry, and only
  // some units add per-method records.
  std::size_t slots;
  std::size_t method_records;
};

TEST(Registration, EachInterfaceHasItsBinding) {
  // For example, the postal-code binding expands its pattern to urn:U_SDM-ISDMCep#ConsultaCep,
  // while the plain-HTTP trip bindings have no SOAP action and no invoke options. The invoice case
  // asks for AS_Execute, a shared app-server operation present in every such binding.
  const BindingCase cases[] = {
      {"ApisulLog", ApisulLog::RegisterApisulLogInto, &ApisulLog::ISMPInfo, Service, "utf-8", "InsereSMP",
       [] { return Service() + "ISMP/InsereSMP"; }, ioDocument, 12, 12},
      {"Ravex soap", WSIntegracaoRavex::RegisterWSIntegracaoRavexInto,
       &WSIntegracaoRavex::SiviraFullWebServiceSoapInfo, Trip, "utf-8", "Autenticar",
       [] { return Trip() + "/Autenticar"; }, ioDocument, 27, 0},
      {"Ravex get", WSIntegracaoRavex::RegisterWSIntegracaoRavexInto,
       &WSIntegracaoRavex::SiviraFullWebServiceHttpGetInfo, Trip, "utf-8", "Autenticar",
       [] { return std::string(); }, 0, 11, 0},
      {"Ravex post", WSIntegracaoRavex::RegisterWSIntegracaoRavexInto,
       &WSIntegracaoRavex::SiviraFullWebServiceHttpPostInfo, Trip, "utf-8", "Autenticar",
       [] { return std::string(); }, 0, 11, 0},
      {"PamCard", WS_PamCard::RegisterWS_PamCardInto, &WS_PamCard::WSTransacionalInfo,
       [] { return ServiceNamespaceSettings().freight_payment; }, "", "execute",
       [] { return std::string(); }, ioDocument, 1, 1},
      {"CEP", WS_CEP::RegisterWS_CEPInto, &WS_CEP::ISDMCepInfo, [] { return std::string("urn:U_SDM-ISDMCep"); },
       "utf-8", "ConsultaCep", [] { return std::string("urn:U_SDM-ISDMCep#ConsultaCep"); }, 0, 9, 0},
      {"MDE", WS_MDE::RegisterWS_MDEInto, &WS_MDE::ISDMInfo, [] { return std::string("urn:U_SDM-ISDM"); },
       "utf-8", "AS_Execute", [] { return std::string("urn:U_SDM-ISDM#AS_Execute"); }, 0, 9, 0},
      {"SafeTrace", WSIntegracaoSafeTrace::RegisterWSIntegracaoSafeTraceInto,
       &WSIntegracaoSafeTrace::LeitorCarnesWSInfo,
       [] { return ServiceNamespaceSettings().meat_traceability + "/"; }, "UTF-8", "xml",
       [] { return std::string(); }, ioDocument, 1, 0},
      {"Visilog", U_RoterizacaoVisilogWS::RegisterU_RoterizacaoVisilogWSInto,
       &U_RoterizacaoVisilogWS::VisiLog_Rotas_PRO_WSSoapInfo, Service, "utf-8", "getRotasPer",
       [] { return Service() + "getRotasPer"; }, ioDocument, 3, 0},
      {"ATM", U_AverbacaoSeguroATM::RegisterU_AverbacaoSeguroATMInto, &U_AverbacaoSeguroATM::ATMWebSvrPortTypeInfo,
       [] { return std::string("urn:ATMWebSvr"); }, "ISO-8859-1", "averbaATM",
       [] { return std::string("urn:ATMWebSvr#averbaATM"); }, 0, 7, 0},
  };
  for (const BindingCase& c : cases) {
    SCOPED_TRACE(c.unit);
    // A fresh registry pair per case, so no unit's entries can satisfy another unit's checks.
    TInvokableClassRegistry interfaces;
    TRemotableTypeRegistry types;
    c.into(interfaces, types);
    const auto entry = interfaces.FindInterface(*c.info);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->ns, c.ns());
    EXPECT_EQ(entry->wsdl_encoding, c.encoding);
    // SOAPAction expands the binding's pattern for the named operation; the freight-payment,
    // plain-HTTP and meat-traceability bindings are expected to give an empty action.
    EXPECT_EQ(entry->SOAPAction(c.operation), c.soap_action());
    EXPECT_EQ(entry->invoke_options, c.options);
    EXPECT_EQ(c.info->method_count, c.slots);
    // Per-method records: 12 for risk monitoring, 1 for freight payment, none elsewhere.
    EXPECT_EQ(entry->methods.size(), c.method_records);
  }
}

// Operations are typed with the type classes; the plain-HTTP variants pass
// every parameter as a string and answer with the types without "2".
TEST(Registration, OperationsAreTypedAsTheServicesDeclare) {
  struct SlotCase {
    const InterfaceTypeInfo* info;
    std::size_t slot;
    const char* name;
    std::size_t params;
    const TypeInfo* first_after_credentials;
    const TypeInfo* result;
  };
  namespace R = WSIntegracaoRavex;
  // first_after_credentials is null when the parameter types are not checked, as for listaErros.
  const SlotCase cases[] = {
      {&ApisulLog::ISMPInfo, 0, "InsereSMP", 2, &ApisulLog::info::SMPModeloIntegracao2,
       &ApisulLog::info::RetornoInsereSMP2},
      {&ApisulLog::ISMPInfo, 4, "InserePontoSMP", 3, &ApisulLog::info::ArrayOfSMPPontoModeloIntegracao,
       &ApisulLog::info::RetornoInserePontoSMP2},
      {&ApisulLog::ISMPInfo, 11, "InserePreSMP", 2, &ApisulLog::info::PreSMPModeloIntegracao2,
       &ApisulLog::info::RetornoInserePreSMP2},
      {&R::SiviraFullWebServiceSoapInfo, 0, "sgrImportarProgramacao", 5, &builtin::kString,
       &R::info::sgrAdicionarProgramacaoResult},
      {&R::SiviraFullWebServiceSoapInfo, 4, "sgrRetornaReservasCliente", 6, &builtin::kString,
       &R::info::sgrRetornaReservasClienteResult2},
      {&R::SiviraFullWebServiceSoapInfo, 7, "ImportarVendedor", 3, &R::info::Pessoa, &R::info::Retorno2},
      {&R::SiviraFullWebServiceSoapInfo, 12, "GravarLog", 4, &builtin::kString, nullptr},
      {&R::SiviraFullWebServiceSoapInfo, 20, "RetornarAnomalias", 6, &builtin::kString, &R::info::ArrayOfAnomalia2},
      {&R::SiviraFullWebServiceSoapInfo, 26, "CancelarViagemPlanejada", 5, &builtin::kInt, &R::info::Retorno2},
      {&R::SiviraFullWebServiceHttpGetInfo, 6, "RetornarAnomalias", 6, &builtin::kString, &R::info::ArrayOfAnomalia},
      {&R::SiviraFullWebServiceHttpPostInfo, 8, "RetornarStatusVeiculo", 3, &builtin::kString,
       &R::info::StatusVeiculo},
      {&WS_MDE::ISDMInfo, 7, "XmlArmazenado", 2, &builtin::kString, &builtin::kByte},
      {&WS_CEP::ISDMCepInfo, 1, "AS_GetRecords", 7, &builtin::kInt, &builtin::kVariant},
      {&U_AverbacaoSeguroATM::ATMWebSvrPortTypeInfo, 4, "averbaATM", 49, &builtin::kString, &builtin::kString},
      {&U_AverbacaoSeguroATM::ATMWebSvrPortTypeInfo, 5, "listaErros", 3, nullptr, &builtin::kString},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LT(c.slot, c.info->method_count);
    const MethodTypeInfo& m = c.info->methods[c.slot];
    EXPECT_STREQ(m.name, c.name);
    ASSERT_EQ(m.param_count, c.params);
    EXPECT_EQ(m.result, c.result);
    // Rows with no type to check stop after the name, parameter count and result.
    if (!c.first_after_credentials) continue;
    // The trip service starts with Login and Senha, the rest (ISMP with token) with one credential.
    const std::size_t first = std::string(c.info->name).rfind("SiviraFull", 0) == 0 ? 2 : 1;
    ASSERT_LT(first, m.param_count);
    EXPECT_EQ(m.params[first].type, c.first_after_credentials);
  }
  // Every parameter of every plain-HTTP trip operation is a string, whatever its SOAP counterpart
  // takes.
  for (const InterfaceTypeInfo* plain : {&R::SiviraFullWebServiceHttpGetInfo, &R::SiviraFullWebServiceHttpPostInfo})
    for (std::size_t slot = 0; slot < plain->method_count; ++slot)
      for (std::size_t i = 0; i < plain->methods[slot].param_count; ++i)
        EXPECT_EQ(plain->methods[slot].params[i].type, &builtin::kString) << plain->methods[slot].name;
  // Every endorsement operation, listaErros too, starts with the log-in.
  const InterfaceTypeInfo& atm = U_AverbacaoSeguroATM::ATMWebSvrPortTypeInfo;
  // Each endorsement slot needs at least three parameters, in this fixed order.
  for (std::size_t slot = 0; slot < atm.method_count; ++slot) {
    const MethodTypeInfo& m = atm.methods[slot];
    ASSERT_GE(m.param_count, 3u) << m.name;
    EXPECT_STREQ(m.params[0].name, "usuario") << m.name;
    EXPECT_STREQ(m.params[1].name, "senha") << m.name;
    EXPECT_STREQ(m.params[2].name, "codatm") << m.name;
  }
  // Slot 4 takes token first and idSMP third, and neither gets a parameter record in the next
  // test.
  EXPECT_STREQ(ApisulLog::ISMPInfo.methods[4].params[0].name, "token");
  EXPECT_STREQ(ApisulLog::ISMPInfo.methods[4].params[2].name, "idSMP");
}

TEST(Registration, RiskMonitoringOperationsCarryResultNamesAndParameterNamespaces) {
  TInvokableClassRegistry interfaces;
  TRemotableTypeRegistry types;
  ApisulLog::RegisterApisulLogInto(interfaces, types);
  const auto entry = interfaces.FindInterface(ApisulLog::ISMPInfo);
  ASSERT_TRUE(entry.has_value());
  std::size_t params = 0;
  // Records are indexed by slot, so this walks the type info and the binding's records together.
  for (std::size_t slot = 0; slot < ApisulLog::ISMPInfo.method_count; ++slot) {
    const std::string name = ApisulLog::ISMPInfo.methods[slot].name;
    SCOPED_TRACE(name);
    ASSERT_LT(slot, entry->methods.size());
    const MethodInfoEntry& method = entry->methods[slot];
    EXPECT_EQ(method.internal_name, name);  // records follow the slot order
    EXPECT_EQ(method.external_name, "");
    // Each result is named after its operation: InsereSMP gives InsereSMPResult.
    EXPECT_EQ(method.annotation, "[ReturnName=\"" + name + "Result\"]");
    EXPECT_EQ(method.options, eoOptional | eoNillable);
    ASSERT_FALSE(method.params.empty());
    EXPECT_EQ(method.params.back().internal_name, name + "Result");  // the result comes last
    // InserePreSMP's result uses a different data-contract path from the other operations.
    const char* reply = name == "InserePreSMP" ? "ApisulLog.Negocio.Integracao.Modelo.Retorno"
                                               : "ApisulLog.Integracao.Modelo.Retorno";
    EXPECT_EQ(AnnotationValue(method.params.back().annotation, "Namespace"), Apisul(reply));
    // Every record is nillable only, and none exists for token or idSMP.
    for (const ParamInfoEntry& p : method.params) {
      EXPECT_EQ(p.options, eoNillable) << p.internal_name;
      EXPECT_NE(p.internal_name, "token");
      EXPECT_NE(p.internal_name, "idSMP");
    }
    params += method.params.size();
  }
  // 23 records over 12 operations: one result record each plus 11 parameter records.
  EXPECT_EQ(params, 23u);

  struct ParamCase {
    const char* method;
    const char* param;
    const char* annotation_ns;
    const char* item;
  };
  // A list parameter carries both a namespace and an item name; the others carry only the
  // namespace.
  const ParamCase cases[] = {
      {"InserePontoSMP", "listPontoSMP", "ApisulLog.Integracao.Modelo", "SMPPontoModeloIntegracao"},
      {"InsereSMP", "smp", "ApisulLog.Integracao.Modelo", ""},
      {"BuscaSMPPlanoViagem", "buscaSMPPlanoViagem", "ApisulLog.Integracao.Modelo.Chamada", ""},
      {"InserePreSMP", "preSMP", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", ""},
  };
  for (const ParamCase& c : cases) {
    SCOPED_TRACE(c.param);
    const ParamInfoEntry* p = entry->FindMethod(c.method)->FindParam(c.param);
    ASSERT_NE(p, nullptr);
    // One pair or two, depending on whether the case names an item.
    const std::string expected = *c.item ? MakeAnnotation("Namespace", Apisul(c.annotation_ns), "ArrayItemName", c.item)
                                         : MakeAnnotation("Namespace", Apisul(c.annotation_ns));
    EXPECT_EQ(p->annotation, expected);
  }
  // The namespace pair comes before the item pair.
  EXPECT_EQ(entry->FindMethod("InserePontoSMP")->FindParam("listPontoSMP")->annotation,
            "[Namespace=\"" + Apisul("ApisulLog.Integracao.Modelo") +
                "\", ArrayItemName=\"SMPPontoModeloIntegracao\"]");
}

TEST(Registration, FreightPaymentRecordsAreUnqualified) {
  TInvokableClassRegistry interfaces;
  TRemotableTypeRegistry types;
  WS_PamCard::RegisterWS_PamCardInto(interfaces, types);
  const auto entry = interfaces.FindInterface(WS_PamCard::WSTransacionalInfo);
  ASSERT_TRUE(entry.has_value());
  const MethodInfoEntry* execute = entry->FindMethod("execute");
  ASSERT_NE(execute, nullptr);
  // Unlike the risk-monitoring records, the result here is simply return and the records are
  // unqualified instead of nillable.
  EXPECT_EQ(execute->annotation, "[ReturnName=\"return\"]");
  EXPECT_EQ(execute->options, eoOptional | eoUnqualified);
  EXPECT_EQ(entry->ReturnName("execute"), "return");
  // Two records, the request arg0 and then the result return.
  ASSERT_EQ(execute->params.size(), 2u);
  EXPECT_EQ(execute->params[0].internal_name, "arg0");
  EXPECT_EQ(execute->params[0].annotation, "");
  EXPECT_EQ(execute->params[0].options, eoUnqualified);
  EXPECT_EQ(execute->params[1].internal_name, "return");
  // The return record carries the item name, so reply items are written as fields elements.
  EXPECT_EQ(execute->params[1].annotation, "[ArrayItemName=\"fields\"]");
  EXPECT_EQ(execute->params[1].options, eoUnqualified);
}

// The classes, list types and item names of each unit, counted from a
// registry that holds nothing else.
TEST(Registration, TypeCountsPerUnit) {
  struct CountCase {
    const char* unit;
    RegisterInto into;
    std::size_t classes, lists, item_names;
  };
  // For example, the freight-payment unit registers requestTO and fieldTO as classes, responseTO
  // as its one list, and one item name on requestTO.fields.
  const CountCase cases[] = {
      {"ApisulLog", ApisulLog::RegisterApisulLogInto, 88, 19, 29},
      {"Ravex", WSIntegracaoRavex::RegisterWSIntegracaoRavexInto, 35, 16, 6},
      {"PamCard", WS_PamCard::RegisterWS_PamCardInto, 2, 1, 1},
      {"CEP", WS_CEP::RegisterWS_CEPInto, 1, 1, 0},
      {"MDE", WS_MDE::RegisterWS_MDEInto, 1, 1, 0},
      {"SafeTrace", WSIntegracaoSafeTrace::RegisterWSIntegracaoSafeTraceInto, 0, 0, 0},
  };
  // A new type registry already holds built-in entries. Counting starts after them, and each
  // registry here is fresh, so only the unit's own entries remain.
  const std::size_t builtins = TRemotableTypeRegistry().Entries().size();
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.unit);
    TInvokableClassRegistry interfaces;
    TRemotableTypeRegistry types;
    c.into(interfaces, types);
    std::size_t classes = 0, lists = 0, items = 0;
    const auto entries = types.Entries();
    for (std::size_t i = builtins; i < entries.size(); ++i) {
      const RemotableTypeEntry& e = entries[i];
      (e.is_class ? classes : lists)++;
      EXPECT_FALSE(e.is_scalar) << e.name;
      EXPECT_EQ(e.multi_ref, TObjectMultiReference::ocDefault);
      // Each property text must carry a non-empty item name, and counting these texts gives
      // item_names.
      for (const auto& text : e.property_texts) {
        EXPECT_FALSE(AnnotationValue(text.text, "ArrayItemName").empty()) << text.property;
        ++items;
      }
    }
    EXPECT_EQ(classes, c.classes);
    EXPECT_EQ(lists, c.lists);
    EXPECT_EQ(items, c.item_names);
  }
}

// Every list a type class declares is registered before that class, every
// type class before its alias; a reply is built from the type class.
TEST(Registration, LookUpsYieldTheFirstRegisteredType) {
  TInvokableClassRegistry interfaces;
  TRemotableTypeRegistry types;
  // All five units in one registry, so a look-up has to tell them apart by namespace and name
  // together.
  ApisulLog::RegisterApisulLogInto(interfaces, types);
  WSIntegracaoRavex::RegisterWSIntegracaoRavexInto(interfaces, types);
  WS_PamCard::RegisterWS_PamCardInto(interfaces, types);
  WS_CEP::RegisterWS_CEPInto(interfaces, types);
  WS_MDE::RegisterWS_MDEInto(interfaces, types);
  struct LookUp {
    std::string ns;
    const char* xml;
    const TypeInfo* expected;
  };
  const std::string model = Apisul("ApisulLog.Integracao.Modelo");
  const std::string presmp = Apisul("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP");
  const std::string pay = ServiceNamespaceSettings().freight_payment;
  // For example, SMPModeloIntegracao resolves to the type class SMPModeloIntegracao2, not to its
  // alias. Retorno2 finds nothing because the XML name is Retorno, and a known name under the
  // wrong namespace gives null.
  const LookUp cases[] = {
      {model, "SMPModeloIntegracao", &ApisulLog::info::SMPModeloIntegracao2},
      {model, "BaseModeloIntegracao", &ApisulLog::info::BaseModeloIntegracao2},
      {presmp, "PreSMPModeloIntegracao", &ApisulLog::info::PreSMPModeloIntegracao2},
      {model, "PreSMPModeloIntegracao", nullptr},  // namespace and name together
      {Apisul("ApisulLog.Modelo.Retorno"), "ArrayOfRetornoMensagem", &ApisulLog::info::ArrayOfRetornoMensagem},
      {Apisul("ApisulLog.Integracao.Modelo.Retorno"), "RetornoInsereSMP", &ApisulLog::info::RetornoInsereSMP2},
      {Trip(), "ReturnDataset", &WSIntegracaoRavex::info::ReturnDataset},
      {Trip(), "ArrayOfAnomalia", &WSIntegracaoRavex::info::ArrayOfAnomalia2},
      {Trip(), "ArrayOfNotaEntregue", &WSIntegracaoRavex::info::ArrayOfNotaEntregue2},
      {Trip(), "Retorno", &WSIntegracaoRavex::info::Retorno2},
      {Trip(), "Viagem", &WSIntegracaoRavex::info::Viagem},
      {Trip(), "Retorno2", nullptr},
      {pay, "responseTO", &WS_PamCard::info::responseTO},
      {pay, "requestTO", &WS_PamCard::info::requestTO},
      {"urn:ActionWebService", "CepStructArray", &WS_CEP::info::CepStructArray},
      {"urn:U_SDM", "NFeStruct", &WS_MDE::info::NFeStruct},
  };
  for (const LookUp& c : cases) {
    SCOPED_TRACE(c.xml);
    // FindType gives null unless one entry matches both the namespace and the name.
    EXPECT_EQ(types.FindType(c.ns, c.xml), c.expected);
  }
  // Writing an alias or the second dataset class names the same XML type.
  const auto alias = types.XmlName(ApisulLog::info::SMPModeloIntegracao);
  ASSERT_TRUE(alias.has_value());
  EXPECT_EQ(alias->name, "SMPModeloIntegracao");
  EXPECT_EQ(alias->ns, model);
  // The second dataset class also writes as ReturnDataset, while reading that name yields the
  // first class.
  const auto second = types.XmlName(WSIntegracaoRavex::info::ReturnDataset2);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->name, "ReturnDataset");
}

TEST(Registration, ItemNamesAreFoundThroughAncestors) {
  TInvokableClassRegistry interfaces;
  TRemotableTypeRegistry types;
  ApisulLog::RegisterApisulLogInto(interfaces, types);
  WSIntegracaoRavex::RegisterWSIntegracaoRavexInto(interfaces, types);
  WS_PamCard::RegisterWS_PamCardInto(interfaces, types);
  struct ItemCase {
    const TypeInfo* type;
    const char* property;
    const char* item;
  };
  // An empty answer means neither the class nor any ancestor names an item for that property. The
  // alias SMPPontoReprogramacaoModeloIntegracao still finds Coordenada.
  const ItemCase cases[] = {
      {&ApisulLog::info::SMPPontoReprogramacaoModeloIntegracao2, "Cargas", "SMPPontoCargaModeloIntegracao"},
      {&ApisulLog::info::SMPPontoReprogramacaoModeloIntegracao, "Coordenadas", "Coordenada"},
      {&ApisulLog::info::RetornoInsereSMP, "MensagensErro", "RetornoMensagem"},
      {&ApisulLog::info::RetornoInsereSMP2, "MensagensSucesso", "RetornoMensagem"},
      {&ApisulLog::info::SMPPontoDocumentoSMPModeloIntegracao2, "ListDocumentoSMP",
       "SMPPontoDocumentoSMPModeloIntegracao"},
      {&ApisulLog::info::RetornoBuscaTipoCarga2, "TipoCarga", ""},  // an object, not a list
      {&WSIntegracaoRavex::info::sgrRetornaReservasCliente, "Table", "Table1"},
      {&WSIntegracaoRavex::info::programacao, "destinatarios", "DestinatarioProgramacao"},
      {&WSIntegracaoRavex::info::RetornoDevolucao, "ItensDevolvidos", "ItemDevolucao"},
      {&WSIntegracaoRavex::info::Anomalia, "ItensDevolvidos", "ItemAnomalia"},
      {&WSIntegracaoRavex::info::Viagem, "Entregas", ""},
      {&WSIntegracaoRavex::info::Entrega, "NotasFiscais", ""},
      {&WSIntegracaoRavex::info::NotaFiscal, "Itens", ""},
      {&WS_PamCard::info::requestTO, "fields", "fields"},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(std::string(c.type->name) + "." + c.property);
    EXPECT_EQ(types.ArrayItemName(*c.type, c.property), c.item);
  }
}

// It uses the global registries and expects each counter at 0 on entry, so nothing earlier in the
// process may have started these units.
TEST(Registration, StartUpRegistersOncePerLoadedLibrary) {
  struct UnitCase {
    const char* unit;
    void (*start)();
    void (*finish)();
    int (*counter)();
  };
  const UnitCase cases[] = {
      {"ApisulLog", ApisulLog::RegisterApisulLog, ApisulLog::FinalizeApisulLog, ApisulLog::ApisulLogInitCounter},
      {"Ravex", WSIntegracaoRavex::RegisterWSIntegracaoRavex, WSIntegracaoRavex::FinalizeWSIntegracaoRavex,
       WSIntegracaoRavex::WSIntegracaoRavexInitCounter},
      {"PamCard", WS_PamCard::RegisterWS_PamCard, WS_PamCard::FinalizeWS_PamCard, WS_PamCard::WS_PamCardInitCounter},
      {"CEP", WS_CEP::RegisterWS_CEP, WS_CEP::FinalizeWS_CEP, WS_CEP::WS_CEPInitCounter},
      {"MDE", WS_MDE::RegisterWS_MDE, WS_MDE::FinalizeWS_MDE, WS_MDE::WS_MDEInitCounter},
      {"SafeTrace", WSIntegracaoSafeTrace::RegisterWSIntegracaoSafeTrace,
       WSIntegracaoSafeTrace::FinalizeWSIntegracaoSafeTrace, WSIntegracaoSafeTrace::WSIntegracaoSafeTraceInitCounter},
      {"Visilog", U_RoterizacaoVisilogWS::RegisterU_RoterizacaoVisilogWS,
       U_RoterizacaoVisilogWS::FinalizeU_RoterizacaoVisilogWS,
       U_RoterizacaoVisilogWS::U_RoterizacaoVisilogWSInitCounter},
      {"ATM", U_AverbacaoSeguroATM::RegisterU_AverbacaoSeguroATM, U_AverbacaoSeguroATM::FinalizeU_AverbacaoSeguroATM,
       U_AverbacaoSeguroATM::U_AverbacaoSeguroATMInitCounter},
  };
  // Units share one global registry, so counts are compared before and after each start, not from
  // zero.
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.unit);
    EXPECT_EQ(c.counter(), 0);
    // Taken before the start, to show the first start adds at least one interface.
    const std::size_t interfaces_before = InvRegistry().InterfaceCount();
    c.start();
    const std::size_t interfaces_after = InvRegistry().InterfaceCount();
    const std::size_t types_after = RemTypeRegistry().Entries().size();
    EXPECT_GT(interfaces_after, interfaces_before);
    c.start();  // entered again in the same load
    // The second start adds no interface and no type.
    EXPECT_EQ(InvRegistry().InterfaceCount(), interfaces_after);
    EXPECT_EQ(RemTypeRegistry().Entries().size(), types_after);
    // After two starts the counter reads -2, and the two finishes bring it back to 0.
    EXPECT_EQ(c.counter(), -2);
    c.finish();
    // Finishes pair with starts: two starts need two finishes to reach 0.
    c.finish();
    EXPECT_EQ(c.counter(), 0);
    // Nothing is unregistered at unload.
    EXPECT_EQ(InvRegistry().InterfaceCount(), interfaces_after);
    EXPECT_EQ(RemTypeRegistry().Entries().size(), types_after);
  }
}

}  // namespace
}  // namespace keldo
