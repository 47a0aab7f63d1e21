#pragma once
// One run of a scenario: loads the scenario, the plug-ins (from pluginDir) and the product data, places the
// scenario's objects on a fresh scene installed as the host's, and runs its steps in the scenario file's folder
// (RunFolders.h), where the run stays while it lives, so the result can name the files written. Bad input throws
// ScenarioFieldError or PlanhostError before anything is printed. The plug-ins are closed only after the scene and
// its objects are gone.

#include <optional>
#include <string>
#include <vector>

#include "PluginLibraries.h"
#include "RunFolders.h"
#include "Scenario.h"
#include "StepRunner.h"
#include "qx/core/CQxMc.h"

class ScenarioRun {
 public:
  ScenarioRun(const std::string& file, const std::string& pluginDir);
  ScenarioRun(const ScenarioRun&) = delete;
  ScenarioRun& operator=(const ScenarioRun&) = delete;

  CQxMc& mc() { return scene_.mc; }
  const std::vector<PrintedPage>& Pages() const { return runner_->Pages(); }
  // The folders the run writes to: the host's folders the scenario set and the plug-in's PDF export folders.
  std::vector<std::string> OutputFolders() const;

 private:
  // The scene controller, installed as the host's while it lives; its objects are freed (plug-in objects through
  // the plug-in) while it is still installed.
  struct HostScene {
    HostScene();
    ~HostScene();
    HostScene(const HostScene&) = delete;
    HostScene& operator=(const HostScene&) = delete;
    CQxMc mc;
  };

  Scenario scenario_;
  PluginLibraries plugins_;
  // The scenario's relative paths are read against its own folder from here on; the file and the plug-in folder
  // named on the command line were read against the folder planhost was started in.
  ScenarioFolder workingFolder_;
  HostScene scene_;
  std::optional<StepRunner> runner_;  // made once the scene is built
};
