/*
 * Process-wide switches for making the host fail on purpose: a class id, or a triple of parent,
 * main key and sub key, refuses a child, and named host calls throw.
 */
#include "qx/diag/QxFaults.h"

QxFaults& QxFaults::Get() {
  static QxFaults faults;
  return faults;
}

void QxFaults::Reset() {
  *this = QxFaults();
}

bool QxFaults::IsChildRefused(const CPO_QX* parent, long mainKey, long subKey, long classId) const {
  return refusedClasses_.count(classId) != 0 || refusedPairs_.count({parent, mainKey, subKey}) != 0;
}

void QxFaults::RaiseIfInjected(const std::string& hostCall) const {
  if (raising_.count(hostCall) != 0) throw QxHostError("injected failure in " + hostCall);
}
