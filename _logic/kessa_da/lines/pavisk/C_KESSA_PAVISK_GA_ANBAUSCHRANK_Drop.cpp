// Drop placement of a PAVISK element: the host's base-and-attachment placement beside the hit, then the corrections
// of the joint. A 150 element meeting an element of its height on its right side, or an element meeting a 150 on its
// left side, shifts by 16 mm; elements of different door systems keep the placing distance (32 mm more at a corner
// element); corner elements otherwise shift by 16 mm; the construction types QAGE_L and QAGE_R add their own 16 mm
// corrections. A corner element of construction type DT_ECK dropped on the left moves front-to-back instead.
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaGaDrop.h"
#include "kessa_keys.h"
#include "lines/pavisk/C_KESSA_PAVISK_GA_ANBAUSCHRANK.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr double kJoint = 16.0;
constexpr double kCornerExtra = 32.0;
constexpr double kSameHeight = 0.001;

// The two elements of the joint: the one being dropped (own) and the one it was dropped beside (hit).
struct Joint {
  CPO_QX* own;
  const CPO_QX* hit;
  long side;
  std::string ownConstruction;
  std::string hitConstruction;

  bool Left() const { return side == CJtAlignAndDrop::kDropLeft; }
  bool Right() const { return side == CJtAlignAndDrop::kDropRight; }
  bool OwnCornerFrontBack() const { return ownConstruction == "DT_ECK"; }
  // Left of the hit, a DT_ECK corner element moves front-to-back by the distance, every other element leftwards.
  void MoveLeftOrBack(double distance) const {
    if (OwnCornerFrontBack()) {
      own->MovePOFrontBack(distance);
    } else {
      own->MovePOLeftRight(-distance);
    }
  }
};

std::string TypeCode(const CPO_QX* object, long id) {
  return object->GetStringGlobal(id, "", 0);
}

// A 150 element beside an element of the same height; answers whether it moved the element.
bool ShiftAtEqualHeight150(const Joint& joint) {
  if (!CQxMath3D::Equal(joint.own->GetDimZ(), joint.hit->GetDimZ(), kSameHeight)) return false;
  if (TypeCode(joint.own, ATTR_TYPE_CODE_2) == "150" && joint.Right()) {
    joint.own->MovePOLeftRight(kJoint);
    return true;
  }
  if (TypeCode(joint.hit, ATTR_TYPE_CODE_2) == "150" && joint.Left()) {
    joint.MoveLeftOrBack(kJoint);
    return true;
  }
  return false;
}

// Different door systems keep the placing distance apart; a corner element alone shifts by the joint.
void ShiftByDoorSystemOrCorner(const Joint& joint) {
  const std::string ownDoors = TypeCode(joint.own, ATTR_TYPE_CODE_1);
  const std::string hitDoors = TypeCode(joint.hit, ATTR_TYPE_CODE_1);
  const bool corner = TypeCode(joint.own, ATTR_TYPE_CODE_2) == "ECK" || TypeCode(joint.hit, ATTR_TYPE_CODE_2) == "ECK";
  double distance = 0.0;
  if (!ownDoors.empty() && !hitDoors.empty() && ownDoors != hitDoors) {
    const double placing = GetQxInfoCenter()->CtpTableGetInfoValue(joint.own, CTP_KESSA_MASSKONSTANTE_D, kJoint,
                                                                   "GRUNDWERT_ANPLATZIERUNG_DIST", "", true);
    distance = placing + (corner ? kCornerExtra : 0.0);
  } else if (corner) {
    distance = kJoint;
  } else {
    return;
  }
  if (joint.Left()) joint.MoveLeftOrBack(distance);
  if (joint.Right()) joint.own->MovePOLeftRight(distance);
}

// The corrections of the construction types QAGE_L and QAGE_R, each on its own.
void ShiftByConstructionTypes(const Joint& joint) {
  const long hitType = joint.hit->GetTypeId();
  const std::string& own = joint.ownConstruction;
  const std::string& standing = joint.hitConstruction;
  if (standing == "QAGE_L" && joint.Left()) joint.own->MovePOFrontBack(kJoint);
  if (standing == "QAGE_R" && joint.Right()) joint.own->MovePOFrontBack(kJoint);
  if (own == "QAGE_R" && joint.Left()) joint.own->MovePOLeftRight(-kJoint);
  if (own == "QAGE_R" && joint.Right() && hitType == TYPEID_SCH_REGAL) joint.own->MovePOLeftRight(kJoint);
  if (own == "QAGE_L" && joint.Left() && hitType == TYPEID_SCH_REGAL) joint.own->MovePOLeftRight(-kJoint);
  if (own == "QAGE_L" && joint.Right() && hitType == TYPEID_PAVISK_GA_ANBAUSCHRANK) joint.own->MovePOFrontBack(kJoint);
  if (own == "QAGE_L" && joint.Right() && hitType == TYPEID_SCH_REGAL) joint.own->MovePOLeftRight(kJoint);
}

}  // namespace

bool C_KESSA_PAVISK_GA_ANBAUSCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  const KessaGaDrop drop = ReadKessaGaDrop(this);
  if (drop.hit == nullptr) return false;
  DelString(ATTR_STRING_21201);
  if (!PlaceKessaGaElement(this, drop, mode, matrix)) return false;

  const Joint joint{this, drop.hit, drop.side, drop.constructionType, drop.hit->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "")};
  if (!ShiftAtEqualHeight150(joint)) ShiftByDoorSystemOrCorner(joint);
  ShiftByConstructionTypes(joint);
  return true;
}
