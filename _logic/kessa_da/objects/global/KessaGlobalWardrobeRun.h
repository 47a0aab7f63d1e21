#pragma once
#include <string>

#include "frame/KessaErrorFrame.h"
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL.h"

// The evaluation shared by the free-standing cross-line wardrobes (hinged and sliding doors): property keys and the
// complete article number, the cross-line master pass, the body, the crown and frame surround, the inclusive
// accessories' order texts and the children. The kind carries what differs between the two wardrobes.
struct KessaGlobalWardrobeKind {
  KessaFrameSite frame;
  // Program "ROFE": the drawer offset follows finish 708.
  bool drawerOffset = false;
  // Distance strips towards neighbouring hinged-door units after the crown placement.
  bool distanceStrips = false;
};

void RunKessaGlobalWardrobe(C_KESSA_MASTERPO_GLOBAL& wardrobe, const KessaGlobalWardrobeKind& kind);

// Writes the inclusive accessories of the article number (CTP row, "#"-separated article numbers) as the object's
// order texts: a header, then one "<article> = <long text>" per accessory. Nothing when the article has none.
void PutKessaInclusiveAccessoryTexts(CPO_QX* object, const std::string& article);

// The body child (1, 0) of a cross-line master: its own size at its origin, named after its construction type, else
// its article number.
void MakeKessaGlobalBody(CPO_QX& master, const std::string& article);
