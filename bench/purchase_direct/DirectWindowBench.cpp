// The direct window on the million-request demo data: a stored request
// changed through the dialog and saved (the checks, the write, and its
// material's figures read again), against the window's whole material query
// as the run button opens and reads it, which a save used to run again.
// Prints the ratio.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "bench/support/BestTimes.h"
#include "bench/support/MillionRequestDemo.h"
#include "framework/LibraryMain.h"
#include "framework/LibraryQueries.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/ui/UiTestDriver.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"

namespace {

constexpr const char* kDemoFile = "/tmp/keldo-purchase-direct-bench-1m.db";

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
  // With write-off in use a request added without a stockroom filter needs
  // one, and the dialog takes only a stockroom of the company that keeps
  // the material (the list shows materials kept by other companies too):
  // the clerk picks the first listed material one of his company's
  // stockrooms keeps, and types that stockroom.
  void ChooseMaterial() {
    keldo::TQuery& materials = window->Q_Material;
    for (materials.First(); !materials.Eof(); materials.Next()) {
      if (!(stockroom = StockroomKeeping(materials.FieldByName("CODIGO_MATERIAL").Value())).empty()) return;
    }
    throw std::runtime_error("no material listed is kept by a stockroom of the company");
  }
  std::string StockroomKeeping(const keldo::Variant& material) {
    auto kept = keldo::NewLibraryQuery(
        {"SELECT MIN(E.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO FROM KELDO_MAT.ESTOQUE E, KELDO_MAT.V_ALMOXARIFADO A",
         "WHERE E.CODIGO_MATERIAL = :CODIGO_MATERIAL AND E.ATIVO = 1",
         "AND A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    kept->ParamByName("CODIGO_MATERIAL").SetValue(material);
    kept->ParamByName("CODIGO_EMPRESA").SetValue(window->DBLookupComboBox1->KeyValue());
    kept->Open();
    return kept->FieldByName("CODIGO_ALMOXARIFADO").AsString();
  }
  // The dialog's save; the pending question, where it is asked, answered
  // Yes. A dialog that stays open (a refused save) raises the driver's
  // failure, with what the dialog said last.
  void Save(keldo::TSpeedButton* opens) {
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [this](keldo::TCustomForm&) {
      keldo::TF_Detalhe_Solicitacao_Direta& d = *keldo::F_Detalhe_Solicitacao_Direta;
      if (d.DBEdit13->Visible() && d.DBEdit13->Text() != stockroom) {
        driver.Type(d.DBEdit13, stockroom);
        driver.Focus(d.DBEdit5);
      }
      // The figures are the stockroom's now.
      if (d.stSolicitacoesPendentes->Caption() != "0,00" || d.stOrdensPendentes->Caption() != "0,00") {
        driver.AnswerDialog(keldo::mrYes, "Já existem Solicitações de Compra/Ordens de Compra pendentes");
      }
      driver.Type(d.DBEdit3, std::to_string(++quantity));
      driver.Click(d.b_grava);
    });
    const size_t shown = driver.Messages().size();
    try {
      driver.Click(opens);
    } catch (const keldo::EDriverFailure& failure) {
      std::string what = failure.what();
      if (driver.Messages().size() > shown) what += "; the dialog said: " + driver.LastMessage();
      throw std::runtime_error(what);
    }
  }

  // The quantity stored for the list's request.
  int StoredQuantity() {
    keldo::TQuery& list = window->Q_Solicitacao_Compra;
    auto stored = keldo::NewLibraryQuery({"SELECT QUANTIDADE FROM KELDO_MAT.SOLICITACAO_COMPRA",
                                          "WHERE ANO_SOLICITACAO = :ANO AND NUMERO_SOLICITACAO = :NUMERO"});
    stored->ParamByName("ANO").SetValue(list.FieldByName("ANO_SOLICITACAO").Value());
    stored->ParamByName("NUMERO").SetValue(list.FieldByName("NUMERO_SOLICITACAO").Value());
    stored->Open();
    return stored->IsEmpty() ? -1 : stored->FieldByName("QUANTIDADE").AsInteger();
  }

  keldo::KeldoDatabase& db = Demo();
  keldo::UiTestDriver driver;
  keldo::TF_Solicitacao_Compra_Direta* window = nullptr;
  std::string stockroom;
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
  try {
    session.ChooseMaterial();
    session.Save(session.window->b_adiciona);
    for (auto _ : state) session.Save(session.window->B_Altera);
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
    return;
  }
  // Every save went through: the request holds the quantity typed last.
  if (session.StoredQuantity() != session.quantity) {
    state.SkipWithError("the request does not hold the quantity saved last");
    return;
  }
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
