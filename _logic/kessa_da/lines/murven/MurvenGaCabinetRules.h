#pragma once
// The rules that end the evaluation of a MURVEN base-and-attachment hinged-door cabinet: its hinge side and size
// against the row neighbours of its volume tables, the crown's connection suffix towards a flush shelf unit on its
// right, the crown surcharge and crown custom make, the crown as generated line or as bond over the row, and the
// crown hiding with the plain volume that stands for the cabinet without its crown.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "qx/core/CPO_QX.h"

// What the cabinet's evaluation read before the rules (its finishes as read then, its form and its row model number).
struct MurvenGaCabinetValues {
  std::string frontPicture{};
  std::string frontFamily{};
  std::string carcass{};
  ActiveFinish crownType{};
  std::string construction{};
  std::string cornerType{};
  std::string hingeSide{};
  std::string rowModel{};
};

void ApplyMurvenGaRowRules(CPO_QX* cabinet, const MurvenGaCabinetValues& values);
