// The drop of the BLONT cabinet and sliding-door wardrobe beside each other: after the host's master placement, the
// spacing-strip shift by drop side, form type and door count, measured from where the master placement alone puts the
// object; no shift when the program switches the placement off, and none when the master placement declines.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// The drop-side codes handed to KessaDrop; side 0 means no side and never shifts.
constexpr long kLeft = 4;
constexpr long kRight = 8;

// "BL": strip placement on, 19 wide, also for any form type; "BC": on, but only between the two kinds; "BO": off.
// Wardrobe "S2" has two doors, "S3" three.
constexpr char kStripOn[] =
    "*~CTP_KESSA_INFOKONSTANTE_D~PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN_DX~~19\n"
    "*~CTP_KESSA_INFOKONSTANTE_L~SCHWEBETUERSCHRANK_ANZAHL_TUEREN~S2~2\n"
    "*~CTP_KESSA_INFOKONSTANTE_L~SCHWEBETUERSCHRANK_ANZAHL_TUEREN~S3~3\n";

// BL turns placement on and adds the rule that shifts a wardrobe even without a hit, as the corner
// case without hit shows. BC turns placement on without that rule, so a wardrobe beside a plain
// cabinet with form type 2 stays put. BO turns placement off. All three use strip width 19.
const std::map<std::string, KessaTables> kData = {
    {"BL",
     {{"BL-ctp", std::string(kStripOn) + "*~CTP_KESSA_INFOKONSTANTE_L~PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN~~1\n" +
                     "*~CTP_KESSA_INFOKONSTANTE_L~PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN_ECKSCHRANK_IMMER~~1\n"}}},
    {"BC",
     {{"BC-ctp", std::string(kStripOn) + "*~CTP_KESSA_INFOKONSTANTE_L~PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN~~1\n"}}},
    {"BO",
     {{"BO-ctp", std::string(kStripOn) + "*~CTP_KESSA_INFOKONSTANTE_L~PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN~~0\n"}}},
};

class BlontDrop : public ::testing::Test {
 protected:
  BlontDrop() { RegisterKessaLibrary(scene.mc()); }

