/*
 * Runs a bed foot. StartPaviskBedComponent yields the article search type, and the foot finishes
 * feed the graphic and the lookups that type selects. The result either orders the component or
 * marks it, and a refused marker stops the run before the children.
 */
#include "lines/pavisk/C_KESSA_JT_PAVISK_BETTFUSS.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskBettKomponente.h"
#include "lines/pavisk/PaviskParts.h"

C_KESSA_JT_PAVISK_BETTFUSS::C_KESSA_JT_PAVISK_BETTFUSS() {
  m_lTypeId = TYPEID_JT_PAVISK_BETTFUSS;
  SetTypeText("C_KESSA_JT_PAVISK_BETTFUSS");
  AddKey(TYPEID_JT_PAVISK_BETTFUSS);
}

void C_KESSA_JT_PAVISK_BETTFUSS::Run() {
  C_KESSA_JT::Run();
  const std::string search = StartPaviskBedComponent(this, TYPEID_JT_PAVISK_BETTFUSS).article;
  const std::string carcass = ActiveFinishLookup(this, "BETT_KORPUS").value;
  const std::string footType = ActiveFinishLookup(this, "BETT_FUSS_TYP").value;
  const std::string footColour = ActiveFinishLookup(this, "BETT_FUSS_FARBE").value;
  if (!footType.empty()) {
    GeometryRecord{.box = KessaBox{GetDim(), {}, {}}, .graphicName = footType}.Make(this, CHILD_PART_11_0);
  }

  std::string model;
  std::string article;
  // Each search type is tested on its own. Any other tag leaves both numbers empty, which leads to
  // the marker. "NUBE" asks the article table with the foot type; the other two ask the program
  // table.
  if (search == "MELTRAVON") model = LineModelQuery(this, false, "BETTFUSS", carcass);
  if (search == "NUBE") model = LineModelQuery(this, false, "BETTFUSS");
  if (search == "SARV") model = LineModelQuery(this, false, "BETTFUSS", carcass, footColour);
  if (search == "MELTRAVON" || search == "SARV") {
    article = PaviskProgramTableArticle(this, TYPEID_JT_PAVISK_BETTFUSS, footType);
  }
  if (search == "NUBE") article = LineArticleQuery(this, true, footType);

  // The marker is tried only when the numbers do not order. A false result returns early and skips
  // ChildRun.
  if (PaviskBedComponentOrders(model, article)) {
    OrderPaviskBedComponent(this, model, article);
  } else if (!MarkPaviskBedComponent(this)) {
    return;
  }
  ChildRun(0);
}
