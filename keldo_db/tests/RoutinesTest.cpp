// The stock, consumption, cost, request and order figures, computed from a
// small ledger whose answers were worked out by hand (docs/keldo-db.md has
// the formulas). Material 100; company 1 owns stockrooms 11 and 12, company 2
// stockroom 21. The base date is 15/03/2024 12:00.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "keldo_db/DayNumber.h"
#include "keldo_db/KeldoDatabase.h"
#include "keldo_db/tests/TestSupport.h"
#include "platform/db/sqlite/Connection.h"

namespace keldo {
namespace {

using testing::ErrorOf;
using testing::Number;

// Converts a civil date and time to its day number from daynum::FromCivil, as decimal text ready
// to splice into SQL; hour and minute default to midnight.
std::string Day(int y, int m, int d, int hour = 0, int minute = 0) {
  return std::to_string(daynum::FromCivil({y, m, d, hour, minute, 0}));
}

class Figures : public ::testing::Test {
 protected:
  // Each test gets a fresh in-memory database, so figures never carry over between tests. Material
  // 200 gets no movements here, which is what makes it the zero case.
  void SetUp() override {
    db_ = KeldoDatabase::OpenMemory();
    db_->Exec(
        "INSERT INTO KELDO_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'UM'), (2, 'DOIS');"
        "INSERT INTO KELDO_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (11, 'A', 1), (12, 'B', 1), (21, 'C', 2);"
        "INSERT INTO KELDO_MAT__FAMILIA VALUES (1, 'F');"
        "INSERT INTO KELDO_MAT__GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (1, 1, 'G');"
        "INSERT INTO KELDO_MAT__MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (100, 'M', 1, 1), (200, 'N', 1, 1);");
    // The counter is shared by every move call, so the ledger rows get IDs 1 to 11; the decimal
    // test adds its rows as 100 and 101 to stay clear of them.
    int id = 0;
    // Inserts one movement of material 100. The stock figures show that "E" rows add and "S" rows
    // subtract: stockroom 11 at the base date is 100 - 10 - 20 - 15 - 4 - 7 = 44.
    auto move = [&](int company, int room, const std::string& date, const char* kind, double qty, double value) {
      db_->Exec("INSERT INTO KELDO_MAT__CONTA_CORRENTE_ESTOQUE (ID_CONTA_CORRENTE_ESTOQUE, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,"
                " CODIGO_MATERIAL, DATA_SALDO, TIPO_MOVIMENTO, QUANTIDADE, VALOR) VALUES (" +
                std::to_string(++id) + ", " + std::to_string(company) + ", " + std::to_string(room) + ", 100, " + date +
                ", '" + kind + "', " + std::to_string(qty) + ", " + std::to_string(value) + ")");
    };
    move(1, 11, Day(2023, 11, 20, 8), "E", 100, 1000);
    move(1, 11, Day(2023, 12, 5, 10), "S", 10, 100);
    move(1, 11, Day(2024, 1, 10, 9), "S", 20, 200);
    move(1, 12, Day(2024, 1, 31, 23, 30), "S", 5, 50);
    move(1, 12, Day(2024, 2, 1), "E", 50, 600);
    move(2, 21, Day(2024, 2, 1, 14), "E", 30, 300);
    move(1, 11, Day(2024, 2, 14, 11), "S", 15, 150);
    move(2, 21, Day(2024, 2, 29, 16), "S", 6, 60);
    move(1, 11, Day(2024, 3, 1, 7), "S", 4, 40);
    // 10:00 on the base day falls before base_ (12:00) and counts, while the row below does not;
    // at 14/03 stockroom 11 stands at 44 + 7 = 51.
    move(1, 11, Day(2024, 3, 15, 10), "S", 7, 70);
    move(1, 11, Day(2024, 3, 16, 8), "S", 3, 30);  // after the base date

    auto order = [&](int number, int company, const std::string& date, double qty, double received, double price,
                     const char* state) {
      // Inserts positionally: year 2024, number, company, material 100, date, quantity, received,
      // price, state. Order 2024/1 is the one request 5's process points at.
      db_->Exec("INSERT INTO KELDO_MAT__ORDEM_COMPRA VALUES (2024, " + std::to_string(number) + ", " + std::to_string(company) +
                ", 100, " + date + ", " + std::to_string(qty) + ", " + std::to_string(received) + ", " +
                std::to_string(price) + ", '" + state + "')");
    };
    order(1, 1, Day(2024, 1, 5), 40, 40, 9.5, "E");
    order(2, 1, Day(2024, 3, 10), 30, 10, 11.25, "A");
    order(3, 2, Day(2024, 3, 12), 15, 0, 12, "A");
    order(4, 1, Day(2024, 3, 14), 99, 0, 99, "C");   // cancelled
    // Order 5's pending quantity counts as zero, not -2: company 1 pends 30 - 10 = 20 from order
    // 2, company 2 pends 15, and the total is 35.
    order(5, 1, Day(2024, 3, 20), 10, 12, 13, "A");  // over-received, and after the base date

    // The optional extra columns and values carry their own leading comma, so most requests leave
    // them empty.
    auto request = [&](int number, int company, int room, const std::string& date, double qty, const char* approved,
                       const std::string& extra_columns = "", const std::string& extra_values = "") {
      db_->Exec("INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA,"
                " CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, DATA, QUANTIDADE, APROVADO" + extra_columns + ") VALUES (2024, " +
                std::to_string(number) + ", " + std::to_string(company) + ", " + std::to_string(room) + ", 100, " + date +
                ", " + std::to_string(qty) + ", '" + approved + "'" + extra_values + ")");
    };
    request(1, 1, 11, Day(2024, 3, 1, 9), 8, "S");
    request(2, 1, 11, Day(2024, 3, 15, 9), 5, "P");
    request(3, 1, 11, Day(2024, 3, 2), 100, "N");
    request(4, 1, 12, Day(2024, 3, 3), 7, "S");
    request(5, 1, 11, Day(2024, 3, 4), 50, "S", ", ANO_PROCESSO, NUMERO_PROCESSO", ", 2024, 1");    // bought
    request(6, 1, 11, Day(2024, 3, 5), 3, "S", ", ANO_PROCESSO, NUMERO_PROCESSO", ", 2024, 777");  // in purchase
    request(7, 1, 11, Day(2024, 3, 6), 60, "S", ", ID_ITEM_COMPRA", ", 9");
    request(8, 1, 11, Day(2024, 3, 7), 70, "S", ", DATA_BAIXA", ", " + Day(2024, 3, 8));
    request(9, 2, 21, Day(2024, 3, 8), 4, "S");
    request(10, 1, 11, Day(2024, 3, 16), 90, "S");
  }

