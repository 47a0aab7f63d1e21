#pragma once
// The print label of the combination bed's parts: in a view of type 50, unless the part's long 13250 switches it
// off, a part sold in a set prints its article number (FN_KESSA_BETT_ARTNR_EINZELN_S) followed by its name in
// brackets, a text of the manufacturer's directory. The text stands on the part's corners P1, P2 and P3, lifted by
// the part's height offset and shifted by half its width, in the part's placement, size 5, line style
// "CONTINUOUS01", text property 2.0. The frame of a bed carrying the bed fitting ("_PRAMO_L") also prints the
// fitting's text 1300 above its corners. The print then hands over to the component base's print and returns what
// it returns.

#include "qx/jt/CPO_JT.h"

struct KombibettLabelKind {
  const char* textName;
  double lift;
  bool fittingLabel;
};

inline constexpr KombibettLabelKind kKombibettFootboardLabel{"FussteilTxt", 1000.0, false};
inline constexpr KombibettLabelKind kKombibettHeadboardLabel{"KopfteilTxt", 1200.0, false};
inline constexpr KombibettLabelKind kKombibettFrameLabel{"SeitenTxt", 1100.0, true};

long KessaKombibettLabel(CPO_JT& part, CQxExportViewData* view, double matrix[4][4], const KombibettLabelKind& kind);
