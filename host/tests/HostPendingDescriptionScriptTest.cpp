// A file's description still being typed in the user editor when another
// program (this test, on the same file) approves the request: keldo-host
// runs the real library, and the save, whichever way it comes, is refused
// once in the approval's words. Nothing is written beside the approved
// request, then or when the editor closes, and the editor is on the request
// as stored until the user leaves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/tests/OtherProgram.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

// The list holds one request waiting for approval, a quantity of 4, with
// one file described "lido".
void OneWaitingRequestWithAFile(const fs::path& db) {
  KeepOnlyListedRequest(db, "APROVADO = 'P'");
  auto file = KeldoDatabase::Open(db.string());
  file->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = 4, CODIGO_MATERIAL = 18, CODIGO_ALMOXARIFADO = 11");
  file->Exec(
      "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; "
      "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS (ID_SOLICITACAO_COMPRA_ANEXOS, ANO_SOLICITACAO, "
      "NUMERO_SOLICITACAO, NOME_ARQUIVO, OBSERVACAO, ANEXO, ENVIAR_FORNECEDOR, USUARIO, DATA) "
      "SELECT 900, ANO_SOLICITACAO, NUMERO_SOLICITACAO, 'orcamento.pdf', 'lido', X'25504446', 1, 'ADMIN', DATA "
      "FROM KELDO_MAT__SOLICITACAO_COMPRA");
}

class HostPendingDescription : public TwoProgramsTest {};

TEST_F(HostPendingDescription, ADescriptionBeingTypedIsNotWrittenBesideARequestApprovedMeanwhile) {
  const std::string approve = "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'S', AUTORIZANTE = 'CHEFE'";
  // The quantity typed over, then the file's description typed and left in
  // its cell.
  const std::string typed = "wait TF_Solicitacao_Compra_Usuario\n"
                            "click B_Altera\n"
                            "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                            "type DBEdit3 99\\t\n"
                            "page PageControl1 1\n"
                            "type cxGrid5 so a descricao\n";
  // Told once; the editor then shows the request as stored and closes
  // without a question or another box.
  const std::string refused = "answer OK Solicitação aprovada por outro usuário! As alterações não foram gravadas.\n"
                              "page PageControl1 0\n"
                              "click B_Sair\n"
                              "wait TF_Solicitacao_Compra_Usuario\n";
  const std::pair<const char*, const char*> saves[] = {
      {"Grava", "click B_Grava\n"},
      {"Ctrl+S", "key Ctrl+S\n"},
      {"Sair, Sim", "click B_Sair\nanswer Sim Dados alterados. Deseja gravar o registro?\n"},
  };
  auto check = [](const fs::path& db) {
    EXPECT_EQ(CountRows(db, "APROVADO = 'S' AND AUTORIZANTE = 'CHEFE' AND QUANTIDADE = 4"), DbValue(int64_t{1}));
    EXPECT_EQ(Value(db, "SELECT OBSERVACAO FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS "
                        "WHERE ID_SOLICITACAO_COMPRA_ANEXOS = 900"),
              DbValue(std::string("lido")));
  };
  std::vector<TwoProgramCell> cells;
  for (const auto& [what, save] : saves) {
    // Approved before the save starts, and in a transaction the save waits
    // for (the approval then met under the write lock).
    const std::vector<OtherProgramStep> steps = AtOnceAndHeld(approve, 3000);
    cells.push_back(OneTurn(std::string(what) + ", approved at once", typed, steps[0], save + refused, check));
    cells.push_back(
        OneTurn(std::string(what) + ", approved while the save waits", typed, steps[1], save + refused, check));
  }
  RunCells(cells, KELDO_REAL_PLUGCOMPRA, OneWaitingRequestWithAFile);
}

#endif

}  // namespace
}  // namespace keldo::testing
