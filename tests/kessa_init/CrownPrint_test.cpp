// The crown special-page print through its host function: pages per section with their titles, the continuation
// page of a large parts list, the file name with and without a cloud id, the temporary folder, the viewer, and the
// failures: nothing to print, a file that cannot be written.

#include <filesystem>

#include "KessaInitPlugin.h"
#include "KessaPrintScene.h"
#include "kessa_keys.h"
#include "qx/files/CQxEnviromentInfo.h"

namespace fs = std::filesystem;

namespace {

class CrownPrint : public KessaPrintTest {
 protected:
  // The fixed clock names the PDF, and the temp path is where the print falls back when no folder
  // is configured.
  CrownPrint() {
    scene.mc().Clock().now = "2026-12-14T10:00:00";
    CQxEnviromentInfo::PathSet("temp", (folder / "tmp").string());
  }

  // An empty configured folder sends the print to the temporary file. The host function returns 0
  // in every case below, failures included; those are reported through messages.
  void Print(const std::string& configured) {
    CQxEnviromentInfo::ApplicationBehaviourSetValue("KESSA_EXPORT_DIR_KRANZPLANUNG", configured);
    EXPECT_EQ(CallKessa("produktion_function_call_print", 100), 0);
  }
  // The paths the viewer was asked to show.
  std::vector<std::string> Viewed() {
    std::vector<std::string> paths;
    for (const auto& call : scene.recorder().CallsNamed("PdfView")) paths.push_back(call.args.at(0));
    return paths;
  }
  // Removes every object, the recorded pages and the recorder's entries: a fresh plan for the next case.
  void ClearScene() {
    while (scene.root()->GetChildCount() > 0) scene.mc().DeleteObject(scene.root()->GetChild(0));
    scene.recorder().Reset();
    QxPrintedPages::Get().Reset();
  }
  // Two runs with one crown piece each.
  void TwoRuns() {
    // The second run stands 5000 to the side. Each piece has its own parent, which gives two
    // sections and so two pages.
    const std::vector<CPO_QX*> first = Run("a", 2);
    const std::vector<CPO_QX*> second = Run("b", 1, 5000);
    Piece("pa", PieceParent("crownA"), {2000, 100, 80}, {}, {first[0], first[1]});
    Piece("pb", PieceParent("crownB"), {1000, 100, 80}, {5000, 0, 0}, {second[0]});
  }

