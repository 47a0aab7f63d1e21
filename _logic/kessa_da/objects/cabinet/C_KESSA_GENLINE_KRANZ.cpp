/*
 * Builds and prints the crown line. Run guards Evaluate in the error frame. Evaluate finds the
 * owner by guid and copies its program and manufacturer onto the line. It turns each row of the
 * owner table into a length and lets KessaKranzZuschnitt cut the line under the program's maximum
 * length, with the ends taken from the first and last owners. MakeSegment then requests one child
 * per cut and places it along the line's direction. EvaluateData4Print draws the line itself in
 * view types 50 and 10 and hands every other view to the base print.
 */
#include "objects/cabinet/C_KESSA_GENLINE_KRANZ.h"

#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaGenLine.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaKranzContainer.h"
#include "objects/cabinet/KessaKranzZuschnitt.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 15, .handlerLine = 721, .method = "C_KESSA_GENLINE_KRANZ::Run"};
// Column 0 of each row holds an owner guid; columns 2 and 3 hold where its stretch starts and ends
// along the line.
constexpr char kOwnerTable[] = "QX_GENLINEOWNER";
constexpr char kPrintLineStyle[] = "CONTINUOUS02";
constexpr long kInfoPointPlan = 4;
constexpr long kInfoPointProfile = 128;

// The owner of a row of the owner table; null when it is gone.
CPO_QX* RowOwner(const CQxStringTable& owners, long row) {
  return GetQxMc()->SearchLObyGuid(owners.GetString(0, row, ""), -1);
}

// The line's ends: a corner crown at either end runs the line on into the corner; an end without a return of its
// first or last owner is joined to what follows.
KessaKranzLineEnds LineEnds(const CQxStringTable& owners) {
  KessaKranzLineEnds ends;
  if (const CPO_QX* first = RowOwner(owners, 0)) {
    ends.startCorner = KessaCrownType(first) == "ecks" && first->GetLongLocal(ATTR_CROWN_CORNER_SIDE, 0) == 2;
    ends.startJoined = ends.startCorner || first->GetLongLocal(ATTR_CROWN_RETURN_LEFT, 0) == 0;
  }
  if (const CPO_QX* last = RowOwner(owners, owners.GetRowCount() - 1)) {
    ends.endCorner = KessaCrownType(last) == "ecks" && last->GetLongLocal(ATTR_CROWN_CORNER_SIDE, 0) == 1;
    ends.endJoined = ends.endCorner || last->GetLongLocal(ATTR_CROWN_RETURN_RIGHT, 0) == 0;
  }
  return ends;
}

// An empty value removes what an earlier run stored.
void SetOrDelete(CPO_QX* segment, long id, const std::optional<long>& value) {
  if (value) {
    segment->AddLong(id, *value, true);
  } else {
    segment->DelLong(id);
  }
}

// What every segment of the line shares.
struct SegmentFrame {
  CPO_QX* line;
  std::string library;
  std::string ownerGuid;
  std::string finish;
  QxPoint start;
  QxPoint direction;
  double angle;
  double depth;
  double height;
};

// A cut whose child cannot be requested is skipped. A kind-10 cut sits at the line's start; every
// other cut is moved cut.start along the direction from it.
void MakeSegment(const SegmentFrame& f, const KessaKranzCut& cut) {
  CPO_QX* segment = RequestKessaChild(f.line, {cut.kind, cut.number}, TYPEID_JT_KRANZ, f.library);
  if (segment == nullptr) return;
  segment->SetDim(cut.length, f.depth, f.height);
  segment->SetPos(cut.kind == 10 ? f.start : CQxMath3D::GoVector(f.start, f.direction, cut.start));
  segment->SetRot(0.0, 0.0, f.angle);
  segment->AddString(ATTR_GENLINE_OWNER, f.ownerGuid, true);
  segment->AddString(ATTR_GENLINE_KIND, "Kranz", true);
  segment->AddString(ATTR_GENLINE_FINISH, f.finish, true);
  segment->AddLong(ATTR_CROWN_SECTION_END_LEFT, cut.endLeft, true);
  segment->AddLong(ATTR_CROWN_SECTION_END_RIGHT, cut.endRight, true);
  SetOrDelete(segment, ATTR_CROWN_SECTION_FLAG_LEFT, cut.shapeLeft);
  SetOrDelete(segment, ATTR_CROWN_SECTION_FLAG_RIGHT, cut.shapeRight);
}

