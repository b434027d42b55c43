// Saving a request from the editor: a valid one is stored approved or
// waiting as its material's identification says; every refusing rule shows
// its message and leaves nothing in the table.
#include <sqlite3.h>

#include <functional>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "framework/LibraryQueries.h"
#include "framework/StoredRow.h"
#include "framework/U_Erro.h"
#include "platform/rtl/DateTime.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_user/tests/support/RequestListFixture.h"

namespace keldo::testing {
namespace {

class SaveValidationTest : public RequestListTest {
 public:
  SaveValidationTest() {
    driver.AutoConfirmMessages();
    OpenWindow();
  }
  // A request that passes every rule.
  void FillValid(TQuery& row, int material) {
    row.FieldByName("CODIGO_MATERIAL").SetAsInteger(material);
    row.FieldByName("CODIGO_ALMOXARIFADO").SetAsInteger(10);
    row.FieldByName("QUANTIDADE").SetAsFloat(3);
    row.FieldByName("CODIGO_EMPENHO").SetAsInteger(5001);
    row.FieldByName("PREVISAO_ENTREGA").SetAsDateTime(TDateTime(Today() + 10));
  }
  // New, the row filled and changed, Grava; on a refusal the editor is left
  // without saving.
  void SaveNew(int material, const std::function<void(TQuery&)>& change = {}) {
    driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&, material](TCustomForm& form) {
      TQuery& row = window->MainTable;
      FillValid(row, material);
      if (change) change(row);
      driver.Click(Editor().B_Grava);
      if (Application().ModalForms().empty() || form.ModalEnded()) return;
      refused = true;
      refusal = driver.LastMessage();
      driver.AnswerDialog(mrNo, "Dados alterados");
      driver.Click(Editor().B_Sair);
    });
    driver.Click(window->B_Novo);
  }
  // The editor as its showing leaves it for a direct-application request
  // under a unified chart of accounts: the consumption group shown.
  void UnifiedDirectRequest(TQuery& row, int64_t conta) {
    Editor().plano_contas_unificado = 1;
    Editor().GroupBox1->SetVisible(true);
    row.FieldByName("TIPO").SetAsInteger(2);
    row.FieldByName("CODIGO_EMPENHO").SetAsInteger(conta);
  }
  // A stored request of company 1 that passes every rule: a stock request
  // of the free material in stockroom 10, with cost object 101 and account
  // 5001, which a save turns into the stockroom's 201 and the group's 5002.
  void AddValidRequest(int numero, const std::string& aprovado) {
    AddRequest(numero, 1, aprovado, 1, nullptr, 0, nullptr, kFreeMaterial);
    db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET CODIGO_FUNCIONARIO = 7, CODIGO_EMPENHO = 5001, "
             "CODIGO_OBJETO_CUSTO_ORCAMENTO = 101, CODIGO_OBJETO_CUSTO = 101, PREVISAO_ENTREGA = DATA + 5 "
             "WHERE NUMERO_SOLICITACAO = " + std::to_string(numero));
    driver.Click(window->B_Localiza);
    ASSERT_TRUE(window->MainTable.Locate("NUMERO_SOLICITACAO", {Variant(int64_t{numero})}));
  }
  // Every column of a stored request, as one text.
  std::string StoredRequest(int numero) {
    const DbValue columns = db->QueryValue(
        "SELECT group_concat('quote(' || name || ')', ' || ''|'' || ') FROM "
        "pragma_table_info('KELDO_MAT__SOLICITACAO_COMPRA')");
    return std::get<std::string>(db->QueryValue("SELECT " + std::get<std::string>(columns) +
                                                " FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = " +
                                                std::to_string(numero)));
  }
  bool refused = false;
  std::string refusal;  // the message the refused save showed
};

// Ledger account 6001: account 600 of company 1, a leaf that asks for a cost
// object, and a second cost object (202) for its apportionment.
constexpr const char* kAccountWithCostObjects =
    "INSERT INTO KELDO_GER__OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (202, 'OBJETO 202');"
    "INSERT INTO KELDO_GER__EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (6001, 'CONTA 6001');"
    "INSERT INTO KELDO_FIS__CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO)"
    " VALUES (600, 1, 6001, 1);";
