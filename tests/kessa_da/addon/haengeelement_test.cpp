// The hanging element: which finishes its model query takes, its body and its complete article number.
#include <gtest/gtest.h>

#include <string>

#include "AddonScene.h"

namespace {

// Fixture for the hanging element. placed_ spaces the elements 2000 apart, and Element writes its
// features before any Pass so the first run sees them.
class Haengeelement : public AddonTest {
 protected:
  CPO_QX* Element(long wood, long front, const std::string& article = "H40") {
    // The element hangs at z 1200 and carries finishes 500 "eiche" and 503 "g1" of GUB5.
    CPO_QX* element = Place(TYPEID_HAENGEELEMENT, "GUB5", {400, 300, 900}, {2000.0 * ++placed_, 0, 1200},
                            {{500, "eiche"}, {503, "g1"}}, article);
    // Zero for either feature means it is off; the cases use only 0 and 1.
    element->F_SL(FN_KESSA_KT_HOLZ_L, wood);
    element->F_SL(FN_KESSA_KT_FRONT_L, front);
    return element;
  }

  int placed_ = 0;
};

TEST_F(Haengeelement, ModelQueryByFrontFeatureProgramAndBodyFinish) {
  const struct {
    long wood;
    long front;
    const char* complete;
    const char* name;
  } cases[] = {
      {1, 0, "H5.H40", "GUB5 without the front feature: body finish and \"korpus\""},
      {1, 1, "H6.H40", "the front feature takes precedence over GUB5"},
      {0, 0, "H8.H40", "no body finish: \"\" in its place"},
      {0, 1, "H9.H40", "no body finish with the front feature"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* element = Element(c.wood, c.front);
    Pass();
    EXPECT_EQ(element->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    // The key of the body finish 500 is expected only while the wood feature is on. Finish 503 is
    // keyed in every case.
    EXPECT_EQ(element->IfIsKey(AddonFinishKey("GUB5", 500)), c.wood != 0);
    EXPECT_TRUE(element->IfIsKey(AddonFinishKey("GUB5", 503)));
  }
}

TEST_F(Haengeelement, BodyNamedAfterTheArticle) {
  CPO_QX* element = Element(1, 0);
  Pass();
  const CPO_QX* body = KessaChild(element, "10.0");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "H40");
  EXPECT_EQ(body->GetDim(), (QxPoint{400, 300, 900}));
  EXPECT_TRUE(element->RedBoxes().empty());

  // With an empty article no body is made, and the complete number still gets the model and the
  // dot, "H5.".
  CPO_QX* bare = Element(1, 0, "");
  Pass();
  EXPECT_EQ(KessaChild(bare, "10.0"), nullptr);
  EXPECT_EQ(bare->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "H5.");
}

// When body "10.0" is refused, no complete article number is written, so the run stops before that
// step.
TEST_F(Haengeelement, ARefusedBodyEndsTheRun) {
  CPO_QX* element = Element(1, 0);
  scene.faults().RefuseChild(element, 10, 0);
  Pass();
  EXPECT_FALSE(element->Strings().count(ATTR_COMPLETE_ARTICLE_NO));
}

}  // namespace
