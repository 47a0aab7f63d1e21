/*
 * Message boxes are not shown; their text goes to QxRecorder, prefixed with line and caller.
 */
#include "qx/files/QxMessageBox.h"

#include "qx/diag/QxRecorder.h"

void QxMessageBoxShow(long line, const std::string& caller, long /*type*/, const std::string& text) {
  QxRecorder::Get().Message(std::to_string(line) + " " + caller + ": " + text);
}
