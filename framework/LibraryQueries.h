// Small database questions that every window of both libraries asks: a
// company's name, the connection's Oracle user, one value by key, a
// configuration value, the current company, the next value of a sequence,
// the server's clock, the user's permissions and the host's connection
// parameters; and the helpers of the windows' own queries: a query on
// "Data_Base", a window's query laid out, whether a query's row shows a
// change, a statement's lines as one line.
//
// Each database routine runs a short-lived query of its own on "Data_Base"
// (the data module's Database1, that is the host's connection) and frees it
// before returning, also on failure. Table, column and sequence names that
// go into statement text come from the calling code, never from the user;
// key values are bound as parameters.
#pragma once

#include <memory>
#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace keldo {

class TDataSet;
class TQuery;
class TStringList;

// The name every query of the libraries names its database by.
inline constexpr const char* kDatabaseName = "Data_Base";

// A query on "Data_Base" for one question, optionally with its statement.
std::unique_ptr<TQuery> NewLibraryQuery();
std::unique_ptr<TQuery> NewLibraryQuery(const TStringList& statement);
// One of a window's own queries: its name, "Data_Base" and its statement.
void LayoutQuery(TQuery& query, const std::string& name, const TStringList& statement);

// "<Todas>" for a code of 0 or less (no query); else RAZAO_SOCIAL with a-z
// in capitals, the empty text when no company has the code.
std::string CompanyNameByCode(double codigo_empresa);
// The Oracle user of the connection.
std::string DatabaseUser();
// SELECT column FROM table WHERE key_column = :1 [AND (extra_condition)],
// the key bound as text; Null when no row matches.
Variant LookupValue(const std::string& table, const std::string& column, const std::string& key_column,
                    const std::string& extra_condition, const Variant& key_value);
// The column of the one-row KELDO.CONFIG_KELDO; Null when the table is empty.
Variant ConfigValue(const std::string& column);
// KELDO.PKG_KELDO.GET_EMPRESA as an integer (a null company reads as 0).
Variant CurrentCompany();
// The sequence's next value; any failure raises "Sequence <name> não existe!".
double NextSequenceValue(const std::string& sequence_name);
// The database server's date and time.
TDateTime ServerDate();
// The user's permissions as KELDO.PKG_KELDO answers them; true means
// forbidden (the column is 1; null reads as 0).
struct TUserPermissions {
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
};
// The list windows and the editors read their permissions only through this.
TUserPermissions ReadUserPermissions();
// The host's connection parameters from keldo.keldo_session (the rows named
// "*BDE*..." in order of n_value) as NAME=VALUE lines, each ended by CR LF;
// the rows are deleted (under the connection's transaction handling).
// The host's parameter lines of the session rows a query gives (name, c_value,
// in n_value order): each row whose name begins with "*BDE*", as
// "name without any *BDE*=c_value".
std::string BdeParamLines(TQuery& rows);
std::string BdeSessionParams();

// Whether the query's current row shows a change: a modified blob, a field
// whose text differs from its old value's (edit state) or a non-null field
// (insert state). False for nullptr, a closed or an empty query.
bool QueryHasChanges(TDataSet* query);

// A statement's lines as one line, joined by blanks.
std::string JoinLines(const TStringList& lines);

}  // namespace keldo
