// Small reports the tests share: a listing shaped like the framework's grid
// listing, and rows of purchase requests.
#pragma once

#include <string>
#include <vector>

#include "platform/report/QuickRep.h"
#include "platform/report/ReportRows.h"

namespace keldo::test {

// Header, column-header, detail and footer bands as the grid listing lays
// them out; AddColumn does what the listing's builder does for one column.
struct Listing {
  TQuickRep rep;
  TQRBand* header;
  TQRLabel* title;
  TQRBand* columns;
  TQRBand* detail;
  TQRBand* footer;
  TQRLabel* emission_label;
  TQRSysData* emission;
  TQRLabel* page_label;
  TQRSysData* page;

  explicit Listing(ReportRows* rows);

  // Returns false when the column did not fit even a landscape page.
  bool AddColumn(const std::string& caption, const std::string& field, double width, bool right_aligned = false);
};

// A data printable (text, memo, image) of the band, printing `field` of
// `rows` (report rows or a dataset).
template <class T, class Band, class Rows>
T* AddBound(Band* band, const std::string& name, Rows& rows, const std::string& field) {
  auto* item = band->template Add<T>(name);
  item->DataSet = &rows;
  item->DataField = field;
  return item;
}

// Rows with a requester, a material and a value per request.
MemoryRows RequestRows(const std::vector<std::pair<std::string, double>>& requester_values);

// The text items of every page, in order.
std::vector<std::string> AllTexts(const PreparedReport& report);

// Runs a program without a shell and returns what it printed; fails the
// test when it cannot run or exits non-zero.
std::string RunTool(const std::vector<std::string>& argv);

std::string TempPath(const std::string& name);

}  // namespace keldo::test
