// The request list: what it opens on, which rows each state lists and how
// they are drawn, the defaults of a new request, deleting, the legend and
// the printed listing.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "framework/tests/support/LayoutCheck.h"
#include "framework/tests/support/PdfText.h"
#include "framework/tests/support/PreviewCapture.h"
#include "framework/tests/support/WholeValueCheck.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/tests/PictureButtonCheck.h"
#include "purchase_user/U_Detalhe_Solicitacao_Compra_Usuario.h"
#include "purchase_user/U_Solicitacao_Compra2_Novo_Legenda.h"
#include "purchase_user/U_SolicitacoesPendentes.h"
#include "purchase_user/tests/support/RequestListFixture.h"

namespace keldo::testing {
namespace {

class ListWindowTest : public RequestListTest {
 protected:
  std::set<int> Listed() {
    std::set<int> numbers;
    TQuery& q = window->MainTable;
    for (q.First(); !q.Eof(); q.Next()) numbers.insert(static_cast<int>(q.FieldByName("NUMERO_SOLICITACAO").AsInteger()));
    return numbers;
  }
  std::vector<TCheckBox*> Boxes() {
    return {window->ckbAguardandoAprovacao, window->ckbAprovadas, window->ckbNaoAprovado,
            window->ckbEmCompra,            window->ckbCompradas, window->ckbBaixadas};
  }
  // Only the one box ticked, then the query runs as the button runs it.
  std::set<int> ListOnly(TCheckBox* box) {
    for (TCheckBox* b : Boxes()) b->SetChecked(b == box);
    driver.Click(window->B_Localiza);
    return Listed();
  }
  // `rows` requests waiting for approval, each one a save could be made of.
  void AddLongList(int rows) {
    db->Exec("BEGIN");
    for (int n = 1; n <= rows; ++n) AddRequest(n, 1, "P");
    db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET PREVISAO_ENTREGA = DATA + 30, CODIGO_FUNCIONARIO = 7, "
             "CODIGO_OBJETO_CUSTO_ORCAMENTO = 101; "
             "UPDATE KELDO_SEQUENCES SET LAST_VALUE = " + std::to_string(rows) +
             " WHERE NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA'; COMMIT");
  }
  // One request in every state, all of company 1.
  void AddEveryState() {
    AddRequest(1, 1, "P");
    AddRequest(2, 1, "S");
    AddRequest(3, 1, "S", 1, int64_t{0});     // process 0 counts as none
    AddRequest(4, 1, "N");
    AddRequest(5, 1, "N", 1, int64_t{77});    // not approved stays not approved
    AddRequest(6, 1, "S", 1, int64_t{78});    // in purchase
    AddRequest(7, 1, "S", 1, int64_t{79}, 5); // bought
    AddRequest(8, 1, "P", 1, nullptr, 0, Today() - 1);  // written off
  }
};

TEST_F(ListWindowTest, OpensOnTheCurrentCompanyTheLastYearAndFourStates) {
  OpenWindow();
  EXPECT_EQ(window->DBComboBoxEmpresa->KeyValue().AsInteger(), 1);
  EXPECT_EQ(window->DataFinal().Days(), Today());
  EXPECT_EQ(window->DataInicial().Days(), Today() - 365);
  std::vector<bool> ticked;
  for (TCheckBox* b : Boxes()) ticked.push_back(b->Checked());
  EXPECT_EQ(ticked, (std::vector<bool>{true, true, false, true, false, false}));
  EXPECT_FALSE(window->ckbBaixadas->Visible());  // write-off not in use
  EXPECT_EQ(window->cxGridPrincipalDBTV->GetColumnByFieldName("CODIGO_EMPENHO")->Caption(), "Empenho");
  // The user's companies and "<Todos>"; company 3 is not the user's.
  std::vector<std::string> items;
  for (int i = 0; i < window->DBComboBoxEmpresa->ItemCount(); ++i) items.push_back(window->DBComboBoxEmpresa->ItemText(i));
  EXPECT_EQ(items, (std::vector<std::string>{"( 01) EMPRESA 1", "( 02) EMPRESA 2", "<Todos>"}));
}

// The company list, the user's company, the server's date, the write-off
// and accounts plan settings and the user's permissions are read at a
// window's first showing: showing it again reads none of them (a setting
// or a permission changed meanwhile counts from the next window).
TEST_F(ListWindowTest, ShowingTheWindowAgainReadsItsDefaultsNoMore) {
  auto empenho_title = [&] { return window->cxGridPrincipalDBTV->GetColumnByFieldName("CODIGO_EMPENHO")->Caption(); };
  OpenWindow();
  ASSERT_FALSE(window->ckbBaixadas->Visible());
  ASSERT_EQ(empenho_title(), "Empenho");
  ASSERT_TRUE(window->B_Novo->Enabled());
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1, PLANO_CONTAS_UNIFICADO = 1");
  db->Exec("UPDATE KELDO_FIS__EMPRESA SET RAZAO_SOCIAL = 'OUTRA' WHERE CODIGO_EMPRESA = 2");
  db->SetPermissions(1, 0, 0);
  window->SetPeriodo(TDateTime(Today() - 3), TDateTime(Today() - 2));
  window->FormShow(window);
  EXPECT_FALSE(window->ckbBaixadas->Visible());
  EXPECT_EQ(empenho_title(), "Empenho");
  EXPECT_TRUE(window->B_Novo->Enabled());
  EXPECT_EQ(window->DBComboBoxEmpresa->ItemText(1), "( 02) EMPRESA 2");
  EXPECT_EQ(window->DBComboBoxEmpresa->KeyValue().AsInteger(), 1);
  EXPECT_EQ(window->DataFinal().Days(), Today());
  EXPECT_EQ(window->DataInicial().Days(), Today() - 365);
  delete window;
  window = nullptr;
  OpenWindow();
  EXPECT_TRUE(window->ckbBaixadas->Visible());
  EXPECT_EQ(window->DBComboBoxEmpresa->ItemText(1), "( 02) OUTRA");
  EXPECT_EQ(empenho_title(), "Conta Contábil");
  EXPECT_FALSE(window->B_Novo->Enabled());
}

TEST_F(ListWindowTest, EachStateListsExactlyItsRows) {
  AddEveryState();
  OpenWindow();
  struct Case {
    TCheckBox* TF_Solicitacao_Compra_Usuario::*box;
    std::set<int> rows;
  };
  const Case cases[] = {
      {&TF_Solicitacao_Compra_Usuario::ckbAguardandoAprovacao, {1, 8}},
      {&TF_Solicitacao_Compra_Usuario::ckbAprovadas, {2, 3}},
      {&TF_Solicitacao_Compra_Usuario::ckbNaoAprovado, {4, 5}},
      {&TF_Solicitacao_Compra_Usuario::ckbEmCompra, {6}},
      {&TF_Solicitacao_Compra_Usuario::ckbCompradas, {7}},
      {&TF_Solicitacao_Compra_Usuario::ckbBaixadas, {}},  // hidden: never asked for
  };
  for (const Case& c : cases) EXPECT_EQ(ListOnly(window->*c.box), c.rows) << (window->*c.box)->Caption();
}

TEST_F(ListWindowTest, WriteOffInUseListsWrittenOffRowsOnlyUnderBaixadas) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1");
  AddEveryState();
  OpenWindow();
  ASSERT_TRUE(window->ckbBaixadas->Visible());
  EXPECT_EQ(ListOnly(window->ckbAguardandoAprovacao), (std::set<int>{1}));
  EXPECT_EQ(ListOnly(window->ckbBaixadas), (std::set<int>{8}));
  EXPECT_EQ(window->RowTextColor(window->MainTable), RGB(128, 128, 128));
}

