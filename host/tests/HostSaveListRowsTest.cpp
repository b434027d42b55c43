// keldo-host with the real libplugcompra.so: the request list, longer than
// its screen, saves a request (Altera + Grava, Novo + Grava) while another
// program deletes, adds and moves requests around the list's place; then
// the user prints it. The save reads only its own row again, and the
// listing holds every request the list shows once, in order, the one the
// user added once, and besides them only rows the list had read before the
// other program changed them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/tests/LongListSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

class HostSaveListRows : public LongListTest {
 protected:
  static void SetUpTestSuite() {
    // Every request waiting, so that the one the list opens on is open to a change.
    CreateDemo("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'P', AUTORIZANTE = NULL, DATA_APROVACAO = NULL, "
               "ANO_PROCESSO = NULL, NUMERO_PROCESSO = NULL, ORDEM_COMPRA = 0, ID_ITEM_COMPRA = NULL, "
               "DATA_BAIXA = NULL");
  }

  // The run: the list does `before`, waits while `change` is made, does
  // `after`, then is printed, read again by Localiza and printed again.
  // Answers the two listings.
  std::pair<std::vector<int64_t>, std::vector<int64_t>> SaveAroundChange(const std::string& before,
                                                                         const std::string& change,
                                                                         const std::string& after) {
    TwoProgramCell cell{change.empty() ? "alone" : change,
                        std::string("wait TF_Solicitacao_Compra_Usuario\n") + before +
                            (change.empty() ? "" : "@turn\n") + after + PrintTwice(),
                        {},
                        [this](const fs::path& db) {
                          own_ = std::get<int64_t>(Value(db, "SELECT IFNULL(MAX(ID_SOLICITACAO_COMPRA), 0) "
                                                             "FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE "
                                                             "QUANTIDADE = 987"));
                        }};
    if (!change.empty()) cell.steps.push_back({change, 0});
    return Listings(cell);
  }

  int64_t own_ = 0;  // the request the user saved
};


TEST_F(HostSaveListRows, ASaveBesideAnotherProgramsChangesListsEachRequestOnce) {
  // The list's order, as printed without another program.
  const std::vector<int64_t> order = SaveAroundChange("", "", "").first;
  ASSERT_GT(order.size(), 300u);
  const std::string table = "KELDO_MAT__SOLICITACAO_COMPRA";
  auto where_keys = [&](size_t first, size_t last) { return " WHERE ID_SOLICITACAO_COMPRA IN " + KeysIn(order, first, last); };
  auto deleted = [&](size_t first, size_t last) {
    return "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE (ANO_SOLICITACAO, NUMERO_SOLICITACAO) IN "
           "(SELECT ANO_SOLICITACAO, NUMERO_SOLICITACAO FROM " + table + where_keys(first, last) + ");"
           "DELETE FROM " + table + where_keys(first, last);
  };
  auto copied = [&](size_t from, int64_t key) {
    const std::string k = std::to_string(key);
    return "CREATE TEMP TABLE COPIA AS SELECT * FROM " + table + where_keys(from, from) + ";"
           "UPDATE COPIA SET ID_SOLICITACAO_COMPRA = " + k + ", NUMERO_SOLICITACAO = " + k +
           "; INSERT INTO " + table + " SELECT * FROM COPIA; DROP TABLE COPIA";
  };
  // Around the first rows, where the list is (the editor opens on the first),
  // and past the screen.
  const std::string change = deleted(2, 4) + ";" + deleted(40, 42) + ";" + copied(1, 900001) + ";" +
                             copied(45, 900002) + "; UPDATE " + table + " SET DATA = DATA - 30" + where_keys(6, 7) +
                             "; UPDATE " + table + " SET DATA = DATA + 0.5" + where_keys(60, 61);
  const std::pair<size_t, size_t> gone = {2, 42};
  struct Path {
    const char* what;
    std::string before, after;
    bool adds;
  };
  const Path paths[] = {
      {"Altera + Grava", "click B_Altera\nwait TF_Detalhe_Solicitacao_Compra_Usuario\ntype DBEdit3 987\\t\n",
       "click B_Grava\nwait TF_Solicitacao_Compra_Usuario\n", false},
      {"Novo + Grava",
       "click B_Novo\nwait TF_Detalhe_Solicitacao_Compra_Usuario\ntype DBEdit13 11\\t\ntype DBEdit2 18\\t\n"
       "type DBEdit3 987\\t\ntype DBEdit14 5011\\t\n",
       "click B_Grava\nanswer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n"
       "wait TF_Solicitacao_Compra_Usuario\n",
       true},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.what);
    const auto [listed, now] = SaveAroundChange(p.before, change, p.after);
    ASSERT_FALSE(now.empty());
    ASSERT_NE(own_, 0) << "the save stored its request";
    const std::multiset<int64_t> listed_keys(listed.begin(), listed.end());
    const std::set<int64_t> now_keys(now.begin(), now.end());
    EXPECT_EQ(now_keys.count(own_), 1u);
    EXPECT_EQ(listed_keys.count(own_), 1u) << "the saved request " << own_;
    const std::set<int64_t> gone_keys(order.begin() + static_cast<std::ptrdiff_t>(gone.first),
                                      order.begin() + static_cast<std::ptrdiff_t>(gone.second + 1));
    for (const int64_t key : now_keys) EXPECT_EQ(listed_keys.count(key), 1u) << "request " << key << " left out";
    for (const int64_t key : listed_keys) {
      if (now_keys.count(key)) continue;
      EXPECT_EQ(gone_keys.count(key), 1u) << "request " << key << " listed";
      EXPECT_EQ(listed_keys.count(key), 1u) << "request " << key;
    }
    // The rows neither program touched come in the list's order.
    std::set<int64_t> touched = {own_, 900001, 900002};
    for (size_t i : {size_t{6}, size_t{7}, size_t{60}, size_t{61}}) touched.insert(order[i]);
    auto untouched = [&](const std::vector<int64_t>& keys) {
      std::vector<int64_t> kept;
      for (const int64_t key : keys) {
        if (!touched.count(key) && now_keys.count(key)) kept.push_back(key);
      }
      return kept;
    };
    EXPECT_EQ(untouched(listed), untouched(now));
  }
}

#endif

}  // namespace
}  // namespace keldo::testing
