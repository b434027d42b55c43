// keldo-host with the real libraries: one user saves several requests in
// one editing (the editor's Novo, a file added, Grava, Ctrl+S, Sair), then
// changes, deletes or adds a file to each of them, the first saved and the
// last. Every row an editing wrote is read back as stored, so each of
// those writes stores what was typed, and the list printed afterwards is
// the list its statement gives when run fresh (Localiza), row for row and
// column for column. With another program changing one of the requests
// between two steps, that request alone is refused, and keeps the other
// program's value.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/tests/LongListSupport.h"
#include "host/tests/OtherProgram.h"
#include "host/tests/PrintedSupport.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA) && defined(KELDO_REAL_PLUGCOMPRA_2)

// The rows of a printed list, each line whole (every column), in order.
std::vector<std::string> ListedRows(const fs::path& pdf) {
  return PrintedRows(pdf, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\s+\d+\s+\d{4}\s+\d+\s)"));
}

DbValue CountFilesOf(const fs::path& db, const std::string& request) {
  return Value(db, "SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE (ANO_SOLICITACAO, "
                   "NUMERO_SOLICITACAO) IN (SELECT ANO_SOLICITACAO, NUMERO_SOLICITACAO FROM "
                   "KELDO_MAT__SOLICITACAO_COMPRA WHERE " + request + ")");
}

constexpr const char* kList = "wait TF_Solicitacao_Compra_Usuario\n";
constexpr const char* kEditor = "wait TF_Detalhe_Solicitacao_Compra_Usuario\n";
constexpr const char* kPending = "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n";
constexpr const char* kRefused = "answer OK Registro alterado por outro usuário! As alterações não foram gravadas.\n";

// A new request typed into the editor: material 18 in stockroom 11, the
// quantity, the commitment, and its note, which names it in the checks.
std::string Typed(const std::string& note, const std::string& quantity) {
  return "type DBEdit13 11\\t\ntype DBEdit2 18\\t\ntype DBEdit3 " + quantity + "\\t\ntype DBEdit14 5011\\t\n" +
         "type DBMemo1 " + note + "\n";
}

// The list's current request changed to `quantity` and saved.
std::string AlteraCurrent(const std::string& quantity, const std::string& save = "click B_Grava\n") {
  return std::string("click B_Altera\n") + kEditor + Retype("DBEdit3", quantity + "\\t") + save + kList;
}
// The same refused: what was typed stays, the editor takes no more.
std::string AlteraCurrentRefused(const std::string& quantity) {
  return std::string("click B_Altera\n") + kEditor + Retype("DBEdit3", quantity + "\\t") + "click B_Grava\n" +
         kRefused + "click B_Sair\n" + kList;
}
// The request before the current one in the list.
constexpr const char* kUp = "focus cxGridPrincipal\nkey Up\n";
// A list read again (a sort, a filter, Localiza) opens on its first row, the
// stored request; the two saved come after it.
constexpr const char* kToLast = "focus cxGridPrincipal\nkey Down\nkey Down\n";
constexpr const char* kExclui = "click B_Exclui\nanswer Sim Deseja excluir registro?\nwait TF_Solicitacao_Compra_Usuario\n";

// The note of the requests a run saves, the first and the last; the one
// request the list starts with has a quantity of 4.
constexpr const char* kFirst = "NVL(OBSERVACAO, ' ') = 'primeira'";
constexpr const char* kLast = "NVL(OBSERVACAO, ' ') = 'ultima'";
constexpr const char* kStored = "NVL(OBSERVACAO, ' ') NOT IN ('primeira', 'ultima')";

class HostSavedRowsReadBack : public TwoProgramsTest {
 protected:
  void SetUp() override {
    file_ = dir / "orcamento.pdf";
    WriteScript(file_, "%PDF-1.4 orcamento");
  }

  // The list's one request, waiting, its cost object other than the one a
  // save binds from its budget cost object. The material's requests wait
  // for approval, so that the user may change them again.
  static void OneWaitingRequest(const fs::path& db) {
    KeepOnlyListedRequest(db, "APROVADO = 'P'");
    Exec(db, "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = 4, CODIGO_MATERIAL = 18, "
             "CODIGO_ALMOXARIFADO = 11, OBSERVACAO = NULL, CODIGO_OBJETO_CUSTO = NULL;"
             "UPDATE KELDO_MAT__IDENTIFICACAO SET CONFIRMA = 1 WHERE CODIGO_IDENTIFICACAO = "
             "(SELECT CODIGO_IDENTIFICACAO FROM KELDO_MAT__MATERIAL WHERE CODIGO_MATERIAL = 18)");
  }

