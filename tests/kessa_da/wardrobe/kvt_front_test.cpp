// The KVT front's evaluation: mixed-front suffixes and the secondary front, the body's name, the slide of a wide
// sliding front's parent, the handle rules of program "31BX", the containers of hinged fronts, and the run going on
// where a name is too short or the host refuses a part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaKvtScene.h"
#include "qx/core/CQxMath3D.h"
#include "qx/diag/QxFaults.h"

namespace {

constexpr QxPoint kFrontSize{500, 20, 2100};

struct Front {
  std::string code5 = "D";
  std::string code4 = "50";
  std::string material = "1a_dekor";
  std::string mix = "";
  std::string front = "weiss";
  std::string handle = "g1";
  std::string parentName = "PKVTFRONT";
  std::string handleSide = "R";
  std::string program = "KV9";
};

class KvtFront : public KessaKvtTest {
 protected:
  // A wardrobe with a door group (a host part carrying the graphic name 1001) and the fronts below the group.
  std::vector<CPO_QX*> Fronts(const Front& f, const std::vector<std::string>& handleSides = {"R"}) {
    const std::string tag = std::to_string(next_);
    master = Place("m" + tag, TYPEID_SCHWEBER, {2000, 650, 2200}, {5000.0 * next_++, 0, 0}, "", f.program);
    master->AddString(kKvtFrontKey, f.front, true);
    master->AddString(kKvtMaterialKey, f.material, true);
    master->AddString(kKvtHandleKey, f.handle, true);
    master->AddString(kKvtMixKey, f.mix, true);
    group = PlaceHostPart(master);
    group->AddString(ATTR_GRAPHIC_NAME_1001, f.parentName, true);
    std::vector<CPO_QX*> fronts;
    for (std::size_t i = 0; i < handleSides.size(); ++i) {
      CPO_QX* front =
          Place("f" + tag + "_" + std::to_string(i), TYPEID_KVT_FRONT, kFrontSize, {}, "", f.program, group);
      front->AddString(ATTR_TYPE_CODE_5, f.code5, true);
      front->AddString(ATTR_TYPE_CODE_4, f.code4, true);
      front->AddString(ATTR_FRONT_HANDLE_SIDE, handleSides[i], true);
      fronts.push_back(front);
    }
    for (CPO_QX* front : fronts) Run(front);
    return fronts;
  }
  CPO_QX* OneFront(const Front& f) { return Fronts(f, {f.handleSide}).front(); }

  CPO_QX* master = nullptr;
  CPO_QX* group = nullptr;
  int next_ = 0;
};

TEST_F(KvtFront, MixedFrontSuffixes) {
  const struct {
    const char* code5;
    const char* material;
    const char* mix;
    const char* front;
    const char* masterSuffix;
    const char* frontSuffix;
    const char* secondary;  // null: not written
  } cases[] = {
      {"S", "3b_dekor", "mix_spiegel", "weiss", "_MIX_SPIEGEL", "", nullptr},
      {"S", "1a_dekor", "mix_spiegel", "weiss", "_mix", "", nullptr},
      {"D", "3z_dekor", "mix_glas", "seidengrau_mattglas", "_MIX_GLAS", "_MIX_GLAS", "seidengrau_farbglas"},
      {"D", "3z_dekor", "mix_glas", "mattglas", "_MIX_GLAS", "_MIX_GLAS", "mattglas"},
      {"D", "3b_dekor", "mix_spiegel", "weiss", "", "_MIX_SPIEGEL", nullptr},
      {"S", "3b_dekor", "mix_uni", "weiss", "", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code5) + " " + c.material + " " + c.mix + " " + c.front);
    CPO_QX* front = OneFront({.code5 = c.code5, .material = c.material, .mix = c.mix, .front = c.front});
    EXPECT_EQ(master->F_GS(FN_KESSA_MISCHFRONT_SUFFIX_S, "?"), c.masterSuffix);
    EXPECT_EQ(front->F_GS(FN_KESSA_MISCHFRONT_3B_SUFFIX_S, "?"), c.frontSuffix);
    EXPECT_EQ(front->FeatureExistsFeatureLocal(FN_KESSA_FRONT_3B_SEKUNDAERFRONT_S), c.secondary != nullptr);
    if (c.secondary != nullptr) {
      EXPECT_EQ(front->F_GS(FN_KESSA_FRONT_3B_SEKUNDAERFRONT_S, ""), c.secondary);
    }
  }
}

TEST_F(KvtFront, BodyName) {
  const struct {
    Front front;
    const char* name;
  } cases[] = {
      {{.code5 = "R_LI", .code4 = "120", .material = "8_dekor"}, "PKVTFRONT_D_sonderbreite"},
      {{.code5 = "S", .code4 = "100", .handle = "griff_korpus"}, "PKVTFRONT_100_kgriff"},
      {{.code5 = "D", .code4 = "200", .material = "8_dekor"}, "PKVTFRONT_D"},
  };
  for (const auto& c : cases) EXPECT_EQ(PartName(OneFront(c.front), "10.0"), c.name);
}

