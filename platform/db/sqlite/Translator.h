// The translator from the system's Oracle statements to SQLite's. It runs at
// prepare time on the final text; the application never sees its output.
// What it needs to know of the database (which tables, routines and
// sequences exist) it asks a Catalog, so that it can be tested on its own.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keldo::sqlite_dialect {

// Names are SQLite's, upper case: KELDO_MAT__MATERIAL, KELDO__PKG_KELDO__GET_EMPRESA.
class Catalog {
 public:
  virtual ~Catalog() = default;
  virtual bool HasTable(std::string_view name) = 0;  // table or view
  virtual bool HasFunction(std::string_view name) = 0;
  // A schema owns at least one table, view or routine named SCHEMA__...
  virtual bool IsSchema(std::string_view name) = 0;
  // The Oracle name "SCHEMA.SEQ" (or "SEQ"); false only when the database
  // keeps sequences and this one is not among them.
  virtual bool HasSequence(std::string_view oracle_name) = 0;
  // Declared column names of a table or view, upper case as declared; empty when unknown.
  virtual std::vector<std::string> Columns(std::string_view table) = 0;
  // The same with each column's declared type ("NUMBER(15,4)", "DATE"; ""
  // when it has none). Without types the conversions that depend on them are
  // left to run time.
  virtual std::vector<std::pair<std::string, std::string>> ColumnTypes(std::string_view table) {
    std::vector<std::pair<std::string, std::string>> columns;
    for (std::string& name : Columns(table)) columns.emplace_back(std::move(name), std::string());
    return columns;
  }
  // The columns of a table declared NOT NULL, upper case; empty when unknown.
  virtual std::vector<std::string> NotNullColumns(std::string_view table) { return {}; }
};

struct Translation {
  // The SQLite statements to run in order: none for a statement without
  // effect (SET ROLE), several for a PL/SQL block. Parameters are written
  // ?N, N being the 1-based index into parameter_names.
  std::vector<std::string> statements;
  std::vector<std::string> parameter_names;  // upper case, first appearance order
  // The result columns' types where the translation knows them and SQLite
  // declares none (expressions): "NUMBER" or "DATE", "" otherwise. Empty
  // when the statement has no result or the columns could not be counted.
  std::vector<std::string> column_types;
  bool block = false;  // a PL/SQL block: no rows, even of a single call
};

// Raises EDatabaseError naming the construct when the text cannot be translated.
Translation TranslateStatement(std::string_view oracle_text, Catalog& catalog);

}  // namespace keldo::sqlite_dialect
