// Each write path of the user list on the list as the user sees it (the
// window shown, its first screen read, a pause): Novo + Grava, and Altera +
// Grava, a file added then Grava and Exclui on the request a Novo + Grava
// just saved, through the real window and editor with the test driver
// answering what they ask, on a one-day list, the default list, the wide
// one and the wide one after Ctrl+End; each against the same on the
// one-day list, and the bytes the list holds before and after. Then the places
// that put a long list back on its row, at depth: after a print, after a
// sort that cannot run, after a filter refused as it runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "bench/purchase_user/ListWindowSession.h"
#include "bench/support/BestTimes.h"
#include "framework/ListPlace.h"
#include "platform/db/Database.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Keys.h"
#include "purchase_user/U_Detalhe_Solicitacao_Compra_Usuario.h"

namespace keldo::list_bench {
namespace {

using Editor = TF_Detalhe_Solicitacao_Compra_Usuario;

// The three lists of one run: a day (the day the saves land on), the
// window's default (its company, the last 365 days, its states), and every
// state of every company since 2020.
struct ListShown {
  const char* name;
  const char* label;
};
constexpr ListShown kOneDay{"one_day", "one-day list"};
constexpr ListShown kDefault{"default", "default list"};
constexpr ListShown kWide{"wide", "wide list"};
constexpr ListShown kWideAtEnd{"wide_end", "wide list after Ctrl+End"};
constexpr const ListShown* kLists[] = {&kOneDay, &kDefault, &kWide, &kWideAtEnd};

void SetFilter(TF_Solicitacao_Compra_Usuario& window, const ListShown& list, double today) {
  if (&list == &kOneDay) window.SetPeriodo(TDateTime(today), TDateTime(today));
  if (&list == &kWide || &list == &kWideAtEnd) SetWideFilter(window, today);
}

// The list as the user sees it: searched with the panel's filter, its first
// screen drawn (or, after Ctrl+End, its last), then the pause in which the
// user reads it (which ends its read, as whenever the program waits).
void ShowAsSeen(ListWindowSession& s, const ListShown& list) {
  TF_Solicitacao_Compra_Usuario& window = *s.window;
  window.B_LocalizaClick(window.B_Localiza);
  ReadFirstScreen(window.MainTable);
  if (&list == &kWideAtEnd) {
    TDatabase::EndAllReads();
    s.driver.Focus(window.cxGridPrincipal);
    s.driver.PressKey(VK_END, {ssCtrl});
  }
  TDatabase::EndAllReads();
}

void TypeAndLeave(UiTestDriver& driver, TWinControl* field, const std::string& text) {
  driver.Type(field, text);
  driver.PressKey(VK_RETURN);
}

// A file to attach, written once.
const std::string& AttachmentFile() {
  static const std::string path = [] {
    const std::string file = (std::filesystem::temp_directory_path() / "keldo-save-bench-orcamento.pdf").string();
    std::ofstream(file, std::ios::binary) << "%PDF-1.4 " << std::string(20000, 'x');
    return file;
  }();
  return path;
}

// The write paths, each as the user goes through it; the editor's
// questions answered as a user answers them.
struct WritePath {
  const char* name;
  const char* label;
  bool on_new_request;  // acts on the request a Novo + Grava just saved, the cursor on it
  void (*run)(ListWindowSession&);
};

void InEditor(ListWindowSession& s, TSpeedButton* button, const std::function<void(Editor&)>& script) {
  s.driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario",
                       [&](TCustomForm& form) { script(static_cast<Editor&>(form)); });
  s.driver.Click(button);
}

// A stock request of material 37 in stockroom 11, as a clerk enters it; the
// material has requests pending, which the save asks about.
void NewAndSave(ListWindowSession& s) {
  InEditor(s, s.window->B_Novo, [&](Editor& ed) {
    TypeAndLeave(s.driver, ed.DBEdit13, "11");
    TypeAndLeave(s.driver, ed.DBEdit2, "37");
    TypeAndLeave(s.driver, ed.DBEdit3, "3");
    TypeAndLeave(s.driver, ed.DBEdit14, "5011");
    s.driver.AnswerDialog(mrYes, "Já existem");
    s.driver.Click(ed.B_Grava);
  });
}

void ChangeAndSave(ListWindowSession& s) {
  InEditor(s, s.window->B_Altera, [&](Editor& ed) {
    TypeAndLeave(s.driver, ed.DBEdit3, "4");
    s.driver.Click(ed.B_Grava);
  });
}

void FileAndSave(ListWindowSession& s) {
  InEditor(s, s.window->B_Altera, [&](Editor& ed) {
    s.driver.SelectPage(ed.PageControl1, 1);
    s.driver.AnswerOpenDialog(AttachmentFile());
    s.driver.Click(ed.B_AdicionaAnexo);
    s.driver.Click(ed.B_Grava);
  });
}

void Delete(ListWindowSession& s) {
  s.driver.AnswerDialog(mrYes, "Deseja excluir registro?");
  s.driver.Click(s.window->B_Exclui);
}

const WritePath kWritePaths[] = {
    {"BM_NewAndSave", "Novo + Grava", false, NewAndSave},
    {"BM_ChangeAndSave", "Altera + Grava of the new request", true, ChangeAndSave},
    {"BM_FileAndSave", "a file added to the new request, then Grava", true, FileAndSave},
    {"BM_Delete", "Exclui of the new request", true, Delete},
};

// The request the session's last Novo + Grava saved, which the list shows
// with the cursor on it, as a clerk who saves and then changes, attaches
// to or deletes what they just entered finds it.
void OnNewRequest(ListWindowSession& s, int64_t last_id) {
  NewAndSave(s);
  TDatabase::EndAllReads();
  TQuery& rows = s.window->MainTable;
  if (!rows.Active() || rows.IsEmpty() || rows.FieldByName("ID_SOLICITACAO_COMPRA").AsInteger() <= last_id) {
    throw EDriverFailure("after Novo + Grava the list is not on the new request");
  }
}

// What a new request's save stored, taken away again.
void DeleteRequestsAfter(KeldoDatabase& db, int64_t last_id) {
  const std::string after = " WHERE ID_SOLICITACAO_COMPRA > " + std::to_string(last_id);
  db.Exec("BEGIN; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE (ANO_SOLICITACAO, NUMERO_SOLICITACAO) IN "
          "(SELECT ANO_SOLICITACAO, NUMERO_SOLICITACAO FROM KELDO_MAT__SOLICITACAO_COMPRA" + after +
          "); DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA" + after + "; COMMIT");
}

// The most a save added to what its list held, over every iteration.
struct SaveMemory {
  size_t held_before = 0;   // the dataset's own count (BytesHeld)
  size_t added = 0;
  double resident_added = 0;  // the process's, MB, after the session's first save
};
std::map<std::string, SaveMemory>& SaveMemories() {
  static std::map<std::string, SaveMemory> memories;
  return memories;
}

void TimeWritePath(benchmark::State& state, const WritePath& path, const ListShown& list) {
  ListWindowSession s;
  s.driver.AutoConfirmMessages();
  TF_Solicitacao_Compra_Usuario& window = *s.window;
  window.Show();
  SetFilter(window, list, std::floor(s.db.ServerNow()));
  TQuery& rows = window.MainTable;
  SaveMemory& memory = SaveMemories()[std::string(path.name) + "/" + list.name];
  int64_t rows_held = 0, saves = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bool timing = false;
    try {
      ShowAsSeen(s, list);
      const int64_t last_id =
          std::get<int64_t>(s.db.QueryValue("SELECT MAX(ID_SOLICITACAO_COMPRA) FROM KELDO_MAT__SOLICITACAO_COMPRA"));
      if (path.on_new_request) OnNewRequest(s, last_id);
      const size_t before = rows.BytesHeld();
      const double resident_before = ResidentMegabytes().first;
      state.ResumeTiming();
      timing = true;
      path.run(s);
      state.PauseTiming();
      timing = false;
      if (s.driver.UnusedAnswers() != 0 || !rows.Active()) throw EDriverFailure("a question not asked, or the list closed");
      const size_t after = rows.BytesHeld();
      if (memory.held_before == 0) memory.held_before = before;
      if (after > before && after - before > memory.added) memory = {before, after - before, memory.resident_added};
      // The session's first save also loads what every later one finds
      // loaded (the editor's look-ups, the database's page cache).
      if (saves++ > 0) {
        memory.resident_added = std::max(memory.resident_added, ResidentMegabytes().first - resident_before);
      }
      rows_held += rows.FetchedCount();
      DeleteRequestsAfter(s.db, last_id);
    } catch (const std::exception& e) {
      if (!timing) state.ResumeTiming();
      const std::string said = s.driver.LastMessage();
      state.SkipWithError((std::string("the write path did not go as a user's would: ") + e.what() +
                           (said.empty() ? "" : " (last said: " + said + ")")).c_str());
      break;
    }
    state.ResumeTiming();
  }
  state.counters["rows held"] = static_cast<double>(rows_held) / static_cast<double>(std::max<int64_t>(saves, 1));
}

