/*
 * Runs the foot of an add-on piece. After the base run and the pick cuboid, it draws the foot
 * graphic named by the foot finish and the width suffix. Then, only when the article search type
 * is "MELTRAVON", it looks up model and article and orders the two joined. The children run last,
 * whatever was found.
 */
#include "lines/pavisk/C_KESSA_JT_PAVISK_BEIMOEBEL_FUSS.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskParts.h"
#include "qx/jt/CQXBasicTools.h"

C_KESSA_JT_PAVISK_BEIMOEBEL_FUSS::C_KESSA_JT_PAVISK_BEIMOEBEL_FUSS() {
  m_lTypeId = TYPEID_JT_PAVISK_BEIMOEBEL_FUSS;
  SetTypeText("C_KESSA_JT_PAVISK_BEIMOEBEL_FUSS");
  AddKey(TYPEID_JT_PAVISK_BEIMOEBEL_FUSS);
}

void C_KESSA_JT_PAVISK_BEIMOEBEL_FUSS::Run() {
  C_KESSA_JT::Run();
  PaviskPickCuboid(this, TYPEID_JT_PAVISK_BEIMOEBEL_FUSS);
  // The search type is tested once here. Any other tag leaves model and article empty, so nothing
  // is ordered.
  const bool searchesTables = SearchTypeTag(this, KessaQueryKind::kArticleNumber) == "MELTRAVON";
  const std::string foot = ActiveFinishLookup(this, "BEIMOEBEL_FUSS").value;
  // GetDimX() is passed as both range arguments of the surcharge range lookup.
  const std::string widthSuffix = SurchargeRangeLookup(this, "BEIMOEBEL_FUSS", GetDimX(), GetDimX());
  // An empty foot finish draws nothing, even when a width suffix was found.
  if (!foot.empty()) {
    GeometryRecord{.box = KessaBox{GetDim(), {}, {}}, .graphicName = foot + "_" + widthSuffix}.Make(this,
                                                                                                    CHILD_PART_11_0);
  }

  std::string model;
  std::string article;
  if (searchesTables) {
    model = LineModelQuery(this, false, "BEIMOEBEL_FUSS", foot);
    article = PaviskProgramTableArticle(this, TYPEID_JT_PAVISK_BEIMOEBEL_FUSS, foot);
  }
  // Both numbers must be found. Property keys are set from the article before the line is ordered
  // as model, dot, article: model "M1" and article "A2" give "M1.A2".
  if (!model.empty() && !article.empty()) {
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, article, false, false);
    PaviskComponentArticleLine(this, model + "." + article);
  }
  ChildRun(0);
}
