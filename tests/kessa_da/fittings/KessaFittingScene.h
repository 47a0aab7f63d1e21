#pragma once
// A test scene for the fittings and bed options that read their own program tables: the plug-in registered with the
// host and the product data each suite gives (tables by program folder). Helpers place objects of a program below a
// parent and run them as the host does; the child and label readers of KessaPropertyScene.h apply.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KessaPropertyScene.h"

class KessaFittingTest : public ::testing::Test {
 protected:
  explicit KessaFittingTest(const std::map<std::string, KessaTables>& folders);
  void SetUp() override;

  // An object of the plug-in of the program below the parent (the scene root when null).
  CPO_QX* Place(long type, const std::string& program, QxPoint dim, CPO_QX* parent = nullptr);
  // One host evaluation of the object.
  void Run(CPO_QX* object) { scene.mc().HostRun(object); }

  QxTestScene scene;
  KessaTestData data;
};
