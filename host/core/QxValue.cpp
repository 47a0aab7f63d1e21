#include "qx/core/QxValue.h"

#include "qx/core/QxString.h"

long QxValueToLong(const QxValue& v) {
  if (const long* l = std::get_if<long>(&v)) return *l;
  if (const double* d = std::get_if<double>(&v)) return static_cast<long>(*d);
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
