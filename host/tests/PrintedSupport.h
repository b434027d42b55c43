// What a run printed: the PDFs of its printer folder, and what each says,
// read back as a reader of the file reads it (pdftotext's layout): the host
// tests that print a report or a list read their rows and figures so.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/tests/support/PdfText.h"
#include "host/tests/TestSupport.h"

namespace keldo::testing {

// The PDFs of a printer folder (KELDO_PRINTER_DIR), in the order printed:
// the run's sequence ends their names.
inline std::vector<fs::path> PrintedPdfs(const fs::path& folder) {
  std::vector<std::pair<int, fs::path>> pdfs;
  if (fs::is_directory(folder)) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().stem().string();
      pdfs.emplace_back(std::stoi(name.substr(name.rfind('-') + 1)), entry.path());
    }
  }
  std::sort(pdfs.begin(), pdfs.end());
  std::vector<fs::path> files;
  for (auto& pdf : pdfs) files.push_back(pdf.second);
  return files;
}

// What the first group of `pattern` holds at each of its matches in the
// printed text, in the order printed; a label's figure, say.
inline std::vector<std::string> PrintedMatches(const fs::path& pdf, const std::regex& pattern) {
  const std::string text = PdfText(pdf.string());
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.push_back((*it)[1]);
  return found;
}

// The lines of the printed text that `row` finds, each as its first group
// holds it (the whole line where `row` has no group), in the order printed.
inline std::vector<std::string> PrintedRows(const fs::path& pdf, const std::regex& row) {
  std::vector<std::string> rows;
  std::istringstream lines(PdfText(pdf.string()));
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, row)) rows.push_back(m.size() > 1 ? m.str(1) : line);
  }
  return rows;
}

// Those rows as numbers: the keys or request numbers a listing prints.
inline std::vector<int64_t> PrintedNumbers(const fs::path& pdf, const std::regex& row) {
  std::vector<int64_t> numbers;
  for (const std::string& number : PrintedRows(pdf, row)) numbers.push_back(std::stoll(number));
  return numbers;
}

}  // namespace keldo::testing
