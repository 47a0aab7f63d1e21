// The GRELIND add-on panel: its numbers only without search tags, the lighting the program lists for its article, and
// the panel-holder surcharge that an add-on bed of the panel's program makes unnecessary.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

namespace {

// Programs: GP1 without search tags, GP2 with a model tag, GP3 with both tags. Finish property 710 (the panel) is held
// under the key 4800710.
KessaTables PanelTables(const std::string& tags) {
  // Finish 710 is active. The article PL lists lighting article L1 and panel-holder article H1.
  // The model table gives "PM" for a panel with finish "eiche", and `tags` adds the search-tag
  // rows that differ between the programs.
  return {
      {"-ctp", KessaActiveFinishRows({{"BEIMOEBEL_PANEEL", 710}}) + tags +
                   "*~CTP_KESSA_INFOKONSTANTE_S~BEIMOEBEL_PANEEL_BELEUCHTUNG~PL~L1\n"
                   "*~CTP_KESSA_INFOKONSTANTE_S~PANEELHALTER_ARTNR~PL~H1\n"},
      {"-ausfuehrungen", "710~4800710\n"},
      {"-q-modellnr", "PM~eiche~PANEEL\n"},
  };
}

// Builds one folder per program, with each table named program plus suffix, for example GP2 gets
// "GP2-ctp" and "GP2-ausfuehrungen".
std::map<std::string, KessaTables> PanelData() {
  std::map<std::string, KessaTables> folders;
  const std::map<std::string, std::string> tags = {
      {"GP1", ""},
      {"GP2", "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~PANEEL\n"},
      {"GP3", "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~PANEEL\n*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~PANEEL\n"},
  };
  for (const auto& [program, rows] : tags) {
    for (const auto& [suffix, text] : PanelTables(rows)) folders[program][program + suffix] = text;
  }
  return folders;
}

class AddonGrelindPanel : public ::testing::Test {
 protected:
  AddonGrelindPanel() : data(PanelData()) { RegisterKessaLibrary(scene.mc()); }

  // Each panel is 1600 x 30 x 500 with finish "eiche" under 4800710, the value the model table
  // matches to get "PM".
  CPO_QX* Panel(const std::string& id, const std::string& program, const std::string& article, double x) {
    CPO_QX* panel = scene.PlaceNamed(id, TYPEID_GRELIND_BEIMOEBEL_PANEEL, "kessa", nullptr, {1600, 30, 500}, {x, 0, 0});
    panel->AddString(ATTR_PROGRAM_CODE, program, true);
    panel->AddString(ATTR_ARTICLE_NO, article, true);
    panel->AddString(4800710, "eiche", true);
    return panel;
  }
  void Pass() { scene.mc().Evaluate(); }

