// The mirror: the turn request with its height move, the model number by program group (every program of each
// group), the key of the "KIMB" mirror "630S", the message "18", and an error before its frame as the host records it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AddonScene.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

class Spiegel : public AddonTest {
 protected:
  CPO_QX* Mirror(const std::string& program, const std::map<long, std::string>& finishes = {},
                 const std::string& article = "SP60") {
    return Place(TYPEID_SPIEGEL, program, {600, 30, 1200}, {2000.0 * ++placed_, 0, 1000}, finishes, article);
  }

  int placed_ = 0;
};

// Each case stores an orientation under 4001085 (or none) and perhaps a turn request under
// 4001004, then runs one pass. A request flips the orientation: none becomes 1, with z moving from
// 1000 up to 1600 and a 90° turn. 1 becomes 0, with z moving down to 400 and no turn. A stored 2
// with a request ends at 1, but the height stays at 1000. Without a request, a stored 1 keeps its
// 90° turn and its height.
TEST_F(Spiegel, TurnRequestFlipsTheOrientationAndMovesTheHeight) {
  const struct {
    long orientation;  // -1: none stored
    bool request;
    long after;
    double posZ;
    double rotY;
  } cases[] = {
      {-1, true, 1, 1600, 90}, {1, true, 0, 400, 0},     {2, true, 1, 1000, 90},
      {1, false, 1, 1000, 90}, {-1, false, -1, 1000, 0},
  };
  // Each case places a new mirror 2000 mm further along, so the mirrors of earlier cases stay in
  // the scene beside it.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.orientation) + (c.request ? " with request" : ""));
    CPO_QX* mirror = Mirror("MX01");
    if (c.orientation >= 0) mirror->AddLong(ATTR_LONG_4001085, c.orientation, true);
    if (c.request) mirror->AddLong(ATTR_LONG_4001004, 1, true);
    Pass();
    EXPECT_EQ(mirror->GetLongLocal(ATTR_LONG_4001085, -1), c.after);
    // The request is gone after the pass in every case, whether or not one was given.
    EXPECT_FALSE(mirror->ExistsLongLocal(ATTR_LONG_4001004));
    EXPECT_EQ(mirror->GetPosZ(), c.posZ);
    EXPECT_EQ(mirror->GetRotY(), c.rotY);
  }
}

// The second turn starts from the turned height of 1600 and lands back at 1000. This is the same
// 600 mm step as the first case, taken downward.
TEST_F(Spiegel, ASecondRequestTurnsItBack) {
  CPO_QX* mirror = Mirror("MX01");
  mirror->AddLong(ATTR_LONG_4001004, 1, true);
  Pass();
  // A pass without a request must leave the stored orientation of 1 and the turned height as they
  // are.
  Pass();  // no request: stays turned
  EXPECT_EQ(mirror->GetPosZ(), 1600.0);
  EXPECT_EQ(mirror->GetRotY(), 90.0);
  mirror->AddLong(ATTR_LONG_4001004, 1, true);
  Pass();
  EXPECT_EQ(mirror->GetLongLocal(ATTR_LONG_4001085, -1), 0);
  EXPECT_EQ(mirror->GetPosZ(), 1000.0);
  EXPECT_EQ(mirror->GetRotY(), 0.0);
}