  // The form type is written only when non-empty, so "" leaves QX_CFT absent rather than empty.
  CPO_QX* Master(long type, const std::string& program, const std::string& article, const std::string& formType,
                 QxPoint pos) {
    CPO_QX* master = scene.Place(type, "kessa", nullptr, {1000, 600, 2200}, pos);
    master->AddString(ATTR_PROGRAM_CODE, program, true);
    master->AddString(ATTR_ARTICLE_NO, article, true);
    if (!formType.empty()) master->F_SS(QX_CFT, formType);
    return master;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

// The shift is measured against a second master placement replayed from the same start. Its x is
// the strip width 19, signed by side. Its y depends on the kinds, side and door count: for a
// cabinet dropped right of a two-door wardrobe it is -48, and right of a three-door one -16. A
// drop beside the same kind never shifts.
TEST_F(BlontDrop, ShiftsBesideTheOtherKindByTheTableOfItsSide) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    const char* what;
    long dropped;
    const char* program;
    const char* article;
    const char* formType;
    long hit;  // 0: the drop hit nothing
    const char* hitArticle;
    const char* hitFormType;
    long side;
    QxPoint shift;
  } cases[] = {
      {"cabinet right of two doors",
       TYPEID_BLONT_SCHRANK,
       "BL",
       "K1",
       "",
       TYPEID_BLONT_SCHWEBER,
       "S2",
       "",
       kRight,
       {19, -48, 0}},
      {"cabinet right of three doors",
       TYPEID_BLONT_SCHRANK,
       "BL",
       "K1",
       "",
       TYPEID_BLONT_SCHWEBER,
       "S3",
       "",
       kRight,
       {19, -16, 0}},
      {"cabinet with form type right",
       TYPEID_BLONT_SCHRANK,
       "BL",
       "K1",
       "1",
       TYPEID_BLONT_SCHWEBER,
       "S2",
       "",
       kRight,
       {19, -48, 0}},
      {"cabinet left of two doors",
       TYPEID_BLONT_SCHRANK,
       "BL",
       "K1",
       "",
       TYPEID_BLONT_SCHWEBER,
       "S2",
       "",
       kLeft,
       {-19, -16, 0}},
      {"cabinet with form type left",
       TYPEID_BLONT_SCHRANK,
       "BL",
       "K1",
       "0",
       TYPEID_BLONT_SCHWEBER,
       "S2",
       "",
       kLeft,
       {-16, 22, 0}},
      {"cabinet beside a cabinet",
       TYPEID_BLONT_SCHRANK,
       "BL",
       "K1",
       "1",
       TYPEID_BLONT_SCHRANK,
       "K1",
       "1",
       kRight,
       {0, 0, 0}},
      {"cabinet without hit", TYPEID_BLONT_SCHRANK, "BL", "K1", "1", 0, "", "", kLeft, {0, 0, 0}},
      {"wardrobe two doors left",
       TYPEID_BLONT_SCHWEBER,
       "BL",
       "S2",
       "",
       TYPEID_BLONT_SCHRANK,
       "K1",
       "",
       kLeft,
       {-19, 48, 0}},
      {"wardrobe three doors left",
       TYPEID_BLONT_SCHWEBER,
       "BL",
       "S3",
       "",
       TYPEID_BLONT_SCHRANK,
       "K1",
       "",
       kLeft,
       {-19, 16, 0}},
      {"wardrobe two doors right",
       TYPEID_BLONT_SCHWEBER,
       "BL",
       "S2",
       "",
       TYPEID_BLONT_SCHRANK,
       "K1",
       "",
       kRight,
       {19, 16, 0}},
      {"wardrobe beside a wardrobe",
       TYPEID_BLONT_SCHWEBER,
       "BL",
       "S2",
       "",
       TYPEID_BLONT_SCHWEBER,
       "S2",
       "",
       kLeft,
       {0, 0, 0}},
      {"wardrobe right of a corner",
       TYPEID_BLONT_SCHWEBER,
       "BL",
       "S2",
       "",
       TYPEID_SCHRANK,
       "",
       "2",
       kRight,
       {19, 16, 0}},
      {"wardrobe corner without hit", TYPEID_BLONT_SCHWEBER, "BL", "S2", "1", 0, "", "", kLeft, {-19, 48, 0}},
      {"corner rule not asked for", TYPEID_BLONT_SCHWEBER, "BC", "S2", "", TYPEID_SCHRANK, "", "2", kRight, {0, 0, 0}},
      {"between kinds without the corner rule",
       TYPEID_BLONT_SCHWEBER,
       "BC",
       "S2",
       "",
       TYPEID_BLONT_SCHRANK,
       "K1",
       "",
       kRight,
       {19, 16, 0}},
      {"placement off", TYPEID_BLONT_SCHRANK, "BO", "K1", "", TYPEID_BLONT_SCHWEBER, "S2", "", kRight, {0, 0, 0}},
      {"no side", TYPEID_BLONT_SCHRANK, "BL", "K1", "", TYPEID_BLONT_SCHWEBER, "S2", "", 0, {0, 0, 0}},
  };
  // Each case is placed 10000 further along x, so earlier objects never meet the next drop.
  double placed = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    placed += 10000;
    CPO_QX* hit = c.hit == 0 ? nullptr : Master(c.hit, "BL", c.hitArticle, c.hitFormType, {placed, 0, 0});
    CPO_QX* dropped = Master(c.dropped, c.program, c.article, c.formType, {placed + 300, 5000, 0});
    // The matrix is captured before KessaDrop moves the object. Replaying the master placement
    // from it gives the position the host alone would choose, and the difference from that
    // position is the strip shift.
    double matrix[4][4];
    dropped->GetWorldMatrix().CopyTo(matrix);

    ASSERT_TRUE(KessaDrop(dropped, hit, c.side, {}));
    const QxPoint shifted = dropped->GetPos();
    ASSERT_TRUE(CJtAlignAndDrop::SetAlignByDrop_Masterpo(dropped, 0, matrix));
    const QxPoint placedByHost = dropped->GetPos();

    EXPECT_DOUBLE_EQ(shifted.x - placedByHost.x, c.shift.x);
    EXPECT_DOUBLE_EQ(shifted.y - placedByHost.y, c.shift.y);
    // Only x and y may shift; the height must stay where the master placement puts it.
    EXPECT_DOUBLE_EQ(shifted.z, placedByHost.z);
  }
}

// With the host's master placement declined, KessaDrop answers false for both kinds and leaves the
// dropped object where it was placed.
TEST_F(BlontDrop, DeclinedMasterPlacementAnswersFalseAndShiftsNothing) {
  QxHostAnswers::Get().Set("SetAlignByDrop_Masterpo", false);
  for (const long type : {TYPEID_BLONT_SCHRANK, TYPEID_BLONT_SCHWEBER}) {
    CPO_QX* hit =
        Master(type == TYPEID_BLONT_SCHRANK ? TYPEID_BLONT_SCHWEBER : TYPEID_BLONT_SCHRANK, "BL", "S2", "", {0, 0, 0});
    CPO_QX* dropped = Master(type, "BL", "S2", "1", {300, 5000, 0});
    EXPECT_FALSE(KessaDrop(dropped, hit, kRight, {})) << type;
    EXPECT_EQ(dropped->GetPos(), (QxPoint{300, 5000, 0})) << type;
    // Both objects are deleted so the second kind's drop finds only its own hit.
    scene.mc().DeleteObject(hit);
    scene.mc().DeleteObject(dropped);
  }
}

}  // namespace
