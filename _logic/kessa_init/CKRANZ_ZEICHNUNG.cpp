#include "CKRANZ_ZEICHNUNG.h"

void CKRANZ_ZEICHNUNG::SonderseiteDruck_Kranz() {}
