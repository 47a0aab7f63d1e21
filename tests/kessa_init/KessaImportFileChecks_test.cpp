// The import never loses data silently: unreadable files, names that differ only in case, tables that would be
// written twice, and links or folders in the import folder are logged and make nothing.

#include <filesystem>

#include "KessaInitPlugin.h"

namespace fs = std::filesystem;

namespace {

// Caller part of the driver's entries; since each entry reads "<line> <caller>: <text>", the tests
// prepend the number, as in "456 " + kDriver.
const std::string kDriver = "CSV_IMPORT::StartQxtImport: ";
// The whole entry for a file the collector refuses; the tests append the import folder, a slash
// and the file name.
const std::string kRefused = "68 CollectImportFilesCSV: ERROR Datei kann nicht beruecksichtigt werden: ";

// Exact whole-line match, used on the lines of the log file rather than on the recorded channel
// that Logged searches.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Only the EN text file stays readable. With the default redirection ABCD~EFGH#IJKL it is copied
// to EFGH and IJKL, giving two copies and three text tables (GESAMT 3), while prices count 0.
TEST_F(KessaImportTest, UnreadableFilesAreLoggedAndMakeNothing) {
  AddCsv("ABCD-arttxt-EN.csv", "A1;Text\n");
  AddCsv("ABCD-arttxt-DE.CSV", "A1;t1;t2;t3;t4;t5;t6;4000000000001\n");
  AddCsv("ABCD-artprival-XYZ.csv", "A1;10.00\n");
  // perms::none clears every permission bit; root would still read the files, which is why the
  // import runs through RunImportWithoutRootRights.
  for (const char* name : {"ABCD-arttxt-DE.CSV", "ABCD-artprival-XYZ.csv"})
    fs::permissions(importDir / name, fs::perms::none);
  RunImportWithoutRootRights();

  const auto log = ImportLogFile();
  EXPECT_TRUE(Contains(log, "203 ConvertTextFile: ERROR Datei kann nicht gelesen werden: ABCD-arttxt-DE.CSV"));
  EXPECT_TRUE(Contains(log, "276 ConvertPriceFile: ERROR Datei kann nicht gelesen werden: ABCD-artprival-XYZ.csv"));
  for (const auto& line : log) {
    // A refused file must never reach conversion: no line of the log file may announce converting
    // it.
    EXPECT_EQ(line.find("Konvertiere Datei = ABCD-arttxt-DE.CSV"), std::string::npos) << line;
    EXPECT_EQ(line.find("Konvertiere Datei = ABCD-artprival-XYZ.csv"), std::string::npos) << line;
  }
  EXPECT_TRUE(Contains(log, "456 " + kDriver + "Anzahl Kopien: 2"));
  // The summary must be the last line the import writes to its log file.
  EXPECT_EQ(log.back(), "500 " + kDriver + "GESAMT: 3 | ARTTXT: 3 | ARTPRIVAL: 0 | EAN: 0");
  EXPECT_EQ(FilesBelow(exportDir),
            (std::vector<std::string>{"ABCD/tables/ABCD-arttxt-EN.qxt", "EFGH/tables/EFGH-arttxt-EN.qxt",
                                      "IJKL/tables/IJKL-arttxt-EN.qxt"}));
}

// All three text names and both price names collide when case is ignored. The kept ones,
// ABCD-arttxt-DE.CSV and ABCD-artprival-XYZ.CSV, come first both in the order written and in byte
// order ("C" sorts before "c", "A" before "a").
TEST_F(KessaImportTest, OfNamesThatDifferOnlyInCaseTheFirstIsImported) {
  AddCsv("ABCD-arttxt-DE.CSV", "A1;t1;t2;t3;t4;t5;t6;4000000000001\n");
  AddCsv("ABCD-arttxt-DE.csv", "B2;u1;u2;u3;u4;u5;u6;4000000000002\n");
  AddCsv("abcd-arttxt-DE.CSV", "C3;v1;v2;v3;v4;v5;v6;4000000000003\n");
  AddCsv("ABCD-artprival-XYZ.CSV", "A1;10.00\n");
  AddCsv("ABCD-artprival-XYZ.csv", "B2;20.00\n");
  // NONE~EFGH redirects from a program without files, so ABCD's tables get no copies; XYZ~07 names
  // the price table p07.
  SetMappingTables("XYZ~07\n", "NONE~EFGH\n");
  RunImport();

  const std::string import = importDir.string() + "/";
  for (const char* name : {"ABCD-artprival-XYZ.csv", "ABCD-arttxt-DE.csv", "abcd-arttxt-DE.CSV"})
    EXPECT_TRUE(Logged(kRefused + import + name)) << name;
  // The count covers only the accepted files: one text file and one price file.
  EXPECT_TRUE(
      Logged("72 CollectImportFilesCSV: Es wurden 2 Dateien (arttxt: 1, artprival: 1) unter dem Importpfad "
             "gefunden: " +
             importDir.string()));
  EXPECT_EQ(FilesBelow(exportDir),
            (std::vector<std::string>{"ABCD/tables/ABCD-artprival-p07-de.qxt", "ABCD/tables/ABCD-arttxt-DE.qxt",
                                      "ABCD/tables/ABCD-ean.qxt"}));
  const fs::path tables = exportDir / "ABCD" / "tables";
  // The EAN in the eighth cell is split off: the text table keeps seven cells with an empty last
  // one, and the EAN table pairs article A1 with 4000000000001.
  EXPECT_EQ(ReadFile(tables / "ABCD-arttxt-DE.qxt"), "A1~t1~t2~t3~t4~t5~t6~\n");
  EXPECT_EQ(ReadFile(tables / "ABCD-ean.qxt"), "A1~4000000000001\n");
  EXPECT_EQ(ReadFile(tables / "ABCD-artprival-p07-de.qxt"), "A1~10.00\n");
  EXPECT_EQ(ImportLog().back(), "500 " + kDriver + "GESAMT: 3 | ARTTXT: 1 | ARTPRIVAL: 1 | EAN: 1");
}

TEST_F(KessaImportTest, NoTableIsWrittenTwiceInOneRun) {
  // Two buying groups with one neutral code, two German files of one program (one EAN table), and a program that
  // has its own texts and also receives another program's copies.
  SetMappingTables("QQ~07\nXYZ~07\n", "ABCD~EFGH\n");
  // QQ and XYZ both map to 07, so both price files would become ABCD-artprival-p07-de.qxt; the QQ
  // price 10.00 is kept, and the XYZ file is refused.
  AddCsv("ABCD-artprival-QQ.csv", "A1;10.00\n");
  AddCsv("ABCD-artprival-XYZ.csv", "A1;99.00\n");
  // Both German text files of ABCD would write ABCD-ean.qxt; only the first EAN survives, and the
  // second write is logged as an error.
  AddCsv("ABCD-arttxt-DE.CSV", "A1;t1;t2;t3;t4;t5;t6;4000000000001\n");
  AddCsv("ABCD-zwei-arttxt-DE.CSV", "A2;t1;t2;t3;t4;t5;t6;4000000000002\n");
  // EFGH has its own German texts, so copying ABCD-arttxt-DE.qxt onto them fails and is logged,
  // while ABCD-zwei-arttxt-DE.qxt still arrives as EFGH-zwei-arttxt-DE.qxt.
  AddCsv("EFGH-arttxt-DE.CSV", "E1;own;t2;t3;t4;t5;t6;\n");
  RunImport();

  const std::string tables = importDir.string() + "\\EXPORT\\ABCD\\tables\\";
  const std::string efgh = importDir.string() + "\\EXPORT\\EFGH\\tables\\";
  EXPECT_TRUE(Logged("276 ConvertPriceFile: ERROR Datei kann nicht beruecksichtigt werden: ABCD-artprival-XYZ.csv"));
  EXPECT_TRUE(Logged("203 ExtractEanTable: ERROR Datei kann nicht geschrieben werden: " + tables + "ABCD-ean.qxt"));
  EXPECT_TRUE(Logged("487 " + kDriver + "ERROR Fehler beim Kopieren: " + tables + "ABCD-arttxt-DE.qxt nach " + efgh +
                     "EFGH-arttxt-DE.qxt"));
  EXPECT_EQ(ReadFile(exportDir / "ABCD" / "tables" / "ABCD-artprival-p07-de.qxt"), "A1~10.00\n");
  EXPECT_EQ(ReadFile(exportDir / "ABCD" / "tables" / "ABCD-ean.qxt"), "A1~4000000000001\n");
  EXPECT_EQ(ReadFile(exportDir / "EFGH" / "tables" / "EFGH-ean.qxt"), "A1~4000000000001\n");
  EXPECT_EQ(ReadFile(exportDir / "EFGH" / "tables" / "EFGH-arttxt-DE.qxt"), "E1~own~t2~t3~t4~t5~t6~\n");
  EXPECT_EQ(ReadFile(exportDir / "EFGH" / "tables" / "EFGH-zwei-arttxt-DE.qxt"), "A2~t1~t2~t3~t4~t5~t6~\n");
  // Texts: three own tables and one copy; prices: one table and its copy; EAN: one table and its copy.
  EXPECT_EQ(ImportLog().back(), "500 " + kDriver + "GESAMT: 8 | ARTTXT: 4 | ARTPRIVAL: 2 | EAN: 2");
}

TEST_F(KessaImportTest, LinksFoldersAndOtherEntriesAreRefusedUnread) {
  WriteFile(root / "outside" / "secret.csv", "SECRET;1\n");
  fs::create_symlink(root / "outside" / "secret.csv", importDir / "ABCD-arttxt-EN.csv");
  fs::create_symlink(root / "outside" / "gone.csv", importDir / "ABCD-artprival-XYZ.csv");
  fs::create_directory_symlink(root / "outside", importDir / "EFGH-arttxt-FR.csv");
  WriteFile(importDir / "EFGH-arttxt-DE.csv" / "inner.csv", "INNER;1\n");
  AddCsv("MNOP-arttxt-EN.csv", "M1;Text\n");
  RunImport();

  const std::string import = importDir.string() + "/";
  for (const char* name : {"ABCD-artprival-XYZ.csv", "ABCD-arttxt-EN.csv", "EFGH-arttxt-DE.csv", "EFGH-arttxt-FR.csv"})
    EXPECT_TRUE(Logged(kRefused + import + name)) << name;
  EXPECT_TRUE(
      Logged("72 CollectImportFilesCSV: Es wurden 1 Dateien (arttxt: 1, artprival: 0) unter dem Importpfad "
             "gefunden: " +
             importDir.string()));
  EXPECT_EQ(FilesBelow(exportDir), std::vector<std::string>{"MNOP/tables/MNOP-arttxt-EN.qxt"});
  EXPECT_EQ(ReadFile(exportDir / "MNOP" / "tables" / "MNOP-arttxt-EN.qxt"), "M1~Text\n");
  // The file behind the refused link keeps its bytes.
  EXPECT_EQ(ReadFile(root / "outside" / "secret.csv"), "SECRET;1\n");
}

}  // namespace
