#pragma once
// A test scene for the manufacturer-logic tools: a fresh host scene with a "test" library that makes plain
// components, masters and base-and-attachment masters.

#include "QxTestScene.h"
#include "qx/jt/CPO_JT.h"

class JtTestScene : public QxTestScene {
 public:
  static constexpr long kComponent = 1;
  static constexpr long kMaster = 2;
  static constexpr long kGaMaster = 3;

  JtTestScene() { mc().RegisterLibrary("test", Create, Destroy); }

  // Places an object of the test library (kComponent, kMaster, kGaMaster) with a GUID and a box.
  CPO_QX* Own(const std::string& guid, long type, CPO_QX* parent = nullptr, QxPoint dim = {}, QxPoint pos = {},
              QxPoint rot = {}) {
    return PlaceNamed(guid, type, "test", parent, dim, pos, rot);
  }

 private:
  static int Create(CPO_QX** out, long /*unused*/, long type) {
    switch (type) {
      case kComponent:
        *out = new CPO_JT();
        break;
      case kMaster:
        *out = new CPO_MASTERPO();
        break;
      case kGaMaster:
        *out = new CPO_GA_MASTERPO();
        break;
      default:
        return 0;
    }
    (*out)->SetTypeId(type);
    return 1;
  }
  static void Destroy(CPO_QX* object) { delete object; }
};
