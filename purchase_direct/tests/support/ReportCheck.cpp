/*
 * Finds texts that print over one another, both in a laid-out report and in a PDF read back
 * through pdftotext. Each source is turned into boxes, page by page, and Overlapping compares
 * every pair of boxes on one page. The tolerance fits the source: 0.01 for report items and 1.0
 * point for PDF words.
 */
#include "purchase_direct/tests/support/ReportCheck.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <stdexcept>

#include "framework/tests/support/PdfText.h"

namespace keldo::report_check {

namespace {

// One text's label for the message, and its edges, with top above bottom.
struct Box {
  std::string text;
  double left, top, right, bottom;
};

// Overlap in both directions beyond the tolerance.
bool Overlap(const Box& a, const Box& b, double tolerance) {
  // These are the widths of the shared strip in each direction. Boxes from 0 to 10 and from 10 to
  // 20 share 0, which does not exceed the tolerance, so touching boxes are not an overlap.
  const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return across > tolerance && down > tolerance;
}

// Each unordered pair is checked once, with the earlier box named first, so n boxes make n(n-1)/2
// checks.
std::vector<std::string> Overlapping(int page, const std::vector<Box>& boxes, double tolerance) {
  std::vector<std::string> found;
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      if (Overlap(boxes[i], boxes[j], tolerance)) {
        found.push_back("page " + std::to_string(page) + ": " + boxes[i].text + " over " + boxes[j].text);
      }
    }
  }
  return found;
}

}  // namespace

std::vector<std::string> OverlappingTexts(const PreparedReport& report) {
  std::vector<std::string> found;
  for (const ReportPage& page : report.Pages) {
    std::vector<Box> boxes;
    for (const DrawnItem& item : page.Items) {
      // Only non-empty texts are boxed; items of any other kind never count.
      if (item.Kind != DrawnKind::Text || item.Text.empty()) continue;
      boxes.push_back({"'" + item.Text + "' (" + item.Name + ")", item.Left, item.Top, item.Left + item.Width,
                       item.Top + item.Height});
    }
    for (std::string& overlap : Overlapping(page.Number, boxes, 0.01)) found.push_back(std::move(overlap));
  }
  return found;
}

std::vector<std::string> OverlappingPdfWords(const std::string& pdf) {
  // No output from pdftotext is an error rather than an empty list, so a failed read cannot pass
  // as a report without overlaps.
  const std::optional<std::string> html = testing::RunPdfToText(pdf, "-bbox");
  if (!html) throw std::runtime_error("pdftotext failed on " + pdf);

  std::vector<std::string> found;
  const std::string& text = *html;
  const std::regex page_re("<page [^>]*>");
  const std::regex word_re(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  // Records where each page tag starts and adds the text's end as a last bound, so page p runs up
  // to the start of page p+1. Words before the first page tag are never read, and with no page tag
  // the list holds only the bound and no page is checked.
  std::vector<size_t> page_starts;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), page_re); it != std::sregex_iterator(); ++it) {
    page_starts.push_back(static_cast<size_t>(it->position()));
  }
  page_starts.push_back(text.size());
  for (size_t p = 0; p + 1 < page_starts.size(); ++p) {
    const auto from = text.begin() + static_cast<std::ptrdiff_t>(page_starts[p]);
    const auto to = text.begin() + static_cast<std::ptrdiff_t>(page_starts[p + 1]);
    std::vector<Box> words;
    for (auto it = std::sregex_iterator(from, to, word_re); it != std::sregex_iterator(); ++it) {
      const std::smatch& m = *it;
      // Groups 1 to 4 are xMin, yMin, xMax and yMax in that order, matching Box's left, top, right
      // and bottom. The regex needs the attributes in exactly that order.
      words.push_back({"'" + m[5].str() + "'", std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    // Points; a word's box spans its font's ascent and descent.
    for (std::string& overlap : Overlapping(static_cast<int>(p) + 1, words, 1.0)) found.push_back(std::move(overlap));
  }
  return found;
}

}  // namespace keldo::report_check
