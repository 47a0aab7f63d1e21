// The chest of drawers: complete article number and the "9" marker.
#include <string>

#include "KessaWardrobeScene.h"

namespace {

using KessaChest = KessaWardrobeTest;

// Each case sets the front style in attribute 4200501: "glatt" gives model KM20, "leisten" KM21
// with marker "9", "Leisten" KM22, and "sprossen" no model but marker "9"; article "SK9" gives no
// article part and also marker "9".
TEST_F(KessaChest, FrontStylesNotMadeForChestsAndMissingPartsMark9) {
  const struct {
    std::string front;
    std::string article;
    std::string complete;
    std::string marker;
  } cases[] = {
      {"glatt", "SK3", "KM20.K3", ""},   {"leisten", "SK3", "KM21.K3", "9"},
      {"Leisten", "SK3", "KM22.K3", ""},  // the match is exact
      {"glatt", "SK9", "KM20.", "9"},    {"sprossen", "SK3", ".K3", "9"},
  };
  for (const auto& c : cases) {
    CPO_QX* chest = Place("c", TYPEID_SK_KOMMODE, {800, 500, 900}, {}, c.article);
    chest->AddString(4200501, c.front, true);
    Run(chest);
    EXPECT_EQ(chest->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete) << c.front << " " << c.article;
    EXPECT_EQ(WardrobeMarker(chest, "1272.128"), c.marker) << c.front << " " << c.article;
    EXPECT_EQ(WardrobeBody(chest, "10.0"), c.article);
    // The offset and string checked here and on the next line have the same expected values in
    // every case.
    EXPECT_EQ(chest->GetDoubleLocal(ATTR_OFFSET_10757, 0.0), -65.0);
    EXPECT_EQ(chest->GetStringLocal(ATTR_STRING_21211, ""), "B");
    // Deleting the chest lets the next case place a new "c" at the origin alone.
    scene.mc().DeleteObject(chest);
  }
}

// Refusing part 1272.128 stops the run after the complete article number is written but before the
// offset 10756.
TEST_F(KessaChest, ARefusedMarkerEndsTheRun) {
  CPO_QX* chest = Place("c", TYPEID_SK_KOMMODE, {800, 500, 900}, {}, "SK9");
  scene.faults().RefuseChild(chest, 1272, 128);
  Run(chest);
  EXPECT_EQ(chest->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "KM20.");
  EXPECT_FALSE(chest->ExistsDoubleLocal(ATTR_OFFSET_10756));
}

}  // namespace
