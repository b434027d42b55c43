/*
 * Builds the accounting-inconsistencies window in code: a query over
 * keldo_fis.inconsistencia_contabilizacao feeds one data source that both the on-screen grid and a
 * report pipeline read. The constructor creates the query and data source first, because BuildGrid
 * and BuildReport bind to the data source as they build. AfterConstruction opens the query, and
 * FormCreate stores the company name and a one-day period from the server date. The report's
 * before-print event copies those two strings into its header labels at each print.
 */
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include <iterator>

#include "framework/LibraryQueries.h"
#include "framework/ReportPageParts.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// One column shared by the grid and the report. BuildGrid uses only caption and field, while
// BuildReport uses caption, report_field, left, width and alignment. The fields differ only for
// the description: the grid shows the query's cut DESCRICAO and the report prints the whole
// DESCRICAO_ERRO.
struct ColumnLayout {
  const char* caption;
  const char* field;  // of the grid
  const char* report_field;
  double left;
  double width;
  TextAlign alignment;
};

// The grid's columns and the report's, in order. Each report column is at
// least as wide as its title in the titles' bold 9 points; the numbers' and
// the date's hold their widest values at the detail's 8 points (a NUMBER(15)
// key with its sign, a date with its time), and every value wraps rather
// than being cut (ESPECIE and DOCUMENTO are longer than their columns).
const ColumnLayout kColumns[] = {
    {"Empresa", "CODIGO_EMPRESA", "CODIGO_EMPRESA", 0, 58, TextAlign::Right},
    {"Data", "DATA", "DATA", 66, 100, TextAlign::Left},
    {"Chave", "CHAVE", "CHAVE", 174, 96, TextAlign::Right},
    {"Espécie", "ESPECIE", "ESPECIE", 278, 60, TextAlign::Left},
    {"Documento", "DOCUMENTO", "DOCUMENTO", 346, 90, TextAlign::Left},
    {"Descrição", "DESCRICAO", "DESCRICAO_ERRO", 444, 301, TextAlign::Left},
};

// Every report text is Arial; only the size and the weight vary between titles, captions and
// details.
ReportFont ReportFontOf(double size, bool bold) {
  ReportFont font;
  font.Name = "Arial";
  font.Size = size;
  font.Bold = bold;
  return font;
}

// A footer item in plain 8 points, 10 down at `left`.
template <typename Item>
Item* AddFooterItem(TppFooterBand* footer, const std::string& name, double left) {
  auto* item = footer->Add<Item>(name);
  item->Font = ReportFontOf(8, false);
  item->Left = left;
  item->Top = 10;
  return item;
}

}  // namespace

