// Reading the installation's INI files.
#include "framework/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "framework/LibraryTexts.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {

namespace {

// The file's errors are the library's own: worded again in its language
// when they are raised or shown (LibraryTexts.h).
[[noreturn]] void CannotRead(const std::string& path, int error) {
  throw ELibraryError([=] {
    return SessionText("Não é possível ler o arquivo %s: %s", "No se puede leer el archivo %s: %s",
                       "Cannot read the file %s: %s", {path, SystemErrorText(error)});
  });
}

// Strips spaces, tabs, CR, form feeds and vertical tabs from both ends. LF never reaches it, since
// ParseIni splits on it, so a CR LF line loses its CR here.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Closes the descriptor when the scope ends, so each throw after a successful open still releases
// it. A negative value means the open failed and nothing is closed; copying is deleted so no
// descriptor is closed twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

void ParseIni(std::string_view text, const IniHandler& handler) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string_view section;
  int number = 0;
  while (!text.empty()) {
    // Every line counts, blank and comment lines included, so the numbers handed on match the
    // file's lines.
    ++number;
    const size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    bool ok = false;
    if (line.front() == '[') {
      // A lone "[" has '[' as its last character too, so it is malformed, not an empty section.
      if (line.back() == ']') {
        section = Trim(line.substr(1, line.size() - 2));
        if (handler.section) handler.section(section, number);
        ok = true;
      }
    } else if (const size_t equals = line.find('='); equals != std::string_view::npos) {
      const std::string_view name = Trim(line.substr(0, equals));
      if (!name.empty()) {
        // Splitting at the first '=' only, "a = b=c" gives name "a" and value "b=c".
        if (handler.entry) handler.entry(section, name, Trim(line.substr(equals + 1)), number);
        ok = true;
      }
    }
    if (!ok && handler.malformed) handler.malformed(number);
  }
}

std::string ReadRegularFile(const std::string& path) {
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    // errno is copied at once; the message is built later, when the error is worded.
    const int error = errno;
    throw ELibraryError([=] {
      return SessionText("Não é possível abrir o arquivo %s: %s", "No se puede abrir el archivo %s: %s",
                         "Cannot open the file %s: %s", {path, SystemErrorText(error)});
    });
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) CannotRead(path, errno);
  if (!S_ISREG(info.st_mode)) {
    throw ELibraryError([=] {
      return SessionText("O arquivo %s não é um arquivo comum", "El archivo %s no es un archivo normal",
                         "The file %s is not a regular file", {path});
    });
  }
  std::string contents;
  // st_size only sizes the buffer; reading goes on until read returns 0, so a file longer than
  // that is still read whole.
  contents.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      CannotRead(path, errno);
    }
    contents.append(buffer, static_cast<size_t>(n));
  }
  return contents;
}

}  // namespace keldo
