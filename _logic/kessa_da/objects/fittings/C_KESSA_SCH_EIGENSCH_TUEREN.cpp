/*
 * Models the sliding doors of a cabinet. Run reads the cabinet's rail code and writes advice on
 * which door counts suit its width into its own graphic. For a numeric choice it stores the count
 * on the cabinet and builds that many door frames, overlapping by 35 on rails chosen by the rail
 * code. Fixed widths of frame objects below replace the standard width. The print reads roof
 * values from the rails two levels up to write the free length and mark the height of the roof-cut
 * corner.
 */
#include "objects/fittings/C_KESSA_SCH_EIGENSCH_TUEREN.h"

#include <algorithm>
#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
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

// The rails are the grandparent; without a parent or grandparent the note keeps the width, an
// empty side and height 0.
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

// Example: width 2000 and free length 800 give x 1600 for side "L" and 400 for "R"; any other side
// uses half of P2's x.
double NoteX(const CPO_QX& doors, const RoofNote& note) {
  if (note.side == "L") return doors.GetDimX() - note.freeLength * 0.5;
  if (note.side == "R") return note.freeLength * 0.5;
  return doors.GetP2().x * 0.5;
}

void DrawFreeLength(const CPO_QX& doors, CGraphicObject& graphics, const RoofNote& note) {
  // All three text points move to the chosen x and rise to the top of the doors plus 50.
  QxPoint points[3] = {doors.GetP1(), doors.GetP2(), doors.GetP3()};
  const double x = NoteX(doors, note);
  for (QxPoint& p : points) {
    p.z += doors.GetDimZ() + kTextAboveTop;
    p.x = x;
  }
  // The text is the free length times 0.1, so 800 prints as the value 80.
  DrawKessaPrintText(doors, graphics, points[0], points[1], points[2], Qx2String(note.freeLength * 0.1));
}

void MarkCornerHeight(const CPO_QX& doors, CGraphicObject& graphics, double height) {
  const QxPoint corner = doors.GetP5();
  CPolyline marker;
  // The marker keeps P5's x and y but takes the roof-corner height as its z.
  marker.AddVertex({corner.x, corner.y, height}, 0.0, false, 0.0);
  graphics.AddInfoPoint(doors.GetWorldMatrix(), kInfoPointKind, "", marker);
}

// The door counts a cabinet of this width and rail code suits (bounds inclusive).
struct DoorCountRange {
  long count;
  double from;
  double to;
};
constexpr DoorCountRange kDoorCounts[] = {{1, 500, 1150},  {2, 965, 2265},  {3, 1430, 3380},
                                          {4, 1895, 4495}, {5, 2360, 5610}, {6, 2825, 6000}};
constexpr long kMaxDoors = 6;
constexpr double kOverlap = 35.0;
constexpr double kMaxDoorWidth = 1150.0;
constexpr double kFrameDepth = 22.0;
constexpr double kFrameBottom = 7.0;
constexpr double kFrameTopGap = 50.0;
constexpr double kTolerance = 0.001;
constexpr double kAdviceBelow = 500.0;
constexpr double kRailDepth[] = {9.0, 48.0, 87.0};

// The six count keys are consecutive from KEY_DOOR_COUNT_1, so count 4 gives KEY_DOOR_COUNT_1 + 3.
long DoorCountKey(long count) {
  return KEY_DOOR_COUNT_1 + count - 1;
}

bool Suits(const DoorCountRange& range, const std::string& rail, double width) {
  // Count 1 needs rail code "1" and count 2 needs "2"; counts 3 to 6 accept "2" or "3".
  const bool railFits = range.count == 1 ? rail == "1" : range.count == 2 ? rail == "2" : rail == "2" || rail == "3";
  return railFits && width >= range.from && width <= range.to;
}

// Sets the keys of the suitable counts and returns the advice text: the smallest and, when it differs, the largest
// suitable count; "1" when none suits.
std::string OfferDoorCounts(CPO_QX& doors, const std::string& rail) {
  long lo = 0;
  long hi = 0;
  // All six keys are cleared first so only counts that suit now stay set.
  for (long count = 1; count <= kMaxDoors; ++count) doors.DelKey(DoorCountKey(count));
  for (const DoorCountRange& range : kDoorCounts) {
    if (!Suits(range, rail, doors.GetDimX())) continue;
    doors.AddKey(DoorCountKey(range.count));
    if (lo == 0) lo = range.count;
    hi = range.count;
  }
  // With no suitable count the advice names 1 alone.
  if (lo == 0) lo = hi = 1;
  std::string text = "Optimale Anzahl an Tueren: " + Qx2String(lo);
  if (hi != lo) text += "-" + Qx2String(hi);
  return text;
}

void DrawAdvice(CPO_QX& doors, const std::string& text) {
  const QxPoint corner = doors.GetP2();
  // The text starts half the width left of P2 and 500 below it in y.
  const QxPoint start{corner.x - doors.GetDimX() * 0.5, corner.y - kAdviceBelow, corner.z};
  const long style = GetQxMc()->LineStyleGetLineStyleByName("CONTINUOUS03", kKessaGlobalLibrary);
  doors.Graphics().AddText(QxMatrix::Identity(), start, corner, corner, text, 5, style);
}

// The fixed widths of the door-frame objects below the doors, in the order the search returns them (0 where none).
std::vector<double> FixedWidths(CPO_QX& doors) {
  CSearchLOList frames;
  frames.SearchKey(&doors, TYPEID_JT_TUERRAHMEN, CSearchLOList::kSearchBelow);
  std::vector<double> widths;
  for (long i = 0; i < frames.GetLOCount(); ++i) widths.push_back(frames.GetLO_(i)->GetDoubleLocal(ATTR_4001193, 0.0));
  return widths;
}

