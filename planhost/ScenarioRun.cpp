/*
 * Loads, builds and runs one scenario entirely in the constructor. Members are initialised in
 * declaration order, so the scenario, the plug-ins, the working folder and the installed scene all
 * exist before the body builds the scene. It then runs every step, leaving Pages() and
 * OutputFolders() to read the result.
 */
#include "ScenarioRun.h"

#include "ScenarioLoader.h"
#include "SceneBuilder.h"

namespace {

// Application-behaviour keys whose values are the plug-in's PDF export folders.
constexpr char kSapExportKey[] = "KESSA_SAP_EXPORT_PFAD";
constexpr char kCrownExportKey[] = "KESSA_EXPORT_DIR_KRANZPLANUNG";

}  // namespace

ScenarioRun::HostScene::HostScene() {
  _SetQxMc(&mc);
}

ScenarioRun::HostScene::~HostScene() {
  // Objects are deleted while mc is still installed, so plug-in objects can still reach the host
  // as they are freed.
  mc.DeleteAllObjects();
  _SetQxMc(nullptr);
}

ScenarioRun::ScenarioRun(const std::string& file, const std::string& pluginDir)
    : scenario_(ScenarioLoader::LoadFile(file)), plugins_(pluginDir), workingFolder_(file) {
  CQxMc& mc = scene_.mc;
  SceneBuilder builder(scenario_, mc, plugins_.FactoryProblem());
  builder.ApplySettings();
  builder.LoadProductData(BundledDataFolder(PLANHOST_DEFAULT_DATA, PluginLibraries::ExecutableFolder()));
  // Connected before the objects are placed, because placing may create plug-in types.
  plugins_.Connect(mc);
  builder.PlaceObjects();
  // Once placed, a large plan's object descriptions are freed before it is evaluated.
  scenario_.objects = std::vector<ScenarioObject>();
  builder.FillHostTables();
  builder.ApplyRoom();
  // The runner exists only once the scene is complete; Pages() relies on it having been made here.
  runner_.emplace(scenario_, mc);
  for (const ScenarioStep& step : scenario_.steps) runner_->Run(step);
}

std::vector<std::string> ScenarioRun::OutputFolders() const {
  std::vector<std::string> folders;
  for (const auto& [name, folder] : scenario_.settings.paths) folders.push_back(folder);
  for (const auto& [key, folder] : scenario_.settings.app) {
    // An export key set to an empty value names no folder and is skipped.
    if ((key == kSapExportKey || key == kCrownExportKey) && !folder.empty()) folders.push_back(folder);
  }
  return folders;
}
