// Internal to the engine: the state of one layout run and what a band
// produces before it is placed on a page.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/BandReport.h"
#include "platform/report/TextMetrics.h"

namespace keldo {

struct BandOutput {
  ReportBand* band = nullptr;
  double width = 0;
  double height = 0;             // grows with stretching printables
  std::vector<DrawnItem> items;  // band-relative positions
  std::vector<bool> stretches;   // per item: part of a stretching printable
  std::vector<double> breaks;    // where the band may be cut between pages
  double fixed_bottom = 0;       // lowest bottom of the items that do not stretch
  double grown = 0;              // how much the printable just drawn stretched past its height

  struct Deferred {
    size_t item;
    ReportText* printable;
    double box_left, box_width;
  };
  std::vector<Deferred> deferred;

  void Push(DrawnItem item, bool stretch);
};

// Thrown out of a layout whose progress handler cancelled it.
struct LayoutCancelled {};

struct FontState {
  ReportFont font;
  const ReportFont* interned;
  FontMetrics metrics;
};

class LayoutRun {
 public:
  LayoutRun(BandReport& report, PreparedReport& out);
  void Run();

  // For printables.
  const FontState& FontFor(const ReportFont& font);
  ReportRows* Resolve(std::string_view qualifier) const;
  TDateTime PrintedAt() const { return printed_at_; }
  int PageNumber() const { return static_cast<int>(out_.Pages.size()); }
  int DetailNo() const { return detail_no_; }
  const std::string& Title() const { return report_.ReportTitle; }

 private:
  struct PlacedDeferred {
    size_t page, item;
    ReportText* printable;
    double box_left, box_width;
  };

  ReportBand* BandOfType(TQRBandType type) const;
  void StartPage();
  void EndPage(bool last);
  void PrintBand(ReportBand* band);
  BandOutput Render(ReportBand* band);
  void Place(BandOutput& out);
  void Emit(BandOutput& out, double from, double to, bool first, double at_y);
  // Printables below one that stretched move down with it.
  struct DrawnPrintable {
    const ReportPrintable* printable;
    size_t first_item, end_item, first_break, end_break;
    double grown;
  };
  static void MoveBelowStretched(BandOutput& out, const std::vector<DrawnPrintable>& drawn);
  // A new page for a band that does not fit, of which `needed` must stand
  // on the page: the run it keeps with goes along when that fits a page.
  void BreakPageKeepingTogether(double needed);
  // The room for the body on a page after the first.
  double BodyRoomOfANewPage() const;
  void CompleteDeferred();

  BandReport& report_;
  PreparedReport& out_;
  TDateTime printed_at_;
  double y_ = 0;
  double footer_top_ = 0;
  bool page_has_body_ = false;
  bool page_open_ = false;
  double body_top_ = 0;  // where the page's body begins, below its headers
  // Where a run of placed bands starts on its page.
  struct Mark {
    bool valid = false;
    size_t page = 0, item = 0, deferred = 0;
    double top = 0;
  };
  // Moves what the page holds from the mark on to a new page below its
  // headers, the mark with it; false, moving nothing, when the mark is on
  // another page or already at the top of the body (it would only move to
  // an empty page).
  bool CarryToNextPage(Mark& mark);
  // Where the run of bands that keep together starts: a group header with
  // the band after it (its first row, or a nested header), the last row with
  // the group footers and the summary after it, and whatever such runs meet
  // in (a group of one row is its heading, row and footer). A band of the
  // run that no longer fits takes the run to the next page, so that no
  // heading ends a page and no footer or summary starts one alone.
  Mark keep_;
  bool follow_next_ = false;  // the last band placed was a group header
  int detail_no_ = 0;
  std::deque<FontState> fonts_;  // references handed out stay valid
  std::vector<PlacedDeferred> deferred_;
  std::vector<ReportRows*> known_rows_;
  std::vector<DrawnPrintable> drawn_;
};

// Where a text of width text_width sits in a box.
double AlignIn(TextAlign align, double box_left, double box_width, double text_width);

}  // namespace keldo
