/*
 * Applies a MURVEN bed's preferred combination. A found named combination gets the article number
 * and header text, the bed takes the combination finishes, and a fixed headboard finish replaces
 * the upholstery finish.
 */
#include "lines/murven/MurvenBettVorzug.h"

#include <string>
#include <utility>

#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaBeimoebelBett.h"
#include "kessa_keys.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kRunMethod[] = "C_KESSA_MURVEN_BETT::Run";
constexpr long kDissolveLine = 519;
constexpr char kCombinationHeader[] = "### VORZUGSKOMBINATION, BESTEHEND AUS: ###";

// The bed takes a combination finish for each of its own finishes it carries as a key.
void TakeCombinationFinishes(CPO_QX* bed, const MurvenBettRun& run) {
  // VZ_KORPUS goes to korpus, VZ_FRONT to absetzung, VZ_GRIFF to fuss; a bed key it lacks is
  // skipped.
  const ActiveFinish korpus = ActiveFinishLookup(bed, "VZ_KORPUS");
  const ActiveFinish front = ActiveFinishLookup(bed, "VZ_FRONT");
  const ActiveFinish griff = ActiveFinishLookup(bed, "VZ_GRIFF");
  const std::pair<long, long> transfers[] = {
      {run.finishes.korpus.key, korpus.key},
      {run.finishes.absetzung.key, front.key},
      {run.finishes.fuss.key, griff.key},
  };
  for (const auto& [bedKey, combinationKey] : transfers) {
    if (bed->IfIsKey(bedKey)) bed->AddString(bedKey, bed->GetStringGlobal(combinationKey, "", 0), true);
  }
}

}  // namespace

void ApplyMurvenBettVorzug(CPO_QX* bed, const MurvenBettRun& run) {
  // The key stays even when no named combination is found.
  bed->AddKey(KEY_4002021);
  const KessaBettVorzug vorzug = FindBettVorzugskombination(bed);
  if (!vorzug.named) return;
  if (!vorzug.article.empty()) {
    vorzug.combination->AddString(ATTR_COMPLETE_ARTICLE_NO, vorzug.article, true);
    JtTools::ErpPellikPutAdditonalArticleText(vorzug.combination, kCombinationHeader, nullptr);
    bed->DelLong(ATTR_PREFERRED_COMBINATION_FLAG);
  }
  TakeCombinationFinishes(bed, run);
  // Without an article the combination is flagged or dissolved, after the finishes are taken.
  if (vorzug.article.empty()) FlagOrDissolveBettVorzug(bed, {kRunMethod, kDissolveLine});

  const std::string headboard =
      InfoConstantS(bed, "VZ_KOPFTEIL_AUSFUEHRUNG_FEST", bed->GetStringGlobal(ATTR_PREFERRED_COMBINATION_ID, "", 0));
  // The headboard is looked up by combination id and written only when non-empty and the
  // upholstery row is active.
  if (!headboard.empty() && run.finishes.polster.key > 0) {
    bed->AddString(run.finishes.polster.key, headboard, true);
  }
}
