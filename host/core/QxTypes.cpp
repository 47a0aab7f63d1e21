/*
 * 4x4 matrices for 3D transforms, indexed m[row][column], with the translation in the last column.
 * A matrix multiplies points as columns. Rotations are built from angles in degrees and combined
 * by multiplication. InverseRigid undoes a rotation plus translation.
 */
#include "qx/core/QxTypes.h"

#include <cmath>
#include <numbers>

#include "qx/core/QxString.h"

QxMatrix QxMatrix::Translation(const QxPoint& t) {
  QxMatrix r;
  r.m[0][3] = t.x;
  r.m[1][3] = t.y;
  r.m[2][3] = t.z;
  return r;
}

namespace {

// Cosine and sine of a whole-degree angle without rounding noise at the quarter turns.
void CosSin(double deg, double& c, double& s) {
  // Reduces the angle to [0, 360), so -90 and 450 also take the exact branches. These give exact 0
  // and ±1, where cos and sin of a rounded pi would not.
  double turns = std::fmod(deg, 360.0);
  if (turns < 0) turns += 360.0;
  if (turns == 0.0) {
    c = 1, s = 0;
  } else if (turns == 90.0) {
    c = 0, s = 1;
  } else if (turns == 180.0) {
    c = -1, s = 0;
  } else if (turns == 270.0) {
    c = 0, s = -1;
  } else {
    const double rad = turns * std::numbers::pi / 180.0;
    c = std::cos(rad), s = std::sin(rad);
  }
}

}  // namespace

QxMatrix QxMatrix::RotationDeg(const QxPoint& deg) {
  double cx, sx, cy, sy, cz, sz;
  CosSin(deg.x, cx, sx);
  CosSin(deg.y, cy, sy);
  CosSin(deg.z, cz, sz);
  QxMatrix rx, ry, rz;
  rx.m[1][1] = cx, rx.m[1][2] = -sx, rx.m[2][1] = sx, rx.m[2][2] = cx;
  ry.m[0][0] = cy, ry.m[0][2] = sy, ry.m[2][0] = -sy, ry.m[2][2] = cy;
  rz.m[0][0] = cz, rz.m[0][1] = -sz, rz.m[1][0] = sz, rz.m[1][1] = cz;
  // The x rotation acts first, then y, then z; for example, (0, 0, 90) turns (1, 0, 0) into (0, 1,
  // 0).
  return rz * ry * rx;
}

// In a * b, b acts on a point first.
QxMatrix QxMatrix::operator*(const QxMatrix& o) const {
  QxMatrix r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[i][k] * o.m[k][j];
      r.m[i][j] = sum;
    }
  }
  return r;
}

QxPoint QxMatrix::Apply(const QxPoint& p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation, for directions rather than points.
QxPoint QxMatrix::ApplyVector(const QxPoint& v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Correct only when the upper 3x3 is a pure rotation: its transpose is then its inverse, and the
// new translation is minus the transpose times the old one. With translation (1, 2, 3) and no
// rotation, the result moves by (-1, -2, -3).
QxMatrix QxMatrix::InverseRigid() const {
  QxMatrix r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
  }
  for (int i = 0; i < 3; ++i) {
    r.m[i][3] = -(r.m[i][0] * m[0][3] + r.m[i][1] * m[1][3] + r.m[i][2] * m[2][3]);
  }
  return r;
}

void QxMatrix::CopyTo(double out[4][4]) const {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) out[i][j] = m[i][j];
  }
}

QxMatrix QxMatrix::From(const double in[4][4]) {
  QxMatrix r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) r.m[i][j] = in[i][j];
  }
  return r;
}

template <>
std::string CQxVectorDouble::to_String(const std::string& separator) const {
  std::string text;
  // Prints each number with Qx2String and puts the separator only between items.
  for (std::size_t i = 0; i < items_.size(); ++i) text += (i == 0 ? "" : separator) + Qx2String(items_[i]);
  return text;
}
