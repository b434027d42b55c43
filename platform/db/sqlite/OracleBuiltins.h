// Oracle's built-in functions as SQLite functions, with Oracle's results:
// whoever opens a KELDO database (the database side) registers them on the
// connection. Dates are REAL day numbers, days since 1899-12-30, the fraction
// being the time of day.
//
// Registered: NVL, DECODE, TRUNC, ROUND, ADD_MONTHS, LAST_DAY, TO_CHAR,
// TO_DATE, TO_NUMBER, SUBSTR, INSTR, RPAD, LPAD, UPPER, LOWER, TRIM, LTRIM,
// RTRIM, LENGTH, REPLACE, CONCAT, GREATEST, LEAST, MOD, ABS, CEIL, FLOOR, SIGN,
// LIKE (case-sensitive, with ESCAPE), and ORA_SET_NLS(name, value) for the
// session's NLS_NUMERIC_CHARACTERS (default ".,"), NLS_DATE_FORMAT (default
// "DD/MM/YYYY") and NLS_DATE_LANGUAGE (AMERICAN or BRAZILIAN PORTUGUESE).
// Errors carry Oracle's codes (ORA-01722 invalid number, ORA-018xx dates).
#pragma once

#include <string>

struct sqlite3;

namespace keldo {

// Raises EDatabaseError when SQLite refuses a registration.
void RegisterOracleBuiltins(sqlite3* db);

namespace oracle_date {

// Day numbers of the run time (days since 1899-12-30) to and from the civil calendar.
double FromCivil(int year, int month, int day);
void ToCivil(double days, int& year, int& month, int& day);
int DaysInMonth(int year, int month);

}  // namespace oracle_date

}  // namespace keldo
