/*
 * Sets up and tears down the report tests' world and reads back what the reports drew or printed.
 * The constructor fills an in-memory database for user JOANA and starts the UI driver, the
 * library's main block and DBSync. It also points printing at a fresh temporary folder, which the
 * destructor removes. The Add helpers then insert the rows a test needs, and TextsOf, TextsNamed
 * and PrintedFiles read the results.
 */
#include "purchase_direct/tests/support/ReportsFixture.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "framework/LibraryMain.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "keldo_db/DemoData.h"
#include "platform/report/ReportSettings.h"

namespace keldo::reports_fixture {

// Keeps every text item, empty ones too, in page order and then in drawing order within each page.
std::vector<PrintedText> TextsOf(const PreparedReport& report) {
  std::vector<PrintedText> texts;
  for (const ReportPage& page : report.Pages) {
    for (const DrawnItem& item : page.Items) {
      if (item.Kind == DrawnKind::Text) texts.push_back({page.Number, item.Name, item.Text, item.Left, item.Top});
    }
  }
  return texts;
}

// The name must match exactly, case included.
std::vector<std::string> TextsNamed(const PreparedReport& report, const std::string& name) {
  std::vector<std::string> texts;
  for (const PrintedText& t : TextsOf(report)) {
    if (t.name == name) texts.push_back(t.text);
  }
  return texts;
}

// Two companies exist, but only kEmpresa is linked to JOANA, and only kEmpresa has a logo.
ReportsTest::ReportsTest() : db(KeldoDatabase::OpenMemory()) {
  db->SetUser("JOANA");
  db->SetCompany(kEmpresa);
  db->Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{kEmpresa}}, {"RAZAO_SOCIAL", std::string("Keldo Matriz")},
                                   {"LOGOTIPO", DemoLogoBitmap(8, 4)}});
  db->Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{kEmpresaAlheia}}, {"RAZAO_SOCIAL", std::string("Alheia")}});
  db->Insert("KELDO.USUARIO_EMPRESA", {{"USUARIO", std::string("JOANA")}, {"CODIGO_EMPRESA", int64_t{kEmpresa}}});
  db->Insert("KELDO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", int64_t{kAlmoxarifado}},
                                        {"NOME", std::string("Central")}, {"CODIGO_EMPRESA", int64_t{kEmpresa}}});
  db->Insert("KELDO_MAT.FAMILIA", {{"CODIGO_FAMILIA", int64_t{kFamilia}}, {"NOME", std::string("Limpeza")}});
  db->Insert("KELDO_MAT.GRUPO", {{"CODIGO_FAMILIA", int64_t{kFamilia}}, {"CODIGO_GRUPO", int64_t{kGrupo}},
                                 {"NOME", std::string("Panos")}});

  // The driver is created and set to confirm messages before LibraryMain and DBSyncBody run, so
  // any message from them is confirmed.
  driver = std::make_unique<UiTestDriver>();
  driver->AutoConfirmMessages();
  LibraryMain();
  DBSyncBody(db->Handle());
  // A database error fails the test with its technical text.
  testing::FailOnErrorDialog(*driver);

  // mkdtemp replaces the XXXXXX in place, which needs the writable buffer that std::string::data
  // gives since C++17. The folder is new for each test, so PrintedFiles sees only this test's
  // files.
  std::string pattern = (std::filesystem::temp_directory_path() / "keldo-reports-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  printer_dir = pattern;
  GlobalReportSettings().PrinterDir = printer_dir;
  GlobalReportSettings().PrintCommand.clear();
}

// Undoes the constructor in reverse: the library's exit block runs while the driver still exists,
// then the folder is removed. The error_code overload keeps a failed removal from throwing out of
// the destructor.
ReportsTest::~ReportsTest() {
  LibExitBody();
  driver.reset();
  std::error_code ec;
  std::filesystem::remove_all(printer_dir, ec);
}

void ReportsTest::AddEmployee(int code, const std::string& name) {
  db->Insert("KELDO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", int64_t{code}}, {"NOME", name}});
}

void ReportsTest::AddMaterial(int code, const std::string& name, int familia, int grupo) {
  db->Insert("KELDO_MAT.MATERIAL", {{"CODIGO_MATERIAL", int64_t{code}}, {"NOME", name},
                                    {"CODIGO_FAMILIA", int64_t{familia}}, {"CODIGO_GRUPO", int64_t{grupo}},
                                    {"CODIGO_ALMOXARIFADO", int64_t{kAlmoxarifado}}});
  // The stock row carries only the material and the stockroom, with no quantities or limits.
  db->Insert("KELDO_MAT.ESTOQUE", {{"CODIGO_MATERIAL", int64_t{code}}, {"CODIGO_ALMOXARIFADO", int64_t{kAlmoxarifado}}});
}

// Ten units worth ten times the cost: a cost of 2.5 gives an entry of 10 units worth 25, which
// averages 2.5 when it is the material's only entry.
void ReportsTest::SetAverageCost(int material, double cost) { AddEntry(material, 10.0, cost * 10); }

// Entry IDs count up from 1 for each test. Every entry is an "E" movement on one fixed day, in
// kAlmoxarifado of kEmpresa.
void ReportsTest::AddEntry(int material, double quantity, double value) {
  db->Insert("KELDO_MAT.CONTA_CORRENTE_ESTOQUE",
             {{"ID_CONTA_CORRENTE_ESTOQUE", int64_t{next_entry_++}}, {"CODIGO_EMPRESA", int64_t{kEmpresa}},
              {"CODIGO_ALMOXARIFADO", int64_t{kAlmoxarifado}}, {"CODIGO_MATERIAL", int64_t{material}},
              {"DATA_SALDO", EncodeDate(2020, 1, 1).Days()}, {"TIPO_MOVIMENTO", std::string("E")},
              {"QUANTIDADE", quantity}, {"VALOR", value}});
}

// Delivery is expected 30 days after the request date. For every request the unit stays null and
// TIPO is 1.
void ReportsTest::AddRequest(const Request& r) {
  std::vector<std::pair<std::string, DbValue>> row = {
      {"ANO_SOLICITACAO", int64_t{r.ano}},       {"NUMERO_SOLICITACAO", int64_t{r.numero}},
      {"CODIGO_EMPRESA", int64_t{r.empresa}},    {"CODIGO_MATERIAL", int64_t{r.material}},
      {"CODIGO_FUNCIONARIO", int64_t{r.funcionario}}, {"DATA", r.data.Days()},
      {"QUANTIDADE", r.quantidade},              {"PREVISAO_ENTREGA", r.data.Days() + 30},
      {"CODIGO_UNIDADE_MEDIDA", nullptr},        {"TIPO", int64_t{1}},
      {"CODIGO_ALMOXARIFADO", int64_t{kAlmoxarifado}}};
  // A request in process is tied to a process whose year and number equal the request's own.
  if (r.em_processo) {
    row.push_back({"ANO_PROCESSO", int64_t{r.ano}});
    row.push_back({"NUMERO_PROCESSO", int64_t{r.numero}});
  }
  // A written-off request is written off on the day after its date.
  if (r.baixada) row.push_back({"DATA_BAIXA", r.data.Days() + 1});
  db->Insert("KELDO_MAT.SOLICITACAO_COMPRA", row);
}

std::vector<std::string> ReportsTest::PrintedFiles() const {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(printer_dir)) files.push_back(entry.path().string());
  // Sorted because directory_iterator gives no set order; the paths are full paths inside
  // printer_dir.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace keldo::reports_fixture
