// The sliding-door wardrobe's evaluation: surcharge-shelf code, room height and over-height note, outline widths
// with marker "34", the "31BX" front offset, the front-picture check, the row strips at a row placement and the
// dropping of an earlier run's rear-strip requests.
#include <gtest/gtest.h>

#include <string>

#include "KessaKvtScene.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Default wardrobe extent: 2000 wide in x, 650 deep in y and 2200 high in z. The outline checks
// below compare corners against these numbers.
constexpr QxPoint kSize{2000, 650, 2200};

class SchweberRun : public KessaKvtTest {
 protected:
  // Each call gets a new id ("w0", "w1", ...) and sits a further 5000 along x. Wardrobes of the
  // default 2000 width therefore leave a gap between one another.
  CPO_QX* Wardrobe(QxPoint dim = kSize, const std::string& program = "KV9", const std::string& article = "") {
    const std::string id = "w" + std::to_string(next_);
    // The post-increment runs after the x position is taken, so the id and the position share one
    // index.
    return Place(id, TYPEID_SCHWEBER, dim, {5000.0 * next_++, 0, 0}, article, program);
  }
  // Returns the vertices of the print polyline. The tests expect exactly two: the minimum corner,
  // then the maximum corner.
  static const std::vector<QxPolylineVertex>& Outline(CPO_QX* w) {
    return static_cast<CPO_MASTERPO*>(w)->GetPrintPolyline().Vertices();
  }
  // Placement counter. Because Wardrobe() has already advanced it, the property children named
  // with it below carry the index one above their wardrobe's.
  int next_ = 0;
};

TEST_F(SchweberRun, SurchargeShelfCode) {
  const struct {
    // A code of 0 stands for a deleted attribute: the lookup's default 0 comes back.
    long target, actual, code;  // code 0: deleted
  } cases[] = {{3, 2, 101}, {5, 2, 102}, {2, 2, 0}, {1, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + "/" + std::to_string(c.actual));
    CPO_QX* w = Wardrobe();
    // The code is seeded with 7, so a 0 afterwards shows the run removed a value rather than never
    // writing one.
    w->AddLong(ATTR_SHELF_SURCHARGE_CODE, 7, true);
    w->F_SL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, c.target);
    w->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, c.actual);
    Run(w);
    EXPECT_EQ(w->GetLongLocal(ATTR_SHELF_SURCHARGE_CODE, 0), c.code);
    EXPECT_EQ(PartName(w, "5.18"), "Seitenblende");
    // The default -1 makes a 0.0 result prove that the run wrote the value.
    EXPECT_DOUBLE_EQ(w->GetDoubleLocal(ATTR_DOUBLE_10647, -1), 0.0);
  }
}

TEST_F(SchweberRun, RoomHeightAndOverHeightNote) {
  // With room height 2400, a height of 2300 passes and 2301 gets the red box. With room height 0
  // there is no red box at all. The note follows the height alone: it appears for 2800, 2301 and
  // 2300.5 but not for 2300.
  const struct {
    double room, height;
    bool redBox;
    bool note;
  } cases[] = {
      {0, 2800, false, true},
      {2400, 2300, false, false},
      {2400, 2301, true, true},
      {0, 2300.5, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.room) + " " + std::to_string(c.height));
    // The room height lives on the scene root, so each case overwrites it for the next wardrobe.
    scene.root()->AddDouble(ATTR_SCENE_DOUBLE_M10020, c.room, true);
    CPO_QX* w = Wardrobe({2000, 650, c.height});
    Run(w);
    EXPECT_EQ(HasRedBox(w, "raumhoeheToleranz"), c.redBox);
    const std::vector<std::string> note{"***Ueberhoehe beachten***"};
    EXPECT_EQ(w->AdditionalTexts(), c.note ? note : std::vector<std::string>{});
  }
}

TEST_F(SchweberRun, OutlineWidthsAndMarker34) {
  const struct {
    bool surround, fascia;
    double widening;
    const char* marker;
  } cases[] = {{true, false, 57, ""}, {true, true, 101, "34"}, {false, true, 44, ""}, {false, false, 0, ""}};
  for (const auto& c : cases) {
    CPO_QX* w = Wardrobe();
    // The children are placed under w and take their extent from kSize. Their string attribute is
    // set on the returned child.
    if (c.surround)
      Place("pp" + std::to_string(next_), TYPEID_EIGENSCH_PASSEPARTOUT, kSize, {}, "", "KV9", w)
          ->AddString(ATTR_STRING_4001005, "PP", true);
    if (c.fascia)
      Place("sb" + std::to_string(next_), TYPEID_EIGENSCH_SEITENBLENDE, kSize, {}, "", "KV9", w)
          ->AddString(ATTR_STRING_4001005, "SB", true);
    Run(w);
    ASSERT_EQ(Outline(w).size(), 2u);
    // The widening moves the minimum x down and the maximum x up. For both children that gives
    // -101 and 2101.
    EXPECT_TRUE(CQxMath3D::Equal(Outline(w)[0].point, QxPoint{-c.widening, 0, 0}, 1e-9));
    EXPECT_TRUE(CQxMath3D::Equal(Outline(w)[1].point, QxPoint{2000 + c.widening, 650, 2200}, 1e-9));
    EXPECT_EQ(KvtMarker(w, "1234.124"), c.marker);
    // The surround offset feature is present exactly when a surround child was placed.
    EXPECT_EQ(w->FeatureExistsFeatureLocal(FN_KESSA_PP_OFFSET_BEL_DY_D), c.surround);
  }
}

