// Reports over datasets of the dataset layer, on a memory database.
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PipelineReport.h"
#include "platform/report/QuickRep.h"
#include "platform/report/tests/ReportFixtures.h"

namespace keldo {
namespace {

// Each test gets a fresh in-memory SQLite database holding three SOLICITACAO rows, two for ANA and
// one for BRUNO, and the query Q_Solicitacao opened over them, sorted by requester and then date.
class DataSetReport : public ::testing::Test {
 protected:
  void SetUp() override {
    connection = SqliteConnection::Open(":memory:");
    // The query below names the same DatabaseName, Data_Base, as this database.
    database.SetName("Database1");
    database.SetDatabaseName("Data_Base");
    database.SetHandle(connection->Handle());
    connection->Execute("CREATE TABLE SOLICITACAO (SOLICITANTE VARCHAR2(40), VALOR_UNITARIO NUMBER(12,2), DATA DATE)");
    for (const char* row : {"'ANA', 10, TO_DATE('05/03/2024')", "'ANA', 2.5, TO_DATE('06/03/2024')",
                            "'BRUNO', 7, TO_DATE('07/03/2024')"}) {
      connection->Execute(std::string("INSERT INTO SOLICITACAO VALUES (") + row + ")");
    }
    q.SetName("Q_Solicitacao");
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT SOLICITANTE, VALOR_UNITARIO, DATA FROM SOLICITACAO ORDER BY SOLICITANTE, DATA");
    q.Open();
  }

  std::unique_ptr<SqliteConnection> connection;
  TDatabase database;
  TQuery q;
};

// The group breaks on requester, and the footer's SUM resets after each print. So ANA's total is
// 10 + 2.5 = 12,50 and BRUNO's is 7,00, not a running 19,50. The date column prints through its
// mask.
TEST_F(DataSetReport, GroupsAndTotalsOverAQuery) {
  TQuickRep rep;
  rep.DataSet = &q;
  TQRGroup* group = rep.AddGroup("QRGroup1");
  group->Expression = "Q_Solicitacao.SOLICITANTE";
  test::AddBound<TQRDBText>(group, "SOLICITANTE", q, "SOLICITANTE");
  TQRBand* detail = rep.AddBand(rbDetail);
  auto* date = test::AddBound<TQRDBText>(detail, "DATA", q, "DATA");
  date->Mask = "dd/mm/yyyy";
  TQRBand* footer = rep.AddBand(rbGroupFooter);
  group->FooterBand = footer;
  auto* total = footer->Add<TQRExpr>("Total");
  total->Expression = "SUM(Q_Solicitacao.VALOR_UNITARIO)";
  total->Mask = "#,##0.00";
  total->ResetAfterPrint = true;
  ASSERT_TRUE(rep.Prepare());
  EXPECT_EQ(test::AllTexts(rep.Prepared()),
            (std::vector<std::string>{"ANA", "05/03/2024", "06/03/2024", "12,50", "BRUNO", "07/03/2024", "7,00"}));
}

// A pipeline reads the query through a TDataSource and prints one memo per row. Once the query is
// closed and PrintIfEmpty is off, Prepare yields no pages.
TEST_F(DataSetReport, PipelineOverADataSourceAndAClosedDataSet) {
  TDataSource source(&q);
  TppDBPipeline pipeline;
  pipeline.DataSource = &source;
  TppReport rep;
  rep.DataPipeline = &pipeline;
  auto* memo = rep.DetailBand()->Add<TppDBMemo>("SOLICITANTE");
  memo->DataPipeline = &pipeline;
  memo->DataField = "SOLICITANTE";
  rep.Prepare();
  EXPECT_EQ(test::AllTexts(rep.Prepared()), (std::vector<std::string>{"ANA", "ANA", "BRUNO"}));
  q.Close();
  rep.PrintIfEmpty = false;
  rep.Prepare();
  EXPECT_EQ(rep.PageCount(), 0);
}

// Two bindings over one dataset compare equal. Field lookup ignores case ("data" finds DATA), and
// the DATE column reports the DateTime kind.
TEST_F(DataSetReport, BindingsOfOneDataSetCompareEqual) {
  DataBinding a(&q), b(&q);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a->Name(), "Q_Solicitacao");
  EXPECT_EQ(a->Kind(a->FieldIndex("data")), FieldKind::DateTime);
}

}  // namespace
}  // namespace keldo
