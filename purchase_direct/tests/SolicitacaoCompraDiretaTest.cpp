// The direct request window on a small stand-in database: the consumption
// query and its figures, the filters, adding, changing, removing and
// cancelling requests, and what the detail dialog stores.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <variant>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Keys.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"
#include "purchase_direct/tests/support/DirectFixture.h"
#include "purchase_rules/RequestEditorRules.h"
#include "framework/NumberCodes.h"
#include "framework/StoredRow.h"

namespace keldo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using W = TF_Solicitacao_Compra_Direta;

TEST(DirectWindowFiguresTest, AverageWindowStartsTwoMonthsBack) {
  struct Case {
    int month, year, first_month, first_year;
  };
  for (const Case& c : {Case{1, 2026, 11, 2025}, Case{2, 2026, 12, 2025}, Case{3, 2026, 1, 2026}, Case{12, 2026, 10, 2026}}) {
    EXPECT_EQ(W::FirstAverageDate(c.month, c.year).Days(), EncodeDate(c.first_year, c.first_month, 1).Days())
        << c.month << "/" << c.year;
  }
}

TEST(DirectWindowFiguresTest, CoverageIsStockOverAverageInWeeks) {
  struct Case {
    double stock, average;
    const char* text;
  };
  for (const Case& c : {Case{25, 10, "2,5Semanas"}, Case{25, 0, "0 Semanas"}, Case{10, 3, "3,33333333"},
                        Case{-5, 10, "-0,5Semana"}}) {
    EXPECT_EQ(W::CoverageText(c.stock, c.average), c.text) << c.stock << "/" << c.average;
  }
}

class SolicitacaoCompraDiretaTest : public DirectWindowTest {
 protected:
  double Figure(const char* field) { return window->Q_Material.FieldByName(field).AsFloat(); }

  // The window open, its stockroom 10 typed and left with Tab, and queried.
  void OpenOnStockroom10() {
    OpenWindow();
    driver.Type(window->Edit4, "10");
    driver.PressKey(VK_TAB);
    RunQuery();
  }

  std::vector<int> ListedMaterials() {
    std::vector<int> codes;
    TQuery& q = window->Q_Material;
    for (q.First(); !q.Eof(); q.Next()) codes.push_back(static_cast<int>(q.FieldByName("CODIGO_MATERIAL").AsInteger()));
    return codes;
  }

  // Adds a request for the material and saves it in the dialog.
  int64_t AddAndSave(int material, const std::function<void(TF_Detalhe_Solicitacao_Direta&)>& edit = {}) {
    GoToMaterial(material);
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
      if (edit) edit(Dialog());
      driver.Click(Dialog().b_grava);
    });
    driver.Click(window->b_adiciona);
    return window->Q_Solicitacao_Compra.FieldByName("NUMERO_SOLICITACAO").AsInteger();
  }

  // "A&ltera" of a request another program changed: the quantity typed,
  // the save refused as changed elsewhere, and the dialog left without
  // saving.
  void ChangeRefusedAndLeft(const char* quantity) {
    driver.AnswerDialog(mrOk, kRowChangedElsewhere);
    driver.AnswerDialog(mrNo, "Dados alterados. Deseja gravar o registro?");
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
      driver.Type(Dialog().DBEdit3, quantity);
      driver.Click(Dialog().b_grava);
      driver.Click(Dialog().B_Sair);
    });
    driver.Click(window->B_Altera);
  }
};

TEST_F(SolicitacaoCompraDiretaTest, QueryComputesTheSuggestionFromStockOrdersAndLeadTime) {
  OpenWindow();
  RunQuery();
  EXPECT_TRUE(window->b_adiciona->Enabled());
  GoToMaterial(kSuggested);
  EXPECT_DOUBLE_EQ(Figure("ESTOQUE_ATUAL"), 100);
  EXPECT_DOUBLE_EQ(Figure("OC_PENDENTE"), 20);
  EXPECT_DOUBLE_EQ(Figure("MEDIA_CONSUMO"), 10);
  EXPECT_DOUBLE_EQ(Figure("CONSUMO_RESSUPRIMENTOS"), 30);
  EXPECT_DOUBLE_EQ(Figure("DISPONIVEL"), 90);
  EXPECT_DOUBLE_EQ(Figure("SUGESTAO_COMPRA"), 210);
  EXPECT_EQ(window->Q_Material.FieldByName("SUGESTAO_COMPRA").DisplayText(), "210,00");
  // The weekly average is 30 / 12: 40 weeks.
  EXPECT_EQ(window->Q_Material.FieldByName("Cobertura").AsString(), "40Semanas");
  // The memo shows the latest observation of the current material.
  EXPECT_EQ(window->Q_Observacao_Material.FieldByName("OBSERVACAO").AsString(), "ULTIMA");

  // 90 is not below a minimum of 90.
  db->Exec("UPDATE KELDO_MAT__ESTOQUE SET ESTOQUE_MINIMO = 90 WHERE CODIGO_MATERIAL = 100");
  RunQuery();
  GoToMaterial(kSuggested);
  EXPECT_DOUBLE_EQ(Figure("SUGESTAO_COMPRA"), 0);
}

TEST_F(SolicitacaoCompraDiretaTest, ClassAndMinimumStockFilters) {
  OpenWindow();
  db->Exec("UPDATE KELDO_MAT__ESTOQUE SET ESTOQUE_MAXIMO = 0 WHERE CODIGO_MATERIAL = 101");
  db->Exec("UPDATE KELDO_MAT__ESTOQUE SET ESTOQUE_MINIMO = 99 WHERE CODIGO_MATERIAL = 100");
  RunQuery();
  EXPECT_THAT(ListedMaterials(), ElementsAre(kSuggested, kBlocked, kUnblocked, kNotReleased, kNotBuyable, kDirect));
  // At the minimum: listed; maximum 0: not; stock 100 above 99: not.
  driver.Click(window->CheckBox1);
  RunQuery();
  EXPECT_THAT(ListedMaterials(), ElementsAre(kUnblocked, kNotReleased, kNotBuyable, kDirect));
  driver.Click(window->CheckBox1);
  driver.Click(window->Check_X);
  RunQuery();
  EXPECT_THAT(ListedMaterials(), ElementsAre(kDirect));
  driver.Click(window->Check_Y);
  driver.Click(window->Check_Z);
  RunQuery();
  EXPECT_THAT(ListedMaterials(), ElementsAre());
  EXPECT_FALSE(window->b_adiciona->Enabled());
}

TEST_F(SolicitacaoCompraDiretaTest, PeriodIsCheckedAndKeepsMaterialsWithMovements) {
  OpenWindow();
  driver.Click(window->CheckBox2);
  RunQuery();
  EXPECT_EQ(driver.LastMessage(), "Período incorreto! ");
  EXPECT_FALSE(window->Q_Material.Active());
  window->DateEdit1->SetDate(TDateTime(Today()));
  window->DateEdit2->SetDate(TDateTime(Today() - 1));
  RunQuery();
  EXPECT_EQ(driver.LastMessage(), "A Data Final deve ser maior que a Inicial !");
  EXPECT_FALSE(window->Q_Material.Active());
  // Equal dates pass; only kSuggested moved today.
  window->DateEdit2->SetDate(TDateTime(Today()));
  RunQuery();
  EXPECT_THAT(ListedMaterials(), ElementsAre(kSuggested));
  // A second run without the period: the condition did not stay in the text.
  driver.Click(window->CheckBox2);
  RunQuery();
  EXPECT_EQ(ListedMaterials().size(), 6u);
}

