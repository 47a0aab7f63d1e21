#pragma once
// CXXPrintPage: one page to print, the drawings added to it in order. Add keeps a copy of the drawing as it is at
// that moment, so the caller may reset and reuse its drawing for the next one.

#include <vector>

#include "qx/print/CXXGraphController.h"

class CXXPrintPage {
 public:
  void Add(const CXXGraphController& drawing) { drawings_.push_back(drawing); }
  const std::vector<CXXGraphController>& Drawings() const { return drawings_; }

 private:
  std::vector<CXXGraphController> drawings_;
};
