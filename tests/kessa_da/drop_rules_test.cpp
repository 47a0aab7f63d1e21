// Drop placement of add-on furniture: each rule, given the piece, the hit and the drop (pick point in the hit's
// coordinates, drop side, the piece's placer type, side codes), either places the piece at its point in the hit's
// coordinates, turned like the hit, or answers false and leaves it where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

using Rule = bool (*)(CPO_QX* piece, CPO_QX* hit);

// Beside the combination bed: a pick at x 700, half of its 1400, or drop side kDropRight puts the
// piece at x 1400, a pick at 699 at x -500, one piece width left; y 2000 - 400 = 1600 puts the
// piece's back at the bed's back.
const Rule kAnBett = [](CPO_QX* p, CPO_QX* h) { return GetKessaUtil()->SetzeAnBett(p, h); };
// On top: a 600-wide piece on a 1000 x 500 x 800 piece sits at x (1000 - 600) / 2 = 200, y 500 -
// 400 = 100 and z 800; a bed as hit answers false.
const Rule kAufsatz = [](CPO_QX* p, CPO_QX* h) { return GetKessaUtil()->SetzeAufsatzAufBeimoebel(p, h); };
// Built in: z 800 - 19 - 300 = 481 puts the 300-high piece's top 19 below the hit's top, and y is
// 500 - 400 = 100; a GLUV cabinet as hit answers false.
const Rule kEinsatz = [](CPO_QX* p, CPO_QX* h) { return GetKessaUtil()->SetzeEinsatzAnBeimoebel(p, h); };
// Into the chest's compartment: x is 497 plus a gap of 3 while the piece is at most 1200 - 497 =
// 703 wide and 5 above that, so 500 and 502; code "R" gives 1200 - 497 - 600 - 3 = 100; y is 400 -
// 350 - 19 = 31 and z the chest's top, 1800. With placer 0 a pick at 199 or 1001 puts it beside,
// at -600 or 1200, y 50, z 0, and placer 2 forces the right side.
const Rule kKommode = [](CPO_QX* p, CPO_QX* h) { return GetKessaUtil()->SetzeInGarderobenkommode(p, h); };
// Into the shelf element the same way with 426 and 17: 426 + 3 = 429, 1000 - 426 - 600 - 5 = -31
// since 600 exceeds 1000 - 426 = 574, and y 400 - 350 - 17 = 33.
const Rule kRegal = [](CPO_QX* p, CPO_QX* h) { return GetKessaUtil()->SetzeInRegalelement(p, h); };
// By the element's own code: "L" gives x -(426 + 3) = -429 at width 1226 and -(426 + 5) = -431 at
// 1225, "R" gives -1226, one element width, and a pick at 400 puts it over the piece at z 700; the
// hit at z 45 instead of 42 answers false.
const Rule kRegalAn = [](CPO_QX* p, CPO_QX* h) { return GetKessaUtil()->SetzeRegalElementAnBeimoebel(p, h); };
// TV top: with "TV_L" a pick at (10, 400) becomes x 32 and y 500 - 300 - 17 = 183; with "TV_R" a
// pick at x 1000 becomes 1200 - 400 - 32 = 768 while its y 100 stays; with no code the pick's x 10
// stays and y becomes 500 - 300 = 200.
const Rule kTv = [](CPO_QX* p, CPO_QX* h) { return GetKessaUtil()->SetzeTVAufsatz(p, h); };
// TV panel: with placer 0 a pick at 399 of 1200 goes left to x 0, at 801 right to 1200 - 400 =
// 800, and at 600 to the centre, (1200 - 400) / 2 = 400; the default placer centres and placer 1
// forces left; y is 500 - 20 = 480, z 600.
const Rule kTvPaneel = [](CPO_QX* p, CPO_QX* h) { return GetKessaUtil()->SetzeTVPaneelAufsatz(p, h); };
// Cabinet in front of the panel by the panel's code: "L" gives x 0, "R" 2000 - 500 = 1500, another
// code keeps the pick's 900; y -400 is the piece's depth in front, and z 450 is the table's
// initial height.
const Rule kAnPaneel = [](CPO_QX* p, CPO_QX*) { return GetKessaUtil()->SetAlignBeimoebelAnPaneel(p); };
// Bed at the panel: with code "R" and article "PN2" a pick at 151 gives -1600 + 250 = -1350 with
// the second overhang and at 150 gives -1600 + 100 = -1500 with the first; "PN0", which has no
// second overhang, gives -1500; code "L" gives 2400 - 100 = 2300; y -2100 is the bed's depth in
// front.
const Rule kBettAnPaneel = [](CPO_QX* p, CPO_QX*) { return GetKessaUtil()->SetAlignBettAnPaneel(p); };
// Panel at the bed by the panel's own code: "L" at pick 301 gives -2400 + 250 = -2150, "R" gives
// 1600 - 100 = 1500; y 2100 puts it at the bed's back.
const Rule kPaneelAnBett = [](CPO_QX* p, CPO_QX*) { return GetKessaUtil()->SetAlignPaneelAnBett(p); };

