#pragma once
// A test scene for the touch, ray and roof queries: a fresh host scene with a "geo" library that makes masters of
// any type id, plain components, and masters that size themselves when made (before the host places them).

#include <string>

#include "QxTestScene.h"
#include "qx/jt/CPO_JT.h"

class GeometryScene : public QxTestScene {
 public:
  static constexpr long kCabinet = 4000100;
  static constexpr long kDreher = 4000141;
  static constexpr long kComponent = 1;
  static constexpr long kSizedWhenMade = 2;  // a 600 x 600 x 2200 master

  GeometryScene() { mc().RegisterLibrary("geo", Create, Destroy); }

  // A master of the type at (x, y, z), 600 x 600 x 2200 unless given, rotated about z by rotZ degrees.
  CPO_QX* Cabinet(const std::string& guid, double x, double y = 0, long type = kCabinet, QxPoint dim = {600, 600, 2200},
                  double rotZ = 0, double z = 0, CPO_QX* parent = nullptr) {
    return PlaceNamed(guid, type, "geo", parent, dim, {x, y, z}, {0, 0, rotZ});
  }

  long Rectangle(CPO_QX* o, int c1, int c2, int c3) {
    return mc().TouchInfoGetRectangleInfo(o, o->GetCorner(c1), o->GetCorner(c2), o->GetCorner(c3), 7, nullptr, "");
  }

  struct Contact {
    CPO_QX* object;
    double a, b, c, d;
  };
  Contact ContactAt(long i) {
    Contact r{nullptr, -1, -1, -1, -1};
    r.object = mc().TouchInfoGetRectangleContactdata(i, nullptr, 0, r.a, r.b, r.c, r.d);
    return r;
  }

  struct Hit {
    CPO_QX* object;
    QxPoint point;
    double distance;
  };
  Hit Ray(CPO_QX* o, QxPoint start, QxPoint direction, double range) {
    Hit r{nullptr, {-1, -1, -1}, range};
    r.object = mc().TouchInfoGetIntersectionLineWithPoly(o, start, direction, r.point, r.distance, 1, "");
    return r;
  }

 private:
  static int Create(CPO_QX** out, long /*unused*/, long type) {
    if (type == kComponent) {
      *out = new CPO_JT();
    } else {
      *out = new CPO_MASTERPO();
      if (type == kSizedWhenMade) (*out)->SetDim(600, 600, 2200);
    }
    (*out)->SetTypeId(type);
    return 1;
  }
  static void Destroy(CPO_QX* object) { delete object; }
};
