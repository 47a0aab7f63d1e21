#include "objects/fittings/C_KESSA_SCH_FITTING_INSERT_SEITENELEMENTE.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaFittingInsertSteps.h"
#include "qx/jt/JtTools.h"

C_KESSA_SCH_FITTING_INSERT_SEITENELEMENTE::C_KESSA_SCH_FITTING_INSERT_SEITENELEMENTE() {
  m_lTypeId = TYPEID_SCH_FITTING_INSERT_SEITENELEMENTE;
  SetTypeText("C_KESSA_SCH_FITTING_INSERT_SEITENELEMENTE");
}

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 21, .handlerLine = 127, .method = "C_KESSA_SCH_FITTING_INSERT_SEITENELEMENTE::Run"};

// The side the master insert stands on: "R" right of the origin, else "L"; "" without a master insert.
std::string TakeSide(CPO_QX& element) {
  const CPO_QX* master = JtTools::GetFittingMasterInsertPointer(&element);
  if (master == nullptr) return "";
  const std::string side = master->GetPosX() > 0.0 ? "R" : "L";
  element.F_SS(FN_KESSA_FITTING_AUSRICHTUNG_S, side);
  return side;
}

// With the mirror sliding-door fronts a side element may not stand beside a sliding-door neighbour on its side, nor
// on a hinged-door carcass.
bool MayNotStand(const CPO_QX& element, const std::string& side) {
  // Without the mirror sliding-door value nothing forbids the element.
  if (element.F_GS(FN_KESSA_SPIEGEL_PAVISK_SCHWEBER_AUSSEN_L).empty()) return false;
  const CPO_QX* neighbour = nullptr;
  if (side == "L") neighbour = GetQxMc()->SearchLObyGuid(element.F_GS(FN_QX_GA_GUID_NACHBAR_LINKS_S), -1);
  if (side == "R") neighbour = GetQxMc()->SearchLObyGuid(element.F_GS(FN_QX_GA_GUID_NACHBAR_RECHTS_S), -1);
  // With an empty side no neighbour is searched, but the hinged-door check below still applies.
  if (neighbour != nullptr && neighbour->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0) == "SCHWEBETUER") return true;
  return element.GetStringGlobal(ATTR_TYPE_CODE_1, "", 0) == "DREHTUER";
}

}  // namespace

// Runs the side element: after the base run it takes its side from the master insert and checks
// whether it may stand. If not, its holder is marked for deletion on the next run and the pass
// stops. Otherwise it draws its body from attribute 1000, orders one position and runs the
// children. A failed body or position stops before the children run.
void C_KESSA_SCH_FITTING_INSERT_SEITENELEMENTE::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_JT::Run();
    const std::string side = TakeSide(*this);
    frame.SetLine(31);
    if (MayNotStand(*this, side)) {
      if (CPO_QX* holder = GetParentLO(); holder != nullptr) holder->SetDeleteThisLoNextRunFromParentOrCheckToDo();
      return;
    }
    const std::string own = GetStringGlobal(ATTR_GRAPHIC_NAME, "", 0);
    if (MakeKessaInsertBody(*this, own) == nullptr) return;
    frame.SetLine(99);
    const std::string listed = GetStringGlobal(ATTR_GRAPHIC_NAME_1001, "", 0);
    // Attribute 1001 is ordered only when it contains a dot; otherwise the article is the
    // element's own name.
    const std::string article = listed.find('.') != std::string::npos ? listed : own;
    // The position is kind 1 and ordered at the element's full size.
    if (ArticlePositionRecord{
            .box = KessaBox{GetDim(), {}, {}}, .article = article, .quantity = 1, .kind = 1, .size = GetDim()}
            .Make(this, CHILD_POS_111_1) == nullptr) {
      return;
    }
    frame.SetLine(121);
    ChildRun(0);
  });
}
