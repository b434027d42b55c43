// The save rules both request windows run, as a table of requests given as
// values, with no window: each case names the rule, the request and the
// refusal it answers (none, or its words and the field it focuses), and
// what it sets. The stockrooms differ: the material's own (11), another of
// the company (12, 13) and one of another company (22); so do the cost
// objects: the user's own (700), one linked to him (701), the stockroom's
// (713) and one of nobody's (799).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/RequestFieldRules.h"
#include "purchase_rules/SaveRules.h"

namespace keldo {
namespace {

// Runs the save rules of purchase requests against a database that the fixture fills with
// companies, stockrooms, materials, groups, identifications, units and budget rows, each row
// chosen so a rule either passes or refuses. Most rules go through kCases: each case starts from
// Valid(), changes one thing, calls one rule and compares how the refusal's words begin and which
// field it focuses. The other tests cover rules that also return codes, an approval or a question.
// Several of them edit rows with Exec partway through, so later checks in such a test depend on
// the edits before them.
constexpr int kStocked = 32;   // active stock rows in 11 and 13; deactivated in 12
constexpr int kElsewhere = 8;  // kept only in company 2's stockroom 22
constexpr int kDirect = 4;     // a direct-application material, kept in 11
// Blocked by its last history entry, its own state active; unblocked by its
// last entry, its own state blocked; blocked by its own state, no history.
constexpr int kBlockedByHistory = 40, kUnblockedByHistory = 41, kBlockedOwnState = 42;
constexpr int kInactiveGroup = 50;    // of group 2, inactive, which the user may request
constexpr int kGroupNotAllowed = 51;  // of group 3, active, which the user may not request

// gtest builds a new fixture for every TEST_F, so this constructor's rows are inserted before each
// test body runs.
class SaveRulesTest : public testing::PluginLibraryTest {
 protected:
  SaveRulesTest() {
    AddCompany(1, "Matriz");
    AddCompany(2, "Outra");
    // DEMO is linked only to company 1, which is why CompanyRefusal refuses a request naming
    // company 2.
    db->Insert("KELDO.USUARIO_EMPRESA", {{"USUARIO", std::string("DEMO")}, {"CODIGO_EMPRESA", int64_t{1}}});
    // Stockrooms 11 to 13 belong to company 1 and 22 to company 2; StockroomOfCompanyRefusal
    // refuses 22 for a company-1 request.
    for (auto [stockroom, company] : {std::pair{11, 1}, {12, 1}, {13, 1}, {22, 2}}) {
      db->Insert("KELDO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", int64_t{stockroom}},
                                            {"NOME", "ALMOX " + std::to_string(stockroom)},
                                            {"CODIGO_EMPRESA", int64_t{company}}});
    }
    db->Insert("KELDO_MAT.FAMILIA", {{"CODIGO_FAMILIA", int64_t{1}}, {"NOME", std::string("F")}});
    db->Insert("KELDO_MAT.GRUPO", {{"CODIGO_FAMILIA", int64_t{1}}, {"CODIGO_GRUPO", int64_t{1}}, {"NOME", std::string("G")}});
    // DEMO's row for group 1 asks for purchases, which lets kStocked, kElsewhere and kDirect pass
    // the permission rule.
    db->Insert("KELDO_MAT.GRUPO_USUARIO", {{"CODIGO_FAMILIA", int64_t{1}}, {"CODIGO_GRUPO", int64_t{1}},
                                          {"USUARIO", std::string("DEMO")}, {"SOLICITA_COMPRA", int64_t{1}}});
    // Only kDirect sets the direct-application flag, which MaterialTypeRefusal and
    // StockOfRequestableMaterialRefusal look at.
    for (auto [material, own, direct] : {std::tuple{kStocked, 11, 0}, {kElsewhere, 22, 0}, {kDirect, 11, 1}}) {
      db->Insert("KELDO_MAT.MATERIAL", {{"CODIGO_MATERIAL", int64_t{material}}, {"NOME", std::string("M")},
                                        {"CODIGO_FAMILIA", int64_t{1}}, {"CODIGO_GRUPO", int64_t{1}},
                                        {"CODIGO_ALMOXARIFADO", int64_t{own}}, {"APLICACAO_DIRETA", int64_t{direct}}});
    }
    // kStocked has active rows in 11 and 13 and a deactivated one in 12, so Valid()'s stockroom 13
    // passes though the material's own is 11, while 12 is refused.
    for (auto [material, stockroom, active] :
         {std::tuple{kStocked, 11, 1}, {kStocked, 12, 0}, {kStocked, 13, 1}, {kElsewhere, 22, 1}, {kDirect, 11, 1}}) {
      db->Insert("KELDO_MAT.ESTOQUE", {{"CODIGO_MATERIAL", int64_t{material}},
                                       {"CODIGO_ALMOXARIFADO", int64_t{stockroom}},
                                       {"ATIVO", int64_t{active}}});
    }
    // Group 2 is inactive but has DEMO's row; group 3 is active but has none, so their materials
    // fail the permission rule for different reasons.
    for (auto [group, active, user] : {std::tuple{2, 0, true}, {3, 1, false}}) {
      db->Insert("KELDO_MAT.GRUPO", {{"CODIGO_FAMILIA", int64_t{1}},
                                     {"CODIGO_GRUPO", int64_t{group}},
                                     {"NOME", "G" + std::to_string(group)},
                                     {"ATIVO", int64_t{active}}});
      if (user) {
        db->Insert("KELDO_MAT.GRUPO_USUARIO", {{"CODIGO_FAMILIA", int64_t{1}},
                                               {"CODIGO_GRUPO", int64_t{group}},
                                               {"USUARIO", std::string("DEMO")},
                                               {"SOLICITA_COMPRA", int64_t{1}}});
      }
    }
    // Identifications: 1 bought without confirmation, 2 with, 3 not bought.
    for (auto [code, compra, confirma] : {std::tuple{1, 1, 0}, {2, 1, 1}, {3, 0, 0}}) {
      db->Insert("KELDO_MAT.IDENTIFICACAO", {{"CODIGO_IDENTIFICACAO", int64_t{code}},
                                             {"DESCRICAO", std::string("I")},
                                             {"COMPRA", int64_t{compra}},
                                             {"CONFIRMA", int64_t{confirma}}});
    }
    // An identification of 0 or a false visto leaves that column out of the row, so
    // kUnblockedByHistory has no identification and kBlockedByHistory was never seen; the
    // Identification cases rely on both.
    for (auto [material, group, situacao, identificacao, visto] : {std::tuple{kBlockedByHistory, 1, "A", 1, false},
                                                                   {kUnblockedByHistory, 1, "B", 0, true},
                                                                   {kBlockedOwnState, 1, "B", 1, true},
                                                                   {kInactiveGroup, 2, "A", 1, true},
                                                                   {kGroupNotAllowed, 3, "A", 1, true}}) {
      std::vector<std::pair<std::string, DbValue>> row = {{"CODIGO_MATERIAL", int64_t{material}},
                                                          {"NOME", std::string("M")},
                                                          {"CODIGO_FAMILIA", int64_t{1}},
                                                          {"CODIGO_GRUPO", int64_t{group}},
                                                          {"SITUACAO", std::string(situacao)}};
      if (identificacao) row.push_back({"CODIGO_IDENTIFICACAO", int64_t{identificacao}});
      if (visto) row.push_back({"DATA_VISTO", EncodeDate(2026, 1, 5).Days()});
      db->Insert("KELDO_MAT.MATERIAL", row);
    }
    // The first three materials were inserted without identification or seen date; this gives
    // kStocked identification 1, kElsewhere 2 and kDirect 3, all marked as seen.
    for (auto [material, identificacao] : {std::pair{kStocked, 1}, {kElsewhere, 2}, {kDirect, 3}}) {
      db->Exec("UPDATE KELDO_MAT__MATERIAL SET CODIGO_IDENTIFICACAO = " + std::to_string(identificacao) +
               ", DATA_VISTO = " + std::to_string(EncodeDate(2026, 1, 5).Days()) +
               " WHERE CODIGO_MATERIAL = " + std::to_string(material));
    }
    // Each entry's day equals its id, so a higher id is a later entry: kBlockedByHistory's last
    // entry is "B", while kUnblockedByHistory's "D" comes after its "B".
    for (auto [id, material, tipo] :
         {std::tuple{1, kBlockedByHistory, "B"}, {2, kUnblockedByHistory, "B"}, {3, kUnblockedByHistory, "D"}}) {
      db->Insert("KELDO_MAT.HISTORICO_BLOQUEIO_MATERIAL", {{"ID_HISTORICO_BLOQUEIO_MATERIAL", int64_t{id}},
                                                           {"CODIGO_MATERIAL", int64_t{material}},
                                                           {"DATA", EncodeDate(2026, 1, id).Days()},
                                                           {"TIPO", std::string(tipo)}});
    }
    // The purchase unit: kStocked has a default one beside another; kElsewhere
    // only one that is no default.
    for (const char* unit : {"PC", "CX"}) {
      db->Insert("KELDO_MAT.UNIDADE_MEDIDA",
                 {{"CODIGO_UNIDADE_MEDIDA", std::string(unit)}, {"DESCRICAO", std::string(unit)}});
    }
    // kStocked's default unit is PC, which PurchaseUnitOf returns; kElsewhere has only CX, not a
    // default, and is refused.
    for (auto [material, unit, standard] :
         {std::tuple{kStocked, "CX", 0}, {kStocked, "PC", 1}, {kElsewhere, "CX", 0}}) {
      db->Insert("KELDO_MAT.CONVERSAO_UNIDADE", {{"CODIGO_MATERIAL", int64_t{material}},
                                                 {"UNIDADE_MEDIDA_CONVERSAO", std::string(unit)},
                                                 {"UNIDADE_DEFAULT", int64_t{standard}}});
    }
    // The budget: 5001 an account that asks for a cost object and allows 701;
    // 5002 one that takes none; 5003 a commitment no account of company 1
    // names. Company 2 is a branch of 1.
    db->Insert("KELDO_FIS.FILIAL", {{"CODIGO_EMPRESA", int64_t{1}}, {"CODIGO_EMPRESA_FILIAL", int64_t{2}}});
    // 700 is the employee's own, 701 is linked to him and allowed by account 1, 713 is given as
    // the stockroom's, and 799 belongs to nobody and is refused when typed.
    for (int code : {700, 701, 713, 799}) {
      db->Insert("KELDO_GER.OBJETO_CUSTO", {{"CODIGO_OBJETO_CUSTO", int64_t{code}}, {"DESCRICAO", std::string("O")}});
    }
    for (int code : {5001, 5002, 5003}) {
      db->Insert("KELDO_GER.EMPENHO", {{"CODIGO_EMPENHO", int64_t{code}}, {"DESCRICAO", std::string("E")}});
    }
    // Account 1 carries CONTA 5001 with POSSUI_CENTRO_CUSTO set; account 2 carries 5002 with it
    // unset; no account names 5003.
    for (auto [account, conta, centro] : {std::tuple{1, 5001, 1}, {2, 5002, 0}}) {
      db->Insert("KELDO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", int64_t{account}},
                                              {"CODIGO_EMPRESA", int64_t{1}},
                                              {"CONTA", int64_t{conta}},
                                              {"POSSUI_CENTRO_CUSTO", int64_t{centro}}});
    }
    db->Insert("KELDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO",
               {{"CODIGO_CONTA_CONTABIL", int64_t{1}}, {"CODIGO_OBJETO_CUSTO", int64_t{701}}});
    // The USERNAME is stored in lowercase; EmployeeQuery compares it with UPPER on both sides.
    db->Insert("KELDO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", int64_t{1}},
                                        {"NOME", std::string("DEMO")},
                                        {"USERNAME", std::string("demo")},
                                        {"CODIGO_OBJETO_CUSTO", int64_t{700}}});
    db->Insert("KELDO_GER.OBJETO_CUSTO_FUNCIONARIO",
               {{"CODIGO_OBJETO_CUSTO", int64_t{701}}, {"CODIGO_FUNCIONARIO", int64_t{1}}});
    // Group 1's stock account without accounts per company: 5002; per head
    // company 1: account 1 (5001).
    db->Exec("UPDATE KELDO_MAT__GRUPO SET CONTA_CONTABIL = 5002 WHERE CODIGO_GRUPO = 1");
    // With UTILIZA_GRUPO_CONTAS on, a stock request takes this row's account 1, whose CONTA is
    // 5001; without it, it takes the group's own 5002.
    db->Insert("KELDO_MAT.GRUPO_CONTA_CONTABIL", {{"CODIGO_EMPRESA", int64_t{1}},
                                                  {"CODIGO_FAMILIA", int64_t{1}},
                                                  {"CODIGO_GRUPO", int64_t{1}},
                                                  {"CONTA_ESTOQUE", int64_t{1}}});
  }
};

