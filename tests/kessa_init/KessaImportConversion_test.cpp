// The conversions of the master-data import: which files are imported, the EAN rule, the buying-group renaming,
// the program copies, and the handling of names, codes and cells that could leave the export folder or corrupt a
// table.

#include <filesystem>

#include "KessaInitPlugin.h"

namespace fs = std::filesystem;

namespace {

// Prefix of the driver's log lines after their numeric code.
const std::string kDriver = "CSV_IMPORT::StartQxtImport: ";
// An article, six text cells and an eighth cell holding an EAN.
const std::string kEightCells = "A1;t1;t2;t3;t4;t5;t6;4000000000001\n";

// readme.csv has no kind, "..\\x-arttxt-DE.csv" has a path-like name and the next name holds a
// control byte, which the log shows as '?'. These three are logged as rejected; the .txt file is
// not mentioned.
TEST_F(KessaImportTest, OnlyFilesWithAPlainNameAndAKindAreImported) {
  AddCsv("readme.csv", "x\n");
  AddCsv("ABCD-arttxt-artprival-X.csv", "A1;Text\n");
  AddCsv("..\\x-arttxt-DE.csv", kEightCells);
  AddCsv("BAD\x01-arttxt-EN.csv", "A1;Text\n");
  AddCsv("ABCD-notes.txt", "x\n");
  RunImport();

  // Rejected files are logged as the import folder plus "/" plus the raw name.
  const std::string import = importDir.string() + "/";
  EXPECT_TRUE(Logged("68 CollectImportFilesCSV: ERROR Datei kann nicht beruecksichtigt werden: " + import +
                     "..\\x-arttxt-DE.csv"));
  EXPECT_TRUE(Logged("68 CollectImportFilesCSV: ERROR Datei kann nicht beruecksichtigt werden: " + import +
                     "BAD?-arttxt-EN.csv"));
  EXPECT_TRUE(
      Logged("68 CollectImportFilesCSV: ERROR Datei kann nicht beruecksichtigt werden: " + import + "readme.csv"));
  // A name with both markers is a text file.
  EXPECT_TRUE(
      Logged("72 CollectImportFilesCSV: Es wurden 1 Dateien (arttxt: 1, artprival: 0) unter dem "
             "Importpfad gefunden: " +
             importDir.string()));
  // The import files stay in place, and the only output is the three program tables of the one
  // accepted file under EXPORT.
  EXPECT_EQ(FilesBelow(root / "import"),
            (std::vector<std::string>{"..\\x-arttxt-DE.csv", "ABCD-arttxt-artprival-X.csv", "ABCD-notes.txt",
                                      "BAD\x01-arttxt-EN.csv", "EXPORT/ABCD/tables/ABCD-arttxt-artprival-X.qxt",
                                      "EXPORT/EFGH/tables/EFGH-arttxt-artprival-X.qxt",
                                      "EXPORT/IJKL/tables/IJKL-arttxt-artprival-X.qxt", "readme.csv"}));
  // The "..\\" name produces nothing above the import folder.
  EXPECT_FALSE(fs::exists(root / "x-arttxt-DE.qxt"));
  EXPECT_FALSE(fs::exists(root / "x-arttxt-DE.csv"));
}

// Only the first row decides: eight cells there with an uppercase "DE" make the table, a
// seven-cell first row does not, lowercase "de" does not, and an eighth cell left empty in every
// row gives no table.
TEST_F(KessaImportTest, EanTableOnlyForGermanFilesWithEightCellsInTheFirstRow) {
  struct Case {
    const char* name;
    std::string csv;
    bool eanTable;
  };
  const std::vector<Case> cases = {
      {"ABCD-arttxt-DE.CSV", kEightCells, true},
      {"ABCD-arttxt-DE.CSV", "A1;t1;t2;t3;t4;t5;t6\n" + kEightCells, false},
      {"ABCD-arttxt-de.csv", kEightCells, false},
      {"ABCD-arttxt-DE.CSV", "A1;t1;t2;t3;t4;t5;t6;\nA2;t1;t2;t3;t4;t5;t6;\n", false},
  };
  for (const Case& c : cases) {
    fs::remove_all(importDir);
    AddCsv(c.name, c.csv);
    QxRecorder::Get().Reset();
    RunImport();
    EXPECT_EQ(fs::exists(exportDir / "ABCD" / "tables" / "ABCD-ean.qxt"), c.eanTable) << c.name << " " << c.csv;
    // The count is of EAN tables, one per program, so a single EAN row still counts 3.
    const std::string eanCount = c.eanTable ? "3" : "0";
    const auto log = ImportLog();
    EXPECT_NE(log.back().find("| EAN: " + eanCount), std::string::npos) << log.back();
    // Column 7 is blanked in every text table, the copies included.
    const std::string stem = std::string(c.name).substr(4, std::string(c.name).size() - 7);
    for (const char* program : {"ABCD", "EFGH", "IJKL"}) {
      const std::string table = ReadFile(exportDir / program / "tables" / (program + stem + "qxt"));
      EXPECT_EQ(table.find("4000000000001"), std::string::npos) << program << stem;
    }
  }
}

// The code before the extension in the price file name is looked up in the buying groups, and the
// number of the first matching row gives the "p<number>" table name.
TEST_F(KessaImportTest, PriceFileRenamedByTheFirstMatchingBuyingGroup) {
  const std::string notFound = "293 ConvertPriceFile: ERROR keine Anonymisierung gefunden fuer = ";
  const std::string refused = "293 ConvertPriceFile: ERROR Anonymisierungscode abgelehnt fuer = ";
  struct Case {
    const char* what;
    std::string buyingGroups;
    const char* csvName;
    const char* tableName;                // "" when no table may be written
    std::vector<std::string> groupLines;  // the log lines on the buying groups, in order
  };
  // A code that could not stand in a file name (empty, "..", a slash, a backslash or a control
  // byte) is logged as refused and the search goes on. A row for another group ("QQ") is passed
  // over silently, and a file left without any usable code gets no table.
  const std::vector<Case> cases = {
      {"first match wins", "QQ~09\nXYZ~07\nXYZ~08\n", "ABCD-artprival-XYZ.csv", "ABCD-artprival-p07-de.qxt", {}},
      {"code not before the extension",
       "XYZ~07\n",
       "ABCD-artprival-XYZ-A.csv",
       "",
       {notFound + "ABCD-artprival-XYZ-A.csv"}},
      {"unusable neutral code is refused and passed over",
       "XYZ~..\nXYZ~a/b\nQQ~\x01\nXYZ~08\n",
       "ABCD-artprival-XYZ.csv",
       "ABCD-artprival-p08-de.qxt",
       {refused + "ABCD-artprival-XYZ.csv: \"..\"", refused + "ABCD-artprival-XYZ.csv: \"a/b\""}},
      {"only unusable neutral codes: refused, not reported as not found",
       "XYZ~\nXYZ~a\\b\x02\n",
       "ABCD-artprival-XYZ.csv",
       "",
       {refused + "ABCD-artprival-XYZ.csv: \"\"", refused + "ABCD-artprival-XYZ.csv: \"a\\b?\""}},
  };
  for (const Case& c : cases) {
    fs::remove_all(importDir);
    AddCsv(c.csvName, "A1;10.00\n");
    // The redirection row "NONE~EFGH" gives ABCD no copies, so only ABCD's own price table can
    // appear.
    SetMappingTables(c.buyingGroups, "NONE~EFGH\n");
    QxRecorder::Get().Reset();
    RunImport();
    std::vector<std::string> groupLines;
    for (const std::string& line : ImportLog()) {
      // Keeps the "293 " lines, the buying-group messages, in the order logged.
      if (line.rfind("293 ", 0) == 0) groupLines.push_back(line);
    }
    EXPECT_EQ(groupLines, c.groupLines) << c.what;
    const std::vector<std::string> tables = std::string(c.tableName).empty()
                                                ? std::vector<std::string>{}
                                                : std::vector<std::string>{std::string("ABCD/tables/") + c.tableName};
    EXPECT_EQ(FilesBelow(exportDir), tables) << c.what;
  }
}

// A leading UTF-8 byte order mark is dropped and ";" becomes "~"; leading zeros, the article form
// and a row without a price stay as they are.
TEST_F(KessaImportTest, PriceFileLosesAByteOrderMarkAndNothingElse) {
  struct Case {
    std::string csv;
    std::string table;
  };
  const std::vector<Case> cases = {
      {"\xEF\xBB\xBF"
       "A0010.1234;199.00\n",
       "A0010.1234~199.00\n"},
      {"B1234.0001;5.00\n", "B1234.0001~5.00\n"},
      {"0405.1234;5.00\n", "0405.1234~5.00\n"},
      {"\xEF\xBB\xBF"
       "Z9\n",
       "Z9\n"},
  };
  for (const Case& c : cases) {
    fs::remove_all(importDir);
    AddCsv("ABCD-artprival-XYZ.csv", c.csv);
    RunImport();
    EXPECT_EQ(ReadFile(exportDir / "ABCD" / "tables" / "ABCD-artprival-p07-de.qxt"), c.table) << c.csv;
  }
}

TEST_F(KessaImportTest, RedirectionTargetsGetCopiesUnderTheirOwnCode) {
  // Targets are split at '#': EFGHX gets a copy although it has five letters, while ABCD itself,
  // "..", ".", the empty target, "a\\b" and the one with a control byte get none. The second ABCD
  // row (ZZZZ) is ignored.
  SetMappingTables("XYZ~07\n", "ABCD~EFGHX#ABCD#..#.##a\\b#IJ\x01K\nABCD~ZZZZ\n");
  AddCsv("ABCD-arttxt-EN.csv", "A1;Text\n");
  RunImport();
  // Only the first row of a program counts; a target may be longer than four characters; the program itself and
  // targets that could not stand in a path get no copy.
  EXPECT_EQ(FilesBelow(exportDir),
            (std::vector<std::string>{"ABCD/tables/ABCD-arttxt-EN.qxt", "EFGHX/tables/EFGHX-arttxt-EN.qxt"}));
  EXPECT_TRUE(Logged("456 " + kDriver + "Anzahl Kopien: 1"));
  // The total counts the original text table plus its one copy.
  EXPECT_TRUE(Logged("500 " + kDriver + "GESAMT: 2 | ARTTXT: 2 | ARTPRIVAL: 0 | EAN: 0"));
}

TEST_F(KessaImportTest, FailedWritesAndCopiesAreLoggedAndNotCounted) {
  // A name longer than the file system allows makes the write or the copy fail.
  const std::string tooLong(300, 'Q');
  // The 300-character buying-group code makes the price table's name too long, and the first
  // redirection target makes its copy fail while EFGH after it is still copied.
  SetMappingTables("XYZ~" + tooLong + "\n", "ABCD~" + tooLong + "#EFGH\n");
  AddCsv("ABCD-arttxt-EN.csv", "A1;Text\n");
  AddCsv("ABCD-artprival-XYZ.csv", "A1;2.00\n");
  RunImport();

  // Log paths use backslashes after the import folder.
  const std::string source = importDir.string() + "\\EXPORT\\ABCD\\tables\\ABCD-arttxt-EN.qxt";
  const std::string target = importDir.string() + "\\EXPORT\\" + tooLong + "\\tables\\" + tooLong + "-arttxt-EN.qxt";
  EXPECT_TRUE(Logged("487 " + kDriver + "ERROR Fehler beim Kopieren: " + source + " nach " + target));
  EXPECT_TRUE(Logged("276 ConvertPriceFile: ERROR Datei kann nicht geschrieben werden: " + importDir.string() +
                     "\\EXPORT\\ABCD\\tables\\ABCD-artprival-p" + tooLong + "-de.qxt"));
  // The failed price table and the failed copy leave the totals at the two text tables written.
  EXPECT_TRUE(Logged("500 " + kDriver + "GESAMT: 2 | ARTTXT: 2 | ARTPRIVAL: 0 | EAN: 0"));
  EXPECT_EQ(FilesBelow(exportDir),
            (std::vector<std::string>{"ABCD/tables/ABCD-arttxt-EN.qxt", "EFGH/tables/EFGH-arttxt-EN.qxt"}));
}

// A cell containing "~", the table separator, drops its whole row; the log gives the CSV row
// counted from 1.
TEST_F(KessaImportTest, RowsWithATildeAreLeftOutAndLogged) {
  AddCsv("ABCD-arttxt-EN.csv", "A1;Text\nA2;Te~xt\nA3;Text\n");
  AddCsv("ABCD-artprival-XYZ.csv", "A1;1.00\nA2;2~00\n");
  RunImport();
  EXPECT_TRUE(Logged("203 ConvertTextFile: ERROR Zeile mit ~ ausgelassen: ABCD-arttxt-EN.csv Zeile 2"));
  EXPECT_TRUE(Logged("276 ConvertPriceFile: ERROR Zeile mit ~ ausgelassen: ABCD-artprival-XYZ.csv Zeile 2"));
  EXPECT_EQ(ReadFile(exportDir / "ABCD" / "tables" / "ABCD-arttxt-EN.qxt"), "A1~Text\nA3~Text\n");
  EXPECT_EQ(ReadFile(exportDir / "ABCD" / "tables" / "ABCD-artprival-p07-de.qxt"), "A1~1.00\n");
}

}  // namespace
