// keldo-host with the real libplugcompra.so on the offscreen platform: what
// the user editor and the list let a user do after a save the editor made
// by itself, without the insert right, on a request whose date was emptied,
// and after the list's rows went by a refused filter or a dropped request;
// the stored rows read back afterwards.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <string>
#include <variant>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostEditorState = ScriptedHostTest;

// The pixels of a picture's area drawn in a blue tone, as the tool bar's
// enabled captions are (the disabled ones are gray).
int BluePixels(const QImage& image, QRect area) {
  int count = 0;
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qBlue(pixel) - qRed(pixel) > 40) ++count;
    }
  }
  return count;
}

// The last number drawn for a request.
int64_t LastRequestNumber(const fs::path& db) {
  return std::get<int64_t>(Value(
      db, "SELECT CAST(LAST_VALUE AS INTEGER) FROM KELDO_SEQUENCES WHERE NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA'"));
}

// A new request of `material` in stockroom 11, marked by its observation,
// and a file added to it, which saves it; then the user goes on typing on
// the page "Geral" and presses Ctrl+S. Approved at once (material 18), the
// request is only shown from then on; entered by a user who may not change
// requests, it is locked for him. Either way the fields show what was
// saved, nothing typed reaches them, and leaving asks nothing.
TEST_F(HostEditorState, AfterAFileTheEditorIsAsOpeningTheStoredRequestLeavesIt) {
  struct Case {
    const char* what;
    const char* material;
    int no_update;
    const char* typed;   // script lines after the file
    const char* stored;  // the stored request, marked by its observation
  };
  const Case cases[] = {
      {"approved at once", "18", 0, "type DBEdit2 37\\t\ntype DBEdit3 500\\t\n",
       "CODIGO_MATERIAL = 18 AND QUANTIDADE = 3 AND APROVADO = 'S' AND CAST(DATA_APROVACAO AS INTEGER) = CAST(DATA AS "
       "INTEGER)"},
      {"entered by a user who may not change requests", "37", 1, "type DBEdit3 7\\t\ntype DBEdit5 ACME\\t\n",
       "CODIGO_MATERIAL = 37 AND QUANTIDADE = 3 AND MARCA IS NULL AND APROVADO = 'P'"},
  };
  const fs::path file = dir / "orcamento.pdf";
  WriteScript(file, "%PDF-1.4 orcamento");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Exec(db, "UPDATE KELDO__PERMISSAO_PROGRAMA SET NO_INSERT = 0, NO_UPDATE = " + std::to_string(c.no_update) +
                 " WHERE USUARIO = 'DEMO'");
    const std::string marker = std::string("anexo e depois ") + c.material;
    ASSERT_TRUE(Runs(std::string("after-file-") + c.material + ".txt",
                     NewRequestOf(c.material) +
                         "type DBMemo1 " + marker + "\n"
                         "page PageControl1 1\n"
                         "click B_AdicionaAnexo\n"
                         "file " + file.string() + "\n"
                         "page PageControl1 0\n" +
                         c.typed +
                         "key Ctrl+S\n"
                         "timeout 3\n"
                         "expect DBEdit2 " + c.material + "\n"
                         "expect DBEdit3 3\n"
                         "click B_Sair\n" +
                         kUserWindowClosed,
                     KELDO_REAL_PLUGCOMPRA));
    const std::string marked = "OBSERVACAO = '" + marker + "'";
    EXPECT_EQ(CountRows(db, marked), DbValue(int64_t{1}));
    EXPECT_EQ(CountRows(db, marked + " AND " + c.stored), DbValue(int64_t{1}));
    EXPECT_EQ(Value(db, "SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS a JOIN KELDO_MAT__SOLICITACAO_COMPRA s"
                        " ON s.ANO_SOLICITACAO = a.ANO_SOLICITACAO AND s.NUMERO_SOLICITACAO = a.NUMERO_SOLICITACAO"
                        " WHERE s." + marked),
              DbValue(int64_t{1}));
  }
}

// A user who may change requests but not enter them opens the only listed
// request and presses Insert, "Novo"'s key: no new request is started, no
// number is drawn, and the request stays as it is.
TEST_F(HostEditorState, WithoutTheInsertRightTheEditorEntersNoNewRequest) {
  Exec(db, "UPDATE KELDO__PERMISSAO_PROGRAMA SET NO_INSERT = 1, NO_UPDATE = 0 WHERE USUARIO = 'DEMO'");
  KeepOnlyListedRequest(db, "APROVADO = 'P'");
  const DbValue numero = Value(db, "SELECT CAST(NUMERO_SOLICITACAO AS TEXT) FROM KELDO_MAT__SOLICITACAO_COMPRA");
  ASSERT_TRUE(std::holds_alternative<std::string>(numero));
  const int64_t drawn = LastRequestNumber(db);
  ASSERT_TRUE(Runs("no-insert.txt", "wait TF_Solicitacao_Compra_Usuario\n"
                                    "click B_Altera\n"
                                    "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                                    "key Insert\n"
                                    "timeout 3\n"
                                    "expect DBEdit7 " + std::get<std::string>(numero) + "\n"
                                    "click B_Sair\n" +
                                    kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(LastRequestNumber(db), drawn);
  EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{1}));
}

