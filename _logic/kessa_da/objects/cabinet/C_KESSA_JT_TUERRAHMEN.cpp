/*
 * Builds a door frame, orders it and drives its sliding animation. Run makes two polygon boxes
 * under the keys added in the constructor, then reads finishes 500 and 501, the roof above and the
 * frame's cut top edge. It acts on its type code, default "1": "0" gets no profile, "1" and "2"
 * order a field article from the finish texts stored on the frame, and "3" orders the frame itself
 * and checks its fields' heights. It also sets the TV-shelf and fixed-door flags, which
 * EvaluateData4Print draws with the label and the width.
 */
#include "objects/cabinet/C_KESSA_JT_TUERRAHMEN.h"

#include <cmath>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaDachschnitt.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 14, .handlerLine = 489, .method = "C_KESSA_JT_TUERRAHMEN::Run"};

constexpr KessaChildId kProfileSquare{60, 0};
constexpr KessaChildId kProfileRoof{65, 0};
constexpr KessaChildId kProfileFitting{70, 0};
constexpr KessaChildId kFramePosition{104, 12131};
constexpr KessaChildId kFieldHeightMarker{999999, 95};
// A sliding door overlaps by 74, edges below 300 are marked, a TV shelf counts within 1100, and a
// roof leaving less than 200 fixes the door.
constexpr double kSlideOverlap = 74.0;
constexpr double kLowFrame = 300.0;
constexpr double kTvShelfRange = 1100.0;
constexpr double kFixedClearance = 200.0;

// The horizontal room left under a roof of type 2 across the frame's top edge, measured from the side the roof
// falls towards; 0 when the edge does not meet it.
double RoofClearance(const CPO_QX& frame, const KessaRoofMeeting& roof) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr || roof.type != 2) return 0.0;
  const QxPoint p5w = frame.GetP5w();
  const QxPoint p6w = frame.GetP6w();
  QxPoint hit;
  double distance = 0.0;
  // E.g. a roof falling left that meets the top edge at x 1800, where p6 lies at 2000, leaves 200.
  if (roof.lowPoint == 8 && mc->RoofIntersectionLineRoof(p6w, p5w, hit, true, distance, 0, 0.0, true))
    return p6w.x - hit.x;
  if (roof.lowPoint == 2 && mc->RoofIntersectionLineRoof(p5w, p6w, hit, true, distance, 0, 0.0, true))
    return hit.x - p5w.x;
  return 0.0;
}

bool FieldFrameType(const std::string& type) {
  return type == "1" || type == "2";
}

KessaBox OwnBox(const CPO_QX& frame, double height) {
  return {{frame.GetDimX(), frame.GetDimY(), height}, {}, {}};
}

ArticlePositionRecord FramePosition(const CPO_QX& frame, const std::string& article) {
  return {.box = OwnBox(frame, 50.0), .article = article, .quantity = 1, .kind = 1, .size = frame.GetDim()};
}

// The door slides by its width less the overlap while the next door's frame is uncut and its own is not hit; the
// animation time is drawn once and then kept. The parent (the door) is animated, not the frame.
void AnimateDoor(CPO_QX& frame, bool roofHit) {
  CPO_QX* door = frame.GetParentLO();
  CPO_QX* master = frame.GetPOFromLO();
  if (door == nullptr || master == nullptr) return;
  // Outside an active animation, each door numbered 1 to 6 records on the master whether its frame
  // is unhit (1) or roof-hit (0).
  const long index = door->GetLongLocal(ATTR_LONG_4001117, 0);
  if (!JtTools::IsAnimationActive() && index >= 1 && index <= 6)
    master->AddLong(ATTR_LONG_4001118 + index, roofHit ? 0 : 1, true);
  double slide = 0.0;
  // Only doors numbered 1 to 5 and below the master's count in ATTR_LONG_4001118 may slide; e.g. a
  // frame 1000 wide slides 926.
  if (index < master->GetLongLocal(ATTR_LONG_4001118, 0) && index >= 1 && index <= 5 &&
      master->GetLongLocal(ATTR_DOOR_UNCUT_1 + index, 0) != 0 && !roofHit)
    slide = frame.GetDimX() - kSlideOverlap;
  // The reset comes before the slide test, so a door that no longer slides loses its old move.
  door->AnimationReset();
  if (slide <= 0.1) return;
  if (frame.GetDoubleLocal(ATTR_DOOR_ANIMATION_TIME, 0.0) == 0.0) {
    CQxMc* mc = GetQxMc();
    const unsigned long drawn = mc != nullptr ? mc->Clock().NextRandom() : 0;
    // The time is drawn once and lies between 500 and 4000 through the remainder of 3501; without
    // a model the draw is 0, giving 500.
    frame.AddDouble(ATTR_DOOR_ANIMATION_TIME, static_cast<double>(drawn % 3501 + 500), true);
  }
  const double time = std::trunc(frame.GetDoubleLocal(ATTR_DOOR_ANIMATION_TIME, 0.0));
  door->AnimationAddTranslation(slide, 0, 0, 0, time, 0);
}