// The rail after the current one: the first two alternate, the third is used once where the rail code allows it.
int NextRail(int rail, const std::string& railCode, bool thirdUsed) {
  if (rail != 1) return 1;
  return railCode == "2" || thirdUsed ? 0 : 2;
}

// Example: width 2000 and three doors give total 2070 and standard width 690, so frames start at x
// 0, 655 and 1310. With count 0 the loop builds nothing.
void BuildDoorFrames(CPO_QX& doors, long count, const std::string& railCode) {
  const double width = doors.GetDimX();
  const double total = width + (count - 1) * kOverlap;
  // A single door takes the whole width; every standard width is capped at 1150.
  const double standard = std::min(count > 1 ? total / count : width, kMaxDoorWidth);
  const std::vector<double> fixed = FixedWidths(doors);
  double rest = 0.0;
  // With 4001194 set the doors without a fixed width share what the fixed ones leave. Example: a
  // fixed 800 of 2070 leaves 635 for each of the other two.
  if (doors.GetLongLocal(ATTR_LONG_4001194, 0) != 0) {
    double sumFixed = 0.0;
    long countFixed = 0;
    for (double w : fixed) {
      if (w <= 0.0) continue;
      sumFixed += w;
      ++countFixed;
    }
    if (total - sumFixed > 0.0 && count - countFixed > 0) rest = (total - sumFixed) / (count - countFixed);
  }
  double x = 0.0;
  double placed = 0.0;
  int rail = 0;
  bool thirdUsed = false;
  for (long i = 0; i < count; ++i) {
    // Fixed widths apply by position; a missing or zero entry takes the standard width.
    double w = i < static_cast<long>(fixed.size()) && fixed[i] > 0.0 ? fixed[i] : standard;
    // A door whose width equals the standard within 0.001 takes the shared rest, fixed or not.
    if (CQxMath3D::Equal(w, standard, kTolerance) && rest > 0.0) w = rest;
    placed += w;
    // Each frame is 22 deep, stands 7 above the bottom and ends 50 below the top, at the depth of
    // its rail.
    CPO_QX* frame = GeometryRecord{.box = KessaBox{{w, kFrameDepth, doors.GetDimZ() - kFrameBottom - kFrameTopGap},
                                                   {x, kRailDepth[rail], kFrameBottom},
                                                   {}},
                                   .graphicName = "tuerrahmen"}
                        .Make(&doors, KessaChildId{CHILD_DOOR_FRAME, i});
    // Frames are numbered from 1 through 4001117.
    if (frame != nullptr) frame->AddLong(ATTR_LONG_4001117, i + 1, true);
    if (rail == 2) thirdUsed = true;
    rail = NextRail(rail, railCode, thirdUsed);
    // The next frame starts 35 before this one ends.
    x += w - kOverlap;
  }
  // Example: a fixed 800 without 4001194 gives 800 + 690 + 690 = 2180, more than 2070, so the
  // doors get red box "50".
  if (placed > total + kTolerance) RedBoxCode{"50"}.AddTo(&doors);
}

}  // namespace

C_KESSA_SCH_EIGENSCH_TUEREN::C_KESSA_SCH_EIGENSCH_TUEREN() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_TUEREN;
  SetTypeText("C_KESSA_SCH_EIGENSCH_TUEREN");
  AddKey(TYPEID_SCH_EIGENSCH_TUEREN);
}

void C_KESSA_SCH_EIGENSCH_TUEREN::Run() {
  C_KESSA_JT::Run();
  CPO_QX* cabinet = GetPOFromLO();
  const std::string rail = cabinet->GetStringGlobal(ATTR_STRING_10580, "", 0);
  // The advice is computed before the keys are set again, so it reflects the cabinet's width and
  // rail code.
  const std::string advice = OfferDoorCounts(*this, rail);
  JtTools::SearchHighestPo(this, 1, 0, 0, false);
  LayKessaContactBox(this);
  const std::string choice = KessaChoice(*this);
  // All six count keys are present after Run, whatever the advice found suitable.
  for (long count = 1; count <= kMaxDoors; ++count) AddKey(DoorCountKey(count));
  DrawAdvice(*this, advice);
  if (!choice.empty()) {
    // A count beyond the table would build that many frames; it builds none and keeps the cabinet's count.
    const long count = QXParseLong(choice, 0);
    if (count >= 0 && count <= kMaxDoors) {
      cabinet->AddLong(ATTR_LONG_4001118, count, true);
      BuildDoorFrames(*this, count, rail);
    }
  }
  ChildRun(0);
}

// Roof texts are drawn only when the print label is shown in this view; the base print runs in
// every case that does not return early.
long C_KESSA_SCH_EIGENSCH_TUEREN::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  if (KessaPrintLabelShown(*this, view)) {
    const RoofNote note = ReadRoofNote(*this);
    DrawFreeLength(*this, view->graphics, note);
    // Without a positive corner height neither the raster nor the marker is used.
    if (note.cornerHeight > 0.0) {
      const long raster = JtTools::EvaluateData4Print_RasterZ(this, view, matrix);
      // A positive raster answer ends the print before the marker and the base print.
      if (raster > 0) return raster;
      MarkCornerHeight(*this, view->graphics, note.cornerHeight);
    }
  }
  return CPO_JT::EvaluateData4Print(view, matrix);
}