constexpr const char* kDropAccount =
    "DELETE FROM KELDO_FIS__CONTA_CONTABIL_OBJETO_CUSTO; DELETE FROM KELDO_FIS__CONTA_CONTABIL;"
    "DELETE FROM KELDO_GER__EMPENHO; DELETE FROM KELDO_GER__OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = 202;"
    "UPDATE KELDO_RH__FUNCIONARIO SET CODIGO_OBJETO_CUSTO = 101;";

TEST_F(SaveValidationTest, ValidRequestIsStoredApprovedOrWaitingByItsIdentification) {
  struct Case {
    int material;
    const char* aprovado;
    bool dated;
  };
  const Case cases[] = {{kFreeMaterial, "S", true}, {kConfirmMaterial, "P", false}, {kOddConfirmMaterial, "P", false}};
  for (const Case& c : cases) {
    refused = false;
    SaveNew(c.material);
    ASSERT_FALSE(refused) << c.material << ": " << refusal;
    const std::string where = "CODIGO_MATERIAL = " + std::to_string(c.material);
    EXPECT_EQ(CountRequests(where + " AND APROVADO = '" + c.aprovado + "'"), 1) << c.material;
    EXPECT_EQ(CountRequests(where + " AND DATA_APROVACAO IS NOT NULL"), c.dated ? 1 : 0) << c.material;
    // The stock request took the stockroom's cost object and the unit.
    EXPECT_EQ(CountRequests(where + " AND CODIGO_OBJETO_CUSTO_ORCAMENTO = 201 AND CODIGO_OBJETO_CUSTO = 201 AND "
                                    "CODIGO_UNIDADE_MEDIDA = 'CX' AND CODIGO_FUNCIONARIO = 7 AND CODIGO_EMPENHO = 5002"),
              1);
  }
}

// The database completes a stored request (its key, the origin's text by
// its form); the list shows the saved row as stored, the cursor on it, also
// when the editor saved it through its "new" and then left an empty row.
TEST_F(SaveValidationTest, TheListShowsASavedRequestAsTheDatabaseCompletedIt) {
  AddRequest(500, 1, "P");  // a number the sequence does not give
  const auto stored = [&](const std::string& column) {
    return std::get<std::string>(db->QueryValue(
        "SELECT CAST(" + column + " AS TEXT) FROM KELDO_MAT__V_SOLICITACAO_COMPRA_USUARIO WHERE CODIGO_MATERIAL = " +
        std::to_string(kConfirmMaterial)));
  };
  for (const bool through_new : {false, true}) {
    SCOPED_TRACE(through_new ? "saved by the editor's new" : "saved by Grava");
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE CODIGO_MATERIAL = " + std::to_string(kConfirmMaterial));
    driver.Click(window->B_Localiza);
    driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm&) {
      FillValid(window->MainTable, kConfirmMaterial);
      if (!through_new) {
        driver.Click(Editor().B_Grava);
        return;
      }
      driver.Click(Editor().B_Novo);
      if (QueryHasChanges(&window->MainTable)) driver.AnswerDialog(mrNo, "Dados alterados");
      driver.Click(Editor().B_Sair);
    });
    driver.Click(window->B_Novo);
    ASSERT_EQ(CountRequests(), 2);
    TQuery& row = window->MainTable;
    EXPECT_EQ(row.State(), dsBrowse);
    EXPECT_EQ(row.RecordCount(), 2);
    EXPECT_EQ(row.FieldByName("CODIGO_MATERIAL").AsInteger(), kConfirmMaterial);
    EXPECT_FALSE(row.FieldByName("ID_SOLICITACAO_COMPRA").IsNull());
    EXPECT_EQ(row.FieldByName("ID_SOLICITACAO_COMPRA").AsString(), stored("ID_SOLICITACAO_COMPRA"));
    EXPECT_FALSE(row.FieldByName("DESCRICAO_ORIGIEM").AsString().empty());
    EXPECT_EQ(row.FieldByName("DESCRICAO_ORIGIEM").AsString(), stored("DESCRICAO_ORIGIEM"));
  }
}

