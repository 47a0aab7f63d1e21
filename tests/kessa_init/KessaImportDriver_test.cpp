// The master-data import driver: its steps and log, the progress lines, the aborts, the export folder and the
// import-log console.

#include <filesystem>

#include "KessaInitPlugin.h"
#include "qx/core/CVars.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/QxDebLog.h"

namespace fs = std::filesystem;

namespace {

// UTF-8 byte order mark.
constexpr const char* kBom = "\xEF\xBB\xBF";
const std::string kDriver = "CSV_IMPORT::StartQxtImport: ";

// Twenty slots of two characters between "|" marks, filled from the left: Bar(11) is "|", 22 '#',
// 18 '-', "|".
std::string Bar(int filled) {
  std::string bar = "|";
  for (int i = 0; i < 20; ++i) bar += i < filled ? "##" : "--";
  return bar + "|";
}

// Two CSV files over three programs give nine tables; the stale file under OLD is gone after the
// run, so the export folder is emptied first.
TEST_F(KessaImportTest, ImportsTextsPricesEansAndProgramCopies) {
  AddCsv("ABCD-arttxt-DE.CSV", std::string(kBom) +
                                   "A0010.1234;Schrank 2-trg;Korpus weiss;x;x;x;x;4012345678901\r\n"
                                   "A0010.5678;Schrank 3-trg;Korpus eiche;x;x;x;x;\r\n"
                                   "A0022.0001;Kommode;Korpus weiss;x;x;x;x;4012345678918\r\n");
  AddCsv("ABCD-artprival-XYZ.csv", "A0010.1234;199.00;EUR\nZ9000.0001;5.00;EUR\n");
  WriteFile(exportDir / "OLD" / "tables" / "stale.qxt", "left from an earlier run\n");

  RunImport();

  std::vector<std::string> expected;
  for (const char* program : {"ABCD", "EFGH", "IJKL"}) {
    const std::string p = program;
    expected.push_back(p + "/tables/" + p + "-artprival-p07-de.qxt");
    expected.push_back(p + "/tables/" + p + "-arttxt-DE.qxt");
    expected.push_back(p + "/tables/" + p + "-ean.qxt");
  }
  EXPECT_EQ(FilesBelow(exportDir), expected);
  // The byte order mark and "\r" are gone and the eighth cell is blanked in the text table. The
  // EANs move to their own table, which skips the row whose EAN is empty, and price rows keep
  // every cell.
  const std::string texts =
      "A0010.1234~Schrank 2-trg~Korpus weiss~x~x~x~x~\n"
      "A0010.5678~Schrank 3-trg~Korpus eiche~x~x~x~x~\n"
      "A0022.0001~Kommode~Korpus weiss~x~x~x~x~\n";
  const std::string eans = "A0010.1234~4012345678901\nA0022.0001~4012345678918\n";
  const std::string prices = "A0010.1234~199.00~EUR\nZ9000.0001~5.00~EUR\n";
  for (const char* program : {"ABCD", "EFGH", "IJKL"}) {
    const fs::path tables = exportDir / program / "tables";
    EXPECT_EQ(ReadFile(tables / (std::string(program) + "-arttxt-DE.qxt")), texts) << program;
    EXPECT_EQ(ReadFile(tables / (std::string(program) + "-ean.qxt")), eans) << program;
    EXPECT_EQ(ReadFile(tables / (std::string(program) + "-artprival-p07-de.qxt")), prices) << program;
  }

  const std::string tablePath = importDir.string() + "\\EXPORT\\ABCD\\tables\\ABCD-arttxt-DE.qxt";
  // The exact log of a full run: the six step headers, one conversion line per file followed by
  // its percentage and bar lines, the copy count, the EAN cleanup and the totals.
  const std::vector<std::string> log = {
      "336 " + kDriver + "### STAMMDATEN IMPORT GESTARTET ####",
      "346 " + kDriver + "---1) PRUEFUNG IMPORTDATEN",
      "72 CollectImportFilesCSV: Es wurden 2 Dateien (arttxt: 1, artprival: 1) unter dem Importpfad gefunden: " +
          importDir.string(),
      "355 " + kDriver + "---2) PRUEFUNG MAPPING TABELLEN",
      "364 " + kDriver + "---3) CLEANUP EXPORTORDNER",
      "98 CleanupExportOrdner: Bereinige vorhandenes QXT-Verzeichnis: " + importDir.string() + "\\EXPORT",
      "373 " + kDriver + "---4) KONVERTIERUNG CSV-DATEIEN",
      "203 ConvertTextFile: Konvertiere Datei = ABCD-arttxt-DE.CSV Prog = ABCD RowCount=3",
      "393 " + kDriver + "FORTSCHRITT: 50%",
      "414 " + kDriver + Bar(11),
      "276 ConvertPriceFile: Konvertiere Datei = ABCD-artprival-XYZ.csv Prog = ABCD RowCount=2",
      "431 " + kDriver + "FORTSCHRITT: 100%",
      "452 " + kDriver + Bar(20),
      "455 " + kDriver + "---5) ERSTELLUNG PROGRAMMKOPIEN",
      "456 " + kDriver + "Anzahl Kopien: 6",
      "461 " + kDriver + "Cleanup Ean Datei: " + tablePath,
      "491 " + kDriver + "---6) CLEANUP",
      "499 " + kDriver + "--- IMPORT ABGESCHLOSSEN",
      "500 " + kDriver + "GESAMT: 9 | ARTTXT: 3 | ARTPRIVAL: 3 | EAN: 3",
  };
  EXPECT_EQ(ImportLog(), log);
  std::string file;
  for (const auto& line : log) file += line + "\n";
  // The same lines, each ending in "\n", are written to 333_QxtImport.txt in the debug folder.
  EXPECT_EQ(ReadFile(debugDir / "333_QxtImport.txt"), file);

  // A second run counts only its own tables.
  QxRecorder::Get().Reset();
  RunImport();
  EXPECT_TRUE(Logged("500 " + kDriver + "GESAMT: 9 | ARTTXT: 3 | ARTPRIVAL: 3 | EAN: 3"));
  EXPECT_TRUE(Logged("456 " + kDriver + "Anzahl Kopien: 6"));
}

// One file jumps straight to 100% and a full bar, three files step through 35%, 70% and 100%, and
// with 40 files a bar line comes before the first percentage line.
TEST_F(KessaImportTest, ProgressLinesAndBars) {
  struct Case {
    int files;
    std::vector<std::string> firstLines;  // the percentage and bar lines of the first files, in order
  };
  const std::vector<Case> cases = {
      {1, {"393 " + kDriver + "FORTSCHRITT: 100%", "414 " + kDriver + Bar(20)}},
      {3,
       {"393 " + kDriver + "FORTSCHRITT: 35%", "414 " + kDriver + Bar(8), "393 " + kDriver + "FORTSCHRITT: 70%",
        "414 " + kDriver + Bar(15), "393 " + kDriver + "FORTSCHRITT: 100%", "414 " + kDriver + Bar(20)}},
      {40, {"414 " + kDriver + Bar(1), "393 " + kDriver + "FORTSCHRITT: 5%", "414 " + kDriver + Bar(2)}},
  };
  for (const Case& c : cases) {
    fs::remove_all(importDir);
    for (int i = 0; i < c.files; ++i)
      AddCsv(std::string("P").append(std::to_string(100 + i)).append("-arttxt-EN.csv"), "A1;Text\n");
    QxRecorder::Get().Reset();
    RunImport();
    std::vector<std::string> progress;
    for (const auto& line : ImportLog()) {
      if (line.rfind("393 ", 0) == 0 || line.rfind("414 ", 0) == 0) progress.push_back(line);
    }
    // Only the first expected count of lines is compared; fewer lines than expected still fail.
    progress.resize(std::min(progress.size(), c.firstLines.size()));
    EXPECT_EQ(progress, c.firstLines) << c.files << " files";
  }
}

// Each abort comes in step 1 or 2, before the export cleanup, so keep.qxt survives; the log's tail
// shows the reason.
TEST_F(KessaImportTest, AbortsLeaveTheExportFolderUntouched) {
  struct Case {
    const char* what;
    bool withCsv;
    std::string buyingGroups;
    std::string redirection;
    std::vector<std::string> lastLines;
  };
  const std::vector<Case> cases = {
      {"empty import folder",
       false,
       "XYZ~07\n",
       "ABCD~EFGH\n",
       {"351 " + kDriver + "ABBRUCH - keine Importdateien gefunden"}},
      {"no buying groups",
       true,
       "",
       "ABCD~EFGH\n",
       {"82 CollectMappingTables: ERROR Datei nicht gefunden: KESSA-import-buyinggroups.qxt",
        "360 " + kDriver + "ABBRUCH - fehlende Mappingtabellen"}},
      {"no redirection",
       true,
       "XYZ~07\n",
       "",
       {"86 CollectMappingTables: ERROR Datei nicht gefunden: KESSA-import-redirection.qxt",
        "360 " + kDriver + "ABBRUCH - fehlende Mappingtabellen"}},
  };
  for (const Case& c : cases) {
    fs::remove_all(importDir);
    WriteFile(exportDir / "keep.qxt", "kept\n");
    if (c.withCsv) AddCsv("ABCD-arttxt-EN.csv", "A1;Text\n");
    SetMappingTables(c.buyingGroups, c.redirection);
    QxRecorder::Get().Reset();
    RunImport();
    const auto log = ImportLog();
    // Guards the tail slice below against a log shorter than the expected lines.
    ASSERT_GE(log.size(), c.lastLines.size()) << c.what;
    EXPECT_EQ(std::vector<std::string>(log.end() - static_cast<long>(c.lastLines.size()), log.end()), c.lastLines)
        << c.what;
    EXPECT_EQ(FilesBelow(exportDir), std::vector<std::string>{"keep.qxt"}) << c.what;
  }
}

TEST_F(KessaImportTest, MissingImportFolderEndsTheRun) {
  // Global variable 4001001 points the import at a folder that does not exist; the call still
  // returns 0 and the folder is not created.
  GetVarGlobalTemp()->SetString(4001001, (root / "nowhere").string());
  EXPECT_EQ(CallKessa("produktion_function_call_import_prices", 200), 0);
  const auto log = ImportLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2],
            "48 CollectImportFilesCSV: ERROR Importordner existiert nicht: " + (root / "nowhere").string());
  EXPECT_EQ(log.back(), "351 " + kDriver + "ABBRUCH - keine Importdateien gefunden");
  EXPECT_FALSE(fs::exists(root / "nowhere"));
}

