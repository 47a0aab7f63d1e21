#pragma once
// printf-like formatting with any number of arguments for the host's log, message-box and file-log calls. Each
// conversion takes the next argument converted to what its letter asks for (through Qx2StringFormat), so a 64-bit
// long is safe with "%d" and a wrong argument type never reads past a value. "%%" writes one "%"; a conversion
// without an argument formats the empty text; arguments without a conversion are ignored.

#include <string>
#include <type_traits>
#include <vector>

#include "qx/core/QxValue.h"

std::string QxFormatValues(const std::string& format, const std::vector<QxValue>& values);

template <typename T>
QxValue QxFormatArg(const T& value) {
  if constexpr (std::is_integral_v<T>) {
    return QxValue(static_cast<long>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    return QxValue(static_cast<double>(value));
  } else {
    return QxValue(std::string(value));
  }
}

template <typename... Args>
std::string QxFormat(const std::string& format, const Args&... args) {
  return QxFormatValues(format, std::vector<QxValue>{QxFormatArg(args)...});
}