  // One editing that saves two requests: the editor's Novo, then Grava.
  static std::string TwoNew() {
    return std::string("click B_Novo\n") + kEditor + Typed("primeira", "3") + "click B_Novo\n" + kPending +
           Typed("ultima", "5") + "click B_Grava\n" + kPending + kList;
  }

  // A file added on the Anexos page; `asked`: the question the save before
  // it asks first.
  std::string AddFile(const std::string& asked = "") const {
    return "page PageControl1 1\nclick B_AdicionaAnexo\n" + asked + "file " + file_.string() + "\n";
  }

  // A cell: the script after the list opens, the other program's steps at
  // its turns, and the stored rows it must leave (each a condition met by
  // one request); the list printed, read again by Localiza and printed
  // again, the two listings compared row by row.
  struct Row {
    std::string where;
    int files = -1;
  };
  TwoProgramCell Cell(const std::string& what, const std::string& script,
                      std::vector<OtherProgramStep> steps, std::vector<Row> rows, int requests) {
    const fs::path printer = dir / ("printed-" + std::to_string(cells_++));
    TwoProgramCell cell{what, std::string(kList) + script + kPrintUserList + "click B_Localiza\n" + kPrintUserList,
               std::move(steps),
               [rows, requests, printer](const fs::path& db) {
                 EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{requests}));
                 for (const Row& row : rows) {
                   EXPECT_EQ(CountRows(db, row.where), DbValue(int64_t{1})) << row.where;
                   if (row.files >= 0) {
                     EXPECT_EQ(CountFilesOf(db, row.where), DbValue(int64_t{row.files})) << row.where;
                   }
                 }
                 const std::vector<fs::path> pdfs = PrintedPdfs(printer);
                 ASSERT_GE(pdfs.size(), 2u);
                 const std::vector<std::string> listed = ListedRows(pdfs[pdfs.size() - 2]);
                 EXPECT_EQ(listed.size(), static_cast<size_t>(requests));
                 EXPECT_EQ(listed, ListedRows(pdfs.back())) << "the list against its statement run fresh";
               }};
    cell.environment = {"KELDO_PRINTER_DIR=" + printer.string()};
    return cell;
  }

  fs::path file_;
  int cells_ = 0;
};

