// Drop placement of add-on furniture: where a piece goes relative to the object it was dropped on (the hit), in the
// hit's own coordinates. Each rule accepts certain hit classes; a rule that places the piece moves it there, turns
// it like the hit, lets the host evaluate it and answers true. A rule that does not apply changes nothing.
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Placer types: 0 the drop point decides between the variants, 1 forces the left one, 2 the right one; any other
// value (the default -1 included) selects neither side variant.
constexpr long kPlacerByPoint = 0;
constexpr long kPlacerLeft = 1;
constexpr long kPlacerRight = 2;
// How close to an end of the hit a drop point counts as a drop beside it.
constexpr double kBesideZone = 200.0;

bool IsType(const CPO_QX* object, std::initializer_list<long> typeIds) {
  return object != nullptr && std::find(typeIds.begin(), typeIds.end(), object->GetTypeId()) != typeIds.end();
}

QxPoint DropPoint() {
  QxPoint point;
  const CQxMc* mc = GetQxMc();
  if (mc != nullptr) CQxMath3D::PCopy(point, mc->PickGetPickPointLocal());
  return point;
}

long PlacerType(const CPO_QX* piece) {
  return piece->GetLongLocal(ATTR_PLACER_TYPE, -1);
}

std::string SideCode(const CPO_QX* object) {
  return object->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
}

bool ChoosesLeft(long placer, bool pointLeft) {
  return (pointLeft && placer == kPlacerByPoint) || placer == kPlacerLeft;
}

bool ChoosesRight(long placer, bool pointRight) {
  return (pointRight && placer == kPlacerByPoint) || placer == kPlacerRight;
}

// How far an object is turned about the vertical in the room: its own turn plus those of the groups it stands in.
double RoomRotZ(const CPO_QX* object) {
  double rotZ = 0.0;
  for (; object != nullptr; object = object->GetParentLO()) rotZ += object->GetRotZ();
  return rotZ;
}

// The turn that makes the piece face the way the hit faces in the room, in the frame of the piece's parent: either
// may stand in turned groups, so the hit's own turn would not do.
double RotZLikeHit(const CPO_QX* piece, const CPO_QX* hit) {
  return RoomRotZ(hit) - RoomRotZ(piece->GetParentLO());
}

// Moves the piece to the point given in the hit's coordinates, turns it like the hit and lets the host evaluate it.
bool PlaceAtHit(CPO_QX* piece, const CPO_QX* hit, const QxPoint& local) {
  const QxMatrix hitWorld = hit->GetWorldMatrix();
  const QxPoint world = CQxMath3D::MatMulPunkt(hitWorld.m, local);
  const CPO_QX* parent = piece->GetParentLO();
  piece->SetPos(parent != nullptr ? parent->WorldToLocal(world) : world);
  piece->SetRotZ(RotZLikeHit(piece, hit));
  piece->HSRun(0);
  return true;
}

// Beside a bed: on its right when the drop point lies in its right half or the drop was on its right side, else on
// its left; in both cases flush with its back.
double BesideBedX(const CPO_QX* piece, const CPO_QX* bed, const QxPoint& drop) {
  const bool right = drop.x >= bed->GetDimX() / 2.0 || KessaDropSide() == CJtAlignAndDrop::kDropRight;
  return right ? bed->GetP2().x : bed->GetP1().x - piece->GetDimX();
}

// A cabinet into the open compartment of a shelf element or chest wardrobe (compartment width and back offset of
// the hit's kind), or beside it when dropped near one of its ends or forced by the placer type.
bool PlaceInCompartment(CPO_QX* piece, CPO_QX* hit, double compartment, double backOffset) {
  const double w = piece->GetDimX(), d = piece->GetDimY(), W = hit->GetDimX();
  const QxPoint drop = DropPoint();
  const long placer = PlacerType(piece);
  const std::string code = SideCode(hit);
  const double gap = w <= W - compartment ? 3.0 : 5.0;
  const double behind = hit->GetP4().y - d;
  QxPoint p{drop.x, drop.y, 0.0};
  if (ChoosesLeft(placer, drop.x < kBesideZone)) {
    p = {hit->GetP1().x - w, behind, 0.0};
  } else if (ChoosesRight(placer, drop.x > W - kBesideZone)) {
    p = {hit->GetP2().x, behind, 0.0};
  } else if (code == "L") {
    p = {hit->GetP1().x + compartment + gap, behind - backOffset, hit->GetP5().z};
  } else if (code == "R") {
    p = {hit->GetP2().x - compartment - w - gap, behind - backOffset, hit->GetP5().z};
  }
  return PlaceAtHit(piece, hit, p);
}

