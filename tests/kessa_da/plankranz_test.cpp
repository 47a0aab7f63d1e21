// Plan crowns of base-and-attachment rows: the crown body drawn over a front-flush run on its first cabinet with its
// end overhangs, mitres and returns, the faces in the crown colour, and the plan-crown article position counted over
// the whole row.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "KessaNeighbourRows.h"
#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Exercises the plan-crown code of KessaUtil on GRELIND cabinets of program G1.
// PlankranzErstellung draws crown bodies as six faces each, plus return parts. ZeichneKranzPolygon
// draws one body in the host material of the crown colour. PlankranzAuswertung prices one article
// position for the row. A cabinet draws only if it has a left-neighbour table and is not
// front-flush with a left neighbour, and it then draws for its whole front-flush run. Pricing
// counts the doors over a row of one type and puts the position on the row's first cabinet. The
// fixtures differ only in the model-number search type, 31TD or 31BX.
constexpr long kColourKey = 4100720;
constexpr long kPassepartoutKey = 4100574;

// The search type goes into the SYSTEM search-type constant. PASSEPARTOUT_FARBE names execution
// 720, which maps to kColourKey, so the crown colour is eiche. PP_A and PP_B give PK3 and PK3B for
// a count of 3. M2 matches only with passe-partout PP_B, and M1 matches without one.
KessaTables PlanCrownTables(const std::string& searchType) {
  return {
      {"G1-ctp", "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~" + searchType +
                     "\n"
                     "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~PASSEPARTOUT_FARBE~~720\n"
                     "*~CTP_KESSA_INFOKONSTANTE_S~PP_A~3~PK3\n"
                     "*~CTP_KESSA_INFOKONSTANTE_S~PP_B~3~PK3B\n"},
      {"G1-ausfuehrungen", "720~4100720\n574~4100574\n"},
      // Cabinets up to 650 wide have one door when no door objects exist yet.
      {"G1-aufpreise", "1~TUERANZAHL~0~650~0~1000\n"},
      {"G1-q-modellnr", "M2~eiche~eiche~griff_korpus~PP_B\nM1~eiche~eiche~griff_korpus\n"},
  };
}

// The global table kinds make the aufpreise table read with two ranges.
std::map<std::string, KessaTables> PlanCrownData(const std::string& searchType) {
  return {{"G1", PlanCrownTables(searchType)}, {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}}};
}

class PlanCrown : public ::testing::Test {
 protected:
  PlanCrown() { RegisterKessaLibrary(scene.mc()); }

  // A GRELIND base-and-attachment cabinet of the program, 600 deep and 2000 high.
  CPO_QX* Cabinet(const std::string& id, double x, double width, long type = TYPEID_GRELIND_GA_DREHTUERSCHRANK) {
    CPO_QX* cabinet = scene.PlaceNamed(id, type, "kessa", nullptr, {width, 600, 2000}, {x, 0, 0});
    cabinet->AddString(ATTR_PROGRAM_CODE, "G1", true);
    cabinet->AddString(kColourKey, "eiche", true);
    cabinet->AddString(kPassepartoutKey, "PP_A", true);
    return cabinet;
  }

  // Door objects of the catalogue carry their type id as key.
  void AddDoors(CPO_QX* cabinet, int count) {
    for (int i = 0; i < count; ++i) {
      // Each door is a child of the cabinet, keyed with its type id so that it counts as a door
      // object.
      scene.Place(TYPEID_JT_GRELIND_DREHTUER, "kessa", cabinet)->AddKey(TYPEID_JT_GRELIND_DREHTUER);
    }
  }

  // Keeps only face polygons, in drawing order, so each run of six belongs to one crown body.
  static std::vector<QxRecordedPolygon> Faces(const CPO_QX* object) {
    std::vector<QxRecordedPolygon> faces;
    for (const QxRecordedPolygon& p : object->RecordedPolygons()) {
      if (p.kind == CJtPolygonHelper::kKindFace) faces.push_back(p);
    }
    return faces;
  }

