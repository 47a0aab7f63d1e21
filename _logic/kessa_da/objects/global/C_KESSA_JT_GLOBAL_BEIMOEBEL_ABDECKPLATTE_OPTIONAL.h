#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-line optional cover plate of an add-on piece; carries its type id as a key.
class C_KESSA_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL();
};
