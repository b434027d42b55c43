#include "framework/U_Listagem5.h"

#include <algorithm>
#include <cmath>

#include "framework/ReportPageParts.h"
#include "platform/report/TextMetrics.h"

namespace keldo {

namespace {
// What the footer's date and page-number items move by when the page turns
// landscape: the widening of the band.
constexpr double kLandscapeShift = 328;
}  // namespace

TF_Listagem5::TF_Listagem5() {
  Name = "F_Listagem5";
  QRBand2->Height = 66;
  QRLabel1->Top = 40;
  QRImage1->Height = 61;
  QRShape2->Enabled = false;
  ShapeRodape->Enabled = false;
  QRBand4->Frame.DrawTop = true;

  ColumnHeaderBand1 = AddBand(rbColumnHeader, "ColumnHeaderBand1");
  ColumnHeaderBand1->Height = 20;
  ColumnHeaderBand1->Color = report_color::Silver;
  DetailBand1 = AddBand(rbDetail, "DetailBand1");
  DetailBand1->Height = 17;
  DetailBand1->Color = report_color::White;
}

bool ListagemRightAligned(TFieldType type, TListagemGrid kind) {
  switch (type) {
    case ftInteger:
    case ftFloat:
      return true;
    case ftString:
    case ftDateTime:
      return kind != TListagemGrid::DBGrid;
    default:
      return false;
  }
}

void TF_Listagem5::AddColumn(const TListagemColumn& column, TField* field, TListagemGrid kind) {
  const bool right = field && ListagemRightAligned(field->DataType(), kind);
  const TextAlign alignment = right ? TextAlign::Right : TextAlign::Left;
  auto* label = ColumnHeaderBand1->AddPrintable<TQRLabel>();
  label->AutoSize = false;
  label->Caption = column.Caption;
  label->Font.Bold = true;
  label->Alignment = alignment;
  label->Transparent = true;
  // A hidden DB-grid column reports no width. A column narrower than its
  // title is as wide as the title, so that the title prints whole.
  const bool hidden = kind == TListagemGrid::DBGrid && !column.Visible;
  const double title = std::ceil(TextWidth(MetricsFor(label->Font), column.Caption) - 1e-6);
  const double width = hidden ? 0 : std::max<double>(column.Width, title);
  label->Width = width;

  auto* text = DetailBand1->Add<TQRDBText>();
  text->DataSet = DataSet;
  text->DataField = column.FieldName;
  text->AutoSize = false;
  text->Left = label->Left;
  text->Width = width;
  text->Alignment = alignment;
  // As wide as the grid shows it, which a value may outgrow: it wraps.
  PrintWhole(*text);

  if (text->Left + text->Width > DetailBand1->Width() && Page.Orientation == poPortrait) {
    Page.Orientation = poLandscape;
    for (TQRPrintable* item : {static_cast<TQRPrintable*>(QRLabel5), static_cast<TQRPrintable*>(QRSysData1),
                               static_cast<TQRPrintable*>(QRLabel6), static_cast<TQRPrintable*>(QRSysData2)}) {
      item->Left += kLandscapeShift;
    }
  }
  if (text->Left + text->Width > DetailBand1->Width()) {
    label->Free();
    text->Free();
  }
}

void TF_Listagem5::CriaRelatorio(const TListagemSource& Grid) {
  if (!Grid.DataSet) return;
  DataSet = Grid.DataSet;
  for (const TListagemColumn& column : Grid.Columns) {
    if (Grid.Kind == TListagemGrid::BandedTableView && !column.Visible) continue;
    AddColumn(column, Grid.DataSet->FindField(column.FieldName), Grid.Kind);
  }
}

}  // namespace keldo

namespace keldo {

void TF_Listagem5::CriaRelatorio(TDBGrid* Grid) { CriaRelatorio(ListagemSourceOf(Grid)); }
void TF_Listagem5::CriaRelatorio(TcxGridDBTableView* cxGridTV) { CriaRelatorio(ListagemSourceOf(cxGridTV)); }
void TF_Listagem5::CriaRelatorio(TcxGridDBBandedTableView* cxGridBDTV) {
  CriaRelatorio(ListagemSourceOf(cxGridBDTV));
}

}  // namespace keldo
