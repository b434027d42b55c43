// SQLite names the table and column of a failed constraint but not the
// constraint; Oracle names the constraint. Where the database has a named
// unique index the name is that index's, otherwise the table's.
#include "platform/db/sqlite/Errors.h"

#include <sqlite3.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "platform/db/sqlite/Tokenizer.h"
#include "platform/rtl/Exceptions.h"

namespace keldo::sqlite_dialect {

namespace {

struct Target {
  std::string verb;   // INSERT, UPDATE, DELETE or empty
  std::string table;  // SQLite name
};

Target TargetOf(std::string_view sqlite_text) {
  Target target;
  std::vector<Token> tokens;
  try {
    tokens = Tokenize(sqlite_text);
  } catch (const EDatabaseError&) {
    return target;
  }
  std::vector<const Token*> words;
  for (const Token& token : tokens) {
    if (!token.IsTrivia()) words.push_back(&token);
    if (words.size() > 8) break;
  }
  if (words.empty()) return target;
  auto name_at = [&](size_t i) {
    if (i >= words.size()) return std::string();
    const Token& token = *words[i];
    return token.kind == TokenKind::Quoted ? UnquoteIdentifier(token.text) : FoldIdentifier(token.text);
  };
  if (words[0]->IsWord("INSERT") || words[0]->IsWord("REPLACE")) {
    target.verb = "INSERT";
    for (size_t i = 1; i < words.size(); ++i) {
      if (words[i]->IsWord("INTO")) {
        target.table = name_at(i + 1);
        break;
      }
    }
  } else if (words[0]->IsWord("UPDATE")) {
    target.verb = "UPDATE";
    size_t i = 1;
    if (words.size() > 2 && words[1]->IsWord("OR")) i = 3;
    target.table = name_at(i);
  } else if (words[0]->IsWord("DELETE")) {
    target.verb = "DELETE";
    target.table = name_at(2);
  }
  return target;
}

std::vector<std::string> QueryTexts(sqlite3* db, const std::string& sql, std::string_view bind) {
  std::vector<std::string> rows;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return rows;
  sqlite3_bind_text(stmt, 1, bind.data(), static_cast<int>(bind.size()), SQLITE_TRANSIENT);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_finalize(stmt);
  return rows;
}

// The named unique index of `table` over exactly `columns`, or the table itself.
std::string UniqueConstraintName(sqlite3* db, const std::string& table, const std::set<std::string>& columns) {
  for (const std::string& index :
       QueryTexts(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\" = 1", table)) {
    std::vector<std::string> indexed = QueryTexts(db, "SELECT upper(name) FROM pragma_index_info(?1)", index);
    if (std::set<std::string>(indexed.begin(), indexed.end()) != columns) continue;
    if (index.rfind("sqlite_autoindex_", 0) == 0) break;
    return OracleObjectName(FoldIdentifier(index));
  }
  return OracleObjectName(table);
}

std::string AfterColon(std::string_view message) {
  size_t colon = message.find(": ");
  return colon == std::string_view::npos ? std::string() : std::string(message.substr(colon + 2));
}

std::string Constraint(sqlite3* db, int extended, std::string_view message, const Target& target) {
  const std::string detail = AfterColon(message);
  switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: {
      // "T.A, T.B"
      std::string table;
      std::set<std::string> columns;
      size_t start = 0;
      while (start < detail.size()) {
        size_t comma = detail.find(", ", start);
        std::string item = detail.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t dot = item.rfind('.');
        if (dot != std::string::npos) {
          table = item.substr(0, dot);
          columns.insert(FoldIdentifier(item.substr(dot + 1)));
        }
        if (comma == std::string::npos) break;
        start = comma + 2;
      }
      if (table.empty()) table = target.table;
      return "ORA-00001: unique constraint (" + UniqueConstraintName(db, table, columns) + ") violated";
    }
    case SQLITE_CONSTRAINT_NOTNULL:
      if (target.verb == "UPDATE") return "ORA-01407: cannot update (" + QuotedOracleName(detail) + ") to NULL";
      return "ORA-01400: cannot insert NULL into (" + QuotedOracleName(detail) + ")";
    case SQLITE_CONSTRAINT_FOREIGNKEY: {
      bool child_found = target.verb == "DELETE";
      if (target.verb == "UPDATE") {
        // An updated row that references nothing can only have broken a child's reference.
        child_found = QueryTexts(db, "SELECT \"table\" FROM pragma_foreign_key_list(?1)", target.table).empty();
      }
      std::string name = target.table.empty() ? std::string("FOREIGN KEY") : OracleObjectName(target.table);
      if (child_found) return "ORA-02292: integrity constraint (" + name + ") violated - child record found";
      return "ORA-02291: integrity constraint (" + name + ") violated - parent key not found";
    }
    case SQLITE_CONSTRAINT_CHECK:
      return "ORA-02290: check constraint (" + OracleObjectName(FoldIdentifier(detail)) + ") violated";
    default:
      return std::string(message);
  }
}

// "M.CODIGO" -> "M"."CODIGO"; "KELDO__PKG__F" -> "KELDO"."PKG"."F"
std::string InvalidIdentifier(std::string_view name) {
  std::string oracle = OracleObjectName(FoldIdentifier(name));
  std::string quoted = "\"";
  for (char c : oracle) {
    quoted += c == '.' ? std::string("\".\"") : std::string(1, c);
  }
  return "ORA-00904: " + quoted + "\": invalid identifier";
}

// A write whose values do not match its columns in number: SQLite's "N
// values for M columns" (also of the query a write stores, see
// Conversions.cpp) and "table T has M columns but N values were supplied".
std::string ValuesForColumns(const std::string& message) {
  long values = -1;
  long columns = -1;
  const size_t has = message.find(" has ");
  const size_t but = message.find(" columns but ");
  const size_t for_columns = message.find(" values for ");
  if (but != std::string::npos && has != std::string::npos && has < but) {
    columns = std::strtol(message.c_str() + has + 5, nullptr, 10);
    values = std::strtol(message.c_str() + but + 13, nullptr, 10);
  } else if (for_columns != std::string::npos) {
    const size_t start = message.find_last_of(' ', for_columns - 1);
    values = std::strtol(message.c_str() + (start == std::string::npos ? 0 : start + 1), nullptr, 10);
    columns = std::strtol(message.c_str() + for_columns + 12, nullptr, 10);
  }
  if (values < 0 || columns < 0 || values == columns) return {};
  return values < columns ? "ORA-00947: not enough values" : "ORA-00913: too many values";
}

}  // namespace