// A request of company 1 for kStocked in 13, stock, 3 units, today, the
// delivery in five days.
TRequestValues Valid() {
  // The baseline each case edits; the cases that change nothing show it passes the rules they
  // call.
  TRequestValues v;
  v.empresa = Variant(int64_t{1});
  v.almoxarifado = Variant(int64_t{13});
  v.material = Variant(int64_t{kStocked});
  v.tipo = 1;
  v.quantidade = Variant(3.0);
  // The request's date carries a 0.4 day fraction while the delivery is a whole day, so a same-day
  // delivery is earlier in time than the request, and the delivery case for it is still let
  // through.
  v.data = Variant(TDateTime(EncodeDate(2026, 3, 10).Days() + 0.4));
  v.previsao_entrega = Variant(TDateTime(EncodeDate(2026, 3, 15)));
  // 5001 is the CONTA of company 1's account 1, which asks for a cost object and allows 701.
  v.empenho = Variant(int64_t{5001});
  v.funcionario = Variant(int64_t{1});
  v.budget_shown = true;
  return v;
}

// The rules that take more than the request, with what the window gives
// them.
TRuleRefusal PermittedMaterial(const TRequestValues& v) {
  // The group filled here is discarded; WhatTheMaterialRulesKeepAndSet checks what the rule writes
  // into it.
  TMaterialGroup group;
  return PermittedMaterialRefusal(v, group);
}
TRuleRefusal ActiveGroup(const TRequestValues& v) {
  // Family code and name, then group code and name, as the permission rule would hand them; the
  // inactive-group case expects these in the message, not the database's 1 - F and 2 - G2.
  return ActiveGroupRefusal(
      v, {Variant(int64_t{9}), Variant(std::string("Kept")), Variant(int64_t{8}), Variant(std::string("Read"))});
}
// Only the refusal is compared through these two; the unit and confirmation they also return are
// checked in WhatTheMaterialRulesKeepAndSet.
TRuleRefusal PurchaseUnit(const TRequestValues& v) { return PurchaseUnitOf(v).refusal; }
TRuleRefusal Identification(const TRequestValues& v) { return IdentificationOf(v).refusal; }
// 713 is the stockroom's.
TRuleRefusal PermittedCostObject(const TRequestValues& v) {
  // Passing 713 as the second argument is why a typed 713 passes, though no user row names it.
  return PermittedCostObjectRefusal(v, Variant(int64_t{713}));
}

