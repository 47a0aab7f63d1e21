#pragma once
// String helpers of the host core.

#include <string>

#include "qx/core/QxTypes.h"

// Splits at every separator; empty fields are kept, an empty text gives an empty list. Returns the field count.
long SplitString(const std::string& text, const std::string& separator, CQxVectorString& out, bool flag = false);
// Leading-number parses; 0 when the text does not start with a number. Line and caller name the call site.
long atol_QX(const std::string& text, long line = 0, const std::string& caller = "");
double atof_QX(const std::string& text, long line = 0, const std::string& caller = "");
// Leading-number parse with the same number rule; the default when the text does not start with a number.
long QXParseLong(const std::string& text, long def);
std::string Qx2String(long value);
std::string Qx2String(int value);
// The shortest decimal that reads back the same value, without trailing zeros ("2000", "12.5").
std::string Qx2String(double value);
// The value rounded to at most the given number of decimals, written without trailing zeros ("73.3", "1000").
std::string Qx2String(double value, long decimals);
// printf-like formatting that is safe for any argument width: %d/%i/%ld take a long, %f/%g/%e a double, %s a text.
// Formats come from product data too, so a width or precision is at most 64: a conversion asking for more (or whose
// flags, width and precision are not in that order) is written as it stands, with a log line.
std::string Qx2StringFormat(const std::string& format, long value);
std::string Qx2StringFormat(const std::string& format, double value);
std::string Qx2StringFormat(const std::string& format, const std::string& value);
// Substring from start: count characters when positive (fewer at the text's end), the rest of the text when 0,
// and the rest less its last -count characters when negative. A negative start counts from the text's end (-1 is
// the last character). A start outside the text gives the fallback.
std::string QXSubstr(const std::string& text, long start, long count = 0, const std::string& fallback = "");
// Replaces every occurrence of what by with; an empty what changes nothing.
std::string QXReplaceStringParts(const std::string& text, const std::string& what, const std::string& with);
// The same replacement under the name of the string tools of the manufacturer logic.
inline std::string WYReplaceString(const std::string& text, const std::string& what, const std::string& with) {
  return QXReplaceStringParts(text, what, with);
}

class CWyString {
 public:
  static std::string MakeUpper(const std::string& text);
  static void MakeUpper(std::string& text, bool inPlace);
};
