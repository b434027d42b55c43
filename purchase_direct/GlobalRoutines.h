// The database routines that only plugcompra_2 links, beside the framework's
// (framework/GlobalRoutines.h): the user's right to an operation on a window,
// and the replacement of a marker text in a query's statement lines.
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

// The run-time library's keldo::ReplaceAllText ignores case; this one is
// the unit's own, qualified by the unit's name (keldo::ReplaceAll's rule).
namespace GlobalRoutines {
// The text with every occurrence of the sought part replaced, left to right,
// case-sensitive, without searching inserted text again. An empty sought part
// is never found.
std::string ReplaceAllText(const std::string& text, const std::string& sought, const std::string& replacement);
}  // namespace GlobalRoutines

// GlobalRoutines::ReplaceAllText on every statement line of the query, line by line (a marker
// split over two lines stays). The query re-reads its parameters from the new
// text, so bind values after the replacement.
void ReplaceInQuerySql(TQuery& query, const std::string& marker, const std::string& replacement);

}  // namespace keldo
