// The components of the cross-line bed: the headboard's body and article line; the plinth drawer's possible kinds
// by the bed's article, its body and article by the selection, the bed's special-length surcharge and the flip pick.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ComponentScene.h"

namespace {

// The tables give the headboard an article row "KT1" under search parameter "KOPF" and two
// surcharge sizes for the name Kopfteil_Hoch only: DZ 1200 and DY 90. A matching name has these
// replace the article line's Z and Y, while X stays at the headboard's own 1800.
TEST_F(ComponentTest, HeadboardBodyAndLineSizes) {
  const KessaTestData tables(ComponentData({{"GCMP-artikelnummern", "KT1~4000272~KOPF~*~*~*~*~*~*\n"},
                                            {"GCMP-bgap", "4000272~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~KOPF\n"},
                                            {"GCMP-ctp",
                                             "*~CTP_KESSA_INFOKONSTANTE_D~KOPFTEIL_AUFPREIS_DZ~Kopfteil_Hoch~1200\n"
                                             "*~CTP_KESSA_INFOKONSTANTE_D~KOPFTEIL_AUFPREIS_DY~Kopfteil_Hoch~90\n"}}));
  // Each case names the headboard, says whether a body is expected and gives the article line's
  // sizes. Only "Kopfteil_Hoch" expects {1800, 90, 1200}. Both spellings of the OHNE name expect
  // no body, so that check is expected to ignore letter case.
  const struct {
    const char* name;
    bool body;
    QxPoint lineSize;
  } cases[] = {
      {"Kopfteil_Hoch", true, {1800, 90, 1200}},
      {"Kopfteil_Flach", true, {1800, 100, 1000}},  // no surcharge sizes: its own
      {"Kopfteil_OHNE", false, {1800, 100, 1000}},
      {"kopfteil_ohne", false, {1800, 100, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds a fresh bed and deletes it at its end, so children left by one case cannot
    // satisfy another case's lookups.
    CPO_QX* bed = PlaceMaster(TYPEID_PO_GLOBAL_BETT, {1800, 2000, 900});
    CPO_QX* headboard = PlaceComponent(TYPEID_JT_GLOBAL_BETT_KOPFTEIL, bed, {1800, 100, 1000});
    headboard->AddString(ATTR_STRING_14099, c.name, true);
    Pass();
    // With no body expected, the name must be empty and the "1.0" child must be absent altogether,
    // not merely unnamed.
    EXPECT_EQ(BodyName(headboard, "1.0"), c.body ? c.name : "");
    EXPECT_EQ(KessaChild(headboard, "1.0") != nullptr, c.body);
    // The "100.1" article line is required in every case, including those without a body, and it
    // must carry a non-empty article number.
    const CPO_QX* line = KessaChild(headboard, "100.1");
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "");
    // The sizes are read with a default of -1, so a missing temp value fails the check instead of
    // matching zero.
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), c.lineSize.x);
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1), c.lineSize.y);
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1), c.lineSize.z);
    scene.mc().DeleteObject(bed);
  }
}

// Bed "A1" allows a two-sided drawer, "A2" a one-sided one without surcharge, "A9" none; the bed finish "eiche" has
// the special-length surcharge "SL9".
std::map<std::string, KessaTables> DrawerData() {
  // Finish property 714 maps to 4300714. Articles "SKL" and "SKE" both sit under 4000275 and are
  // found by the search values "SK_L_1" and "L". The ctp rows give the drawer kinds for beds "A1"
  // and "A2" and the surcharge "SL9" for finish "eiche".
  return ComponentData({{"GCMP-ausfuehrungen", "714~4300714\n"},
                        {"GCMP-artikelnummern", "SKL~4000275~SK_L_1~*~*~*~*~*~*\nSKE~4000275~L~*~*~*~*~*~*\n"},
                        {"GCMP-ctp",
                         "*~CTP_KESSA_INFOKONSTANTE_S~A1~BETTSCHUBKASTEN_ZWEISEITIG~ja\n"
                         "*~CTP_KESSA_INFOKONSTANTE_S~A2~BETTSCHUBKASTEN_EINSEITIG~OHNEAUFPREIS\n"
                         "*~CTP_KESSA_INFOKONSTANTE_S~BETT_SONDERLAENGE_DY_AUFPREIS~eiche~SL9\n"}});
}

// The tables live in the fixture, so they stay loaded for the whole test. The last placed bed is
// kept in `bed` so checks can compare its GUID and delete it.
class DrawerTest : public ComponentTest {
 protected:
  DrawerTest() : tables(DrawerData()) {}

  // A bed of the article with the drawer below it, named and selected as given. The bed's complete article number
  // (".A1": no model number in this program) is its own.
  CPO_QX* PlaceDrawer(const std::string& bedArticle, const std::string& name, const std::string& selection) {
    // Every bed is 1800 x 2000 x 900 and has finish "eiche" on property 714, so the "SL9" row
    // applies whenever the drawer produces a surcharge at all.
    bed = PlaceMaster(TYPEID_PO_GLOBAL_BETT, {1800, 2000, 900});
    bed->AddString(ATTR_ARTICLE_NO, bedArticle, true);
    bed->AddString(kComponentFinishBase + AUSF_PROP_714, "eiche", true);
    CPO_QX* drawer = PlaceComponent(TYPEID_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN, bed, {1600, 500, 150});
    drawer->AddString(ATTR_STRING_14099, name, true);
    // An empty selection leaves the attribute unset instead of storing an empty string; the
    // "nothing selected" case relies on this.
    if (!selection.empty()) drawer->AddString(ATTR_STRING_4001005, selection, true);
    return drawer;
  }

