/*
 * Implements the MURVEN base-and-attachment master base. The constructor puts the manufacturer and
 * element marks on a new object, and three step members pass the MURVEN form to the shared step
 * helpers. Run calls every step in a fixed order inside one error frame. The side thicknesses are
 * read once and used for the shift, the row-neighbour search and the attachment information.
 */
#include "frame/bases/C_KESSA_MASTERPO_MURVEN_GA.h"

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaGaElement.h"
#include "frame/bases/KessaManufacturer.h"
#include "frame/steps/KessaAbstandZurWand.h"
#include "frame/steps/KessaAnschlagwechsel.h"
#include "frame/steps/KessaArtikelfindung.h"
#include "frame/steps/KessaGaEvaluation.h"
#include "kessa_keys.h"
#include "qx/jt/JtRoofTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 23, .handlerLine = 136, .method = "C_KESSA_MASTERPO_MURVEN_GA::Run"};

}  // namespace

C_KESSA_MASTERPO_MURVEN_GA::C_KESSA_MASTERPO_MURVEN_GA() {
  StampKessaManufacturer(*this);
  MarkKessaGaElement(*this);
}

void C_KESSA_MASTERPO_MURVEN_GA::Anschlagwechsel() {
  KessaAnschlagwechsel(*this, KessaAnschlagwechselForm::kMurven);
}

void C_KESSA_MASTERPO_MURVEN_GA::Artikelfindung() {
  KessaArtikelfindungMurven(*this);
}

void C_KESSA_MASTERPO_MURVEN_GA::PruefeAbstandZurWand() {
  KessaPruefeAbstandZurWand(*this, KessaWandtestForm::kMurven);
}

void C_KESSA_MASTERPO_MURVEN_GA::Run() {
  // Set before the frame is built, so the element stands on the floor even when the guarded
  // evaluation fails.
  SetPosZ(0.0);
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    GaWriteNeighbourTable(*this);
    // Taken before the shift and the neighbour search, and used later only for the side label.
    const std::string construction = GaTakeConstructionType(*this);
    const GaSides sides = GaReadSides(*this);
    GaShiftBySides(*this, sides);
    // Neighbours count only when they carry the MURVEN revolving-door wardrobe type id.
    GaFindRowNeighbours(*this, sides, TYPEID_MURVEN_GA_DREHTUERSCHRANK);
    Anschlagwechsel();
    Artikelfindung();
    GaWriteSideLabel(*this, construction, GaLabelStyle::kLowerCase);
    // The outer-side thickness is passed for both sides.
    GetKessaUtil()->SetAnbausituationInfos(this, sides.outer, sides.outer);
    GetKessaUtil()->SetSockelkuerzung(this);
    GetKessaUtil()->SetMurvenKuerzungsaufpreise(this);
    // Zero offsets, an empty name and -1 are passed as given.
    JtRoofTools::SetRoofDistancePerpendicularToSideAndBack(this, 0.0, 0.0, "", -1, false);
    PruefeAbstandZurWand();
    // Only fronts of the TYPEID_SCH_FRONT_DT type are considered, and the trailing flag is off.
    GaCheckDoubleDoorUnderSlope(*this, TYPEID_SCH_FRONT_DT, false);
  });
}
