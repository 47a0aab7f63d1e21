#pragma once
// The working values of one evaluation of the BLONT sliding-door wardrobe, held by value and dropped at its end: the
// finish keys of its eleven property rows (each a key id whose global string holds the finish), the frame-surround
// type key in effect, program and manufacturer, the article base, the two search-type tags, the model and article
// numbers found, and the extent corners the outline is drawn from.

#include <string>

#include "qx/core/QxTypes.h"

struct BlontSchweberKeys {
  long body = 0;
  long front = 0;
  long front1 = 0;
  long front2 = 0;
  long frontType = 0;
  long decorFront = 0;
  long glassFront = 0;
  long highGlossFront = 0;
  long frontInlay = 0;
  long handle = 0;
  long surroundType = 0;
};

struct BlontSchweberKontext {
  BlontSchweberKeys keys;
  std::string program;
  std::string manufacturer;
  std::string articleBase;
  std::string articleTag;
  std::string modelTag;
  std::string model;
  std::string article;
  QxPoint extentMin;
  QxPoint extentMax;
};
