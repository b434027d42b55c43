// keldo-host with the real libraries on the offscreen platform, driven by a
// script: what the user editor shows beside each code once its checks and
// rules ran, the delivery a new request takes from its date, and where
// typing goes on after a save refused under another program's write lock,
// in both windows; the stored rows read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/tests/OtherProgram.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostEditorFields = TwoProgramsTest;

// A cell of the window alone: no other program takes a turn.
TwoProgramCell Alone(std::string what, std::string script, std::function<void(const fs::path&)> check) {
  return {std::move(what), std::move(script), {}, std::move(check)};
}

// The stored day number `column` as an ISO date.
std::string DayOf(const char* column) {
  return std::string("date((") + column + " - 25569) * 86400, 'unixepoch')";
}

constexpr const char* kEditorOpen = "wait TF_Solicitacao_Compra_Usuario\n"
                                    "click B_Altera\n"
                                    "wait TF_Detalhe_Solicitacao_Compra_Usuario\n";

// The list holds one stock request waiting for approval, of material 18 in
// stockroom 11, stored with commitment 5040 (not its group's first, 5011)
// and cost object 137.
void OneStockRequest(const fs::path& db) {
  KeepOnlyListedRequest(db, "APROVADO = 'P' AND TIPO = 1");
  Exec(db, "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET CODIGO_MATERIAL = 18, CODIGO_ALMOXARIFADO = 11, "
           "CODIGO_EMPENHO = 5040, CODIGO_OBJETO_CUSTO_ORCAMENTO = 137, OBSERVACAO = NULL, MARCA = NULL");
}

// A code shown beside a description always names it. Passing through the
// material of a stored stock request changes nothing, so leaving asks
// nothing; another material brings its group's commitment with that
// commitment's description; an emptied code shows no description.
TEST_F(HostEditorFields, EveryCodeShowsItsOwnDescription) {
  auto stored = [](const std::string& condition) {
    return [condition](const fs::path& db) { EXPECT_EQ(CountRows(db, condition), DbValue(int64_t{1})); };
  };
  const std::string leave_unsaved = "click B_Sair\n"
                                    "answer Não Dados alterados. Deseja gravar o registro?\n"
                                    "wait TF_Solicitacao_Compra_Usuario\n";
  const std::vector<TwoProgramCell> cells = {
      Alone("the material passed through", std::string(kEditorOpen) +
                                                "focus DBEdit2\n"
                                                "key Tab\n"
                                                "expect DBEdit14 5040\n"
                                                "expect DBText1 LIMPEZA E CONSERVAÇÃO 4\n"
                                                "key Escape\n"
                                                "wait TF_Solicitacao_Compra_Usuario\n",
            stored("CODIGO_EMPENHO = 5040 AND CODIGO_MATERIAL = 18")),
      Alone("another material", std::string(kEditorOpen) +
                                    "type DBEdit2 22\\t\n"
                                    "expect DBEdit14 5032\n"
                                    "expect DBText1 MANUTENÇÃO DE MÁQUINAS 4\n" +
                                    leave_unsaved,
            stored("CODIGO_EMPENHO = 5040 AND CODIGO_MATERIAL = 18")),
      Alone("the codes emptied", std::string(kEditorOpen) +
                                     "focus DBEdit14\n"
                                     "key Delete\n"
                                     "key Tab\n"
                                     "expect DBText1\n"
                                     "focus DBEdit12\n"
                                     "key Delete\n"
                                     "key Tab\n"
                                     "expect DBText4\n"
                                     "focus DBEdit1\n"
                                     "key Delete\n"
                                     "key Tab\n"
                                     "expect DBTxtEmpresa\n" +
                                     leave_unsaved,
            stored("CODIGO_EMPENHO = 5040 AND CODIGO_OBJETO_CUSTO_ORCAMENTO = 137")),
  };
  RunCells(cells, KELDO_REAL_PLUGCOMPRA, OneStockRequest);
}

// With the demo's settings (the date open to typing, the lead time in use)
// a new request's delivery is its date plus the material's lead time (7
// days for material 18), in whole days, whatever date is typed after the
// material.
TEST_F(HostEditorFields, TheDeliveryFollowsTheRequestDate) {
  std::vector<TwoProgramCell> cells;
  for (const int days_back : {-20, 3}) {
    const std::string typed = TypedDate(days_back);
    const std::string condition = "OBSERVACAO = 'prazo' AND " + std::string(DayOf("DATA")) + " = '" +
                                  TypedDate(days_back, "%Y-%m-%d") + "' AND PREVISAO_ENTREGA = CAST(DATA AS INTEGER) + 7";
    cells.push_back(Alone("the date typed as " + typed,
                          std::string(kNewRequest) +
                              "type DBMemo1 prazo\n"
                              "focus AdrockDBDateTimeEdit1\n"
                              "key Delete\n"
                              "type AdrockDBDateTimeEdit1 " + typed + "\\t\n"
                              "click B_Grava\n" +
                              // A date after today lies outside the list's period.
                              (days_back < 0 ? "answer OK foi gravada, mas não aparece na lista\n" : "") +
                              "wait TF_Solicitacao_Compra_Usuario\n",
                          [condition](const fs::path& db) {
                            EXPECT_EQ(CountRows(db, condition), DbValue(int64_t{1}));
                          }));
  }
  RunCells(cells, KELDO_REAL_PLUGCOMPRA, [](const fs::path&) {});
}