  const fs::path out = folder / "kranz";
};

TEST_F(CrownPrint, OneLandscapePagePerSectionWithItsTitle) {
  TwoRuns();
  fs::create_directories(out);
  Print(out.string());
  const std::string path = (out / "20261214100000.pdf").string();
  EXPECT_EQ(FileNames(out), std::vector<std::string>{"20261214100000.pdf"});
  ASSERT_EQ(Pages().size(), 2u);
  for (long p = 0; p < 2; ++p) {
    EXPECT_EQ(Pages()[p].page, p + 1);
    EXPECT_TRUE(Pages()[p].landscape);
    EXPECT_EQ(Pages()[p].file, path);
    ASSERT_EQ(Pages()[p].drawings.size(), 3u);  // title, section, parts list
    EXPECT_EQ(TextsOf(Pages()[p])[0], "Kranzabschnitt " + std::to_string(p + 1) + " / 2");
  }
  const QxPrintedDrawing& title = Pages()[0].drawings[0];
  EXPECT_EQ(title.primitives[0].points[0], (QxPoint{20, 10, 0}));
  EXPECT_EQ(title.primitives[0].size, 3.0);
  EXPECT_EQ(Viewed(), std::vector<std::string>{path});
  EXPECT_TRUE(Called("UpdateSceneForOutput"));
  EXPECT_TRUE(Messages().empty());
}

// The section count stays 1 / 2 and 2 / 2 while the page numbers run 1 to 3 across the
// continuation page.
TEST_F(CrownPrint, ALargeSectionPutsItsListOnAPageOfItsOwn) {
  // A run 4000 wide and 2000 deep: its list takes a continuation page.
  const std::vector<CPO_QX*> wide = {Cabinet("w1", {2000, 2000, 2000}),
                                     Cabinet("w2", {2000, 2000, 2000}, {2000, 0, 0})};
  RightNeighbour(wide[0], wide[1]);
  Marks(wide[0], true, false);
  Marks(wide[1], false, true);
  Run("b", 1, 9000);
  fs::create_directories(out);
  Print(out.string());
  ASSERT_EQ(Pages().size(), 3u);
  EXPECT_EQ(TextsOf(Pages()[0])[0], "Kranzabschnitt 1 / 2");
  EXPECT_EQ(Pages()[0].drawings.size(), 2u);  // title and section
  EXPECT_EQ(TextsOf(Pages()[1])[0], "Kranzabschnitt 1 (Einzelteile)");
  EXPECT_EQ(Pages()[1].drawings.size(), 2u);  // title and list
  EXPECT_EQ(TextsOf(Pages()[1])[1], "Bestehend aus:");
  EXPECT_EQ(TextsOf(Pages()[2])[0], "Kranzabschnitt 2 / 2");
  EXPECT_EQ((std::vector<long>{Pages()[0].page, Pages()[1].page, Pages()[2].page}), (std::vector<long>{1, 2, 3}));
}

// A usable cloud id prefixes the file name, and one that cannot be part of a name is dropped from
// it. The title line is added only for an id of exactly eight characters, printed as two groups of
// four. This holds even for ../../ab, which is kept out of the file name.
TEST_F(CrownPrint, TheCloudIdNamesTheFileAndAnEightCharacterIdIsPrinted) {
  Run("a", 1);
  fs::create_directories(out);
  const struct {
    const char* id;
    const char* file;
    std::vector<std::string> titleLines;
  } cases[] = {
      {"AB12CD34", "AB12CD34_20261214100000.pdf", {"Kranzabschnitt 1 / 1", "[AB12 CD34]"}},
      {"AB-1_2", "AB-1_2_20261214100000.pdf", {"Kranzabschnitt 1 / 1"}},
      {"../x", "20261214100000.pdf", {"Kranzabschnitt 1 / 1"}},
      {"../../ab", "20261214100000.pdf", {"Kranzabschnitt 1 / 1", "[../. ./ab]"}},
  };
  for (const auto& c : cases) {
    fs::remove_all(out);
    fs::create_directories(out);
    QxPrintedPages::Get().Reset();
    scene.mc().Clock().lastCloudId = c.id;
    Print(out.string());
    EXPECT_EQ(FileNames(out), std::vector<std::string>{c.file}) << c.id;
    // Nothing is written beside the output folder.
    EXPECT_EQ(FileNames(folder.path()), (std::vector<std::string>{"kranz"})) << c.id;
    ASSERT_EQ(Pages().size(), 1u);
    const auto title = PrimitivesOf(Pages()[0].drawings[0], "text");
    std::vector<std::string> lines;
    for (const auto& t : title) lines.push_back(t.text);
    EXPECT_EQ(lines, c.titleLines) << c.id;
  }
}

// A symbolic link standing at the temporary file's name is replaced by a real PDF file rather than
// followed, so the link's target keeps its bytes.
TEST_F(CrownPrint, WithoutAConfiguredFolderTheTemporaryFileReplacesWhatIsThere) {
  Run("a", 1);
  WriteBytes(folder / "victim.txt", "keep");
  fs::create_directories(folder / "tmp");
  fs::create_symlink(folder / "victim.txt", folder / "tmp" / "Kessa_Fertigungszeichnung_Temp.pdf");
  Print("");
  const fs::path temp = folder / "tmp" / "Kessa_Fertigungszeichnung_Temp.pdf";
  EXPECT_FALSE(fs::is_symlink(temp));
  EXPECT_EQ(ReadBytes(temp).rfind("%PDF-", 0), 0u);
  EXPECT_EQ(ReadBytes(folder / "victim.txt"), "keep");
  EXPECT_EQ(Viewed(), std::vector<std::string>{temp.string()});

  // A configured folder that cannot be made falls back to the temporary folder as well.
  WriteBytes(folder / "plain", "x");
  QxPrintedPages::Get().Reset();
  // A regular file in the path keeps the configured folder from being created.
  Print((folder / "plain" / "kranz").string());
  ASSERT_EQ(Pages().size(), 1u);
  EXPECT_EQ(Pages()[0].file, temp.string());
}

// Three failures run in turn. First, with no objects, the print stops with message 55 and writes
// nothing. Second, with a folder at the temporary file's name, message 60 is shown and the
// recorded pages are dropped. Third, with an empty temp path, exactly one message is shown and the
// viewer is not opened.
TEST_F(CrownPrint, NothingToPrintAndFilesThatCannotBeWritten) {
  fs::create_directories(out);
  Print(out.string());
  EXPECT_EQ(Messages(), std::vector<std::string>{"55 CKRANZ_ZEICHNUNG::SonderseiteDruck_Kranz: Die aktuelle Planung "
                                                 "enthält keine exportierbaren Zeichnungsdaten."});
  EXPECT_TRUE(FileNames(out).empty());
  EXPECT_TRUE(Viewed().empty());

  Run("a", 1);
  scene.recorder().Reset();
  fs::create_directories(folder / "tmp" / "Kessa_Fertigungszeichnung_Temp.pdf");  // a folder in the file's place
  Print("");
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"60 CKRANZ_ZEICHNUNG::SonderseiteDruck_Kranz: Die PDF-Datei konnte "
                                     "nicht geschrieben werden [" +
                                     (folder / "tmp").string() + "/Kessa_Fertigungszeichnung_Temp.pdf] -->> Abbruch"});
  EXPECT_TRUE(Viewed().empty());
  EXPECT_TRUE(Pages().empty());

  // Without any temporary folder nothing is written anywhere.
  scene.recorder().Reset();
  CQxEnviromentInfo::PathSet("temp", "");
  Print("");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Viewed().empty());
}

