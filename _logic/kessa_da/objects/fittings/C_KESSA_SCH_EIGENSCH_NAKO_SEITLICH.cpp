/*
 * Builds the lateral add-on: after the base run it lays a contact box and a full-size body. It
 * takes the model number from the finishes of properties 511 and 513 and shows both side bodies of
 * part 4001190. It then orders model.part as one position and places a print label. Nothing here
 * reads the user's choice, so every Run rebuilds the same children.
 */
#include "objects/fittings/C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH::C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_NAKO_SEITLICH;
  SetTypeText("C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH");
  AddKey(TYPEID_SCH_EIGENSCH_NAKO_SEITLICH);
}

void C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH::Run() {
  C_KESSA_JT::Run();
  JtTools::SearchHighestPo(this, 1, 0, 0, false);
  LayKessaContactBox(this);
  CJtPolygonHelper::PPQuader12(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), 1, true);
  const std::string first = AddKessaFinish(this, AUSF_PROP_511).text;
  const std::string second = AddKessaFinish(this, AUSF_PROP_513).text;
  // Both finish texts go to the query even when empty; the query alone decides the model number.
  const std::string model =
      GetQxInfoCenter()->QueryTableGetInfoValue(this, "-q-modellnr", false, true, 0, first, second);
  const std::string part = GetStringGlobal(ATTR_STRING_4001190, "", 0);
  MakeKessaOptionBody(this, CHILD_PART_20_11, part + "_L");
  MakeKessaOptionBody(this, CHILD_PART_20_12, part + "_R");
  const std::string article = model + "." + part;
  CPO_QX* line = ArticlePositionRecord{.box = KessaBox{GetDim(), {}, {}},
                                       .article = article,
                                       .quantity = 1,
                                       .kind = 0,
                                       .size = QxPoint{0.0, 0.0, 0.0}}
                     .Make(this, CHILD_POS_102);
  // Make can return null when no position is made; the key 4002021 is then not set.
  if (line != nullptr) line->AddKey(KEY_4002021);
  // The label is shifted by 100 in x and -200 in z from the object.
  SetKessaPrintLabel(this, article, KessaLabelOffset{.dx = 100.0, .dz = -200.0});
  // Children run last, after the position and label exist.
  ChildRun(0);
}

long C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
