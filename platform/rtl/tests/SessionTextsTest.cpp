// The platform's messages follow the session's language.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/rtl/tests/RaisedMessage.h"

namespace keldo {
namespace {

// For each session language, the same failing conversions and one system error text must come out
// in that language. StrToInt and Variant::AsInteger share the integer message.
TEST(SessionTextsTest, ConversionMessagesAreInTheSessionsLanguage) {
  struct Case {
    int language;
    std::string integer, floating, date, reason;
  };
  const Case cases[] = {
      {1, "'b' não é um valor inteiro válido", "'1a2,5x' não é um valor de ponto flutuante válido",
       "'31/02/2026' não é uma data válida", "Não é um diretório"},
      {2, "'b' no es un valor entero válido", "'1a2,5x' no es un valor de coma flotante válido",
       "'31/02/2026' no es una fecha válida", "No es un directorio"},
      {3, "'b' is not a valid integer value", "'1a2,5x' is not a valid floating point value",
       "'31/02/2026' is not a valid date", "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    SetSessionLanguage(c.language);
    EXPECT_EQ(RaisedMessage([] { StrToInt("b"); }), c.integer);
    EXPECT_EQ(RaisedMessage([] { Variant("b").AsInteger(); }), c.integer);
    EXPECT_EQ(RaisedMessage([] { StrToFloat("1a2,5x"); }), c.floating);
    EXPECT_EQ(RaisedMessage([] { StrToDate("31/02/2026"); }), c.date);
    EXPECT_EQ(SystemErrorText(ENOTDIR), c.reason);
  }
  // Sets language 1 back, because the StrToFloat and StrToInt message checks in the number tests
  // expect its texts and nothing else restores the language.
  SetSessionLanguage(1);
}

}  // namespace
}  // namespace keldo
