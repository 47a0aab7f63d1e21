#pragma once
// CJTWebExporterTools: the host's cloud export of plans. The plug-ins read the id of the last upload.

#include <string>

class CJTWebExporterTools {
 public:
  // The last cloud upload's id from the host clock (settings.cloudId in planhost); "" when there was none or
  // without a scene controller. The flag is accepted for the callers and unused.
  std::string GetLastCloudId(bool flag) const;
};

CJTWebExporterTools* GetWebExporterTools();
