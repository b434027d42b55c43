// The request editor as the list window opens it, in one test process: a
// stand-in database in memory with a small catalogue (one company, one
// stockroom, materials in every state a check tells apart), the library's
// main block and DBSync, the list window created and shown, and the test
// driver that answers its dialogs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/tests/support/FrameworkFixture.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/ui/UiTestDriver.h"
#include "purchase_user/U_Detalhe_Solicitacao_Compra_Usuario.h"
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"

namespace keldo::editor_fixture {

// The catalogue's codes.
inline constexpr int kEmpresa = 1;
inline constexpr int kEmpresaAlheia = 2;  // not visible to the user
inline constexpr int kAlmoxarifado = 10;
inline constexpr int kMaterial = 100;          // stocked, may be bought
inline constexpr int kMaterialBloqueado = 101;
inline constexpr int kMaterialAplicacao = 102;  // direct application
inline constexpr int kMaterialSemEstoque = 103;
inline constexpr int kMaterialSemCompra = 104;  // identification forbids buying
inline constexpr int kFuncionario = 7;
inline constexpr int kObjetoCusto = 20;
inline constexpr int kObjetoCustoInativo = 21;
inline constexpr int kEmpenho = 30;
inline constexpr int kEmpenhoInativo = 31;
inline constexpr int kOrdemAberta = 40;
inline constexpr int kOrdemEncerrada = 41;

// A folder of its own under the system's temporary folder, removed with it.
using ScratchFolder = testing::TempFolder;

class EditorTest : public ::testing::Test {
 protected:
  EditorTest();
  ~EditorTest() override;

  // The list window, created (which creates the editor) and shown.
  TF_Solicitacao_Compra_Usuario& List();
  TF_Detalhe_Solicitacao_Compra_Usuario& Editor() { return *F_Detalhe_Solicitacao_Compra_Usuario; }

  // "Novo" in the list window; the script drives the editor while it shows.
  void NewRequest(const std::function<void(TF_Detalhe_Solicitacao_Compra_Usuario&)>& script);
  // "Altera" on the list's current row.
  void ChangeRequest(const std::function<void(TF_Detalhe_Solicitacao_Compra_Usuario&)>& script);
  // Leaves the editor without saving.
  void Leave(TF_Detalhe_Solicitacao_Compra_Usuario& editor);
  // Types into a field and moves the focus on, as Tab does.
  void TypeAndLeave(TWinControl* field, const std::string& text);

  // A stored request of the catalogue's material; returns its number.
  int64_t AddStoredRequest(int64_t numero, double quantidade, const std::string& aprovado, double data);
  int64_t Count(const std::string& sqlite_sql);
  std::string Text(const std::string& sqlite_sql);

  std::unique_ptr<KeldoDatabase> db;
  std::unique_ptr<UiTestDriver> driver;
  ScratchFolder scratch{"keldo-editor"};

 private:
  void Seed();
  bool list_shown_ = false;
  bool own_search_dialog_ = false;
};

std::string ReadFile(const std::string& path);

}  // namespace keldo::editor_fixture
