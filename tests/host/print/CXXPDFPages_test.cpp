// PDF files of print pages: A4 in both orientations, pages recorded only for a file that was completed, the same
// pages giving the same bytes, the safe replacement of the target and the failures of opening and closing.

#include "qx/print/CXXPDFPages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "QxTempFolder.h"
#include "QxTestScene.h"
#include "qx/print/QxPrintedPages.h"

namespace fs = std::filesystem;

namespace {

// Builds one drawing with a line, a text, a horizontal dimension and an angle dimension, in that
// order. That order makes primitives[2] the dimension with text 1200. Scale 0.04 and position (20,
// 250) are the values the recorded page must echo back.
CXXPrintPage SamplePage() {
  CXXGraphController drawing;
  drawing.AddLine(0, 0, 1200, 0, true);
  drawing.AddText(0, 77, 2.0, 0.0, 7, "KV10.9Z5A", "Arial", true);
  drawing.AddDimHorizontal(0, 95, 1200, 95, 0.0, 195, "1200", 0, 0, true, 0.0);
  drawing.AddDimAngle({0, 0, 0}, {100, 100, 0}, {-100, 0, 0}, 100.0, "45", 0, 9, true, 0.0);
  drawing.SetScale(0.04);
  drawing.SetPos(20, 250);
  CXXPrintPage page;
  page.Add(drawing);
  return page;
}

// Writes the sample page count times in the orientations given, into path; answers CloseFile.
bool WritePdf(const std::string& path, std::initializer_list<bool> orientations) {
  CXXPDFPages pdf;
  if (!pdf.OpenFile(path)) return false;
  long number = 0;
  // The pre-increment numbers pages from 1. So {false, true} gives portrait page 1 and landscape
  // page 2, each with one copy and a last argument of 0.
  for (bool landscape : orientations) pdf.SetPageData(++number, SamplePage(), 1, landscape, 0);
  return pdf.CloseFile();
}

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  // directory_iterator yields entries in no set order, so the names are sorted before they are
  // compared with an expected list.
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CXXPDFPages, WritesA4PagesInBothOrientationsAndRecordsThem) {
  QxTestScene scene;
  QxTempFolder folder;
  const std::string path = (folder / "out.pdf").string();
  ASSERT_TRUE(WritePdf(path, {false, true}));

  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
  // Both media boxes are A4 in points. The width is 210 mm × 72 / 25.4 = 595.275591 and the height
  // is 297 mm × 72 / 25.4 = 841.889764. Portrait puts the short side first and landscape swaps the
  // two.
  EXPECT_NE(bytes.find("/MediaBox [ 0 0 595.275591 841.889764 ]"), std::string::npos);
  EXPECT_NE(bytes.find("/MediaBox [ 0 0 841.889764 595.275591 ]"), std::string::npos);
  // The target is the only file left in the folder, so writing it leaves nothing else behind.
  EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"out.pdf"}));

  // The completed file records both pages. Each record holds the path, the page number, the
  // orientation and the drawing's scale, position and primitives as SamplePage set them.
  const auto& pages = QxPrintedPages::Get().Pages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].file, path);
  EXPECT_EQ(pages[1].page, 2);
  EXPECT_TRUE(pages[1].landscape);
  ASSERT_EQ(pages[0].drawings.size(), 1u);
  EXPECT_EQ(pages[0].drawings[0].scale, 0.04);
  EXPECT_EQ(pages[0].drawings[0].pos, (QxPoint{20, 250, 0}));
  EXPECT_EQ(pages[0].drawings[0].primitives[2].kind, "dim");
  EXPECT_EQ(pages[0].drawings[0].primitives[2].text, "1200");
}

TEST(CXXPDFPages, TheSamePagesGiveTheSameBytes) {
  QxTestScene scene;
  // The scene clock is fixed, so two files written from the same page must match byte for byte
  // even though their paths differ.
  scene.mc().Clock().now = "2026-12-14T10:00:00";
  QxTempFolder folder;
  ASSERT_TRUE(WritePdf((folder / "a.pdf").string(), {false}));
  ASSERT_TRUE(WritePdf((folder / "b.pdf").string(), {false}));
  EXPECT_EQ(ReadBytes(folder / "a.pdf"), ReadBytes(folder / "b.pdf"));
}

TEST(CXXPDFPages, ALinkAtTheTargetIsReplacedAndItsTargetKept) {
  QxTestScene scene;
  QxTempFolder folder;
  WriteBytes(folder / "victim.txt", "keep me");
  // out.pdf starts as a symbolic link to another file. Writing must leave a regular file at
  // out.pdf and the linked file's text unchanged.
  fs::create_symlink(folder / "victim.txt", folder / "out.pdf");
  ASSERT_TRUE(WritePdf((folder / "out.pdf").string(), {false}));
  EXPECT_EQ(ReadBytes(folder / "victim.txt"), "keep me");
  EXPECT_FALSE(fs::is_symlink(folder / "out.pdf"));
  EXPECT_EQ(ReadBytes(folder / "out.pdf").rfind("%PDF-", 0), 0u);
}