TEST_F(ListWindowTest, RowsAreDrawnInTheirStateColour) {
  AddEveryState();
  OpenWindow();
  for (TCheckBox* b : Boxes()) b->SetChecked(true);
  driver.Click(window->B_Localiza);
  const std::map<int, TColor> expected = {
      {1, RGB(128, 0, 128)}, {2, RGB(0, 128, 0)},   {3, RGB(0, 128, 0)},
      {4, RGB(255, 0, 0)},   {5, RGB(255, 0, 0)},   {6, RGB(0, 0, 255)},
      {7, window->ckbCompradas->Font().Color()},    {8, RGB(128, 0, 128)},
  };
  TcxGridDBTableView& view = *window->cxGridPrincipalDBTV;
  const size_t columns = view.VisibleColumns().size();
  const size_t number_column = static_cast<size_t>(view.GetColumnByFieldName("NUMERO_SOLICITACAO")->VisibleIndex());
  // The grid painted as a peer paints it: header, then one text per cell.
  auto painted = [&] {
    THeadlessDevice device;
    TCanvas canvas(&device);
    window->cxGridPrincipal->PaintControl(canvas);
    std::vector<TDrawOp> texts;
    for (const TDrawOp& op : device.Ops()) {
      if (op.kind == TDrawOp::TextOut) texts.push_back(op);
    }
    EXPECT_EQ(texts.size(), columns * (1 + expected.size()));
    std::map<int, std::vector<TColor>> colours;  // by request number, every cell of the row
    for (size_t row = 1; row * columns + number_column < texts.size(); ++row) {
      const int number = std::stoi(texts[row * columns + number_column].text);
      for (size_t c = 0; c < columns && row * columns + c < texts.size(); ++c) {
        colours[number].push_back(texts[row * columns + c].font.Color());
      }
    }
    return colours;
  };
  // The selected row keeps the selection colours, wherever it is.
  for (int selected : {1, 6}) {
    TQuery& q = window->MainTable;
    for (q.First(); !q.Eof() && q.FieldByName("NUMERO_SOLICITACAO").AsInteger() != selected; q.Next()) {
    }
    const auto colours = painted();
    ASSERT_EQ(colours.size(), expected.size());
    for (const auto& [number, cells] : colours) {
      // The grid has not the focus: the selection's inactive text colour.
      const TColor colour = number == selected ? clBtnText : expected.at(number);
      EXPECT_EQ(cells, std::vector<TColor>(columns, colour)) << "request " << number << ", selected " << selected;
    }
  }
}

