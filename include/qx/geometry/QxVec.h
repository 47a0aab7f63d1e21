/*
 * Inline free functions that act on each of x, y and z of QxPoint and return a new point or scalar
 * by value, never changing their arguments.
 */
#pragma once
// Vector arithmetic on points for the geometry queries.

#include <cmath>

#include "qx/core/QxTypes.h"

inline QxPoint QxAdd(const QxPoint& a, const QxPoint& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline QxPoint QxSub(const QxPoint& a, const QxPoint& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline QxPoint QxScale(const QxPoint& a, double f) {
  return {a.x * f, a.y * f, a.z * f};
}
inline double QxDot(const QxPoint& a, const QxPoint& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Right-handed cross product: perpendicular to both, zero when they are parallel; for example, x
// cross y gives z.
inline QxPoint QxCross(const QxPoint& a, const QxPoint& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Euclidean length, zero only for the origin.
inline double QxLength(const QxPoint& a) {
  return std::sqrt(QxDot(a, a));
}
