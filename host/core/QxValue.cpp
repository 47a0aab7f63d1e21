#include "qx/core/QxValue.h"

#include <cmath>
#include <limits>

#include "qx/core/QxString.h"

namespace {

// A number read as a whole number: its whole part, clamped to the range of a long; NaN reads as 0.
long WholePart(double d) {
  constexpr double kBeyondLong = 9223372036854775808.0;  // 2^63, the first double above the largest long
  if (std::isnan(d)) return 0;
  if (d >= kBeyondLong) return std::numeric_limits<long>::max();
  if (d < -kBeyondLong) return std::numeric_limits<long>::min();
  return static_cast<long>(d);
}

}  // namespace

long QxValueToLong(const QxValue& v) {
  if (const long* l = std::get_if<long>(&v)) return *l;
  if (const double* d = std::get_if<double>(&v)) return WholePart(*d);
  return atol_QX(std::get<std::string>(v));
}

double QxValueToDouble(const QxValue& v) {
  if (const long* l = std::get_if<long>(&v)) return static_cast<double>(*l);
  if (const double* d = std::get_if<double>(&v)) return *d;
  return atof_QX(std::get<std::string>(v));
}

std::string QxValueToString(const QxValue& v) {
  if (const long* l = std::get_if<long>(&v)) return Qx2String(*l);
  if (const double* d = std::get_if<double>(&v)) return Qx2String(*d);
  return std::get<std::string>(v);
}