// Information constants of program P6: the add-on piece's initial height and the panels' overhangs by article.
const KessaTables kTables = {
    {"P6-ctp",
     "*~CTP_KESSA_INFOKONSTANTE_D~BEIMOEBEL_INITHOEHE~~450\n"
     "*~CTP_KESSA_INFOKONSTANTE_D~UEBERSTAND_1~PN2~100\n"
     "*~CTP_KESSA_INFOKONSTANTE_D~UEBERSTAND_2~PN2~250\n"
     "*~CTP_KESSA_INFOKONSTANTE_D~UEBERSTAND_1~PN0~100\n"
     "*~CTP_KESSA_MASSKONSTANTE_D~SEITE_DX~~19\n"},
};

// The hit's x and y in the room; its z comes from each case and it is turned 90 about z, so the
// expected points must pass through LocalToWorld.
const QxPoint kHitPos{1000, 500, 0};
// The piece starts far away and unturned, so a rule that answers false shows as an unchanged
// position and rotation 0.
const QxPoint kPieceStart{-5000, -5000, 0};

// The fields after expected mean "leave unset" at their defaults: the test writes placer, the two
// codes, the TV code and the article only when they differ from -1 or an empty text, while side
// and hitZ are always used.
struct DropCase {
  const char* name;
  Rule rule;
  long hitType;
  QxPoint hitDim;
  long pieceType;
  QxPoint pieceDim;
  QxPoint drop;
  // Where the piece goes, in the hit's coordinates; none when the rule answers false.
  std::optional<QxPoint> expected;
  long placer = -1;
  const char* hitCode = "";
  const char* pieceCode = "";
  long side = 0;
  // The hit's z in the room: the shelf-element cases compare 42 with 45.
  double hitZ = 0.0;
  const char* tvCode = "";
  // Written to the hit when the hit is the panel, else to the piece.
  const char* article = "";  // of the panel, hit or piece
};

constexpr long kBed = TYPEID_BEIMOEBEL_KOMBIBETT;
constexpr long kTirn = TYPEID_BEIMOEBEL_TIRN;
constexpr long kTop = TYPEID_BEIMOEBEL_AUFSATZ_TIRN;
constexpr long kChest = TYPEID_BEIMOEBEL_KOMMODENGARDEROBE;
constexpr long kShelf = TYPEID_BEIMOEBEL_REGALELEMENT;
constexpr long kCabinet = TYPEID_BEIMOEBEL_SCHRANK;
constexpr long kKe3w = TYPEID_BEIMOEBEL_KE3W_SCHRANK;
constexpr long kTvTop = TYPEID_BEIMOEBEL_KE3W_TVAUFSATZ;
constexpr long kPanel = TYPEID_GRELIND_BEIMOEBEL_PANEEL;
constexpr long kAddonBed = TYPEID_BEIMOEBEL_BETT;