TEST_F(SchweberRun, Program31bxDoorsStandInFront) {
  // Both wardrobes are evaluated under identical conditions, so the differences come from the
  // program code alone.
  CPO_QX* bx = Wardrobe(kSize, "31BX");
  CPO_QX* other = Wardrobe(kSize, "KV9");
  Run(bx);
  Run(other);
  EXPECT_FALSE(bx->IfIsKey(kKvtKey511));
  EXPECT_TRUE(other->IfIsKey(kKvtKey511));
  // Under "31BX" the front offset 99 is stored, and the outline's minimum corner moves to y = -99.
  // Other programs keep kKvtKey511 and have no offset.
  EXPECT_DOUBLE_EQ(bx->GetDoubleLocal(ATTR_DOUBLE_10561, 0), 99.0);
  EXPECT_FALSE(other->ExistsDoubleLocal(ATTR_DOUBLE_10561));
  EXPECT_TRUE(CQxMath3D::Equal(Outline(bx)[0].point, QxPoint{0, -99, 0}, 1e-9));
  EXPECT_TRUE(CQxMath3D::Equal(Outline(other)[0].point, QxPoint{0, 0, 0}, 1e-9));
}

TEST_F(SchweberRun, FrontPictureMustBeOffered) {
  const struct {
    const char* code3;
    const char* picture;
    bool redBox;
  } cases[] = {{"F1", "holz", false}, {"F2", "holz", true}, {"F2", "glas", false}};
  for (const auto& c : cases) {
    CPO_QX* w = Wardrobe();
    w->AddString(ATTR_TYPE_CODE_3, c.code3, true);
    w->AddString(kKvtMaterialKey, c.picture, true);
    Run(w);
    EXPECT_EQ(HasRedBox(w, "frontbildnichtmoeglich"), c.redBox) << c.code3 << " " << c.picture;
  }
}

TEST_F(SchweberRun, HuziCrownSurround) {
  // Under HUZI with surround "PP_1", part 10.2 is named "ST_" plus the surround value. The maximum
  // corner grows by 25 in x and 40 in z (2000 to 2025, 2200 to 2240), and child 101.74567 carries
  // article HM1.PPS.
  CPO_QX* w = Wardrobe(kSize, "HUZI");
  w->AddString(kKvtSurroundKey, "PP_1", true);
  w->AddString(kKvtCarcassKey, "weiss", true);
  w->AddString(kKvtFrontKey, "weiss", true);
  Run(w);
  EXPECT_EQ(PartName(w, "10.2"), "ST_PP_1");
  EXPECT_TRUE(CQxMath3D::Equal(Outline(w)[1].point, QxPoint{2025, 650, 2240}, 1e-9));
  EXPECT_EQ(KessaChild(w, "101.74567")->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "HM1.PPS");
}

// Only a row placement ("K") makes strips; its rear strips stand 16 mm in front. Requests of an earlier placement are
// dropped at each run.
TEST_F(SchweberRun, RowStripsAndStaleRequests) {
  // "K1" is passed in the article position of Place, which is what makes this a row placement.
  CPO_QX* row = Place("row", TYPEID_SCHWEBER, kSize, {0, 0, 0}, "K1");
  // This neighbour's left-hand edge ends at x = 0, so it touches the row. Its type code C3
  // reappears at the end of the right rear strip's name.
  Place("left", TYPEID_SCHWEBER, kSize, {-2000, 0, 0})->AddString(ATTR_TYPE_CODE_3, "C3", true);
  Run(row);
  EXPECT_EQ(PartName(row, "5.3"), "Distanzleiste_L");
  EXPECT_EQ(PartName(row, "5.5"), "DistanzleisteRueck_R_C3");
  EXPECT_TRUE(CQxMath3D::Equal(KessaChild(row, "5.5")->GetPos(), QxPoint{0, -16, 0}, 1e-9));

  // The stale wardrobe stands alone at x = 10000 and has no row article. The pre-set requests
  // stand for leftovers of an earlier placement.
  CPO_QX* stale = Place("stale", TYPEID_SCHWEBER, kSize, {10000, 0, 0});
  stale->AddString(ATTR_REAR_STRIP_L_REQUEST, "DistanzleisteRueck_L", true);
  stale->AddString(ATTR_REAR_STRIP_R_REQUEST, "DistanzleisteRueck_R_C3", true);
  Place("beside", TYPEID_SCHWEBER, kSize, {-2000, 5000, 0});
  Run(stale);
  EXPECT_FALSE(stale->ExistsStringLocal(ATTR_REAR_STRIP_L_REQUEST));
  EXPECT_FALSE(stale->ExistsStringLocal(ATTR_REAR_STRIP_R_REQUEST));
  // KessaChild yields nullptr for a part that does not exist.
  EXPECT_EQ(KessaChild(stale, "5.3"), nullptr) << "no strips outside a row placement";
}

}  // namespace