  // The bottom quadrilateral (front-left, front-right, back-right, back-left) of the k-th crown body drawn, from its
  // front face (outline 1 2 6 5) and back face (outline 3 4 8 7).
  static std::vector<QxPoint> Bottom(const CPO_QX* object, std::size_t body) {
    const std::vector<QxRecordedPolygon> faces = Faces(object);
    // Per body the faces run top, bottom, front, right, back, left. Index 2 is the front and index
    // 4 the back, and the first two points of each are bottom corners.
    const std::vector<QxPoint>& front = faces.at(6 * body + 2).points;
    const std::vector<QxPoint>& back = faces.at(6 * body + 4).points;
    return {front.at(0), front.at(1), back.at(0), back.at(1)};
  }

  // The return parts as "main.sub:name".
  static std::vector<std::string> Returns(const CPO_QX* object) {
    std::vector<std::string> parts;
    for (const CPO_QX* child : object->Children()) {
      if (child->GetTypeId() != CLASS_GEOMETRY_PART) continue;
      const std::string& guid = child->GetGUID();
      parts.push_back(guid.substr(guid.find('/') + 1) + ":" + child->GetStringLocal(ATTR_GRAPHIC_NAME, ""));
    }
    return parts;
  }

  // Matches the owner's GUID plus "/" and the suffix, and returns null when no child has it.
  static CPO_QX* Child(const CPO_QX* object, const std::string& suffix) {
    for (CPO_QX* child : object->Children()) {
      if (child->GetGUID() == object->GetGUID() + "/" + suffix) return child;
    }
    return nullptr;
  }

  // Checks x and y of each corner in order, with every corner at the one height z.
  static void ExpectCorners(const std::vector<QxPoint>& actual, const std::vector<std::pair<double, double>>& xy,
                            double z) {
    ASSERT_EQ(actual.size(), xy.size());
    for (std::size_t i = 0; i < xy.size(); ++i) {
      SCOPED_TRACE("corner " + std::to_string(i + 1));
      EXPECT_NEAR(actual[i].x, xy[i].first, 1e-9);
      EXPECT_NEAR(actual[i].y, xy[i].second, 1e-9);
      EXPECT_NEAR(actual[i].z, z, 1e-9);
    }
  }

  QxTestScene scene;
};

// Under search type 31TD the crown gets its colour and model number.
class PlanCrownData31TD : public PlanCrown {
 protected:
  KessaTestData data{PlanCrownData("31TD")};
};

TEST_F(PlanCrownData31TD, AFrontFlushRowGetsOneBodyOverItsWholeLengthWithReturnsAtItsFreeEnds) {
  CPO_QX* first = Cabinet("a", 0, 500);
  CPO_QX* middle = Cabinet("b", 500, 600);
  CPO_QX* last = Cabinet("c", 1100, 500);
  LinkVolumeRow({first, middle, last});
  first->F_SL(FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 1);
  middle->F_SL(FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 1);
  middle->F_SL(FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 1);
  last->F_SL(FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 1);
  // All three cabinets are evaluated, yet only the first one draws.
  for (CPO_QX* cabinet : {first, middle, last}) GetKessaUtil()->PlankranzErstellung(cabinet);

  // 1600 of widths and two joints of 16 make 1632; an absent flush feature gives the overhang of 16 at both ends.
  ASSERT_EQ(Faces(first).size(), 6u);
  ExpectCorners(Bottom(first, 0), {{-16, -62}, {1648, -62}, {1648, 20}, {-16, 20}}, 2000);
  ExpectCorners(Faces(first)[0].points, {{-16, -62}, {1648, -62}, {1648, 20}, {-16, 20}}, 2028);
  // The offset is the crown height: top 2028 less bottom 2000 gives 28.
  EXPECT_DOUBLE_EQ(first->F_GD(FN_KESSA_PP_OFFSET_BEL_DZ_D), 28.0);
  // ... and, counted as 0, the returns.
  EXPECT_EQ(Returns(first),
            (std::vector<std::string>{"345345.34532:RetoureStandardLinks", "345345.34533:RetoureStandardRechts"}));
  // The left return takes the first cabinet's dimensions. The right return spans the run's 1632
  // with the cabinet's depth and height.
  EXPECT_EQ(Child(first, "345345.34532")->GetDim(), (QxPoint{500, 600, 2000}));
  EXPECT_EQ(Child(first, "345345.34533")->GetDim(), (QxPoint{1632, 600, 2000}));
  for (const CPO_QX* inner : {middle, last}) {
    EXPECT_TRUE(Faces(inner).empty());
    EXPECT_TRUE(inner->Children().empty());
    EXPECT_FALSE(inner->FeatureExistsFeatureLocal(FN_KESSA_PP_OFFSET_BEL_DZ_D));
  }
}