// Each expected point is where the piece's position goes in the hit's coordinates; the rule
// comments above trace these cases.
const DropCase kCases[] = {
    // Beside a combination bed: right from half its width or on a right-side drop, else left; behind its back.
    {"bed: point at half width goes right",
     kAnBett,
     kBed,
     {1400, 2000, 900},
     kTirn,
     {500, 400, 600},
     {700, 100, 0},
     QxPoint{1400, 1600, 0}},
    {"bed: right-side drop goes right",
     kAnBett,
     kBed,
     {1400, 2000, 900},
     kTirn,
     {500, 400, 600},
     {100, 100, 0},
     QxPoint{1400, 1600, 0},
     -1,
     "",
     "",
     CJtAlignAndDrop::kDropRight},
    {"bed: left half goes left",
     kAnBett,
     kBed,
     {1400, 2000, 900},
     kTirn,
     {500, 400, 600},
     {699, 100, 0},
     QxPoint{-500, 1600, 0}},
    {"bed: another hit class",
     kAnBett,
     kAddonBed,
     {1400, 2000, 900},
     kTirn,
     {500, 400, 600},
     {700, 100, 0},
     std::nullopt},
    // On top of an add-on piece, centred, flush with its back.
    {"top unit on TIRN piece",
     kAufsatz,
     kTirn,
     {1000, 500, 800},
     kTop,
     {600, 400, 300},
     {0, 0, 0},
     QxPoint{200, 100, 800}},
    {"top unit on GLUV cabinet",
     kAufsatz,
     TYPEID_BEIMOEBEL_GLUV_SCHRANK,
     {1000, 500, 800},
     kTop,
     {600, 400, 300},
     {0, 0, 0},
     QxPoint{200, 100, 800}},
    {"top unit on a bed", kAufsatz, kBed, {1000, 500, 800}, kTop, {600, 400, 300}, {0, 0, 0}, std::nullopt},
    // Built into a TIRN piece, 19 mm below its top.
    {"insert right", kEinsatz, kTirn, {1000, 500, 800}, kTop, {400, 400, 300}, {800, 0, 0}, QxPoint{1000, 100, 481}},
    {"insert on a GLUV cabinet",
     kEinsatz,
     TYPEID_BEIMOEBEL_GLUV_SCHRANK,
     {1000, 500, 800},
     kTop,
     {400, 400, 300},
     {800, 0, 0},
     std::nullopt},
    // Into a chest wardrobe's open compartment (497 wide, 19 deep) or beside it.
    {"chest: width exactly W - 497 keeps 3 mm",
     kKommode,
     kChest,
     {1200, 400, 1800},
     kCabinet,
     {703, 350, 500},
     {600, 0, 0},
     QxPoint{500, 31, 1800},
     -1,
     "L"},
    {"chest: one millimetre wider keeps 5 mm",
     kKommode,
     kChest,
     {1200, 400, 1800},
     kCabinet,
     {704, 350, 500},
     {600, 0, 0},
     QxPoint{502, 31, 1800},
     -1,
     "L"},
    {"chest: right compartment",
     kKommode,
     kChest,
     {1200, 400, 1800},
     kCabinet,
     {600, 350, 500},
     {600, 0, 0},
     QxPoint{100, 31, 1800},
     -1,
     "R"},
    {"chest: default placer never beside",
     kKommode,
     kChest,
     {1200, 400, 1800},
     kCabinet,
     {600, 350, 500},
     {10, 0, 0},
     QxPoint{500, 31, 1800},
     -1,
     "L"},
    {"chest: near the left end",
     kKommode,
     kChest,
     {1200, 400, 1800},
     kCabinet,
     {600, 350, 500},
     {199, 0, 0},
     QxPoint{-600, 50, 0},
     0,
     "L"},
    {"chest: near the right end",
     kKommode,
     kChest,
     {1200, 400, 1800},
     kCabinet,
     {600, 350, 500},
     {1001, 0, 0},
     QxPoint{1200, 50, 0},
     0,
     "L"},
    {"chest: forced right",
     kKommode,
     kChest,
     {1200, 400, 1800},
     kCabinet,
     {600, 350, 500},
     {10, 0, 0},
     QxPoint{1200, 50, 0},
     2,
     "L"},
    {"chest: no side code keeps the point",
     kKommode,
     kChest,
     {1200, 400, 1800},
     kCabinet,
     {600, 350, 500},
     {600, 70, 0},
     QxPoint{600, 70, 0}},
    {"chest: a shelf element is not a chest",
     kKommode,
     kShelf,
     {1200, 400, 1800},
     kCabinet,
     {600, 350, 500},
     {600, 0, 0},
     std::nullopt,
     -1,
     "L"},
    // Into a shelf element's compartment (426 wide, 17 deep).
    {"shelf element left compartment",
     kRegal,
     kShelf,
     {1000, 400, 1600},
     kCabinet,
     {500, 350, 500},
     {500, 0, 0},
     QxPoint{429, 33, 1600},
     -1,
     "L"},
    {"GRELIND shelf element",
     kRegal,
     TYPEID_GRELIND_REGALELEMENT,
     {1000, 400, 1600},
     kCabinet,
     {600, 350, 500},
     {500, 0, 0},
     QxPoint{-31, 33, 1600},
     -1,
     "R"},
    {"shelf element: chest is not one",
     kRegal,
     kChest,
     {1000, 400, 1600},
     kCabinet,
     {500, 350, 500},
     {500, 0, 0},
     std::nullopt,
     -1,
     "L"},
    // A shelf element against an add-on piece standing at 42 mm, by its own side code.
    {"element left of piece, code L",
     kRegalAn,
     kCabinet,
     {800, 400, 700},
     kShelf,
     {1226, 380, 1600},
     {100, 0, 0},
     QxPoint{-429, 37, 0},
     0,
     "",
     "L",
     0,
     42},
    {"element left of piece, code R",
     kRegalAn,
     kCabinet,
     {800, 400, 700},
     kShelf,
     {1226, 380, 1600},
     {100, 0, 0},
     QxPoint{-1226, 37, 0},
     0,
     "",
     "R",
     0,
     42},
    {"element right of piece, code R",
     kRegalAn,
     kCabinet,
     {800, 400, 700},
     kShelf,
     {1226, 380, 1600},
     {700, 0, 0},
     QxPoint{3, 37, 0},
     0,
     "",
     "R",
     0,
     42},
    {"element over piece, code L",
     kRegalAn,
     kCabinet,
     {800, 400, 700},
     kShelf,
     {1226, 380, 1600},
     {400, 0, 0},
     QxPoint{-426, 3, 700},
     0,
     "",
     "L",
     0,
     42},
    {"element over piece, wider gap",
     kRegalAn,
     kCabinet,
     {800, 400, 700},
     kShelf,
     {1225, 380, 1600},
     {100, 0, 0},
     QxPoint{-431, 37, 0},
     0,
     "",
     "L",
     0,
     42},
    {"piece at 45 mm",
     kRegalAn,
     kCabinet,
     {800, 400, 700},
     kShelf,
     {1226, 380, 1600},
     {100, 0, 0},
     std::nullopt,
     0,
     "",
     "L",
     0,
     45},
    {"onto another shelf element",
     kRegalAn,
     kShelf,
     {800, 400, 700},
     kShelf,
     {1226, 380, 1600},
     {100, 0, 0},
     std::nullopt,
     0,
     "",
     "L",
     0,
     42},
    // A TV top on a KE3W cabinet: kept off the TV side by 32 mm and 17 mm from the back.
    {"TV left",
     kTv,
     kKe3w,
     {1200, 500, 600},
     kTvTop,
     {400, 300, 400},
     {10, 400, 0},
     QxPoint{32, 183, 600},
     -1,
     "",
     "",
     0,
     0,
     "TV_L"},
    {"TV right",
     kTv,
     kKe3w,
     {1200, 500, 600},
     kTvTop,
     {400, 300, 400},
     {1000, 100, 0},
     QxPoint{768, 100, 600},
     -1,
     "",
     "",
     0,
     0,
     "TV_R"},
    {"no TV code", kTv, kKe3w, {1200, 500, 600}, kTvTop, {400, 300, 400}, {10, 400, 0}, QxPoint{10, 200, 600}},
    {"TV on a TIRN piece", kTv, kTirn, {1200, 500, 600}, kTvTop, {400, 300, 400}, {10, 400, 0}, std::nullopt},
    // A TV panel in the left, middle or right third.
    {"TV panel left third",
     kTvPaneel,
     kKe3w,
     {1200, 500, 600},
     kTvTop,
     {400, 20, 800},
     {399, 0, 0},
     QxPoint{0, 480, 600},
     0},
    {"TV panel right third",
     kTvPaneel,
     kKe3w,
     {1200, 500, 600},
     kTvTop,
     {400, 20, 800},
     {801, 0, 0},
     QxPoint{800, 480, 600},
     0},
    {"TV panel middle",
     kTvPaneel,
     kKe3w,
     {1200, 500, 600},
     kTvTop,
     {400, 20, 800},
     {600, 0, 0},
     QxPoint{400, 480, 600},
     0},
    {"TV panel default placer centres",
     kTvPaneel,
     kKe3w,
     {1200, 500, 600},
     kTvTop,
     {400, 20, 800},
     {10, 0, 0},
     QxPoint{400, 480, 600}},
    {"TV panel forced left",
     kTvPaneel,
     kKe3w,
     {1200, 500, 600},
     kTvTop,
     {400, 20, 800},
     {1100, 0, 0},
     QxPoint{0, 480, 600},
     1},
    // An add-on cabinet in front of a GRELIND panel, at its initial height.
    {"cabinet at panel, L",
     kAnPaneel,
     kPanel,
     {2000, 20, 1000},
     kCabinet,
     {500, 400, 600},
     {900, 0, 0},
     QxPoint{0, -400, 450},
     -1,
     "L"},
    {"cabinet at panel, R",
     kAnPaneel,
     kPanel,
     {2000, 20, 1000},
     kCabinet,
     {500, 400, 600},
     {900, 0, 0},
     QxPoint{1500, -400, 450},
     -1,
     "R"},
    {"cabinet at panel, other code",
     kAnPaneel,
     kPanel,
     {2000, 20, 1000},
     kCabinet,
     {500, 400, 600},
     {900, 0, 0},
     QxPoint{900, -400, 450},
     -1,
     "M"},
    {"cabinet at panel without code",
     kAnPaneel,
     kPanel,
     {2000, 20, 1000},
     kCabinet,
     {500, 400, 600},
     {900, 0, 0},
     std::nullopt},
    // A bed against a GRELIND panel and a panel against a bed, with the panel's overhangs.
    {"bed at panel R, second overhang",
     kBettAnPaneel,
     kPanel,
     {2400, 20, 1000},
     kAddonBed,
     {1600, 2100, 500},
     {151, 0, 0},
     QxPoint{-1350, -2100, 0},
     0,
     "R",
     "",
     0,
     0,
     "",
     "PN2"},
    {"bed at panel R, point inside the threshold",
     kBettAnPaneel,
     kPanel,
     {2400, 20, 1000},
     kAddonBed,
     {1600, 2100, 500},
     {150, 0, 0},
     QxPoint{-1500, -2100, 0},
     0,
     "R",
     "",
     0,
     0,
     "",
     "PN2"},
    {"bed at panel L, default placer",
     kBettAnPaneel,
     kPanel,
     {2400, 20, 1000},
     kAddonBed,
     {1600, 2100, 500},
     {100, 0, 0},
     QxPoint{2300, -2100, 0},
     -1,
     "L",
     "",
     0,
     0,
     "",
     "PN2"},
    {"bed at panel without second overhang",
     kBettAnPaneel,
     kPanel,
     {2400, 20, 1000},
     kAddonBed,
     {1600, 2100, 500},
     {151, 0, 0},
     QxPoint{-1500, -2100, 0},
     0,
     "R",
     "",
     0,
     0,
     "",
     "PN0"},
    {"bed at panel without code",
     kBettAnPaneel,
     kPanel,
     {2400, 20, 1000},
     kAddonBed,
     {1600, 2100, 500},
     {151, 0, 0},
     std::nullopt,
     0,
     "",
     "",
     0,
     0,
     "",
     "PN2"},
    {"panel at bed L",
     kPaneelAnBett,
     kAddonBed,
     {1600, 2100, 500},
     kPanel,
     {2400, 20, 1000},
     {301, 0, 0},
     QxPoint{-2150, 2100, 0},
     0,
     "",
     "L",
     0,
     0,
     "",
     "PN2"},
    {"panel at bed R",
     kPaneelAnBett,
     kAddonBed,
     {1600, 2100, 500},
     kPanel,
     {2400, 20, 1000},
     {1300, 0, 0},
     QxPoint{1500, 2100, 0},
     0,
     "",
     "R",
     0,
     0,
     "",
     "PN2"},
    {"panel at a combination bed",
     kPaneelAnBett,
     kBed,
     {1600, 2100, 500},
     kPanel,
     {2400, 20, 1000},
     {301, 0, 0},
     std::nullopt,
     0,
     "",
     "L",
     0,
     0,
     "",
     "PN2"},
};

