// What a user reading a printed report would notice first: texts printed
// over one another, in the laid-out pages and in the PDF as a PDF reader
// finds its words.
#pragma once

#include <string>
#include <vector>

#include "platform/report/ReportTypes.h"

namespace keldo::report_check {

// Pairs of texts of one page whose boxes overlap, as
// "page 1: 'Código' (ppLabel2) over '100' (ppDBText1)"; empty when none do.
// Boxes that only touch (the lines of a text) do not overlap.
std::vector<std::string> OverlappingTexts(const PreparedReport& report);

// The same on a PDF, read back with pdftotext -bbox: words of one page
// whose boxes overlap by more than a hair (a word's box is its font's full
// height, so the lines of a text touch).
std::vector<std::string> OverlappingPdfWords(const std::string& pdf);

}  // namespace keldo::report_check
