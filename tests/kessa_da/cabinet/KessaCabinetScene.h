#pragma once
// A test scene for the cabinet range: the plug-in registered with the host and product data for the programs
// "WK47" and "WK50" (finish keys 4700500 to 4700503 and 4700521 for the finish properties 500 to 503 and 521, crown
// types by article, model numbers by carcass, front and handle). Helpers place cabinets and shelf units the way a
// catalogue does and read what they leave.

#include <gtest/gtest.h>

#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

// Finish keys of the test programs.
inline constexpr long kCarcassKey = 4700500;
inline constexpr long kFrontKey = 4700501;
inline constexpr long kCrownKey = 4700502;
inline constexpr long kHandleKey = 4700503;
inline constexpr long kHandleTypeKey = 4700521;

class KessaCabinetTest : public ::testing::Test {
 protected:
  KessaCabinetTest();
  void SetUp() override;

  // A cabinet (or another type of the plug-in) of program WK47 with an article, at a position below the parent.
  CPO_QX* Place(const std::string& id, QxPoint dim, QxPoint pos = {}, const std::string& article = "S100",
                long type = TYPEID_SCHRANK, CPO_QX* parent = nullptr);
  // One host evaluation of the object.
  void Run(CPO_QX* object) { scene.mc().HostRun(object); }

  QxTestScene scene;
  KessaTestData data;
};

// The marker message of the object's marker child under the pair ("1272.124"); "" when there is none.
std::string MarkerOf(const CPO_QX* object, const std::string& pair);
