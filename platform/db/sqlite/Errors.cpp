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
#ifdef KELDO_DB_SQLITE_SESSION_TEXTS
#include "platform/rtl/SessionTexts.h"
#endif

namespace keldo::sqlite_dialect {

namespace {

// The statement's verb and written table, read from its first words; Constraint chooses between
// INSERT and UPDATE wording, and between a parent and a child, from them.
struct Target {
  std::string verb;   // INSERT, UPDATE, DELETE or empty
  std::string table;  // SQLite name
};

// A statement the tokenizer refuses, or one led by any other word, gives an empty verb and table.
// REPLACE counts as INSERT. For example, `UPDATE OR ROLLBACK "t" SET ...` gives UPDATE and t, and
// `DELETE FROM T` gives DELETE and T.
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
    // At most nine significant words are kept. That covers every position read below: the verb, an
    // OR clause, INTO and the name after it.
    if (words.size() > 8) break;
  }
  if (words.empty()) return target;
  auto name_at = [&](size_t i) {
    if (i >= words.size()) return std::string();
    const Token& token = *words[i];
    // A quoted name keeps its case without the quotes, and a bare word is folded.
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
    // In `UPDATE OR <conflict> t`, the table is the fourth word.
    if (words.size() > 2 && words[1]->IsWord("OR")) i = 3;
    target.table = name_at(i);
  } else if (words[0]->IsWord("DELETE")) {
    target.verb = "DELETE";
    // This assumes FROM stands second, as in `DELETE FROM T`.
    target.table = name_at(2);
  }
  return target;
}

// Both a statement the tokenizer refuses and one with no significant token answer false.
bool FirstWordIs(std::string_view sqlite_text, std::string_view word) {
  try {
    for (const Token& token : Tokenize(sqlite_text)) {
      if (!token.IsTrivia()) return token.IsWord(word);
    }
  } catch (const EDatabaseError&) {
  }
  return false;
}

// Returns the first column of each row of `sql`, with `bind` bound to ?1. A statement that fails
// to prepare gives no rows, and a NULL cell gives "".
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
  // The unique indexes include those SQLite makes for PRIMARY KEY and UNIQUE. An index matches
  // only when its column set equals `columns` exactly, in any order.
  for (const std::string& index :
       QueryTexts(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\" = 1", table)) {
    std::vector<std::string> indexed = QueryTexts(db, "SELECT upper(name) FROM pragma_index_info(?1)", index);
    if (std::set<std::string>(indexed.begin(), indexed.end()) != columns) continue;
    // A matching automatic index has a name SQLite chose, not one the schema declared. The table's
    // name is used instead.
    if (index.rfind("sqlite_autoindex_", 0) == 0) break;
    return OracleObjectName(FoldIdentifier(index));
  }
  return OracleObjectName(table);
}

// For example, "UNIQUE constraint failed: T.A, T.B" gives "T.A, T.B". A message without ": " gives
// "".
std::string AfterColon(std::string_view message) {
  size_t colon = message.find(": ");
  return colon == std::string_view::npos ? std::string() : std::string(message.substr(colon + 2));
}

// The words of an error a user meets in normal use (another program's
// lock, a file that may not be written), in the session's language as
// Oracle words them by NLS_LANGUAGE; the code stays.
std::string Worded(const char* code, const char* portuguese, const char* spanish, const char* english) {
#ifdef KELDO_DB_SQLITE_SESSION_TEXTS
  return std::string(code) + ": " + SessionText(portuguese, spanish, english);
#else
  (void)portuguese;
  (void)spanish;
  return std::string(code) + ": " + english;
#endif
}

