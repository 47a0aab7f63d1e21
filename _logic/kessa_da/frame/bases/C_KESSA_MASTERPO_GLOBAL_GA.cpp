#include "frame/bases/C_KESSA_MASTERPO_GLOBAL_GA.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaManufacturer.h"
#include "frame/steps/KessaCftOffsets.h"
#include "kessa_keys.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 14, .handlerLine = 46, .method = "C_KESSA_MASTERPO_GLOBAL_GA::Run"};

}  // namespace

C_KESSA_MASTERPO_GLOBAL_GA::C_KESSA_MASTERPO_GLOBAL_GA() {
  SetDachschraegenVerwalten(true);
  StampKessaManufacturer(*this);
}

void C_KESSA_MASTERPO_GLOBAL_GA::CftOffsetsSetzen() {
  // Uses the saved hinge-side attribute instead of ATTR_HINGE_SIDE, with retryZeroByProgramTable
  // false.
  SetKessaCftOffsets(this, {.hingeSideAttribute = ATTR_HINGE_SIDE_SAVED, .retryZeroByProgramTable = false});
}

void C_KESSA_MASTERPO_GLOBAL_GA::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    if (const std::string division = InfoConstantS(this, "PRODUKTSPARTE"); !division.empty()) {
      F_SS(CTP_KESSA_PRODUKTSPARTE_ID_S, division);
    }
    KessaUtil* util = GetKessaUtil();
    util->FeaturesFuerDieFrontsteuerung(this);
    CftOffsetsSetzen();
    CPO_GA_MASTERPO::Run();
    CQXBasicTools::CheckNeighboursAndWriteToTable(this, false, false);
    util->SonderanfertigungenAufpreiseGlobal(this);
    util->AufpreisDaempferArtikel(this);
    util->GlobaltypenSondersituationenCFT(this);
    util->AnbauPlatzierungGlobalGA(this);
    util->VzKomplettArtikelnrErmittlung(this);
  });
}