// A wide sliding front: the name leaves out the parent name's last five characters; "ML" or "MR" at position 10 of
// what remains slides the parent by 0.9 of the front's width, right or left.
TEST_F(KvtFront, WideSlidingFrontSlidesItsParent) {
  const struct {
    const char* parentName;
    const char* body;
    double slide;  // 0: no animation
  } cases[] = {
      {"KVTSCHWEBEML12345", "KVTSCHWEBEML_380", 0.9 * 500},
      {"KVTSCHWEBEMR12345", "KVTSCHWEBEMR_380", -0.9 * 500},
      {"KVTSCHWEBEXX12345", "KVTSCHWEBEXX_380", 0},
      {"KVTSCHWML12345", "KVTSCHWML_380", 0},  // too short for a code: the run goes on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parentName);
    CPO_QX* front = OneFront({.code5 = "S", .code4 = "380", .parentName = c.parentName});
    EXPECT_EQ(PartName(front, "10.0"), c.body);
    const auto& steps = group->AnimationSteps();
    if (c.slide == 0) {
      EXPECT_TRUE(steps.empty());
    } else {
      ASSERT_EQ(steps.size(), 2u);
      EXPECT_EQ(steps[0].call, "AnimationReset");
      EXPECT_EQ(steps[1].args, (std::vector<double>{c.slide, 0, 0, 0, 2000, 1}));
    }
  }
}

TEST_F(KvtFront, ShortWideNameStillRunsTheChildren) {
  const Front f{.code5 = "S", .code4 = "400", .parentName = "KVT"};
  CPO_QX* front = OneFront(f);
  CPO_QX* child = PlaceHostPart(front);
  Run(front);
  EXPECT_EQ(child->RunCounterGetCount(), 1);
  EXPECT_EQ(PartName(front, "10.0"), "_400");
}

// Program "31BX" hangs handles only on the doors that open: handle sides of the fronts found, and which get one.
TEST_F(KvtFront, HandlesOf31bx) {
  const struct {
    std::vector<std::string> sides;
    std::vector<bool> handle;
  } cases[] = {
      {{"L"}, {true}},
      {{"L", "R"}, {false, true}},
      {{"L", "L", "L"}, {true, false, false}},
      {{"R", "R", "R"}, {true, false, true}},
  };
  for (const auto& c : cases) {
    const std::vector<CPO_QX*> fronts = Fronts({.code5 = "D", .program = "31BX"}, c.sides);
    for (std::size_t i = 0; i < fronts.size(); ++i) {
      EXPECT_EQ(KessaChild(fronts[i], "15.0") != nullptr, c.handle[i]) << c.sides.size() << " fronts, front " << i;
    }
  }
  // Any other program: every hinged front has its handle.
  for (CPO_QX* front : Fronts({.code5 = "D"}, {"L", "L", "L"})) EXPECT_NE(KessaChild(front, "15.0"), nullptr);
}

TEST_F(KvtFront, HandleAndContainers) {
  const struct {
    Front front;
    const char* handle;  // "" none
    QxPoint pos;
    double height;
    bool mirror;
    bool plinth;
  } cases[] = {
      {{.code5 = "D", .handleSide = "R"}, "Drehtuer_Griff_R", {0, 0, 896}, 200, true, false},
      {{.code5 = "D", .material = "5z_dekor", .handleSide = "L"}, "Drehtuer_Griff_L", {32, 20, 548}, 548, true, false},
      {{.code5 = "D", .material = "5b_teilmassiv"}, "", {}, 0, true, false},
      {{.code5 = "R_RE", .parentName = "XES45TUER"}, "Drehtuer_Griff_R", {0, 0, 896}, 200, true, true},
      {{.code5 = "S", .parentName = "XES45TUER"}, "", {}, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.front.code5 + " " + c.front.material);
    CPO_QX* front = OneFront(c.front);
    EXPECT_EQ(PartName(front, "15.0"), c.handle);
    if (*c.handle != '\0') {
      EXPECT_TRUE(CQxMath3D::Equal(KessaChild(front, "15.0")->GetPos(), c.pos, 1e-9));
      EXPECT_DOUBLE_EQ(KessaChild(front, "15.0")->GetDimZ(), c.height);
    }
    EXPECT_EQ(PartName(front, "20.0"), c.mirror ? "innenspiegelContainer" : "");
    EXPECT_EQ(PartName(front, "25.0"), c.plinth ? "schleppsockel" : "");
  }
}

TEST_F(KvtFront, ARefusedPartIsLeftOut) {
  const Front f{.code5 = "D"};
  CPO_QX* front = OneFront(f);
  scene.mc().DeleteObject(KessaChild(front, "15.0"));
  QxFaults::Get().RefuseChild(front, CHILD_PART_15_0.main, CHILD_PART_15_0.sub);
  CPO_QX* child = PlaceHostPart(front);
  Run(front);
  EXPECT_EQ(KessaChild(front, "15.0"), nullptr);
  EXPECT_EQ(PartName(front, "20.0"), "innenspiegelContainer");
  EXPECT_EQ(child->RunCounterGetCount(), 1);
}

}  // namespace