TEST(DropRules, EachRulePlacesThePieceAtItsPointOrLeavesItWhereItWas) {
  for (const DropCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new scene and new data for each case, so no object or run count remains from an earlier
    // case; the global pick state and drop side are set again below.
    QxTestScene scene;
    KessaTestData data({{"P6", kTables}});
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
    CPO_QX* hit =
        scene.PlaceNamed("hit", c.hitType, "kessa", nullptr, c.hitDim, {kHitPos.x, kHitPos.y, c.hitZ}, {0, 0, 90});
    CPO_QX* piece = scene.PlaceNamed("piece", c.pieceType, "kessa", nullptr, c.pieceDim, kPieceStart);
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(piece, nullptr);
    // Both objects belong to P6, whose table holds the initial height and the overhangs the panel
    // cases come out with.
    for (CPO_QX* object : {hit, piece}) object->AddString(ATTR_PROGRAM_CODE, "P6", true);
    if (c.placer != -1) piece->AddLong(ATTR_PLACER_TYPE, c.placer, true);
    if (*c.hitCode != '\0') hit->AddString(ATTR_TYPE_CODE_1, c.hitCode, true);
    if (*c.pieceCode != '\0') piece->AddString(ATTR_TYPE_CODE_1, c.pieceCode, true);
    if (*c.tvCode != '\0') hit->AddString(ATTR_STRING_4001188, c.tvCode, true);
    if (*c.article != '\0') {
      (c.hitType == kPanel ? hit : piece)->AddString(ATTR_ARTICLE_NO, c.article, true);
    }
    QxPickState::Get().SetHit(hit);
    // The pick point is given in the hit's coordinates, like the drop field of each case.
    QxPickState::Get().SetPickPointLocal(c.drop);
    GetVarGlobalTemp()->SetLong(GVAR_DROP_SIDE, c.side);

    const bool placed = c.rule(piece, hit);

    // A true answer may also keep the pick point itself, as the chest case without a side code
    // shows.
    EXPECT_EQ(placed, c.expected.has_value());
    const QxPoint at = c.expected ? hit->LocalToWorld(*c.expected) : kPieceStart;
    EXPECT_NEAR(piece->GetPosX(), at.x, 1e-6);
    EXPECT_NEAR(piece->GetPosY(), at.y, 1e-6);
    EXPECT_NEAR(piece->GetPosZ(), at.z, 1e-6);
    // A placed piece takes the hit's 90; a piece left alone keeps 0.
    EXPECT_EQ(piece->GetRotZ(), c.expected ? 90.0 : 0.0);
    // A placed piece has been run exactly once, an unplaced one not at all.
    EXPECT_EQ(piece->RunCounterGetCount(), c.expected ? 1 : 0);
  }
}

