// A walk of the direct window's list by code (the summary, select-all)
// leaves the user on the request they were on: Re&move and A&ltera after
// it act on that request. keldo-host runs the real libplugcompra_2.so on the
// offscreen platform; three requests are added so that the first row, the
// user's row and the last row differ.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

using HostListWalk = ScriptedHostTest;

// Material 32 in stockroom 11, requests of 3, 4 and 5 added: the list holds
// them newest first (5, 4, 3), and the user goes to the middle row, 4. The
// second and third are saved past the question on the pending one.
std::string ThreeRequestsOnTheMiddleOne() {
  std::string script = kDirectRequestStored;
  for (const char* quantity : {"4", "5"}) {
    script += std::string("click b_adiciona\n"
                          "wait TF_Detalhe_Solicitacao_Direta\n"
                          "type DBEdit3 ") +
              quantity +
              "\\t\n"
              "click b_grava\n"
              "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n"
              "wait TF_Solicitacao_Compra_Direta\n";
  }
  return script + "focus DBGrid2\nkey Ctrl+Home\nkey Down\n";
}

TEST_F(HostListWalk, AfterAWalkAlteraAndRemoveActOnTheRequestTheUserWasOn) {
  const ScriptCase walks[] = {
      {"nothing walked", ""},
      {"select-all", "click b_seleciona\n"},
      // Every row chosen first, the user put back on the middle row by hand:
      // only the summary walks the list afterwards.
      {"summary", "click b_seleciona\n"
                  "focus DBGrid2\nkey Ctrl+Home\nkey Down\n"
                  "click b_imprime\n"
                  "answer Fechar\n"
                  "wait TF_Solicitacao_Compra_Direta\n"},
  };
  for (const ScriptCase& walk : walks) {
    SCOPED_TRACE(walk.what);
    NoRequests(db);
    EXPECT_TRUE(Runs("walk.txt", ThreeRequestsOnTheMiddleOne() + walk.lines +
                                     "click B_Altera\n"
                                     "wait TF_Detalhe_Solicitacao_Direta\n"
                                     "expect DBEdit3 4,00\n"
                                     "click B_Sair\n"
                                     "answer Não Dados alterados. Deseja gravar o registro?\n"
                                     "wait TF_Solicitacao_Compra_Direta\n"
                                     "click b_remove\n"
                                     "close\n",
                     KELDO_REAL_PLUGCOMPRA_2));
    EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND QUANTIDADE = 4"), DbValue(int64_t{0}));
    EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND QUANTIDADE = 3"), DbValue(int64_t{1}));
    EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND QUANTIDADE = 5"), DbValue(int64_t{1}));
  }
}

#endif

}  // namespace
}  // namespace keldo::testing
