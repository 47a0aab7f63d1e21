// The hinge-side change of the door-carrying master bases in its three forms: the saved hinge side, the host's swap
// of the single front and the drop-in buffer.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "frame/steps/KessaAnschlagwechsel.h"
#include "kessa_keys.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

using Form = KessaAnschlagwechselForm;

// Missing table rows act as one door with the change on. The side "L" is saved except for the
// shared and MURVEN forms in the drop-in buffer. The host's swap is called only with one door, the
// change on, and no buffer, except that KVT swaps even in the buffer. MURVEN calls the swap but
// ends with "L" again.
TEST(HingeSideChange, TheTableDecidesAndTheDropInBufferHoldsItBackExceptForKvt) {
  const struct {
    const char* name;
    Form form;
    long type;
    const char* doors;   // table value, null for none
    const char* change;  // table value, null for none
    bool inBuffer;
    bool saved;
    bool swapped;
    const char* hingeAfter;
  } cases[] = {
      {"no table values: one door, change on", Form::kShared, TYPEID_SCHRANK, nullptr, nullptr, false, true, true, "R"},
      {"two doors", Form::kShared, TYPEID_SCHRANK, "2", "1", false, true, false, "L"},
      {"change off", Form::kShared, TYPEID_SCHRANK, "1", "0", false, true, false, "L"},
      {"in the drop-in buffer", Form::kShared, TYPEID_SCHRANK, "1", "1", true, false, false, "L"},
      {"KVT in the drop-in buffer", Form::kKvt, TYPEID_DREHER, "1", "1", true, true, true, "R"},
      {"MURVEN keeps its saved side", Form::kMurven, TYPEID_MURVEN_GA_DREHTUERSCHRANK, "1", "1", false, true, true,
       "L"},
      {"MURVEN in the drop-in buffer", Form::kMurven, TYPEID_MURVEN_GA_DREHTUERSCHRANK, "1", "1", true, false, false,
       "L"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QxTestScene scene;
    std::string ctp;
    // A table row "*~name~~~value" is added only for a value the case gives, so a null value
    // leaves that property out of the table.
    if (c.doors != nullptr) ctp += std::string("*~CTP_KESSA_SCHRANK_TUERENANZAHL_L~~~") + c.doors + "\n";
    if (c.change != nullptr) ctp += std::string("*~CTP_KESSA_ANSCHLAGWECHSEL_L~~~") + c.change + "\n";
    KessaTestData data({{"P6", {{"P6-ctp", ctp}}}});
    RegisterKessaLibrary(scene.mc());
    CPO_QX* wardrobe = scene.PlaceNamed("w", c.type, "kessa", nullptr, {500, 600, 2000});
    wardrobe->AddString(ATTR_PROGRAM_CODE, "P6", true);
    wardrobe->AddString(ATTR_HINGE_SIDE, "L", true);
    // The buffer flag is set per case; when it is true, the shared and MURVEN forms skip both
    // saving and swapping.
    QxPickState::Get().SetInDropInBuffer(wardrobe, c.inBuffer);
    // The host swaps the hinge of the single front.
    QxHostAnswers::Get().SetHook("FrontAnschlagWechselEinzelFront",
                                 [](CPO_QX* object) { object->AddString(ATTR_HINGE_SIDE, "R", true); });

    KessaAnschlagwechsel(*wardrobe, c.form);

    EXPECT_EQ(wardrobe->GetStringLocal(ATTR_HINGE_SIDE_SAVED, "<none>"), c.saved ? "L" : "<none>");
    // The swap must be called exactly once or not at all.
    const auto calls = scene.recorder().CallsNamed("FrontAnschlagWechselEinzelFront");
    ASSERT_EQ(calls.size(), c.swapped ? 1u : 0u);
    if (c.swapped) {
      // The swap receives the object's id "w" and "10".
      EXPECT_EQ(calls[0].args, (std::vector<std::string>{"w", "10"}));
    }
    // For the forms that swap, the hook's "R" remains, except for MURVEN.
    EXPECT_EQ(wardrobe->GetStringLocal(ATTR_HINGE_SIDE, ""), c.hingeAfter);
  }
}

}  // namespace
