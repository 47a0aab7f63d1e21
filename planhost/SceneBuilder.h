#pragma once
// SceneBuilder: turns a checked scenario into host state before the steps run: the settings (application values,
// folders, host variables, the clock), the product data, the scenario's objects placed below the scene root with
// their values and tables, and the room. Objects get the scenario ids as GUIDs, so steps and tables find them by id.
// Failures (an unknown type id, a folder the host does not know) throw PlanhostError naming the file and field.

#include <string>

#include "Scenario.h"
#include "qx/core/CQxMc.h"

class SceneBuilder {
 public:
  // factoryProblem: why plug-in types cannot be made ("" when they can), reported for the first object needing one.
  SceneBuilder(const Scenario& scenario, CQxMc& mc, std::string factoryProblem);

  // Host settings from the scenario: application-behaviour values, folders, host variables, the clock (current
  // time, last cloud id), whether programs really start and the fixed answers of recorded host procedures.
  void ApplySettings();
  // Loads the scenario's product data folder, else the bundled set in defaultFolder. A relative folder is read from
  // the working folder, which planhost has made the scenario file's folder (ScenarioFolder).
  void LoadProductData(const std::string& defaultFolder);
  // Places every scenario object (children below their parents) and then fills their tables, which the host keeps
  // as given (it does not refill them at the start of a pass).
  void PlaceObjects();
  // The scene root's numbered and named tables and the info centre's numbered tables, as the scenario gives them.
  void FillHostTables();
  // The room: its height on the scene root (double -10020), its sloped ceiling in the host's roof model and its walls.
  void ApplyRoom();

  // Sets a host temporary variable with the type of the value.
  static void SetHostVariable(long id, const QxValue& value);

 private:
  const Scenario& scenario_;
  CQxMc& mc_;
  std::string factoryProblem_;
};
