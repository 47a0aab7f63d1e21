#include "lines/grelind/GrelindGaCabinetSteps.h"

bool ApplyGrelindGaRowRules(CPO_QX*, const GrelindGaCabinetValues&) {
  return true;
}
