// The mirror: the turn request with its height move, the model number by program group, the key of the "KIMB"
// mirror "630S", the message "18", and an error before its frame as the host records it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.orientation) + (c.request ? " with request" : ""));
    CPO_QX* mirror = Mirror("MX01");
    if (c.orientation >= 0) mirror->AddLong(ATTR_LONG_4001085, c.orientation, true);
    if (c.request) mirror->AddLong(ATTR_LONG_4001004, 1, true);
    Pass();
    EXPECT_EQ(mirror->GetLongLocal(ATTR_LONG_4001085, -1), c.after);
    EXPECT_FALSE(mirror->ExistsLongLocal(ATTR_LONG_4001004));
    EXPECT_EQ(mirror->GetPosZ(), c.posZ);
    EXPECT_EQ(mirror->GetRotY(), c.rotY);
  }
}

TEST_F(Spiegel, ASecondRequestTurnsItBack) {
  CPO_QX* mirror = Mirror("MX01");
  mirror->AddLong(ATTR_LONG_4001004, 1, true);
  Pass();
  Pass();  // no request: stays turned
  EXPECT_EQ(mirror->GetPosZ(), 1600.0);
  EXPECT_EQ(mirror->GetRotY(), 90.0);
  mirror->AddLong(ATTR_LONG_4001004, 1, true);
  Pass();
  EXPECT_EQ(mirror->GetLongLocal(ATTR_LONG_4001085, -1), 0);
  EXPECT_EQ(mirror->GetPosZ(), 1000.0);
  EXPECT_EQ(mirror->GetRotY(), 0.0);
}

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
    const CPO_QX* body = KessaChild(mirror, "10.0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "SP60");
  }
}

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

TEST_F(Spiegel, MessageForFinishesThatNeedIt) {
  const struct {
    long feature;
    const char* carcass;
    const char* marker;
  } cases[] = {{1, "ahornnatur", "18"}, {1, "wengeshiraz", "18"}, {0, "wengeshiraz", ""}, {1, "eiche", ""}};
  for (const auto& c : cases) {
    CPO_QX* mirror = Mirror("MX01", {{500, c.carcass}});
    mirror->F_SL(FN_KESSA_KT_SP_EING_L, c.feature);
    Pass();
    EXPECT_EQ(AddonMarker(mirror, "1272.135"), c.marker) << c.feature << " " << c.carcass;
  }
}

TEST_F(Spiegel, ErrorsBeforeAndInsideTheFrame) {
  CPO_QX* mirror = Mirror("MX01");
  QxHostAnswers::Get().SetHook("SetPropertyKeysViaAusfBit", [](CPO_QX*) { throw std::runtime_error("keys"); });
  Pass();
  ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u);
  EXPECT_EQ(scene.recorder().Diagnostics()[0].method, "C_KESSA_SPIEGEL::Run");
  EXPECT_EQ(mirror->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "");
}

}  // namespace