TEST_F(ListWindowTest, ShowingRunsTheMainQueryOnceWithTheFilterBound) {
  AddRequest(1, 1, "P");
  Application().CreateForm(F_Solicitacao_Compra_Usuario);
  window = F_Solicitacao_Compra_Usuario;
  std::vector<std::pair<double, std::string>> openings;  // DATA_FINAL, AGUARDANDO at each opening
  window->MainTable.BeforeOpen = [&](TDataSet&) {
    openings.emplace_back(window->MainTable.ParamByName("DATA_FINAL").AsDateTime().Days(),
                          window->MainTable.ParamByName("AGUARDANDO").AsString());
  };
  window->Show();
  EXPECT_EQ(openings, (std::vector<std::pair<double, std::string>>{{Today(), "S"}}));
  EXPECT_EQ(Listed(), (std::set<int>{1}));
  EXPECT_TRUE(window->B_Altera->Enabled());  // the actions follow the one opening
  window->MainTable.BeforeOpen = nullptr;
}

TEST_F(ListWindowTest, FilterPanelControlsLieInsideThePanelWithoutOverlapping) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1");  // every state box shown
  OpenWindow();
  const TPanel& panel = *window->PnlParametros;
  std::vector<const TControl*> shown;
  for (int i = 0; i < panel.ControlCount(); ++i) {
    if (panel.Controls(i)->Visible()) shown.push_back(panel.Controls(i));
  }
  ASSERT_EQ(shown.size(), 13u);  // four labels, the company, two dates, six states
  ExpectLaidOut(panel);
}

TEST_F(ListWindowTest, CompanyAllListsTheUsersCompaniesOnlyAndCloseUpKeepsTheLastRun) {
  AddRequest(1, 1, "P");
  AddRequest(2, 2, "P");
  AddRequest(3, 3, "P");  // a company the user may not see
  AddRequest(4, 2, "N");
  OpenWindow();
  EXPECT_EQ(Listed(), (std::set<int>{1}));
  window->ckbNaoAprovado->SetChecked(true);  // changed, but not run
  driver.Select(window->DBComboBoxEmpresa, 2);  // "<Todos>"
  window->DBComboBoxEmpresaCloseUp(window->DBComboBoxEmpresa);
  EXPECT_EQ(Listed(), (std::set<int>{1, 2}));
}

