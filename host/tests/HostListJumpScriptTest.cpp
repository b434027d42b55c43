// keldo-host with the real libplugcompra.so on a demo list longer than its
// screen, beside another program that adds a request at the list's end:
// after Novo + Grava the list is on the new request, and after Ctrl+End on
// the list's last request (the other program's), each as Altera then shows
// in its editor, without the list read up to there; the same on the list
// sorted by a title click on a column no index orders. A Ctrl+End after
// the other program changed the last screen shows it as it is now.
#include <gtest/gtest.h>

#include <string>

#include "host/tests/LongListSupport.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostListOpensAtAnyPlace = LongListTest;

constexpr const char* kTable = "KELDO_MAT__SOLICITACAO_COMPRA";
constexpr int64_t kOthers = 900001;

// A copy of the list's latest request, `id`, dated `minutes` from now.
std::string CopyOfTheLatest(int64_t id, int minutes, const std::string& observation) {
  const std::string k = std::to_string(id);
  return std::string("CREATE TEMP TABLE COPIA AS SELECT * FROM ") + kTable +
         " WHERE ROWID = (SELECT ROWID FROM " + kTable +
         " WHERE APROVADO = 'P' AND CODIGO_EMPRESA = 1 AND DATA_BAIXA IS NULL ORDER BY DATA DESC LIMIT 1);"
         "UPDATE COPIA SET ID_SOLICITACAO_COMPRA = " + k + ", NUMERO_SOLICITACAO = " + k +
         ", DATA = julianday('now', 'localtime') - 2415018.5 + " + std::to_string(minutes) + ".0 / 1440, OBSERVACAO = '" +
         observation + "';"
         "INSERT INTO " + std::string(kTable) + " SELECT * FROM COPIA; DROP TABLE COPIA";
}

// The other program's request, dated a minute from now, so that it is the
// list's last.
std::string OthersRequestAtTheEnd() { return CopyOfTheLatest(kOthers, 1, "do outro programa"); }

// The other program's request the largest quantity of all, so that it is
// the last of the list sorted by quantity.
std::string OthersRequestWithTheLargestQuantity() {
  return OthersRequestAtTheEnd() + "; UPDATE " + kTable + " SET QUANTIDADE = 999999 WHERE ID_SOLICITACAO_COMPRA = " +
         std::to_string(kOthers);
}

// The list's last four requests, told apart by their observations, the
// last dated a minute ago.
std::string TheLastRowsMarked() {
  std::string sql;
  const char* marks[] = {"a quarta", "a movida", "a apagada", "a ultima"};
  for (int n = 0; n < 4; ++n) sql += CopyOfTheLatest(900011 + n, n - 4, marks[n]) + ";";
  return sql;
}

// Beside a new last request: one of the last screen's deleted, another
// moved to the list's start.
std::string OthersChangesAtTheEnd() {
  return OthersRequestAtTheEnd() + "; DELETE FROM " + kTable + " WHERE OBSERVACAO = 'a apagada'; UPDATE " + kTable +
         " SET DATA = (SELECT MIN(DATA) FROM " + kTable +
         " WHERE APROVADO = 'P' AND CODIGO_EMPRESA = 1 AND DATA_BAIXA IS NULL) WHERE OBSERVACAO = 'a movida'";
}

// Altera opens the editor on the request the list is on: its observation
// is `observation`; left unchanged.
std::string AlteraShows(const std::string& observation) {
  return "click B_Altera\n"
         "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
         "expect DBMemo1 " + observation + "\n"
         "click B_Sair\n"
         "wait TF_Solicitacao_Compra_Usuario\n";
}

TEST_F(HostListOpensAtAnyPlace, AfterASaveAndAfterCtrlEndTheListIsOnThatRequest) {
  auto stored = [](const std::string& which) {
    return [which](const fs::path& db) {
      const DbValue count = Value(db, std::string("SELECT COUNT(*) FROM ") + kTable + " WHERE " + which);
      EXPECT_EQ(count, DbValue(int64_t{1})) << which;
    };
  };
  const std::vector<TwoProgramCell> cells = {
      OneTurn("Novo + Grava", "wait TF_Solicitacao_Compra_Usuario\n", {OthersRequestAtTheEnd()},
              std::string(kNewRequest) +
                  "type DBMemo1 nova da lista\n"
                  "click B_Grava\n"
                  "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n"
                  "wait TF_Solicitacao_Compra_Usuario\n" +
                  AlteraShows("nova da lista") + "focus cxGridPrincipal\nkey Down\n" +
                  AlteraShows("do outro programa"),
              stored("OBSERVACAO = 'nova da lista'")),
      OneTurn("Ctrl+End", "wait TF_Solicitacao_Compra_Usuario\n", {OthersRequestAtTheEnd()},
              "focus cxGridPrincipal\nkey Ctrl+End\n" + AlteraShows("do outro programa"),
              stored("ID_SOLICITACAO_COMPRA = " + std::to_string(kOthers))),
      // Ctrl+End again after PgUp over rows held reads the end afresh.
      OneTurn("Ctrl+End, PgUp, PgUp, Ctrl+End", "wait TF_Solicitacao_Compra_Usuario\nfocus cxGridPrincipal\nkey Ctrl+End\n",
              {OthersChangesAtTheEnd()},
              "focus cxGridPrincipal\nkey PgUp\nkey PgUp\nkey Ctrl+End\n" + AlteraShows("do outro programa") +
                  "focus cxGridPrincipal\nkey Up\n" + AlteraShows("a ultima") +
                  "focus cxGridPrincipal\nkey Up\n" + AlteraShows("a quarta"),
              [](const fs::path& db) {
                const DbValue gone = Value(db, std::string("SELECT COUNT(*) FROM ") + kTable +
                                               " WHERE OBSERVACAO = 'a apagada'");
                EXPECT_EQ(gone, DbValue(int64_t{0}));
              }),
  };
  // Sorted by quantity, the user's new request (99999) comes just before
  // the other program's (999999), beyond the rows the first screen read.
  const std::string by_quantity = "wait TF_Solicitacao_Compra_Usuario\ntitle cxGridPrincipalDBTV Quantidade\n";
  std::string new_large = kNewRequest;
  new_large.replace(new_large.find("type DBEdit3 3"), std::string("type DBEdit3 3").size(), "type DBEdit3 99999");
  const std::vector<TwoProgramCell> sorted_cells = {
      OneTurn("sorted, Novo + Grava", by_quantity, {OthersRequestWithTheLargestQuantity()},
              new_large +
                  "type DBMemo1 nova da lista ordenada\n"
                  "click B_Grava\n"
                  "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n"
                  "wait TF_Solicitacao_Compra_Usuario\n" +
                  AlteraShows("nova da lista ordenada") + "focus cxGridPrincipal\nkey Down\n" + AlteraShows("do outro programa"),
              stored("OBSERVACAO = 'nova da lista ordenada'")),
      OneTurn("sorted, Ctrl+End", by_quantity, {OthersRequestWithTheLargestQuantity()},
              "focus cxGridPrincipal\nkey Ctrl+End\n" + AlteraShows("do outro programa"),
              stored("ID_SOLICITACAO_COMPRA = " + std::to_string(kOthers))),
  };
  std::vector<TwoProgramCell> all = cells;
  all.insert(all.end(), sorted_cells.begin(), sorted_cells.end());
  RunCells(all, KELDO_REAL_PLUGCOMPRA, [](const fs::path& db) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db.string() + suffix);
    fs::copy_file(*demo_ / "keldo.db", db);
    Exec(db, TheLastRowsMarked());
  });
}

#endif

}  // namespace
}  // namespace keldo::testing
