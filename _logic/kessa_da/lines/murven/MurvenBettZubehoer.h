#pragma once
// The accessory and order-position steps of the MURVEN bed's Run: the custom-make position (before the numbers), and
// after the complete article number the drawer and lighting options the bed-extras table offers, the chosen bed extra,
// the night table, the bed lighting and the plinth side of a single bed. Every child gets the bed's size at the bed's
// origin; a child the host does not give is passed over.

#include "lines/murven/MurvenBettKontext.h"
#include "qx/core/CPO_QX.h"

// The custom-make position (10452, 3) while type code 1 is set: the custom model number (else "A0010") + ".940P", or
// type code 2 alone, with type code 1 followed by "0" as its depth.
void OrderMurvenBettSonderanfertigung(CPO_QX* bed, const MurvenBettRun& run);

// The options, bed extra, night table, lighting and plinth side; the bed extra may replace the run's model number.
void ApplyMurvenBettZubehoer(CPO_QX* bed, MurvenBettRun& run);
