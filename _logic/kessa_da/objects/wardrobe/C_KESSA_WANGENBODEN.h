#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_WANGENBODEN: a shelf board between two side uprights. Each run publishes its width as a finish value,
// keeps itself at least 50 above the floor (taking the plinth article at exactly 50), marks a side without upright
// ("8" left, "7" right), gives a board of non-standard width the article part of its first three characters and
// "5", writes its complete article number and body, and stands a corner post under a corner board with no board
// above it, up to the roof where one meets it.
class C_KESSA_WANGENBODEN : public C_KESSA_MASTERPO {
 public:
  C_KESSA_WANGENBODEN();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};