// Each case builds three 500 cabinets in a fresh scene. A joint is flush only when both its
// cabinets set the feature towards each other. A cabinet flush with its left neighbour leaves the
// drawing to its run's first cabinet.
TEST_F(PlanCrownData31TD, WhoStartsARun) {
  const struct {
    const char* name;
    bool firstJointFlush;  // both cabinets of a joint front-flush towards each other
    bool secondJointFlush;
    std::vector<bool> draws;
  } cases[] = {
      {"all front-flush: one run", true, true, {true, false, false}},
      {"no joint front-flush: a run each", false, false, {true, true, true}},
      {"second not flush with the first: two runs", false, true, {true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene keeps the cabinets and features of earlier cases out of this row.
    QxTestScene fresh;
    RegisterKessaLibrary(fresh.mc());
    std::vector<CPO_QX*> row;
    for (int i = 0; i < 3; ++i) {
      CPO_QX* cabinet = fresh.PlaceNamed("r" + std::to_string(i), TYPEID_GRELIND_GA_DREHTUERSCHRANK, "kessa", nullptr,
                                         {500, 600, 2000}, {500.0 * i, 0, 0});
      cabinet->AddString(ATTR_PROGRAM_CODE, "G1", true);
      row.push_back(cabinet);
    }
    LinkVolumeRow(row);
    for (int joint = 0; joint < 2; ++joint) {
      if (!(joint == 0 ? c.firstJointFlush : c.secondJointFlush)) continue;
      row[joint]->F_SL(FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 1);
      row[joint + 1]->F_SL(FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 1);
    }
    std::vector<bool> draws;
    for (CPO_QX* cabinet : row) {
      GetKessaUtil()->PlankranzErstellung(cabinet);
      draws.push_back(!Faces(cabinet).empty());
    }
    EXPECT_EQ(draws, c.draws);
  }
}

// The first cabinet has no left-neighbour table at all, and the second names a neighbour "gone"
// that is not in the scene.
TEST_F(PlanCrownData31TD, NoLeftTableOrAnUnknownLeftNeighbourDrawsNothing) {
  CPO_QX* alone = Cabinet("a", 0, 800);
  GetKessaUtil()->PlankranzErstellung(alone);
  CPO_QX* other = Cabinet("b", 2000, 800);
  other->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Links").AddRow({"gone"});
  GetKessaUtil()->PlankranzErstellung(other);
  for (const CPO_QX* cabinet : {alone, other}) {
    EXPECT_TRUE(Faces(cabinet).empty());
    EXPECT_FALSE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_PP_OFFSET_BEL_DZ_D));
  }
}

