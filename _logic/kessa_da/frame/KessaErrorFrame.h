#pragma once
// KessaErrorFrame: the common error frame around the methods the host calls on an object. On construction it
// records minus the method's start line in the host's line-number trace (when that trace is on), resets the host's
// throw stack and sets the line marker to the start line. Guard runs the guarded steps in a catch-all block: an
// error of any kind ends them and is handed to the host's handler with the marker's line, the handler line and the
// "Class::Method" text, and is not raised again. Steps written after Guard run whether or not an error was caught.
//
//   KessaErrorFrame frame(14, 16, "C_KESSA_JT::Run");
//   frame.Guard([&] { ...; frame.SetLine(20); ...; });
//   ... steps after the guarded block ...

#include "qx/diag/Zorbik.h"

class KessaErrorFrame {
 public:
  KessaErrorFrame(long startLine, long handlerLine, const char* method)
      : handlerLine_(handlerLine), method_(method), line_(startLine) {
    if (GetZorbik()->IsLineNumberLog()) Zorbik_AddLine2NumberFile(-startLine);
    QXResetThrowStack();
  }
  KessaErrorFrame(const KessaErrorFrame&) = delete;
  KessaErrorFrame& operator=(const KessaErrorFrame&) = delete;

  // Moves the marker to the line of a step the method has reached.
  void SetLine(long line) { line_ = line; }
  long Line() const { return line_; }

  template <typename Steps>
  void Guard(Steps&& steps) {
    try {
      steps();
    } catch (...) {
      QXTC_Handle(line_, handlerLine_, method_, -1, "");
    }
  }

 private:
  long handlerLine_;
  const char* method_;
  long line_;
};
