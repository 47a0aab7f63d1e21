/*
 * Static 3D helpers: tolerance comparisons of doubles and points, vector arithmetic on QxPoint,
 * angles in degrees, and rounding to a raster. Matrix helpers wrap a raw 4x4 array in a QxMatrix
 * before applying it.
 */
#include "qx/core/CQxMath3D.h"

#include <cmath>
#include <numbers>

bool CQxMath3D::Equal(double a, double b, double eps) {
  // The tolerance is inclusive: a difference of exactly eps still counts as equal.
  return std::fabs(a - b) <= eps;
}
bool CQxMath3D::Lesser(double a, double b, double eps) {
  // True only when a falls more than eps below b; Lesser(1.0, 1.05, 0.1) is false.
  // IsLesserNotEqual applies the same test.
  return a < b - eps;
}
bool CQxMath3D::LesserOrEqual(double a, double b, double eps) {
  return a <= b + eps;
}
bool CQxMath3D::IsLesserNotEqual(double a, double b, double eps) {
  return a < b - eps;
}
bool CQxMath3D::Greater(double a, double b, double eps) {
  return a > b + eps;
}
bool CQxMath3D::GreaterOrEqual(double a, double b, double eps) {
  return a >= b - eps;
}

bool CQxMath3D::Equal(const QxPoint& a, const QxPoint& b, double eps) {
  return Equal(a.x, b.x, eps) && Equal(a.y, b.y, eps) && Equal(a.z, b.z, eps);
}

QxPoint CQxMath3D::PMitte(const QxPoint& a, const QxPoint& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

QxPoint CQxMath3D::MatMulPunkt(const double m[4][4], const QxPoint& p) {
  return QxMatrix::From(m).Apply(p);
}

QxPoint CQxMath3D::MatMulPunktInverse(const double m[4][4], const QxPoint& p, bool /*rigid*/) {
  // The rigid inverse is used whatever the flag says.
  return QxMatrix::From(m).InverseRigid().Apply(p);
}

QxPoint CQxMath3D::GetVector(const QxPoint& from, const QxPoint& to) {
  return {to.x - from.x, to.y - from.y, to.z - from.z};
}

QxPoint CQxMath3D::GoVector(const QxPoint& p, const QxPoint& direction, double length) {
  const double len = Betrag(direction);
  // A zero direction has no length to scale, so the point is returned unmoved.
  if (len == 0.0) return p;
  const double f = length / len;
  return {p.x + direction.x * f, p.y + direction.y * f, p.z + direction.z * f};
}

QxPoint CQxMath3D::VecGetVector(const QxPoint& from, const QxPoint& to) {
  const QxPoint v = GetVector(from, to);
  const double len = Betrag(v);
  // Coincident points give the zero vector rather than dividing by zero.
  if (len == 0.0) return {};
  return {v.x / len, v.y / len, v.z / len};
}

QxPoint CQxMath3D::VecGoVector(const QxPoint& p, const QxPoint& unit, double length) {
  // The direction is used unscaled, so it must already have length 1 for length to be a distance.
  return {p.x + unit.x * length, p.y + unit.y * length, p.z + unit.z * length};
}

double CQxMath3D::Betrag(const QxPoint& v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

double CQxMath3D::Distance(const QxPoint& a, const QxPoint& b) {
  return Betrag(GetVector(a, b));
}

double CQxMath3D::Angle(const QxPoint& a, const QxPoint& b) {
  const double la = Betrag(a), lb = Betrag(b);
  if (la == 0.0 || lb == 0.0) return 0.0;
  double c = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
  // Rounding can push the cosine just past ±1, where acos would return NaN; the result lies
  // between 0 and 180 degrees.
  c = std::fmax(-1.0, std::fmin(1.0, c));
  return Rad2Deg(std::acos(c));
}

double CQxMath3D::Deg2Rad(double deg) {
  return deg * std::numbers::pi / 180.0;
}
double CQxMath3D::Rad2Deg(double rad) {
  return rad * 180.0 / std::numbers::pi;
}

double CQxMath3D::RoundRaster(double value, double raster) {
  if (raster <= 0.0) return value;
  // For example, 7.4 on raster 2 gives round(3.7) = 4, hence 8; a non-positive raster returns the
  // value unchanged.
  return std::round(value / raster) * raster;
}

double CQxMath3D::RoundDown(double value, double raster) {
  if (raster <= 0.0) return value;
  // A value a hair below a raster step (from arithmetic noise) still counts as on the step.
  return std::floor(value / raster + 1e-9) * raster;
}
