#pragma once
// The steps the three parts of the combination bed (headboard, frame, footboard) share: finding their bed, the
// set position each part adds while the bed is sold as a set, and the variant of a neighbouring part that the
// floating-side check compares.

#include <optional>
#include <string>

class CPO_QX;

// The combination bed a part belongs to: the topmost planning object above it.
CPO_QX* KombibettOf(CPO_QX* part);

// Whether the bed is sold as a set of parts (its own type code 1 is not "K").
bool KombibettSoldAsSet(const CPO_QX* bed);

// The part's own order line (102, 12131) with the article number, quantity 1, kind 0 and the size (the part's width
// and depth, the depth given), and the same article number in FN_KESSA_BETT_ARTNR_EINZELN_S for the print label.
// Answers the position, null when the host gives none.
CPO_QX* MakeKombibettSetPosition(CPO_QX* part, const std::string& article, double depth);

// The variant of the bed's first part of the type: the bed's variant attribute when it is set, else that part's
// finish of the property. None when the bed has no such part.
std::optional<std::string> KombibettPartVariant(CPO_QX* part, CPO_QX* bed, long typeId, long variantAttribute,
                                                long property);
