#pragma once
// The rule both end boards of the combination bed run (headboard and footboard): their variant (own finish, or the
// bed's variant attribute when set), the body named after it (the footboard's after the frame's side family too),
// the surcharge value and the bed model number with the red box for a combination that cannot be delivered, the
// marker "51" for a high-gloss cacao finish, the footboard's check that a floating footboard stands with floating
// sides, and the part's own position while the bed is sold as a set. The headboard also derives the leather finish
// and copies the bed's finish keys onto its position.

class C_KESSA_JT;

struct KombibettEndteilKind {
  long property;          // the part's own finish property
  long variantAttribute;  // the bed's variant attribute of the part
  bool headboard;
};

void RunKombibettEndteil(C_KESSA_JT& part, const KombibettEndteilKind& kind);
