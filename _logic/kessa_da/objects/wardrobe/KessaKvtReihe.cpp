/*
 * Reads a KVT wardrobe's row neighbours and makes the strips between them. ReadKessaKvtRow casts a
 * ray from each side and notes whether the neighbour found there is a sliding-door wardrobe.
 * MakeKessaKvtStrips makes distance strips and rear strips next to sliding neighbours, together
 * with a surcharge position. Where a rear strip belongs on a hinged-door neighbour, it leaves a
 * request string instead. RelayKessaKvtRearStrips passes such requests along the row until a
 * wardrobe with no neighbour on the far side makes the strip.
 */
#include "objects/wardrobe/KessaKvtReihe.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The ray looks 30 beyond the side and starts 0.1 inside it; the inset is taken off the distance
// returned.
constexpr double kSearchRange = 30.0;
constexpr double kRayInset = 0.1;
// The side rays run 200 mm in front of the back and 200 mm above the floor.
constexpr double kRayFromBack = 200.0;
constexpr double kRayHeight = 200.0;
constexpr char kRearStripLeft[] = "DistanzleisteRueck_L";
constexpr char kRearStripRightStem[] = "DistanzleisteRueck_R_";

// Reads a request by its attribute id; a neighbour without one gives an empty string.
std::string Request(const CPO_QX& object, long side) {
  return object.GetStringGlobal(side, "", 0);
}

void FillerStripPosition(CPO_QX& wardrobe) {
  const std::string article = GetQxInfoCenter()->CtpTableGetInfoValue(
      &wardrobe, FN_KESSA_AUFPREIS_PASSLEISTE_S, std::string(), "PASSLEISTE", Qx2String(wardrobe.GetDimZ()), true);
  const std::string model = wardrobe.F_GS(FN_KESSA_MODNR_GRIFFALT_S, "");
  // An order line the host refuses is left out; the strips are still drawn.
  ArticlePositionRecord{KessaBox{wardrobe.GetDim(), {}, {}}, model + "." + article, 1, 1L, wardrobe.GetDim()}.Make(
      &wardrobe, CHILD_POS_107);
}

bool IsHingedDoor(const CPO_QX* object) {
  // Null counts as not hinged-door, so with no neighbour on that side the wardrobe makes the rear
  // strip itself.
  return object != nullptr && KessaKvtCode5(*object) == "D";
}

}  // namespace

bool MakeKessaKvtPart(CPO_QX& wardrobe, KessaChildId id, const std::string& name, double y) {
  const GeometryRecord part{KessaBox{wardrobe.GetDim(), {0.0, y, 0.0}, {}}, name};
  // Reports only whether the host gave a part; the callers stop at the first false.
  return part.Make(&wardrobe, id) != nullptr;
}

std::string KessaKvtPlacementType(const CPO_QX* object) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(object, CTP_KESSA_PLATZIERUNGSTYP_S, std::string(), "", "", false);
}

std::string KessaKvtCode5(const CPO_QX& object) {
  return object.GetStringGlobal(ATTR_TYPE_CODE_5, "", 0);
}

KessaKvtNeighbour KessaKvtNeighbourQuery(CPO_QX& wardrobe, const QxPoint& origin, const QxPoint& direction) {
  CQxMc* mc = GetQxMc();
  mc->GetSearchLODistanceList().Reset();
  // The filter admits only sliding-door and hinged-door wardrobes, so other objects beside the
  // wardrobe are not neighbours.
  mc->TouchInfoSetFilter(TYPEID_SCHWEBER, TYPEID_DREHER, 0);
  QxPoint hit;
  double distance = kSearchRange;
  CPO_QX* neighbour = mc->TouchInfoGetIntersectionLineWithPoly(&wardrobe, origin, direction, hit, distance, 1, "");
  // The inset is taken off whatever the search leaves in distance; left unchanged, that gives
  // 29.9.
  return {neighbour, distance - kRayInset};
}

