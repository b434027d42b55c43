/*
 * Checks Variant in several ways: the kind each constructor picks, and how every kind converts to
 * text, real, integer, Boolean, date-time and bytes under the default format settings. It also
 * pins the exact EConvertError wording when a conversion is impossible, and how Compare and the
 * operators order values of different kinds. These defaults use a comma as the decimal separator
 * and day/month/year dates. TDateTime counts days, so kDay compares equal to a whole number.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Variant.h"
#include "platform/rtl/tests/RaisedMessage.h"
#include "platform/rtl/tests/SettingsGuard.h"

namespace keldo {
namespace {

const TDateTime kDay = EncodeDate(2024, 3, 5);                       // 45356
const TDateTime kMoment = EncodeDateTime(2024, 3, 5, 14, 30, 0);     // 45356.6041...
const Bytes kBytes{'a', 'b'};

TEST(VariantKinds, ConstructorsPickTheKind) {
  EXPECT_EQ(Variant().Type(), VarType::Null);
  EXPECT_TRUE(Variant::Null().IsNull());
  EXPECT_EQ(Variant(true).Type(), VarType::Boolean);
  EXPECT_EQ(Variant(7).Type(), VarType::Integer);
  EXPECT_EQ(Variant(int64_t{7}).Type(), VarType::Integer);
  EXPECT_EQ(Variant(7.5).Type(), VarType::Real);
  EXPECT_EQ(Variant("x").Type(), VarType::Text);
  EXPECT_EQ(Variant(kDay).Type(), VarType::DateTime);
  EXPECT_EQ(Variant(kBytes).Type(), VarType::Bytes);
  // Unsigned, long long and size_t values still land in the Integer kind and read back as int64_t.
  // UINT64_MAX does not fit, so it becomes a Real.
  EXPECT_EQ(*Variant(7u).Get<int64_t>(), 7);
  EXPECT_EQ(*Variant(7LL).Get<int64_t>(), 7);
  EXPECT_EQ(*Variant(std::size_t{7}).Get<int64_t>(), 7);
  EXPECT_EQ(*Variant(UINT64_MAX).Get<double>(), 18446744073709551615.0);  // no wrap to -1
  EXPECT_EQ(*Variant(7).Get<int64_t>(), 7);
  // Get gives a pointer to the held value only for the exact kind, so an Integer is not read as a
  // double.
  EXPECT_EQ(Variant(7).Get<double>(), nullptr);
}

TEST(VariantConversion, ToText) {
  struct Case {
    Variant value;
    const char* text;
  };
  // Booleans print as True or False. Reals use the comma and switch to exponent form when large,
  // so 1e20 prints as 1E20. A whole date prints without a time, and bytes print as their
  // characters.
  const Case cases[] = {
      {Variant(), ""},
      {true, "True"},
      {false, "False"},
      {42, "42"},
      {int64_t{-9000000000}, "-9000000000"},
      {1.5, "1,5"},
      {1e20, "1E20"},
      {"ação", "ação"},
      {kDay, "05/03/2024"},
      {kMoment, "05/03/2024 14:30:00"},
      {kBytes, "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.AsString(), c.text) << c.text;
}

TEST(VariantConversion, ToFloat) {
  struct Case {
    Variant value;
    double number;
  };
  // true converts to -1, not 1. Text is trimmed before parsing, but a thousands separator, as in
  // "1.234,5", makes parsing fail.
  const Case cases[] = {
      {true, -1.0},       {false, 0.0},        {42, 42.0},         {2.5, 2.5},
      {"1234,5", 1234.5}, {" -3,25 ", -3.25},  {kDay, 45356.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.value.AsFloat(), c.number) << c.value.AsString();

  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant().AsFloat(); }),
            "Não é possível converter uma variante do tipo (Null) para o tipo (Double)");
  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant("1.234,5").AsFloat(); }),
            "'1.234,5' não é um valor de ponto flutuante válido");
  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant("abc").AsFloat(); }),
            "'abc' não é um valor de ponto flutuante válido");
  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant(kBytes).AsFloat(); }),
            "Não é possível converter uma variante do tipo (Array Byte) para o tipo (Double)");
}

TEST(VariantConversion, TextToNumberFollowsTheDecimalSeparator) {
  // With point decimals, conversion flips both ways: "1234.5" now parses, "1234,5" fails, and 1.5
  // prints with a point. Conversion follows the current FormatSettings.
  SettingsGuard guard;
  FormatSettings() = PointDecimalSettings();
  EXPECT_DOUBLE_EQ(Variant("1234.5").AsFloat(), 1234.5);
  EXPECT_THROW((void)Variant("1234,5").AsFloat(), EConvertError);
  EXPECT_EQ(Variant(1.5).AsString(), "1.5");
}

TEST(VariantConversion, ToIntegerRoundsHalfToEven) {
  struct Case {
    Variant value;
    int64_t number;
  };
  // Ties round to the even neighbour, so 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, and kDay + 0.5
  // gives 45356. Text is rounded the same way, so "2,5" gives 2. A leading "$" reads hex, so "$10"
  // gives 16.
  const Case cases[] = {
      {2.5, 2},  {3.5, 4},    {-2.5, -2},  {-3.5, -4},  {2.4999, 2}, {2.5001, 3},
      {0.5, 0},  {1.5, 2},    {true, -1},  {false, 0},  {"12", 12},  {"$10", 16},
      {"2,5", 2}, {"3,5", 4}, {" 7 ", 7},  {kDay + 0.5, 45356},
      {int64_t{9000000000}, 9000000000},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.AsInteger(), c.number) << c.value.AsString();

  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant().AsInteger(); }),
            "Não é possível converter uma variante do tipo (Null) para o tipo (Int64)");
  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant("x1").AsInteger(); }), "'x1' não é um valor inteiro válido");
  // A real outside the Int64 range fails as a kind conversion, not as a parse error.
  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant(1e30).AsInteger(); }),
            "Não é possível converter uma variante do tipo (Double) para o tipo (Int64)");
}

TEST(VariantConversion, ToBoolean) {
  struct Case {
    Variant value;
    bool result;
  };
  // Any non-zero number is true, a date included. Text may be True or False in any case, or a
  // number, so "0,0" is false.
  const Case cases[] = {
      {true, true},   {false, false},  {0, false},       {5, true},        {-1, true},
      {0.0, false},   {-0.5, true},    {"True", true},   {"true", true},   {"FALSE", false},
      {"fAlSe", false}, {"1", true},   {"0", false},     {"0,0", false},   {kDay, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.AsBoolean(), c.result) << c.value.AsString();

  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant().AsBoolean(); }),
            "Não é possível converter uma variante do tipo (Null) para o tipo (Boolean)");
  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant("yes").AsBoolean(); }), "'yes' não é um valor booleano válido");
  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant("").AsBoolean(); }), "'' não é um valor booleano válido");
  EXPECT_THROW((void)Variant(kBytes).AsBoolean(), EConvertError);
}

TEST(VariantConversion, ToDateTimeAndBytes) {
  // Text parses as a date with an optional time, and the seconds may be absent. A number is taken
  // as a count of days. An impossible day such as 31 February raises.
  EXPECT_EQ(Variant("05/03/2024").AsDateTime(), kDay);
  EXPECT_EQ(Variant("05/03/2024 14:30").AsDateTime(), kMoment);
  EXPECT_EQ(Variant(45356.5).AsDateTime().Days(), 45356.5);
  EXPECT_EQ(Variant(45356).AsDateTime(), kDay);
  EXPECT_EQ(Variant(kMoment).AsDateTime(), kMoment);
  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant().AsDateTime(); }),
            "Não é possível converter uma variante do tipo (Null) para o tipo (Date)");
  EXPECT_EQ(RaisedMessage<EConvertError>([] { (void)Variant("31/02/2024").AsDateTime(); }),
            "'31/02/2024' não é uma data e hora válida");

  EXPECT_EQ(Variant(kBytes).AsBytes(), kBytes);
  // Text turns into its bytes and Null into no bytes, but an Integer has no byte form.
  EXPECT_EQ(Variant("ab").AsBytes(), kBytes);
  EXPECT_TRUE(Variant().AsBytes().empty());
  EXPECT_THROW((void)Variant(1).AsBytes(), EConvertError);
}

TEST(VariantCompare, AcrossKinds) {
  struct Case {
    Variant a;
    Variant b;
    int sign;
  };
  // Integers compare exactly. 9007199254740993 is 2^53 + 1, which a double rounds to 2^53, so
  // going through double would make the first pair tie. Text against a number compares as numbers
  // when the text parses, else as text. Null sorts below every other value.
  const Case cases[] = {
      {1, 1.0, 0},
      {1, 2.5, -1},
      {int64_t{9007199254740993}, int64_t{9007199254740992}, 1},  // integers stay exact
      {int64_t{9007199254740993}, 9007199254740992.0, 1},
      {"10", 9, 1},        // as numbers; as texts "10" < "9"
      {"1,5", 1.5, 0},
      {"abc", 5, 1},       // no number: as texts
      {"b", "a", 1},
      {"a", "A", 1},       // texts compare exactly
      {"", "a", -1},
      {kDay, 45356.0, 0},
      {kDay, kMoment, -1},
      {kDay, "05/03/2024", 0},
      {kMoment, "05/03/2024", 1},
      {TDateTime(10.0), "10", 0},  // a number before a time of day
      {true, -1, 0},
      {false, 0, 0},
      {true, "True", 0},
      {false, "true", 1},
      {kBytes, kBytes, 0},
      {kBytes, Bytes{'a', 'c'}, -1},
      {kBytes, "ab", 0},
      {Variant(), Variant(), 0},
      {Variant(), 0, -1},
      {Variant(), "", -1},
      {Variant(), false, -1},
  };
  // Each pair is checked both ways, so Compare must be antisymmetric, and operator< must agree
  // with its sign.
  for (const Case& c : cases) {
    std::string what = c.a.AsString();
    what.append(" vs ").append(c.b.AsString());
    EXPECT_EQ(c.a.Compare(c.b), c.sign) << what;
    EXPECT_EQ(c.b.Compare(c.a), -c.sign) << what;
    EXPECT_EQ(c.a < c.b, c.sign < 0) << what;
  }
}

TEST(VariantCompare, NullEqualsOnlyNull) {
  // As in the Compare table, 1 equals "1" and 2.0 equals 2, while Null equals nothing but Null.
  EXPECT_EQ(Variant(), Variant::Null());
  EXPECT_NE(Variant(), Variant(""));
  EXPECT_NE(Variant(), Variant(0));
  EXPECT_NE(Variant(0), Variant());
  EXPECT_EQ(Variant(1), Variant("1"));
  EXPECT_EQ(Variant(2.0), Variant(2));
  EXPECT_NE(Variant("x"), Variant("X"));
}

}  // namespace
}  // namespace keldo