TEST_F(HostSavedRowsReadBack, EachRequestSavedInOneEditingTakesItsNextWriteAndTheListIsAsStored) {
  const std::string q = "QUANTIDADE = ";
  auto is = [&](const char* request, const std::string& quantity) { return std::string(request) + " AND " + q + quantity; };
  std::vector<TwoProgramCell> cells = {
      Cell("the editor's Novo, Grava; Altera the last, then the first", TwoNew() + AlteraCurrent("8") + kUp +
               AlteraCurrent("9"),
           {}, {{is(kFirst, "9")}, {is(kLast, "8")}, {is(kStored, "4")}}, 3),
      Cell("the editor's Novo, Grava, a print; a file added to the last, the first deleted",
           TwoNew() + kPrintUserList + "click B_Altera\n" + kEditor + AddFile() + "click B_Sair\n" + kList + kUp + kExclui,
           {}, {{is(kLast, "5"), 1}, {is(kStored, "4"), 0}}, 2),
      Cell("Altera a stored request, the editor's Novo, Grava; Altera the stored one again",
           std::string("click B_Altera\n") + kEditor + Retype("DBEdit3", "6\\t") + "click B_Novo\n" +
               Typed("ultima", "5") + "click B_Grava\n" + kPending + kList + kUp + AlteraCurrent("7"),
           {}, {{is(kStored, "7")}, {is(kLast, "5")}}, 2),
      Cell("a file added to a new request, the editor's Novo, Grava; Altera the first, a file added to it",
           std::string("click B_Novo\n") + kEditor + Typed("primeira", "3") + AddFile(kPending) +
               "page PageControl1 0\nclick B_Novo\n" + Typed("ultima", "5") + "click B_Grava\n" + kPending + kList +
               kUp + AlteraCurrent("9") + "click B_Altera\n" + kEditor + AddFile() + "click B_Sair\n" + kList,
           {}, {{is(kFirst, "9"), 2}, {is(kLast, "5"), 0}}, 3),
      Cell("Novo, Sair and Sim; Altera it by Ctrl+S, then by Grava",
           std::string("click B_Novo\n") + kEditor + Typed("ultima", "3") +
               "click B_Sair\nanswer Sim Dados alterados. Deseja gravar o registro?\n" + kPending + kList +
               AlteraCurrent("8", "key Ctrl+S\n") + AlteraCurrent("9"),
           {}, {{is(kLast, "9")}, {is(kStored, "4")}}, 2),
      // A sort, a filter, a file removed and Localiza between: each list read
      // again holds the requests as stored, and their next writes store.
      Cell("the editor's Novo, Grava, a sort by Chave; Altera the last, then the first",
           TwoNew() + "title cxGridPrincipalDBTV Chave\n" + kToLast + AlteraCurrent("8") + kUp + AlteraCurrent("9"), {},
           {{is(kFirst, "9")}, {is(kLast, "8")}, {is(kStored, "4")}}, 3),
      Cell("the editor's Novo, Grava, a filter; Altera the last, then the first",
           TwoNew() + "click B_Filtro\nwait TF_FiltroGlobal2\nselect DBComboBox1 QUANTIDADE\n"
                      "select DBComboBox2 MAIOR\ntype DBEdit1 1\nclick B_OK\n" + kList + kToLast + AlteraCurrent("8") + kUp +
               AlteraCurrent("9"),
           {}, {{is(kFirst, "9")}, {is(kLast, "8")}, {is(kStored, "4")}}, 3),
      Cell("the editor's Novo, Grava; a file added to the last and removed, Localiza; Altera the last, then the first",
           TwoNew() + "click B_Altera\n" + kEditor + AddFile() +
               "click B_ExcluiAnexo\nanswer Sim Deseja excluir o arquivo?\nclick B_Sair\n" + kList +
               "click B_Localiza\n" + kToLast + AlteraCurrent("8") + kUp + AlteraCurrent("9"),
           {}, {{is(kFirst, "9"), 0}, {is(kLast, "8"), 0}, {is(kStored, "4")}}, 3),
      // Another program changes one request between two steps: it alone is
      // refused, and keeps the other program's work.
      Cell("the editor's Novo, Grava; the first changed by another program; Altera the last, then the first",
           TwoNew() + "@turn\n" + AlteraCurrent("8") + kUp + AlteraCurrentRefused("9"),
           {{"UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET MARCA = 'outro programa' WHERE OBSERVACAO = 'primeira'"}},
           {{is(kFirst, "3") + " AND MARCA = 'outro programa'"}, {is(kLast, "8")}, {is(kStored, "4")}}, 3),
      Cell("Altera a stored request, the editor's Novo, Grava; the stored one changed by another program",
           std::string("click B_Altera\n") + kEditor + Retype("DBEdit3", "6\\t") + "click B_Novo\n" +
               Typed("ultima", "5") + "click B_Grava\n" + kPending + kList + "@turn\n" + AlteraCurrent("8") + kUp +
               AlteraCurrentRefused("7"),
           {{"UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET MARCA = 'outro programa' WHERE OBSERVACAO IS NULL"}},
           {{is(kStored, "6") + " AND MARCA = 'outro programa'"}, {is(kLast, "8")}}, 2),
  };
  RunCellsInTurn(cells, KELDO_REAL_PLUGCOMPRA, OneWaitingRequest, 4);
}

