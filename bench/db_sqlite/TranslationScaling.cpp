// How translation time grows with the size of a statement, shape by shape:
// each shape is translated at doubling sizes, and the closing column gives
// the ratio of each time to the one before it (2 for linear growth, 4 for
// quadratic). A statement the translator refuses (nesting beyond its
// limits) is timed all the same: the refusal must come early. Each size is
// made and translated once in a process of its own, forked before anything
// was translated, and timed by the processor time it took (the best of a
// few such processes): whether the allocator kept what an earlier run gave
// back, or gave it to the system and faults it in again, depends on what
// ran before in the process and on sizes near its thresholds, which is no
// part of the translation's cost.
//
//   bench_db_sqlite_scaling [--from N] [--steps K] [--only SHAPE]
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/db/sqlite/Translator.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

// Tables KELDO_MAT__T0..: each with the columns C0 .. C<width-1>, numbers;
// D is a date.
class ScalingCatalog : public sqlite_dialect::Catalog {
 public:
  explicit ScalingCatalog(int width) : width_(width) {}
  bool HasTable(std::string_view name) override { return name.rfind("KELDO_MAT__", 0) == 0 || name == "DUAL"; }
  bool HasFunction(std::string_view name) override { return name.find("PKG") != std::string_view::npos; }
  bool IsSchema(std::string_view name) override { return name.rfind("KELDO", 0) == 0; }
  bool HasSequence(std::string_view) override { return true; }
  std::vector<std::string> Columns(std::string_view table) override {
    std::vector<std::string> names;
    for (auto& [name, type] : ColumnTypes(table)) names.push_back(name);
    return names;
  }
  std::vector<std::pair<std::string, std::string>> ColumnTypes(std::string_view table) override {
    if (table == "DUAL") return {{"DUMMY", "VARCHAR2(1)"}};
    std::vector<std::pair<std::string, std::string>> columns;
    for (int k = 0; k < width_; ++k) columns.emplace_back("C" + std::to_string(k), "NUMBER(10,2)");
    columns.emplace_back("D", "DATE");
    return columns;
  }

 private:
  int width_;
};

std::string Repeat(const std::string& piece, int n) {
  std::string text;
  text.reserve(piece.size() * static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) text += piece;
  return text;
}

std::string Numbered(const std::string& before, const std::string& after, int n, const std::string& separator) {
  std::string text;
  for (int k = 0; k < n; ++k) text += (k ? separator : "") + before + std::to_string(k) + after;
  return text;
}

struct Shape {
  const char* name;
  std::function<std::string(int)> statement;
  bool wide_catalog = false;  // the table has as many columns as the size
};

const Shape kShapes[] = {
    {"nested CASE", [](int n) {
       return "select " + Repeat("case when 1 = 1 then ", n) + "1" + Repeat(" end", n) + " x from dual";
     }},
    {"nested parentheses", [](int n) { return "select " + Repeat("(", n) + "1" + Repeat(")", n) + " x from dual"; }},
    {"nested subqueries", [](int n) {
       return Repeat("select * from (", n) + "select 1 x from dual" + Repeat(")", n);
     }},
    {"comment lines", [](int n) { return "select 1 x\n" + Repeat("-- a line of comment\n", n) + "from dual"; }},
    {"block comments", [](int n) { return "select 1 x " + Repeat("/*PRG# 2076*/ ", n) + "from dual"; }},
    {"block of UPDATEs", [](int n) {
       return "BEGIN\n" + Repeat("update keldo_mat.t0 set c1 = :v where c0 = :k;\n", n) + "END;";
     }},
    {"block of calls", [](int n) { return "BEGIN " + Repeat("KELDO.PKG_KELDO.SET_EMPRESA(:e); ", n) + "END;"; }},
    {"long IN list", [](int n) { return "select c1 from keldo_mat.t0 where c0 in (" + Numbered("", "", n, ", ") + ")"; }},
    {"many UNIONs", [](int n) { return "select 1 x from dual" + Repeat(" union all select 2 from dual", n); }},
    {"long string", [](int n) { return "select '" + std::string(static_cast<size_t>(n) * 10, 'a') + "' x from dual"; }},
    {"many parameters", [](int n) {
       return "select " + Numbered(":p", " + 1", n, ", ") + " from keldo_mat.t0 where c0 in (" + Numbered(":q", "", n, ", ") +
              ")";
     }},
    {"many ANDs", [](int n) { return "select c1 from keldo_mat.t0 where " + Repeat("c0 = 1 and ", n) + "c1 = 2"; }},
    {"long sum", [](int n) { return "select " + Repeat("c0 + ", n) + "1 x from keldo_mat.t0"; }},
    {"long concatenation", [](int n) { return "select " + Repeat("c0 || ", n) + "'x' x from keldo_mat.t0"; }},
    {"many columns selected", [](int n) { return "select " + Numbered("c", "", n, ", ") + " from keldo_mat.t0"; }, true},
    {"many columns inserted", [](int n) {
       return "insert into keldo_mat.t0 (" + Numbered("c", "", n, ", ") + ") values (" + Numbered(":v", "", n, ", ") + ")";
     }, true},
    {"many columns updated", [](int n) {
       return "update keldo_mat.t0 set " + Numbered("c", " = :v", n, ", ") + " where d < sysdate";
     }, true},
    {"many CASEs side by side", [](int n) {
       return "select " + Numbered("case when c0 = 1 then c1 else 0 end x", "", n, ", ") + " from keldo_mat.t0";
     }},
    {"many function calls", [](int n) { return "select " + Numbered("nvl(c", ", 0) x", n, ", ") + " from keldo_mat.t0"; }},
    // A tenth of the size: the conditions' AND chain would be deeper than
    // SQLite's limit beyond some 900 tables.
    {"many outer-joined tables", [](int size) {
       const int n = size / 10;
       std::string from = "keldo_mat.t0 a0";
       std::string where = "a0.c0 = 1";
       for (int k = 1; k < n; ++k) {
         from += ", keldo_mat.t" + std::to_string(k) + " a" + std::to_string(k);
         where += " and a" + std::to_string(k - 1) + ".c1 = a" + std::to_string(k) + ".c0(+)";
       }
       return "select a0.c1 from " + from + " where " + where;
     }},
};