bool TvShelfInFront(CPO_QX& frame) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return false;
  mc->TouchInfoSetFilter(KEY_TV_SHELF_CONTACT, 0);
  mc->GetSearchLODistanceList().Reset();
  QxPoint hit;
  double range = kTvShelfRange;
  // The ray starts at the middle of the side at y equal to the depth and looks 1100 along +y. Only
  // objects with the TV-shelf contact key count.
  const QxPoint start{frame.GetDimX() / 2, frame.GetDimY(), frame.GetDimZ() / 2};
  return mc->TouchInfoGetIntersectionLineWithPoly(&frame, start, {0, 1, 0}, hit, range, 1, "") != nullptr;
}

// A type-3 frame's door fields must add up to the reference height: 0, or the height of the parent of the first
// object below carrying key 100031.
bool FieldHeightsAddUp(CPO_QX& frame) {
  CSearchLOList fields;
  fields.SearchKey(&frame, KEY_DOOR_FIELD, SEARCH_FLAGS_16);
  double sum = 0.0;
  for (const CPO_QX* field : fields.Items()) sum += field->GetDimZ();
  CSearchLOList reference;
  reference.SearchKey(&frame, KEY_100031, SEARCH_FLAGS_16);
  double height = 0.0;
  if (reference.GetLOCount() > 0 && reference.GetLO_(0)->GetParentLO() != nullptr)
    height = reference.GetLO_(0)->GetParentLO()->GetDimZ();
  // The tolerance is 5, so fields of 700 and 1300 against a reference of 2003 add up. Without a
  // reference the height is 0, so fields totalling more than 5 fail.
  return CQxMath3D::Equal(sum, height, 5.0);
}

void SetOrDel(CPO_QX& frame, long id, bool set) {
  if (set)
    frame.AddLong(id, 1, true);
  else
    frame.DelLong(id);
}

}  // namespace

C_KESSA_JT_TUERRAHMEN::C_KESSA_JT_TUERRAHMEN() {
  m_lTypeId = TYPEID_JT_TUERRAHMEN;
  SetTypeText("C_KESSA_JT_TUERRAHMEN");
  // Both keys are also the polygon ids of the two boxes made at the start of Run.
  AddKey(TYPEID_JT_TUERRAHMEN);
  AddKey(ATTR_4001193);
}

