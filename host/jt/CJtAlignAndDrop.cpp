#include "qx/jt/CJtAlignAndDrop.h"

#include <cmath>

#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/geometry/QxGeometryState.h"
#include "qx/geometry/QxRoomWalls.h"
#include "qx/geometry/QxVec.h"
#include "qx/jt/CPO_JT.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/jt/QxHostAnswers.h"
#include "qx/tables/CQXTable.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr long kAttrArticleNo = 10501;

// How far from the piece's back the wall placements look for a wall.
constexpr double kWallReach = 1000.0;

long DropSide() {
  const CVars* vars = GetVarGlobalTemp();
  return vars == nullptr ? 0 : vars->GetLong(CJtAlignAndDrop::kVarDropSide, 0);
}

bool IsSideDrop(long side) {
  return side == CJtAlignAndDrop::kDropLeft || side == CJtAlignAndDrop::kDropRight;
}

// Gives the object the world placement, as a position and a turn about z relative to its parent.
void PlaceInWorld(CPO_QX* object, const QxMatrix& world) {
  const CPO_QX* parent = object->GetParentLO();
  const QxMatrix local = parent == nullptr ? world : parent->GetWorldMatrix().InverseRigid() * world;
  object->SetPos(local.m[0][3], local.m[1][3], local.m[2][3]);
  object->SetRotZ(CQxMath3D::Rad2Deg(std::atan2(local.m[1][0], local.m[0][0])));
}

// Stands the object beside the hit on the drop side: its right face on the hit's left face, or its left face on
// the hit's right face, flush with the hit's front and floor.
void PlaceBeside(CPO_QX* object, const CPO_QX* hit, long side) {
  const double x = side == CJtAlignAndDrop::kDropLeft ? -object->GetDimX() : hit->GetDimX();
  PlaceInWorld(object, hit->GetWorldMatrix() * QxMatrix::Translation({x, 0.0, 0.0}));
}

bool IsOtherMaster(const CPO_QX* hit, const CPO_QX* object) {
  return hit != nullptr && hit != object && hit->IsMasterPO();
}

// The base-and-attachment rule: beside a master hit on a side drop.
bool PlaceBesideMaster(CPO_QX* object, const CPO_QX* hit) {
  const long side = DropSide();
  if (!IsOtherMaster(hit, object) || !IsSideDrop(side)) return false;
  PlaceBeside(object, hit, side);
  return true;
}

// The default rule: beside the hit on a side drop, else at the drop matrix's placement; it always places.
bool PlaceAsDefaultDrop(CPO_QX* object, double matrix[4][4]) {
  const CPO_QX* hit = QxPickState::Get().Hit();
  const long side = DropSide();
  if (hit != nullptr && hit != object && IsSideDrop(side)) {
    PlaceBeside(object, hit, side);
  } else if (matrix != nullptr) {
    PlaceInWorld(object, QxMatrix::From(matrix));
  }
  return true;
}

// The placement the drop matrix gives, or the object's own when the call has none.
QxMatrix DropPlacement(const CPO_QX* object, double matrix[4][4]) {
  return matrix != nullptr ? QxMatrix::From(matrix) : object->GetWorldMatrix();
}

// The wall rule: from the drop placement the piece turns its back to the nearest upright wall face within reach
// of its back and stands with its back on it, its middle where it was dropped along the wall; at the drop height,
// or on the floor.
bool PlaceAgainstWall(CPO_QX* object, double matrix[4][4], bool onFloor) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return false;
  const QxMatrix drop = DropPlacement(object, matrix);
  const double halfWidth = object->GetDimX() / 2.0;
  const double depth = object->GetDimY();
  const QxPoint middle = drop.Apply({halfWidth, depth / 2.0, 0.0});
  const std::optional<QxWallFace> wall =
      QxNearestWallFace(QxGeometryOf(*mc).walls, middle, kWallReach + std::fabs(depth) / 2.0);
  if (!wall) return false;
  // The back (local +y) points into the wall, against the face's outward normal.
  const QxMatrix turn =
      QxMatrix::RotationDeg({0.0, 0.0, CQxMath3D::Rad2Deg(std::atan2(wall->normal.x, -wall->normal.y))});
  QxPoint origin = QxSub(wall->point, turn.Apply({halfWidth, depth, 0.0}));
  if (onFloor) origin.z = 0.0;
  PlaceInWorld(object, QxMatrix::Translation(origin) * turn);
  return true;
}

