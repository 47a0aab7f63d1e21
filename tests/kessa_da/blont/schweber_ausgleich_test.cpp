// The BLONT sliding-door wardrobe's spacing strips: the rays beside it, the neighbours that get none, the right
// strip's name by the door count and the strip model without a price.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BlontCabinetScene.h"
#include "qx/core/CPO_QX.h"
#include "qx/diag/QxRecorder.h"

namespace {

// The door count row gives 3 for S2, the strip ray DX is 5, and the strip article AL1 is priced by
// the argument: 40 for SL and 0 for NP.
std::map<std::string, std::string> Program(const std::string& price) {
  return {{"-ctp",
           "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~FENNIK\n"
           "*~CTP_KESSA_INFOKONSTANTE_L~PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN~~1\n"
           "*~CTP_KESSA_INFOKONSTANTE_D~PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN_DX~~5\n"
           "*~CTP_KESSA_INFOKONSTANTE_L~SCHWEBETUERSCHRANK_ANZAHL_TUEREN~S2~3\n"},
          {"-aufpreise", "AL1~AUSGLEICHSLEISTE~0~3000~0~3000\n"},
          {"-q-modellnr", "MW~weiss~eiche~chrom\nMK~weiss\n"},
          {"-artikel", "MW.S2~100~~~\nMW.AL1~" + price + "~~~\n"}};
}

const BlontRows kRows = {{"SL", Program("40")}, {"NP", Program("0")}};

class BlontWardrobeStrips : public BlontCabinetScene {
 protected:
  BlontWardrobeStrips() : BlontCabinetScene(kRows) {}

  // Counts trace entries of LogJTFStamp2 with four arguments whose last is the price-not-found
  // text, trailing space included.
  std::size_t PriceTraces() {
    std::size_t n = 0;
    for (const auto& event : scene.recorder().Trace()) {
      if (event.name == "LogJTFStamp2" && event.args.size() == 4 && event.args[3] == "Preis nicht gefunden ") ++n;
    }
    return n;
  }

  // Advanced by 10000 per case so each 2000-wide wardrobe and its neighbours stand clear of
  // earlier cases.
  double x = 0.0;
};

TEST_F(BlontWardrobeStrips, ANeighbourWithinTheGapGetsAStripUnlessItIsOfTheSameKindOrExcluded) {
  const struct {
    const char* what;
    long neighbourType;
    double leftGap;   // < 0 for none
    double rightGap;  // < 0 for none
    bool left;
    bool right;
  } cases[] = {
      {"cabinet 5.5 to the left", TYPEID_BLONT_SCHRANK, 5.5, -1, true, false},
      {"cabinet 6.5 to the left: beyond the ray", TYPEID_BLONT_SCHRANK, 6.5, -1, false, false},
      {"cabinet 3 to the right", TYPEID_BLONT_SCHRANK, -1, 3, false, true},
      {"second wardrobe to the right", TYPEID_BLONT_SCHWEBER, -1, 3, false, false},
      {"MURVEN add-on cabinet to the right", TYPEID_BEIMOEBEL_MURVEN_SCHRANK, -1, 3, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    x += 10000.0;
    CPO_QX* wardrobe = Wardrobe("w" + std::to_string(static_cast<long>(x)), "SL", {2000, 650, 2200}, {x, 0, 0});
    if (c.leftGap >= 0) scene.Place(c.neighbourType, "kessa", nullptr, {500, 650, 2200}, {x - c.leftGap - 500, 0, 0});
    if (c.rightGap >= 0)
      scene.Place(c.neighbourType, "kessa", nullptr, {500, 650, 2200}, {x + 2000 + c.rightGap, 0, 0});
    Evaluate(wardrobe);
    EXPECT_EQ(Graphic(wardrobe, "34545.4656"), c.left ? "AUSGLEICH_LINKS" : "<none>");
    // The right strip's graphic carries the door count 3 from the S2 row.
    EXPECT_EQ(Graphic(wardrobe, "34545.4657"), c.right ? "AUSGLEICH_RECHTS_3" : "<none>");
    const auto positions = KessaPositions(wardrobe);
    // Each strip adds a position with article MW.AL1, quantity 1, at its own child id.
    EXPECT_EQ(positions.count({"23554.4677", "MW.AL1", 1}), c.left ? 1u : 0u);
    EXPECT_EQ(positions.count({"23554.4678", "MW.AL1", 1}), c.right ? 1u : 0u);
    EXPECT_EQ(PriceTraces(), 0u);
  }
}

TEST_F(BlontWardrobeStrips, AStripWithoutPriceTakesTheBodyModelAndIsTracedOnce) {
  CPO_QX* wardrobe = Wardrobe("np", "NP", {2000, 650, 2200}, {0, 0, 0});
  // A 500-wide neighbour at x -503 ends 3 before the wardrobe, inside the ray.
  scene.Place(TYPEID_BLONT_SCHRANK, "kessa", nullptr, {500, 650, 2200}, {-503, 0, 0});
  Evaluate(wardrobe);
  // With AL1 priced 0 the strip position uses model MK instead of MW, traces one missing price and
  // raises no red box.
  EXPECT_EQ(KessaPositions(wardrobe).count({"23554.4677", "MK.AL1", 1}), 1u);
  EXPECT_EQ(PriceTraces(), 1u);
  EXPECT_TRUE(wardrobe->RedBoxes().empty());
}

}  // namespace