// Movements carry a time: a period of one day lists that day's movements.
TEST_F(SolicitacaoCompraDiretaTest, APeriodCountsTheWholeOfItsLastDay) {
  db->Insert("KELDO_MAT.CONTA_CORRENTE_ESTOQUE",
             {{"ID_CONTA_CORRENTE_ESTOQUE", int64_t{50}}, {"CODIGO_EMPRESA", int64_t{1}},
              {"CODIGO_ALMOXARIFADO", int64_t{10}}, {"CODIGO_MATERIAL", int64_t{kUnblocked}},
              {"DATA_SALDO", Today() - 2 + 0.75}, {"TIPO_MOVIMENTO", std::string("S")}, {"QUANTIDADE", 1.0},
              {"VALOR", 2.0}});
  OpenWindow();
  driver.Click(window->CheckBox2);
  struct Case {
    double from, to;
    std::vector<int> listed;
  };
  for (const Case& c : {Case{Today() - 2, Today() - 2, {kUnblocked}}, Case{Today() - 3, Today() - 2, {kUnblocked}},
                        Case{Today() - 1, Today() - 1, {}}}) {
    window->DateEdit1->SetDate(TDateTime(c.from));
    window->DateEdit2->SetDate(TDateTime(c.to));
    RunQuery();
    EXPECT_EQ(ListedMaterials(), c.listed) << Today() - c.from << " to " << Today() - c.to << " days back";
  }
}

TEST_F(SolicitacaoCompraDiretaTest, MaterialsThatCannotBeBoughtAreRefused) {
  OpenWindow();
  RunQuery();
  struct Case {
    int material;
    const char* message;
  };
  const Case cases[] = {
      {kBlocked, "Não é possível realizar esta operação com um material bloqueado !"},
      {kNotReleased,
       "ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o Departamento de "
       "Compras."},
      {kNotBuyable, "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! "},
  };
  for (const Case& c : cases) {
    GoToMaterial(c.material);
    driver.Click(window->b_adiciona);
    EXPECT_EQ(driver.LastMessage(), c.message);
    EXPECT_EQ(window->Q_Solicitacao_Compra.RecordCount(), 0) << c.material;
  }
  // The numbers drawn for the refused materials stay used up.
  EXPECT_EQ(std::get<int64_t>(db->QueryValue("SELECT LAST_VALUE FROM KELDO_SEQUENCES WHERE NAME = "
                                             "'KELDO_MAT.SQ_SOLICITACAO_COMPRA'")),
            3);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 0);
  // An older block does not count once the latest entry lifted it.
  const int64_t numero = AddAndSave(kUnblocked);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA", "NUMERO_SOLICITACAO = " + std::to_string(numero)), 1);
}

TEST_F(SolicitacaoCompraDiretaTest, StockRequestStoresTheGroupsAccountAndTheWarehousesCostObject) {
  OpenWindow();
  driver.Type(window->Edit4, "10");
  driver.Focus(window->Edit1);
  EXPECT_EQ(window->Label8->Caption(), "CENTRAL");
  RunQuery();
  // 20 on order: the save asks first.
  driver.AnswerDialog(mrYes, "Já existem Solicitações de Compra/Ordens de Compra pendentes");
  const int64_t numero = AddAndSave(kSuggested, [](TF_Detalhe_Solicitacao_Direta& d) {
    EXPECT_EQ(d.stOrdensPendentes->Caption(), "20,00");
    EXPECT_EQ(d.Label21->Caption(), "DEMO USER");
  });
  EXPECT_EQ(StoredNumber(numero, "QUANTIDADE"), 210.0);
  EXPECT_EQ(Stored(numero, "APROVADO"), DbValue(std::string("S")));
  EXPECT_EQ(Stored(numero, "TIPO"), DbValue(int64_t{1}));
  EXPECT_EQ(Stored(numero, "CODIGO_EMPENHO"), DbValue(int64_t{5002}));
  EXPECT_EQ(Stored(numero, "CODIGO_OBJETO_CUSTO"), DbValue(int64_t{201}));
  EXPECT_EQ(Stored(numero, "CODIGO_OBJETO_CUSTO_ORCAMENTO"), DbValue(int64_t{201}));
  EXPECT_EQ(Stored(numero, "CODIGO_ALMOXARIFADO"), DbValue(int64_t{10}));
  EXPECT_EQ(Stored(numero, "CODIGO_FUNCIONARIO"), DbValue(int64_t{7}));
  EXPECT_EQ(Stored(numero, "SEQUENCIAL_ORDEM_SERVICO"), DbValue(nullptr));
  EXPECT_EQ(Stored(numero, "ANO_SOLICITACAO"), DbValue(int64_t{YearOf(Date())}));
  EXPECT_TRUE(window->B_Altera->Enabled());
  EXPECT_TRUE(window->b_remove->Enabled());

  // Saving again replaces the stored row.
  window->situacao.clear();
  driver.AnswerDialog(mrYes, "Já existem");
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    driver.Type(Dialog().DBEdit3, "5");
    driver.Click(Dialog().b_grava);
  });
  driver.Click(window->B_Altera);
  EXPECT_EQ(window->situacao, "A");
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 1);
  EXPECT_EQ(StoredNumber(numero, "QUANTIDADE"), 5.0);

  // Removing deletes the stored row at once, without a question.
  driver.Click(window->b_remove);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 0);
  EXPECT_EQ(window->Q_Solicitacao_Compra.RecordCount(), 0);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
}

TEST_F(SolicitacaoCompraDiretaTest, DirectApplicationStoresTheWorkOrderAndNoZeroCommitment) {
  db->Exec("UPDATE KELDO_MAT__PARAMETRO_MATERIAIS SET VISUALIZA_SUGESTAO_COMPRA = 1");
  OpenWindow();
  RunQuery();
  const int64_t numero = AddAndSave(kDirect, [&](TF_Detalhe_Solicitacao_Direta& d) {
    EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("QUANTIDADE").AsFloat(), 0);  // no suggestion
    driver.Select(d.AdrockDBRadioGroup1, 1);
    driver.Type(d.edtOrdemServico, "55");
    driver.Type(d.DBEdit3, "4");
  });
  EXPECT_EQ(Stored(numero, "TIPO"), DbValue(int64_t{2}));
  EXPECT_EQ(Stored(numero, "SEQUENCIAL_ORDEM_SERVICO"), DbValue(int64_t{55}));
  EXPECT_EQ(Stored(numero, "CODIGO_EMPENHO"), DbValue(nullptr));
  EXPECT_EQ(Stored(numero, "CODIGO_OBJETO_CUSTO"), DbValue(int64_t{101}));
  EXPECT_EQ(Stored(numero, "APROVADO"), DbValue(std::string("P")));
  EXPECT_EQ(StoredNumber(numero, "QUANTIDADE"), 4.0);
}

TEST_F(SolicitacaoCompraDiretaTest, LeavingWithoutSavingStoresNothing) {
  OpenWindow();
  RunQuery();
  // A new request answered No leaves the list and the database.
  GoToMaterial(kUnblocked);
  driver.AnswerDialog(mrNo, "Dados alterados. Deseja gravar o registro?");
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) { driver.Click(Dialog().B_Sair); });
  driver.Click(window->b_adiciona);
  EXPECT_EQ(window->Q_Solicitacao_Compra.RecordCount(), 0);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 0);

  // A saved request changed and left with No keeps its stored and listed values.
  const int64_t numero = AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    driver.Type(d.DBEdit3, "7");
  });
  driver.AnswerDialog(mrNo, "Dados alterados");
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    driver.Type(Dialog().DBEdit3, "9");
    driver.Click(Dialog().B_Sair);
  });
  driver.Click(window->B_Altera);
  EXPECT_EQ(StoredNumber(numero, "QUANTIDADE"), 7.0);
  EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("QUANTIDADE").AsFloat(), 7);

  // No to the pending question stores nothing either.
  GoToMaterial(kSuggested);
  driver.AnswerDialog(mrNo, "Já existem");
  driver.AnswerDialog(mrNo, "Dados alterados");
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    driver.Click(Dialog().b_grava);
    driver.Click(Dialog().B_Sair);
  });
  driver.Click(window->b_adiciona);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 1);

  // Cancelling empties the list; the saved request stays.
  driver.Click(window->b_cancela);
  EXPECT_EQ(driver.LastMessage(), "Operação cancelada !");
  EXPECT_EQ(window->Q_Solicitacao_Compra.RecordCount(), 0);
  EXPECT_FALSE(window->Q_Material.Active());
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 1);
}

