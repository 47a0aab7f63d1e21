#pragma once
// The host's message box. There is no user interface: each box is recorded as a message
// "<line> <caller>: <text>" in the order shown. Formats follow QxFormat.

#include <string>

#include "qx/files/QxFormat.h"

void QxMessageBoxShow(long line, const std::string& caller, long type, const std::string& text);

template <typename... Args>
void QXMSGB(long line, const std::string& caller, long type, bool /*flag*/, const std::string& format,
            const Args&... args) {
  QxMessageBoxShow(line, caller, type, QxFormat(format, args...));
}
