#pragma once
// What one run of the QOLB sliding-door wardrobe reads and builds, and the step groups of that run beyond its own
// order: the preferred combination, the crown frame surround, the fronts of the standard path, the filler strips and
// the linked combination. Every value is read anew in each run; nothing survives it but what the steps write on the
// wardrobe and its children.
//
// The programs "QON2", "QONG" and "QORG" carry the line type in type code 1 itself and find the preferred article
// through the inner fronts' finish family; every other program carries the line type with a two-character suffix,
// fixes its finishes through the rule library and patches its own article number with a preferred article code.

#include <map>
#include <string>

#include "qx/jt/CPO_JT.h"

// One finish of the wardrobe: its key (the attribute that holds it, 0 when the program has none) and its value.
struct QolbFinish {
  long key = 0;
  std::string value;
};

struct QolbSchrankRun {
  CPO_MASTERPO* wardrobe = nullptr;
  std::string program;
  std::string manufacturer;
  bool listedProgram = false;
  std::string typeCode1;
  std::map<long, QolbFinish> finishes;
  std::string family501;
  std::string family523;
  std::string lineType;
  bool noPreference = false;
  // The outline's corners; the surround widens them.
  QxPoint lower;
  QxPoint upper;

  const std::string& Value(long property) const;
  long Key(long property) const;
  // Writes a finish value under the finish's key and keeps it for the rest of the run; a finish without a key names
  // no attribute, so only the run's value changes.
  void SetFinish(long property, const std::string& value);
};

// Whether the program carries the line type in type code 1 itself.
bool IsQolbListedProgram(const std::string& program);

// The line type an other program's type code 1 names: the code without its last two characters; a code of one
// character stays whole.
std::string QolbLineTypeOfCode(const std::string& typeCode1);

// Whether the article code of an other program patches the article number: the article's second character is
// replaced by the whole code when the article is longer than two characters and the code is not empty.
std::string QolbPatchedArticle(const std::string& article, const std::string& code);

// The preferred combination of type code 1: line type, model and article number, background colours, the complete
// article number and the notice or red box of a combination that does not exist.
void ApplyQolbPreferredCombination(QolbSchrankRun& run);

// The linked object that carries the preferred combination: its complete article number, the price check of the
// combination and the glass colour of the fronts. An object no longer in the scene is not written.
void ApplyQolbLinkedCombination(QolbSchrankRun& run);

// The crown frame surround of finish 502: the widened outline, the surround body 10/2 and the surcharge helper
// 456451/45 that orders it. False when the host gives no surround body, which ends the run.
bool MakeQolbSurround(QolbSchrankRun& run);

// The front suffixes and the stripe or frame front positions, or the line fronts of the rule library.
void MakeQolbFronts(QolbSchrankRun& run);

// The filler strips beside wardrobes of another program and their one surcharge.
void MakeQolbFillerStrips(QolbSchrankRun& run);

// The filler-strip width of the wardrobe's program; 0 or below means the program has no strips.
double QolbFillerStripWidth(const CPO_QX* wardrobe);
// Whether the neighbour belongs to another program than the wardrobe (both read through the global read).
bool IsQolbOtherProgram(const CPO_QX& wardrobe, const CPO_QX& neighbour);