TEST_F(ListWindowTest, ThePeriodCountsTheEndDayWhole) {
  AddRequest(1, 1, "P", -(23.0 * 60 + 59) / 1440);  // today 23:59
  AddRequest(2, 1, "P", -1);                         // tomorrow 00:00
  AddRequest(3, 1, "P", 365);
  AddRequest(4, 1, "P", 366);
  OpenWindow();
  EXPECT_EQ(Listed(), (std::set<int>{1, 3}));
}

TEST_F(ListWindowTest, NewRequestTakesItsDefaultsFromTheUserAndTheSequence) {
  OpenWindow();
  const int64_t last = std::get<int64_t>(
      db->QueryValue("SELECT IFNULL(LAST_VALUE,0) FROM KELDO_SEQUENCES WHERE NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA'"));
  bool shown = false;
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm& editor) {
    shown = true;
    TQuery& row = window->MainTable;
    EXPECT_EQ(row.State(), dsInsert);
    EXPECT_EQ(row.FieldByName("NUMERO_SOLICITACAO").AsInteger(), last + 1);
    EXPECT_EQ(row.FieldByName("CODIGO_FUNCIONARIO").AsInteger(), 7);
    EXPECT_EQ(row.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").AsInteger(), 101);
    EXPECT_EQ(row.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(row.FieldByName("TIPO").AsInteger(), 1);
    EXPECT_EQ(row.FieldByName("FORMA").AsInteger(), 1);
    EXPECT_EQ(row.FieldByName("PRIORIDADE").AsInteger(), 0);
    EXPECT_EQ(row.FieldByName("ANO_SOLICITACAO").AsInteger(), YearOf(Date()));
    EXPECT_EQ(std::floor(row.FieldByName("DATA").AsDateTime().Days()), Today());
    editor.SetModalResult(mrCancel);
  });
  driver.AnswerDialog(mrNo, "Dados alterados");
  driver.Click(window->B_Novo);
  EXPECT_TRUE(shown);
  EXPECT_EQ(CountRequests(), 0);
}

TEST_F(ListWindowTest, DeleteTakesTheAttachmentsAlong) {
  AddRequest(1, 1, "P");
  db->Insert("KELDO_MAT.SOLICITACAO_COMPRA_ANEXOS", {{"ID_SOLICITACAO_COMPRA_ANEXOS", int64_t{1}},
                                                     {"ANO_SOLICITACAO", int64_t{2026}},
                                                     {"NUMERO_SOLICITACAO", int64_t{1}}});
  OpenWindow();
  driver.AnswerDialog(mrYes, "Deseja excluir registro?");
  driver.Click(window->B_Exclui);
  EXPECT_EQ(CountRequests(), 0);
  EXPECT_EQ(std::get<int64_t>(db->QueryValue("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS")), 0);
}

TEST_F(ListWindowTest, MaterialBlockedByItsLatestHistoryOrItsOwnSituation) {
  OpenWindow();
  db->Insert("KELDO_MAT.HISTORICO_BLOQUEIO_MATERIAL", {{"ID_HISTORICO_BLOQUEIO_MATERIAL", int64_t{2}},
                                                        {"CODIGO_MATERIAL", int64_t{kConfirmMaterial}},
                                                        {"DATA", 45001.0}, {"TIPO", std::string("B")}});
  db->Insert("KELDO_MAT.HISTORICO_BLOQUEIO_MATERIAL", {{"ID_HISTORICO_BLOQUEIO_MATERIAL", int64_t{3}},
                                                        {"CODIGO_MATERIAL", int64_t{kConfirmMaterial}},
                                                        {"DATA", 45002.0}, {"TIPO", std::string("D")}});
  db->Exec("UPDATE KELDO_MAT__MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 104");
  EXPECT_TRUE(window->Material_Bloqueado(Variant(int64_t{kBlockedMaterial})));
  EXPECT_FALSE(window->Material_Bloqueado(Variant(int64_t{kConfirmMaterial})));  // unblocked last
  EXPECT_TRUE(window->Material_Bloqueado(Variant(int64_t{kNotBuyableMaterial})));  // own situation
  EXPECT_FALSE(window->Material_Bloqueado(Variant(int64_t{kFreeMaterial})));
  EXPECT_FALSE(window->Material_Bloqueado(Variant(int64_t{999999})));
}