// Also when the editor entered the new request from a change of another:
// its "Novo" saved the changed request, the new one was saved by "Grava",
// and the list reads both back as stored, on the new one.
TEST_F(SaveValidationTest, AListChangedThroughTheEditorShowsWhatItSavedAsStored) {
  AddValidRequest(50, "P");
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm&) {
    window->MainTable.FieldByName("QUANTIDADE").SetAsFloat(9);
    driver.Click(Editor().B_Novo);
    FillValid(window->MainTable, kConfirmMaterial);
    driver.Click(Editor().B_Grava);
  });
  driver.Click(window->B_Altera);
  ASSERT_EQ(CountRequests(), 2);
  TQuery& row = window->MainTable;
  EXPECT_EQ(row.State(), dsBrowse);
  EXPECT_EQ(row.FieldByName("CODIGO_MATERIAL").AsInteger(), kConfirmMaterial);
  EXPECT_FALSE(row.FieldByName("ID_SOLICITACAO_COMPRA").IsNull());
  EXPECT_FALSE(row.FieldByName("DESCRICAO_ORIGIEM").AsString().empty());
  ASSERT_TRUE(row.Locate("NUMERO_SOLICITACAO", {Variant(int64_t{50})}));
  EXPECT_EQ(row.FieldByName("QUANTIDADE").AsFloat(), 9);
}

