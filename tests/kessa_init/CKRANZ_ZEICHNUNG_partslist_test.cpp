// The parts list of a crown section: where it goes, the plan-crown article lines with their finish, the sketch
// columns, and the end angles of each sketch.

#include <cmath>

#include "CKRANZ_ZEICHNUNG.h"
#include "KessaPrintScene.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

class PartsList : public KessaPrintTest {
 protected:
  // Collects the tables of the scene and draws the list of section 0 for the extent.
  CXXGraphController DrawList(double w, double h, bool& newPage) {
    // Both tables are members, so a second DrawList call appends to them.
    print.CollectKranzStartObjekte(cabinets);
    print.CollectKranzAbschnitte(pieces, cabinets);
    CXXGraphController drawing;
    // The draw sets newPage when the chosen layout needs a page of its own.
    print.ZeichneEinzelteilListe(drawing, 0, KessaSectionTable(cabinets), KessaSectionTable(pieces), w, h, newPage);
    return drawing;
  }
  static std::vector<const CXXGraphItem*> ItemsOf(const CXXGraphController& drawing, CXXGraphItem::Kind kind) {
    std::vector<const CXXGraphItem*> out;
    for (const CXXGraphItem& item : drawing.Items()) {
      if (item.kind == kind) out.push_back(&item);
    }
    return out;
  }

  CKRANZ_ZEICHNUNG print;
  CWyStringDataTable cabinets, pieces;
};

TEST_F(PartsList, LayoutFromTheSectionExtent) {
  const struct {
    double w, h;
    const char* name;
    double x0, y0;
    long perColumn;
  } cases[] = {
      {2000, 600, "BOTTOM", 580, 1640, 2},   {2000, 2010, "RIGHT", 3770, 3690, 10},
      {1000, 1010, "RIGHT", 3770, 3690, 10}, {4000, 2000, "NEW_PAGE", 580, 3690, 7},
      {1000, 1030, "BOTTOM", 580, 1640, 2},  {0, 0, "BOTTOM", 580, 1640, 2},
  };
  for (const auto& c : cases) {
    const EinzelteilLayout layout = print.WaehleEinzelteilLayout(c.w, c.h);
    EXPECT_EQ(layout.name, c.name) << c.w << " x " << c.h;
    EXPECT_EQ(layout.x0, c.x0);
    EXPECT_EQ(layout.y0, c.y0);
    EXPECT_EQ(layout.perColumn, c.perColumn);
  }
}

TEST_F(PartsList, SketchesFillColumnsInRunOrder) {
  const std::vector<CPO_QX*> run = Run("c", 2);
  CPO_QX* parent = PieceParent("crown");
  // Listed out of run order: the pieces of the second cabinet first.
  for (int i = 0; i < 3; ++i) Piece("late" + std::to_string(i), parent, {1000, 100, 80}, {}, {run[1]});
  for (int i = 0; i < 3; ++i) Piece("early" + std::to_string(i), parent, {1000, 100, 80}, {}, {run[0]});
  bool newPage = false;
  const CXXGraphController drawing = DrawList(2000, 600, newPage);
  EXPECT_FALSE(newPage);
  EXPECT_EQ(drawing.GetScale(), 0.05);
  std::vector<QxPoint> starts;  // each sketch's length dimension starts 95 below its base line at x0
  for (const CXXGraphItem* dim : ItemsOf(drawing, CXXGraphItem::Kind::kDim)) starts.push_back(dim->points[0]);
  // The sketches start 1145, 745 and 345 down the page (each base line minus 95; the first base
  // line is 1240). Columns start at x 580, 3480 and 6380, which are 2900 apart.
  EXPECT_EQ(starts,
            (std::vector<QxPoint>{
                {580, 1145, 0}, {580, 745, 0}, {3480, 1145, 0}, {3480, 745, 0}, {3480, 345, 0}, {6380, 1145, 0}}));
  // The first sketch is of the first cabinet's piece.
  const std::vector<const CXXGraphItem*> lines = ItemsOf(drawing, CXXGraphItem::Kind::kLine);
  EXPECT_EQ(lines[0]->points[0], (QxPoint{1580, 1240, 0}));

  bool wide = false;
  // A 4000 x 2000 extent picks NEW_PAGE, which is reported through the flag.
  DrawList(4000, 2000, wide);
  EXPECT_TRUE(wide);
}

