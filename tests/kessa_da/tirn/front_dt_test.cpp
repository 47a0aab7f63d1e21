// The TIRN hinged door's other-colour surcharge: each wood door type compares the door's finish 511 with the
// wardrobe's, each high-gloss type finish 513; any other door type orders none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// The keys that the ausfuehrungen row maps finishes 511 and 513 to. Each wardrobe and each door
// carries both, with different values.
constexpr long kWood = 5100511;
constexpr long kGloss = 5100513;

TEST(TirnDoorOtherColour, EachDoorTypeComparesItsOwnFinishWithTheWardrobes) {
  const struct {
    const char* type;
    const char* otherFinish;  // "" when the door orders no surcharge
  } cases[] = {
      {"Holz", "buche"},
      {"Holz_Spiegel", "buche"},
      {"K_Holz_Spiegel", "buche"},
      {"HG", "grau"},
      {"HG_Spiegel", "grau"},
      {"K_HG_Spiegel", "grau"},
      {"K_Holz", ""},
      {"hg", ""},
  };
  // One bgap row per case gives article T<i> its door type under key 4001167. Case 0, for example,
  // gives "T0~4001167~Holz".
  std::string types;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    types += "T" + std::to_string(i) + "~4001167~" + cases[i].type + "\n";
  }
  KessaTestData data({{"TRN1",
                       {{"TRN1-ausfuehrungen", "511~5100511\n513~5100513\n"},
                        {"TRN1-ctp", "*~CTP_KESSA_FRONT_AUFPREIS_ANDERE_FARBE_S~GLOBAL~~AF1\n"},
                        {"TRN1-bgap", types}}}});
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  QxTestScene scene;
  RegisterKessaLibrary(scene.mc());
  std::vector<CPO_QX*> doors;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    CPO_QX* wardrobe = scene.Place(TYPEID_TIRN_ANBAU_DREHER, "kessa", nullptr, {500, 600, 2200},
                                   {3000.0 * static_cast<double>(i), 0, 0});
    wardrobe->AddString(ATTR_PROGRAM_CODE, "TRN1", true);
    wardrobe->AddString(kWood, "eiche", true);
    wardrobe->AddString(kGloss, "weiss", true);
    CPO_QX* door = scene.Place(TYPEID_TIRN_FRONT_DT, "kessa", wardrobe, {500, 20, 2100}, {0, 0, 50});
    door->AddString(ATTR_ARTICLE_NO, "T" + std::to_string(i), true);
    door->AddString(kWood, "buche", true);
    door->AddString(kGloss, "grau", true);
    doors.push_back(door);
  }

  // A single evaluation of the whole scene runs every wardrobe and door.
  scene.mc().Evaluate();

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].type);
    // A surcharge is expected only where otherFinish is non-empty. It shows as the child "100.0"
    // with article ".AF1" from the ctp constant, and the deviating front id takes the door's value
    // of the compared finish. "K_Holz" and "hg" order none, so the type must match exactly,
    // including case.
    const bool surcharged = !std::string(cases[i].otherFinish).empty();
    EXPECT_EQ(KessaChildArticle(doors[i], "100.0"), surcharged ? ".AF1" : "none");
    EXPECT_EQ(doors[i]->F_GS(FN_KESSA_ABW_FRONT_ID_S, "-", 0, false, false), surcharged ? cases[i].otherFinish : "-");
  }
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

}  // namespace
