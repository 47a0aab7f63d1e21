#pragma once
// What the shelf board and the insert between side uprights share:
// - the hole rasters in which the shelf planning may move the piece (strings 10708, 10707, 10706);
// - the count of uprights touching a face of the piece, the face given by three of its local points;
// - the side marker (999999, 99): "8" for no upright on the left, "7" for none on the right;
// - the model number of the finish, the body named after the article part, and the drop (the shelf planning's
//   placement, else the default drop), each class inside its own error frame.

#include <string>

#include "frame/KessaErrorFrame.h"
#include "qx/core/CPO_QX.h"

// How far the neighbour faces are trimmed so that an upright standing only at the front does not count.
inline constexpr double kKessaUprightTrim = 85.0;

void WriteKessaHoleRasters(CPO_QX& piece);
long CountKessaUprights(CPO_QX& piece, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3);
void MarkKessaMissingUpright(CPO_QX& piece, const std::string& code);
std::string KessaWangenModell(const CPO_QX& piece, const std::string& finish);
bool KessaWangenStueckDrop(CPO_QX& piece, long mode, double matrix[4][4], const KessaFrameSite& site);

// The point moved by the distances along x and y.
QxPoint KessaMoved(QxPoint point, double dx, double dy);
