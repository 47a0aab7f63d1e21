#include "objects/wardrobe/C_KESSA_SCHIENEN.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaDachschnitt.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 21, .handlerLine = 701, .method = "C_KESSA_SCHIENEN::Run"};
constexpr KessaFrameSite kDropFrame{.startLine = 829, .handlerLine = 861, .method = "C_KESSA_SCHIENEN::SetAlignByDrop"};

constexpr long kRoofLeft = 8;
constexpr long kRoofRight = 2;
constexpr long kRoofBack = 4;
constexpr double kMaxWidth = 6000.0;
constexpr double kFitReach = 1.1;
constexpr char kRoofFittingArticle[] = "A0044/99DM";

double RoomHeight() {
  CQxMc* mc = GetQxMc();
  const CPO_QX* scene = mc != nullptr ? mc->PointerGetScenePointer() : nullptr;
  return scene != nullptr ? scene->GetDoubleLocal(ATTR_SCENE_DOUBLE_M10020, 0.0) : 0.0;
}

// The rails keep to the room: never above it, and grown with it when they stood at the old room height.
void FollowRoomHeight(CPO_QX& rails) {
  const double room = RoomHeight();
  if (rails.GetDimZ() > room && room > 0.1) rails.SetDimZ(room);
  const double previous = rails.GetDoubleLocal(ATTR_PREVIOUS_ROOM_HEIGHT, 0.0);
  if (previous > 0.0 && CQxMath3D::Equal(rails.GetDimZ(), previous, CQxMath3D::EpsilonMed) && room > previous)
    rails.SetDimZ(room);
  rails.AddDouble(ATTR_PREVIOUS_ROOM_HEIGHT, room, true);
}

void PublishRoofSide(CPO_QX& rails, long lowPoint, const QxPoint& cutLeft, const QxPoint& cutRight) {
  if (lowPoint == kRoofLeft) {
    rails.AddString(ATTR_STRING_4001134, "L", true);
    rails.AddDouble(ATTR_DOUBLE_4001136, cutLeft.z, true);
  } else if (lowPoint == kRoofRight) {
    rails.AddString(ATTR_STRING_4001134, "R", true);
    rails.AddDouble(ATTR_DOUBLE_4001136, cutRight.z, true);
  } else {
    rails.DelString(ATTR_STRING_4001134);
    rails.DelDouble(ATTR_DOUBLE_4001136);
  }
  rails.DelDouble(ATTR_DOUBLE_4001135);
}

QxPoint Lowered(QxPoint point, double by) {
  point.z -= by;
  return point;
}

// Where the line meets the roof, in the rails' own axes.
std::optional<QxPoint> RoofHitLocal(const CPO_QX& rails, const QxPoint& from, const QxPoint& to) {
  const std::optional<QxPoint> hit = KessaRoofHit(from, to);
  if (!hit) return std::nullopt;
  return CQxMath3D::MatMulPunktInverse(rails.GetWorldMatrix().m, *hit, true);
}

// The free length of the front top edge from its high end to the roof, and the roof pitch from a second probe 5
// lower. Each side keeps its own pitch formula. A probe that misses the roof, or two probes meeting it at the same
// place, give no usable pitch: then neither value is written, so the door parts never read a value the probes did
// not give.
void PublishFreeLengthAndPitch(CPO_QX& rails, long lowPoint) {
  const bool left = lowPoint == kRoofLeft;
  const QxPoint from = left ? rails.GetP6w() : rails.GetP5w();
  const QxPoint to = left ? rails.GetP5w() : rails.GetP6w();
  const std::optional<QxPoint> upper = RoofHitLocal(rails, from, to);
  const std::optional<QxPoint> lower = RoofHitLocal(rails, Lowered(from, 5.0), Lowered(to, 5.0));
  if (!upper || !lower) return;
  const double d1 = left ? rails.GetP6().x - upper->x : upper->x - rails.GetP5().x;
  const double d2 = left ? rails.GetP6().x - lower->x : lower->x - rails.GetP5().x;
  if (CQxMath3D::Equal(d1, d2, CQxMath3D::EpsilonMed)) return;
  const double pitch =
      left ? CQxMath3D::Rad2Deg(std::atan(5.0 / (d2 - d1))) : CQxMath3D::Rad2Deg(std::atan(10.0 / (d2 - d1))) - 31.0;
  rails.AddDouble(ATTR_DOUBLE_4001135, d1, true);
  rails.AddDouble(ATTR_DOUBLE_4001127, pitch, true);
}

