#include "qx/jt/CJtAlignAndDrop.h"

#include <cmath>

#include "qx/core/CQxMath3D.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/CPO_JT.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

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

// The answer a test or scenario set for a placement, else the default.
bool Answer(const char* call, const CPO_QX* object, bool def) {
  return QxHostAnswers::Get().Bool(call, object, def);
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
  if (object == nullptr || !Answer("SetAlignByDrop_Masterpo", object, true)) return false;
  const CPO_QX* hit = QxPickState::Get().Hit();
  const long side = DropSide();
  if (hit != nullptr && hit != object && IsSideDrop(side)) {
    PlaceBeside(object, hit, side);
  } else if (matrix != nullptr) {
    PlaceInWorld(object, QxMatrix::From(matrix));
  }
  return true;
}

bool CJtAlignAndDrop::GA_SetAlignByDrop(CPO_QX* object, long mode, double matrix[4][4], double outerSide,
                                        double middleSide, const std::string& alignGroup) {
  qxcall::Record("GA_SetAlignByDrop", object, mode, matrix, outerSide, middleSide, alignGroup);
  const CPO_QX* hit = QxPickState::Get().Hit();
  const long side = DropSide();
  const bool possible = object != nullptr && hit != nullptr && hit != object && IsSideDrop(side) &&
                        dynamic_cast<const CPO_GA_MASTERPO*>(hit) != nullptr;
  if (!Answer("GA_SetAlignByDrop", object, possible)) return false;
  if (possible) PlaceBeside(object, hit, side);
  return true;
}

bool CJtAlignAndDrop::GA_SetAlignByDrop_Blende(CPO_QX* object, long mode, double matrix[4][4], double value,
                                               long side) {
  qxcall::Record("GA_SetAlignByDrop_Blende", object, mode, matrix, value, side);
  return Answer("GA_SetAlignByDrop_Blende", object, false);
}

bool CJtAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(CPO_QX* object, long mode, double matrix[4][4],
                                                               long variant, const std::string& table,
                                                               const std::string& text1, const std::string& text2,
                                                               long number, long flag) {
  qxcall::Record("SetAlignByDropWithPositionFromAlignTable", object, mode, matrix, variant, table, text1, text2, number,
                 flag);
  return Answer("SetAlignByDropWithPositionFromAlignTable", object, false);
}

bool CJtAlignAndDrop::SetAlignByDropHaengeelement(CPO_QX* object, long mode, double matrix[4][4]) {
  qxcall::Record("SetAlignByDropHaengeelement", object, mode, matrix);
  return Answer("SetAlignByDropHaengeelement", object, false);
}

bool CJtAlignAndDrop::SetAlignByDropAtWallStandardPO(CPO_QX* object, long mode, double matrix[4][4]) {
  qxcall::Record("SetAlignByDropAtWallStandardPO", object, mode, matrix);
  return Answer("SetAlignByDropAtWallStandardPO", object, false);
}

bool CJtAlignAndDrop::SetAlignByDropTetris(CPO_QX* object, long mode, double matrix[4][4], double width, double depth,
                                           double height, long side, double value1, double value2) {
  qxcall::Record("SetAlignByDropTetris", object, mode, matrix, width, depth, height, side, value1, value2);
  return Answer("SetAlignByDropTetris", object, false);
}

bool CJtAlignAndDrop::SetAlignByDropRegalplanung_basedOnWorldCoordinates(CPO_QX* object, long mode, double matrix[4][4],
                                                                         bool flag1, bool flag2, long number) {
  qxcall::Record("SetAlignByDropRegalplanung_basedOnWorldCoordinates", object, mode, matrix, flag1, flag2, number);
  return Answer("SetAlignByDropRegalplanung_basedOnWorldCoordinates", object, false);
}

bool CJtAlignAndDrop::PlazierungDurchGrundAnbau(CPO_QX* object, CPO_QX* hit, double middleSide, double outerSide) {
  qxcall::Record("PlazierungDurchGrundAnbau", object, static_cast<const CPO_QX*>(hit), middleSide, outerSide);
  return Answer("PlazierungDurchGrundAnbau", object, false);
}