// An information constant of a panel under its own article number.
double PanelConstant(const CPO_QX* panel, const std::string& name) {
  return InfoConstantD(panel, name, panel->GetStringGlobal(ATTR_ARTICLE_NO, "", 0));
}

// The overhang by which a panel reaches past the bed: the panel's first overhang, or its second when there is one,
// the piece lets the drop point decide and the point lies farther than the threshold from the side's far end.
double PanelOverhang(const CPO_QX* panel, long placer, bool beyondThreshold) {
  const double first = PanelConstant(panel, "UEBERSTAND_1");
  const double second = PanelConstant(panel, "UEBERSTAND_2");
  return second > 0.0 && placer == kPlacerByPoint && beyondThreshold ? second : first;
}

// The end panels of an element, as the host's key search finds them.
std::vector<CPO_QX*> EndPanels(CPO_QX* element) {
  CSearchLOList panels;
  panels.SearchKey(element, TYPEID_EIGENSCH_ABSCHLUSSWANGE, 16);
  return panels.Items();
}

bool ParentGraphicIs(const CPO_QX* object, const std::string& name) {
  const CPO_QX* parent = object->GetParentLO();
  return parent != nullptr && parent->GetStringLocal(ATTR_GRAPHIC_NAME_1001, "") == name;
}

// Walks the row to the left from the cabinet and answers where the cabinet's left edge lies in the element of the
// leftmost left end panel ("seite_li"), measured from that element's origin; 0 when none is found. The walk follows
// the left-neighbour GUIDs, stops at an element with a cabinet form and never visits an element twice.
double LeftEndOfRow(CPO_QX* cabinet) {
  CQxMc* mc = GetQxMc();
  double leftEnd = 0.0;
  std::unordered_set<const CPO_QX*> visited;
  for (CPO_QX* element = cabinet; element != nullptr && visited.insert(element).second;) {
    for (CPO_QX* panel : EndPanels(element)) {
      if (!ParentGraphicIs(panel, "seite_li")) continue;
      const CPO_QX* top = JtTools::SearchHighestPo(panel, 1, 0, 0, false);
      if (top != nullptr) {
        const QxMatrix topWorld = top->GetWorldMatrix();
        leftEnd = CQxMath3D::MatMulPunktInverse(topWorld.m, cabinet->GetP1w()).x;
      }
      break;
    }
    const std::string guid = element->F_GS(FN_QX_GA_GUID_NACHBAR_LINKS_S, "", 0, false, false);
    CPO_QX* neighbour = guid.empty() || mc == nullptr ? nullptr : mc->SearchLObyGuid(guid, -1);
    if (neighbour == nullptr || !neighbour->F_GS(QX_CFT, "", 0, false, false).empty()) break;
    element = neighbour;
  }
  return leftEnd;
}

}  // namespace

bool KessaUtil::SetzeAnBett(CPO_QX* piece, CPO_QX* hit) {
  if (!IsType(hit, {TYPEID_BEIMOEBEL_KOMBIBETT})) return false;
  const QxPoint drop = DropPoint();
  return PlaceAtHit(piece, hit, {BesideBedX(piece, hit, drop), hit->GetP4().y - piece->GetDimY(), 0.0});
}

bool KessaUtil::SetzeAufsatzAufBeimoebel(CPO_QX* piece, CPO_QX* hit) {
  if (!IsType(hit, {TYPEID_BEIMOEBEL_TIRN, TYPEID_BEIMOEBEL_GLUV_SCHRANK})) return false;
  const double x = hit->GetP1().x + hit->GetDimX() / 2.0 - piece->GetDimX() / 2.0;
  return PlaceAtHit(piece, hit, {x, hit->GetP4().y - piece->GetDimY(), hit->GetDimZ()});
}

bool KessaUtil::SetzeEinsatzAnBeimoebel(CPO_QX* piece, CPO_QX* hit) {
  if (!IsType(hit, {TYPEID_BEIMOEBEL_TIRN})) return false;
  const QxPoint drop = DropPoint();
  const double z = hit->GetDimZ() - 19.0 - piece->GetDimZ();
  return PlaceAtHit(piece, hit, {BesideBedX(piece, hit, drop), hit->GetP4().y - piece->GetDimY(), z});
}