// Under a roof falling to the back the rails end where the roof meets the middle of their back edge.
void CutUnderBackRoof(CPO_QX& rails) {
  const double half = rails.GetDimX() / 2.0;
  QxPoint bottom = rails.GetP4();
  QxPoint top = rails.GetP8();
  bottom.x += half;
  top.x += half;
  const QxPoint bottomWorld = rails.LocalToWorld(bottom);
  const std::optional<QxPoint> hit = KessaRoofHit(bottomWorld, rails.LocalToWorld(top));
  if (!hit) return;
  const double height = hit->z - bottomWorld.z;
  if (rails.GetDimZ() > height) rails.SetDimZ(height);
}

KessaBox OwnBox(const CPO_QX& rails) {
  return {rails.GetDim(), {}, {}};
}

// The distance along the rails' x from a point 1 in and 20 up to the first end-panel face, and that face's panel.
struct FitRay {
  CPO_QX* panel = nullptr;
  double distance = 0.0;
};

FitRay CastFitRay(CPO_QX& rails, const QxPoint& start, const QxPoint& direction, double reach) {
  FitRay ray;
  ray.distance = reach;
  QxPoint hit;
  if (CQxMc* mc = GetQxMc())
    ray.panel = mc->TouchInfoGetIntersectionLineWithPoly(&rails, start, direction, hit, ray.distance, 1, "");
  return ray;
}

bool InDropInBuffer(const CPO_QX& rails) {
  const CQxMc* mc = GetQxMc();
  return mc != nullptr && mc->IsLOinDropInBuffer(&rails);
}

// With an end panel at the left end the rails shrink to the next panel to the right; otherwise they reach to a
// panel up to 1.1 beyond their right end, unless they are still being dropped in or hold their width (21220).
void FitBetweenEndPanels(CPO_QX& rails) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return;
  mc->TouchInfoSetFilter(KEY_END_PANEL_CONTACT, 0);
  const double width = rails.GetDimX();
  const FitRay left = CastFitRay(rails, {width / 2.0, 1.0, 20.0}, {-1.0, 0.0, 0.0}, width / 2.0 + 100.0);
  if (CQxMath3D::Equal(left.distance, width / 2.0, 1.0)) {
    const FitRay right = CastFitRay(rails, {0.0, 1.0, 20.0}, {1.0, 0.0, 0.0}, width);
    if (right.distance > 0.0) rails.SetDimX(std::min(right.distance, kMaxWidth));
    return;
  }
  const FitRay right = CastFitRay(rails, {0.0, 1.0, 20.0}, {1.0, 0.0, 0.0}, width + kFitReach);
  if (rails.ExistsLongLocal(ATTR_LONG_21220) || InDropInBuffer(rails) || !(right.distance > 0.0)) return;
  // A ray that found no panel returns its range: the width stays (within the cap).
  if (right.distance > kMaxWidth)
    rails.SetDimX(kMaxWidth);
  else if (right.panel != nullptr)
    rails.SetDimX(right.distance);
}

// The rail bodies and containers; false when the host gives no side or door container.
bool MakeRailBodies(CPO_QX& rails, const std::string& variant) {
  const KessaBox box = OwnBox(rails);
  GeometryRecord{box, "unterschiene_" + variant}.Make(&rails, CHILD_BODY);
  GeometryRecord{box, "fuehrung"}.Make(&rails, CHILD_PART_15_0);
  const bool sides = GeometryRecord{box, "seitencontainer"}.Make(&rails, CHILD_PART_20_0) != nullptr;
  const bool doors = GeometryRecord{box, "tuerencontainer"}.Make(&rails, CHILD_PART_25_0) != nullptr;
  return sides && doors;
}

}  // namespace

