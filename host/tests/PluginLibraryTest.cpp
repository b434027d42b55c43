// Finding a plug-in library by path, file name or short name.
#include "host/PluginLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "host/tests/TestSupport.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::ScratchDir;

// Creates any missing parent folders and writes one byte, so the file exists but is not a shared
// library; the loader-error test relies on that.
void Touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
}

// The expectations give the search order: the --plugin-dir folders, then the host's own folder,
// then ../plugins beside it. A bare name such as "plugcompra" is looked for as libplugcompra.so.
// It exists both beside the host and in build/plugins, and the host's folder wins. "plugcompra_2"
// exists in chosen and in build/plugins, and chosen wins.
TEST(PluginLibrary, BareNamesAreLookedForInTheHostsFoldersInOrder) {
  ScratchDir dir;
  const fs::path exe = dir / "build/host";
  const fs::path built = dir / "build/plugins";
  const fs::path chosen = dir / "chosen";
  Touch(exe / "libplugcompra.so");
  Touch(built / "libplugcompra.so");
  Touch(built / "libplugcompra_2.so");
  Touch(built / "libother.so");
  Touch(chosen / "libplugcompra_2.so");

  // The chosen folders come first, and the host's folder is passed so that its plugins sibling is
  // searched as well.
  const auto path = PluginSearchPath({chosen.string()}, exe);
  EXPECT_EQ(FindPluginLibrary("plugcompra", path), exe / "libplugcompra.so") << "beside the host before ../plugins";
  EXPECT_EQ(FindPluginLibrary("plugcompra_2", path), chosen / "libplugcompra_2.so") << "--plugin-dir first";
  EXPECT_EQ(FindPluginLibrary("libother.so", path), built / "libother.so");
  EXPECT_EQ(FindPluginLibrary((built / "libplugcompra_2.so").string(), path), built / "libplugcompra_2.so");

  try {
    FindPluginLibrary("plugnothere", path);
    ADD_FAILURE() << "found a library that is not there";
  } catch (const PluginError& e) {
    // The message lists the folders in the same order they are searched.
    EXPECT_THAT(e.what(), HasSubstr("cannot find the library plugnothere (looked in " + chosen.string() + ", " +
                                    exe.string() + ", " + built.string()));
  }
  // A name that carries a folder is only checked at that path, so a missing file there throws
  // instead of being searched for by its file name.
  EXPECT_THROW(FindPluginLibrary((dir / "nowhere/libplugcompra.so").string(), path), PluginError);
  EXPECT_THROW(FindPluginLibrary("plugcompra", PluginSearchPath({}, dir / "empty")), PluginError)
      << "a bare name never goes to the system's library path";
}

// The export is chosen from the file name alone, whatever folder it is in; an unknown name yields
// nullopt rather than a guess.
TEST(PluginLibrary, KnownLibrariesNameTheirWindowExport) {
  EXPECT_EQ(DefaultWindowExport("/x/libplugcompra.so"), "ex_solicitacao_compra_usuario");
  EXPECT_EQ(DefaultWindowExport("libplugcompra_2.so"), "ex_solicitacao_compra_direta");
  EXPECT_EQ(DefaultWindowExport("/x/libplugcompra_3.so"), std::nullopt);
}

TEST(PluginLibrary, AFileThatIsNoLibraryIsRefusedWithTheLoadersWords) {
  ScratchDir dir;
  Touch(dir / "libbroken.so");
  try {
    PluginLibrary::Load(dir / "libbroken.so");
    ADD_FAILURE() << "loaded a text file";
  } catch (const PluginError& e) {
    // After the path and ": " comes the loader's own reason, which the test does not pin down.
    EXPECT_THAT(e.what(), HasSubstr("cannot load the library " + (dir / "libbroken.so").string() + ": "));
  }
}

TEST(PluginLibrary, OnlyWhatTheLibraryItselfDefinesIsItsExport) {
  // dlsym finds its dependencies' symbols too; called as a window, abort or
  // exit would end the host without LibExit.
  PluginLibrary library = PluginLibrary::Load(testing::kFakePluginDir / "libplugcompra.so");
  for (const char* own : {"DBSync", "LibExit", "ex_solicitacao_compra_usuario", "ex_fake_window"})
    EXPECT_NE(library.Symbol(own), nullptr) << own;
  // These come from the C library, SQLite and the C++ runtime the plug-in links against, yet
  // Symbol must return null for each.
  for (const char* foreign : {"abort", "exit", "free", "sqlite3_close", "sqlite3_shutdown", "_ZSt9terminatev"})
    EXPECT_EQ(library.Symbol(foreign), nullptr) << foreign;
  EXPECT_EQ(library.Symbol("ex_missing"), nullptr);
}

}  // namespace
}  // namespace keldo
