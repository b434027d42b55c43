// keldo-sql: the console of the stand-in KELDO database.
//
//   keldo-sql DBFILE --create [--size N] [--materials M] [--seed S]
//   keldo-sql DBFILE [--user NAME] [--company N] [--translate] [-p NAME=VALUE]... STATEMENT...
//
// Statements are Oracle text, run through the driver's translator in the
// Brazilian session the host opens (KELDO.SET_NLS_PARAMETERS); rows are
// printed tab-separated under a header line, numbers in full with the
// session's decimal comma, dates as dates. --translate prints the SQLite
// text instead. A failing statement prints the database's message and the
// program exits with status 1. What the statements left in a transaction (a
// SAVEPOINT begins one) is committed at the end, also after a failing
// statement, as an Oracle console commits at its exit; a transaction the
// database ended itself, or whose commit failed, is said to be rolled back.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "keldo_db/DayNumber.h"
#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"

#ifndef KELDO_SQL_NO_DRIVER
#include "platform/db/sqlite/Connection.h"
#include "platform/db/sqlite/OracleBuiltins.h"
#endif

namespace {

int Usage() {
  std::cerr << "usage: keldo-sql DBFILE --create [--size N] [--materials M] [--seed S]\n"
               "       keldo-sql DBFILE [--user NAME] [--company N] [--translate] [-p NAME=VALUE]... STATEMENT...\n";
  return 2;
}

std::string FormatDate(double days) {
  const auto c = keldo::daynum::ToCivil(days);
  char text[32];
  if (c.hour == 0 && c.minute == 0 && c.second == 0)
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", c.day, c.month, c.year);
  else
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.day, c.month, c.year, c.hour, c.minute,
                  c.second);
  return text;
}

int Create(const std::string& path, long long size, int materials, unsigned long long seed) {
  auto db = keldo::KeldoDatabase::Open(path);
  keldo::DemoOptions options;
  options.requests = size;
  options.materials = materials;
  options.seed = seed;
  const auto s = keldo::CreateDemoData(*db, options);
  std::cout << "companies\t" << s.companies << "\nstockrooms\t" << s.stockrooms << "\nmaterials\t" << s.materials
            << "\nstock rows\t" << s.stock_rows << "\nmovements\t" << s.movements << "\npurchase orders\t"
            << s.purchase_orders << "\nrequests\t" << s.requests << "\nattachments\t" << s.attachments
            << "\nlast day\t" << FormatDate(s.today) << "\nseconds\t" << s.seconds << "\n";
  return 0;
}

#ifndef KELDO_SQL_NO_DRIVER
void BindParameter(keldo::SqliteStatement& stmt, const std::string& name, const std::string& value) {
  const int index = stmt.ParameterIndex(name);
  if (index < 0) return;
  char* end = nullptr;
  const double number = std::strtod(value.c_str(), &end);
  if (!value.empty() && end && *end == '\0')
    stmt.BindReal(index, number);
  else
    stmt.BindText(index, value);
}

// What the database holds, as an Oracle console shows it: numbers in full
// by the session's decimal character, dates as dates (declared, or typed by
// the translation: SYSDATE, TRUNC(date), ...).
void PrintValue(keldo::SqliteStatement& stmt, int c, const keldo::OracleNls& nls) {
  switch (stmt.ColumnKindOf(c)) {
    case keldo::ColumnKind::Null:
      break;
    case keldo::ColumnKind::Integer:
    case keldo::ColumnKind::Real:
      if (stmt.ColumnDeclType(c) == "DATE")
        std::cout << FormatDate(stmt.ColumnReal(c));
      else if (stmt.ColumnKindOf(c) == keldo::ColumnKind::Integer)
        std::cout << stmt.ColumnInteger(c);
      else
        std::cout << keldo::OracleNumberText(stmt.ColumnReal(c), nls);
      break;
    case keldo::ColumnKind::Text:
      std::cout << stmt.ColumnText(c);
      break;
    case keldo::ColumnKind::Blob:
      std::cout << "<" << stmt.ColumnBlob(c).size() << " bytes>";
      break;
  }
}

