// The plan-view geometry of a crown section: footprints by form type, width and depth lines with their values,
// crown piece outlines with offset and shaped ends, and the turn about a cabinet's corner.

#include <cmath>

#include "CKRANZ_ZEICHNUNG.h"
#include "KessaPrintScene.h"
#include "kessa_keys.h"

namespace {

struct Seg {
  double x1, y1, x2, y2;
};

// The segments of a polyline, rounded to 1e-6 so that turned points compare exactly.
std::vector<std::vector<double>> Segments(const CPolyline& polyline) {
  std::vector<std::vector<double>> out;
  const auto& v = polyline.Vertices();
  const auto r = [](double d) { return std::round(d * 1e6) / 1e6 + 0.0; };
  // Each segment has its own two vertices, so the loop steps by 2. An unpaired last vertex is
  // ignored.
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
    out.push_back({r(v[i].point.x), r(v[i].point.y), r(v[i + 1].point.x), r(v[i + 1].point.y)});
  }
  return out;
}

std::vector<std::vector<double>> Expected(std::initializer_list<Seg> segments) {
  std::vector<std::vector<double>> out;
  for (const Seg& s : segments) out.push_back({s.x1, s.y1, s.x2, s.y2});
  return out;
}

class CrownOutlines : public KessaPrintTest {
 protected:
  // A cabinet 1000 x 600 at the origin in the cabinet table with the form type.
  CPO_QX* PlainCabinet(const std::string& form, double rotZ = 0.0) {
    CPO_QX* cabinet = Cabinet("c", {1000, 600, 2000}, {}, rotZ);
    cabinets.Set(crown_cabinet::kGuid, 0, std::string("c"));
    cabinets.Set(crown_cabinet::kSection, 0, 0L);
    cabinets.Set(crown_cabinet::kForm, 0, form);
    return cabinet;
  }

  CWyStringDataTable cabinets;
  CKRANZ_ZEICHNUNG print;
  CPolyline outlines, widths, depths;
  CQxVectorDouble values;

  // Builds all three polylines and the depth values for section 0 from one section table. They are
  // appended to the members, which is why the loop test resets them between cases.
  void Build() {
    const KessaSectionTable sections(cabinets);
    print.ErmittleSchrankOutlines(outlines, 0, sections);
    print.ErmittleBreitenMasslinien(widths, 0, sections);
    print.ErmittleTiefenMasslinien(depths, values, 0, sections);
  }
};

