/*
 * Runs pdftotext on a PDF in a child process, with its output going to pdf + ".pdftotext". It
 * reads that file and then removes it, returning nullopt when pdftotext failed or could not start.
 */
#include "framework/tests/support/PdfText.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace keldo::testing {

std::optional<std::string> RunPdfToText(const std::string& pdf, const std::string& option) {
  const std::string out = pdf + ".pdftotext";
  const pid_t pid = fork();
  if (pid == 0) {
    // execlp looks the program up on PATH with no shell, so a path with spaces stays a single
    // argument.
    execlp("pdftotext", "pdftotext", option.c_str(), pdf.c_str(), out.c_str(), static_cast<char*>(nullptr));
    // If exec fails, the child exits with 127 without running the parent's code.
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
  // The output file was read and removed before this check, so it goes away on every path.
  if (pid <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text.str();
}

std::string PdfText(const std::string& pdf) { return RunPdfToText(pdf, "-layout").value_or(""); }

std::string PdfBoxes(const std::string& pdf) { return RunPdfToText(pdf, "-bbox").value_or(""); }

}  // namespace keldo::testing
