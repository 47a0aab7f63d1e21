// The shelf unit's drop, inside the error frame: the host's wall placement, else its master placement, then the
// front-row step between an "RT_N" shelf and a "QAGE_DT" corner, the shift beside a shelf unit under a side slope
// and the corner corrections by the hit object's construction type. False after an error.
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/C_KESSA_SCH_REGAL.h"
#include "objects/cabinet/KessaDropKorrekturen.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/QxFormat.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

constexpr KessaFrameSite kDropFrame{
    .startLine = 649, .handlerLine = 714, .method = "C_KESSA_SCH_REGAL::SetAlignByDrop"};

constexpr long kLeft = CJtAlignAndDrop::kDropLeft;
constexpr long kRight = CJtAlignAndDrop::kDropRight;
constexpr long kAny = KessaDropCorrection::kAnyOrNoHit;
constexpr double kSideStep = 16.0;
constexpr double kRoofShift = 16.4;

constexpr KessaDropCorrection kCornerCorrections[] = {
    {nullptr, "QAGE_L", kLeft, kAny, KessaDropMove::kFrontBack, kSideStep},
    {nullptr, "QAGE_L", kRight, kAny, KessaDropMove::kLeftRight, kSideStep},
    {nullptr, "QAGE_R", kRight, kAny, KessaDropMove::kFrontBack, kSideStep},
    {nullptr, "QAGE_R", kLeft, kAny, KessaDropMove::kLeftRight, -kSideStep},
};

bool IsFrontRowMeeting(const std::string& moving, const std::string& standing) {
  return (standing == "RT_N" && moving == "QAGE_DT") || (standing == "QAGE_DT" && moving == "RT_N");
}

// Beside a shelf unit, a unit under a slope falling to one side moves 16.4 mm that way and is marked shifted.
void ShiftUnderSideSlope(CPO_QX& shelf, const CPO_QX* hit) {
  if (hit == nullptr || hit->GetTypeId() != TYPEID_SCH_REGAL) return;
  if (shelf.GetLongGlobal(ATTR_ROOF_31000, -1, 0) != 1) return;
  const long lowPoint = shelf.GetLongGlobal(ATTR_ROOF_31001, -1, 0);
  if (lowPoint == 2) {
    shelf.MovePOLeftRight(-kRoofShift);
    shelf.AddLong(ATTR_SHIFTED_LEFT_MARK, 0, true);
  } else if (lowPoint == 8) {
    shelf.MovePOLeftRight(kRoofShift);
    shelf.AddLong(ATTR_SHIFTED_RIGHT_MARK, 0, true);
  }
}

bool PlaceShelf(CPO_QX& shelf, long mode, double matrix[4][4]) {
  CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(&shelf);
  const std::string moving = KessaConstructionType(&shelf);
  const std::string standing = KessaConstructionType(hit);
  bool frontStep = false;
  if (hit != nullptr) {
    LogJTFStamp(QxFormat("%s %d Standing=%s", kDropFrame.method, 660, standing));
    LogJTFStamp(QxFormat("%s %d Moving=%s", kDropFrame.method, 661, moving));
    frontStep = IsFrontRowMeeting(moving, standing);
  }
  if (CJtAlignAndDrop::SetAlignByDropAtWallStandardPO(&shelf, mode, matrix)) return true;
  if (!CJtAlignAndDrop::SetAlignByDrop_Masterpo(&shelf, mode, matrix)) return false;
  if (frontStep) shelf.MovePOFrontBack(kSideStep);
  ShiftUnderSideSlope(shelf, hit);
  ApplyKessaDropCorrections(shelf, kCornerCorrections, moving, standing, KessaDropSide(), hit);
  return true;
}

}  // namespace

bool C_KESSA_SCH_REGAL::SetAlignByDrop(long mode, double matrix[4][4]) {
  KessaErrorFrame frame(kDropFrame);
  bool placed = false;
  frame.Guard([&] { placed = PlaceShelf(*this, mode, matrix); });
  return placed;
}