struct Case {
  const char* what;
  TRuleRefusal (*rule)(const TRequestValues&);
  void (*change)(TRequestValues&);
  const char* refused;  // the start of the words; nullptr: no refusal
  // Compared only when a refusal is expected.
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
       // kDirect has an active row in 11, yet as a stock request (tipo 1) it is refused, so the
       // rule does not count a direct-application material's row.
       v.material = Variant(int64_t{kDirect});
       v.almoxarifado = Variant(int64_t{11});
     },
     "Material não pertence ao almoxarifado informado, verifique!", TRequestField::Material},
    {"a commitment while the budget shows", CommitmentRequiredRefusal, [](TRequestValues&) {}, nullptr,
     TRequestField::None},
    {"no commitment while the budget shows", CommitmentRequiredRefusal,
     [](TRequestValues& v) { v.empenho = Variant(); }, "É necessário informar o Empenho !", TRequestField::Commitment},
    {"no ledger account under the unified chart", CommitmentRequiredRefusal,
     [](TRequestValues& v) {
       // Under the unified chart the same missing value is asked for as a ledger account.
       v.empenho = Variant();
       v.unified_chart = true;
     },
     "É necessário informar a Conta contábil!", TRequestField::Commitment},
    {"no commitment while the budget is hidden", CommitmentRequiredRefusal,
     [](TRequestValues& v) {
       // With the budget hidden no commitment is required.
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
       // Tipo 2 is a direct application, matching kDirect's flag, so the type rule lets it
       // through.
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
       // The texts are set to match the changed values; the expected words quote both.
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
       // With delivery_required off, a missing delivery date passes.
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
       // kElsewhere is stocked only in 22, so stockroom 11 has no row for it.
       v.material = Variant(int64_t{kElsewhere});
       v.almoxarifado = Variant(int64_t{11});
     },
     "Material não cadastrado para o almoxarifado informado ou não Existente !", TRequestField::Stockroom},
    {"a material active by its history, its own state blocked", BlockedMaterialRefusal,
     [](TRequestValues& v) { v.material = Variant(int64_t{kUnblockedByHistory}); }, nullptr, TRequestField::None},
    {"a material blocked by its history, its own state active", BlockedMaterialRefusal,
     [](TRequestValues& v) { v.material = Variant(int64_t{kBlockedByHistory}); },
     "Não é possível realizar esta operação com um material bloqueado !", TRequestField::Material},
    {"a material blocked by its own state", BlockedMaterialRefusal,
     [](TRequestValues& v) { v.material = Variant(int64_t{kBlockedOwnState}); },
     "Não é possível realizar esta operação com um material bloqueado !", TRequestField::Material},
    {"a material of a group the user may request", PermittedMaterial, [](TRequestValues&) {}, nullptr,
     TRequestField::None},
    {"a material of a group the user may not request", PermittedMaterial,
     [](TRequestValues& v) { v.material = Variant(int64_t{kGroupNotAllowed}); },
     "Material inexistente ou não permitido!", TRequestField::Material},
    {"no such material", PermittedMaterial, [](TRequestValues& v) { v.material = Variant(int64_t{999}); },
     "Material inexistente ou não permitido!", TRequestField::Material},
    {"a material of an inactive group the user may request", PermittedMaterial,
     [](TRequestValues& v) { v.material = Variant(int64_t{kInactiveGroup}); },
     "Não será possível comprar este material, pois o grupo do mesmo está desativado! \r(FAMILIA = 1 - F; GRUPO = 2 "
     "- G2)",
     TRequestField::Material},
    {"an active group", ActiveGroup, [](TRequestValues&) {}, nullptr, TRequestField::None},
    {"an inactive group, named as the permission read it", ActiveGroup,
     [](TRequestValues& v) { v.material = Variant(int64_t{kInactiveGroup}); },
     "Não será possível comprar este material, pois o grupo do mesmo está desativado! \r(FAMILIA = 9 - Kept; GRUPO = "
     "8 - Read)",
     TRequestField::Material},
    {"a default purchase unit", PurchaseUnit, [](TRequestValues&) {}, nullptr, TRequestField::None},
    {"units, none of them the default", PurchaseUnit,
     [](TRequestValues& v) { v.material = Variant(int64_t{kElsewhere}); },
     "ATENÇÃO: Este material não possui uma unidade conversão default !", TRequestField::Material},
    {"released, bought without confirmation", Identification, [](TRequestValues&) {}, nullptr, TRequestField::None},
    {"released, bought with confirmation", Identification,
     [](TRequestValues& v) { v.material = Variant(int64_t{kElsewhere}); }, nullptr, TRequestField::None},
    {"never seen", Identification, [](TRequestValues& v) { v.material = Variant(int64_t{kBlockedByHistory}); },
     "ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o Departamento de "
     "Compras.",
     TRequestField::Material},
    {"seen, without identification", Identification,
     [](TRequestValues& v) { v.material = Variant(int64_t{kUnblockedByHistory}); },
     "ATENÇÃO: Este material não está liberado para compra.", TRequestField::Material},
    {"an identification that buys nothing", Identification,
     [](TRequestValues& v) { v.material = Variant(int64_t{kDirect}); },
     "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! ",
     TRequestField::Material},
    {"no cost object", PermittedCostObject, [](TRequestValues& v) { v.objeto_custo = Variant(); }, nullptr,
     TRequestField::None},
    {"the user's own cost object", PermittedCostObject,
     [](TRequestValues& v) { v.objeto_custo = Variant(int64_t{700}); }, nullptr, TRequestField::None},
    {"a cost object linked to the user", PermittedCostObject,
     [](TRequestValues& v) { v.objeto_custo = Variant(int64_t{701}); }, nullptr, TRequestField::None},
    {"the stockroom's cost object, nobody's", PermittedCostObject,
     [](TRequestValues& v) { v.objeto_custo = Variant(int64_t{713}); }, nullptr, TRequestField::None},
    {"nobody's cost object, typed", PermittedCostObject,
     [](TRequestValues& v) { v.objeto_custo = Variant(int64_t{799}); },
     "ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !",
     TRequestField::CostObject},
};

