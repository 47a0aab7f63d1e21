#pragma once
// The evaluation shared by the cross-line bed, chest, shelf and top unit. In its error frame: the article data, the
// align group's default (bed and chest), the property keys and features, the class's finish reads, the load
// parameters and the complete article number, the cross-line master pass, the class's steps before the body, the
// body (1, 0), the class's steps after it, then the children. A class leaves a step out by leaving it empty.

#include <functional>
#include <string>

#include "frame/KessaErrorFrame.h"
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL.h"

// What the master reads of itself first (global reads).
struct KessaGlobalMasterSource {
  std::string manufacturer;
  std::string program;
  std::string article;
};

using KessaGlobalMasterStep = std::function<void(C_KESSA_MASTERPO_GLOBAL&, const KessaGlobalMasterSource&)>;

struct KessaGlobalMasterKind {
  KessaFrameSite frame;
  // The line marker while the master evaluates itself, then while its children run.
  long progressLine;
  long childLine;
  // The align group written when the assembly data give none; none when empty.
  std::string alignGroup{};
  KessaGlobalMasterStep finishReads{};
  KessaGlobalMasterStep beforeBody{};
  KessaGlobalMasterStep afterBody{};
};

void RunKessaGlobalMaster(C_KESSA_MASTERPO_GLOBAL& master, const KessaGlobalMasterKind& kind);
