#pragma once
// A scene for the BLONT top unit and add-on cabinet: the plug-in registered and the product data of program "BL1".
// Its finish properties 500 carcass, 501 front, 502 set-off and 503 handle are held under the keys 4600000 +
// property, for the top unit's rows ("SCHRANK_KORPUS" ...) and the add-on cabinet's ("BEIMOEBEL_KORPUS" ...); the
// front finish "hgweiss" is of family "hg". A test adds its own rows to the program's tables by suffix.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

constexpr long kBlontCarcass = 4600500;
constexpr long kBlontFront = 4600501;
constexpr long kBlontSetOff = 4600502;
constexpr long kBlontHandle = 4600503;

// Table suffix ("-ctp", "-q-modellnr" ...) to the rows added.
using BlontRows = std::map<std::string, std::string>;

class BlontAddonScene : public ::testing::Test {
 protected:
  explicit BlontAddonScene(const BlontRows& rows = {});

  // A piece of the type in program "BL1" with its article number, carcass "weiss", front "hgweiss", set-off "matt"
  // and handle "chrom".
  CPO_QX* Place(const std::string& id, long type, const std::string& article, QxPoint dim, QxPoint pos = {});
  // One host pass over the scene (neighbour tables filled, every top-level object run).
  void Pass();
  // The objects the named host call was recorded for, in order.
  std::vector<std::string> CallsNamed(const std::string& name);

  QxTestScene scene;
  KessaTestData data;
};
