#include "objects/fittings/C_KESSA_SCH_EIGENSCH_TUEREN.h"

#include <string>

#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/core/QxString.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr double kTextAboveTop = 50.0;
constexpr long kInfoPointKind = 4;

// The roof values the sliding-door rails publish for the doors below them.
struct RoofNote {
  double freeLength = 0.0;
  std::string side;
  double cornerHeight = 0.0;
};

RoofNote ReadRoofNote(const CPO_QX& doors) {
  const CPO_QX* parent = doors.GetParentLO();
  const CPO_QX* rails = parent != nullptr ? parent->GetParentLO() : nullptr;
  RoofNote note;
  note.freeLength = doors.GetDimX();
  if (rails == nullptr) return note;
  note.freeLength = rails->GetDoubleLocal(ATTR_DOUBLE_4001135, note.freeLength);
  note.side = rails->GetStringLocal(ATTR_STRING_4001134, "");
  note.cornerHeight = rails->GetDoubleLocal(ATTR_DOUBLE_4001136, 0.0);
  return note;
}

double NoteX(const CPO_QX& doors, const RoofNote& note) {
  if (note.side == "L") return doors.GetDimX() - note.freeLength * 0.5;
  if (note.side == "R") return note.freeLength * 0.5;
  return doors.GetP2().x * 0.5;
}

void DrawFreeLength(const CPO_QX& doors, CGraphicObject& graphics, const RoofNote& note) {
  QxPoint points[3] = {doors.GetP1(), doors.GetP2(), doors.GetP3()};
  const double x = NoteX(doors, note);
  for (QxPoint& p : points) {
    p.z += doors.GetDimZ() + kTextAboveTop;
    p.x = x;
  }
  DrawKessaPrintText(doors, graphics, points[0], points[1], points[2], Qx2String(note.freeLength * 0.1));
}

void MarkCornerHeight(const CPO_QX& doors, CGraphicObject& graphics, double height) {
  const QxPoint corner = doors.GetP5();
  CPolyline marker;
  marker.AddVertex({corner.x, corner.y, height}, 0.0, false, 0.0);
  graphics.AddInfoPoint(doors.GetWorldMatrix(), kInfoPointKind, "", marker);
}

}  // namespace

C_KESSA_SCH_EIGENSCH_TUEREN::C_KESSA_SCH_EIGENSCH_TUEREN() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_TUEREN;
  SetTypeText("C_KESSA_SCH_EIGENSCH_TUEREN");
  AddKey(TYPEID_SCH_EIGENSCH_TUEREN);
}

long C_KESSA_SCH_EIGENSCH_TUEREN::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  if (KessaPrintLabelShown(*this, view)) {
    const RoofNote note = ReadRoofNote(*this);
    DrawFreeLength(*this, view->graphics, note);
    if (note.cornerHeight > 0.0) {
      const long raster = JtTools::EvaluateData4Print_RasterZ(this, view, matrix);
      if (raster > 0) return raster;
      MarkCornerHeight(*this, view->graphics, note.cornerHeight);
    }
  }
  return CPO_JT::EvaluateData4Print(view, matrix);
}
