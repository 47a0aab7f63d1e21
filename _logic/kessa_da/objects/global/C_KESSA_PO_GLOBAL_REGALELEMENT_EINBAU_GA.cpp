/*
 * Evaluates a built-in shelf element as a GA row unit inside an error frame. Inputs are prepared
 * and validated, then side thicknesses are set before the base GA run, which uses them. After that
 * run the unit drops any maximum crown length, finds its article by hinge side and role, and
 * stores the width-shortening note. The body is built before the shift values and the hinge-side
 * step. The drop uses the shelf-element kind.
 */
#include "objects/global/C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalGaDrop.h"
#include "objects/global/KessaGlobalGaRun.h"
#include "qx/core/CQxMc.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 22, .handlerLine = 238, .method = "C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA::Run"};
constexpr long kPlantypeLine = 46;
constexpr double kRoofSideDistance = 40.0;

// The element's own side thickness, else the one of the row's hinged-door units.
double SideThickness(const CPO_QX& element, const std::string& own, const std::string& shared) {
  // The shared row constant is passed as the fallback for the element's own row, so an element
  // with no row of its own uses the value of the row's hinged-door units.
  return InfoConstantD(&element, own, "", InfoConstantD(&element, shared));
}

// The width-shortening note, from the manufacturer's own text directory.
void SetInfoText(CPO_QX& element, const std::string& manufacturer) {
  // The note is read from the directory named "<manufacturer>-global".
  const std::string text = GetQxInfoCenter()->GetTextFromManufacturerDirectory("", "html_breitenkuerzungRegal",
                                                                               manufacturer + "-global", manufacturer);
  element.AddString(ATTR_HTML_INFO_TEXT, text, true);
}

}  // namespace

C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA::C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA() {
  StampKessaGlobalGaUnit(*this, TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA, "C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA");
}

void C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    AddKey(KEY_10528);
    const KessaGlobalGaInputs inputs = PrepareKessaGlobalGaUnit(*this, kRunFrame.method, kPlantypeLine);
    ValidateKessaGlobalGaUnit(*this);
    const double outerSide = SideThickness(*this, "GA_REGALELEMENT_AUSSENSEITE_DX", "GA_AUSSENSEITE_DX");
    SetAussenseitenStaerke(outerSide);
    SetMittelseitenStaerke(SideThickness(*this, "GA_REGALELEMENT_MITTELSEITE_DX", "GA_MITTELSEITE_DX"));
    C_KESSA_MASTERPO_GLOBAL_GA::Run();
    // The max-length feature is removed after the base run, so this element puts no length limit
    // on crown lines.
    FeatureDelFeature(LVC_GL_MAXLENGTH_LOCAL_D);
    SetDachAbstandSeitlich(kRoofSideDistance);
    SetKessaGlobalGaArticle(*this, inputs, TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA, KessaGlobalGaSearchHinge(*this),
                            KessaGlobalGaRole(*this));
    // Twice the outer side: an outer side of 19 stores 38.
    AddDouble(ATTR_DOUBLE_10560, 2.0 * outerSide, true);
    SetInfoText(*this, inputs.manufacturer);
    SetGAVerhaltensbit(1);
    BuildKessaGlobalGaBody(*this, inputs.article);
    // The shift values are written only when the element is not in the drop-in buffer.
    if (!GetQxMc()->IsLOinDropInBuffer(this)) {
      AddDouble(ATTR_GA_SHIFT_1, outerSide, true);
      AddDouble(ATTR_GA_SHIFT_2, outerSide, true);
    }
    KeepKessaGlobalGaHingeSide(*this, KessaGaHingeD::kChangesFront);
    ChildRun(0);
  });
}

bool C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropKessaGlobalGaUnit(*this, mode, matrix, KessaGlobalGaDropKind::kShelfElement);
}
