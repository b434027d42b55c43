// keldo-host with the real libplugcompra.so: the request list, longer than
// its screen and read only as far as it shows, while the user saves a new
// request; meanwhile another program deletes, adds and moves requests
// around the place the list has read to, and adds one in a transaction it
// rolls back. The save ends the list's read rather than reading it whole;
// printed afterwards, the list holds every request it shows once, in the
// list's order, the new request once and the rolled-back one never.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/tests/LongListSupport.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

constexpr const char* kNewRequest = "click B_Novo\n"
                                    "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                                    "type DBEdit13 11\\t\n"
                                    "type DBEdit2 18\\t\n"
                                    "type DBEdit3 3\\t\n"
                                    "type DBEdit14 5011\\t\n"
                                    "type DBMemo1 salva ao lado da lista\n"
                                    "click B_Grava\n"
                                    "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n"
                                    "wait TF_Solicitacao_Compra_Usuario\n";

class HostListAfterSave : public LongListTest {
 protected:
  // One run: the list as it opens, `before` (the script's lines up to the
  // other program's turn), the change at the turn, `after`, then the list
  // printed, read again by Localiza and printed again. Answers the
  // listings, and the key of the request the run saved (0 for none).
  struct Run {
    std::vector<int64_t> listed, now;
    int64_t saved = 0;
  };
  Run PrintAround(const std::string& before, const std::vector<OtherProgramStep>& steps,
                  const std::string& after) {
    Run run;
    TwoProgramCell cell{"save beside the other program",
                        "wait TF_Solicitacao_Compra_Usuario\n" + before +
                            (steps.empty() ? "" : "@turn\n") + after + PrintTwice(),
                        steps,
                        [&run](const fs::path& db) {
                          const DbValue key = Value(db, "SELECT MAX(ID_SOLICITACAO_COMPRA) FROM "
                                                        "KELDO_MAT__SOLICITACAO_COMPRA WHERE OBSERVACAO "
                                                        "= 'salva ao lado da lista'");
                          if (const auto* k = std::get_if<int64_t>(&key)) run.saved = *k;
                        }};
    std::tie(run.listed, run.now) = Listings(cell);
    return run;
  }
};


TEST_F(HostListAfterSave, ANewRequestSavedBesideAnotherProgramsChangesLeavesEachRequestListedOnce) {
  // The list's order, as printed without another program or a save.
  const std::vector<int64_t> order = PrintAround("", {}, "").listed;
  ASSERT_GT(order.size(), 300u);
  const std::string table = "KELDO_MAT__SOLICITACAO_COMPRA";
  auto where_keys = [&](size_t first, size_t last) { return " WHERE ID_SOLICITACAO_COMPRA IN " + KeysIn(order, first, last); };
  auto copied = [&](size_t from, int64_t key, const std::string& days) {
    const std::string k = std::to_string(key);
    return "CREATE TEMP TABLE COPIA AS SELECT * FROM " + table + where_keys(from, from) + ";"
           "UPDATE COPIA SET ID_SOLICITACAO_COMPRA = " + k + ", NUMERO_SOLICITACAO = " + k + ", DATA = DATA + (" + days +
           "); INSERT INTO " + table + " SELECT * FROM COPIA; DROP TABLE COPIA";
  };
  constexpr int64_t kRolledBack = 900009;
  // Around the place the list has read to (its first screen and what it
  // read ahead), and far after it.
  const std::string change =
      "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE (ANO_SOLICITACAO, NUMERO_SOLICITACAO) IN "
      "(SELECT ANO_SOLICITACAO, NUMERO_SOLICITACAO FROM " + table + where_keys(20, 28) + ");"
      "DELETE FROM " + table + where_keys(20, 28) + ";" + copied(30, 900001, "-0.001") + ";" +
      copied(200, 900002, "0.001") + "; UPDATE " + table + " SET DATA = DATA + 0.5" + where_keys(5, 8) +
      "; UPDATE " + table + " SET DATA = DATA - 30" + where_keys(200, 203) + "; SAVEPOINT DESFEITA;" +
      copied(40, kRolledBack, "0") + "; ROLLBACK TO DESFEITA; RELEASE DESFEITA";
  // The change made at once, and held open across the save.
  for (const auto& step : AtOnceAndHeld(change)) {
    SCOPED_TRACE(step.hold_ms ? "held across the save" : "made at once");
    const Run run = PrintAround("", {step}, kNewRequest);
    ASSERT_FALSE(run.now.empty());
    ASSERT_NE(run.saved, 0);
    std::map<int64_t, int> listed;
    for (const int64_t key : run.listed) ++listed[key];
    const std::set<int64_t> now(run.now.begin(), run.now.end());
    const std::set<int64_t> gone(order.begin() + 20, order.begin() + 29);
    for (const int64_t key : now) EXPECT_EQ(listed[key], 1) << "request " << key;
    for (const auto& [key, times] : listed) {
      EXPECT_EQ(times, 1) << "request " << key << " listed " << times << " times";
      // Listed, though no longer shown: only a row read before it went.
      if (!now.count(key)) {
        EXPECT_TRUE(gone.count(key)) << "request " << key;
      }
    }
    EXPECT_EQ(listed[run.saved], 1);
    EXPECT_EQ(listed.count(kRolledBack), 0u);
    // In the list's order: the requests no one moved come as the list
    // read again gives them, and the saved one at its place among them
    // (the save reads only its own row again).
    const std::set<int64_t> moved = {order[5], order[6], order[7], order[8], order[200], order[201], order[202], order[203]};
    auto kept = [&](int64_t key) { return key == run.saved || (!moved.count(key) && key < 900000); };
    std::vector<int64_t> kept_listed, kept_now;
    for (const int64_t key : run.listed) {
      if (now.count(key) && kept(key)) kept_listed.push_back(key);
    }
    for (const int64_t key : run.now) {
      if (listed.count(key) && kept(key)) kept_now.push_back(key);
    }
    EXPECT_EQ(kept_listed, kept_now);
  }
}

#endif

}  // namespace
}  // namespace keldo::testing
