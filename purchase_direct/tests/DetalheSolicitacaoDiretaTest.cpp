// The direct request detail dialog as the window shows it: the budget group
// of a unified chart, the cost-object check, the pending-requests figure and
// window; and the window's observation list and report prints.
#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_Erro.h"
#include "platform/ui/DBGrids.h"
#include "framework/tests/support/ColumnTitleCheck.h"
#include "framework/tests/support/PreviewCapture.h"
#include "keldo_db/DemoData.h"
#include "platform/rtl/DateTime.h"
#include "platform/report/ReportPicture.h"
#include "platform/report/ReportSettings.h"
#include "platform/report/ReportTypes.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Preview.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta_Observacao.h"
#include "purchase_direct/tests/support/DirectFixture.h"
#include "purchase_direct/tests/support/ReportCheck.h"
#include "purchase_direct/tests/support/ReportsFixture.h"
#include "purchase_user/U_SolicitacoesPendentes.h"

namespace keldo::testing {
namespace {

using ::testing::ElementsAre;

class DetalheSolicitacaoDiretaTest : public DirectWindowTest {
 protected:
  ~DetalheSolicitacaoDiretaTest() override { GlobalReportSettings().PrinterDir = saved_printer_dir_; }
  const std::string saved_printer_dir_ = GlobalReportSettings().PrinterDir;
  std::filesystem::path printer_dir_;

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

// A check that refuses while the dialog is being shown does not cut the
// showing short: figures, names, the delivery date and the field states are
// all set, the refused field has the focus, and the save still asks about
// the pending orders.
TEST_F(DetalheSolicitacaoDiretaTest, ShowingCompletesPastARefusedCheck) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_LEAD_TIME = 1");
  db->Insert("KELDO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", int64_t{20}}, {"NOME", std::string("OUTRA")},
                                        {"CODIGO_EMPRESA", int64_t{2}}});
  db->Insert("KELDO_FIS.CONTA_CONTABIL",
             {{"CODIGO_CONTA_CONTABIL", int64_t{1}}, {"CODIGO_EMPRESA", int64_t{1}}, {"CONTA", int64_t{5001}}});
  struct Case {
    const char *setup, *undo;  // SQLite
    const char* window_warehouse;
    const char* message;
    TDBEdit* TF_Detalhe_Solicitacao_Direta::*refused;
    const char* valid;  // typed into the refused field before saving
    // The figures of the request's warehouse at the showing ("0.00" is only
    // the layout's text: "0,00" was computed).
    const char *orders, *maximum;
  };
  const Case cases[] = {
      // The group's own commitment is the stock request's first allowed one.
      {"UPDATE KELDO_GER__EMPENHO SET ATIVO = 0 WHERE CODIGO_EMPENHO = 5001",
       "UPDATE KELDO_GER__EMPENHO SET ATIVO = 1", "0", "Empenho Desativado!!",
       &TF_Detalhe_Solicitacao_Direta::DBEdit14, "5002", "20,00", "300,00"},
      {"UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1",
       "UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 0", "20",
       "Almoxarifado não pertence a empresa selecionada!", &TF_Detalhe_Solicitacao_Direta::DBEdit13, "10", "0,00",
       "0,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    db->Exec(c.setup);
    OpenWindow();
    RunQuery();
    driver.Type(window->Edit4, c.window_warehouse);
    driver.Focus(window->Edit1);
    GoToMaterial(kSuggested);
    int64_t numero = 0;
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
      TF_Detalhe_Solicitacao_Direta& d = Dialog();
      TDataSet& row = window->Q_Solicitacao_Compra;
      numero = row.FieldByName("NUMERO_SOLICITACAO").AsInteger();
      EXPECT_THAT(driver.Messages(), ::testing::Contains(std::string(c.message)));
      EXPECT_EQ(d.ActiveControl(), d.*c.refused);
      EXPECT_EQ(d.stOrdensPendentes->Caption(), c.orders);
      EXPECT_EQ(d.stEstoqueMaximo->Caption(), c.maximum);
      EXPECT_EQ(d.Label8->Caption(), "EMPRESA 1");
      EXPECT_EQ(d.Label21->Caption(), "DEMO USER");
      EXPECT_EQ(row.FieldByName("PREVISAO_ENTREGA").AsDateTime().Days(), Today() + 3);
      EXPECT_FALSE(d.AdrockDBDateTimeEdit2->Enabled());
      EXPECT_FALSE(d.edtOrdemServico->Enabled());  // a stock request
      EXPECT_EQ(d.Label15->Caption(), "Empenho");

      (d.*c.refused)->SetText("");
      driver.TypeText(c.valid);
      // Either way the request is saved for stockroom 10, where the figures
      // (read again for the stockroom typed) show kSuggested's 20 on order.
      driver.AnswerDialog(mrYes, "Já existem Solicitações de Compra/Ordens de Compra pendentes");
      driver.Click(d.b_grava);
      EXPECT_NE(d.ModalResult(), mrNone) << driver.LastMessage();
      EXPECT_EQ(d.stOrdensPendentes->Caption(), "20,00");
    });
    driver.Click(window->b_adiciona);
    EXPECT_EQ(driver.UnusedAnswers(), 0);
    EXPECT_EQ(StoredNumber(numero, "PREVISAO_ENTREGA"), Today() + 3);
    db->Exec(c.undo);
  }
}

