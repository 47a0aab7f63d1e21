// A child the host does not give is skipped where nothing else hangs on it: the wardrobe's dimension-chain volume,
// the door's geometry parts and a crown piece of the line. The evaluation goes on to its other children and runs them.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

KessaTables Program() {
  return {{"TRN1-ausfuehrungen", "511~5100511\n513~5100513\n502~5100502\n"},
          {"TRN1-ctp",
           "*~CTP_KESSA_SEITENSTAERKE_D~GLOBAL~~19\n"
           "*~CTP_KESSA_KRANZPP_HOEHE_DZ_D~PP~~40\n"
           "*~CTP_KESSA_KRANZPP_UEBERSTAND_DX_D~PP~~20\n"},
          {"TRN1-bgap", "TL1~4001169~1\nTL1~4001167~Holz\nTL1~4001168~L\n"}};
}

TEST(TirnRefusedChildren, SkipsTheRefusedChildAndRunsTheOthers) {
  struct Case {
    std::string name;
    std::string refusedOwner;  // "wardrobe", "door" or "line"
    KessaChildId refused;
    std::string made;  // a child made after the refused one; "" for none
  };
  const Case cases[] = {
      {"chain volume", "wardrobe", {1134, 0}, "1134.1"},
      {"left astragal", "door", {10, 12}, "10.2"},
      {"handle", "door", {10, 1}, "10.2"},
      {"crown piece", "line", {10, 0}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QxTestScene fresh;
    KessaTestData data({{"TRN1", Program()}});
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(fresh.mc());
    CPO_QX* wardrobe = fresh.PlaceNamed("w", TYPEID_TIRN_ANBAU_DREHER, "kessa", nullptr, {1000, 600, 2200});
    wardrobe->AddString(ATTR_PROGRAM_CODE, "TRN1", true);
    wardrobe->AddString(5100502, "PP", true);
    CPO_QX* door = fresh.PlaceNamed("d", TYPEID_TIRN_FRONT_DT, "kessa", wardrobe, {500, 20, 900});
    door->AddString(ATTR_ARTICLE_NO, "TL1", true);
    CPO_QX* line = fresh.PlaceNamed("l", TYPEID_GENLINE_TIRN_KRANZPP, "kessa");
    line->AddString(ATTR_GENLINE_OWNER_GUID, "w", true);
    line->GetTableContainer().GetOrCreateTable("QX_GENLINEOWNER").AddRow({"w", "", "0", "1000"});
    const std::map<std::string, CPO_QX*> owners{{"wardrobe", wardrobe}, {"door", door}, {"line", line}};
    CPO_QX* owner = owners.at(c.refusedOwner);
    fresh.faults().RefuseChild(owner, c.refused.main, c.refused.sub);

    fresh.mc().HostRun(wardrobe);
    fresh.mc().HostRun(line);

    const std::string refused = std::to_string(c.refused.main) + "." + std::to_string(c.refused.sub);
    EXPECT_EQ(KessaChild(owner, refused), nullptr);
    if (!c.made.empty()) {
      EXPECT_NE(KessaChild(owner, c.made), nullptr);
    }
    EXPECT_EQ(door->RunCounterGetCount(), 1);
    EXPECT_TRUE(fresh.recorder().Diagnostics().empty());
  }
}

}  // namespace
