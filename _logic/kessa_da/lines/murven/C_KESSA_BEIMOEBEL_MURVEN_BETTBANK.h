#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed bench of line MURVEN, placed by the host's default drop. Run (in the error frame): the body finish, the finish
// keys of the article, the master evaluation, the model number from the body finish ("DUVA": twice, "KORPUS": once),
// the base model number feature, the complete article number with the own article number, the body named after the
// article, the pick cuboid under 4001197 and the accessory of 4001197 (its part and its order position) when there is
// one, then the children.
class C_KESSA_BEIMOEBEL_MURVEN_BETTBANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_MURVEN_BETTBANK();
  void Run() override;
};
