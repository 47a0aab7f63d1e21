/*
 * Clothes rail: after the base run, the topmost-object search and the contact box, it builds a
 * body and one order line, both named by the assembly value INFO_4001070. It does this only when
 * both a choice and that value exist. The child run happens either way.
 */
#include "objects/fittings/C_KESSA_SCH_EIGENSCH_KLEIDERSTANGE.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

C_KESSA_SCH_EIGENSCH_KLEIDERSTANGE::C_KESSA_SCH_EIGENSCH_KLEIDERSTANGE() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_KLEIDERSTANGE;
  SetTypeText("C_KESSA_SCH_EIGENSCH_KLEIDERSTANGE");
  AddKey(TYPEID_SCH_EIGENSCH_KLEIDERSTANGE);
}

void C_KESSA_SCH_EIGENSCH_KLEIDERSTANGE::Run() {
  C_KESSA_JT::Run();
  JtTools::SearchHighestPo(this, 1, 0, 0, false);
  LayKessaContactBox(this);
  const std::string choice = KessaChoice(*this);
  const std::string article = GetQxInfoCenter()->BgApDataTableGetInfoValue(this, INFO_4001070, std::string(), 0);
  // If either string is empty, nothing is built and no label is touched.
  if (!choice.empty() && !article.empty()) {
    MakeKessaOptionBody(this, CHILD_PART_20_11, article);
    MakeKessaOptionPosition(this, CHILD_POS_102, article, 1);
  }
  ChildRun(0);
}