TEST(CXXPDFPages, FailuresLeaveNoFileAndRecordNoPage) {
  QxTestScene scene;
  QxTempFolder folder;
  // A folder named taken.pdf already exists, so opening that path must fail because it is a
  // directory.
  fs::create_directory(folder / "taken.pdf");
  CXXPDFPages pdf;
  // Three opens fail: the parent folder does not exist, the path is a folder, and the path is
  // empty. After them nothing is open, so CloseFile answers false.
  EXPECT_FALSE(pdf.OpenFile((folder / "missing" / "out.pdf").string()));
  EXPECT_FALSE(pdf.OpenFile((folder / "taken.pdf").string()));
  EXPECT_FALSE(pdf.OpenFile(""));
  EXPECT_FALSE(pdf.CloseFile());
  pdf.SetPageData(1, SamplePage(), 1, false, 0);  // nothing open: nothing happens
  {
    // This object is opened and given a page but destroyed without CloseFile. It must leave no
    // never.pdf behind and record no page.
    CXXPDFPages abandoned;
    ASSERT_TRUE(abandoned.OpenFile((folder / "never.pdf").string()));
    abandoned.SetPageData(1, SamplePage(), 1, false, 0);
  }
  // Only the folder made above remains, and the printed-page list is empty after every failure
  // path.
  EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"taken.pdf"}));
  EXPECT_TRUE(QxPrintedPages::Get().Pages().empty());
}

TEST(CXXPDFPages, APageThatCannotBeDrawnFailsTheFileAndIsLogged) {
  // Each case pairs an element with the start of the reason expected in the log, where empty means
  // the page draws. The pairs straddle limits: 1,001 m fails but 999 m draws, and text height 298
  // fails but 297, the A4 height in mm, draws.
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    std::function<void(CXXGraphController&)> add;
    const char* why;  // empty: the page is drawn
  } cases[] = {
      {"a line 1e308 long", [](CXXGraphController& d) { d.AddLine(0, 0, 1e308, 0, true); }, "a point lies beyond"},
      {"a line to infinity", [&](CXXGraphController& d) { d.AddLine(0, 0, inf, 0, true); }, "a point lies beyond"},
      {"a dimension not a number",
       [](CXXGraphController& d) { d.AddDimHorizontal(0, 0, std::nan(""), 0, 0, 10, "1", 0, 0, true, 0); },
       "a point lies beyond"},
      {"a point 1,001 m off the sheet", [](CXXGraphController& d) { d.AddLine(0, 0, 0, 1.001e6 / 0.04, true); },
       "a point lies beyond"},
      {"a point 999 m off the sheet", [](CXXGraphController& d) { d.AddLine(0, 0, 0, 0.999e6 / 0.04, true); }, ""},
      {"a text taller than the sheet",
       [](CXXGraphController& d) { d.AddText(0, 0, 298.0, 0.0, 7, "x", "Arial", true); }, "a text is taller"},
      {"a text as tall as the sheet", [](CXXGraphController& d) { d.AddText(0, 0, 297.0, 0.0, 7, "x", "Arial", true); },
       ""},
      {"a text turned by no number",
       [](CXXGraphController& d) { d.AddText(0, 0, 2.0, std::nan(""), 7, "x", "Arial", true); }, "a text is taller"},
      {"an arc of infinite radius",
       [&](CXXGraphController& d) {
         // All three angle points are finite and only the radius is infinite, so the failure comes
         // from the arc alone.
         d.AddDimAngle({0, 0, 0}, {1, 1, 0}, {-1, 0, 0}, inf, "45", 0, 9, true, 0.0);
       },
       "an angle dimension's arc"},
      {"a drawing of infinite scale", [&](CXXGraphController& d) { d.SetScale(inf); }, "a drawing lies beyond"},
  };
  for (const auto& c : cases) {
    QxTestScene scene;
    QxTempFolder folder;
    const std::string path = (folder / "out.pdf").string();
    CXXPrintPage bad = SamplePage();
    CXXGraphController drawing;
    drawing.SetScale(0.04);
    // The case's element goes into a second drawing at scale 0.04. For example, 0.999e6 / 0.04
    // drawing units times 0.04 comes back to 0.999e6 on the sheet, the distance the case calls 999
    // m.
    c.add(drawing);
    bad.Add(drawing);
    CXXPDFPages pdf;
    ASSERT_TRUE(pdf.OpenFile(path));
    // The bad page is landscape page 2, between two good pages. A failure must therefore drop the
    // page given before it as well as the one after it.
    pdf.SetPageData(1, SamplePage(), 1, false, 0);
    pdf.SetPageData(2, bad, 1, true, 0);
    pdf.SetPageData(3, SamplePage(), 1, false, 0);
    // An empty why marks an element within the limits: the file closes, all three pages are
    // recorded and nothing is logged.
    const bool drawn = std::string(c.why).empty();
    EXPECT_EQ(pdf.CloseFile(), drawn) << c.what;
    const auto& log = scene.recorder().LogLines();
    if (drawn) {
      EXPECT_EQ(QxPrintedPages::Get().Pages().size(), 3u) << c.what;
      EXPECT_TRUE(log.empty()) << c.what;
      continue;
    }
    // Nothing is claimed: no file, no page recorded, and the page that failed is logged.
    EXPECT_TRUE(FilesIn(folder.path()).empty()) << c.what;
    EXPECT_TRUE(QxPrintedPages::Get().Pages().empty()) << c.what;
    ASSERT_EQ(log.size(), 1u) << c.what;
    // The single log line must begin with the method name, the path, page 2 and the case's reason.
    // Text after the reason is not checked.
    EXPECT_EQ(log[0].rfind("SetPageData: " + path + ": page 2 not drawn: " + c.why, 0), 0u) << c.what << ": " << log[0];
  }
}

}  // namespace
