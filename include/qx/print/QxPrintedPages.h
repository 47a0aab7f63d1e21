#pragma once
// The record of the PDF pages the host wrote, for tests and planhost's result: per page the file, the page number
// the writer was given and each drawing with its scale, position and primitives (drawing units). A dimension is
// the primitive kind "dim" with its points and text; its size is the text height.

#include <string>
#include <vector>

#include "qx/core/CGraphicObject.h"
#include "qx/print/CXXGraphController.h"

struct QxPrintedDrawing {
  double scale = 1.0;
  QxPoint pos;
  std::vector<QxGraphicPrimitive> primitives;
};

struct QxPrintedPage {
  std::string file;
  long page = 0;
  bool landscape = false;
  std::vector<QxPrintedDrawing> drawings;
};

class QxPrintedPages {
 public:
  static QxPrintedPages& Get();

  void Add(QxPrintedPage page) { pages_.push_back(std::move(page)); }
  const std::vector<QxPrintedPage>& Pages() const { return pages_; }
  // Hands over the pages recorded so far and forgets them.
  std::vector<QxPrintedPage> Take();
  void Reset() { pages_.clear(); }

 private:
  std::vector<QxPrintedPage> pages_;
};

// A drawing as recorded: its scale, position and items as primitives.
QxPrintedDrawing QxRecordDrawing(const CXXGraphController& drawing);
