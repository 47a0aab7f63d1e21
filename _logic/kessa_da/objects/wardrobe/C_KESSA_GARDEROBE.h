#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// C_KESSA_GARDEROBE: the hall wardrobe unit of the KVT family. Its Run (inside the error frame) runs the family's
// base evaluation, keys its carcass finish, lays its contact box and property keys, finds its model number through
// the program's query (a search type may name other finishes as search values), makes a body named after its article
// number, writes its complete article number and the custom-make surcharges, and runs its children. It stops where
// the host gives no body. Its drop corrects the host's base-and-attachment placement (without the error frame).
class C_KESSA_GARDEROBE : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_GARDEROBE();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};