// Each case takes a fresh Valid() and calls only its own rule, so one rule is checked against one
// change.
TEST_F(SaveRulesTest, EachRuleRefusesWhatItNamesAndNothingElse) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TRequestValues request = Valid();
    c.change(request);
    const TRuleRefusal refusal = c.rule(request);
    if (!c.refused) {
      // A refusal where none was expected prints its words.
      EXPECT_FALSE(refusal) << refusal.message;
      continue;
    }
    // An ASSERT failure ends the whole test, skipping later cases.
    ASSERT_TRUE(refusal);
    // rfind from position 0 can only match at the start, so this is a starts-with check: the
    // expected text may be only the opening of the message.
    EXPECT_EQ(refusal.message.rfind(c.refused, 0), 0u) << refusal.message;
    EXPECT_EQ(refusal.field, c.field);
  }
}

TEST_F(SaveRulesTest, WhatTheMaterialRulesKeepAndSet) {
  TRequestValues request = Valid();
  TMaterialGroup group;
  request.material = Variant(int64_t{kInactiveGroup});
  // The rule fills the group before refusing, with the database's code and name of group 2, which
  // the active-group rule then names.
  ASSERT_TRUE(PermittedMaterialRefusal(request, group));
  // Read before the refusal: the active-group rule names them.
  EXPECT_EQ(group.grupo_codigo.AsString(), "2");
  EXPECT_EQ(group.grupo.AsString(), "G2");

  request = Valid();
  // kStocked has units CX and PC, and PC is its default.
  EXPECT_EQ(PurchaseUnitOf(request).unidade_medida, "PC");

  // kStocked's identification 1 buys without confirmation, giving 0; kElsewhere's identification 2
  // asks for confirmation, giving 1.
  const TIdentification without = IdentificationOf(request);
  EXPECT_EQ(without.confirma_compra, 0);
  request.material = Variant(int64_t{kElsewhere});
  EXPECT_EQ(IdentificationOf(request).confirma_compra, 1);
}

