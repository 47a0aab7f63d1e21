#include "lines/murven/MurvenBettVorzug.h"

#include <string>
#include <utility>

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kRunMethod[] = "C_KESSA_MURVEN_BETT::Run";
constexpr long kDissolveLine = 519;
constexpr char kCombinationHeader[] = "### VORZUGSKOMBINATION, BESTEHEND AUS: ###";

// The combination's complete article number; "" when it is invalid or the GUID names no object of the scene.
std::string CheckedCombinationArticle(CPO_QX* combination) {
  return combination != nullptr ? GetKessaUtil()->CheckIfVZValidAndReturnArtnr(combination) : std::string();
}

// The bed takes a combination finish for each of its own finishes it carries as a key.
void TakeCombinationFinishes(CPO_QX* bed, const MurvenBettRun& run) {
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

// The first run that finds the combination invalid only flags it; the next one in a row dissolves it.
void GraceOrDissolve(CPO_QX* bed) {
  if (bed->GetLongLocal(ATTR_PREFERRED_COMBINATION_FLAG, 0) == 0) {
    bed->AddLong(ATTR_PREFERRED_COMBINATION_FLAG, 1, true);
    return;
  }
  bed->DelLong(ATTR_PREFERRED_COMBINATION_FLAG);
  JtTools::VzDelete(bed, kRunMethod, kDissolveLine, false, false);
}

}  // namespace

void ApplyMurvenBettVorzug(CPO_QX* bed, const MurvenBettRun& run) {
  bed->AddKey(KEY_4002021);
  const std::string guid = bed->GetStringGlobal(ATTR_LINKED_GUID, "", 0);
  if (guid.empty()) return;
  CQxMc* mc = GetQxMc();
  CPO_QX* combination = mc != nullptr ? mc->SearchLObyGuid(guid, -1) : nullptr;
  const std::string article = CheckedCombinationArticle(combination);
  if (!article.empty()) {
    combination->AddString(ATTR_COMPLETE_ARTICLE_NO, article, true);
    JtTools::ErpPellikPutAdditonalArticleText(combination, kCombinationHeader, nullptr);
    bed->DelLong(ATTR_PREFERRED_COMBINATION_FLAG);
  }
  TakeCombinationFinishes(bed, run);
  if (article.empty()) GraceOrDissolve(bed);

  const std::string headboard =
      InfoConstantS(bed, "VZ_KOPFTEIL_AUSFUEHRUNG_FEST", bed->GetStringGlobal(ATTR_PREFERRED_COMBINATION_ID, "", 0));
  if (!headboard.empty() && run.finishes.polster.key > 0) {
    bed->AddString(run.finishes.polster.key, headboard, true);
  }
}
