#include "frame/bases/C_KESSA_MASTERPO_GLOBAL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaManufacturer.h"
#include "frame/steps/KessaCftOffsets.h"
#include "kessa_keys.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 13, .handlerLine = 51, .method = "C_KESSA_MASTERPO_GLOBAL::Run"};

}  // namespace

C_KESSA_MASTERPO_GLOBAL::C_KESSA_MASTERPO_GLOBAL() {
  StampKessaManufacturer(*this);
}

void C_KESSA_MASTERPO_GLOBAL::CftOffsetsSetzen() {
  // Reads the hinge side from ATTR_HINGE_SIDE and passes retryZeroByProgramTable as false, unlike
  // C_KESSA_MASTERPO.
  SetKessaCftOffsets(this, {.hingeSideAttribute = ATTR_HINGE_SIDE, .retryZeroByProgramTable = false});
}

void C_KESSA_MASTERPO_GLOBAL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    if (const std::string division = InfoConstantS(this, "PRODUKTSPARTE"); !division.empty()) {
      F_SS(CTP_KESSA_PRODUKTSPARTE_ID_S, division);
    }
    CftOffsetsSetzen();
    KessaUtil* util = GetKessaUtil();
    util->FeaturesFuerDieFrontsteuerung(this);
    CPO_MASTERPO::Run();
    GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    CQXBasicTools::CheckNeighboursAndWriteToTable(this, false, false);
    util->SonderanfertigungenAufpreiseGlobal(this);
    util->AufpreisDaempferArtikel(this);
    util->GlobaltypenSondersituationenCFT(this);
    util->ZubehoerpaketUebertragung(this);
    util->VzKomplettArtikelnrErmittlung(this);
  });
}
