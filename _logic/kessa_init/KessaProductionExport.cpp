#include "KessaProductionExport.h"

void KessaSapDateiErzeugen() {}