// The stacking rule: on a master hit, resting on its top at the given height above the piece's bottom, flush with
// its front and turned like it; its left faces flush, or its right faces with the side code for the right.
bool StackOnMaster(CPO_QX* object, const CPO_QX* hit, double width, long side, double restHeight) {
  if (!IsOtherMaster(hit, object)) return false;
  const double x = side == CJtAlignAndDrop::kStackRight ? hit->GetDimX() - width : 0.0;
  PlaceInWorld(object, hit->GetWorldMatrix() * QxMatrix::Translation({x, 0.0, hit->GetDimZ() - restHeight}));
  return true;
}

// Whether a key cell of the align table holds the value or "*".
bool KeyMatches(const std::string& cell, const std::string& value) {
  return cell == "*" || cell == value;
}

// The align-table rule: the first row of the named table for the piece's article (global read) and the variant
// places the piece at the row's position and turn about z, in the hit's frame when there is a hit, else in the
// world's; false without the table or such a row.
bool PlaceFromAlignTable(CPO_QX* object, long variant, const std::string& name) {
  CQxInfoCenter* info = GetQxInfoCenter();
  const CQXTable* table = info == nullptr ? nullptr : info->ProgTableGet(name, "", 0);
  if (table == nullptr) return false;
  const std::string article = object->GetStringGlobal(kAttrArticleNo, "", 0);
  for (long row = 0; row < table->GetRowCount(); ++row) {
    if (!KeyMatches(table->GetString(0, row, ""), article) ||
        !KeyMatches(table->GetString(1, row, ""), std::to_string(variant))) {
      continue;
    }
    const QxMatrix placement = QxMatrix::Translation({table->GetDouble(2, row, 0.0), table->GetDouble(3, row, 0.0),
                                                      table->GetDouble(4, row, 0.0)}) *
                               QxMatrix::RotationDeg({0.0, 0.0, table->GetDouble(5, row, 0.0)});
    const CPO_QX* hit = QxPickState::Get().Hit();
    PlaceInWorld(object, hit != nullptr && hit != object ? hit->GetWorldMatrix() * placement : placement);
    return true;
  }
  return false;
}

// Runs a placement: an answer of false set for it declines and leaves the piece where it was; otherwise its rule
// places the piece, and an answer of true set for it places the piece by the drop matrix where the rule cannot.
// The answer is true only when the piece was placed.
template <typename Rule>
bool Place(const char* call, CPO_QX* object, double matrix[4][4], Rule&& rule) {
  const QxHostAnswers& answers = QxHostAnswers::Get();
  if (object == nullptr || answers.Declined(call, object)) return false;
  if (rule()) return true;
  if (answers.Find(call, object) == nullptr) return false;
  if (matrix != nullptr) PlaceInWorld(object, QxMatrix::From(matrix));
  return true;
}

}  // namespace

CJtAlignAndDrop* GetAlignAndDrop() {
  static CJtAlignAndDrop tools;
  return &tools;
}

CPO_QX* CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(CPO_QX* /*object*/) {
  return QxPickState::Get().Hit();
}

bool CJtAlignAndDrop::SetAlignByDrop_Masterpo(CPO_QX* object, long mode, double matrix[4][4]) {
  qxcall::Record("SetAlignByDrop_Masterpo", object, mode, matrix);
  return Place("SetAlignByDrop_Masterpo", object, matrix, [&] { return PlaceAsDefaultDrop(object, matrix); });
}

bool CJtAlignAndDrop::SetAlignByDropAtWall(CPO_QX* object, long mode, double matrix[4][4]) {
  qxcall::Record("SetAlignByDropAtWall", object, mode, matrix);
  return Place("SetAlignByDropAtWall", object, matrix, [&] { return PlaceAsDefaultDrop(object, matrix); });
}