// A request changed after the material list moved on to another group's
// material keeps its own material's family, group and commitment.
TEST_F(SolicitacaoCompraDiretaTest, ChangingARequestReadsItsOwnMaterialNotTheListsCurrentRow) {
  constexpr int kOtherGroup = 106;
  db->Insert("KELDO_GER.EMPENHO", {{"CODIGO_EMPENHO", int64_t{5003}}, {"DESCRICAO", std::string("EMPENHO 5003")}});
  int64_t account = 1;
  for (int64_t e : {5001, 5003}) {
    db->Insert("KELDO_FIS.CONTA_CONTABIL",
               {{"CODIGO_CONTA_CONTABIL", account++}, {"CODIGO_EMPRESA", int64_t{1}}, {"CONTA", e}});
  }
  db->Insert("KELDO_MAT.FAMILIA", {{"CODIGO_FAMILIA", int64_t{2}}, {"NOME", std::string("FAMILIA 2")}});
  db->Insert("KELDO_MAT.GRUPO", {{"CODIGO_FAMILIA", int64_t{2}}, {"CODIGO_GRUPO", int64_t{2}},
                                 {"NOME", std::string("GRUPO 2")}, {"CODIGO_EMPENHO", int64_t{5003}}});
  db->Insert("KELDO_MAT.GRUPO_USUARIO",
             {{"CODIGO_FAMILIA", int64_t{2}}, {"CODIGO_GRUPO", int64_t{2}}, {"USUARIO", std::string("DEMO")}});
  db->Insert("KELDO_MAT.MATERIAL", {{"CODIGO_MATERIAL", int64_t{kOtherGroup}}, {"NOME", std::string("G OUTRO GRUPO")},
                                    {"CODIGO_FAMILIA", int64_t{2}}, {"CODIGO_GRUPO", int64_t{2}},
                                    {"CODIGO_UNIDADE_MEDIDA", std::string("UN")}, {"CODIGO_IDENTIFICACAO", int64_t{1}},
                                    {"CODIGO_ALMOXARIFADO", int64_t{10}}, {"APLICACAO_DIRETA", int64_t{0}},
                                    {"XYZ", std::string("X")}, {"DATA_VISTO", 45000.0}});
  db->Insert("KELDO_MAT.ESTOQUE", {{"CODIGO_MATERIAL", int64_t{kOtherGroup}}, {"CODIGO_ALMOXARIFADO", int64_t{10}},
                                   {"ESTOQUE_MINIMO", 1.0}, {"ESTOQUE_MAXIMO", 2.0}});
  OpenWindow();
  RunQuery();
  const int64_t numero = AddAndSave(kDirect, [&](TF_Detalhe_Solicitacao_Direta& d) {
    EXPECT_EQ(d.DBText_Grupo->Caption(), "GRUPO 1");
    driver.Select(d.AdrockDBRadioGroup1, 1);
    driver.Type(d.DBEdit3, "4");
  });
  ASSERT_EQ(Stored(numero, "CODIGO_EMPENHO"), DbValue(int64_t{5001}));

  GoToMaterial(kOtherGroup);
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    TF_Detalhe_Solicitacao_Direta& d = Dialog();
    EXPECT_EQ(d.DBText_Familia->Caption(), "FAMILIA 1");
    EXPECT_EQ(d.DBText_Grupo->Caption(), "GRUPO 1");
    EXPECT_EQ(d.Label18->Caption(), "EMPENHO 5001");
    // The type check reads the request's direct-application material.
    driver.Focus(d.AdrockDBDateTimeEdit1);
    driver.Focus(d.DBEdit5);
    for (const std::string& m : driver.Messages()) EXPECT_THAT(m, Not(HasSubstr("imcompatível")));
    driver.Click(d.b_grava);
  });
  driver.Click(window->B_Altera);
  EXPECT_EQ(Stored(numero, "CODIGO_EMPENHO"), DbValue(int64_t{5001}));
  EXPECT_EQ(Stored(numero, "CODIGO_MATERIAL"), DbValue(int64_t{kDirect}));
  EXPECT_EQ(Stored(numero, "TIPO"), DbValue(int64_t{2}));
  EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("CODIGO_EMPENHO").AsInteger(), 5001);
}

// The title bar's close box (and Alt+F4, the same close request) asks what
// "&Sair" asks, and the list then shows only what was saved.
TEST_F(SolicitacaoCompraDiretaTest, EveryWayOutOfTheDialogAsksTheLeaveQuestion) {
  auto close_box = [&](TCustomForm& form) {
    Application().RunInput(&form, [&form] { form.Close(); });
    driver.ProcessMessages();
  };
  OpenWindow();
  RunQuery();
  GoToMaterial(kUnblocked);
  driver.AnswerDialog(mrNo, "Dados alterados. Deseja gravar o registro?");
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm& form) {
    driver.Type(Dialog().DBEdit3, "55");
    close_box(form);
  });
  driver.Click(window->b_adiciona);
  EXPECT_EQ(window->Q_Solicitacao_Compra.RecordCount(), 0);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 0);
  EXPECT_FALSE(window->B_Altera->Enabled());

  // Cancel keeps the dialog open; Yes saves what was typed.
  bool stayed_open = false;
  driver.AnswerDialog(mrCancel, "Dados alterados");
  driver.AnswerDialog(mrYes, "Dados alterados");
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm& form) {
    driver.Type(Dialog().DBEdit3, "55");
    close_box(form);
    stayed_open = form.ModalResult() == mrNone && window->Q_Solicitacao_Compra.State() == dsEdit;
    close_box(form);
  });
  driver.Click(window->b_adiciona);
  EXPECT_TRUE(stayed_open);
  const int64_t numero = window->Q_Solicitacao_Compra.FieldByName("NUMERO_SOLICITACAO").AsInteger();
  EXPECT_EQ(StoredNumber(numero, "QUANTIDADE"), 55.0);
  EXPECT_EQ(window->Q_Solicitacao_Compra.State(), dsBrowse);

  // A changed request closed with No keeps its stored and listed values.
  driver.AnswerDialog(mrNo, "Dados alterados");
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm& form) {
    driver.Type(Dialog().DBEdit3, "9");
    close_box(form);
  });
  driver.Click(window->B_Altera);
  EXPECT_EQ(StoredNumber(numero, "QUANTIDADE"), 55.0);
  EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("QUANTIDADE").AsFloat(), 55);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
}

// The list's buttons act on its rows: a run that empties the list disables
// them, and "Ca&ncela" takes the observation of the material gone with it.
TEST_F(SolicitacaoCompraDiretaTest, ListButtonsAndTheObservationFollowTheRows) {
  OpenWindow();
  RunQuery();
  AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) { driver.Type(d.DBEdit3, "7"); });
  for (TControl* c : std::initializer_list<TControl*>{window->B_Altera, window->b_remove, window->b_imprime}) {
    EXPECT_TRUE(c->Enabled()) << c->Name();
  }
  RunQuery();
  EXPECT_EQ(window->Q_Solicitacao_Compra.RecordCount(), 0);
  for (TControl* c : std::initializer_list<TControl*>{window->B_Altera, window->b_remove, window->b_imprime}) {
    EXPECT_FALSE(c->Enabled()) << c->Name();
  }
  AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) { driver.Type(d.DBEdit3, "7"); });
  driver.Click(window->b_remove);
  EXPECT_FALSE(window->B_Altera->Enabled());

  GoToMaterial(kSuggested);
  EXPECT_EQ(window->DBMemo_Observacao->Text(), "ULTIMA");
  driver.Click(window->b_cancela);
  EXPECT_EQ(window->DBMemo_Observacao->Text(), "");
}

