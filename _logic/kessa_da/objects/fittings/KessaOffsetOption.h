#pragma once
// The frame surround and the side fascia of a wardrobe. While chosen, the option publishes on its master (the owning
// master planning object) the offset it adds, the feature FN_KESSA_PASSEPARTOUT_OFFSET_AKTIV_D taken from the
// information value CTP_KESSA_PASSEPARTOUTOFFSET_D (0.0 without one); every pass first sets the feature to 0.0, so an
// option taken away leaves no offset behind. With both options under one master the feature holds what the last of
// them to run wrote. The label shows the choice at the object's top; an earlier label goes only when nothing is
// chosen. The two differ in their body name, their article text and their order kind.

#include <string>

#include "frame/bases/C_KESSA_JT.h"

struct KessaOffsetOptionParts {
  std::string graphicName;
  std::string article;
};

// The body name and the article text of a chosen option, given the object, its master, the choice and the topmost
// object (null outside a scene).
using KessaOffsetOptionRule = KessaOffsetOptionParts (*)(CPO_QX& object, CPO_QX& master, const std::string& choice,
                                                         CPO_QX* top);

void RunKessaOffsetOption(C_KESSA_JT& object, long orderKind, KessaOffsetOptionRule rule);