// Embedded quotes are doubled, so a"b becomes "a""b".
std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Whether the committed file still holds the child row `rowid` of `table`
// with the values that now reference no parent: then the row was there with
// its parent, which this transaction deleted or changed.
bool ChildWasThere(sqlite3* db, sqlite3* committed, const std::string& table, int64_t rowid, int fk) {
  std::vector<std::string> columns;
  sqlite3_stmt* stmt = nullptr;
  // These are the child columns of foreign key `fk`, in key order. They match the columns of the
  // current row against the committed row.
  if (sqlite3_prepare_v2(db, "SELECT \"from\" FROM pragma_foreign_key_list(?1) WHERE id = ?2 ORDER BY seq", -1, &stmt,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 2, fk);
    while (sqlite3_step(stmt) == SQLITE_ROW) columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  }
  // Finalizing a null statement does nothing, so a failed prepare needs no branch of its own.
  sqlite3_finalize(stmt);
  if (columns.empty()) return false;
  std::string now = "SELECT ";
  // For two columns A and B, this builds `SELECT 1 FROM "T" WHERE rowid = ?1 AND "A" IS ?2 AND "B"
  // IS ?3`. IS lets NULL values match too.
  std::string before = "SELECT 1 FROM " + Quoted(table) + " WHERE rowid = ?1";
  for (size_t i = 0; i < columns.size(); ++i) {
    now += (i ? ", " : "") + Quoted(columns[i]);
    before += " AND " + Quoted(columns[i]) + " IS ?" + std::to_string(i + 2);
  }
  now += " FROM " + Quoted(table) + " WHERE rowid = ?1";
  sqlite3_stmt* current = nullptr;
  sqlite3_stmt* stored = nullptr;
  bool there = false;
  // The current values are read through `db`, which sees this transaction's writes. The comparison
  // runs on `committed`, a separate connection to the file. If either statement fails to prepare,
  // the answer stays false.
  if (sqlite3_prepare_v2(db, now.c_str(), -1, &current, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(committed, before.c_str(), -1, &stored, nullptr) == SQLITE_OK) {
    sqlite3_bind_int64(current, 1, rowid);
    sqlite3_bind_int64(stored, 1, rowid);
    if (sqlite3_step(current) == SQLITE_ROW) {
      for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        sqlite3_bind_value(stored, i + 2, sqlite3_column_value(current, i));
      }
      there = sqlite3_step(stored) == SQLITE_ROW;
    }
  }
  sqlite3_finalize(current);
  sqlite3_finalize(stored);
  return there;
}

// A deferred key refuses at COMMIT, which names no table: the rows that
// reference no parent tell. A child row the committed file holds as it is
// lost its parent (a delete, ORA-02292, named by the parent's table as a
// refused DELETE is); otherwise a row was written without one (ORA-02291,
// named by the child's table as a refused INSERT is).
std::string DeferredForeignKey(sqlite3* db) {
  struct Orphan {
    std::string table;
    int64_t rowid = 0;
    bool has_rowid = false;
    std::string parent;
    int fk = 0;
  };
  std::vector<Orphan> orphans;
  sqlite3_stmt* stmt = nullptr;
  // Each row gives the child table, the rowid, the parent table and the foreign key's id.
  if (sqlite3_prepare_v2(db, "PRAGMA foreign_key_check", -1, &stmt, nullptr) == SQLITE_OK) {
    // A few are enough to tell; a large delete may leave many.
    while (orphans.size() < 20 && sqlite3_step(stmt) == SQLITE_ROW) {
      Orphan orphan;
      orphan.table = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      // A NULL rowid comes from a table without rowids. Such a row cannot be looked up in the
      // committed file, so it never counts as having lost its parent.
      orphan.has_rowid = sqlite3_column_type(stmt, 1) != SQLITE_NULL;
      orphan.rowid = sqlite3_column_int64(stmt, 1);
      orphan.parent = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      orphan.fk = sqlite3_column_int(stmt, 3);
      orphans.push_back(std::move(orphan));
    }
  }
  sqlite3_finalize(stmt);
  // An in-memory or temporary database has no file name. Then no committed copy is opened, and
  // every case is worded as ORA-02291.
  const char* file = sqlite3_db_filename(db, "main");
  sqlite3* committed = nullptr;
  if (!orphans.empty() && file && *file &&
      sqlite3_open_v2(file, &committed, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // A failed open may still hand back a handle, so it is closed. Closing a null handle does
    // nothing.
    sqlite3_close(committed);
    committed = nullptr;
  }
  const Orphan* lost_parent = nullptr;
  // The first orphan that the committed file holds unchanged decides ORA-02292. If none does, the
  // result is ORA-02291.
  for (const Orphan& orphan : orphans) {
    if (committed && orphan.has_rowid && ChildWasThere(db, committed, orphan.table, orphan.rowid, orphan.fk)) {
      lost_parent = &orphan;
      break;
    }
  }
  sqlite3_close(committed);
  if (lost_parent) {
    return "ORA-02292: integrity constraint (" + OracleObjectName(FoldIdentifier(lost_parent->parent)) +
           ") violated - child record found";
  }
  // If foreign_key_check reported nothing, for instance because its prepare failed, no table can
  // be named.
  const std::string name = orphans.empty() ? std::string("FOREIGN KEY") : OracleObjectName(FoldIdentifier(orphans[0].table));
  return "ORA-02291: integrity constraint (" + name + ") violated - parent key not found";
}

std::string Constraint(sqlite3* db, int extended, std::string_view message, const Target& target) {
  // The constraint detail is whatever follows SQLite's first ": ".
  const std::string detail = AfterColon(message);
  switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    // For example, "KELDO__T.A, KELDO__T.B" gives table KELDO__T and columns {A, B}, which are
    // matched against the unique indexes. The table comes from the last item holding a dot. When
    // no item has one, the table of the failed statement is used.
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
      // The detail is "T.C", worded as "T"."C". Only an UPDATE gets ORA-01407; every other
      // statement gets ORA-01400.
      if (target.verb == "UPDATE") return "ORA-01407: cannot update (" + QuotedOracleName(detail) + ") to NULL";
      return "ORA-01400: cannot insert NULL into (" + QuotedOracleName(detail) + ")";
    case SQLITE_CONSTRAINT_FOREIGNKEY: {
      // An empty verb comes from a failure at COMMIT, where the deferred keys are checked, or from
      // a statement TargetOf could not read. In that case the orphan rows are inspected.
      if (target.verb.empty() && db) return DeferredForeignKey(db);
      // A DELETE can only leave children without their parent. An INSERT can only lack a parent.
      bool child_found = target.verb == "DELETE";
      if (target.verb == "UPDATE") {
        // An updated row that references nothing can only have broken a child's reference.
        child_found = QueryTexts(db, "SELECT \"table\" FROM pragma_foreign_key_list(?1)", target.table).empty();
      }
      // The message is named by the written table, whichever side of the key was broken.
      std::string name = target.table.empty() ? std::string("FOREIGN KEY") : OracleObjectName(target.table);
      if (child_found) return "ORA-02292: integrity constraint (" + name + ") violated - child record found";
      return "ORA-02291: integrity constraint (" + name + ") violated - parent key not found";
    }
    case SQLITE_CONSTRAINT_CHECK:
      // SQLite's detail for a CHECK failure is the constraint's name.
      return "ORA-02290: check constraint (" + OracleObjectName(FoldIdentifier(detail)) + ") violated";
    default:
      return std::string(message);
  }
}

