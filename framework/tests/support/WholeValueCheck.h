// Whether a report prints its values whole: the widest value a column's
// declared type can hold, and the check that a band's data printables drew
// their row's values whole, on the laid-out pages and in the PDF. A value
// may wrap over lines; no piece of it may be lost at a box's edge.
// Header-only, for the report tests of any layer from the framework up.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/db/Fields.h"
#include "platform/report/BandReport.h"
#include "platform/report/TextMetrics.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace keldo::testing {

// The widest values of a column of the declared type, in Oracle's words
// as the schema has them: NUMBER(p, s) all its digits with a sign,
// VARCHAR2(n) n of the widest letter, DATE a date with its time.
struct DeclaredType {
  std::string type;
  int precision = 0, scale = 0;
};
inline DeclaredType ParseDeclared(std::string_view declared) {
  DeclaredType t;
  const size_t open = declared.find('(');
  t.type = std::string(declared.substr(0, open));
  if (open != std::string_view::npos) {
    t.precision = std::atoi(std::string(declared.substr(open + 1)).c_str());
    const size_t comma = declared.find(',', open);
    if (comma != std::string_view::npos) t.scale = std::atoi(std::string(declared.substr(comma + 1)).c_str());
  }
  return t;
}
inline double WidestNumber(std::string_view declared) {
  const DeclaredType t = ParseDeclared(declared);
  EXPECT_EQ(t.type, "NUMBER") << declared;
  EXPECT_GT(t.precision, 0) << declared;
  return -(std::pow(10.0, t.precision) - 1) / std::pow(10.0, t.scale);
}
inline std::string WidestText(std::string_view declared) {
  const DeclaredType t = ParseDeclared(declared);
  EXPECT_TRUE(t.type.rfind("VARCHAR", 0) == 0 || t.type == "CHAR") << declared;
  return std::string(static_cast<size_t>(t.precision), 'W');
}
inline TDateTime WidestDate() { return EncodeDateTime(2099, 12, 28, 23, 58, 58); }
// The same as a literal of a statement over DUAL.
inline std::string WidestLiteral(std::string_view declared) {
  const DeclaredType t = ParseDeclared(declared);
  if (t.type == "DATE") return "TO_DATE('28/12/2099 23:58:58', 'DD/MM/YYYY HH24:MI:SS')";
  if (t.type == "NUMBER") {
    std::string digits(static_cast<size_t>(t.precision - t.scale), '9');
    if (t.scale > 0) digits += "." + std::string(static_cast<size_t>(t.scale), '9');
    return "-" + digits;
  }
  return "'" + WidestText(declared) + "'";
}

// What a data printable prints for the dataset's current row: the field's
// display text, or its value by the printable's number mask.
inline std::string PrintedValue(TDataSet& data, const std::string& field, const std::string& mask) {
  TField& f = data.FieldByName(field);
  if (mask.empty() || f.IsNull()) return f.DisplayText();
  return FormatFloat(mask, f.AsFloat());
}

// Whether an item is drawn in the printable's font, or in the same font made
// smaller (a number that takes a smaller font to stay on one line).
inline bool InFontOf(const DrawnItem& item, const ReportText& printable) {
  if (!item.Font) return false;
  ReportFont sized = *item.Font;
  sized.Size = printable.Font.Size;
  return sized == printable.Font && item.Font->Size <= printable.Font.Size;
}

// Whether an item lies in a printable's box, or, for a number kept whole, in
// the room beside it that the item may take (the gaps to its neighbours).
inline bool InBoxOf(const DrawnItem& item, const ReportText& printable) {
  const double slack = printable.WholeNumbers && IsNumberWord(item.Text) ? 12 : 0.5;
  // A text of automatic size is as wide as it is, from its left edge.
  const bool own_width = printable.AutoSize && !printable.AutoStretch;
  if (item.Left < printable.Left - slack) return false;
  if (!own_width && item.Left > printable.Left + printable.Width + 0.5) return false;
  return true;
}

