// keldo-host with the real libplugcompra.so on the offscreen platform, the
// request editor driven by a script as a user would drive it, the stored
// rows read back afterwards: an approved request that no path saves, a save
// the database refused that decided nothing, a new request left under the
// insert right alone that asks to be saved, and a request another program
// (this test, on the same file) approves or deletes while the window shows
// it.
#include <gtest/gtest.h>

#include <string>

#include "host/tests/OtherProgram.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostRequestEditor = ScriptedHostTest;

// Every column of every stored request, as one text.
std::string StoredRequests(const fs::path& db) {
  auto database = KeldoDatabase::Open(db.string());
  const DbValue columns = database->QueryValue(
      "SELECT group_concat('quote(' || name || ')', ' || ''|'' || ') FROM "
      "pragma_table_info('KELDO_MAT__SOLICITACAO_COMPRA')");
  const DbValue rows = database->QueryValue("SELECT group_concat(r, char(10)) FROM (SELECT " +
                                            std::get<std::string>(columns) +
                                            " AS r FROM KELDO_MAT__SOLICITACAO_COMPRA ORDER BY r)");
  return std::get<std::string>(rows);
}

// The list holds one request, approved and not written off, a stock
// request whose save would give it the group's account and the stockroom's
// cost object. Saving it is tried with Ctrl+S and the menu item, then it is
// left with Esc and with "Sair", then "Novo" goes on to a new request that
// is left unsaved: the stored row is the same after all of it.
TEST_F(HostRequestEditor, AnApprovedRequestIsSavedByNoPath) {
  KeepOnlyListedRequest(db, "APROVADO = 'S' AND TIPO = 1");
  ASSERT_EQ(CountRows(db, "APROVADO = 'S'"), DbValue(int64_t{1}));
  const std::string stored = StoredRequests(db);
  ASSERT_TRUE(Runs("approved.txt", "wait TF_Solicitacao_Compra_Usuario\n"
                                   "click B_Altera\n"
                                   "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                                   "key Ctrl+S\n"
                                   "menu Grava1\n"
                                   "key Escape\n"
                                   "wait TF_Solicitacao_Compra_Usuario\n"
                                   "click B_Altera\n"
                                   "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                                   "click B_Sair\n"
                                   "wait TF_Solicitacao_Compra_Usuario\n"
                                   "click B_Altera\n"
                                   "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                                   "click B_Novo\n"
                                   "click B_Sair\n"
                                   "answer Não Dados alterados. Deseja gravar o registro?\n" +
                                   kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(StoredRequests(db), stored);
}

// A trigger refuses the first save of a new request for material 18, whose
// identification approves it at once. The user takes material 37, whose
// identification asks for approval and which has a pending request, and
// saves again: the new request is asked about the pending one and stored
// waiting, without an approval date.
TEST_F(HostRequestEditor, ASaveTheDatabaseRefusedDecidesNothing) {
  Exec(db, "CREATE TRIGGER KELDO_TESTE_RECUSA BEFORE INSERT ON KELDO_MAT__SOLICITACAO_COMPRA"
           " WHEN NEW.CODIGO_MATERIAL = 18"
           " BEGIN SELECT RAISE(ABORT, 'ORA-20001: Solicitação recusada pelo teste'); END;"
           "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET CODIGO_MATERIAL = 37, APROVADO = 'P', NUMERO_PROCESSO = NULL,"
           " DATA_BAIXA = NULL, ID_ITEM_COMPRA = NULL, CODIGO_EMPRESA = 1, CODIGO_ALMOXARIFADO = 11"
           " WHERE ROWID = (SELECT MIN(ROWID) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE DATA < "
           "(SELECT MAX(DATA) FROM KELDO_MAT__SOLICITACAO_COMPRA))");
  const DbValue before = CountRows(db, "1 = 1");
  ASSERT_TRUE(Runs("refused.txt", std::string(kNewRequest) +
                                      "type DBMemo1 recusada e gravada\n"
                                      "click B_Grava\n"
                                      "wait TF_Erro\n"
                                      "click SpeedButton1\n"
                                      "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                                      "type DBEdit2 37\\t\n"
                                      "click B_Grava\n"
                                      "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n" +
                                      kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(CountRows(db, "OBSERVACAO = 'recusada e gravada' AND CODIGO_MATERIAL = 37 AND APROVADO = 'P' AND "
                          "DATA_APROVACAO IS NULL AND QUANTIDADE = 3"),
            DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(std::get<int64_t>(before) + 1));
}

// A material its field's check refuses, and a quantity of 0 the save
// refuses, are each selected once the message is answered: what the user
// types next replaces them (appended, 9999918 would be refused again), and
// the request is stored with material 18 and quantity 4.
TEST_F(HostRequestEditor, RefusedValuesAreTypedOver) {
  ASSERT_TRUE(Runs("typed-over.txt", std::string(kUserEditorOnANewRequest) +
                                         "type DBEdit13 11\\t\n"
                                         "type DBEdit2 99999\\t\n"
                                         "answer OK Material n\n"
                                         "type DBEdit2 18\\t\n"
                                         "type DBEdit3 0\\t\n"
                                         "type DBEdit14 5011\\t\n"
                                         "type DBMemo1 digitada por cima\n"
                                         "click B_Grava\n"
                                         "answer OK A quantidade deve ser maior ZERO !\n"
                                         "type DBEdit3 4\n"
                                         "click B_Grava\n" +
                                         kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(CountRows(db, "OBSERVACAO = 'digitada por cima' AND CODIGO_MATERIAL = 18 AND QUANTIDADE = 4"),
            DbValue(int64_t{1}));
}

// Material 18's default commitment, 5011, is inactive: choosing "Aplicação
// Direta" after the material refuses it ("Empenho Desativado!!") from the
// click's own check of the commitment. The type chosen stays the request's:
// with an active commitment typed, the save stores a direct-application
// request with that commitment, not a stock request with the group's stock
// account and the stockroom's cost object.
TEST_F(HostRequestEditor, ATypeChosenWhileItsCheckRefusesTheCommitmentIsTheTypeSaved) {
  Exec(db, "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE CODIGO_MATERIAL = 18");
  ASSERT_TRUE(Runs("type-then-commitment.txt", std::string(kUserEditorOnANewRequest) +
                                                   "type DBEdit13 11\\t\n"
                                                   "type DBEdit2 18\\t\n"
                                                   "type DBEdit3 3\\t\n"
                                                   "select AdrockDBRadioGroup1 1\n"
                                                   "answer OK Empenho Desativado!!\n"
                                                   "type DBEdit14 5001\\t\n"
                                                   "type DBMemo1 tipo escolhido\n"
                                                   "click B_Grava\n" +
                                                   kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(CountRows(db, "OBSERVACAO = 'tipo escolhido' AND TIPO = 2 AND CODIGO_EMPENHO = 5001"), DbValue(int64_t{1}));
}

// A user who may enter requests but not change them leaves a typed new
// request with "Sair": the question comes, and Yes stores the request.
TEST_F(HostRequestEditor, LeavingANewRequestUnderTheInsertRightAsksToSaveIt) {
  Exec(db, "UPDATE KELDO__PERMISSAO_PROGRAMA SET NO_INSERT = 0, NO_UPDATE = 1 WHERE USUARIO = 'DEMO'");
  ASSERT_TRUE(Runs("insert-only.txt", std::string(kNewRequest) +
                                          "type DBMemo1 deixada pelo sair\n"
                                          "click B_Sair\n"
                                          "answer Sim Dados alterados. Deseja gravar o registro?\n" +
                                          kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(CountRows(db, "OBSERVACAO = 'deixada pelo sair' AND CODIGO_MATERIAL = 18 AND QUANTIDADE = 3 AND "
                          "CODIGO_ALMOXARIFADO = 11"),
            DbValue(int64_t{1}));
}

// The list's only request waits for approval, a quantity of 4. The other
// program acts where the script gives it its turn, at once or in a
// transaction it holds open across the window's write.
class HostRequestEditorBesideAnotherProgram : public TwoProgramsTest {};

TEST_F(HostRequestEditorBesideAnotherProgram, ARequestChangedByAnotherProgramIsNeverSavedOrDeletedAsIfItWereNot) {
  struct Case {
    const char* what;
    const char* before;  // the script up to where the other program acts
    const char* change;  // what the other program does
    const char* after;   // the rest of the script
    const char* stored;  // the stored requests afterwards, all of them
    int hold_ms;         // the change held open that long across the write
  };
  const std::string approved_after =
      "click B_Grava\n"
      "answer OK Solicitação aprovada por outro usuário! As alterações não foram gravadas.\n"
      // As opening the stored request shows it: its quantity, only shown.
      "expect DBEdit3 4\n"
      "key Ctrl+S\n"
      "click B_Sair\n"
      "wait TF_Solicitacao_Compra_Usuario\n";
  const std::string typed_then_approved = "type DBEdit3 99\\t\n" + approved_after;
  const char* const approve = "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'S', AUTORIZANTE = 'CHEFE'";
  const char* const kept = "QUANTIDADE = 4 AND APROVADO = 'S' AND AUTORIZANTE = 'CHEFE'";
  const std::string open = "wait TF_Solicitacao_Compra_Usuario\nclick B_Altera\nwait TF_Detalhe_Solicitacao_Compra_Usuario\n";
  const std::string typed = open + "type DBEdit3 99\\t\n";
  const Case cases[] = {
      {"approved while the editor is open", open.c_str(), approve, typed_then_approved.c_str(), kept, 0},
      {"approved while the save waits for the write lock", typed.c_str(), approve, approved_after.c_str(), kept, 3000},
      {"deleted while the list shows it", "wait TF_Solicitacao_Compra_Usuario\n",
       "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA",
       "click B_Exclui\n"
       "answer Sim Deseja excluir registro?\n"
       "answer OK Registro já excluído por outro usuário!\n",
       "", 0},
      {"deleted while the delete waits for the write lock", "wait TF_Solicitacao_Compra_Usuario\n",
       "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA",
       "click B_Exclui\n"
       "answer Sim Deseja excluir registro?\n"
       "answer OK Registro já excluído por outro usuário!\n",
       "", 3000},
      {"deleted while the save waits for the write lock", typed.c_str(), "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA",
       "click B_Grava\n"
       "answer OK Registro excluído por outro usuário! As alterações não foram gravadas.\n"
       "expect DBEdit3 99\n"
       "click B_Sair\n"
       "wait TF_Solicitacao_Compra_Usuario\n",
       "", 3000},
  };
  std::vector<TwoProgramCell> cells;
  for (const Case& c : cases) {
    const std::string stored = c.stored;
    cells.push_back(OneTurn(c.what, c.before, {c.change, c.hold_ms}, c.after, [stored](const fs::path& db) {
      EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{stored.empty() ? 0 : 1}));
      if (!stored.empty()) {
        EXPECT_EQ(CountRows(db, stored), DbValue(int64_t{1}));
      }
    }));
  }
  RunCells(cells, KELDO_REAL_PLUGCOMPRA, [](const fs::path& db) {
    KeepOnlyListedRequest(db, "APROVADO = 'P'");
    // Of a material its stockroom keeps, so that a save gets through its
    // rules to the write.
    Exec(db, "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = 4, CODIGO_MATERIAL = 18, CODIGO_ALMOXARIFADO = 11");
  });
}

#endif

}  // namespace
}  // namespace keldo::testing
