// The buffered file writer: rows in the host table form, pieces larger than its buffer, files it must not
// overwrite, and no partial file after a failed or abandoned write.

#include "qx/files/QxFileWriter.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string_view>
#include <vector>

#include "QxTempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(QxFileWriter, WritesRowsAndPiecesOfAnySize) {
  QxTempFolder tmp;
  const std::string big(600 * 1024, 'x');
  std::string expected;
  {
    QxFileWriter out(tmp.path().string() + "\\t.qxt", QxFileWriter::Mode::createNew);
    for (int row = 0; row < 20000; ++row) {
      const std::string number = std::to_string(row);
      out.AppendRow(std::vector<std::string_view>{"A" + number, "", number});
      expected += "A" + number + "~~" + number + "\n";
    }
    out.Append(big);
    out.AppendRow(std::vector<std::string>{"last"});
    expected += big + "last\n";
    EXPECT_EQ(out.Finish(), QxFileWriter::Result::written);
  }
  EXPECT_EQ(ReadBytes(tmp / "t.qxt"), expected);

  QxFileWriter again(tmp.path().string() + "/t.qxt", QxFileWriter::Mode::replace);
  again.AppendRow(std::vector<std::string>{"new", "row"});
  EXPECT_EQ(again.Finish(), QxFileWriter::Result::written);
  EXPECT_EQ(ReadBytes(tmp / "t.qxt"), "new~row\n");
}

TEST(QxFileWriter, NewFileModeNeverTouchesWhatIsThere) {
  QxTempFolder tmp;
  WriteBytes(tmp / "kept.qxt", "kept\n");
  WriteBytes(tmp / "outside" / "target.txt", "target\n");
  fs::create_symlink(tmp / "outside" / "target.txt", tmp / "link.qxt");
  for (const char* name : {"kept.qxt", "link.qxt"}) {
    QxFileWriter out((tmp / name).string(), QxFileWriter::Mode::createNew);
    out.Append("overwritten\n");
    EXPECT_EQ(out.Finish(), QxFileWriter::Result::exists) << name;
  }
  EXPECT_EQ(ReadBytes(tmp / "kept.qxt"), "kept\n");
  EXPECT_EQ(ReadBytes(tmp / "outside" / "target.txt"), "target\n");

  QxFileWriter nowhere((tmp / "no" / "folder.qxt").string(), QxFileWriter::Mode::createNew);
  EXPECT_EQ(nowhere.Finish(), QxFileWriter::Result::failed);
}

TEST(QxFileWriter, FailedOrAbandonedWriteLeavesNoFile) {
  QxTempFolder tmp;
  {
    QxFileWriter abandoned((tmp / "abandoned.qxt").string(), QxFileWriter::Mode::createNew);
    abandoned.Append(std::string(300 * 1024, 'a'));
  }
  EXPECT_FALSE(fs::exists(tmp / "abandoned.qxt"));

  // A file size limit below the content makes the write fail part way.
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{64 * 1024, limit.rlim_max};
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  QxFileWriter tooLarge((tmp / "large.qxt").string(), QxFileWriter::Mode::createNew);
  tooLarge.Append(std::string(300 * 1024, 'b'));
  const QxFileWriter::Result result = tooLarge.Finish();
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(result, QxFileWriter::Result::failed);
  EXPECT_FALSE(fs::exists(tmp / "large.qxt"));
}

}  // namespace