// A direct application's commitment that does not exist is refused
// whichever field was left before it: typed and left at once, and after the
// cost object was left.
TEST_F(DetalheSolicitacaoDiretaTest, ACommitmentThatDoesNotExistIsRefusedWhicheverFieldWasLeft) {
  OpenWindow();
  RunQuery();
  InDialog(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    driver.Select(d.AdrockDBRadioGroup1, 1);
    for (TWinControl* left_before : std::initializer_list<TWinControl*>{d.DBEdit5, d.DBEdit12}) {
      SCOPED_TRACE(left_before->Name());
      driver.Focus(left_before);
      const size_t said = driver.Messages().size();
      driver.Type(d.DBEdit14, "999");
      driver.Focus(d.DBEdit3);
      EXPECT_EQ(driver.Messages().size(), said + 1);
      EXPECT_EQ(driver.LastMessage(), "Empenho Inexistente !");
      EXPECT_EQ(d.ActiveControl(), d.DBEdit14);
      EXPECT_EQ(d.Label18->Caption(), "");
      d.DBEdit14->SetText("");
      driver.Focus(d.DBEdit5);
    }
  });
}

// A code past the 64-bit integers, or with a fraction, is a code that does
// not exist: each field refuses it with its own message, without converting
// it. (5001,6 would show commitment 5001 while the store rounds it to 5002.)
TEST_F(DetalheSolicitacaoDiretaTest, AHugeOrFractionalCodeIsRefusedAsACodeThatDoesNotExist) {
  constexpr const char* kHuge = "18446744073709551617";
  OpenWindow();
  RunQuery();
  InDialog(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    driver.Select(d.AdrockDBRadioGroup1, 1);  // the work order takes a code then
    const std::vector<std::string> cost_object{"Objeto de Custo Inexistente !", "Objeto de Custo não esta Ativo!!"};
    struct Case {
      TDBEdit* field;
      const char* typed;
      std::vector<std::string> messages;
    } cases[] = {
        {d.DBEdit14, kHuge, {"Empenho Inexistente !"}},
        {d.DBEdit14, "5001,6", {"Empenho Inexistente !"}},
        {d.DBEdit12, kHuge, cost_object},
        {d.DBEdit12, "101,6", cost_object},
        {d.edtOrdemServico, kHuge, {"Ordem de Serviço Inexistente ou Encerrada!"}},
        {d.edtOrdemServico, "55,2", {"Ordem de Serviço Inexistente ou Encerrada!"}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.field->Name() + " " + c.typed);
      const size_t before = driver.Messages().size();
      driver.Type(c.field, c.typed);
      driver.Focus(d.DBEdit5);
      const std::vector<std::string> all = driver.Messages();
      EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.messages);
      EXPECT_EQ(d.ActiveControl(), c.field);
      c.field->SetText("");
      driver.Focus(d.DBEdit5);
    }
  });
}

