/*
 * Runs the QOLB sliding-door front inside an error frame. It runs the JT base pass first, then
 * copies ATTR_STRING_4001176 from the assembly table and runs the wardrobe's front check. It then
 * stores the front suffix for its resolved 501 finish, makes part 15/0 from the graphic named in
 * ATTR_STRING_14099 and runs its children.
 */
#include "lines/qolb/C_KESSA_QOLB_SCHWEBERFRONT.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 79, .method = "C_KESSA_QOLB_SCHWEBERFRONT::Run"};
constexpr long kEntryLine = 18;
constexpr long kBaseLine = 24;
constexpr long kChildrenLine = 75;

}  // namespace

C_KESSA_QOLB_SCHWEBERFRONT::C_KESSA_QOLB_SCHWEBERFRONT() {
  m_lTypeId = TYPEID_QOLB_SCHWEBERFRONT;
  SetTypeText("C_KESSA_QOLB_SCHWEBERFRONT");
  // The wardrobe's rules find the front by this key.
  AddKey(TYPEID_QOLB_SCHWEBERFRONT);
}

// The pair check reads the finishes of all fronts itself, before this front's own finish is resolved.
void C_KESSA_QOLB_SCHWEBERFRONT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    frame.SetLine(kEntryLine);
    // Calls the C_KESSA_JT pass directly.
    C_KESSA_JT::Run();
    frame.SetLine(kBaseLine);
    AddString(ATTR_STRING_4001176,
              GetQxInfoCenter()->BgApDataTableGetInfoValue(this, ATTR_STRING_4001176, std::string(), 0), true);
    GetKessaUtil()->CheckLineFronten(this);
    const KessaBeimoebelFinish finish = ResolveBeimoebelFinish(this, AUSF_PROP_501);
    F_SS(CTP_KESSA_FRONT_SUFFIX_S,
         GetQxInfoCenter()->CtpTableGetInfoValue(this, CTP_KESSA_FRONT_SUFFIX_S, std::string(), finish.text, "", true));
    const GeometryRecord part{.box = KessaBox{GetDim(), {}, {}},
                              .graphicName = GetStringGlobal(ATTR_STRING_14099, "", 0)};
    part.Make(this, CHILD_PART_15_0);
    frame.SetLine(kChildrenLine);
    ChildRun(0);
  });
}