TEST_F(CrownPrint, ARunTurnedAsAWholeIsDrawnAlongThePage) {
  const std::vector<CPO_QX*> run = Run("a", 2);
  // Both cabinets are turned by 90 degrees, and the second is moved 1000 along y, so the run
  // stands along the y axis.
  for (CPO_QX* cabinet : run) cabinet->SetRotZ(90);
  run[1]->SetPos(0, 1000, 0);
  fs::create_directories(out);
  Print(out.string());
  ASSERT_EQ(Pages().size(), 1u);
  // Turned back by -90 degrees the run is 2000 wide and 600 deep: scale 0.1 / 2.0 (base 3000, 2 x 2000 / 3000).
  const QxPrintedDrawing& section = Pages()[0].drawings[1];
  EXPECT_NEAR(section.scale, 0.1 / (2.0 * 2000 / 3000), 1e-12);
}

// A page as plain values: per drawing its scale and position, per primitive its kind, text and points.
std::vector<std::string> PageValues(const QxPrintedPage& page) {
  std::vector<std::string> values;
  for (const QxPrintedDrawing& drawing : page.drawings) {
    values.push_back("drawing " + std::to_string(drawing.scale) + " " + std::to_string(drawing.pos.x) + " " +
                     std::to_string(drawing.pos.y));
    for (const QxGraphicPrimitive& p : drawing.primitives) {
      std::string value = p.kind + " [" + p.text + "]";
      for (const QxPoint& point : p.points) value += " " + std::to_string(point.x) + "," + std::to_string(point.y);
      values.push_back(value);
    }
  }
  return values;
}