KessaKvtRow ReadKessaKvtRow(CPO_QX& wardrobe) {
  const double y = wardrobe.GetDimY() - kRayFromBack;
  KessaKvtRow row;
  row.left = KessaKvtNeighbourQuery(wardrobe, {kRayInset, y, kRayHeight}, {-1, 0, 0}).object;
  row.slidingLeft = row.left != nullptr && KessaKvtCode5(*row.left) == "S";
  // Only a sliding left neighbour's type code 3 is read; it completes the name of the right rear
  // strip.
  if (row.slidingLeft) row.leftCode3 = row.left->GetStringGlobal(ATTR_TYPE_CODE_3, "", 0);
  row.right = KessaKvtNeighbourQuery(wardrobe, {wardrobe.GetDimX() - kRayInset, y, kRayHeight}, {1, 0, 0}).object;
  row.slidingRight = row.right != nullptr && KessaKvtCode5(*row.right) == "S";
  return row;
}

bool RelayKessaKvtRearStrips(CPO_QX& wardrobe, const KessaKvtRow& row) {
  if (row.right != nullptr) {
    const std::string request = Request(*row.right, ATTR_REAR_STRIP_L_REQUEST);
    if (!request.empty()) {
      // With no left neighbour, a request from the right neighbour becomes this wardrobe's left
      // rear strip, and the return means the left neighbour's request is not looked at.
      if (row.left == nullptr) return MakeKessaKvtPart(wardrobe, CHILD_REAR_STRIP_L_ROW, request);
      // Otherwise the fixed left-strip name is passed on, not the neighbour's own text.
      wardrobe.AddString(ATTR_REAR_STRIP_L_REQUEST, kRearStripLeft, true);
    }
  }
  if (row.left != nullptr) {
    const std::string request = Request(*row.left, ATTR_REAR_STRIP_R_REQUEST);
    if (!request.empty()) {
      if (row.right == nullptr) return MakeKessaKvtPart(wardrobe, CHILD_REAR_STRIP_R_ROW, request);
      // The left neighbour's request travels on towards the row's end.
      wardrobe.AddString(ATTR_REAR_STRIP_R_REQUEST, request, true);
    }
  }
  return true;
}

bool MakeKessaKvtStrips(CPO_QX& wardrobe, const KessaKvtRow& row, const KessaKvtStripForm& form) {
  // A wardrobe with no sliding neighbour gets no strips and no surcharge position.
  if (!row.slidingLeft && !row.slidingRight) return true;
  FillerStripPosition(wardrobe);
  if (row.slidingLeft) {
    if (!MakeKessaKvtPart(wardrobe, CHILD_DISTANCE_STRIP_L, "Distanzleiste_L")) return false;
    // Between two sliding-door wardrobes only distance strips are made, no rear strip.
    if (row.slidingRight) return MakeKessaKvtPart(wardrobe, CHILD_DISTANCE_STRIP_R, "Distanzleiste_R");
    // A left neighbour with type code 3 "X" gives "DistanzleisteRueck_R_X".
    const std::string rearStrip = kRearStripRightStem + row.leftCode3;
    // A hinged-door right neighbour is asked for the strip through a request rather than this
    // wardrobe making it.
    if (IsHingedDoor(row.right)) {
      wardrobe.AddString(ATTR_REAR_STRIP_R_REQUEST, rearStrip, true);
      return true;
    }
    return MakeKessaKvtPart(wardrobe, CHILD_REAR_STRIP_R, rearStrip, form.rearStripY);
  }
  // Reached only when just the right neighbour is sliding.
  if (!MakeKessaKvtPart(wardrobe, CHILD_DISTANCE_STRIP_R, "Distanzleiste_R")) return false;
  if (IsHingedDoor(row.left)) {
    wardrobe.AddString(ATTR_REAR_STRIP_L_REQUEST, kRearStripLeft, true);
    return true;
  }
  return MakeKessaKvtPart(wardrobe, CHILD_REAR_STRIP_L, kRearStripLeft, form.rearStripY);
}
