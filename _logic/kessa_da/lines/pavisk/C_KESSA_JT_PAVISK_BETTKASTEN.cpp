/*
 * Runs the roll-out drawer box of a bed. Unless the box finish chooses the roll-out box, it goes
 * straight to the children. Otherwise, under "NUBE", it takes the model from box and clasp colour
 * and the article from the program's article number, the foot type's mode and the box colour's
 * colour type. With both numbers it orders the box and draws it at floor level; missing numbers
 * set no marker.
 */
#include "lines/pavisk/C_KESSA_JT_PAVISK_BETTKASTEN.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskBettKomponente.h"

namespace {

constexpr char kRollOutBox[] = "bett_rollbettkasten_1";

// The mode is an information constant keyed by the foot type. The article lookup and the graphic
// name both take it from here, so they use the same value.
std::string FootTypeMode(const CPO_QX* box, const std::string& footType) {
  return InfoConstantS(box, "FUSSTYP_MODUS", footType);
}

}  // namespace

C_KESSA_JT_PAVISK_BETTKASTEN::C_KESSA_JT_PAVISK_BETTKASTEN() {
  m_lTypeId = TYPEID_JT_PAVISK_BETTKASTEN;
  SetTypeText("C_KESSA_JT_PAVISK_BETTKASTEN");
  AddKey(TYPEID_JT_PAVISK_BETTKASTEN);
}

void C_KESSA_JT_PAVISK_BETTKASTEN::Run() {
  C_KESSA_JT::Run();
  const std::string search = StartPaviskBedComponent(this, TYPEID_JT_PAVISK_BETTKASTEN).article;
  const std::string footType = ActiveFinishLookup(this, "BETT_FUSS_TYP").value;
  const std::string claspColour = ActiveFinishLookup(this, "BETT_SPANGE_FARBE").value;
  const std::string choice = ActiveFinishLookup(this, "BETT_KASTEN_JN").value;
  const std::string boxColour = ActiveFinishLookup(this, "BETT_KASTEN_FARBE").value;
  // Any other choice, empty included, means no box, so only the children run.
  if (choice != kRollOutBox) {
    ChildRun(0);
    return;
  }

  std::string model;
  std::string article;
  if (search == "NUBE") {
    model = LineModelQuery(this, false, "BETTKASTEN", boxColour, claspColour);
    const std::string colourType = InfoConstantS(this, "FARBTYP", boxColour);
    article = LineArticleQuery(this, false, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), FootTypeMode(this, footType),
                               colourType);
  }
  if (PaviskBedComponentOrders(model, article)) {
    OrderPaviskBedComponent(this, model, article);
    // The box stands on the floor whatever the height of the bed it belongs to.
    const KessaBox onFloor{GetDim(), {0.0, 0.0, -GetP1w().z}, {}};
    GeometryRecord{.box = onFloor, .graphicName = "ROLLBETTKASTEN_" + FootTypeMode(this, footType)}.Make(
        this, CHILD_PART_11_0);
  }
  ChildRun(0);
}
