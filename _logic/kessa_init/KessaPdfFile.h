#pragma once
// Opening and closing the PDF file of a print. A file that cannot be written, or whose path would leave the folder
// it belongs in, is reported to the user with a message box (the print's line and caller) and the call answers
// false: the print then stops and claims no file.

#include <string>

#include "qx/print/CXXPDFPages.h"

// Opens the file at path, which must lie in folder.
bool KessaOpenPdf(CXXPDFPages& pdf, const std::string& path, const std::string& folder, long line,
                  const std::string& caller);
bool KessaClosePdf(CXXPDFPages& pdf, const std::string& path, long line, const std::string& caller);
// Whether a plan value in millimetres (a size or a position) can go into a print: finite and within 1,000 m, the
// largest room a plan stands in. Nothing larger can be shown on a sheet at any of the prints' scales, and a value
// that is not finite cannot be drawn at all.
bool KessaDrawableMm(double value);
