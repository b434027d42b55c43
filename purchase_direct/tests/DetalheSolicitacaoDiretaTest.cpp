// The direct request detail dialog as the window shows it: the budget group
// of a unified chart, the cost-object check, the pending-requests figure and
// window; and the window's observation list and report prints.
#include <gmock/gmock.h>

#include <algorithm>

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/tests/support/PreviewCapture.h"
#include "keldo_db/DemoData.h"
#include "platform/report/ReportSettings.h"
#include "platform/report/ReportTypes.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Preview.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta_Observacao.h"
#include "purchase_direct/tests/support/DirectFixture.h"
#include "purchase_user/U_SolicitacoesPendentes.h"

namespace keldo::testing {
namespace {

using ::testing::ElementsAre;

class DetalheSolicitacaoDiretaTest : public DirectWindowTest {
 protected:
  // Adds a request for the material and runs the script in the dialog; the
  // dialog is then left without saving.
  void InDialog(int material, const std::function<void(TF_Detalhe_Solicitacao_Direta&)>& script) {
    GoToMaterial(material);
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
      script(Dialog());
      driver.AnswerDialog(mrNo, "Dados alterados");
      driver.Click(Dialog().B_Sair);
    });
    driver.Click(window->b_adiciona);
  }
};

TEST_F(DetalheSolicitacaoDiretaTest, UnifiedChartHidesTheBudgetGroupOfAStockRequest) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET PLANO_CONTAS_UNIFICADO = 1");
  OpenWindow();
  RunQuery();
  InDialog(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    EXPECT_EQ(d.Label15->Caption(), "Conta Contábil");
    EXPECT_FALSE(d.GroupBox1->Visible());
    EXPECT_EQ(d.Height(), TF_Detalhe_Solicitacao_Direta::kFullHeight - d.GroupBox1->Height());
    EXPECT_FALSE(d.edtOrdemServico->Enabled());
    driver.Select(d.AdrockDBRadioGroup1, 1);
    EXPECT_TRUE(d.GroupBox1->Visible());
    EXPECT_EQ(d.Height(), TF_Detalhe_Solicitacao_Direta::kFullHeight);
    EXPECT_TRUE(d.edtOrdemServico->Enabled());
  });
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET PLANO_CONTAS_UNIFICADO = 0");
  InDialog(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    EXPECT_EQ(d.Label15->Caption(), "Empenho");
    EXPECT_TRUE(d.GroupBox1->Visible());
  });
}

TEST_F(DetalheSolicitacaoDiretaTest, CommitmentExistsOnlyCountsOnceTheCostObjectWasLeft) {
  OpenWindow();
  RunQuery();
  InDialog(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    driver.Type(d.DBEdit14, "999");
    driver.Focus(d.DBEdit5);
    EXPECT_EQ(d.ActiveControl(), d.DBEdit5);
    const size_t quiet = driver.Messages().size();
    driver.Focus(d.DBEdit12);
    driver.Type(d.DBEdit14, "999");
    driver.Focus(d.DBEdit5);
    EXPECT_EQ(driver.Messages().size(), quiet + 1);
    EXPECT_EQ(driver.LastMessage(), "Empenho Inexistente !");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit14);
  });
}

TEST_F(DetalheSolicitacaoDiretaTest, StockRequestTakesTheFirstAllowedCommitment) {
  db->Insert("KELDO_GER.EMPENHO", {{"CODIGO_EMPENHO", int64_t{5003}}, {"DESCRICAO", std::string("EMPENHO 5003")}});
  int64_t account = 1;
  for (int64_t e : {5001, 5002, 5003}) {
    db->Insert("KELDO_FIS.CONTA_CONTABIL",
               {{"CODIGO_CONTA_CONTABIL", account++}, {"CODIGO_EMPRESA", int64_t{1}}, {"CONTA", e}});
  }
  for (int64_t e : {5002, 5003}) {
    db->Insert("KELDO_MAT.GRUPO_OBJETO_EMPENHO",
               {{"CODIGO_FAMILIA", int64_t{1}}, {"CODIGO_GRUPO", int64_t{1}}, {"CODIGO_EMPENHO", e}});
  }
  OpenWindow();
  RunQuery();
  InDialog(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    TQuery& allowed = d.Q_Verifica_conta_contabil;
    EXPECT_EQ(allowed.RecordCount(), 3);
    allowed.First();
    EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("CODIGO_EMPENHO").AsInteger(),
              allowed.FieldByName("CÓDIGO").AsInteger());
    EXPECT_EQ(allowed.FieldByName("mensagem").AsString(), "1");
  });
}