// The direct window: two requests saved, each changed (the last, then the
// first), the first removed; with another program changing the first
// between two steps, it alone is refused and keeps that program's work;
// approving it, the refusal leaves the list's row as stored.
TEST_F(HostSavedRowsReadBack, EachRequestTheDirectWindowSavedTakesItsNextWrite) {
  const std::string dialog = "wait TF_Detalhe_Solicitacao_Direta\n";
  const std::string window = "wait TF_Solicitacao_Compra_Direta\n";
  const std::string pending = "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n";
  const std::string two = kDirectRequestStored + "click b_adiciona\n" + dialog + "type DBEdit3 4\\t\n" +
                          "click b_grava\n" + pending + window;
  auto altera = [&](const std::string& quantity) {
    return "click B_Altera\n" + dialog + Retype("DBEdit3", quantity + "\\t") + "click b_grava\n" + pending + window;
  };
  // The grid shows the last request added first.
  const std::string down = "focus DBGrid2\nkey Down\n";
  const std::string other = "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET MARCA = 'outro programa' WHERE QUANTIDADE = 3";
  const std::vector<TwoProgramCell> cells = {
      {"two saved; the last changed, the first changed and removed", two + altera("6") + down + altera("7") +
           "click b_remove\n" + window,
       {},
       [](const fs::path& db) {
         EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{1}));
         EXPECT_EQ(CountRows(db, "QUANTIDADE = 6"), DbValue(int64_t{1}));
       }},
      {"two saved; the first changed by another program", two + "@turn\n" + altera("6") + down + "click B_Altera\n" +
           dialog + Retype("DBEdit3", "7\\t") + "click b_grava\n" + pending + kRefused + "click B_Sair\n" +
           "answer Não Dados alterados. Deseja gravar o registro?\n" + window,
       {{other}},
       [](const fs::path& db) {
         EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{2}));
         EXPECT_EQ(CountRows(db, "QUANTIDADE = 6"), DbValue(int64_t{1}));
         EXPECT_EQ(CountRows(db, "QUANTIDADE = 3 AND MARCA = 'outro programa'"), DbValue(int64_t{1}));
       }},
      // Approved by another program, which also set its quantity: the save
      // is refused in the approval's words, and the list's row is the
      // request as stored. Altera shows it so, and Re&move, which nothing
      // refuses, removes it.
      {"two saved; the first approved by another program", two + "@turn\n" + down + "click B_Altera\n" + dialog +
           Retype("DBEdit3", "7\\t") + "click b_grava\n" + pending +
           "answer OK Solicitação aprovada por outro usuário! As alterações não foram gravadas.\n" + window +
           "click B_Altera\n" + dialog + "expect DBEdit3 8,00\nclick B_Sair\n" +
           "answer Não Dados alterados. Deseja gravar o registro?\n" + window + "click b_remove\n" + window,
       {{"UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'S', AUTORIZANTE = 'CHEFE', QUANTIDADE = 8 "
         "WHERE QUANTIDADE = 3"}},
       [](const fs::path& db) {
         EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{1}));
         EXPECT_EQ(CountRows(db, "QUANTIDADE = 4"), DbValue(int64_t{1}));
       }},
  };
  RunCells(cells, KELDO_REAL_PLUGCOMPRA_2, [](const fs::path& db) {
    NoRequests(db);
  });
}

// A request the buyers took into a purchase process or ordered before the
// list was read: Exclui refuses it, saying why, and it stays as stored.
TEST_F(HostSavedRowsReadBack, ExcluiRefusesARequestTheBuyersWorkOnSayingWhy) {
  struct Case {
    const char* what;
    const char* state;
    const char* shown;  // the script that lists it
    const char* words;
  };
  const Case cases[] = {
      {"in a purchase process", "APROVADO = 'S', ANO_PROCESSO = 2026, NUMERO_PROCESSO = 500382, ID_ITEM_COMPRA = 1030",
       "", "já está no processo de compra 500382! O registro não foi excluído."},
      {"ordered", "APROVADO = 'S', NUMERO_PROCESSO = 500382, ID_ITEM_COMPRA = 1030, ORDEM_COMPRA = 648",
       "click ckbCompradas\nclick B_Localiza\n", "já está na ordem de compra 648! O registro não foi excluído."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string state = c.state;
    const TwoProgramCell cell{
        c.what,
        std::string(kList) + c.shown + "click B_Exclui\nanswer Sim Deseja excluir registro?\nanswer OK " + c.words +
            "\n" + kList,
        {},
        [state](const fs::path& db) {
          EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{1}));
          EXPECT_EQ(CountRows(db, "QUANTIDADE = 4 AND ID_ITEM_COMPRA = 1030"), DbValue(int64_t{1}));
        }};
    RunCells({cell}, KELDO_REAL_PLUGCOMPRA, [state](const fs::path& db) {
      OneWaitingRequest(db);
      Exec(db, "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET " + state);
    });
  }
}

#endif

}  // namespace
}  // namespace keldo::testing
