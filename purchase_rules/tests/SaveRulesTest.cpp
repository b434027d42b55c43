// The save rules both request windows run, as a table of requests given as
// values, with no window: each case names the rule, the request and the
// refusal it answers (none, or its words and the field it focuses). The
// stockrooms differ: the material's own (11), another of the company (12)
// and one of another company (22).
#include <gtest/gtest.h>

#include <string>

#include "framework/tests/support/FrameworkFixture.h"
#include "platform/rtl/DateTime.h"
#include "purchase_rules/SaveRules.h"

namespace keldo {
namespace {

constexpr int kStocked = 32;   // active stock rows in 11 and 13; deactivated in 12
constexpr int kElsewhere = 8;  // kept only in company 2's stockroom 22
constexpr int kDirect = 4;     // a direct-application material, kept in 11

class SaveRulesTest : public testing::PluginLibraryTest {
 protected:
  SaveRulesTest() {
    AddCompany(1, "Matriz");
    AddCompany(2, "Outra");
    db->Insert("KELDO.USUARIO_EMPRESA", {{"USUARIO", std::string("DEMO")}, {"CODIGO_EMPRESA", int64_t{1}}});
    for (auto [stockroom, company] : {std::pair{11, 1}, {12, 1}, {13, 1}, {22, 2}}) {
      db->Insert("KELDO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", int64_t{stockroom}},
                                            {"NOME", "ALMOX " + std::to_string(stockroom)},
                                            {"CODIGO_EMPRESA", int64_t{company}}});
    }
    db->Insert("KELDO_MAT.FAMILIA", {{"CODIGO_FAMILIA", int64_t{1}}, {"NOME", std::string("F")}});
    db->Insert("KELDO_MAT.GRUPO", {{"CODIGO_FAMILIA", int64_t{1}}, {"CODIGO_GRUPO", int64_t{1}}, {"NOME", std::string("G")}});
    db->Insert("KELDO_MAT.GRUPO_USUARIO", {{"CODIGO_FAMILIA", int64_t{1}}, {"CODIGO_GRUPO", int64_t{1}},
                                          {"USUARIO", std::string("DEMO")}, {"SOLICITA_COMPRA", int64_t{1}}});
    for (auto [material, own, direct] : {std::tuple{kStocked, 11, 0}, {kElsewhere, 22, 0}, {kDirect, 11, 1}}) {
      db->Insert("KELDO_MAT.MATERIAL", {{"CODIGO_MATERIAL", int64_t{material}}, {"NOME", std::string("M")},
                                        {"CODIGO_FAMILIA", int64_t{1}}, {"CODIGO_GRUPO", int64_t{1}},
                                        {"CODIGO_ALMOXARIFADO", int64_t{own}}, {"APLICACAO_DIRETA", int64_t{direct}}});
    }
    for (auto [material, stockroom, active] :
         {std::tuple{kStocked, 11, 1}, {kStocked, 12, 0}, {kStocked, 13, 1}, {kElsewhere, 22, 1}, {kDirect, 11, 1}}) {
      db->Insert("KELDO_MAT.ESTOQUE", {{"CODIGO_MATERIAL", int64_t{material}},
                                       {"CODIGO_ALMOXARIFADO", int64_t{stockroom}},
                                       {"ATIVO", int64_t{active}}});
    }
  }
};

// A request of company 1 for kStocked in 13, stock, 3 units, today, the
// delivery in five days.
TRequestValues Valid() {
  TRequestValues v;
  v.empresa = Variant(int64_t{1});
  v.almoxarifado = Variant(int64_t{13});
  v.material = Variant(int64_t{kStocked});
  v.tipo = 1;
  v.quantidade = Variant(3.0);
  v.data = Variant(TDateTime(EncodeDate(2026, 3, 10).Days() + 0.4));
  v.previsao_entrega = Variant(TDateTime(EncodeDate(2026, 3, 15)));
  v.empenho = Variant(int64_t{5001});
  v.funcionario = Variant(int64_t{1});
  v.budget_shown = true;
  return v;
}

struct Case {
  const char* what;
  TRuleRefusal (*rule)(const TRequestValues&);
  void (*change)(TRequestValues&);
  const char* refused;  // the start of the words; nullptr: no refusal
  TRequestField field;
};

