#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Hinged-door cabinet of line BLONT; carries its type id as a key and asks for its neighbour table (10999 = 4).
// Its evaluation fixes the hinge side in effect, publishes the front colour family and the handle finish, applies
// the article's fixed finishes and finish overrides, builds the body, the optional crown end and the outer objects,
// finds the model and article numbers with the price checks, builds the frame surround with its surcharge, shifts
// the textures of its textured parts and writes its outline. SetAlignByDrop (outside the error frame: the host
// catches what escapes) lets the host place the cabinet and keeps the spacing strip beside a BLONT sliding-door
// wardrobe (BlontDrop).
class C_KESSA_BLONT_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BLONT_SCHRANK();

  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};
