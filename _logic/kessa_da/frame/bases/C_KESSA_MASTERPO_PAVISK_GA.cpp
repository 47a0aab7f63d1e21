/*
 * Implements the PAVISK base-and-attachment master base. Its Run keeps the MURVEN order but writes
 * no neighbour table and runs no article search or roof step. It uses the PAVISK variant of the
 * attachment information. The wall check is called directly with the cabinet form rather than
 * through a member.
 */
#include "frame/bases/C_KESSA_MASTERPO_PAVISK_GA.h"

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaGaElement.h"
#include "frame/bases/KessaManufacturer.h"
#include "frame/steps/KessaAbstandZurWand.h"
#include "frame/steps/KessaAnschlagwechsel.h"
#include "frame/steps/KessaGaEvaluation.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 23, .handlerLine = 98, .method = "C_KESSA_MASTERPO_PAVISK_GA::Run"};

}  // namespace

C_KESSA_MASTERPO_PAVISK_GA::C_KESSA_MASTERPO_PAVISK_GA() {
  StampKessaManufacturer(*this);
  MarkKessaGaElement(*this);
}

void C_KESSA_MASTERPO_PAVISK_GA::Anschlagwechsel() {
  KessaAnschlagwechsel(*this, KessaAnschlagwechselForm::kShared);
}

void C_KESSA_MASTERPO_PAVISK_GA::Run() {
  SetPosZ(0.0);
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    const std::string construction = GaTakeConstructionType(*this);
    const GaSides sides = GaReadSides(*this);
    GaShiftBySides(*this, sides);
    // Neighbours count only when they carry the PAVISK attachment type id.
    GaFindRowNeighbours(*this, sides, TYPEID_PAVISK_GA_ANBAUSCHRANK);
    Anschlagwechsel();
    GaWriteSideLabel(*this, construction, GaLabelStyle::kLowerCase);
    // The outer-side thickness is passed for both sides.
    GetKessaUtil()->SetAnbausituationInfosPavisk(this, sides.outer, sides.outer);
    GetKessaUtil()->SetSockelkuerzung(this);
    GetKessaUtil()->SetMurvenKuerzungsaufpreise(this);
    // The kSchrank form takes the wall finding as it is, with no line test toward the right.
    KessaPruefeAbstandZurWand(*this, KessaWandtestForm::kSchrank);
  });
}