// Numbers no integer holds where the window and the dialog read them as
// integers: typed into the company and then the stockroom search, stored as
// the configuration's settings, an identification's confirmation or a
// listed request's number. Each is refused as a code that does not exist,
// read as no setting, or raises the conversion error; none is converted.
TEST_F(DetalheSolicitacaoDiretaTest, NumbersNoIntegerHoldsAreNeverConvertedToOne) {
  constexpr const char* kHuge = "99999999999999999999";
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET PLANO_CONTAS_UNIFICADO = 1e10, UTILIZA_BAIXA_SOLICIT_COMPRA = 4294967297");
  db->Exec("UPDATE KELDO_MAT__IDENTIFICACAO SET CONFIRMA = 4294967296 WHERE CODIGO_IDENTIFICACAO = 1");
  OpenWindow();
  RunQuery();
  int listed = -1;
  InDialog(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    // The settings are none the rules know: no unified chart, no write-off.
    EXPECT_EQ(d.plano_contas_unificado, 0);
    EXPECT_EQ(d.Label15->Caption(), "Empenho");
    EXPECT_FALSE(d.DBEdit13->Visible());
    // A confirmation that is neither 0 nor 1 leaves the state empty.
    EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("APROVADO").AsString(), "");
  });
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET PLANO_CONTAS_UNIFICADO = 0, UTILIZA_BAIXA_SOLICIT_COMPRA = 1");
  InDialog(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    driver.Type(d.DBEdit13, "10");  // the stockroom the dialog asks for first
    driver.Type(d.DBEdit1, kHuge);
    driver.Focus(d.DBEdit5);
    EXPECT_EQ(d.Label8->Caption(), "");
    driver.ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm&) {
      listed = F_PesquisaGlobal2->Query->RecordCount();
      driver.Click(F_PesquisaGlobal2->B_Cancela);
    });
    driver.Click(d.B_Almoxarifado);
  });
  EXPECT_EQ(listed, 0);

  // A listed request whose number no integer holds: the summary stops with
  // the conversion error.
  GoToMaterial(kUnblocked);
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    driver.Type(Dialog().DBEdit13, "10");
    driver.Click(Dialog().b_grava);
  });
  driver.Click(window->b_adiciona);
  TQuery& list = window->Q_Solicitacao_Compra;
  list.Edit();
  list.FieldByName("NUMERO_SOLICITACAO").SetAsFloat(1e20);
  list.Post();
  driver.Click(window->b_seleciona);
  std::string error;
  driver.OnModal("TF_Erro", [&](TCustomForm& form) {
    error = dynamic_cast<TF_Erro&>(form).TechnicalMessage();
    form.SetModalResult(mrOk);
  });
  PreviewCapture capture;
  driver.Click(window->b_imprime);
  EXPECT_EQ(capture.previews, 0);
  EXPECT_THAT(error, ::testing::HasSubstr("Double"));
  EXPECT_TRUE(window->b_adiciona->Enabled());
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