TEST_F(SolicitacaoCompraDiretaTest, FailingWriteKeepsTheStoredRequestAndTheDialogOpen) {
  OpenWindow();
  RunQuery();
  const int64_t numero = AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) { driver.Type(d.DBEdit3, "7"); });
  db->FailWrites("KELDO_MAT.SOLICITACAO_COMPRA", "INSERT", "ORA-20001: gravacao recusada");
  int errors_shown = 0;
  driver.OnModal("TF_Erro", [&](TCustomForm& form) {
    ++errors_shown;
    form.SetModalResult(mrOk);
  });
  bool still_open = false, open_after_close_box = false;
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm& form) {
    driver.Type(Dialog().DBEdit3, "9");
    driver.Click(Dialog().b_grava);
    still_open = form.ModalResult() == mrNone;
    // The close box's Yes fails alike: the error is shown, the dialog stays.
    driver.AnswerDialog(mrYes, "Dados alterados");
    Application().RunInput(&form, [&form] { form.Close(); });
    driver.ProcessMessages();
    open_after_close_box = form.ModalResult() == mrNone && !form.ModalEnded();
    driver.AnswerDialog(mrNo, "Dados alterados");
    driver.Click(Dialog().B_Sair);
  });
  driver.Click(window->B_Altera);
  EXPECT_TRUE(still_open);
  EXPECT_TRUE(open_after_close_box);
  EXPECT_EQ(errors_shown, 2);
  EXPECT_EQ(StoredNumber(numero, "QUANTIDADE"), 7.0);
}

// A request the window stored that another program then changed is
// replaced only as the window left it. Deleted: the save says so, stores
// nothing again and the request leaves the list, which holds stored
// requests only. Approved: the save says so and the approval stays. Refused
// elsewhere ("N", by its approver): the save says so and stores nothing,
// what was typed stays in the dialog, and leaving it without saving shows
// the request as stored.
TEST_F(SolicitacaoCompraDiretaTest, ARequestChangedElsewhereIsReplacedOnlyAsTheWindowLeftIt) {
  struct Case {
    const char* what;
    const char* change;  // what the other program does to the request
    const char* message;  // what the save says, "" for nothing
    const char* stored;   // the stored request afterwards ("" for none)
    bool stays_open;      // the dialog stays open on what was typed
  };
  const Case cases[] = {
      {"deleted", "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA", kRowDeletedElsewhere, "", false},
      {"approved", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'S', AUTORIZANTE = 'CHEFE'",
       kApprovedElsewhere, "QUANTIDADE = 7 AND APROVADO = 'S' AND AUTORIZANTE = 'CHEFE'", false},
      {"refused", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'N', AUTORIZANTE = 'ADMIN'",
       kRowChangedElsewhere, "QUANTIDADE = 7 AND APROVADO = 'N' AND AUTORIZANTE = 'ADMIN'", true},
  };
  OpenWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    RunQuery();
    const int64_t numero = AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) { driver.Type(d.DBEdit3, "7"); });
    db->Exec(std::string(c.change) + " WHERE NUMERO_SOLICITACAO = " + std::to_string(numero));
    if (*c.message) driver.AnswerDialog(mrOk, c.message);
    if (c.stays_open) driver.AnswerDialog(mrNo, "Dados alterados. Deseja gravar o registro?");
    bool closed = false, typed_in_sight = false;
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm& form) {
      driver.Type(Dialog().DBEdit3, "9");
      driver.Click(Dialog().b_grava);
      closed = form.ModalEnded() || form.ModalResult() != mrNone;
      if (!c.stays_open) return;
      typed_in_sight = !closed && Dialog().DBEdit3->Text() == "9,00";
      driver.Click(Dialog().B_Sair);
      closed = form.ModalEnded() || form.ModalResult() != mrNone;
    });
    driver.Click(window->B_Altera);
    EXPECT_EQ(driver.UnusedAnswers(), 0);
    EXPECT_TRUE(closed);
    EXPECT_EQ(typed_in_sight, c.stays_open);
    const int64_t stored = Count("KELDO_MAT__SOLICITACAO_COMPRA");
    EXPECT_EQ(stored, *c.stored ? 1 : 0);
    if (*c.stored) {
      EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA", c.stored), 1);
    }
    EXPECT_EQ(window->Q_Solicitacao_Compra.RecordCount(), *c.stored ? 1 : 0);
    EXPECT_EQ(window->B_Altera->Enabled(), *c.stored != 0);
    if (c.stays_open) {
      EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("APROVADO").AsString(), "N");
      EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("QUANTIDADE").AsFloat(), 7.0);
    }
  }
}

// A save refused because another program changed the request, which it
// then deletes before the user leaves the dialog without saving: the
// request leaves the list, which holds stored requests only.
TEST_F(SolicitacaoCompraDiretaTest, ARequestDeletedAfterARefusedSaveLeavesTheListOnLeaving) {
  OpenWindow();
  RunQuery();
  const int64_t numero = AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) { driver.Type(d.DBEdit3, "7"); });
  const std::string where = " WHERE NUMERO_SOLICITACAO = " + std::to_string(numero);
  db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET MARCA = 'outro programa'" + where);
  driver.AnswerDialog(mrOk, kRowChangedElsewhere);
  driver.AnswerDialog(mrNo, "Dados alterados. Deseja gravar o registro?");
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    driver.Type(Dialog().DBEdit3, "9");
    driver.Click(Dialog().b_grava);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA" + where);
    driver.Click(Dialog().B_Sair);
  });
  driver.Click(window->B_Altera);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 0);
  EXPECT_EQ(window->Q_Solicitacao_Compra.RecordCount(), 0);
  EXPECT_FALSE(window->B_Altera->Enabled());
}

// What the window shows after its own saves and removals is what running
// its query again shows: a saved request counts in its material's pending
// requests ("Solicitação Pendente"), a removed one no more, also one that
// another program had deleted already (the removal says so); the material
// list stays on its material.
TEST_F(SolicitacaoCompraDiretaTest, ThePendingFigureFollowsTheWindowsOwnSavesAndRemovals) {
  OpenOnStockroom10();
  GoToMaterial(kUnblocked);
  const double before = Figure("QUANTIDADE_SOLICITACAO");
  auto shown = [&] { return window->DBText_QuantidadeSolicitacao->Caption(); };
  const std::string shown_before = shown();
  AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) { driver.Type(d.DBEdit3, "7"); });
  EXPECT_EQ(window->Q_Material.FieldByName("CODIGO_MATERIAL").AsInteger(), kUnblocked);
  EXPECT_EQ(Figure("QUANTIDADE_SOLICITACAO"), before + 7);
  EXPECT_EQ(shown(), FormatFloat("###,##0.00", before + 7));
  driver.AnswerDialog(mrYes, "Já existem Solicitações de Compra");
  const int64_t second = AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) { driver.Type(d.DBEdit3, "5"); });
  EXPECT_EQ(Figure("QUANTIDADE_SOLICITACAO"), before + 12);

  // The list's current request is the one added last.
  driver.Click(window->b_remove);
  EXPECT_EQ(Figure("QUANTIDADE_SOLICITACAO"), before + 7);
  db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO <> " + std::to_string(second));
  driver.AnswerDialog(mrOk, kRowDeletedAlready);
  driver.Click(window->b_remove);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
  EXPECT_EQ(window->Q_Solicitacao_Compra.RecordCount(), 0);
  EXPECT_EQ(Figure("QUANTIDADE_SOLICITACAO"), before);
  EXPECT_EQ(shown(), shown_before);
  EXPECT_EQ(window->Q_Material.FieldByName("CODIGO_MATERIAL").AsInteger(), kUnblocked);
}

