// Filling a new KELDO database with the demo data, with progress for whoever
// shows it (a line on stderr now, a progress bar on the desktop).
//
// The generator reports nothing while it runs, so progress is counted here
// from the rows SQLite writes (its update hook): the rows so far and the table
// being filled. There is no total to measure against, so `fraction` stays
// empty and a bar shows activity rather than a share.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "keldo_db/DemoData.h"

namespace keldo {

class KeldoDatabase;

struct FillProgress {
  int64_t rows = 0;                // rows written so far
  std::string table;               // the table being filled, in Oracle words
  std::optional<double> fraction;  // 0 to 1 when known
  bool finished = false;
};

using FillProgressCallback = std::function<void(const FillProgress&)>;

// Fills `db` (which has the schema and no companies) with the demo data;
// `progress` is called when a table starts, every few thousand rows, and once
// finished. Throws what the generator throws; the fill is one transaction, so
// a failed one leaves the database without demo rows.
DemoSummary FillDemoDatabase(KeldoDatabase& db, const DemoOptions& options, const FillProgressCallback& progress);

// The lines that open and close a fill and the reason a fill failed, in the
// session's language as the progress line is.
std::string DemoFillStartText(const std::string& path, int64_t requests);
std::string DemoFillReadyText(const DemoSummary& summary);
std::string DemoFillFailedText(const std::string& path, const std::string& why);

// Progress as text: one line rewritten in place on a terminal, a line per
// table otherwise (a log should not fill with carriage returns).
class TextFillProgress {
 public:
  TextFillProgress(std::ostream& out, bool terminal);
  void operator()(const FillProgress& progress);

 private:
  std::ostream* out_;
  bool terminal_;
  std::string last_table_;
  std::chrono::steady_clock::time_point last_shown_{};
};

}  // namespace keldo
