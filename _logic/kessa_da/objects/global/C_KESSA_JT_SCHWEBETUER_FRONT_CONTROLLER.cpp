/*
 * Evaluates a sliding-door front: it reads the body name, runs the base evaluation, adds a pick
 * level, validates the local features and draws the body. When the program evaluates fronts
 * separately, the article comes from the program table and is priced on a line at the topmost
 * object's origin. That article's property keys always go onto the front, and onto the line as
 * well unless the program uses the LO filter logic.
 */
#include "objects/global/C_KESSA_JT_SCHWEBETUER_FRONT_CONTROLLER.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/CQxDaTools.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"

C_KESSA_JT_SCHWEBETUER_FRONT_CONTROLLER::C_KESSA_JT_SCHWEBETUER_FRONT_CONTROLLER() {
  m_lTypeId = TYPEID_JT_SCHWEBETUER_FRONT_CONTROLLER;
  SetTypeText("C_KESSA_JT_SCHWEBETUER_FRONT_CONTROLLER");
  AddKey(TYPEID_JT_SCHWEBETUER_FRONT_CONTROLLER);
}

// Only a program that evaluates its fronts separately prices the front here; its front-control features are set
// then also when the table has no article for the front.
void C_KESSA_JT_SCHWEBETUER_FRONT_CONTROLLER::Run() {
  // The name is read before C_KESSA_JT::Run, so the body is drawn with the name stored before the
  // base evaluation.
  const std::string bodyName = GetStringLocal(ATTR_STRING_14099, "");
  C_KESSA_JT::Run();
  CQxDaTools::AddPickLevel(this, 1);
  MerkmalInfo::CQxMerkmalContainerRegistry::ValidateLocalMerkmale(this, true);
  const KessaComponentSource source = ReadKessaComponentSource(*this);
  MakeKessaComponentBody(this, bodyName);
  const std::string search = KessaComponentSearchParameter(this);

  std::string article;
  if (InfoConstantL(this, "FRONTAUSWERTUNG_SEPARAT") != 0) {
    article = KessaProgramTableArticle(*this, source, search);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, article, false, false);
    GetKessaUtil()->FeaturesFuerDieFrontsteuerung(this);
  }
  // The article stays empty when separate evaluation is off or the table has no match, and then no
  // line is made.
  if (!article.empty()) {
    const KessaComponentLine line{.id = CHILD_POS_2024123,
                                  .article = GetKessaUtil()->GetKomplettArtikelNrByKeys(this, article, ""),
                                  .pos = KessaTopmostOrigin(this),
                                  .category = article};
    CPO_QX* position = line.Make(this);
    const long filterLogic = GetQxInfoCenter()->ProgInfoGetInfoValue(source.manufacturer, source.program,
                                                                     PROPERTY_USE_LO_FILTER_LOGIC_L, 0L, true);
    // Any nonzero filter logic keeps the article's keys off the line, but they still go onto the
    // front below.
    if (position != nullptr && filterLogic == 0) {
      CQXBasicTools::SetPropertyKeysViaAusfBit(position, article, false, false);
    }
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, article, false, false);
  }
  ChildRun(0);
}
