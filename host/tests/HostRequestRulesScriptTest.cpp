// keldo-host with the real libraries on the offscreen platform, each
// request editor driven by a script, the stored rows read back: the rules
// both windows hold alike (the request's date, the company the user may
// see, a company code typed with a fraction, the cost object the user may
// use), and the user editor's figures and pending question following the
// request's stockroom.
#include <gtest/gtest.h>

#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

using HostDirectRules = ScriptedHostTest;

// The demo's family 8 in the direct window; its first material is 19, and
// write-off is in use, so the request takes stockroom 12.
const std::string kDirectRequest =
    std::string(kFamily8Query) + kFirstMaterialInStockroom12 + "type DBEdit3 3\\t\n";

// The request date emptied refuses the save, as in the user window; typed
// again, the request is stored with it and with its delivery date after it.
TEST_F(HostDirectRules, ARequestWithoutADateIsRefused) {
  const std::string mine = "CODIGO_MATERIAL = 19 AND QUANTIDADE = 3";
  ASSERT_EQ(CountRows(db, mine), DbValue(int64_t{0}));
  ASSERT_TRUE(Runs("no-date.txt", std::string(kDirectRequest) +
                                      "focus AdrockDBDateTimeEdit1\n"
                                      "key Home\nkey Shift+End\nkey Delete\n"
                                      "focus DBEdit5\n"
                                      "click b_grava\n"
                                      "answer OK É necessário informar a data de solicitação!\n" +
                                      Retype("AdrockDBDateTimeEdit1", TypedDate(0) + "\\t") +
                                      "click b_grava\n" +
                                      kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, "DATA IS NULL"), DbValue(int64_t{0}));
  EXPECT_EQ(CountRows(db, mine + " AND DATA IS NOT NULL AND PREVISAO_ENTREGA >= DATA"), DbValue(int64_t{1}));
}

// A company typed into the dialog that the user may not see (4), or with a
// fraction (2,5 and 1,6, which the store would round to 3 and 2), is
// warned of on leaving the field and refused by the save; the request is
// stored for company 1 and for no other.
TEST_F(HostDirectRules, OnlyACompanyTheUserMaySeeIsStored) {
  const std::string warning = "answer OK Usuário não tem Permissão para esta Empresa! - Verifique!\n";
  struct Case {
    const char* what;
    bool write_off;
  };
  for (const Case& c : {Case{"write-off in use", true}, Case{"write-off not in use", false}}) {
    SCOPED_TRACE(c.what);
    for (const char* leftover : {"-wal", "-shm"}) fs::remove(db.string() + leftover);
    CopySmallDemoDatabase(db);
    if (!c.write_off) {
      Exec(db, "UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 0");
    }
    const std::string mine = "CODIGO_MATERIAL = 19 AND QUANTIDADE = 3";
    ASSERT_EQ(CountRows(db, mine), DbValue(int64_t{0}));
    std::string typed = c.write_off ? std::string(kDirectRequest)
                                    : "wait TF_Solicitacao_Compra_Direta\n"
                                      "type Edit2 8\\t\n"
                                      "click b_executa\n"
                                      "click b_adiciona\n"
                                      "wait TF_Detalhe_Solicitacao_Direta\n"
                                      "type DBEdit3 3\\t\n";
    for (const char* company : {"4", "2,5", "1,6"}) {
      typed += Retype("DBEdit1", std::string(company) + "\\t") + warning + "click b_grava\n" + warning;
    }
    ASSERT_TRUE(Runs("company.txt", typed + Retype("DBEdit1", "1\\t") +
                                        "click b_grava\n" +
                                        kDirectWindowClosed,
                     KELDO_REAL_PLUGCOMPRA_2));
    EXPECT_EQ(CountRows(db, mine), DbValue(int64_t{1}));
    EXPECT_EQ(CountRows(db, mine + " AND CODIGO_EMPRESA = 1"), DbValue(int64_t{1}));
  }
}

// A quantity typed with its exponent is the number written so: "1e3" is
// stored as 1000, where the key filter dropped the letter and stored 13;
// "1e" and "1e3e", no numbers, are refused whole on leaving, not cut to 1.
TEST_F(HostDirectRules, AQuantityWithAnExponentIsTakenWhole) {
  std::string typed = kDirectRequest;
  for (const char* refused : {"1e", "1e3e"}) {
    typed += Retype("DBEdit3", std::string(refused) + "\\t") + "wait TF_Erro\nexpect Memo1 '" + refused +
             "' não é um valor de ponto flutuante válido\nclick SpeedButton1\nwait TF_Detalhe_Solicitacao_Direta\n";
  }
  ASSERT_TRUE(Runs("exponent.txt", typed + Retype("DBEdit3", "1e3\\t") +
                                       "click b_grava\n" +
                                       kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 19 AND QUANTIDADE = 1000"), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 19 AND QUANTIDADE IN (1, 13)"), DbValue(int64_t{0}));
}

