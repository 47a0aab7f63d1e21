/*
 * Draws one FENNIK sliding-door front inside an error frame. After the base pass it draws a pick
 * cuboid and the front geometry named by ATTR_STRING_14099 over its own box. When the decor-strip
 * group feature is set, it also draws a geometry named by the group, an underscore and the decor
 * strip's current finish, and then runs its children.
 */
#include "lines/blont/C_KESSA_FENNIK_SCHWEBERFRONT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "lines/blont/BlontSchrankKontext.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 15, .handlerLine = 61, .method = "C_KESSA_FENNIK_SCHWEBERFRONT::Run"};

}  // namespace

C_KESSA_FENNIK_SCHWEBERFRONT::C_KESSA_FENNIK_SCHWEBERFRONT() {
  m_lTypeId = TYPEID_FENNIK_SCHWEBERFRONT;
  SetTypeText("C_KESSA_FENNIK_SCHWEBERFRONT");
  AddKey(TYPEID_FENNIK_SCHWEBERFRONT);
}

void C_KESSA_FENNIK_SCHWEBERFRONT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_JT::Run();
    const QxPoint dim = GetDim();
    CJtPolygonHelper::PPQuader12(this, 0, 0, 0, dim.x, dim.y, dim.z, 1, true);
    const KessaBox own{dim, {}, {}};
    GeometryRecord{.box = own, .graphicName = GetStringGlobal(ATTR_STRING_14099, "", 0)}.Make(this, CHILD_PART_15_0);
    const std::string group = F_GS(FN_KESSA_SCHWEBER_DEKORLEISTE_BG_ID_S, "", 0, false, false);
    const std::string finish = BlontFinishNow(this, ActiveFinishLookup(this, "DEKORLEISTE").key);
    // Example: group LEISTE with finish weiss gives LEISTE_weiss; an empty group draws no strip.
    if (!group.empty()) GeometryRecord{.box = own, .graphicName = group + "_" + finish}.Make(this, CHILD_PART_16_0);
    ChildRun(0);
  });
}
