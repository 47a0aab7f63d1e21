/*
 * Parses the command line, runs the scenario and writes its result, turning every failure into one
 * line on err and an exit code. The arguments are checked before the run starts. The result is
 * written to out only after ScenarioRun has been built and the writer made, so a failure in either
 * leaves out empty.
 */
#include "PlanhostCommand.h"

#include <exception>
#include <new>
#include <optional>

#include "PlanhostError.h"
#include "PluginLibraries.h"
#include "ResultWriter.h"
#include "ScenarioRun.h"
#include "TerminalText.h"

namespace {

constexpr char kUsage[] = "usage: planhost run FILE [--json] [--plugin-dir DIR]";
constexpr int kExitBadInput = 2;
constexpr int kExitOutOfMemory = 3;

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

// Runs the scenario, then writes its result.
void RunScenario(const Options& options, std::ostream& out) {
  ScenarioRun run(options.file, options.pluginDir.value_or(PluginLibraries::ExecutableFolder()));
  const ResultWriter writer(run.mc(), run.Pages(), run.OutputFolders());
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
    // Held outside the try block so the handlers below can put the file before the message; it
    // stays empty when parsing fails.
    file = options.file;
    RunScenario(options, out);
    return 0;
  } catch (const PlanhostError& e) {
    err << "planhost: " << EscapeControls(e.what()) << "\n";
  } catch (const std::bad_alloc&) {
    // bad_alloc is caught before std::exception, from which it derives, so it gets its own message
    // and exit code.
    err << "planhost: " << EscapeControls(file.empty() ? "" : file + ": ") << "out of memory\n";
    return kExitOutOfMemory;
  } catch (const std::exception& e) {
    err << "planhost: " << EscapeControls((file.empty() ? "" : file + ": ") + e.what()) << "\n";
  }
  return kExitBadInput;
}
