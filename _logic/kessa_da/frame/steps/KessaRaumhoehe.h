#pragma once
// The room-height check of the sliding-door wardrobes: a wardrobe that comes within 100 mm of the room height (the
// scene root's double -10020) cannot be stood up in the room, and gets red box "raumhoeheToleranz". A room height of
// 0 means the room has none set, and nothing is checked.

#include "qx/core/CPO_QX.h"

void CheckRoomHeightClearance(CPO_QX& wardrobe);
