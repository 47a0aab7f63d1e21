// Host core services the crown prints rely on: polyline vertex insertion and removal, lists without duplicates,
// unit vectors and numbers written with a fixed number of decimals.

#include <gtest/gtest.h>

#include "qx/core/CGraphicObject.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/QxString.h"
#include "qx/core/QxTypes.h"

namespace {

// Comparing only the x values in vertex order checks insert positions with a single list.
std::vector<double> Xs(const CPolyline& polyline) {
  std::vector<double> xs;
  for (const QxPolylineVertex& v : polyline.Vertices()) xs.push_back(v.point.x);
  return xs;
}

TEST(CPolyline, InsertsAfterAVertexAndRemovesByIndex) {
  CPolyline polyline;
  for (double x : {0.0, 1.0, 2.0}) polyline.AddVertex({x, 0, 0});
  // After 0 means index 1; -1 puts the point first and 99 past the end appends it, giving -1, 0,
  // 10, 1, 2, 99.
  polyline.AddVertexAfter(0, {10, 0, 0});
  polyline.AddVertexAfter(-1, {-1, 0, 0});
  polyline.AddVertexAfter(99, {99, 0, 0});
  EXPECT_EQ(Xs(polyline), (std::vector<double>{-1, 0, 10, 1, 2, 99}));
  // Index 2 is now the 10; -1 and the vertex count are out of range and remove nothing.
  polyline.DelVertex(2);
  polyline.DelVertex(-1);
  polyline.DelVertex(polyline.GetVertexCount());
  EXPECT_EQ(Xs(polyline), (std::vector<double>{-1, 0, 1, 2, 99}));
}

TEST(CQxVector, AddWithTheNoDuplicatesFlagKeepsOneOfEachValue) {
  CQxVectorDouble list;
  // The second exact 90 is dropped but 90.0000001 is kept, and with the flag false a second 0 is
  // appended regardless.
  for (double v : {90.0, 0.0, 90.0, 90.0000001}) list.Add(v, true);
  list.Add(0.0, false);
  EXPECT_EQ(list.items(), (std::vector<double>{90.0, 0.0, 90.0000001, 0.0}));
}

TEST(CQxVector, NumbersJoinedBySeparator) {
  CQxVectorDouble list;
  // An empty list gives empty text, and no separator trails the last value.
  EXPECT_EQ(list.to_String("#"), "");
  list.Add(300.0);
  EXPECT_EQ(list.to_String("#"), "300");
  list.Add(400.5);
  list.Add(-2.0);
  EXPECT_EQ(list.to_String("#"), "300#400.5#-2");
  EXPECT_EQ(list.to_String(", "), "300, 400.5, -2");
}

TEST(CQxMath3D, UnitVectorsAndStepsAlongThem) {
  // The points differ by (3, 4, 0), length 5, so the unit vector is (0.6, 0.8); identical points
  // give the zero vector.
  const QxPoint u = CQxMath3D::VecGetVector({1, 1, 0}, {4, 5, 0});
  EXPECT_DOUBLE_EQ(u.x, 0.6);
  EXPECT_DOUBLE_EQ(u.y, 0.8);
  EXPECT_EQ(CQxMath3D::VecGetVector({2, 2, 2}, {2, 2, 2}), (QxPoint{0, 0, 0}));
  // (1, 1) plus 10 times (0.6, 0.8) is (7, 9).
  const QxPoint p = CQxMath3D::VecGoVector({1, 1, 0}, u, 10.0);
  EXPECT_DOUBLE_EQ(p.x, 7.0);
  EXPECT_DOUBLE_EQ(p.y, 9.0);
  // The vector is used as given: a longer one goes further.
  EXPECT_EQ(CQxMath3D::VecGoVector({0, 0, 0}, {2, 0, 0}, 3.0), (QxPoint{6, 0, 0}));
}

TEST(QxString, NumbersWithAFixedNumberOfDecimals) {
  // Values are rounded to the given decimals with trailing zeros dropped. 2.25 with no decimals
  // gives "2", and -0.04 rounds to a negative zero written "0".
  EXPECT_EQ(Qx2String(73.30003, 1L), "73.3");
  EXPECT_EQ(Qx2String(1000.0, 1L), "1000");
  EXPECT_EQ(Qx2String(2.25, 0L), "2");
  EXPECT_EQ(Qx2String(-0.04, 1L), "0");
}

}  // namespace
