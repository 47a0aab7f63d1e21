#include "lines/grelind/GrelindGaCabinetSteps.h"

void SetGrelindGaSidePosts(CPO_QX*, const GrelindGaCabinetValues&) {}

void CheckGrelindGaCustomMake(CPO_QX*, const GrelindGaCabinetValues&) {}

void SetGrelindGaGripOptionSurcharge(CPO_QX*, const GrelindGaCabinetValues&) {}
