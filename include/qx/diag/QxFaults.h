#pragma once
// Fault injection for tests: refuse child requests, make named host calls raise, make surcharges fail.
// The host consults it at the points named; production runs leave it empty.

#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

class CPO_QX;

// The error a host call raises when a test made it fail.
class QxHostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class QxFaults {
 public:
  static QxFaults& Get();

  void RefuseChild(const CPO_QX* parent, long mainKey, long subKey) { refusedPairs_.insert({parent, mainKey, subKey}); }
  void RefuseClass(long classId) { refusedClasses_.insert(classId); }
  void RaiseIn(const std::string& hostCall) { raising_.insert(hostCall); }
  void SurchargeReturnsNone(bool on) { surchargeNone_ = on; }
  void Reset();

  bool IsChildRefused(const CPO_QX* parent, long mainKey, long subKey, long classId) const;
  // Throws QxHostError when the named host call was made to raise.
  void RaiseIfInjected(const std::string& hostCall) const;
  bool SurchargeReturnsNone() const { return surchargeNone_; }

 private:
  std::set<std::tuple<const CPO_QX*, long, long>> refusedPairs_;
  std::set<long> refusedClasses_;
  std::set<std::string> raising_;
  bool surchargeNone_ = false;
};
