// The direct request window on the demo data, as the run command shows it:
// every branch of adding a request finds its material there.
#include <gmock/gmock.h>

#include "keldo_db/DemoData.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"
#include "purchase_direct/tests/support/DirectFixture.h"

namespace keldo::testing {
namespace {

class DemoDataDirectTest : public DirectLibraryTest {
 protected:
  DemoDataDirectTest() {
    DemoOptions options;
    options.requests = 300;
    options.materials = 300;
    CreateDemoData(*db, options);
    driver.AutoConfirmMessages();
  }

  // The first listed material the condition (SQLite text over KELDO_MAT__MATERIAL M) holds for.
  bool GoToListed(const std::string& condition) {
    TQuery& q = window->Q_Material;
    for (q.First(); !q.Eof(); q.Next()) {
      const std::string code = std::to_string(q.FieldByName("CODIGO_MATERIAL").AsInteger());
      if (Count("KELDO_MAT__MATERIAL M", "M.CODIGO_MATERIAL = " + code + " AND " + condition) > 0) return true;
    }
    return false;
  }

  TF_Solicitacao_Compra_Direta* window = nullptr;
};

TEST_F(DemoDataDirectTest, EveryBranchOfAddingHasAMaterial) {
  Application().CreateForm(F_Solicitacao_Compra_Direta);
  window = F_Solicitacao_Compra_Direta;
  window->Show();
  driver.Click(window->b_executa);
  ASSERT_GT(window->Q_Material.RecordCount(), 10);
  bool suggested = false;
  for (window->Q_Material.First(); !window->Q_Material.Eof(); window->Q_Material.Next()) {
    suggested = suggested || window->Q_Material.FieldByName("SUGESTAO_COMPRA").AsFloat() > 0;
  }
  EXPECT_TRUE(suggested) << "no material needs buying";

  const char* const latest_block =
      "(SELECT H.TIPO FROM KELDO_MAT__HISTORICO_BLOQUEIO_MATERIAL H WHERE H.CODIGO_MATERIAL = M.CODIGO_MATERIAL "
      "ORDER BY H.DATA DESC LIMIT 1)";
  const std::string blocked = std::string(latest_block) + " = 'B'";
  const std::string free_of_block = "IFNULL(" + std::string(latest_block) + ", 'D') <> 'B'";
  const std::string buyable_ident =
      "(SELECT I.COMPRA FROM KELDO_MAT__IDENTIFICACAO I WHERE I.CODIGO_IDENTIFICACAO = M.CODIGO_IDENTIFICACAO)";
  // (condition, message); an empty message: the dialog opens.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {blocked, "Não é possível realizar esta operação com um material bloqueado !"},
      {free_of_block + " AND M.DATA_VISTO IS NULL", "ATENÇÃO: Este material não está liberado para compra."},
      {free_of_block + " AND M.DATA_VISTO IS NOT NULL AND " + buyable_ident + " = 0",
       "ATENÇÃO: De acordo com a identificação deste material"},
      {free_of_block + " AND M.DATA_VISTO IS NOT NULL AND " + buyable_ident + " = 1", ""},
  };
  for (const auto& [condition, message] : cases) {
    ASSERT_TRUE(GoToListed(condition)) << condition;
    bool shown = false;
    if (message.empty()) {
      // Saved as it is shown: the demo uses write-off, so the stockroom is
      // checked and stored as well.
      driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
        shown = true;
        TF_Detalhe_Solicitacao_Direta& d = *F_Detalhe_Solicitacao_Direta;
        const bool pending = d.stSolicitacoesPendentes->Caption() != "0,00" || d.stOrdensPendentes->Caption() != "0,00";
        if (pending) driver.AnswerDialog(mrYes, "Já existem");
        // A request added without a stockroom filter carries stockroom 0 until the user picks one
        // of the company's that keeps the material.
        const int64_t stockroom = std::get<int64_t>(db->QueryValue(
            "SELECT MIN(A.CODIGO_ALMOXARIFADO) FROM KELDO_MAT__V_ALMOXARIFADO A, KELDO_MAT__ESTOQUE E WHERE "
            "A.CODIGO_EMPRESA = 1 AND E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO AND E.CODIGO_MATERIAL = " +
            std::to_string(window->Q_Material.FieldByName("CODIGO_MATERIAL").AsInteger())));
        d.DBEdit13->SetText("");
        driver.Focus(d.DBEdit13);
        driver.TypeText(std::to_string(stockroom));
        driver.Click(d.b_grava);
        if (d.ModalResult() == mrNone) {
          ADD_FAILURE() << "not saved: " << driver.LastMessage();
          driver.AnswerDialog(mrNo, "Dados alterados");
          driver.Click(d.B_Sair);
        }
      });
    }
    const int64_t stored = Count("KELDO_MAT__SOLICITACAO_COMPRA");
    driver.Click(window->b_adiciona);
    if (message.empty()) {
      EXPECT_TRUE(shown);
      EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), stored + 1);
    } else {
      EXPECT_THAT(driver.LastMessage(), ::testing::HasSubstr(message));
    }
  }
}

// Material 37's group offers only commitment 5011, which the demo has
// deactivated: the dialog says so and still shows the whole request.
TEST_F(DemoDataDirectTest, TheDialogOfAMaterialWithADeactivatedCommitmentCompletesItsShowing) {
  Application().CreateForm(F_Solicitacao_Compra_Direta);
  window = F_Solicitacao_Compra_Direta;
  window->Show();
  driver.Type(window->Edit1, "37");
  driver.Focus(window->Edit5);
  driver.Click(window->b_executa);
  ASSERT_EQ(window->Q_Material.RecordCount(), 1);
  bool shown = false;
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    shown = true;
    TF_Detalhe_Solicitacao_Direta& d = *F_Detalhe_Solicitacao_Direta;
    TDataSet& row = window->Q_Solicitacao_Compra;
    EXPECT_EQ(row.FieldByName("CODIGO_EMPENHO").AsInteger(), 5011);
    EXPECT_THAT(driver.Messages(), ::testing::Contains(std::string("Empenho Desativado!!")));
    EXPECT_EQ(d.ActiveControl(), d.DBEdit14);
    // Every figure came from the database ("0.00" is only the layout's text).
    for (TLabel* figure : {d.stEstoqueInicial, d.stEstoqueMinimo, d.stEstoqueMaximo, d.stConsumoAtual,
                           d.stOrdensPendentes, d.stPrecoUltimaCompra}) {
      EXPECT_NE(figure->Caption(), "0.00") << figure->Name();
    }
    EXPECT_FALSE(d.Label8->Caption().empty());
    EXPECT_FALSE(d.Label18->Caption().empty());
    EXPECT_FALSE(d.Label21->Caption().empty());
    EXPECT_FALSE(d.edtOrdemServico->Enabled());
    EXPECT_TRUE(d.DBEdit13->Visible());  // the demo uses write-off
    driver.AnswerDialog(mrNo, "Dados alterados");
    driver.Click(d.B_Sair);
  });
  driver.Click(window->b_adiciona);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace keldo::testing