TEST_F(DetalheSolicitacaoDiretaTest, AccountRejectedForTheMaterialNamesMaterialAndGroup) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET PLANO_CONTAS_UNIFICADO = 1");
  db->Insert("KELDO_FIS.CONTA_CONTABIL",
             {{"CODIGO_CONTA_CONTABIL", int64_t{1}}, {"CODIGO_EMPRESA", int64_t{1}}, {"CONTA", int64_t{5001}}});
  OpenWindow();
  RunQuery();
  InDialog(kDirect, [&](TF_Detalhe_Solicitacao_Direta& d) {
    driver.Select(d.AdrockDBRadioGroup1, 1);
    driver.Type(d.DBEdit14, "5002");
    driver.Focus(d.DBEdit5);
    EXPECT_EQ(driver.LastMessage(),
              "Conta contábil inválida para o material informado (Material: F DIRETA).\rSó serão permitidas o uso das "
              "contas contábeis configuradas na aba \"Consumo\" do cadastro do grupo deste material(Grupo: GRUPO 1).");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit14);
    // The group's own account passes; typing goes on at the caret of the
    // refused field, so the user empties it first.
    d.DBEdit14->SetText("");
    driver.TypeText("5001");
    driver.Focus(d.DBEdit5);
    EXPECT_EQ(d.ActiveControl(), d.DBEdit5) << driver.LastMessage();
  });
}

TEST_F(DetalheSolicitacaoDiretaTest, CommitmentSearchListsWhatTheChartAllows) {
  db->Insert("KELDO_FIS.CONTA_CONTABIL",
             {{"CODIGO_CONTA_CONTABIL", int64_t{1}}, {"CODIGO_EMPRESA", int64_t{1}}, {"CONTA", int64_t{5001}}});
  OpenWindow();
  RunQuery();
  // Not unified: every active financial commitment; unified: only the
  // group's own leaf account, since the group has one.
  struct Case {
    int unified;
    std::vector<int64_t> listed;
  };
  for (const Case& c : {Case{0, {5001, 5002}}, Case{1, {5001}}}) {
    db->Exec("UPDATE KELDO__CONFIG_KELDO SET PLANO_CONTAS_UNIFICADO = " + std::to_string(c.unified));
    std::vector<int64_t> listed;
    InDialog(kDirect, [&](TF_Detalhe_Solicitacao_Direta& d) {
      driver.Select(d.AdrockDBRadioGroup1, 1);
      driver.ExpectModal("TF_PesquisaGlobal", [&](TCustomForm&) {
        TQuery& q = *F_PesquisaGlobal->Query;
        for (q.First(); !q.Eof(); q.Next()) listed.push_back(q.FieldByName("CÓDIGO").AsInteger());
        q.First();
        driver.Click(F_PesquisaGlobal->B_OK);
      });
      driver.Click(d.SpeedButton5);
      EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("CODIGO_EMPENHO").AsInteger(), listed.empty() ? 0 : listed[0]);
    });
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, c.listed) << c.unified;
  }
}

TEST_F(DetalheSolicitacaoDiretaTest, UnknownCostObjectIsRefusedWithBothMessages) {
  OpenWindow();
  RunQuery();
  InDialog(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    const size_t before = driver.Messages().size();
    driver.Type(d.DBEdit12, "999");
    driver.Focus(d.DBEdit5);
    const std::vector<std::string> all = driver.Messages();
    const std::vector<std::string> messages(all.begin() + static_cast<long>(before), all.end());
    EXPECT_THAT(messages, ElementsAre("Objeto de Custo Inexistente !", "Objeto de Custo não esta Ativo!!"));
    EXPECT_EQ(d.ActiveControl(), d.DBEdit12);
    EXPECT_EQ(d.Label17->Caption(), "");
  });
}

TEST_F(DetalheSolicitacaoDiretaTest, WorkOrderSearchOfADirectApplication) {
  OpenWindow();
  RunQuery();
  InDialog(kDirect, [&](TF_Detalhe_Solicitacao_Direta& d) {
    driver.Select(d.AdrockDBRadioGroup1, 1);
    driver.ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm&) {
      driver.Click(F_PesquisaGlobal2->B_Pesquisa);
      driver.Click(F_PesquisaGlobal2->B_OK);
    });
    driver.Click(d.btnOrdemServico);
    EXPECT_EQ(d.txtOrdemServico->Caption(), "OS 55");
    EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("SEQUENCIAL_ORDEM_SERVICO").AsInteger(), 55);
    // Back to a stock request: the work order goes.
    driver.Select(d.AdrockDBRadioGroup1, 0);
    EXPECT_TRUE(window->Q_Solicitacao_Compra.FieldByName("SEQUENCIAL_ORDEM_SERVICO").IsNull());
    EXPECT_FALSE(d.btnOrdemServico->Enabled());
  });
}

