// keldo-host with the real libplugcompra.so: the request list, longer than
// its screen, waits for its user while another program deletes, writes off,
// moves and adds requests at and around the place the list has read to;
// then the user prints it. The listing holds every request the list still
// shows once, and besides them only rows the list had read before the other
// program changed them: none left out, none twice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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

class HostIdleListRows : public LongListTest {
 protected:
  // The run: the list, sorted first by the script lines `sort` if any, waits
  // while `change` is made, then is printed, read again by Localiza and
  // printed again. Answers the two listings.
  std::pair<std::vector<int64_t>, std::vector<int64_t>> PrintAroundChange(const std::string& change,
                                                                          const std::string& sort = "") {
    TwoProgramCell cell{change.empty() ? "alone" : change,
                        std::string("wait TF_Solicitacao_Compra_Usuario\n") + sort +
                            (change.empty() ? "" : "@turn\n") + PrintTwice(),
                        {},
                        {}};
    if (!change.empty()) cell.steps.push_back({change, 0});
    return Listings(cell);
  }
};

TEST_F(HostIdleListRows, AListIdleBesideAnotherProgramsChangesPrintsEachRequestOnce) {
  // As it opens, and sorted by a title whose order an index gives.
  for (const std::string sort : {"", "title cxGridPrincipalDBTV Data\n"}) {
    SCOPED_TRACE(sort.empty() ? "as it opens" : sort);
    // The list's order, as printed without another program.
    const std::vector<int64_t> order = PrintAroundChange("", sort).first;
    ASSERT_GT(order.size(), 300u);

    const std::string table = "KELDO_MAT__SOLICITACAO_COMPRA";
    auto where_keys = [&](size_t first, size_t last) {
      return " WHERE ID_SOLICITACAO_COMPRA IN " + KeysIn(order, first, last);
    };
    auto deleted = [&](size_t first, size_t last) {
      return "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE (ANO_SOLICITACAO, NUMERO_SOLICITACAO) IN "
             "(SELECT ANO_SOLICITACAO, NUMERO_SOLICITACAO FROM " + table + where_keys(first, last) + ");"
             "DELETE FROM " + table + where_keys(first, last);
    };
    // A copy of the request at `from` with a new key and number, dated `days`
    // from it.
    auto copied = [&](size_t from, int64_t key, const std::string& days) {
      const std::string k = std::to_string(key);
      return "CREATE TEMP TABLE COPIA AS SELECT * FROM " + table + where_keys(from, from) + ";"
             "UPDATE COPIA SET ID_SOLICITACAO_COMPRA = " + k + ", NUMERO_SOLICITACAO = " + k + ", DATA = DATA + (" +
             days + "); INSERT INTO " + table + " SELECT * FROM COPIA; DROP TABLE COPIA";
    };
    struct Case {
      const char* name;
      std::string change;
      std::pair<size_t, size_t> gone;  // the positions of the rows that no longer match
    };
    const std::vector<Case> cases = {
        {"1 deleted", deleted(27, 27), {27, 27}},
        {"8 deleted", deleted(21, 28), {21, 28}},
        {"9 deleted", deleted(20, 28), {20, 28}},
        {"9 written off", "UPDATE " + table + " SET DATA_BAIXA = DATA" + where_keys(20, 28), {20, 28}},
        {"100 deleted", deleted(10, 109), {10, 109}},
        {"rows moved across by a change of their date",
         "UPDATE " + table + " SET DATA = DATA + 0.5" + where_keys(5, 8) + "; UPDATE " + table +
             " SET DATA = DATA - 30" + where_keys(200, 203),
         {1, 0}},
        {"rows added before", copied(3, 900001, "-0.001") + ";" + copied(0, 900002, "-1"), {1, 0}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const auto [listed, now] = PrintAroundChange(c.change, sort);
      ASSERT_FALSE(now.empty());
      const std::multiset<int64_t> listed_keys(listed.begin(), listed.end());
      const std::set<int64_t> now_keys(now.begin(), now.end());
      const auto gone_end = static_cast<std::ptrdiff_t>(std::max(c.gone.first, c.gone.second + 1));
      const std::set<int64_t> gone(order.begin() + static_cast<std::ptrdiff_t>(c.gone.first), order.begin() + gone_end);
      for (const int64_t key : now_keys) EXPECT_EQ(listed_keys.count(key), 1u) << "request " << key << " left out";
      for (const int64_t key : listed_keys) {
        if (now_keys.count(key)) continue;
        // Listed, though no longer shown: only a row read before it went.
        EXPECT_EQ(gone.count(key), 1u) << "request " << key << " listed";
        EXPECT_EQ(listed_keys.count(key), 1u) << "request " << key;
      }
    }
  }
}

#endif

}  // namespace
}  // namespace keldo::testing