TEST_F(SaveValidationTest, RefusedSaveLeavesNothingInTheTable) {
  struct Case {
    const char* rule;
    int material;
    std::function<void(SaveValidationTest&, TQuery&)> change;
    const char* message;
    std::string setup = "";  // SQLite text run before "Novo"
    const char* undo = "";
  };
  const Case cases[] = {
      {"1 stock in the stockroom", kNoStockMaterial,
       [](SaveValidationTest& t, TQuery&) { t.Editor().Utiliza_Baixa_Solicit_Compra = 1; },
       "Material não pertence ao almoxarifado informado, verifique!"},
      {"2 company", kFreeMaterial, [](SaveValidationTest&, TQuery& r) { r.FieldByName("CODIGO_EMPRESA").SetAsInteger(3); },
       "Usuário não tem Permissão para esta Empresa! - Verifique!"},
      {"3 stockroom of the company", kFreeMaterial,
       [](SaveValidationTest&, TQuery& r) { r.FieldByName("CODIGO_ALMOXARIFADO").SetAsInteger(20); },
       "O Almoxarifado deve pertencer a Empresa selecionada !"},
      {"4 blocked", kBlockedMaterial, nullptr, "Não é possível realizar esta operação com um material bloqueado !"},
      {"5 not allowed", kForbiddenMaterial, nullptr, "Material inexistente ou não permitido!"},
      {"6 direct application", kDirectMaterial, nullptr, "Material imcompatível com o tipo de solicitação"},
      {"7 purchase unit", kNoUnitMaterial, nullptr, "não possui uma unidade conversão default"},
      {"8 not released", kNotReleasedMaterial, nullptr, "ATENÇÃO: Este material não está liberado para compra."},
      {"9 identification", kNotBuyableMaterial, nullptr, "De acordo com a identificação deste material"},
      {"10 active group", kFreeMaterial, nullptr,
       "Não será possível comprar este material, pois o grupo do mesmo está desativado! \r(FAMILIA = 1 - FAMILIA 1; "
       "GRUPO = 1 - GRUPO 1)",
       // Neither 0 nor 1: the user's group list lets it pass, the active-group rule does not.
       "UPDATE KELDO_MAT__GRUPO SET ATIVO = 2 WHERE CODIGO_GRUPO = 1", "UPDATE KELDO_MAT__GRUPO SET ATIVO = 1"},
      {"12 cost object of the user", kFreeMaterial,
       [](SaveValidationTest& t, TQuery& r) { t.UnifiedDirectRequest(r, 6001); },
       "ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!",
       std::string(kAccountWithCostObjects) + "UPDATE KELDO_RH__FUNCIONARIO SET CODIGO_OBJETO_CUSTO = NULL;",
       kDropAccount},
      // Checked after the commitment's own check, which needs the commitment.
      {"13 cost object", kFreeMaterial,
       [](SaveValidationTest&, TQuery& r) {
         r.FieldByName("TIPO").SetAsInteger(2);
         r.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetAsInteger(201);
       },
       "não tem permissão para utilizar o objeto custo informado",
       "INSERT INTO KELDO_GER__EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (5001, 'EMPENHO 5001')",
       "DELETE FROM KELDO_GER__EMPENHO WHERE CODIGO_EMPENHO = 5001"},
      {"14 quantity", kFreeMaterial, [](SaveValidationTest&, TQuery& r) { r.FieldByName("QUANTIDADE").SetAsFloat(0); },
       "A quantidade deve ser maior ZERO !"},
      // The store keeps four decimals: it would keep this as 0.
      {"14 quantity below what is stored", kFreeMaterial,
       [](SaveValidationTest&, TQuery& r) { r.FieldByName("QUANTIDADE").SetAsFloat(0.00001); },
       "A quantidade deve ser maior ZERO !"},
      {"14 negative quantity", kFreeMaterial,
       [](SaveValidationTest&, TQuery& r) { r.FieldByName("QUANTIDADE").SetAsFloat(-3); },
       "A quantidade deve ser maior ZERO !"},
      {"15 cost object of the account", kFreeMaterial,
       [](SaveValidationTest& t, TQuery& r) { t.UnifiedDirectRequest(r, 6001); },
       "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
       std::string(kAccountWithCostObjects) +
           // Two cost objects apportioned, the user's 101 not among them.
           "INSERT INTO KELDO_FIS__CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO)"
           " VALUES (600, 201), (600, 202);",
       kDropAccount},
      {"15 ledger account", kFreeMaterial, [](SaveValidationTest& t, TQuery& r) { t.UnifiedDirectRequest(r, 6001); },
       "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de "
       "Contas! ",
       // An account of the chart, but not a financial commitment.
       std::string(kAccountWithCostObjects) + "UPDATE KELDO_GER__EMPENHO SET TIPO_EMPENHO_FINANCEIRO = 0;",
       kDropAccount},
      {"16 group without an account", kFreeMaterial, nullptr, "É necessário informar o Empenho !",
       // The typed account 5001 is valid; the group's row is found, empty.
       "UPDATE KELDO_MAT__GRUPO SET CONTA_CONTABIL = NULL WHERE CODIGO_GRUPO = 1",
       "UPDATE KELDO_MAT__GRUPO SET CONTA_CONTABIL = 5002 WHERE CODIGO_GRUPO = 1"},
      {"17 commitment check", kFreeMaterial,
       [](SaveValidationTest&, TQuery& r) {
         r.FieldByName("TIPO").SetAsInteger(2);
         r.FieldByName("CODIGO_EMPENHO").SetAsInteger(9999);
       },
       "Empenho Inexistente !"},
      {"18 dates", kFreeMaterial,
       [](SaveValidationTest& t, TQuery& r) { r.FieldByName("PREVISAO_ENTREGA").SetAsDateTime(TDateTime(t.Today() - 1)); },
       "não pode ser maior do que a"},
      // Stored without a date, a request would never be listed again.
      {"18 no request date", kFreeMaterial, [](SaveValidationTest&, TQuery& r) { r.FieldByName("DATA").Clear(); },
       "É necessário informar a data de solicitação!"},
      // The empty box's mask is no date to show.
      {"18 no expected delivery", kFreeMaterial,
       [](SaveValidationTest&, TQuery& r) { r.FieldByName("PREVISAO_ENTREGA").Clear(); },
       "não pode ser maior do que a\rdata prevista para entrega (não informada)."},
      {"19 commitment", kFreeMaterial,
       [](SaveValidationTest&, TQuery& r) {
         r.FieldByName("TIPO").SetAsInteger(2);
         r.FieldByName("CODIGO_EMPENHO").Clear();
       },
       "É necessário informar o Empenho !"},
      {"20 requester", kFreeMaterial, [](SaveValidationTest&, TQuery& r) { r.FieldByName("CODIGO_FUNCIONARIO").Clear(); },
       "Precisa digitar Solicitante !"},
      {"21 stock row", kNoStockMaterial, nullptr, "Almoxarifado não Cadastrado para este Material"},
  };
  for (const Case& c : cases) {
    refused = false;
    Editor().Utiliza_Baixa_Solicit_Compra = 0;
    if (!c.setup.empty()) db->Exec(c.setup);
    SaveNew(c.material, [&](TQuery& row) {
      if (c.change) c.change(*this, row);
    });
    if (*c.undo) db->Exec(c.undo);
    EXPECT_TRUE(refused) << c.rule;
    EXPECT_NE(refusal.find(c.message), std::string::npos) << c.rule << ": " << refusal;
    EXPECT_EQ(CountRequests(), 0) << c.rule;
  }
}

