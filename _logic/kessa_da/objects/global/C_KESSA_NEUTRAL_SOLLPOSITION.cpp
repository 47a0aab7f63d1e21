/*
 * Writes one target article line of order kind 10 for a line-neutral target position. Article,
 * quantity and size come from the assembly data, with the object's own dimensions as defaults. The
 * work runs inside an error frame, and SetLine records how far the run got.
 */
#include "objects/global/C_KESSA_NEUTRAL_SOLLPOSITION.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"

C_KESSA_NEUTRAL_SOLLPOSITION::C_KESSA_NEUTRAL_SOLLPOSITION() {
  m_lTypeId = TYPEID_NEUTRAL_SOLLPOSITION;
  SetTypeText("C_KESSA_NEUTRAL_SOLLPOSITION");
  AddKey(TYPEID_NEUTRAL_SOLLPOSITION);
}

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 19, .handlerLine = 78, .method = "C_KESSA_NEUTRAL_SOLLPOSITION::Run"};
constexpr long kAfterBase = 23;
constexpr long kAfterLine = 74;
constexpr long kTargetOrderKind = 10;

}  // namespace

// An article given directly is ordered without a model number ("." + article); otherwise the accessory table gives
// the article for the search type and the program's one accessory model number goes before it.
void C_KESSA_NEUTRAL_SOLLPOSITION::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_JT::Run();
    frame.SetLine(kAfterBase);
    const CQxInfoCenter* info = GetQxInfoCenter();
    std::string article = info->BgApDataTableGetInfoValue(this, FN_KESSA_SOLLPOSITION_ARTNR_S, std::string(), 0);
    std::string model;
    if (article.empty()) {
      const std::string searchType =
          info->BgApDataTableGetInfoValue(this, FN_KESSA_SOLLPOSITION_SUCHTYPE_S, std::string(), 0);
      // If the lookup returns nothing, the line is still written, with the model and a bare "." as
      // its article.
      article = SurchargeRangeLookup(this, searchType, GetDimX(), GetDimY(), "-ArtNr-Zubehoer");
      model = GetKessaUtil()->GetModnrNeutral(this, "ZUBEHOER");
    }
    // The quantity defaults to 1 when the assembly data give none.
    const long quantity = info->BgApDataTableGetInfoValue(this, FN_KESSA_SOLLPOSITION_ANZAHL_L, 1L, 0);
    // Each axis falls back on its own: with no DX entry and GetDimX() of 800, the x size is 800,
    // while DY and DZ may still come from the data.
    const QxPoint size{info->BgApDataTableGetInfoValue(this, FN_KESSA_SOLLPOSITION_DX_D, GetDimX(), 0),
                       info->BgApDataTableGetInfoValue(this, FN_KESSA_SOLLPOSITION_DY_D, GetDimY(), 0),
                       info->BgApDataTableGetInfoValue(this, FN_KESSA_SOLLPOSITION_Dz_D, GetDimZ(), 0)};
    // The box is built from the size alone, and its other two parts are value-initialised.
    const ArticlePositionRecord line{.box = KessaBox{size, {}, {}},
                                     .article = model + "." + article,
                                     .quantity = quantity,
                                     .kind = kTargetOrderKind,
                                     .size = size};
    // When no line is made, the run returns before the last progress mark and ChildRun, so the
    // children are not evaluated in this pass.
    if (line.Make(this, CHILD_POS_100_0) == nullptr) return;
    frame.SetLine(kAfterLine);
    ChildRun(0);
  });
}
