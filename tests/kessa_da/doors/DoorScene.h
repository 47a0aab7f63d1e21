#pragma once
// A test scene for the door parts of the cabinet range: the plug-in registered with the host and product data for
// the program "WK50" with a finish key for each finish property the door parts read (5000000 + property: 5000509
// holds the grain of finish 509), the front's active finish (501), the double-door handle rule for "griff" on a
// "weiss" front and the front material types of "eiche_dekor" ("Dekor") and "klarglas" ("Glas"). Helpers place
// parts as a catalogue does.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

// The attribute id that holds the value of a finish property in the test program.
constexpr long DoorFinishKey(long property) {
  return 5000000 + property;
}

class DoorTest : public ::testing::Test {
 protected:
  DoorTest();
  void SetUp() override;

  // An object of the type (a plug-in type through the factory, a host class directly) of program WK50 below the
  // parent, with its finishes by property number.
  CPO_QX* Place(long type, QxPoint dim, QxPoint pos = {}, CPO_QX* parent = nullptr,
                const std::map<long, std::string>& finishes = {});
  // One host evaluation of the object.
  void Run(CPO_QX* object) { scene.mc().HostRun(object); }

  QxTestScene scene;
  KessaTestData data;
};
