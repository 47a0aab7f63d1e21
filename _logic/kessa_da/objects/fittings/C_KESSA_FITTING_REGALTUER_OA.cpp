/*
 * Builds the OA shelf door in one fixed order: base evaluation, a topmost-object search, the
 * finish keys and handle material, the shelf door body, then a single order line and the child
 * run. The order line joins the base element's model number (FN_KESSA_MODNR_GRUNDELEMENT_S) and
 * the body's graphic name with "." and carries the hinge text for the side the body reports.
 */
#include "objects/fittings/C_KESSA_FITTING_REGALTUER_OA.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaRegaltuer.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kChromeHandle[] = "griff_chrom";

// The front and handle finish keys; the handle's attribute turns chrome under a fixed handle, and the handle
// material follows it. Only a real finish key (above 0) holds a handle attribute.
void SettleFinishes(CPO_QX& door) {
  const long frontKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&door, AUSF_PROP_513, false, false);
  // The front key is added only while FN_KESSA_REGALTUER_KEINE_FRONTAUSF_SETZEN_L reads 0 and the
  // key is a real one above 0.
  if (door.F_GL(FN_KESSA_REGALTUER_KEINE_FRONTAUSF_SETZEN_L, 0, 0, false, false) == 0 && frontKey > 0) {
    door.AddKey(frontKey);
  }
  long handleKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&door, AUSF_PROP_514, false, false);
  if (handleKey > 0) door.AddKey(handleKey);
  JtTools::GetAusf_Von_VI_Mit_DaModellNr(&door, AUSF_PROP_514, handleKey, true, false, "", false);
  if (InfoConstantL(&door, "GRIFF_REGALTUER_FIX") == 1 && handleKey > 0) {
    door.AddString(handleKey, kChromeHandle, true);
  }
  // The handle attribute is read after the chrome override, so a fixed handle gives "griff_chrom"
  // as its material. A key of 0 or below gives an empty material.
  door.F_SS(FN_KESSA_GRIFFMATERIAL_S, handleKey > 0 ? door.GetStringGlobal(handleKey, "", 0) : "");
}

}  // namespace

C_KESSA_FITTING_REGALTUER_OA::C_KESSA_FITTING_REGALTUER_OA() {
  m_lTypeId = TYPEID_FITTING_REGALTUER_OA;
  SetTypeText("C_KESSA_FITTING_REGALTUER_OA");
  AddKey(TYPEID_FITTING_REGALTUER_OA);
  // The second key is the plain shelf door's type id, so anything that looks up that key also
  // finds this variant.
  AddKey(TYPEID_FITTING_REGALTUER);
}

void C_KESSA_FITTING_REGALTUER_OA::Run() {
  C_KESSA_JT::Run();
  JtTools::SearchHighestPo(this, 1, 0, 0, false);
  SettleFinishes(*this);
  const ShelfDoorBody built = BuildShelfDoorBody(*this);
  // Without a body there is no order line and no child run.
  if (built.body == nullptr) return;
  const std::string base = F_GS(FN_KESSA_MODNR_GRUNDELEMENT_S, "", 0, false, false);
  // The article is the base model and the graphic joined by ".", for example "M1" and "rt40" give
  // "M1.rt40". The record is made with kind 1.
  CPO_QX* position = ArticlePositionRecord{.box = KessaBox{GetDim(), {}, {}},
                                           .article = base + "." + built.graphic,
                                           .quantity = 1,
                                           .kind = 1,
                                           .size = GetDim()}
                         .Make(this, CHILD_POS_102);
  if (position != nullptr) {
    position->AddString(ATTR_ARTICLE_EXTRA_TEXT, ShelfDoorHingeText(*this, built.side), true);
    // The kind is overridden to 0 as a temporary long once the line exists.
    position->AddLongTemp(ATTR_POS_KIND, 0);
  }
  ChildRun(0);
}