long KessaRoofFittingCount(double width) {
  constexpr double kStep = 1000.0;
  if (!(width > 2.0 * kStep)) return 2;
  // The thousands begun, from the exact remainder, so that a whole multiple of 1000 begins no further one.
  const double rest = std::fmod(width, kStep);
  const double begun = (width - rest) / kStep + (rest > 0.0 ? 1.0 : 0.0);
  constexpr double kMostCounted = static_cast<double>(std::numeric_limits<long>::max());
  return begun < kMostCounted ? static_cast<long>(begun) : std::numeric_limits<long>::max();
}

C_KESSA_SCHIENEN::C_KESSA_SCHIENEN() {
  m_lTypeId = TYPEID_SCHIENEN;
  SetTypeText("C_KESSA_SCHIENEN");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_SCHIENEN::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_MASTERPO::Run();
    const long finishKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_500, false, false);
    std::string finish;
    if (finishKey > 0) {
      finish = GetStringGlobal(finishKey, "", 0);
      AddKey(finishKey);
    }
    FollowRoomHeight(*this);

    // The front edges' heights under the roof give the low side's corner height (the back edges give nothing
    // the rails use).
    const KessaRoofMeeting roof = KessaTopRoof(*this);
    QxPoint cutLeft = GetP5();
    QxPoint cutRight = GetP6();
    SchnittpunktDachLokal(*this, GetP1w(), GetP5w(), cutLeft);
    SchnittpunktDachLokal(*this, GetP2w(), GetP6w(), cutRight);
    PublishRoofSide(*this, roof.lowPoint, cutLeft, cutRight);
    if (roof.hit && (roof.lowPoint == kRoofLeft || roof.lowPoint == kRoofRight))
      PublishFreeLengthAndPitch(*this, roof.lowPoint);
    if (roof.hit && roof.type == 2) ErmittleDachseitenPunkte(*this, roof.lowPoint);
    if (roof.lowPoint == kRoofBack) CutUnderBackRoof(*this);

    const std::string variant = GetStringLocal(ATTR_STRING_10580, "");
    if (!MakeRailBodies(*this, variant)) return;

    const std::string lengthClass =
        GetQxInfoCenter()->BereichTableGetInfoValue(this, "-dx_schienenlaenge", GetDimX(), "", "", 0);
    const std::string runningRail = KessaQuery(this, "-q-laufschiene", lengthClass, variant, "LS");
    const std::string guideRail = KessaQuery(this, "-q-laufschiene", lengthClass, variant, "FU");
    const std::string model = KessaQuery(this, "-q-modellnr", finish);
    AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + runningRail, true);
    const KessaBox positionBox{{GetDimX(), GetDimY(), 50.0}, {}, {}};
    ArticlePositionRecord{.box = positionBox,
                          .article = model + "." + guideRail,
                          .quantity = 1,
                          .kind = 1,
                          .size = QxPoint{GetDimX(), GetDimY(), 50.0}}
        .Make(this, CHILD_POS_103);
    if (roof.lowPoint == kRoofBack)
      ArticlePositionRecord{
          .box = positionBox, .article = kRoofFittingArticle, .quantity = KessaRoofFittingCount(GetDimX()), .kind = 1}
          .Make(this, CHILD_POS_105);
    if (roof.type == 3) MarkerRecord{OwnBox(*this), "16"}.Make(this, CHILD_MARKER_999999_97);
    FitBetweenEndPanels(*this);
    ChildRun(0);
  });
}

bool C_KESSA_SCHIENEN::SetAlignByDrop(long mode, double matrix[4][4]) {
  KessaErrorFrame frame(kDropFrame);
  bool placed = false;
  frame.Guard([&] {
    CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(this);
    placed = CJtAlignAndDrop::SetAlignByDropAtWall(this, mode, matrix) ||
             (hit != nullptr && GetKessaUtil()->SetzeSchiebetuerAnSchrank(this, hit)) ||
             CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix);
  });
  return placed;
}