  QxTestScene scene;
  KessaTestData data;
};

// A model tag empties the model number and an article tag empties the article number. GP1 gives
// "PM.P1", GP2 ".P1" and GP3 "." while the body child "10.0" keeps the graphic name P1.
TEST_F(AddonGrelindPanel, ASearchTagLeavesItsNumberEmpty) {
  const struct {
    const char* program;
    const char* complete;
  } cases[] = {{"GP1", "PM.P1"}, {"GP2", ".P1"}, {"GP3", "."}};
  std::vector<CPO_QX*> panels;
  double x = 0.0;
  // x grows before each use, so the panels stand at 3000, 6000 and 9000, farther apart than their
  // 1600 width.
  for (const auto& c : cases) panels.push_back(Panel(c.program, c.program, "P1", x += 3000.0));
  Pass();
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SCOPED_TRACE(cases[i].program);
    EXPECT_EQ(panels[i]->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), cases[i].complete);
    EXPECT_EQ(panels[i]->GetLongLocal(ATTR_LONG_10740, -1), 0);
    EXPECT_EQ(KessaChild(panels[i], "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "P1");
  }
}

// For the listed article PL the lighting is offered as a key with its polygons. Only after
// ATTR_4001207 is chosen does it add the part "PANEEL_BELEUCHTUNG_" plus type code and the
// surcharge "PM.L1". The article P1 lists no lighting, so even a chosen value brings nothing.
TEST_F(AddonGrelindPanel, ListedLightingOffersItsPolygonAndOrdersOnlyWhenChosen) {
  CPO_QX* offered = Panel("offered", "GP1", "PL", 0);
  CPO_QX* chosen = Panel("chosen", "GP1", "PL", 3000);
  chosen->AddLong(ATTR_4001207, 1, true);
  chosen->AddString(ATTR_TYPE_CODE_1, "W", true);
  CPO_QX* unlisted = Panel("unlisted", "GP1", "P1", 6000);
  unlisted->AddLong(ATTR_4001207, 1, true);
  Pass();

  // Counts the recorded polygons whose key is the attribute number written as a string.
  const auto lightingPolygons = [](const CPO_QX* panel) {
    const auto& polygons = panel->RecordedPolygons();
    return std::count_if(polygons.begin(), polygons.end(),
                         [](const QxRecordedPolygon& p) { return p.key == std::to_string(ATTR_4001207); });
  };
  EXPECT_TRUE(offered->IfIsKey(ATTR_4001207));
  EXPECT_GT(lightingPolygons(offered), 0);
  EXPECT_EQ(KessaChild(offered, "34563.3566"), nullptr);
  EXPECT_EQ(KessaChild(offered, "74346.345676"), nullptr);

  const CPO_QX* part = KessaChild(chosen, "34563.3566");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "PANEEL_BELEUCHTUNG_W");
  const CPO_QX* surcharge = KessaChild(chosen, "74346.345676");
  ASSERT_NE(surcharge, nullptr);
  EXPECT_EQ(surcharge->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "PM.L1");
  EXPECT_EQ(surcharge->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);

  EXPECT_FALSE(unlisted->IfIsKey(ATTR_4001207));
  EXPECT_EQ(lightingPolygons(unlisted), 0);
  EXPECT_EQ(KessaChild(unlisted, "34563.3566"), nullptr);
}

// The holder H1 is ordered until a bed of the panel's own program exists. A bed of GP2 leaves it;
// the bed at x 5000 does not touch the panel that spans x 0 to 1600.
TEST_F(AddonGrelindPanel, AnAddonBedOfThePanelsProgramBringsTheHolder) {
  CPO_QX* panel = Panel("panel", "GP1", "PL", 0);
  // The child is looked up anew on each call, since a pass can remove it.
  const auto holder = [panel] { return KessaChild(panel, "743456.3436376"); };
  Pass();
  ASSERT_NE(holder(), nullptr);
  EXPECT_EQ(holder()->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "H1");
  EXPECT_EQ(holder()->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);

  CPO_QX* bed = scene.PlaceNamed("bed", TYPEID_BEIMOEBEL_BETT, "kessa", nullptr, {1000, 2000, 400}, {5000, 0, 0});
  bed->AddString(ATTR_PROGRAM_CODE, "GP2", true);
  Pass();
  EXPECT_NE(holder(), nullptr) << "a bed of another program";

  bed->AddString(ATTR_PROGRAM_CODE, "GP1", true);
  Pass();
  EXPECT_EQ(holder(), nullptr) << "a bed of the panel's program";
}

// With the host returning no surcharge, the number is still "PM.PL" and the lighting part is still
// made, and no diagnostic is recorded.
TEST_F(AddonGrelindPanel, SurchargesTheHostDoesNotGiveAreSkipped) {
  CPO_QX* panel = Panel("panel", "GP1", "PL", 0);
  panel->AddLong(ATTR_4001207, 1, true);
  scene.faults().SurchargeReturnsNone(true);
  Pass();
  EXPECT_EQ(panel->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "PM.PL");
  EXPECT_NE(KessaChild(panel, "34563.3566"), nullptr);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

}  // namespace
