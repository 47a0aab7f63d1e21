// The smaller MURVEN pieces: the bench's model number and accessory, the mirror's turn request, the shelf and panel
// inserts' position article by the model tag and finish keys, and the TV top unit's drop.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "KessaDaLibrary.h"
#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

// Keys of finish variables 900, 554 and 555, matching the kVariables rows every program shares.
constexpr long kBodyKey = 4100900;
constexpr long kCubeKey = 4100954;
constexpr long kBoxKey = 4100955;

// Program MZ: articles B1 (tag KORPUS) and B2 (DUVA) for bench and mirror. Programs MID and MIK give the inserts the
// model tags DUVA and K3W2.
const std::string kFinishes = "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_KORPUS~~900\n";
const std::string kVariables = "900~4100900\n554~4100954\n555~4100955\n";
const std::map<std::string, KessaTables> kData = {
    {"MZ",
     {{"MZ-ctp",
       "B1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS\nB2~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~DUVA\n" + kFinishes},
      {"MZ-ausfuehrungen", kVariables},
      {"MZ-q-modellnr", "MB2~weiss~weiss\nMB1~weiss\n"}}},
    {"MID",
     {{"MID-ctp", "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~DUVA\n"},
      {"MID-ausfuehrungen", kVariables},
      {"MID-q-artnr", "A554~E1~wuerfel\nA555~E1~stoff\n"}}},
    {"MIK",
     {{"MIK-ctp", "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~K3W2\n"},
      {"MIK-ausfuehrungen", kVariables},
      {"MIK-q-modellnr", "MW~wuerfel~EINSTECKWUERFEL\nMS~stoff~STOFFBOX\n"}}},
};

// Each test gets its own scene and data, and the plug-in is registered before any object is
// placed.
class MurvenPieces : public ::testing::Test {
 protected:
  MurvenPieces() { RegisterKessaLibrary(scene.mc()); }

  // Body key 4100900 (variable 900, which kFinishes activates for BEIMOEBEL_KORPUS) gets "weiss",
  // the finish the MZ model rows carry, so the model-number lookup has a value to match.
  CPO_QX* Piece(long type, const std::string& program, const std::string& article, QxPoint dim,
                CPO_QX* parent = nullptr) {
    CPO_QX* piece = scene.Place(type, "kessa", parent, dim);
    piece->AddString(ATTR_PROGRAM_CODE, program, true);
    piece->AddString(ATTR_ARTICLE_NO, article, true);
    piece->AddString(kBodyKey, "weiss", true);
    return piece;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

// B1 has no accessory, so it gets no accessory part and no positions. B2 with "ZUB" gets part
// 2345.435356 named ZUB and one position 101.65753 whose article joins the model number and the
// accessory, MB2.ZUB, with count 1 and kind 0.
TEST_F(MurvenPieces, BenchModelNumberAndAccessory) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    const char* article;
    const char* accessory;
    const char* complete;
    std::set<KessaPosition> positions;
  } cases[] = {
      {"B1", "", "MB1.B1", {}},
      {"B2", "ZUB", "MB2.B2", {{"101.65753", "MB2.ZUB", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.article);
    CPO_QX* bench = Piece(TYPEID_BEIMOEBEL_MURVEN_BETTBANK, "MZ", c.article, {1200, 400, 450});
    bench->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "BANKTYP");
    bench->AddString(ATTR_STRING_4001197, c.accessory, true);
    scene.mc().HostRun(bench);
    EXPECT_EQ(bench->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "-"), c.complete);
    // The base part 10.0 keeps the article as its graphic name even when the model number is
    // found.
    EXPECT_EQ(KessaChild(bench, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.article) << "never renamed";
    EXPECT_TRUE(bench->IfIsKey(ATTR_STRING_4001197));
    EXPECT_EQ(KessaPositions(bench), c.positions);
    const CPO_QX* part = KessaChild(bench, "2345.435356");
    // The accessory part exists exactly when the accessory string is non-empty.
    EXPECT_EQ(part != nullptr, *c.accessory != '\0');
    if (part != nullptr) {
      EXPECT_EQ(part->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.accessory);
      const CPO_QX* position = KessaChild(bench, "101.65753");
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
    }
  }
}

// All mirrors start at height 1000. A request moves state 0 to 1 (height 1500, turned 90°) and
// state 1 to 0 (height 500, no turn). It moves state 2 to 1 at height 1000, turned 90°. Without a
// request the state stays, the height stays 1000, and the rotation follows the state. The request
// value is removed in every case.
TEST_F(MurvenPieces, MirrorTurnRequestTogglesStateHeightAndRotation) {
  const struct {
    long state;
    bool request;
    long newState;
    double z;
    double rotY;
  } cases[] = {
      {0, true, 1, 1500, 90},  {1, true, 0, 500, 0},   {2, true, 1, 1000, 90},
      {1, false, 1, 1000, 90}, {0, false, 0, 1000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + (c.request ? " with request" : ""));
    CPO_QX* mirror = Piece(TYPEID_MURVEN_SPIEGEL, "MZ", "B1", {500, 20, 800});
    mirror->SetPosZ(1000);
    mirror->AddLong(ATTR_LONG_4001085, c.state, true);
    if (c.request) mirror->AddLong(ATTR_LONG_4001004, 1, true);
    scene.mc().HostRun(mirror);
    EXPECT_EQ(mirror->GetLongLocal(ATTR_LONG_4001085, -1), c.newState);
    EXPECT_FALSE(mirror->ExistsLongLocal(ATTR_LONG_4001004));
    EXPECT_EQ(mirror->GetPosZ(), c.z);
    EXPECT_EQ(mirror->GetRot().y, c.rotY);
    EXPECT_EQ(mirror->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "-"), "MB1.B1");
  }
}

