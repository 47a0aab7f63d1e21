#pragma once
// JtRoofTools: the host's roof tools of the manufacturer logic (one process-wide instance, GetRoofTools). Each
// records its call with its arguments. An answer set in QxHostAnswers under its name (for every object or for one)
// is what it gives; without one it answers from the room's roof (QxRoof): the roof values are the knee height, the
// ridge height, the roof depth and the roof angle in degrees (all 0.0 without a roof), and the lateral-and-back
// intersection is the scene controller's RoofWithRoofIntersection of the three points. The roof distances are the
// host's to compute and only recorded.

#include <string>

#include "qx/core/CPO_QX.h"
#include "qx/core/QxTypes.h"

class JtRoofTools {
 public:
  // The four roof values of the object's roof type (the fourth is the roof angle in degrees); true when there are
  // values (an answer or a room roof).
  static bool GetRoofValuesBasedOnRoofType(CPO_QX* object, double& value1, double& value2, double& value3,
                                           double& value4, long mode, double in1, double in2, double in3, double in4,
                                           long in5, long in6, double in7, double in8, double in9, double in10);
  // Whether the three points (local, placed by the matrix) meet the roof; the lateral and back distances are
  // recorded.
  static bool RoofWithRoofIntersection_SeitlichHinten(CPO_QX* object, const QxPoint& a, const QxPoint& b,
                                                      const QxPoint& c, const QxMatrix& matrix, double sideDistance,
                                                      double backDistance, long mode, bool flag, long number,
                                                      double value, const std::string& text, long number2,
                                                      long number3);
  static void SetRoofDistancePerpendicularToSideAndBack(CPO_QX* object, double side, double back,
                                                        const std::string& text, long number, bool flag);
};

JtRoofTools* GetRoofTools();
