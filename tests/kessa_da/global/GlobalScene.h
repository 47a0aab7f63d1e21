#pragma once
// A test scene for the cross-line masters: the plug-in registered with the host and product data for the programs
// "ROFE" (drawer offset by finish 708, inclusive accessories, distance strip 16, outer side 19, shelf element's outer
// side 25), "GLB0" (no distance strip, no sides), "GA19" (outer side 19, middle side 16, front finish "hochglanz"
// must not be shortened, hinged-door unit articles GL/AL by role and hinge "L", A0 without hinge, an align-table row
// for article AL5) and "BLG1" (fascia "VB1" of standard widths 300 and 400 and height 2000; article "BA1" for a
// fascia 2000 by 150 and up to 25 deep, end side "ES1" for one 30 deep; crown height 60), "BET1" (bed standard length
// 2000 for code 5 "S" and 0.5 for "H" in finish 714 "eiche", its special-length surcharge "SL1", foot height 60 for
// finish 717 "metall", align group "GRP" for article "BG1", an align-table row for article "BA1"), with the finish keys
// <program number>00 + property. Helpers place masters as a catalogue does, drop them as the host does and read what
// they leave.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

class GlobalTest : public ::testing::Test {
 protected:
  GlobalTest();
  void SetUp() override;

  // A master of the type in the program, with its finishes by property number.
  CPO_QX* Place(long type, const std::string& program, QxPoint dim, QxPoint pos = {},
                const std::map<long, std::string>& finishes = {}, const std::string& article = "");
  // Drops the master as the host does: the hit object, the pick point in the hit's coordinates and the side; the
  // drop matrix keeps the master's own placement. The master's answer.
  bool Drop(CPO_QX* master, CPO_QX* hit, long side, QxPoint pick = {100, 50, 0});
  // One host pass over the scene (neighbour tables filled, every top-level object run).
  void Pass() { scene.mc().Evaluate(); }

  QxTestScene scene;
  KessaTestData data;
};

// The attribute id of a finish property in a program of the test data.
long GlobalFinishKey(const std::string& program, long property);
