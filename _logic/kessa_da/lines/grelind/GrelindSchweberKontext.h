#pragma once
// The working values of one evaluation of the GRELIND sliding-door wardrobe, held by value and dropped at its end:
// the program, manufacturer, own article number and type code 1, the two search-type tags, the finishes of its
// property rows (the front's finish key serves as the front key), the passe-partout key in effect with its finish,
// and the front family (selector 6 of the program properties).

#include <string>

#include "KessaUtil/KessaRecords.h"

struct GrelindSchweberKontext {
  std::string program;
  std::string manufacturer;
  std::string article;
  std::string typeCode1;
  std::string articleTag;
  std::string modelTag;

  ActiveFinish carcass;
  ActiveFinish front;
  ActiveFinish frontType;
  ActiveFinish lighting;
  ActiveFinish handle;
  long passepartoutKey = 0;
  std::string passepartout;
  std::string frontFamily;
};

// The model and article number found for the wardrobe, and whether the handle hint stood in for red box "9".
struct GrelindSchweberNummern {
  std::string model;
  std::string article;
  bool handleHint = false;
};
