// The direct library's reports and report windows in one test process: a
// stand-in database in memory with one visible company (with a logo), the
// library's main block and DBSync, a printer folder of the test's own and
// a preview handler that keeps what was previewed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/tests/support/PreviewCapture.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/report/ReportTypes.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/UiTestDriver.h"

namespace keldo::reports_fixture {

inline constexpr int kEmpresa = 1;
inline constexpr int kEmpresaAlheia = 2;  // the user may not see it
inline constexpr int kAlmoxarifado = 10;
inline constexpr int kFamilia = 5;
inline constexpr int kGrupo = 3;

// The texts of a laid-out report, page by page, with the printable that
// drew each.
struct PrintedText {
  int page;
  std::string name;
  std::string text;
  double left, top;
};
std::vector<PrintedText> TextsOf(const PreparedReport& report);
// The texts drawn by printables whose name is `name`, in page order.
std::vector<std::string> TextsNamed(const PreparedReport& report, const std::string& name);

struct Request {
  int ano = 2026;
  int numero = 0;
  int material = 0;
  int funcionario = 0;
  int empresa = kEmpresa;
  TDateTime data = EncodeDate(2026, 3, 10);
  double quantidade = 1;
  bool em_processo = false;  // has a purchase process
  bool baixada = false;      // has a write-off date
};

class ReportsTest : public ::testing::Test {
 protected:
  ReportsTest();
  ~ReportsTest() override;

  void AddEmployee(int code, const std::string& name);
  // A material of kFamilia/kGrupo in kAlmoxarifado, with a stock row there.
  void AddMaterial(int code, const std::string& name, int familia = kFamilia, int grupo = kGrupo);
  // An entry that gives the material its average cost.
  void SetAverageCost(int material, double cost);
  // An entry of so many units worth so much in all.
  void AddEntry(int material, double quantity, double value);
  void AddRequest(const Request& request);

  // The pages of every preview since the test began, and their count.
  const std::vector<std::unique_ptr<PreparedReport>>& Previews() const { return preview_.pages; }
  std::vector<std::string> PrintedFiles() const;

  std::unique_ptr<KeldoDatabase> db;
  std::unique_ptr<UiTestDriver> driver;
  std::string printer_dir;

 private:
  PreviewCapture preview_;
  int next_entry_ = 1;
};

}  // namespace keldo::reports_fixture