// The same run is printed at several places, some far from the origin, and every page must give
// the same values. So every coordinate on the page is relative to the section, not to the plan.
TEST_F(CrownPrint, ARunIsDrawnAlikeWhereverItStands) {
  // Two cabinets 1000 x 600 with one crown piece 2000 x 100 whose ends are cut by the end types of the run (offsets
  // -16 and 16 over the depth of 100: 80.9 degrees).
  const auto printAt = [&](double x, double y) {
    ClearScene();
    const std::vector<CPO_QX*> run = {Cabinet("c1", {1000, 600, 2000}, {x, y, 0}),
                                      Cabinet("c2", {1000, 600, 2000}, {x + 1000, y, 0})};
    RightNeighbour(run[0], run[1]);
    Marks(run[0], true, false);
    Marks(run[1], false, true);
    run[0]->F_SS(FN_KESSA_KRANZANSCHLUSS_TYP_START_S, "ABSCHLUSS");
    run[1]->F_SS(FN_KESSA_KRANZANSCHLUSS_TYP_ENDE_S, "ABSCHLUSS");
    Piece("p", PieceParent("crown"), {2000, 100, 80}, {x, y + 600, 0}, {run[0], run[1]});
    Print(out.string());
    std::vector<std::vector<std::string>> pages;
    for (const QxPrintedPage& page : Pages()) pages.push_back(PageValues(page));
    return pages;
  };
  fs::create_directories(out);
  const std::vector<std::vector<std::string>> near = printAt(0, 0);
  ASSERT_EQ(near.size(), 1u);
  ASSERT_EQ(Pages()[0].drawings.size(), 3u);  // title, section and the list beside it
  EXPECT_NEAR(Pages()[0].drawings[1].scale, 0.1 / (2.0 * 2000 / 3000), 1e-12);
  std::vector<std::string> angles;
  for (const QxPrintedDrawing& drawing : Pages()[0].drawings) {
    for (const QxGraphicPrimitive& p : drawing.primitives) {
      if (p.text.find("Grad") != std::string::npos) angles.push_back(p.text);
    }
  }
  EXPECT_EQ(angles, (std::vector<std::string>{"80.9 Grad", "80.9 Grad"}));
  const struct { double x, y; } places[] = {{0, 300000}, {300000, 0}, {-250000, -400000}, {99998, 100001}};
  for (const auto& place : places) {
    EXPECT_EQ(printAt(place.x, place.y), near) << place.x << ", " << place.y;
  }
  EXPECT_TRUE(Messages().empty());
}

// Each case places a drawable run first and then an oversized one. The message therefore names
// section 2, and the whole print is abandoned: no file, no recorded pages and no viewer.
TEST_F(CrownPrint, ASectionThatCannotBeDrawnIsRefusedWithAMessage) {
  fs::create_directories(out);
  const struct {
    const char* what;
    QxPoint dim;
    double pieceLength;
  } cases[] = {
      {"a cabinet wider than any room", {1e308, 600, 2000}, 1000},
      {"a crown piece of 1e308", {1000, 600, 2000}, 1e308},
      {"a cabinet 1,001 m wide", {1.001e6, 600, 2000}, 1000},
  };
  for (const auto& c : cases) {
    ClearScene();
    Run("a", 1);  // a section that can be drawn comes first
    CPO_QX* cabinet = Cabinet("big", c.dim, {0, 5000, 0});
    Marks(cabinet, true, true);
    Piece("p", PieceParent("crown"), {c.pieceLength, 100, 80}, {0, 5600, 0}, {cabinet});
    Print(out.string());
    EXPECT_EQ(Messages(), std::vector<std::string>{"61 CKRANZ_ZEICHNUNG::SonderseiteDruck_Kranz: Der Kranzabschnitt 2 "
                                                   "kann nicht gezeichnet werden: seine Maße sind ungültig oder "
                                                   "größer als 1000 m -->> Abbruch"})
        << c.what;
    EXPECT_TRUE(FileNames(out).empty()) << c.what;
    EXPECT_TRUE(Pages().empty()) << c.what;
    EXPECT_TRUE(Viewed().empty()) << c.what;
  }
}

// A fault raised during the output update is recorded as exactly one diagnostic naming the host's
// print method. Nothing is written or shown.
TEST_F(CrownPrint, AnErrorDuringThePrintIsHandledByTheCallbacksFrame) {
  Run("a", 1);
  fs::create_directories(out);
  scene.faults().RaiseIn("UpdateSceneForOutput");
  Print(out.string());
  ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u);
  const QxDiagnostic& d = scene.recorder().Diagnostics()[0];
  EXPECT_EQ((std::vector<long>{d.line, d.handler}), (std::vector<long>{647, 660}));
  EXPECT_EQ(d.method, "kessa_produktion_function_call_print");
  EXPECT_TRUE(FileNames(out).empty());
  EXPECT_TRUE(Viewed().empty());
}

}  // namespace
