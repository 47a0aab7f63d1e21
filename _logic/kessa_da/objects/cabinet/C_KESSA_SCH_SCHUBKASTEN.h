#pragma once
#include <string>

#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_SCH_SCHUBKASTEN: a drawer of the cabinet system. Each run carries the type id as a key and gives the
// drawer one body whose graphic name comes from the catalogue's base name: "41" in its 17th and 18th characters (and
// cut to 20) under a carcass shallower than its maximum depth, the variant code's part, and the finish family of the
// cabinet front (a sequence finish, or the complete-carcass finish), which it also records as the front surface.
class C_KESSA_SCH_SCHUBKASTEN : public C_KESSA_JT {
 public:
  C_KESSA_SCH_SCHUBKASTEN();
  void Run() override;
};

// The base name for a carcass of reduced depth: the first 16 characters, "41", then the 19th and 20th. A name of
// fewer than 18 characters has no place for the mark and stays as it is.
std::string KessaReducedDepthName(const std::string& name);
