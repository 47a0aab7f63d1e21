#pragma once
// KessaErrorFrame: the common error frame around the methods the host calls on an object. On construction it
// records minus the method's start line in the host's line-number trace (when that trace is on), resets the host's
// throw stack and sets the line marker to the start line. Guard runs the guarded steps in a catch-all block: an
// error of any kind ends them and is handed to the host's handler with the marker's line, the handler line and the
// "Class::Method" text, and is not raised again. Steps written after Guard run whether or not an error was caught.
//
//   constexpr KessaFrameSite kRunFrame{.startLine = 14, .handlerLine = 16, .method = "C_KESSA_JT::Run"};
//   KessaErrorFrame frame(kRunFrame);
//   frame.Guard([&] { ...; frame.SetLine(20); ...; });
//   ... steps after the guarded block ...

// Where a framed method stands in the host's trace: its start line, the line its handler reports and its
// "Class::Method" text. Each framed method names its site once, beside its definition.
struct KessaFrameSite {
  long startLine;
  long handlerLine;
  const char* method;
};

class KessaErrorFrame {
 public:
  explicit KessaErrorFrame(const KessaFrameSite& site);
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
      HandleError();
    }
  }

 private:
  // Hands the caught error to the host's handler.
  void HandleError() const;

  long handlerLine_;
  const char* method_;
  long line_;
};
