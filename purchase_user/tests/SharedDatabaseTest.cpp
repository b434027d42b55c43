// Two programs on one KELDO database file, as several users work: the
// request list open and idle in one while the other saves a request.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/LibraryMain.h"
#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/ui/UiTestDriver.h"
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"

namespace keldo::testing {
namespace {

class SharedDatabaseTest : public ::testing::Test {
 protected:
  SharedDatabaseTest()
      : path_((std::filesystem::temp_directory_path() / ("keldo_shared_" + std::to_string(::getpid()) + ".db")).string()) {
    RemoveFiles();
    first_ = KeldoDatabase::Open(path_);
    DemoOptions demo;
    demo.requests = 40;
    demo.materials = 30;
    CreateDemoData(*first_, demo);
    first_->SetUser("demo");
    first_->SetCompany(1);
    first_->SetNlsParameters();
    LibraryMain();
    DBSyncBody(first_->Handle());
  }
  ~SharedDatabaseTest() override {
    LibExitBody();
    first_.reset();
    RemoveFiles();
  }

  void RemoveFiles() {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix);
  }

  int64_t Listed(TF_Solicitacao_Compra_Usuario& window) {
    TQuery& q = window.MainTable;
    int64_t rows = 0;
    for (q.First(); !q.Eof(); q.Next()) ++rows;
    return rows;
  }

  std::string path_;
  std::unique_ptr<KeldoDatabase> first_;
  UiTestDriver driver_;
};

TEST_F(SharedDatabaseTest, AnOpenListHoldsNoLockAndAWriterDoesNotWaitForReaders) {
  Application().CreateForm(F_Solicitacao_Compra_Usuario);
  TF_Solicitacao_Compra_Usuario& window = *F_Solicitacao_Compra_Usuario;
  window.Show();
  // The idle window's statements have all run to their end: the company
  // list, the permissions, the list itself (a few rows).
  EXPECT_EQ(sqlite3_txn_state(first_->Handle(), nullptr), SQLITE_TXN_NONE);
  const int64_t before = Listed(window);
  ASSERT_GT(before, 0);

  // A reader left in the middle of a large result does not hold the writer up either.
  auto reader = SqliteConnection::Adopt(first_->Handle());
  auto ledger = reader->Prepare("SELECT * FROM KELDO_MAT.CONTA_CORRENTE_ESTOQUE");
  ASSERT_TRUE(ledger->Step());

  // The second program saves a request of company 1, dated now.
  auto second = KeldoDatabase::Open(path_);
  second->SetUser("demo");
  second->SetNlsParameters();
  auto writer = SqliteConnection::Adopt(second->Handle());
  EXPECT_EQ(second->QueryValue("PRAGMA journal_mode"), DbValue(std::string("wal")));
  writer->StartTransaction();
  auto insert = writer->Prepare(
      "INSERT INTO KELDO_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA, "
      "CODIGO_MATERIAL, DATA, QUANTIDADE, APROVADO, TIPO, FORMA) SELECT 2099, KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL, "
      "1, MIN(CODIGO_MATERIAL), SYSDATE, '2,5', 'P', 1, 1 FROM KELDO_MAT.MATERIAL");
  insert->Step();
  EXPECT_EQ(insert->Changes(), 1);
  EXPECT_NO_THROW(writer->Commit());
  insert.reset();
  writer.reset();

  // The reader still reads what it started on; the list, run again, shows the new request.
  EXPECT_TRUE(ledger->Step());
  ledger.reset();
  reader.reset();
  driver_.Click(window.B_Localiza);
  EXPECT_EQ(Listed(window), before + 1);
  EXPECT_EQ(first_->QueryValue("SELECT QUANTIDADE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE ANO_SOLICITACAO = 2099"),
            DbValue(2.5));
  delete &window;
}

}  // namespace
}  // namespace keldo::testing
