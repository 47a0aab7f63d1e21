// The end panel: its article under a sloped ceiling, its contact faces and its lifted print label.
#include <string>
#include <vector>

#include "KessaWardrobeScene.h"
#include "qx/core/CGraphicObject.h"

namespace {

using KessaEndPanel = KessaWardrobeTest;

// On the sloped roof, the panel at x 2000 gives EW10.1S50, at x 300 it gives EW10.1S55, and back
// at 2000 it gives EW10.1S50 again. So each run derives the article from the panel's current
// position.
TEST_F(KessaEndPanel, MovedUnderTheSlopedCeilingItTurnsTo1S55AndBack) {
  SetRoof({.type = 2, .lowPointType = 8, .kneeHeight = 1200, .ridgeHeight = 2600, .depth = 1400, .wall = 0});
  CPO_QX* panel = Place("e", TYPEID_ABSCHLUSSWANGE, {19, 600, 2000}, {2000, 0, 0});
  const struct {
    double x;
    std::string article;
  } steps[] = {{2000, "EW10.1S50"}, {300, "EW10.1S55"}, {2000, "EW10.1S50"}};
  for (const auto& s : steps) {
    panel->SetPosX(s.x);
    Run(panel);
    EXPECT_EQ(panel->GetStringLocal(ATTR_PRINT_LABEL_TEXT, ""), s.article) << s.x;
    // Position child 106.12132 must carry the same article as the print label on every step.
    const CPO_QX* position = KessaChild(panel, "106.12132");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), s.article);
  }
  // This is checked after the last step: the volume child is 200 deep and as tall as the 2000-high
  // panel.
  const CPO_QX* volume = KessaChild(panel, "1134.0");
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->GetDimY(), 200);
  EXPECT_EQ(volume->GetDimZ(), 2000);
  // Both side faces carry the contact key.
  long faces = 0;
  // The key is compared as its decimal string, because recorded polygons hold their keys as text.
  for (const QxRecordedPolygon& polygon : panel->RecordedPolygons())
    faces += polygon.key == std::to_string(KEY_END_PANEL_CONTACT) ? 1 : 0;
  EXPECT_EQ(faces, 2);
}

TEST_F(KessaEndPanel, ItsLabelStands500AboveItsBase) {
  CPO_QX* panel = Place("e", TYPEID_ABSCHLUSSWANGE, {19, 600, 2000});
  Run(panel);
  CQxExportViewData view;
  view.viewType = VIEW_TYPE_50;
  double m[4][4];
  panel->GetWorldMatrix().CopyTo(m);
  // With view type 50, the print must draw exactly one primitive, the label, and its first point
  // must lie 500 above the panel's base.
  panel->EvaluateData4Print(&view, m);
  const std::vector<QxGraphicPrimitive>& drawn = view.graphics.Items();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "EW10.1S50");
  EXPECT_EQ(drawn[0].points[0].z, 500);
}

}  // namespace
