// Oracle's implicit conversions, written into a translated statement where
// Oracle converts and SQLite would not (or would differently): text compared
// with or stored into a number or a date, text in arithmetic, numbers and
// dates in a concatenation, and the exact, zero-refusing division of Oracle's
// NUMBER. It types every expression it can from the schema (declared column
// types, through views and derived tables), and leaves to a run-time function
// only what the translation cannot tell. Internal to the translator, but for
// the one function below that the database side's own writes use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/sqlite/SyntaxTree.h"

namespace keldo::sqlite_dialect {

class Catalog;

// Rewrites one statement's tree (after the structural pass) and answers the
// types of its result columns in Oracle's words ("NUMBER", "DATE"; "" where
// the column is a plain one or the type is not known). Raises EDatabaseError
// for a sequence value where Oracle does not allow one.
std::vector<std::string> ConvertImplicitly(Nodes& statement, Catalog& catalog);

// For the database side's own writes of bound values, so that they store
// what a translated write stores: the SQLite expression that stores the
// bound value `parameter` ("?1") into `column` of `table` (SQLite's names),
// declared `declared_type` ("NUMBER(4)").
std::string StoredParameterSql(std::string_view parameter, std::string_view table, std::string_view column,
                               std::string_view declared_type);

}  // namespace keldo::sqlite_dialect
