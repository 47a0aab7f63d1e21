/*
 * Returns the host clock's current time, or a default QxClock's when no host exists, keeping only
 * its digit characters.
 */
#include "qx/files/CQxDateTime.h"

#include <cctype>

#include "qx/core/CQxMc.h"

std::string CQxDateTime::GetCurrentDateTime_InternFormat() {
  CQxMc* mc = GetQxMc();
  const std::string now = mc != nullptr ? mc->Clock().now : QxClock().now;
  std::string digits;
  for (const char c : now) {
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) digits += c;
  }
  return digits;
}
