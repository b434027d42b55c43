// Where printed reports go and how previews are shown, for the whole process.
//
// "Printing" writes a PDF into the printer folder and, when a print command
// is set, runs that program with the file as its one last argument (no
// shell). A preview hands the laid-out pages to the preview handler; the
// window layer installs one that shows them, and without one (tests, runs
// without a display) a preview only lays the report out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace keldo {

class PreparedReport;

struct ReportPreviewRequest {
  std::string Title;
  const PreparedReport* Pages = nullptr;
  bool Maximized = true;
  bool ZoomToFit = true;
  // Prints the previewed report as the preview's print button does.
  std::function<void()> Print;
};

inline constexpr int kLayoutProgressRows = 64;

struct ReportSettings {
  // From KELDO_PRINTER_DIR, else "keldo-printer" in the temporary folder.
  std::string PrinterDir;
  // Program and fixed arguments; from KELDO_PRINT_COMMAND (split at blanks),
  // else empty: the PDF is only written.
  std::vector<std::string> PrintCommand;
  std::function<void(const ReportPreviewRequest&)> PreviewHandler;
  // Told the path of every report printed, once the file is written and
  // the print command ran, so that the user learns where it went. The
  // framework installs one that names the file in a message; without one
  // a print tells nobody.
  std::function<void(const std::string& path)> PrintedHandler;
  // The clock that system data print ("date and time of printing").
  std::function<TDateTime()> Clock;
  // Told the rows laid out so far every kLayoutProgressRows rows of a
  // layout, on the thread that runs it, and once more with `ended` when its
  // pages are done; false cancels the layout: Prepare then answers false
  // and holds no pages, so that a preview or a print of it does nothing.
  // The window layer sets one around a layout that may run long
  // (framework/LayoutProgress.h); without one a layout runs through.
  std::function<bool(int rows, bool ended)> LayoutProgress;
};

// The process's settings, read from the environment at first use.
ReportSettings& GlobalReportSettings();

// Writes the pages as a PDF into the printer folder (created when missing),
// runs the print command on it, tells the printed handler and returns the
// file's path. The title only names the file, reduced to letters, digits,
// '-' and '_'. Raises Exception when the file cannot be written or the
// command fails (the handler is then not told).
std::string PrintToPrinter(const PreparedReport& pages, const std::string& title);
// The part of a printed file's name that its title gives: letters, digits,
// '-' and '_' only, accented letters as their base letter, blanks as '_'.
std::string SafeFileStem(const std::string& title);

}  // namespace keldo
