#pragma once
// A test scene for the KVT wardrobes: the plug-in registered with the host and product data for the programs "KV9",
// "HUZI" and "31BX": finish keys 9100500 ... for the finish properties 500 to 503, 510, 511 and 523; placement types
// by type (sliding-door "S", hinged-door "D") and by article ("E1" corner "E", "K1" row "K", "R1" "R", "X1" none);
// the handle restriction, filler strip and surround rows the wardrobes read. Helpers place wardrobes and fronts the
// way a catalogue does and read what they leave.

#include <gtest/gtest.h>

#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

inline constexpr long kKvtCarcassKey = 9100500;
inline constexpr long kKvtFrontKey = 9100501;
inline constexpr long kKvtSurroundKey = 9100502;
inline constexpr long kKvtHandleKey = 9100503;
inline constexpr long kKvtMaterialKey = 9100510;
inline constexpr long kKvtKey511 = 9100511;
inline constexpr long kKvtMixKey = 9100523;

class KessaKvtTest : public ::testing::Test {
 protected:
  KessaKvtTest();
  void SetUp() override;

  // A wardrobe (or another type of the plug-in) of a program with an article and type code 5, below the parent.
  CPO_QX* Place(const std::string& id, long type, QxPoint dim, QxPoint pos = {}, const std::string& article = "",
                const std::string& program = "KV9", CPO_QX* parent = nullptr);
  // A geometry part under an object: a host object with the class id 30000.
  CPO_QX* PlaceHostPart(CPO_QX* parent);
  void Run(CPO_QX* object) { scene.mc().HostRun(object); }

  QxTestScene scene;
  KessaTestData data;
};

// The graphic name of the object's part under the pair ("5.18"); "" when there is none.
std::string PartName(const CPO_QX* object, const std::string& pair);
// The marker message of the object's marker under the pair; "" when there is none.
std::string KvtMarker(const CPO_QX* object, const std::string& pair);
bool HasRedBox(const CPO_QX* object, const std::string& code);
