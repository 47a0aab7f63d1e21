#pragma once
// Generated lines: a CGenLine is one line record an object asks the host to build (a crown along its top front
// edge); CGenLines is an object's list of them, kept on the object. The meaning of the record's switches is the
// host's line machinery's; the members follow the record's order.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "qx/core/QxTypes.h"

class CPO_QX;

class CGenLine {
 public:
  CGenLine() = default;
  // Empties the record: points at the origin, switches, values and texts zero or empty, no owner.
  void Reset() { *this = CGenLine(); }

  QxPoint start;       // first point: where the line starts
  QxPoint end;         // second point: where it ends
  QxPoint depthPoint;  // third point: gives the side the line's profile extends to
  std::array<long, 3> switches{};
  CPO_QX* owner = nullptr;
  long ownerSwitch = 0;
  long ownerClassId = 0;  // class of the line object the host makes
  std::array<double, 6> values{};
  double depth = 0.0;   // D1
  double height = 0.0;  // D2
  long profileSwitch = 0;

  void SetPolyIdGuid(const std::string& id) { polyIdGuid_ = id; }
  const std::string& GetPolyIdGuid() const { return polyIdGuid_; }
  void SetManufacturer(const std::string& manufacturer) { manufacturer_ = manufacturer; }
  const std::string& GetManufacturer() const { return manufacturer_; }

 private:
  std::string polyIdGuid_;
  std::string manufacturer_;
};

class CGenLines {
 public:
  void Reset() { lines_.clear(); }
  // Appends a copy of the line.
  void Add(const CGenLine& line) { lines_.push_back(line); }
  std::size_t size() const { return lines_.size(); }
  const CGenLine& at(std::size_t i) const { return lines_.at(i); }
  const std::vector<CGenLine>& Lines() const { return lines_; }

 private:
  std::vector<CGenLine> lines_;
};
