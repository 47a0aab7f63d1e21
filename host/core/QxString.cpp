/*
 * Helpers for splitting, number parsing and printing, substrings, replacement and upper case.
 * Qx2StringFormat takes a printf-like format with one value. It finds the first conversion and
 * checks its width and precision. It then prints the value, converted to the type the letter
 * needs. The text around the conversion is copied with "%%" turned into "%".
 */
#include "qx/core/QxString.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "qx/core/QxValue.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/QxTableRows.h"

// out always starts empty; empty text gives zero cells, not one empty cell.
long SplitString(const std::string& text, const std::string& separator, CQxVectorString& out, bool /*flag*/) {
  out.Reset();
  if (text.empty()) return 0;
  std::vector<std::string_view> cells;
  QxSplitCells(text, separator, cells);
  for (const std::string_view cell : cells) out.Add(std::string(cell));
  return static_cast<long>(out.size());
}

// Text without a leading number gives 0, the same as "0"; QXParseLong tells the two apart.
long atol_QX(const std::string& text, long /*line*/, const std::string& /*caller*/) {
  return std::strtol(text.c_str(), nullptr, 10);
}

long QXParseLong(const std::string& text, long def) {
  const char* start = text.c_str();
  char* end = nullptr;
  const long value = std::strtol(start, &end, 10);
  // end == start means no digits were read: "abc" gives def, while "12abc" gives 12.
  return end == start ? def : value;
}

double atof_QX(const std::string& text, long /*line*/, const std::string& /*caller*/) {
  return std::strtod(text.c_str(), nullptr);
}

std::string Qx2String(long value) {
  return std::to_string(value);
}

std::string Qx2String(int value) {
  return std::to_string(value);
}

std::string Qx2String(double value) {
  // to_chars without a format gives the shortest text that reads back to the same double; for
  // example, 0.1 gives "0.1".
  if (value == 0.0) return "0";  // also for -0.0
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

// Rounds before printing and does not pad with zeros: 1.2345 with 2 decimals gives
// round(123.45)/100, printed "1.23", and 1.5 gives "1.5". Negative decimals or non-finite values
// print unrounded.
std::string Qx2String(double value, long decimals) {
  if (decimals < 0 || !std::isfinite(value)) return Qx2String(value);
  const double scale = std::pow(10.0, static_cast<double>(decimals));
  return Qx2String(std::round(value * scale) / scale);
}

namespace {

// The one conversion of a printf-like format: where it starts and ends, and its conversion letter.
struct Conversion {
  std::string::size_type begin = std::string::npos;
  std::string::size_type end = std::string::npos;
  char letter = 0;
  std::string flagsWidthPrecision;
};

// Skips "%%" pairs and reads flags, width and precision, then length modifiers, then the letter.
// "%-8.2lf" gives "-8.2" and 'f'; the "l" is dropped. A "%" with nothing after it yields no
// conversion.
Conversion FindConversion(const std::string& format) {
  Conversion c;
  for (std::string::size_type i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    std::string::size_type j = i + 1;
    while (j < format.size() && std::strchr("-+ #0123456789.", format[j]) != nullptr) ++j;
    const std::string::size_type specEnd = j;
    while (j < format.size() && std::strchr("hlLqjzt", format[j]) != nullptr) ++j;
    if (j >= format.size()) return c;
    c.begin = i;
    c.end = j + 1;
    c.letter = format[j];
    c.flagsWidthPrecision = format.substr(i + 1, specEnd - i - 1);
    return c;
  }
  return c;
}

// Turns each "%%" into "%"; a lone "%" is kept.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
  }
  return out;
}

template <typename T>
std::string FormatOne(const char* format, T value) {
  // The first call only measures; the second writes n characters plus the terminator, and resize
  // drops that terminator. A negative n gives "".
  const int n = std::snprintf(nullptr, 0, format, value);
  if (n < 0) return "";
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), format, value);
  out.resize(static_cast<size_t>(n));
  return out;
}

// The widest field and the most digits a conversion may ask for. Formats come from product data too: a width of
// a billion would make the text a gigabyte long.
constexpr unsigned kLargestWidth = 64;

// Reads a run of digits from pos on; false when their number exceeds the largest width.
bool BoundedNumber(const std::string& directive, std::string::size_type& pos) {
  unsigned value = 0;
  for (; pos < directive.size() && std::isdigit(static_cast<unsigned char>(directive[pos])) != 0; ++pos) {
    value = value * 10 + static_cast<unsigned>(directive[pos] - '0');
    // Checked after every digit, so a long digit run is rejected before value can overflow.
    if (value > kLargestWidth) return false;
  }
  return true;
}