// A quantity of zero or less, or less than the store keeps (four decimals),
// is refused at "&Grava", by the leave question's Yes and by the close
// box's: nothing is stored, the dialog stays open on the field. Leaving the
// field with 0 still only informs.
TEST_F(SolicitacaoCompraDiretaTest, AQuantityOfZeroOrLessIsNeverStored) {
  OpenWindow();
  RunQuery();
  enum class Save { kGrava, kSair, kCloseBox };
  struct Case {
    const char* typed;  // "x" is refused by the field as the user types; "" empties it
    Save by;
    double stored;  // NaN: nothing stored
  };
  const double none = std::nan("");
  const Case cases[] = {
      {"-1x2,5", Save::kGrava, none},   {"0", Save::kGrava, none},         {"-3", Save::kSair, none},
      {"-3", Save::kCloseBox, none},    {"", Save::kGrava, none},          {"0,00001", Save::kGrava, none},
      {"0,00004", Save::kCloseBox, none}, {"2,5", Save::kGrava, 2.5},      {"0,0001", Save::kCloseBox, 0.0001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    GoToMaterial(kUnblocked);
    bool open_after_save = false;
    std::string message;
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm& form) {
      if (*c.typed) {
        driver.Type(Dialog().DBEdit3, c.typed);
      } else {
        driver.Focus(Dialog().DBEdit3);  // its text selected
        driver.PressKey(VK_DELETE);
      }
      driver.Focus(Dialog().DBEdit5);
      switch (c.by) {
        case Save::kGrava:
          driver.Click(Dialog().b_grava);
          break;
        case Save::kSair:
          driver.AnswerDialog(mrYes, "Dados alterados");
          driver.Click(Dialog().B_Sair);
          break;
        case Save::kCloseBox:
          // The title bar's close button: the close request is checked after
          // the input, and a refusal there must not escape it.
          driver.AnswerDialog(mrYes, "Dados alterados");
          Application().RunInput(&form, [&form] { form.Close(); });
          driver.ProcessMessages();
          break;
      }
      open_after_save = form.ModalResult() == mrNone && !form.ModalEnded();
      message = driver.LastMessage();
      if (open_after_save) {
        EXPECT_EQ(form.ActiveControl(), Dialog().DBEdit3);
        driver.AnswerDialog(mrNo, "Dados alterados");
        driver.Click(Dialog().B_Sair);
      }
    });
    driver.Click(window->b_adiciona);
    const int64_t numero = window->Q_Solicitacao_Compra.Active() && !window->Q_Solicitacao_Compra.IsEmpty()
                               ? window->Q_Solicitacao_Compra.FieldByName("NUMERO_SOLICITACAO").AsInteger()
                               : 0;
    if (std::isnan(c.stored)) {
      EXPECT_TRUE(open_after_save);
      EXPECT_EQ(message, "A quantidade deve ser maior ZERO !");
      EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA", "QUANTIDADE <= 0"), 0);
    } else {
      EXPECT_FALSE(open_after_save);
      EXPECT_EQ(StoredNumber(numero, "QUANTIDADE"), c.stored);
    }
  }
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 2);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
  // Leaving the field with 0, or what the store keeps as 0, informs and
  // sends the focus back.
  for (const char* zero : {"0", "0,00001"}) {
    SCOPED_TRACE(zero);
    GoToMaterial(kUnblocked);
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm& form) {
      driver.Type(Dialog().DBEdit3, zero);
      driver.Focus(Dialog().DBEdit5);
      EXPECT_EQ(driver.LastMessage(), "É necessario digitar a quantidade !");
      EXPECT_EQ(form.ActiveControl(), Dialog().DBEdit3);
      driver.AnswerDialog(mrNo, "Dados alterados");
      driver.Click(Dialog().B_Sair);
    });
    driver.Click(window->b_adiciona);
  }
}

// The dialog's commitment and cost object with the descriptions beside them.
struct Shown {
  std::string empenho, empenho_name, objeto, objeto_name;
  bool operator==(const Shown&) const = default;
  friend void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.empenho << " " << s.empenho_name << " / " << s.objeto << " " << s.objeto_name;
  }
};

// A save that does not happen (the database refuses the write, the user
// answers No to the pending question) leaves the row as the attempt found
// it: the stock account and the stockroom's cost object the save rules put
// on it go, and each code shows its own description. A save that happens
// shows the codes it stored with theirs.
TEST_F(SolicitacaoCompraDiretaTest, CodesTheSaveRulesSetShowTheirOwnDescriptionsWhetherTheSaveHappensOrNot) {
  OpenWindow();
  driver.Type(window->Edit4, "10");
  RunQuery();
  GoToMaterial(kSuggested);
  driver.OnModal("TF_Erro", [](TCustomForm& form) { form.SetModalResult(mrOk); });
  auto shown = [&] {
    TF_Detalhe_Solicitacao_Direta& d = Dialog();
    return Shown{d.DBEdit14->Text(), d.Label18->Caption(), d.DBEdit12->Text(), d.Label17->Caption()};
  };
  // The group has no commitment of a leaf account: the showing leaves 0.
  const Shown typed{"0", "", "101", "OBJETO 101"};
  const Shown by_rules{"5002", "EMPENHO 5002", "201", "OBJETO 201"};
  std::vector<Shown> seen;
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    seen.push_back(shown());
    db->FailWrites("KELDO_MAT.SOLICITACAO_COMPRA", "INSERT", "ORA-00054: resource busy");
    driver.AnswerDialog(mrYes, "Já existem");
    driver.Click(Dialog().b_grava);
    seen.push_back(shown());
    db->ClearWriteFailures();
    driver.AnswerDialog(mrNo, "Já existem");
    driver.Click(Dialog().b_grava);
    seen.push_back(shown());
    driver.AnswerDialog(mrYes, "Já existem");
    driver.Click(Dialog().b_grava);
  });
  driver.Click(window->b_adiciona);
  seen.push_back(shown());
  EXPECT_EQ(seen, (std::vector<Shown>{typed, typed, typed, by_rules}));
  const int64_t numero = window->Q_Solicitacao_Compra.FieldByName("NUMERO_SOLICITACAO").AsInteger();
  EXPECT_EQ(Stored(numero, "CODIGO_EMPENHO"), DbValue(int64_t{5002}));
  EXPECT_EQ(Stored(numero, "CODIGO_OBJETO_CUSTO_ORCAMENTO"), DbValue(int64_t{201}));
}

TEST_F(SolicitacaoCompraDiretaTest, UnifiedChartChecksTheCostObjectAndTheAccountBeforeWriting) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET PLANO_CONTAS_UNIFICADO = 1");
  db->Insert("KELDO_GER.OBJETO_CUSTO", {{"CODIGO_OBJETO_CUSTO", int64_t{301}}, {"DESCRICAO", std::string("OBJETO 301")}});
  // The group's own account 5001 is a leaf of company 1 with a cost centre and two cost objects.
  db->Insert("KELDO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", int64_t{1}}, {"CODIGO_EMPRESA", int64_t{1}},
                                          {"CONTA", int64_t{5001}}, {"POSSUI_CENTRO_CUSTO", int64_t{1}}});
  for (int64_t oc : {201, 301}) {
    db->Insert("KELDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO", {{"CODIGO_CONTA_CONTABIL", int64_t{1}}, {"CODIGO_OBJETO_CUSTO", oc}});
  }
  // The user may see company 2, whose requests the account refuses.
  db->Insert("KELDO.USUARIO_EMPRESA", {{"USUARIO", std::string("DEMO")}, {"CODIGO_EMPRESA", int64_t{2}}});
  // And use the cost objects the account allows.
  for (int64_t oc : {201, 301}) {
    db->Insert("KELDO_GER.OBJETO_CUSTO_FUNCIONARIO", {{"CODIGO_OBJETO_CUSTO", oc}, {"CODIGO_FUNCIONARIO", int64_t{7}}});
  }
  OpenWindow();
  RunQuery();
  GoToMaterial(kDirect);
  std::vector<std::string> refusals;
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    TF_Detalhe_Solicitacao_Direta& d = Dialog();
    driver.Select(d.AdrockDBRadioGroup1, 1);
    TDataSet& row = window->Q_Solicitacao_Compra;
    struct Case {
      int64_t empresa, objeto;
      const char* message;
    };
    const Case cases[] = {
        {1, 101, "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        // The account is company 1's, the request company 2's.
        {2, 201,
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
         "configurá-la no cadastro de Plano de Contas! "},
    };
    for (const Case& c : cases) {
      row.FieldByName("CODIGO_EMPRESA").SetAsInteger(c.empresa);
      row.FieldByName("CODIGO_EMPENHO").SetAsInteger(5001);
      row.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetAsInteger(c.objeto);
      driver.Click(d.b_grava);
      refusals.push_back(driver.LastMessage());
      EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 0) << c.empresa;
      EXPECT_THAT(driver.LastMessage(), HasSubstr(c.message));
    }
    driver.AnswerDialog(mrNo, "Dados alterados");
    driver.Click(d.B_Sair);
  });
  driver.Click(window->b_adiciona);
  EXPECT_EQ(refusals.size(), 2u);
  // With the linked cost object of company 1 the request is stored.
  GoToMaterial(kDirect);
  const int64_t numero = AddAndSave(kDirect, [&](TF_Detalhe_Solicitacao_Direta& d) {
    driver.Select(d.AdrockDBRadioGroup1, 1);
    window->Q_Solicitacao_Compra.FieldByName("CODIGO_EMPENHO").SetAsInteger(5001);
    window->Q_Solicitacao_Compra.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetAsInteger(301);
  });
  EXPECT_EQ(Stored(numero, "TIPO"), DbValue(int64_t{2}));
  EXPECT_EQ(Stored(numero, "CODIGO_EMPENHO"), DbValue(int64_t{5001}));
  EXPECT_EQ(Stored(numero, "CODIGO_OBJETO_CUSTO"), DbValue(int64_t{301}));
}

