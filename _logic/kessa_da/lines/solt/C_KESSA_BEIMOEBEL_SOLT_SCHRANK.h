#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on cabinet of line SOLT. Run (in the error frame, after the master evaluation and the article details) resolves
// its carcass and front finishes, the front-surface family, the body lowered onto the add-on shelf elements it stands
// on (red box "49" when they do not carry its width within 10 mm), the model and complete article numbers; a cabinet
// standing above the floor is also checked for full support without tolerance. SetAlignByDrop places it into a shelf
// element under the drop point, else by the host's default drop.
class C_KESSA_BEIMOEBEL_SOLT_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_SOLT_SCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};
