// The BLONT top unit: the hinge side in effect, the optional crown end with its offsets and outline, the model number
// by the model tag, the complete article number, and the drop: align table, hanging element, onto an add-on piece,
// default drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BlontAddonScene.h"
#include "qx/core/CGraphicObject.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Articles by what the program's table rows give them: the model tag (T-DUVA ...), the crown end (K1 with, K0
// without), the article tag "FRONT" (F1 finds an article, F2 none).
const BlontRows kRows = {
    {"-ctp",
     "T-DUVA~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~DUVA\n"
     "T-HALD~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~HALD\n"
     "T-KORPUS~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS\n"
     "T-DROMA~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~DROMA\n"
     "T-KF~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT\n"
     "T-OTHER~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~NEU\n"
     "F1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~FRONT\n"
     "F2~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~FRONT\n"
     "K1~CTP_KESSA_INFOKONSTANTE_L~KRANZABSCHLUSS_OPTONAL~~1\n"
     "K1~CTP_KESSA_INFOKONSTANTE_S~KRANZABSCHLUSS_OPTONAL_BG_SUFFIX~K1~_B\n"
     "K1~CTP_KESSA_INFOKONSTANTE_D~KRANZABSCHLUSS_OPTONAL_DY_OFFSET~~10\n"
     "K1~CTP_KESSA_INFOKONSTANTE_D~KRANZABSCHLUSS_OPTONAL_DZ_OFFSET~~25\n"
     "K0~CTP_KESSA_INFOKONSTANTE_L~KRANZABSCHLUSS_OPTONAL~~0\n"},
    {"-q-modellnr", "MH~weiss~hgweiss~matt\nMR~weiss~hgweiss~chrom\nMDF~weiss~hgweiss\nMD2~weiss~weiss\nMK~weiss\n"},
    {"-q-artnr", "FA1~F1~hgweiss\n"},
    {"-align", "A1~12~100~-50~0~0\n"},
};

class BlontTopUnit : public BlontAddonScene {
 protected:
  BlontTopUnit() : BlontAddonScene(kRows) {}

  // An 800 x 500 x 400 top unit of the article, at x = 5000 unless a position is given.
  CPO_QX* Unit(const std::string& article, QxPoint pos = {5000, 0, 0}) {
    return Place("unit", TYPEID_BLONT_SCHRANK_AUFSATZ, article, {800, 500, 400}, pos);
  }

  // Reads the unit's print polyline; the expectations list its low and high corners.
  static std::vector<QxPoint> Outline(CPO_QX* unit) {
    std::vector<QxPoint> points;
    for (const auto& vertex : static_cast<CPO_MASTERPO*>(unit)->GetPrintPolyline().Vertices()) {
      points.push_back(vertex.point);
    }
    return points;
  }
};

