// How translation time grows with the size of a statement, shape by shape:
// each shape is translated at doubling sizes, and the closing column gives
// the ratio of each time to the one before it (2 for linear growth, 4 for
// quadratic). A statement the translator refuses (nesting beyond its
// limits) is timed all the same: the refusal must come early.
//
//   bench_db_sqlite_scaling [--from N] [--steps K]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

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

double Seconds(const std::string& text, bool wide, int width, bool& refused) {
  ScalingCatalog catalog(wide ? width : 4);
  double best = 1e30;
  // The best of a few runs: a shared machine disturbs the least of them least.
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    try {
      refused = false;
      sqlite_dialect::TranslateStatement(text, catalog);
    } catch (const EDatabaseError&) {
      refused = true;
    }
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (best > 2) break;  // slow enough to tell without repeating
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
  std::printf("%-26s %8s %10s %12s %7s\n", "shape", "size", "characters", "seconds", "ratio");
  double worst = 0;
  for (const keldo::Shape& shape : keldo::kShapes) {
    if (only && std::strstr(shape.name, only) == nullptr) continue;
    double previous = 0;
    for (int step = 0, n = from; step < steps; ++step, n *= 2) {
      const std::string text = shape.statement(n);
      bool refused = false;
      const double seconds = keldo::Seconds(text, shape.wide_catalog, n, refused);
      const double ratio = previous > 0 ? seconds / previous : 0;
      if (step + 1 == steps && ratio > worst) worst = ratio;
      std::printf("%-26s %8d %10zu %12.6f %7s%s\n", shape.name, n, text.size(), seconds,
                  previous > 0 ? std::to_string(ratio).substr(0, 5).c_str() : "", refused ? "  refused" : "");
      std::fflush(stdout);
      previous = seconds;
      if (seconds > 30) break;  // the next size would only take longer
    }
  }
  std::printf("largest ratio of the last doubling: %.2f (linear growth is 2)\n", worst);
  return 0;
}