void C_KESSA_JT_TUERRAHMEN::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_JT::Run();
    CJtPolygonHelper::PPQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), TYPEID_JT_TUERRAHMEN, POLY_ALL_FACES,
                                 false, POLY_KIND_50010, 0);
    CJtPolygonHelper::PPQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), ATTR_4001193, POLY_ALL_FACES, false,
                                 POLY_KIND_50010, 0);
    const long key500 = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_500, false, false);
    const std::string finish500 = key500 > 0 ? GetStringGlobal(key500, "", 0) : "";
    const long key501 = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_501, false, false);
    const KessaRoofMeeting roof = KessaTopRoof(*this);

    QxPoint edgeLeft = GetP5();
    QxPoint edgeRight = GetP6();
    // The edge points start at the top corners; the call may move each one to where its side line
    // meets the roof, in local axes.
    SchnittpunktDachLokal(*this, GetP1w(), GetP5w(), edgeLeft);
    SchnittpunktDachLokal(*this, GetP2w(), GetP6w(), edgeRight);
    const double clearance = RoofClearance(*this, roof);
    const std::string typeCode = GetStringLocal(ATTR_STRING_4001005, "1");

    if (FieldFrameType(typeCode)) {
      CJtPolygonHelper::PPQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), 1, 8, false, POLY_KIND_50010, 0);
      AddFinishKey(*this, key500);
      AddFinishKey(*this, key501);
    } else {
      DelFinishKey(*this, key500);
      DelFinishKey(*this, key501);
    }
    // A roof-hit frame uses "rahmenprofil" and an unhit one "rahmenprofil_90", each under its own
    // child id.
    if (typeCode != "0") {
      if (roof.hit)
        GeometryRecord{OwnBox(*this, GetDimZ()), "rahmenprofil"}.Make(this, kProfileRoof);
      else
        GeometryRecord{OwnBox(*this, GetDimZ()), "rahmenprofil_90"}.Make(this, kProfileSquare);
    }
    // C_KESSA_JT_TUERFELD reads this on its ancestor four levels up to choose its bar mode.
    SetOrDel(*this, ATTR_FRAME_TYPE_3, typeCode == "3");

    double profileHeight = GetDimZ();
    // Under roof type 1 the fitting is as high as the higher cut edge above its side's bottom
    // corner; e.g. a left edge at 1900 over a bottom at 100 gives 1800.
    if (roof.type == 1 && typeCode == "3")
      profileHeight = edgeLeft.z > edgeRight.z ? edgeLeft.z - GetP1w().z : edgeRight.z - GetP2w().z;
    AnimateDoor(*this, roof.hit);
    if (typeCode != "0")
      GeometryRecord{OwnBox(*this, profileHeight), "profilfitting_" + typeCode}.Make(this, kProfileFitting);

    const std::string model = KessaQuery(this, "-q-modellnr", finish500);
    if (typeCode == "3") FramePosition(*this, model + ".1T00").Make(this, kFramePosition);
    // Marker "14" is set when either edge, not only both, lies below 300.
    if (edgeLeft.z < kLowFrame || edgeRight.z < kLowFrame)
      MarkerRecord{OwnBox(*this, GetDimZ()), "14"}.Make(this, CHILD_MARKER_999999_99);

    if (FieldFrameType(typeCode)) {
      // The field article comes from the door height's range class, field finish 501 and the type
      // code, under the model number of field finish 500.
      const std::string heightRange =
          GetQxInfoCenter()->BereichTableGetInfoValue(this, "-dz_tuerhoehe", GetDimZ(), "", "", 0);
      const std::string field =
          KessaQuery(this, "-q-tuerfeld", GetStringLocal(ATTR_FIELD_FINISH_501, ""), typeCode, heightRange);
      const std::string fieldModel = KessaQuery(this, "-q-modellnr", GetStringLocal(ATTR_FIELD_FINISH_500, ""));
      AddString(ATTR_PRINT_LABEL_TEXT, fieldModel + "." + field, true);
      FramePosition(*this, fieldModel + "." + field).Make(this, CHILD_POS_105);
    } else {
      DelString(ATTR_PRINT_LABEL_TEXT);
    }
    AddDouble(ATTR_PRINT_LABEL_DZ, 400.0, true);
    AddDouble(ATTR_PRINT_LABEL_DX, GetDimX() * 0.5 - 150.0, true);

    const bool tvShelf = TvShelfInFront(*this);
    SetOrDel(*this, ATTR_TV_SHELF_IN_FRONT, tvShelf);
    // The door is fixed under a sloped roof of type 1, or when a type-2 roof leaves more than 0
    // and less than 200, e.g. 150. A TV shelf in front cancels it.
    const bool lowRoof = (roof.type == 1 && roof.Sloped()) || (clearance > 0.0 && clearance < kFixedClearance);
    SetOrDel(*this, ATTR_DOOR_FIXED, !tvShelf && lowRoof);
    if (typeCode == "3" && !FieldHeightsAddUp(*this))
      MarkerRecord{OwnBox(*this, GetDimZ()), "19"}.Make(this, kFieldHeightMarker);
    ChildRun(0);
  });
}

long C_KESSA_JT_TUERRAHMEN::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  if (KessaPrintLabelShown(*this, view)) {
    const std::string label = GetStringLocal(ATTR_PRINT_LABEL_TEXT, "");
    if (!label.empty()) DrawKessaLabelText(*this, view->graphics, label, kKessaPropertyLabelLift);
    if (GetLongLocal(ATTR_DOOR_FIXED, 0) != 0) DrawKessaLabelText(*this, view->graphics, "Tuer fixiert", 250.0);
    // The width is written at half of p2's x, 50 below, with its three points taken along y.
    const double middle = GetP2().x * 0.5;
    DrawKessaPrintText(*this, view->graphics, {middle, GetP1().y, -50.0}, {middle, GetP2().y, -50.0},
                       {middle, GetP3().y, -50.0}, Qx2String(GetDimX()));
  }
  return CPO_JT::EvaluateData4Print(view, matrix);
}
