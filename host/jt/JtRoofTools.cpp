/*
 * The roof helpers answer from configured test answers when present, and otherwise from the host's
 * roof geometry or intersection call. Every call is recorded with all its arguments first.
 */
#include "qx/jt/JtRoofTools.h"

#include <cmath>
#include <optional>

#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/geometry/QxGeometryState.h"
#include "qx/geometry/QxRoof.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/jt/QxHostAnswers.h"

JtRoofTools* GetRoofTools() {
  static JtRoofTools tools;
  return &tools;
}

bool JtRoofTools::GetRoofValuesBasedOnRoofType(CPO_QX* object, double& value1, double& value2, double& value3,
                                               double& value4, long mode, double in1, double in2, double in3,
                                               double in4, long in5, long in6, double in7, double in8, double in9,
                                               double in10) {
  static const char* const kCall = "GetRoofValuesBasedOnRoofType";
  qxcall::Record(kCall, object, mode, in1, in2, in3, in4, in5, in6, in7, in8, in9, in10);
  const QxHostAnswers& answers = QxHostAnswers::Get();
  // A configured answer supplies all four values from indexes 0 to 3 and reports success.
  if (answers.Find(kCall, object) != nullptr) {
    value1 = answers.Double(kCall, object, 0.0, 0);
    value2 = answers.Double(kCall, object, 0.0, 1);
    value3 = answers.Double(kCall, object, 0.0, 2);
    value4 = answers.Double(kCall, object, 0.0, 3);
    return true;
  }
  CQxMc* mc = GetQxMc();
  // No model container counts as no roof.
  const std::optional<QxRoomRoof> roof = mc == nullptr ? std::nullopt : QxGeometryOf(*mc).roof;
  value1 = roof ? roof->kneeHeight : 0.0;
  value2 = roof ? roof->ridgeHeight : 0.0;
  value3 = roof ? roof->depth : 0.0;
  // The slope in degrees comes from the rise over the depth: knee 1000, ridge 2000 and depth 1000
  // give atan2(1000, 1000), which is 45 degrees.
  value4 = roof ? CQxMath3D::Rad2Deg(std::atan2(roof->ridgeHeight - roof->kneeHeight, roof->depth)) : 0.0;
  // Without a roof all four values are 0 and the result is false.
  return roof.has_value();
}

bool JtRoofTools::RoofWithRoofIntersection_SeitlichHinten(CPO_QX* object, const QxPoint& a, const QxPoint& b,
                                                          const QxPoint& c, const QxMatrix& matrix, double sideDistance,
                                                          double backDistance, long mode, bool flag, long number,
                                                          double value, const std::string& text, long number2,
                                                          long number3) {
  static const char* const kCall = "RoofWithRoofIntersection_SeitlichHinten";
  qxcall::Record(kCall, object, a, b, c, matrix.m, sideDistance, backDistance, mode, flag, number, value, text, number2,
                 number3);
  if (QxHostAnswers::Get().Find(kCall, object) != nullptr) return QxHostAnswers::Get().Bool(kCall, object, false);
  CQxMc* mc = GetQxMc();
  // Only the three points, the matrix and the mode reach the host, and fixed values fill the other
  // parameters. The distances and remaining arguments are only recorded.
  return mc != nullptr && mc->RoofWithRoofIntersection(a, b, c, matrix.m, 0.0, 0, mode, -1, false);
}

void JtRoofTools::SetRoofDistancePerpendicularToSideAndBack(CPO_QX* object, double side, double back,
                                                            const std::string& text, long number, bool flag) {
  // Records the distances only.
  qxcall::Record("SetRoofDistancePerpendicularToSideAndBack", object, side, back, text, number, flag);
}
