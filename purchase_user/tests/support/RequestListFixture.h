// The user request windows as plugcompra runs them, in one test process: a
// small stand-in database (two companies the user may see, one hidden, a
// stockroom, materials of every kind the save rules tell apart), the main
// block and DBSync, and the list window created as the export creates it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/tests/support/FrameworkFixture.h"
#include "keldo_db/KeldoDatabase.h"
#include "purchase_user/U_Detalhe_Solicitacao_Compra_Usuario.h"
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"

namespace keldo::testing {

// Materials of the fixture.
enum FixtureMaterial : int {
  kFreeMaterial = 100,        // bought without confirmation: saved approved
  kConfirmMaterial = 101,     // identification asks for confirmation: saved waiting
  kBlockedMaterial = 102,     // last history entry "B"
  kNotReleasedMaterial = 103, // DATA_VISTO null
  kNotBuyableMaterial = 104,  // identification COMPRA 0
  kNoUnitMaterial = 105,      // no default purchase unit
  kDirectMaterial = 106,      // direct application
  kForbiddenMaterial = 107,   // group the user may not request
  kNoStockMaterial = 108,     // no stock row in the stockroom
  kOddConfirmMaterial = 109,  // identification CONFIRMA 2
};

class RequestListTest : public PluginLibraryTest {
 public:
  RequestListTest();

  // Creates and shows the list window modeless, as the export does.
  TF_Solicitacao_Compra_Usuario& OpenWindow();
  TF_Detalhe_Solicitacao_Compra_Usuario& Editor() { return *F_Detalhe_Solicitacao_Compra_Usuario; }

  // A stored request; the date is a day number relative to today (0 today).
  void AddRequest(int numero, int empresa, const std::string& aprovado, double days_ago = 1,
                  DbValue numero_processo = nullptr, int64_t ordem_compra = 0, DbValue data_baixa = nullptr,
                  int material = kFreeMaterial);
  int64_t CountRequests(const std::string& where = "1=1");

  TF_Solicitacao_Compra_Usuario* window = nullptr;
};

}  // namespace keldo::testing
