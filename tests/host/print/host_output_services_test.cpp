// Host services around printing: the date-time text of file names, the last cloud id, the PDF viewer start, the
// dealer PDF switch, the scene update before output and the print font.

#include <gtest/gtest.h>

#include "QxTestScene.h"
#include "qx/files/CQxDateTime.h"
#include "qx/jt/CJTWebExporterTools.h"
#include "qx/jt/JtTools.h"
#include "qx/print/CPrintDealerPdf.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The scene clock's text is cut down to its digits. The default gives fourteen digits, a full
// timestamp loses its dashes, T and colons, and a value with dots, slashes and letters keeps only
// its digits.
TEST(CQxDateTime, TheClockAsDigitsForFileNames) {
  QxTestScene scene;
  EXPECT_EQ(CQxDateTime::GetCurrentDateTime_InternFormat(), "20260101000000");
  scene.mc().Clock().now = "2026-12-14T10:05:09";
  EXPECT_EQ(CQxDateTime::GetCurrentDateTime_InternFormat(), "20261214100509");
  scene.mc().Clock().now = "../2026:x";
  EXPECT_EQ(CQxDateTime::GetCurrentDateTime_InternFormat(), "2026");
}

TEST(CJTWebExporterTools, LastCloudIdComesFromTheClock) {
  QxTestScene scene;
  EXPECT_EQ(GetWebExporterTools()->GetLastCloudId(false), "");
  scene.mc().Clock().lastCloudId = "AB12CD34";
  EXPECT_EQ(GetWebExporterTools()->GetLastCloudId(false), "AB12CD34");
}

TEST(JtTools, PdfViewIsRecordedAndStartsTheViewerWithoutAShell) {
  QxTestScene scene;
  // The path with a space and a semicolon must reach StartApp unchanged, as one argument after the
  // viewer program. PdfView itself answers false in this scene.
  EXPECT_FALSE(JtTools::PdfView("out/a b;rm x.pdf"));
  const auto& calls = scene.recorder().Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "PdfView");
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"out/a b;rm x.pdf"}));
  EXPECT_EQ(calls[1].name, "StartApp");
  EXPECT_EQ(calls[1].args, (std::vector<std::string>{"/usr/bin/xdg-open", "out/a b;rm x.pdf"}));
}

TEST(HostOutput, DealerPdfSwitchSceneUpdateAndFont) {
  QxTestScene scene;
  GetPrintDealerPdf()->GesamtpreisAnzeigenMousOver(false);
  EXPECT_FALSE(GetPrintDealerPdf()->IsGesamtpreisAnzeigen());
  GetPrintDealerPdf()->GesamtpreisAnzeigenMousOver(true);
  scene.mc().UpdateSceneForOutput();
  const auto& calls = scene.recorder().Calls();
  // Three calls are recorded: the two switch calls and then the scene update. The middle call is
  // not checked. The font lookup gives back the same name it was asked for.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].name, "GesamtpreisAnzeigenMousOver");
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"false"}));
  EXPECT_EQ(calls[2].name, "UpdateSceneForOutput");
  EXPECT_EQ(GetQxInfoCenter()->FontGetFont("Arial"), "Arial");
}

}  // namespace
