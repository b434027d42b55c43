#include "host/tests/TestSupport.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
  std::string pattern = (fs::temp_directory_path() / "keldo-host-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void CopySmallDemoDatabase(const fs::path& path) {
  static ScratchDir dir;
  static const fs::path made = [] {
    const fs::path file = dir / "small-demo.db";
    auto db = KeldoDatabase::Open(file.string());
    DemoOptions options;
    options.requests = 40;
    options.materials = 40;
    CreateDemoData(*db, options);
    return file;
  }();
  fs::copy_file(made, path, fs::copy_options::overwrite_existing);
}

std::vector<std::string> ReadLines(const fs::path& log) {
  std::vector<std::string> lines;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace keldo::testing
