// The request summary. Its consumption figures come from the window's lists
// as they stood when the summary was asked for, one set per request, because
// no request stores them.
#include "purchase_direct/U_Relatorio_Solicitacao_Compra.h"

#include <cmath>

#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "framework/ReportPageParts.h"
#include "platform/db/Fields.h"
#include "platform/rtl/SysUtils.h"
#include "purchase_rules/RequestFieldRules.h"

namespace keldo {

namespace {

// Mask of the four consumption figures: thousands grouped and always two decimals. Where the
// locale groups with a comma and uses a point for decimals, 1234.5 prints as 1,234.50.
constexpr const char* kFigureMask = "###,##0.00";

// Builds the items of one band. Every item is added to `band` at font size 8, and every data text
// reads `data`, so all texts of the detail follow the same rows.
struct DetailLayout {
  TQRBand* band;
  DataBinding data;

  // Captions are bold unless `bold` is false. Figure passes false for its placeholders, whose
  // caption starts empty.
  TQRLabel* Label(const std::string& name, const std::string& caption, double left, double top,
                  bool bold = true) const {
    auto* label = band->Add<TQRLabel>(name);
    label->Caption = caption;
    label->Left = left;
    label->Top = top;
    label->Font.Size = 8;
    label->Font.Bold = bold;
    return label;
  }
  // Named after its field unless the field is shown twice.
  TQRDBText* Text(const std::string& field, double left, double top, double width,
                  TextAlign align = TextAlign::Left, const std::string& name = {}) const {
    // Without a name, DATA gives "QRDBText_DATA". The second DATA text in the lower block passes
    // "QRDBText_DATA_2", so the two texts of one field get different names.
    auto* text = band->Add<TQRDBText>(name.empty() ? "QRDBText_" + field : name);
    text->DataSet = data;
    text->DataField = field;
    text->Left = left;
    text->Top = top;
    text->Width = width;
    // With AutoSize off the given width holds, so a right-aligned number ends at left + width
    // whatever its length. ANO_SOLICITACAO ends at 566 + 40 = 606, just before the "/" at 610.
    text->AutoSize = false;
    text->Alignment = align;
    text->Font.Size = 8;
    PrintWhole(*text);
    return text;
  }
  // An unbound label, right-aligned within 70 units, so each figure ends 70 past its left.
  // DetailBand1BeforePrint writes its caption for each request.
  TQRLabel* Figure(const std::string& name, double left, double top) const {
    TQRLabel* label = Label(name, "", left, top, false);
    label->AutoSize = false;
    label->Width = 70;
    label->Alignment = TextAlign::Right;
    PrintWhole(*label);
    return label;
  }
};

// Codes are compared as the numbers they are stored as: no integer has to
// hold them.
std::pair<double, double> RequestKey(const Variant& ano, const Variant& numero) {
  // std::map orders the pairs by year first, then by number: year 1 number 900 sorts before year 2
  // number 1. The same request, read from the list and from Q_Relatorio, must convert to the same
  // two doubles to be found.
  return {ano.AsFloat(), numero.AsFloat()};
}

std::string FigureText(const Variant& value) {
  // A null figure prints an empty caption rather than 0.00, so a request with no figures shows
  // blanks.
  if (value.IsNull()) return {};
  return FormatFloat(kFigureMask, value.AsFloat());
}

}  // namespace

// Sets the name and title and builds Q_Relatorio with no restriction on request numbers. Then lays
// out one detail band, which prints once for each row of the query.
TF_Relatorio_Solicitacao_Compra::TF_Relatorio_Solicitacao_Compra() {
  Name = "F_Relatorio_Solicitacao_Compra";
  ReportTitle = "Solicitação de Compras";
  QRLabel1->Caption = "Solicitação de Compras";

  Q_Relatorio.SetName("Q_Relatorio");
  Q_Relatorio.SetDatabaseName(kDatabaseName);
  Q_Relatorio.SQL().Add("SELECT V.* ,");
  // Each row gets the company's name prefixed with its code in parentheses. TO_CHAR's '09' mask
  // makes a one-digit code show two digits.
  Q_Relatorio.SQL().Add("'('||TO_CHAR(E.CODIGO_EMPRESA,'09')||') '||E.RAZAO_SOCIAL RAZAO_SOCIAL");
  Q_Relatorio.SQL().Add("FROM KELDO_MAT.V_HISTORICO_CONSUMO_COMPRA V, KELDO_FIS.EMPRESA E");
  Q_Relatorio.SQL().Add("WHERE V.CODIGO_EMPRESA = E.CODIGO_EMPRESA");
  // The report's rows are Q_Relatorio's: the detail band prints once per row, in the order the
  // query returns them.
  DataSet = &Q_Relatorio;

  DetailBand1 = AddBand(rbDetail, "DetailBand1");
  DetailBand1->Height = 250;
  // d takes the report's binding, so every data text below reads Q_Relatorio.
  const DetailLayout d{DetailBand1, DataSet};

  d.Label("QRLabel5", "Empresa:", 0, 4);
  d.Text("RAZAO_SOCIAL", 60, 4, 420);
  d.Label("QRLabel6", "Solicitação", 500, 4);
  d.Text("ANO_SOLICITACAO", 566, 4, 40, TextAlign::Right);
  d.Label("QRLabel7", "/", 610, 4);
  d.Text("NUMERO_SOLICITACAO", 620, 4, 90);

  d.Label("QRLabel8", "Data:", 0, 22);
  d.Text("DATA", 60, 22, 120);
  d.Label("QRLabel9", "Data de Necessidade:", 300, 22);
  d.Text("PREVISAO_ENTREGA", 420, 22, 120);

  d.Label("QRLabel10", "Quantidade:", 0, 40);
  // Clear of its label's bold text, which reaches past 60.
  d.Text("QUANTIDADE", 66, 40, 90, TextAlign::Right)->Mask = "#########0.00";
  d.Text("CODIGO_UNIDADE_MEDIDA", 160, 40, 40);

  d.Label("QRLabel11", "Solicitante:", 0, 58);
  d.Text("SOLICITANTE", 60, 58, 420);

  d.Label("QRLabel12", "Material:", 0, 76);
  d.Text("CODIGO_MATERIAL", 60, 76, 60, TextAlign::Right);
  d.Text("MATERIAL", 130, 76, 580);

  d.Label("QRLabel13", "Família:", 0, 94);
  d.Text("FAMILIA", 60, 94, 280);
  d.Label("QRLabel14", "Grupo:", 360, 94);
  d.Text("GRUPO", 400, 94, 310);

  d.Label("QRLabel15", "ICMS Entrada:", 0, 112);
  d.Text("ICMS_ENTRADA", 80, 112, 60, TextAlign::Right);
  d.Label("QRLabel16", "IPI Entrada:", 180, 112);
  d.Text("IPI_ENTRADA", 250, 112, 60, TextAlign::Right);
  d.Label("QRLabel17", "ICMS Saída:", 360, 112);
  d.Text("ICMS_SAIDA", 430, 112, 60, TextAlign::Right);
  d.Label("QRLabel18", "IPI Saída:", 540, 112);
  d.Text("IPI_SAIDA", 600, 112, 60, TextAlign::Right);

  d.Label("QRLabel19", "Observação:", 0, 130);
  // The whole observation prints: the text stretches over its lines and
  // the items below move down with it.
  TQRDBText* observacao = d.Text("OBSERVACAO", 70, 130, 640);
  observacao->Height = 30;

  d.Label("QRLabel20", "Consumo nos últimos 3 meses", 0, 166);
  // QRRichText1 gets no content here. With AutoStretch off it keeps its size, spanning 200 to 710
  // across.
  QRRichText1 = DetailBand1->Add<TQRRichText>("QRRichText1");
  QRRichText1->Left = 200;
  QRRichText1->Top = 166;
  QRRichText1->Width = 510;
  QRRichText1->AutoStretch = false;
  d.Label("QRLabel21", "Média de Consumo:", 0, 184);
  // The four figure labels are kept as members because DetailBand1BeforePrint writes their
  // captions for each request.
  QRL_MEDIA_CONSUMO = d.Figure("QRL_MEDIA_CONSUMO", 100, 184);
  d.Label("QRLabel22", "Est. Mínimo:", 190, 184);
  QRL_ESTOQUE_MINIMO = d.Figure("QRL_ESTOQUE_MINIMO", 260, 184);
  d.Label("QRLabel23", "Qtd Estoque:", 350, 184);
  QRL_ESTOQUE_ATUAL = d.Figure("QRL_ESTOQUE_ATUAL", 420, 184);
  d.Label("QRLabel24", "Sugestão:", 510, 184);
  QRL_SUGESTAO_COMPRA = d.Figure("QRL_SUGESTAO_COMPRA", 570, 184);

  d.Label("QRLabel25", "Data", 0, 206);
  d.Label("QRLabel26", "Material", 130, 206);
  d.Label("QRLabel27", "Nome", 200, 206);
  d.Label("QRLabel28", "Quantidade", 640, 206);
  // The lower block repeats DATA, CODIGO_MATERIAL, MATERIAL and QUANTIDADE under their own
  // headings, each passing its own "_2" name.
  d.Text("DATA", 0, 224, 120, TextAlign::Left, "QRDBText_DATA_2");
  d.Text("CODIGO_MATERIAL", 130, 224, 60, TextAlign::Right, "QRDBText_CODIGO_MATERIAL_2");
  d.Text("MATERIAL", 200, 224, 420, TextAlign::Left, "QRDBText_MATERIAL_2");
  d.Text("QUANTIDADE", 630, 224, 80, TextAlign::Right, "QRDBText_QUANTIDADE_2")->Mask = "#########0.00";

  // Before each print of the detail band, the current Q_Relatorio row's figures are looked up and
  // written into the four labels.
  DetailBand1->BeforePrint = [this](TQRCustomBand* sender, bool& print) { DetailBand1BeforePrint(sender, print); };
}

void TF_Relatorio_Solicitacao_Compra::AddConsumptionFigures(const Variant& ano_solicitacao,
                                                            const Variant& numero_solicitacao,
                                                            const ConsumptionFigures& figures) {
  // A request without a year or a number is skipped, so no key is built from a null. A later call
  // for the same year and number replaces the earlier figures.
  if (ano_solicitacao.IsNull() || numero_solicitacao.IsNull()) return;
  figures_[RequestKey(ano_solicitacao, numero_solicitacao)] = figures;
}

void TF_Relatorio_Solicitacao_Compra::CollectConsumptionFigures(TDataSet* requests) {
  // A null or closed dataset adds nothing, and figures already added stay.
  if (!requests || !requests->Active()) return;
  // Each request's figures are its own stockroom's, read as the dialog and
  // the request list read them: the material list holds those of the
  // filter's stockroom (or of each material's own), which a stockroom typed
  // into the dialog is not. The list is read by record, never by moving its
  // cursor.
  TField* ano = requests->FindField("ANO_SOLICITACAO");
  TField* numero = requests->FindField("NUMERO_SOLICITACAO");
  TField* material = requests->FindField("CODIGO_MATERIAL");
  TField* stockroom = requests->FindField("CODIGO_ALMOXARIFADO");
  TField* company = requests->FindField("CODIGO_EMPRESA");
  TField* day = requests->FindField("DATA");
  TField* media = requests->FindField("MEDIA_CONSUMO");
  // Without the year or number columns no row could be keyed, so nothing is collected. The other
  // columns are optional and read as null when missing.
  if (!ano || !numero) return;
  const int count = requests->RecordCount();
  auto value = [&](int recno, TField* field) { return field ? requests->RecordValue(recno, *field) : Variant(); };
  for (int recno = 1; recno <= count; ++recno) {
    ConsumptionFigures figures;
    // The average is taken from the list as it stands. The other three figures stay null, and
    // print empty, for a row with no material code.
    figures.MEDIA_CONSUMO = value(recno, media);
    const Variant code = value(recno, material);
    if (!code.IsNull()) {
      const Variant date = value(recno, day);
      // A null stockroom, company, year, number or average goes in as 0 through VariantOrZero. A
      // row without a date is read as of today.
      const TRequestStockFigures own = ReadRequestStockFigures(
          code.AsFloat(), VariantOrZero(value(recno, stockroom)), VariantOrZero(value(recno, company)),
          date.IsNull() ? Date() : date.AsDateTime(), VariantOrZero(value(recno, ano)),
          VariantOrZero(value(recno, numero)), VariantOrZero(figures.MEDIA_CONSUMO));
      figures.ESTOQUE_MINIMO = own.estoque_minimo;
      figures.ESTOQUE_ATUAL = own.estoque_atual;
      figures.SUGESTAO_COMPRA = own.sugestao_compra;
    }
    // When two rows share a year and number, the later row's figures are kept.
    AddConsumptionFigures(value(recno, ano), value(recno, numero), figures);
  }
}

void TF_Relatorio_Solicitacao_Compra::DetailBand1BeforePrint(TQRCustomBand*, bool&) {
  // Figures start all null, so a request never handed in, or a closed query, prints four empty
  // captions.
  ConsumptionFigures figures;
  if (Q_Relatorio.Active()) {
    auto found = figures_.find(RequestKey(Q_Relatorio.FieldByName("ANO_SOLICITACAO").Value(),
                                          Q_Relatorio.FieldByName("NUMERO_SOLICITACAO").Value()));
    if (found != figures_.end()) figures = found->second;
  }
  QRL_MEDIA_CONSUMO->Caption = FigureText(figures.MEDIA_CONSUMO);
  QRL_ESTOQUE_MINIMO->Caption = FigureText(figures.ESTOQUE_MINIMO);
  QRL_ESTOQUE_ATUAL->Caption = FigureText(figures.ESTOQUE_ATUAL);
  QRL_SUGESTAO_COMPRA->Caption = FigureText(figures.SUGESTAO_COMPRA);
}

}  // namespace keldo
