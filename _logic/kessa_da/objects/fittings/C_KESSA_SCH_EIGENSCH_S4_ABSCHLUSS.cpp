/*
 * Places the end strip on one side of a cabinet. It reads the finish of property 500, the user's
 * choice and the side "L" or "R". It then resets the cabinet's distance and flag for that side
 * before deciding anew. With a choice it shows the option body "choice_side", orders "1S99" under
 * the finish's model number and places the label; the distance and flag come back only for
 * "leiste". Without a choice it removes the label. Both paths end by running the children.
 */
#include "objects/fittings/C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kStripArticle[] = "1S99";
constexpr double kStripDepth = 22.0;
constexpr double kStripDistance = 60.0;

// The cabinet's distance and flag on the strip's side: set while the strip is chosen, cleared otherwise; a side
// other than "L" and "R" touches nothing.
void SetSideDistance(CPO_QX* cabinet, const std::string& side, bool strip) {
  // Any other side, including an empty one, leaves the cabinet's distance and flag untouched.
  if (side != "L" && side != "R") return;
  const char* distance = side == "L" ? FN_KESSA_SOV4_ABSTAND_LINKS_D : FN_KESSA_SOV4_ABSTAND_RECHTS_D;
  const long flag = side == "L" ? ATTR_LONG_4001138 : ATTR_LONG_4001139;
  // The distance is 60 while the strip is chosen, 0 otherwise; the flag follows it.
  cabinet->F_SD(distance, strip ? kStripDistance : 0.0);
  if (strip) {
    cabinet->AddLong(flag, 1, true);
  } else {
    cabinet->DelLong(flag);
  }
}

}  // namespace

C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS::C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_S4_ABSCHLUSS;
  SetTypeText("C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS");
  AddKey(TYPEID_SCH_EIGENSCH_S4_ABSCHLUSS);
}

void C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS::Run() {
  C_KESSA_JT::Run();
  JtTools::SearchHighestPo(this, 1, 0, 0, false);
  LayKessaContactBox(this);
  const long finishKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_500, false, false);
  // A key of 0 or less gives an empty finish text, which still goes to the model query.
  const std::string finish = finishKey > 0 ? GetStringGlobal(finishKey, "", 0) : "";
  const std::string choice = KessaChoice(*this);
  const std::string side = GetStringGlobal(ATTR_STRING_14118, "", 0);
  CPO_QX* cabinet = GetPOFromLO();
  // The reset comes first so a changed or cleared choice leaves no distance behind; only the
  // choice "leiste" sets it again below.
  SetSideDistance(cabinet, side, false);
  if (choice.empty()) {
    RemoveKessaPrintLabel(this);
  } else {
    SetSideDistance(cabinet, side, choice == "leiste");
    const std::string model = GetQxInfoCenter()->QueryTableGetInfoValue(this, "-q-modellnr", false, true, 0, finish);
    const std::string article = model + "." + kStripArticle;
    MakeKessaOptionBody(this, CHILD_PART_20_11, choice + "_" + side);
    // The order size is the object's width and height at the strip depth of 22.
    ArticlePositionRecord{.box = KessaBox{GetDim(), {}, {}},
                          .article = article,
                          .quantity = 1,
                          .kind = 1,
                          .size = QxPoint{GetDimX(), kStripDepth, GetDimZ()}}
        .Make(this, CHILD_POS_106_1);
    SetKessaPrintLabel(this, article,
                       KessaLabelOffset{.dx = side == "L" ? GetDimX() - 490.0 : GetDimX() + 50.0, .dz = 400.0});
  }
  ChildRun(0);
}

long C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
