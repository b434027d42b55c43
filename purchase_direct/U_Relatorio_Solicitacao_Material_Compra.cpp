/*
 * Builds a landscape report over the caller's dataset, with a column header band and a detail band
 * laid out from one column table. Rows are grouped per SOLICITANTE value, and each group's footer
 * holds that requester's total. A summary band ends the report with the grand total. The report
 * and every printable read the same binding, and the group expression and both sums name the
 * fields as Q_Solicitacao.X. A group breaks whenever the requester's value changes from one row to
 * the next, so rows of one requester that are not adjacent print as separate groups.
 */
#include "purchase_direct/U_Relatorio_Solicitacao_Material_Compra.h"

#include "framework/ReportPageParts.h"

namespace keldo {

namespace {

// One entry sets both the header label and the data text, with the same left, width and alignment,
// so each title stands over its column.
struct Column {
  const char* caption;
  const char* field;
  double left, width;
  TextAlign align;
  const char* mask;
};

// Left to right, as the column header band names them. The dates are
// dates and times: their columns hold "dd/mm/yyyy hh:nn:ss" at the detail's
// size.
constexpr Column kColumns[] = {
    {"Empresa", "CODIGO_EMPRESA", 0, 50, TextAlign::Right, ""},
    {"Data", "DATA", 60, 120, TextAlign::Left, ""},
    {"Solicitação", "NUMERO_SOLICITACAO", 190, 70, TextAlign::Right, ""},
    {"Código", "CODIGO_MATERIAL", 270, 60, TextAlign::Right, ""},
    {"Material", "MATERIAL", 340, 380, TextAlign::Left, ""},
    {"Qtde.", "QUANTIDADE", 730, 80, TextAlign::Right, ""},
    {"Valor", "VALOR_UNITARIO", 820, 90, TextAlign::Right, "###,##0.00"},
    {"Prazo de Entrega", "PRAZO_ENTREGA", 920, 120, TextAlign::Left, ""},
};

// Where the requester's name starts: past "Solicitante:" in its bold font.
constexpr double kRequesterLeft = 90;

// A total line of the band: its bold caption, then the bold sum of the
// values under the value column.
TQRExpr* AddTotal(TQRBand* band, const std::string& label_name, const std::string& caption, double caption_left,
                  double top, const std::string& name, const std::string& mask) {
  auto* label = band->Add<TQRLabel>(label_name);
  label->Caption = caption;
  label->Left = caption_left;
  label->Top = top;
  label->Font.Bold = true;
  auto* sum = band->Add<TQRExpr>(name);
  sum->Expression = "SUM(Q_Solicitacao.VALOR_UNITARIO)";
  sum->Mask = mask;
  sum->AutoSize = false;
  // The sum ends at 800 + 110 = 910, the right edge of the "Valor" column (820 + 90), so the
  // right-aligned totals line up under the values.
  sum->Left = 800;
  sum->Top = top;
  sum->Width = 110;
  sum->Alignment = TextAlign::Right;
  sum->Font.Bold = true;
  PrintWhole(*sum);
  return sum;
}

}  // namespace

TF_Relatorio_Solicitacao_Material_Compra::TF_Relatorio_Solicitacao_Material_Compra(TDataSet* Q_Solicitacao) {
  Name = "F_Relatorio_Solicitacao_Material_Compra";
  ReportTitle = "Solicitações de Compra ";
  QRLabel1->Caption = "Solicitações de Compra ";
  Page.Orientation = poLandscape;
  // One binding for all, so that every printable reads the report's own rows.
  const DataBinding rows = Q_Solicitacao ? DataBinding(Q_Solicitacao) : DataBinding();
  DataSet = rows;

  ColumnHeaderBand1 = AddBand(rbColumnHeader, "ColumnHeaderBand1");
  ColumnHeaderBand1->Height = 20;
  DetailBand1 = AddBand(rbDetail, "DetailBand1");
  DetailBand1->Height = 16;
  // The detail texts are named QRDBText1 to QRDBText8 in table order, and their titles are named
  // after their fields.
  int index = 1;
  for (const Column& c : kColumns) {
    auto* title = ColumnHeaderBand1->Add<TQRLabel>("QRLabel_" + std::string(c.field));
    title->Caption = c.caption;
    title->AutoSize = false;
    title->Left = c.left;
    title->Top = 2;
    title->Width = c.width;
    title->Alignment = c.align;
    title->Font.Bold = true;
    title->Font.Size = 8;
    auto* text = DetailBand1->Add<TQRDBText>("QRDBText" + std::to_string(index++));
    text->DataSet = rows;
    text->DataField = c.field;
    text->AutoSize = false;
    text->Left = c.left;
    text->Width = c.width;
    text->Alignment = c.align;
    text->Mask = c.mask;
    text->Font.Size = 8;
    PrintWhole(*text);
  }

  QRGroup1 = AddGroup("QRGroup1");
  // The group header prints "Solicitante:" and the name whenever this expression's value changes.
  QRGroup1->Expression = "Q_Solicitacao.SOLICITANTE";
  QRGroup1->Height = 20;
  auto* requester = QRGroup1->Add<TQRLabel>("QRLabel_Solicitante");
  requester->Caption = "Solicitante:";
  requester->Top = 3;
  requester->Font.Bold = true;
  QRDBText_SOLICITANTE = QRGroup1->Add<TQRDBText>("QRDBText_SOLICITANTE");
  QRDBText_SOLICITANTE->DataSet = rows;
  QRDBText_SOLICITANTE->DataField = "SOLICITANTE";
  QRDBText_SOLICITANTE->Left = kRequesterLeft;
  QRDBText_SOLICITANTE->Top = 3;
  QRDBText_SOLICITANTE->Font.Bold = true;

  GroupFooterBand1 = AddBand(rbGroupFooter, "GroupFooterBand1");
  GroupFooterBand1->Height = 20;
  // Linking the footer to the group makes it print at the end of each group.
  QRGroup1->FooterBand = GroupFooterBand1;
  QRExpr1 = AddTotal(GroupFooterBand1, "QRLabel_Total", "Total", 730, 2, "QRExpr1", "#,###,###,##0.00");
  // Resetting after print starts each requester's total at zero. QRExpr2 is never reset, so it
  // sums every row of the report.
  QRExpr1->ResetAfterPrint = true;

  SummaryBand1 = AddBand(rbSummary, "SummaryBand1");
  SummaryBand1->Height = 24;
  // The mask's third section formats zero, so a zero grand total prints as 0 rather than with
  // decimals.
  QRExpr2 = AddTotal(SummaryBand1, "QRLabel_TotalGeral", "TOTAL GERAL", 690, 4, "QRExpr2", "#,###,###,##0.00;;0");
}

}  // namespace keldo