// The request date is open to typing in the demo's configuration. Emptied,
// it refuses the save with the reason; typed again, the request is stored
// with it.
TEST_F(HostEditorState, ARequestWhoseDateWasEmptiedIsRefusedUntilItHasOne) {
  ASSERT_TRUE(Runs("no-date.txt", NewRequestOf("37") +
                                      "type DBMemo1 sem data\n"
                                      "focus AdrockDBDateTimeEdit1\n"
                                      "key Delete\n"
                                      "key Tab\n"
                                      "click B_Grava\n"
                                      "answer OK É necessário informar a data de solicitação!\n"
                                      "type AdrockDBDateTimeEdit1 " + TypedDate(0) + "\\t\n"
                                      "click B_Grava\n" +
                                      kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(CountRows(db, "OBSERVACAO = 'sem data'"), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, "DATA IS NULL"), DbValue(int64_t{0}));
}

// The list's actions follow its rows. After a new request dropped because
// its save was refused on an empty list, "Altera" and "Exclui" are drawn
// disabled (they were not before), the keys of "Altera", "Exclui" and
// "Imprime" open nothing, and no number is drawn for them.
TEST_F(HostEditorState, TheListOffersNothingOnRowsItDoesNotHave) {
  struct Case {
    const char* what;
    const char* path;  // script lines that leave the list without rows
    int drawn;         // numbers the path itself draws
  };
  const Case cases[] = {
      {"a new request dropped on an empty list", "click ckbAguardandoAprovacao\n"
                                                 "click ckbAprovadas\n"
                                                 "click ckbEmCompra\n"
                                                 "click B_Localiza\n"
                                                 "click B_Novo\n"
                                                 "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                                                 "click B_Grava\n"
                                                 "answer OK\n"
                                                 "click B_Sair\n"
                                                 "answer Não Dados alterados. Deseja gravar o registro?\n",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DbValue rows = CountRows(db, "1 = 1");
    const int64_t drawn = LastRequestNumber(db);
    const fs::path before = dir / "before.png", after = dir / "after.png";
    ASSERT_TRUE(Runs("no-rows.txt", std::string("wait TF_Solicitacao_Compra_Usuario\n") +
                                        "screenshot " + before.string() + "\n" + c.path +
                                        "wait TF_Solicitacao_Compra_Usuario\n"
                                        "screenshot " + after.string() + "\n"
                                        "key Alt+Return\n"
                                        "key Ctrl+Delete\n"
                                        "key Ctrl+P\n"
                                        "close\n",
                     KELDO_REAL_PLUGCOMPRA));
    EXPECT_EQ(CountRows(db, "1 = 1"), rows);
    EXPECT_EQ(LastRequestNumber(db), drawn + c.drawn);
    // "Altera" and "Exclui" follow "Novo" on the tool bar, 65 pixels each.
    const QRect change_and_delete(65, 0, 130, 30);
    EXPECT_GT(BluePixels(QImage(QString::fromStdString(before.string())), change_and_delete), 20);
    EXPECT_EQ(BluePixels(QImage(QString::fromStdString(after.string())), change_and_delete), 0);
  }
}

// A filter that the database refuses once the list opens again (its check
// on no rows passed) leaves the list as it was: its rows, "Altera" and
// "Exclui" drawn enabled as before, and the next Localiza lists them all.
TEST_F(HostEditorState, AFilterRefusedLeavesTheListAsItWas) {
  const fs::path before = dir / "before.png", after = dir / "after.png";
  ASSERT_TRUE(Runs("filter.txt", "wait TF_Solicitacao_Compra_Usuario\n"
                                 "screenshot " + before.string() + "\n"
                                 + kRefusedFilter +
                                 "wait TF_Solicitacao_Compra_Usuario\n"
                                 "screenshot " + after.string() + "\n"
                                 "close\n",
                   KELDO_REAL_PLUGCOMPRA));
  const QRect change_and_delete(65, 0, 130, 30);
  const int enabled = BluePixels(QImage(QString::fromStdString(before.string())), change_and_delete);
  EXPECT_GT(enabled, 20);
  EXPECT_EQ(BluePixels(QImage(QString::fromStdString(after.string())), change_and_delete), enabled);
}

#endif

}  // namespace
}  // namespace keldo::testing
