#include "qx/print/CXXPDFPages.h"

#include <cairo-pdf.h>

#include <string_view>
#include <vector>

#include "QxPdfRenderer.h"
#include "qx/core/CQxMc.h"
#include "qx/files/QxFileWriter.h"
#include "qx/print/QxPrintedPages.h"

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kA4ShortMm = 210.0;
constexpr double kA4LongMm = 297.0;

}  // namespace

// The file being written (QxFileWriter: beside the target, put in its place when complete), its cairo surface and
// the pages handed over so far.
struct CXXPDFPages::OpenPdf {
  explicit OpenPdf(const std::string& path) : target(path), out(path, QxFileWriter::Mode::replace) {}
  std::string target;  // as the caller named it, for the record
  QxFileWriter out;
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
  const double width = landscape ? kA4LongMm : kA4ShortMm;
  const double height = landscape ? kA4ShortMm : kA4LongMm;
  cairo_pdf_surface_set_size(open_->surface, width * kPointsPerMm, height * kPointsPerMm);
  cairo_t* cr = cairo_create(open_->surface);
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  QxRenderPage(cr, page, height);
  cairo_show_page(cr);
  cairo_destroy(cr);

  QxPrintedPage record{open_->target, pageNumber, landscape, {}};
  for (const CXXGraphController& drawing : page.Drawings()) record.drawings.push_back(QxRecordDrawing(drawing));
  open_->pages.push_back(std::move(record));
}

bool CXXPDFPages::CloseFile() {
  if (open_ == nullptr) return false;
  std::unique_ptr<OpenPdf> pdf = std::move(open_);
  cairo_surface_finish(pdf->surface);
  const bool ok = cairo_surface_status(pdf->surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(pdf->surface);
  pdf->surface = nullptr;
  if (!ok || pdf->out.Finish() != QxFileWriter::Result::written) return false;
  for (QxPrintedPage& page : pdf->pages) QxPrintedPages::Get().Add(std::move(page));
  return true;
}