  // Prepends SELECT so each figure is evaluated as a one-column query on the shared database.
  std::optional<double> Eval(const std::string& expression) { return Number(*db_, "SELECT " + expression); }

  // Each call gives its figure (none, for NULL).
  struct Call {
    std::string call;
    std::optional<double> expected;
  };
  void ExpectFigures(const std::vector<Call>& calls) {
    // The comparison is exact on std::optional<double>, so only figures that are exact in binary
    // floating point belong here; quotients go through the near comparison instead.
    for (const Call& c : calls) EXPECT_EQ(Eval(c.call), c.expected) << c.call;
  }

  std::unique_ptr<KeldoDatabase> db_;
  // Midday, so movements earlier on 15/03 are inside the figures and those of 16/03 are outside
  // them.
  const std::string base_ = Day(2024, 3, 15, 12);
};

TEST_F(Figures, StockIsTheBalanceAtTheEndOfTheDay) {
  // Company 1 holds 44 + 45 = 89 and company 2 holds 30 - 6 = 24; stockroom 0, company 0 and NULL
  // all give the total 113.
  ExpectFigures({
      {"KELDO_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(100, 11, " + base_ + ")", 44},
      {"KELDO_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(100, 12, " + base_ + ")", 45},
      {"KELDO_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(100, 0, " + base_ + ")", 113},
      {"KELDO_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(100, 11, " + Day(2024, 3, 14) + ")", 51},
      {"KELDO_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(100, 11, " + Day(2023, 11, 19) + ")", 0},
      {"KELDO_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(200, 11, " + base_ + ")", 0},
      {"KELDO_MAT__ESTOQUE_ATUAL(100, " + base_ + ", 1)", 89},
      {"KELDO_MAT__ESTOQUE_ATUAL(100, " + base_ + ", 2)", 24},
      {"KELDO_MAT__ESTOQUE_ATUAL(100, " + base_ + ", 0)", 113},
      {"KELDO_MAT__ESTOQUE_ATUAL(100, " + base_ + ", NULL)", 113},
  });
}

TEST_F(Figures, ExitsAndEntriesCountWholeDays) {
  // With 'AT' the accumulated figure is the exits of the date's own month up to it, here 4 + 7 =
  // 11 in stockroom 11. With 'AN' it is the whole previous month: February's 15 + 6 = 21, or
  // January's 5 in stockroom 12.
  ExpectFigures({
      // This month up to now, as the request editor asks.
      {"KELDO_MAT__SAIDAS(100, " + Day(2024, 3, 1) + ", " + base_ + ", 1)", 11},
      // The whole previous month, LAST_DAY keeping the time of day.
      {"KELDO_MAT__SAIDAS(100, " + Day(2024, 2, 1) + ", " + Day(2024, 2, 29, 12) + ", 1)", 15},
      {"KELDO_MAT__SAIDAS(100, " + Day(2024, 2, 1) + ", " + Day(2024, 2, 29, 12) + ", 0)", 21},
      // An exit at 23:30 on the last day of January counts for January.
      {"KELDO_MAT__SAIDAS(100, " + Day(2024, 1, 1) + ", " + Day(2024, 1, 31) + ", 1)", 25},
      {"KELDO_MAT__ENTRADAS(100, " + Day(2024, 2, 1) + ", " + Day(2024, 2, 29) + ", 1)", 50},
      {"KELDO_MAT__ENTRADAS(100, " + Day(2024, 2, 1) + ", " + Day(2024, 2, 29) + ", 0)", 80},
      {"KELDO_MAT__ENTRADAS(100, " + Day(2024, 2, 2) + ", " + Day(2024, 2, 1) + ", 0)", 0},
      {"KELDO_MAT__CONSUMO_ACUMULADO(11, 100, " + base_ + ", 'AT')", 11},
      {"KELDO_MAT__CONSUMO_ACUMULADO(0, 100, " + base_ + ", 'AN')", 21},
      {"KELDO_MAT__CONSUMO_ACUMULADO(12, 100, " + Day(2024, 2, 10) + ", 'AN')", 5},
  });
}

// These cases use a tolerance because quotients such as 57/12 have no exact double.
TEST_F(Figures, AveragesDivideTheirWindows) {
  struct Case {
    std::string call;
    double expected;
  } cases[] = {
      // 12 weeks ending on the base day: 23/12/2023 to 15/03/2024 = 57 exits.
      {"KELDO_MAT__CONSUMO_MEDIO(100, " + base_ + ")", 57.0 / 12},
      // December, January and February of the company.
      {"KELDO_MAT__PKG_SOLICITACAO_COMPRA__CONSUMO_MEDIO_TRIMESTRE(100, " + base_ + ", 1)", 50.0 / 3},
      {"KELDO_MAT__PKG_SOLICITACAO_COMPRA__CONSUMO_MEDIO_TRIMESTRE(100, " + base_ + ", 0)", 56.0 / 3},
      // January to March over three months: 25 + 21 + 14.
      {"KELDO_MAT__CONSUMO_MEDIO_PERIODO_MES(100, " + Day(2024, 1, 1) + ", " + Day(2024, 3, 31) + ", 3)", 20},
      // Daily average of February.
      {"KELDO_MAT__CONSUMO_MEDIO_PERIODO(100, " + Day(2024, 2, 1) + ", " + Day(2024, 2, 29) + ", 1)", 15.0 / 29},
      {"KELDO_MAT__CONSUMO_MEDIO_PERIODO(100, " + base_ + ", " + base_ + ", 1)", 7},
      // Entry value over entry quantity up to the day.
      {"KELDO_MAT__CUSTO_MEDIO(100, " + base_ + ", 1)", 1600.0 / 150},
      {"KELDO_MAT__CUSTO_MEDIO(100, " + base_ + ", 0)", 1900.0 / 180},
      {"KELDO_MAT__CUSTO_MEDIO(100, " + Day(2024, 1, 31) + ", 1)", 10},
  };
  for (const auto& c : cases) {
    const auto value = Eval(c.call);
    ASSERT_TRUE(value) << c.call;
    EXPECT_NEAR(*value, c.expected, 1e-9) << c.call;
  }
}

// The last price skips cancelled order 4 of 14/03, so the base date gives order 2's 11.25. Before
// any order the answer is NULL, not zero.
TEST_F(Figures, OrdersGivePendingQuantitiesAndTheLastPrice) {
  ExpectFigures({
      {"KELDO_MAT__PKG_ORDEM_COMPRA__QUANTIDADE_PENDENTE(100)", 35},
      {"KELDO_MAT__PKG_ORDEM_COMPRA__QUANTIDADE_PENDENTE(100, 1)", 20},
      {"KELDO_MAT__PKG_ORDEM_COMPRA__QUANTIDADE_PENDENTE(100, 2)", 15},
      {"KELDO_MAT__PKG_ORDEM_COMPRA__QUANTIDADE_PENDENTE(200, 1)", 0},
      {"KELDO_MAT__PKG_SOLICITACAO_COMPRA__VALOR_ULTIMA_COMPRA(100, " + base_ + ", 1)", 11.25},
      {"KELDO_MAT__PKG_SOLICITACAO_COMPRA__VALOR_ULTIMA_COMPRA(100, " + Day(2024, 3, 9) + ", 1)", 9.5},
      {"KELDO_MAT__PKG_SOLICITACAO_COMPRA__VALOR_ULTIMA_COMPRA(100, " + base_ + ", 2)", 12},
      {"KELDO_MAT__PKG_SOLICITACAO_COMPRA__VALOR_ULTIMA_COMPRA(100, " + Day(2024, 1, 1) + ", 1)", std::nullopt},
  });
}

TEST_F(Figures, OpenRequestsLeaveOutTheEditedDecidedAndBoughtOnes) {
  // The last two arguments name a request year and number to leave out; 0, 0 and NULL, NULL leave
  // none out.
  const std::string call = "KELDO_MAT__PKG_SOLICITACAO_COMPRA__QUANTIDADE_SOLICITACAO(100, ";
  struct Case {
    std::string args;
    double expected;
  } cases[] = {
      {"11, 1, " + base_ + ", 0, 0)", 16},     // 1, 2 and 6: waiting, approved, in purchase without an order
      {"11, 1, " + base_ + ", 2024, 2)", 11},  // the request being edited is left out
      {"0, 1, " + base_ + ", 0, 0)", 23},      // every stockroom: 4 too
      {"0, 0, " + base_ + ", NULL, NULL)", 27},  // every company: 9 too
      {"11, 1, " + Day(2024, 3, 14) + ", 0, 0)", 11},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(call + c.args), c.expected) << c.args;
}

// Figures are Oracle's NUMBER: differences and sums exact, a quotient to 34
// digits, which the statement computing on with it receives (as Oracle's
// 38): 600577.25 / 2450 * 21 is 5147.80499..., rounded 5147.80 (doubles
// gave 5147.8050000000003, rounded 5147.81).
TEST_F(Figures, FiguresAreDecimalToTheirLastDigits) {
  // For material 200 in stockroom 21, the entries make (300000 + 300577.25) / (1200 + 1250) =
  // 600577.25 / 2450. Order 6 leaves 10.3 - 10.1 = 0.2 pending, which doubles would give as
  // 0.20000000000000107.
  db_->Exec("INSERT INTO KELDO_MAT__CONTA_CORRENTE_ESTOQUE (ID_CONTA_CORRENTE_ESTOQUE, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,"
            " CODIGO_MATERIAL, DATA_SALDO, TIPO_MOVIMENTO, QUANTIDADE, VALOR) VALUES"
            " (100, 2, 21, 200, " + Day(2024, 1, 2) + ", 'E', 1200, 300000),"
            " (101, 2, 21, 200, " + Day(2024, 1, 3) + ", 'E', 1250, 300577.25);"
            "INSERT INTO KELDO_MAT__ORDEM_COMPRA VALUES (2024, 6, 1, 200, " + Day(2024, 3, 1) + ", 10.3, 10.1, 1, 'A')");
  EXPECT_EQ(Eval("KELDO_MAT__PKG_ORDEM_COMPRA__QUANTIDADE_PENDENTE(200)"), 0.2);
  // Adopting the database's handle allows an Oracle-style statement with DUAL, schema-qualified
  // routines and a named parameter.
  auto connection = SqliteConnection::Adopt(db_->Handle());
  auto statement = connection->Prepare(
      "SELECT ROUND(KELDO_MAT.CUSTO_MEDIO(200, :DIA, 2) * 21, 2) X, TO_CHAR(KELDO_MAT.CUSTO_MEDIO(200, :DIA, 2)) Y,"
      "       ROUND(NVL(KELDO_MAT.CUSTO_MEDIO(200, :DIA, 2), 0) * 21, 2) Z FROM DUAL");
  // The three uses of :DIA share one name, so a single bind of the base day number serves all of
  // them.
  statement->BindReal(0, std::stod(base_));
  ASSERT_TRUE(statement->Step());
  // 245.13357... * 21 = 5147.80499... rounds down to 5147.80, including through NVL.
  EXPECT_EQ(statement->ColumnReal(0), 5147.8);
  EXPECT_EQ(statement->ColumnText(1), "245.1335714285714285714285714285714");
  EXPECT_EQ(statement->ColumnReal(2), 5147.8);
}

TEST_F(Figures, NullArgumentsAndBadPeriodsAreAnswered) {
  // A NULL argument gives NULL rather than zero or an error.
  EXPECT_EQ(Eval("KELDO_MAT__SAIDAS(NULL, 1, 2, 1)"), std::nullopt);
  EXPECT_EQ(Eval("KELDO_MAT__ESTOQUE_ATUAL(100, NULL, 1)"), std::nullopt);
  // A period of zero months gives NULL instead of dividing by it.
  EXPECT_EQ(Eval("KELDO_MAT__CONSUMO_MEDIO_PERIODO_MES(100, 1, 2, 0)"), std::nullopt);
  // There is no entry before 20/11/2023, so no cost can be formed and the answer is NULL.
  EXPECT_EQ(Eval("KELDO_MAT__CUSTO_MEDIO(100, " + Day(2023, 11, 19) + ", 1)"), std::nullopt);
  // Numeric text arguments are converted to numbers, giving the same 44 as the numeric call.
  EXPECT_EQ(Eval("KELDO_MAT__ESTOQUE_ATUAL_ALMOXARIFADO('100', '11', " + base_ + ")"), 44);
  // An unknown period kind fails with ORA-20002, and text that is not a number fails with
  // ORA-01722.
  EXPECT_NE(ErrorOf(*db_, "SELECT KELDO_MAT__CONSUMO_ACUMULADO(11, 100, 1, 'XX')").find("ORA-20002"), std::string::npos);
  EXPECT_NE(ErrorOf(*db_, "SELECT KELDO_MAT__SAIDAS('abc', 1, 2, 1)").find("ORA-01722"), std::string::npos);
}

}  // namespace
}  // namespace keldo
