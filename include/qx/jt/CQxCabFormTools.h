#pragma once
// CQxCabFormTools: the corner points of an object's front and left side in its local coordinates, built for one
// object. They are the corners of the object's box (P1, P2, P5, P4, P8); an object that is missing gives the origin.

#include "qx/core/CPO_QX.h"
#include "qx/core/QxTypes.h"

class CQxCabFormTools {
 public:
  explicit CQxCabFormTools(const CPO_QX* object) : object_(object) {}

  QxPoint GetLeftLowerFrontPoint() const { return Corner(1); }
  QxPoint GetRightLowerFrontPoint() const { return Corner(2); }
  QxPoint GetLeftUpperFrontPoint() const { return Corner(5); }
  QxPoint GetLeftLowerBackPoint() const { return Corner(4); }
  QxPoint GetLeftUpperBackPoint() const { return Corner(8); }

 private:
  QxPoint Corner(int index) const { return object_ == nullptr ? QxPoint{} : object_->GetCorner(index); }

  const CPO_QX* object_;
};
