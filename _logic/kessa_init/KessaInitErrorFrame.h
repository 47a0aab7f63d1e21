#pragma once
// KessaInitErrorFrame: the error frame around the plug-in's framed host functions. On construction it records minus
// the function's start line in the host's line-number trace (when that trace is on), resets the host's throw stack
// and sets the line marker to the start line. Guard runs the guarded steps in a catch-all block: an error of any kind
// ends them and is handed to the host's handler with the marker's line, the handler line, the function's text, -1
// and "", and is not raised again. Steps written after Guard run whether or not an error was caught.
//
//   KessaInitErrorFrame frame(625, 639, "kessa_produktion_function_call");
//   frame.Guard([&] { ...; frame.SetLine(630); ...; });
//   ... steps after the guarded block ...

#include "qx/diag/Zorbik.h"

class KessaInitErrorFrame {
 public:
  KessaInitErrorFrame(long startLine, long handlerLine, const char* method)
      : handlerLine_(handlerLine), method_(method), line_(startLine) {
    if (GetZorbik()->IsLineNumberLog()) Zorbik_AddLine2NumberFile(-startLine);
    QXResetThrowStack();
  }
  KessaInitErrorFrame(const KessaInitErrorFrame&) = delete;
  KessaInitErrorFrame& operator=(const KessaInitErrorFrame&) = delete;

  // Moves the marker to the line of a step the function has reached.
  void SetLine(long line) { line_ = line; }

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
