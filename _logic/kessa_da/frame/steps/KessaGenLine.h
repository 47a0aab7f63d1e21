#pragma once
// What the host gives a generated line object: its start and end point (attributes -6000 to -6005, in the line
// object's coordinates) and, for pieces laid along it, the line's direction in the plan as an angle in degrees from
// the x axis, counter-clockwise positive.

#include "qx/core/CPO_QX.h"

QxPoint GenLineStart(const CPO_QX& line);
QxPoint GenLineEnd(const CPO_QX& line);
double GenLinePlanAngle(const QxPoint& direction);
