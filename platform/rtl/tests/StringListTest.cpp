/*
 * Checks TStringList's text form, editing, bounds checks and name=value access. Text ends every
 * line, the last included, with CR LF. SetText splits at CR LF, LF or a lone CR, so the two
 * round-trip. Searches by line and by name ignore case. An out-of-range index raises EListError
 * with the index in its message and leaves the list unchanged.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

namespace keldo {
namespace {

TEST(StringListText, EveryLineEndsWithCrLf) {
  // An empty line still gets its own CR LF, and an empty list gives empty text.
  EXPECT_EQ(TStringList({"a", "", "b"}).Text(), "a\r\n\r\nb\r\n");
  EXPECT_EQ(TStringList().Text(), "");
}

TEST(StringListText, SetTextSplitsAtAnyLineBreak) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // A trailing break adds no empty line, so a lone LF is one empty line and empty text is none. LF
  // followed by CR counts as two breaks.
  const Case cases[] = {
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\n", {""}},
      {"", {}},
      {"a\n\rb", {"a", "", "b"}},
      {"select *\r\n  from t\nwhere x = 1", {"select *", "  from t", "where x = 1"}},
  };
  for (const Case& c : cases) {
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(list.Lines(), c.lines) << c.text;
  }
}

TEST(StringListText, RoundTrip) {
  const TStringList original{"USER NAME=x", "", "  indented", "ação"};
  TStringList copy;
  copy.SetText(original.Text());
  EXPECT_EQ(copy, original);
}

TEST(StringList, EditingAndSearch) {
  TStringList list;
  EXPECT_EQ(list.Add("one"), 0);
  EXPECT_EQ(list.Add("Two"), 1);
  list.Insert(0, "zero");
  // Insert at Count, here 3, appends. One past it raises, as the bounds test shows.
  list.Insert(3, "three");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"zero", "one", "Two", "three"}));
  // IndexOf ignores case.
  EXPECT_EQ(list.IndexOf("TWO"), 2);
  EXPECT_EQ(list.IndexOf("four"), -1);
  list.Delete(1);
  list[0] = "ZERO";
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"ZERO", "Two", "three"}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, IndexOutOfBoundsRaises) {
  TStringList list{"a", "b"};
  const TStringList& view = list;
  auto message = [](auto&& action) {
    try {
      action();
    } catch (const EListError& e) {
      return e.Message();
    }
    return std::string("no error");
  };
  // Const and non-const indexing, Delete, Insert and Names all check bounds and put the index in
  // the message.
  EXPECT_EQ(message([&] { (void)view[2]; }), "List index out of bounds (2)");
  EXPECT_EQ(message([&] { (void)list[-1]; }), "List index out of bounds (-1)");
  EXPECT_EQ(message([&] { list.Delete(5); }), "List index out of bounds (5)");
  EXPECT_EQ(message([&] { list.Insert(3, "x"); }), "List index out of bounds (3)");
  EXPECT_EQ(message([&] { (void)list.Names(7); }), "List index out of bounds (7)");
  // The failed calls left the list unchanged.
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a", "b"}));
}

TEST(StringListValues, NameValueLines) {
  TStringList list{"USER NAME=x", "LANGUAGE=3", "plain line", "Server=a=b", "EMPTY="};
  struct Case {
    const char* name;
    int index;
    const char* value;
  };
  // Names match case-insensitively up to the first '=', and the value is everything after it, so
  // Server=a=b gives a=b. A line without '=' has no name. A line ending in '=' and a missing name
  // both give an empty value.
  const Case cases[] = {
      {"user name", 0, "x"}, {"LANGUAGE", 1, "3"}, {"language", 1, "3"}, {"SERVER", 3, "a=b"},
      {"EMPTY", 4, ""},      {"missing", -1, ""},  {"plain line", -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list.IndexOfName(c.name), c.index) << c.name;
    EXPECT_EQ(list.Values(c.name), c.value) << c.name;
  }
  // Names returns the name as stored, in its own case.
  EXPECT_EQ(list.Names(3), "Server");
  EXPECT_EQ(list.Names(2), "");
  EXPECT_EQ(list.ValueFromIndex(3), "a=b");
}

TEST(StringListValues, SetValueReplacesAddsAndRemoves) {
  TStringList list{"USER NAME=x", "LANGUAGE=3"};
  // SetValue rewrites the line using the name as passed. A missing name is added at the end. An
  // empty value removes the line, and does nothing for an absent name.
  list.SetValue("language", "1");
  list.SetValue("NEW", "v");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"USER NAME=x", "language=1", "NEW=v"}));
  list.SetValue("USER NAME", "");
  list.SetValue("ABSENT", "");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"language=1", "NEW=v"}));
}

}  // namespace
}  // namespace keldo
