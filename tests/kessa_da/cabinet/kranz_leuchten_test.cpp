// The crown lighting placer and the lamp rail: their containers by crown type, construction type and crown finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaCabinetScene.h"

namespace {

struct Placed {
  // One container, compared as a whole: its pair key, its dimensions and its position.
  std::string pair;
  QxPoint dim;
  QxPoint pos;
};

class KranzLeuchten : public KessaCabinetTest {
 protected:
  // The placer or lamp rail of the type on a cabinet 1000 wide and 2000 high of the article.
  CPO_QX* OnCabinet(long type, const std::string& article, const std::string& crownFinish,
                    const std::string& construction = "") {
    // Cabinets sit 3000 apart along x, so the placers of separate cases do not meet. The crown
    // finish goes on the cabinet, and the construction type goes on the placer, a same-sized child
    // at the cabinet's origin.
    const std::string n = std::to_string(next_++);
    CPO_QX* cabinet = Place("c" + n, {1000, 600, 2000}, {3000.0 * static_cast<double>(next_), 0, 0}, article);
    cabinet->AddString(kCrownKey, crownFinish, true);
    CPO_QX* placer = Place("p" + n, {1000, 600, 2000}, {}, "", type, cabinet);
    placer->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, construction);
    return placer;
  }

  static std::vector<Placed> Containers(const CPO_QX* placer, const std::string& graphic) {
    std::vector<Placed> placed;
    // Only these six pairs are looked for, and always in this order, which is the order
    // ExpectPlaced compares in. Every container found must carry the expected graphic.
    for (const char* pair : {"350.1", "350.2", "350.3", "355.0", "355.1", "355.2"}) {
      const CPO_QX* c = KessaChild(placer, pair);
      if (c == nullptr) continue;
      EXPECT_EQ(c->GetStringLocal(ATTR_GRAPHIC_NAME, ""), graphic);
      placed.push_back({pair, c->GetDim(), c->GetPos()});
    }
    return placed;
  }

  long next_ = 0;
};

void ExpectPlaced(const std::vector<Placed>& actual, const std::vector<Placed>& expected) {
  // The sizes are checked first, so the comparison stops before indexing past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(expected[i].pair);
    EXPECT_EQ(actual[i].pair, expected[i].pair);
    EXPECT_EQ(actual[i].dim, expected[i].dim);
    EXPECT_EQ(actual[i].pos, expected[i].pos);
  }
}

TEST_F(KranzLeuchten, LightingPlacerLaysItsContainersInTheCrown) {
  const QxPoint light{397, 50, 28};
  const struct {
    const char* name;
    const char* article;
    const char* construction;
    std::vector<Placed> containers;
  } cases[] = {
      {"reduced", "SU100", "", {{"350.1", light, {301.5, -45, 2000}}}},
      {"corner", "SE100", "", {{"350.2", light, {301.5, -55, 2000}}}},
      {"diagonal ES_45", "SD100", "ES_45", {{"350.3", light, {301.5, -40, 2000}}}},
      {"diagonal ES_DIA",
       "SD100",
       "ES_DIA",
       {{"355.0", light, {51.5, -40, 2000}},
        {"355.1", light, {301.5, -40, 2000}},
        {"355.2", light, {551.5, -40, 2000}}}},
      {"diagonal of another construction", "SD100", "ES_90", {}},
      {"straight", "S100", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* placer = OnCabinet(TYPEID_JT_KRANZBEL_PLACER, c.article, "kranz_1", c.construction);
    Run(placer);
    ExpectPlaced(Containers(placer, "BeleuchtungsContainer"), c.containers);
  }
}

TEST_F(KranzLeuchten, LightingPlacerNeedsTheCrownFinish) {
  // With the finish "kranz" instead of "kranz_1", no lighting container is made.
  CPO_QX* placer = OnCabinet(TYPEID_JT_KRANZBEL_PLACER, "SU100", "kranz");
  Run(placer);
  EXPECT_TRUE(Containers(placer, "BeleuchtungsContainer").empty());
}

TEST_F(KranzLeuchten, LampRailSitsInTheCrownOrOnTheTop) {
  const QxPoint lamp{50, 50, 50};
  for (const auto& [finish, pos] :
       std::vector<std::pair<std::string, QxPoint>>{{"kranz_1", {475, -55, 2028}}, {"kranz", {475, 0, 2000}}}) {
    SCOPED_TRACE(finish);
    CPO_QX* rail = OnCabinet(TYPEID_JT_LAMPEN_SCHIENE, "SE100", finish);
    Run(rail);
    ExpectPlaced(Containers(rail, "LampenContainer"), {{"350.2", lamp, pos}});
  }
}

TEST_F(KranzLeuchten, ARefusedContainerEndsTheRunWithoutTheChildRun) {
  CPO_QX* placer = OnCabinet(TYPEID_JT_KRANZBEL_PLACER, "SD100", "kranz_1", "ES_DIA");
  CPO_QX* below = Place("below", {100, 100, 100}, {}, "", TYPEID_JT_KRANZBEL_PLACER, placer);
  // Refusing 355 sub-key 1 leaves only 355.0. The child placer "below" is then never run.
  scene.faults().RefuseChild(placer, 355, 1);
  Run(placer);
  EXPECT_EQ(Containers(placer, "BeleuchtungsContainer").size(), 1u);
  EXPECT_EQ(below->RunCounterGetCount(), 0);
}

}  // namespace
