#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_KVT: base of the KVT family of wardrobes and shelves. A new object carries the manufacturer stamp
// and the master-object key.
class C_KESSA_MASTERPO_KVT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_KVT();
  // The common master pass, then inside the error frame the article-table values, the hinge-side change, the
  // article determination and the attachment information of the family.
  void Run() override;
  // Saves the hinge side and lets the host swap the single front's hinge when the program's table asks for it, also
  // while the object is in the host's drop-in buffer.
  void Anschlagwechsel();
  // Model number, front design, mixed-front rules, markers and red boxes, the host's row article search, complete
  // article number, carcass colour and accessory model number of the wardrobe.
  void Artikelfindung();
};
