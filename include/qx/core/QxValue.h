#pragma once
// A typed value as the host stores attributes and features: written with one type, read back with any.

#include <string>
#include <variant>

using QxValue = std::variant<long, double, std::string>;

long QxValueToLong(const QxValue& v);
double QxValueToDouble(const QxValue& v);
std::string QxValueToString(const QxValue& v);