TEST_F(PartsList, EndAnglesOfASketch) {
  const std::vector<CPO_QX*> run = Run("c", 1);
  Piece("p", PieceParent("crown"), {2000, 100, 80}, {}, {run[0]});
  print.CollectKranzStartObjekte(cabinets);
  print.CollectKranzAbschnitte(pieces, cabinets);
  pieces.Set(crown_piece::kLeftOffset, 0, -100.0);
  pieces.Set(crown_piece::kRightOffset, 0, 100.0);
  CXXGraphController drawing;
  CPolyline outline;
  print.ErmittleEinzelKranzOutlines(outline, "p", pieces, 0, true);
  // The sketch is drawn at (580, 1240) from the unturned outline.
  print.ZeichneEinzelteil(580, 1240, drawing, outline, 190.0, 2.0, 0, pieces);
  const std::vector<const CXXGraphItem*> angles = ItemsOf(drawing, CXXGraphItem::Kind::kDimAngle);
  ASSERT_EQ(angles.size(), 2u);
  // Left (the piece's right end after the mirror): b = -100.
  EXPECT_EQ(angles[0]->text, "45 Grad");
  EXPECT_EQ(angles[0]->points, (std::vector<QxPoint>{{530, 1240, 0}, {430, 1340, 0}, {430, 1240, 0}}));
  EXPECT_EQ(angles[0]->radius, 100.0);
  // Right: a = 100, its arms in the other order; the sketch is 2200 wide.
  EXPECT_EQ(angles[1]->text, "45 Grad");
  EXPECT_EQ(angles[1]->points, (std::vector<QxPoint>{{2830, 1240, 0}, {2930, 1240, 0}, {2930, 1340, 0}}));
  const std::vector<const CXXGraphItem*> dims = ItemsOf(drawing, CXXGraphItem::Kind::kDim);
  ASSERT_EQ(dims.size(), 1u);
  // The length text is 2000 + 100 + 100 = 2200, which includes both offsets.
  EXPECT_EQ(dims[0]->text, "2200");
  EXPECT_EQ(dims[0]->height, 4.0);
  // The dimension line lies a further 10 below the 95 start offset.
  EXPECT_EQ(dims[0]->points[2].y, 1240 - 95 - 10);
}

TEST_F(PartsList, EndAngleValues) {
  EXPECT_EQ(print.BerechneEndwinkel(0.0, 100.0), 0.0);
  // The result is asin(b / sqrt(a² + b²)). For a = 30, b = 100: sqrt(10900) ≈ 104.403, 100 /
  // 104.403 ≈ 0.95783, and the arcsine of that is about 73.30 degrees. An a of 0 gives 0, and a
  // negative a gives the same angle as a positive one.
  EXPECT_NEAR(print.BerechneEndwinkel(100.0, 100.0), 45.0, 1e-5);
  EXPECT_NEAR(print.BerechneEndwinkel(-100.0, 100.0), 45.0, 1e-5);
  EXPECT_NEAR(print.BerechneEndwinkel(30.0, 100.0), 73.3007, 1e-4);
  // Single precision before and after the arcsine: the result is a float's value.
  const double angle = print.BerechneEndwinkel(30.0, 100.0);
  const float radians =
      static_cast<float>(std::asin(static_cast<double>(static_cast<float>(100.0 / std::sqrt(10900.0)))));
  EXPECT_EQ(angle, static_cast<double>(radians) * 180.0 / 3.141592653589793);

  const std::vector<CPO_QX*> run = Run("c", 1);
  Piece("p", PieceParent("crown"), {2000, 100, 80}, {}, {run[0]});
  print.CollectKranzStartObjekte(cabinets);
  print.CollectKranzAbschnitte(pieces, cabinets);
  const struct {
    double left, right;
    std::vector<std::string> texts;
  } cases[] = {
      {100, 0, {"135 Grad"}},  // a = -100: the supplement
      {-30, 0, {"73.3 Grad"}}, {0, 30, {"73.3 Grad"}}, {0, -30, {"106.7 Grad"}}, {0, 0, {}},
  };
  for (const auto& c : cases) {
    pieces.Set(crown_piece::kLeftOffset, 0, c.left);
    pieces.Set(crown_piece::kRightOffset, 0, c.right);
    CXXGraphController drawing;
    CPolyline outline;
    print.ErmittleEinzelKranzOutlines(outline, "p", pieces, 0, true);
    print.ZeichneEinzelteil(580, 1240, drawing, outline, 190.0, 2.0, 0, pieces);
    std::vector<std::string> texts;
    for (const CXXGraphItem* item : ItemsOf(drawing, CXXGraphItem::Kind::kDimAngle)) texts.push_back(item->text);
    EXPECT_EQ(texts, c.texts) << c.left << " / " << c.right;
  }
}

