/*
 * Thin DA tool entries: finishes come from JtTools, surcharges come from the shared
 * article-position helper, and pick levels are only recorded.
 */
#include "qx/jt/CQxDaTools.h"

#include "qx/diag/QxFaults.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/jt/QxCallArgs.h"

CQxDaTools* GetDaTools() {
  static CQxDaTools tools;
  return &tools;
}

std::string CQxDaTools::GetAusfuehrung(CPO_QX* object, long finishIndex, bool /*flag*/) {
  long key = -1;
  // key is a local, so any key the lookup reports is dropped and only the finish text is returned.
  return JtTools::GetAusf_Von_VI_Mit_DaModellNr(object, finishIndex, key, true, false, "", false);
}

void CQxDaTools::AddPickLevel(CPO_QX* object, long level) {
  qxcall::Record("AddPickLevel", object, level);
}

CPO_QX* CQxDaTools::ErstelleAufpreis(CPO_QX* parent, const std::string& article, long mainKey, long subKey,
                                     long quantity) {
  qxcall::Record("ErstelleAufpreis", parent, article, mainKey, subKey, quantity);
  if (QxFaults::Get().SurchargeReturnsNone()) return nullptr;
  return QxMakeArticlePosition(parent, article, mainKey, subKey, quantity);
}
