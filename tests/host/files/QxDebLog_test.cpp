// The host's debug-log channels, diagnostics file, message boxes, formatting and configured folders.

#include "qx/files/QxDebLog.h"

#include <gtest/gtest.h>

#include "QxTempFolder.h"
#include "qx/diag/QxRecorder.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/QxMessageBox.h"

namespace {

// Arguments of mixed types fill the printf-style conversions. %d takes an int or a long beyond 32
// bits, such as 9000000000. A conversion with no argument left prints nothing. Percent signs
// inside a %s argument stay as they are, and surplus arguments are dropped.
TEST(QxFormat, FormatsEveryArgumentByItsConversion) {
  EXPECT_EQ(QxFormat("Konvertiere Datei = %s Prog = %s RowCount=%d", std::string("a.csv"), "ABCD", 3L),
            "Konvertiere Datei = a.csv Prog = ABCD RowCount=3");
  EXPECT_EQ(QxFormat("GESAMT: %d | ARTTXT: %d", 9000000000L, 3), "GESAMT: 9000000000 | ARTTXT: 3");
  EXPECT_EQ(QxFormat("FORTSCHRITT: %.0f%%", 35.0), "FORTSCHRITT: 35%");
  EXPECT_EQ(QxFormat("%s and %s", "one"), "one and ");
  EXPECT_EQ(QxFormat("100%% %s", "%d"), "100% %d");
  EXPECT_EQ(QxFormat("no conversion", 1), "no conversion");
}

// Each test starts with a cleared recorder and environment, the debug folder pointing into its own
// temporary folder, and logging switched off. The destructor clears them again, so nothing carries
// over into another test.
class QxDebLogTest : public ::testing::Test {
 protected:
  QxDebLogTest() {
    QxRecorder::Get().Reset();
    CQxEnviromentInfo::Reset();
    CQxEnviromentInfo::PathSet("debug", (tmp / "debug").string());
    // m_bIsOn is one static switch for all channels, so it must be reset around each test.
    CDebLogManager::m_bIsOn = false;
  }
  ~QxDebLogTest() override {
    QxRecorder::Get().Reset();
    CQxEnviromentInfo::Reset();
    CDebLogManager::m_bIsOn = false;
  }
  QxTempFolder tmp;
};

TEST_F(QxDebLogTest, ChannelLinesOnlyWhileSwitchedOnAndChannel333GoesToTheImportLog) {
  // While the switch is off, a channel call neither records a line nor creates the debug folder.
  DebLog2Channel2(1, "Off", 333, "not written");
  EXPECT_TRUE(QxRecorder::Get().LogLines().empty());
  EXPECT_FALSE(std::filesystem::exists(tmp / "debug"));

  CDebLogManager::m_bIsOn = true;
  DebLog2Channel2(336, "CSV_IMPORT::StartQxtImport", 333, "### %s ####", "START");
  DebLog2Channel2(521, "Console", 4504, "FEHLER: Exe not found [%s]", "x.exe");
  DebLog2Channel2(500, "CSV_IMPORT::StartQxtImport", 333, "GESAMT: %d", 9L);
  // Every channel's line is recorded with its channel in brackets, followed by the number and
  // caller name given to the call and the formatted text.
  EXPECT_EQ(QxRecorder::Get().LogLines(),
            (std::vector<std::string>{"[333] 336 CSV_IMPORT::StartQxtImport: ### START ####",
                                      "[4504] 521 Console: FEHLER: Exe not found [x.exe]",
                                      "[333] 500 CSV_IMPORT::StartQxtImport: GESAMT: 9"}));
  // Only the channel 333 lines are also appended to 333_QxtImport.txt, without the bracketed
  // channel and one per line. The debug folder, absent before, now exists.
  EXPECT_EQ(ReadBytes(tmp / "debug" / "333_QxtImport.txt"),
            "336 CSV_IMPORT::StartQxtImport: ### START ####\n500 CSV_IMPORT::StartQxtImport: GESAMT: 9\n");
}

TEST_F(QxDebLogTest, WithoutDebugFolderNothingIsWritten) {
  // Reset drops the debug folder the fixture set, so the line below can only be recorded.
  CQxEnviromentInfo::Reset();
  CDebLogManager::m_bIsOn = true;
  DebLog2Channel2(1, "C", 333, "recorded only");
  EXPECT_EQ(QxRecorder::Get().LogLines(), std::vector<std::string>{"[333] 1 C: recorded only"});
  // With no debug folder configured, GDFWF answers an empty path.
  EXPECT_EQ(GetZorbik()->GDFWF("333_QxtImport.txt"), "");
}

TEST_F(QxDebLogTest, DiagnosticsFileMessageBoxesAndDebugFilePathsAreRecorded) {
  Zorbik_File2(522, "C", "FEHLER: %s", "x");
  QXMSGB(523, "C", 3, true, "FEHLER: Exe not found [%s]", "x.exe");
  // The diagnostics-file line goes to the log lines under "[zorbik]", while the message box text
  // goes only to the recorder's message list.
  EXPECT_EQ(QxRecorder::Get().LogLines(), std::vector<std::string>{"[zorbik] 522 C: FEHLER: x"});
  EXPECT_EQ(QxRecorder::Get().Messages(), std::vector<std::string>{"523 C: FEHLER: Exe not found [x.exe]"});
  // GDFWF joins the configured debug folder with the name given, and each call is recorded along
  // with its argument.
  EXPECT_EQ(GetZorbik()->GDFWF("333_QxtImport.txt"), (tmp / "debug" / "333_QxtImport.txt").string());
  ASSERT_EQ(QxRecorder::Get().CallsNamed("GDFWF").size(), 1u);
  EXPECT_EQ(QxRecorder::Get().CallsNamed("GDFWF")[0].args, std::vector<std::string>{"333_QxtImport.txt"});
}

// PathSet accepts only the folder names it knows and answers false for any other. A folder never
// set reads as empty, and an absent application value reads as the default given. Reset clears
// both kinds of value.
TEST(CQxEnviromentInfo, FoldersAndApplicationValuesAreStores) {
  CQxEnviromentInfo::Reset();
  EXPECT_TRUE(CQxEnviromentInfo::PathSet("import", "/data/import"));
  EXPECT_TRUE(CQxEnviromentInfo::PathSet("temp", "/tmp/x"));
  EXPECT_FALSE(CQxEnviromentInfo::PathSet("unknown", "/x"));
  EXPECT_EQ(CQxEnviromentInfo::PathImportGet(), "/data/import");
  EXPECT_EQ(CQxEnviromentInfo::PathTempDataGet(), "/tmp/x");
  EXPECT_EQ(CQxEnviromentInfo::PathDebugGet(), "");
  CQxEnviromentInfo::ApplicationBehaviourSetValue("KESSA_SAP_EXPORT_PFAD", "out");
  EXPECT_EQ(CQxEnviromentInfo::ApplicationBehaviourGetValue("KESSA_SAP_EXPORT_PFAD", ""), "out");
  EXPECT_EQ(CQxEnviromentInfo::ApplicationBehaviourGetValue("KESSA_EXPORT_DIR_KRANZPLANUNG", "def"), "def");
  CQxEnviromentInfo::Reset();
  EXPECT_EQ(CQxEnviromentInfo::PathImportGet(), "");
}

}  // namespace
