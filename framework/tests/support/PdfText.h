// The text of a PDF as poppler's pdftotext reads it (-layout), so that a
// test sees what a reader of the printed file sees. Header-only, for the
// window tests of any layer above the framework.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace keldo::testing {

// Empty when pdftotext cannot read the file (or is missing).
inline std::string PdfText(const std::string& pdf) {
  const std::string out = pdf + ".txt";
  const pid_t pid = fork();
  if (pid == 0) {
    execlp("pdftotext", "pdftotext", "-layout", pdf.c_str(), out.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  std::stringstream text;
  {
    std::ifstream in(out);
    text << in.rdbuf();
  }
  std::error_code ignored;
  std::filesystem::remove(out, ignored);
  return text.str();
}

}  // namespace keldo::testing
