#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Line-neutral target position; carries its type id as a key. Its Run, inside the error frame, writes one article
// line of kind 10 with the article, quantity and size the assembly data give (the accessory table as fallback).
class C_KESSA_NEUTRAL_SOLLPOSITION : public C_KESSA_JT {
 public:
  C_KESSA_NEUTRAL_SOLLPOSITION();
  void Run() override;
};
