#pragma once
// A scene for the model-line add-on pieces: the plug-in registered and the product data of four programs that map the
// finish properties 511 (carcass), 513 (front), 514 (handle), 515 (lighting), 528, 529 and 530 to the finish keys
// BeimoebelFinishKey(property). "GL1" stands for the lines without program rules; "DEMB" fixes the KE3W handles,
// "LUDA" gives the PRAXO cabinet its three-finish model number, "PX1" is any other PRAXO program.
//
// Model numbers ("-q-modellnr"): carcass "weiss" with front "hgweiss" (handle any) gives "M1"; in "PX1" carcass
// "weiss" with contrast "grau" gives "P2", in "LUDA" with front variant "front_a" and contrast "grau" "P3". The
// front "hgweiss" and the front variant "front_a" belong to the family "hg". "-q-artnr": article "A1" with the family
// "hg" gives "AX1", the family "hg" alone (the folding bed) "BX1". "-q-beimoebelartnr": family "hg" and article "P100"
// give "PA1". The lighting of type code "L15" is 150.0 high, of "L00" 0.0005; "LUDA" locks the combination "P3.PA1".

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