bool CJtAlignAndDrop::SetAlignByDropWange2(CPO_QX* object, long mode, double matrix[4][4], double value1, double value2,
                                           const std::string& text, double value3) {
  qxcall::Record("SetAlignByDropWange2", object, mode, matrix, value1, value2, text, value3);
  return Place("SetAlignByDropWange2", object, matrix, [&] { return PlaceAsDefaultDrop(object, matrix); });
}

bool CJtAlignAndDrop::GA_SetAlignByDrop(CPO_QX* object, long mode, double matrix[4][4], double outerSide,
                                        double middleSide, const std::string& alignGroup) {
  qxcall::Record("GA_SetAlignByDrop", object, mode, matrix, outerSide, middleSide, alignGroup);
  return Place("GA_SetAlignByDrop", object, matrix,
               [&] { return PlaceBesideMaster(object, QxPickState::Get().Hit()); });
}

bool CJtAlignAndDrop::GA_SetAlignByDrop_Blende(CPO_QX* object, long mode, double matrix[4][4], double value,
                                               long side) {
  qxcall::Record("GA_SetAlignByDrop_Blende", object, mode, matrix, value, side);
  return Place("GA_SetAlignByDrop_Blende", object, matrix,
               [&] { return PlaceBesideMaster(object, QxPickState::Get().Hit()); });
}

bool CJtAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(CPO_QX* object, long mode, double matrix[4][4],
                                                               long variant, const std::string& table,
                                                               const std::string& text1, const std::string& text2,
                                                               long number, long flag) {
  qxcall::Record("SetAlignByDropWithPositionFromAlignTable", object, mode, matrix, variant, table, text1, text2, number,
                 flag);
  return Place("SetAlignByDropWithPositionFromAlignTable", object, matrix,
               [&] { return PlaceFromAlignTable(object, variant, table); });
}

bool CJtAlignAndDrop::SetAlignByDropHaengeelement(CPO_QX* object, long mode, double matrix[4][4]) {
  qxcall::Record("SetAlignByDropHaengeelement", object, mode, matrix);
  return Place("SetAlignByDropHaengeelement", object, matrix, [&] { return PlaceAgainstWall(object, matrix, false); });
}

bool CJtAlignAndDrop::SetAlignByDropAtWallStandardPO(CPO_QX* object, long mode, double matrix[4][4]) {
  qxcall::Record("SetAlignByDropAtWallStandardPO", object, mode, matrix);
  return Place("SetAlignByDropAtWallStandardPO", object, matrix,
               [&] { return PlaceAgainstWall(object, matrix, true); });
}

bool CJtAlignAndDrop::SetAlignByDropTetris(CPO_QX* object, long mode, double matrix[4][4], double width, double depth,
                                           double height, long side, double value1, double value2) {
  qxcall::Record("SetAlignByDropTetris", object, mode, matrix, width, depth, height, side, value1, value2);
  return Place("SetAlignByDropTetris", object, matrix,
               [&] { return StackOnMaster(object, QxPickState::Get().Hit(), width, side, value2); });
}

bool CJtAlignAndDrop::SetAlignByDropRegalplanung_basedOnWorldCoordinates(CPO_QX* object, long mode, double matrix[4][4],
                                                                         bool flag1, bool flag2, long number) {
  qxcall::Record("SetAlignByDropRegalplanung_basedOnWorldCoordinates", object, mode, matrix, flag1, flag2, number);
  return Place("SetAlignByDropRegalplanung_basedOnWorldCoordinates", object, matrix, [] { return false; });
}

bool CJtAlignAndDrop::PlazierungDurchGrundAnbau(CPO_QX* object, CPO_QX* hit, double middleSide, double outerSide) {
  qxcall::Record("PlazierungDurchGrundAnbau", object, static_cast<const CPO_QX*>(hit), middleSide, outerSide);
  return Place("PlazierungDurchGrundAnbau", object, nullptr, [&] { return PlaceBesideMaster(object, hit); });
}