// A cost object typed into the dialog that the user may not use (105 and
// 108, neither the user's own nor linked to him) is refused by the save, as
// in the user window; the request is stored with one he may use: one linked
// to him (102) or his own (101). The direct application (material 36) keeps
// the typed one, where a stock request takes its stockroom's.
TEST_F(HostDirectRules, OnlyACostObjectTheUserMayUseIsStored) {
  const std::string refusal =
      "answer OK ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !\n";
  for (const char* permitted : {"102", "101"}) {
    SCOPED_TRACE(permitted);
    for (const char* leftover : {"-wal", "-shm"}) fs::remove(db.string() + leftover);
    CopySmallDemoDatabase(db);
    const std::string mine = "CODIGO_MATERIAL = 36 AND TIPO = 2 AND QUANTIDADE = 3";
    ASSERT_EQ(CountRows(db, mine), DbValue(int64_t{0}));
    std::string typed = std::string(kFamily8Query) + kMaterial36ForDirectUse;
    for (const char* refused : {"105", "108"}) {
      typed += Retype("DBEdit12", std::string(refused) + "\\t") + "click b_grava\n" + refusal;
    }
    ASSERT_TRUE(Runs("cost-object.txt", typed + Retype("DBEdit12", std::string(permitted) + "\\t") +
                                            "click b_grava\n" +
                                            kDirectWindowClosed,
                     KELDO_REAL_PLUGCOMPRA_2));
    EXPECT_EQ(CountRows(db, mine), DbValue(int64_t{1}));
    EXPECT_EQ(CountRows(db, mine + " AND CODIGO_OBJETO_CUSTO_ORCAMENTO = " + permitted), DbValue(int64_t{1}));
  }
}

#endif

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostUserEditorFigures = ScriptedHostTest;

// Material 32 is checked in stockroom 11, where it has no pending requests
// (stock minimum 22, maximum 118); the stockroom is then changed to 12,
// where a request of 30 waits (minimum 45, maximum 237), and the focus
// moved on with the mouse: the figures are stockroom 12's, and the save
// asks the pending question (No keeps the dialog open, Yes stores 32 in 12).
TEST_F(HostUserEditorFigures, TheFiguresAndThePendingQuestionFollowTheRequestsStockroom) {
  Exec(db, kWaitingRequestOf32In12);
  const std::string mine = "CODIGO_MATERIAL = 32 AND QUANTIDADE = 3";
  ASSERT_EQ(CountRows(db, mine), DbValue(int64_t{0}));
  const std::string question = "Já existem Solicitações de Compra/Ordens de Compra pendentes";
  ASSERT_TRUE(Runs("stockroom.txt", std::string(kUserEditorOnANewRequest) +
                                        "type DBEdit13 11\\t\n"
                                        "type DBEdit2 32\\t\n"
                                        "type DBEdit3 3\\t\n" + ExpectStockFigures("22,00", "118,00", "0,00") +
                                        Retype("DBEdit13", "12") +
                                        "click DBMemo1\n" + ExpectStockFigures("45,00", "237,00", "30,00") +
                                        "type DBMemo1 do almoxarifado 12\n"
                                        "click B_Grava\n"
                                        "answer Não " + question + "\n"
                                        "click B_Grava\n"
                                        "answer Sim " + question + "\n" +
                                        kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(CountRows(db, mine), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, mine + " AND CODIGO_ALMOXARIFADO = 12 AND OBSERVACAO = 'do almoxarifado 12'"),
            DbValue(int64_t{1}));
}

// An approved stock request, whose stored account is not the one the
// material's check would give it: tabbing through its fields, which are
// only shown, changes nothing of what the editor shows, nor of the stored
// row.
TEST_F(HostUserEditorFigures, AnApprovedRequestsFieldsPassedThroughChangeNothing) {
  KeepOnlyListedRequest(db, "APROVADO = 'S' AND TIPO = 1");
  auto stored = KeldoDatabase::Open(db.string());
  stored->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET CODIGO_EMPENHO = 5023");
  const DbValue description =
      stored->QueryValue("SELECT DESCRICAO FROM KELDO_GER__EMPENHO WHERE CODIGO_EMPENHO = 5023");
  ASSERT_TRUE(std::holds_alternative<std::string>(description));
  ASSERT_TRUE(Runs("approved.txt", "wait TF_Solicitacao_Compra_Usuario\n"
                                   "click B_Altera\n"
                                   "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                                   "focus DBEdit13\n"
                                   "key Tab\nkey Tab\nkey Tab\n"
                                   "focus DBEdit14\n"
                                   "key Tab\n"
                                   "expect DBEdit14 5023\n"
                                   "expect DBText1 " + std::get<std::string>(description) + "\n"
                                   "click B_Sair\n" +
                                   kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(CountRows(db, "CODIGO_EMPENHO = 5023 AND APROVADO = 'S'"), DbValue(int64_t{1}));
}

#endif

}  // namespace
}  // namespace keldo::testing
