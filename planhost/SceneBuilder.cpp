/*
 * Turns a checked scenario into host state on the installed controller, one method per stage:
 * settings, product data, objects, host tables and room. The builder keeps the scenario by
 * reference, so the scenario must outlive it. Host-side failures (an unknown folder name, a
 * missing data folder, a rejected object, an out-of-range roof or wall) become ScenarioFieldError
 * carrying the scenario's file and a field path. Object creation goes through ScenarioPlacer,
 * which refuses plug-in types as soon as the builder holds a factory problem.
 */
#include "SceneBuilder.h"

#include <filesystem>

#include "PlanhostError.h"
#include "qx/core/CVars.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/geometry/QxRoof.h"
#include "qx/geometry/QxRoomWalls.h"
#include "qx/jt/QxHostAnswers.h"
#include "qx/tables/CQxInfoCenter.h"
#include "qx/tables/CQxProductValues.h"

namespace {

// The scene root's double that holds the room height.
constexpr long kRoomHeightId = -10020;

// Places the scenario's objects; a plug-in type cannot be made when the plug-in's factory is not there, which the
// error then says.
class ScenarioPlacer : public QxObjectPlacer {
 public:
  // Keeps a reference to the builder's string; the placer is a temporary inside PlaceObjects, so
  // it never outlives that string.
  ScenarioPlacer(CQxMc& mc, const std::string& factoryProblem) : QxObjectPlacer(mc), factoryProblem_(factoryProblem) {}

 protected:
  CPO_QX* Create(const QxObjectSpec& item, CPO_QX* parent) override {
    // Only plug-in types are refused; for item.path "objects[3]" the error field is
    // "objects[3].type".
    if (IsPluginType(item.type) && !factoryProblem_.empty()) {
      throw QxFormatError(item.path + ".type", "type id " + std::to_string(item.type) +
                                                   " needs the plug-in factory, but " + factoryProblem_);
    }
    return QxObjectPlacer::Create(item, parent);
  }

 private:
  const std::string& factoryProblem_;
};

}  // namespace

SceneBuilder::SceneBuilder(const Scenario& scenario, CQxMc& mc, std::string factoryProblem)
    : scenario_(scenario), mc_(mc), factoryProblem_(std::move(factoryProblem)) {}

void SceneBuilder::ApplySettings() {
  const ScenarioSettings& settings = scenario_.settings;
  for (const auto& [key, value] : settings.app) CQxEnviromentInfo::ApplicationBehaviourSetValue(key, value);
  for (const auto& [name, folder] : settings.paths) {
    // PathSet returns false for a name the host does not know, and that is reported against the
    // scenario's own key.
    if (!CQxEnviromentInfo::PathSet(name, folder)) {
      throw ScenarioFieldError(scenario_.file, "settings.paths." + name,
                               "unknown folder name (debug, import, temp, companydata, application, manu)");
    }
  }
  for (const auto& [id, value] : settings.vars) SetHostVariable(id, value);
  // The clock values and the dealer price list change only when the scenario gives them; otherwise
  // the host keeps its own.
  if (settings.now) mc_.Clock().now = *settings.now;
  for (const ScenarioAnswer& answer : settings.answers) QxHostAnswers::Get().SetValues(answer.call, answer.values);
  if (settings.cloudId) mc_.Clock().lastCloudId = *settings.cloudId;
  CQxOsUtils::SetStartAppEnabled(settings.startPrograms);
  if (settings.dealerPriceList) GetQxInfoCenter()->SetDealerPriceListInternalName(*settings.dealerPriceList);
  // The result shows neither of the error frame's traces, so a run keeps none of them.
  QxRecordingLimits limits = settings.recording;
  // Zeroed whatever the scenario asked for, while the other recording limits are kept.
  limits.traceEvents = 0;
  QxRecorder::Get().SetLimits(limits);
}

void SceneBuilder::LoadProductData(const std::string& defaultFolder) {
  // A data folder named by the scenario always wins over the bundled default.
  const std::string folder = scenario_.data.value_or(defaultFolder);
  std::error_code ec;
  // With the error_code overload an unreadable path yields false instead of throwing, so it is
  // reported as not found.
  if (!std::filesystem::is_directory(folder, ec)) {
    const bool relative = std::filesystem::path(folder).is_relative();
    // When the default folder was used no scenario field named it, so the field path is left
    // empty.
    throw ScenarioFieldError(scenario_.file, scenario_.data ? "data" : "",
                             "product data folder \"" + folder + "\" not found" +
                                 (relative ? " (a relative folder is read from the scenario file's folder)" : ""));
  }
  QxLoadProductData(folder);
}

void SceneBuilder::PlaceObjects() {
  try {
    // A QxFormatError from placing keeps its field path and is rethrown against the scenario's
    // file.
    ScenarioPlacer(mc_, factoryProblem_).Place(scenario_.objects, mc_.PointerGetScenePointer());
  } catch (const QxFormatError& e) {
    throw ScenarioFieldError(scenario_.file, e.Path(), e.what());
  }
}

void SceneBuilder::FillHostTables() {
  QxFillSceneTables(*mc_.PointerGetScenePointer(), scenario_.sceneTables);
  for (const auto& [number, table] : scenario_.infoCenterTables) {
    QxFillTable(GetQxInfoCenter()->GetTableContainer().GetOrCreateTable(number), table);
  }
}

void SceneBuilder::ApplyRoom() {
  CPO_QX* root = mc_.PointerGetScenePointer();
  if (scenario_.room.height) root->AddDouble(kRoomHeightId, *scenario_.room.height);
  if (scenario_.room.roof) {
    // QxSetRoomRoof returns the name of the offending field, or an empty string when all values
    // are accepted.
    const std::string field = QxSetRoomRoof(mc_, *scenario_.room.roof);
    if (!field.empty()) throw ScenarioFieldError(scenario_.file, "room.roof." + field, "value out of range");
  }
  // A negative result means every wall was accepted; a result of 2 becomes the field
  // "room.walls[2].dim".
  const long badWall = QxSetRoomWalls(mc_, scenario_.room.walls);
  if (badWall >= 0) {
    throw ScenarioFieldError(scenario_.file, "room.walls[" + std::to_string(badWall) + "].dim",
                             "every size must be above 0");
  }
}

void SceneBuilder::SetHostVariable(long id, const QxValue& value) {
  CVars& vars = *GetVarGlobalTemp();
  // The value's own type picks the setter: a long stays a long, a double a double, and anything
  // else is read as a string.
  if (const long* l = std::get_if<long>(&value)) {
    vars.SetLong(id, *l);
  } else if (const double* d = std::get_if<double>(&value)) {
    vars.SetDouble(id, *d);
  } else {
    vars.SetString(id, std::get<std::string>(value));
  }
}
