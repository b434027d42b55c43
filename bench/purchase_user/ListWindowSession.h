// What the user list benchmarks share: the million-request demo, the
// library started on it with the list window made, a screen of the list
// read as its grid draws it, and the process's resident memory.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "bench/support/MillionRequestDemo.h"
#include "framework/LibraryMain.h"
#include "framework/U_Datamodule_Library.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/UiTestDriver.h"
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"

namespace keldo {
class BestTimesReporter;
}

namespace keldo::list_bench {

inline constexpr const char* kDemoFile = "/tmp/keldo-purchase-user-bench-1m.db";
inline constexpr int kFirstScreen = 30;

// A screen of rows as the window's grid draws it: the rows read in place,
// the cursor left on the first (moving it would refresh every data control
// bound to the list, the editor's among them).
inline int64_t ReadScreen(TQuery& q, int first_recno) {
  const TField& number = q.FieldByName("NUMERO_SOLICITACAO");
  int64_t rows = 0;
  for (int recno = first_recno; recno < first_recno + kFirstScreen && !q.RecordValue(recno, number).IsNull(); ++recno) {
    ++rows;
  }
  return rows;
}

inline int64_t ReadFirstScreen(TQuery& q) { return ReadScreen(q, 1); }

// The million-request demo, made on the first run; KELDO_BENCH_DEMO names
// another demo file (one made by keldo-sql --create).
inline KeldoDatabase& Demo() {
  static std::unique_ptr<KeldoDatabase> db = [] {
    const char* named = std::getenv("KELDO_BENCH_DEMO");
    return OpenMillionRequestDemo(named ? named : kDemoFile);
  }();
  return *db;
}

// The library started on the demo data with one list window made, as the
// showing benchmarks need it; window and library go with the object.
struct ListWindowSession {
  ListWindowSession() {
    LibraryMain();
    DBSyncBody(db.Handle());
    Application().CreateForm(F_Solicitacao_Compra_Usuario);
    window = F_Solicitacao_Compra_Usuario;
  }
  ~ListWindowSession() {
    delete window;
    LibExitBody();
  }
  ListWindowSession(const ListWindowSession&) = delete;
  ListWindowSession& operator=(const ListWindowSession&) = delete;

  KeldoDatabase& db = Demo();
  UiTestDriver driver;
  TF_Solicitacao_Compra_Usuario* window = nullptr;
};

// The same statement as the window's list, with its values, opened on a
// dataset no control is bound to; it holds what the open read, no more.
inline std::unique_ptr<TQuery> OpenCopy(TQuery& list) {
  auto copy = std::make_unique<TQuery>();
  copy->SetDatabaseName(list.DatabaseName());
  copy->SQL() = list.SQL().Lines();
  for (int i = 0; i < list.Params().Count(); ++i) {
    copy->ParamByName(list.Params()[i].Name()).SetValue(list.Params()[i].Value());
  }
  copy->Open();
  return copy;
}

// The copy read whole.
inline std::unique_ptr<TQuery> ReadWholeCopy(TQuery& list) {
  auto copy = OpenCopy(list);
  copy->FetchTo(1 << 30);
  return copy;
}

// The wide list: every state of every company since 2020 (about 860,000
// requests on the demo).
inline void SetWideFilter(TF_Solicitacao_Compra_Usuario& window, double today) {
  for (TCheckBox* box : {window.ckbAguardandoAprovacao, window.ckbAprovadas, window.ckbNaoAprovado,
                         window.ckbEmCompra, window.ckbCompradas, window.ckbBaixadas}) {
    box->SetChecked(true);
  }
  window.DBComboBoxEmpresa->SetKeyValue(0);
  window.SetPeriodo(EncodeDate(2020, 1, 1), TDateTime(today));
}

// The process's resident memory now and at its peak, in MB, from the
// kernel's own count (VmRSS, VmHWM).
inline std::pair<double, double> ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  double now = 0, peak = 0;
  for (std::string line; std::getline(status, line);) {
    auto value = [&](const char* key, double& out) {
      if (line.rfind(key, 0) == 0) out = std::atof(line.c_str() + std::strlen(key)) / 1024;
    };
    value("VmRSS:", now);
    value("VmHWM:", peak);
  }
  return {now, peak};
}

// The lines of the write paths and the list places (ListSaveBench.cpp).
void PrintSaveSummary(const BestTimesReporter& best);

}  // namespace keldo::list_bench