const Case kCases[] = {
    {"stock of a requestable material in the stockroom", StockOfRequestableMaterialRefusal, [](TRequestValues&) {},
     nullptr, TRequestField::None},
    {"no stock row in the stockroom", StockOfRequestableMaterialRefusal,
     [](TRequestValues& v) { v.material = Variant(int64_t{kElsewhere}); },
     "Material não pertence ao almoxarifado informado, verifique!", TRequestField::Material},
    {"a direct-application material's stock for stock", StockOfRequestableMaterialRefusal,
     [](TRequestValues& v) {
       v.material = Variant(int64_t{kDirect});
       v.almoxarifado = Variant(int64_t{11});
     },
     "Material não pertence ao almoxarifado informado, verifique!", TRequestField::Material},
    {"a commitment while the budget shows", CommitmentRequiredRefusal, [](TRequestValues&) {}, nullptr,
     TRequestField::None},
    {"no commitment while the budget shows", CommitmentRequiredRefusal, [](TRequestValues& v) { v.empenho = Variant(); },
     "É necessário informar o Empenho !", TRequestField::Commitment},
    {"no ledger account under the unified chart", CommitmentRequiredRefusal,
     [](TRequestValues& v) {
       v.empenho = Variant();
       v.unified_chart = true;
     },
     "É necessário informar a Conta contábil!", TRequestField::Commitment},
    {"no commitment while the budget is hidden", CommitmentRequiredRefusal,
     [](TRequestValues& v) {
       v.empenho = Variant();
       v.budget_shown = false;
     },
     nullptr, TRequestField::None},
    {"a requester", RequesterRefusal, [](TRequestValues&) {}, nullptr, TRequestField::None},
    {"no requester", RequesterRefusal, [](TRequestValues& v) { v.funcionario = Variant(); },
     "Precisa digitar Solicitante !", TRequestField::Requester},
    {"a company of the user's", CompanyRefusal, [](TRequestValues&) {}, nullptr, TRequestField::None},
    {"a company the user may not see", CompanyRefusal, [](TRequestValues& v) { v.empresa = Variant(int64_t{2}); },
     "Usuário não tem Permissão para esta Empresa", TRequestField::Company},
    {"a stockroom of the company", StockroomOfCompanyRefusal, [](TRequestValues&) {}, nullptr, TRequestField::None},
    {"another company's stockroom", StockroomOfCompanyRefusal,
     [](TRequestValues& v) { v.almoxarifado = Variant(int64_t{22}); },
     "O Almoxarifado deve pertencer a Empresa selecionada", TRequestField::None},
    {"a stock material for stock", MaterialTypeRefusal, [](TRequestValues&) {}, nullptr, TRequestField::None},
    {"a direct-application material for stock", MaterialTypeRefusal,
     [](TRequestValues& v) { v.material = Variant(int64_t{kDirect}); },
     "Material imcompatível com o tipo de solicitação", TRequestField::Material},
    {"a direct-application material for direct application", MaterialTypeRefusal,
     [](TRequestValues& v) {
       v.material = Variant(int64_t{kDirect});
       v.tipo = 2;
     },
     nullptr, TRequestField::None},
    {"three units", QuantityRefusal, [](TRequestValues&) {}, nullptr, TRequestField::None},
    {"less than the store keeps", QuantityRefusal, [](TRequestValues& v) { v.quantidade = Variant(0.00004); },
     "A quantidade deve ser maior ZERO", TRequestField::Quantity},
    {"no quantity", QuantityRefusal, [](TRequestValues& v) { v.quantidade = Variant(); },
     "A quantidade deve ser maior ZERO", TRequestField::Quantity},
    {"no date", RequestDateRefusal, [](TRequestValues& v) { v.data = Variant(); },
     "É necessário informar a data de solicitação!", TRequestField::Date},
    {"a delivery the day of the request, earlier in the day", DeliveryRefusal,
     [](TRequestValues& v) { v.previsao_entrega = Variant(EncodeDate(2026, 3, 10)); }, nullptr, TRequestField::None},
    {"a delivery before the request", DeliveryRefusal,
     [](TRequestValues& v) {
       v.previsao_entrega = Variant(EncodeDate(2026, 3, 9));
       v.data_text = "10/03/2026";
       v.previsao_text = "09/03/2026";
     },
     "A data de solicitação (10/03/2026)\rnão pode ser maior do que a\rdata prevista para entrega (09/03/2026).",
     TRequestField::Delivery},
    {"no delivery where one is required", DeliveryRefusal, [](TRequestValues& v) { v.previsao_entrega = Variant(); },
     "A data de solicitação (10/03/2026)\rnão pode ser maior do que a\rdata prevista para entrega (não informada).",
     TRequestField::Delivery},
    {"no delivery where none is required", DeliveryRefusal,
     [](TRequestValues& v) {
       v.previsao_entrega = Variant();
       v.delivery_required = false;
     },
     nullptr, TRequestField::None},
    {"a stockroom with an active stock row, not the material's own", StockRowRefusal, [](TRequestValues&) {}, nullptr,
     TRequestField::None},
    {"a stockroom whose stock row is deactivated", StockRowRefusal,
     [](TRequestValues& v) { v.almoxarifado = Variant(int64_t{12}); },
     "ATENÇÃO: Almoxarifado não Cadastrado para este Material", TRequestField::Stockroom},
    {"a deactivated stock row, at the stockroom field", StockroomKeepsRefusal,
     [](TRequestValues& v) { v.almoxarifado = Variant(int64_t{12}); },
     "Material não cadastrado para o almoxarifado informado ou não Existente !", TRequestField::Stockroom},
    {"a material another company keeps", StockroomKeepsRefusal,
     [](TRequestValues& v) {
       v.material = Variant(int64_t{kElsewhere});
       v.almoxarifado = Variant(int64_t{11});
     },
     "Material não cadastrado para o almoxarifado informado ou não Existente !", TRequestField::Stockroom},
};

TEST_F(SaveRulesTest, EachRuleRefusesWhatItNamesAndNothingElse) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TRequestValues request = Valid();
    c.change(request);
    const TRuleRefusal refusal = c.rule(request);
    if (!c.refused) {
      EXPECT_FALSE(refusal) << refusal.message;
      continue;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.message.rfind(c.refused, 0), 0u) << refusal.message;
    EXPECT_EQ(refusal.field, c.field);
  }
}

}  // namespace
}  // namespace keldo
