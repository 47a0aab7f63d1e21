// The generated crown line: how it is cut into crown segments at owner boundaries, the segments it gives their
// place and end types, and its two print views.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "KessaCabinetScene.h"
#include "objects/cabinet/C_KESSA_GENLINE_KRANZ.h"
#include "objects/cabinet/KessaKranzZuschnitt.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"

namespace {

using Cuts = std::vector<KessaKranzCut>;

}  // namespace

void PrintTo(const KessaKranzCut& c, std::ostream* os) {
  *os << "(" << c.kind << "," << c.number << " at " << c.start << " length " << c.length << " ends " << c.endLeft << "/"
      << c.endRight << " shapes " << c.shapeLeft.value_or(-1) << "/" << c.shapeRight.value_or(-1) << ")";
}

namespace {

KessaKranzCut Cut(long kind, long k, double start, double length, long left, long right,
                  std::optional<long> shapeLeft = {}, std::optional<long> shapeRight = {}) {
  return {kind, k, start, length, left, right, shapeLeft, shapeRight};
}

// Each case gives the owner lengths along the line, the maximum piece length and the cuts
// expected, in order; a cut reads kind, number, start, length, left and right end type, then the
// optional left and right shapes.
TEST(KranzZuschnitt, CutsAtOwnerBoundariesWithinTheStep) {
  // Default line ends: no corner and no join at either end, so the outer ends of the line keep end
  // type 1 in every case below.
  const KessaKranzLineEnds free{};
  const struct {
    const char* name;
    std::vector<double> owners;
    double maximum;
    Cuts cuts;
  } cases[] = {
      {"uncut", {1000, 1000}, 2400, {Cut(10, 0, 0, 2000, 1, 1, 0, 0)}},
      {"three pieces",
       {1000, 1000, 1000, 1000, 1000},
       2400,
       {Cut(11, 0, 0, 2000, 1, 2), Cut(11, 1, 2000, 2000, 2, 2), Cut(13, 2, 4000, 1000, 2, 1)}},
      // The rest rule never closes the last planned piece early: the whole line is ordered.
      {"rest", {500, 500, 500, 500, 500}, 2400, {Cut(12, 0, 0, 500, 1, 2), Cut(13, 1, 500, 2000, 2, 1)}},
      // An owner longer than the step at the start of a piece is not preceded by an empty piece.
      {"long owner", {3000, 1000, 1000}, 2400, {Cut(11, 0, 0, 3000, 1, 2), Cut(13, 1, 3000, 2000, 2, 1)}},
      // Pieces longer than 2010 on average are cut at 3010; the last planned piece takes the rest.
      {"long step",
       {2000, 2000, 2000, 2000, 2000},
       4000,
       {Cut(11, 0, 0, 2000, 1, 2), Cut(11, 1, 2000, 2000, 2, 2), Cut(13, 2, 4000, 6000, 2, 1)}},
      // The step follows the full count (12000 / 6 = 2000), even where the line has fewer owners than pieces.
      {"short step with few owners",
       {1000, 1500, 9500},
       2400,
       {Cut(11, 0, 0, 1000, 1, 2), Cut(11, 1, 1000, 1500, 2, 2), Cut(13, 2, 2500, 9500, 2, 1)}},
      // Without a usable maximum the line is not cut.
      {"no maximum", {1000, 1000, 1000}, 0, {Cut(10, 0, 0, 3000, 1, 1, 0, 0)}},
      {"negative maximum", {1000, 1000, 1000}, -5, {Cut(10, 0, 0, 3000, 1, 1, 0, 0)}},
  };
  // The line length handed to the cutter is the sum of the owner lengths, as it would be for a
  // line that has no gap between owners.
  for (const auto& c : cases) {
    double total = 0;
    for (double length : c.owners) total += length;
    const Cuts cuts = KessaKranzZuschnitt(c.owners, total, c.maximum, free);
    EXPECT_EQ(cuts, c.cuts) << c.name;
    double covered = 0;
    for (const KessaKranzCut& cut : cuts) covered += cut.length;
    // The cut lengths must add up to exactly the line length, whatever the step, the rest rule or
    // a long owner does to the piece boundaries.
    EXPECT_DOUBLE_EQ(covered, total) << c.name;
  }
  // An empty owner list and a line of length zero both give no cuts at all, not a single empty
  // uncut piece.
  EXPECT_TRUE(KessaKranzZuschnitt({}, 0, 2400, free).empty());
  EXPECT_TRUE(KessaKranzZuschnitt({0}, 0, 2400, free).empty());
}

// Corner and join flags at the line ends change only the outer end types and the outer shapes; the
// inner ends between pieces stay type 2.
TEST(KranzZuschnitt, LineEndsGiveTheOuterEndsTheirTypesAndShapes) {
  const std::vector<double> five(5, 1000.0);
  // Both ends are corners and joined, so both outer end types become 2.
  const KessaKranzLineEnds corners{.startCorner = true, .startJoined = true, .endCorner = true, .endJoined = true};
  // The first cut gets left shape 1 and the last cut gets no shape, only end type 2; the inner
  // ends stay 2/2 as with free ends.
  EXPECT_EQ(KessaKranzZuschnitt(five, 5000, 2400, corners),
            (Cuts{Cut(11, 0, 0, 2000, 2, 2, 1), Cut(11, 1, 2000, 2000, 2, 2), Cut(13, 2, 4000, 1000, 2, 2)}));
  // A single uncut piece of kind 10 carries both corner shapes, 1 on the left and 1 on the right.
  EXPECT_EQ(KessaKranzZuschnitt({1000}, 1000, 2400, corners), (Cuts{Cut(10, 0, 0, 1000, 2, 2, 1, 1)}));
  EXPECT_EQ(KessaKranzZuschnitt({1000, 1000, 1000}, 3000, 2400, corners),
            (Cuts{Cut(12, 0, 0, 1000, 2, 2, 1), Cut(13, 1, 1000, 2000, 2, 2)}));
  // Only the end is joined: the right outer end becomes type 2, the left stays 1, and no shape is
  // written on either side.
  const KessaKranzLineEnds joinedEnd{.endJoined = true};
  EXPECT_EQ(KessaKranzZuschnitt({1000, 1000, 1000}, 3000, 2400, joinedEnd),
            (Cuts{Cut(12, 0, 0, 1000, 1, 2), Cut(13, 1, 1000, 2000, 2, 2)}));
}

class KranzLinie : public KessaCabinetTest {
 protected:
  // A main crown of the article on a cabinet of the program; its GUID is "k" + id.
  CPO_QX* Owner(const std::string& id, const std::string& article = "KR100", const std::string& program = "WK47") {
    // The cabinet carries the program code as well, so the crown and its cabinet agree on the
    // program.
    CPO_QX* cabinet = Place("m" + id, {1000, 580, 2000}, {}, "S100");
    cabinet->AddString(ATTR_PROGRAM_CODE, program, true);
    // The crown is placed as a child of the cabinet; its GUID "k" + id is what the line's owner
    // table and owner GUID refer to.
    CPO_QX* crown = Place("k" + id, {1000, 580, 2000}, {}, article, TYPEID_SCH_KRANZMAIN, cabinet);
    crown->AddString(ATTR_PROGRAM_CODE, program, true);
    return crown;
  }

