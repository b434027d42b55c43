// The routines that only plugcompra_2 links, beside the framework's
// (framework/LibraryQueries.h): the user's right to an operation on a
// window, and the replacement of a marker text in a query's statement lines.
#pragma once

#include <cstdint>
#include <string>

namespace keldo {

class TQuery;

// Whether the connected Oracle user may perform the operation ("print",
// "insert", "update", "delete") on the window of that component name. The
// rights are the rows of KELDO.PERMISSAO_PROGRAMA: the user's row for the
// window, else the user's row for every program; a user without a row, or an
// operation not listed, is refused. A refusal raises nothing.
bool CheckAccess(const std::string& operation, const std::string& window_name);

// Every marker on every statement line of the query replaced, line by line
// (a marker split over two lines stays), case-sensitive and left to right
// without searching the inserted text again: the run time's ReplaceAll
// (ReplaceAllText would also take the marker in other letters' case). The
// query re-reads its parameters from the new text, so bind values after
// the replacement.
void ReplaceInQuerySql(TQuery& query, const std::string& marker, const std::string& replacement);

}  // namespace keldo