// The commitment search (F3 in Empenho) shows the code whole beside the
// description: sized by its field, the description took the whole grid and
// cut the code at the right edge.
TEST_F(DetalheSolicitacaoDiretaTest, TheCommitmentSearchShowsTheCodeWhole) {
  OpenWindow();
  RunQuery();
  InDialog(kDirect, [&](TF_Detalhe_Solicitacao_Direta& d) {
    driver.ExpectModal("TF_PesquisaGlobal", [&](TCustomForm&) {
      TDBGrid& grid = *F_PesquisaGlobal->DBGrid1;
      ASSERT_EQ(grid.Columns().Count(), 2);
      int right = 11;  // the row indicator
      for (int i = 0; i < grid.Columns().Count(); ++i) right += grid.Columns()[i]->Width() + 1;
      EXPECT_EQ(grid.Columns()[1]->FieldName(), "CÓDIGO");
      EXPECT_LE(right, grid.ClientWidth());
      driver.Click(F_PesquisaGlobal->B_Cancela);
    });
    driver.Click(d.SpeedButton5);
  });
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

// Once the dialog of all observations closes, the window's memo shows the
// material's latest observation again, as moving to the material shows it,
// not the one the dialog's list stood on.
TEST_F(DetalheSolicitacaoDiretaTest, AfterAllObservationsTheMemoShowsTheLatestAgain) {
  OpenWindow();
  RunQuery();
  GoToMaterial(kSuggested);
  EXPECT_EQ(window->DBMemo_Observacao->Text(), "ULTIMA");
  std::string in_dialog;
  driver.ExpectModal("TF_Solicitacao_Compra_Direta_Observacao", [&](TCustomForm& form) {
    in_dialog = window->Q_Observacao_Material.FieldByName("OBSERVACAO").AsString();
    form.SetModalResult(mrOk);
  });
  driver.Click(window->SpeedButton1);
  EXPECT_EQ(in_dialog, "PRIMEIRA");
  EXPECT_EQ(window->DBMemo_Observacao->Text(), "ULTIMA");
  EXPECT_EQ(window->Q_Observacao_Material.RecordCount(), 1);
}

// The observation report prints the material's name whole, the longest its
// column holds too: it goes on over lines of its box, and the heading of the
// observations moves below it.
TEST_F(DetalheSolicitacaoDiretaTest, TheObservationReportPrintsTheMaterialsNameWhole) {
  std::string longest;
  for (int i = 0; i < 12; ++i) longest += (i ? " " : "") + std::string("WWWWWWWWW");
  longest.resize(120, 'W');
  db->Exec("UPDATE KELDO_MAT__MATERIAL SET NOME = '" + longest + "' WHERE CODIGO_MATERIAL = " +
           std::to_string(kSuggested));
  OpenWindow();
  RunQuery();
  GoToMaterial(kSuggested);
  ASSERT_EQ(window->Q_Observacao_Material.FieldByName("NOME").AsString(), longest);
  ASSERT_TRUE(window->ppReport1.Prepare());
  const PreparedReport& pages = window->ppReport1.Prepared();
  const ReportBand& header = *window->ppReport1.HeaderBand();
  const ReportText* name = nullptr;
  const ReportText* heading = nullptr;
  for (int i = 0; i < header.ControlCount(); ++i) {
    if (header.Controls(i)->Name == "ppDBText2") name = dynamic_cast<const ReportText*>(header.Controls(i));
    if (header.Controls(i)->Name == "ppLabel4") heading = dynamic_cast<const ReportText*>(header.Controls(i));
  }
  ASSERT_TRUE(name && heading);
  std::string drawn;
  double name_bottom = 0, heading_top = 1e9;
  for (const DrawnItem* item : pages.Pages.at(0).ItemsNamed("ppDBText2")) {
    if (item->Kind != DrawnKind::Text) continue;
    drawn += item->Text;
    EXPECT_LE(item->Left + item->Width, name->Left + name->Width + 0.5) << item->Text;
    name_bottom = std::max(name_bottom, item->Top + item->Height);
  }
  for (const DrawnItem* item : pages.Pages.at(0).ItemsNamed("ppLabel4")) heading_top = std::min(heading_top, item->Top);
  std::string whole = longest;
  std::erase(drawn, ' ');
  std::erase(whole, ' ');
  EXPECT_EQ(drawn, whole);
  EXPECT_LE(name_bottom, heading_top + 0.5);
}

// Greenish pixels (the demo logo's band) in a rectangle of a picture.
int LogoPixels(const ReportPicture& picture, int left, int top, int width, int height) {
  int count = 0;
  for (int y = std::max(top, 0); y < std::min(top + height, picture.Height()); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + width, picture.Width()); ++x) {
      const uint32_t p = picture.Pixels()[static_cast<size_t>(y * picture.Width() + x)];
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      count += g > r + 50 && g > b;
    }
  }
  return count;
}

