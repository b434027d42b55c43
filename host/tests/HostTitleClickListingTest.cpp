// keldo-host with the real libplugcompra.so, a title of the list's grid
// clicked and the listing then printed read back (pdftotext): the rows come
// in Oracle's order, a request without a key after the keyed ones ascending
// and before them descending.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "framework/tests/support/PdfText.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

// Whether each row of the listing has a key, in the listing's order: a row
// reads "... 05/12/2026 11:15:00   36   2026   36 ...", its key blank when
// it has none.
std::vector<bool> KeyedRows(const std::string& listing) {
  static const std::regex kRow(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d +(\d+ +)?\d{4} +\d+ )");
  std::vector<bool> keyed;
  for (std::sregex_iterator it(listing.begin(), listing.end(), kRow), end; it != end; ++it) {
    keyed.push_back((*it)[1].matched);
  }
  return keyed;
}

using HostTitleClick = ScriptedHostTest;

TEST_F(HostTitleClick, TheListingPrintedAfterATitleClickHasOraclesPlaceOfNulls) {
  if (!fs::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  Exec(db, "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ID_SOLICITACAO_COMPRA = NULL WHERE NUMERO_SOLICITACAO % 3 = 2");
  // One click sorts by the title ascending, the second descending.
  for (int clicks : {1, 2}) {
    SCOPED_TRACE(clicks);
    std::string steps = "wait TF_Solicitacao_Compra_Usuario\n";
    for (int k = 0; k < clicks; ++k) steps += "title cxGridPrincipalDBTV Chave\n";
    const std::vector<fs::path> pdfs =
        RunPrinting("title-click-" + std::to_string(clicks) + ".txt", steps + kPrintUserList + "close\n", KELDO_REAL_PLUGCOMPRA);
    ASSERT_EQ(pdfs.size(), 1u);
    const std::string listing = PdfText(pdfs[0].string());
    const std::vector<bool> keyed = KeyedRows(listing);
    const auto first_unkeyed = std::find(keyed.begin(), keyed.end(), false);
    const auto first_keyed = std::find(keyed.begin(), keyed.end(), true);
    ASSERT_NE(first_unkeyed, keyed.end()) << listing;
    ASSERT_NE(first_keyed, keyed.end()) << listing;
    if (clicks == 1) {
      EXPECT_EQ(std::find(first_unkeyed, keyed.end(), true), keyed.end()) << "a key after a NULL one:\n" << listing;
    } else {
      EXPECT_EQ(std::find(first_keyed, keyed.end(), false), keyed.end()) << "a NULL key after a key:\n" << listing;
    }
  }
}

#endif

}  // namespace
}  // namespace keldo::testing