TEST_F(SaveValidationTest, PendingFiguresAskBeforeANewRequest) {
  // The figure as the editor shows it once it is open.
  auto pending = [this](TQuery&) { Editor().stSolicitacoesPendentes->SetCaption("2,00"); };
  driver.AnswerDialog(mrNo, "Já existem Solicitações de Compra/Ordens de Compra pendentes");
  SaveNew(kFreeMaterial, pending);
  EXPECT_TRUE(refused);
  EXPECT_EQ(CountRequests(), 0);
  refused = false;
  driver.AnswerDialog(mrYes, "Já existem Solicitações de Compra/Ordens de Compra pendentes");
  SaveNew(kFreeMaterial, pending);
  EXPECT_FALSE(refused);
  EXPECT_EQ(CountRequests(), 1);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
}

TEST_F(SaveValidationTest, RefusedAttemptDecidesTheApprovalAgainNextTime) {
  // First attempt: a free material and no quantity; then a material that
  // asks for confirmation: stored waiting, not approved.
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm& form) {
    TQuery& row = window->MainTable;
    FillValid(row, kFreeMaterial);
    row.FieldByName("QUANTIDADE").SetAsFloat(0);
    driver.Click(Editor().B_Grava);
    ASSERT_FALSE(form.ModalEnded());
    EXPECT_TRUE(row.FieldByName("APROVADO").IsNull());
    EXPECT_TRUE(row.FieldByName("DATA_APROVACAO").IsNull());
    FillValid(row, kConfirmMaterial);
    driver.Click(Editor().B_Grava);
  });
  driver.Click(window->B_Novo);
  EXPECT_EQ(CountRequests("APROVADO = 'P' AND DATA_APROVACAO IS NULL"), 1);
}

// An approved request is only shown: no button, menu item, shortcut, "Novo"
// or close question writes it, although a save would give it the group's
// account and the stockroom's cost object.
TEST_F(SaveValidationTest, AnApprovedRequestIsSavedByNoPath) {
  AddValidRequest(50, "S");
  const std::string stored = StoredRequest(50);
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"shortcut", [&] { driver.PressKey('S', {ssCtrl}); }},
      {"menu item", [&] { driver.ClickMenuItem(Editor().Grava1); }},
      // Changed by the showing (a unified chart's account does that): still
      // nothing to ask.
      {"close question", [&] { window->MainTable.FieldByName("QUANTIDADE").SetAsFloat(9); }},
      {"new", [&] {
         driver.Click(Editor().B_Novo);
         EXPECT_EQ(window->MainTable.State(), dsInsert);
         EXPECT_TRUE(Editor().B_Grava->Enabled());  // a new request may be saved
         if (QueryHasChanges(&window->MainTable)) driver.AnswerDialog(mrNo, "Dados alterados");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm& form) {
      EXPECT_FALSE(Editor().B_Grava->Enabled());
      c.act();
      EXPECT_FALSE(form.ModalEnded());
      driver.Click(Editor().B_Sair);
    });
    driver.Click(window->B_Altera);
    EXPECT_EQ(StoredRequest(50), stored);
    EXPECT_EQ(CountRequests(), 1);
    EXPECT_EQ(window->MainTable.State(), dsBrowse);
  }
  EXPECT_EQ(driver.UnusedAnswers(), 0);
}

// The database refuses the first save of a new request (a trigger): the
// approval it decided goes with it, and the next attempt, for a material
// that asks for confirmation, decides again and asks the pending question
// of a new request again.
TEST_F(SaveValidationTest, ASaveTheDatabaseRefusedDecidesNothing) {
  db->FailWrites("KELDO_MAT.SOLICITACAO_COMPRA", "INSERT", "ORA-20001: Solicitação recusada");
  std::string error;
  driver.OnModal("TF_Erro", [&](TCustomForm& form) {
    error = static_cast<TF_Erro&>(form).TechnicalMessage();
    form.SetModalResult(mrOk);
  });
  const char* const pending = "Já existem Solicitações de Compra/Ordens de Compra pendentes";
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm& form) {
    TQuery& row = window->MainTable;
    FillValid(row, kFreeMaterial);
    Editor().stSolicitacoesPendentes->SetCaption("2,00");
    driver.AnswerDialog(mrYes, pending);
    driver.Click(Editor().B_Grava);
    ASSERT_FALSE(form.ModalEnded());
    EXPECT_NE(error.find("ORA-20001"), std::string::npos) << error;
    EXPECT_EQ(row.State(), dsInsert);
    EXPECT_TRUE(row.FieldByName("APROVADO").IsNull());
    EXPECT_TRUE(row.FieldByName("DATA_APROVACAO").IsNull());
    EXPECT_EQ(row.FieldByName("CODIGO_MATERIAL").AsInteger(), kFreeMaterial);

    db->ClearWriteFailures();
    row.FieldByName("CODIGO_MATERIAL").SetAsInteger(kConfirmMaterial);
    // The figures follow the material: its pending figure, made up as above.
    Editor().stSolicitacoesPendentes->SetCaption("2,00");
    driver.AnswerDialog(mrYes, pending);
    driver.Click(Editor().B_Grava);
  });
  driver.Click(window->B_Novo);
  EXPECT_EQ(CountRequests("CODIGO_MATERIAL = " + std::to_string(kConfirmMaterial) +
                          " AND APROVADO = 'P' AND DATA_APROVACAO IS NULL"),
            1);
  EXPECT_EQ(CountRequests(), 1);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
}