// The piece faces the way the hit faces in the room, also when the hit or the piece stands in a turned group: beside
// a bed, its far corner (right, back) lies at the bed's back, one piece width right of the bed's right side.
TEST(DropRules, APieceDroppedInOrFromATurnedGroupFacesLikeTheHit) {
  // The piece's own rotation is the bed's angle in the room less its group's: 90 - 0 = 90, 90 -
  // (-90) = 180, 0 - 180 = -180.
  const struct {
    const char* name;
    double bedGroupRotZ;
    double pieceGroupRotZ;  // NAN: the piece stands in the room itself
    double pieceRotZ;
  } cases[] = {
      {"bed in a group turned 90", 90, NAN, 90},
      {"bed in a group turned 90, piece in a group turned -90", 90, -90, 180},
      {"bed in the room turned 0, piece in a group turned 180", 0, 180, -180},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QxTestScene scene;
    RegisterKessaLibrary(scene.mc());
    // The group is a host class with no size at (1000, 500); the bed stands 200 along the group's
    // x.
    CPO_QX* bedGroup = scene.Place(CLASS_30012, "_global", nullptr, {}, {1000, 500, 0}, {0, 0, c.bedGroupRotZ});
    CPO_QX* bed = scene.Place(kBed, "kessa", bedGroup, {1400, 2000, 900}, {200, 0, 0});
    // NAN selects a piece placed in the room with no group.
    CPO_QX* pieceGroup = std::isnan(c.pieceGroupRotZ) ? nullptr
                                                      : scene.Place(CLASS_30012, "_global", nullptr, {}, {-3000, 0, 0},
                                                                    {0, 0, c.pieceGroupRotZ});
    CPO_QX* piece = scene.Place(kTirn, "kessa", pieceGroup, {500, 400, 600}, kPieceStart);
    QxPickState::Get().SetHit(bed);
    // Pick x 700 is half the bed's 1400, so the piece goes to the bed's right side.
    QxPickState::Get().SetPickPointLocal({700, 100, 0});
    GetVarGlobalTemp()->SetLong(GVAR_DROP_SIDE, 0);

    ASSERT_TRUE(GetKessaUtil()->SetzeAnBett(piece, bed));

    EXPECT_DOUBLE_EQ(piece->GetRotZ(), c.pieceRotZ);
    const QxPoint farCorner = piece->LocalToWorld(piece->GetP3());
    // In bed coordinates the far corner must lie at x 1400 + 500, one piece width right of the
    // bed, and at y 2000, the bed's back, whatever the groups' turns.
    const QxPoint expected = bed->LocalToWorld({1400 + 500, 2000, 0});
    EXPECT_NEAR(farCorner.x, expected.x, 1e-6);
    EXPECT_NEAR(farCorner.y, expected.y, 1e-6);
    EXPECT_NEAR(farCorner.z, expected.z, 1e-6);
  }
}

