// The direct request window as plugcompra_2 runs it, in one test process: a
// small stand-in database in memory, the main block and DBSync, the window
// model driven headless; an error dialog fails the test with its text.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/tests/support/FrameworkFixture.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {
class TF_Solicitacao_Compra_Direta;
class TF_Detalhe_Solicitacao_Direta;
}  // namespace keldo

namespace keldo::testing {

using DirectLibraryTest = PluginLibraryTest;

// Materials of the window fixture; every one has an active stock row in
// stockroom 10 (company 1) and class X unless told otherwise.
enum DirectMaterial : int {
  kSuggested = 100,    // stock 100, 20 on order, 10 a month, lead time 3, min 100, max 300
  kBlocked = 101,      // an older unblock, then the latest entry "B"
  kUnblocked = 102,    // an older block, then the latest entry "D"
  kNotReleased = 103,  // DATA_VISTO null
  kNotBuyable = 104,   // identification COMPRA 0
  kDirect = 105,       // direct application, class Y, identification that confirms
};

// The window fixture: two companies (the user sees 1), stockroom 10 with
// cost object 201, the user's employee record 7 with cost object 101, family
// 1 group 1 (own commitment 5001, stock account 5002), open work order 55,
// two observations of kSuggested.
class DirectWindowTest : public DirectLibraryTest {
 public:
  DirectWindowTest();

  // Creates and shows the window modeless, as the export does.
  TF_Solicitacao_Compra_Direta& OpenWindow();
  TF_Detalhe_Solicitacao_Direta& Dialog();
  // Runs the consumption query with the window's filters.
  void RunQuery();
  // Moves the material list to the material.
  void GoToMaterial(int material);
  // A stored field of the stored request, as SQLite holds it.
  DbValue Stored(int64_t numero, const std::string& column);
  // A number column whatever storage class SQLite chose; NaN when null.
  double StoredNumber(int64_t numero, const std::string& column);

  TF_Solicitacao_Compra_Direta* window = nullptr;
};

}  // namespace keldo::testing
