#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL: the optional cover plate of a cross-line add-on piece. Its
// finish 721 says whether a plate is chosen (4002035) and whether it replaces the top (4002036). A replacing plate
// shows no body of its own. When the program table knows the plate's article, the plate offers a pick cuboid and,
// when chosen, orders the article and shows the plate as a second body named by the search parameter.
class C_KESSA_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL();
  void Run() override;
};
