// Where planhost finds the bundled product data: the folder named at build time, else data/kessa of the tree the
// program lies in.
#include "RunFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "QxTempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(RunFolders, BundledDataIsTheBuiltInFolderElseTheOneInTheProgramsTree) {
  const QxTempFolder scratch("planhost-bundled");
  const fs::path builtIn = scratch / "source/data/kessa";
  const fs::path moved = scratch / "moved";
  fs::create_directories(moved / "data/kessa");
  fs::create_directories(moved / "build/release/bin");
  const fs::path program = moved / "build/release/bin";
  const fs::path bare = scratch / "bare/build/release/bin";
  fs::create_directories(bare);

  EXPECT_EQ(BundledDataFolder(builtIn.string(), program.string()), (moved / "data/kessa").string())
      << "the built-in folder is gone: the tree the program lies in";
  fs::create_directories(builtIn);
  EXPECT_EQ(BundledDataFolder(builtIn.string(), program.string()), builtIn.string()) << "the built-in folder first";
  fs::remove_all(builtIn);
  EXPECT_EQ(BundledDataFolder(builtIn.string(), bare.string()), builtIn.string())
      << "neither: the built-in name, for the loader's message";
}

}  // namespace
