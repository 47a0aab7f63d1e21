// The host's file and process utilities on this platform: separators, listings, deletes, copies, program starts.

#include "qx/files/CQxOsUtils.h"

#include <gtest/gtest.h>

#include "QxTempFolder.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/QxKernelFiles.h"

namespace fs = std::filesystem;

namespace {

TEST(CQxOsUtils, BothSeparatorsWork) {
  // Backslashes become forward slashes, and the file name is split off at whichever separator
  // comes last; a bare name comes back whole.
  EXPECT_EQ(CQxOsUtils::NativePath("a\\b/c\\d.txt"), "a/b/c/d.txt");
  EXPECT_EQ(CQxOsUtils::GetFileNameFromPath("C:\\x\\y/ABCD-arttxt-DE.CSV"), "ABCD-arttxt-DE.CSV");
  EXPECT_EQ(CQxOsUtils::GetFileNameFromPath("plain.csv"), "plain.csv");

  QxTempFolder tmp;
  const std::string mixed = tmp.path().string() + "\\one\\two/three";
  // With false, DirExists only checks; with true, it creates every missing level of a path written
  // with mixed separators.
  EXPECT_FALSE(CQxOsUtils::DirExists(mixed, false));
  EXPECT_TRUE(CQxOsUtils::DirExists(mixed, true));
  EXPECT_TRUE(fs::is_directory(tmp / "one/two/three"));
  WriteBytes(tmp / "one/file.txt", "x");
  // A file at the path is no directory even when creation is asked for, and FileExists2 accepts
  // the file but not the folder.
  EXPECT_FALSE(CQxOsUtils::DirExists(tmp.path().string() + "\\one\\file.txt", true));
  EXPECT_TRUE(CQxOsUtils::FileExists2(tmp.path().string() + "\\one\\file.txt", false));
  EXPECT_FALSE(CQxOsUtils::FileExists2(tmp.path().string() + "\\one", false));
}

TEST(CQxOsUtils, ListingIsFlatSortedIgnoresCaseAndShowsEveryKind) {
  QxTempFolder tmp;
  // Only names matching "*.csv" without regard to case count, so "d.csv.bak", "notes.txt" and
  // "sub/e.csv" are left out, while the folder and the link named ".csv" are listed.
  for (const char* name : {"b.csv", "A.CSV", "c.Csv", "notes.txt", "d.csv.bak"}) WriteBytes(tmp / name, "x");
  WriteBytes(tmp / "sub" / "e.csv", "x");
  fs::create_directory(tmp / "dir.csv");
  fs::create_symlink(tmp / "b.csv", tmp / "link.csv");
  CQxVectorString found;
  // The "left over" entry is gone from the result, so the listing replaces the list's contents. It
  // sorts case-insensitively into full paths with forward slashes.
  found.Add("left over");
  EXPECT_EQ(CQxOsUtils::FindFilesInDir(tmp.path().string(), "*.csv", found, true), 5);
  const std::string dir = tmp.path().string();
  EXPECT_EQ(found.items(), (std::vector<std::string>{dir + "/A.CSV", dir + "/b.csv", dir + "/c.Csv", dir + "/dir.csv",
                                                     dir + "/link.csv"}));
  // Only the file itself is a regular file; a link to one and a folder are not.
  EXPECT_TRUE(CQxOsUtils::IsRegularFile(dir + "\\b.csv"));
  // IsRegularFile does not follow the link, while FileExists2 still reports it as present.
  EXPECT_FALSE(CQxOsUtils::IsRegularFile(dir + "/link.csv"));
  EXPECT_TRUE(CQxOsUtils::FileExists2(dir + "/link.csv", false));
  EXPECT_FALSE(CQxOsUtils::IsRegularFile(dir + "/dir.csv"));
  EXPECT_FALSE(CQxOsUtils::IsRegularFile(dir + "/missing.csv"));
  // A missing folder gives 0 and an empty list.
  EXPECT_EQ(CQxOsUtils::FindFilesInDir(dir + "/missing", "*.csv", found, true), 0);
  EXPECT_TRUE(found.empty());
}

TEST(CQxOsUtils, DeleteDirectoryNeverGoesThroughALink) {
  QxTempFolder tmp;
  WriteBytes(tmp / "outside" / "keep.txt", "keep");
  WriteBytes(tmp / "tree" / "sub" / "file.txt", "x");
  fs::create_directory_symlink(tmp / "outside", tmp / "tree" / "link");
  fs::create_directory_symlink(tmp / "outside", tmp / "alias");

  // A path that is itself a link to a folder is refused and the link stays.
  EXPECT_FALSE(CQxOsUtils::DeleteDirectory((tmp / "alias").string(), true));
  EXPECT_TRUE(fs::is_symlink(tmp / "alias"));
  EXPECT_FALSE(CQxOsUtils::DeleteDirectory((tmp / "tree").string(), false));  // not empty
  // With recursion, the tree goes, including its link, but the linked folder's content is
  // untouched; a regular file is refused.
  EXPECT_TRUE(CQxOsUtils::DeleteDirectory((tmp / "tree").string(), true));
  EXPECT_FALSE(fs::exists(tmp / "tree"));
  EXPECT_EQ(ReadBytes(tmp / "outside" / "keep.txt"), "keep");
  EXPECT_FALSE(CQxOsUtils::DeleteDirectory((tmp / "outside" / "keep.txt").string(), true));
}

TEST(CQxOsUtils, CopyRefusesAFileOntoItself) {
  QxTempFolder tmp;
  WriteBytes(tmp / "a.txt", "data");
  fs::create_hard_link(tmp / "a.txt", tmp / "hard.txt");
  fs::create_symlink(tmp / "a.txt", tmp / "soft.txt");
  for (const char* same : {"a.txt", "hard.txt", "soft.txt"}) {
    // The same file is refused whether named by its own path, a hard link or a symbolic link, and
    // the source keeps its bytes.
    EXPECT_FALSE(CopyFileA((tmp / "a.txt").string(), (tmp / same).string(), false)) << same;
  }
  EXPECT_EQ(ReadBytes(tmp / "a.txt"), "data");

  WriteBytes(tmp / "b.txt", "old");
  // With true, an existing target is refused and kept; with false, it is overwritten, backslash
  // paths included, while a missing source fails.
  EXPECT_FALSE(CopyFileA((tmp / "a.txt").string(), (tmp / "b.txt").string(), true));
  EXPECT_EQ(ReadBytes(tmp / "b.txt"), "old");
  EXPECT_TRUE(CopyFileA(tmp.path().string() + "\\a.txt", tmp.path().string() + "\\b.txt", false));
  EXPECT_EQ(ReadBytes(tmp / "b.txt"), "data");
  EXPECT_FALSE(CopyFileA((tmp / "missing").string(), (tmp / "c.txt").string(), false));
}

TEST(CQxOsUtils, DeleteFileRemovesFilesAndLinksButNoFolder) {
  QxTempFolder tmp;
  WriteBytes(tmp / "target.txt", "keep");
  fs::create_symlink(tmp / "target.txt", tmp / "link.txt");
  fs::create_directory(tmp / "dir");
  // Deleting a link removes the link alone and leaves its target's bytes.
  EXPECT_TRUE(DeleteFileA((tmp / "link.txt").string()));
  EXPECT_EQ(ReadBytes(tmp / "target.txt"), "keep");
  // A folder is refused and stays, and deleting the same file a second time fails.
  EXPECT_FALSE(DeleteFileA((tmp / "dir").string()));
  EXPECT_TRUE(fs::is_directory(tmp / "dir"));
  EXPECT_TRUE(DeleteFileA(tmp.path().string() + "\\target.txt"));
  EXPECT_FALSE(DeleteFileA((tmp / "target.txt").string()));
}

TEST(CQxOsUtils, StartAppRecordsAndRunsOnlyWhenEnabledWithoutAShell) {
  QxTempFolder tmp;
  QxRecorder::Get().Reset();
  // The argument holds blanks and shell syntax; as one argv element it names one file.
  const std::string made = (tmp / "made by; touch $(x)").string();

  // While disabled, StartApp answers false and runs nothing.
  CQxOsUtils::SetStartAppEnabled(false);
  EXPECT_FALSE(CQxOsUtils::StartApp("/usr/bin/touch", {made}, true));
  EXPECT_FALSE(fs::exists(made));

  CQxOsUtils::SetStartAppEnabled(true);
  EXPECT_TRUE(CQxOsUtils::StartApp("/usr/bin/touch", {made}, true));
  // StartApp is disabled again at once so that nothing later in the process starts programs.
  CQxOsUtils::SetStartAppEnabled(false);
  EXPECT_TRUE(fs::exists(made));
  // Exactly one entry exists, so the name with ";" and "$(x)" reached touch as one argument and
  // nothing else was made.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1);

  const auto starts = QxRecorder::Get().CallsNamed("StartApp");
  // Both calls are recorded, the refused one too, with the program and its argument as given.
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].args, (std::vector<std::string>{"/usr/bin/touch", made}));
  QxRecorder::Get().Reset();
}

}  // namespace