TEST_F(SolicitacaoCompraDiretaTest, WithWriteOffTheDialogChecksAndStoresTheWarehouse) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1");
  db->Insert("KELDO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", int64_t{20}}, {"NOME", std::string("OUTRA")},
                                        {"CODIGO_EMPRESA", int64_t{2}}});
  OpenWindow();
  EXPECT_TRUE(window->DBLookupComboBox1->Visible());
  driver.Type(window->Edit4, "10");
  driver.Focus(window->Edit1);
  RunQuery();
  const int64_t numero = AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    EXPECT_TRUE(d.DBEdit13->Visible());
    EXPECT_EQ(d.Label29->Caption(), "CENTRAL");
    // Another company's warehouse is refused, and the field keeps the focus.
    d.DBEdit13->SetText("");
    driver.Focus(d.DBEdit13);
    driver.TypeText("20");
    driver.Focus(d.DBEdit5);
    EXPECT_EQ(driver.LastMessage(), "Almoxarifado não pertence a empresa selecionada!");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit13);
    d.DBEdit13->SetText("");
    driver.TypeText("10");
  });
  EXPECT_EQ(Stored(numero, "CODIGO_ALMOXARIFADO"), DbValue(int64_t{10}));
}

TEST_F(SolicitacaoCompraDiretaTest, LongTextsAreStoredWhole) {
  OpenWindow();
  RunQuery();
  std::string observation;
  for (int i = 0; observation.size() < 300; ++i) observation += "obs " + std::to_string(i % 10) + " ";
  observation.resize(300);
  const std::string brand(60, 'M');
  const int64_t numero = AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) {
    driver.Type(d.DBMemo1, observation);
    driver.Type(d.DBEdit5, brand);
  });
  EXPECT_EQ(Stored(numero, "OBSERVACAO"), DbValue(observation));
  EXPECT_EQ(Stored(numero, "MARCA"), DbValue(brand));
  EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("OBSERVACAO").AsString(), observation);
}

TEST_F(SolicitacaoCompraDiretaTest, SummaryNeedsASelectedRequest) {
  OpenWindow();
  RunQuery();
  AddAndSave(kUnblocked);
  driver.Click(window->b_imprime);
  EXPECT_EQ(driver.LastMessage(), "É necessário selecionar as solicitações !");
}

TEST_F(SolicitacaoCompraDiretaTest, CodeFieldChecks) {
  OpenWindow();
  // A family other than 0 enables the group field; leaving 0 again keeps it.
  EXPECT_FALSE(window->Edit3->Enabled());
  driver.Type(window->Edit2, "1");
  driver.Focus(window->Edit5);
  EXPECT_EQ(window->Label6->Caption(), "FAMILIA 1");
  EXPECT_TRUE(window->Edit3->Enabled());
  driver.Type(window->Edit2, "0");
  driver.Focus(window->Edit5);
  EXPECT_TRUE(window->Edit3->Enabled());
  struct Case {
    TEdit* W::*field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {&W::Edit1, "999", "Material inexistente!"},
      {&W::Edit3, "7", "Grupo inexistente !"},
      {&W::Edit4, "77", "Almoxarifado não cadastrado ou inativo no Sistema!"},
  };
  for (const Case& c : cases) {
    driver.Type(window->*c.field, c.text);
    driver.Focus(window->Edit5);
    EXPECT_EQ(driver.LastMessage(), c.message) << c.text;
    (window->*c.field)->SetText("0");
  }
  driver.Type(window->Edit1, "100");
  driver.Focus(window->Edit5);
  EXPECT_EQ(window->Label5->Caption(), "A SUGERIDO");
}

// The refused warehouse leaves a code the later exits and the query read.
TEST_F(SolicitacaoCompraDiretaTest, ARefusedWarehouseLeavesTheFilterUsable) {
  OpenWindow();
  EXPECT_EQ(window->B_Sair->Hint(), "Sair da tela");
  driver.Type(window->Edit4, "77");
  driver.Focus(window->Edit1);
  EXPECT_EQ(driver.LastMessage(), "Almoxarifado não cadastrado ou inativo no Sistema!");
  EXPECT_EQ(window->ActiveControl(), window->Edit4);
  EXPECT_EQ(window->Edit4->Text(), "0");
  EXPECT_EQ(window->Label8->Caption(), "<Todos>");
  const size_t messages = driver.Messages().size();
  driver.Focus(window->Edit1);
  EXPECT_EQ(window->ActiveControl(), window->Edit1);
  RunQuery();
  EXPECT_EQ(ListedMaterials().size(), 6u);
  EXPECT_EQ(driver.Messages().size(), messages);
}

TEST_F(SolicitacaoCompraDiretaTest, SearchesWriteTheChosenCodeAndCheckIt) {
  OpenWindow();
  struct Case {
    TSpeedButton* W::*button;  // nullptr: F3 in the field
    TEdit* W::*field;
    TLabel* W::*name_label;
    const char *code, *name;
  };
  const Case cases[] = {
      {nullptr, &W::Edit2, &W::Label6, "1", "FAMILIA 1"},
      {&W::b_grupo, &W::Edit3, &W::Label7, "1", "GRUPO 1"},
      {&W::b_material, &W::Edit1, &W::Label5, "100", "A SUGERIDO"},
      {&W::b_identificacao, &W::Edit5, &W::Label18, "1", "IDENT 1"},
      {&W::b_almoxarifado, &W::Edit4, &W::Label8, "10", "CENTRAL"},
  };
  for (const Case& c : cases) {
    int listed = 0;
    driver.ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm&) {
      driver.Click(F_PesquisaGlobal2->B_Pesquisa);
      listed = F_PesquisaGlobal2->Query->RecordCount();
      driver.Click(F_PesquisaGlobal2->B_OK);
    });
    if (c.button) {
      driver.Click(window->*c.button);
    } else {
      driver.Focus(window->*c.field);
      driver.PressKey(VK_F3);
    }
    EXPECT_GT(listed, 0) << c.code;
    EXPECT_EQ((window->*c.field)->Text(), c.code);
    EXPECT_EQ((window->*c.name_label)->Caption(), c.name);
  }
  EXPECT_TRUE(window->Edit3->Enabled());
}

TEST_F(SolicitacaoCompraDiretaTest, ASecondWindowKeepsItsOwnDialog) {
  TF_Solicitacao_Compra_Direta& first = OpenWindow();
  TF_Solicitacao_Compra_Direta* second = nullptr;
  Application().CreateForm(second);
  second->Show();
  // Switching back disables the request buttons until the next run.
  driver.Activate(&first);
  EXPECT_FALSE(first.b_adiciona->Enabled());
  RunQuery();
  GoToMaterial(kUnblocked);
  TComponent* owner = nullptr;
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm& form) {
    owner = form.Owner();
    driver.Click(static_cast<TF_Detalhe_Solicitacao_Direta&>(form).b_grava);
  });
  driver.Click(first.b_adiciona);
  EXPECT_EQ(owner, &first);
  EXPECT_EQ(first.Q_Solicitacao_Compra.RecordCount(), 1);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA", "CODIGO_MATERIAL = 102"), 1);
}

