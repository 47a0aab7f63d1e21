// Loading product data: malformed rows are reported with file and line and then miss; first rows win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KessaData.h"
#include "QxTestScene.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  // Only whole lines equal to text count; a log line that merely contains it does not.
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l == text; });
}

class LoadTest : public ::testing::Test {
 protected:
  // Each object is a fresh placement of type 30000, presented as a product object with the given
  // type id and program.
  CPO_QX* Object(long typeId, const std::string& program) {
    return AsProductObject(scene.Place(30000), typeId, program);
  }

  QxTestScene scene;
  // The fixture uses a local CQxInfoCenter, not the one GetQxInfoCenter returns, so each load here
  // starts from an empty object.
  CQxInfoCenter info;
};

TEST_F(LoadTest, MalformedRowsAreReportedWithFileAndLineAndMiss) {
  const TempDataFolder data("qx-tables-malformed",
                            {{"_global/tables/tabellenarten.qxt", "-aufpreise~ZWEIBEREICHE\n-dx~BEREICHE\n"},
                             {"P1/tables/P1-ctp.qxt",
                              "*~CTP_KESSA_INFOKONSTANTE_S~PRODUKTSPARTE~~P\n"
                              "*~CTP_KESSA_INFOKONSTANTE_S~KURZ~\n"
                              "*~CTP_KESSA_INFOKONSTANTE_L~ZAHL~~12x\r\n"
                              "\n"
                              "*~CTP_KESSA_INFOKONSTANTE_D~BREITE~~12.5\n"},
                             {"P1/tables/P1-aufpreise.qxt",
                              "A1~K~0~100~0~100\n"
                              "A2~K~200~3OO~0~100\n"
                              "A3~K~400~500~0\n"}});
  // LoadProductData answers the error lines it found, and the same lines must also appear in the
  // scene log.
  const std::vector<std::string> errors = info.LoadProductData(data.path());

  const std::string ctp = data.file("P1/tables/P1-ctp.qxt");
  const std::string ranges = data.file("P1/tables/P1-aufpreise.qxt");
  const std::string kinds = data.file("_global/tables/tabellenarten.qxt");
  // The order is checked too: the kinds file first, then the program's files with aufpreise before
  // ctp. The CRLF row reports "12x" without its carriage return, and the blank line gives no
  // error.
  const std::vector<std::string> expected = {
      kinds + ":2: table kind \"BEREICHE\" is neither BEREICH nor ZWEIBEREICHE",
      ranges + ":2: column 3 \"3OO\" is not a number",
      ranges + ":3: row has 5 cells, 6 expected",
      ctp + ":2: row has 4 cells, 5 expected",
      ctp + ":3: column 4 \"12x\" is not a whole number",
  };
  EXPECT_EQ(errors, expected);
  for (const std::string& e : expected) EXPECT_TRUE(Contains(scene.recorder().LogLines(), e)) << e;

  CPO_QX* object = Object(4000141, "P1");
  // Malformed rows are dropped and their neighbours still load. BREITE after the blank line
  // answers 12.5, and ZAHL falls back to the caller's -1. Of the three range rows, only A1
  // matches.
  EXPECT_EQ(info.CtpTableGetInfoValue(object, "CTP_KESSA_INFOKONSTANTE_S", "", "PRODUKTSPARTE", "", true), "P");
  EXPECT_EQ(info.CtpTableGetInfoValue(object, "CTP_KESSA_INFOKONSTANTE_L", -1, "ZAHL", "", true), -1);
  EXPECT_DOUBLE_EQ(info.CtpTableGetInfoValue(object, "CTP_KESSA_INFOKONSTANTE_D", 0.0, "BREITE", "", true), 12.5);
  EXPECT_EQ(info.ZweiBereicheTableGetInfoValue(object, "-aufpreise", "K", 50.0, 50.0), "A1");
  EXPECT_EQ(info.ZweiBereicheTableGetInfoValue(object, "-aufpreise", "K", 250.0, 50.0), "");
  EXPECT_EQ(info.ZweiBereicheTableGetInfoValue(object, "-aufpreise", "K", 450.0, 50.0), "");
  // The raw table keeps the file's rows as written.
  ASSERT_NE(info.ProgTableGet("P1", "kessa", "-aufpreise"), nullptr);
  // The size of 3 shows that the raw table still holds the two malformed rows that the range
  // lookups skip.
  EXPECT_EQ(info.ProgTableGet("P1", "kessa", "-aufpreise")->size(), 3);
}

