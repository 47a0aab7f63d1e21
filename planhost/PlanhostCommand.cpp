#include "PlanhostCommand.h"

#include <exception>
#include <new>
#include <optional>

#include "PlanhostError.h"
#include "PluginLibraries.h"
#include "ResultWriter.h"
#include "RunFolders.h"
#include "ScenarioLoader.h"
#include "SceneBuilder.h"
#include "StepRunner.h"
#include "TerminalText.h"
#include "qx/core/CQxMc.h"

namespace {

constexpr char kUsage[] = "usage: planhost run FILE [--json] [--plugin-dir DIR]";
constexpr int kExitBadInput = 2;
constexpr int kExitOutOfMemory = 3;
constexpr char kSapExportKey[] = "KESSA_SAP_EXPORT_PFAD";
constexpr char kCrownExportKey[] = "KESSA_EXPORT_DIR_KRANZPLANUNG";

struct Options {
  std::string file;
  bool json = false;
  std::optional<std::string> pluginDir;
};

Options ParseArguments(const std::vector<std::string>& args) {
  if (args.empty() || args[0] != "run") throw PlanhostError(kUsage);
  Options options;
  bool haveFile = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--json") {
      options.json = true;
    } else if (args[i] == "--plugin-dir") {
      if (i + 1 >= args.size()) throw PlanhostError(std::string("--plugin-dir needs a folder; ") + kUsage);
      options.pluginDir = args[++i];
    } else if (!haveFile && !args[i].empty() && args[i][0] != '-') {
      options.file = args[i];
      haveFile = true;
    } else {
      throw PlanhostError("unexpected argument \"" + args[i] + "\"; " + kUsage);
    }
  }
  if (!haveFile) throw PlanhostError(kUsage);
  return options;
}

// The scene controller of one run, installed as the host's for its lifetime. The scene is freed (plug-in objects
// through the plug-in) before the host's pointer is cleared.
class HostScene {
 public:
  HostScene() {
    mc_.emplace();
    _SetQxMc(&*mc_);
  }
  ~HostScene() {
    mc_.reset();
    _SetQxMc(nullptr);
  }
  HostScene(const HostScene&) = delete;
  HostScene& operator=(const HostScene&) = delete;
  CQxMc& mc() { return *mc_; }

 private:
  std::optional<CQxMc> mc_;
};

// Runs the scenario, then writes its result.
void RunScenario(const Options& options, std::ostream& out) {
  const Scenario scenario = ScenarioLoader::LoadFile(options.file);
  // Declared before the scene, so the libraries are closed only after the scene and its objects are gone.
  PluginLibraries plugins(options.pluginDir.value_or(PluginLibraries::ExecutableFolder()));
  // From here on the scenario's relative paths are read against its own folder; the file and the plug-ins named on
  // the command line were read against the folder planhost was started in.
  const ScenarioFolder workingFolder(options.file);
  HostScene scene;
  CQxMc& mc = scene.mc();
  SceneBuilder builder(scenario, mc, plugins.FactoryProblem());
  builder.ApplySettings();
  builder.LoadProductData(BundledDataFolder(PLANHOST_DEFAULT_DATA, PluginLibraries::ExecutableFolder()));
  plugins.Connect(mc);
  builder.PlaceObjects();
  builder.FillHostTables();
  builder.ApplyRoom();
  StepRunner runner(scenario, mc);
  for (const ScenarioStep& step : scenario.steps) runner.Run(step);
  std::vector<std::string> folders;
  for (const auto& [name, folder] : scenario.settings.paths) folders.push_back(folder);
  // The export folders the plug-in writes its PDF files to.
  for (const auto& [key, folder] : scenario.settings.app) {
    if ((key == kSapExportKey || key == kCrownExportKey) && !folder.empty()) folders.push_back(folder);
  }
  const ResultWriter writer(mc, runner.Pages(), folders);
  if (options.json) {
    writer.WriteJson(out);
  } else {
    writer.WriteSummary(out);
  }
}

}  // namespace

int RunPlanhost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string file;
  try {
    const Options options = ParseArguments(args);
    file = options.file;
    RunScenario(options, out);
    return 0;
  } catch (const PlanhostError& e) {
    err << "planhost: " << EscapeControls(e.what()) << "\n";
  } catch (const std::bad_alloc&) {
    err << "planhost: " << EscapeControls(file.empty() ? "" : file + ": ") << "out of memory\n";
    return kExitOutOfMemory;
  } catch (const std::exception& e) {
    err << "planhost: " << EscapeControls((file.empty() ? "" : file + ": ") + e.what()) << "\n";
  }
  return kExitBadInput;
}
