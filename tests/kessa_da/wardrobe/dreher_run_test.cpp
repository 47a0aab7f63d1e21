// The hinged-door wardrobe's evaluation: finish checks and handle material, the corner placement beside sliding-door
// wardrobes, the row strips and the rear-strip relay along a row, the outline box with frame surround, side fascia
// and crown frame surround, and the end of the run where the host gives no part.
#include <gtest/gtest.h>

#include <string>

#include "KessaKvtScene.h"
#include "qx/core/CQxMath3D.h"
#include "qx/diag/QxFaults.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Each wardrobe is 1000 wide, so x steps of 1000 stand wardrobes side by side with no gap, and
// steps of 5000 keep them apart.
constexpr QxPoint kSize{1000, 600, 2200};

class DreherRun : public KessaKvtTest {
 protected:
  // Without further arguments this places a hinged-door wardrobe of KV9 with no article, at x on
  // the row's line y 0.
  CPO_QX* Wardrobe(const std::string& id, double x, const std::string& article = "", const std::string& program = "KV9",
                   long type = TYPEID_DREHER) {
    return Place(id, type, kSize, {x, 0, 0}, article, program);
  }
};

// 1a_teilmassiv with handle g1 raises the red box. 2a_dekor with griff_korpus marks 38 only on
// carcass "eiche". A handle of griff_korpus takes the carcass finish as handle material, and
// "fango" becomes "griff_fango" through the GRIFF_KORPUSFARBE_UMLEITUNG row. Any other handle is
// used as it stands.
TEST_F(DreherRun, FinishChecksAndHandleMaterial) {
  const struct {
    const char* material;
    const char* handle;
    const char* carcass;
    const char* redBox;  // "" none
    const char* marker;  // "" none
    const char* handleMaterial;
  } cases[] = {
      {"1a_teilmassiv", "g1", "weiss", "teilmassivdrehtuer", "", "g1"},
      {"2a_dekor", "griff_korpus", "eiche", "", "38", "eiche"},
      {"2a_dekor", "griff_korpus", "weiss", "", "", "weiss"},
      {"2a_dekor", "griff_korpus", "seidengrau", "", "", "seidengrau"},
      {"2a_dekor", "griff_korpus", "fango", "", "", "griff_fango"},
      {"2a_dekor", "griff_korpus", "schwarz", "", "", "schwarz"},
      {"1b_dekor", "griff_korpus", "eiche", "", "", "eiche"},
      {"2a_dekor", "g1", "eiche", "", "", "g1"},
  };
  // x advances 5000 per case, so no wardrobe has a neighbour from an earlier case.
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.material) + " " + c.handle + " " + c.carcass);
    CPO_QX* w = Wardrobe("w" + std::to_string(static_cast<int>(x)), x);
    x += 5000;
    w->AddString(kKvtMaterialKey, c.material, true);
    w->AddString(kKvtHandleKey, c.handle, true);
    w->AddString(kKvtCarcassKey, c.carcass, true);
    Run(w);
    EXPECT_EQ(HasRedBox(w, "teilmassivdrehtuer"), std::string(c.redBox) == "teilmassivdrehtuer");
    EXPECT_EQ(KvtMarker(w, "999999.93"), c.marker);
    EXPECT_EQ(w->F_GS(FN_KESSA_GRIFFMATERIAL_S, ""), c.handleMaterial);
    // After the run, all three finish keys are expected to be set on the wardrobe.
    for (long key : {kKvtCarcassKey, kKvtMaterialKey, kKvtHandleKey}) EXPECT_TRUE(w->IfIsKey(key));
  }
}

// The corner wardrobe has article E1, which places it as a corner, and a neighbour on its left at
// the given gap. Only a sliding-door neighbour sets FN_KESSA_SCHWEBERANECK_L and the panel 5.0.
// Marker 23 appears only in KV9 at a gap of 20; HUZI at 20 and KV9 at 26 give no marker.
TEST_F(DreherRun, CornerBesideSlidingDoorWardrobes) {
  const struct {
    const char* name;
    long neighbourType;
    double gap;
    const char* program;
    long cornerSliding;
    bool panel;
    const char* marker;
  } cases[] = {
      {"hinged-door neighbour only", TYPEID_DREHER, 20, "KV9", 0, false, ""},
      {"sliding-door neighbour at 20 mm", TYPEID_SCHWEBER, 20, "KV9", 1, true, "23"},
      {"sliding-door neighbour at 20 mm in HUZI", TYPEID_SCHWEBER, 20, "HUZI", 1, true, ""},
      {"sliding-door neighbour at 26 mm", TYPEID_SCHWEBER, 26, "KV9", 1, true, ""},
  };
  double y = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* corner =
        Place("corner" + std::to_string(static_cast<int>(y)), TYPEID_DREHER, kSize, {0, y, 0}, "E1", c.program);
    CPO_QX* left = Place("left" + std::to_string(static_cast<int>(y)), c.neighbourType, kSize, {-kSize.x - c.gap, y, 0},
                         "", c.program);
    // y advances 5000 per case, so each corner sees only its own neighbour.
    y += 5000;
    Run(corner);
    EXPECT_EQ(corner->F_GL(FN_KESSA_SCHWEBERANECK_L, -1), c.cornerSliding);
    EXPECT_EQ(PartName(corner, "5.0"), c.panel ? "Eckschrank_Blende_L" : "");
    EXPECT_EQ(PartName(corner, "5.1"), "");
    EXPECT_EQ(KvtMarker(corner, "999999.93"), c.marker);
    EXPECT_EQ(PartName(corner, "5.18"), "") << "a corner wardrobe has no side panel";
    (void)left;
  }
}

