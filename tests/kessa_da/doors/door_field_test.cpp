// The door field: the package marker for fields too low for their bars, the bar profile above the floor, the
// horizontal grain of a wood decor and the field height in prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DoorScene.h"
#include "qx/core/CGraphicObject.h"

namespace {

// Set on each field with F_SL before its run; the tests only ever give 0 or 1.
constexpr char kPackage[] = "FN_KESSA_FREIPLANUNG_PAKET_L";
constexpr char kBarsIncluded[] = "FN_KESSA_INCL_SPROSSE_L";

class DoorField : public DoorTest {
 protected:
  CPO_QX* Field(QxPoint dim, QxPoint pos, const std::map<long, std::string>& finishes = {}, CPO_QX* parent = nullptr) {
    return Place(TYPEID_JT_TUERFELD, dim, pos, parent, finishes);
  }
  // A missing child reads as "-", so a failed lookup shows up as a wrong name instead of a null
  // dereference.
  static std::string Graphic(const CPO_QX* child) {
    return child == nullptr ? "-" : child->GetStringLocal(ATTR_GRAPHIC_NAME, "");
  }
};

TEST_F(DoorField, PackageFieldTooLowForItsBarsGetsMarker22) {
  // With a bar the marker appears at 321 and not at 322; without one it appears at 299.9 and not
  // at 300.
  const struct {
    long bars;
    double height;
    const char* marker;
  } cases[] = {{1, 321, "22"}, {1, 322, ""}, {0, 299.9, "22"}, {0, 300, ""}};
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bars) + " " + std::to_string(c.height));
    // x += 1000 gives each case its own spot along x, starting at 1000; all fields stand at z 300.
    CPO_QX* field = Field({500, 20, c.height}, {x += 1000, 0, 300});
    field->F_SL(kPackage, 1);
    field->F_SL(kBarsIncluded, c.bars);
    Run(field);
    // A missing child "999999.94" counts as an empty marker, so the "" cases pass when the child
    // is absent or carries no message.
    const CPO_QX* marker = KessaChild(field, "999999.94");
    EXPECT_EQ(marker == nullptr ? "" : marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), c.marker);
    EXPECT_EQ(field->GetDoubleLocal(ATTR_FIELD_HEIGHT, 0.0), c.height);
  }
}

TEST_F(DoorField, FieldStartingBelow200HasItsBoxFromTheBottomAndNoBarProfile) {
  // At z 199.9 the box "70.0" starts at the field's bottom and takes all 1000; from z 200 it
  // starts at 31 and is 1000 - 31 = 969 high, and a 31-high profile "70.1" is added.
  const struct {
    double z;
    double boxZ;
    bool profile;
  } cases[] = {{199.9, 0, false}, {200, 31, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.z);
    CPO_QX* field = Field({500, 20, 1000}, {0, 0, c.z});
    Run(field);
    const CPO_QX* box = KessaChild(field, "70.0");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetPos(), (QxPoint{0, 0, c.boxZ}));
    EXPECT_EQ(box->GetDim(), (QxPoint{500, 20, 1000 - c.boxZ}));
    const CPO_QX* profile = KessaChild(field, "70.1");
    ASSERT_EQ(profile != nullptr, c.profile);
    if (profile != nullptr) {
      EXPECT_EQ(Graphic(profile), "sprossenprofil");
      EXPECT_EQ(profile->GetDim(), (QxPoint{500, 20, 31}));
    }
  }
}

TEST_F(DoorField, HorizontalGrainNeedsWoodDecorAndBarsAndGetsItsSurcharge) {
  // Only the "horizontal" case, with the package on, front finish "holzdekor" and grain
  // "m_horizontal", gets the "_quer" box and the surcharge; the "weiss" front gets plain
  // "tuerfeld" whatever its grain.
  const struct {
    const char* name;
    bool package;
    const char* front;
    const char* grain;
    const char* box;
    bool grainRead;
    bool surcharge;
  } cases[] = {
      {"horizontal", true, "holzdekor", "m_horizontal", "tuerfeld_dekor_quer", true, true},
      {"vertical", true, "holzdekor", "m_vertikal", "tuerfeld_dekor", true, false},
      {"no_bars", false, "holzdekor", "m_horizontal", "tuerfeld_dekor", false, false},
      {"no_wood_decor", true, "weiss", "m_horizontal", "tuerfeld", false, false},
  };
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* field = Field({500, 20, 1000}, {x += 1000, 0, 300}, {{501, c.front}, {509, c.grain}});
    field->F_SL(kPackage, c.package ? 1 : 0);
    Run(field);
    EXPECT_EQ(Graphic(KessaChild(field, "70.0")), c.box);
    // Place adds key 5000509 to every field, yet only the first two cases expect true here.
    EXPECT_EQ(field->IfIsKey(DoorFinishKey(509)), c.grainRead);
    const CPO_QX* surcharge = KessaChild(field, "110.12131");
    ASSERT_EQ(surcharge != nullptr, c.surcharge);
    // "-" is the default read back when the field has no grain direction of its own.
    EXPECT_EQ(field->GetStringLocal(ATTR_GRAIN_DIRECTION, "-"), c.surcharge ? "m_horizontal" : "-");
    if (surcharge != nullptr) {
      EXPECT_EQ(surcharge->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "A0010.940F");
      EXPECT_EQ(surcharge->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
    }
  }
}

TEST_F(DoorField, PrintShowsTheFieldHeightLessProfileAndBarsInCentimetres) {
  // The field is 2345 high, 234.5 cm; the three texts are 5.3, 2.2 and 3.1 cm less, the most with
  // a bar and the door at 200.1.
  const struct {
    double parentZ;
    long bars;
    const char* text;
  } cases[] = {{200.1, 1, "Feldhoehe: 229.2"}, {200, 1, "Feldhoehe: 232.3"}, {300, 0, "Feldhoehe: 231.4"}};
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CPO_QX* door = Place(CLASS_30012, {500, 20, 2400}, {x += 1000, 0, c.parentZ});
    // The field stands at the door's origin, so the door's z is where the field starts.
    CPO_QX* field = Field({500, 20, 2345}, {}, {}, door);
    field->F_SL(kPackage, 1);
    field->F_SL(kBarsIncluded, c.bars);
    Run(field);
    CQxExportViewData view;
    view.viewType = VIEW_TYPE_50;
    double matrix[4][4] = {};
    field->EvaluateData4Print(&view, matrix);
    std::vector<std::string> texts;
    for (const auto& item : view.graphics.Items()) texts.push_back(item.text);
    // The item texts must be exactly "." and then the height text, in that order.
    EXPECT_EQ(texts, (std::vector<std::string>{".", c.text}));
  }
}

}  // namespace
