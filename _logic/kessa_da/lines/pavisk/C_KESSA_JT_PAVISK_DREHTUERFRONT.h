#pragma once
#include <string>

#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_PAVISK_DREHTUERFRONT: one hinged door of a PAVISK element; carries its type id as a key.
// Run (no error frame) decides whether the door is an ordinary door or part of a combination front (its front kind
// "50" or "100"; a right door whose unit has a left door with a "100" front gives up its own front kind, the left
// door carries that front) and orders itself: an ordinary door draws its body and orders the door, a combination
// front draws the front and orders it, each with a red box "9" when the program has no model or article for it. Then
// the handle checks and the door's children.
class C_KESSA_JT_PAVISK_DREHTUERFRONT : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_DREHTUERFRONT();
  void Run() override;

  // The article prefix of a single door's combination front, always a "50" front.
  static constexpr char kEinzeltuerPrefix[] = "DREHTUER_KOMBI_50_";

  // What the door's evaluation reads for both kinds of door.
  struct Werte {
    std::string hinge;
    std::string variant;
    std::string articleSearch;
    std::string modelSearch;
  };
  // How the door's evaluation goes on after ordering the door or its front: with the handle checks and the children,
  // with the children only (no door), or not at all (the host refused a child).
  enum class Weiter { kPruefungen, kNurKinder, kEnde };
  // The ordinary door.
  Weiter NormaleTuer(const Werte& values);
  // The combination front with the article prefix.
  Weiter Kombifront(const Werte& values, const std::string& prefix);
};
