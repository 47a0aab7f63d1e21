#pragma once
// The print label of the property objects, the fitting inserts and the end panel: in a view of type 50 the object
// draws its label text (string 4001095), unless its long 13250 switches the label off or the text is empty. The
// text stands on three reference points taken from the object's box corners P1, P2 and P3: the first is set to the
// label's offsets (x = the shift 4001096, z = the height 4001097 plus a lift), the other two are moved by them; the
// depth stays. The lift is 100 for the property objects and 500 for the end panel. The text is drawn in the
// object's own placement, size 4, line style "CONTINUOUS01", text property 2.0. In every case the print then hands
// over to the component base's print and returns what it returns.

#include <string>

#include "qx/jt/CPO_JT.h"

inline constexpr double kKessaPropertyLabelLift = 100.0;
inline constexpr double kKessaEndPanelLabelLift = 500.0;

long KessaPrintLabel(CPO_JT& object, CQxExportViewData* view, double matrix[4][4],
                     double lift = kKessaPropertyLabelLift);

// The pieces of the label for objects that print more than the label (door frames, door fields): whether the view
// shows labels for the object (a view of type 50 and the label not switched off by long 13250), a text placed like
// the label at another lift, and a text on three points of its own (in the label's size unless given), both in the
// label's line style and text property.
bool KessaPrintLabelShown(const CPO_QX& object, const CQxExportViewData* view);
void DrawKessaLabelText(const CPO_QX& object, CGraphicObject& graphics, const std::string& text, double lift);
void DrawKessaPrintText(const CPO_QX& object, CGraphicObject& graphics, const QxPoint& p1, const QxPoint& p2,
                        const QxPoint& p3, const std::string& text, double size = 4.0);
