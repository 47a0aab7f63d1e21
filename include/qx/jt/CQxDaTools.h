#pragma once
// CQxDaTools: the host's finish and pick-level tools (one process-wide instance, GetDaTools). The finish name
// comes from the finish services of JtTools; a pick level is recorded; a surcharge is an order position as
// CQXBasicTools::ErzeugeAufpreis makes it.

#include <string>

#include "qx/core/CPO_QX.h"

class CQxDaTools {
 public:
  // The finish name of a finish property of the object; "" when it has none.
  static std::string GetAusfuehrung(CPO_QX* object, long finishIndex, bool flag = false);
  // Registers a pick level on the object (recorded).
  static void AddPickLevel(CPO_QX* object, long level);
  // The surcharge position of the article under the parent's key pair (recorded); null as for ErzeugeAufpreis.
  static CPO_QX* ErstelleAufpreis(CPO_QX* parent, const std::string& article, long mainKey, long subKey, long quantity);
};

CQxDaTools* GetDaTools();
