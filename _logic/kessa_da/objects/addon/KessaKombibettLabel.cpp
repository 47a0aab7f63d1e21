/*
 * Draws the print label of the combination bed's parts. Once KessaPrintLabelShown allows it, the
 * part's single-sale article number is drawn with its manufacturer text. Kinds that ask for it
 * also get the fitting text when the bed's fitting suffix is "_PRAMO_L". Every call then ends with
 * the component base's print.
 */
#include "objects/addon/KessaKombibettLabel.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "objects/addon/KessaKombibettTeil.h"
#include "objects/fittings/KessaPrintLabel.h"

namespace {

constexpr char kLabelLineStyle[] = "CONTINUOUS01";
constexpr double kLabelSize = 5.0;
constexpr double kLabelTextProperty = 2.0;
constexpr double kFittingLabelLift = 1300.0;

// Draws the text on the part's corners P1, P2, P3, each lifted and shifted by the same amounts.
void DrawLabel(const CPO_QX& part, CGraphicObject& graphics, const std::string& text, double lift, double shift) {
  CQxMc* mc = GetQxMc();
  const long style = mc != nullptr ? mc->LineStyleGetLineStyleByName(kLabelLineStyle, kKessaGlobalLibrary) : 0;
  QxPoint p[] = {part.GetP1(), part.GetP2(), part.GetP3()};
  for (QxPoint& corner : p) {
    corner.x += shift;
    corner.z += lift;
  }
  graphics.AddText(part.GetWorldMatrix(), p[0], p[1], p[2], text, kLabelSize, style)
      .SetTextProperty(kLabelTextProperty);
}

}  // namespace

long KessaKombibettLabel(CPO_JT& part, CQxExportViewData* view, double matrix[4][4], const KombibettLabelKind& kind) {
  if (KessaPrintLabelShown(part, view)) {
    const std::string article = part.F_GS(FN_KESSA_BETT_ARTNR_EINZELN_S, "", 0, false, false);
    // The number is empty unless a set position wrote it, and then no article label is drawn.
    if (!article.empty()) {
      const std::string text = article + " (" + ManufacturerText(&part, kind.textName) + ")";
      DrawLabel(part, view->graphics, text, kind.lift, part.GetDimX() / 2);
    }
    const CPO_QX* bed = KombibettOf(&part);
    if (kind.fittingLabel && bed->F_GS(FN_KESSA_BETT_PRAMOBESCHLAG_SUFFIX_S, "", 0, false, false) == "_PRAMO_L") {
      // The fitting text is lifted 1300 and not shifted.
      DrawLabel(part, view->graphics, ManufacturerText(&part, "PramoTxt"), kFittingLabelLift, 0.0);
    }
  }
  return part.CPO_JT::EvaluateData4Print(view, matrix);
}