// "M.CODIGO" -> "M"."CODIGO"; "KELDO__PKG__F" -> "KELDO"."PKG"."F"
std::string InvalidIdentifier(std::string_view name) {
  // SQLite quotes some names itself, as the statement wrote them ("ZZ" and
  // ""zz"" of a DROP COLUMN): quoted once here, a name written quoted with
  // its case.
  const auto quoted_name = [](std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
  };
  // Here one layer of quotes is removed. A name that is still quoted was written quoted and keeps
  // its case, so ""zz"" stays zz. A bare name is folded.
  const std::string written = quoted_name(name) ? UnquoteIdentifier(name) : std::string(name);
  std::string oracle = OracleObjectName(quoted_name(written) ? UnquoteIdentifier(written) : FoldIdentifier(written));
  std::string quoted = "\"";
  for (char c : oracle) {
    quoted += c == '.' ? std::string("\".\"") : std::string(1, c);
  }
  // The closing quote of the last part is written here. For example, KELDO__PKG__F gives
  // "KELDO"."PKG"."F".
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
  // For example, "table T has 3 columns but 2 values were supplied": the text after " has " reads
  // 3 and the text after " columns but " reads 2.
  if (but != std::string::npos && has != std::string::npos && has < but) {
    columns = std::strtol(message.c_str() + has + 5, nullptr, 10);
    values = std::strtol(message.c_str() + but + 13, nullptr, 10);
  } else if (for_columns != std::string::npos) {
    // For example, "2 values for 3 columns": the number starts after the last blank before "
    // values for ", or at the message's start if there is none.
    const size_t start = message.find_last_of(' ', for_columns - 1);
    values = std::strtol(message.c_str() + (start == std::string::npos ? 0 : start + 1), nullptr, 10);
    columns = std::strtol(message.c_str() + for_columns + 12, nullptr, 10);
  }
  // An empty answer, when the counts were not found or are equal, lets OracleErrorText go on to
  // its other cases.
  if (values < 0 || columns < 0 || values == columns) return {};
  return values < columns ? "ORA-00947: not enough values" : "ORA-00913: too many values";
}

}  // namespace

