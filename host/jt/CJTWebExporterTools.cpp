/*
 * Hands out one function-local static tools object and reads the last cloud id from the current
 * scene's clock, or an empty string when there is none.
 */
#include "qx/jt/CJTWebExporterTools.h"

#include "qx/core/CQxMc.h"

CJTWebExporterTools* GetWebExporterTools() {
  static CJTWebExporterTools tools;
  return &tools;
}

std::string CJTWebExporterTools::GetLastCloudId(bool /*flag*/) const {
  CQxMc* mc = GetQxMc();
  return mc != nullptr ? mc->Clock().lastCloudId : std::string();
}
