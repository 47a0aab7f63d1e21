/*
 * Implements the cabinet-system wardrobe base. Four step members pass the shared or cabinet form
 * and the wardrobe roof message to the step helpers. Run chains these steps on the floor inside
 * one error frame. The allowed custom makes are read once and feed both the roof test and the
 * bevel and surcharge step. The side thicknesses are also read once and used for the shift, the
 * neighbour search, the attachment information and the roof test.
 */
#include "frame/bases/C_KESSA_MASTERPO_SCHRANK.h"

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaGaElement.h"
#include "frame/bases/KessaManufacturer.h"
#include "frame/steps/KessaAbstandZurWand.h"
#include "frame/steps/KessaAnschlagwechsel.h"
#include "frame/steps/KessaArtikelfindung.h"
#include "frame/steps/KessaDachhoehe.h"
#include "frame/steps/KessaGaEvaluation.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 30, .handlerLine = 337, .method = "C_KESSA_MASTERPO_SCHRANK::Run"};

}  // namespace

C_KESSA_MASTERPO_SCHRANK::C_KESSA_MASTERPO_SCHRANK() {
  StampKessaManufacturer(*this);
  MarkKessaGaElement(*this);
}

void C_KESSA_MASTERPO_SCHRANK::Anschlagwechsel() {
  KessaAnschlagwechsel(*this, KessaAnschlagwechselForm::kShared);
}

void C_KESSA_MASTERPO_SCHRANK::Artikelfindung() {
  KessaArtikelfindungSchrank(*this);
}

bool C_KESSA_MASTERPO_SCHRANK::pruefeDachhoehe(bool roofHit, double limit, bool showMarker) {
  return KessaPruefeDachhoehe(*this, roofHit, limit, showMarker, kKessaRoofMessageWardrobe);
}

void C_KESSA_MASTERPO_SCHRANK::PruefeAbstandZurWand() {
  KessaPruefeAbstandZurWand(*this, KessaWandtestForm::kSchrank);
}

void C_KESSA_MASTERPO_SCHRANK::Run() {
  SetPosZ(0.0);
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    // The same record is passed later to both the roof test and the surcharge step.
    const GaCustomMake custom = GaReadCustomMake(*this);
    const std::string construction = GaTakeConstructionType(*this);
    const GaSides sides = GaReadSides(*this);
    GaShiftBySides(*this, sides);
    // TYPEID_SCHRANK is also the only type the wall check's gap test accepts as a right neighbour.
    GaFindRowNeighbours(*this, sides, TYPEID_SCHRANK);
    Anschlagwechsel();
    Artikelfindung();
    GaWriteSideLabel(*this, construction, GaLabelStyle::kLowerCase);
    // The outer-side thickness is passed for both sides.
    GetKessaUtil()->SetAnbausituationInfos(this, sides.outer, sides.outer);
    GetKessaUtil()->SetSockelkuerzung(this);
    // Roof contact is computed from the sides and the custom makes; the returned marker result is
    // not used.
    pruefeDachhoehe(GaMeetsRoof(*this, sides, custom), kGaRoofAngleLimit, true);
    // The trailing true is where the TIRN base passes false.
    GaRoofBevelAndCustomMake(*this, custom, {"C_KESSA_MASTERPO_SCHRANK::Run", 251, true});
    PruefeAbstandZurWand();
  });
}