TEST(DropRules, TheOneArgumentRulesNeedAHit) {
  QxTestScene scene;
  RegisterKessaLibrary(scene.mc());
  // This test sets no hit through the pick state; with only the panel's code "L", all three rules
  // answer false and the piece stays at its start.
  CPO_QX* piece = scene.PlaceNamed("piece", kPanel, "kessa", nullptr, {2400, 20, 1000}, kPieceStart);
  piece->AddString(ATTR_TYPE_CODE_1, "L", true);
  EXPECT_FALSE(GetKessaUtil()->SetAlignBeimoebelAnPaneel(piece));
  EXPECT_FALSE(GetKessaUtil()->SetAlignBettAnPaneel(piece));
  EXPECT_FALSE(GetKessaUtil()->SetAlignPaneelAnBett(piece));
  EXPECT_EQ(piece->GetPos(), kPieceStart);
}

// Sliding-door rails dropped on a cabinet-system wardrobe: in front of the cabinet, or, with a right end panel, from
// the left end panel of its row.
class RailDrop : public ::testing::Test {
 protected:
  // Cabinet "b" stands at x 0, and the 2000-long, 80-deep rails start far away at kPieceStart.
  void SetUp() override {
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
    cabinet = Cabinet("b", 0);
    rails = scene.PlaceNamed("rails", TYPEID_SCHIENEN, "kessa", nullptr, {2000, 80, 100}, kPieceStart);
  }