// A host call raising inside the frame reaches the handler with the progress mark passed last; one raising before the
// frame (the turn request and the finish keys are served outside it) leaves the pass to the host.
TEST_F(MurvenPieces, MirrorReportsTheProgressMarkOfAFailedHostCall) {
  const struct {
    const char* hostCall;
    long line;  // 0: the host catches the error itself
  } cases[] = {
      {"GetAusfKey_Von_VI_Mit_DaModellNr", 70},
      {"QueryTableGetInfoValue", 79},
      {"CPO_QX::ChildRun", 114},
      {"SetPropertyKeysViaAusfBit", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hostCall);
    // The fixture scene is shared by all cases, so the faults and the recorded diagnostics are
    // cleared before each case. Otherwise a case would see the previous raise and its diagnostic.
    scene.faults().Reset();
    scene.recorder().Reset();
    CPO_QX* mirror = Piece(TYPEID_MURVEN_SPIEGEL, "MZ", "B1", {500, 20, 800});
    scene.faults().RaiseIn(c.hostCall);
    scene.mc().HostRun(mirror);

    const auto& diagnostics = scene.recorder().Diagnostics();
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].line, c.line);
    EXPECT_EQ(diagnostics[0].handler, c.line == 0 ? 0 : 118);
    EXPECT_EQ(diagnostics[0].method, "C_KESSA_MURVEN_SPIEGEL::Run");
  }
}

// MID (tag DUVA) without keys builds the article from the shelf's base model and graphic name
// 1001. With both keys it reads MID-q-artnr by graphic name and finish, and the last key, stoff,
// gives A555. MIK (tag K3W2) instead replaces the model by MW or MS, again decided by the last
// key. The panel insert gets an empty model part.
TEST_F(MurvenPieces, InsertPositionArticleFollowsModelTagAndFinishKeys) {
  const struct {
    long type;
    const char* program;
    std::set<long> keys;
    const char* article;
  } cases[] = {
      {TYPEID_FITTING_MURVEN_REGALINSERT, "MID", {}, "MBASE.ART1001"},
      // Both variables queried, the second decides.
      {TYPEID_FITTING_MURVEN_REGALINSERT, "MID", {kCubeKey, kBoxKey}, "MBASE.A555"},
      {TYPEID_FITTING_MURVEN_REGALINSERT, "MIK", {}, "MBASE.ART1001"},
      {TYPEID_FITTING_MURVEN_REGALINSERT, "MIK", {kCubeKey}, "MW.ART1001"},
      {TYPEID_FITTING_MURVEN_REGALINSERT, "MIK", {kCubeKey, kBoxKey}, "MS.ART1001"},
      {TYPEID_FITTING_MURVEN_PANEELINSERT, "MIK", {kCubeKey, kBoxKey}, ".ART1001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.type) + " keys " + std::to_string(c.keys.size()));
    CPO_QX* shelf = Piece(TYPEID_BEIMOEBEL_MURVEN_REGALELEMENT, c.program, "R1", {800, 400, 1600});
    // The base model is set on the parent shelf, and the insert's position article takes it from
    // there.
    shelf->F_SS(FN_KESSA_MODNR_GRUNDELEMENT_S, "MBASE");
    CPO_QX* insert = scene.Place(c.type, "kessa", shelf, {300, 300, 300});
    insert->AddString(ATTR_GRAPHIC_NAME, "E1", true);
    insert->AddString(ATTR_GRAPHIC_NAME_1001, "ART1001", true);
    insert->AddString(kCubeKey, "wuerfel", true);
    insert->AddString(kBoxKey, "stoff", true);
    // Both finish strings are always set; only the keys added here decide which variables are
    // queried.
    for (const long key : c.keys) insert->AddKey(key);
    scene.mc().HostRun(insert);
    EXPECT_EQ(KessaPositions(insert), (std::set<KessaPosition>{{"102.12131", c.article, 1}}));
    EXPECT_EQ(KessaChild(insert, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "E1");
    EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  }
}

// A KE3W cabinet takes the unit directly. Every other hit, and no hit at all, goes to the default
// drop SetAlignByDrop_Masterpo exactly once.
TEST_F(MurvenPieces, TvTopUnitSitsOnTheCabinetThatTakesItElseTheDefaultDrop) {
  CPO_QX* taking = scene.Place(TYPEID_BEIMOEBEL_KE3W_SCHRANK, "kessa", nullptr, {1000, 500, 800}, {5000, 0, 0});
  CPO_QX* other = scene.Place(TYPEID_BEIMOEBEL_MURVEN_REGALELEMENT, "kessa", nullptr, {1000, 500, 800}, {9000, 0, 0});
  const struct {
    CPO_QX* hit;
    bool defaultDrop;
  } cases[] = {{taking, false}, {other, true}, {nullptr, true}};
  for (const auto& c : cases) {
    scene.recorder().Reset();
    CPO_QX* unit = Piece(TYPEID_BEIMOEBEL_MURVEN_TVAUFSATZ, "MZ", "B2", {600, 400, 300});
    KessaDrop(unit, c.hit, CJtAlignAndDrop::kDropLeft, {100, 50, 0});
    EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").size(), c.defaultDrop ? 1u : 0u);
    if (!c.defaultDrop) {
      // Offset x 100 and y 50 are added to the cabinet at 5000, 0, and z is the cabinet's top at
      // height 800.
      EXPECT_EQ(unit->GetPos(), (QxPoint{5100, 50, 800}));
    }
    // The unit is deleted so each case drops a fresh unit onto the same two cabinets.
    scene.mc().DeleteObject(unit);
  }
}

}  // namespace
