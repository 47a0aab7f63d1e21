// Surplus surcharge shelves of a cabinet: the custom-make positions for notched and size-reduced carcasses and the
// shelf surcharge code for missing ones.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "KessaCabinetScene.h"

namespace {

// Fixture whose Cabinet helper gives every cabinet a fresh id and position; next_ starts at 0 in
// each test because gtest builds a new fixture for every test.
class SchrankAufpreise : public KessaCabinetTest {
 protected:
  // Places cabinet "c<n>" with article S100 at x = 3000 * n (the third call lands at 6000), so
  // cabinets of one test stay apart, then writes the target and actual surcharge-shelf counts as
  // features before any run.
  CPO_QX* Cabinet(long target, long actual, QxPoint dim = {900, 600, 2000}, CPO_QX* parent = nullptr) {
    CPO_QX* cabinet = Place("c" + std::to_string(next_), dim, {3000.0 * static_cast<double>(next_), 0, 0}, "S100",
                            TYPEID_SCHRANK, parent);
    ++next_;
    cabinet->F_SL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, target);
    cabinet->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, actual);
    return cabinet;
  }
  long next_ = 0;
};

// Traced through the cases: 3 wanted and 5 present leave 2 surplus, and each position counts that
// surplus; here the notch alone brings 12.3, a width below the standard brings 80.0 and a depth
// below it 85.0, while with no surplus no position appears despite notch and reduced size.
TEST_F(SchrankAufpreise, SurplusShelvesInANotchedOrReducedCarcassAreCustomMade) {
  const struct {
    const char* name;
    long target;
    long actual;
    const char* notchFeature;  // null: no notch
    double standardWidth;
    double standardDepth;
    std::set<KessaPosition> positions;
  } cases[] = {
      {"notched at the left, narrower and shallower",
       3,
       5,
       FN_KESSA_AUSKLINKUNG_DX_LINKS_D,
       1000,
       650,
       {{"12.3", "SA47.9P36", 2}, {"80.0", "SA47.9P36", 2}, {"85.0", "SA47.9P36", 2}}},
      {"notched at the corner, standard size",
       3,
       4,
       FN_KESSA_AUSKLINKUNG_DY_ECK_D,
       900,
       600,
       {{"12.3", "SA47.9P36", 1}}},
      {"not notched, narrower", 3, 5, nullptr, 1000, 600, {{"80.0", "SA47.9P36", 2}}},
      {"no surplus", 3, 3, FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, 1000, 650, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* cabinet = Cabinet(c.target, c.actual);
    // The notch depth is 50 in every notched case; the one that matters is whichever feature the
    // case names.
    if (c.notchFeature != nullptr) cabinet->F_SD(c.notchFeature, 50.0);
    cabinet->AddDouble(ATTR_DIM_X_MAX, c.standardWidth, true);
    cabinet->AddDouble(ATTR_DIM_Y_MAX, c.standardDepth, true);
    Run(cabinet);
    std::set<KessaPosition> positions;
    for (const KessaPosition& position : KessaPositions(cabinet)) {
      // Only positions whose second field contains ".9P36" are kept, so other positions the run
      // adds stay out of the comparison.
      if (std::get<1>(position).find(".9P36") != std::string::npos) positions.insert(position);
    }
    EXPECT_EQ(positions, c.positions);
  }
}

// The notch is 80 wide, but the position carries 650 - 600 = 50 in Y, the depth the carcass lacks
// against its standard, with zero X and Z and the full carcass size.
TEST_F(SchrankAufpreise, NotchPositionCarriesTheLackingDepth) {
  CPO_QX* cabinet = Cabinet(3, 5);
  cabinet->F_SD(FN_KESSA_AUSKLINKUNG_DX_LINKS_D, 80.0);
  cabinet->AddDouble(ATTR_DIM_Y_MAX, 650.0, true);
  Run(cabinet);
  const CPO_QX* position = KessaChild(cabinet, "12.3");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->GetDim(), cabinet->GetDim());
  EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1), 50.0);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1), 0.0);
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 1);
  const CPO_QX* reduced = KessaChild(cabinet, "85.0");
  ASSERT_NE(reduced, nullptr);
  EXPECT_EQ(reduced->GetLongLocalTemp(ATTR_POS_KIND, -1), 1);
  // The size-reduced position has the same kind 1 but no Y value of its own.
  EXPECT_FALSE(reduced->TempDoubles().count(ATTR_POS_DIM_Y));
}

// One missing shelf gives code 101 and two give 102; equal counts or a surplus remove the code,
// which is preset to 55 so that its removal can be seen.
TEST_F(SchrankAufpreise, MissingShelvesGiveTheSurchargeCode) {
  const struct {
    long target;
    long actual;
    std::optional<long> code;
  } cases[] = {{4, 3, 101}, {5, 3, 102}, {3, 3, std::nullopt}, {2, 3, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + "/" + std::to_string(c.actual));
    CPO_QX* cabinet = Cabinet(c.target, c.actual);
    cabinet->AddLong(ATTR_SHELF_SURCHARGE_CODE, 55, true);
    Run(cabinet);
    EXPECT_EQ(cabinet->ExistsLongLocal(ATTR_SHELF_SURCHARGE_CODE), c.code.has_value());
    if (c.code) {
      EXPECT_EQ(cabinet->GetLongLocal(ATTR_SHELF_SURCHARGE_CODE, 0), *c.code);
    }
  }
}

// The counts 4 and 3 would give 101 on their own; under a CLASS_30012 parent the preset code is
// removed instead.
TEST_F(SchrankAufpreise, ACabinetInAHostGroupGetsNoSurchargeCode) {
  CPO_QX* group = scene.PlaceNamed("group", CLASS_30012);
  CPO_QX* cabinet = Cabinet(4, 3, {900, 600, 2000}, group);
  cabinet->AddLong(ATTR_SHELF_SURCHARGE_CODE, 101, true);
  Run(cabinet);
  EXPECT_FALSE(cabinet->ExistsLongLocal(ATTR_SHELF_SURCHARGE_CODE));
}

}  // namespace
