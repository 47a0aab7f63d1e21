/*
 * Runs the global master inside the error frame. Before the host's master evaluation it stores the
 * product division, sets the CFT offsets from the current hinge side and prepares the
 * front-control features. After it, it writes the article-table values and the neighbour table,
 * then the surcharges, the global-type cases, the accessory package and the preferred-combination
 * number.
 */
#include "frame/C_KESSA_MASTERPO_GLOBAL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaCftOffsets.h"
#include "frame/KessaErrorFrame.h"
#include "frame/KessaManufacturer.h"
#include "kessa_keys.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/tables/CQxInfoCenter.h"

C_KESSA_MASTERPO_GLOBAL::C_KESSA_MASTERPO_GLOBAL() {
  StampKessaManufacturer(*this);
}

void C_KESSA_MASTERPO_GLOBAL::CftOffsetsSetzen() {
  SetKessaCftOffsets(this, {.hingeSideAttribute = ATTR_HINGE_SIDE, .retryZeroByProgramTable = false});
}

void C_KESSA_MASTERPO_GLOBAL::Run() {
  KessaErrorFrame frame(13, 51, "C_KESSA_MASTERPO_GLOBAL::Run");
  frame.Guard([this] {
    // An empty division constant leaves the division feature as it was.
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
