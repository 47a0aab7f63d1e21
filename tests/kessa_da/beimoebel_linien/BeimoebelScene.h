#pragma once
// A scene for the model-line add-on pieces: the plug-in registered and the product data of programs that map the
// finish properties 500, 501, 508, 511 (carcass), 512, 513 (front), 514 (handle), 515 (lighting), 516, 528, 529 and
// 530 to the finish keys BeimoebelFinishKey(property). "GL1" stands for the lines without program rules; "DEMB" fixes
// the KE3W handles (also of the bed), "LUDA" gives the PRAXO cabinet its three-finish model number and names the
// custom-make model number "S9", "PX1" is any other PRAXO program. "KE3W" and "KX1" know the model number "T3" of
// carcass "weiss", front "hgweiss" and handle "griff_chrom"; "NOH" has no handle finish and fixes the bed handle.
//
// Model numbers ("-q-modellnr"): carcass "weiss" with front "hgweiss" (handle any) gives "M1"; in "PX1" carcass
// "weiss" with contrast "grau" gives "P2", in "LUDA" with front variant "front_a" and contrast "grau" "P3". The
// front "hgweiss" and the front variant "front_a" belong to the family "hg". "-q-artnr": article "A1" with the family
// "hg" gives "AX1", the family "hg" alone (the folding bed) "BX1". "-q-beimoebelartnr": family "hg" and article "P100"
// give "PA1". The lighting of type code "L15" is 150.0 high, of "L00" 0.0005; "LUDA" locks the combination "P3.PA1".
//
// Beds: "-q-bettmodellnr" gives "DB1" without upholstery ("NONE"), "DB2" with "stoff". The default BG number of
// "123" is "05". Bed extras (row, sub row): "ABCD.123" with "K1" is "ZA1", without code "ZA0"; "K1" alone "ZH1";
// "VB100" with "K1" "ZV1", without code "ZV0". The lighting article of "GB100" is "GBL200". The text of
// "logik_nicht_verplanter_artikel_im_set" is "Artikel ohne Partner".

#include <gtest/gtest.h>

#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

constexpr long BeimoebelFinishKey(long property) {
  return 4100000 + property;
}

class BeimoebelScene : public ::testing::Test {
 protected:
  BeimoebelScene();

  // An add-on piece of the type in the scene, with program, article number and the finishes carcass "weiss" and front
  // "hgweiss".
  CPO_QX* Piece(const std::string& id, long type, const std::string& program, QxPoint dim, QxPoint pos = {},
                const std::string& article = "A1");
  // A piece another class stands for (shelf element, chest-wardrobe, bed): placed, never evaluated here.
  CPO_QX* Other(const std::string& id, long type, QxPoint dim, QxPoint pos);
  // One evaluation pass of the host: neighbour tables filled, every object in the scene run.
  void Pass();
  // The graphic name and the Z position of the piece's body.
  static std::string BodyName(const CPO_QX* piece);
  static double BodyZ(const CPO_QX* piece);
  static bool HasRedBox(const CPO_QX* piece, const std::string& code);

  QxTestScene scene;
  KessaTestData data;
};
