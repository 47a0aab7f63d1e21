/*
 * Evaluates cabinet-system wardrobes on the floor inside the error frame, through the shared
 * base-and-attachment steps in a fixed order. It reads the custom make, construction type and
 * sides, shifts by the sides and finds row neighbours, then changes the hinge and determines the
 * article. Last come the side label, add-on situation, plinth shortening, roof height, roof bevel
 * and wall distance.
 */
#include "frame/C_KESSA_MASTERPO_SCHRANK.h"

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaAbstandZurWand.h"
#include "frame/KessaAnschlagwechsel.h"
#include "frame/KessaArtikelfindung.h"
#include "frame/KessaDachhoehe.h"
#include "frame/KessaErrorFrame.h"
#include "frame/KessaGaElement.h"
#include "frame/KessaGaEvaluation.h"
#include "frame/KessaManufacturer.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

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
  KessaErrorFrame frame(30, 337, "C_KESSA_MASTERPO_SCHRANK::Run");
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    // The custom make and the sides are read once, before the shift, and reused by the roof check
    // and the bevel.
    const GaCustomMake custom = GaReadCustomMake(*this);
    const std::string construction = GaTakeConstructionType(*this);
    const GaSides sides = GaReadSides(*this);
    GaShiftBySides(*this, sides);
    GaFindRowNeighbours(*this, sides, TYPEID_SCHRANK);
    // The shared form skips the hinge change while the object is in the host's drop-in buffer.
    Anschlagwechsel();
    Artikelfindung();
    GaWriteSideLabel(*this, construction, GaLabelStyle::kLowerCase);
    GetKessaUtil()->SetAnbausituationInfos(this, sides.outer, sides.outer);
    GetKessaUtil()->SetSockelkuerzung(this);
    pruefeDachhoehe(GaMeetsRoof(*this, sides, custom), kGaRoofAngleLimit, true);
    GaRoofBevelAndCustomMake(*this, custom, {"C_KESSA_MASTERPO_SCHRANK::Run", 251, true});
    PruefeAbstandZurWand();
  });
}
