// The direct window on the million-request demo data: a stored request
// changed through the dialog and saved (the checks, the write, and its
// material's figures read again), against the window's whole material query
// as the run button opens and reads it, which a save used to run again.
// Prints the ratio.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/BestTimes.h"
#include "bench/support/MillionRequestDemo.h"
#include "framework/LibraryMain.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/ui/UiTestDriver.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"

namespace {

constexpr const char* kDemoFile = "/tmp/keldo-purchase-direct-bench-1m.db";
// With write-off in use a request added without a stockroom filter needs
// one: the demo's stockroom 11, typed into the dialog.
constexpr const char* kStockroom = "11";

keldo::KeldoDatabase& Demo() {
  static std::unique_ptr<keldo::KeldoDatabase> db = keldo::OpenMillionRequestDemo(kDemoFile);
  return *db;
}

// The library started on the demo data with the window shown, every
// material listed; window and library go with it.
struct DirectWindowSession {
  DirectWindowSession() {
    keldo::LibraryMain();
    keldo::DBSyncBody(db.Handle());
    driver.AutoConfirmMessages();
    keldo::Application().CreateForm(keldo::F_Solicitacao_Compra_Direta);
    window = keldo::F_Solicitacao_Compra_Direta;
    window->Show();
  }
  ~DirectWindowSession() {
    delete window;
    keldo::LibExitBody();
  }
  DirectWindowSession(const DirectWindowSession&) = delete;
  DirectWindowSession& operator=(const DirectWindowSession&) = delete;

  // The run button: the query opened and every material read, as the
  // window's refresh after a save did.
  int RunQuery() {
    driver.Click(window->b_executa);
    return window->Q_Material.RecordCount();
  }
  // The dialog's save; the pending question, where it is asked, answered Yes.
  void Save(keldo::TSpeedButton* opens) {
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [this](keldo::TCustomForm&) {
      keldo::TF_Detalhe_Solicitacao_Direta& d = *keldo::F_Detalhe_Solicitacao_Direta;
      if (d.DBEdit13->Visible() && d.DBEdit13->Text() != kStockroom) {
        driver.Type(d.DBEdit13, kStockroom);
        driver.Focus(d.DBEdit5);
      }
      // The figures are the stockroom's now.
      if (d.stSolicitacoesPendentes->Caption() != "0,00" || d.stOrdensPendentes->Caption() != "0,00") {
        driver.AnswerDialog(keldo::mrYes, "Já existem Solicitações de Compra/Ordens de Compra pendentes");
      }
      driver.Type(d.DBEdit3, std::to_string(++quantity));
      driver.Click(d.b_grava);
    });
    driver.Click(opens);
  }

  keldo::KeldoDatabase& db = Demo();
  keldo::UiTestDriver driver;
  keldo::TF_Solicitacao_Compra_Direta* window = nullptr;
  int quantity = 0;
};

void BM_MaterialQueryRun(benchmark::State& state) {
  DirectWindowSession session;
  int64_t rows = 0;
  for (auto _ : state) rows += session.RunQuery();
  state.counters["materials"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MaterialQueryRun)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

// "A&ltera" and "&Grava" on a request the window added and saved once.
void BM_SaveChangedRequest(benchmark::State& state) {
  DirectWindowSession session;
  session.RunQuery();
  session.window->Q_Material.First();
  session.Save(session.window->b_adiciona);
  for (auto _ : state) session.Save(session.window->B_Altera);
  state.counters["errors"] = static_cast<double>(session.driver.Failures().size());
}
BENCHMARK(BM_SaveChangedRequest)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  keldo::BestTimesReporter reporter([](const keldo::BestTimesReporter& best) {
    best.PrintRatio("direct window's save / its material query run", "BM_MaterialQueryRun", "BM_SaveChangedRequest",
                    0.1);
  });
  return keldo::RunInterleaved(argc, argv, reporter);
}
