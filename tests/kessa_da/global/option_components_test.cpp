// The optional components below a cross-line master: the cover plate, whose finish decides whether it is chosen and
// whether it replaces the top, and the lighting option, chosen through the attribute its pick key names. Each case
// follows the one before on the same component, so an option switched off shows that its lines go with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ComponentScene.h"

namespace {

// The same key that the bgap row for 4000280 gives as its pick key.
constexpr long kPickKey = 4002100;

std::map<std::string, KessaTables> OptionData() {
  // Finishes 701 and 721 map to their properties, and the ctp row turns finish nussbaum into the
  // suffix _NB for cover plates.
  return ComponentData({{"GCMP-ausfuehrungen", "701~4300701\n721~4300721\n"},
                        {"GCMP-artikelnummern",
                         "AP1~4000277~PLATTE~*~*~*~*~*~*\n"
                         "LB1~4000280~LICHT~*~*~*~*~*~*\n"
                         "LB2~4000280~LED_WARM~*~*~*~*~*~*\n"},
                        {"GCMP-bgap",
                         "4000277~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~PLATTE\n"
                         "4000280~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~LICHT\n"
                         "4000280~FN_KESSA_PICKPOLY_KEY_L~4002100\n"},
                        {"GCMP-ctp", "*~CTP_KESSA_INFOKONSTANTE_S~BEIMOEBEL_ABDECKPLATTE~nussbaum~_NB\n"}});
}

bool HasPickCuboid(const CPO_QX* object, long key) {
  const auto& polygons = object->RecordedPolygons();
  // True when any recorded polygon carries the key as decimal text.
  return std::any_of(polygons.begin(), polygons.end(),
                     [&](const QxRecordedPolygon& p) { return p.key == std::to_string(key); });
}

class OptionTest : public ComponentTest {
 protected:
  OptionTest() : tables(OptionData()) {}

  CPO_QX* PlaceOption(long type) {
    // A 1200 x 500 x 800 chest in nussbaum, with the 20-thick component on top of it at z 800.
    CPO_QX* chest = PlaceMaster(TYPEID_PO_GLOBAL_KOMMODE, {1200, 500, 800});
    chest->AddString(kComponentFinishBase + AUSF_PROP_701, "nussbaum", true);
    return PlaceComponent(type, chest, {1200, 500, 20}, {0, 0, 800});
  }

  KessaTestData tables;
};

TEST_F(OptionTest, CoverPlateFinishChoosesBodyLineAndSecondBody) {
  const struct {
    const char* finish;  // "" for none
    long on;             // -1 for absent
    long replacing;
    const char* body;  // "" for none
    const char* article;
    const char* second;
  } cases[] = {
      {"ABDECKUNG_AUFLIEGEND", 1, 0, "Platte_NB", "AP1", "PLATTE_NB"},
      {"ABDECKUNG_ERSETZEND", 1, 1, "", "AP1", "PLATTE_ERSETZEND_NB"},
      {"ABDECKUNG_OHNE", 0, 0, "Platte_NB", "", ""},
      {"ABDECKUNG_ERSETZEND", 1, 1, "", "AP1", "PLATTE_ERSETZEND_NB"},
      {"", -1, -1, "Platte_NB", "", ""},
  };
  // One plate serves all cases, so each pass starts from the state the previous case left.
  CPO_QX* plate = PlaceOption(TYPEID_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL);
  // The body base name; combined with the chest's nussbaum it becomes Platte_NB.
  plate->AddString(ATTR_STRING_14099, "Platte", true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.finish);
    // An empty finish deletes the attribute, which leaves on and replacing absent, read as -1.
    if (*c.finish == '\0') {
      plate->DelString(kComponentFinishBase + AUSF_PROP_721);
    } else {
      plate->AddString(kComponentFinishBase + AUSF_PROP_721, c.finish, true);
    }
    Pass();
    EXPECT_EQ(plate->GetLongLocal(ATTR_COVER_PLATE_ON, -1), c.on);
    EXPECT_EQ(plate->GetLongLocal(ATTR_COVER_PLATE_REPLACING, -1), c.replacing);
    // The replacing finish removes body 1.0 and uses PLATTE_ERSETZEND_NB as its second body.
    EXPECT_EQ(KessaChild(plate, "1.0") != nullptr, *c.body != '\0');
    EXPECT_EQ(BodyName(plate, "1.0"), c.body);
    EXPECT_EQ(PositionArticle(plate, "100.1"), c.article);
    EXPECT_EQ(BodyName(plate, "2.0"), c.second);
    // The key stays set even when the plate is off or its finish is gone.
    EXPECT_TRUE(plate->IfIsKey(ATTR_COVER_PLATE_ON));
    EXPECT_TRUE(HasPickCuboid(plate, ATTR_COVER_PLATE_ON));
    if (const CPO_QX* line = KessaChild(plate, "100.1")) {
      // The line takes the component's width of 1200 and its thickness of 20.
      EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 1200.0);
      EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1), 20.0);
    }
  }
}

TEST_F(OptionTest, LightingOptionOrdersTheChosenArticleWithoutDimensions) {
  const struct {
    const char* label;
    long chosen;         // the pick key's long, 0 for none
    const char* choice;  // the pick key's text, "" for none
    const char* article;
  } cases[] = {
      {"not chosen", 0, "", ""},
      {"picked", 1, "", "LB1"},
      {"named", 0, "LED_WARM", "LB2"},
      {"switched off", 0, "", ""},
  };
  // One option serves all cases, so switching it off after the named case shows that the LB2 line
  // goes with it.
  CPO_QX* option = PlaceOption(TYPEID_JT_GLOBAL_BELEUCHTUNGSOPTION);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The same key holds a long and, when given, a string; the string is deleted in the cases that
    // have no text.
    option->AddLong(kPickKey, c.chosen, true);
    if (*c.choice == '\0') {
      option->DelString(kPickKey);
    } else {
      option->AddString(kPickKey, c.choice, true);
    }
    Pass();
    EXPECT_TRUE(HasPickCuboid(option, kPickKey));
    EXPECT_EQ(PositionArticle(option, "100.1"), c.article);
    // Every chosen article shows the body LICHT, and no article means no second body.
    EXPECT_EQ(BodyName(option, "2.0"), *c.article != '\0' ? "LICHT" : "");
    EXPECT_EQ(KessaChild(option, "1.0"), nullptr);
    if (const CPO_QX* line = KessaChild(option, "100.1")) {
      // All three position dimensions stay at 0.
      for (long id : {ATTR_POS_DIM_X, ATTR_POS_DIM_Y, ATTR_POS_DIM_Z}) EXPECT_EQ(line->GetDoubleLocalTemp(id, -1), 0.0);
    }
  }
}

}  // namespace
