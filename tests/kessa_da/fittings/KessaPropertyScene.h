#pragma once
// A test scene for the property objects: the plug-in registered with the host and product data for the program
// "EG1" (finish keys 5100500, 5100501, 5100503, 5100510 and 5100520 for the finish properties 500, 501, 503, 510
// and the separate surround finish; accessory model "ZM"; surround offset 12.5) and for "31BX", the program whose
// properties give the fascia's handle families. Helpers place masters and options the way a catalogue does.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

inline constexpr long kEgCarcassKey = 5100500;
inline constexpr long kEgFrontKey = 5100501;
inline constexpr long kEgHandleKey = 5100503;
inline constexpr long kEgMirrorFinishKey = 5100510;
inline constexpr long kEgSeparateSurroundKey = 5100520;

class KessaPropertyTest : public ::testing::Test {
 protected:
  // The product data above, with the further program folders given.
  explicit KessaPropertyTest(const std::map<std::string, KessaTables>& morePrograms = {});
  void SetUp() override;

  // An object of the plug-in of program EG1 below the parent (the scene root when null).
  CPO_QX* Place(long type, QxPoint dim, CPO_QX* parent = nullptr, QxPoint pos = {});
  // An option below the parent with a choice ("" leaves it unchosen).
  CPO_QX* PlaceOption(long type, CPO_QX* parent, const std::string& choice, QxPoint dim = {600, 100, 900});
  // One host evaluation of the object.
  void Run(CPO_QX* object) { scene.mc().HostRun(object); }
  // Prints the object as the host does, in the view type given, with the object's own placement; returned receives
  // the print's answer.
  std::vector<QxGraphicPrimitive> Print(CPO_QX* object, long view, long* returned = nullptr);

  QxTestScene scene;
  KessaTestData data;
};

// The graphic name of the object's body child under the pair ("20.11"); "-" when there is none.
std::string BodyName(const CPO_QX* object, const std::string& pair = "20.11");
// The article text of the object's order position under the pair; "-" when there is none.
std::string PositionText(const CPO_QX* object, const std::string& pair = "102.12131");
long PositionKind(const CPO_QX* object, const std::string& pair = "102.12131");
// The label text; "-" when the object has none.
std::string LabelText(const CPO_QX* object);