// The legend opens from its tool-bar button, from the pop-up menu and by
// Ctrl+L; the button is one of the tool bar's, before the divider and "Sair".
TEST_F(ListWindowTest, LegendOpensFromItsButtonItsMenuItemAndCtrlL) {
  OpenWindow();
  TSpeedButton* button = window->b_legenda;
  EXPECT_EQ(button->Caption(), "&Legenda");
  EXPECT_EQ(button->Hint(), "Legenda das cores");
  EXPECT_TRUE(button->ShowHint());
  EXPECT_EQ(button->Font().Color(), clNavy);
  EXPECT_TRUE(button->Font().Style().Contains(fsBold));
  EXPECT_EQ(button->Width(), window->B_Print->Width());
  EXPECT_EQ(button->Height(), window->B_Print->Height());
  std::vector<std::string> bar;
  for (int i = 0; i < window->ToolBar1->ControlCount(); ++i) bar.push_back(window->ToolBar1->Controls(i)->Name());
  EXPECT_EQ(bar, (std::vector<std::string>{"B_Novo", "B_Altera", "B_Exclui", "ToolButton1", "B_Localiza",
                                           "B_Pesquisa_Principal", "B_Filtro", "B_Print", "b_legenda", "ToolButton2",
                                           "B_Sair"}));

  const std::pair<const char*, std::function<void()>> ways[] = {
      {"button", [&] { driver.Click(button); }},
      {"menu item", [&] { driver.ClickMenuItem(window->Legenda1); }},
      {"Ctrl+L", [&] { driver.PressKey(window, 'L', {ssCtrl}); }},
  };
  for (const auto& [way, open] : ways) {
    SCOPED_TRACE(way);
    std::vector<std::string> captions;
    driver.ExpectModal("TF_Solicitacao_Compra2_Novo_Legenda", [&](TCustomForm& form) {
      auto& legend = static_cast<TF_Solicitacao_Compra2_Novo_Legenda&>(form);
      for (TLabel* label : legend.Label) captions.push_back(label->Caption());
      form.SetModalResult(mrCancel);
    });
    open();
    EXPECT_EQ(captions, (std::vector<std::string>{"Aguardando Aprovação", "Aprovadas", "Não Aprovadas", "Em Compra",
                                                  "Compradas", "Baixadas"}));
    EXPECT_EQ(F_Solicitacao_Compra2_Novo_Legenda, nullptr);
  }
}

// The legend's window is as large as its rows: all of them show, and no
// empty half of a screen around them.
TEST_F(ListWindowTest, TheLegendIsAsLargeAsItsRows) {
  OpenWindow();
  driver.ExpectModal("TF_Solicitacao_Compra2_Novo_Legenda", [&](TCustomForm& form) {
    auto& legend = static_cast<TF_Solicitacao_Compra2_Novo_Legenda&>(form);
    int right = 0, bottom = 0;
    for (int i = 0; i < legend.ControlCount(); ++i) {
      const TControl* c = legend.Controls(i);
      if (c->Align() != alNone) continue;  // the tool bar, as wide as the window
      right = std::max(right, c->Left() + c->Width());
      bottom = std::max(bottom, c->Top() + c->Height());
    }
    EXPECT_EQ(bottom, legend.Label[5]->Top() + legend.Label[5]->Height());
    EXPECT_GE(legend.ClientWidth(), right);
    EXPECT_GE(legend.ClientHeight(), bottom);
    EXPECT_LE(legend.ClientWidth(), right + 24);
    EXPECT_LE(legend.ClientHeight(), bottom + 24);
    // The rows start below the tool bar.
    EXPECT_LE(legend.Panel_ToolBar->Top() + legend.Panel_ToolBar->Height(), legend.Label[0]->Top());
    form.SetModalResult(mrCancel);
  });
  driver.Click(window->b_legenda);
}

