#include "purchase_direct/U_Relatorio_Solicitacao_Material_Compra.h"

#include "framework/ReportPageParts.h"

namespace keldo {

namespace {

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
  QRGroup1->FooterBand = GroupFooterBand1;
  auto* total = GroupFooterBand1->Add<TQRLabel>("QRLabel_Total");
  total->Caption = "Total";
  total->Left = 730;
  total->Top = 2;
  total->Font.Bold = true;
  QRExpr1 = GroupFooterBand1->Add<TQRExpr>("QRExpr1");
  QRExpr1->Expression = "SUM(Q_Solicitacao.VALOR_UNITARIO)";
  QRExpr1->Mask = "#,###,###,##0.00";
  QRExpr1->ResetAfterPrint = true;
  QRExpr1->AutoSize = false;
  QRExpr1->Left = 800;
  QRExpr1->Top = 2;
  QRExpr1->Width = 110;
  QRExpr1->Alignment = TextAlign::Right;
  QRExpr1->Font.Bold = true;
  PrintWhole(*QRExpr1);

  SummaryBand1 = AddBand(rbSummary, "SummaryBand1");
  SummaryBand1->Height = 24;
  auto* grand = SummaryBand1->Add<TQRLabel>("QRLabel_TotalGeral");
  grand->Caption = "TOTAL GERAL";
  grand->Left = 690;
  grand->Top = 4;
  grand->Font.Bold = true;
  QRExpr2 = SummaryBand1->Add<TQRExpr>("QRExpr2");
  QRExpr2->Expression = "SUM(Q_Solicitacao.VALOR_UNITARIO)";
  QRExpr2->Mask = "#,###,###,##0.00;;0";
  QRExpr2->AutoSize = false;
  QRExpr2->Left = 800;
  QRExpr2->Top = 4;
  QRExpr2->Width = 110;
  QRExpr2->Alignment = TextAlign::Right;
  QRExpr2->Font.Bold = true;
  PrintWhole(*QRExpr2);
}

}  // namespace keldo