TEST_F(SaveRulesTest, ApprovalOfARequestWithoutAState) {
  TIdentification id;
  // The approval time carries a 0.75 day fraction, which the dated case must drop.
  id.data_aprovacao = TDateTime(EncodeDate(2026, 3, 10).Days() + 0.75);
  struct ApprovalCase {
    const char* aprovado;
    int64_t confirma;
    std::optional<std::string> takes;  // nullopt: keeps its own
    bool dated;
  };
  // An empty state takes "S" with the approval day when confirma_compra is 0, and "P" undated for
  // 1 or 2; a state already set yields no approval, so it keeps its own.
  const ApprovalCase cases[] = {{"", 0, "S", true},
                                {"", 1, "P", false},
                                {"", 2, "P", false},
                                {"S", 1, std::nullopt, false},
                                {"N", 0, std::nullopt, false},
                                {"P", 0, std::nullopt, false}};
  for (const ApprovalCase& c : cases) {
    SCOPED_TRACE(std::string(c.aprovado) + "/" + std::to_string(c.confirma));
    id.confirma_compra = c.confirma;
    const std::optional<TApproval> approval = ApprovalOf(c.aprovado, id);
    ASSERT_EQ(approval.has_value(), c.takes.has_value());
    if (!approval) continue;
    EXPECT_EQ(approval->aprovado, *c.takes);
    ASSERT_EQ(approval->data_aprovacao.has_value(), c.dated);
    // The day only, not the database's hour.
    if (c.dated) {
      EXPECT_EQ(approval->data_aprovacao->Days(), EncodeDate(2026, 3, 10).Days());
    }
  }
}

