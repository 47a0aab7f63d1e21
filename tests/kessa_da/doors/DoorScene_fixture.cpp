/*
 * Builds the product data and the placement helper of the door tests: the constructor loads the
 * WK50 tables, SetUp ends the test when they produced errors and registers the plug-in library
 * with the scene's host, and Place creates an object and marks it with program WK50 and its
 * finishes under their finish keys.
 */
#include "DoorScene.h"

#include <initializer_list>

namespace {

// Each row is a property, a tilde and its finish key, ending in a newline: 509 gives
// "509~5000509".
std::string FinishRows(std::initializer_list<long> properties) {
  std::string rows;
  for (const long property : properties)
    rows += std::to_string(property) + "~" + std::to_string(DoorFinishKey(property)) + "\n";
  return rows;
}

std::map<std::string, KessaTables> Tables() {
  return {{"WK50",
           {{"WK50-ausfuehrungen", FinishRows({500, 501, 503, 509, 521, 532, 533})},
            {"WK50-ctp",
             "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501\n"
             "*~CTP_KESSA_INFOKONSTANTE_L~DOPPELTUER_GRIFF_UNTERBINDEN~griff_weiss~1\n"
             "*~CTP_KESSA_INFOKONSTANTE_S~MATERIALTYP_FRONT~eiche_dekor~Dekor\n"
             "*~CTP_KESSA_INFOKONSTANTE_S~MATERIALTYP_FRONT~klarglas~Glas\n"}}}};
}

}  // namespace

DoorTest::DoorTest() : data(Tables()) {}

void DoorTest::SetUp() {
  // The message after << is only built when the assertion fails, so front() never runs on an empty
  // list.
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  RegisterKessaLibrary(scene.mc());
}

CPO_QX* DoorTest::Place(long type, QxPoint dim, QxPoint pos, CPO_QX* parent,
                        const std::map<long, std::string>& finishes) {
  // The split is at 1000000: smaller type numbers are placed from "_global", all others from
  // "kessa".
  const bool hostClass = type < 1000000;
  CPO_QX* placed = scene.Place(type, hostClass ? "_global" : "kessa", parent, dim, pos);
  placed->AddString(ATTR_PROGRAM_CODE, "WK50", true);
  for (const auto& [property, value] : finishes) placed->AddString(DoorFinishKey(property), value, true);
  return placed;
}
