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

namespace keldo {
namespace {

namespace fs = std::filesystem;
using testing::CountRows;
using testing::Outcome;
using testing::Retype;
using testing::TypedDate;
using testing::WriteScript;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

// The dialog on a new request of `material`, the window filtered on
// stockroom 11; `showing` answers what the showing says.
std::string DialogOn(int material, const std::string& showing = "") {
  return "wait TF_Solicitacao_Compra_Direta\n"
         "type Edit1 " + std::to_string(material) + "\\t\n"
         "type Edit4 11\\t\n"
         "click b_executa\n"
         "click b_adiciona\n" + showing +
         "wait TF_Detalhe_Solicitacao_Direta\n";
}

const char* const kLeave = "click B_Sair\n"
                           "answer Não Dados alterados. Deseja gravar o registro?\n"
                           "wait TF_Solicitacao_Compra_Direta\n"
                           "close\n";

class HostDirectFieldRules : public testing::ScriptedHostTest {
 protected:
  void SetUp() override {
    ScriptedHostTest::SetUp();
    // The window lists only the requests it stores.
    Database()->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
  }
  std::unique_ptr<KeldoDatabase> Database() { return KeldoDatabase::Open(db.string()); }
  void Run(const std::string& name, const std::string& script) {
    WriteScript(dir / name, script);
    const Outcome run = RunScript(dir / name, KELDO_REAL_PLUGCOMPRA_2);
    ASSERT_EQ(run.status, 0) << run.err;
  }
};

// Material 32 stored for stockroom 12 typed into the dialog, the window
// filtered on 11; A&ltera, only the quantity changed: the request stays in
// 12, with 12's cost object, not moved to the filter's stockroom.
TEST_F(HostDirectFieldRules, AlteraKeepsTheStockroomTheRequestWasStoredFor) {
  Run("altera.txt", DialogOn(32) + Retype("DBEdit13", "12\\t") +
                        "type DBEdit3 3\\t\n"
                        "click b_grava\n"
                        "wait TF_Solicitacao_Compra_Direta\n"
                        "click B_Altera\n"
                        "wait TF_Detalhe_Solicitacao_Direta\n"
                        "expect DBEdit13 12\n" +
                        Retype("DBEdit3", "4\\t") +
                        "click b_grava\n"
                        "wait TF_Solicitacao_Compra_Direta\n"
                        "close\n");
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
  ASSERT_NE(Database()->QueryValue("SELECT " + lead_time), DbValue(int64_t{0}));
  for (int days_back : {-40, 5}) {
    SCOPED_TRACE(days_back);
    Database()->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    Run("delivery.txt", DialogOn(32) + Retype("AdrockDBDateTimeEdit1", TypedDate(days_back) + "\\t") +
                            "type DBEdit3 3\\t\n"
                            "click b_grava\n"
                            "wait TF_Solicitacao_Compra_Direta\n"
                            "close\n");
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
  const std::string not_kept = "answer OK Material não cadastrado para o almoxarifado informado ou não Existente !\n";
  const std::string none = "answer OK Almoxarifado não pertence a empresa selecionada!\n";
  Run("stockroom.txt", DialogOn(32) + "type DBEdit3 3\\t\n" + Retype("DBEdit13", "13\\t") + not_kept +
                           "click b_grava\n" + not_kept +
                           "focus DBEdit13\nkey Home\nkey Shift+End\nkey Delete\nfocus DBEdit5\n"
                           "click b_grava\n" + none + Retype("DBEdit13", "12\\t") +
                           "click b_grava\n"
                           "wait TF_Solicitacao_Compra_Direta\n"
                           "close\n");
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32"), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND CODIGO_ALMOXARIFADO = 12"), DbValue(int64_t{1}));
}

// A commitment that does not exist, typed into Empenho of a direct
// application (material 36) and saved straight from the field (the cost
// object never left), is refused and nothing is stored.
TEST_F(HostDirectFieldRules, ACommitmentIsCheckedWhicheverFieldWasLeftLast) {
  // The demo's family 8; its second material, 36, is one for direct use.
  Run("commitment.txt", std::string(testing::kFamily8Query) + testing::kMaterial36ForDirectUse +
                            Retype("DBEdit14", "99999") + "click b_grava\n"
                            "answer OK Empenho Inexistente !\n" + kLeave);
  EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{0}));
}

// Material 18's group gives it a deactivated commitment (5011), refused at
// the showing; 5048 typed over it shows 5048's own description.
TEST_F(HostDirectFieldRules, ACommitmentsCodeAndDescriptionAreOnePair) {
  const DbValue described = Database()->QueryValue("SELECT DESCRICAO FROM KELDO_GER__EMPENHO WHERE CODIGO_EMPENHO = 5048");
  ASSERT_TRUE(std::holds_alternative<std::string>(described));
  Run("pair.txt", DialogOn(18, "answer OK Empenho Desativado!!\n") + Retype("DBEdit14", "5048\\t") +
                      "expect Label18 " + std::get<std::string>(described) + "\n" + kLeave);
}

#endif

}  // namespace
}  // namespace keldo
