#include "qx/files/QxFormat.h"

#include <cstring>

#include "qx/core/QxString.h"

namespace {

// The end of the conversion that starts at the "%" at pos (flags, width, precision, length, letter); npos when the
// format ends inside it.
std::string::size_type ConversionEnd(const std::string& format, std::string::size_type pos) {
  std::string::size_type i = pos + 1;
  while (i < format.size() && std::strchr("-+ #0123456789.hlLqjzt", format[i]) != nullptr) ++i;
  return i < format.size() ? i + 1 : std::string::npos;
}

std::string FormatSegment(const std::string& segment, const QxValue* value) {
  if (value == nullptr) return Qx2StringFormat(segment, std::string());
  if (const long* l = std::get_if<long>(value)) return Qx2StringFormat(segment, *l);
  if (const double* d = std::get_if<double>(value)) return Qx2StringFormat(segment, *d);
  return Qx2StringFormat(segment, std::get<std::string>(*value));
}

}  // namespace

std::string QxFormatValues(const std::string& format, const std::vector<QxValue>& values) {
  // Cut the format behind each conversion, so that every piece holds at most one, and format the pieces one by one.
  std::string out;
  std::size_t next = 0;
  std::string::size_type pieceStart = 0;
  std::string::size_type i = 0;
  while (i < format.size()) {
    if (format[i] != '%') {
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      i += 2;
      continue;
    }
    const auto end = ConversionEnd(format, i);
    if (end == std::string::npos) break;
    const QxValue* value = next < values.size() ? &values[next] : nullptr;
    ++next;
    out += FormatSegment(format.substr(pieceStart, end - pieceStart), value);
    pieceStart = end;
    i = end;
  }
  if (pieceStart < format.size()) out += Qx2StringFormat(format.substr(pieceStart), std::string());
  return out;
}