// The cost object a stock request took from its stockroom is the rules'
// doing: saving the request again is not refused for it, although the user
// may not choose it; nor for one the user typed, which the save replaces by
// the stockroom's (a cost object the user chose for a direct application
// is still checked, rule 13 of RefusedSaveLeavesNothingInTheTable).
TEST_F(SaveValidationTest, TheStockroomsCostObjectIsNoReasonToRefuseTheNextSave) {
  AddValidRequest(50, "P");
  db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET CODIGO_OBJETO_CUSTO_ORCAMENTO = 201 WHERE NUMERO_SOLICITACAO = 50;"
           "INSERT INTO KELDO_GER__OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (202, 'OBJETO 202');");
  driver.Click(window->B_Localiza);
  struct Case {
    const char* what;
    int64_t cost_object;
    const char* refusal;  // "" when saved
  };
  const Case cases[] = {
      {"the stockroom's, stored by the last save", 201, ""},
      {"one the user chose and may not use, which the stockroom's replaces", 202, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string shown;
    driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm& form) {
      TQuery& row = window->MainTable;
      row.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetAsInteger(c.cost_object);
      row.FieldByName("QUANTIDADE").SetAsFloat(9);
      driver.Click(Editor().B_Grava);
      if (form.ModalEnded()) return;
      shown = driver.LastMessage();
      driver.AnswerDialog(mrNo, "Dados alterados");
      driver.Click(Editor().B_Sair);
    });
    driver.Click(window->B_Altera);
    EXPECT_EQ(shown, c.refusal);
    EXPECT_EQ(CountRequests("QUANTIDADE = 9 AND CODIGO_OBJETO_CUSTO_ORCAMENTO = 201"), *c.refusal ? 0 : 1);
    db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = 1");
    // The list as stored now: a save over a row changed since it was read
    // is refused for that.
    driver.Click(window->B_Localiza);
  }
}

