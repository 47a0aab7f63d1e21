#pragma once
// A scene for the PAVISK tests: the plug-in registered, the product data of two PAVISK programs and helpers that place
// elements and their components the way the catalogue does.
//
// Program "PV" finds model and article numbers with the search type "MELTRAVON", program "PD" with "DUSPER". Both
// map the line's finish properties (rows "SCHRANK_KORPUS" ...) to finish keys PaviskFinishKey(property number); a
// test adds its own rows to a program's tables.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

// The finish properties of the PAVISK rows and the keys the test programs give them.
enum PaviskFinish : long {
  kCarcass = 500,
  kFront = 501,
  kSlidingHandle = 503,
  kDoorHandle = 504,
  kDoorType = 505,
  kDoorColour = 506,
  kCombinationHandle = 507,
  kMirrorHandle = 508,
  kSlidingColour = 509,
  kSlidingType = 510,
  kCrownType = 520,
  kCombinationFront = 530,
};
constexpr long PaviskFinishKey(PaviskFinish finish) {
  return 4100000 + finish;
}

// Rows added to the tables of the programs: table suffix ("-ctp", "-q-artnr" ...) to rows, by program; under
// "_global" the manufacturer-wide tables by name ("texte").
using PaviskRows = std::map<std::string, std::map<std::string, std::string>>;

class PaviskScene : public ::testing::Test {
 protected:
  explicit PaviskScene(const PaviskRows& rows = {});

  // An element of the program with its door system (type code 1), width class (type code 2) and the unit's door
  // system "T1" (type code 3), white carcass; placed in the scene, or below the parent.
  CPO_QX* Element(const std::string& id, const std::string& doors, const std::string& widthClass,
                  QxPoint dim = {1000, 600, 2200}, QxPoint pos = {}, const std::string& program = "PV",
                  CPO_QX* parent = nullptr);
  // A component of the type below the parent, over the parent's box unless given, with its side code (14099).
  CPO_QX* Component(long type, CPO_QX* parent, const std::string& id, const std::string& side = "", QxPoint dim = {},
                    QxPoint pos = {});

  void Evaluate(CPO_QX* object);
  std::vector<std::string> CallsNamed(const std::string& name);
  static std::string Graphic(const CPO_QX* object, const std::string& pair);

  QxTestScene scene;
  KessaTestData data;
};