std::string Hex(const std::vector<unsigned char>& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

// The observation report as the user previews and prints it: its header
// holds the titles and the material apart from the observations on every
// page, the preview shows the page with the company's logo drawn, and the
// print names its file.
TEST_F(DetalheSolicitacaoDiretaTest, ObservationReportPreviewAndPrint) {
  db->Exec("UPDATE KELDO_FIS__EMPRESA SET LOGOTIPO = X'" + Hex(DemoLogoBitmap(48, 24)) + "' WHERE CODIGO_EMPRESA = 1");
  for (int i = 3; i <= 80; ++i) {
    std::string text = "Observação " + std::to_string(i);
    if (i % 9 == 0) {
      for (int w = 0; w < 40; ++w) text += " fornecedor";
    }
    db->Insert("KELDO_MAT.OBSERVACAO_MATERIAL", {{"ID_OBSERVACAO_MATERIAL", int64_t{i}},
                                                 {"CODIGO_MATERIAL", int64_t{kSuggested}}, {"OBSERVACAO", text}});
  }
  printer_dir_ = std::filesystem::temp_directory_path() / ("keldo-direct-obs-" + std::to_string(::getpid()));
  GlobalReportSettings().PrinterDir = printer_dir_.string();
  OpenWindow();
  RunQuery();
  GoToMaterial(kSuggested);
  bool previewed = false;
  driver.ExpectModal("TF_Solicitacao_Compra_Direta_Observacao", [&](TCustomForm& form) {
    driver.ExpectModal("TF_Preview", [&](TCustomForm& shown) {
      previewed = true;
      auto& preview = static_cast<TF_Preview&>(shown);
      const PreparedReport& pages = window->ppReport1.Prepared();
      ASSERT_GE(pages.PageCount(), 2);
      EXPECT_THAT(report_check::OverlappingTexts(pages), ::testing::IsEmpty());
      for (const ReportPage& page : pages.Pages) {
        const auto title = page.ItemsNamed("ppLabel4");  // "Observação"
        ASSERT_EQ(title.size(), 1u) << page.Number;
        for (const DrawnItem* row : page.ItemsNamed("ppDBMemo1")) EXPECT_GE(row->Top, title[0]->Top + title[0]->Height);
      }

      // The sheet shown is the page as it prints, the logo drawn at its place.
      TppViewerControl& viewer = *preview.ppViewer1;
      const PageImage& image = viewer.CurrentPageImage();
      const auto sheet = ReportPicture::FromBytes(viewer.Sheet()->Picture().Data());
      ASSERT_EQ(sheet->Width(), image.Width);
      const ReportPage& first = pages.Pages[0];
      const DrawnItem& logo = *first.ItemsNamed("ppImage1").at(0);
      ASSERT_EQ(logo.Kind, DrawnKind::Image);
      const double scale = viewer.Viewer().Scale();
      const int left = static_cast<int>((first.MarginLeftPixels + logo.Left) * scale);
      const int top = static_cast<int>((first.MarginTopPixels + logo.Top) * scale);
      const int width = static_cast<int>(logo.Width * scale), height = static_cast<int>(logo.Height * scale);
      EXPECT_GT(LogoPixels(*sheet, left, top, width, height), width * height / 2);
      EXPECT_EQ(viewer.Sheet()->Left(), viewer.Viewer().DeadSpace);

      driver.Click(preview.B_Imprime);
      ASSERT_FALSE(preview.LastPrintPath().empty());
      EXPECT_EQ(driver.LastMessage(), "Relatório gravado no arquivo:\r" + preview.LastPrintPath());
      EXPECT_THAT(report_check::OverlappingPdfWords(preview.LastPrintPath()), ::testing::IsEmpty());
      preview.SetModalResult(mrOk);
    });
    driver.Click(static_cast<TF_Solicitacao_Compra_Direta_Observacao&>(form).SpeedButton1);
    form.SetModalResult(mrOk);
  });
  driver.Click(window->SpeedButton1);
  EXPECT_TRUE(previewed);
  std::error_code ec;
  std::filesystem::remove_all(printer_dir_, ec);
}

// "Código" and "Detalhe" over the material, "Observação" over the rows:
// each title whole and no wider than what it heads.
TEST_F(DetalheSolicitacaoDiretaTest, TheObservationReportsTitlesFitTheirColumns) {
  db->Insert("KELDO_MAT.OBSERVACAO_MATERIAL", {{"ID_OBSERVACAO_MATERIAL", int64_t{3}},
                                               {"CODIGO_MATERIAL", int64_t{kSuggested}}, {"OBSERVACAO", "Frágil"}});
  OpenWindow();
  RunQuery();
  GoToMaterial(kSuggested);
  TppReport& report = window->ppReport1;
  testing::ExpectColumnTitlesFit(report, *report.HeaderBand(), *report.HeaderBand(), 70);
  testing::ExpectColumnTitlesFit(report, *report.HeaderBand(), *report.DetailBand(), 112);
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
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
      // A direct-application material is no stock request.
      if (material == kDirect) driver.Select(Dialog().AdrockDBRadioGroup1, 1);
      driver.Click(Dialog().b_grava);
    });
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

