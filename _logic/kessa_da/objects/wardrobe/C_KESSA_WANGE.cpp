/*
 * Evaluates a side upright of a shelf planning. Run works in a fixed order: base evaluation,
 * finish key and model lookup, contact faces, a touch test for boards or inserts beside it, a roof
 * cut, the shelf planning's stop call, a room-height check, the complete article number, then body
 * and lighting container before the children. The roof cut comes before the height check and the
 * body, since both read the height it may change. SetAction hands grips to the shared grip step
 * with a drag start kept in this file, and the drop goes to the host's upright placement inside
 * its own error frame.
 */
#include "objects/wardrobe/C_KESSA_WANGE.h"

#include <algorithm>
#include <optional>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaDachschnitt.h"
#include "frame/steps/KessaGriffAktion.h"
#include "kessa_keys.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 26, .handlerLine = 215, .method = "C_KESSA_WANGE::Run"};
constexpr KessaFrameSite kDropFrame{.startLine = 233, .handlerLine = 249, .method = "C_KESSA_WANGE::SetAlignByDrop"};
constexpr KessaGripSite kGripSite{.frame = {.startLine = 255, .handlerLine = 408, .method = "C_KESSA_WANGE::SetAction"},
                                  .afterButtonLine = 273};

constexpr double kProbeDepth = 160.0;
constexpr double kLightingDepth = 160.0;

// Lives for the whole program and is shared by every upright, so what the grip step stores in it
// carries over from one SetAction call to the next.
KessaDragStart g_dragStart;

// Whether a shelf board or an insert touches the upright's left or right face.
bool HasPieceBeside(CPO_QX& upright) {
  CQxMc* mc = GetQxMc();
  // Without a machine context no piece counts as beside, so the run marks the upright "6".
  if (mc == nullptr) return false;
  mc->TouchInfoSetFilter(TYPEID_WANGENBODEN, TYPEID_WANGENEINSATZ, 0);
  const long left =
      mc->TouchInfoGetRectangleInfo(&upright, upright.GetP4(), upright.GetP8(), upright.GetP1(), 7, nullptr, "");
  const long right =
      mc->TouchInfoGetRectangleInfo(&upright, upright.GetP7(), upright.GetP3(), upright.GetP2(), 7, nullptr, "");
  LogJTFStamp2(0, 63, kRunFrame.method, "Anzahl Rechts = " + std::to_string(right));
  // One side alone is enough, so an upright at the end of a row with pieces on only one face is
  // not marked.
  return left != 0 || right != 0;
}

QxPoint Behind(QxPoint point) {
  // Shifts the point in the upright's own axes; the caller turns it into world coordinates
  // afterwards.
  point.y += kProbeDepth;
  return point;
}

// The height at which the roof meets a vertical probe along one side edge, 160 behind the front.
std::optional<double> ProbeHeight(const CPO_QX& upright, const QxPoint& bottom, const QxPoint& top) {
  const QxPoint from = upright.LocalToWorld(Behind(bottom));
  const std::optional<QxPoint> hit = KessaRoofHit(from, upright.LocalToWorld(Behind(top)));
  if (!hit) return std::nullopt;
  // The height is measured from the probe's lower point, so a probe starting at world z 0 that
  // meets the roof at z 2100 gives 2100.
  return hit->z - from.z;
}

// Under a sloped roof the upright takes the greater of the heights where its two probes meet the roof.
void CutUnderRoof(CPO_QX& upright) {
  const std::optional<double> left = ProbeHeight(upright, upright.GetP1(), upright.GetP5());
  const std::optional<double> right = ProbeHeight(upright, upright.GetP2(), upright.GetP6());
  // A probe that misses counts as 0: one hit at 1800 and one miss give 1800, and with no hit at
  // all the height stays as it was.
  if (left || right) upright.SetDimZ(std::max(left.value_or(0.0), right.value_or(0.0)));
}

}  // namespace

C_KESSA_WANGE::C_KESSA_WANGE() {
  m_lTypeId = TYPEID_WANGE;
  SetTypeText("C_KESSA_WANGE");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
  AddLong(ATTR_LONG_14500, 1, true);
}

void C_KESSA_WANGE::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    frame.SetLine(28);
    C_KESSA_MASTERPO::Run();
    frame.SetLine(32);
    long finishKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_507, false, false);
    AddFinishKey(*this, finishKey);
    const std::string finish =
        JtTools::GetAusf_Von_VI_Mit_DaModellNr(this, AUSF_PROP_507, finishKey, true, false, "", false);
    CJtPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), TYPEID_WANGE,
                                              POLY_ALL_FACES, true, false);
    const std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    const std::string model = KessaQuery(this, "-q-modellnr", finish, "glatt", "F1");
    const KessaBox box{GetDim(), {}, {}};
    if (!HasPieceBeside(*this)) MarkerRecord{box, "6"}.Make(this, CHILD_MARKER_999999_99);
    // Runs before the room-height test and the body, which both read the height this may change.
    CutUnderRoof(*this);
    JtTools::Regalplanung_SetStollenAnschlag(this, 1, 1, 1, 2000.0, ATTR_LONG_14501);

    const double room = GetDoubleGlobal(ATTR_SCENE_DOUBLE_M10020, 0.0, 0);
    // A room height of 0 or less turns the check off; an upright 2300 high at z 0 in a room of
    // 2250 is marked.
    if (GetDimZ() + GetPosZ() > room && room > 0.0)
      MarkerRecord{KessaBox{GetDim(), {}, {}}, "11"}.Make(this, CHILD_MARKER_1234_9927);
    // Uses the local article number, while the body below is named after the global one read
    // earlier.
    AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + GetStringLocal(ATTR_ARTICLE_NO, ""), true);
    frame.SetLine(193);
    GeometryRecord{KessaBox{GetDim(), {}, {}}, article}.Make(this, CHILD_BODY);
    const KessaBox lighting{{GetDimX(), kLightingDepth, GetDimZ()}, {}, {}};
    // Without the lighting container the run stops before its children.
    if (GeometryRecord{lighting, "WangenBelContainer"}.Make(this, CHILD_PART_350_1) == nullptr) return;
    ChildRun(0);
    frame.SetLine(213);
  });
}

bool C_KESSA_WANGE::SetAction(long /*code*/, bool flag) {
  return KessaGriffAktion(*this, flag, kGripSite, g_dragStart);
}

bool C_KESSA_WANGE::SetAlignByDrop(long mode, double matrix[4][4]) {
  KessaErrorFrame frame(kDropFrame);
  bool placed = false;
  // placed starts false and is only set once the guarded placement returns.
  frame.Guard([&] { placed = CJtAlignAndDrop::SetAlignByDropWange2(this, mode, matrix, 100.0, 100.0, "", 0.0); });
  return placed;
}
