// The direct library's reports print every value whole: a row holding the
// widest value each column's declared type can take prints each of them
// whole (on one line, or wrapped within its column), in the laid-out pages
// and in the PDF read back; none is cut at its box.
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/tests/support/PdfText.h"
#include "framework/tests/support/WholeValueCheck.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"
#include "purchase_direct/U_Relatorio_Solicitacao_Compra.h"
#include "purchase_direct/U_Relatorio_Solicitacao_Material_Compra.h"
#include "purchase_direct/tests/support/ReportsFixture.h"

namespace keldo {
namespace {

using namespace reports_fixture;

// A report's field and the stored column its values come from.
struct Source {
  const char* field;
  const char* table;  // as SQLite holds it
  const char* column;
};

class ReportValuesTest : public ReportsTest {
 protected:
  std::string Declared(const Source& s) {
    return std::get<std::string>(db->QueryValue(std::string("SELECT type FROM pragma_table_info('") + s.table +
                                                "') WHERE name = '" + s.column + "'"));
  }
  // One row over DUAL, each field the widest value of its column.
  void OpenWidestRow(TQuery& q, const std::vector<Source>& sources, const std::string& extra = {}) {
    std::string select = "SELECT ";
    for (const Source& s : sources) {
      select += testing::WidestLiteral(Declared(s)) + " " + s.field + ", ";
    }
    select += extra.empty() ? "NULL NADA" : extra;
    q.SQL().Clear();
    q.SQL().Add(select);
    q.SQL().Add("FROM DUAL");
    q.Open();
  }
  // Prints to a PDF of its own and reads it back.
  std::string PrintedText(BandReport& report, const std::string& name) {
    const std::string pdf = printer_dir + "/" + name + ".pdf";
    EXPECT_TRUE(report.SaveToPDF(pdf));
    const std::string text = testing::PdfText(pdf);
    EXPECT_FALSE(text.empty());
    return text;
  }
};

TEST_F(ReportValuesTest, TheSummaryPrintsTheWidestValuesWhole) {
  const std::vector<Source> sources = {
      {"ANO_SOLICITACAO", "KELDO_MAT__SOLICITACAO_COMPRA", "ANO_SOLICITACAO"},
      {"NUMERO_SOLICITACAO", "KELDO_MAT__SOLICITACAO_COMPRA", "NUMERO_SOLICITACAO"},
      {"DATA", "KELDO_MAT__SOLICITACAO_COMPRA", "DATA"},
      {"PREVISAO_ENTREGA", "KELDO_MAT__SOLICITACAO_COMPRA", "PREVISAO_ENTREGA"},
      {"QUANTIDADE", "KELDO_MAT__SOLICITACAO_COMPRA", "QUANTIDADE"},
      {"CODIGO_UNIDADE_MEDIDA", "KELDO_MAT__SOLICITACAO_COMPRA", "CODIGO_UNIDADE_MEDIDA"},
      {"OBSERVACAO", "KELDO_MAT__SOLICITACAO_COMPRA", "OBSERVACAO"},
      {"SOLICITANTE", "KELDO_RH__FUNCIONARIO", "NOME"},
      {"CODIGO_MATERIAL", "KELDO_MAT__MATERIAL", "CODIGO_MATERIAL"},
      {"MATERIAL", "KELDO_MAT__MATERIAL", "NOME"},
      {"FAMILIA", "KELDO_MAT__FAMILIA", "NOME"},
      {"GRUPO", "KELDO_MAT__GRUPO", "NOME"},
      {"ICMS_ENTRADA", "KELDO_MAT__MATERIAL", "ICMS_ENTRADA"},
      {"IPI_ENTRADA", "KELDO_MAT__MATERIAL", "IPI_ENTRADA"},
      {"ICMS_SAIDA", "KELDO_MAT__MATERIAL", "ICMS_SAIDA"},
      {"IPI_SAIDA", "KELDO_MAT__MATERIAL", "IPI_SAIDA"},
  };
  // The company as the summary's statement writes it: its code, then its name.
  const std::string company =
      "'( 99) ' || " + testing::WidestLiteral(Declared({"", "KELDO_FIS__EMPRESA", "RAZAO_SOCIAL"})) + " RAZAO_SOCIAL";
  TF_Relatorio_Solicitacao_Compra report;
  OpenWidestRow(report.Q_Relatorio, sources, company);
  // The figures are quantities of the material's stock.
  const Source figure_source{"", "KELDO_MAT__ESTOQUE", "ESTOQUE_MINIMO"};
  const double figure = testing::WidestNumber(Declared(figure_source));
  const Variant widest_figure(figure);
  report.AddConsumptionFigures(report.Q_Relatorio.FieldByName("ANO_SOLICITACAO").Value(),
                               report.Q_Relatorio.FieldByName("NUMERO_SOLICITACAO").Value(),
                               {widest_figure, widest_figure, widest_figure, widest_figure});
  const std::string pdf = PrintedText(report, "resumo");
  EXPECT_EQ(testing::ExpectDataTextsPrintWhole(report.Prepared(), *report.DetailBand1, report.Q_Relatorio, pdf), 21);
  for (const TQRLabel* label : {report.QRL_MEDIA_CONSUMO, report.QRL_ESTOQUE_MINIMO, report.QRL_ESTOQUE_ATUAL,
                                report.QRL_SUGESTAO_COMPRA}) {
    SCOPED_TRACE(label->Name);
    EXPECT_EQ(testing::DrawnText(report.Prepared(), *label), FormatFloat("###,##0.00", figure));
    testing::ExpectNumbersPrintWhole(report.Prepared(), *label, FormatFloat("###,##0.00", figure), pdf);
  }
}

TEST_F(ReportValuesTest, TheMaterialReportPrintsTheWidestValuesAndTotalsWhole) {
  const std::vector<Source> sources = {
      {"CODIGO_EMPRESA", "KELDO_MAT__SOLICITACAO_COMPRA", "CODIGO_EMPRESA"},
      {"DATA", "KELDO_MAT__SOLICITACAO_COMPRA", "DATA"},
      {"NUMERO_SOLICITACAO", "KELDO_MAT__SOLICITACAO_COMPRA", "NUMERO_SOLICITACAO"},
      {"CODIGO_MATERIAL", "KELDO_MAT__MATERIAL", "CODIGO_MATERIAL"},
      {"MATERIAL", "KELDO_MAT__MATERIAL", "NOME"},
      {"QUANTIDADE", "KELDO_MAT__SOLICITACAO_COMPRA", "QUANTIDADE"},
      // The statement's cost times quantity: as large as the quantity.
      {"VALOR_UNITARIO", "KELDO_MAT__SOLICITACAO_COMPRA", "QUANTIDADE"},
      {"PRAZO_ENTREGA", "KELDO_MAT__SOLICITACAO_COMPRA", "PREVISAO_ENTREGA"},
      {"SOLICITANTE", "KELDO_RH__FUNCIONARIO", "NOME"},
  };
  TQuery q;
  q.SetName("Q_Solicitacao");
  q.SetDatabaseName("Data_Base");
  OpenWidestRow(q, sources);
  TF_Relatorio_Solicitacao_Material_Compra report(&q);
  const std::string pdf = PrintedText(report, "materiais");
  EXPECT_EQ(testing::ExpectDataTextsPrintWhole(report.Prepared(), *report.DetailBand1, q, pdf), 8);
  EXPECT_EQ(testing::ExpectDataTextsPrintWhole(report.Prepared(), *report.QRGroup1, q, pdf), 1);
  const double value = q.FieldByName("VALOR_UNITARIO").AsFloat();
  EXPECT_EQ(testing::DrawnText(report.Prepared(), *report.QRExpr1), FormatFloat("#,###,###,##0.00", value));
  EXPECT_EQ(testing::DrawnText(report.Prepared(), *report.QRExpr2), FormatFloat("#,###,###,##0.00;;0", value));
  testing::ExpectNumbersPrintWhole(report.Prepared(), *report.QRExpr1, FormatFloat("#,###,###,##0.00", value), pdf);
  testing::ExpectNumbersPrintWhole(report.Prepared(), *report.QRExpr2, FormatFloat("#,###,###,##0.00;;0", value),
                                   pdf);
}

}  // namespace
}  // namespace keldo
