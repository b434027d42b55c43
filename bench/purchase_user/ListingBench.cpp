// The listing of the user list window ("Imprime") on the million-request
// demo's default list, every row read before: through the window, whose
// grid and editor controls are bound to the list, against the same listing
// over a copy of the list that no control is bound to. The print walks the
// list through the list walk, which keeps the controls still: the two cost
// the same. Prints the ratio (target 1.1).
//
// Then Imprime on the list as the user meets it, a window on its first
// screen, to the preview (target 1.5). That print reads the list's rows as
// it lays them out, so its reference is the listing with no control bound
// over a copy opened afresh on the same statement and not read: the one
// ratio whose two sides do the same reading. The ratio against the copy
// read whole before stays printed, for information only: its reference
// reads nothing while timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/purchase_user/ListWindowSession.h"
#include "bench/support/BestTimes.h"
#include "framework/ListagemColumns.h"
#include "framework/U_Listagem5.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/report/ReportSettings.h"
#include "platform/ui/cxGrid.h"
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"

namespace {

using keldo::list_bench::ListWindowSession;

// The window shown on its default list, every row of it read.
void ShowWholeList(ListWindowSession& session) {
  session.window->Show();
  session.window->MainTable.FetchTo(1 << 30);
}

void BM_ListingThroughTheWindow(benchmark::State& state) {
  ListWindowSession session;
  ShowWholeList(session);
  // No preview window: the listing is laid out and nothing shows it.
  keldo::GlobalReportSettings().PreviewHandler = nullptr;
  for (auto _ : state) session.window->B_Print->Click();
  state.counters["rows"] = session.window->MainTable.RecordCount();
}
BENCHMARK(BM_ListingThroughTheWindow)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_ListingNoControlBound(benchmark::State& state) {
  ListWindowSession session;
  ShowWholeList(session);
  const std::unique_ptr<keldo::TQuery> copy = keldo::list_bench::ReadWholeCopy(session.window->MainTable);
  keldo::TListagemSource source = keldo::ListagemSourceOf(session.window->cxGridPrincipalDBTV);
  source.DataSet = copy.get();
  for (auto _ : state) {
    keldo::TF_Listagem5 listing;
    listing.CriaRelatorio(source);
    benchmark::DoNotOptimize(listing.Prepare());
  }
  state.counters["rows"] = copy->RecordCount();
}
BENCHMARK(BM_ListingNoControlBound)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The listing with no control bound over a copy of the window's list
// opened afresh and not read: the listing reads every row as it lays it
// out, as Imprime on the window's first screen does. Timed from the
// listing's start to its last page laid out.
void BM_ListingFreshNoControlBound(benchmark::State& state) {
  ListWindowSession session;
  session.window->Show();
  keldo::TQuery& list = session.window->MainTable;
  const int rows = keldo::list_bench::ReadWholeCopy(list)->FetchedCount();
  const keldo::TListagemSource shown = keldo::ListagemSourceOf(session.window->cxGridPrincipalDBTV);
  int read_at_open = 0;
  for (auto _ : state) {
    const std::unique_ptr<keldo::TQuery> copy = keldo::list_bench::OpenCopy(list);
    read_at_open = std::max(read_at_open, copy->FetchedCount());
    if (copy->FetchedCount() > keldo::list_bench::kFirstScreen) {
      state.SkipWithError("the copy read more than a screen when opened");
      break;
    }
    keldo::TListagemSource source = shown;
    source.DataSet = copy.get();
    keldo::TDatabase::EndAllReads();
    const auto start = std::chrono::steady_clock::now();
    {
      keldo::TF_Listagem5 listing;
      listing.CriaRelatorio(source);
      benchmark::DoNotOptimize(listing.Prepare());
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!copy->AllFetched() || copy->FetchedCount() != rows) {
      state.SkipWithError("the listing did not read every row of the copy");
      break;
    }
  }
  state.counters["rows"] = rows;
  state.counters["read at open"] = read_at_open;
}
BENCHMARK(BM_ListingFreshNoControlBound)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

// Imprime on the default list as the user meets it: a window on its first
// screen, after a pause; the print reads every row itself. Timed from the
// click to the preview.
void BM_ImprimeToPreview(benchmark::State& state) {
  ListWindowSession session;
  session.window->Show();
  std::chrono::steady_clock::time_point clicked, shown;
  keldo::GlobalReportSettings().PreviewHandler = [&](const keldo::ReportPreviewRequest&) {
    shown = std::chrono::steady_clock::now();
  };
  for (auto _ : state) {
    keldo::list_bench::ReadFirstScreen(session.window->MainTable);
    keldo::TDatabase::EndAllReads();
    clicked = std::chrono::steady_clock::now();
    session.window->B_Print->Click();
    state.SetIterationTime(std::chrono::duration<double>(shown - clicked).count());
  }
  keldo::GlobalReportSettings().PreviewHandler = nullptr;
}
BENCHMARK(BM_ImprimeToPreview)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  keldo::BestTimesReporter reporter([](const keldo::BestTimesReporter& best) {
    best.PrintRatio("listing through the window / with no control bound", "BM_ListingNoControlBound",
                    "BM_ListingThroughTheWindow", 1.1);
    best.PrintRatio("Imprime on the list as a window to the preview / the listing with every row read",
                    "BM_ListingNoControlBound", "BM_ImprimeToPreview", 0);
    best.PrintRatio("Imprime on the list as a window to the preview / the listing over the list read afresh, "
                    "no control bound",
                    "BM_ListingFreshNoControlBound", "BM_ImprimeToPreview", 1.5);
  });
  return keldo::RunInterleaved(argc, argv, reporter);
}
