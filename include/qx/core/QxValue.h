#pragma once
// A typed value as the host stores attributes and features: written with one type, read back with any. A number
// read as a whole number keeps its whole part, clamped to the range of a long (1e308 reads as the largest long);
// NaN reads as 0. A text reads as its leading number.

#include <string>
#include <variant>

using QxValue = std::variant<long, double, std::string>;

long QxValueToLong(const QxValue& v);
double QxValueToDouble(const QxValue& v);
std::string QxValueToString(const QxValue& v);
