/*
 * A JSON value parsed from text, read through getters that never throw: any member that is
 * missing, of the wrong kind or out of range yields the caller's default. A failed parse leaves a
 * null value, so every later read of that node returns defaults.
 */
#include "qx/files/CQXJsonExporterNode.h"

#include <cmath>
#include <limits>

bool CQXJsonExporterNode::ParseFromString(const std::string& text) {
  // With exceptions turned off the parser returns a discarded value for malformed text instead of
  // throwing.
  value_ = nlohmann::json::parse(text, nullptr, false);
  // A node of kind kObject also rejects valid JSON that is not an object, for example "[1,2]"; the
  // value is reset to null.
  if (value_.is_discarded() || (kind_ == kObject && !value_.is_object())) {
    value_ = nlohmann::json();
    return false;
  }
  return true;
}

std::string CQXJsonExporterNode::GSR(const std::string& member, const std::string& def) const {
  if (!value_.is_object()) return def;
  const auto it = value_.find(member);
  return it != value_.end() && it->is_string() ? it->get<std::string>() : def;
}

long CQXJsonExporterNode::GLR(const std::string& member, long def) const {
  if (!value_.is_object()) return def;
  const auto it = value_.find(member);
  if (it == value_.end()) return def;
  if (it->is_number_integer()) {
    // An unsigned number above the largest long, such as 2^63, gives the default instead of
    // wrapping to a negative value.
    if (it->is_number_unsigned() &&
        it->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long>::max())) {
      return def;
    }
    return it->get<long>();
  }
  if (it->is_number_float()) {
    const double v = it->get<double>();
    // A float is taken only when it is finite, whole and below 9.0e15 in magnitude: 3.0 gives 3,
    // while 3.5 or 1e20 give the default.
    const bool whole = std::isfinite(v) && std::trunc(v) == v && std::fabs(v) < 9.0e15;
    return whole ? static_cast<long>(v) : def;
  }
  return def;
}
