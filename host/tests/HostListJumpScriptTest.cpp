// keldo-host with the real libplugcompra.so on a demo list longer than its
// screen, beside another program that adds a request at the list's end:
// after Novo + Grava the list is on the new request, and after Ctrl+End on
// the list's last request (the other program's), each as Altera then shows
// in its editor, without the list read up to there.
#include <gtest/gtest.h>

#include <string>

#include "host/tests/LongListSupport.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostListOpensAtAnyPlace = testing::LongListTest;

constexpr const char* kTable = "KELDO_MAT__SOLICITACAO_COMPRA";
constexpr int64_t kOthers = 900001;

// The other program's request: a copy of the list's latest, dated a minute
// from now, so that it is the list's last.
std::string OthersRequestAtTheEnd() {
  const std::string k = std::to_string(kOthers);
  return std::string("CREATE TEMP TABLE COPIA AS SELECT * FROM ") + kTable +
         " WHERE ROWID = (SELECT ROWID FROM " + kTable +
         " WHERE APROVADO = 'P' AND CODIGO_EMPRESA = 1 AND DATA_BAIXA IS NULL ORDER BY DATA DESC LIMIT 1);"
         "UPDATE COPIA SET ID_SOLICITACAO_COMPRA = " + k + ", NUMERO_SOLICITACAO = " + k +
         ", DATA = julianday('now', 'localtime') - 2415018.5 + 1.0 / 1440, OBSERVACAO = 'do outro programa';"
         "INSERT INTO " + std::string(kTable) + " SELECT * FROM COPIA; DROP TABLE COPIA";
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
      const DbValue count = KeldoDatabase::Open(db.string())
                                ->QueryValue(std::string("SELECT COUNT(*) FROM ") + kTable + " WHERE " + which);
      EXPECT_EQ(count, DbValue(int64_t{1})) << which;
    };
  };
  const std::vector<testing::TwoProgramCell> cells = {
      testing::OneTurn("Novo + Grava", "wait TF_Solicitacao_Compra_Usuario\n", {OthersRequestAtTheEnd()},
                       std::string(testing::kNewRequest) +
                           "type DBMemo1 nova da lista\n"
                           "click B_Grava\n"
                           "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n"
                           "wait TF_Solicitacao_Compra_Usuario\n" +
                           AlteraShows("nova da lista"),
                       stored("OBSERVACAO = 'nova da lista'")),
      testing::OneTurn("Ctrl+End", "wait TF_Solicitacao_Compra_Usuario\n", {OthersRequestAtTheEnd()},
                       "focus cxGridPrincipal\nkey Ctrl+End\n" + AlteraShows("do outro programa"),
                       stored("ID_SOLICITACAO_COMPRA = " + std::to_string(kOthers))),
  };
  RunCells(cells, KELDO_REAL_PLUGCOMPRA, [](const fs::path& db) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db.string() + suffix);
    fs::copy_file(*demo_ / "keldo.db", db);
  });
}

#endif

}  // namespace
}  // namespace keldo