// One cabinet 800 x 600 x 2000 by its form type, connection depths, flush features and left neighbour.
TEST_F(PlanCrownData31TD, EndsAndMitresByFormType) {
  using Corners = std::vector<std::pair<double, double>>;
  // The case names give the form types: an empty string sets none, 1 is a corner, 2 a diagonal, 6
  // a bevel, and 5_L another type. cl and cr are the left and right connection depths.
  const struct {
    const char* name;
    const char* formType;
    double cl, cr;
    const char* leftFormType;  // a left neighbour of another type with this form type; null: no left neighbour
    bool flush;                // both flush features 1
    std::vector<Corners> bodies;
    std::vector<std::string> returns;
  } cases[] = {
      {"plain beside a corner cabinet: overhang 24",
       "",
       0,
       0,
       "1",
       false,
       {{{-24, -62}, {816, -62}, {816, 20}, {-24, 20}}},
       {"345345.34532:RetoureStandardLinks", "345345.34533:RetoureStandardRechts"}},
      {"plain beside a diagonal cabinet: overhang 24",
       "",
       0,
       0,
       "2",
       false,
       {{{-24, -62}, {816, -62}, {816, 20}, {-24, 20}}},
       {"345345.34532:RetoureStandardLinks", "345345.34533:RetoureStandardRechts"}},
      {"plain beside a 5_L cabinet: no overhang",
       "",
       0,
       0,
       "5_L",
       false,
       {{{0, -62}, {816, -62}, {816, 20}, {0, 20}}},
       {"345345.34532:RetoureStandardLinks", "345345.34533:RetoureStandardRechts"}},
      {"bevel deeper on the left",
       "6",
       300,
       100,
       nullptr,
       false,
       {{{-16, -62}, {816, 143.74}, {816, 225.74}, {-16, 20}}},
       {"345345.34533:RetoureAbschraegungRechts"}},
      // A bevel runs on beside a corner or diagonal cabinet as beside a plain one, and stops at another bevel.
      {"bevel beside a diagonal cabinet",
       "6",
       300,
       100,
       "2",
       false,
       {{{-16, -62}, {816, 143.74}, {816, 225.74}, {-16, 20}}},
       {"345345.34533:RetoureAbschraegungRechts"}},
      {"bevel beside a corner cabinet",
       "6",
       300,
       100,
       "1",
       false,
       {{{-16, -62}, {816, 143.74}, {816, 225.74}, {-16, 20}}},
       {"345345.34533:RetoureAbschraegungRechts"}},
      {"bevel beside a bevel",
       "6",
       300,
       100,
       "6",
       false,
       {{{0, -62}, {816, 143.74}, {816, 225.74}, {0, 20}}},
       {"345345.34533:RetoureAbschraegungRechts"}},
      {"bevel deeper on the right",
       "6",
       100,
       300,
       nullptr,
       false,
       {{{-16, 143.74}, {816, -62}, {816, 20}, {-16, 225.74}}},
       {"345345.34534:RetoureAbschraegungLinks"}},
      {"bevel of equal depths: plain body",
       "6",
       200,
       200,
       nullptr,
       false,
       {{{0, -62}, {800, -62}, {800, 20}, {0, 20}}},
       {}},
      {"corner: mitre and a leg along the right wing",
       "1",
       400,
       300,
       nullptr,
       false,
       {{{-16, 138}, {438, 138}, {520, 220}, {-16, 220}}, {{438, 138}, {438, -16}, {520, -16}, {520, 220}}},
       {"345345.34532:Retoure90Links", "345345.345454:Retoure90Rechts"}},
      {"front-flush corner: half allowances, no returns",
       "1",
       400,
       300,
       nullptr,
       true,
       {{{-8, 138}, {438, 138}, {520, 220}, {-8, 220}}, {{438, 138}, {438, -8}, {520, -8}, {520, 220}}},
       {}},
      {"diagonal",
       "2",
       0,
       300,
       nullptr,
       false,
       {{{-16, 380}, {438, -16}, {520, -16}, {-16, 462}}},
       {"345345.34534:Retoure45Links", "345345.345234:Retoure45Rechts"}},
      {"another form type: plain body without ends",
       "5_L",
       0,
       0,
       nullptr,
       false,
       {{{0, -62}, {800, -62}, {800, 20}, {0, 20}}},
       {}},
  };
  // A plain cabinet's left overhang is 24 beside a corner or diagonal neighbour and 0 beside 5_L,
  // while its right end keeps 16: 800 + 16 = 816. Front-flush halves the allowances to 8. A bevel
  // of equal depths and the type 5_L draw the bare 0 to 800 without returns.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QxTestScene fresh;
    RegisterKessaLibrary(fresh.mc());
    CPO_QX* cabinet =
        fresh.PlaceNamed("x", TYPEID_GRELIND_GA_DREHTUERSCHRANK, "kessa", nullptr, {800, 600, 2000}, {0, 0, 0});
    cabinet->AddString(ATTR_PROGRAM_CODE, "G1", true);
    // An empty form type leaves QX_CFT unset instead of writing an empty string.
    if (*c.formType != '\0') cabinet->F_SS(QX_CFT, c.formType);
    cabinet->F_SD(QX_CFT_CL, c.cl);
    cabinet->F_SD(QX_CFT_CR, c.cr);
    if (c.flush) {
      cabinet->F_SL(FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 1);
      cabinet->F_SL(FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 1);
    }
    // With no neighbour the list is empty, but the cabinet still gets its left table, without
    // which it would draw nothing.
    std::vector<const CPO_QX*> left;
    if (c.leftFormType != nullptr) {
      CPO_QX* neighbour =
          fresh.PlaceNamed("l", TYPEID_GRELIND_REGALELEMENT, "kessa", nullptr, {500, 600, 2000}, {-500, 0, 0});
      neighbour->F_SS(QX_CFT, c.leftFormType);
      left.push_back(neighbour);
    }
    SetVolumeNeighbours(cabinet, "Nachbarn_Vol_Links", left);

    GetKessaUtil()->PlankranzErstellung(cabinet);

    // A corner expects two bodies, so 12 faces; every other case expects one body of six.
    ASSERT_EQ(Faces(cabinet).size(), 6 * c.bodies.size());
    for (std::size_t body = 0; body < c.bodies.size(); ++body) {
      SCOPED_TRACE("body " + std::to_string(body));
      ExpectCorners(Bottom(cabinet, body), c.bodies[body], 2000);
    }
    EXPECT_EQ(Returns(cabinet), c.returns);
  }
}