// The texts that `printable` drew on the pages, in order, joined: a value
// that wrapped reads whole again. Its items are those of its name, in its
// font, inside its box (a listing's printables have no names).
inline std::string DrawnText(const PreparedReport& report, const ReportText& printable) {
  std::string joined;
  for (const ReportPage& page : report.Pages) {
    for (const DrawnItem& item : page.Items) {
      if (item.Kind != DrawnKind::Text || item.Name != printable.Name || !InFontOf(item, printable) ||
          !InBoxOf(item, printable)) {
        continue;
      }
      const bool own_width = printable.AutoSize && !printable.AutoStretch;
      if (!own_width && !(printable.WholeNumbers && IsNumberWord(item.Text))) {
        EXPECT_LE(item.Left + item.Width, printable.Left + printable.Width + 0.5) << "'" << item.Text << "' overflows";
      }
      joined += item.Text;
    }
  }
  return joined;
}

// The words of a text that read as numbers (dates and times among them).
inline std::vector<std::string> NumberWords(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(" \r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (IsNumberWord(word)) words.push_back(word);
    start = end + 1;
  }
  return words;
}

// No two texts of a page share any of their ink's box: a number that took
// the room beside its box left its neighbours' texts alone.
inline void ExpectNoTextsOverlap(const PreparedReport& report) {
  for (const ReportPage& page : report.Pages) {
    for (size_t i = 0; i < page.Items.size(); ++i) {
      const DrawnItem& a = page.Items[i];
      if (a.Kind != DrawnKind::Text || a.Text.empty()) continue;
      for (size_t j = i + 1; j < page.Items.size(); ++j) {
        const DrawnItem& b = page.Items[j];
        if (b.Kind != DrawnKind::Text || b.Text.empty()) continue;
        const bool across = a.Left < b.Left + b.Width - 0.5 && b.Left < a.Left + a.Width - 0.5;
        const bool down = a.Top < b.Top + b.Height - 0.5 && b.Top < a.Top + a.Height - 0.5;
        EXPECT_FALSE(across && down) << "'" << a.Text << "' overlaps '" << b.Text << "'";
      }
    }
  }
}

inline std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

// Every number in `value` that `printable` printed is one drawn piece, on
// one line of the PDF's text: never split over lines.
inline void ExpectNumbersPrintWhole(const PreparedReport& report, const ReportText& printable,
                                    const std::string& value, const std::string& pdf_text) {
  for (const std::string& number : NumberWords(value)) {
    bool drawn_whole = false;
    for (const ReportPage& page : report.Pages) {
      for (const DrawnItem* item : page.ItemsNamed(printable.Name)) {
        if (item->Kind == DrawnKind::Text && InBoxOf(*item, printable) &&
            (" " + item->Text + " ").find(" " + number + " ") != std::string::npos) {
          drawn_whole = true;
        }
      }
    }
    EXPECT_TRUE(drawn_whole) << "'" << number << "' split";
    EXPECT_NE(pdf_text.find(number), std::string::npos) << "'" << number << "' not whole in the PDF";
  }
}

// Each of `band`'s data printables drew the value of `data`'s current row
// whole (the report prints that one row), and every piece it drew is in the
// PDF's text as pdftotext reads it. Returns how many were checked.
inline int ExpectDataTextsPrintWhole(const PreparedReport& report, const ReportBand& band, TDataSet& data,
                                     const std::string& pdf_text) {
  int checked = 0;
  for (int i = 0; i < band.ControlCount(); ++i) {
    const auto* text = dynamic_cast<const ReportDataText*>(band.Controls(i));
    if (!text || !text->Enabled || !text->Visible || text->DataField.empty()) continue;
    SCOPED_TRACE(text->Name + " " + text->DataField);
    // A line breaks at a blank, which no line keeps.
    const std::string value = PrintedValue(data, text->DataField, text->Mask);
    EXPECT_EQ(WithoutBlanks(DrawnText(report, *text)), WithoutBlanks(value));
    ExpectNumbersPrintWhole(report, *text, value, pdf_text);
    // The PDF holds the pieces as drawn; pdftotext may set blanks between
    // a line's words differently, never inside a piece without one.
    for (const ReportPage& page : report.Pages) {
      for (const DrawnItem* item : page.ItemsNamed(text->Name)) {
        if (item->Kind != DrawnKind::Text || item->Text.empty() || item->Text.find(' ') != std::string::npos) continue;
        if (!InFontOf(*item, *text)) continue;
        EXPECT_NE(pdf_text.find(item->Text), std::string::npos) << "'" << item->Text << "' not in the PDF";
      }
    }
    ++checked;
  }
  ExpectNoTextsOverlap(report);
  return checked;
}

}  // namespace keldo::testing
