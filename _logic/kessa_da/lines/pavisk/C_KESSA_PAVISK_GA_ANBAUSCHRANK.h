#pragma once
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/bases/C_KESSA_MASTERPO_PAVISK_GA.h"

// What the element's evaluation reads once and uses in several of its steps.
struct PaviskElementValues {
  std::string articleSearch;
  std::string modelSearch;
  ActiveFinish carcass;
  std::string crownType;
  std::string combinationFront;
  std::string construction;
  std::string typeCode1;
  std::string typeCode2;
};

// C_KESSA_PAVISK_GA_ANBAUSCHRANK: a wardrobe element of a PAVISK base-and-attachment row (width class 50, 100, 150 or
// a corner element), with sliding doors or hinged doors and optional combination fronts.
// Run, inside the error frame: the row evaluation of the base, then the element's own finishes, outline and pick
// polygons, mirrored division, body and fronts (sliding fronts or the handle strip, the combination-front fitting
// suffixes), then its custom makes, model and article number, shelf surcharge code, crown surcharge, corner distance
// parts, base-element check and handle suffix, and last its children. A child the host refuses ends the evaluation
// there, without the children's evaluation.
// SetAlignByDrop: the host's base-and-attachment placement beside the hit, corrected by the joint between the two
// elements (width classes, door systems, corner elements, construction types).
class C_KESSA_PAVISK_GA_ANBAUSCHRANK : public C_KESSA_MASTERPO_PAVISK_GA {
 public:
  C_KESSA_PAVISK_GA_ANBAUSCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;

  // The steps of Run; each answers false when the host refused a child and the evaluation ends.
  PaviskElementValues LeseWerte();
  bool KorpusUndFronten(const PaviskElementValues& values);
  bool SchwebetuerFronten(const PaviskElementValues& values);
  void DrehtuerKombiSuffixe(const PaviskElementValues& values);
  bool ArtikelUndSonderanfertigungen(const PaviskElementValues& values);
  void AufpreiseUndPruefungen(const PaviskElementValues& values);
};