// Without a hinge side nothing is written. Align mode 0 copies the side into the in-effect and
// saved attributes and calls one hinge change. A positive mode only puts the side into effect, and
// a negative mode writes nothing.
TEST_F(BlontTopUnit, TheHingeSideInEffectFollowsTheAlignMode) {
  const struct {
    const char* name;
    const char* hinge;  // "" for none
    long alignMode;
    const char* inEffect;  // "" for not written
    bool hingeChange;
    const char* saved;
  } cases[] = {
      {"no hinge side", "", 0, "", false, ""},
      {"align mode 0 saves the side and changes the hinge", "R", 0, "R", true, "R"},
      {"a positive align mode takes the chosen side", "L", 3, "L", false, ""},
      {"a negative align mode writes nothing", "L", -1, "", false, ""},
  };
  std::vector<CPO_QX*> units;
  double x = 0.0;
  for (const auto& c : cases) {
    // All units stand 2000 apart (x += 2000 gives 2000, 4000, ...), and the one Pass evaluates
    // them together.
    CPO_QX* unit = Place(c.name, TYPEID_BLONT_SCHRANK_AUFSATZ, "X1", {800, 500, 400}, {x += 2000.0, 0, 0});
    if (*c.hinge != '\0') unit->AddString(ATTR_HINGE_SIDE, c.hinge, true);
    unit->AddLong(ATTR_ALIGN_MODE, c.alignMode, true);
    units.push_back(unit);
  }
  Pass();
  // These are the hinge changes recorded during that pass; each unit's GUID must appear once or
  // not at all.
  const std::vector<std::string> changed = CallsNamed("FrontAnschlagWechselEinzelFront");
  for (std::size_t i = 0; i < units.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(units[i]->ExistsStringLocal(ATTR_HINGE_SIDE_IN_EFFECT), *c.inEffect != '\0');
    EXPECT_EQ(units[i]->GetStringLocal(ATTR_HINGE_SIDE_IN_EFFECT, ""), c.inEffect);
    EXPECT_EQ(std::count(changed.begin(), changed.end(), units[i]->GetGUID()), c.hingeChange ? 1 : 0);
    EXPECT_EQ(units[i]->GetStringLocal(ATTR_HINGE_SIDE_SAVED, ""), c.saved);
  }
}

TEST_F(BlontTopUnit, TheCrownEndGrowsTheOutlineAndKeepsItsOffsets) {
  // K1's rows switch the crown end on with suffix _B and offsets of 10 in y and 25 in z; K0's row
  // switches it off.
  CPO_QX* with = Unit("K1");
  CPO_QX* without = Place("plain", TYPEID_BLONT_SCHRANK_AUFSATZ, "K0", {800, 500, 400}, {7000, 0, 0});
  // Preset values that the unit without a crown must keep: without a crown neither is overwritten.
  without->AddDouble(ATTR_DOUBLE_10561, 7.0, true);
  without->AddDouble(ATTR_DOUBLE_10562, 8.0, true);
  Pass();

  const CPO_QX* crown = KessaChild(with, "1453.235345");
  ASSERT_NE(crown, nullptr);
  EXPECT_EQ(crown->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "KRANZABSCHLUSS_B");
  EXPECT_EQ(crown->GetDim(), (QxPoint{800, 500, 400}));
  EXPECT_EQ(with->GetDoubleLocal(ATTR_DOUBLE_10561, 0.0), 10.0);
  EXPECT_EQ(with->GetDoubleLocal(ATTR_DOUBLE_10562, 0.0), 25.0);
  // The crown grows the outline by 10 below y = 0 and by 25 in height (400 + 25 = 425).
  EXPECT_EQ(Outline(with), (std::vector<QxPoint>{{0, -10, 0}, {800, 500, 425}}));

  EXPECT_EQ(KessaChild(without, "1453.235345"), nullptr);
  EXPECT_EQ(without->GetDoubleLocal(ATTR_DOUBLE_10561, 0.0), 7.0);
  EXPECT_EQ(without->GetDoubleLocal(ATTR_DOUBLE_10562, 0.0), 8.0);
  EXPECT_EQ(Outline(without), (std::vector<QxPoint>{{0, 0, 0}, {800, 500, 400}}));
}

