// Small database questions that every window of both libraries asks: a
// company's name and logo, the current company, the connection's Oracle
// user, one value by key, a configuration value, the next value of a
// sequence, the server's clock, the user's permissions and the host's
// connection parameters; and helpers without a database: whether a query's
// row was changed, the enabling of a container's controls, a conditional
// value, and the windows' small routines for their queries and edit fields.
//
// Each database routine runs a short-lived query of its own on "Data_Base"
// (the data module's Database1, that is the host's connection) and frees it
// before returning, also on failure. Table, column and sequence names that
// go into statement text come from the calling code, never from the user;
// key values are bound as parameters.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/report/BandReport.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"

namespace keldo {

class TDataSet;
class TField;
class TQuery;
class TStringList;
class TControl;
class TWinControl;
class TCustomEdit;
class TSpeedButton;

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
// The current company's logo as a bitmap, or nullptr: no row, a null logo, a
// blob that is no bitmap and any database failure all answer nullptr.
std::unique_ptr<TPicture> CompanyLogo();
// Puts CompanyLogo into a report's image once per image (Tag 0 marks it not
// yet tried, 1 tried), when the image is shown by `shown` (Enabled on the
// quick reports, Visible on the pipeline ones); an unreadable logo leaves
// the image empty.
void LoadCompanyLogoOnce(ReportImage& image, bool ReportPrintable::*shown = &ReportPrintable::Enabled);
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
std::string BdeSessionParams();

// Whether the query's current row shows a change: a modified blob, a field
// whose text differs from its old value's (edit state) or a non-null field
// (insert state). False for nullptr, a closed or an empty query.
bool QueryHasChanges(TDataSet* query);

// Walks the container's controls (children before the control itself):
// edit boxes (TEdit, TDBEdit) become read-only while the other listed kinds
// are greyed; panels, labels and anything else stay as they are.
void SetControlsEnabled(TWinControl* container, bool enabled);
// What SetControlsEnabled does to one control, by the table of class names.
// False when the control's class is not in the table.
bool ApplyControlEnabled(TControl* control, bool enabled);

// The second argument when the condition reads as true, else the third;
// EConvertError for a condition that is no Boolean.
Variant IifVariant(const Variant& condition, const Variant& if_true, const Variant& if_false);

// A value as a number, Null as 0.
double VariantOrZero(const Variant& value);
// An edit field's text without its blanks, as a number (EConvertError when
// it is none), and whether it is empty.
double TextAsNumber(const TCustomEdit* edit);
bool EditEmpty(const TCustomEdit* edit);
// A typed or stored code as a whole number, its fraction dropped. False for
// a value no code can be (not finite, or past the 64-bit integers):
// converting it would overflow, and the field refuses it as a code that
// does not exist instead.
bool TryWholeCode(double value, int64_t& code);
// The same as a value to bind: Null for a value no code can be, which no
// look-up finds, so that its field refuses it with its own message.
Variant WholeCodeOrNull(double value);
// A typed code exactly: false also for one with a fraction, which is no
// code (a look-up would find the code below it, the store round it to
// another).
bool TryExactCode(double value, int64_t& code);
// A setting read from the configuration (Null 0) as the integer the rules
// compare; a value no int holds is no setting the rules know, 0.
int SettingFlag(const Variant& value);
// The focus to a field that can take it; nothing for one that cannot.
void FocusField(TWinControl* field);
// The same once the events being handled are over: a field's exit handler
// that moves the focus itself, or refuses the move, needs this one.
void FocusFieldLater(TWinControl* field);
// A refused field: the focus back to it, then the silent abort.
[[noreturn]] void FocusAndAbort(TWinControl* field);
// F3 in a code field clicks its look-up button when that is enabled; the
// key is used up either way.
void ClickOnF3(TSpeedButton* button, Word& key);
// A statement's lines as one line, joined by blanks.
std::string JoinLines(const TStringList& lines);

}  // namespace keldo
