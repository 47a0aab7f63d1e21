/*
 * Shared start and finish of the PAVISK niche and shelf, called in that order after the master
 * evaluation, with the caller's own work between them.
 */
#include "lines/pavisk/PaviskSonstiges.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/CQXBasicTools.h"

PaviskSonstigesStart StartPaviskSonstiges(CPO_QX* object, const std::string& finishProperty) {
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(object);
  CQXBasicTools::SetPropertyKeysViaAusfBit(object, object->GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
  const std::string finish = ActiveFinishLookup(object, finishProperty).value;
  PaviskSonstigesStart start;
  start.bodyName = BeimoebelGraphicName(*object, object->GetStringLocal(ATTR_ARTICLE_NO, ""));
  object->FeatureDelFeature(FN_KESSA_BETTGRAFIK_SUFFIX_S);
  GeometryRecord{.box = KessaBox{object->GetDim(), {}, {}}, .graphicName = start.bodyName}.Make(object, CHILD_BODY);
  // Only the article search type "MELTRAVON" queries the model; any other type leaves the model
  // empty, which makes the finish set the marker.
  start.searchesTables = SearchTypeTag(object, KessaQueryKind::kArticleNumber) == "MELTRAVON";
  if (start.searchesTables) start.model = LineModelQuery(object, true, "BEIMOEBEL_SONSTIGES", finish);
  return start;
}

void FinishPaviskSonstiges(CPO_QX* object, const std::string& model, const std::string& article) {
  // A missing model makes the marker; only when the host gives no marker does the run stop before
  // the article number and the children's run.
  if (model.empty() && MarkerRecord{.box = KessaBox{object->GetDim(), {}, {}}, .code = "9"}.Make(
                           object, CHILD_MARKER_1272_125) == nullptr) {
    return;
  }
  WriteLineCompleteArticleNumber(object, model, article);
  object->ChildRun(0);
}
