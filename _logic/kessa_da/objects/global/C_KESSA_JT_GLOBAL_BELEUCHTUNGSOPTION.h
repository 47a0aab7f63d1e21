#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_GLOBAL_BELEUCHTUNGSOPTION: the lighting option of a cross-line master. When the program table knows
// the option's article, the option offers a pick cuboid under the pick key its assembly data names; the user's
// choice lives in the attribute of that id (a long 1, or a text naming the article to order instead). A chosen
// option orders its article without dimensions and shows a second body named by the search parameter.
class C_KESSA_JT_GLOBAL_BELEUCHTUNGSOPTION : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_BELEUCHTUNGSOPTION();
  void Run() override;
};