// The model tag picks the query: DUVA gives MD2, or MDF with the front key. NEU yields an empty
// model part. The FRONT article tag replaces the article with the -q-artnr row (F1 gives FA1) or
// keeps it when no row matches (F2).
TEST_F(BlontTopUnit, TheModelTagChoosesTheModelQuery) {
  const struct {
    const char* article;
    bool frontKey;
    const char* complete;
  } cases[] = {
      {"T-DUVA", false, "MD2.T-DUVA"},  // the carcass finish twice
      {"T-DUVA", true, "MDF.T-DUVA"},
      {"T-HALD", false, "MH.T-HALD"},
      {"T-KORPUS", false, "MK.T-KORPUS"},
      {"T-DROMA", false, "MR.T-DROMA"},
      {"T-KF", false, "MDF.T-KF"},
      {"T-OTHER", false, ".T-OTHER"},
      {"F1", false, ".FA1"},
      {"F2", false, ".F2"},  // "-q-artnr" finds nothing: the article number itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.article) + (c.frontKey ? " with the front key" : ""));
    CPO_QX* unit = Unit(c.article);
    if (c.frontKey) unit->AddKey(kBlontFront);
    Pass();
    EXPECT_EQ(unit->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    // These three values are the same for every model tag.
    EXPECT_EQ(unit->GetDoubleLocal(ATTR_DOUBLE_10710, 0.0), 176.0);
    EXPECT_EQ(unit->F_GS(FN_KESSA_FRONTOBERFLAECHE_S, "", 0, false, false), "hg");
    EXPECT_EQ(unit->F_GS(FN_KESSA_GRIFFMATERIAL_S, "", 0, false, false), "chrom");
    // The body graphic keeps the article even where the complete number uses FA1.
    EXPECT_EQ(KessaChild(unit, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.article);
    // Every case reuses the default position, so the unit is deleted before the next one is
    // placed.
    scene.mc().DeleteObject(unit);
  }
}

// A1's align row places the unit at (100, -50, 0) from the hit. 0407 tries the hanging element
// before the add-on placement and ends at (100, 100, 700). On a 1000 x 600 x 700 add-on piece the
// 800 x 500 unit gets x = (1000 - 800) / 2 = 100, y = 600 - 500 = 100 and z = 700. Any other hit
// falls to the default drop, which leaves the unit where it was, 5000 beyond the hit.
TEST_F(BlontTopUnit, TheDropTriesAlignTableHangingElementAddonPieceThenTheDefault) {
  const struct {
    const char* name;
    const char* article;
    long hitType;  // 0: no hit
    QxPoint pos;
    std::vector<std::string> tried;  // after the align table
  } cases[] = {
      {"an align-table row places it", "A1", TYPEID_BEIMOEBEL_GLUV_SCHRANK, {100, -50, 0}, {}},
      {"0407 tries the hanging element before the add-on piece",
       "0407",
       TYPEID_BEIMOEBEL_GLUV_SCHRANK,
       {100, 100, 700},
       {"SetAlignByDropHaengeelement"}},
      {"an add-on piece sets it centred on its top, flush with its back",
       "X1",
       TYPEID_BEIMOEBEL_TIRN,
       {100, 100, 700},
       {}},
      {"any other hit gets the default drop",
       "X1",
       TYPEID_BLONT_BEIMOEBEL_SCHRANK,
       {5000, 0, 0},
       {"SetAlignByDrop_Masterpo"}},
  };
  double x = 0.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Hit objects stand 10000 apart, and each unit stands 5000 beyond its hit.
    x += 10000.0;
    CPO_QX* hit =
        scene.PlaceNamed(std::string("hit ") + c.name, c.hitType, "kessa", nullptr, {1000, 600, 700}, {x, 0, 0});
    CPO_QX* unit = Place(c.name, TYPEID_BLONT_SCHRANK_AUFSATZ, c.article, {800, 500, 400}, {x + 5000, 0, 0});
    // Clears the calls made while placing, so that only the drop's fallbacks are counted.
    scene.recorder().Reset();
    // The drop succeeds in every case.
    EXPECT_TRUE(KessaDrop(unit, hit, 0, {100, 50, 0}));
    EXPECT_EQ(unit->GetP1w(), (QxPoint{x + c.pos.x, c.pos.y, c.pos.z}));
    std::vector<std::string> tried;
    for (const auto& call : scene.recorder().Calls()) {
      // Only the two fallback calls are compared; align-table and add-on placement record neither.
      if (call.name == "SetAlignByDropHaengeelement" || call.name == "SetAlignByDrop_Masterpo") {
        tried.push_back(call.name);
      }
    }
    EXPECT_EQ(tried, c.tried);
  }
}

}  // namespace