// The cost object checked is the one the save stores, after every rule
// that sets it: a commitment bound to a cost object (GRUPO_OBJETO_EMPENHO)
// puts it back at the save over the one typed, and the user may not use
// it; the user's own is stored where no binding replaces it.
TEST_F(SaveValidationTest, TheCostObjectCheckedIsTheOneTheSaveStores) {
  db->Exec("INSERT INTO KELDO_GER__OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (202, 'OBJETO 202');"
           "INSERT INTO KELDO_GER__EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (5001, 'EMPENHO 5001'), "
           "(5003, 'EMPENHO 5003');"
           "INSERT INTO KELDO_MAT__GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPENHO, "
           "CODIGO_OBJETO_CUSTO) VALUES (1, 1, 5003, 202)");
  struct Case {
    const char* what;
    int64_t commitment;
    const char* refusal;  // "" when saved
    const char* stored;   // the stored request's condition
  };
  const Case cases[] = {
      {"bound to a cost object the user may not use", 5003,
       "ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !", ""},
      {"bound to none", 5001, "", "CODIGO_EMPENHO = 5001 AND CODIGO_OBJETO_CUSTO_ORCAMENTO = 101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    refused = false;
    refusal.clear();
    SaveNew(kFreeMaterial, [&](TQuery& r) {
      r.FieldByName("TIPO").SetAsInteger(2);
      r.FieldByName("CODIGO_EMPENHO").SetAsInteger(c.commitment);
      // Typed over what the commitment's binding set.
      r.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetAsInteger(101);
    });
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_EQ(CountRequests(), *c.refusal ? 0 : 1);
    if (*c.stored) {
      EXPECT_EQ(CountRequests(c.stored), 1);
    }
    EXPECT_EQ(CountRequests("CODIGO_OBJETO_CUSTO_ORCAMENTO = 202"), 0);
  }
}

// Approved by another program while the editor was open: the save is
// refused with the reason and writes nothing over the approval, and the
// editor goes on as opening the stored request leaves it: the stored
// values, only shown.
TEST_F(SaveValidationTest, ARequestApprovedElsewhereIsNotSavedOverAndIsThenOnlyShown) {
  AddValidRequest(50, "P");
  const std::string approved = "QUANTIDADE = 1 AND APROVADO = 'S' AND AUTORIZANTE = 'CHEFE'";
  bool open_after = false, save_enabled = true;
  std::string quantity, why;
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm& form) {
    db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'S', AUTORIZANTE = 'CHEFE'");
    window->MainTable.FieldByName("QUANTIDADE").SetAsFloat(9);
    driver.Click(Editor().B_Grava);
    why = driver.LastMessage();
    open_after = !form.ModalEnded();
    save_enabled = Editor().B_Grava->Enabled();
    quantity = Editor().DBEdit3->Text();
    // Nothing to save: leaving asks nothing.
    driver.Click(Editor().B_Sair);
  });
  driver.Click(window->B_Altera);
  EXPECT_EQ(why, kApprovedElsewhere);
  EXPECT_TRUE(open_after);
  EXPECT_FALSE(save_enabled);
  EXPECT_EQ(quantity, "1");
  EXPECT_EQ(CountRequests(approved), 1);
  EXPECT_EQ(window->MainTable.FieldByName("AUTORIZANTE").AsString(), "CHEFE");
}

// Deleted by another program while the list showed it: neither the
// editor's save nor the list's delete takes the request for found. Each
// says so instead of an error; nothing is stored again. What the user
// typed stays in sight, shown only (leaving asks nothing), and the list is
// then as reading it again shows it, without the request.
TEST_F(SaveValidationTest, ARequestDeletedElsewhereIsNeitherSavedNorDeletedAsIfItWere) {
  AddValidRequest(50, "P");
  std::string why, quantity;
  bool open_after = false, typing = true;
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm& form) {
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 50");
    window->MainTable.FieldByName("QUANTIDADE").SetAsFloat(9);
    driver.Click(Editor().B_Grava);
    why = driver.LastMessage();
    open_after = !form.ModalEnded();
    quantity = Editor().DBEdit3->Text();
    typing = !Editor().DBEdit3->ReadOnly();
    driver.Click(Editor().B_Sair);
  });
  driver.Click(window->B_Altera);
  EXPECT_EQ(why, kRowDeletedElsewhere);
  EXPECT_TRUE(open_after);
  EXPECT_EQ(quantity, "9");
  EXPECT_FALSE(typing);
  EXPECT_EQ(CountRequests("NUMERO_SOLICITACAO = 50"), 0);
  EXPECT_FALSE(window->MainTable.Locate("NUMERO_SOLICITACAO", {Variant(int64_t{50})}));

  AddValidRequest(51, "P");
  db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 51");
  driver.AnswerDialog(mrYes, "Deseja excluir registro?");
  driver.Click(window->B_Exclui);
  EXPECT_EQ(driver.LastMessage(), kRowDeletedAlready);
  EXPECT_FALSE(window->MainTable.Locate("NUMERO_SOLICITACAO", {Variant(int64_t{51})}));
  EXPECT_FALSE(window->MainTable.UpdatesPending());
}