// The employee query the list window gives the rule.
struct EmployeeQuery {
  TQuery query;
  // UPPER on both sides makes the username match ignore case, so the lowercase row is found
  // whatever case the bound name has.
  EmployeeQuery() {
    query.SetDatabaseName(kDatabaseName);
    query.SQL() = {"SELECT codigo_objeto_custo, codigo_funcionario", "FROM KELDO_RH.Funcionario",
                   "WHERE UPPER(username) = UPPER(:username)"};
  }
};

TEST_F(SaveRulesTest, TheUsersCostObjectForAnAccountThatAsksForOne) {
  EmployeeQuery employee;
  struct CostCase {
    const char* what;
    void (*change)(TRequestValues&);
    std::optional<int64_t> takes;
  };
  // 5001 names account 1, whose flag asks for a cost object, so an empty one takes the employee's
  // 700; a typed one, or account 5002 whose flag is unset, sets nothing. Company 2 still gets 700,
  // being a branch of 1.
  const CostCase cases[] = {
      {"an account that asks, none given", [](TRequestValues& v) { v.objeto_custo = Variant(); }, 700},
      {"an account that asks, one given", [](TRequestValues& v) { v.objeto_custo = Variant(int64_t{713}); },
       std::nullopt},
      {"an account that asks nothing",
       [](TRequestValues& v) {
         v.objeto_custo = Variant();
         v.empenho = Variant(int64_t{5002});
       },
       std::nullopt},
      {"the account of the head company, for its branch",
       [](TRequestValues& v) {
         v.objeto_custo = Variant();
         v.empresa = Variant(int64_t{2});
       },
       700},
  };
  for (const CostCase& c : cases) {
    SCOPED_TRACE(c.what);
    TRequestValues request = Valid();
    c.change(request);
    const TBudgetCodes codes = UserCostObjectOf(request, employee.query);
    EXPECT_FALSE(codes.refusal) << codes.refusal.message;
    // This rule sets no commitment in any of these cases.
    EXPECT_FALSE(codes.empenho);
    ASSERT_EQ(codes.objeto_custo.has_value(), c.takes.has_value());
    if (c.takes) {
      EXPECT_EQ(VariantOrZero(*codes.objeto_custo), *c.takes);
    }
  }

  TRequestValues request = Valid();
  request.objeto_custo = Variant();
  // With the employee's own cost object gone, the empty case becomes a refusal at the CostObject
  // field.
  db->Exec("UPDATE KELDO_RH__FUNCIONARIO SET CODIGO_OBJETO_CUSTO = NULL");
  const TBudgetCodes none = UserCostObjectOf(request, employee.query);
  EXPECT_EQ(none.refusal.message, "ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!");
  EXPECT_EQ(none.refusal.field, TRequestField::CostObject);
  EXPECT_FALSE(none.objeto_custo);
  // A user without an employee row keeps none, unrefused.
  db->Exec("DELETE FROM KELDO_GER__OBJETO_CUSTO_FUNCIONARIO");
  db->Exec("DELETE FROM KELDO_RH__FUNCIONARIO");
  const TBudgetCodes nobody = UserCostObjectOf(request, employee.query);
  EXPECT_FALSE(nobody.refusal);
  EXPECT_FALSE(nobody.objeto_custo);
}

