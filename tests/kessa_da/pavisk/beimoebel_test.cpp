// The PAVISK add-on piece (floor test and foot, heights, numbers by search type, price check, texture origins), its
// foot and handle, and the niche and shelf (marker without model number, right version, stacking data and drop).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PaviskScene.h"
#include "qx/core/CPO_QX.h"

namespace {

constexpr long kFootKey = 4100605;

const PaviskRows kRows = {
    {"PV",
     {{"-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_KORPUS~~600\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_FRONT~~601\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_GRIFF~~604\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_FUSS~~605\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_REGAL~~606\n"
       "*~CTP_KESSA_PAVISK_FUSSHOEHE_DZ_D~metall~~100\n"
       "*~CTP_KESSA_PAVISK_FUSSHOEHE_DZ_D~ohne~~0\n"
       "BMF~CTP_KESSA_INFOKONSTANTE_L~BEIMOEBEL_GESAMTAUSWERTUNG_L~~1\n"},
      {"-ausfuehrungen", "600~4100600\n601~4100601\n604~4100604\n605~4100605\n606~4100606\n"},
      {"-q-modellnr",
       "MV~BEIMOEBEL~weiss~eiche~~\nMG~BEIMOEBEL~weiss~eiche~chrom~metall\n"
       "MG~BEIMOEBEL~weiss~eiche~chrom~ohne\nRM~BEIMOEBEL_SONSTIGES~buche\n"},
      {"-q-artnr", "AV~BM1~eiche~~\nAG~BMF~eiche~chrom~metall\nAF~BMF~eiche~~\n"},
      {"-artikel", "MV.AV~9900~~~\nMG.AG~9900.01~~~\n"}}},
};

class PaviskAddon : public PaviskScene {
 protected:
  PaviskAddon() : PaviskScene(kRows) {}

  CPO_QX* Piece(double z, const std::string& article = "BM1", CPO_QX* parent = nullptr) {
    CPO_QX* piece = scene.PlaceNamed("p" + std::to_string(++placed), TYPEID_PAVISK_BEIMOEBEL, "kessa", parent,
                                     {800, 400, 1}, {3000.0 * placed, 0, z});
    piece->AddString(ATTR_PROGRAM_CODE, "PV", true);
    piece->AddString(ATTR_MANUFACTURER, "kessa", true);
    piece->AddString(ATTR_ARTICLE_NO, article, true);
    piece->AddDouble(ATTR_DIM_Z_MAX, 700, true);
    piece->AddString(4100600, "weiss", true);
    piece->AddString(4100601, "eiche", true);
    piece->AddString(4100604, "chrom", true);
    piece->AddString(kFootKey, "metall", true);
    return piece;
  }

  int placed = 0;
};

TEST_F(PaviskAddon, APieceOffTheFloorHoldsNoFootLocallyAndLosesItsFoot) {
  const struct {
    double z;
    const char* localFoot;
    bool foot;
    double heightAfterSecondPass;
  } cases[] = {{0.0, "metall", true, 800}, {0.0005, "metall", true, 800}, {0.002, "ohne", false, 700}};
  for (const auto& c : cases) {
    CPO_QX* piece = Piece(c.z);
    Evaluate(piece);
    EXPECT_EQ(piece->GetStringLocal(kFootKey, "<none>"), c.localFoot) << c.z;
    EXPECT_EQ(KessaChild(piece, "1564.0") != nullptr, c.foot) << c.z;
    EXPECT_DOUBLE_EQ(piece->GetDimZ(), 800) << "the first pass sizes by the foot read before the floor test " << c.z;
    Evaluate(piece);
    EXPECT_EQ(KessaChild(piece, "1564.0") != nullptr, c.foot) << c.z;
    EXPECT_DOUBLE_EQ(piece->GetDimZ(), c.heightAfterSecondPass) << c.z;
    const CPO_QX* body = KessaChild(piece, "10.0");
    ASSERT_NE(body, nullptr);
    EXPECT_DOUBLE_EQ(body->GetPos().z, c.heightAfterSecondPass - 700) << c.z;
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "BM1");
  }
}

TEST_F(PaviskAddon, BackOnTheFloorTheChosenFootAppliesAgain) {
  CPO_QX* room = scene.PlaceNamed("room", CLASS_PLAIN_VOLUME, "_global", nullptr, {9000, 9000, 3000});
  room->AddString(kFootKey, "metall", true);
  CPO_QX* piece = Piece(0.0, "BM1", room);
  piece->AddString(kFootKey, "ohne", true);
  Evaluate(piece);
  EXPECT_EQ(piece->GetStringLocal(kFootKey, "<none>"), "<none>");
  const CPO_QX* foot = KessaChild(piece, "1564.0");
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(piece->GetDimZ(), 700) << "sized by the foot read before the floor test";
  Evaluate(piece);
  EXPECT_EQ(piece->GetDimZ(), 800);
  EXPECT_EQ(foot->GetDimZ(), 100);
}

TEST_F(PaviskAddon, TheFullEvaluationFlagAddsHandleAndFootToBothQueriesAndThePriceDecidesRedBox9) {
  const struct {
    const char* article;
    const char* complete;
    bool redBox;
  } cases[] = {{"BM1", "MV.AV", false}, {"BMF", "MG.AG", true}};
  for (const auto& c : cases) {
    CPO_QX* piece = Piece(0.0, c.article);
    Evaluate(piece);
    EXPECT_EQ(piece->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete) << c.article;
    EXPECT_EQ(std::count(piece->RedBoxes().begin(), piece->RedBoxes().end(), "9"), c.redBox ? 1 : 0) << c.article;
  }
}

}  // namespace
