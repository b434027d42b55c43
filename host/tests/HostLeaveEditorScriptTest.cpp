// Leaving an editor goes through the one question in both windows. The user
// editor with a date half typed: every way out asks it, and "Não" drops the
// request with the text that cannot be read. The direct dialog's Esc leaves
// as its Sair does. keldo-host runs the real libraries on the offscreen
// platform; the stored rows are read back afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostLeaveEditor = ScriptedHostTest;

TEST_F(HostLeaveEditor, AHalfTypedDateIsAPendingChangeLikeAnyOther) {
  const ScriptCase leaves[] = {
      {"Sair", "click B_Sair\n"},
      {"Esc", "key Escape\n"},
      {"the close box", "close\n"},
  };
  const DbValue before = CountRows(db, "1 = 1");
  for (const ScriptCase& leave : leaves) {
    SCOPED_TRACE(leave.what);
    EXPECT_TRUE(Runs("leave.txt", kNewRequest +
                                      "type DBMemo1 meia data\n"
                                      "focus AdrockDBDateTimeEdit1\n"
                                      "key Delete\n"
                                      "type AdrockDBDateTimeEdit1 46\n" +
                                      leave.lines +
                                      "answer Não Dados alterados. Deseja gravar o registro?\n" +
                                      kUserWindowClosed,
                     KELDO_REAL_PLUGCOMPRA));
    EXPECT_EQ(CountRows(db, "OBSERVACAO = 'meia data'"), DbValue(int64_t{0}));
    EXPECT_EQ(CountRows(db, "1 = 1"), before);
  }
}

#endif

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

using HostLeaveDirectDialog = ScriptedHostTest;

// A new request of material 32: its quantity half typed (the edit not left)
// or nothing typed. Esc asks; "Cancelar" stays in the dialog with the text,
// a second Esc asks again, and "Não" drops the request: the window is back
// and nothing is stored. "Sim" stores what was typed.
TEST_F(HostLeaveDirectDialog, EscLeavesThroughTheOneQuestion) {
  struct Case {
    const char* name;
    const char* typed;
    const char* answers;
    int64_t stored;  // requests of material 32 in stockroom 11 afterwards, beyond those before
  };
  const Case cases[] = {
      {"a quantity half typed, Não", "type DBEdit3 7\n",
       "key Escape\n"
       "answer Cancelar Dados alterados. Deseja gravar o registro?\n"
       "expect DBEdit3 7\n"
       "key Escape\n"
       "answer Não Dados alterados. Deseja gravar o registro?\n",
       0},
      {"nothing typed, Não", "",
       "key Escape\n"
       "answer Não Dados alterados. Deseja gravar o registro?\n",
       0},
      {"a quantity half typed, Sim", "type DBEdit3 7\n",
       "key Escape\n"
       "answer Sim Dados alterados. Deseja gravar o registro?\n",
       1},
  };
  const std::string mine = "CODIGO_MATERIAL = 32 AND CODIGO_ALMOXARIFADO = 11";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DbValue before = CountRows(db, "1 = 1");
    const DbValue before_mine = CountRows(db, mine);
    EXPECT_TRUE(Runs("direct-leave.txt", kDirectDialogOnMaterial32 + c.typed + c.answers +
                                             kDirectWindowClosed,
                     KELDO_REAL_PLUGCOMPRA_2));
    EXPECT_EQ(CountRows(db, mine), DbValue(std::get<int64_t>(before_mine) + c.stored));
    EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(std::get<int64_t>(before) + c.stored));
  }
}

#endif

}  // namespace
}  // namespace keldo::testing
