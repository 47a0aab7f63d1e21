/*
 * Runs a GRELIND base-and-attachment wardrobe as a row element. The shared master pass comes
 * first, then the neighbour table, side reading, row shift and neighbour search, the hinge change
 * and article search, and finally the labels, surcharges, checks and custom-make bits. The height
 * position is set to zero before the frame opens. The shared master pass has its own frame, so its
 * errors are reported there and this pass goes on.
 */
#include "frame/bases/C_KESSA_MASTERPO_GRELIND_GA.h"

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaGaElement.h"
#include "frame/bases/KessaManufacturer.h"
#include "frame/steps/KessaAbstandZurWand.h"
#include "frame/steps/KessaAnschlagwechsel.h"
#include "frame/steps/KessaArtikelfindung.h"
#include "frame/steps/KessaGaEvaluation.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 23, .handlerLine = 175, .method = "C_KESSA_MASTERPO_GRELIND_GA::Run"};

// Every one of the fourteen shortening options.
constexpr long kAllShorteningOptions = 16383;

}  // namespace

C_KESSA_MASTERPO_GRELIND_GA::C_KESSA_MASTERPO_GRELIND_GA() {
  StampKessaManufacturer(*this);
  MarkKessaGaElement(*this);
}

void C_KESSA_MASTERPO_GRELIND_GA::Anschlagwechsel() {
  KessaAnschlagwechsel(*this, KessaAnschlagwechselForm::kShared);
}

void C_KESSA_MASTERPO_GRELIND_GA::Artikelfindung() {
  KessaArtikelfindungGrelind(*this);
}

void C_KESSA_MASTERPO_GRELIND_GA::Run() {
  SetPosZ(0.0);
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    CQxInfoCenter* info = GetQxInfoCenter();
    C_KESSA_MASTERPO::Run();
    info->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    GaWriteNeighbourTable(*this);
    // The construction type is taken before the sides are read and is reused for the side label
    // after the article search.
    const std::string construction = GaTakeConstructionType(*this);
    const GaSides sides = GaReadSides(*this);
    const std::string system =
        info->CtpTableGetInfoValue(this, CTP_KESSA_ANBAUVERHALTEN_TYP_S, std::string(), "SYSTEM", "", true);
    GaShiftBySides(*this, sides);
    GaFindRowNeighbours(*this, sides, TYPEID_GRELIND_GA_DREHTUERSCHRANK);
    Anschlagwechsel();
    Artikelfindung();
    GaWriteSideLabel(*this, construction, GaLabelStyle::kCapitalised, system);
    GetKessaUtil()->SetAnbausituationInfos(this, sides.outer, sides.outer);
    GetKessaUtil()->SetSockelkuerzung(this);
    GetKessaUtil()->SetMurvenKuerzungsaufpreise(this);
    KessaPruefeAbstandZurWand(*this, KessaWandtestForm::kSchrank);
    // Without allowed custom makes in the table, the article's shortening options; without those, every option.
    long bitcode = info->CtpTableGetInfoValue(this, CTP_QX_SONDERANFERTIGUNG_ERLAUBT_BITCODE_L, 0L, "", "", false);
    // Example: when both lookups give 0, the bit code becomes 16383, which allows every option.
    if (bitcode == 0) {
      bitcode = info->CtpTableGetInfoValue(this, CTP_KESSA_INFOKONSTANTE_L, 0L, "KUERZUNGSOPTIONEN_BIT",
                                           GetStringGlobal(ATTR_ARTICLE_NO, "", 0), true);
    }
    if (bitcode == 0) bitcode = kAllShorteningOptions;
    AddLong(ATTR_CUSTOM_MAKE_BITCODE, bitcode, true);
    GaCheckDoubleDoorUnderSlope(*this, TYPEID_JT_GRELIND_DREHTUER, true);
  });
}