void Run(keldo::SqliteConnection& connection, const std::string& text,
         const std::vector<std::pair<std::string, std::string>>& params, bool translate_only,
         const keldo::OracleNls& nls) {
  auto stmt = connection.Prepare(text);
  if (translate_only) {
    std::cout << stmt->SqliteText() << "\n";
    return;
  }
  for (const auto& [name, value] : params) BindParameter(*stmt, name, value);
  bool header = false;
  while (stmt->Step()) {
    const int columns = stmt->ColumnCount();
    if (!header) {
      for (int c = 0; c < columns; ++c) std::cout << (c ? "\t" : "") << stmt->ColumnName(c);
      std::cout << "\n";
      header = true;
    }
    for (int c = 0; c < columns; ++c) {
      if (c) std::cout << "\t";
      PrintValue(*stmt, c, nls);
    }
    std::cout << "\n";
  }
  if (!header) {
    const int columns = stmt->ColumnCount();
    for (int c = 0; c < columns; ++c) std::cout << (c ? "\t" : "") << stmt->ColumnName(c);
    if (columns) std::cout << "\n";
    else std::cout << stmt->Changes() << " row(s)\n";
  }
}

// Closing the file would roll an open transaction back after its changes
// were reported done: they are committed, or the user is told they are not.
int EndSession(keldo::SqliteConnection& connection, bool failed, bool open_before_failure) {
  int status = failed ? 1 : 0;
  if (failed && open_before_failure && !connection.InTransaction()) {
    std::cerr << "keldo-sql: the database rolled the transaction back: the changes reported before are not stored\n";
    return 1;
  }
  if (!connection.InTransaction()) return status;
  try {
    connection.Commit();
  } catch (const std::exception& e) {
    std::cerr << e.what()
              << "\nkeldo-sql: the transaction was rolled back: the changes reported before are not stored\n";
    try {
      connection.Rollback();
    } catch (const std::exception&) {
      // Closing the file rolls back what is left.
    }
    status = 1;
  }
  return status;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string path = argv[1];
  // An option where the file belongs would otherwise become a new, empty
  // database of that name, and every statement a "table not found".
  if (path.starts_with("-")) {
    std::cerr << "keldo-sql: the database file comes first, before " << path << "\n";
    return Usage();
  }
  bool create = false, translate = false;
  long long size = 5000;
  int materials = 0;
  unsigned long long seed = keldo::DemoOptions{}.seed;
  std::string user = "DEMO";
  double company = 1;
  std::vector<std::pair<std::string, std::string>> params;
  std::vector<std::string> statements;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
      return argv[++i];
    };
    try {
      if (arg == "--create") create = true;
      else if (arg == "--size") size = std::stoll(value());
      else if (arg == "--materials") materials = std::stoi(value());
      else if (arg == "--seed") seed = std::stoull(value());
      else if (arg == "--user") user = value();
      else if (arg == "--company") company = std::stod(value());
      else if (arg == "--translate") translate = true;
      else if (arg == "-p") {
        const std::string p = value();
        const auto eq = p.find('=');
        if (eq == std::string::npos) return Usage();
        params.emplace_back(p.substr(0, eq), p.substr(eq + 1));
      } else statements.push_back(arg);
    } catch (const std::exception& e) {
      std::cerr << "keldo-sql: " << e.what() << "\n";
      return Usage();
    }
  }
  try {
    if (create) return Create(path, size, materials, seed);
    if (statements.empty()) return Usage();
#ifdef KELDO_SQL_NO_DRIVER
    (void)translate;
    (void)company;
    std::cerr << "keldo-sql: built without the SQL driver; only --create works\n";
    return 2;
#else
    auto db = keldo::KeldoDatabase::Open(path);
    db->SetUser(user);
    db->SetCompany(company);
    // The session a KELDO program works in: Brazilian.
    db->SetNlsParameters();
    auto connection = keldo::SqliteConnection::Adopt(db->Handle());
    bool open = false;
    try {
      for (const auto& text : statements) {
        open = connection->InTransaction();
        Run(*connection, text, params, translate, *db->Nls());
      }
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return EndSession(*connection, true, open);
    }
    return EndSession(*connection, false, false);
#endif
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
