#pragma once
// A test scene for the line-independent add-on furniture: the plug-in registered with the host and product data for
// the programs "31BX" (add-on programs: cabinets, shelf elements, mirrors), "LUDA", "5823", "GUB5" and "KE3W", the
// combination beds of "KB01", the add-on beds of "31LM" and the bed benches of "TIRN", each with the finish keys
// <program number>00 + property (3100511 holds finish 511 of "31BX"). Helpers place pieces as a catalogue does and
// read what they leave.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

class AddonTest : public ::testing::Test {
 protected:
  AddonTest();
  void SetUp() override;

  // A piece of the type in the program, with its finishes by property number.
  CPO_QX* Place(long type, const std::string& program, QxPoint dim, QxPoint pos = {},
                const std::map<long, std::string>& finishes = {}, const std::string& article = "");
  // Drops the piece as the host does: the hit object, the pick point in the hit's coordinates and the side; the
  // drop matrix keeps the piece's own placement. The piece's answer.
  bool Drop(CPO_QX* piece, CPO_QX* hit, long side, QxPoint pick = {100, 50, 0});
  // One host pass over the scene (neighbour tables filled, every top-level object run).
  void Pass() { scene.mc().Evaluate(); }

  QxTestScene scene;
  KessaTestData data;
};

// The attribute id of a finish property in a program of the test data.
long AddonFinishKey(const std::string& program, long property);
// The marker message of the object's marker child under the pair ("1272.125"); "" when there is none.
std::string AddonMarker(const CPO_QX* object, const std::string& pair);
// Whether the object carries the red-box code.
bool HasRedBox(const CPO_QX* object, const std::string& code);

// Programs of their own for a table of cases that run one piece per program: the finish of a property in the program
// at the index is stored under (60 + index) * 100000 + property.
long AddonCaseFinishKey(std::size_t index, long property);
// Each program's finish rows for the properties, and the tables given by name suffix ("-q-modellnr"), the same in
// every program.
std::map<std::string, KessaTables> AddonCaseTables(const std::vector<std::string>& programs,
                                                   const std::vector<long>& properties, const KessaTables& bySuffix);