// Another program holds the file's write lock longer than a save waits for
// it: the save is refused, and what the user types next goes on where he
// left the caret in the memo.
constexpr int kHeldPastTheWait = 8000;
constexpr const char* kAnotherProgramsLock = "UPDATE KELDO__CONFIG_KELDO SET UTILIZA_LEAD_TIME = UTILIZA_LEAD_TIME";
// " tres" typed as keys to whatever control has the focus.
constexpr const char* kTypedOn = "key Space\nkey T\nkey R\nkey E\nkey S\n";

// The save pressed under the lock, its refusal closed, " tres" typed on and
// the request saved once the lock is gone: stored with the observation
// whole and no brand.
TwoProgramCell TypedOnAfterTheLock(std::string what, const std::string& open, const std::string& save_action,
                                   const std::string& editor, const std::string& list) {
  const std::string save = save_action + "\n";
  return OneTurn(std::move(what), open + "type DBMemo1 linha um do pedido\n",
                 {kAnotherProgramsLock, kHeldPastTheWait},
                 save + "wait TF_Erro\nclick SpeedButton1\nwait " + editor + "\n" + kTypedOn + save + "wait " +
                     list + "\n",
                 [](const fs::path& db) {
                   EXPECT_EQ(CountRows(db, "OBSERVACAO = 'linha um do pedido tres' AND MARCA IS NULL"),
                             DbValue(int64_t{1}));
                 });
}

TEST_F(HostEditorFields, AfterARefusedSaveTypingGoesOnWhereTheUserWasInTheUserEditor) {
  const std::vector<TwoProgramCell> cells = {
      TypedOnAfterTheLock("Ctrl+S under a held lock", kEditorOpen, "key Ctrl+S",
                          "TF_Detalhe_Solicitacao_Compra_Usuario", "TF_Solicitacao_Compra_Usuario"),
      TypedOnAfterTheLock("Grava under a held lock", kEditorOpen, "click B_Grava",
                          "TF_Detalhe_Solicitacao_Compra_Usuario", "TF_Solicitacao_Compra_Usuario"),
  };
  RunCells(cells, KELDO_REAL_PLUGCOMPRA, [](const fs::path& db) {
    KeepOnlyListedRequest(db, "APROVADO = 'P'");
    // Of a material its stockroom keeps, so that changing it saves.
    Exec(db, "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET CODIGO_MATERIAL = 18, CODIGO_ALMOXARIFADO = 11, "
             "OBSERVACAO = NULL, MARCA = NULL");
  });
}

#endif

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

// The direct window starts without requests and stores one of material 32,
// a quantity of 3; its dialog is opened on it again and an observation
// typed. The save puts the focus on Marca before it writes; a write that
// fails gives it back to the observation, caret and all.
TEST_F(HostEditorFields, AfterARefusedSaveTypingGoesOnWhereTheUserWasInTheDirectDialog) {
  const std::string open = std::string(kDirectRequestStored) +
                           "click B_Altera\n"
                           "wait TF_Detalhe_Solicitacao_Direta\n";
  const std::vector<TwoProgramCell> cells = {
      TypedOnAfterTheLock("a held lock", open, "click b_grava", "TF_Detalhe_Solicitacao_Direta",
                          "TF_Solicitacao_Compra_Direta"),
      OneTurn("the request changed by another program", open + "type DBMemo1 linha um do pedido\n",
              {"UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 77", 0},
              "click b_grava\n"
              "answer OK Registro alterado por outro usuário! As alterações não foram gravadas.\n" +
                  std::string(kTypedOn) +
                  "expect DBMemo1 linha um do pedido tres\n"
                  "expect DBEdit5\n"
                  "click B_Sair\n"
                  "answer Não Dados alterados. Deseja gravar o registro?\n"
                  "wait TF_Solicitacao_Compra_Direta\n",
              [](const fs::path& db) {
                EXPECT_EQ(CountRows(db, "NUMERO_PROCESSO = 77 AND OBSERVACAO IS NULL AND MARCA IS NULL"),
                          DbValue(int64_t{1}));
              }),
  };
  RunCells(cells, KELDO_REAL_PLUGCOMPRA_2, [](const fs::path& db) {
    NoRequests(db);
  });
}

#endif

}  // namespace
}  // namespace keldo::testing
