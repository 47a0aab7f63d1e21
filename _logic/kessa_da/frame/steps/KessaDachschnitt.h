#pragma once
// The roof cut of the door parts (frames, fields, glazing bars) and the sliding-door rails.
// - KessaTopRoof: whether the object's top face meets the room's roof, and then the roof's type and low-point code.
// - KessaRoofHit: where a line between two world points meets the room's roof (world), if it does.
// - SchnittpunktDachLokal: where one edge of the object's box (two world points) meets the roof, in the object's own
//   axes (the inverse of its world matrix is applied); the caller's point is left as it was when the edge stays
//   below the roof.
// - ErmittleDachseitenPunkte marks the object as standing under roof sides (long 10704 = 1), whatever the low point.
// - KessaRoofCutOffset: how far a cut point moves along the roof for a 55 mm profile, 55 / sin(pitch) with the pitch
//   in degrees; none when the pitch gives no usable sine (|sin| <= 0.001), where the cut cannot be built.
// - KessaRoofFace: one surface face of a cut part: its plane by three points and its outline by four.

#include <array>
#include <optional>

#include "qx/core/CPO_QX.h"

struct KessaRoofMeeting {
  bool hit = false;
  long type = 0;
  long lowPoint = 0;
  // A roof of type 1 or 2 slopes over the object.
  bool Sloped() const { return hit && (type == 1 || type == 2); }
};

KessaRoofMeeting KessaTopRoof(const CPO_QX& object);

std::optional<QxPoint> KessaRoofHit(const QxPoint& from, const QxPoint& to);

void SchnittpunktDachLokal(const CPO_QX& object, const QxPoint& from, const QxPoint& to, QxPoint& point);

void ErmittleDachseitenPunkte(CPO_QX& object, long lowPoint);

std::optional<double> KessaRoofCutOffset(double pitchDegrees);

void KessaRoofFace(CPO_QX* object, long faceKey, const std::array<QxPoint, 3>& plane,
                   const std::array<QxPoint, 4>& outline);
