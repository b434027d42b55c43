// The command line of keldo-host.
#include "host/HostOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace keldo::testing {
namespace {

using ::testing::HasSubstr;

// With no arguments, the library is plugcompra, the database is unset, the user is DEMO, language
// and company are both 1 and the window opens modally; every other flag and path stays off or
// empty.
TEST(HostOptions, NoArgumentsOpenTheUserWindowModallyAsTheDemoUser) {
  const HostOptions options = ParseHostOptions({});
  EXPECT_EQ(options.library, "plugcompra");
  EXPECT_FALSE(options.database);
  EXPECT_EQ(options.user, "DEMO");
  EXPECT_EQ(options.language, 1);
  EXPECT_EQ(options.company, 1);
  EXPECT_TRUE(options.modal);
  EXPECT_FALSE(options.window_export);
  EXPECT_FALSE(options.help);
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.offscreen);
  EXPECT_FALSE(options.screenshot);
  EXPECT_FALSE(options.close_after_screenshot);
}

// The screenshot path is accepted as a separate word or after "=". Only --screenshot turns on
// close_after_screenshot, and --keep-open turns it off wherever it stands, even before
// --screenshot.
TEST(HostOptions, AScreenshotClosesTheWindowUnlessKeptOpen) {
  const HostOptions shot = ParseHostOptions({"--screenshot", "/tmp/w.png", "--offscreen"});
  EXPECT_EQ(shot.screenshot, "/tmp/w.png");
  EXPECT_TRUE(shot.close_after_screenshot);
  EXPECT_TRUE(shot.offscreen);
  EXPECT_FALSE(ParseHostOptions({"--keep-open", "--screenshot=/tmp/w.png"}).close_after_screenshot);
  EXPECT_FALSE(ParseHostOptions({"--keep-open"}).close_after_screenshot);
  EXPECT_TRUE(ParseHostOptions({"--headless"}).headless);
  EXPECT_EQ(ParseHostOptions({"--ui-script=/tmp/s.txt"}).ui_script, "/tmp/s.txt");
}

TEST(HostOptions, EveryOptionInBothSpellings) {
  // The spellings are mixed on purpose: "--name value" and "--name=value" must give the same
  // result. --plugin-dir can repeat, and its folders add up in the order given (/a, then /b). The
  // one word that is not an option is the library.
  const HostOptions options = ParseHostOptions({"--database", "/tmp/k.db", "--user=maria", "--language", "3",
                                                "--company=2", "--plugin-dir", "/a", "--plugin-dir=/b", "--export",
                                                "ex_other", "--modeless", "--demo-requests=100", "--demo-materials",
                                                "50", "plugcompra_2"});
  EXPECT_EQ(options.database, "/tmp/k.db");
  EXPECT_EQ(options.user, "maria");
  EXPECT_EQ(options.language, 3);
  EXPECT_EQ(options.company, 2);
  EXPECT_EQ(options.plugin_dirs, (std::vector<std::string>{"/a", "/b"}));
  EXPECT_EQ(options.window_export, "ex_other");
  EXPECT_FALSE(options.modal);
  EXPECT_EQ(options.demo_requests, 100);
  EXPECT_EQ(options.demo_materials, 50);
  EXPECT_EQ(options.library, "plugcompra_2");

  // --modal and --modeless overwrite each other, so with both given the later one decides.
  EXPECT_TRUE(ParseHostOptions({"--modeless", "--modal"}).modal) << "the last word counts";
  EXPECT_TRUE(ParseHostOptions({"-h"}).help);
  // After "--", every word is taken as written, so a library name that starts with dashes is not
  // read as an option.
  EXPECT_EQ(ParseHostOptions({"--", "--odd-name.so"}).library, "--odd-name.so");
}

TEST(HostOptions, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The limits shown here: language runs from 1 to 3, company starts at 1, and an empty value
  // counts as missing. --headless rules out every option that needs the desktop. Only one library
  // word is allowed, and --export refuses DBSync and LibExit, which are not window exports.
  const Case cases[] = {
      {{"--language", "4"}, "--language needs a whole number from 1 to 3, not \"4\""},
      {{"--language", "2x"}, "--language needs a whole number"},
      {{"--company", "0"}, "--company needs a whole number from 1"},
      {{"--company", ""}, "--company needs a whole number"},
      {{"--user"}, "--user needs a value"},
      {{"--user="}, "--user needs a name"},
      {{"--database", ""}, "--database needs a file name"},
      {{"--password", "secret"}, "unknown option --password"},
      {{"--modeless=yes"}, "--modeless takes no value"},
      {{"--screenshot", ""}, "--screenshot needs a file name"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the desktop, not --headless"},
      {{"--offscreen", "--headless"}, "--offscreen needs the desktop, not --headless"},
      {{"--headless", "--ui-script", "s.txt"}, "--ui-script needs the desktop, not --headless"},
      {{"plugcompra", "plugcompra_2"}, "only one library can be given, not also \"plugcompra_2\""},
      {{"--export", "DBSync"}, "--export takes a window export, not DBSync"},
      {{"--export=LibExit"}, "--export takes a window export, not LibExit"},
  };
  for (const auto& c : cases) {
    // Each bad command line must throw HostUsageError. If the parse returns, ADD_FAILURE records
    // the accepted arguments, and the loop still checks the remaining cases.
    try {
      ParseHostOptions(c.args);
      ADD_FAILURE() << "accepted: " << ::testing::PrintToString(c.args);
    } catch (const HostUsageError& e) {
      // HasSubstr checks only the key phrase, so extra text around the message, such as the usage
      // line, does not fail the check.
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << ::testing::PrintToString(c.args);
    }
  }
}

}  // namespace
}  // namespace keldo::testing
