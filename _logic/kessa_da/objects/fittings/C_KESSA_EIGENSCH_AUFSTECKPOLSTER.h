#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: the clip-on cushion of a bed; carries its type id as a key. A chosen cushion (the choice names
// it) gets its body, named by the choice and the object's graphic suffix (14099), and an order position of the
// program's accessory model number and the choice. The program's search-type tags may replace the article by an
// article query (by cushion finish, or by the topmost object's article) and the model number by a model query (by
// the bed's carcass and step finishes). The position carries kind 0 and no size, and the finish keys its article
// names. It writes no print text and prints as the host base does.
class C_KESSA_EIGENSCH_AUFSTECKPOLSTER : public C_KESSA_JT {
 public:
  C_KESSA_EIGENSCH_AUFSTECKPOLSTER();
  void Run() override;
};
