// keldo-host with the real libplugcompra_2.so on the offscreen platform, the
// direct request dialog driven by a script and the stored rows read back:
// the field rules it shares with the user editor, on every path that sets
// the field. A stored request changed keeps the stockroom and commitment it
// was stored with; the delivery follows the date typed; a stockroom that
// does not keep the material, or none, is refused; a commitment left
// unchecked (Grava straight from its field) is checked; a code and the
// description beside it are one pair.
#include <gtest/gtest.h>

#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

class HostDirectFieldRules : public ScriptedHostTest {
 protected:
  void SetUp() override {
    ScriptedHostTest::SetUp();
    NoRequests(db);
  }
};

// Material 32 stored for stockroom 12 typed into the dialog, the window
// filtered on 11; A&ltera, only the quantity changed: the request stays in
// 12, with 12's cost object, not moved to the filter's stockroom.
TEST_F(HostDirectFieldRules, AlteraKeepsTheStockroomTheRequestWasStoredFor) {
  ASSERT_TRUE(Runs("altera.txt", DirectDialogOn(32, 11) + Retype("DBEdit13", "12\\t") +
                                     "type DBEdit3 3\\t\n"
                                     "click b_grava\n"
                                     "wait TF_Solicitacao_Compra_Direta\n"
                                     "click B_Altera\n"
                                     "wait TF_Detalhe_Solicitacao_Direta\n"
                                     "expect DBEdit13 12\n" +
                                     Retype("DBEdit3", "4\\t") +
                                     "click b_grava\n" +
                                     kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32"), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND QUANTIDADE = 4 AND CODIGO_ALMOXARIFADO = 12 AND "
                          "CODIGO_OBJETO_CUSTO_ORCAMENTO IS (SELECT CODIGO_OBJETO_CUSTO FROM "
                          "KELDO_MAT__ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = 12)"),
            DbValue(int64_t{1}));
}

// Under the lead time the delivery is the request's date plus the
// material's lead time: the date typed after the showing, a later and an
// earlier one, moves it along, in whole days.
TEST_F(HostDirectFieldRules, TheDeliveryFollowsTheDateTyped) {
  const std::string lead_time = "(SELECT LEAD_TIME FROM KELDO_MAT__MATERIAL WHERE CODIGO_MATERIAL = 32)";
  ASSERT_NE(Value(db, "SELECT " + lead_time), DbValue(int64_t{0}));
  for (int days_back : {-40, 5}) {
    SCOPED_TRACE(days_back);
    Exec(db, "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    ASSERT_TRUE(Runs("delivery.txt",
                     DirectDialogOn(32, 11) + Retype("AdrockDBDateTimeEdit1", TypedDate(days_back) + "\\t") +
                         "type DBEdit3 3\\t\n"
                         "click b_grava\n" +
                         kDirectWindowClosed,
                     KELDO_REAL_PLUGCOMPRA_2));
    EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND DATA = julianday('" + TypedDate(days_back, "%Y-%m-%d") +
                                "') - 2415018.5 AND PREVISAO_ENTREGA = DATA + " + lead_time),
              DbValue(int64_t{1}));
  }
}

// Material 32 is kept in stockrooms 11 and 12, not in 13: 13 typed is
// refused on leaving and at the save, as the user editor refuses the pair;
// an emptied stockroom is refused at the save as stockroom 0 is. The
// request is stored once a stockroom that keeps it is typed.
TEST_F(HostDirectFieldRules, OnlyAStockroomThatKeepsTheMaterialIsStored) {
  ASSERT_EQ(CountRows(db, "0 = (SELECT COUNT(*) FROM KELDO_MAT__ESTOQUE WHERE CODIGO_MATERIAL = 32 AND "
                          "CODIGO_ALMOXARIFADO = 13)"),
            DbValue(int64_t{0}));
  const std::string none = "answer OK Almoxarifado não pertence a empresa selecionada!\n";
  ASSERT_TRUE(Runs("stockroom.txt", DirectDialogOn(32, 11) + "type DBEdit3 3\\t\n" + Retype("DBEdit13", "13\\t") +
                                        kNotKept + "click b_grava\n" + kNotKept +
                                        "focus DBEdit13\nkey Home\nkey Shift+End\nkey Delete\nfocus DBEdit5\n"
                                        "click b_grava\n" + none + Retype("DBEdit13", "12\\t") +
                                        "click b_grava\n" +
                                        kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32"), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND CODIGO_ALMOXARIFADO = 12"), DbValue(int64_t{1}));
}

// A commitment that does not exist, typed into Empenho of a direct
// application (material 36) and saved straight from the field (the cost
// object never left), is refused and nothing is stored.
TEST_F(HostDirectFieldRules, ACommitmentIsCheckedWhicheverFieldWasLeftLast) {
  // The demo's family 8; its second material, 36, is one for direct use.
  ASSERT_TRUE(Runs("commitment.txt",
                   std::string(kFamily8Query) + kMaterial36ForDirectUse + Retype("DBEdit14", "99999") +
                       "click b_grava\n"
                       "answer OK Empenho Inexistente !\n" + kLeaveDirectDialog,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{0}));
}

// Material 18's group gives it a deactivated commitment (5011), refused at
// the showing; 5048 typed over it shows 5048's own description.
TEST_F(HostDirectFieldRules, ACommitmentsCodeAndDescriptionAreOnePair) {
  const DbValue described = Value(db, "SELECT DESCRICAO FROM KELDO_GER__EMPENHO WHERE CODIGO_EMPENHO = 5048");
  ASSERT_TRUE(std::holds_alternative<std::string>(described));
  ASSERT_TRUE(Runs("pair.txt",
                   DirectDialogOn(18, 11, "answer OK Empenho Desativado!!\n") + Retype("DBEdit14", "5048\\t") +
                       "expect Label18 " + std::get<std::string>(described) + "\n" + kLeaveDirectDialog,
                   KELDO_REAL_PLUGCOMPRA_2));
}

#endif

}  // namespace
}  // namespace keldo::testing