  // A line object placed as a scenario places one: from start along x over owners of the lengths.
  CPO_QX* Line(const std::vector<std::pair<CPO_QX*, double>>& owners, QxPoint start = {0, 0, 2000},
               QxPoint direction = {1, 0, 0}) {
    // The line is placed without an article and as a crown line; its children are the segments the
    // tests look up by pair.
    CPO_QX* line = Place("line", {}, {}, "", TYPEID_GENLINE_KRANZ);
    // The program code is removed so the line only has it after a run copies it from its owner.
    line->DelString(ATTR_PROGRAM_CODE);
    // Each segment is expected to take this carcass finish as its own finish.
    line->AddString(kCarcassKey, "eiche", true);
    double along = 0;
    // One row per owner: its GUID, an empty column, and the start and end distance along the line;
    // for owners of 1000 and 1000 the rows run 0 to 1000 and 1000 to 2000.
    CQxStringTable& table = line->GetTableContainer().GetOrCreateTable("QX_GENLINEOWNER");
    for (const auto& [owner, length] : owners) {
      table.AddRow({owner->GetGUID(), "", Qx2String(along), Qx2String(along + length)});
      along += length;
    }
    // The end point lies the total owner length from the start along the direction, so the
    // geometry and the owner table give the same length.
    const QxPoint end = CQxMath3D::GoVector(start, direction, along);
    // The first three ids take the start point's x, y and z, and the last three take the end
    // point's.
    const long ids[] = {ATTR_GENLINE_M6000, ATTR_GENLINE_M6001, ATTR_GENLINE_M6002,
                        ATTR_GENLINE_M6003, ATTR_GENLINE_M6004, ATTR_GENLINE_M6005};
    for (std::size_t i = 0; i < 3; ++i) {
      line->AddDouble(ids[i], start[i], true);
      line->AddDouble(ids[i + 3], end[i], true);
    }
    // This 200 and the 28 below come back as the second and third dimensions of every segment.
    line->AddDouble(ATTR_GENLINE_M6021, 200.0, true);
    line->AddDouble(ATTR_GENLINE_M6022, 28.0, true);
    // Only a line with owners gets an owner GUID, and it is always the first owner's GUID.
    if (!owners.empty()) line->AddString(ATTR_GENLINE_OWNER_GUID, owners.front().first->GetGUID(), true);
    return line;
  }
};

// Five owners of 1000 each, with a left return on the first and a right return on the last, so
// both outer segment ends keep type 1.
TEST_F(KranzLinie, SegmentsStandAlongTheLineWithTheirEnds) {
  CPO_QX* first = Owner("1");
  first->AddLong(ATTR_CROWN_RETURN_LEFT, 1, true);
  std::vector<std::pair<CPO_QX*, double>> owners{{first, 1000}};
  for (const char* id : {"2", "3", "4", "5"}) owners.emplace_back(Owner(id), 1000);
  owners.back().first->AddLong(ATTR_CROWN_RETURN_RIGHT, 1, true);
  // The line runs along y from (100, 50), so the segments stand at y 50, 2050 and 4050 and each
  // one is turned by 90 degrees.
  CPO_QX* line = Line(owners, {100, 50, 2000}, {0, 1, 0});
  Run(line);
  Run(line);  // the program is copied from the owner, so the second run also knows the carcass finish key

  EXPECT_EQ(line->GetStringLocal(ATTR_PROGRAM_CODE, ""), "WK47");
  EXPECT_EQ(line->GetStringLocal(ATTR_MANUFACTURER, ""), "kessa");
  const struct {
    const char* pair;
    QxPoint pos;
    double length;
    long left, right;
  } expected[] = {{"11.0", {100, 50, 2000}, 2000, 1, 2},
                  {"11.1", {100, 2050, 2000}, 2000, 2, 2},
                  {"13.2", {100, 4050, 2000}, 1000, 2, 1}};
  // The 5000 long line is cut as in the "three pieces" case: 2000, 2000 and 1000.
  ASSERT_EQ(line->GetChildCount(), 3);
  for (const auto& e : expected) {
    // Segments are found by their pair, the kind and number of the cut they come from.
    const CPO_QX* segment = KessaChild(line, e.pair);
    ASSERT_NE(segment, nullptr) << e.pair;
    EXPECT_EQ(segment->GetTypeId(), TYPEID_JT_KRANZ);
    EXPECT_EQ(segment->GetDim(), (QxPoint{e.length, 200, 28})) << e.pair;
    EXPECT_NEAR(segment->GetPosX(), e.pos.x, 1e-9) << e.pair;
    EXPECT_NEAR(segment->GetPosY(), e.pos.y, 1e-9) << e.pair;
    EXPECT_DOUBLE_EQ(segment->GetRotZ(), 90.0);
    // Every segment names the line's owner GUID, k1, even where it lies along another owner.
    EXPECT_EQ(segment->GetStringLocal(ATTR_GENLINE_OWNER, ""), "k1");
    EXPECT_EQ(segment->GetStringLocal(ATTR_GENLINE_KIND, ""), "Kranz");
    EXPECT_EQ(segment->GetStringLocal(ATTR_GENLINE_FINISH, ""), "eiche");
    EXPECT_EQ(segment->GetLongLocal(ATTR_CROWN_SECTION_END_LEFT, 0), e.left) << e.pair;
    EXPECT_EQ(segment->GetLongLocal(ATTR_CROWN_SECTION_END_RIGHT, 0), e.right) << e.pair;
    // The segment ran: it orders itself.
    EXPECT_NE(KessaChild(segment, "13.123"), nullptr) << e.pair;
  }
}

// A right-side corner crown at the start of the line makes the first segment's left end a corner.
TEST_F(KranzLinie, RightCornerCrownAtTheStartRunsTheFirstSegmentOn) {
  CPO_QX* corner = Owner("1", "SE100");
  corner->AddLong(ATTR_CROWN_CORNER_SIDE, 2, true);
  corner->AddLong(ATTR_CROWN_RETURN_LEFT, 1, true);
  CPO_QX* line = Line({{corner, 1000}, {Owner("2"), 1000}, {Owner("3"), 1000}});
  Run(line);
  const CPO_QX* first = KessaChild(line, "12.0");
  ASSERT_NE(first, nullptr);
  // With the corner, the left end type becomes 2 and the left shape flag 1, as in the corner cases
  // of the cutter.
  EXPECT_EQ(first->GetLongLocal(ATTR_CROWN_SECTION_END_LEFT, 0), 2);
  EXPECT_EQ(first->GetLongLocal(ATTR_CROWN_SECTION_FLAG_LEFT, 0), 1);
  // The ordered length is 1000 plus the 75 fascia allowance for running on at a corner.
  EXPECT_DOUBLE_EQ(KessaChild(first, "13.123")->GetDoubleLocal(ATTR_CROWN_SECTION_LENGTH, 0), 1075.0);

  // The corner goes: the shape is taken back, not left from the earlier run.
  corner->AddString(ATTR_ARTICLE_NO, "KR100", true);
  // The test holds the earlier segment pointer, so it relies on the rerun keeping the same segment
  // object and rewriting it.
  Run(line);
  EXPECT_FALSE(first->ExistsLongLocal(ATTR_CROWN_SECTION_FLAG_LEFT));
  EXPECT_EQ(first->GetLongLocal(ATTR_CROWN_SECTION_END_LEFT, 0), 1);
}

// The test relies on program WK48 having no usable maximum, so the whole 4000 long line becomes a
// single kind 10 segment.
TEST_F(KranzLinie, WithoutMaximumTheLineIsOneSegment) {
  CPO_QX* line = Line({{Owner("1", "KR100", "WK48"), 2000}, {Owner("2", "KR100", "WK48"), 2000}});
  Run(line);
  ASSERT_EQ(line->GetChildCount(), 1);
  EXPECT_DOUBLE_EQ(KessaChild(line, "10.0")->GetDimX(), 4000.0);
}

// An unknown owner stops the run before any child runs; a known owner without an owner table lets
// the children run but makes no segments.
TEST_F(KranzLinie, OwnerAndTableDecideWhetherChildrenRun) {
  CPO_QX* owner = Owner("1");
  CPO_QX* noOwner = Line({{owner, 1000}});
  noOwner->AddString(ATTR_GENLINE_OWNER_GUID, "gone", true);
  // This placer child only counts its runs, which shows whether the line went on to run its
  // children.
  CPO_QX* extra = Place("extra", {10, 10, 10}, {}, "", TYPEID_JT_KRANZBEL_PLACER, noOwner);
  Run(noOwner);
  EXPECT_EQ(extra->RunCounterGetCount(), 0);
  EXPECT_EQ(KessaChild(noOwner, "10.0"), nullptr);

  noOwner->AddString(ATTR_GENLINE_OWNER_GUID, "k1", true);
  // Deleting the owner table leaves no owners to cut, so no segment is made even though the owner
  // is found again.
  noOwner->GetTableContainer().DeleteTable("QX_GENLINEOWNER");
  Run(noOwner);
  EXPECT_EQ(extra->RunCounterGetCount(), 1);
  EXPECT_EQ(KessaChild(noOwner, "10.0"), nullptr);
}

// The line draws itself in plan view 50 and front view 10 and returns 0 for any other view.
TEST_F(KranzLinie, PrintViews) {
  CPO_QX* line = Line({{Owner("1"), 2000}});
  CQxExportViewData plan{.viewType = VIEW_TYPE_50, .graphics = {}};
  double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  // A return of 1 means the line drew this view itself.
  EXPECT_EQ(line->EvaluateData4Print(&plan, matrix), 1);
  ASSERT_EQ(plan.graphics.Items().size(), 1u);
  EXPECT_EQ(plan.graphics.Items()[0].kind, "infopoint");
  EXPECT_EQ(plan.graphics.Items()[0].infoKind, 4);
  // The info point sits at the start point, raised by the line's 28 height: 2000 + 28 = 2028.
  EXPECT_EQ(plan.graphics.Items()[0].points, (std::vector<QxPoint>{{0, 0, 2028}}));

  CQxExportViewData front{.viewType = VIEW_TYPE_10, .graphics = {}};
  EXPECT_EQ(line->EvaluateData4Print(&front, matrix), 1);
  ASSERT_EQ(front.graphics.Items().size(), 1u);
  EXPECT_EQ(front.graphics.Items()[0].styleName, "CONTINUOUS02");
  // Without a profile, the front view is a single continuous line from the start point to the end
  // point.
  EXPECT_EQ(front.graphics.Items()[0].points, (std::vector<QxPoint>{{0, 0, 2000}, {2000, 0, 2000}}));

  // A 3D profile adds items to the front view: five in all, with the profile's own points as the
  // fourth item and an info item of kind 128 last.
  line->AddProfil3D(CProfil3D({0, 100, 2100}, {2000, 100, 2100}));
  CQxExportViewData profiled{.viewType = VIEW_TYPE_10, .graphics = {}};
  EXPECT_EQ(line->EvaluateData4Print(&profiled, matrix), 1);
  ASSERT_EQ(profiled.graphics.Items().size(), 5u);
  EXPECT_EQ(profiled.graphics.Items()[3].points, (std::vector<QxPoint>{{0, 100, 2100}, {2000, 100, 2100}}));
  EXPECT_EQ(profiled.graphics.Items()[4].infoKind, 128);

  // A sloping line gets no info point in the plan; another view is the host's.
  line->AddDouble(ATTR_GENLINE_M6005, 2100.0, true);
  CQxExportViewData sloping{.viewType = VIEW_TYPE_50, .graphics = {}};
  EXPECT_EQ(line->EvaluateData4Print(&sloping, matrix), 1);
  EXPECT_TRUE(sloping.graphics.Items().empty());
  CQxExportViewData other{.viewType = 3, .graphics = {}};
  // View type 3 is not drawn by the line and returns 0.
  EXPECT_EQ(line->EvaluateData4Print(&other, matrix), 0);
}

}  // namespace