TEST_F(DreherRun, SlidingDoorWardrobesOnBothSides) {
  // The row is sliding | hinged | sliding. Both sides get distance strips 5.3 and 5.4, but no rear
  // strip and no request in either direction. The side panel 5.18 and the filler position are
  // expected as well.
  CPO_QX* left = Wardrobe("s1", -1000, "", "KV9", TYPEID_SCHWEBER);
  CPO_QX* w = Wardrobe("w", 0);
  Wardrobe("s2", 1000, "", "KV9", TYPEID_SCHWEBER);
  left->AddString(ATTR_TYPE_CODE_3, "C3", true);
  w->AddString(kKvtCarcassKey, "weiss", true);
  w->AddString(kKvtFrontKey, "weiss", true);
  Run(w);
  EXPECT_EQ(PartName(w, "5.3"), "Distanzleiste_L");
  EXPECT_EQ(PartName(w, "5.4"), "Distanzleiste_R");
  for (const char* rear : {"5.5", "5.6", "5.7", "5.8"}) EXPECT_EQ(KessaChild(w, rear), nullptr) << rear;
  EXPECT_FALSE(w->ExistsStringLocal(ATTR_REAR_STRIP_L_REQUEST));
  EXPECT_FALSE(w->ExistsStringLocal(ATTR_REAR_STRIP_R_REQUEST));
  EXPECT_EQ(PartName(w, "5.18"), "Seitenblende");
  const CPO_QX* filler = KessaChild(w, "107.12132");
  ASSERT_NE(filler, nullptr);
  // PL22 matches the PASSLEISTE row for 2200, the wardrobe height.
  EXPECT_EQ(filler->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "M7.PL22");
  EXPECT_EQ(filler->GetLongLocalTemp(ATTR_POS_KIND, -1), 1);
}

// A sliding-door wardrobe on only one side draws a single rear strip. It is 5.5 with the right
// graphic carrying the neighbour's type code 3, C3, or 5.6 with the left graphic.
TEST_F(DreherRun, RearStripOfASlidingDoorWardrobeOnOneSide) {
  const struct {
    const char* name;
    bool slidingLeft;
    const char* strip;
    const char* graphic;
  } cases[] = {
      {"sliding on the left, nothing on the right", true, "5.5", "DistanzleisteRueck_R_C3"},
      {"sliding on the right, nothing on the left", false, "5.6", "DistanzleisteRueck_L"},
  };
  double y = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string tag = std::to_string(static_cast<int>(y));
    CPO_QX* w = Place("w" + tag, TYPEID_DREHER, kSize, {0, y, 0});
    CPO_QX* s = Place("s" + tag, TYPEID_SCHWEBER, kSize, {c.slidingLeft ? -1000.0 : 1000.0, y, 0});
    s->AddString(ATTR_TYPE_CODE_3, "C3", true);
    y += 5000;
    Run(w);
    EXPECT_EQ(PartName(w, c.strip), c.graphic);
  }
}

// "S | W | D": the middle wardrobe asks for the right rear strip, the hinged-door wardrobe at the row's end draws it.
// In a longer row each wardrobe in between hands the request on.
TEST_F(DreherRun, RearStripRequestTravelsToTheRowEnd) {
  CPO_QX* sliding = Wardrobe("s", -1000, "", "KV9", TYPEID_SCHWEBER);
  sliding->AddString(ATTR_TYPE_CODE_3, "C3", true);
  CPO_QX* a = Wardrobe("a", 0);
  CPO_QX* b = Wardrobe("b", 1000);
  CPO_QX* c = Wardrobe("c", 2000);
  // The runs go left to right, the direction in which the right request travels. a and b only
  // record the request, and the row-end wardrobe c draws it as 5.8.
  for (CPO_QX* w : {a, b, c}) Run(w);
  EXPECT_EQ(a->GetStringLocal(ATTR_REAR_STRIP_R_REQUEST, ""), "DistanzleisteRueck_R_C3");
  EXPECT_EQ(KessaChild(a, "5.5"), nullptr);
  EXPECT_EQ(b->GetStringLocal(ATTR_REAR_STRIP_R_REQUEST, ""), "DistanzleisteRueck_R_C3");
  EXPECT_EQ(KessaChild(b, "5.8"), nullptr);
  EXPECT_EQ(PartName(c, "5.8"), "DistanzleisteRueck_R_C3");

  // The left request: "D | W | S" makes the wardrobe ask, the row's left end draws the request's strip.
  CPO_QX* end = Wardrobe("e", 10000);
  CPO_QX* middle = Wardrobe("m", 11000);
  Wardrobe("r", 12000, "", "KV9", TYPEID_SCHWEBER);
  // For the left request, the middle wardrobe runs before the left end e, so its request exists
  // when e draws it as 5.7.
  Run(middle);
  Run(end);
  EXPECT_EQ(middle->GetStringLocal(ATTR_REAR_STRIP_L_REQUEST, ""), "DistanzleisteRueck_L");
  EXPECT_EQ(PartName(end, "5.7"), "DistanzleisteRueck_L");
}

