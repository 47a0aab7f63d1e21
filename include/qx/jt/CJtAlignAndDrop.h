#pragma once
// CJtAlignAndDrop: the host's drop placements (one process-wide instance, GetAlignAndDrop). The object hit by the
// drop and the pick point come from QxPickState, the drop side from host variable 50 (4 left, 8 right; any other
// value is no side drop).
//
// Each placement records its call with its arguments and places the piece by one rule; it answers true only when
// it placed the piece and otherwise leaves the piece where it was:
// - default drop (SetAlignByDrop_Masterpo): beside the hit on a side drop (its right face on the hit's left face
//   or its left face on the hit's right face, flush with the hit's front and floor, turned like the hit), else at
//   the drop matrix's placement (world); always true.
// - wall drop of free-standing pieces (SetAlignByDropAtWall) and upright drop of the shelf planning
//   (SetAlignByDropWange2): as the default drop; their other values are recorded only.
// - base-and-attachment drop (GA_SetAlignByDrop), fascia drop (GA_SetAlignByDrop_Blende) and the attachment to a
//   given hit (PlazierungDurchGrundAnbau): beside a hit master planning object (any class derived from
//   CPO_MASTERPO) on a side drop, as the default drop; false without a hit, beside a hit that is no master or on
//   any other side. Side thicknesses, align group, fascia value and side code are recorded only.
// - wall drop (SetAlignByDropAtWallStandardPO): from the drop matrix's placement the piece turns its back to the
//   nearest upright face of the room's walls (QxRoomWalls) within 1000 mm of its back and stands on the floor with
//   its back on that face, its middle where it was dropped along the wall; false without such a wall.
// - hanging element (SetAlignByDropHaengeelement): as the wall drop, but at the drop matrix's height.
// - stacking (SetAlignByDropTetris): on a hit master, resting on its top at the last value (the height above the
//   piece's bottom at which it rests), flush with its front and turned like it, left faces flush, or right faces
//   flush (at the width passed) with side code 1; false without a hit master. The other values are recorded only.
// - align table (SetAlignByDropWithPositionFromAlignTable): the first row of the named table (data/README.md) for the
//   piece's article and the variant places the piece at the row's position and turn, in the hit's frame (the
//   world's without a hit); false without such a row. The texts and numbers after the table name are recorded only.
// - shelf planning: no rule of its own; false.
// An answer set in QxHostAnswers under a placement's name overrides it: false declines (nothing moves); true makes
// a placement whose rule cannot place the piece take the drop matrix's placement instead (where the call has one).

#include <string>

#include "qx/core/CPO_QX.h"

class CJtAlignAndDrop {
 public:
  static constexpr long kVarDropSide = 50;
  static constexpr long kDropLeft = 4;
  static constexpr long kDropRight = 8;
  // The stacking side code that puts the piece's right side flush with the hit's.
  static constexpr long kStackRight = 1;

  // The object hit by the current drop; null when there is none.
  static CPO_QX* SetAlignByDrop_GetCurrentHitPo(CPO_QX* object);
  static bool SetAlignByDrop_Masterpo(CPO_QX* object, long mode, double matrix[4][4]);
  static bool GA_SetAlignByDrop(CPO_QX* object, long mode, double matrix[4][4], double outerSide, double middleSide,
                                const std::string& alignGroup);
  static bool GA_SetAlignByDrop_Blende(CPO_QX* object, long mode, double matrix[4][4], double value, long side);
  static bool SetAlignByDropWithPositionFromAlignTable(CPO_QX* object, long mode, double matrix[4][4], long variant,
                                                       const std::string& table, const std::string& text1,
                                                       const std::string& text2, long number, long flag);
  static bool SetAlignByDropHaengeelement(CPO_QX* object, long mode, double matrix[4][4]);
  static bool SetAlignByDropAtWallStandardPO(CPO_QX* object, long mode, double matrix[4][4]);
  static bool SetAlignByDropAtWall(CPO_QX* object, long mode, double matrix[4][4]);
  static bool SetAlignByDropWange2(CPO_QX* object, long mode, double matrix[4][4], double value1, double value2,
                                   const std::string& text, double value3);
  static bool SetAlignByDropTetris(CPO_QX* object, long mode, double matrix[4][4], double width, double depth,
                                   double height, long side, double value1, double value2);
  static bool SetAlignByDropRegalplanung_basedOnWorldCoordinates(CPO_QX* object, long mode, double matrix[4][4],
                                                                 bool flag1, bool flag2, long number);
  static bool PlazierungDurchGrundAnbau(CPO_QX* object, CPO_QX* hit, double middleSide, double outerSide);
};

CJtAlignAndDrop* GetAlignAndDrop();
