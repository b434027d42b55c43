/*
 * Checks FormatDateTime against fixed expected strings: each pattern letter alone and combined,
 * the 12-hour markers, quoted literals, the default format for an empty pattern, and which
 * separators come from the format settings. The expected names and date order assume the default
 * settings give Portuguese names and day-month-year order. Tests that change the process-wide
 * settings hold a SettingsGuard, so the change is undone when they end.
 */
#include <gtest/gtest.h>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/tests/SettingsGuard.h"

namespace keldo {
namespace {

TEST(FormatDateTime, PatternLetters) {
  // One fixed instant, Tuesday 5 March 2024 14:07:09, with 45 as the seventh argument; z gives 45
  // and zzz gives 045 for it, so every case reads against the same fields.
  const TDateTime tuesday = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
  struct Case {
    const char* format;
    const char* text;
  };
  // Cases to note: m right after h reads as minutes, so hh:mm gives 14:07 while mm/dd gives the
  // month. An am/pm marker turns h into 12-hour form, so 14 becomes 02. A quote left open still
  // ends the literal, as in dd/mm 'x. The empty pattern gives the same text as c.
  const Case cases[] = {
      {"d", "5"},
      {"dd", "05"},
      {"ddd", "ter"},
      {"dddd", "terça-feira"},
      {"ddddd", "05/03/2024"},
      {"dddddd", "terça-feira, 5 de março de 2024"},
      {"m", "3"},
      {"mm", "03"},
      {"mmm", "mar"},
      {"mmmm", "março"},
      {"yy", "24"},
      {"yyyy", "2024"},
      {"h", "14"},
      {"hh", "14"},
      {"n", "7"},
      {"nn", "07"},
      {"s", "9"},
      {"ss", "09"},
      {"z", "45"},
      {"zzz", "045"},
      {"hh:mm", "14:07"},   // m after h is the minute
      {"h:m:s", "14:7:9"},
      {"hh mm", "14 07"},
      {"mm/dd", "03/05"},
      {"dd/mm/yyyy hh:nn:ss", "05/03/2024 14:07:09"},
      {"yyyymmdd", "20240305"},
      {"hh:nn am/pm", "02:07 pm"},
      {"h AM/PM", "2 PM"},
      {"hh a/p", "02 p"},
      {"hh ampm", "02 PM"},
      {"c", "05/03/2024 14:07:09"},
      {"t", "14:07"},
      {"tt", "14:07:09"},
      {"dd' de 'mmmm' de 'yyyy", "05 de março de 2024"},
      {"'Hoje é' dddd", "Hoje é terça-feira"},
      {"\"mm\" mm", "mm 03"},
      {"dd/mm 'x", "05/03 x"},
      {"[yyyy]", "[2024]"},
      {"", "05/03/2024 14:07:09"},
  };
  // Streaming the format into the failure message names the case that failed.
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, tuesday), c.text) << c.format;
}

TEST(FormatDateTime, TwelveHourClockAndNames) {
  struct Case {
    TDateTime value;
    const char* format;
    const char* text;
  };
  // Midnight is 12 am and noon 12 pm. A pure date formatted with c drops the time. A negative
  // serial keeps its fraction as the time of day: -1.25 gives 29/12/1899 06:00, a quarter of a day
  // being six hours. 0.99999 of a day is 86399.136 seconds and stays on the same day at 23:59:59.
  // Year 5 pads to 05 and 0005.
  const Case cases[] = {
      {EncodeDateTime(2024, 3, 5, 0, 5, 0), "h:nn am/pm", "12:05 am"},
      {EncodeDateTime(2024, 3, 5, 12, 0, 0), "h am/pm", "12 pm"},
      {EncodeDateTime(2024, 3, 5, 23, 0, 0), "hh AM/PM", "11 PM"},
      {EncodeDate(2024, 3, 3), "dddd ddd", "domingo dom"},
      {EncodeDate(2024, 3, 9), "dddd ddd", "sábado sáb"},
      {EncodeDate(2024, 12, 25), "mmmm mmm", "dezembro dez"},
      {EncodeDate(2024, 3, 5), "c", "05/03/2024"},
      {TDateTime(-1.25), "dd/mm/yyyy hh:nn", "29/12/1899 06:00"},
      {TDateTime(0.99999), "hh:nn:ss", "23:59:59"},
      {EncodeDate(5, 1, 2), "dd/mm/yy yyyy", "02/01/05 0005"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, c.value), c.text) << c.format;
}

TEST(FormatDateTime, SeparatorsComeFromTheSettings) {
  const TDateTime value = EncodeDateTime(2024, 3, 5, 14, 7, 9);
  TFormatSettings own;
  own.DateSeparator = '.';
  own.TimeSeparator = 'h';
  // Settings passed to the call supply both separators: each / in the pattern becomes
  // DateSeparator and each : becomes TimeSeparator.
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", value, own), "05.03.2024 14h07");

  // The guard puts back the process-wide settings changed below, even if an expectation fails.
  SettingsGuard guard;
  FormatSettings().DateSeparator = '-';
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", value), "05-03-2024");
  // A quoted slash is literal text and is not replaced by the separator.
  EXPECT_EQ(FormatDateTime("dd'/'mm", value), "05/03");
}

}  // namespace
}  // namespace keldo