// A picture button whose picture this build does not load shows a
// standard one, or says what it does with its caption: none shows blank or
// with its hint squeezed in, in the list, its editor, the pending requests,
// the legend and the library's own dialogs.
TEST_F(ListWindowTest, EveryPictureButtonShowsACaptionOrAPicture) {
  OpenWindow();
  Create<TF_SolicitacoesPendentes>(&Application());
  Create<TF_Solicitacao_Compra2_Novo_Legenda>(&Application());
  EXPECT_GT(ExpectPictureButtonsShown(Application()), 30);
}

// "Imprime" prints the grid as it is laid out: the page turns landscape and
// holds Empresa through Material and Quantidade, every title and date whole.
TEST_F(ListWindowTest, ListingHoldsEmpresaThroughMaterialWithWholeTitlesAndDates) {
  AddRequest(1, 1, "P");
  db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET DATA = DATA + 0.5 + 5 / 86400.0");
  db->Exec("UPDATE KELDO_MAT__MATERIAL SET NOME = 'REGISTRO GAVETA 3/4 ECONÔMICO' WHERE CODIGO_MATERIAL = " +
           std::to_string(kFreeMaterial));
  OpenWindow();
  ASSERT_EQ(window->MainTable.RecordCount(), 1);
  const std::string date = DateTimeToStr(window->MainTable.FieldByName("DATA").AsDateTime());
  ASSERT_EQ(date.size(), 19u) << date;  // with the seconds

  // The grid shows the whole date and every title.
  THeadlessDevice metrics;
  const TFont& font = window->cxGridPrincipal->Font();
  for (TcxGridColumn* column : window->cxGridPrincipalDBTV->VisibleColumns()) {
    EXPECT_LE(metrics.TextWidth(column->Caption(), font), column->Width()) << column->Caption();
  }
  EXPECT_LE(metrics.TextWidth(date, font), window->cxGridPrincipalDBTV->GetColumnByFieldName("DATA")->Width());

  PreviewCapture capture;
  driver.Click(window->B_Print);
  ASSERT_EQ(capture.previews, 1);
  const ReportPage& page = capture.pages[0]->Pages.at(0);
  EXPECT_TRUE(page.Landscape);
  const std::vector<std::string> texts = page.Texts();
  for (const char* whole : {"Empresa", "Origem", "Tipo", "Data", "Chave", "Ano", "Nº Solicitação", "Código", "Material",
                            "Quantidade", "SOLICITAÇÃO USUÁRIO", "REGISTRO GAVETA 3/4 ECONÔMICO"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), whole), texts.end()) << whole;
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), date), texts.end()) << date;

  // And so does the printed file, as a reader finds it.
  const std::string pdf =
      (std::filesystem::temp_directory_path() / ("lista-usuario-" + std::to_string(getpid()) + ".pdf")).string();
  WritePdf(*capture.pages[0], pdf);
  const std::string text = PdfText(pdf);
  std::filesystem::remove(pdf);
  for (const char* word : {"Empresa", "Material", "Quantidade", "REGISTRO GAVETA 3/4 ECONÔMICO"}) {
    EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
  }
  EXPECT_NE(text.find(date), std::string::npos) << text;
}

// A number prints whole on one line of the listing, however wide for its
// column: the key of a database past a million requests, the widest key and
// the widest quantity, on the page and in the printed file.
TEST_F(ListWindowTest, ListingPrintsEveryNumberWholeOnOneLine) {
  struct Case {
    int numero;
    int64_t chave;
    const char* quantidade;  // as stored
    std::vector<std::string> printed;
  };
  const Case cases[] = {
      {1, 1000001, "3", {"1000001"}},
      {2, 9999999999, "99999999999.9999", {"9999999999", "99999999999,9999"}},
      {3, 123456789, "1234567890.5", {"123456789", "1234567890,5"}},
  };
  for (const Case& c : cases) {
    AddRequest(c.numero, 1, "P");
    db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ID_SOLICITACAO_COMPRA = " + std::to_string(c.chave) +
             ", QUANTIDADE = " + c.quantidade +
             " WHERE NUMERO_SOLICITACAO = " + std::to_string(c.numero));
  }
  OpenWindow();
  ASSERT_EQ(window->MainTable.RecordCount(), 3);
  PreviewCapture capture;
  driver.Click(window->B_Print);
  ASSERT_EQ(capture.previews, 1);
  const PreparedReport& report = *capture.pages[0];
  const std::vector<std::string> texts = report.Pages.at(0).Texts();
  ExpectNoTextsOverlap(report);

  const std::string pdf =
      (std::filesystem::temp_directory_path() / ("lista-numeros-" + std::to_string(getpid()) + ".pdf")).string();
  WritePdf(report, pdf);
  const std::string text = PdfText(pdf);
  std::filesystem::remove(pdf);
  ASSERT_FALSE(text.empty());
  for (const Case& c : cases) {
    for (const std::string& number : c.printed) {
      EXPECT_NE(std::find(texts.begin(), texts.end(), number), texts.end()) << number;
      EXPECT_NE(text.find(number), std::string::npos) << number << "\n" << text;
    }
  }
}

