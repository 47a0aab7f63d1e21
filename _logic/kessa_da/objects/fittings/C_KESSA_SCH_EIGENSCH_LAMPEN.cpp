/*
 * Lamps of a cabinet. Each run copies the cabinet's type id and door-family keys onto the object
 * and lays the contact box. A chosen lamp is looked up in the accessory two-range table by choice
 * and size. The result is checked against the lighting-set rule, drawn with its body shifted along
 * x, and ordered as one line. A linked object's line then refers to its own GUID.
 */
#include "objects/fittings/C_KESSA_SCH_EIGENSCH_LAMPEN.h"

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "objects/fittings/KessaZubehoerModell.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// X offset of the lamp body from the object's origin.
constexpr double kBodyX = 25.0;

// The cabinet's type id and door-family keys, kept on the lamps from pass to pass.
void MarkWithMaster(CPO_QX* lamps, const CPO_QX& master) {
  lamps->AddKey(master.GetTypeId());
  for (long family : {KEY_DREHTUERSCHRANK_FAMILY, KEY_SCHWEBETUERSCHRANK_FAMILY}) {
    if (master.IfIsKey(family)) lamps->AddKey(family);
  }
}

// A linked lamps object's order line refers to the line itself; any other refers to nothing.
void LinkOwnGuid(const CPO_QX& lamps, CPO_QX* line) {
  // The old reference is cleared first, so an object that is no longer linked drops a GUID left
  // from an earlier pass.
  line->DelString(ATTR_REFERENCE_GUID);
  if (!lamps.GetStringGlobal(ATTR_LINKED_GUID, "", 0).empty()) {
    line->AddString(ATTR_REFERENCE_GUID, line->GetGUID(), true);
  }
}

}  // namespace

C_KESSA_SCH_EIGENSCH_LAMPEN::C_KESSA_SCH_EIGENSCH_LAMPEN() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_LAMPEN;
  SetTypeText("C_KESSA_SCH_EIGENSCH_LAMPEN");
  AddKey(TYPEID_SCH_EIGENSCH_LAMPEN);
}

void C_KESSA_SCH_EIGENSCH_LAMPEN::Run() {
  C_KESSA_JT::Run();
  CPO_QX* master = JtTools::SearchHighestPo(this, 1, 0, 0, false);
  if (master != nullptr) MarkWithMaster(this, *master);
  LayKessaContactBox(this);
  const std::string choice = KessaChoice(*this);
  std::string prefix = KessaAccessoryPrefix(*this, KessaOtherProgramModel::kProgramAccessory);
  if (choice.empty()) {
    RemoveKessaPrintLabel(this);
  } else {
    const std::string article =
        GetQxInfoCenter()->ZweiBereicheTableGetInfoValue(this, "-ArtNr-Zubehoer", choice, GetDimX(), GetDimY());
    // A choice such as "L1.x" is ordered as "L1.x" without the prefix. Clearing the prefix only
    // matters on the CHILD_POS_102 branch.
    if (choice.find('.') != std::string::npos) prefix.clear();
    // The set check receives the table article when one is found, else the raw choice.
    GetKessaUtil()->PruefeBeleuchtungSets(this, article.empty() ? choice : article);
    MakeKessaOptionBody(this, CHILD_PART_20_11, choice, {kBodyX, 0, 0});
    // A found article goes to CHILD_POS_102_2 under the neutral accessory model. A missing one
    // falls back to CHILD_POS_102 with prefix plus choice.
    CPO_QX* line = article.empty()
                       ? MakeKessaOptionPosition(this, CHILD_POS_102, prefix + choice, 1)
                       : MakeKessaOptionPosition(this, CHILD_POS_102_2,
                                                 GetKessaUtil()->GetModnrNeutral(this, "ZUBEHOER") + "." + article, 1);
    if (line != nullptr) LinkOwnGuid(*this, line);
    AddString(ATTR_PRINT_LABEL_TEXT, choice, true);
  }
  ChildRun(0);
}

long C_KESSA_SCH_EIGENSCH_LAMPEN::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
