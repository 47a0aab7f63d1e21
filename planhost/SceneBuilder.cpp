#include "SceneBuilder.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <variant>

#include "PlanhostError.h"
#include "kessa_keys.h"
#include "qx/core/CVars.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/geometry/QxNeighbourTables.h"
#include "qx/geometry/QxRoof.h"
#include "qx/geometry/QxRoomWalls.h"
#include "qx/jt/QxHostAnswers.h"
#include "qx/tables/CQxProductValues.h"

namespace {

// Type ids the plug-in's factory makes.
constexpr long kFirstPluginType = 4000100;
constexpr long kLastPluginType = 4000286;
constexpr char kPluginLibrary[] = "kessa";
constexpr char kHostLibrary[] = "_global";
constexpr char kManufacturer[] = "kessa";
// The scene root's double that holds the room height.
constexpr long kRoomHeightId = -10020;

// The host classes a scenario may place: geometry part, order position, group, marker, plain volume, the host's
// placement class and linked group.
constexpr long kHostClasses[] = {30000, 30010, 30012, 30013, 30016, 90013, 100020};

bool IsPluginType(long type) {
  return type >= kFirstPluginType && type <= kLastPluginType;
}

bool IsHostClass(long type) {
  return std::find(std::begin(kHostClasses), std::end(kHostClasses), type) != std::end(kHostClasses);
}

void SetFeature(CPO_QX& object, const std::string& name, const QxValue& value) {
  if (const long* l = std::get_if<long>(&value)) {
    object.F_SL(name, *l);
  } else if (const double* d = std::get_if<double>(&value)) {
    object.F_SD(name, *d);
  } else {
    object.F_SS(name, std::get<std::string>(value));
  }
}

void SetTemp(CPO_QX& object, long id, const QxValue& value) {
  if (const long* l = std::get_if<long>(&value)) {
    object.AddLongTemp(id, *l);
  } else if (const double* d = std::get_if<double>(&value)) {
    object.AddDoubleTemp(id, *d);
  } else {
    object.AddStringTemp(id, std::get<std::string>(value));
  }
}

}  // namespace

SceneBuilder::SceneBuilder(const Scenario& scenario, CQxMc& mc, std::string factoryProblem)
    : scenario_(scenario), mc_(mc), factoryProblem_(std::move(factoryProblem)) {}

void SceneBuilder::ApplySettings() {
  const ScenarioSettings& settings = scenario_.settings;
  for (const auto& [key, value] : settings.app) CQxEnviromentInfo::ApplicationBehaviourSetValue(key, value);
  for (const auto& [name, folder] : settings.paths) {
    if (!CQxEnviromentInfo::PathSet(name, folder)) {
      throw ScenarioFieldError(scenario_.file, "settings.paths." + name,
                               "unknown folder name (debug, import, temp, companydata, application, manu)");
    }
  }
  for (const auto& [id, value] : settings.vars) SetHostVariable(id, value);
  if (settings.now) mc_.Clock().now = *settings.now;
  for (const ScenarioAnswer& answer : settings.answers) QxHostAnswers::Get().SetValues(answer.call, answer.values);
  if (settings.cloudId) mc_.Clock().lastCloudId = *settings.cloudId;
  CQxOsUtils::SetStartAppEnabled(settings.startPrograms);
  QxRecorder::Get().SetLimits(settings.recording);
}

void SceneBuilder::LoadProductData(const std::string& defaultFolder) {
  const std::string folder = scenario_.data.value_or(defaultFolder);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    throw ScenarioFieldError(scenario_.file, scenario_.data ? "data" : "",
                             "product data folder \"" + folder + "\" not found");
  }
  QxLoadProductData(folder);
}

void SceneBuilder::PlaceObjects() {
  for (const ScenarioObject& item : scenario_.objects) PlaceObject(item, mc_.PointerGetScenePointer());
  // Tables come last: their cells may name objects placed after the object holding them.
  for (const ScenarioObject& item : scenario_.objects) FillTables(item);
}

void SceneBuilder::ApplyRoom() {
  CPO_QX* root = mc_.PointerGetScenePointer();
  if (scenario_.room.height) root->AddDouble(kRoomHeightId, *scenario_.room.height);
  if (scenario_.room.roof) {
    const std::string field = QxSetRoomRoof(mc_, *scenario_.room.roof);
    if (!field.empty()) throw ScenarioFieldError(scenario_.file, "room.roof." + field, "value out of range");
  }
  const long badWall = QxSetRoomWalls(mc_, scenario_.room.walls);
  if (badWall >= 0) {
    throw ScenarioFieldError(scenario_.file, "room.walls[" + std::to_string(badWall) + "].dim",
                             "every size must be above 0");
  }
}