TEST_F(SolicitacaoCompraDiretaTest, CompanyZeroIsReportedAtActivation) {
  db->SetCompany(0);
  OpenWindow();
  EXPECT_THAT(driver.Messages(), ElementsAre("ATENÇÃO: A empresa conectada é ZERO, mude a conexão para \r\nacessar os dados !"));
  EXPECT_TRUE(window->Timer1->Enabled());
}

// A new request whose defaults fail (the employee look-up of the list's
// after-insert is refused) goes with the failure: the list holds the
// requests it held, and the next one is added and saved.
TEST_F(SolicitacaoCompraDiretaTest, ANewRequestWhoseDefaultsFailLeavesTheListAsItWas) {
  OpenWindow();
  RunQuery();
  GoToMaterial(kUnblocked);
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm& form) {
    driver.Click(static_cast<TF_Detalhe_Solicitacao_Direta&>(form).b_grava);
  });
  driver.Click(window->b_adiciona);
  TQuery& list = window->Q_Solicitacao_Compra;
  ASSERT_EQ(list.RecordCount(), 1);
  const Variant saved = list.FieldByName("NUMERO_SOLICITACAO").Value();

  db->Exec("ALTER TABLE KELDO_RH__FUNCIONARIO RENAME TO KELDO_RH__FUNCIONARIO_FORA");
  int errors = 0;
  driver.OnModal("TF_Erro", [&](TCustomForm& form) {
    ++errors;
    form.SetModalResult(mrOk);
  });
  driver.Click(window->b_adiciona);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(list.State(), dsBrowse);
  EXPECT_EQ(list.RecordCount(), 1);
  EXPECT_EQ(list.FieldByName("NUMERO_SOLICITACAO").Value(), saved);
  EXPECT_TRUE(window->B_Altera->Enabled());

  db->Exec("ALTER TABLE KELDO_RH__FUNCIONARIO_FORA RENAME TO KELDO_RH__FUNCIONARIO");
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm& form) {
    driver.Click(static_cast<TF_Detalhe_Solicitacao_Direta&>(form).b_grava);
  });
  driver.Click(window->b_adiciona);
  EXPECT_EQ(list.RecordCount(), 2);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA", "CODIGO_MATERIAL = 102"), 2);
}

// Once the window shows the request as another program left it (after a
// refused save), a new save replaces it keeping what that program did: the
// columns the window does not write (the process, the order item, the
// approver) stay as stored.
TEST_F(SolicitacaoCompraDiretaTest, AReplacedRequestKeepsTheColumnsTheWindowDoesNotWrite) {
  OpenWindow();
  db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
  RunQuery();
  const int64_t numero = AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) { driver.Type(d.DBEdit3, "7"); });
  const std::string other = "ANO_PROCESSO = 2026 AND NUMERO_PROCESSO = 77 AND ID_ITEM_COMPRA = 9001 AND "
                            "ORDEM_COMPRA = 55 AND APROVADO = 'N' AND AUTORIZANTE = 'ADMIN'";
  std::string set = other;
  for (size_t at; (at = set.find(" AND ")) != std::string::npos;) set.replace(at, 5, ", ");
  db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET " + set + " WHERE NUMERO_SOLICITACAO = " +
           std::to_string(numero));
  ChangeRefusedAndLeft("8");
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA", "QUANTIDADE = 7 AND " + other), 1);

  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    driver.Type(Dialog().DBEdit3, "9");
    driver.Click(Dialog().b_grava);
  });
  driver.Click(window->B_Altera);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 1);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA", "QUANTIDADE = 9 AND " + other), 1);
}

// The dialog's figures and its pending question are those of the stockroom
// the request is for, also one typed into the dialog after the showing
// took the window's filter: stockroom 11 holds another program's waiting
// request of 30 and minimum 45, stockroom 10 none and minimum 100.
TEST_F(SolicitacaoCompraDiretaTest, TheDialogsFiguresAndPendingQuestionFollowTheStockroomTyped) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1");
  db->Insert("KELDO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", int64_t{11}}, {"NOME", std::string("NORTE")},
                                        {"CODIGO_EMPRESA", int64_t{1}}, {"CODIGO_OBJETO_CUSTO", int64_t{201}}});
  db->Insert("KELDO_MAT.ESTOQUE", {{"CODIGO_MATERIAL", int64_t{kUnblocked}}, {"CODIGO_ALMOXARIFADO", int64_t{11}},
                                   {"ESTOQUE_MINIMO", 45.0}, {"ESTOQUE_MAXIMO", 237.0}});
  db->Insert("KELDO_MAT.SOLICITACAO_COMPRA",
             {{"ANO_SOLICITACAO", int64_t{2026}}, {"NUMERO_SOLICITACAO", int64_t{900}}, {"CODIGO_EMPRESA", int64_t{1}},
              {"CODIGO_MATERIAL", int64_t{kUnblocked}}, {"CODIGO_ALMOXARIFADO", int64_t{11}}, {"DATA", Today() - 1},
              {"QUANTIDADE", 30.0}, {"APROVADO", std::string("P")}, {"TIPO", int64_t{1}}, {"FORMA", int64_t{1}}});
  OpenWindow();
  driver.Type(window->Edit4, "10");
  driver.Focus(window->Edit1);
  RunQuery();
  using Shown = std::vector<std::string>;  // minimum, maximum, pending requests
  Shown at_10, at_11, back_at_10;
  bool asked_at_11 = false;
  GoToMaterial(kUnblocked);
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    TF_Detalhe_Solicitacao_Direta& d = Dialog();
    auto shown = [&] {
      return Shown{d.stEstoqueMinimo->Caption(), d.stEstoqueMaximo->Caption(), d.stSolicitacoesPendentes->Caption()};
    };
    auto type_stockroom = [&](const char* code) {
      d.DBEdit13->SetText("");
      driver.Focus(d.DBEdit13);
      driver.TypeText(code);
      driver.Focus(d.DBEdit5);
    };
    at_10 = shown();
    type_stockroom("11");
    at_11 = shown();
    driver.Type(d.DBEdit3, "3");
    // Stockroom 11's waiting request asks first; No stores nothing.
    driver.AnswerDialog(mrNo, "Já existem Solicitações de Compra/Ordens de Compra pendentes");
    driver.Click(d.b_grava);
    asked_at_11 = driver.UnusedAnswers() == 0;
    type_stockroom("10");
    back_at_10 = shown();
    driver.Click(d.b_grava);
  });
  driver.Click(window->b_adiciona);
  EXPECT_EQ(at_10, (Shown{"100,00", "300,00", "0,00"}));
  EXPECT_EQ(at_11, (Shown{"45,00", "237,00", "30,00"}));
  EXPECT_TRUE(asked_at_11);
  EXPECT_EQ(back_at_10, at_10);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA", "QUANTIDADE = 3 AND CODIGO_ALMOXARIFADO = 10"), 1);
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), 2);
}

// A save or a removal refused because another program changed the request
// reads it again: the list row shows the stored quantity, and so does
// "Solicitação Pendente", which counts it.
TEST_F(SolicitacaoCompraDiretaTest, AfterARefusalThePendingFigureCountsTheStoredQuantity) {
  OpenOnStockroom10();
  GoToMaterial(kUnblocked);
  const double before = Figure("QUANTIDADE_SOLICITACAO");
  struct Case {
    const char* what;
    std::function<void()> refused;
  };
  const Case cases[] = {
      {"a save, then left without saving", [&] { ChangeRefusedAndLeft("9"); }},
      {"a removal",
       [&] {
         driver.AnswerDialog(mrOk, kRowChangedNotDeleted);
         driver.Click(window->b_remove);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    const int64_t numero = AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) { driver.Type(d.DBEdit3, "7"); });
    ASSERT_EQ(Figure("QUANTIDADE_SOLICITACAO"), before + 7);
    db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = 20 WHERE NUMERO_SOLICITACAO = " +
             std::to_string(numero));
    c.refused();
    EXPECT_EQ(driver.UnusedAnswers(), 0);
    EXPECT_EQ(window->Q_Solicitacao_Compra.FieldByName("QUANTIDADE").AsFloat(), 20.0);
    EXPECT_EQ(window->Q_Material.FieldByName("CODIGO_MATERIAL").AsInteger(), kUnblocked);
    EXPECT_EQ(Figure("QUANTIDADE_SOLICITACAO"), before + 20);
    EXPECT_EQ(window->DBText_QuantidadeSolicitacao->Caption(), FormatFloat("###,##0.00", before + 20));
  }
}

