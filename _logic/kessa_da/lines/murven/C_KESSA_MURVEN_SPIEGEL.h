#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Mirror of line MURVEN, turnable by 90 degrees about its y axis, placed by the host's default drop. Run: the article
// take-over and the finish keys of the article, then a pending turn request (4001004) toggles the turned state
// 4001085 and raises or lowers the mirror by its width; in the error frame: master evaluation, the body finish, the
// rotation about y from the state, the body named after the article (none without one), the model number from the
// body finish ("DUVA": twice, "KORPUS": once), the complete article number and the children.
class C_KESSA_MURVEN_SPIEGEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MURVEN_SPIEGEL();
  void Run() override;
};