// Without a finish key the finish is empty. Without an owner the evaluation returns before
// ChildRun, so no segments and no children are made.
void Evaluate(C_KESSA_GENLINE_KRANZ& line) {
  line.C_KESSA_JT::Run();
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&line, AUSF_PROP_500, false, false);
  const std::string finish = key > 0 ? line.GetStringGlobal(key, "", 0) : "";
  line.InitGrafic();
  CPO_QX* owner = GetQxMc()->SearchLObyGuid(line.GetStringLocal(ATTR_GENLINE_OWNER_GUID, ""), -1);
  if (owner == nullptr) return;

  const QxPoint start = GenLineStart(line);
  const QxPoint end = GenLineEnd(line);
  const std::string program = owner->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const std::string manufacturer = owner->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  line.AddString(ATTR_PROGRAM_CODE, program, true);
  line.AddString(ATTR_MANUFACTURER, manufacturer, true);
  const QxPoint direction = CQxMath3D::GetVector(start, end);
  // The maximum cut length is read per manufacturer and program, with 0 when unset.
  const double maximum = GetQxInfoCenter()->ProgInfoGetInfoValue(manufacturer, program, KESSA_KRANZ_DX_MAX, 0.0, 1);

  const CQxStringTable* owners = line.GetTableContainer().GetTablePointer(kOwnerTable);
  const long rows = owners != nullptr ? owners->GetRowCount() : 0;
  if (rows > 0) {
    std::vector<double> lengths;
    // Each owner's length is its end minus its start, so a row from 200 to 800 gives 600.
    for (long row = 0; row < rows; ++row)
      lengths.push_back(owners->GetDouble(3, row, 0.0) - owners->GetDouble(2, row, 0.0));
    // The total is the last row's end, not the sum of the lengths.
    const double total = owners->GetDouble(3, rows - 1, 0.0);
    const SegmentFrame frame{.line = &line,
                             .library = manufacturer,
                             .ownerGuid = owner->GetGUID(),
                             .finish = finish,
                             .start = start,
                             .direction = direction,
                             .angle = GenLinePlanAngle(direction),
                             .depth = line.GetDoubleLocal(ATTR_GENLINE_M6021, 0.0),
                             .height = line.GetDoubleLocal(ATTR_GENLINE_M6022, 0.0)};
    for (const KessaKranzCut& cut : KessaKranzZuschnitt(lengths, total, maximum, LineEnds(*owners))) {
      MakeSegment(frame, cut);
    }
  }
  line.ChildRun(0);
}

}  // namespace

C_KESSA_GENLINE_KRANZ::C_KESSA_GENLINE_KRANZ() {
  m_lTypeId = TYPEID_GENLINE_KRANZ;
  SetTypeText("KESSA_GENLINE_KRANZ");
}

void C_KESSA_GENLINE_KRANZ::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { Evaluate(*this); });
}

long C_KESSA_GENLINE_KRANZ::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  // A null view or any view type other than 50 and 10 gets only the base print.
  if (view == nullptr || (view->viewType != VIEW_TYPE_50 && view->viewType != VIEW_TYPE_10)) {
    return CPO_JT::EvaluateData4Print(view, matrix);
  }
  const QxPoint p1 = GenLineStart(*this);
  const QxPoint p2 = GenLineEnd(*this);
  const QxMatrix placement = GetWorldMatrix();
  CopyGeometry2GraphicObject(view, -1);
  CGraphicObject& graphics = view->graphics;
  // In view 50 the info point is added only for a level line (start and end at equal Z), raised by
  // height M6022. The call returns 1 without the base print.
  if (view->viewType == VIEW_TYPE_50) {
    CPolyline point;
    point.AddVertex({p1.x, p1.y, p1.z + GetDoubleLocal(ATTR_GENLINE_M6022, 0.0)});
    if (CQxMath3D::Equal(p1.z, p2.z)) graphics.AddInfoPoint(placement, kInfoPointPlan, "", point);
    return 1;
  }
  const long style = GetQxMc()->LineStyleGetLineStyleByName(kPrintLineStyle, kKessaGlobalLibrary);
  const auto line = [&](const QxPoint& a, const QxPoint& b) { graphics.AddLine(placement, a, b, style, -11.0, -1); };
  line(p1, p2);
  // With a profile, its first two projected points close a quadrilateral with the line, and an
  // info point runs along the line.
  if (!GetProfiles3D().empty()) {
    QxPoint q1;
    QxPoint q2;
    GetProfiles3D().front().GetProjectedPoint(0, q1);
    GetProfiles3D().front().GetProjectedPoint(1, q2);
    line(p1, q1);
    line(p2, q2);
    line(q1, q2);
    CPolyline run;
    run.AddVertex(p1);
    run.AddVertex(p2);
    graphics.AddInfoPoint(placement, kInfoPointProfile, "", run);
  }
  return 1;
}
