/*
 * Reads and writes the finish map of one QOLB run and tests for the listed programs. Value and Key
 * never insert: they return an empty string or 0 for a property that is absent. SetFinish inserts
 * the property when it is missing.
 */
#include "lines/qolb/QolbSchrank.h"

const std::string& QolbSchrankRun::Value(long property) const {
  // A static empty string lets an absent property still be returned by reference.
  static const std::string kNone;
  const auto found = finishes.find(property);
  return found != finishes.end() ? found->second.value : kNone;
}

long QolbSchrankRun::Key(long property) const {
  const auto found = finishes.find(property);
  return found != finishes.end() ? found->second.key : 0;
}

void QolbSchrankRun::SetFinish(long property, const std::string& value) {
  QolbFinish& finish = finishes[property];
  // A key of 0 or below names no attribute, so only the run's value changes.
  if (finish.key > 0) wardrobe->AddString(finish.key, value, true);
  finish.value = value;
}

bool IsQolbListedProgram(const std::string& program) {
  return program == "QON2" || program == "QONG" || program == "QORG";
}
