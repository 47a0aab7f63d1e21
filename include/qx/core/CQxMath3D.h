#pragma once
// The host's 3-D arithmetic: epsilon comparisons, points, vectors, matrices and rounding.

#include "qx/core/QxTypes.h"

class CQxMath3D {
 public:
  static constexpr double EpsilonMed = 0.001;  // millimetres

  static bool Equal(double a, double b, double eps = EpsilonMed);
  static bool Lesser(double a, double b, double eps = EpsilonMed);         // a < b - eps
  static bool LesserOrEqual(double a, double b, double eps = EpsilonMed);  // a <= b + eps
  static bool IsLesserNotEqual(double a, double b, double eps = EpsilonMed);
  static bool Greater(double a, double b, double eps = EpsilonMed);         // a > b + eps
  static bool GreaterOrEqual(double a, double b, double eps = EpsilonMed);  // a >= b - eps
  static bool Equal(const QxPoint& a, const QxPoint& b, double eps = EpsilonMed);

  static void PCopy(QxPoint& to, const QxPoint& from) { to = from; }
  static void PSet(QxPoint& p, double x, double y, double z) { p = {x, y, z}; }
  static QxPoint PMitte(const QxPoint& a, const QxPoint& b);
  static QxPoint MatMulPunkt(const double m[4][4], const QxPoint& p);
  static QxPoint MatMulPunktInverse(const double m[4][4], const QxPoint& p, bool rigid = true);
  static QxPoint GetVector(const QxPoint& from, const QxPoint& to);  // to - from
  static QxPoint GoVector(const QxPoint& p, const QxPoint& direction, double length);
  // The unit vector from one point towards another; the zero vector when they coincide.
  static QxPoint VecGetVector(const QxPoint& from, const QxPoint& to);
  // The point length along a unit vector from p (the vector is taken as given, not normalised).
  static QxPoint VecGoVector(const QxPoint& p, const QxPoint& unit, double length);
  static double Betrag(const QxPoint& v);
  static double Distance(const QxPoint& a, const QxPoint& b);
  static double Angle(const QxPoint& a, const QxPoint& b);  // degrees between two vectors
  static QxPoint GetVectorInX() { return {1, 0, 0}; }
  static QxPoint GetVectorInXm() { return {-1, 0, 0}; }
  static double Deg2Rad(double deg);
  static double Rad2Deg(double rad);
  static double RoundRaster(double value, double raster = 1.0);  // to the nearest raster step
  static double RoundDown(double value, double raster = 1.0);    // down to the raster
  static double Round1mm(double value) { return RoundRaster(value, 1.0); }
};
