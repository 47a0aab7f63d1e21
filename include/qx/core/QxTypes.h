#pragma once
// Basic value types of the host: points, placement matrices and the list containers exchanged with plug-ins.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// A point or vector in millimetres.
struct QxPoint {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  double& operator[](std::size_t i) { return i == 0 ? x : (i == 1 ? y : z); }
  double operator[](std::size_t i) const { return i == 0 ? x : (i == 1 ? y : z); }
  friend bool operator==(const QxPoint&, const QxPoint&) = default;
};

// A 4 x 4 affine placement matrix, row-major, acting on column vectors (translation in the last column).
struct QxMatrix {
  double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static QxMatrix Identity() { return QxMatrix{}; }
  static QxMatrix Translation(const QxPoint& t);
  // Rotation by degrees about x, then y, then z (R = Rz * Ry * Rx), counter-clockwise seen from the positive axis.
  static QxMatrix RotationDeg(const QxPoint& deg);

  QxMatrix operator*(const QxMatrix& o) const;
  QxPoint Apply(const QxPoint& p) const;        // transforms a point (translation included)
  QxPoint ApplyVector(const QxPoint& v) const;  // transforms a direction (no translation)
  QxMatrix InverseRigid() const;                // inverse of a rotation + translation
  void CopyTo(double out[4][4]) const;
  static QxMatrix From(const double in[4][4]);
};

// A list of values exchanged with the host, with the few operations the plug-ins use.
template <typename T>
class CQxVector {
 public:
  void Add(const T& v) { items_.push_back(v); }
  // With noDuplicates a value already in the list (exactly equal) is not added again.
  void Add(const T& v, bool noDuplicates) {
    if (!noDuplicates || !IsValueInList(v)) items_.push_back(v);
  }
  const T& at(std::size_t i) const { return items_.at(i); }
  T& at(std::size_t i) { return items_.at(i); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void Reset() { items_.clear(); }
  bool IsValueInList(const T& v) const { return std::find(items_.begin(), items_.end(), v) != items_.end(); }
  // The values as one text, joined by the separator; numbers written as Qx2String writes them ("300#400.5").
  std::string to_String(const std::string& separator) const;
  const std::vector<T>& items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T> items_;
};

using CQxVectorString = CQxVector<std::string>;
using CQxVectorLong = CQxVector<long>;
using CQxVectorDouble = CQxVector<double>;

template <>
std::string CQxVectorDouble::to_String(const std::string& separator) const;