// The complete article number is the model number found, a dot and the article. For example,
// program 31BX with finish 511 "spiegelweiss" gives "AAC12.SP60". In every case the body child
// keeps the article itself as its graphic name.
TEST_F(Spiegel, ModelNumberByProgram) {
  const struct {
    const char* program;
    std::map<long, std::string> finishes;
    const char* complete;
    const char* name;
  } cases[] = {
      {"31BX", {{511, "spiegelweiss"}}, "AAC12.SP60", "31BX: second character A"},
      {"31BX", {{511, "spiegelrot"}}, "AB.SP60", "31BX: two characters stay"},
      {"MX01", {{500, "ahornnatur"}, {503, "g1"}}, "SP1.SP60", "outside all groups: A and H in places 1 and 4"},
      {"KE3W", {{511, "b1"}}, "KE1.SP60", "KE3W: its own finish first"},
      {"GUB5", {{500, "eiche"}}, "H5.SP60", "GUB5: A and \"korpus\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* mirror = Mirror(c.program, c.finishes);
    Pass();
    EXPECT_EQ(mirror->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    // The child looked up under "10.0" must exist before its graphic name is read; ASSERT stops
    // this case if it does not.
    const CPO_QX* body = KessaChild(mirror, "10.0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "SP60");
  }
}

// Each program of each group, and one outside them all, with the same finishes and the same query rows in every
// program: the model number found names the finishes and the query the program's group took.
TEST(SpiegelProgramGroups, EveryProgramFindsItsModelNumberByItsGroupsFinishesAndQuery) {
  // There are twenty programs, with MX02 outside every group. A model is the first column of the
  // query row whose further columns match the object's finishes. "OUT~fa~~~fh" puts A in column 1
  // and H in column 4. "KOR~fa~korpus" and "KEW~fb~weiss_hg~griff_chrom" pair a finish with fixed
  // words. "B511", "B528" and "B570" each take only the program's own finish.
  const struct {
    const char* program;
    const char* model;
  } cases[] = {
      {"31BX", "BAM12"}, {"TIRN", "UNI"},  {"KASP", "UNI"},  {"KE3W", "KEW"},  {"DEMB", "KEW"},
      {"SOLT", "B511"},  {"SOLW", "B511"}, {"GLUV", "B511"}, {"VURM", "B511"}, {"5823", "B511"},
      {"LUDA", "B528"},  {"PUSK", "B570"}, {"PUSQ", "B570"}, {"LORF", "B570"}, {"WORB", "B570"},
      {"VELB", "B570"},  {"PILT", "B570"}, {"KIMB", "KIM"},  {"GUB5", "KOR"},  {"MX02", "OUT"},
  };
  // The finishes by property: A the carcass, H the handle, B the program's own finish (511, 528 or 570).
  const std::map<long, std::string> finishes = {{500, "fa"}, {503, "fh"}, {511, "fb"}, {528, "fl"}, {570, "fp"}};
  // The program codes are collected first because the case tables are built for all programs at
  // once.
  std::vector<std::string> programs;
  for (const auto& c : cases) programs.push_back(c.program);
  const std::map<std::string, KessaTables> tables = AddonCaseTables(
      programs, {500, 503, 511, 528, 570},
      {{"-ctp", KessaActiveFinishRows({{"BEIMOEBEL_KORPUS", 500}, {"BEIMOEBEL_GRIFF", 503}})},
       {"-q-modellnr",
        "OUT~fa~~~fh\nKOR~fa~korpus\nUNI~fb~uni\nKEW~fb~weiss_hg~griff_chrom\nB511~fb\nB528~fl\nB570~fp\n"},
       {"-q-beimoebelmodellnr", "KIM~fa~fa~fh\n"},
       {"-q-beimmodellnr", "BXM12~fb~uni~holz_dekor\n"}});
  QxTestScene scene;
  KessaTestData data(tables);
  // The message is built only when the assertion fails, and then the error list is non-empty, so
  // front() has an element to return.
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  // The library is registered before any mirror is placed.
  RegisterKessaLibrary(scene.mc());
  std::vector<CPO_QX*> mirrors;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Here the mirrors start at x = 0, 2000 mm apart, because the case index is used directly.
    CPO_QX* mirror = scene.Place(TYPEID_SPIEGEL, "kessa", nullptr, {600, 30, 1200}, {2000.0 * i, 0, 1000});
    mirror->AddString(ATTR_PROGRAM_CODE, cases[i].program, true);
    mirror->AddString(ATTR_ARTICLE_NO, "SP60", true);
    // Every mirror gets the same five finish values. Only the key differs, chosen by the case
    // index and the property.
    for (const auto& [property, finish] : finishes) mirror->AddString(AddonCaseFinishKey(i, property), finish, true);
    mirrors.push_back(mirror);
  }

  // A single evaluation covers all twenty mirrors; the model numbers are read afterwards.
  scene.mc().Evaluate();

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(mirrors[i]->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), std::string(cases[i].model) + ".SP60")
        << cases[i].program;
  }
}

// Every mirror starts with key 4001086 set. After the pass, only the KIMB mirror with article 630S
// has lost it. The same program with 631S keeps it, and so does another program with 630S.
TEST_F(Spiegel, KimbMirror630SLosesItsKey) {
  const struct {
    const char* program;
    const char* article;
    bool key;
  } cases[] = {{"KIMB", "630S", false}, {"KIMB", "631S", true}, {"MX01", "630S", true}};
  for (const auto& c : cases) {
    CPO_QX* mirror = Mirror(c.program, {}, c.article);
    EXPECT_TRUE(mirror->IfIsKey(KEY_4001086));
    Pass();
    EXPECT_EQ(mirror->IfIsKey(KEY_4001086), c.key) << c.program << " " << c.article;
  }
}

// Marker "18" at "1272.135" is expected only when feature FN_KESSA_KT_SP_EING_L is 1 and the
// finish is one of the listed names. Feature 0 gives no marker. Near names such as "seidengrau" or
// "eiche" give none either.
TEST_F(Spiegel, MessageForFinishesThatNeedIt) {
  const struct {
    long feature;
    const char* program;
    long property;  // 500: the carcass finish A; 511: the program's own finish B
    const char* finish;
    const char* marker;
  } cases[] = {
      {1, "MX01", 500, "ahornnatur", "18"},      {1, "MX01", 500, "wengeshiraz", "18"},
      {0, "MX01", 500, "wengeshiraz", ""},       {1, "MX01", 500, "eiche", ""},
      {1, "31BX", 511, "seidengrau_matt", "18"}, {0, "31BX", 511, "seidengrau_matt", ""},
      {1, "31BX", 511, "seidengrau", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.feature) + " " + c.program + " " + c.finish);
    CPO_QX* mirror = Mirror(c.program, {{c.property, c.finish}});
    mirror->F_SL(FN_KESSA_KT_SP_EING_L, c.feature);
    Pass();
    EXPECT_EQ(AddonMarker(mirror, "1272.135"), c.marker);
  }
}

// The hook makes the host call throw during the pass. The test goes on, so the pass does not let
// the exception escape. Exactly one diagnostic names C_KESSA_SPIEGEL::Run. The complete article
// number stays empty because the run stopped before writing it.
TEST_F(Spiegel, ErrorsBeforeAndInsideTheFrame) {
  CPO_QX* mirror = Mirror("MX01");
  QxHostAnswers::Get().SetHook("SetPropertyKeysViaAusfBit", [](CPO_QX*) { throw std::runtime_error("keys"); });
  Pass();
  ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u);
  EXPECT_EQ(scene.recorder().Diagnostics()[0].method, "C_KESSA_SPIEGEL::Run");
  EXPECT_EQ(mirror->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "");
}

}  // namespace