// A save reads again the figures of its own material's row, not the whole
// list: another material's request, stored meanwhile by another program,
// shows once the query runs again.
TEST_F(SolicitacaoCompraDiretaTest, ASaveReadsAgainItsOwnMaterialsRowOnly) {
  OpenOnStockroom10();
  TQuery& materials = window->Q_Material;
  auto pending_of = [&](int material) {
    for (int recno = 1; recno <= materials.RecordCount(); ++recno) {
      if (materials.RecordValue(recno, materials.FieldByName("CODIGO_MATERIAL")).AsInteger() == material) {
        return VariantOrZero(materials.RecordValue(recno, materials.FieldByName("QUANTIDADE_SOLICITACAO")));
      }
    }
    return -1.0;
  };
  const double suggested = pending_of(kSuggested), unblocked = pending_of(kUnblocked);
  db->Insert("KELDO_MAT.SOLICITACAO_COMPRA",
             {{"ANO_SOLICITACAO", int64_t{2026}}, {"NUMERO_SOLICITACAO", int64_t{900}}, {"CODIGO_EMPRESA", int64_t{1}},
              {"CODIGO_MATERIAL", int64_t{kSuggested}}, {"CODIGO_ALMOXARIFADO", int64_t{10}}, {"DATA", Today() - 1},
              {"QUANTIDADE", 40.0}, {"APROVADO", std::string("P")}, {"TIPO", int64_t{1}}, {"FORMA", int64_t{1}}});
  AddAndSave(kUnblocked, [&](TF_Detalhe_Solicitacao_Direta& d) { driver.Type(d.DBEdit3, "7"); });
  EXPECT_EQ(materials.FieldByName("CODIGO_MATERIAL").AsInteger(), kUnblocked);
  EXPECT_EQ(pending_of(kUnblocked), unblocked + 7);
  EXPECT_EQ(pending_of(kSuggested), suggested);
  RunQuery();
  EXPECT_EQ(pending_of(kSuggested), suggested + 40);
  EXPECT_EQ(pending_of(kUnblocked), unblocked + 7);
}

// The cost object checked is the one the save stores, after every step
// that sets it. Commitment 5003 binds cost object 301, which the user may
// not use: a stock request stores the stockroom's 201 in its place, so it
// is no reason to refuse; a direct application gets 301 back from the
// commitment's check over the 101 typed, so it is refused.
TEST_F(SolicitacaoCompraDiretaTest, TheCostObjectCheckedIsTheOneTheSaveStores) {
  db->Exec("INSERT INTO KELDO_GER__OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (301, 'OBJETO 301');"
           "INSERT INTO KELDO_GER__EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (5003, 'EMPENHO 5003');"
           "INSERT INTO KELDO_MAT__GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPENHO, "
           "CODIGO_OBJETO_CUSTO) VALUES (1, 1, 5003, 301)");
  const std::string refusal = "ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !";
  struct Case {
    const char* what;
    int type;                // the type group's index
    const char* commitment;  // typed
    const char* cost_object;  // typed after it, "" for none
    bool refused;
    const char* stored;  // the stored request's condition
  };
  const Case cases[] = {
      {"a stock request, the binding's replaced by the stockroom's", 0, "5003", "", false,
       "TIPO = 1 AND CODIGO_OBJETO_CUSTO_ORCAMENTO = 201"},
      {"a direct application, the binding's put back over the one typed", 1, "5003", "101", true, ""},
      {"a direct application, a commitment without binding", 1, "5001", "101", false,
       "TIPO = 2 AND CODIGO_EMPENHO = 5001 AND CODIGO_OBJETO_CUSTO_ORCAMENTO = 101"},
  };
  OpenOnStockroom10();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    std::string said;
    GoToMaterial(kUnblocked);
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm& form) {
      TF_Detalhe_Solicitacao_Direta& d = Dialog();
      driver.Select(d.AdrockDBRadioGroup1, c.type);
      driver.Type(d.DBEdit14, c.commitment);
      driver.PressKey(VK_TAB);
      if (*c.cost_object) {
        driver.Type(d.DBEdit12, c.cost_object);
        driver.PressKey(VK_TAB);
      }
      driver.Type(d.DBEdit3, "3");
      driver.Click(d.b_grava);
      if (form.ModalEnded() || form.ModalResult() != mrNone) return;
      said = driver.LastMessage();
      driver.AnswerDialog(mrNo, "Dados alterados. Deseja gravar o registro?");
      driver.Click(d.B_Sair);
    });
    driver.Click(window->b_adiciona);
    EXPECT_EQ(said, c.refused ? refusal : "");
    EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA"), c.refused ? 0 : 1);
    if (*c.stored) {
      EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA", c.stored), 1);
    }
    EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA", "CODIGO_OBJETO_CUSTO_ORCAMENTO = 301"), 0);
  }
}

// Every text field of the window's lists holds what the column it shows
// holds, as the schema declares it: a shorter one cut what another program
// stored (a USO_INTERNO of 400 characters) at the re-read and the next save.
TEST_F(SolicitacaoCompraDiretaTest, EveryTextFieldHoldsWhatItsColumnHolds) {
  OpenWindow();
  TDataSet& list = window->Q_Solicitacao_Compra;
  TDataSet& materials = window->Q_Material;
  struct Case {
    TDataSet* dataset;
    const char* field;
    const char* table;  // as SQLite names it
    const char* column;
  };
  const char* const kRequest = "KELDO_MAT__SOLICITACAO_COMPRA";
  const Case cases[] = {
      {&list, "OBSERVACAO", kRequest, "OBSERVACAO"},
      {&list, "MARCA", kRequest, "MARCA"},
      {&list, "USO_INTERNO", kRequest, "USO_INTERNO"},
      {&list, "AUTORIZANTE", kRequest, "AUTORIZANTE"},
      {&list, "APROVADO", kRequest, "APROVADO"},
      {&list, "CODIGO_UNIDADE_MEDIDA", kRequest, "CODIGO_UNIDADE_MEDIDA"},
      {&list, "NOME", "KELDO_MAT__MATERIAL", "NOME"},
      {&list, "DESCRICAO_ORDEM_SERVICO", "KELDO_MAN__ORDEM_SERVICO", "DESCRICAO_ORDEM_SERVICO"},
      {&materials, "NOME", "KELDO_MAT__MATERIAL", "NOME"},
      {&materials, "CODIGO_UNIDADE_MEDIDA", "KELDO_MAT__MATERIAL", "CODIGO_UNIDADE_MEDIDA"},
      {&materials, "XYZ", "KELDO_MAT__MATERIAL", "XYZ"},
      {&materials, "FAMILIA", "KELDO_MAT__FAMILIA", "NOME"},
      {&materials, "GRUPO", "KELDO_MAT__GRUPO", "NOME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " of " + c.table + "." + c.column);
    const DbValue type = db->QueryValue(std::string("SELECT type FROM pragma_table_info('") + c.table +
                                        "') WHERE name = '" + c.column + "'");
    ASSERT_TRUE(std::holds_alternative<std::string>(type));
    const std::string& declared = std::get<std::string>(type);
    const size_t open = declared.find('(');
    ASSERT_NE(open, std::string::npos) << declared;
    EXPECT_GE(c.dataset->FieldByName(c.field).Size(), std::stoi(declared.substr(open + 1))) << declared;
  }
  // None is left out of the table above.
  for (TDataSet* dataset : {&list, &materials}) {
    for (int i = 0; i < dataset->FieldCount(); ++i) {
      const TField& field = dataset->Fields()[i];
      if (field.FieldKind() != fkData || field.DataType() != ftString) continue;
      EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases),
                              [&](const Case& c) { return c.dataset == dataset && field.FieldName() == c.field; }))
          << field.FieldName();
    }
  }
}

}  // namespace
}  // namespace keldo::testing
