// The panel-front segment: its body by the front's material type and the texture shift of its textured parts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DoorScene.h"

namespace {

class PanelSegment : public DoorTest {
 protected:
  // Each segment is 600 x 20 x 400, stands 1000 further along x than the last and carries its text
  // in string 14099.
  CPO_QX* Segment(const std::string& text, const std::map<long, std::string>& finishes = {}) {
    CPO_QX* segment = Place(TYPEID_JT_BG_BLENDENFRONT_SEGMENT, {600, 20, 400}, {x_ += 1000, 0, 0}, nullptr, finishes);
    segment->AddString(ATTR_STRING_14099, text, true);
    return segment;
  }
  // The texture map origin the part was given; empty when none.
  static std::vector<double> MapOrigin(const CPO_QX* part) {
    // Only the first "SetMapMoveOrgin" step of the part is read.
    for (const QxAnimationStep& step : part->AnimationSteps())
      if (step.call == "SetMapMoveOrgin") return step.args;
    return {};
  }
  double x_ = 0;
};

TEST_F(PanelSegment, BodyNamedByMaterialTypeWithTheRestOfTheTextForDecor) {
  // The body name is "Front_", the finish's material type from the table, "_", 1 for property 532
  // or 2 for 533, and for "Dekor" the text after the second underscore; "weiss" has no type row
  // and leaves the type empty, giving "Front__1".
  const struct {
    const char* text;
    long property;
    const char* finish;
    const char* body;
  } cases[] = {
      {"Front_Dekor_links", 532, "eiche_dekor", "Front_Dekor_1_links"},
      {"Front_Glas_rechts", 533, "klarglas", "Front_Glas_2"},
      {"Front_Glas_oben", 533, "eiche_dekor", "Front_Dekor_2_oben"},
      {"Front_Dekor_links", 532, "weiss", "Front__1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CPO_QX* segment = Segment(c.text, {{c.property, c.finish}});
    Run(segment);
    const CPO_QX* body = KessaChild(segment, "350.2");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.body);
    EXPECT_EQ(body->GetDim(), (QxPoint{600, 20, 400}));
  }
}

TEST_F(PanelSegment, TextureShiftIsDrawnOnceAndTheMapOriginSetOnEveryRun) {
  CPO_QX* segment = Segment("Front_Dekor", {{532, "eiche_dekor"}});
  Run(segment);
  CPO_QX* body = KessaChild(segment, "350.2");
  ASSERT_NE(body, nullptr);
  // Three parts go under the body by hand: a textured one without a shift, a textured one with
  // shift 0.5 and one without the texture key.
  CPO_QX* fresh = scene.Place(CLASS_GEOMETRY_PART, "_global", body, {600, 20, 400});
  fresh->AddKey(KEY_TEXTURE_PART);
  CPO_QX* drawn = scene.Place(CLASS_GEOMETRY_PART, "_global", body, {600, 20, 400});
  drawn->AddKey(KEY_TEXTURE_PART);
  drawn->AddDouble(ATTR_TEXTURE_SHIFT, 0.5, true);
  CPO_QX* plain = scene.Place(CLASS_GEOMETRY_PART, "_global", body, {600, 20, 400});

  Run(segment);
  ASSERT_TRUE(fresh->ExistsDoubleLocal(ATTR_TEXTURE_SHIFT));
  const double shift = fresh->GetDoubleLocal(ATTR_TEXTURE_SHIFT, -1);
  EXPECT_GE(shift, 0.0);
  EXPECT_LE(shift, 0.99);
  // The drawn shift has at most two decimals, so shift * 100 is a whole number.
  EXPECT_NEAR(shift * 100, std::round(shift * 100), 1e-9);
  EXPECT_EQ(MapOrigin(fresh), (std::vector<double>{shift * 600, 0, shift * 400}));
  EXPECT_EQ(drawn->GetDoubleLocal(ATTR_TEXTURE_SHIFT, -1), 0.5);
  // 0.5 * 600 = 300 and 0.5 * 400 = 200; y stays 0.
  EXPECT_EQ(MapOrigin(drawn), (std::vector<double>{300, 0, 200}));
  // A part without the texture key gets neither a shift nor a map origin.
  EXPECT_FALSE(plain->ExistsDoubleLocal(ATTR_TEXTURE_SHIFT));
  EXPECT_TRUE(MapOrigin(plain).empty());

  // The next run keeps the shifts and sets the origins again over the segment's new size.
  segment->SetDimX(800);
  Run(segment);
  EXPECT_EQ(fresh->GetDoubleLocal(ATTR_TEXTURE_SHIFT, -1), shift);
  // The origins follow the segment's new x of 800, not the parts' own 600: for the drawn part 0.5
  // * 800 = 400.
  EXPECT_EQ(MapOrigin(fresh), (std::vector<double>{shift * 800, 0, shift * 400}));
  EXPECT_EQ(drawn->GetDoubleLocal(ATTR_TEXTURE_SHIFT, -1), 0.5);
  EXPECT_EQ(MapOrigin(drawn), (std::vector<double>{400, 0, 200}));
}

}  // namespace
