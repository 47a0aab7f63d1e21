/*
 * Steps shared by the PAVISK bed components: the pick cuboids and search types at the start of a
 * run, the order line, and the "9" marker when numbers are missing.
 */
#include "lines/pavisk/PaviskBettKomponente.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskParts.h"
#include "qx/jt/CQXBasicTools.h"

PaviskBedSearchTypes StartPaviskBedComponent(CPO_QX* component, long typeId) {
  PaviskPickCuboid(component, typeId);
  PaviskSecondPickCuboid(component);
  return ReadPaviskBedSearchTypes(component);
}

CPO_QX* OrderPaviskBedComponent(CPO_QX* component, const std::string& model, const std::string& article) {
  // The finish keys go on the component itself before the line is made, and they stay even when
  // the host gives no line.
  CQXBasicTools::SetPropertyKeysViaAusfBit(component, article, false, false);
  return PaviskComponentArticleLine(component, model + "." + article, 0L);
}

bool MarkPaviskBedComponent(CPO_QX* component) {
  return MarkerRecord{.box = KessaBox{component->GetDim(), {}, {}}, .code = "9"}.Make(component,
                                                                                      CHILD_MARKER_1272_125) != nullptr;
}
