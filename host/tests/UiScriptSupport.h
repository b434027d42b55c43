// What the script-driven runs of the real plug-ins share: the script file,
// a new request typed into the user editor, the dates typed into it, a
// measure of what a screenshot shows, the count of request rows saved, and
// the fixture that runs the host with a script.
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
#include <vector>

#include "host/tests/TestSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {

// The purchase requests of the database that match `where`.
inline DbValue CountRows(const std::filesystem::path& db, const std::string& where) {
  return KeldoDatabase::Open(db.string())->QueryValue("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE " + where);
}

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

inline void WriteScript(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Leaves the database with one request, the latest listed one of company 1
// (not in a purchase process, not written off) that also meets `condition`,
// and no attachments.
inline void KeepOnlyListedRequest(const std::filesystem::path& db, const std::string& condition) {
  KeldoDatabase::Open(db.string())
      ->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS;"
             "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE ROWID <> (SELECT ROWID FROM "
             "KELDO_MAT__SOLICITACAO_COMPRA WHERE " + condition + " AND CODIGO_EMPRESA = 1 AND "
             "IFNULL(NUMERO_PROCESSO, 0) = 0 AND DATA_BAIXA IS NULL ORDER BY DATA DESC LIMIT 1)");
}

// A new request in the user window's editor: stockroom, a material stocked
// there, quantity and the commitment of its group, each left with Tab so
// that its check runs, as a user leaves it.
inline constexpr const char* kNewRequest = "wait TF_Solicitacao_Compra_Usuario\n"
                                           "click B_Novo\n"
                                           "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                                           "type DBEdit13 11\\t\n"
                                           "type DBEdit2 18\\t\n"
                                           "type DBEdit3 3\\t\n"
                                           "type DBEdit14 5011\\t\n";

// The direct window, started without requests, queried for material 32 in
// stockroom 11, its dialog open on a new request.
inline constexpr const char* kDirectDialogOnMaterial32 = "wait TF_Solicitacao_Compra_Direta\n"
                                                         "type Edit1 32\\t\n"
                                                         "type Edit4 11\\t\n"
                                                         "click b_executa\n"
                                                         "click b_adiciona\n"
                                                         "wait TF_Detalhe_Solicitacao_Direta\n";

// There it stores a quantity of 3, and is back on its list.
inline const std::string kDirectRequestStored = std::string(kDirectDialogOnMaterial32) +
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

// How many distinct colours a region of the picture holds: a blank or
// one-coloured area has one or two, rows of text many.
inline int Colours(const QImage& image, QRect area) {
  QSet<QRgb> seen;
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); y += 2)
    for (int x = area.left(); x <= area.right(); x += 2) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// A run of a real plug-in driven by a script, on the test's copy of the
// demo database. The child keldo-host runs with the leak check on: the
// plug-in's unload leaves nothing behind.
class ScriptedHostTest : public DemoDatabaseTest {
 protected:
  // keldo-host run offscreen on the test's database, driven by `script`,
  // with the plug-in `library`.
  Outcome RunScript(const std::filesystem::path& script, const std::string& library) {
    return RunHost(dir, {"--database", db.string(), "--offscreen", "--ui-script", script.string(), library});
  }
};

}  // namespace keldo::testing
