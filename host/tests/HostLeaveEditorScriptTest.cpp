// Leaving the user editor with a date half typed: every way out asks the
// one question, and "Não" drops the request with the text that cannot be
// read, as the direct dialog does. keldo-host runs the real libplugcompra.so
// on the offscreen platform; the stored rows are read back afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;
using testing::CountRows;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostLeaveEditor = testing::ScriptedHostTest;

TEST_F(HostLeaveEditor, AHalfTypedDateIsAPendingChangeLikeAnyOther) {
  struct Case {
    const char* name;
    const char* leave;
  };
  const Case cases[] = {
      {"Sair", "click B_Sair\n"},
      {"Esc", "key Escape\n"},
      {"the close box", "close\n"},
  };
  const DbValue before = CountRows(db, "1 = 1");
  int run_no = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path script = dir / ("leave-" + std::to_string(run_no++) + ".txt");
    testing::WriteScript(script, std::string(testing::kNewRequest) +
                                     "type DBMemo1 meia data\n"
                                     "focus AdrockDBDateTimeEdit1\n"
                                     "key Delete\n"
                                     "type AdrockDBDateTimeEdit1 46\n" +
                                     c.leave +
                                     "answer Não Dados alterados. Deseja gravar o registro?\n"
                                     "wait TF_Solicitacao_Compra_Usuario\n"
                                     "close\n");
    const testing::Outcome run = RunScript(script, KELDO_REAL_PLUGCOMPRA);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, ::testing::Not(::testing::HasSubstr("ui script"))) << run.err;
    EXPECT_EQ(CountRows(db, "OBSERVACAO = 'meia data'"), DbValue(int64_t{0}));
    EXPECT_EQ(CountRows(db, "1 = 1"), before);
  }
}

#endif

}  // namespace
}  // namespace keldo
