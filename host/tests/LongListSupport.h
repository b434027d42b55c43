// The user list, longer than its screen and read only as far as it shows,
// beside another program on a copy of a large demo database; then printed,
// read again by Localiza and printed again. The host tests of what such a
// list holds afterwards share this harness: the printed keys read back, in
// the order printed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/tests/OtherProgram.h"
#include "host/tests/PrintedSupport.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

namespace keldo::testing {

// The keys (ID_SOLICITACAO_COMPRA, the listing's "Chave") of the requests a
// printed list holds, in the order printed.
inline std::vector<int64_t> ListedKeys(const std::filesystem::path& pdf) {
  // A row: ... date and time, key, year, number.
  static const std::regex row(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\s+(\d+)\s+\d{4}\s+\d+\s)");
  return PrintedNumbers(pdf, row);
}

// "(k1, k2, ...)": the keys at `first` to `last` of `order`, for an IN.
inline std::string KeysIn(const std::vector<int64_t>& order, size_t first, size_t last) {
  std::string keys;
  for (size_t i = first; i <= last && i < order.size(); ++i) keys += (keys.empty() ? "" : ", ") + std::to_string(order[i]);
  return "(" + keys + ")";
}

class LongListTest : public TwoProgramsTest {
 protected:
  static void SetUpTestSuite() { CreateDemo(); }
  // The demo database the runs copy, changed by `then` (SQL) where a suite
  // wants its requests otherwise.
  static void CreateDemo(const std::string& then = "") {
    demo_ = new ScratchDir;
    auto created = KeldoDatabase::Open((*demo_ / "keldo.db").string());
    DemoOptions options;
    options.requests = 3000;
    options.materials = 300;
    CreateDemoData(*created, options);
    if (!then.empty()) created->Exec(then);
    created->Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  static void TearDownTestSuite() {
    delete demo_;
    demo_ = nullptr;
  }

  // The list printed, read again by Localiza and printed again.
  static std::string PrintTwice() {
    return std::string(kPrintUserList) + "click B_Localiza\n" + kPrintUserList;
  }

  // Runs `cell`, whose script prints twice, on a copy of the demo database
  // with a printer folder of its own. Answers the two listings (none where
  // it did not print twice).
  std::pair<std::vector<int64_t>, std::vector<int64_t>> Listings(const TwoProgramCell& cell) {
    namespace fs = std::filesystem;
    const fs::path printer = dir / ("printed" + std::to_string(prints_++));
    environment = {"KELDO_PRINTER_DIR=" + printer.string()};
    RunCells({cell}, KELDO_REAL_PLUGCOMPRA, [](const fs::path& db) {
      for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db.string() + suffix);
      fs::copy_file(*demo_ / "keldo.db", db);
    });
    const std::vector<fs::path> pdfs = PrintedPdfs(printer);
    EXPECT_EQ(pdfs.size(), 2u);
    if (pdfs.size() != 2) return {};
    return {ListedKeys(pdfs[0]), ListedKeys(pdfs[1])};
  }

  inline static ScratchDir* demo_ = nullptr;
  int prints_ = 0;
};

}  // namespace keldo::testing

#endif
