/*
 * Copies text byte by byte into a new string, replacing each control byte with a readable escape.
 */
#include "TerminalText.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool IsControl(unsigned char c) {
  // DEL counts as a control byte too, while bytes from 0x80 upward pass unchanged.
  return c < 0x20 || c == 0x7f;
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (!IsControl(c)) {
      out += ch;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      // For ESC (0x1b), the high nibble 1 and the low nibble b give "\x1b".
      out += "\\x";
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0xf];
    }
  }
  return out;
}
