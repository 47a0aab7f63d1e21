#pragma once
// The scenario model: what a scenario file asks for, read and type-checked by ScenarioLoader and not yet applied to
// a scene. Every object and step keeps the path of its JSON field ("objects[0].children[1]", "steps[2].set"), so
// errors found later (an unknown type id, an unknown object id) still name the field.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "qx/core/QxTypes.h"
#include "qx/core/QxValue.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/QxObjectFormat.h"
#include "qx/geometry/QxRoof.h"
#include "qx/geometry/QxRoomWalls.h"

// Objects, values and tables in the host's object format (qx/files/QxObjectFormat.h): values a scenario writes on
// an object when it is placed or in a set step, the tables of objects and of the scene root, the objects themselves.
using ScenarioValues = QxObjectValues;
using ScenarioTable = QxObjectTable;
using ScenarioObject = QxObjectSpec;

struct ScenarioRoom {
  std::optional<double> height;
  std::optional<QxRoomRoof> roof;  // fields left out keep the roof model's defaults
  std::vector<QxRoomWall> walls;
};

// The fixed answer of a recorded host procedure, in the form the procedure answers (QxHostAnswers).
struct ScenarioAnswer {
  std::string call;
  std::vector<QxValue> values;
};

struct ScenarioSettings {
  std::vector<std::pair<std::string, std::string>> app;
  std::vector<std::pair<long, QxValue>> vars;
  std::vector<std::pair<std::string, std::string>> paths;
  std::optional<std::string> now;
  std::vector<ScenarioAnswer> answers;
  std::optional<std::string> cloudId;          // the id of the last cloud upload the host reports
  bool startPrograms = false;                  // whether the host really starts programs (viewer, console)
  std::optional<std::string> dealerPriceList;  // the dealer's internal price-list name
  QxRecordingLimits recording;                 // how many recorded host calls are kept, per pass or step and in all
};

// ---- Steps ------------------------------------------------------------------------------------------------------

struct EvaluateStep {
  int passes = 1;
};

struct SetStep {
  std::string object;
  ScenarioValues values;
};

struct DeleteStep {
  std::string object;
};

struct MenuStep {
  std::string object;
  long id = 0;
};

struct GripStep {
  std::string object;
  long code = 0;
  QxPoint to;  // the mouse point, world coordinates
  std::optional<std::string> hit;
};

struct DropStep {
  std::string object;
  std::optional<std::string> hit;
  QxPoint point;  // the pick point in the hit object's coordinates (world without a hit)
  long side = 0;
  long mode = 0;
};

struct PrintStep {
  std::string object;
  long view = 0;
};

// A named host function (called with id and object), or without a name the unnamed handlers (id and value).
struct CallStep {
  std::optional<std::string> function;
  long id = 0;
  long value = 0;
  std::optional<std::string> object;
  std::vector<std::pair<long, QxValue>> vars;
};

using ScenarioStepAction =
    std::variant<EvaluateStep, SetStep, DeleteStep, MenuStep, GripStep, DropStep, PrintStep, CallStep>;

struct ScenarioStep {
  std::string path;  // "steps[2].set"
  ScenarioStepAction action;
};

struct Scenario {
  std::string file;                 // as named on the command line, for messages
  std::optional<std::string> data;  // product data folder; the bundled set when absent
  ScenarioSettings settings;
  ScenarioRoom room;
  std::vector<ScenarioObject> objects;
  // Tables of the scene root: a name that is a whole number ("150") is a numbered table, any other a named one.
  std::vector<ScenarioTable> sceneTables;
  // The info centre's numbered tables (the dealer's collected positions), by number.
  std::vector<std::pair<long, ScenarioTable>> infoCenterTables;
  std::vector<ScenarioStep> steps;
};
