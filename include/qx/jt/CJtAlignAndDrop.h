#pragma once
// CJtAlignAndDrop: the host's drop placements (one process-wide instance, GetAlignAndDrop). The object hit by the
// drop and the pick point come from QxPickState, the drop side from host variable 50 (4 left, 8 right).
//
// The default drop (SetAlignByDrop_Masterpo) really places the object: dropped on the left or right of a hit
// object it stands beside it, flush with the hit's front and floor, turned like the hit; otherwise it takes the
// placement of the drop matrix (world coordinates). It returns true. The base-and-attachment drop places the object
// the same way beside a hit base-and-attachment master and answers whether it did. Every placement records its
// call with its arguments; the answer set in QxHostAnswers under its name overrides its result (false: nothing is
// moved). The other placements (align table, hanging element, wall, stacking, shelf planning, fascia,
// base-and-attachment attachment) only record the call and answer false unless an answer is set.

#include <string>

#include "qx/core/CPO_QX.h"

class CJtAlignAndDrop {
 public:
  static constexpr long kVarDropSide = 50;
  static constexpr long kDropLeft = 4;
  static constexpr long kDropRight = 8;

  // The object hit by the current drop; null when there is none.
  static CPO_QX* SetAlignByDrop_GetCurrentHitPo(CPO_QX* object);
  // The default drop of a master.
  static bool SetAlignByDrop_Masterpo(CPO_QX* object, long mode, double matrix[4][4]);
  // The base-and-attachment drop beside a hit base-and-attachment master.
  static bool GA_SetAlignByDrop(CPO_QX* object, long mode, double matrix[4][4], double outerSide, double middleSide,
                                const std::string& alignGroup);
  static bool GA_SetAlignByDrop_Blende(CPO_QX* object, long mode, double matrix[4][4], double value, long side);
  static bool SetAlignByDropWithPositionFromAlignTable(CPO_QX* object, long mode, double matrix[4][4], long variant,
                                                       const std::string& table, const std::string& text1,
                                                       const std::string& text2, long number, long flag);
  static bool SetAlignByDropHaengeelement(CPO_QX* object, long mode, double matrix[4][4]);
  static bool SetAlignByDropAtWallStandardPO(CPO_QX* object, long mode, double matrix[4][4]);
  static bool SetAlignByDropTetris(CPO_QX* object, long mode, double matrix[4][4], double width, double depth,
                                   double height, long side, double value1, double value2);
  static bool SetAlignByDropRegalplanung_basedOnWorldCoordinates(CPO_QX* object, long mode, double matrix[4][4],
                                                                 bool flag1, bool flag2, long number);
  static bool PlazierungDurchGrundAnbau(CPO_QX* object, CPO_QX* hit, double middleSide, double outerSide);
};

CJtAlignAndDrop* GetAlignAndDrop();
