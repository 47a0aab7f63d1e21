// The production export: the checks of customer number, commission and export folder with their messages, and
// the crown production drawing it writes: the crown-section table, the strips on the page, page breaks and the
// PDF's name and folder.

#include <filesystem>

#include "KessaInitPlugin.h"
#include "KessaKranzZeichnung.h"
#include "KessaPrintScene.h"
#include "kessa_keys.h"
#include "qx/core/CVars.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/CQxEnviromentInfo.h"

namespace fs = std::filesystem;

namespace {

class ProductionExport : public KessaPrintTest {
 protected:
  // A fixed clock makes the PDF name predictable: customer "AB12C" + "20261214100000" + ".pdf".
  ProductionExport() { scene.mc().Clock().now = "2026-12-14T10:00:00"; }

  // Runs "produktion_function_call" with id 100 for the customer and commission, exporting to the folder.
  void Export(const std::string& customer, const std::string& commission, const std::string& exportFolder) {
    GetVarGlobalTemp()->SetString(GVAR_CUSTOMER_NUMBER, customer);
    GetVarGlobalTemp()->SetString(GVAR_COMMISSION, commission);
    // The export folder is read from the application behaviour value KESSA_SAP_EXPORT_PFAD; an
    // empty value gives the missing-path message.
    CQxEnviromentInfo::ApplicationBehaviourSetValue("KESSA_SAP_EXPORT_PFAD", exportFolder);
    EXPECT_EQ(CallKessa("produktion_function_call", 100), 0);
  }
  void Export(const std::string& customer, const std::string& commission = "Kueche") {
    Export(customer, commission, exportDir.string());
  }

