// An object's drawing surface: plain lines carry no style, lines in the styled form keep their three style values,
// the placed forms every argument they were given.
#include "qx/core/CGraphicObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "QxTestScene.h"

namespace {

TEST(CGraphicObject, StyledLinesKeepTheirStyleValuesPlainLinesHaveNone) {
  CGraphicObject graphics;
  graphics.AddLine({0, 0, 0}, {10, 0, 0});
  graphics.AddLine({0, -55, 28}, {1000, -55, 28}, 1, -11.0, -1);

  ASSERT_EQ(graphics.Items().size(), 2u);
  EXPECT_TRUE(graphics.Items()[0].style.empty());
  const QxGraphicPrimitive& styled = graphics.Items()[1];
  EXPECT_EQ(styled.kind, "line");
  EXPECT_EQ(styled.points, (std::vector<QxPoint>{{0, -55, 28}, {1000, -55, 28}}));
  EXPECT_EQ(styled.style, (std::vector<double>{1, -11.0, -1}));

  graphics.Reset();
  EXPECT_TRUE(graphics.Items().empty());
}

}  // namespace

namespace {

// The placed forms keep every argument: the matrix, the points, the text and size, the style's name, the text
// property the caller sets and an info point's kind. Line styles get one id per name and library.
TEST(CGraphicObject, PlacedFormsKeepTheirMatrixStyleNamePropertyAndKind) {
  QxTestScene scene;
  CQxMc& mc = scene.mc();
  const long continuous = mc.LineStyleGetLineStyleByName("CONTINUOUS01", "_global");
  EXPECT_EQ(mc.LineStyleGetLineStyleByName("CONTINUOUS02", "_global"), continuous + 1);
  EXPECT_EQ(mc.LineStyleGetLineStyleByName("CONTINUOUS01", "_global"), continuous);
  EXPECT_EQ(mc.LineStyleName(continuous + 1), "CONTINUOUS02");
  EXPECT_EQ(mc.LineStyleName(99), "");

  const QxMatrix placement = QxMatrix::Translation({100, 300, 1700});
  CGraphicObject graphics;
  graphics.AddText(placement, {0, 0, 100}, {800, 0, 100}, {800, 50, 100}, "KS90", 4, continuous).SetTextProperty(2.0);
  graphics.AddLine(placement, {0, 0, 0}, {1, 0, 0}, continuous + 1, -11.0, -1);
  CPolyline outline;
  outline.AddVertex({5, 6, 7});
  graphics.AddInfoPoint(placement, 136, "", outline);

  ASSERT_EQ(graphics.Items().size(), 3u);
  const QxGraphicPrimitive& text = graphics.Items()[0];
  EXPECT_EQ(text.points, (std::vector<QxPoint>{{0, 0, 100}, {800, 0, 100}, {800, 50, 100}}));
  EXPECT_EQ(text.text, "KS90");
  EXPECT_DOUBLE_EQ(text.size, 4);
  EXPECT_EQ(text.styleName, "CONTINUOUS01");
  EXPECT_EQ(text.property, 2.0);
  ASSERT_TRUE(text.matrix.has_value());
  EXPECT_DOUBLE_EQ(text.matrix->m[2][3], 1700);
  const QxGraphicPrimitive& line = graphics.Items()[1];
  EXPECT_EQ(line.styleName, "CONTINUOUS02");
  EXPECT_EQ(line.style, (std::vector<double>{static_cast<double>(continuous + 1), -11.0, -1}));
  const QxGraphicPrimitive& info = graphics.Items()[2];
  EXPECT_EQ(info.kind, "infopoint");
  EXPECT_EQ(info.infoKind, 136);
  EXPECT_EQ(info.points, (std::vector<QxPoint>{{5, 6, 7}}));
}

}  // namespace
