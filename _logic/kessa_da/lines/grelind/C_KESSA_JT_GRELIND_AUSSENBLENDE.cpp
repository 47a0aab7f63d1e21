/*
 * Evaluates the GRELIND outer fascia: after the shared front start it reads its component source,
 * search tags and carcass finish and builds the geometry. It books a position only when the "31TD"
 * tags yield both a model and an article.
 */
#include "lines/grelind/C_KESSA_JT_GRELIND_AUSSENBLENDE.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindFrontSteps.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/jt/CQXBasicTools.h"

C_KESSA_JT_GRELIND_AUSSENBLENDE::C_KESSA_JT_GRELIND_AUSSENBLENDE() {
  m_lTypeId = TYPEID_JT_GRELIND_AUSSENBLENDE;
  SetTypeText("C_KESSA_JT_GRELIND_AUSSENBLENDE");
  AddKey(TYPEID_JT_GRELIND_AUSSENBLENDE);
}

void C_KESSA_JT_GRELIND_AUSSENBLENDE::Run() {
  StartGrelindFront(*this);
  const KessaComponentSource source = ReadKessaComponentSource(*this);
  const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
  const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
  const std::string carcass = ActiveFinishLookup(this, "KORPUS").value;
  MakeGrelindFrontGeometry(*this);
  FeatureDelFeature(FN_KESSA_FRONT_MIT_GRIFF_L);

  std::string model;
  // The carcass finish fills both finish slots of the query, and the handle is fixed to carcass
  // colour. Other model tags leave the model empty, so no position is made.
  if (modelTag == "31TD") model = KessaQuery(this, "-q-modellnr", carcass, carcass, "griff_korpus");
  std::string article;
  if (articleTag == "31TD") article = KessaProgramTableArticle(*this, source, "");
  if (!article.empty()) CQXBasicTools::SetPropertyKeysViaAusfBit(this, article, false, false);
  if (!article.empty() && !model.empty()) {
    MakeGrelindFrontPosition(*this, model, article, {.zeroSize = false, .kind = false});
  }
  ChildRun(0);
}
