// A file's bytes read into memory at once: whole files of any size, and what is refused.

#include "qx/files/QxFileBytes.h"

#include <gtest/gtest.h>

#include "QxTempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(QxFileBytes, ReadsTheWholeFile) {
  QxTempFolder tmp;
  std::string large;
  // i * 7 % 256 runs through every byte value, zero included, so the 300000 bytes must come back
  // whole and unchanged. The empty file must also read successfully.
  for (int i = 0; i < 300000; ++i) large += static_cast<char>(i * 7 % 256);
  for (const std::string& bytes : {std::string(), std::string("a;b\r\n"), large}) {
    WriteBytes(tmp / "f.csv", bytes);
    QxFileBytes file;
    // The path is joined with a backslash, and Links::refuse still reads an ordinary file.
    ASSERT_TRUE(file.Read(tmp.path().string() + "\\f.csv", QxFileBytes::Links::refuse));
    EXPECT_EQ(file.view(), bytes);
  }
}

TEST(QxFileBytes, LinksAreFollowedOnlyWhenAskedAndFoldersNever) {
  QxTempFolder tmp;
  WriteBytes(tmp / "outside" / "secret.csv", "secret\n");
  // The link at link.csv points into the outside folder, and folder.csv is a directory whose name
  // looks like a file.
  fs::create_symlink(tmp / "outside" / "secret.csv", tmp / "link.csv");
  fs::create_directory(tmp / "folder.csv");
  struct Case {
    const char* name;
    QxFileBytes::Links links;
    bool read;
  };
  const std::vector<Case> cases = {
      {"link.csv", QxFileBytes::Links::follow, true},     {"link.csv", QxFileBytes::Links::refuse, false},
      {"folder.csv", QxFileBytes::Links::follow, false},  {"folder.csv", QxFileBytes::Links::refuse, false},
      {"missing.csv", QxFileBytes::Links::follow, false},
  };
  for (const Case& c : cases) {
    QxFileBytes file;
    // Every case starts from an object that already holds the outside file's bytes, so the check
    // below shows what the second Read leaves in it.
    ASSERT_TRUE(file.Read((tmp / "outside" / "secret.csv").string(), QxFileBytes::Links::refuse));
    EXPECT_EQ(file.Read((tmp / c.name).string(), c.links), c.read) << c.name;
    // A refused read leaves no bytes of the earlier one.
    EXPECT_EQ(file.view(), c.read ? "secret\n" : "") << c.name;
  }
}

}  // namespace
