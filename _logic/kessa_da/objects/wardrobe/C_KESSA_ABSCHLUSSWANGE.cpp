/*
 * Evaluates an end panel inside an error frame. After the base JT run it resolves finishes 500 and
 * 508, lays contact faces on two opposite faces, and orders its article as a position child whose
 * suffix depends on whether a top roof hits it. It also adds a plain volume and stores the article
 * as its print label text. Printing passes the end-panel label lift to the shared print label.
 */
#include "objects/wardrobe/C_KESSA_ABSCHLUSSWANGE.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaDachschnitt.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 20, .handlerLine = 91, .method = "C_KESSA_ABSCHLUSSWANGE::Run"};

// Face numbers handed to MakeContactPoly, one for each side the contact faces lie on.
constexpr long kRightFace = 3;
constexpr long kLeftFace = 5;
// The volume is 16 by 200; its height is taken from the panel's own height at each run.
constexpr QxPoint kVolumeSize{16.0, 200.0, 0.0};

// The key is looked up, recorded on the panel, and only then used to resolve the finish, so the
// three calls must stay in this order.
void ResolveFinish(CPO_QX& panel, long property) {
  long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&panel, property, false, false);
  AddFinishKey(panel, key);
  JtTools::GetAusf_Von_VI_Mit_DaModellNr(&panel, property, key, true, false, "", false);
}

void LayContactFace(CPO_QX& panel, long face, const QxPoint& a, const QxPoint& b, const QxPoint& c, const QxPoint& d) {
  CJtPolygonHelper::MakeContactPoly(&panel, face, KEY_END_PANEL_CONTACT, &a, &b, &c, &d, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
}

}  // namespace

C_KESSA_ABSCHLUSSWANGE::C_KESSA_ABSCHLUSSWANGE() {
  m_lTypeId = TYPEID_ABSCHLUSSWANGE;
  SetTypeText("C_KESSA_ABSCHLUSSWANGE");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_ABSCHLUSSWANGE::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_JT::Run();
    ResolveFinish(*this, AUSF_PROP_500);
    ResolveFinish(*this, AUSF_PROP_508);
    LayContactFace(*this, kRightFace, GetP2(), GetP3(), GetP7(), GetP6());
    LayContactFace(*this, kLeftFace, GetP4(), GetP1(), GetP5(), GetP8());
    // Only whether the roof hits the panel is used; it picks the article suffix below.
    const bool underRoof = KessaTopRoof(*this).hit;

    const long valueKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_594, false, false);
    AddFinishKey(*this, valueKey);
    // A key of 0 or less gives an empty search value for the model-number query.
    const std::string value = valueKey > 0 ? GetStringGlobal(valueKey, "", 0) : "";
    const std::string model =
        GetQxInfoCenter()->QueryTableGetInfoValue(this, "-q-modellnr", false, false, 0, value, value);
    // Example: model "M" under a roof gives "M.1S55", otherwise "M.1S50"; an empty model still
    // yields ".1S50".
    const std::string article = model + (underRoof ? ".1S55" : ".1S50");
    ArticlePositionRecord{
        .box = KessaBox{GetDim(), {}, {}}, .article = article, .quantity = 1, .kind = 1, .size = GetDim()}
        .Make(this, CHILD_POS_106_12132);
    // The volume is sized and placed only when the host provides the child; otherwise the run goes
    // on without it.
    if (CPO_QX* volume = RequestKessaChild(this, CHILD_VOLUME_1134, CLASS_PLAIN_VOLUME)) {
      volume->SetDim({kVolumeSize.x, kVolumeSize.y, GetDimZ()});
      volume->SetPos({});
    }
    // The label shows the same article string that was ordered.
    AddString(ATTR_PRINT_LABEL_TEXT, article, true);
    ChildRun(0);
  });
}

long C_KESSA_ABSCHLUSSWANGE::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix, kKessaEndPanelLabelLift);
}
