// keldo-host with the real libplugcompra.so on a desktop of its own (Xvfb),
// a title of the list's grid clicked with the mouse (xdotool) and the
// listing then printed read back (pdftotext): the rows come in Oracle's
// order, a request without a key after the keyed ones ascending and before
// them descending.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;
using testing::Outcome;
using testing::RunHost;
using testing::WriteScript;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

// An X server of the test's own, gone with the object.
class Desktop {
 public:
  Desktop() : display_(":" + std::to_string(200 + getpid() % 500)) {
    std::vector<std::string> args = {"Xvfb", display_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, "/usr/bin/Xvfb", nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    const fs::path socket = "/tmp/.X11-unix/X" + display_.substr(1);
    for (int i = 0; i < 250 && pid_ > 0 && !fs::exists(socket); ++i) usleep(20000);
  }
  ~Desktop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  bool Running() const { return pid_ > 0 && fs::exists("/tmp/.X11-unix/X" + display_.substr(1)); }
  const std::string& Display() const { return display_; }

 private:
  std::string display_;
  pid_t pid_ = -1;
};

// A variable of the test's environment, as it was again once the object goes.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    const char* old = getenv(name);
    had_ = old != nullptr;
    if (old) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

// Whether each row of the listing has a key, in the listing's order: a row
// reads "... 05/12/2026 11:15:00   36   2026   36 ...", its key blank when
// it has none.
std::vector<bool> KeyedRows(const std::string& listing) {
  static const std::regex kRow(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d +(\d+ +)?\d{4} +\d+ )");
  std::vector<bool> keyed;
  for (std::sregex_iterator it(listing.begin(), listing.end(), kRow), end; it != end; ++it) {
    keyed.push_back((*it)[1].matched);
  }
  return keyed;
}

using HostTitleClick = testing::DemoDatabaseTest;

TEST_F(HostTitleClick, TheListingPrintedAfterATitleClickHasOraclesPlaceOfNulls) {
  for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/xdotool", "/usr/bin/pdftotext"}) {
    if (!fs::exists(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  KeldoDatabase::Open(db.string())
      ->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ID_SOLICITACAO_COMPRA = NULL WHERE NUMERO_SOLICITACAO % 3 = 2");
  Desktop desktop;
  ASSERT_TRUE(desktop.Running());
  // The host on that desktop, whatever platform the tests run on.
  const ScopedVariable platform("QT_QPA_PLATFORM", "xcb");
  const ScopedVariable display("DISPLAY", desktop.Display());
  // The X platform's own libraries keep what they allocated to the end; the
  // offscreen runs of the other tests hold the plug-in to the leak check.
  const char* sanitizer = getenv("ASAN_OPTIONS");
  const ScopedVariable no_leak_check("ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0");
  // One click sorts by the title ascending, the second descending.
  for (int clicks : {1, 2}) {
    SCOPED_TRACE(clicks);
    const fs::path ready = dir / ("ready" + std::to_string(clicks) + ".png");
    const fs::path printer = dir / ("printer" + std::to_string(clicks));
    const fs::path script = dir / "title-click.txt";
    WriteScript(script, "wait TF_Solicitacao_Compra_Usuario\n"
                        "screenshot " + ready.string() + "\n"
                        "sleep 5000\n"
                        "wait TF_Solicitacao_Compra_Usuario\n"
                        "click B_Print\n"
                        "answer Imprimir\n"
                        "answer OK Relatório gravado no arquivo:\n"
                        "answer Fechar\n"
                        "wait TF_Solicitacao_Compra_Usuario\n"
                        "close\n");
    // The user's mouse on the title "Chave": past Empresa, Origem, Tipo and
    // Data (60 + 160 + 32 + 126 pixels), in the title row under the tool bar
    // and the filter panel.
    std::thread user([&] {
      for (int i = 0; i < 1500 && !fs::exists(ready); ++i) usleep(20000);
      std::string window;
      for (int i = 0; i < 100 && window.empty(); ++i, usleep(100000)) {
        window = Output("xdotool search --onlyvisible --name 'Solicitação de Compra Usuário' | head -1");
      }
      for (int k = 0; k < clicks; ++k) {
        Output("xdotool mousemove --window " + window.substr(0, window.find('\n')) + " 402 109 click 1");
        usleep(1000000);
      }
    });
    setenv("KELDO_PRINTER_DIR", printer.c_str(), 1);
    const Outcome run = RunHost(dir, {"--database", db.string(), "--ui-script", script.string(), KELDO_REAL_PLUGCOMPRA});
    unsetenv("KELDO_PRINTER_DIR");
    user.join();
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(fs::is_directory(printer));
    std::vector<fs::path> pdfs;
    for (const auto& entry : fs::directory_iterator(printer)) pdfs.push_back(entry.path());
    ASSERT_EQ(pdfs.size(), 1u);
    const std::string listing = Output("pdftotext -layout '" + pdfs[0].string() + "' -");
    const std::vector<bool> keyed = KeyedRows(listing);
    const auto first_unkeyed = std::find(keyed.begin(), keyed.end(), false);
    const auto first_keyed = std::find(keyed.begin(), keyed.end(), true);
    ASSERT_NE(first_unkeyed, keyed.end()) << listing;
    ASSERT_NE(first_keyed, keyed.end()) << listing;
    if (clicks == 1) {
      EXPECT_EQ(std::find(first_unkeyed, keyed.end(), true), keyed.end()) << "a key after a NULL one:\n" << listing;
    } else {
      EXPECT_EQ(std::find(first_keyed, keyed.end(), false), keyed.end()) << "a NULL key after a key:\n" << listing;
    }
  }
}

#endif

}  // namespace
}  // namespace keldo
