#pragma once
// The working values of one evaluation of the GRELIND wardrobe, held by value and dropped at its end: its identity
// (manufacturer, program, article number read locally and globally, the two type codes), the finishes of its property
// rows with their keys, the accent finish's family, the passe-partout finish, and the extent box in the shared
// wardrobe state, which the passe-partout frame widens and the outline is written from.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaModellSchrank.h"

struct GrelindSchrankKontext {
  // The wardrobe, its manufacturer, program, local article number and extent box (lower and upper corner).
  KessaModellSchrankState state;
  std::string article;  // the article number read globally
  std::string typeCode1;
  std::string typeCode2;

  ActiveFinish carcass;
  ActiveFinish accent;
  ActiveFinish front;
  ActiveFinish frontType;
  ActiveFinish handle;
  std::string family;
  std::string passepartout;

  CPO_QX* wardrobe() const { return state.wardrobe; }
};
