#pragma once
// The connection offsets of a cabinet form type: the host joins a cabinet to its neighbours by its form type
// (feature QX_CFT) and reads the left and right offsets from QX_CFT_CL and QX_CFT_CR. The offsets follow the base
// offsets stored on the object (taken from the article table while attribute 10541 is below 2) plus the additional
// offsets of attributes 10565 and 10566. The master bases differ in where they read the hinge side and in how they
// treat an article table that has no offset for the object's article.

#include "qx/core/CPO_QX.h"

struct KessaCftOffsetRules {
  long hingeSideAttribute;
  // A zero offset in the article table is read again under the article the program table gives for the object's
  // size and type, and zero offsets never become the stored base offsets.
  bool retryZeroByProgramTable;
};

void SetKessaCftOffsets(CPO_QX* master, const KessaCftOffsetRules& rules);