bool KessaUtil::SetzeInGarderobenkommode(CPO_QX* piece, CPO_QX* hit) {
  if (!IsType(hit, {TYPEID_BEIMOEBEL_KOMMODENGARDEROBE})) return false;
  return PlaceInCompartment(piece, hit, 497.0, 19.0);
}

bool KessaUtil::SetzeInRegalelement(CPO_QX* piece, CPO_QX* hit) {
  if (!IsType(hit, {TYPEID_BEIMOEBEL_REGALELEMENT, TYPEID_GRELIND_REGALELEMENT})) return false;
  return PlaceInCompartment(piece, hit, 426.0, 17.0);
}

bool KessaUtil::SetzeRegalElementAnBeimoebel(CPO_QX* piece, CPO_QX* hit) {
  constexpr double kCompartment = 426.0;
  constexpr double kBackOffset = 17.0;
  if (IsType(hit, {TYPEID_BEIMOEBEL_REGALELEMENT, TYPEID_GRELIND_REGALELEMENT})) return false;
  if (!CQxMath3D::Equal(hit->GetP1w().z, 42.0, CQxMath3D::EpsilonMed)) return false;
  const double w = piece->GetDimX(), d = piece->GetDimY(), W = hit->GetDimX();
  const QxPoint drop = DropPoint();
  const long placer = PlacerType(piece);
  const std::string code = SideCode(piece);
  if (code != "L" && code != "R") return PlaceAtHit(piece, hit, {drop.x, drop.y, 0.0});
  const bool left = code == "L";
  const double gap = W <= w - kCompartment ? 3.0 : 5.0;
  const double x1 = hit->GetP1().x, x2 = hit->GetP2().x;
  const double beside = hit->GetP4().y - d + kBackOffset;
  if (ChoosesLeft(placer, drop.x < kBesideZone)) {
    return PlaceAtHit(piece, hit, {left ? x1 - kCompartment - gap : x1 - w, beside, 0.0});
  }
  if (ChoosesRight(placer, drop.x > W - kBesideZone)) {
    return PlaceAtHit(piece, hit, {left ? x2 : x2 - w + kCompartment + gap, beside, 0.0});
  }
  const double onTop = hit->GetP4().y - d - kBackOffset;
  return PlaceAtHit(piece, hit, {left ? x1 - kCompartment : x2 + kCompartment, onTop, hit->GetP5().z});
}

bool KessaUtil::SetzeSchiebetuerAnSchrank(CPO_QX* piece, CPO_QX* hit) {
  if (piece == nullptr || hit == nullptr || hit->GetTypeId() != TYPEID_SCHRANK) return false;
  double endPanelDepth = std::numeric_limits<double>::max();
  double frontReference = 0.0;
  bool rightEndPanel = false;
  for (CPO_QX* panel : EndPanels(hit)) {
    const double depth = panel->GetDoubleLocal(ATTR_DOUBLE_4001003, 0.0);
    if (CQxMath3D::Equal(depth, 0.0, CQxMath3D::EpsilonMed)) continue;
    if (depth < endPanelDepth) {
      endPanelDepth = depth;
      const CPO_QX* top = JtTools::SearchHighestPo(hit, 1, 0, 0, false);
      frontReference = top != nullptr ? top->GetDimY() : 0.0;
    }
    if (ParentGraphicIs(panel, "seite_re")) rightEndPanel = true;
  }
  if (endPanelDepth == std::numeric_limits<double>::max()) endPanelDepth = 0.0;

  const double w = piece->GetDimX(), d = piece->GetDimY(), W = hit->GetDimX();
  const double y = std::min(frontReference - endPanelDepth, -d);
  const double side =
      GetQxInfoCenter()->CtpTableGetInfoValue(hit, CTP_KESSA_MASSKONSTANTE_D, 0.0, "SEITE_DX", "", true);
  double x = -side;
  if (rightEndPanel) {
    const double leftEnd = LeftEndOfRow(hit);
    x = CQxMath3D::Equal(leftEnd, 0.0, CQxMath3D::EpsilonMed) ? W + side - w : -leftEnd - side;
  }
  return PlaceAtHit(piece, hit, {x, y, 0.0});
}