TEST_F(SaveRulesTest, TheLedgerAccountAsTheEditorsCheckReadIt) {
  // The columns the editor's account check leaves in its query.
  auto account = [](int codigo, int objeto, int centro) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(kDatabaseName);
    // FROM DUAL yields one row of literal columns, so each case sets the account's flags without
    // touching the account tables.
    q->SQL() = {"SELECT " + std::to_string(codigo) + " codigo_conta_contabil, " + std::to_string(objeto) +
                " possui_objeto_custo, " + std::to_string(centro) + " possui_centro_custo FROM DUAL"};
    q->Open();
    return q;
  };
  struct LedgerCase {
    const char* what;
    int objeto, centro;  // of the account
    Variant cost_object, empenho;
    const char* refused;
    TRequestField field;
    bool clears;
  };
  // The account code is always 1; the cases vary its flags, the cost object and the commitment.
  // Account 1 allows only 701, so 700 is refused while both flags are 1; with both flags 0 a given
  // cost object is cleared, even when 5003 is then refused because no company-1 account names it.
  const LedgerCase cases[] = {
      {"an allowed cost object", 1, 1, Variant(int64_t{701}), Variant(int64_t{5001}), nullptr, TRequestField::None,
       false},
      {"a cost object the account does not allow", 1, 1, Variant(int64_t{700}), Variant(int64_t{5001}),
       "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
       TRequestField::CostObject, false},
      {"an account that takes none clears the one given", 0, 0, Variant(int64_t{700}), Variant(int64_t{5001}), nullptr,
       TRequestField::None, true},
      {"an account of no company's chart, the cost object cleared first", 0, 0, Variant(int64_t{700}),
       Variant(int64_t{5003}), "Conta Contábil inválida ou não visível no Módulo Financeiro!",
       TRequestField::Commitment, true},
      {"no commitment", 0, 1, Variant(), Variant(), nullptr, TRequestField::None, false},
  };
  for (const LedgerCase& c : cases) {
    SCOPED_TRACE(c.what);
    TRequestValues request = Valid();
    request.objeto_custo = c.cost_object;
    request.empenho = c.empenho;
    auto conta = account(1, c.objeto, c.centro);
    // kUserLedgerAccountNotLeaf gives the words for a commitment that no company account names;
    // the direct dialog passes its own below.
    const TBudgetCodes codes = LedgerAccountOf(request, *conta, kUserLedgerAccountNotLeaf);
    if (c.refused) {
      EXPECT_EQ(codes.refusal.message.rfind(c.refused, 0), 0u) << codes.refusal.message;
      EXPECT_EQ(codes.refusal.field, c.field);
    } else {
      EXPECT_FALSE(codes.refusal) << codes.refusal.message;
    }
    // A value holding a null Variant marks a clearing; no value means the rule leaves the cost
    // object alone.
    ASSERT_EQ(codes.objeto_custo.has_value(), c.clears);
    if (c.clears) {
      EXPECT_TRUE(codes.objeto_custo->IsNull());
    }
  }
  // The direct dialog words the last refusal its own way.
  TRequestValues request = Valid();
  request.empenho = Variant(int64_t{5003});
  auto conta = account(1, 0, 1);
  // The third argument comes back as the refusal's words unchanged.
  EXPECT_EQ(LedgerAccountOf(request, *conta, kDirectLedgerAccountNotLeaf).refusal.message, kDirectLedgerAccountNotLeaf);
}