TEST_F(CrownOutlines, APlainCabinetAndItsLines) {
  CPO_QX* cabinet = PlainCabinet("");
  Build();
  EXPECT_EQ(Segments(outlines), Expected({{0, 0, 1000, 0}, {1000, 0, 1000, 600}, {1000, 600, 0, 600}, {0, 600, 0, 0}}));
  // The width line lies 50 beyond the 600 depth (y 650). The depth line runs at half the width (x
  // 500), and its value is the depth, 600.
  EXPECT_EQ(Segments(widths), Expected({{0, 650, 1000, 650}}));
  EXPECT_EQ(Segments(depths), Expected({{500, 0, 500, 600}}));
  EXPECT_EQ(values.items(), std::vector<double>{600});

  // Changing the type moves the depth line from x 500 to x 600. The cabinet table itself is
  // unchanged.
  cabinet->SetTypeId(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  CPolyline moved;
  CQxVectorDouble movedValues;
  print.ErmittleTiefenMasslinien(moved, movedValues, 0, KessaSectionTable(cabinets));
  EXPECT_EQ(Segments(moved), Expected({{600, 0, 600, 600}}));
}

TEST_F(CrownOutlines, ATurnedCabinetTurnsAboutItsCorner) {
  PlainCabinet("", 90.0);
  Build();
  // A 90 degree turn about the corner maps (x, y) to (-y, x). So (1000, 0) becomes (0, 1000),
  // (1000, 600) becomes (-600, 1000), and the width line at y 650 becomes x -650.
  EXPECT_EQ(Segments(outlines),
            Expected({{0, 0, 0, 1000}, {0, 1000, -600, 1000}, {-600, 1000, -600, 0}, {-600, 0, 0, 0}}));
  EXPECT_EQ(Segments(widths), Expected({{-650, 0, -650, 1000}}));
}

TEST_F(CrownOutlines, ACornerCabinetOfFormOne) {
  CPO_QX* cabinet = PlainCabinet("1");
  cabinet->F_SD(QX_CFT_CL, 400.0);
  cabinet->F_SD(QX_CFT_CR, 500.0);
  // A child with the crown line key adds its own 100 x 50 footprint, at (200, 100), after the
  // cabinet's outline.
  CPO_QX* inner = scene.Place(30016, "_global", cabinet, {100, 50, 10}, {200, 100, 0});
  inner->AddKey(KEY_CROWN_LINE_30522);
  Build();
  // The left part starts at y 200, so its depth is 600 - 200 = 400 (CL). It reaches to x 500 = CR.
  // The front from x 500 to 1000 is 500 long.
  EXPECT_EQ(Segments(outlines), Expected({{0, 200, 500, 200},
                                          {500, 200, 500, 0},
                                          {500, 0, 1000, 0},
                                          {1000, 0, 1000, 600},
                                          {1000, 600, 0, 600},
                                          {0, 600, 0, 200},
                                          {200, 100, 300, 100},
                                          {300, 100, 300, 150},
                                          {300, 150, 200, 150},
                                          {200, 150, 200, 100}}));
  EXPECT_EQ(Segments(widths), Expected({{0, 650, 1000, 650}, {1050, 600, 1050, 0}}));
  // One depth line measures the left leg (x 50, y 200 to 600, value 400). The other measures CR (y
  // 50, x 500 to 1000, value 500). The second width line stands at x 1050, 50 past the right side.
  EXPECT_EQ(Segments(depths), Expected({{50, 200, 50, 600}, {500, 50, 1000, 50}}));
  EXPECT_EQ(values.items(), (std::vector<double>{400, 500}));
}

TEST_F(CrownOutlines, CutCornersAndUnknownForms) {
  const struct {
    const char* form;
    std::vector<std::vector<double>> outline;
    std::size_t depthLines;
  } cases[] = {
      {"6_L", Expected({{0, 400, 1000, 0}, {1000, 0, 1000, 600}, {1000, 600, 0, 600}, {0, 600, 0, 400}}), 2},
      {"6_R", Expected({{0, 0, 1000, 300}, {1000, 300, 1000, 600}, {1000, 600, 0, 600}, {0, 600, 0, 0}}), 2},
      {"2",
       Expected({{0, 400, 700, 0}, {700, 0, 1000, 0}, {1000, 0, 1000, 600}, {1000, 600, 0, 600}, {0, 600, 0, 400}}), 2},
      {"0", {}, 0},
  };
  for (const auto& c : cases) {
    // The previous case's cabinet is deleted so guid "c" is unique. The polylines are reset
    // because Build appends.
    scene.mc().DeleteObject(scene.mc().SearchLObyGuid("c"));
    for (CPolyline* polyline : {&outlines, &widths, &depths}) polyline->Reset();
    values.Reset();
    CPO_QX* cabinet = PlainCabinet(c.form);
    cabinet->F_SD(QX_CFT_CL, 200.0);
    cabinet->F_SD(QX_CFT_CR, 300.0);
    Build();
    EXPECT_EQ(Segments(outlines), c.outline) << c.form;
    EXPECT_EQ(Segments(depths).size(), c.depthLines) << c.form;
    EXPECT_EQ(Segments(widths).size(), std::string(c.form) == "2" ? 2u : 1u) << c.form;
  }
}

TEST_F(CrownOutlines, CrownPiecesWithOffsetAndShapedEnds) {
  CPO_QX* parent = PieceParent("crown");
  Piece("p", parent, {2000, 100, 80}, {}, {});
  CWyStringDataTable pieces;
  pieces.Set(crown_piece::kGuid, 0, std::string("p"));
  pieces.Set(crown_piece::kSection, 0, 0L);
  pieces.Set(crown_piece::kLeftOffset, 0, -100.0);
  pieces.Set(crown_piece::kRightOffset, 0, 100.0);
  CPolyline outline;
  print.ErmittleKranzOutlines(outline, 0, KessaSectionTable(pieces));
  // The front runs from 0 to 2000 along y 0. The back at y 100 extends by the offsets, from -100
  // to 2100.
  EXPECT_EQ(Segments(outline),
            Expected({{0, 0, 2000, 0}, {2000, 0, 2100, 100}, {2100, 100, -100, 100}, {-100, 100, 0, 0}}));

  pieces.Set(crown_piece::kLeftVertices, 0, std::string("0#0#-100#100"));
  // The left end's four numbers are used, while the malformed right end degenerates into
  // zero-length segments at (2000, 0).
  pieces.Set(crown_piece::kRightVertices, 0, std::string("1#2#3"));  // not four numbers: the end collapses
  CPolyline shaped;
  print.ErmittleEinzelKranzOutlines(shaped, "p", pieces, 0, false);
  EXPECT_EQ(Segments(shaped), Expected({{0, 0, 2000, 0},
                                        {2000, 0, 2000, 0},
                                        {2000, 0, 2000, 0},
                                        {2000, 0, -100, 100},
                                        {-100, 100, 0, 0},
                                        {0, 0, 0, 0}}));

  // Only the parent turns; the piece table stays the same.
  parent->SetRotZ(90.0);
  CPolyline turned, unturned;
  // Empty vertex strings bring back the straight ends.
  pieces.Set(crown_piece::kLeftVertices, 0, std::string(""));
  pieces.Set(crown_piece::kRightVertices, 0, std::string(""));
  print.ErmittleEinzelKranzOutlines(turned, "p", pieces, 0, false);
  print.ErmittleEinzelKranzOutlines(unturned, "p", pieces, 0, true);
  // The outline is built along x from the piece's corner and turned by its parent's rotation; the parts list
  // takes it unturned.
  EXPECT_EQ(Segments(turned)[0], (std::vector<double>{0, 0, 0, 2000}));
  EXPECT_EQ(Segments(unturned)[0], (std::vector<double>{0, 0, 2000, 0}));
}

}  // namespace
