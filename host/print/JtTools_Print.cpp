/*
 * Print helpers for the host: opening a PDF in the desktop viewer, reading a weight header off a
 * text, and answering the raster query from preset host answers.
 */
#include <cctype>

#include "qx/diag/QxRecorder.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/jt/JtTools.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/jt/QxHostAnswers.h"
#include "qx/print/CXXGraphController.h"

namespace {

constexpr char kPdfViewer[] = "/usr/bin/xdg-open";

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool JtTools::PdfView(const std::string& path) {
  QxRecorder::Get().Call("PdfView", {path});
  return CQxOsUtils::StartApp(kPdfViewer, {path}, false);
}

void JtTools::CXXTextSetPropAndDelTextHeader(CXXGraphItem* text) {
  if (text == nullptr) return;
  const std::string& t = text->text;
  // The header is '#', two digits, '#'; e.g. "#12#Title" sets weight 12 and leaves "Title", while
  // any other text stays untouched.
  if (t.size() < 4 || t[0] != '#' || !IsDigit(t[1]) || !IsDigit(t[2]) || t[3] != '#') return;
  text->weight = (t[1] - '0') * 10 + (t[2] - '0');
  text->text = t.substr(4);
}

long JtTools::EvaluateData4Print_RasterZ(CPO_QX* object, CQxExportViewData* view, double /*matrix*/[4][4]) {
  qxcall::Record("EvaluateData4Print_RasterZ", object, view != nullptr ? view->viewType : 0L);
  // Records the view type, 0 without a view, and returns the preset answer or 0.
  return QxHostAnswers::Get().Long("EvaluateData4Print_RasterZ", object, 0);
}
