/*
 * Both tags come from the line pass under sub-row "BETT": the article tag by the article-number
 * kind and the model tag by the model-number kind.
 */
#include "lines/pavisk/PaviskBettSuche.h"

#include "frame/steps/KessaLinePass.h"

namespace {

constexpr char kBedSubRow[] = "BETT";

}  // namespace

PaviskBedSearchTypes ReadPaviskBedSearchTypes(const CPO_QX* object) {
  return {
      .article = LineSearchTag(object, KessaQueryKind::kArticleNumber, kBedSubRow),
      .model = LineSearchTag(object, KessaQueryKind::kModelNumber, kBedSubRow),
  };
}
