// The connection on its own: statements, parameters, columns, transactions.
#include "platform/db/sqlite/Connection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

class ConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = SqliteConnection::Open(":memory:");
    db->Execute("CREATE TABLE KELDO_MAT__MATERIAL (CODIGO NUMBER(10) PRIMARY KEY, DESCRICAO VARCHAR2(60), DATA DATE)");
    db->Execute("INSERT INTO KELDO_MAT__MATERIAL VALUES (1, 'PARAFUSO', 45000.5)");
    db->Execute("INSERT INTO KELDO_MAT__MATERIAL VALUES (2, 'PORCA', 45001)");
  }
  std::unique_ptr<SqliteConnection> db;
};

TEST_F(ConnectionTest, RunsSchemaQualifiedStatementWithNamedParameters) {
  auto q = db->Prepare("select m.codigo, Descricao from keldo_mat.material m where m.codigo = :Codigo or m.codigo = :CODIGO");
  ASSERT_EQ(q->ParameterNames(), std::vector<std::string>{"CODIGO"});
  EXPECT_EQ(q->ParameterIndex("codigo"), 0);
  q->BindInteger(0, 2);
  ASSERT_TRUE(q->Step());
  EXPECT_EQ(q->ColumnName(0), "CODIGO");
  EXPECT_EQ(q->ColumnName(1), "DESCRICAO");
  EXPECT_EQ(q->ColumnDeclType(0), "NUMBER(10)");
  EXPECT_EQ(q->ColumnText(1), "PORCA");
  EXPECT_FALSE(q->Step());
}

}  // namespace
}  // namespace keldo