// A request stored for a stockroom typed into the dialog (11), the window
// filtered on 10: the summary prints 11's minimum and stock, not the list's
// stockroom's (100 and 100).
TEST_F(DetalheSolicitacaoDiretaTest, TheSummaryPrintsEachRequestsOwnStockroomsFigures) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1");
  db->Insert("KELDO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", int64_t{11}}, {"NOME", std::string("NORTE")},
                                        {"CODIGO_EMPRESA", int64_t{1}}, {"CODIGO_OBJETO_CUSTO", int64_t{201}}});
  db->Insert("KELDO_MAT.ESTOQUE", {{"CODIGO_MATERIAL", int64_t{kSuggested}}, {"CODIGO_ALMOXARIFADO", int64_t{11}},
                                   {"ESTOQUE_MINIMO", 45.0}, {"ESTOQUE_MAXIMO", 237.0}});
  OpenWindow();
  driver.Type(window->Edit4, "10");
  driver.Focus(window->Edit1);
  RunQuery();
  GoToMaterial(kSuggested);
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    TF_Detalhe_Solicitacao_Direta& d = Dialog();
    driver.Type(d.DBEdit13, "11");
    driver.Focus(d.DBEdit3);
    EXPECT_EQ(d.stEstoqueMinimo->Caption(), "45,00") << driver.LastMessage();
    driver.AnswerDialog(mrYes, "Já existem Solicitações de Compra/Ordens de Compra pendentes");
    driver.Click(d.b_grava);
    EXPECT_NE(d.ModalResult(), mrNone) << driver.LastMessage();
  });
  driver.Click(window->b_adiciona);
  ASSERT_EQ(window->Q_Solicitacao_Compra.FieldByName("CODIGO_ALMOXARIFADO").AsInteger(), 11);
  window->DBGrid2->SelectedRows().SetCurrentRowSelected(true);
  PreviewCapture capture;
  driver.Click(window->b_imprime);
  ASSERT_EQ(capture.previews, 1);
  EXPECT_THAT(reports_fixture::TextsNamed(*capture.pages[0], "QRL_ESTOQUE_MINIMO"), ElementsAre("45,00"));
  EXPECT_THAT(reports_fixture::TextsNamed(*capture.pages[0], "QRL_ESTOQUE_ATUAL"), ElementsAre("0,00"));
}

