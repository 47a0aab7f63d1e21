#include "lines/blont/BlontDrop.h"

#include <string>

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

constexpr char kStripPlacement[] = "PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN";
constexpr char kStripWidth[] = "PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN_DX";
constexpr char kStripAlwaysWithFormType[] = "PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN_ECKSCHRANK_IMMER";
constexpr char kDoorCount[] = "SCHWEBETUERSCHRANK_ANZAHL_TUEREN";
constexpr long kTwoDoors = 2;

// One shift after the placement: sideways by a multiple of the strip width plus a fixed step, then along the depth
// (by the other step when the wardrobe has two doors); the depth step comes first where the shift says so. The depth
// steps mirror each other: the cabinet moves back (negative), the wardrobe forward.
struct Shift {
  double stripWidths;
  double sideways;
  double depth;
  double depthTwoDoors;
  bool depthFirst;
};

// What differs between the two kinds being dropped.
struct Kind {
  long partnerType;        // a hit of this type asks for the shift
  bool formTypeAlways;     // a form type of either object asks for it too, where the program says so
  bool doorsOfHit;         // the door count is the hit's (the hit is the wardrobe), else the dropped object's own
  Shift left;              // dropped at the left of the hit
  Shift leftWithFormType;  // dropped at the left, with a form type of its own
  Shift right;             // dropped at the right of the hit
};

constexpr Kind kCabinet{
    .partnerType = TYPEID_BLONT_SCHWEBER,
    .formTypeAlways = false,
    .doorsOfHit = true,
    .left = {.stripWidths = -1, .sideways = 0, .depth = -16, .depthTwoDoors = -16, .depthFirst = false},
    .leftWithFormType = {.stripWidths = 0, .sideways = -16, .depth = 22, .depthTwoDoors = 22, .depthFirst = true},
    .right = {.stripWidths = 1, .sideways = 0, .depth = -16, .depthTwoDoors = -48, .depthFirst = false},
};

constexpr Kind kWardrobe{
    .partnerType = TYPEID_BLONT_SCHRANK,
    .formTypeAlways = true,
    .doorsOfHit = false,
    .left = {.stripWidths = -1, .sideways = 0, .depth = 16, .depthTwoDoors = 48, .depthFirst = false},
    .leftWithFormType = {.stripWidths = -1, .sideways = 0, .depth = 16, .depthTwoDoors = 48, .depthFirst = false},
    .right = {.stripWidths = 1, .sideways = 0, .depth = 16, .depthTwoDoors = 16, .depthFirst = false},
};

// The dropped object's own form type is tested before the hit's; a missing hit has none.
bool ShiftApplies(const CPO_QX& dropped, const Kind& kind, const CPO_QX* hit) {
  if (hit != nullptr && hit->GetTypeId() == kind.partnerType) return true;
  if (!kind.formTypeAlways) return false;
  const bool formType = !KessaFormType(dropped).empty() || (hit != nullptr && !KessaFormType(*hit).empty());
  return formType && InfoConstantL(&dropped, kStripAlwaysWithFormType) == 1;
}

// The wardrobe's door count, read in the dropped object's program under the wardrobe's article number.
long DoorCount(const CPO_QX& dropped, const Kind& kind, const CPO_QX* hit) {
  const CPO_QX* wardrobe = kind.doorsOfHit ? hit : &dropped;
  const std::string article = wardrobe != nullptr ? wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0) : "";
  return InfoConstantL(&dropped, kDoorCount, article);
}

const Shift* ShiftFor(const CPO_QX& dropped, const Kind& kind, long side) {
  if (side == CJtAlignAndDrop::kDropLeft) {
    return KessaFormType(dropped).empty() ? &kind.left : &kind.leftWithFormType;
  }
  if (side == CJtAlignAndDrop::kDropRight) return &kind.right;
  return nullptr;
}

void ApplyShift(CPO_QX& dropped, const Shift& shift, double stripWidth, long doors) {
  const double sideways = shift.stripWidths * stripWidth + shift.sideways;
  const double depth = doors == kTwoDoors ? shift.depthTwoDoors : shift.depth;
  if (shift.depthFirst) dropped.MovePOFrontBack(depth);
  dropped.MovePOLeftRight(sideways);
  if (!shift.depthFirst) dropped.MovePOFrontBack(depth);
}

}  // namespace

bool BlontSetAlignByDrop(CPO_QX& dropped, BlontDropped dropping, long mode, double matrix[4][4]) {
  const Kind& kind = dropping == BlontDropped::kCabinet ? kCabinet : kWardrobe;
  const long side = KessaDropSide();
  const CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(&dropped);
  if (!CJtAlignAndDrop::SetAlignByDrop_Masterpo(&dropped, mode, matrix)) return false;
  if (InfoConstantL(&dropped, kStripPlacement) != 1) return true;
  if (!ShiftApplies(dropped, kind, hit)) return true;

  const double stripWidth = InfoConstantD(&dropped, kStripWidth);
  const long doors = DoorCount(dropped, kind, hit);
  if (const Shift* shift = ShiftFor(dropped, kind, side)) ApplyShift(dropped, *shift, stripWidth, doors);
  return true;
}