std::string OracleObjectName(std::string_view sqlite_name) {
  std::string name(sqlite_name);
  size_t at;
  while ((at = name.find("__")) != std::string::npos) name.replace(at, 2, ".");
  return name;
}

std::string QuotedOracleName(std::string_view sqlite_name) {
  std::string oracle = OracleObjectName(sqlite_name);
  std::string quoted = "\"";
  for (char c : oracle) {
    if (c == '.') {
      quoted += "\".\"";
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string OracleErrorText(sqlite3* db, int rc, std::string_view sqlite_text) {
  const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const int extended = db ? sqlite3_extended_errcode(db) : rc;
  if (message.rfind("ORA-", 0) == 0) return message;  // raised by a routine of the database side
  if ((extended & 0xff) == SQLITE_CONSTRAINT) return Constraint(db, extended, message, TargetOf(sqlite_text));
  auto starts = [&](std::string_view prefix) { return message.rfind(prefix, 0) == 0; };
  if (starts("no such table: ")) return "ORA-00942: table or view does not exist";
  if (starts("no such column: ")) return InvalidIdentifier(AfterColon(message));
  if (starts("no such function: ")) return InvalidIdentifier(AfterColon(message));
  if (starts("wrong number of arguments to function ")) {
    std::string name = message.substr(std::string_view("wrong number of arguments to function ").size());
    if (name.size() > 2 && name.ends_with("()")) name.resize(name.size() - 2);
    return "ORA-06553: PLS-306: wrong number or types of arguments in call to '" +
           OracleObjectName(FoldIdentifier(name)) + "'";
  }
  if (starts("ambiguous column name: ")) return "ORA-00918: column ambiguously defined";
  if ((extended & 0xff) == SQLITE_BUSY || (extended & 0xff) == SQLITE_LOCKED) {
    return "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";
  }
  if (message.find("syntax error") != std::string::npos || starts("incomplete input")) {
    return "ORA-00933: SQL command not properly ended (" + message + ")";
  }
  if (starts("unrecognized token: ")) return "ORA-00911: invalid character (" + AfterColon(message) + ")";
  // SQLite's own limits, which Oracle's lie far beyond.
  if (starts("parser stack overflow") || starts("Expression tree is too large") || starts("too many FROM clause terms") ||
      starts("too many terms in compound SELECT")) {
    return "ORA-00900: invalid SQL statement: too deeply nested for the database (" + message + ")";
  }
  if (starts("misuse of aggregate") || starts("aggregate functions are not allowed in the GROUP BY clause")) {
    return "ORA-00934: group function is not allowed here";
  }
  if (starts("misuse of window function")) return "ORA-30483: window functions are not allowed here";
  if (message.find(" ORDER BY term out of range") != std::string::npos ||
      message.find(" ORDER BY term does not match any column in the result set") != std::string::npos) {
    return "ORA-01785: ORDER BY item must be the number of a SELECT-list expression";
  }
  if (starts("parameters are not allowed in views")) return "ORA-01027: bind variables not allowed for data definition operations";
  if (starts("no such savepoint: ")) {
    return "ORA-01086: savepoint '" + AfterColon(message) + "' never established in this session or is invalid";
  }
  if (const size_t named = message.find(" has no column named "); starts("table ") && named != std::string::npos) {
    return InvalidIdentifier(message.substr(named + std::string_view(" has no column named ").size()));
  }
  if (message.find("do not have the same number of result columns") != std::string::npos) {
    return "ORA-01789: query block has incorrect number of result columns";
  }
  if (starts("sub-select returns")) return "ORA-00913: too many values";
  if (const std::string count = ValuesForColumns(message); !count.empty()) return count;
  switch (extended & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "ORA-01578: data block corrupted (" + message + ")";
    case SQLITE_FULL:
      return "ORA-01653: unable to extend the database (" + message + ")";
    case SQLITE_READONLY:
      return "ORA-16000: database open for read-only access (" + message + ")";
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      return "ORA-01115: IO error reading or writing the database file (" + message + ")";
    case SQLITE_INTERRUPT:
      return "ORA-01013: user requested cancel of current operation";
    case SQLITE_NOMEM:
      return "ORA-04030: out of process memory";
    case SQLITE_MISMATCH:
      return "ORA-00932: inconsistent datatypes (" + message + ")";
    case SQLITE_TOOBIG:
      return "ORA-01489: result of string concatenation is too long (" + message + ")";
    case SQLITE_RANGE:
      return "ORA-01006: bind variable does not exist";
    case SQLITE_ERROR:
      return "ORA-00900: invalid SQL statement (" + message + ")";
    default:
      return "ORA-00600: internal error code, arguments: [" + message + "]";
  }
}

void RaiseDatabaseError(sqlite3* db, int rc, std::string_view sqlite_text) {
  throw EDatabaseError(OracleErrorText(db, rc, sqlite_text));
}

}  // namespace keldo::sqlite_dialect