TEST_F(PlanCrownData31TD, FacesTakeTheHostsMaterialOfThePassepartoutColour) {
  // Every material query answers 77, so each face should carry "77".
  QxHostAnswers::Get().Set("GetMaterialNrFromColour", 77L);
  CPO_QX* cabinet = Cabinet("a", 0, 800);
  // Corners of a unit cube, bottom 1 to 4 then top 5 to 8, so each face can be checked by corner
  // index.
  const QxPoint p[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  GetKessaUtil()->ZeichneKranzPolygon(cabinet, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7]);

  const auto calls = scene.recorder().CallsNamed("GetMaterialNrFromColour");
  ASSERT_EQ(calls.size(), 1u);
  // The host is asked once for all six faces, with the cabinet's GUID, the colour eiche read
  // through key 4100720, and "kessa".
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"a", "eiche", "kessa"}));
  // Top, bottom, front, right, back, left, each by its outline corners.
  const int outlines[6][4] = {{5, 6, 7, 8}, {2, 1, 4, 3}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
  const std::vector<QxRecordedPolygon> faces = Faces(cabinet);
  ASSERT_EQ(faces.size(), 6u);
  for (std::size_t f = 0; f < 6; ++f) {
    EXPECT_EQ(faces[f].material, "77");
    ASSERT_EQ(faces[f].points.size(), 4u);
    // The outline corners are numbered from 1, hence the -1.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(faces[f].points[i], p[outlines[f][i] - 1]);
  }
}

