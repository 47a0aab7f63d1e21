// The buffered file writer: rows in the host table form, pieces larger than its buffer, files it must not
// overwrite, no partial file after a failed or abandoned write, and every writer of the host refusing to write
// through a link or into a folder standing at the target's name.

#include "qx/files/QxFileWriter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string_view>
#include <vector>

#include "QxTempFolder.h"
#include "QxTestScene.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CWyStringDataTable.h"
#include "qx/files/QxDebLog.h"
#include "qx/files/QxKernelFiles.h"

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

TEST(QxFileWriter, ReplaceKeepsAFilesPermissionsAndRefusesWhatIsNoFile) {
  QxTempFolder tmp;
  WriteBytes(tmp / "private.qxt", "old\n");
  fs::permissions(tmp / "private.qxt", fs::perms::owner_read | fs::perms::owner_write);
  QxFileWriter out((tmp / "private.qxt").string(), QxFileWriter::Mode::replace);
  out.Append("new\n");
  ASSERT_EQ(out.Finish(), QxFileWriter::Result::written);
  EXPECT_EQ(ReadBytes(tmp / "private.qxt"), "new\n");
  EXPECT_EQ(fs::status(tmp / "private.qxt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  fs::create_directory(tmp / "folder.qxt");
  for (const QxFileWriter::Mode mode : {QxFileWriter::Mode::replace, QxFileWriter::Mode::append}) {
    QxFileWriter intoFolder((tmp / "folder.qxt").string(), mode);
    intoFolder.Append("x");
    EXPECT_EQ(intoFolder.Finish(), QxFileWriter::Result::failed);
  }
  EXPECT_TRUE(fs::is_empty(tmp / "folder.qxt"));
  // Only the files named remain: no new file is left beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 2);
}

// The new file beside the target is made 0600: a written file gets the usual mode (0644 under umask 022), a
// replaced file the mode it had.
TEST(QxFileWriter, WrittenFilesGetTheUsualModeOrKeepTheirOwn) {
  QxTempFolder tmp;
  const mode_t previousMask = ::umask(022);
  const struct {
    const char* name;
    QxFileWriter::Mode mode;
    fs::perms before;  // the mode of a file there before; none for no file
    fs::perms after;
  } cases[] = {
      {"new", QxFileWriter::Mode::createNew, fs::perms::none, static_cast<fs::perms>(0644)},
      {"replace with no file there", QxFileWriter::Mode::replace, fs::perms::none, static_cast<fs::perms>(0644)},
      {"replace 0640", QxFileWriter::Mode::replace, static_cast<fs::perms>(0640), static_cast<fs::perms>(0640)},
      {"replace 0664", QxFileWriter::Mode::replace, static_cast<fs::perms>(0664), static_cast<fs::perms>(0664)},
  };
  for (const auto& c : cases) {
    const fs::path target = tmp / (std::string(c.name) + ".qxt");
    if (c.before != fs::perms::none) {
      WriteBytes(target, "old\n");
      fs::permissions(target, c.before);
    }
    QxFileWriter out(target.string(), c.mode);
    out.Append("new\n");
    EXPECT_EQ(out.Finish(), QxFileWriter::Result::written) << c.name;
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, c.after) << c.name;
  }
  ::umask(previousMask);
}

// A target name one byte short of the longest a folder takes: the new file beside it is named with a part of it.
TEST(QxFileWriter, WritesATargetOfANameAlmostAsLongAsNamesMayBe) {
  QxTempFolder tmp;
  const fs::path target = tmp / std::string(254, 'n');
  for (const QxFileWriter::Mode mode :
       {QxFileWriter::Mode::createNew, QxFileWriter::Mode::replace, QxFileWriter::Mode::append}) {
    QxFileWriter out(target.string(), mode);
    out.Append("line\n");
    EXPECT_EQ(out.Finish(), QxFileWriter::Result::written) << static_cast<int>(mode);
  }
  EXPECT_EQ(ReadBytes(target), "line\nline\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1);
}

// Appending, as the import log does, writes into a regular file only: a pipe that a reader holds open, or a device,
// at the log's name is left alone.
TEST(QxFileWriter, AppendsIntoNothingButARegularFile) {
  QxTempFolder tmp;
  const fs::path pipe = tmp / kQxImportLogFileName;
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  for (const std::string& path : {pipe.string(), std::string("/dev/null")}) {
    QxFileWriter out(path, QxFileWriter::Mode::append);
    EXPECT_FALSE(out.IsOpen()) << path;
    out.Append("line\n");
    EXPECT_EQ(out.Finish(), QxFileWriter::Result::failed) << path;
  }
  char byte = 0;
  EXPECT_EQ(::read(reader, &byte, 1), 0);  // no bytes wait in the pipe, and no writer holds it
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(pipe));
}

// Whatever takes the target's name after the writer found it free is not replaced, and the writer answers that
// the target exists, as when it stood there from the start.
TEST(QxFileWriter, NewFileModeAnswersExistsForATargetThatAppearsWhileWriting) {
  QxTempFolder tmp;
  WriteBytes(tmp / "outside.txt", "outside\n");
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"file", [](const fs::path& target) { WriteBytes(target, "appeared\n"); }},
      {"link", [&](const fs::path& target) { fs::create_symlink(tmp / "outside.txt", target); }},
      {"folder", [](const fs::path& target) { fs::create_directory(target); }},
  };
  for (const auto& c : cases) {
    const fs::path target = tmp / (std::string(c.name) + ".qxt");
    QxFileWriter out(target.string(), QxFileWriter::Mode::createNew);
    out.Append("new\n");
    c.make(target);
    EXPECT_EQ(out.Finish(), QxFileWriter::Result::exists) << c.name;
  }
  EXPECT_EQ(ReadBytes(tmp / "file.qxt"), "appeared\n");
  EXPECT_EQ(ReadBytes(tmp / "outside.txt"), "outside\n");
  EXPECT_TRUE(fs::is_empty(tmp / "folder.qxt"));
  // No new file is left beside the targets.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 4);
}

