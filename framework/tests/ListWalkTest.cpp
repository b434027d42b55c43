// The one walk of a list a window shows: the rows in order with the list's
// controls still, the user back on their row by its key afterwards (also
// after a failure, and on the neighbour when the row went), and the check
// that no window's code walks a list another way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/LibraryQueries.h"
#include "framework/ListWalk.h"
#include "framework/tests/support/BasesFixture.h"
#include "platform/db/DataSource.h"

namespace keldo {
namespace bases_fixture {
namespace {

class ListWalkTest : public BasesTest {
 protected:
  // Rows 10, 20 and 30; the list on 20, so that first, current and last differ.
  TQuery& ListOnTheMiddleRow() {
    for (int64_t code : {10, 20, 30}) AddRow(code, "ITEM " + std::to_string(code));
    list_ = ShowList();
    TQuery& query = list_->MainTable;
    query.Close();
    query.Open();
    EXPECT_TRUE(query.Locate("CODIGO", {Variant(int64_t{20})}));
    return query;
  }
  static int64_t Code(TQuery& query) { return query.FieldByName("CODIGO").AsInteger(); }

  TF_TesteLista* list_ = nullptr;
};

TEST_F(ListWalkTest, TheRowsComeInOrderWithTheControlsStillAndTheUserStaysOnTheirRow) {
  TQuery& query = ListOnTheMiddleRow();
  TDataSource source(&query);
  int changes = 0;
  source.OnDataChange = [&](TDataSource&, TField*) { ++changes; };
  // The caller's own DisableControls outlives the walk: it nests.
  query.DisableControls();
  std::vector<int64_t> seen;
  std::vector<bool> still;
  WalkList(query, "CODIGO", [&] {
    seen.push_back(Code(query));
    still.push_back(query.ControlsDisabled());
    return true;
  });
  EXPECT_EQ(seen, (std::vector<int64_t>{10, 20, 30}));
  EXPECT_EQ(still, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(query.ControlsDisabled());
  query.EnableControls();
  EXPECT_FALSE(query.ControlsDisabled());
  EXPECT_EQ(Code(query), 20);
  // The controls are told once, of the row the user is on.
  EXPECT_EQ(changes, 1);

  // A walk that stops early is back on the row too.
  seen.clear();
  WalkList(query, "CODIGO", [&] {
    seen.push_back(Code(query));
    return false;
  });
  EXPECT_EQ(seen, (std::vector<int64_t>{10}));
  EXPECT_EQ(Code(query), 20);
}

TEST_F(ListWalkTest, AFailedWalkAndARowThatWentLeaveTheListOnThePlace) {
  TQuery& query = ListOnTheMiddleRow();
  EXPECT_THROW(WalkList(query, "CODIGO",
                        [&] {
                          if (Code(query) == 30) throw std::runtime_error("falhou");
                          return true;
                        }),
               std::runtime_error);
  EXPECT_EQ(Code(query), 20);
  EXPECT_FALSE(query.ControlsDisabled());

  // The work reads the list again after another program deleted the row:
  // the user is on the row that followed it.
  KeepingListPlace(query, "CODIGO", [&] {
    db->Exec("DELETE FROM KELDO__TESTE_ITEM WHERE CODIGO = 20");
    query.Close();
    query.Open();
    query.Last();
  });
  EXPECT_EQ(Code(query), 30);
  EXPECT_FALSE(query.ControlsDisabled());
}

// A list long enough that a walk reads far more than the user was shown,
// in the order of its key, so that it can open as a window anywhere; no
// view reads it whole (a grid view out of grid mode would).
TEST_F(ListWalkTest, AWalkOfAListThatCanBeAWindowLeavesAScreenAroundTheUsersRow) {
  struct Case {
    const char* name;
    bool delete_the_row, fail;
    int64_t on;
  };
  const Case cases[] = {
      {"the walk ends", false, false, 3000},
      {"the walk fails", false, true, 3000},
      {"another program deleted the row meanwhile", true, false, 3010},
  };
  db->Exec("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000) "
           "INSERT INTO KELDO__TESTE_ITEM (CODIGO, NOME) SELECT x * 10, 'ITEM ' || x FROM n");
  std::unique_ptr<TQuery> list = NewLibraryQuery({"SELECT CODIGO, NOME", "FROM KELDO.TESTE_ITEM", "ORDER BY CODIGO"});
  TQuery& query = *list;
  TDataSource source(&query);
  int changes = 0;
  source.OnDataChange = [&](TDataSource&, TField*) { ++changes; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    query.Close();
    query.Open();
    ASSERT_TRUE(query.Locate("CODIGO", {Variant(int64_t{3000})}));
    const int shown = query.FetchedCount();
    changes = 0;
    int walked = 0;
    auto walk = [&] {
      WalkList(query, "CODIGO", [&] {
        if (c.delete_the_row && walked == 0) db->Exec("DELETE FROM KELDO__TESTE_ITEM WHERE CODIGO = 3000");
        if (c.fail && Code(query) == 15000) throw std::runtime_error("falhou");
        ++walked;
        return query.ControlsDisabled();
      });
    };
    if (c.fail) {
      EXPECT_THROW(walk(), std::runtime_error);
    } else {
      walk();
    }
    EXPECT_GE(walked, 1499);  // up to the failure at least
    EXPECT_EQ(Code(query), c.on);
    EXPECT_FALSE(query.ControlsDisabled());
    EXPECT_GE(changes, 1);
    // A screen around the row, fewer rows than the user had been shown.
    EXPECT_LE(query.FetchedCount(), 40);
    EXPECT_LT(query.FetchedCount(), shown);
    // Its neighbours come in order either way.
    query.Prior();
    EXPECT_EQ(Code(query), 2990);
    query.MoveBy(2);
    EXPECT_EQ(Code(query), c.delete_the_row ? 3020 : 3010);
  }
}

// The window code of the libraries and the framework, scanned for a walk of
// a dataset (a step to its next or prior row, a loop up to its end) outside
// the routine.
TEST(ListWalkSources, NoWindowWalksAListOtherThanThroughTheRoutine) {
  namespace fs = std::filesystem;
  struct Allowed {
    const char* file;
    const char* dataset;
    const char* why;
  };
  // Datasets no window shows.
  const Allowed allowed[] = {
      {"framework/LibraryQueries.cpp", "rows", "the session's rows, read once into a text"},
      {"purchase_direct/U_Solicitacao_Compra_Direta.cpp", "fresh",
       "a query of its own, the stored figures of one material"},
  };
  const std::regex step(R"(([A-Za-z_][A-Za-z0-9_]*)\s*(?:\.|->)\s*(?:Next|Prior)\s*\(\s*\))");
  const std::regex to_end(R"(!\s*([A-Za-z_][A-Za-z0-9_]*)\s*(?:\.|->)\s*(?:Eof|Bof)\s*\(\s*\))");
  std::vector<std::string> found;
  std::set<std::string> used;
  for (const char* folder : {"framework", "purchase_user", "purchase_direct"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KELDO_SOURCE_DIR) / folder)) {
      const fs::path& path = entry.path();
      if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
      const std::string relative = fs::relative(path, KELDO_SOURCE_DIR).generic_string();
      if (relative.find("/tests/") != std::string::npos || relative == "framework/ListWalk.cpp") continue;
      std::ifstream in(path);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const std::string code = line.substr(0, line.find("//"));
        // The patterns are slow; most lines have none of their words.
        if (code.find("Next") == std::string::npos && code.find("Prior") == std::string::npos &&
            code.find("of()") == std::string::npos) {
          continue;
        }
        for (const std::regex* pattern : {&step, &to_end}) {
          for (std::sregex_iterator m(code.begin(), code.end(), *pattern), end; m != end; ++m) {
            const std::string dataset = (*m)[1];
            bool ok = false;
            for (const Allowed& a : allowed) {
              if (relative == a.file && dataset == a.dataset) {
                ok = true;
                used.insert(std::string(a.file) + ":" + a.dataset);
              }
            }
            if (!ok) found.push_back(relative + ":" + std::to_string(number) + ": " + code);
          }
        }
      }
    }
  }
  std::ostringstream listed;
  for (const std::string& f : found) listed << f << "\n";
  EXPECT_TRUE(found.empty()) << "walk the list with WalkList or KeepingListPlace (framework/ListWalk.h):\n"
                             << listed.str();
  // An entry of the allow-list that matches nothing any more goes.
  EXPECT_EQ(used.size(), std::size(allowed));
}

}  // namespace
}  // namespace bases_fixture
}  // namespace keldo