CPO_QX* SceneBuilder::Create(const ScenarioObject& item, CPO_QX* parent) {
  const std::string typePath = item.path + ".type";
  const std::string unknown = "unknown type id " + std::to_string(item.type);
  if (IsPluginType(item.type)) {
    if (!factoryProblem_.empty()) {
      throw ScenarioFieldError(
          scenario_.file, typePath,
          "type id " + std::to_string(item.type) + " needs the plug-in factory, but " + factoryProblem_);
    }
    CPO_QX* object = mc_.CreatePlacedObject(parent, item.type, kPluginLibrary);
    if (object == nullptr) throw ScenarioFieldError(scenario_.file, typePath, unknown);
    return object;
  }
  if (!IsHostClass(item.type)) throw ScenarioFieldError(scenario_.file, typePath, unknown);
  CPO_QX* object = mc_.CreatePlacedObject(parent, item.type, kHostLibrary);
  if (object == nullptr) throw ScenarioFieldError(scenario_.file, typePath, unknown);
  return object;
}

void SceneBuilder::PlaceObject(const ScenarioObject& item, CPO_QX* parent) {
  CPO_QX* object = Create(item, parent);
  if (!mc_.AssignGuid(object, item.id)) {
    mc_.DeleteObject(object);
    throw ScenarioFieldError(scenario_.file, item.path + ".id", "the id \"" + item.id + "\" is taken by the host");
  }
  if (item.program) {
    object->AddString(ATTR_PROGRAM_CODE, *item.program);
    object->AddString(ATTR_MANUFACTURER, kManufacturer);
    object->SetManufacturerName(kManufacturer);
  }
  ApplyValues(*object, item.values);
  for (const auto& [id, value] : item.temps) SetTemp(*object, id, value);
  for (const ScenarioObject& child : item.children) PlaceObject(child, object);
}

void SceneBuilder::FillTables(const ScenarioObject& item) {
  CPO_QX* object = mc_.SearchLObyGuid(item.id);
  for (const ScenarioTable& table : item.tables) {
    CQxStringTable& target = object->GetTableContainer().GetOrCreateTable(table.name);
    QxMarkScenarioTable(mc_, object, table.name);
    target.Reset();
    for (const auto& row : table.rows) {
      std::vector<std::string> cells;
      for (const std::string& cell : row) {
        const CPO_QX* named = cell.empty() ? nullptr : mc_.SearchLObyGuid(cell);
        const bool isScenarioObject = named != nullptr && named != mc_.PointerGetScenePointer();
        cells.push_back(isScenarioObject ? named->GetGUID() : cell);
      }
      target.AddRow(std::move(cells));
    }
  }
  for (const ScenarioObject& child : item.children) FillTables(child);
}

void SceneBuilder::SetHostVariable(long id, const QxValue& value) {
  CVars& vars = *GetVarGlobalTemp();
  if (const long* l = std::get_if<long>(&value)) {
    vars.SetLong(id, *l);
  } else if (const double* d = std::get_if<double>(&value)) {
    vars.SetDouble(id, *d);
  } else {
    vars.SetString(id, std::get<std::string>(value));
  }
}

void SceneBuilder::ApplyValues(CPO_QX& object, const ScenarioValues& values) {
  if (values.dim) object.SetDim(*values.dim);
  if (values.pos) object.SetPos(*values.pos);
  if (values.rot) object.SetRot(*values.rot);
  for (const auto& [id, value] : values.longs) {
    if (value) {
      object.AddLong(id, *value, true);
    } else {
      object.DelLong(id);
    }
  }
  for (const auto& [id, value] : values.doubles) {
    if (value) {
      object.AddDouble(id, *value, true);
    } else {
      object.DelDouble(id);
    }
  }
  for (const auto& [id, value] : values.strings) {
    if (value) {
      object.AddString(id, *value, true);
    } else {
      object.DelString(id);
    }
  }
  for (const auto& [name, value] : values.features) {
    if (value) {
      SetFeature(object, name, *value);
    } else {
      object.FeatureDelFeature(name);
    }
  }
  for (const auto& [key, add] : values.keys) {
    if (add) {
      object.AddKey(key);
    } else {
      object.DelKey(key);
    }
  }
}