// Writes one line with a writer of the mode given; true when written.
std::function<bool(const std::string&)> WriterOf(QxFileWriter::Mode mode) {
  return [mode](const std::string& path) {
    QxFileWriter out(path, mode);
    out.Append("new\n");
    return out.Finish() == QxFileWriter::Result::written;
  };
}

// Every way the host writes a file, each given a symbolic link at its target's name that points to a file outside:
// the file outside keeps its bytes, whatever the writer answers.
TEST(HostWriters, NoWriterWritesThroughALinkAtItsTarget) {
  QxTestScene scene;
  QxTempFolder tmp;
  WriteBytes(tmp / "source.txt", "copied\n");
  const struct {
    const char* name;
    const char* target;  // the target's name in the folder
    std::function<bool(const std::string&)> write;
    bool written;  // whether the writer answers that it wrote (the link then gave way to the new file)
  } cases[] = {
      {"replace", "t.qxt", WriterOf(QxFileWriter::Mode::replace), true},
      {"createNew", "t.qxt", WriterOf(QxFileWriter::Mode::createNew), false},
      {"append", "t.qxt", WriterOf(QxFileWriter::Mode::append), false},
      {"plan file", "part.qxp", [&](const std::string& path) { return scene.mc().SaveFile(path, false, nullptr); },
       true},
      {"table file", "t.qxt",
       [](const std::string& path) {
         CWyStringDataTable table;
         table.AddRow({"a", "b"});
         return table.WriteFile2004(path);
       },
       true},
      {"copy", "copy.txt",
       [&](const std::string& path) { return CopyFileA((tmp / "source.txt").string(), path, false); }, true},
      {"copy of a new file", "copy.txt",
       [&](const std::string& path) { return CopyFileA((tmp / "source.txt").string(), path, true); }, false},
      {"import log", kQxImportLogFileName,
       [&](const std::string&) {
         CQxEnviromentInfo::PathSet("debug", tmp.path().string());
         CDebLogManager::m_bIsOn = true;
         DebLog2Channel2(1, "Caller", kQxImportLogChannel, "line");
         CDebLogManager::m_bIsOn = false;
         return false;
       },
       false},
  };
  for (const auto& c : cases) {
    const fs::path outside = tmp / "outside" / "kept.txt";
    WriteBytes(outside, "outside\n");
    const fs::path link = tmp / c.target;
    fs::remove(link);
    fs::create_symlink(outside, link);
    EXPECT_EQ(c.write(link.string()), c.written) << c.name;
    EXPECT_EQ(ReadBytes(outside), "outside\n") << c.name;
    EXPECT_EQ(fs::is_symlink(link), !c.written) << c.name;
  }
}

}  // namespace
