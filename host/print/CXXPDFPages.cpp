#include "qx/print/CXXPDFPages.h"

#include <cairo-pdf.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "QxPdfRenderer.h"
#include "qx/core/CQxMc.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/QxFileWriter.h"
#include "qx/print/QxPrintedPages.h"

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kA4ShortMm = 210.0;
constexpr double kA4LongMm = 297.0;
// How far from the sheet a point of a page may lie (page millimetres). Beyond it nothing can be seen anyway, and
// cairo's fixed-point coordinates are near their end.
constexpr double kFarthestMm = 1.0e6;
// The tallest text a page may hold: one as tall as the sheet.
constexpr double kTallestTextMm = kA4LongMm;

bool Drawable(double value, double limit) {
  return std::isfinite(value) && std::fabs(value) <= limit;
}

bool Drawable(const QxPoint& p) {
  return Drawable(p.x, kFarthestMm) && Drawable(p.y, kFarthestMm);
}

// Why the item cannot be drawn in the drawing, empty when it can.
std::string Undrawable(const CXXGraphController& drawing, const CXXGraphItem& item) {
  const double scale = drawing.GetScale();
  for (const QxPoint& p : item.points) {
    if (!Drawable({drawing.GetPos().x + scale * p.x, drawing.GetPos().y + scale * p.y, 0.0})) {
      return "a point lies beyond the sheet";
    }
  }
  if (!item.text.empty() && (!Drawable(item.height, kTallestTextMm) || !std::isfinite(item.angle))) {
    return "a text is taller than the sheet or its angle is not a number";
  }
  if (item.kind == CXXGraphItem::Kind::kDimAngle && !Drawable(item.radius * scale, kFarthestMm)) {
    return "an angle dimension's arc lies beyond the sheet";
  }
  return "";
}

// Why the page cannot be drawn, empty when it can: every point, text height and arc of every drawing must be finite
// and within reach of the sheet.
std::string Undrawable(const CXXPrintPage& page) {
  for (const CXXGraphController& drawing : page.Drawings()) {
    if (!std::isfinite(drawing.GetScale()) || !Drawable(drawing.GetPos())) return "a drawing lies beyond the sheet";
    for (const CXXGraphItem& item : drawing.Items()) {
      std::string why = Undrawable(drawing, item);
      if (!why.empty()) return why;
    }
  }
  return "";
}

}  // namespace

// The file being written (QxFileWriter: beside the target, put in its place when complete), its cairo surface and
// the pages handed over so far.
struct CXXPDFPages::OpenPdf {
  explicit OpenPdf(const std::string& path) : target(path), out(path, QxFileWriter::Mode::replace) {}
  std::string target;  // as the caller named it, for the record
  QxFileWriter out;
  bool pageFailed = false;  // a page could not be drawn: the file is incomplete
  cairo_surface_t* surface = nullptr;
  std::vector<QxPrintedPage> pages;

  ~OpenPdf() {
    if (surface != nullptr) cairo_surface_destroy(surface);
  }

  static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<OpenPdf*>(closure)->out.Append(std::string_view(reinterpret_cast<const char*>(data), length));
    return CAIRO_STATUS_SUCCESS;
  }
};

CXXPDFPages::CXXPDFPages() = default;
CXXPDFPages::~CXXPDFPages() = default;

bool CXXPDFPages::OpenFile(const std::string& path) {
  if (open_ != nullptr || path.empty()) return false;
  auto pdf = std::make_unique<OpenPdf>(path);
  if (!pdf->out.IsOpen()) return false;
  pdf->surface = cairo_pdf_surface_create_for_stream(&OpenPdf::Write, pdf.get(), kA4ShortMm * kPointsPerMm,
                                                     kA4LongMm * kPointsPerMm);
  if (cairo_surface_status(pdf->surface) != CAIRO_STATUS_SUCCESS) return false;
  // The document date comes from the host clock, so the same plan gives the same bytes.
  if (CQxMc* mc = GetQxMc()) {
    cairo_pdf_surface_set_metadata(pdf->surface, CAIRO_PDF_METADATA_CREATE_DATE, mc->Clock().now.c_str());
  }
  open_ = std::move(pdf);
  return true;
}

void CXXPDFPages::SetPageData(long pageNumber, const CXXPrintPage& page, long /*copies*/, bool landscape,
                              long /*mode*/) {
  if (open_ == nullptr) return;
  std::string why = Undrawable(page);
  if (why.empty()) why = Render(page, landscape);
  if (!why.empty()) {
    QxRecorder::Get().Log("SetPageData: " + open_->target + ": page " + std::to_string(pageNumber) +
                          " not drawn: " + why);
    open_->pageFailed = true;
    return;
  }
  QxPrintedPage record{open_->target, pageNumber, landscape, {}};
  for (const CXXGraphController& drawing : page.Drawings()) record.drawings.push_back(QxRecordDrawing(drawing));
  open_->pages.push_back(std::move(record));
}

std::string CXXPDFPages::Render(const CXXPrintPage& page, bool landscape) {
  const double width = landscape ? kA4LongMm : kA4ShortMm;
  const double height = landscape ? kA4ShortMm : kA4LongMm;
  cairo_pdf_surface_set_size(open_->surface, width * kPointsPerMm, height * kPointsPerMm);
  cairo_t* cr = cairo_create(open_->surface);
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  QxRenderPage(cr, page, height);
  cairo_show_page(cr);
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  return status == CAIRO_STATUS_SUCCESS ? "" : cairo_status_to_string(status);
}

bool CXXPDFPages::CloseFile() {
  if (open_ == nullptr) return false;
  std::unique_ptr<OpenPdf> pdf = std::move(open_);
  cairo_surface_finish(pdf->surface);
  const bool ok = cairo_surface_status(pdf->surface) == CAIRO_STATUS_SUCCESS && !pdf->pageFailed;
  cairo_surface_destroy(pdf->surface);
  pdf->surface = nullptr;
  if (!ok || pdf->out.Finish() != QxFileWriter::Result::written) return false;
  for (QxPrintedPage& page : pdf->pages) QxPrintedPages::Get().Add(std::move(page));
  return true;
}