// Freed either way, a window takes its editor along: the application's
// windows stay as many however often the list is opened.
TEST_F(ListWindowTest, FreeingTheWindowFreesItsEditor) {
  struct Case {
    const char* how;
    void (*free)(TF_Solicitacao_Compra_Usuario*);
  };
  const Case cases[] = {
      {"Free", [](TF_Solicitacao_Compra_Usuario* w) { w->Free(); }},
      {"delete", [](TF_Solicitacao_Compra_Usuario* w) { delete w; }},
  };
  for (const Case& c : cases) {
    const int before = Application().ComponentCount();
    for (int i = 0; i < 3; ++i) {
      c.free(&OpenWindow());
      window = nullptr;
      EXPECT_EQ(Application().ComponentCount(), before) << c.how << " " << i;
      EXPECT_EQ(F_Detalhe_Solicitacao_Compra_Usuario, nullptr) << c.how;
    }
  }
}

// Each window frees its own editor: freeing the first of two leaves the
// second's editor in force and working.
TEST_F(ListWindowTest, FreeingOneOfTwoWindowsLeavesTheOtherEditorWorking) {
  TF_Solicitacao_Compra_Usuario* first = &OpenWindow();
  TF_Solicitacao_Compra_Usuario* second = &OpenWindow();
  TF_Detalhe_Solicitacao_Compra_Usuario* second_editor = F_Detalhe_Solicitacao_Compra_Usuario;
  first->Free();
  ASSERT_EQ(F_Detalhe_Solicitacao_Compra_Usuario, second_editor);
  bool shown = false;
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm& editor) {
    shown = true;
    EXPECT_EQ(&editor, second_editor);
    EXPECT_EQ(second->MainTable.State(), dsInsert);
    editor.SetModalResult(mrCancel);
  });
  driver.AnswerDialog(mrNo, "Dados alterados");
  driver.Click(second->B_Novo);
  EXPECT_TRUE(shown);
  delete second;
  window = nullptr;
  EXPECT_EQ(F_Detalhe_Solicitacao_Compra_Usuario, nullptr);
}

