/*
 * Opens and closes the PDF so that every failure, including a path outside its folder, ends in one
 * message box and a false result.
 */
#include "KessaPdfFile.h"

#include <cmath>

#include "KessaPathRules.h"
#include "qx/files/QxMessageBox.h"

namespace {

constexpr long kMessageBoxType = 3;
constexpr double kLargestDrawableMm = 1.0e6;

bool Failed(const std::string& path, long line, const std::string& caller) {
  QXMSGB(line, caller, kMessageBoxType, true, "Die PDF-Datei konnte nicht geschrieben werden [%s] -->> Abbruch",
         PrintableText(path));
  return false;
}

}  // namespace

bool KessaOpenPdf(CXXPDFPages& pdf, const std::string& path, const std::string& folder, long line,
                  const std::string& caller) {
  // Short-circuiting means OpenFile is reached only for a path below a non-empty folder.
  if (folder.empty() || !IsBelowFolder(path, folder) || !pdf.OpenFile(path)) return Failed(path, line, caller);
  return true;
}

bool KessaClosePdf(CXXPDFPages& pdf, const std::string& path, long line, const std::string& caller) {
  return pdf.CloseFile() || Failed(path, line, caller);
}

bool KessaDrawableMm(double value) {
  return std::isfinite(value) && std::fabs(value) <= kLargestDrawableMm;
}