// Whether the flags, width and precision of a conversion are flags, then a width, then "." and a precision (each
// part optional), with width and precision at most the largest width.
bool BoundedDirective(const std::string& directive) {
  // "-08.3" passes: flags "-0", width 8, precision 3. "100" fails, and "1.2.3" fails because text
  // is left after the precision.
  std::string::size_type pos = directive.find_first_not_of("-+ #0");
  if (pos == std::string::npos) return true;
  if (!BoundedNumber(directive, pos)) return false;
  if (pos < directive.size() && directive[pos] == '.' && !BoundedNumber(directive, ++pos)) return false;
  return pos == directive.size();
}

// Formats the conversion with the value converted to what the letter asks for.
std::string FormatValue(const Conversion& c, long asLong, double asDouble, const std::string& asText) {
  const std::string flags = "%" + c.flagsWidthPrecision;
  // The length modifier is rebuilt from the letter, so the format passed to snprintf always
  // matches the argument type. Other letters print the plain text, without flags.
  switch (c.letter) {
    case 'd':
    case 'i':
      return FormatOne((flags + "ld").c_str(), asLong);
    case 'u':
    case 'x':
    case 'X':
    case 'o':
      return FormatOne((flags + "l" + c.letter).c_str(), static_cast<unsigned long>(asLong));
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'e':
    case 'E':
      return FormatOne((flags + c.letter).c_str(), asDouble);
    case 's':
      return FormatOne((flags + "s").c_str(), asText.c_str());
    default:
      return asText;
  }
}

std::string FormatWith(const std::string& format, long asLong, double asDouble, const std::string& asText) {
  const Conversion c = FindConversion(format);
  // Qx2StringFormat("%5.1f%%", 3.14159) finds "%5.1f" and gives "  3.1%".
  if (c.begin == std::string::npos) return Unescape(format);
  std::string value;
  if (BoundedDirective(c.flagsWidthPrecision)) {
    value = FormatValue(c, asLong, asDouble, asText);
  } else {
    // A conversion that fails the check stays in the output exactly as written.
    value = format.substr(c.begin, c.end - c.begin);
    QxRecorder::Get().Log("Qx2StringFormat: conversion " + value + " not formatted: its width or precision is " +
                          "malformed or beyond " + std::to_string(kLargestWidth));
  }
  return Unescape(format.substr(0, c.begin)) + value + Unescape(format.substr(c.end));
}

}  // namespace

std::string Qx2StringFormat(const std::string& format, long value) {
  return FormatWith(format, value, static_cast<double>(value), Qx2String(value));
}

std::string Qx2StringFormat(const std::string& format, double value) {
  // The integer form is the whole part, clamped by QxValueToLong.
  return FormatWith(format, QxValueToLong(value), value, Qx2String(value));
}

std::string Qx2StringFormat(const std::string& format, const std::string& value) {
  // Text without a leading number prints 0 for integer and float letters.
  return FormatWith(format, atol_QX(value), atof_QX(value), value);
}

// A negative start counts from the end. A count of 0 runs to the end, a positive count is a
// maximum, and a negative count drops that many characters at the end. "abcdef" with start -4 and
// count -1 gives "cde". A start past the end returns fallback.
std::string QXSubstr(const std::string& text, long start, long count, const std::string& fallback) {
  const long size = static_cast<long>(text.size());
  if (start < 0) start += size;
  if (start < 0 || start > size) return fallback;
  long length = size - start;
  if (count > 0) length = std::min(count, length);
  if (count < 0) length = std::max(0L, length + count);
  return text.substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

// Matches never overlap and the inserted text is not scanned again: replacing "aa" in "aaa" with
// "b" gives "ba". An empty what would match at every position, so text is returned unchanged.
std::string QXReplaceStringParts(const std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return text;
  std::string out;
  std::string::size_type start = 0;
  while (true) {
    const auto at = text.find(what, start);
    if (at == std::string::npos) break;
    out.append(text, start, at - start);
    out += with;
    start = at + what.size();
  }
  out.append(text, start, std::string::npos);
  return out;
}

std::string CWyString::MakeUpper(const std::string& text) {
  std::string out = text;
  MakeUpper(out, true);
  return out;
}

void CWyString::MakeUpper(std::string& text, bool /*inPlace*/) {
  // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values.
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
}