TEST_F(KessaImportTest, DefaultImportFolderIsTheManufacturersFolderInTheImportPath) {
  // Without that variable the import folder is the "kessa" folder under the "import" path, and
  // EXPORT is made inside it.
  CQxEnviromentInfo::PathSet("import", root.string());
  WriteFile(root / "kessa" / "ABCD-arttxt-EN.csv", "A1;Text\n");
  EXPECT_EQ(CallKessa("produktion_function_call_import_prices", 200), 0);
  EXPECT_TRUE(fs::exists(root / "kessa" / "EXPORT" / "ABCD" / "tables" / "ABCD-arttxt-EN.qxt"));
}

// An export folder that is a directory link aborts the run: the link stays and the directory it
// points to keeps its file.
TEST_F(KessaImportTest, ExportFolderThatIsALinkIsNeitherDeletedNorWrittenThrough) {
  const fs::path elsewhere = root / "elsewhere";
  WriteFile(elsewhere / "precious.txt", "keep me\n");
  fs::create_directory_symlink(elsewhere, exportDir);
  AddCsv("ABCD-arttxt-EN.csv", "A1;Text\n");
  RunImport();
  EXPECT_EQ(ImportLog().back(), "369 " + kDriver + "ABBRUCH - QXT Verzeichnis kann nicht erstellt werden");
  EXPECT_EQ(FilesBelow(elsewhere), std::vector<std::string>{"precious.txt"});
  EXPECT_TRUE(fs::is_symlink(exportDir));
}