TEST_F(PartsList, MirroringKeepsTheVertexOrder) {
  CPolyline polyline;
  for (double x : {0.0, 10.0, -5.0}) polyline.AddVertex({x, x, 1});
  // Mirroring negates x and keeps y and z, so (10, 10, 1) becomes (-10, 10, 1). The vertex count
  // and order stay the same.
  print.SpiegelePolyline(polyline);
  ASSERT_EQ(polyline.GetVertexCount(), 3);
  EXPECT_EQ(polyline.Vertices()[1].point, (QxPoint{-10, 10, 1}));
  EXPECT_EQ(polyline.Vertices()[2].point, (QxPoint{5, -5, 1}));
}

TEST_F(PartsList, PlanCrownArticlesEachTryTheirFinishOf707Then624) {
  // A program whose cabinets carry both finish properties.
  const std::filesystem::path data = folder / "data";
  WriteBytes(data / "_global" / "tables" / "texte.qxt",
             "kessa-global~html_bestehendaus~de~Bestehend aus:\nfinish~weiss~de~Weiss\nfinish~eiche~de~Eiche\n");
  // The program table maps the finish keys 707 and 624 to the attribute numbers 4100707 and
  // 4100624, which the positions carry below.
  WriteBytes(data / "PK01" / "tables" / "PK01-ausfuehrungen.qxt", "707~4100707\n624~4100624\n");
  GetQxInfoCenter()->LoadProductData(data.string());
  const std::vector<CPO_QX*> run = Run("c", 1);
  run[0]->AddString(ATTR_PROGRAM_CODE, "PK01");
  const struct {
    const char* article;
    const char* finish707;
    const char* finish624;
  } positions[] = {{"PK01.K1", "", "eiche"}, {"PK01.K2", "weiss", "eiche"}, {"PK01.K3", "", ""}};
  for (const auto& p : positions) {
    // Each position is placed under run[0] with the plan crown surcharge key, its article and both
    // finish attributes.
    CPO_QX* position = scene.Place(30010, "_global", run[0]);
    position->AddKey(KEY_PLAN_CROWN_SURCHARGE);
    position->AddString(ATTR_ARTICLE_NO, p.article);
    position->AddString(4100707, p.finish707);
    position->AddString(4100624, p.finish624);
  }
  bool newPage = false;
  const CXXGraphController drawing = DrawList(2000, 600, newPage);
  const std::vector<const CXXGraphItem*> texts = ItemsOf(drawing, CXXGraphItem::Kind::kText);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0]->text, "PK01.K1 (Eiche)");
  EXPECT_EQ(texts[1]->text, "PK01.K2 (Weiss)");
  EXPECT_EQ(texts[2]->text, "PK01.K3 ()");
  EXPECT_EQ(texts[3]->text, "Bestehend aus:");
  // The lines step down by 100 and end at 1640, the BOTTOM layout's y0. The heading "Bestehend
  // aus:" is the last line.
  const double ys[] = {1940, 1840, 1740, 1640};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i]->points[0], (QxPoint{580, ys[i], 0})) << i;
  EXPECT_EQ(texts[0]->weight, 2.0);  // from the header "#02#"
  EXPECT_EQ(texts[3]->weight, 4.0);
}

}  // namespace
