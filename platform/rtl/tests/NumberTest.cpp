/*
 * Checks number conversions against exact strings: FloatToStr, FormatFloat masks, FloatToStrF, and
 * parsing with the Try, plain and Def forms of StrToFloat and StrToInt. The expected texts assume
 * default settings with ',' as the decimal separator and '.' for thousands, and Portuguese failure
 * messages. PointDecimalSettings swaps the two separators. Tests that change the process-wide
 * settings hold a SettingsGuard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/tests/RaisedMessage.h"
#include "platform/rtl/tests/SettingsGuard.h"

namespace keldo {
namespace {

TEST(FloatToStr, GeneralFormatWithFifteenDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // General form uses 15 significant digits: 2/3 rounds to 0,666666666666667, and 0.1 + 0.2 shows
  // as 0,3. From 1e15 up, and below 0.0001, it switches to exponent form with no plus sign or
  // padding. 999999999999999.9 rounds up to 16 digits and so becomes 1E15. Negative zero prints as
  // 0.
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.5, "1,5"},
      {-1.5, "-1,5"},
      {0.1 + 0.2, "0,3"},
      {2.0 / 3.0, "0,666666666666667"},
      {1234567.0, "1234567"},
      {100.0, "100"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {999999999999999.9, "1E15"},
      {1e20, "1E20"},
      {-1.5e20, "-1,5E20"},
      {0.0001, "0,0001"},
      {0.00001, "1E-5"},
      {1.5e-7, "1,5E-7"},
      {25.0 / 10.0, "2,5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
  // A settings argument overrides the decimal separator for that call alone.
  EXPECT_EQ(FloatToStr(1234.5, PointDecimalSettings()), "1234.5");
}

TEST(FloatToStr, FollowsTheProcessWideDecimalSeparator) {
  SettingsGuard guard;
  // Without a settings argument FloatToStr reads the process-wide settings, so this change shows
  // in its output.
  FormatSettings().DecimalSeparator = '.';
  EXPECT_EQ(FloatToStr(2.5), "2.5");
}

TEST(FormatFloat, MasksWithSections) {
  struct Case {
    const char* mask;
    double value;
    const char* text;
  };
  // The cases show how masks work. ';' splits positive, negative and zero sections, and an empty
  // negative section reuses the first with a minus. A value that rounds to zero takes the zero
  // section and loses its sign: -0.004 gives 0,00. A ',' among the digit places turns on grouping.
  // Halves round away from zero on the decimal value, so 2.675 gives 2,68 and -2.5 with mask 0
  // gives -3. 1e20 falls back to exponent form. '#' after the point drops trailing zeros, and
  // quoted text is literal.
  const Case cases[] = {
      {"###,##0.00", 1234.5, "1.234,50"},
      {"###,##0.00", 1234567.891, "1.234.567,89"},
      {"###,##0.00", 0.0, "0,00"},
      {"###,##0.00", 5.0, "5,00"},
      {"###,##0.00", -1234.5, "-1.234,50"},
      {"###,##0.00", 0.005, "0,01"},
      {"###,##0.00", -0.004, "0,00"},  // rounds to zero: no sign
      {"###,##0.00", 2.675, "2,68"},   // as the value reads, not its binary tail
      {"#,###,###,##0.00;;0", 0.0, "0"},
      {"#,###,###,##0.00;;0", 0.001, "0"},
      {"#,###,###,##0.00;;0", -5.5, "-5,50"},  // empty negative section: the first, with its sign
      {"#,###,###,##0.00;;0", 1e9, "1.000.000.000,00"},
      {" ,0.00;- ,0.00", 1234.5, " 1.234,50"},
      {" ,0.00;- ,0.00", -1234.5, "- 1.234,50"},
      {" ,0.00;- ,0.00", 0.0, " 0,00"},
      {" ,0.00;- ,0.00", -0.001, " 0,00"},
      {"0.00;(0.00)", -1.5, "(1,50)"},
      {"0.00;-0.00;zero", -0.001, "zero"},
      {"0.00;-0.00;zero", 0.0, "zero"},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0", 0.4, "0"},
      {"0", 1234.0, "1234"},
      {"0", 1e20, "1E20"},
      {"00", 5.0, "05"},
      {"00", 123.0, "123"},
      {"0.000", 1.0005, "1,001"},
      {"0.000", -0.0004, "0,000"},
      {"#########0.00", 12.3, "12,30"},
      {"Total:,0", 1234.0, "Total:1.234"},
      {"0.##", 1.5, "1,5"},
      {"0.##", 1.0, "1"},
      {"#.##", 0.5, ",5"},
      {"0.00E+00", 1234.5, "1,23E+03"},
      {"0.00E+00", 0.00012, "1,20E-04"},
      {"0.0E-0", 1234.5, "1,2E3"},
      {"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
      {"\"#\"0", 7.0, "#7"},
      {"00-00", 1234.0, "12-34"},
      {"", 1.5, "1,5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFloat(c.mask, c.value), c.text) << "mask \"" << c.mask << "\" value " << c.value;
}

TEST(FormatFloat, UsesTheSeparatorsOfTheSettings) {
  // The settings argument supplies both the '.' decimal and the ',' grouping separator.
  EXPECT_EQ(FormatFloat("###,##0.00", 1234.5, PointDecimalSettings()), "1,234.50");
  SettingsGuard guard;
  // Assigning whole settings process-wide makes the two-argument call use both separators.
  FormatSettings() = PointDecimalSettings();
  EXPECT_EQ(FormatFloat("#,##0.0", -9876543.21), "-9,876,543.2");
}

TEST(StrToFloat, ReadsOnlyTheDecimalSeparatorOfTheSettings) {
  struct Case {
    const char* text;
    bool comma_ok;  // decimal ','
    double comma_value;
    bool point_ok;  // decimal '.'
    double point_value;
  };
  // Each text is parsed under both settings, and only that settings' decimal separator is
  // accepted. A thousands separator anywhere fails, so 1.234,5 fails both ways. Surrounding spaces
  // are allowed and a missing integer part (-,5) is accepted. A sign must touch the digits, and an
  // exponent needs digits. 1E999 lies beyond double range and fails.
  const Case cases[] = {
      {"1234,5", true, 1234.5, false, 0},
      {"1234.5", false, 0, true, 1234.5},
      {"1.234,5", false, 0, false, 0},
      {"1,234.5", false, 0, false, 0},
      {" 12,5 ", true, 12.5, false, 0},
      {"-,5", true, -0.5, false, 0},
      {"+3", true, 3, true, 3},
      {"1E3", true, 1000, true, 1000},
      {"-2e-2", true, -0.02, true, -0.02},
      {"42", true, 42, true, 42},
      {"", false, 0, false, 0},
      {" ", false, 0, false, 0},
      {"abc", false, 0, false, 0},
      {"12a", false, 0, false, 0},
      {"1,2,3", false, 0, false, 0},
      {"1E", false, 0, false, 0},
      {"- 1", false, 0, false, 0},
      {"1E999", false, 0, false, 0},
  };
  const TFormatSettings comma;
  const TFormatSettings point = PointDecimalSettings();
  for (const Case& c : cases) {
    // value is reused by both parses and checked only after a success, so what a failed parse
    // leaves in it is not tested.
    double value = -99;
    EXPECT_EQ(TryStrToFloat(c.text, value, comma), c.comma_ok) << c.text;
    if (c.comma_ok) {
      EXPECT_DOUBLE_EQ(value, c.comma_value) << c.text;
    }
    EXPECT_EQ(TryStrToFloat(c.text, value, point), c.point_ok) << c.text;
    if (c.point_ok) {
      EXPECT_DOUBLE_EQ(value, c.point_value) << c.text;
    }
  }
}

// StrToFloat raises EConvertError quoting the text. StrToFloatDef returns the default instead of
// raising.
TEST(StrToFloat, FailureNamesTheText) {
  EXPECT_EQ(RaisedMessage<EConvertError>([] { StrToFloat("1.234,5"); }),
            "'1.234,5' não é um valor de ponto flutuante válido");
  EXPECT_THROW(StrToFloat("1234,5", PointDecimalSettings()), EConvertError);
  EXPECT_DOUBLE_EQ(StrToFloat("1234.5", PointDecimalSettings()), 1234.5);
  EXPECT_DOUBLE_EQ(StrToFloatDef("x", 7.5), 7.5);
  EXPECT_DOUBLE_EQ(StrToFloatDef("7,25", 0), 7.25);
}

TEST(StrToFloat, RoundTripsFloatToStr) {
  const double values[] = {0.1, -123.456, 1e-10, 6.02214076e23, 45351.604166666664, 1.0 / 3.0};
  // The tolerance is relative, 1e-14 of the value, so 15 printed digits must read back close
  // enough. For example, 1/3 prints as 0,333333333333333, which is 3.3e-16 off and inside the
  // allowed 3.3e-15.
  for (double v : values) EXPECT_NEAR(StrToFloat(FloatToStr(v)), v, std::fabs(v) * 1e-14) << v;
}

TEST(StrToInt, DecimalAndHexadecimal) {
  struct Case {
    const char* text;
    bool ok;
    int64_t value;
  };
  // Accepted: an optional sign, leading spaces, a $ or 0x hex prefix, and the full int64 range.
  // One past the maximum fails rather than wrapping. Trailing spaces, a decimal separator, and a
  // bare sign or prefix fail.
  const Case cases[] = {
      {"42", true, 42},
      {"-7", true, -7},
      {"+7", true, 7},
      {"  12", true, 12},
      {"$FF", true, 255},
      {"0x10", true, 16},
      {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", true, std::numeric_limits<int64_t>::min()},
      {"9223372036854775808", false, 0},
      {"12 ", false, 0},
      {"1,5", false, 0},
      {"1.0", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"abc", false, 0},
      {"0x", false, 0},
  };
  for (const Case& c : cases) {
    int64_t value = -99;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
    // The Def form returns the default exactly where the Try form fails.
    EXPECT_EQ(StrToIntDef(c.text, -1), c.ok ? c.value : -1) << c.text;
  }
  EXPECT_EQ(RaisedMessage<EConvertError>([] { StrToInt("abc"); }), "'abc' não é um valor inteiro válido");
  EXPECT_EQ(IntToStr(-1234567), "-1234567");
}

}  // namespace
}  // namespace keldo

namespace keldo {
namespace {

// ffFixed and ffNumber round to digits decimals, and ffNumber adds grouping. -0.001 rounds to 0,00
// with no sign. 1e20 has more integer digits than precision 15, so it falls back to exponent form,
// while precision 20 keeps 1e17 fixed. ffExponent rounds to precision significant digits and pads
// the exponent to at least digits places: 2 gives +03, and 0 gives -4.
TEST(FloatToStrF, FixedNumberExponentGeneral) {
  using F = TFloatFormat;
  struct Case {
    double value;
    F format;
    int precision;
    int digits;
    const char* text;
  };
  const Case cases[] = {
      {1234.5, F::ffFixed, 20, 2, "1234,50"},
      {1234.5, F::ffNumber, 15, 2, "1.234,50"},
      {-1234567.125, F::ffNumber, 15, 2, "-1.234.567,13"},
      {0.5, F::ffFixed, 15, 0, "1"},
      {-0.001, F::ffFixed, 15, 2, "0,00"},
      {123456789012.0, F::ffFixed, 20, 0, "123456789012"},
      {1e17, F::ffFixed, 20, 1, "100000000000000000,0"},
      {1e20, F::ffFixed, 15, 2, "1E20"},
      {1234.5, F::ffExponent, 4, 2, "1,235E+03"},
      {0.00012, F::ffExponent, 3, 0, "1,20E-4"},
      {2.0 / 3.0, F::ffGeneral, 4, 0, "0,6667"},
      {1.5e-7, F::ffGeneral, 15, 2, "1,5E-07"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text) << c.value;
  EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffNumber, 15, 1, PointDecimalSettings()), "1,234.5");
}

}  // namespace
}  // namespace keldo
