// Drops of the GRELIND add-on piece, top unit, panel and shelf element: the placements particular to each piece in
// their order, the host's default drop when none places it, and the error frame of each.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

constexpr char kHanging[] = "SetAlignByDropHaengeelement";
constexpr char kDefault[] = "SetAlignByDrop_Masterpo";

class GrelindDropAddOn : public ::testing::Test {
 protected:
  GrelindDropAddOn() { RegisterKessaLibrary(scene.mc()); }

  // A piece of the type with its article number, away from everything.
  CPO_QX* Piece(long type, const std::string& article) {
    CPO_QX* piece = scene.Place(type, "kessa", nullptr, {400, 350, 700}, {0, -5000, 0});
    piece->AddString(ATTR_ARTICLE_NO, article, true);
    return piece;
  }

  // An object to drop onto, side code "L", standing where no other is.
  CPO_QX* Hit(long type, double z = 0) {
    CPO_QX* hit = scene.Place(type, "kessa", nullptr, {1200, 400, 600}, {5000.0 * ++placed_, 0, z});
    hit->AddString(ATTR_TYPE_CODE_1, "L", true);
    return hit;
  }

  // The placements the drop asked the host for, in order.
  std::vector<std::string> HostPlacements() {
    std::vector<std::string> names;
    for (const auto& call : scene.recorder().Calls()) {
      if (call.name == kHanging || call.name == kDefault) names.push_back(call.name);
    }
    return names;
  }

  QxTestScene scene;
  int placed_ = 0;
};

TEST_F(GrelindDropAddOn, EachPieceTriesItsPlacementsInOrder) {
  using Names = std::vector<std::string>;
  const struct {
    const char* name;
    long type;
    const char* article;
    long hitType;  // 0: no hit
    double hitZ;
    bool hangs;        // the host's wall-hung placement places the piece (there is a wall)
    Names placements;  // none: the piece's own rule placed it
  } cases[] = {
      {"add-on 0405 into a shelf element", TYPEID_GRELIND_BEIMOEBEL, "0405", TYPEID_GRELIND_REGALELEMENT, 0, true, {}},
      {"add-on 0612 on the floor, no wall", TYPEID_GRELIND_BEIMOEBEL, "0612", 0, 0, false, {kHanging, kDefault}},
      {"add-on 0612 on the floor at a wall", TYPEID_GRELIND_BEIMOEBEL, "0612", 0, 0, true, {kHanging}},
      {"add-on 04051 is no wall-hung article", TYPEID_GRELIND_BEIMOEBEL, "04051", 0, 0, true, {kDefault}},
      {"top unit 0407 onto an add-on piece",
       TYPEID_GRELIND_BEIMOEBEL_AUFSATZ,
       "0407",
       TYPEID_BEIMOEBEL_GLUV_SCHRANK,
       0,
       true,
       {kHanging}},
      {"top unit 0407 no wall onto an add-on piece",
       TYPEID_GRELIND_BEIMOEBEL_AUFSATZ,
       "0407",
       TYPEID_BEIMOEBEL_GLUV_SCHRANK,
       0,
       false,
       {kHanging}},
      {"top unit onto a GRELIND add-on piece",
       TYPEID_GRELIND_BEIMOEBEL_AUFSATZ,
       "0408",
       TYPEID_GRELIND_BEIMOEBEL,
       0,
       true,
       {kDefault}},
      {"panel beside the add-on bed", TYPEID_GRELIND_BEIMOEBEL_PANEEL, "P", TYPEID_BEIMOEBEL_BETT, 0, true, {}},
      {"panel beside the GRELIND bed", TYPEID_GRELIND_BEIMOEBEL_PANEEL, "P", TYPEID_GRELIND_BETT, 0, true, {kDefault}},
      {"shelf element beside an add-on piece at 42",
       TYPEID_GRELIND_REGALELEMENT,
       "R",
       TYPEID_BEIMOEBEL_GLUV_SCHRANK,
       42,
       true,
       {}},
      {"shelf element onto a shelf element",
       TYPEID_GRELIND_REGALELEMENT,
       "R",
       TYPEID_GRELIND_REGALELEMENT,
       42,
       true,
       {kDefault}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene.recorder().Reset();
    QxHostAnswers::Get().Reset();
    QxHostAnswers::Get().Set(kHanging, c.hangs);
    CPO_QX* hit = c.hitType != 0 ? Hit(c.hitType, c.hitZ) : nullptr;
    CPO_QX* piece = Piece(c.type, c.article);
    // The panel's own side code.
    piece->AddString(ATTR_TYPE_CODE_1, "L", true);

    EXPECT_TRUE(KessaDrop(piece, hit, 0, {600, 100, 0}));

    EXPECT_EQ(HostPlacements(), c.placements);
  }
}

TEST_F(GrelindDropAddOn, AnErrorEndsTheDropUnplacedInTheFrameOfTheClass) {
  const struct {
    long type;
    const char* method;
    long line;
    long handler;
  } cases[] = {
      {TYPEID_GRELIND_BEIMOEBEL, "C_KESSA_GRELIND_BEIMOEBEL::SetAlignByDrop", 441, 478},
      {TYPEID_GRELIND_BEIMOEBEL_AUFSATZ, "C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ::SetAlignByDrop", 246, 283},
      {TYPEID_GRELIND_BEIMOEBEL_PANEEL, "C_KESSA_GRELIND_BEIMOEBEL_PANEEL::SetAlignByDrop", 136, 161},
      {TYPEID_GRELIND_REGALELEMENT, "C_KESSA_GRELIND_REGALELEMENT::SetAlignByDrop", 168, 198},
  };
  QxHostAnswers::Get().SetHook(kDefault, [](CPO_QX*) { throw std::runtime_error("placement failed"); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    scene.recorder().Reset();
    CPO_QX* piece = Piece(c.type, "X");

    EXPECT_FALSE(KessaDrop(piece, nullptr, 0, {}));

    ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u);
    EXPECT_EQ(scene.recorder().Diagnostics()[0].method, c.method);
    EXPECT_EQ(scene.recorder().Diagnostics()[0].line, c.line);
    EXPECT_EQ(scene.recorder().Diagnostics()[0].handler, c.handler);
  }
}

}  // namespace
