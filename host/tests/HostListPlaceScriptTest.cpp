// keldo-host with the real libraries, driven by a script: a title click in
// the look-ups of the direct window's dialogs sorts and the program goes on;
// after the user list printed, Altera and Exclui act on the request the
// user was on. The stored rows are read back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

std::string Text(const DbValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  return {};
}

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

using HostSearchTitleClick = ScriptedHostTest;

// The material report's requester look-up, its name title clicked twice:
// descending, its first row is the last name, and confirming it fills the
// report's field. A click used the column after the sort had freed it.
TEST_F(HostSearchTitleClick, TheMaterialReportsLookUpSortsOnATitleClick) {
  const std::string last =
      Text(Value(db, "SELECT CODIGO_FUNCIONARIO FROM KELDO_RH__FUNCIONARIO ORDER BY NOME DESC LIMIT 1"));
  ASSERT_FALSE(last.empty());
  EXPECT_TRUE(Runs("report-title.txt", "wait TF_Solicitacao_Compra_Direta\n"
                                       "click b_imprime_solicitacao\n"
                                       "wait TF_Rel_Solicitacao_Material_Compra\n"
                                       "click b_solicitante\n"
                                       "wait TF_PesquisaGlobal\n"
                                       "title DBGrid1 Funcionário\n"
                                       "title DBGrid1 Funcionário\n"
                                       "click B_OK\n"
                                       "wait TF_Rel_Solicitacao_Material_Compra\n"
                                       "expect Edit1 " + last + "\n"
                                       "close\n" +
                                       kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
}

// The direct dialog's cost object look-up, its "Descrição" title clicked
// twice: the request being typed is not lost, the row confirmed after the
// sort is stored with it.
TEST_F(HostSearchTitleClick, TheCostObjectLookUpSortsAndTheRequestIsSaved) {
  const std::string stored = "CODIGO_MATERIAL = 13 AND QUANTIDADE = 7 AND CODIGO_OBJETO_CUSTO_ORCAMENTO IS NOT NULL";
  ASSERT_EQ(CountRows(db, stored), DbValue(int64_t{0}));
  EXPECT_TRUE(Runs("cost-object-title.txt", "wait TF_Solicitacao_Compra_Direta\n"
                                            "type Edit1 13\\t\n"
                                            "click b_executa\n"
                                            "click b_adiciona\n"
                                            "wait TF_Detalhe_Solicitacao_Direta\n"
                                            "type DBEdit13 11\\t\n"
                                            "click SpeedButton4\n"
                                            "wait TF_PesquisaGlobal\n"
                                            "title DBGrid1 Descrição\n"
                                            "title DBGrid1 Descrição\n"
                                            "click B_OK\n"
                                            "wait TF_Detalhe_Solicitacao_Direta\n"
                                            "type DBEdit3 7\\t\n"
                                            "click b_grava\n"
                                            // Stockroom 11 keeps material 13 beside open orders.
                                            "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n" +
                                            kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, stored), DbValue(int64_t{1}));
}

#endif

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostPrintPlace = ScriptedHostTest;

// Twelve requests of company 1 waiting for approval, numbers 29 to 40 in
// the list's order; the cursor on the 10th, request 38. Whether the preview
// printed or was only closed, the listing walked the list to its end; then
// Altera opens 38 and Exclui deletes 38, no other.
TEST_F(HostPrintPlace, AfterPrintingAlteraAndExcluiActOnTheRequestTheUserWasOn) {
  const ScriptCase previews[] = {
      {"printed", "answer Imprimir\nanswer OK Relatório gravado no arquivo:\nanswer Fechar\n"},
      {"preview closed", "answer Fechar\n"},
  };
  for (const ScriptCase& preview : previews) {
    SCOPED_TRACE(preview.what);
    CopySmallDemoDatabase(db);
    TwelveWaitingRequests(db);
    ASSERT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{12}));
    EXPECT_TRUE(Runs("print-place.txt",
                     std::string(kOnTenthRow) + "click B_Print\n" + preview.lines +
                         "wait TF_Solicitacao_Compra_Usuario\n" + kEditorOn38 +
                         "click B_Sair\n"
                         "wait TF_Solicitacao_Compra_Usuario\n"
                         "click B_Exclui\n"
                         "answer Sim Deseja excluir registro?\n" +
                         kUserWindowClosed,
                     KELDO_REAL_PLUGCOMPRA, {"KELDO_PRINTER_DIR=" + (dir / "printer").string()}));
    EXPECT_EQ(CountRows(db, "NUMERO_SOLICITACAO = 38"), DbValue(int64_t{0}));
    EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{11}));
  }
}

#endif

}  // namespace
}  // namespace keldo::testing