  const fs::path exportDir = folder / "sap";
};

TEST_F(ProductionExport, EachFailedCheckShowsItsMessageAndWritesNothing) {
  CrownSection("KV10.K1200", 1200, 75);
  fs::create_directories(folder / "file");
  // A plain file, so a path below it can never exist as a folder.
  WriteBytes(folder / "file" / "plain", "x");
  // The cases show the order of the checks. A six-digit customer with a 41-character commission
  // reports only its length. "..\\x1" and "12/45" are five characters long, so they pass the
  // length check and fail the character check.
  const struct {
    const char* customer;
    std::string commission;
    std::string exportFolder;
    const char* message;
  } cases[] = {
      {"1234", "", "sap",
       "557 KessaSapDateiErzeugen: Die Kundennummer muss 5 Stellen lang sein.\nSie haben jedoch 4 Stellen "
       "eingegeben\n-->> Abbruch der Funktion"},
      {"123456", std::string(41, 'k'), "sap",
       "557 KessaSapDateiErzeugen: Die Kundennummer muss 5 Stellen lang sein.\nSie haben jedoch 6 Stellen "
       "eingegeben\n-->> Abbruch der Funktion"},
      {"..\\x1", "", "sap",
       "558 KessaSapDateiErzeugen: Die Kundennummer darf nur Buchstaben und Ziffern enthalten\n-->> Abbruch der "
       "Funktion"},
      {"12/45", "", "sap",
       "558 KessaSapDateiErzeugen: Die Kundennummer darf nur Buchstaben und Ziffern enthalten\n-->> Abbruch der "
       "Funktion"},
      {"12345", std::string(41, 'k'), "sap",
       "562 KessaSapDateiErzeugen: Die Kommission darf maximal 40 Stellen haben \nSie haben jedoch 41 Stellen "
       "eingegeben\n-->> Abbruch der Funktion"},
      {"12345", "", "",
       "571 KessaSapDateiErzeugen: Es wurde kein Export Pfad angegeben KESSA_SAP_EXPORT_PFAD  -->> Abbruch"},
      {"12345", "", "file/plain/sap", ""},
  };
  // Each case resets the recorder, so exactly its own message is compared.
  for (const auto& c : cases) {
    scene.recorder().Reset();
    // An empty folder stays empty to hit the no-path check; any other folder becomes a path below
    // the temporary folder.
    const std::string target = c.exportFolder.empty() ? "" : (folder / c.exportFolder).string();
    Export(c.customer, c.commission, target);
    // A case without message text expects the not-existing-folder message with the full target
    // path.
    const std::string expected =
        *c.message != '\0' ? c.message
                           : "576 KessaSapDateiErzeugen: Der Exportpfad existiert nicht [" + target + "] -->> Abbruch";
    EXPECT_EQ(Messages(), std::vector<std::string>{expected}) << c.customer;
    // GesamtpreisAnzeigenMousOver is among the first host calls of a successful export, so its
    // absence shows that no failing check let the export start.
    EXPECT_FALSE(Called("GesamtpreisAnzeigenMousOver")) << c.customer;
  }
  // Nothing was created: no export folder, no new entry in the temporary folder, no page.
  EXPECT_FALSE(fs::exists(exportDir));
  EXPECT_EQ(FileNames(folder.path()), (std::vector<std::string>{"file"}));
  EXPECT_TRUE(Pages().empty());
}

TEST_F(ProductionExport, WritesTheCrownSectionsIntoACreatedFolderUnderTheCustomerNumber) {
  CrownSection("KV10.K1200", 1200, 75);
  Export("AB12C", std::string(40, 'k'));  // five letters or digits, a commission of 40 characters

  EXPECT_TRUE(Messages().empty());
  // The "sap" folder did not exist before; the export creates it.
  EXPECT_EQ(FileNames(exportDir), (std::vector<std::string>{"AB12C20261214100000.pdf"}));
  const auto calls = scene.recorder().Calls();
  // A successful export makes GesamtpreisAnzeigenMousOver with "false" its second call, then
  // UpdateSceneForOutput.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[1].name, "GesamtpreisAnzeigenMousOver");
  EXPECT_EQ(calls[1].args, std::vector<std::string>{"false"});
  EXPECT_EQ(calls[2].name, "UpdateSceneForOutput");

  ASSERT_EQ(Pages().size(), 1u);
  EXPECT_EQ(Pages()[0].file, (exportDir / "AB12C20261214100000.pdf").string());
  EXPECT_FALSE(Pages()[0].landscape);
  ASSERT_EQ(Pages()[0].drawings.size(), 1u);
  const QxPrintedDrawing& drawing = Pages()[0].drawings[0];
  // At scale 0.04 the 1200-long section becomes 48 page millimetres wide.
  EXPECT_EQ(drawing.scale, 0.04);
  // The drawing reaches from y = 0 to the dimension line at 195: 7.8 page millimetres below the top at 277.
  EXPECT_NEAR(drawing.pos.y, 277.0 - 195 * 0.04, 1e-9);
  const auto lines = PrimitivesOf(drawing, "line");
  ASSERT_EQ(lines.size(), 6u);
  // The two end lines sit 20 in from each end (20 and 1180) and span the depth 75; the next two
  // are the bottom and top edges.
  EXPECT_EQ(lines[0].points, (std::vector<QxPoint>{{20, 0, 0}, {20, 75, 0}}));
  EXPECT_EQ(lines[1].points, (std::vector<QxPoint>{{1180, 0, 0}, {1180, 75, 0}}));
  EXPECT_EQ(lines[2].points, (std::vector<QxPoint>{{0, 0, 0}, {1200, 0, 0}}));
  EXPECT_EQ(lines[3].points, (std::vector<QxPoint>{{0, 75, 0}, {1200, 75, 0}}));
  const auto dims = PrimitivesOf(drawing, "dim");
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_EQ(dims[0].text, "1200");
  // The dimension starts 20 above the section's top edge at 75 and reaches up to 195.
  EXPECT_EQ(dims[0].points[0], (QxPoint{0, 95, 0}));
  EXPECT_EQ(dims[0].points[2], (QxPoint{0, 195, 0}));
  const auto texts = PrimitivesOf(drawing, "text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "KV10.K1200");
  EXPECT_EQ(texts[0].points[0], (QxPoint{0, 77, 0}));
  // The second text starts at x = 30 * 10 + 20 = 320.
  EXPECT_EQ(texts[1].points[0], (QxPoint{30 * 10 + 20, 77, 0}));
}

TEST_F(ProductionExport, AReturnOfTwoPiecesDrawsTheSecondOneHundredToTheRight) {
  CPO_QX* ret = CrownSection("KV10.9Z5A", 580, 50);
  ret->AddLong(ATTR_CROWN_SECTION_COUNT, 2);
  ret->AddDouble(ATTR_CROWN_SECTION_4001218, 500);
  ret->AddString(ATTR_CROWN_SECTION_TEXT, "cpp_ruecklaeufer");
  Export("12345");
  ASSERT_EQ(Pages().size(), 1u);
  const QxPrintedDrawing& drawing = Pages()[0].drawings[0];
  const auto dims = PrimitivesOf(drawing, "dim");
  ASSERT_EQ(dims.size(), 2u);
  EXPECT_EQ(dims[1].text, "500");
  // The second piece starts 100 right of the first one's end: 580 + 100 = 680, runs the 500 given
  // in ATTR_CROWN_SECTION_4001218 to 1180, and its dimension sits at 50 + 20 = 70.
  EXPECT_EQ(dims[1].points[0], (QxPoint{680, 70, 0}));
  EXPECT_EQ(dims[1].points[1], (QxPoint{1180, 70, 0}));
  const auto lines = PrimitivesOf(drawing, "line");
  // Two pieces of six lines each.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[8].points, (std::vector<QxPoint>{{680, 0, 0}, {1180, 0, 0}}));
  // Only the first piece carries texts: the article number and the text of the position's key.
  const auto texts = PrimitivesOf(drawing, "text");
  ASSERT_EQ(texts.size(), 2u);
  // The text key "cpp_ruecklaeufer" is shown as "Ruecklaeufer".
  EXPECT_EQ(texts[1].text, "Ruecklaeufer");
}

TEST_F(ProductionExport, SectionsStackDownThePageAndBreakOntoNewPages) {
  CrownSection("KV10.A", 1200, 75);
  CrownSection("KV10.B", 1200, 75);
  Export("12345");
  ASSERT_EQ(Pages().size(), 1u);
  // Each drawing is 195 * 0.04 = 7.8 page millimetres high.
  const double h = 195 * 0.04;
  EXPECT_NEAR(Pages()[0].drawings[0].pos.y, 277 - h, 1e-9);
  // The second drawing sits 10 below the first: 277 - 7.8 - 7.8 - 10 = 251.4.
  EXPECT_NEAR(Pages()[0].drawings[1].pos.y, 277 - h - h - 10, 1e-9);

  // Only the pages are cleared; the two sections stay in the scene, so the 58 added below make 60.
  QxPrintedPages::Get().Reset();
  for (int i = 2; i < 60; ++i) CrownSection("KV10.S" + std::to_string(i), 1200, 75);
  Export("12345");
  ASSERT_GT(Pages().size(), 1u);
  std::size_t drawings = 0;
  for (std::size_t p = 0; p < Pages().size(); ++p) {
    EXPECT_EQ(Pages()[p].page, static_cast<long>(p + 1));
    for (const QxPrintedDrawing& drawing : Pages()[p].drawings) {
      // Every drawing stays between 20 and 277 page millimetres, and pages are numbered from 1.
      EXPECT_GE(drawing.pos.y, 20.0);
      EXPECT_LE(drawing.pos.y + h, 277.0 + 1e-9);
      ++drawings;
    }
  }
  EXPECT_EQ(drawings, 60u);
  EXPECT_EQ(FileNames(exportDir).size(), 1u);  // one file, written again
}

TEST_F(ProductionExport, APdfThatCannotBeWrittenIsReported) {
  CrownSection("KV10.K1200", 1200, 75);
  // A folder with the PDF's name keeps the file from being written.
  fs::create_directories(exportDir / "1234520261214100000.pdf");
  Export("12345");
  EXPECT_EQ(Messages(), std::vector<std::string>{"541 KessaKranzZeichnung: Die PDF-Datei konnte nicht geschrieben "
                                                 "werden [" +
                                                 exportDir.string() + "/1234520261214100000.pdf] -->> Abbruch"});
  EXPECT_TRUE(Pages().empty());
  EXPECT_EQ(FileNames(exportDir), (std::vector<std::string>{"1234520261214100000.pdf"}));
}

TEST_F(ProductionExport, TheTableTakesEachPositionWithDefaultsAndItsPieceText) {
  CrownSection("KV10.A", 1200, 75, 2, 1);
  CrownSection("KV10.B", 900, 75, 2, 2);
  CPO_QX* keyed = CrownSection("KV10.C", 600, 50, 2, 2);
  keyed->AddString(ATTR_CROWN_SECTION_TEXT, "cpp_ruecklaeufer");
  // A position of the class CrownSection uses, keyed but without any attribute.
  scene.Place(30010)->AddKey(KEY_CROWN_SECTION);  // a position without any attribute

  CWyStringDataTable table;
  // Called directly to read the table the drawing is made from: one row per keyed position.
  KessaKranzZeichnungSub_DatenErmitteln(table);
  ASSERT_EQ(table.GetRowCount(), 4);
  // Cells in order: article, length, depth, end left, end right, shape left, shape right, count
  // (default 1), piece text, "" and "0".
  EXPECT_EQ(table.Rows()[0],
            (std::vector<std::string>{"KV10.A", "1200", "75", "2", "1", "0", "0", "1", "Anbau links", "", "0"}));
  // Column 8 holds the piece text: ends 2 and 1 give "Anbau links", 2 and 2 give "Anbau
  // beidseitig", and a text key replaces it.
  EXPECT_EQ(table.GetString(8, 1, "?"), "Anbau beidseitig");
  EXPECT_EQ(table.GetString(8, 2, "?"), "Ruecklaeufer");
  // With no attributes, every number is 0 except the count, which defaults to 1.
  EXPECT_EQ(table.Rows()[3], (std::vector<std::string>{"", "0", "0", "0", "0", "0", "0", "1", "", "", "0"}));
}

TEST_F(ProductionExport, FramesTraceTheirLinesAndAnErrorEndsTheDrawingWithoutAFile) {
  CrownSection("KV10.K1200", 1200, 75);
  GetZorbik()->SetLineNumberLog(true);
  Export("12345");
  // Four framed methods of one export trace their start lines.
  EXPECT_EQ(scene.recorder().NumberTraceLines(), (std::vector<long>{-625, -550, -358, -93}));
  EXPECT_EQ(FileNames(exportDir).size(), 1u);

  fs::remove_all(exportDir);
  scene.recorder().Reset();
  scene.faults().RaiseIn("UpdateSceneForOutput");
  Export("12345");
  ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u);
  const QxDiagnostic& d = scene.recorder().Diagnostics()[0];
  EXPECT_EQ((std::vector<long>{d.line, d.handler}), (std::vector<long>{358, 544}));
  EXPECT_EQ(d.method, "KessaKranzZeichnung");
  EXPECT_TRUE(FileNames(exportDir).empty());
}

}  // namespace