// The processor time of this thread, its page faults' included: what the
// translation costs, whatever else the machine runs meanwhile.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One translation, the first of its process: what a statement of that size
// costs, its memory's first touch included.
double Seconds(const std::string& text, bool wide, int width, bool& refused) {
  ScalingCatalog catalog(wide ? width : 4);
  const double start = CpuSeconds();
  try {
    refused = false;
    sqlite_dialect::TranslateStatement(text, catalog);
  } catch (const EDatabaseError&) {
    refused = true;
  }
  return CpuSeconds() - start;
}

struct Timing {
  double seconds = -1;  // below zero: the child failed
  bool refused = false;
  size_t characters = 0;
};

// Seconds() in a fresh child process, which makes the statement itself.
Timing TimedApart(const Shape& shape, int n) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) {
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    return {};
  }
  if (child == 0) {
    close(pipe_ends[0]);
    Timing timing;
    const std::string text = shape.statement(n);
    timing.characters = text.size();
    timing.seconds = Seconds(text, shape.wide_catalog, n, timing.refused);
    const ssize_t written = write(pipe_ends[1], &timing, sizeof timing);
    _exit(written == static_cast<ssize_t>(sizeof timing) ? 0 : 1);
  }
  close(pipe_ends[1]);
  Timing timing;
  const ssize_t got = read(pipe_ends[0], &timing, sizeof timing);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (got != static_cast<ssize_t>(sizeof timing) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return timing;
}

// The best of five fresh processes: a shared machine disturbs the least of
// them least (as many for every size, or the larger ones would be read from
// fewer draws). A size that takes over three seconds (as under valgrind) is
// timed twice at most.
Timing BestOfFresh(const Shape& shape, int n) {
  Timing best;
  for (int attempt = 0; attempt < 5; ++attempt) {
    const Timing timing = TimedApart(shape, n);
    if (timing.seconds < 0) return timing;
    if (best.seconds < 0 || timing.seconds < best.seconds) best = timing;
    if (best.seconds > 3 && attempt >= 1) break;
  }
  return best;
}

}  // namespace
}  // namespace keldo

int main(int argc, char** argv) {
  int from = 1000;
  int steps = 4;
  const char* only = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--from") == 0) from = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--steps") == 0) steps = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
  }
  std::printf("%-26s %8s %10s %12s %7s\n", "shape", "size", "characters", "cpu seconds", "ratio");
  double worst = 0;
  const char* worst_shape = "";
  for (const keldo::Shape& shape : keldo::kShapes) {
    if (only && std::strstr(shape.name, only) == nullptr) continue;
    double previous = 0;
    for (int step = 0, n = from; step < steps; ++step, n *= 2) {
      const keldo::Timing timing = keldo::BestOfFresh(shape, n);
      if (timing.seconds < 0) {
        std::printf("%-26s %8d: the timing process failed\n", shape.name, n);
        return 1;
      }
      const double seconds = timing.seconds;
      const double ratio = previous > 0 ? seconds / previous : 0;
      if (step + 1 == steps && ratio > worst) {
        worst = ratio;
        worst_shape = shape.name;
      }
      std::printf("%-26s %8d %10zu %12.6f %7s%s\n", shape.name, n, timing.characters, seconds,
                  previous > 0 ? std::to_string(ratio).substr(0, 5).c_str() : "", timing.refused ? "  refused" : "");
      std::fflush(stdout);
      previous = seconds;
      if (seconds > 30) break;  // the next size would only take longer
    }
  }
  std::printf("largest ratio of the last doubling, each size in a fresh process: %.2f (%s; linear growth is 2, "
              "target 2.5)\n",
              worst, worst_shape);
  return 0;
}