TEST_F(SaveRulesTest, AStockRequestTakesItsGroupsAccountAndItsStockroomsCostObject) {
  // The request's stockroom (13) gives 713; the material's own (11) 799.
  db->Exec("UPDATE KELDO_MAT__ALMOXARIFADO SET CODIGO_OBJETO_CUSTO = 713 WHERE CODIGO_ALMOXARIFADO = 13");
  db->Exec("UPDATE KELDO_MAT__ALMOXARIFADO SET CODIGO_OBJETO_CUSTO = 799 WHERE CODIGO_ALMOXARIFADO = 11");
  TRequestValues request = Valid();
  // This reads stockroom 13's cost object, 713; the nullopt passed below gives no cost object.
  const std::optional<Variant> stockroom = StockroomCostObject(request.almoxarifado);
  // Without accounts per company: the group's own (5002), not the typed 5001.
  TBudgetCodes codes = StockRequestCodesOf(request, stockroom);
  ASSERT_TRUE(codes.empenho);
  EXPECT_EQ(VariantOrZero(*codes.empenho), 5002);
  ASSERT_TRUE(codes.objeto_custo);
  EXPECT_EQ(VariantOrZero(*codes.objeto_custo), 713);
  // A stockroom without a row gives none.
  EXPECT_FALSE(StockRequestCodesOf(request, std::nullopt).objeto_custo);

  // Per company: the head company's stock account (5001), for its branch too.
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_GRUPO_CONTAS = 1");
  // Company 2 has no row of its own in GRUPO_CONTA_CONTABIL; FILIAL makes it a branch of 1, so it
  // gets 5001 too.
  for (int64_t company : {1, 2}) {
    SCOPED_TRACE(company);
    request.empresa = Variant(company);
    codes = StockRequestCodesOf(request, stockroom);
    ASSERT_TRUE(codes.empenho);
    EXPECT_EQ(VariantOrZero(*codes.empenho), 5001);
  }
  // No row of the group's: the typed account stays.
  db->Exec("DELETE FROM KELDO_MAT__GRUPO_CONTA_CONTABIL");
  // The request still names company 2, left there by the loop.
  EXPECT_FALSE(StockRequestCodesOf(request, stockroom).empenho);

  // A direct application sets nothing.
  request.tipo = 2;
  codes = StockRequestCodesOf(request, stockroom);
  EXPECT_FALSE(codes.empenho);
  EXPECT_FALSE(codes.objeto_custo);
}

// Both windows ask the one routine whether the connected user may request a
// material: an active group whose row for this user asks for purchases.
TEST_F(SaveRulesTest, TheUserMayRequestOnlyWhatTheirOwnGroupRowAllows) {
  // Material 52's group 4 has DEMO's row, but it does not ask for purchases; 53's group 5 has a
  // row that asks, but for OUTRO.
  constexpr int kUserRowSaysNo = 52, kOtherUsersRow = 53;
  for (auto [group, user, asks] : {std::tuple{4, "DEMO", 0}, {5, "OUTRO", 1}}) {
    db->Insert("KELDO_MAT.GRUPO", {{"CODIGO_FAMILIA", int64_t{1}},
                                   {"CODIGO_GRUPO", int64_t{group}},
                                   {"NOME", "G" + std::to_string(group)},
                                   {"ATIVO", int64_t{1}}});
    db->Insert("KELDO_MAT.GRUPO_USUARIO", {{"CODIGO_FAMILIA", int64_t{1}},
                                           {"CODIGO_GRUPO", int64_t{group}},
                                           {"USUARIO", std::string(user)},
                                           {"SOLICITA_COMPRA", int64_t{asks}}});
  }
  for (auto [material, group] : {std::pair{kUserRowSaysNo, 4}, {kOtherUsersRow, 5}}) {
    db->Insert("KELDO_MAT.MATERIAL", {{"CODIGO_MATERIAL", int64_t{material}},
                                      {"NOME", std::string("M")},
                                      {"CODIGO_FAMILIA", int64_t{1}},
                                      {"CODIGO_GRUPO", int64_t{group}}});
  }
  // Only kStocked passes; each other material fails one condition: an inactive group, no row for
  // the user, a row that does not ask, another user's row, or no material at all.
  const std::pair<int, bool> cases[] = {{kStocked, true},         {kInactiveGroup, false}, {kGroupNotAllowed, false},
                                        {kUserRowSaysNo, false},  {kOtherUsersRow, false}, {999, false}};
  for (const auto& [material, may] : cases) {
    EXPECT_EQ(UserMayRequestMaterial(material), may) << material;
  }
}

TEST(PendingQuestionTest, AsksWhereEitherFigureIsNotZero) {
  struct QuestionCase {
    const char* requests;
    const char* orders;
    bool asks;
  };
  // Both "0,00" and "0.00" count as zero, but the last case shows that a bare "0" makes it ask, so
  // the check goes by these written forms.
  const QuestionCase cases[] = {{"0,00", "0.00", false},
                                {"0.00", "0,00", false},
                                {"1,00", "0,00", true},
                                {"0,00", "0,50", true},
                                {"0", "0,00", true}};
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(std::string(c.requests) + " " + c.orders);
    const TRuleQuestion question = PendingQuestion(c.requests, c.orders);
    EXPECT_EQ(static_cast<bool>(question), c.asks);
    if (!c.asks) continue;
    // The words and mtConfirmation are checked only where a question is expected.
    EXPECT_EQ(question.message,
              "Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja "
              "continuar? ");
    EXPECT_EQ(question.kind, mtConfirmation);
  }
}

}  // namespace
}  // namespace keldo
