// The direct request window beside another program on the same file:
// keldo-host runs the real libplugcompra_2.so on the offscreen platform,
// driven by a script that stops where the other program (this test) writes;
// afterwards the stored rows are read back. A request removed with the
// files the user window attached to it, and the dialog's figures and pending
// question after the stockroom changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/tests/OtherProgram.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

using HostDirectRequest = TwoProgramsTest;

DbValue CountFiles(const fs::path& db) {
  return Value(db, "SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS");
}

// "Re&move" of a stored request to which the user window (the other program)
// attached a file: the request goes with its file, as the user list's
// delete takes them, and nothing is said.
TEST_F(HostDirectRequest, RemovingARequestRemovesTheFilesTheUserWindowAttached) {
  const std::string attach =
      "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS (ID_SOLICITACAO_COMPRA_ANEXOS, ANO_SOLICITACAO, "
      "NUMERO_SOLICITACAO, NOME_ARQUIVO, OBSERVACAO, ANEXO, ENVIAR_FORNECEDOR, USUARIO, DATA) "
      "SELECT 900, ANO_SOLICITACAO, NUMERO_SOLICITACAO, 'orcamento.pdf', 'do usuário', X'25504446', 1, 'DEMO', DATA "
      "FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE CODIGO_MATERIAL = 32 AND QUANTIDADE = 3";
  const std::vector<TwoProgramCell> cells = {
      OneTurn("a file attached", kDirectRequestStored, {attach, 0}, "click b_remove\n", [](const fs::path& db) {
        EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{0}));
        EXPECT_EQ(CountFiles(db), DbValue(int64_t{0}));
      }),
  };
  RunCells(cells, KELDO_REAL_PLUGCOMPRA_2, NoRequests);
}

// The dialog shows stockroom 11's figures, where material 32 has no pending
// request (minimum 22, maximum 118); meanwhile the other program stores a
// waiting request of 30 in stockroom 12 (minimum 45, maximum 237). Stockroom
// 12 typed into the dialog: the figures are 12's, and the save asks the
// pending question (No stores nothing).
TEST_F(HostDirectRequest, TheDialogsFiguresAndPendingQuestionFollowTheStockroomTyped) {
  const std::vector<TwoProgramCell> cells = {
      OneTurn("stockroom 12 typed", kDirectDialogOnMaterial32 + ExpectStockFigures("22,00", "118,00", "0,00"),
              {kWaitingRequestOf32In12, 0},
              Retype("DBEdit13", "12\\t") + "type DBEdit3 3\\t\n" + ExpectStockFigures("45,00", "237,00", "30,00") +
                  "click b_grava\n"
                  "answer Não Já existem Solicitações de Compra/Ordens de Compra pendentes\n" +
                  kDirectDialogLeftUnsaved,
              [](const fs::path& db) {
                EXPECT_EQ(CountRows(db, "QUANTIDADE = 3"), DbValue(int64_t{0}));
                EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{1}));
              }),
  };
  RunCells(cells, KELDO_REAL_PLUGCOMPRA_2, NoRequests);
}

#endif

}  // namespace
}  // namespace keldo::testing