// A save on a long list read only as far as its screen reads the saved row
// again and nothing more: the list holds no more rows than before (one fewer
// for a deleted one) and is on the saved row, or on the deleted one's
// neighbour; the other rows stay as read. (A new request, whose place lies
// after the rows read, opens the list there: the next test.)
TEST_F(ListWindowTest, ASaveOnAListReadPartlyReadsOnlyTheSavedRowAgain) {
  constexpr int kRows = 2000;
  AddLongList(kRows);
  struct Case {
    const char* what;
    std::function<void(TQuery&)> act;
    int more_rows;
    int held_rows;  // more rows held after the save
    int64_t on_numero;
  };
  const Case cases[] = {
      {"a changed request",
       [&](TQuery&) {
         driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm&) {
           Editor().MainTable->FieldByName("QUANTIDADE").SetAsFloat(7);
           driver.Click(Editor().B_Grava);
           driver.Click(Editor().B_Sair);
         });
         driver.Click(window->B_Altera);
       },
       0, 0, 5},
      {"a deleted request",
       [&](TQuery&) {
         driver.AnswerDialog(mrYes, "Deseja excluir registro?");
         driver.Click(window->B_Exclui);
       },
       -1, -1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = 1 WHERE NUMERO_SOLICITACAO = 3");
    OpenWindow();
    TQuery& list = window->MainTable;
    const int read = list.FetchedCount();
    ASSERT_LT(read, kRows / 2) << "the list shows a screen, not the whole list";
    list.SetRecNo(5);
    const int64_t before = CountRequests();
    // Another program's change to a row the list read: the list is not
    // read again, so it still shows that row as it read it.
    db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = 9 WHERE NUMERO_SOLICITACAO = 3");
    c.act(list);
    EXPECT_EQ(CountRequests(), before + c.more_rows) << driver.LastMessage();
    // A deleted row's line on the screen is taken by the next row.
    EXPECT_EQ(list.FetchedCount(), read + std::max(c.held_rows, 0));
    EXPECT_FALSE(list.AllFetched());
    EXPECT_EQ(list.RecordValue(3, list.FieldByName("QUANTIDADE")), Variant(1.0));
    EXPECT_EQ(list.FieldByName("NUMERO_SOLICITACAO").AsInteger(), c.on_numero);
    if (c.more_rows == 0) {
      EXPECT_EQ(list.FieldByName("QUANTIDADE").AsFloat(), 7);
      EXPECT_EQ(CountRequests("NUMERO_SOLICITACAO = 5 AND QUANTIDADE = 7"), 1);
    }
    // Read to its end, the list holds every request once.
    const int all = list.FetchTo(kRows + 10);
    EXPECT_EQ(all, static_cast<int>(CountRequests()));
    std::set<int64_t> numbers;
    for (int r = 1; r <= all; ++r) numbers.insert(list.RecordValue(r, list.FieldByName("NUMERO_SOLICITACAO")).AsInteger());
    EXPECT_EQ(static_cast<int>(numbers.size()), all);
    delete window;
    window = nullptr;
  }
}

// A new request dated today belongs after the rows read: the list opens at
// it, without reading the rows between, the cursor on it, the rows above it
// read too; read back to its start and on to its end, the list holds every
// request once, in its order.
TEST_F(ListWindowTest, ANewRequestBeyondTheRowsReadOpensTheListAtItsPlace) {
  constexpr int kRows = 2000;
  AddLongList(kRows);
  OpenWindow();
  TQuery& list = window->MainTable;
  const int read = list.FetchedCount();
  ASSERT_LT(read, kRows / 2) << "the list shows a screen, not the whole list";
  list.SetRecNo(5);
  driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm&) {
    TQuery& row = *Editor().MainTable;
    for (const auto& [name, value] : {std::pair{"CODIGO_ALMOXARIFADO", 10}, {"CODIGO_MATERIAL", int{kFreeMaterial}},
                                      {"QUANTIDADE", 3}}) {
      row.FieldByName(name).SetAsInteger(value);
    }
    row.FieldByName("PREVISAO_ENTREGA").SetAsDateTime(Date() + 5);
    driver.Click(Editor().B_Grava);
    driver.Click(Editor().B_Sair);
  });
  driver.Click(window->B_Novo);
  EXPECT_EQ(CountRequests(), kRows + 1) << driver.LastMessage();
  const int64_t numero =
      std::get<int64_t>(db->QueryValue("SELECT MAX(NUMERO_SOLICITACAO) FROM KELDO_MAT__SOLICITACAO_COMPRA"));
  EXPECT_EQ(list.FieldByName("NUMERO_SOLICITACAO").AsInteger(), numero);
  EXPECT_FALSE(list.StartFetched());
  EXPECT_GT(list.RecNo(), 1);
  EXPECT_LT(list.FetchedCount(), kRows / 2);
  while (list.FetchBefore(500) > 0) {
  }
  const int all = list.FetchTo(kRows + 10);
  EXPECT_EQ(all, static_cast<int>(CountRequests()));
  std::set<int64_t> numbers;
  for (int r = 1; r <= all; ++r) {
    numbers.insert(list.RecordValue(r, list.FieldByName("NUMERO_SOLICITACAO")).AsInteger());
    if (r > 1) {
      EXPECT_LE(list.RecordValue(r - 1, list.FieldByName("DATA")).AsFloat(),
                list.RecordValue(r, list.FieldByName("DATA")).AsFloat());
    }
  }
  EXPECT_EQ(static_cast<int>(numbers.size()), all);
}

}  // namespace
}  // namespace keldo::testing
