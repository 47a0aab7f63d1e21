/*
 * Draws an object's print label into an export view and then hands over to the component base's
 * print. KessaPrintLabel checks KessaPrintLabelShown and reads the text. Non-empty text goes to
 * DrawKessaLabelText, which works out the three anchor points and passes them to
 * DrawKessaPrintText for the text call.
 */
#include "objects/fittings/KessaPrintLabel.h"

#include <string>

#include "KessaUtil/KessaRecords.h"

namespace {

constexpr char kLabelLineStyle[] = "CONTINUOUS01";
constexpr double kLabelTextProperty = 2.0;

}  // namespace

bool KessaPrintLabelShown(const CPO_QX& object, const CQxExportViewData* view) {
  return view != nullptr && view->viewType == VIEW_TYPE_50 && object.GetLongLocal(ATTR_PRINT_LABEL_OFF, 0) == 0;
}

void DrawKessaPrintText(const CPO_QX& object, CGraphicObject& graphics, const QxPoint& p1, const QxPoint& p2,
                        const QxPoint& p3, const std::string& text, double size) {
  CQxMc* mc = GetQxMc();
  // Without a host controller the style falls back to 0, and the text is still drawn.
  const long style = mc != nullptr ? mc->LineStyleGetLineStyleByName(kLabelLineStyle, kKessaGlobalLibrary) : 0;
  graphics.AddText(object.GetWorldMatrix(), p1, p2, p3, text, size, style).SetTextProperty(kLabelTextProperty);
}

void DrawKessaLabelText(const CPO_QX& object, CGraphicObject& graphics, const std::string& text, double lift) {
  const double dx = object.GetDoubleLocal(ATTR_PRINT_LABEL_DX, 0.0);
  const double dz = object.GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0.0) + lift;
  QxPoint p1 = object.GetP1();
  QxPoint p2 = object.GetP2();
  QxPoint p3 = object.GetP3();
  p1.x = dx;
  p1.z = dz;
  // Only p2 and p3 are shifted, because p1 was set outright above. Example: dx 10, dz 20 and lift
  // 100 move p2.z from 50 to 170.
  for (QxPoint* moved : {&p2, &p3}) {
    moved->x += dx;
    moved->z += dz;
  }
  DrawKessaPrintText(object, graphics, p1, p2, p3, text);
}

long KessaPrintLabel(CPO_JT& object, CQxExportViewData* view, double matrix[4][4], double lift) {
  if (KessaPrintLabelShown(object, view)) {
    const std::string text = object.GetStringLocal(ATTR_PRINT_LABEL_TEXT, "");
    if (!text.empty()) DrawKessaLabelText(object, view->graphics, text, lift);
  }
  // The qualified call goes straight to CPO_JT's print, so the base print runs whether or not a
  // label was drawn.
  return object.CPO_JT::EvaluateData4Print(view, matrix);
}
