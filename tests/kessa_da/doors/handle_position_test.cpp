// The handle position: the bar handle on a master of code "F", the long handle of program WK50 and the
// double-door rule.
#include <gtest/gtest.h>

#include <string>

#include "DoorScene.h"

namespace {

class HandlePosition : public DoorTest {
 protected:
  // Every handle carries "griff" in string 14099 besides the finishes it is given.
  CPO_QX* Handle(CPO_QX* parent, double z, double height, const std::map<long, std::string>& finishes) {
    CPO_QX* handle = Place(TYPEID_JT_GRIFFPOSITION, {20, 20, height}, {0, 0, z}, parent, finishes);
    handle->AddString(ATTR_STRING_14099, "griff", true);
    return handle;
  }
  // x_ moves each cabinet 2000 further along x, so the 1000-wide cabinets of one test stand apart;
  // code 4 is written even when it is empty.
  CPO_QX* Cabinet(const std::string& code5, const std::string& code4 = "") {
    CPO_QX* cabinet = Place(TYPEID_SCHRANK, {1000, 600, 2000}, {x_ += 2000, 0, 0});
    cabinet->AddString(ATTR_TYPE_CODE_5, code5, true);
    cabinet->AddString(ATTR_TYPE_CODE_4, code4, true);
    return cabinet;
  }
  double x_ = 0;
};

TEST_F(HandlePosition, BarHandleOf210OnAnFMasterBecomes530At320Below) {
  // On an "F" master at z 686 the bar would reach 896 - 686 = 210 and instead becomes 530 long,
  // set 320 down; without "F", or at 685 where it reaches 211, it keeps that length at offset 0.
  const struct {
    const char* code5;
    double z;  // the handle's bottom above the floor: the bar runs 896 - z up to the standard height
    double length;
    double height;
  } cases[] = {{"F", 686, 530, -320}, {"", 686, 210, 0}, {"F", 685, 211, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code5) + " " + std::to_string(c.z));
    CPO_QX* handle = Handle(Cabinet(c.code5), c.z, 1000, {{521, "griff_stange"}});
    Run(handle);
    const CPO_QX* bar = KessaChild(handle, "350.2");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetDim(), (QxPoint{20, 20, c.length}));
    EXPECT_EQ(bar->GetPos(), (QxPoint{0, 0, c.height}));
    const CPO_QX* position = KessaChild(handle, "102.12132");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), ".9899");
    // The position's z size is 896 - z in each case, 210 even where the drawn bar is 530.
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 896 - c.z);
  }
}

TEST_F(HandlePosition, Wk50LongHandleOnlyForSingleDoorsOfTheListedCodes) {
  // Only codes "E" and "E90" with no code 4 and handle finish "griff_n2w" or "griff_n2g" get
  // "griff_lang"; code 4 "2TU" or "2TO_K", code "F" or another handle finish give "griff".
  const struct {
    const char* code5;
    const char* code4;
    const char* handle;
    const char* graphic;
  } cases[] = {
      {"E", "", "griff_n2w", "griff_lang"}, {"E90", "", "griff_n2g", "griff_lang"}, {"E", "2TU", "griff_n2w", "griff"},
      {"N", "2TO_K", "griff_n2w", "griff"}, {"F", "", "griff_n2w", "griff"},        {"E", "", "griff_x", "griff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code5) + " " + c.code4 + " " + c.handle);
    CPO_QX* handle = Handle(Cabinet(c.code5, c.code4), 0, 2000, {{503, c.handle}});
    Run(handle);
    const CPO_QX* child = KessaChild(handle, "350.2");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.graphic);
  }
}

TEST_F(HandlePosition, DoubleDoorRuleOnlyForExactlyTwoHingedFronts) {
  for (const int fronts : {1, 2, 3}) {
    SCOPED_TRACE(fronts);
    CPO_QX* cabinet = Cabinet("");
    // Front finish "weiss" on the cabinet and "griff" on the handle match the table row for
    // "griff_weiss".
    cabinet->AddString(DoorFinishKey(501), "weiss", true);
    CPO_QX* front = nullptr;
    // Only the last front is kept, so the handle goes below the rightmost one, at x 500 * (fronts
    // - 1).
    for (int i = 0; i < fronts; ++i) front = Place(TYPEID_SCH_FRONT_DT, {500, 20, 2000}, {500.0 * i, 0, 0}, cabinet);
    CPO_QX* handle = Handle(front, 0, 2000, {});
    Run(handle);
    // The child "350.2" is missing only with exactly two fronts.
    EXPECT_EQ(KessaChild(handle, "350.2") != nullptr, fronts != 2);
  }
}

}  // namespace