TEST_F(DetalheSolicitacaoDiretaTest, PendingRequestsButtonFollowsThePendingFigure) {
  db->Insert("KELDO_MAT.SOLICITACAO_COMPRA",
             {{"ANO_SOLICITACAO", int64_t{2020}}, {"NUMERO_SOLICITACAO", int64_t{900}}, {"CODIGO_EMPRESA", int64_t{1}},
              {"CODIGO_MATERIAL", int64_t{kUnblocked}}, {"CODIGO_ALMOXARIFADO", int64_t{10}}, {"DATA", Today() - 1},
              {"QUANTIDADE", 3.0}, {"APROVADO", std::string("S")}, {"TIPO", int64_t{1}}, {"FORMA", int64_t{1}}});
  OpenWindow();
  RunQuery();
  InDialog(kDirect, [&](TF_Detalhe_Solicitacao_Direta& d) {
    EXPECT_EQ(d.stSolicitacoesPendentes->Caption(), "0,00");
    EXPECT_FALSE(d.B_SolicitacoesPendentes->Visible());
  });
  int listed = -1;
  InDialog(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    EXPECT_EQ(d.stSolicitacoesPendentes->Caption(), "3,00");
    ASSERT_TRUE(d.B_SolicitacoesPendentes->Visible());
    driver.ExpectModal("TF_SolicitacoesPendentes", [&](TCustomForm& form) {
      listed = static_cast<TF_SolicitacoesPendentes&>(form).Q_SolicitacoesPendentes.RecordCount();
      form.SetModalResult(mrOk);
    });
    driver.Click(d.B_SolicitacoesPendentes);
  });
  EXPECT_EQ(listed, 1);
}

TEST_F(DetalheSolicitacaoDiretaTest, AllObservationsAndTheirPreview) {
  OpenWindow();
  RunQuery();
  GoToMaterial(kSuggested);
  EXPECT_EQ(window->Q_Observacao_Material.RecordCount(), 1);
  std::vector<std::string> shown;
  bool previewed = false;
  driver.ExpectModal("TF_Solicitacao_Compra_Direta_Observacao", [&](TCustomForm& form) {
    TQuery& q = window->Q_Observacao_Material;
    for (q.First(); !q.Eof(); q.Next()) shown.push_back(q.FieldByName("OBSERVACAO").AsString());
    driver.ExpectModal("TF_Preview", [&](TCustomForm& preview) {
      previewed = static_cast<TF_Preview&>(preview).WasExecuted();
      preview.SetModalResult(mrOk);
    });
    driver.Click(static_cast<TF_Solicitacao_Compra_Direta_Observacao&>(form).SpeedButton1);
    form.SetModalResult(mrOk);
  });
  driver.Click(window->SpeedButton1);
  EXPECT_THAT(shown, ElementsAre("PRIMEIRA", "ULTIMA"));
  EXPECT_TRUE(previewed);
  EXPECT_TRUE(window->ppReport1.AllowPrintToFile);
  EXPECT_EQ(window->ppReport1.DeviceType, "Screen");
}

TEST_F(DetalheSolicitacaoDiretaTest, ObservationReportLoadsTheLogoOnceAndPrintsWithoutOne) {
  OpenWindow();
  // No logo: the report prints, and the logo is not asked for again.
  window->ppReport1BeforePrint(nullptr);
  EXPECT_EQ(window->ppImage1->Tag, 1);
  EXPECT_TRUE(window->ppImage1->Picture.Empty());
  db->Exec("UPDATE KELDO_FIS__EMPRESA SET LOGOTIPO = X'00'");
  db->Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{3}}, {"RAZAO_SOCIAL", std::string("TRES")},
                                   {"LOGOTIPO", DemoLogoBitmap(8, 4)}});
  db->SetCompany(3);
  window->ppReport1BeforePrint(nullptr);
  EXPECT_TRUE(window->ppImage1->Picture.Empty());
  window->ppImage1->Tag = 0;
  window->ppReport1BeforePrint(nullptr);
  EXPECT_EQ(window->ppImage1->Picture.Width(), 8);
}

TEST_F(DetalheSolicitacaoDiretaTest, SummaryPrintsOnlyTheSelectedRequests) {
  OpenWindow();
  RunQuery();
  for (int material : {kUnblocked, kDirect}) {
    GoToMaterial(material);
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) { driver.Click(Dialog().b_grava); });
    driver.Click(window->b_adiciona);
  }
  TQuery& list = window->Q_Solicitacao_Compra;
  ASSERT_TRUE(list.Locate("CODIGO_MATERIAL", Variant(int64_t{kDirect})));
  window->DBGrid2->SelectedRows().SetCurrentRowSelected(true);
  PreviewCapture capture;
  driver.Click(window->b_imprime);
  EXPECT_EQ(capture.previews, 1);
  EXPECT_TRUE(std::any_of(capture.texts.begin(), capture.texts.end(),
                          [](const std::string& t) { return t.find("F DIRETA") != std::string::npos; }));
  EXPECT_FALSE(std::any_of(capture.texts.begin(), capture.texts.end(),
                           [](const std::string& t) { return t.find("C DESBLOQUEADO") != std::string::npos; }));
  EXPECT_TRUE(window->b_adiciona->Enabled());
}

TEST_F(DetalheSolicitacaoDiretaTest, ReportButtonOpensTheMaterialPurchaseReportWindow) {
  OpenWindow();
  bool shown = false;
  driver.ExpectModal("TF_Rel_Solicitacao_Material_Compra", [&](TCustomForm& form) {
    shown = true;
    form.SetModalResult(mrCancel);
  });
  driver.Click(window->b_imprime_solicitacao);
  driver.ProcessMessages();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Application().FindComponent("F_Rel_Solicitacao_Material_Compra"), nullptr);
}

}  // namespace
}  // namespace keldo::testing
