#pragma once
// The steps the BLONT add-on cabinet and add-on shelf share: their finishes (carcass, front and handle, and the front
// colour family), the add-on article and model queries, the complete article number or the marker that no article
// was found, and the drop into a shelf element or a chest-wardrobe combination, else the host's default drop.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "qx/core/CPO_QX.h"

struct BlontBeimoebelFinishes {
  ActiveFinish carcass;
  ActiveFinish front;
  ActiveFinish handle;
  std::string frontFamily;
};

BlontBeimoebelFinishes ReadBlontBeimoebelFinishes(CPO_QX* piece, const std::string& manufacturer,
                                                  const std::string& program);

// "-q-beimoebelartnr" for the local article number and the front colour family; "" when none.
std::string BlontBeimoebelArticle(const CPO_QX* piece, const std::string& localArticle,
                                  const BlontBeimoebelFinishes& finishes);

// "-q-beimoebelmodellnr" for the carcass, front and handle finishes; "" when none.
std::string BlontBeimoebelModel(const CPO_QX* piece, const BlontBeimoebelFinishes& finishes);

// With both numbers the complete article number model + "." + article (10542). Without one of them the marker
// (1272, 125) with message "9", and no complete article number: one left from an earlier article would name an
// article the piece no longer is. False when the host gives no marker, which ends the piece's run.
bool WriteBlontCompleteArticleNumber(CPO_QX* piece, const std::string& model, const std::string& article);

// Into a shelf element or a chest-wardrobe combination under the drop point, else the host's default drop.
bool PlaceBlontBeimoebel(CPO_QX* piece, long mode, double matrix[4][4]);