// The row's cabinets are 500, 600 and 800 wide. The first has door objects, and the others count
// only through TUERANZAHL, which gives one door up to a width of 650.
TEST_F(PlanCrownData31TD, TheRowsDoorsPriceOnePositionOnItsFirstCabinet) {
  const struct {
    const char* name;
    const char* passepartout;
    int firstDoors;
    const char* article;  // null: no position
    bool redBox;
  } cases[] = {
      // Two door objects, one door from the table for the 600 cabinet, none for the 800 one: 3 doors.
      {"door objects and the table's count", "PP_A", 2, "M1.PK3", false},
      {"the model query with the passe-partout type wins", "PP_B", 2, "M2.PK3B", false},
      {"no article for 4 doors", "PP_A", 3, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QxTestScene fresh;
    RegisterKessaLibrary(fresh.mc());
    std::vector<CPO_QX*> row;
    // Two objects on the 500 cabinet, one table door for the 600 and none for the 800 make 3,
    // hence PK3, so the objects replace that cabinet's table door. Three objects make 4, which has
    // no info constant, so there is no position and the red box appears instead.
    for (const auto& [id, x, width] : {std::tuple{"a", 0.0, 500.0}, {"b", 500.0, 600.0}, {"c", 1100.0, 800.0}}) {
      CPO_QX* cabinet =
          fresh.PlaceNamed(id, TYPEID_GRELIND_GA_DREHTUERSCHRANK, "kessa", nullptr, {width, 600, 2000}, {x, 0, 0});
      cabinet->AddString(ATTR_PROGRAM_CODE, "G1", true);
      cabinet->AddString(kColourKey, "eiche", true);
      cabinet->AddString(kPassepartoutKey, c.passepartout, true);
      row.push_back(cabinet);
    }
    for (int i = 0; i < c.firstDoors; ++i) {
      fresh.Place(TYPEID_JT_GRELIND_DREHTUER, "kessa", row[0])->AddKey(TYPEID_JT_GRELIND_DREHTUER);
    }
    // Not front-flush: every cabinet draws a crown of its own, yet the row of one type is priced once.
    LinkVolumeRow(row);
    for (CPO_QX* cabinet : row) GetKessaUtil()->PlankranzAuswertung(cabinet);

    // The single position sits on the first cabinet, with quantity 1, no kind, a temporary x of 0
    // and that cabinet's dimensions.
    const CPO_QX* position = Child(row[0], "100345.356");
    ASSERT_EQ(position != nullptr, c.article != nullptr);
    if (position != nullptr) {
      EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.article);
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
      EXPECT_FALSE(position->TempLongs().count(ATTR_POS_KIND));
      EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0);
      EXPECT_EQ(position->GetDim(), (QxPoint{500, 600, 2000}));
    }
    EXPECT_EQ(row[0]->RedBoxes(),
              c.redBox ? std::vector<std::string>{"plankranznichtmoeglichanzahl"} : std::vector<std::string>{});
    EXPECT_TRUE(row[1]->Children().empty());
    EXPECT_TRUE(row[2]->Children().empty());
  }
}

// Two cabinets 800 wide get no door from the table, so the row has no count and neither position
// nor red box.
TEST_F(PlanCrownData31TD, ARowWithoutDoorsOrAFollowingCabinetPricesNothing) {
  CPO_QX* left = Cabinet("a", 0, 800);
  CPO_QX* right = Cabinet("b", 800, 800);
  LinkVolumeRow({left, right});
  // Cabinets 800 wide without door objects have no door count.
  GetKessaUtil()->PlankranzAuswertung(left);
  EXPECT_EQ(Child(left, "100345.356"), nullptr);
  EXPECT_TRUE(left->RedBoxes().empty());
  // A cabinet with a left neighbour of its own type never prices, even with doors.
  AddDoors(right, 3);
  GetKessaUtil()->PlankranzAuswertung(right);
  EXPECT_EQ(Child(right, "100345.356"), nullptr);
}

// Search type 31BX instead of 31TD.
class PlanCrownOtherSearchType : public PlanCrown {
 protected:
  KessaTestData data{PlanCrownData("31BX")};
};

// Without the "31TD" search type the crown has no colour and no model number, and it is still ordered.
TEST_F(PlanCrownOtherSearchType, TheCrownIsUncolouredAndOrderedWithoutModelNumber) {
  CPO_QX* cabinet = Cabinet("a", 0, 800);
  AddDoors(cabinet, 3);
  // The empty list still gives a left table, so the crown is drawn, and three doors give the count
  // 3 for PK3.
  SetVolumeNeighbours(cabinet, "Nachbarn_Vol_Links", {});
  GetKessaUtil()->PlankranzErstellung(cabinet);
  GetKessaUtil()->PlankranzAuswertung(cabinet);

  const auto calls = scene.recorder().CallsNamed("GetMaterialNrFromColour");
  ASSERT_EQ(calls.size(), 1u);
  // Without 31TD the colour passed for the material is empty, and the article lacks its model
  // part: ".PK3".
  EXPECT_EQ(calls[0].args.at(1), "");
  const CPO_QX* position = Child(cabinet, "100345.356");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), ".PK3");
}

}  // namespace
