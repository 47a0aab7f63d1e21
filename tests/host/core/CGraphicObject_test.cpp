// An object's drawing surface: plain lines carry no style, lines in the styled form keep their three style values.
#include "qx/core/CGraphicObject.h"

#include <gtest/gtest.h>

#include <vector>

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
