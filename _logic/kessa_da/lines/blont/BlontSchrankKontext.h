#pragma once
// The working values of one evaluation of the BLONT hinged-door cabinet, held by value and dropped at its end: the
// program and manufacturer, the two search-type tags, the finishes of the property rows (read once, before the
// article's finish overrides; the number rules read a finish key again where the override must count), the article
// number, the model number and article number part found, and the extent box the outline is drawn from.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "qx/core/QxTypes.h"

struct BlontSchrankKontext {
  std::string program;
  std::string manufacturer;
  std::string modelTag;
  std::string articleTag;

  ActiveFinish corpus;
  ActiveFinish front;
  ActiveFinish frontType;
  ActiveFinish setOff;
  ActiveFinish surround;
  ActiveFinish handle;

  std::string article;
  std::string model;
  std::string articlePart;

  // The extent box: its near corner and its extent, both in the cabinet's own coordinates.
  QxPoint extentPos;
  QxPoint extentDim;
};

// The finish the cabinet holds under a finish key now (global read); "" for a key that names no finish.
std::string BlontFinishNow(const CPO_QX* cabinet, long key);