TEST_F(DreherRun, OutlineBoxWithSurroundFasciaAndCrownSurround) {
  CPO_QX* w = Wardrobe("w", 0, "", "HUZI");
  w->AddString(kKvtSurroundKey, "PP_1", true);
  w->AddString(kKvtCarcassKey, "weiss", true);
  w->AddString(kKvtFrontKey, "weiss", true);
  Place("pp", TYPEID_EIGENSCH_PASSEPARTOUT, kSize, {}, "", "HUZI", w)->AddString(ATTR_STRING_4001005, "PP", true);
  Place("sb", TYPEID_EIGENSCH_SEITENBLENDE, kSize, {}, "", "HUZI", w)->AddString(ATTR_STRING_4001005, "SB", true);
  Run(w);
  const auto& vertices = static_cast<CPO_MASTERPO*>(w)->GetPrintPolyline().Vertices();
  ASSERT_EQ(vertices.size(), 2u);
  // 27.5 + 19 for surround and fascia, 20 for the crown surround; the carcass front offset 4 in front.
  EXPECT_TRUE(CQxMath3D::Equal(vertices[0].point, QxPoint{-66.5, -4, 0}, 1e-9));
  // The height 2230 is 2200 plus the DT crown surround height of 30, and the x extent 1066.5
  // mirrors -66.5 on the far side of the 1000-wide carcass.
  EXPECT_TRUE(CQxMath3D::Equal(vertices[1].point, QxPoint{1066.5, 600, 2230}, 1e-9));
  EXPECT_EQ(PartName(w, "10.2"), "DT_PP_1");
  const CPO_QX* surround = KessaChild(w, "10.2");
  // The surround overhangs by 20 on each side (1000 + 2 x 20 = 1040), sits 10 forward from the DT
  // projection row, and rises 30 above the carcass.
  EXPECT_TRUE(CQxMath3D::Equal(surround->GetPos(), QxPoint{-20, -10, 0}, 1e-9));
  EXPECT_TRUE(CQxMath3D::Equal(surround->GetDim(), QxPoint{1040, 600, 2230}, 1e-9));
  EXPECT_DOUBLE_EQ(w->F_GD(FN_KESSA_PP_OFFSET_BEL_DY_D, 0.0), -10.0);
  EXPECT_DOUBLE_EQ(w->F_GD(FN_KESSA_PP_OFFSET_BEL_DZ_D, 0.0), 30.0);
  EXPECT_EQ(KessaChild(w, "101.74567")->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "HM1.PPA");

  // Without a surcharge article: "keinArtikel", no surround and no position.
  CPO_QX* tall = Place("tall", TYPEID_DREHER, {1000, 600, 3200}, {5000, 0, 0}, "", "HUZI");
  tall->AddString(kKvtSurroundKey, "PP_1", true);
  Run(tall);
  EXPECT_TRUE(HasRedBox(tall, "keinArtikel"));
  EXPECT_EQ(KessaChild(tall, "10.2"), nullptr);
  EXPECT_EQ(KessaChild(tall, "101.74567"), nullptr);
}

TEST_F(DreherRun, ARefusedPartEndsTheRun) {
  CPO_QX* w = Wardrobe("w", 0);
  w->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "Q4");
  CPO_QX* child = PlaceHostPart(w);
  // While the host refuses the side-panel child, the run ends early: no part 10.0, the host part
  // is never run, and no print polyline is drawn.
  QxFaults::Get().RefuseChild(w, CHILD_SIDE_PANEL.main, CHILD_SIDE_PANEL.sub);
  Run(w);
  EXPECT_EQ(KessaChild(w, "10.0"), nullptr);
  EXPECT_EQ(child->RunCounterGetCount(), 0);
  EXPECT_TRUE(static_cast<CPO_MASTERPO*>(w)->GetPrintPolyline().Vertices().empty());

  // Once the refusal is cleared, the same wardrobe draws part 10.0 under its construction type Q4
  // and runs the host part exactly once.
  QxFaults::Get().Reset();
  Run(w);
  EXPECT_EQ(PartName(w, "10.0"), "Q4");
  EXPECT_EQ(child->RunCounterGetCount(), 1);
}

}  // namespace
