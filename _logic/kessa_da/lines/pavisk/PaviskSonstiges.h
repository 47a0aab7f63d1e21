#pragma once
// The shape the PAVISK niche and shelf share: the finish of their property row, the body over the object's full
// size named by the object's article number (or its construction type), the model number from "-q-modellnr" under
// the article search type "MELTRAVON", and at the end the marker "9" without model number, the complete article
// number and the children's run.

#include <string>

#include "qx/core/CPO_QX.h"

struct PaviskSonstigesStart {
  std::string bodyName;
  // Whether the article search type lets the query tables find the numbers.
  bool searchesTables = false;
  std::string model;
};

// After the master evaluation: article details, finish keys, finish, body and model number.
PaviskSonstigesStart StartPaviskSonstiges(CPO_QX* object, const std::string& finishProperty);

// The marker "9" when the model number is empty (the run stops here when the host gives no marker), then the
// complete article number model + "." + article and the children's run.
void FinishPaviskSonstiges(CPO_QX* object, const std::string& model, const std::string& article);
