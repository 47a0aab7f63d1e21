/*
 * Reads the values that the GRELIND base-and-attachment cabinet's evaluation needs.
 * ReadGrelindGaCabinetValues fills a fresh value set: first the identity strings, then the
 * property keys of the global article number, then the finishes and the construction type and
 * role. FindGrelindGaNeighbours then resolves the two row neighbours from the GUIDs held in the
 * cabinet's neighbour features and writes them into that same value set.
 */
#include "lines/grelind/GrelindGaRunValues.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

// The finish property number the passe-partout type falls back to when the program names none.
constexpr long kPassepartoutTypeIndex = 574;

// Null when the model centre is unavailable or the GUID feature is empty. Otherwise the result is
// whatever the GUID search returns, which can itself be null.
CPO_QX* NeighbourBy(const CPO_QX* cabinet, const char* guidFeature) {
  CQxMc* mc = GetQxMc();
  const std::string guid = cabinet->F_GS(guidFeature, "", 0, false, false);
  return mc != nullptr && !guid.empty() ? mc->SearchLObyGuid(guid, -1) : nullptr;
}

}  // namespace

GrelindGaCabinetValues ReadGrelindGaCabinetValues(CPO_QX* cabinet) {
  GrelindGaCabinetValues v;
  v.programCode = cabinet->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  v.manufacturer = cabinet->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  v.articleNumber = cabinet->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  // The keys are set from the article number just read, before any finish below is looked up.
  CQXBasicTools::SetPropertyKeysViaAusfBit(cabinet, v.articleNumber, false, false);

  v.korpus = ActiveFinishLookup(cabinet, "KORPUS");
  v.absetzung = ActiveFinishLookup(cabinet, "ABSETZUNG");
  v.design = ActiveFinishLookup(cabinet, "SCHRANK_FRONT_DESIGN");
  v.sk = ActiveFinishLookup(cabinet, "SCHRANK_FRONT_SK");
  v.gripType = ActiveFinishLookup(cabinet, "SCHRANK_GRIFFTYP");
  v.grip = ActiveFinishLookup(cabinet, "SCHRANK_GRIFF");
  v.gripOption = ActiveFinishLookup(cabinet, "SCHRANK_GRIFFOPTION");
  v.passepartoutType = ActiveFinishLookup(cabinet, "PASSEPARTOUT_TYP", kPassepartoutTypeIndex);
  AddFinishKey(*cabinet, v.passepartoutType.key);
  v.passepartoutColour = ActiveFinishLookup(cabinet, "PASSEPARTOUT_FARBE");

  v.constructionType = cabinet->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  // Unlike the strings above, the role is read locally.
  v.gaRole = cabinet->GetStringLocal(ATTR_GA_ROLE, "");
  return v;
}

void FindGrelindGaNeighbours(const CPO_QX* cabinet, GrelindGaCabinetValues& values) {
  values.leftNeighbour = NeighbourBy(cabinet, FN_QX_GA_GUID_NACHBAR_LINKS_S);
  values.rightNeighbour = NeighbourBy(cabinet, FN_QX_GA_GUID_NACHBAR_RECHTS_S);
}
