#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_BEIMOEBEL_BETTBANK: the line-independent bed bench. Run, inside the error frame: the shared master
// evaluation, the upholstery finishes, the bench article from "-q-bankartnr", the body, the marker
// "PolstervarianteNichtErhaeltlich" when the upholstery variant has no article, the model number and the complete
// article number, then the children. The bench lines "TIRN", "KASP", "WORB" and "PILT" (its type code 1) restore
// their details from the complete article number, take their own article number as the bench article, name the
// body after article and upholstery and find the bed model. It has no drop of its own.
class C_KESSA_BEIMOEBEL_BETTBANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_BETTBANK();
  void Run() override;
};