// The summary prints the requests the user chose: requests added or removed
// since keep the choice on its requests, a removed request leaves it, and a
// run of the query or "Ca&ncela", which empty the list, end it.
TEST_F(DetalheSolicitacaoDiretaTest, TheSummaryPrintsTheRequestsChosenWhateverWasAddedOrRemovedSince) {
  OpenWindow();
  RunQuery();
  auto add = [&](int material) {
    GoToMaterial(material);
    if (material == kSuggested) driver.AnswerDialog(mrYes, "Já existem Solicitações de Compra/Ordens de Compra");
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
      // A direct-application material is no stock request.
      if (material == kDirect) driver.Select(Dialog().AdrockDBRadioGroup1, 1);
      driver.Click(Dialog().b_grava);
    });
    driver.Click(window->b_adiciona);
  };
  // The fixture's materials the summary prints.
  auto printed = [&] {
    PreviewCapture capture;
    driver.Click(window->b_imprime);
    std::vector<std::string> names;
    for (const char* name : {"A SUGERIDO", "C DESBLOQUEADO", "F DIRETA"}) {
      if (std::any_of(capture.texts.begin(), capture.texts.end(),
                      [&](const std::string& t) { return t.find(name) != std::string::npos; })) {
        names.push_back(name);
      }
    }
    return names;
  };
  TQuery& list = window->Q_Solicitacao_Compra;
  add(kUnblocked);
  add(kDirect);
  driver.Click(window->b_seleciona);
  add(kSuggested);  // inserted before the current row, unchosen
  EXPECT_THAT(printed(), ElementsAre("C DESBLOQUEADO", "F DIRETA"));
  ASSERT_TRUE(list.Locate("CODIGO_MATERIAL", Variant(int64_t{kSuggested})));
  driver.Click(window->b_remove);
  EXPECT_THAT(printed(), ElementsAre("C DESBLOQUEADO", "F DIRETA"));
  ASSERT_TRUE(list.Locate("CODIGO_MATERIAL", Variant(int64_t{kUnblocked})));
  driver.Click(window->b_remove);
  EXPECT_THAT(printed(), ElementsAre("F DIRETA"));

  // A run empties the list: the new requests are unchosen.
  RunQuery();
  add(kUnblocked);
  add(kDirect);
  driver.Click(window->b_imprime);
  EXPECT_EQ(driver.LastMessage(), "É necessário selecionar as solicitações !");
  driver.Click(window->b_seleciona);
  driver.Click(window->b_cancela);
  RunQuery();
  add(kUnblocked);
  driver.Click(window->b_imprime);
  EXPECT_EQ(driver.LastMessage(), "É necessário selecionar as solicitações !");
}

// A chosen request another program deleted is not in the summary, and the
// user is told which were left out; with only such requests chosen nothing
// is previewed.
TEST_F(DetalheSolicitacaoDiretaTest, TheSummarySaysWhichChosenRequestsAnotherProgramDeleted) {
  OpenWindow();
  RunQuery();
  auto add = [&](int material) {
    GoToMaterial(material);
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
      // A direct-application material is no stock request.
      if (material == kDirect) driver.Select(Dialog().AdrockDBRadioGroup1, 1);
      driver.Click(Dialog().b_grava);
    });
    driver.Click(window->b_adiciona);
    return window->Q_Solicitacao_Compra.FieldByName("NUMERO_SOLICITACAO").AsInteger();
  };
  const int64_t unblocked = add(kUnblocked), direct = add(kDirect);
  const std::string year = std::to_string(YearOf(Date()));
  struct Case {
    const char* what;
    std::string deleted;  // the numbers another program deletes
    std::string message;  // what the summary says, "" for nothing
    int previews;
    bool direct_printed;
  };
  const Case cases[] = {
      {"none", "0", "", 1, true},
      {"one", std::to_string(unblocked),
       "Solicitação excluída por outro usuário! Não foi impressa: " + year + "/" + std::to_string(unblocked) + ".", 1,
       true},
      {"all", std::to_string(direct), "Solicitações excluídas por outro usuário! Não foram impressas: ", 0, false},
  };
  driver.Click(window->b_seleciona);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO IN (" + c.deleted + ")");
    const size_t messages = driver.Messages().size();
    PreviewCapture capture;
    driver.Click(window->b_imprime);
    std::vector<std::string> said = driver.Messages();
    said.erase(said.begin(), said.begin() + static_cast<std::ptrdiff_t>(messages));
    if (!c.message.empty()) {
      ASSERT_EQ(said.size(), 1u);
      EXPECT_EQ(said[0].substr(0, c.message.size()), c.message);
    } else {
      EXPECT_TRUE(said.empty());
    }
    EXPECT_EQ(capture.previews, c.previews);
    const bool direct_printed = std::any_of(capture.texts.begin(), capture.texts.end(),
                                            [](const std::string& t) { return t.find("F DIRETA") != std::string::npos; });
    EXPECT_EQ(direct_printed, c.direct_printed);
    EXPECT_TRUE(window->b_adiciona->Enabled());
  }
  EXPECT_EQ(driver.LastMessage(), "Solicitações excluídas por outro usuário! Não foram impressas: " + year + "/" +
                                      std::to_string(unblocked) + ", " + year + "/" + std::to_string(direct) + ".");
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
