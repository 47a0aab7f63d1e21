#pragma once
// CXXPDFPages: writes print pages into one PDF file, rendered with cairo on A4 (portrait, or landscape when a page
// asks for it), in the order SetPageData hands them over.
//
// The file is written safely: OpenFile creates a new file beside the target (never through an existing name or
// link) and CloseFile renames it over the target, so a link at the target's name is replaced and whatever it
// pointed to stays unchanged. OpenFile fails when the folder does not exist, the target names a folder or the new
// file cannot be made; CloseFile fails when nothing is open or the file cannot be completed. A file still open
// when the writer goes away is discarded. Every page of a file closed successfully is recorded (QxPrintedPages).
//
// A page that cannot be drawn is not drawn: one holding a number that is not finite, a point farther than 1,000 m
// from the sheet or a text taller than the sheet is refused before drawing, and a page cairo fails to draw is lost.
// Either is logged ("SetPageData: <file>: page <n> not drawn: <why>") and makes CloseFile fail, so no file is
// claimed with pages missing.

#include <memory>
#include <string>

#include "qx/print/CXXPrintPage.h"

class CXXPDFPages {
 public:
  CXXPDFPages();
  ~CXXPDFPages();
  CXXPDFPages(const CXXPDFPages&) = delete;
  CXXPDFPages& operator=(const CXXPDFPages&) = delete;

  bool OpenFile(const std::string& path);
  // Renders the page as the next page of the open file (nothing happens without one). The page number is the one
  // the caller counts and is recorded with the page; copies and mode are accepted and unused.
  void SetPageData(long pageNumber, const CXXPrintPage& page, long copies, bool landscape, long mode);
  bool CloseFile();

 private:
  struct OpenPdf;
  // Draws the page onto the open file; answers cairo's error, empty when the page was drawn.
  std::string Render(const CXXPrintPage& page, bool landscape);
  std::unique_ptr<OpenPdf> open_;
};