  // The id is what a neighbour link names, as "a" in the row tests below.
  CPO_QX* Cabinet(const std::string& id, double x) {
    CPO_QX* placed = scene.PlaceNamed(id, TYPEID_SCHRANK, "kessa", nullptr, {1000, 600, 2000}, {x, 0, 0});
    placed->AddString(ATTR_PROGRAM_CODE, "P6", true);
    return placed;
  }

  // An end panel below a side part of the element whose graphic is "seite_re" or "seite_li".
  CPO_QX* EndPanel(CPO_QX* element, const std::string& side, double depth) {
    // The side part carries the graphic name, and the end panel hangs below it with its depth in
    // double 4001003.
    CPO_QX* part = scene.Place(CLASS_GEOMETRY_PART, "_global", element, {19, 600, 2000});
    part->AddString(ATTR_GRAPHIC_NAME_1001, side, true);
    CPO_QX* panel = scene.Place(TYPEID_EIGENSCH_ABSCHLUSSWANGE, "kessa", part, {19, 600, 2000});
    panel->AddDouble(ATTR_DOUBLE_4001003, depth, true);
    return panel;
  }

  QxPoint Drop() {
    // EXPECT_TRUE, since gtest's ASSERT macros cannot stand in a function that returns a value; a
    // false answer is reported and the position is still compared.
    EXPECT_TRUE(GetKessaUtil()->SetzeSchiebetuerAnSchrank(rails, cabinet));
    return rails->GetPos();
  }

