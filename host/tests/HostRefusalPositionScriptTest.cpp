// After a refusal the user list is on the request the user was on, found by
// its key, whatever another program did to the rows around it meanwhile;
// an editor refused on leaving never stays open on another request; and a
// request saved outside the list is not lost from sight without a word.
// keldo-host runs the real library, driven by a script, beside this test
// as the other program on the same file; the stored rows are read back.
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

class HostRefusalPosition : public TwoProgramsTest {};

constexpr const char* kThreeAboveDeleted =
    "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO IN (30, 31, 32)";
const std::string kThreeAboveDeletedAndEdited =
    std::string(kThreeAboveDeleted) +
    "; UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET OBSERVACAO = 'outro programa' WHERE NUMERO_SOLICITACAO = 38";

// Every refusal that reads the list again, after another program deleted
// three rows above the current one: Altera then opens that request and
// Exclui deletes it, no other.
TEST_F(HostRefusalPosition, AfterARefusalAlteraAndExcluiActOnTheRequestTheUserWasOn) {
  struct Case {
    const char* what;
    std::string before;  // up to the other program's turn
    std::string change;
    std::string refusal;  // the rest, up to the list in front again
  };
  const Case cases[] = {
      {"a filter the database refuses", kOnTenthRow, kThreeAboveDeleted, kRefusedFilter},
      {"a save refused as changed by another user", std::string(kOnTenthRow) + kEditorOn38,
       kThreeAboveDeletedAndEdited,
       "type DBEdit3 99\\t\n"
       "click B_Grava\n"
       "answer OK Registro alterado por outro usuário! As alterações não foram gravadas.\n"
       "click B_Sair\n"},
      {"a delete refused as changed by another user", kOnTenthRow, kThreeAboveDeletedAndEdited,
       "click B_Exclui\n"
       "answer Sim Deseja excluir registro?\n"
       "answer OK Registro alterado por outro usuário! O registro não foi excluído.\n"},
  };
  std::vector<TwoProgramCell> cells;
  for (const Case& c : cases) {
    cells.push_back(OneTurn(c.what, c.before, {c.change, 0},
                            c.refusal + "wait TF_Solicitacao_Compra_Usuario\n" + kEditorOn38 +
                                "click B_Sair\n"
                                "wait TF_Solicitacao_Compra_Usuario\n"
                                "click B_Exclui\n"
                                "answer Sim Deseja excluir registro?\n"
                                "wait TF_Solicitacao_Compra_Usuario\n",
                            [](const fs::path& db) {
                              EXPECT_EQ(CountRows(db, "NUMERO_SOLICITACAO = 38"), DbValue(int64_t{0}));
                              EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{8}));
                              EXPECT_EQ(CountRows(db, "QUANTIDADE = 4"), DbValue(int64_t{8}));
                            }));
  }
  RunCells(cells, KELDO_REAL_PLUGCOMPRA, TwelveWaitingRequests);
}

// The list shows waiting requests only; the editor is on request 38 with
// 99 typed when another program approves it. Leaving with Sim (by Sair or
// by Esc) is refused, and since the list no longer holds 38 the editor
// closes: the list is on 39, the request that followed it, and Altera
// opens 39. Neither request takes the typed quantity.
TEST_F(HostRefusalPosition, AnEditorRefusedOnLeavingNeverStaysOpenOnAnotherRequest) {
  const std::string waiting_only = "click ckbAprovadas\n"
                                   "click ckbEmCompra\n"
                                   "click B_Localiza\n" +
                                   std::string(kOnTenthRow) + kEditorOn38 + "type DBEdit3 99\\t\n";
  const std::string approve =
      "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'S', AUTORIZANTE = 'ADMIN', DATA_APROVACAO = DATA "
      "WHERE NUMERO_SOLICITACAO = 38";
  const std::string refused = "answer Sim Dados alterados. Deseja gravar o registro?\n"
                              "answer OK Solicitação aprovada por outro usuário!\n"
                              "wait TF_Solicitacao_Compra_Usuario\n"
                              "click B_Altera\n"
                              "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                              "expect DBEdit7 39\n"
                              "click B_Sair\n"
                              "wait TF_Solicitacao_Compra_Usuario\n";
  auto check = [](const fs::path& db) {
    EXPECT_EQ(CountRows(db, "NUMERO_SOLICITACAO = 38 AND APROVADO = 'S' AND QUANTIDADE = 4"), DbValue(int64_t{1}));
    EXPECT_EQ(CountRows(db, "QUANTIDADE = 4"), DbValue(int64_t{12}));
  };
  RunCells({OneTurn("Sair, Sim", waiting_only, {approve, 0}, "click B_Sair\n" + refused, check),
            OneTurn("Esc, Sim", waiting_only, {approve, 0}, "key Escape\n" + refused, check)},
           KELDO_REAL_PLUGCOMPRA, TwelveWaitingRequests);
}

// A request saved from a list whose period leaves it out: the user is told
// where it went, it is stored, and the list's actions follow the rows it
// shows (none: Altera, Exclui and Imprime open nothing).
TEST_F(HostRefusalPosition, ARequestSavedOutsideTheListIsNotLostFromSightWithoutAWord) {
  const std::string script = "wait TF_Solicitacao_Compra_Usuario\n"
                             "type edtDataInicial 01/01/2020\\t\n"
                             "type edtDataFinal 02/01/2020\\t\n"
                             "click B_Localiza\n" +
                             std::string(kNewRequest) +
                             "click B_Grava\n"
                             "answer OK foi gravada, mas não aparece na lista\n"
                             "wait TF_Solicitacao_Compra_Usuario\n"
                             "key Alt+Return\n"
                             "key Ctrl+Delete\n"
                             "key Ctrl+P\n";
  RunCells({{"Novo, Grava on an empty period", script, {}, [](const fs::path& db) {
               EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{13}));
               EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 18 AND QUANTIDADE = 3"), DbValue(int64_t{1}));
             }}},
           KELDO_REAL_PLUGCOMPRA, TwelveWaitingRequests);
}

#endif

}  // namespace
}  // namespace keldo::testing
