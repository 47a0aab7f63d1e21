/*
 * Shared setup for the fitting tests: SetUp stops unless every product table loaded, then
 * registers the plug-in, and Place tags each object with its program.
 */
#include "KessaFittingScene.h"

KessaFittingTest::KessaFittingTest(const std::map<std::string, KessaTables>& folders) : data(folders) {}

void KessaFittingTest::SetUp() {
  ASSERT_TRUE(data.errors().empty());
  RegisterKessaLibrary(scene.mc());
}

CPO_QX* KessaFittingTest::Place(long type, const std::string& program, QxPoint dim, CPO_QX* parent) {
  CPO_QX* placed = scene.Place(type, "kessa", parent, dim);
  placed->AddString(ATTR_PROGRAM_CODE, program, true);
  return placed;
}
