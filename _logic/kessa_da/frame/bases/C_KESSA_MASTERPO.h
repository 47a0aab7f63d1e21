#pragma once
#include "qx/jt/CPO_JT.h"

// C_KESSA_MASTERPO: base of the own master objects (wardrobes, beds, chests, add-on pieces, shelves). A new master
// carries the manufacturer stamp and the master-object key. Its Run is the evaluation all these masters share: inside
// the error frame the article details, the form-type offsets, the height features, the product division, the host's
// master evaluation and the article-table values; after it, even when an error was caught there, the size limits and
// size classes, the roof-slope features, the bounding cuboid, the global article positions and the recommended
// surcharge.
class C_KESSA_MASTERPO : public CPO_MASTERPO {
 public:
  C_KESSA_MASTERPO();
  void Run() override;

  // Fills the cabinet form type's connection offsets from the article table.
  void CftOffsetsSetzen();
  // Writes the program's size limits for the object's type code 5 (attributes 10490 to 10495), where positive.
  void MinMaxMasseSetzen();
  // Writes the size classes of width, depth and height from the program's one-range tables.
  void setzeDimensionsMerkmale();
};
