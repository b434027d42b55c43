// What the script-driven runs of the real plug-ins share: the script file,
// a measure of what a screenshot shows, the child's leak check, the host's
// arguments and the count of request rows saved.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {

// keldo-host run offscreen on `db`, driven by `script`, with the plug-in `library`.
inline std::vector<std::string> HostArgs(const std::filesystem::path& db, const std::filesystem::path& script,
                                         const std::string& library) {
  return {"--database", db.string(), "--offscreen", "--ui-script", script.string(), library};
}

// The purchase requests of the database that match `where`.
inline DbValue CountRows(const std::filesystem::path& db, const std::string& where) {
  return KeldoDatabase::Open(db.string())->QueryValue("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE " + where);
}

inline void WriteScript(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// How many distinct colours a region of the picture holds: a blank or
// one-coloured area has one or two, rows of text many.
inline int Colours(const QImage& image, QRect area) {
  QSet<QRgb> seen;
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); y += 2)
    for (int x = area.left(); x <= area.right(); x += 2) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// The child keldo-host runs Qt's offscreen platform with the real plug-in:
// blocks of the unloaded plug-in's and Qt platform plug-ins' code (font and
// platform caches) are still held at exit, and the leak check cannot tell
// them apart once their code is gone, so it is off for the child only. The
// plug-in's own unload is checked with leaks on by framework_PluginLoadTest.
class ChildWithoutLeakCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* asan = getenv("ASAN_OPTIONS")) saved_ = asan;
    setenv("ASAN_OPTIONS", (saved_ + (saved_.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
  }
  void TearDown() override { setenv("ASAN_OPTIONS", saved_.c_str(), 1); }
  std::string saved_;
};

}  // namespace keldo::testing
