#pragma once
// A test scene for the child components below the cross-line masters: the plug-in registered with the host and
// product data for the program "GCMP" (article table, assembly data, constants, accessory and dimension tables,
// model numbers, finish keys 4300000 + property) and the accessory blacklist. Helpers place a master and components
// below it as the product data's assembly does, and read their children.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

class ComponentTest : public ::testing::Test {
 protected:
  ComponentTest();
  void SetUp() override;

  // A master of the type in "GCMP" at the position.
  CPO_QX* PlaceMaster(long type, QxPoint dim = {1000, 600, 2200}, QxPoint pos = {});
  // A component of the type below the parent (made through the factory), with its box.
  CPO_QX* PlaceComponent(long type, CPO_QX* parent, QxPoint dim, QxPoint pos = {});
  // One host pass over the scene.
  void Pass() { scene.mc().Evaluate(); }
  std::size_t CallCount(const std::string& name) { return scene.recorder().CallsNamed(name).size(); }

  QxTestScene scene;
  KessaTestData data;
};

inline constexpr long kComponentFinishBase = 4300000;

// Test data of the program "GCMP" with the given tables, beside the manufacturer-wide tables the components need
// (the two-range table kinds and the accessory blacklist).
std::map<std::string, KessaTables> ComponentData(const KessaTables& program);

// The temporary article number (2000) of a child position; "" when there is no such child.
std::string PositionArticle(const CPO_QX* object, const std::string& pair);
// The graphic name (1000) of a child body; "" when there is no such child.
std::string BodyName(const CPO_QX* object, const std::string& pair);
