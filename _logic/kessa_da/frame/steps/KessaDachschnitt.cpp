/*
 * Wraps the host's roof queries for the roof cut. Every query fetches the host's main controller
 * and gives an empty result when there is none. Roof points come back in world coordinates, and
 * SchnittpunktDachLokal turns them into the object's axes. The offset and face helpers build the
 * cut geometry from those points.
 */
#include "frame/steps/KessaDachschnitt.h"

#include <cmath>
#include <numbers>

#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

constexpr double kProfileWidth = 55.0;

}  // namespace

KessaRoofMeeting KessaTopRoof(const CPO_QX& object) {
  KessaRoofMeeting roof;
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return roof;
  // The top face is given by its corners P5, P6 and P8. Type and low point are read only on a hit;
  // otherwise they stay 0, and Sloped answers false.
  roof.hit = mc->RoofWithRoofIntersection(object.GetP5(), object.GetP6(), object.GetP8(), object.GetWorldMatrix().m,
                                          0.0, 0, 7, -1, false);
  if (roof.hit) {
    roof.type = mc->RoofGetRoofType(0);
    roof.lowPoint = mc->RoofGetRoofLowPointType(0);
  }
  return roof;
}

std::optional<QxPoint> KessaRoofHit(const QxPoint& from, const QxPoint& to) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return std::nullopt;
  QxPoint hit;
  double distance = 0.0;
  if (!mc->RoofIntersectionLineRoof(from, to, hit, true, distance, 0, 0.0, true)) return std::nullopt;
  return hit;
}

void SchnittpunktDachLokal(const CPO_QX& object, const QxPoint& from, const QxPoint& to, QxPoint& point) {
  if (const std::optional<QxPoint> hit = KessaRoofHit(from, to))
    point = CQxMath3D::MatMulPunktInverse(object.GetWorldMatrix().m, *hit, true);
}

void ErmittleDachseitenPunkte(CPO_QX& object, long /*lowPoint*/) {
  object.AddLong(ATTR_LONG_10704, 1, true);
}

std::optional<double> KessaRoofCutOffset(double pitchDegrees) {
  const double sine = std::sin(pitchDegrees * std::numbers::pi / 180.0);
  if (std::abs(sine) <= CQxMath3D::EpsilonMed) return std::nullopt;
  // At a pitch of 30° the sine is 0.5 and the offset is 110 mm; at 90° it is 55 mm.
  return kProfileWidth / sine;
}

void KessaRoofFace(CPO_QX* object, long faceKey, const std::array<QxPoint, 3>& plane,
                   const std::array<QxPoint, 4>& outline) {
  CJtPolygonHelper::MakePolyFace(object, faceKey, 0, -1, 0.0, &plane[0], &plane[1], &plane[2], &outline[0], &outline[1],
                                 &outline[2], &outline[3], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}