// The codes the rules set show their own descriptions afterwards: the
// stockroom's cost object and the group's account.
TEST_F(SaveValidationTest, ACodeTheRulesSetShowsItsOwnDescription) {
  db->Exec("INSERT INTO KELDO_GER__EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (5001, 'EMPENHO 5001'), "
           "(5002, 'ESTOQUE 5002')");
  AddValidRequest(50, "P");
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm&) {
    TQuery& row = window->MainTable;
    EXPECT_EQ(row.FieldByName("DESC_OBJETO_CUSTO_ORCAMENTO").AsString(), "OBJETO 101");
    row.FieldByName("QUANTIDADE").SetAsFloat(9);
    driver.Click(Editor().B_Grava);
  });
  driver.Click(window->B_Altera);
  ASSERT_EQ(CountRequests("QUANTIDADE = 9 AND CODIGO_OBJETO_CUSTO_ORCAMENTO = 201 AND CODIGO_EMPENHO = 5002"), 1);
  EXPECT_EQ(window->MainTable.FieldByName("DESC_OBJETO_CUSTO_ORCAMENTO").AsString(), "OBJETO 201");
  EXPECT_EQ(Editor().DBText4->Caption(), "OBJETO 201");
  EXPECT_EQ(window->MainTable.FieldByName("DESCRICAO_EMPENHO").AsString(), "ESTOQUE 5002");
}

// A user who may enter requests but not change them: leaving a typed new
// request asks whether to save it, and Yes does.
TEST_F(SaveValidationTest, LeavingANewRequestUnderTheInsertRightAsksToSaveIt) {
  db->SetPermissions(0, 1, 0);  // read again by the editor for each request
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm&) {
    FillValid(window->MainTable, kFreeMaterial);
    driver.AnswerDialog(mrYes, "Dados alterados. Deseja gravar o registro?");
    driver.Click(Editor().B_Sair);
  });
  driver.Click(window->B_Novo);
  EXPECT_EQ(CountRequests("CODIGO_MATERIAL = " + std::to_string(kFreeMaterial)), 1);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
}

// The statements that read the request table itself (the list reads it
// through its view) while one lives, as SQLite runs them.
class StoredRequestReads {
 public:
  explicit StoredRequestReads(sqlite3* handle) : handle_(handle) {
    sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &StoredRequestReads::Traced, this);
  }
  ~StoredRequestReads() { sqlite3_trace_v2(handle_, 0, nullptr, nullptr); }
  const std::vector<std::string>& Statements() const { return statements_; }

 private:
  static int Traced(unsigned, void* self, void*, void* text) {
    static const std::regex reads_request(R"(^\s*select\b[\s\S]*\bKELDO_MAT__SOLICITACAO_COMPRA\b)",
                                          std::regex::icase);
    const std::string statement = static_cast<const char*>(text);
    if (std::regex_search(statement, reads_request)) static_cast<StoredRequestReads*>(self)->statements_.push_back(statement);
    return 0;
  }
  sqlite3* handle_;
  std::vector<std::string> statements_;
};

// One save of a changed request reads the stored request once under the
// write lock, and once before it for the refusals that come before any rule
// asks the user something; the list's own read of the saved row serves for
// what the save wrote.
TEST_F(SaveValidationTest, OneSaveOfAChangedRequestReadsTheStoredRequestTwice) {
  AddValidRequest(50, "P");
  std::vector<std::string> reads;
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm&) {
    window->MainTable.FieldByName("QUANTIDADE").SetAsFloat(9);
    StoredRequestReads traced(db->Handle());
    driver.Click(Editor().B_Grava);
    reads = traced.Statements();
  });
  driver.Click(window->B_Altera);
  ASSERT_EQ(CountRequests("NUMERO_SOLICITACAO = 50 AND QUANTIDADE = 9"), 1);
  std::string all;
  for (const std::string& statement : reads) all += statement + "\n";
  EXPECT_EQ(reads.size(), 2u) << all;
}

TEST_F(SaveValidationTest, ChangedRequestKeepsItsStoredState) {
  AddRequest(50, 1, "N", 1, nullptr, 0, nullptr, kFreeMaterial);
  db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET CODIGO_FUNCIONARIO = 7, CODIGO_EMPENHO = 5001, "
           "PREVISAO_ENTREGA = DATA + 5");
  window->ckbNaoAprovado->SetChecked(true);
  driver.Click(window->B_Localiza);
  ASSERT_FALSE(window->MainTable.IsEmpty());
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm&) {
    window->MainTable.FieldByName("APROVADO").Clear();  // whatever the row says
    window->MainTable.FieldByName("QUANTIDADE").SetAsFloat(9);
    driver.Click(Editor().B_Grava);
  });
  driver.Click(window->B_Altera);
  EXPECT_EQ(CountRequests("NUMERO_SOLICITACAO = 50 AND APROVADO = 'N' AND QUANTIDADE = 9"), 1);
}

}  // namespace
}  // namespace keldo::testing
