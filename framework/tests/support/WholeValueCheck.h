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

#include "platform/db/DataSet.h"
#include "platform/db/Fields.h"
#include "platform/report/BandReport.h"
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

// The texts that `printable` drew on the pages, in order, joined: a value
// that wrapped reads whole again. Its items are those of its name, in its
// font, inside its box (a listing's printables have no names).
inline std::string DrawnText(const PreparedReport& report, const ReportText& printable) {
  std::string joined;
  for (const ReportPage& page : report.Pages) {
    for (const DrawnItem& item : page.Items) {
      if (item.Kind != DrawnKind::Text || item.Name != printable.Name || !item.Font ||
          !(*item.Font == printable.Font)) {
        continue;
      }
      // A text of automatic size is as wide as it is, from its left edge.
      const bool own_width = printable.AutoSize && !printable.AutoStretch;
      if (item.Left < printable.Left - 0.5) continue;
      if (!own_width && item.Left > printable.Left + printable.Width + 0.5) continue;
      if (!own_width) {
        EXPECT_LE(item.Left + item.Width, printable.Left + printable.Width + 0.5) << "'" << item.Text << "' overflows";
      }
      joined += item.Text;
    }
  }
  return joined;
}

inline std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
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
    EXPECT_EQ(WithoutBlanks(DrawnText(report, *text)), WithoutBlanks(PrintedValue(data, text->DataField, text->Mask)));
    // The PDF holds the pieces as drawn; pdftotext may set blanks between
    // a line's words differently, never inside a piece without one.
    for (const ReportPage& page : report.Pages) {
      for (const DrawnItem* item : page.ItemsNamed(text->Name)) {
        if (item->Kind != DrawnKind::Text || item->Text.empty() || item->Text.find(' ') != std::string::npos) continue;
        if (!(*item->Font == text->Font)) continue;
        EXPECT_NE(pdf_text.find(item->Text), std::string::npos) << "'" << item->Text << "' not in the PDF";
      }
    }
    ++checked;
  }
  return checked;
}

}  // namespace keldo::testing