// Each "__" becomes a dot, read again from the start after each replacement.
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
  // Without a handle, only `rc` is known, and its generic text is used.
  const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const int extended = db ? sqlite3_extended_errcode(db) : rc;
  if (message.rfind("ORA-", 0) == 0) return message;  // raised by a routine of the database side
  // The low byte of an extended code is the primary code. Constraint failures are tested before
  // any message text.
  if ((extended & 0xff) == SQLITE_CONSTRAINT) return Constraint(db, extended, message, TargetOf(sqlite_text));
  auto starts = [&](std::string_view prefix) { return message.rfind(prefix, 0) == 0; };
  // Each branch below matches a fixed SQLite message prefix or fragment. The first that fits
  // decides the result.
  if (starts("no such table: ") || starts("no such view: ") || starts("use DROP TABLE to delete table ") ||
      starts("use DROP VIEW to delete view ")) {
    return "ORA-00942: table or view does not exist";
  }
  // DDL, in Oracle's words: an existing name (also a table renamed onto one),
  // a missing index, a column there already.
  if ((message.ends_with(" already exists") &&
       (starts("table ") || starts("view ") || starts("index ") || starts("trigger "))) ||
      starts("there is already another table or index with this name: ") || starts("there is already an index named ")) {
    return "ORA-00955: name is already used by an existing object";
  }
  if (starts("no such index: ")) return "ORA-01418: specified index does not exist";
  if (starts("duplicate column name: ")) {
    // A duplicate column in ALTER TABLE ADD is a different Oracle error from one in CREATE TABLE.
    return FirstWordIs(sqlite_text, "ALTER") ? "ORA-01430: column being added already exists in table"
                                                : "ORA-00957: duplicate column name";
  }
  if (starts("no such column: ")) return InvalidIdentifier(AfterColon(message));
  if (starts("no such function: ")) return InvalidIdentifier(AfterColon(message));
  if (starts("wrong number of arguments to function ")) {
    std::string name = message.substr(std::string_view("wrong number of arguments to function ").size());
    // For example, "wrong number of arguments to function F()" gives F.
    if (name.size() > 2 && name.ends_with("()")) name.resize(name.size() - 2);
    return "ORA-06553: PLS-306: wrong number or types of arguments in call to '" +
           OracleObjectName(FoldIdentifier(name)) + "'";
  }
  if (starts("ambiguous column name: ")) return "ORA-00918: column ambiguously defined";
  // BUSY and LOCKED are compared by primary code, so each of their extended codes lands here.
  if ((extended & 0xff) == SQLITE_BUSY || (extended & 0xff) == SQLITE_LOCKED) {
    return Worded("ORA-00054", "recurso ocupado e obtido com NOWAIT especificado ou timeout expirado",
                  "recurso ocupado y obtenido con NOWAIT especificado o timeout vencido",
                  "resource busy and acquire with NOWAIT specified or timeout expired");
  }
  if (message.find("syntax error") != std::string::npos || starts("incomplete input")) {
    // SQLite's own text is kept in parentheses, since Oracle's code alone does not show where the
    // statement broke.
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
  if (starts("cannot drop column ") && message.find(": no other columns exist") != std::string::npos) {
    return "ORA-12983: cannot drop all columns in a table";
  }
  if (starts("no such savepoint: ")) {
    return "ORA-01086: savepoint '" + AfterColon(message) + "' never established in this session or is invalid";
  }
  // The text after " has no column named " is the column as written, and InvalidIdentifier quotes
  // it.
  if (const size_t named = message.find(" has no column named "); starts("table ") && named != std::string::npos) {
    return InvalidIdentifier(message.substr(named + std::string_view(" has no column named ").size()));
  }
  if (message.find("do not have the same number of result columns") != std::string::npos) {
    return "ORA-01789: query block has incorrect number of result columns";
  }
  // A subquery giving too many columns where one is expected is worded like a row with too many
  // values.
  if (starts("sub-select returns")) return "ORA-00913: too many values";
  if (const std::string count = ValuesForColumns(message); !count.empty()) return count;
  // When no message text matched, the primary code decides. Any code not listed becomes ORA-00600
  // with the message.
  switch (extended & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "ORA-01578: data block corrupted (" + message + ")";
    case SQLITE_FULL:
      return Worded("ORA-01653", "não foi possível estender o banco de dados (disco cheio)",
                    "no se ha podido extender la base de datos (disco lleno)",
                    "unable to extend the database (the disk is full)");
    case SQLITE_READONLY:
      return Worded("ORA-16000", "banco de dados aberto para acesso somente leitura",
                    "base de datos abierta para acceso de solo lectura", "database open for read-only access");
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      return Worded("ORA-01115", "erro de E/S ao ler ou gravar o arquivo do banco de dados",
                    "error de E/S al leer o escribir el archivo de la base de datos",
                    "IO error reading or writing the database file");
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
      // Any SQLite-style name in the message is shown with dots in place of "__".
      return "ORA-00900: invalid SQL statement (" + OracleObjectName(message) + ")";
    default:
      return "ORA-00600: internal error code, arguments: [" + message + "]";
  }
}

void RaiseDatabaseError(sqlite3* db, int rc, std::string_view sqlite_text) {
  // This always throws, matching the [[noreturn]] in the header. The message is the text
  // OracleErrorText builds.
  throw EDatabaseError(OracleErrorText(db, rc, sqlite_text));
}

}  // namespace keldo::sqlite_dialect
