// The memory of the user list window's print ("Imprime") on the
// million-request demo, as the user meets it: the list searched, its first
// screen drawn, a pause; then Imprime through the window with its grid and
// editor bound, the preview shown and closed. Reports the process's
// resident memory (VmRSS) before Imprime, at its peak, with the preview
// open and once it closed, against the bytes the list holds read whole as
// the print reads it, for the default list and the wide one; and the heap's
// bytes in use and SQLite's page cache before and after.
//
// Targets: the peak's growth over before at most 2x the list's bytes, and
// after at most 1.1x before. The peak is the kernel's own (VmHWM, reset
// before each print), so no sampling misses it.
#include <malloc.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/purchase_user/ListWindowSession.h"
#include "platform/db/Database.h"
#include "platform/report/ReportSettings.h"
#include "platform/report/ReportTypes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/cxGrid.h"

namespace {

using keldo::list_bench::ListWindowSession;
using keldo::list_bench::ResidentMegabytes;

constexpr double kMegabyte = 1024.0 * 1024.0;

struct Figures {
  const char* label;
  int rows = 0;
  double list_mb = 0;
  double before = 0, peak = 0, preview = 0, after = 0;
  // Of the resident size: anonymous memory (the heap, the pools) and the
  // pages of mapped files (the program's and the libraries' code, the fonts).
  double anon_before = 0, anon_after = 0, file_before = 0, file_after = 0;
  double heap_before = 0, heap_after = 0;
  double cache_before = 0, cache_after = 0;
  int pages = 0;
  double pages_mb = 0;  // what the preview's pages hold
};

double HeapInUseMegabytes() { return static_cast<double>(mallinfo2().uordblks) / kMegabyte; }

double PageCacheMegabytes(keldo::KeldoDatabase& db) {
  int current = 0, highest = 0;
  sqlite3_db_status(db.Handle(), SQLITE_DBSTATUS_CACHE_USED, &current, &highest, 0);
  return current / kMegabyte;
}

// The process's resident anonymous and file-backed megabytes.
std::pair<double, double> ResidentSplit() {
  std::ifstream status("/proc/self/status");
  double anon = 0, file = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("RssAnon:", 0) == 0) anon = std::atof(line.c_str() + 8) / 1024;
    if (line.rfind("RssFile:", 0) == 0) file = std::atof(line.c_str() + 8) / 1024;
  }
  return {anon, file};
}

// The kernel's peak of the process's resident size starts again from now.
void ResetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

Figures PrintList(ListWindowSession& s, const char* label, bool wide) {
  Figures f;
  f.label = label;
  auto& window = *s.window;
  if (wide) keldo::list_bench::SetWideFilter(window, std::floor(s.db.ServerNow()));
  window.B_LocalizaClick(window.B_Localiza);
  keldo::list_bench::ReadFirstScreen(window.MainTable);
  keldo::TDatabase::EndAllReads();
  f.before = ResidentMegabytes().first;
  std::tie(f.anon_before, f.file_before) = ResidentSplit();
  f.heap_before = HeapInUseMegabytes();
  f.cache_before = PageCacheMegabytes(s.db);
  keldo::GlobalReportSettings().PreviewHandler = [&](const keldo::ReportPreviewRequest& request) {
    f.preview = ResidentMegabytes().first;
    const std::vector<keldo::ReportPage>& pages = request.Pages->Pages;
    size_t bytes = pages.capacity() * sizeof(keldo::ReportPage);
    for (const keldo::ReportPage& page : pages) bytes += page.Items.HeldBytes();
    f.pages = static_cast<int>(pages.size());
    f.pages_mb = static_cast<double>(bytes) / kMegabyte;
  };
  ResetResidentPeak();
  window.B_Print->Click();
  keldo::GlobalReportSettings().PreviewHandler = nullptr;
  const auto [after, peak] = ResidentMegabytes();
  f.after = after;
  f.peak = peak;
  std::tie(f.anon_after, f.file_after) = ResidentSplit();
  f.heap_after = HeapInUseMegabytes();
  f.cache_after = PageCacheMegabytes(s.db);
  {
    const std::unique_ptr<keldo::TQuery> whole = keldo::list_bench::ReadWholeCopy(window.MainTable);
    f.rows = whole->RecordCount();
    f.list_mb = static_cast<double>(whole->BytesHeld()) / kMegabyte;
  }
  keldo::ReleasePooledRowMemory();
  keldo::GiveBackFreedMemory();
  return f;
}

void Report(const Figures& f) {
  std::printf("%s (%d rows, %.1f MB held read whole): resident before Imprime %.1f MB, peak %.1f MB, "
              "preview open %.1f MB (its %d pages hold %.1f MB, %.0f bytes a page), after it closed %.1f MB; "
              "anonymous %.1f -> %.1f MB, file pages %.1f -> %.1f MB; heap in use %.2f -> %.2f MB, page cache %.2f -> "
              "%.2f MB\n",
              f.label, f.rows, f.list_mb, f.before, f.peak, f.preview, f.pages, f.pages_mb,
              f.pages_mb * kMegabyte / f.pages, f.after, f.anon_before, f.anon_after, f.file_before, f.file_after,
              f.heap_before, f.heap_after, f.cache_before, f.cache_after);
  const double growth = (f.peak - f.before) / f.list_mb;
  std::printf("%s: the peak's growth against the list's bytes %.2f (target: at most 2.00): %s; "
              "the peak itself against them %.2f (no target)\n",
              f.label, growth, growth <= 2.0 ? "met" : "not met", f.peak / f.list_mb);
  const double back = f.after / f.before;
  std::printf("%s: resident after the preview closed against before Imprime %.2f (target: at most 1.10): %s\n",
              f.label, back, back <= 1.1 ? "met" : "not met");
}

}  // namespace

int main() {
  std::vector<Figures> figures;
  {
    ListWindowSession session;
    session.window->Show();
    // The first print loads what every later one finds loaded (fonts, the
    // report's code): the second shows what a print itself leaves.
    figures.push_back(PrintList(session, "default list, the session's first print", false));
    figures.push_back(PrintList(session, "default list", false));
    figures.push_back(PrintList(session, "wide list", true));
  }
  for (const Figures& f : figures) Report(f);
  return 0;
}