  // Collects the second argument of each recorded AddPickLevel call whose first argument is the
  // object's GUID. std::stol throws if that argument is not numeric. Repeats collapse in the set,
  // so callers learn which levels were added but not how often.
  std::set<long> PickLevels(const CPO_QX* object) {
    std::set<long> levels;
    for (const auto& call : scene.recorder().CallsNamed("AddPickLevel"))
      if (call.args.at(0) == object->GetGUID()) levels.insert(std::stol(call.args.at(1)));
    return levels;
  }

  KessaTestData tables;
  CPO_QX* bed = nullptr;
};

TEST_F(DrawerTest, BedArticleDecidesTheDrawerSelectionNamesItAndTheRowMaySuppressTheSurcharge) {
  // "A1" allows a two-sided drawer and expects KEY_4001227. "A2" expects KEY_4001226, and its
  // OHNEAUFPREIS row drops the surcharge. Selection "R" has no article row, yet "SL9" is still
  // added. An empty selection keeps the key but yields no body, line or surcharge. "A9" has no
  // row, so no key at all.
  const struct {
    const char* bedArticle;
    const char* name;
    const char* selection;
    std::set<long> keys;  // of 4001226 and 4001227
    const char* body;     // "" for none
    const char* article;
    const char* surcharge;
  } cases[] = {
      {"A1", "SK", "L_1", {KEY_4001227}, "SK_L_1", "SKL", "SL9"},
      {"A2", "", "L", {KEY_4001226}, "L", "SKE", ""},       // "OHNEAUFPREIS"
      {"A1", "SK", "R", {KEY_4001227}, "SK_R", "", "SL9"},  // no article for the name: surcharge all the same
      {"A1", "SK", "", {KEY_4001227}, "", "", ""},          // nothing selected
      {"A9", "SK", "L_1", {}, "", "", ""},                  // no drawer for this bed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bedArticle) + " " + c.selection);
    // The recorder is reset so PickLevels sees only the calls made for this case.
    scene.recorder().Reset();
    CPO_QX* drawer = PlaceDrawer(c.bedArticle, c.name, c.selection);
    Pass();
    std::set<long> keys;
    for (long key : {KEY_4001226, KEY_4001227})
      if (drawer->IfIsKey(key)) keys.insert(key);
    EXPECT_EQ(keys, c.keys);
    // The expected pick levels are the drawer's keys plus the drawer's own type id; with no key,
    // no level at all is expected.
    std::set<long> levels = c.keys;
    if (!c.keys.empty()) levels.insert(TYPEID_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN);
    EXPECT_EQ(PickLevels(drawer), levels);
    EXPECT_EQ(BodyName(drawer, "1.0"), c.body);
    EXPECT_EQ(PositionArticle(drawer, "100.1"), c.article);
    EXPECT_EQ(PositionArticle(drawer, "20241011.1048"), c.surcharge);
    // This long is expected to be 1 exactly when a body name is expected. For example, the
    // "A1"/"R" case expects body "SK_R" and therefore 1, even though it has no article line.
    EXPECT_EQ(drawer->GetLongLocal(ATTR_LONG_13270, 0), *c.body != '\0' ? 1 : 0);
    // The article line must point back to the bed's GUID and carry the drawer's width of 1600, not
    // the bed's 1800.
    if (const CPO_QX* line = KessaChild(drawer, "100.1")) {
      EXPECT_EQ(line->GetStringLocal(ATTR_REFERENCE_GUID, ""), bed->GetGUID());
      EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 1600.0);
    }
    // The surcharge line is expected to carry a width of 0.
    if (const CPO_QX* surcharge = KessaChild(drawer, "20241011.1048")) {
      EXPECT_EQ(surcharge->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0);
    }
    scene.mc().DeleteObject(bed);
  }
}

// Setting 4001156 to 1 twice must flip the suffix first to "_ALT" and then back to "". Each pass
// is also expected to reset the pick to 0, so the next AddLong is a new pick.
TEST_F(DrawerTest, PicksSwitchTheFlipSuffixAndAClearedSelectionTakesTheDrawerLinesAway) {
  CPO_QX* drawer = PlaceDrawer("A1", "SK", "L_1");
  Pass();
  EXPECT_TRUE(drawer->IfIsKey(ATTR_LONG_4001156));
  for (const char* suffix : {"_ALT", ""}) {
    drawer->AddLong(ATTR_LONG_4001156, 1, true);
    Pass();
    EXPECT_EQ(drawer->F_GS(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S, ""), suffix);
    EXPECT_EQ(drawer->GetLongLocal(ATTR_LONG_4001156, 0), 0) << "the pick is taken";
  }
  // The surcharge must exist before the selection is deleted; only then does its absence
  // afterwards show that clearing the selection removed it together with the body and the article
  // line.
  ASSERT_NE(KessaChild(drawer, "20241011.1048"), nullptr);
  drawer->DelString(ATTR_STRING_4001005);
  Pass();
  EXPECT_EQ(KessaChild(drawer, "1.0"), nullptr);
  EXPECT_EQ(KessaChild(drawer, "100.1"), nullptr);
  EXPECT_EQ(KessaChild(drawer, "20241011.1048"), nullptr);
}

}  // namespace
