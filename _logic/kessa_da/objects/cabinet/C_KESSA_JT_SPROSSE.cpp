/*
 * Gives a glazing bar its geometry after the base run. With no sloped roof above, or no model, it
 * makes the plain profile. Under a roof falling left or right, it meets the bottom and top edges
 * with the roof and turns the hits into the bar's axes. It then moves them by the offset from the
 * master's pitch attribute and builds the cut faces. The children run in every case.
 */
#include "objects/cabinet/C_KESSA_JT_SPROSSE.h"

#include <optional>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaDachschnitt.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 13, .handlerLine = 246, .method = "C_KESSA_JT_SPROSSE::Run"};

constexpr KessaChildId kProfile{60, 0};
constexpr double kBarDepth = 22.0;

void MakeProfile(CPO_QX* bar) {
  GeometryRecord{KessaBox{bar->GetDim(), {}, {}}, "bg_sprossenprofil"}.Make(bar, kProfile);
}

// Moves a point by the bar's depth of 22 along its own z, giving the matching point on the other
// face.
QxPoint Raised(const QxPoint& p) {
  return {p.x, p.y, p.z + kBarDepth};
}

// The four faces of a bar cut by a roof falling left (8) or right (2): front and back 22 apart, the cut top edge and
// the bottom edge joining them. low and high are the bottom and top cut points in the bar's axes, already moved.
void MakeCutFaces(CPO_QX* bar, long lowPoint, const QxPoint& low, const QxPoint& high) {
  const long key = JtTools::FinishFaceKey("griff_alu", bar, "");
  const QxPoint p1 = bar->GetP1(), p2 = bar->GetP2(), p3 = bar->GetP3(), p4 = bar->GetP4();
  const QxPoint p5 = bar->GetP5(), p6 = bar->GetP6(), p8 = bar->GetP8();
  // Falling left keeps the p2/p6 corners and replaces the p1/p5 side by the cut points; falling
  // right keeps p1/p5. The first two faces lie in the p1-p2-p6 plane 22 apart, the third in the
  // top plane through p5, p6, p8 and the fourth in the bottom plane.
  if (lowPoint == 8) {
    KessaRoofFace(bar, key, {p2, p6, p1}, {low, p2, p6, high});
    KessaRoofFace(bar, key, {p2, p6, p1}, {Raised(p2), Raised(low), Raised(high), Raised(p6)});
    KessaRoofFace(bar, key, {p5, p6, p8}, {high, p6, Raised(p6), Raised(high)});
    KessaRoofFace(bar, key, {p4, p3, p1}, {low, Raised(low), Raised(p2), p2});
  } else {
    KessaRoofFace(bar, key, {p2, p6, p1}, {p1, low, high, p5});
    KessaRoofFace(bar, key, {p2, p6, p1}, {Raised(low), Raised(p1), Raised(p5), Raised(high)});
    KessaRoofFace(bar, key, {p5, p6, p8}, {p5, high, Raised(high), Raised(p5)});
    KessaRoofFace(bar, key, {p4, p3, p1}, {p1, Raised(p1), Raised(low), low});
  }
}

}  // namespace

C_KESSA_JT_SPROSSE::C_KESSA_JT_SPROSSE() {
  m_lTypeId = TYPEID_JT_SPROSSE;
  SetTypeText("C_KESSA_JT_SPROSSE");
}

void C_KESSA_JT_SPROSSE::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_JT::Run();
    const KessaRoofMeeting roof = KessaTopRoof(*this);
    CQxMc* mc = GetQxMc();
    if (!roof.Sloped() || mc == nullptr) {
      MakeProfile(this);
    } else if (roof.lowPoint == 8 || roof.lowPoint == 2) {
      const bool left = roof.lowPoint == 8;
      QxPoint bottomHit, topHit;
      double distance = 0.0;
      // The line runs from the kept corner toward the falling side. If it misses the roof nothing
      // is built, not even the plain profile.
      if (mc->RoofIntersectionLineRoof(left ? GetP2w() : GetP1w(), left ? GetP1w() : GetP2w(), bottomHit, true,
                                       distance, 0, 0.0, true)) {
        const bool topMet = mc->RoofIntersectionLineRoof(left ? GetP6w() : GetP5w(), left ? GetP5w() : GetP6w(), topHit,
                                                         true, distance, 0, 0.0, true);
        const CPO_QX* master = GetPOFromLO();
        const std::optional<double> offset =
            KessaRoofCutOffset(master != nullptr ? master->GetDoubleLocal(ATTR_DOUBLE_4001127, 0.0) : 0.0);
        if (!topMet || !offset) {
          // Without a top cut or a usable pitch the faces would have undefined points: keep the plain profile.
          MakeProfile(this);
        } else {
          QxPoint low = CQxMath3D::MatMulPunktInverse(GetWorldMatrix().m, bottomHit, true);
          QxPoint high = CQxMath3D::MatMulPunktInverse(GetWorldMatrix().m, topHit, true);
          // Left-falling cuts move toward +x and right-falling ones toward -x; e.g. an offset of 5
          // moves both points by 5 in x.
          const double shift = left ? *offset : -*offset;
          low.x += shift;
          high.x += shift;
          MakeCutFaces(this, roof.lowPoint, low, high);
        }
      }
    }
    ChildRun(0);
  });
}