// Each write path on each list, named "BM_NewAndSave/default".
const bool kWritePathsRegistered = [] {
  for (const WritePath& path : kWritePaths) {
    for (const ListShown* list : kLists) {
      // Novo + Grava opens the list at the new request there as on the wide list.
      if (path.on_new_request && list == &kWideAtEnd) continue;
      benchmark::RegisterBenchmark((std::string(path.name) + "/" + list->name).c_str(),
                                   [&path, list](benchmark::State& state) { TimeWritePath(state, path, *list); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(8)
          ->Repetitions(5);
    }
  }
  return true;
}();

// The places at depth: the default list (107,000 requests) with the user on
// its row 10 or on its row 100,000.
constexpr int kShallow = 10;
constexpr int kDeep = 100000;

// The default list shown and read to `depth` (whole, as a print leaves it),
// the user on row `depth`.
void OnRow(ListWindowSession& s, int depth, bool whole) {
  s.window->Show();
  TQuery& rows = s.window->MainTable;
  if (whole) rows.FetchAll();
  rows.FetchTo(depth);
  rows.SetRecNo(depth);
}

// After a print: the place taken, the list walked to its end by the print,
// and the list back on the row.
void BM_PlaceAfterPrint(benchmark::State& state) {
  ListWindowSession s;
  const int depth = static_cast<int>(state.range(0));
  OnRow(s, depth, true);
  TQuery& rows = s.window->MainTable;
  for (auto _ : state) {
    const TListPlace place = TakeListPlace(rows, s.window->KeyFields);
    rows.Last();
    ReturnToPlace(rows, place);
  }
  if (rows.RecNo() != depth) state.SkipWithError("not back on the row");
}
BENCHMARK(BM_PlaceAfterPrint)->Arg(kShallow)->Arg(kDeep)->Unit(benchmark::kMillisecond)->Repetitions(3);

// A sort by a column the statement does not have: refused, the list left
// as it was.
void BM_RefusedSort(benchmark::State& state) {
  ListWindowSession s;
  s.driver.AutoConfirmMessages();
  const int depth = static_cast<int>(state.range(0));
  OnRow(s, depth, false);
  TQuery& rows = s.window->MainTable;
  for (auto _ : state) {
    try {
      s.window->SortQueryByField(rows, "NAO_EXISTE");
    } catch (const Exception&) {
    }
  }
  if (rows.RecNo() != depth) state.SkipWithError("not back on the row");
}
BENCHMARK(BM_RefusedSort)->Arg(kShallow)->Arg(kDeep)->Unit(benchmark::kMillisecond)->Repetitions(3);

// A filter the database refuses only as it runs (a number compared with a
// text that is none): the list is closed by then, and is read again up to
// the row.
void BM_RefusedFilter(benchmark::State& state) {
  ListWindowSession s;
  const int depth = static_cast<int>(state.range(0));
  OnRow(s, depth, false);
  TQuery& rows = s.window->MainTable;
  TStringList refused = rows.SQL().Lines();
  refused.Add("WHERE T.QUANTIDADE = TO_NUMBER('abc')");
  for (auto _ : state) {
    try {
      ReopenChanged(rows, [&] {
        rows.Close();
        rows.SQL().Assign(refused);
        rows.Open();
      }, s.window->KeyFields);
    } catch (const Exception&) {
    }
  }
  if (rows.RecNo() != depth) state.SkipWithError("not back on the row");
}
BENCHMARK(BM_RefusedFilter)->Arg(kShallow)->Arg(kDeep)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

void PrintSaveSummary(const BestTimesReporter& best) {
  for (const WritePath& path : kWritePaths) {
    for (const ListShown* list : {&kDefault, &kWide, &kWideAtEnd}) {
      if (path.on_new_request && list == &kWideAtEnd) continue;
      best.PrintRatio(std::string(path.label) + ", " + list->label + " / one-day list",
                      std::string(path.name) + "/" + kOneDay.name, std::string(path.name) + "/" + list->name, 2);
    }
  }
  for (const WritePath& path : kWritePaths) {
    for (const ListShown* list : kLists) {
      const auto found = SaveMemories().find(std::string(path.name) + "/" + list->name);
      if (found == SaveMemories().end()) continue;
      const SaveMemory& m = found->second;
      const double share = m.held_before > 0 ? 100.0 * static_cast<double>(m.added) / m.held_before : 0;
      std::printf("save memory, %s on the %s: the list's dataset held %zu bytes, the save added at most %zu (%.1f %%) "
                  "(target: at most 10 %%): %s; the process's resident memory grew at most %.2f MB\n",
                  path.label, list->label, m.held_before, m.added, share,
                  m.held_before == 0 ? "not met (no save measured)" : share <= 10 ? "met" : "not met",
                  m.resident_added);
    }
  }
  const std::string deep = "/" + std::to_string(kDeep), shallow = "/" + std::to_string(kShallow);
  best.PrintRatio("back on the row after a print, row 100,000 / row 10", "BM_PlaceAfterPrint" + shallow,
                  "BM_PlaceAfterPrint" + deep, 2);
  best.PrintRatio("a sort that cannot run, row 100,000 / row 10", "BM_RefusedSort" + shallow, "BM_RefusedSort" + deep,
                  2);
  best.PrintRatio("a filter refused as it runs, row 100,000 / row 10 (the list read again up to the row)",
                  "BM_RefusedFilter" + shallow, "BM_RefusedFilter" + deep, 0);
}

}  // namespace keldo::list_bench
