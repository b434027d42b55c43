// What poppler's pdftotext reads in a PDF, so that a test sees what a reader
// of the printed file sees: its text as laid out, or its words with their
// boxes. For the window tests of any layer above the framework.
#pragma once

#include <optional>
#include <string>

namespace keldo::testing {

// What `pdftotext <option> pdf` writes (run without a shell); nullopt when
// it cannot read the file or is missing.
std::optional<std::string> RunPdfToText(const std::string& pdf, const std::string& option);

// The text as laid out (-layout); empty when pdftotext cannot read the file.
std::string PdfText(const std::string& pdf);

// The words with their boxes in points (-bbox, XHTML); empty when pdftotext
// cannot read the file.
std::string PdfBoxes(const std::string& pdf);

}  // namespace keldo::testing
