// The cabinet's drop: the host's base-and-attachment placement with the program's side thicknesses and the align
// group, then the corrections for a sliding-door wardrobe beside it, for the front row and for corner elements.
// A diagonal corner element meeting a hinged-door cabinet with a crown is put at the pick point instead.
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/cabinet/C_KESSA_SCHRANK.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "objects/cabinet/KessaDropKorrekturen.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr long kLeft = CJtAlignAndDrop::kDropLeft;
constexpr long kRight = CJtAlignAndDrop::kDropRight;
constexpr long kAny = KessaDropCorrection::kAnyOrNoHit;
constexpr double kSideStep = 16.0;

constexpr KessaDropCorrection kCornerCorrections[] = {
    {nullptr, "QAGE_L", kLeft, kAny, KessaDropMove::kFrontBack, kSideStep},
    {nullptr, "QAGE_R", kRight, kAny, KessaDropMove::kFrontBack, kSideStep},
    {"QAGE_R", nullptr, kLeft, KessaDropCorrection::kAnyHit, KessaDropMove::kLeftRight, -kSideStep},
    {"QAGE_R", nullptr, kRight, TYPEID_SCH_REGAL, KessaDropMove::kLeftRight, kSideStep},
    {"QAGE_L", nullptr, kLeft, TYPEID_SCH_REGAL, KessaDropMove::kLeftRight, -kSideStep},
    {"QAGE_L", nullptr, kRight, TYPEID_SCHRANK, KessaDropMove::kFrontBack, kSideStep},
    {"QAGE_L", nullptr, kRight, TYPEID_SCH_REGAL, KessaDropMove::kLeftRight, kSideStep},
};

bool IsDiagonalCornerMeeting(const std::string& moving, const std::string& standing) {
  return (standing == "ES_DIA" && moving == "QS_DT") || (moving == "ES_DIA" && standing == "QS_DT");
}

// Stands the cabinet at the pick point on the hit object, turned like it, and evaluates it at once.
void PlaceAtPickPoint(CPO_QX& cabinet, const CPO_QX& hit) {
  const QxPoint world = hit.LocalToWorld(GetQxMc()->PickGetPickPointLocal());
  const CPO_QX* parent = cabinet.GetParentLO();
  cabinet.SetPos(parent != nullptr ? parent->WorldToLocal(world) : world);
  cabinet.SetRotZ(hit.GetRotZ());
  cabinet.HSRun(0);
}

// Beside a sliding-door wardrobe the cabinet's front meets the wardrobe's door plane, 36 mm in front of its
// carcass on the left side; a corner cabinet uses its connection offsets.
void AlignWithSlidingDoorWardrobe(CPO_QX& cabinet, const CPO_QX& wardrobe, long side) {
  const double wardrobeDepth = wardrobe.GetDimY();
  const std::string cft = cabinet.F_GS(QX_CFT, "");
  if (cft != "1" && cft != "2") {
    if (side == kLeft) cabinet.MovePOFrontBack(cabinet.GetDimY() - wardrobeDepth + 36.0);
    if (side == kRight) cabinet.MovePOFrontBack(cabinet.GetDimY() - wardrobeDepth);
    return;
  }
  if (side == kLeft) cabinet.MovePOLeftRight(cabinet.F_GD(QX_CFT_CL, 0.0) - wardrobeDepth + 36.0);
  if (side == kRight) cabinet.MovePOFrontBack(cabinet.F_GD(QX_CFT_CR, 0.0) - wardrobeDepth + 36.0);
}

// A deep "Q" cabinet beside an "RT" shelf steps into the shelf's front row.
void StepIntoFrontRow(CPO_QX& cabinet, const std::string& moving, const std::string& standing, long side) {
  if (standing.rfind("RT", 0) != 0 || moving.rfind("Q", 0) != 0 || !(cabinet.GetDimY() > 394.1)) return;
  if (side == kLeft) cabinet.MovePOLeftRight(kSideStep);
  if (side == kRight) cabinet.MovePOLeftRight(-kSideStep);
}

}  // namespace

bool C_KESSA_SCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  CQxInfoCenter* info = GetQxInfoCenter();
  const double middleSide = info->CtpTableGetInfoValue(this, CTP_QX_MITTELSEITE_DICKE_D, 0.0, "", "", false);
  const double outerSide = info->CtpTableGetInfoValue(this, CTP_QX_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
  const std::string moving = KessaConstructionType(this);
  const std::string alignGroup = GetStringLocal(ATTR_ALIGN_GROUP, "");
  const long side = KessaDropSide();
  CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(this);
  DelString(ATTR_STRING_21201);
  const std::string standing = KessaConstructionType(hit);

  if (hit != nullptr && IsDiagonalCornerMeeting(moving, standing) &&
      ReadKessaFinish(this, AUSF_PROP_502).text == "kranz_1") {
    PlaceAtPickPoint(*this, *hit);
    return true;
  }
  if (!CJtAlignAndDrop::GA_SetAlignByDrop(this, mode, matrix, outerSide, middleSide, alignGroup)) return false;
  if (hit != nullptr && hit->GetTypeId() == TYPEID_MURVEN_SCHWEBER) {
    AlignWithSlidingDoorWardrobe(*this, *hit, side);
    return true;
  }
  StepIntoFrontRow(*this, moving, standing, side);
  ApplyKessaDropCorrections(*this, kCornerCorrections, moving, standing, side, hit);
  return true;
}
