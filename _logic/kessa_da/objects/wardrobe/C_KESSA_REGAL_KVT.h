#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// C_KESSA_REGAL_KVT: the open shelf of the KVT family, planned between its wardrobes. Its Run (inside the error
// frame) runs the family's base evaluation, keys its finishes (front and handle only when the program has fronts),
// lays its contact box and body and shows red box "45" unless a neighbour stands on both sides; then it runs its
// children. It stops where the host gives no body. It is dropped by the host's standard master drop.
class C_KESSA_REGAL_KVT : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_REGAL_KVT();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};