bool KessaUtil::SetzeTVAufsatz(CPO_QX* piece, CPO_QX* hit) {
  if (!IsType(hit, {TYPEID_BEIMOEBEL_KE3W_SCHRANK})) return false;
  const QxPoint drop = DropPoint();
  const std::string tv = hit->GetStringGlobal(ATTR_STRING_4001188, "", 0);
  const double backOffset = tv == "TV_L" || tv == "TV_R" ? 17.0 : 0.0;
  QxPoint p{drop.x, std::min(drop.y, hit->GetDimY() - piece->GetDimY() - backOffset), hit->GetP5().z};
  if (tv == "TV_L") p.x = std::max(drop.x, 32.0);
  if (tv == "TV_R") p.x = std::min(drop.x, hit->GetDimX() - piece->GetDimX() - 32.0);
  return PlaceAtHit(piece, hit, p);
}

bool KessaUtil::SetzeTVPaneelAufsatz(CPO_QX* piece, CPO_QX* hit) {
  if (!IsType(hit, {TYPEID_BEIMOEBEL_KE3W_SCHRANK})) return false;
  const double w = piece->GetDimX(), W = hit->GetDimX();
  const QxPoint drop = DropPoint();
  const long placer = PlacerType(piece);
  double x = hit->GetP1().x + W / 2.0 - w / 2.0;
  if (ChoosesLeft(placer, drop.x < W / 3.0)) {
    x = hit->GetP1().x;
  } else if (ChoosesRight(placer, drop.x > 2.0 * W / 3.0)) {
    x = hit->GetP2().x - w;
  }
  return PlaceAtHit(piece, hit, {x, hit->GetP4().y - piece->GetDimY(), hit->GetP5().z});
}

bool KessaUtil::SetAlignBeimoebelAnPaneel(CPO_QX* piece) {
  CPO_QX* panel = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(piece);
  if (panel == nullptr || !IsType(panel, {TYPEID_GRELIND_BEIMOEBEL_PANEEL})) return false;
  const std::string code = SideCode(panel);
  if (code.empty()) return false;
  const double w = piece->GetDimX();
  double x = DropPoint().x;
  if (code == "L") x = 0.0;
  if (code == "R") x = panel->GetDimX() - w;
  const double z = InfoConstantD(piece, "BEIMOEBEL_INITHOEHE", piece->GetStringGlobal(ATTR_ARTICLE_NO, "", 0));
  return PlaceAtHit(piece, panel, {x, -piece->GetDimY(), z});
}

bool KessaUtil::SetAlignBettAnPaneel(CPO_QX* bed) {
  constexpr double kThreshold = 150.0;
  CPO_QX* panel = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(bed);
  if (panel == nullptr || !IsType(panel, {TYPEID_GRELIND_BEIMOEBEL_PANEEL})) return false;
  const std::string code = SideCode(panel);
  if (code.empty()) return false;
  const double w = bed->GetDimX(), W = panel->GetDimX();
  const QxPoint drop = DropPoint();
  const bool beyond = (code == "R" && drop.x > kThreshold) || (code == "L" && drop.x < W - kThreshold);
  const double overhang = PanelOverhang(panel, PlacerType(bed), beyond);
  double x = drop.x;
  if (code == "R") x = overhang - w;
  if (code == "L") x = W - overhang;
  return PlaceAtHit(bed, panel, {x, -bed->GetDimY(), 0.0});
}

bool KessaUtil::SetAlignPaneelAnBett(CPO_QX* panel) {
  constexpr double kThreshold = 300.0;
  CPO_QX* bed = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(panel);
  if (bed == nullptr || !IsType(bed, {TYPEID_BEIMOEBEL_BETT})) return false;
  const std::string code = SideCode(panel);
  if (code.empty()) return false;
  const double w = panel->GetDimX(), W = bed->GetDimX();
  const QxPoint drop = DropPoint();
  const bool beyond = (code == "L" && drop.x > kThreshold) || (code == "R" && drop.x < W - kThreshold);
  const double overhang = PanelOverhang(panel, PlacerType(panel), beyond);
  double x = drop.x;
  if (code == "L") x = overhang - w;
  if (code == "R") x = W - overhang;
  return PlaceAtHit(panel, bed, {x, bed->GetDimY(), 0.0});
}
