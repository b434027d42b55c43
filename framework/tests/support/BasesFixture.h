// A small list window and its editor derived from the list-window and
// detail-editor bases, over a fixture table of the stand-in database, as a
// business window builds on them; and the test fixture that opens the
// database, the data module and the test driver.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/C_DetailGrid2.h"
#include "framework/C_EntryGrid5.h"
#include "framework/U_Datamodule_Library.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/UiTestDriver.h"

namespace keldo {
namespace bases_fixture {

// KELDO.TESTE_ITEM: CODIGO (key), NOME.
inline constexpr const char* kTable = "KELDO.TESTE_ITEM";

class TF_TesteEditor : public TF_DetailGrid2 {
  KELDO_CLASS(TF_TesteEditor, TF_DetailGrid2)
  TF_TesteEditor(TComponent* owner, TDataSource* source);

  TDBEdit* DBEdit_Codigo;
  TDBEdit* DBEdit_Nome;
  TDBGrid* DBGrid_Itens;

  void FormShow(TObject* Sender) override;
  // The field check of NOME: an empty name is refused.
  void DBEdit_NomeExit(TObject* Sender);

  int shows = 0;
  int name_checks = 0;
};

class TF_TesteLista : public TF_EntryGrid5 {
  KELDO_CLASS(TF_TesteLista, TF_EntryGrid5)
  explicit TF_TesteLista(TComponent* owner);

  TF_TesteEditor* F_Editor;
  TDBGrid* DBGrid1;
  // A grid view over the same rows, with CODIGO and NOME (NOME hidden).
  TcxGridDBTableView* cxGridDBTableView1;

  void FormCreate(TObject* Sender) override;
  void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;

  int deletes_asked = 0;
};

class BasesTest : public ::testing::Test {
 protected:
  BasesTest();
  ~BasesTest() override;

  // A list window, created and shown (its rows read).
  TF_TesteLista* ShowList();
  int64_t RowCount();
  std::string NameOf(int64_t codigo);
  void AddRow(int64_t codigo, const std::string& nome);

  std::unique_ptr<KeldoDatabase> db;
  std::unique_ptr<UiTestDriver> driver;
};

}  // namespace bases_fixture
}  // namespace keldo