// The order matters: query and data source, then the grid, then the pipeline and the report, each
// bound to what was built before it.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(TComponent* owner)
    : TF_Single_Form5(owner) {
  SetName("F_ProcessarContabilizacaoInconsistencia");
  SetCaption("Inconsistências Contábeis");
  SetBorderIcons({biSystemMenu, biMinimize, biMaximize});

  ToolButton1 = MakeControl<TToolButton>(this, ToolBar1, "ToolButton1");
  ToolButton1->SetStyle(tbsDivider);
  B_Imprime = MakeToolBarButton(this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório", 65, blGlyphTop);
  B_Imprime->OnClick = Bind(this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

  Q_Inconsistencia = std::make_unique<TQuery>();
  Q_Inconsistencia->SetName("Q_Inconsistencia");
  Q_Inconsistencia->SetDatabaseName(kDatabaseName);
  // The description is also selected cut to its first 250 characters as DESCRICAO for the grid.
  // Rows come ordered by date, then by especie.
  Q_Inconsistencia->SQL() = {"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
                             "  from keldo_fis.inconsistencia_contabilizacao i", "order by i.data,",
                             "         i.especie"};
  // Built over the query and owned by the window; it must exist before BuildGrid and the pipeline
  // bind to it.
  DS_Inconsistencia = std::make_unique<TDataSource>(Q_Inconsistencia.get());
  DS_Inconsistencia->SetName("DS_Inconsistencia");

  BuildGrid();

  Q_Relatorio.Name = "Q_Relatorio";
  // The pipeline reads the grid's data source, so the report prints the same rows in the same
  // order as the grid.
  Q_Relatorio.DataSource = DataBinding(DS_Inconsistencia.get());
  BuildReport();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
  // The report and the grid read through the data source, which goes
  // before the window's components: they let go of it first.
  cxGrid1DBTableView1->DataController().SetDataSource(nullptr);
  // An empty binding, so the pipeline no longer refers to DS_Inconsistencia.
  Q_Relatorio.DataSource = DataBinding();
  Relatorio.DataPipeline = nullptr;
}

void TF_ProcessarContabilizacaoInconsistencia::BuildGrid() {
  cxGrid1 = MakeControl<TcxGrid>(this, this, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  cxGrid1->LookAndFeel.Kind = lfOffice11;
  cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>("cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController().SetDataSource(DS_Inconsistencia.get());
  cxGrid1DBTableView1->OptionsView.Footer = true;
  TcxGridDBColumn** columns[] = {&cxGrid1DBTableView1CODIGO_EMPRESA, &cxGrid1DBTableView1DATA,
                                 &cxGrid1DBTableView1CHAVE,          &cxGrid1DBTableView1ESPECIE,
                                 &cxGrid1DBTableView1DOCUMENTO,      &cxGrid1DBTableView1DESCRICAO};
  // The members and kColumns pair by position, so both must keep the same order. A layout entry
  // without a member fails to compile here.
  static_assert(std::size(columns) == std::size(kColumns));
  for (size_t i = 0; i < std::size(kColumns); ++i) {
    TcxGridDBColumn* column = cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + kColumns[i].field);
    column->SetCaption(kColumns[i].caption);
    column->SetFieldName(kColumns[i].field);
    column->SetHeaderAlignmentHorz(taCenter);
    *columns[i] = column;
  }
  // The footer counts the rows in the company column, formatted with the "Total:" prefix.
  cxGrid1DBTableView1->DataController().Summary().FooterSummaryItems().Add(cxGrid1DBTableView1CODIGO_EMPRESA,
                                                                           skCount, "Total:,0");
}

void TF_ProcessarContabilizacaoInconsistencia::BuildReport() {
  Relatorio.Name = "Relatorio";
  Relatorio.DataPipeline = &Q_Relatorio;
  Relatorio.PrinterSetup.PaperName = "A4";
  Relatorio.PrinterSetup.Orientation = poPortrait;
  Relatorio.PrinterSetup.LeftMargin = 6.35;
  Relatorio.PrinterSetup.RightMargin = 6.35;
  Relatorio.PrinterSetup.TopMargin = 6.35;
  Relatorio.PrinterSetup.BottomMargin = 19.05;
  Relatorio.BeforePrint = [this](TppReport*) { RelatorioBeforePrint(this); };

  // The printable width between the margins; the title, the rules and the value labels all span
  // it.
  const double band_width = Relatorio.PrinterSetup.ContentWidthPixels();
  TppHeaderBand* header = Relatorio.HeaderBand();
  header->Height = 110;
  auto* title = header->Add<TppLabel>("ppLabelTitulo");
  title->Caption = "Relação Inconsistências Contabilização";
  title->Font = ReportFontOf(14, true);
  title->Alignment = TextAlign::Right;
  title->AutoSize = false;
  title->Left = 0;
  title->Width = band_width;
  title->Height = 24;
  auto* line_top = header->Add<TppLine>("ppLine1");
  line_top->Top = 28;
  line_top->Width = band_width;
  // Adds a bold caption at the band's left and a plain value label from 60 to the band's right
  // edge, at the same top. `value` is an out-parameter, so the member that RelatorioBeforePrint
  // later fills is the label created here.
  auto add_pair = [&](const char* caption_name, const char* caption, TppLabel*& value, const char* value_name,
                      double top) {
    auto* label = header->Add<TppLabel>(caption_name);
    label->Caption = caption;
    label->Font = ReportFontOf(9, true);
    label->Top = top;
    value = header->Add<TppLabel>(value_name);
    value->Font = ReportFontOf(9, false);
    value->Left = 60;
    value->Top = top;
    value->Width = band_width - 60;
    value->AutoSize = false;
  };
  add_pair("ppLabelEmpresa", "Empresa:", pplbEmpresa, "pplbEmpresa", 38);
  add_pair("ppLabelPeriodo", "Período:", pplbPeriodo, "pplbPeriodo", 56);
  // The rules at 76 and 98 enclose the column titles, which are placed at 80.
  auto* line_titles_top = header->Add<TppLine>("ppLine2");
  line_titles_top->Top = 76;
  line_titles_top->Width = band_width;
  auto* line_titles_bottom = header->Add<TppLine>("ppLine3");
  line_titles_bottom->Top = 98;
  line_titles_bottom->Width = band_width;

  TppDetailBand* detail = Relatorio.DetailBand();
  detail->Height = 18;
  int n = 0;
  // Title and value share left, width and alignment, so each value sits under its title. For
  // example, Chave starts at 174 and ends at 270, which leaves 8 before Espécie at 278.
  for (const ColumnLayout& column : kColumns) {
    ++n;
    auto* caption = header->Add<TppLabel>("ppLabelColuna" + std::to_string(n));
    caption->Caption = column.caption;
    caption->Font = ReportFontOf(9, true);
    caption->Left = column.left;
    caption->Top = 80;
    caption->Width = column.width;
    caption->AutoSize = false;
    caption->Alignment = column.alignment;

    // Only the description gets a memo, named ppDBMemo1. The others are named ppDBText plus their
    // 1-based position, so the date column is ppDBText2.
    TppDBText* text = std::string(column.report_field) == "DESCRICAO_ERRO" ? detail->Add<TppDBMemo>("ppDBMemo1")
                                                                          : detail->Add<TppDBText>(
                                                                                std::string("ppDBText") +
                                                                                std::to_string(n));
    text->DataPipeline = &Q_Relatorio;
    text->DataField = column.report_field;
    text->Font = ReportFontOf(8, false);
    text->Left = column.left;
    text->Top = 2;
    text->Width = column.width;
    text->Height = 14;
    text->AutoSize = false;
    text->Alignment = column.alignment;
    PrintWhole(*text);
  }

  TppFooterBand* footer = Relatorio.FooterBand();
  footer->Height = 30;
  auto* line_footer = footer->Add<TppLine>("ppLine4");
  line_footer->Width = band_width;
  auto* system_name = footer->Add<TppLabel>("ppLabelSistema");
  system_name->Caption = "KELDO";
  system_name->Font = ReportFontOf(8, true);
  system_name->Top = 10;
  // Footer items in plain 8 points at top 10: the emission caption at 420, its date at 470, the
  // page caption at 640 and the page number at 672.
  AddFooterItem<TppLabel>(footer, "ppLabelEmissao", 420)->Caption = "Emissão:";
  AddFooterItem<TppSystemVariable>(footer, "ppSystemVariableData", 470)->VarType = vtDate;
  AddFooterItem<TppLabel>(footer, "ppLabelPagina", 640)->Caption = "Pag.:";
  AddFooterItem<TppSystemVariable>(footer, "ppSystemVariablePagina", 672)->VarType = vtPageNo;
}

void TF_ProcessarContabilizacaoInconsistencia::AfterConstruction() {
  Q_Inconsistencia->Open();
  TF_Single_Form5::AfterConstruction();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  // The company name is looked up from the current company's code, read as a float.
  sEmpresaContabil = CompanyNameByCode(CurrentCompany().AsFloat());
  // Both ends of the period are the same server date, so the header reads "d a d" for that one
  // day.
  sPeriodoContabil = DateToStr(ServerDate());
  sPeriodoContabil += " a " + DateToStr(ServerDate());
}

// Adds nothing; it only passes the event on to the base form.
void TF_ProcessarContabilizacaoInconsistencia::FormShow(TObject* Sender) { TF_Single_Form5::FormShow(Sender); }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TObject* Sender) {
  // The device is set to the printer before Print, so the button prints directly.
  Relatorio.DeviceType = "Printer";
  Relatorio.Print();
}

// Runs at each print, copying the values that FormCreate stored once.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(TObject* Sender) {
  pplbEmpresa->Caption = sEmpresaContabil;
  pplbPeriodo->Caption = sPeriodoContabil;
}

}  // namespace keldo
