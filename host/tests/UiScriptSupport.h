// What the script-driven runs of the real plug-ins share: the script file,
// the script lines that bring each window to where the tests begin (a new
// request typed into the user editor, the direct dialog on a material), the
// dates typed into them, a measure of what a screenshot shows, the stored rows read and changed between runs, and the fixture that
// writes a script and runs the host with it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "host/tests/PrintedSupport.h"
#include "host/tests/TestSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {

// `sql` run on the database, as another program would run it between runs.
inline void Exec(const fs::path& db, const std::string& sql) { KeldoDatabase::Open(db.string())->Exec(sql); }

// What `sql` reads from the database.
inline DbValue Value(const fs::path& db, const std::string& sql) {
  return KeldoDatabase::Open(db.string())->QueryValue(sql);
}

// The purchase requests of the database that match `where`.
inline DbValue CountRows(const fs::path& db, const std::string& where) {
  return Value(db, "SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE " + where);
}

// The window lists only the requests a test stores.
inline void NoRequests(const fs::path& db) {
  Exec(db, "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
}

// The user list holds twelve requests of company 1 waiting for approval,
// numbers 29 to 40 in this order, a quantity of 4 each, no files.
inline void TwelveWaitingRequests(const fs::path& db) {
  Exec(db, "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS;"
           "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO < 29 OR CODIGO_EMPRESA <> 1;"
           "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'P', AUTORIZANTE = NULL, DATA_APROVACAO = NULL, "
           "ANO_PROCESSO = NULL, NUMERO_PROCESSO = NULL, ORDEM_COMPRA = 0, ID_ITEM_COMPRA = NULL, "
           "DATA_BAIXA = NULL, QUANTIDADE = 4");
}

// A request of 30 of material 32 in stockroom 12 that waits for approval
// (stockroom 12 keeps 32 with a minimum of 45 and a maximum of 237): what
// 12's pending figure and the save's pending question count.
inline constexpr const char* kWaitingRequestOf32In12 =
    "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, ID_SOLICITACAO_COMPRA, "
    "CODIGO_EMPRESA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_FUNCIONARIO, DATA, QUANTIDADE, "
    "PREVISAO_ENTREGA, APROVADO, TIPO) VALUES (2025, 9100, 99100, 1, 32, 12, 1, "
    "CAST(julianday('now', 'localtime') - 2415018.5 AS INTEGER) - 3, 30, "
    "CAST(julianday('now', 'localtime') - 2415018.5 AS INTEGER) + 7, 'P', 1)";

// The script lines that check the figures of a material's stock row as the
// user editor and the direct dialog show them: its minimum, its maximum
// and the requests pending.
inline std::string ExpectStockFigures(const std::string& minimum, const std::string& maximum,
                                      const std::string& pending) {
  return "expect stEstoqueMinimo " + minimum + "\nexpect stEstoqueMaximo " + maximum +
         "\nexpect stSolicitacoesPendentes " + pending + "\n";
}

// In that list, the cursor on its 10th row, request 38.
inline constexpr const char* kOnTenthRow = "wait TF_Solicitacao_Compra_Usuario\n"
                                           "focus cxGridPrincipal\n"
                                           "key Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
                                           "key Down\nkey Down\nkey Down\nkey Down\n";
// There Altera opens request 38.
inline constexpr const char* kEditorOn38 = "click B_Altera\n"
                                           "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                                           "expect DBEdit7 38\n";

// A day as the date editors take it typed, days_back days before today;
// another `format` writes it otherwise (SQLite's "%Y-%m-%d").
inline std::string TypedDate(int days_back, const char* format = "%d/%m/%Y") {
  const time_t when = time(nullptr) - static_cast<time_t>(days_back) * 24 * 60 * 60;
  tm local{};
  localtime_r(&when, &local);
  char text[16];
  strftime(text, sizeof text, format, &local);
  return text;
}

inline void WriteScript(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Leaves the database with one request, the latest listed one of company 1
// (not in a purchase process, not written off) that also meets `condition`,
// and no attachments.
inline void KeepOnlyListedRequest(const fs::path& db, const std::string& condition) {
  Exec(db, "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS;"
           "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE ROWID <> (SELECT ROWID FROM "
           "KELDO_MAT__SOLICITACAO_COMPRA WHERE " + condition + " AND CODIGO_EMPRESA = 1 AND "
           "IFNULL(NUMERO_PROCESSO, 0) = 0 AND DATA_BAIXA IS NULL ORDER BY DATA DESC LIMIT 1)");
}

// How a script ends: the window back on its list, and closed.
inline const std::string kUserWindowClosed = "wait TF_Solicitacao_Compra_Usuario\nclose\n";
inline const std::string kDirectWindowClosed = "wait TF_Solicitacao_Compra_Direta\nclose\n";

// The user window's editor open on a new request.
inline constexpr const char* kUserEditorOnANewRequest = "wait TF_Solicitacao_Compra_Usuario\n"
                                                        "click B_Novo\n"
                                                        "wait TF_Detalhe_Solicitacao_Compra_Usuario\n";

// There a new request of `material`: stockroom 11, the material, a quantity
// of 3 and the commitment of its group, each left with Tab so that its
// check runs, as a user leaves it.
inline std::string NewRequestOf(const std::string& material) {
  return std::string(kUserEditorOnANewRequest) +
         "type DBEdit13 11\\t\n"
         "type DBEdit2 " + material + "\\t\n"
         "type DBEdit3 3\\t\n"
         "type DBEdit14 5011\\t\n";
}

// The common one, of material 18, which stockroom 11 keeps.
inline const std::string kNewRequest = NewRequestOf("18");

// The direct window queried for `material` in stockroom `filter` (0: every
// stockroom), its dialog open on a new request; `showing` answers what the
// dialog's showing says.
inline std::string DirectDialogOn(int material, int filter, const std::string& showing = "") {
  return "wait TF_Solicitacao_Compra_Direta\n"
         "type Edit1 " + std::to_string(material) + "\\t\n"
         "type Edit4 " + std::to_string(filter) + "\\t\n"
         "click b_executa\n"
         "click b_adiciona\n" + showing +
         "wait TF_Detalhe_Solicitacao_Direta\n";
}

// The direct window, started without requests, queried for material 32 in
// stockroom 11, its dialog open on a new request.
inline const std::string kDirectDialogOnMaterial32 = DirectDialogOn(32, 11);

// The direct dialog left unsaved, back on the window; then the window
// closed too.
inline constexpr const char* kDirectDialogLeftUnsaved = "click B_Sair\n"
                                                        "answer Não Dados alterados. Deseja gravar o registro?\n"
                                                        "wait TF_Solicitacao_Compra_Direta\n";
inline const std::string kLeaveDirectDialog = std::string(kDirectDialogLeftUnsaved) + "close\n";

// The direct dialog's refusal of a stockroom that does not keep the material.
inline constexpr const char* kNotKept =
    "answer OK Material não cadastrado para o almoxarifado informado ou não Existente !\n";

// There it stores a quantity of 3, and is back on its list.
inline const std::string kDirectRequestStored = kDirectDialogOnMaterial32 +
                                                "type DBEdit3 3\\t\n"
                                                "click b_grava\n"
                                                "wait TF_Solicitacao_Compra_Direta\n";

// A field's text typed over.
inline std::string Retype(const std::string& field, const std::string& text) {
  return "focus " + field + "\nkey Home\nkey Shift+End\ntype " + field + " " + text + "\n";
}

// The demo's family 8, "LUBRIFICANTES E QUÍMICOS", as the direct window
// lists it: 19, 36 (group 5, own commitment 5002), 29, 31, 27, 6, 40 (group
// 3, own commitment 5060). Write-off is in use, so a request needs a
// warehouse.
inline constexpr const char* kFamily8Query = "wait TF_Solicitacao_Compra_Direta\n"
                                             "type Edit2 8\\t\n"
                                             "click b_executa\n";

// In that list, the dialog on a new request of its first material, 19, in
// warehouse 12.
inline constexpr const char* kFirstMaterialInStockroom12 = "click b_adiciona\n"
                                                           "wait TF_Detalhe_Solicitacao_Direta\n"
                                                           "type DBEdit13 12\\t\n";

// In that list, a request of 3 of material 36 for direct use, in warehouse
// 12, typed into the dialog and not yet saved.
inline constexpr const char* kMaterial36ForDirectUse = "focus cxGrid1\n"
                                                       "key Down\n"
                                                       "click b_adiciona\n"
                                                       "wait TF_Detalhe_Solicitacao_Direta\n"
                                                       "type DBEdit13 12\\t\n"
                                                       "select AdrockDBRadioGroup1 1\n"
                                                       "type DBEdit3 3\\t\n";

// The user list printed: the print dialog, the notice of the file written
// and the preview closed.
inline constexpr const char* kPrintUserList = "click B_Print\n"
                                              "answer Imprimir\n"
                                              "answer OK Relatório gravado no arquivo:\n"
                                              "answer Fechar\n"
                                              "wait TF_Solicitacao_Compra_Usuario\n";

// The direct window queried for material 12 and its observation report
// previewed; then the preview and the report's dialog closed, and the window.
inline constexpr const char* kObservationPreview = "type Edit1 12\\t\n"
                                                   "click b_executa\n"
                                                   "click SpeedButton1\n"
                                                   "wait TF_Solicitacao_Compra_Direta_Observacao\n"
                                                   "click SpeedButton1\n"
                                                   "wait TF_Preview\n";
inline constexpr const char* kObservationPreviewClosed = "click B_Sair\n"
                                                         "wait TF_Solicitacao_Compra_Direta_Observacao\n"
                                                         "close\n"
                                                         "wait TF_Solicitacao_Compra_Direta\n"
                                                         "close\n";

// The direct window's summary of the requests chosen, printed from its
// preview, and the preview closed.
inline constexpr const char* kPrintDirectSummary = "click b_imprime\n"
                                                   "answer Imprimir\n"
                                                   "answer OK Relatório gravado no arquivo:\n"
                                                   "answer Fechar\n"
                                                   "wait TF_Solicitacao_Compra_Direta\n";

// A filter on the user list that the database refuses only on a row (a
// quantity equal to "abc"), and the error dialog closed.
inline constexpr const char* kRefusedFilter = "click B_Filtro\n"
                                              "wait TF_FiltroGlobal2\n"
                                              "select DBComboBox1 QUANTIDADE\n"
                                              "select DBComboBox2 IGUAL\n"
                                              "type DBEdit1 abc\n"
                                              "click B_OK\n"
                                              "wait TF_Erro\n"
                                              "click SpeedButton1\n";

// A case of a table of runs: what it is, for the trace of its failures, and
// the script lines of its own.
struct ScriptCase {
  const char* what;
  const char* lines;
};

// How many distinct colours a region of the picture holds: a blank or
// one-coloured area has one or two, rows of text many.
inline int Colours(const QImage& image, QRect area) {
  QSet<QRgb> seen;
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); y += 2)
    for (int x = area.left(); x <= area.right(); x += 2) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// The environment of a run on an offscreen screen of `width` by `height`
// pixels, which the windows fit as they fit a real one; the screen's
// description is written to `config`.
inline std::vector<std::string> ScreenOf(const fs::path& config, int width, int height) {
  std::ofstream(config) << R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": )" << width << R"(, "height": )"
                        << height << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  return {"QT_QPA_PLATFORM=offscreen:configfile=" + config.string(), "KELDO_FIT_OFFSCREEN=1"};
}

// keldo-host's arguments for a run offscreen on `db`, driven by `script`,
// with the plug-in `library`; `options` go before the library.
inline std::vector<std::string> ScriptedRunArgs(const fs::path& db, const fs::path& script, const std::string& library,
                                                const std::vector<std::string>& options = {}) {
  std::vector<std::string> args = {"--database", db.string(), "--offscreen", "--ui-script", script.string()};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(library);
  return args;
}

// Whether a scripted run went to the script's end: the program ended with
// 0 and its script said nothing.
inline ::testing::AssertionResult RanToItsEnd(const Outcome& run) {
  if (run.status == 0 && run.err.find("ui script") == std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "keldo-host ended with " << run.status << ":\n" << run.err;
}

// A run of a real plug-in driven by a script, on the test's copy of the
// demo database. The child keldo-host runs with the leak check on: the
// plug-in's unload leaves nothing behind.
class ScriptedHostTest : public DemoDatabaseTest {
 protected:
  // keldo-host run on the test's database as ScriptedRunArgs says;
  // `environment` ("NAME=VALUE") for this run alone.
  Outcome RunScript(const fs::path& script, const std::string& library,
                    const std::vector<std::string>& environment = {}, const std::vector<std::string>& options = {}) {
    return ProgramRun(dir, ScriptedRunArgs(db, script, library, options), "", environment).Wait();
  }

  // `text` written to the script `name` in the test's folder, and run so.
  Outcome Run(const std::string& name, const std::string& text, const std::string& library,
              const std::vector<std::string>& environment = {}, const std::vector<std::string>& options = {}) {
    WriteScript(dir / name, text);
    return RunScript(dir / name, library, environment, options);
  }

  // The same run with a printer folder of its own (KELDO_PRINTER_DIR), gone
  // to the script's end: the PDFs it printed, in the order printed.
  std::vector<fs::path> RunPrinting(const std::string& name, const std::string& text, const std::string& library) {
    const fs::path printer = dir / (name + "-printed");
    EXPECT_TRUE(RanToItsEnd(Run(name, text, library, {"KELDO_PRINTER_DIR=" + printer.string()})));
    return PrintedPdfs(printer);
  }

  // The same run, gone to the script's end.
  ::testing::AssertionResult Runs(const std::string& name, const std::string& text, const std::string& library,
                                  const std::vector<std::string>& environment = {},
                                  const std::vector<std::string>& options = {}) {
    return RanToItsEnd(Run(name, text, library, environment, options));
  }
};

}  // namespace keldo::testing