  QxTestScene scene;
  KessaTestData data{{{"P6", kTables}}};
  CPO_QX* cabinet = nullptr;
  CPO_QX* rails = nullptr;
};

TEST_F(RailDrop, WithoutEndPanelsTheRailsStandInFrontByTheSideAllowance) {
  // y -80 puts the 80-deep rails right in front of the cabinet's front at y 0, and x -19 starts
  // them 19 left of its left side.
  EXPECT_EQ(Drop(), (QxPoint{-19, -80, 0}));
}

TEST_F(RailDrop, OnlyACabinetSystemWardrobeTakesRails) {
  // Neither a null cabinet nor a shelf of type TYPEID_SCH_REGAL takes the rails, and the rails
  // keep their start.
  EXPECT_FALSE(GetKessaUtil()->SetzeSchiebetuerAnSchrank(rails, nullptr));
  CPO_QX* shelf = scene.PlaceNamed("s", TYPEID_SCH_REGAL, "kessa", nullptr, {1000, 600, 2000}, {3000, 0, 0});
  EXPECT_FALSE(GetKessaUtil()->SetzeSchiebetuerAnSchrank(rails, shelf));
  EXPECT_EQ(rails->GetPos(), kPieceStart);
}

TEST_F(RailDrop, ARightEndPanelOnTheCabinetItselfEndsTheRailsAtItsRightSide) {
  EndPanel(cabinet, "seite_re", 20);
  EndPanel(cabinet, "seite_li", 0);
  // The rails end 19 past the cabinet's right side at 1000, so the 2000-long rails start at 1000 +
  // 19 - 2000 = -981.
  EXPECT_EQ(Drop(), (QxPoint{1000 + 19 - 2000, -80, 0}));
}

TEST_F(RailDrop, WithARightEndPanelTheRailsStartAtTheLeftEndPanelOfTheRow) {
  CPO_QX* left = Cabinet("a", -1000);
  EndPanel(cabinet, "seite_re", 20);
  EndPanel(left, "seite_li", 20);
  // The left neighbour link names "a", whose left end panel starts the rails 19 left of its side
  // at -1000.
  cabinet->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, "a");
  EXPECT_EQ(Drop(), (QxPoint{-1000 - 19, -80, 0}));
}

TEST_F(RailDrop, TheWalkAlongTheRowStopsAtAnElementItHasSeen) {
  CPO_QX* left = Cabinet("a", -1000);
  CPO_QX* further = Cabinet("z", -2000);
  EndPanel(cabinet, "seite_re", 20);
  EndPanel(left, "seite_li", 20);
  cabinet->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, "a");
  left->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, "z");
  // "z" links back to "a" and closes a loop; the result is the same -1019 as without "z".
  further->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, "a");
  EXPECT_EQ(Drop(), (QxPoint{-1000 - 19, -80, 0}));
}

TEST_F(RailDrop, TheWalkEndsAtANeighbourWithACabinetForm) {
  CPO_QX* left = Cabinet("a", -1000);
  EndPanel(cabinet, "seite_re", 20);
  EndPanel(left, "seite_li", 20);
  cabinet->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, "a");
  // A cabinet form on "a" ends the walk there, and the rails end at the own cabinet's right side
  // again, -981.
  left->F_SS(QX_CFT, "2");
  EXPECT_EQ(Drop(), (QxPoint{1000 + 19 - 2000, -80, 0}));
}

}  // namespace