// Event 100 opens the import-log console. With no debconsole.exe under the manufacturer folder,
// the failure goes to the message (523) and the diagnostics log (522), no app is started, and
// failed.txt is emptied but kept.
TEST_F(KessaImportTest, ConsoleWithoutProgramReportsAndEmptiesTheFailureList) {
  WriteFile(debugDir / "failed.txt", "old failures\n");
  EXPECT_EQ(CallKessa("produktion_function_call_import_prices", 100), 0);
  const std::string program = (root / "manu").string() + "\\_global\\_global\\bin\\debconsole.exe";
  const std::string caller = "CRAII_KessaImportCsvLog::CRAII_KessaImportCsvLog: ";
  EXPECT_EQ(QxRecorder::Get().Messages(),
            std::vector<std::string>{"523 " + caller + "FEHLER: Exe not found [" + program + "]"});
  // The debug log stays off, so only the diagnostics file gets its line.
  EXPECT_EQ(QxRecorder::Get().LogLines(),
            std::vector<std::string>{"[zorbik] 522 " + caller + "FEHLER: Exe not found [" + program + "]"});
  // The call leaves the debug log off.
  EXPECT_FALSE(CDebLogManager::m_bIsOn);
  EXPECT_TRUE(fs::exists(debugDir / "failed.txt"));
  EXPECT_EQ(ReadFile(debugDir / "failed.txt"), "");
  EXPECT_TRUE(QxRecorder::Get().CallsNamed("StartApp").empty());
}

// With the console present and the debug log on, StartApp gets the console, the import log file
// and "333" as three separate arguments, and nothing is reported.
TEST_F(KessaImportTest, ConsoleGetsTheLogFileAndTheChannelAsTwoArguments) {
  WriteFile(root / "manu" / "_global" / "_global" / "bin" / "debconsole.exe", "");
  const fs::path target = root / "other.txt";
  WriteFile(target, "not a failure list\n");
  fs::create_symlink(target, debugDir / "failed.txt");
  CDebLogManager::m_bIsOn = true;
  EXPECT_EQ(CallKessa("produktion_function_call_import_prices", 100), 0);
  const auto starts = QxRecorder::Get().CallsNamed("StartApp");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args,
            (std::vector<std::string>{(root / "manu").string() + "\\_global\\_global\\bin\\debconsole.exe",
                                      (debugDir / "333_QxtImport.txt").string(), "333"}));
  EXPECT_TRUE(QxRecorder::Get().Messages().empty());
  // Opening the console writes no import log lines.
  EXPECT_TRUE(ImportLog().empty());
  // A link in the failure list's place is not followed.
  EXPECT_EQ(ReadFile(target), "not a failure list\n");
}

}  // namespace
