// Whether a report's column titles can be read: every title prints whole on
// the laid-out page and is no wider than its column. Header-only, for the
// report tests of any layer from the framework up.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/BandReport.h"
#include "platform/report/TextMetrics.h"

namespace keldo::testing {

// The labels of `titles` (those at `top` when it is given) are column
// titles. The column of a title is the data printable of `columns` that
// holds its anchor (its left edge, the right edge when it is right-aligned),
// below the title when both are in one band. Lays the report out; it must
// print at least one page, with the titles on the first.
inline void ExpectColumnTitlesFit(BandReport& report, const ReportBand& titles, const ReportBand& columns,
                                  std::optional<double> top = std::nullopt) {
  ASSERT_TRUE(report.Prepare());
  ASSERT_GT(report.PageCount(), 0);
  const ReportPage& page = report.Prepared().Pages[0];
  int checked = 0;
  for (int i = 0; i < titles.ControlCount(); ++i) {
    const auto* title = dynamic_cast<const ReportLabel*>(titles.Controls(i));
    if (!title || !title->Enabled || !title->Visible || title->Caption.empty()) continue;
    if (top && std::abs(title->Top - *top) > 0.5) continue;
    SCOPED_TRACE(title->Name + " \"" + title->Caption + "\"");
    const double width = TextWidth(MetricsFor(title->Font), title->Caption);
    const bool right = title->Alignment == TextAlign::Right;
    const double anchor = right ? title->Left + title->Width : title->Left;
    const ReportText* column = nullptr;
    for (int j = 0; j < columns.ControlCount(); ++j) {
      const ReportPrintable* p = columns.Controls(j);
      if (!dynamic_cast<const ReportDataText*>(p) && !dynamic_cast<const ReportExpressionText*>(p)) continue;
      if (!p->Enabled || !p->Visible || (&titles == &columns && p->Top <= title->Top)) continue;
      const bool holds = right ? anchor > p->Left + 0.5 && anchor <= p->Left + p->Width + 0.5
                               : anchor >= p->Left - 0.5 && anchor < p->Left + p->Width - 0.5;
      if (holds) {
        column = static_cast<const ReportText*>(p);
        break;
      }
    }
    if (!column) {
      ADD_FAILURE() << "no column under the title";
      continue;
    }
    ++checked;
    EXPECT_LE(width, column->Width + 1e-6) << "the column " << column->Name << " is " << column->Width << " wide";
    if (!title->AutoSize) {
      EXPECT_LE(width, title->Width + 1e-6) << "its box is " << title->Width << " wide";
    }
    // Its text on the page: drawn by a printable of its name (a listing's
    // are unnamed), in its font, where its box starts.
    const DrawnItem* drawn = nullptr;
    for (const DrawnItem* item : page.ItemsNamed(title->Name)) {
      const double box_right = title->Left + std::max(title->Width, width);
      if (item->Kind == DrawnKind::Text && item->Font && *item->Font == title->Font &&
          item->Left >= title->Left - 0.5 && item->Left < box_right) {
        drawn = item;
        break;
      }
    }
    ASSERT_NE(drawn, nullptr) << "not on the first page";
    EXPECT_EQ(drawn->Text, title->Caption);
  }
  EXPECT_GT(checked, 0) << "no column titles in " << titles.Name;
}

}  // namespace keldo::testing
