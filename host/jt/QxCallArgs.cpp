/*
 * Turns call arguments of many types into text for the recorder: null pointers become "null",
 * flags "true" or "false", numbers go through Qx2String, a point joins its three coordinates with
 * commas, and a string list is bracketed.
 */
#include "qx/jt/QxCallArgs.h"

#include "qx/core/CPO_QX.h"
#include "qx/core/QxString.h"

namespace qxcall {

std::string Text(const CPO_QX* object) {
  return object == nullptr ? "null" : object->GetGUID();
}

std::string Text(const std::string& text) {
  return text;
}

std::string Text(const char* text) {
  return text == nullptr ? "null" : std::string(text);
}

std::string Text(bool flag) {
  return flag ? "true" : "false";
}

std::string Text(int value) {
  return Qx2String(static_cast<long>(value));
}

std::string Text(long value) {
  return Qx2String(value);
}

std::string Text(double value) {
  return Qx2String(value);
}

std::string Text(const QxPoint& point) {
  return Qx2String(point.x) + "," + Qx2String(point.y) + "," + Qx2String(point.z);
}

std::string Text(const QxPoint* point) {
  return point == nullptr ? "null" : Text(*point);
}

std::string Text(const CQxVectorString& list) {
  std::string out = "[";
  // Commas go only between items, so an empty list gives "[]" and the items a, b give "[a,b]".
  for (std::size_t i = 0; i < list.size(); ++i) out += (i == 0 ? "" : ",") + list.at(i);
  return out + "]";
}

// All sixteen cells, row by row, joined by commas with no brackets or row breaks.
std::string Text(const double (*matrix)[4]) {
  if (matrix == nullptr) return "null";
  std::string out;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      if (!out.empty()) out += ",";
      out += Qx2String(matrix[row][col]);
    }
  }
  return out;
}

}  // namespace qxcall
