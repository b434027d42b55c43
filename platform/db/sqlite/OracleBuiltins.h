// Oracle's built-in functions as SQLite functions, with Oracle's results:
// whoever opens a KELDO database (the database side) registers them on the
// connection. Dates are REAL day numbers, days since 1899-12-30, the fraction
// being the time of day.
//
// Registered: NVL, DECODE, TRUNC, ROUND, ADD_MONTHS, LAST_DAY, TO_CHAR,
// TO_DATE, TO_NUMBER, SUBSTR, INSTR, RPAD, LPAD, UPPER, LOWER, TRIM, LTRIM,
// RTRIM, LENGTH, REPLACE, CONCAT, GREATEST, LEAST, MOD, ABS, CEIL, FLOOR, SIGN,
// SUM and AVG (SQLite's overflow on large integers),
// LIKE (case-sensitive, with ESCAPE), each as ORA_ and its name (see below), ORA_SET_NLS(name, value) for the
// session's NLS_NUMERIC_CHARACTERS (default ".,"), NLS_DATE_FORMAT (default
// "DD/MM/YYYY") and NLS_DATE_LANGUAGE (AMERICAN or BRAZILIAN PORTUGUESE), and
// the implicit conversions the translator writes where Oracle converts:
// ORA_NUM (text to number), ORA_DATE (text to date), ORA_CHAR (number to
// text), ORA_DATE_CHAR (date to text), ORA_DIVISOR (the exact, non-zero right
// operand of a division), ORA_COERCE(a, b) (b read as a number when a is one),
// and ORA_FIT_NUMBER / ORA_FIT_DATE / ORA_FIT_TEXT (a value stored as its
// column's declared type holds it).
// Errors carry Oracle's codes (ORA-01722 invalid number, ORA-018xx dates).
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace keldo {

// The session's national-language settings, shared by the built-ins of one
// registration.
struct OracleNls {
  char decimal = '.';
  char group = ',';
  std::string date_format = "DD/MM/YYYY";
  bool portuguese = false;  // NLS_DATE_LANGUAGE: month and day names
};

// Raises EDatabaseError when SQLite refuses a registration. The settings are
// returned so that the database side can read and change them.
//
// Each built-in is registered under a name of its own, the one the
// translation calls (OracleBuiltinSqliteName): ORA_UPPER, ORA_TRUNC,
// ORA_SUM, ORA_LIKE for the LIKE operator, so that nothing of SQLite's or a
// handle's owner is replaced. With `oracle_names` also under Oracle's names,
// in place of SQLite's own UPPER, TRUNC, SUM, LIKE ...: for a handle the
// database side or the driver owns, whose own SQLite text (and a view an
// older translation stored) calls them so; never on a handle lent to.
std::shared_ptr<OracleNls> RegisterOracleBuiltins(sqlite3* db, bool oracle_names = true);

// The name a call of Oracle's built-in `oracle_name` (upper case: NVL, SUM,
// LIKE) is written with for SQLite; nullptr for any other name (SQLite's
// own COUNT, MIN, COALESCE ..., the conversions, which are ORA_ already).
const char* OracleBuiltinSqliteName(std::string_view oracle_name);

// What a Brazilian session sets: decimal comma, group point, DD/MM/YYYY,
// Portuguese names.
void SetBrazilianNls(OracleNls& nls);

// A text read as TO_NUMBER reads it without a mask; EDatabaseError
// "ORA-01722: invalid number" when it is none. `integral`: no decimal
// character and no exponent.
double ParseOracleNumber(std::string_view text, const OracleNls& nls, bool* integral = nullptr);
// A number as TO_CHAR writes it without a mask (".5", "1234567,89").
std::string OracleNumberText(double value, const OracleNls& nls);
// A day number as TO_CHAR(date, mask) writes it; EDatabaseError for a day
// outside Oracle's dates.
std::string OracleDateText(double days, std::string_view mask, const OracleNls& nls);
// A TO_CHAR mask that writes a number ('99G990D00', 'FM$9'), not a date.
bool IsOracleNumberMask(std::string_view mask);

namespace oracle_date {

// Day numbers of the run time (days since 1899-12-30) to and from the civil calendar.
double FromCivil(int year, int month, int day);
void ToCivil(double days, int& year, int& month, int& day);
int DaysInMonth(int year, int month);

}  // namespace oracle_date

}  // namespace keldo