TEST_F(LoadTest, FirstMatchingRowWins) {
  const TempDataFolder data(
      "qx-tables-first",
      {{"_global/tables/tabellenarten.qxt", "-r~BEREICH\n"},
       {"P1/tables/P1-ctp.qxt", "*~CTP_KESSA_INFOKONSTANTE_S~C~~first\n*~CTP_KESSA_INFOKONSTANTE_S~C~~second\n"},
       {"P1/tables/P1-r.qxt", "LOW~0~100\nHIGH~50~200\n"},
       {"P1/tables/P1-q-x.qxt", "GENERAL~*\nSPECIAL~a\n"}});
  ASSERT_TRUE(info.LoadProductData(data.path()).empty());
  CPO_QX* object = Object(4000141, "P1");
  // Two rows share the key C, and the earlier one, "first", is returned.
  EXPECT_EQ(info.CtpTableGetInfoValue(object, "CTP_KESSA_INFOKONSTANTE_S", "", "C", "", true), "first");
  // 75 lies in both LOW (0 to 100) and HIGH (50 to 200), and the earlier LOW wins. 150 lies only
  // in HIGH.
  EXPECT_EQ(info.BereichTableGetInfoValue(object, "-r", 75.0), "LOW");
  EXPECT_EQ(info.BereichTableGetInfoValue(object, "-r", 150.0), "HIGH");
  // GENERAL's "*" matches "a", and as the first row it wins over the exact SPECIAL row.
  EXPECT_EQ(info.QueryTableGetInfoValue(object, "-q-x", false, true, 0, "a"), "GENERAL");
}

TEST_F(LoadTest, ReloadingReplacesTheDataAndAMissingFolderIsReported) {
  ASSERT_TRUE(info.LoadProductData(KessaDataFolder()).empty());
  CPO_QX* object = Object(4000141, "KVT1");
  ASSERT_EQ(info.CtpTableGetInfoValue(object, "CTP_KESSA_INFOKONSTANTE_S", "", "PRODUKTSPARTE", "", true), "KVT");

  const std::string missing = KessaDataFolder() + "-missing";
  // A missing folder gives one error and also drops the data loaded before it. The same lookup
  // then falls back to its default "", and no table is left.
  EXPECT_EQ(info.LoadProductData(missing), std::vector<std::string>{missing + ": data folder not found"});
  EXPECT_EQ(info.CtpTableGetInfoValue(object, "CTP_KESSA_INFOKONSTANTE_S", "", "PRODUKTSPARTE", "", true), "");
  EXPECT_TRUE(info.Tables().empty());
}

TEST_F(LoadTest, DuplicateTableNamesAreReported) {
  const TempDataFolder data("qx-tables-duplicate", {{"_global/tables/P1-x.qxt", "a\n"}, {"P1/tables/P1-x.qxt", "b\n"}});
  const std::vector<std::string> errors = info.LoadProductData(data.path());
  ASSERT_EQ(errors.size(), 1u);
  // The second file with the same table name is reported with both paths and not loaded. The
  // _global copy, read first, keeps its cell "a".
  EXPECT_EQ(errors[0], data.file("P1/tables/P1-x.qxt") + ": table P1-x is already loaded from " +
                           data.file("_global/tables/P1-x.qxt"));
  EXPECT_EQ(info.ProgTableGet("P1", "kessa", "-x")->GetString(0, 0, ""), "a");
}

}  // namespace
