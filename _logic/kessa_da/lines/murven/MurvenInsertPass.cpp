/*
 * Builds a MURVEN insert: cuboid polygons, a body and one order position whose article number
 * joins a model number and an article number chosen by the model tag. Finish keys count only when
 * the insert carries them. The insert's children run last, after the position.
 */
#include "lines/murven/MurvenInsertPass.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr long kInsertCubeVariable = 554;
constexpr long kFabricBoxVariable = 555;

// The insert's finish key of a finish variable; 0 when the insert does not carry it.
long CarriedFinishKey(CPO_QX* insert, long variable) {
  // IfIsKey filters out keys the insert lacks, so 0 means the variable has no key on it.
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(insert, variable, false, false);
  return insert->IfIsKey(key) ? key : 0;
}

std::string BaseElementModel(const CPO_QX* insert) {
  return insert->F_GS(FN_KESSA_MODNR_GRUNDELEMENT_S, "", 0, false, false);
}

std::string ModelByInsertKind(CPO_QX* insert) {
  std::string model;
  const long cube = CarriedFinishKey(insert, kInsertCubeVariable);
  const long box = CarriedFinishKey(insert, kFabricBoxVariable);
  // When both keys are carried, both are queried, and the fabric box hit overwrites the cube hit;
  // an empty result falls back to the base element model.
  if (cube != 0) model = LineModelQuery(insert, true, insert->GetStringGlobal(cube, "", 0), "EINSTECKWUERFEL");
  if (box != 0) model = LineModelQuery(insert, true, insert->GetStringGlobal(box, "", 0), "STOFFBOX");
  return model.empty() ? BaseElementModel(insert) : model;
}

}  // namespace

void RunMurvenInsert(CPO_QX* insert, const MurvenInsertKind& kind) {
  const QxPoint size = insert->GetDim();
  CJtPolygonHelper::PPQuader11(insert, kind.polygonKey, POLY_ALL_FACES, false, POLY_KIND_50010, 0);
  CJtPolygonHelper::PPQuader12(insert, 0.0, 0.0, 0.0, size.x, size.y, size.z, 1, false);
  const std::string name = insert->GetStringGlobal(ATTR_GRAPHIC_NAME, "", 0);
  std::string article = insert->GetStringGlobal(ATTR_GRAPHIC_NAME_1001, "", 0);
  const GeometryRecord body{.box = KessaBox{size, {}, {}}, .graphicName = name};
  // Without a body neither the position is made nor ChildRun called.
  if (body.Make(insert, CHILD_BODY) == nullptr) return;

  const std::string modelTag = SearchTypeTag(insert, KessaQueryKind::kModelNumber);
  std::string model;
  CQXBasicTools::SetPropertyKeysViaAusfBit(insert, name, false, false);
  if (modelTag == "DUVA") {
    // Each carried variable overwrites the article, so the last carried one in the list decides.
    for (const long variable : kind.finishVariables) {
      if (const long key = CarriedFinishKey(insert, variable); key != 0) {
        article = LineArticleQuery(insert, true, name, insert->GetStringGlobal(key, "", 0));
      }
    }
    model = BaseElementModel(insert);
  }
  // Under any other tag or kind the model stays as set above, empty unless the tag was "DUVA".
  if (kind.queriesModelUnderK3W2 && modelTag == "K3W2") model = ModelByInsertKind(insert);

  const ArticlePositionRecord position{
      .box = KessaBox{size, {}, {}}, .article = model + "." + article, .quantity = 1, .kind = 0, .size = size};
  if (CPO_QX* made = position.Make(insert, CHILD_POS_102); made != nullptr) {
    // The position gets the same property keys as the insert, from the graphic name.
    CQXBasicTools::SetPropertyKeysViaAusfBit(made, name, false, false);
  }
  insert->ChildRun(0);
}
