// The master-data import (host function "produktion_function_call_import_prices", id 200) against two baselines on
// the same generated import folders of 8 programs x {German text, English text, price file}, at 20,000 and 100,000
// rows per file (seeded generator):
// - BM_PythonCsv: a plain Python script with the csv module doing the same conversion (import_baseline.py), whose
//   output is checked once against the import's;
// - BM_TrPass: one `tr ';' '~'` pass over the same bytes, file by file.
// Each is run once to warm up, then timed in 5 runs; the report gives their medians and, at the end, the ratios:
// Python / import (the import should be at least 3 times as fast) and import / tr (within a factor of 3).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "import_generator.h"
#include "kessa_init_binding.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CVars.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/functions/CQxFunctionCall.h"
#include "qx/tables/CQxInfoCenter.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kPrograms = 8;
constexpr unsigned kSeed = 20261214;

// One generated world per row count, made on first use.
const ImportWorld& WorldFor(int rows) {
  static std::map<int, ImportWorld> worlds;
  auto it = worlds.find(rows);
  if (it == worlds.end()) {
    const fs::path root = BenchScratchFolder("kessa-import-bench") / ("rows-" + std::to_string(rows));
    it = worlds.emplace(rows, GenerateImportWorld(root, kPrograms, rows, kSeed)).first;
  }
  return it->second;
}

bool PluginBound() {
  static const bool bound = BindKessaInit();
  return bound;
}

bool RunImport(const ImportWorld& world) {
  if (!PluginBound()) return false;
  GetQxInfoCenter()->LoadProductData(world.dataFolder.string());
  CQxEnviromentInfo::PathSet("debug", (world.importFolder.parent_path() / "debug").string());
  GetVarGlobalTemp()->SetString(4001001, world.importFolder.string());
  QxRecorder::Get().Reset();
  const auto answer = CQxFunctionCallController::GetQxFunctionCallPointer()->CallNamed(
      "kessa", "produktion_function_call_import_prices", 200, nullptr);
  return answer.has_value();
}

// Runs a program (argv, no shell), optionally with stdin and stdout redirected to files; true when it exits 0.
bool RunProgram(const std::vector<std::string>& args, const fs::path& in = {}, const fs::path& out = {}) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!in.empty()) posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  if (!out.empty()) posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

fs::path PythonOutput(const ImportWorld& world) {
  return world.importFolder.parent_path() / "python-export";
}

bool RunPythonBaseline(const ImportWorld& world) {
  return RunProgram({"python3", std::string(KESSA_BENCH_DIR) + "/import_baseline.py", world.importFolder.string(),
                     world.dataFolder.string(), PythonOutput(world).string()});
}

bool RunTrPass(const ImportWorld& world) {
  const fs::path out = world.importFolder.parent_path() / "tr-out";
  fs::create_directories(out);
  for (const auto& entry : fs::directory_iterator(world.importFolder)) {
    if (!entry.is_regular_file()) continue;
    if (!RunProgram({"tr", ";", "~"}, entry.path(), out / entry.path().filename())) return false;
  }
  return true;
}

std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// The Python baseline's first run, which also checks once that it does the import's work: the same files with the
// same bytes.
bool RunAndCheckPythonBaseline(const ImportWorld& world) {
  if (!RunPythonBaseline(world) || !RunImport(world)) return false;
  const bool same = FilesBelow(PythonOutput(world)) == FilesBelow(world.importFolder / "EXPORT");
  std::printf("Python baseline output %s the import's on %s\n", same ? "matches" : "DIFFERS FROM",
              world.importFolder.parent_path().filename().c_str());
  return true;
}

// Times run on the generated world of the benchmark's row count, after one untimed first run (warmUp) that must
// succeed.
void TimeRuns(benchmark::State& state, bool (*warmUp)(const ImportWorld&), bool (*run)(const ImportWorld&),
              const char* failure) {
  static std::map<std::pair<bool (*)(const ImportWorld&), long>, bool> warmedUp;
  const long rows = static_cast<long>(state.range(0));
  const ImportWorld& world = WorldFor(static_cast<int>(rows));
  const auto [it, first] = warmedUp.try_emplace({warmUp, rows}, false);
  if (first) it->second = warmUp(world);
  if (!it->second) {
    state.SkipWithError(failure);
    return;
  }
  for (auto _ : state) run(world);
}

void BM_Import(benchmark::State& state) {
  TimeRuns(state, RunImport, RunImport, "libkessa_init.so cannot be loaded from this folder or has no import function");
}

void BM_PythonCsv(benchmark::State& state) {
  TimeRuns(state, RunAndCheckPythonBaseline, RunPythonBaseline, "python3 import_baseline.py failed");
}

void BM_TrPass(benchmark::State& state) {
  TimeRuns(state, RunTrPass, RunTrPass, "tr failed");
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(20000)
      ->Arg(100000)
      ->Iterations(1)
      ->Repetitions(5)
      ->DisplayAggregatesOnly(true)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

BENCHMARK(BM_Import)->Apply(Sizes);
BENCHMARK(BM_PythonCsv)->Apply(Sizes);
BENCHMARK(BM_TrPass)->Apply(Sizes);

// The console report, keeping the median of every benchmark and row count for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians_[std::stol(run.run_name.args)][run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    for (const auto& [rows, times] : medians_) {
      const auto time = [&](const char* name) {
        const auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
      };
      const double import = time("BM_Import"), python = time("BM_PythonCsv"), tr = time("BM_TrPass");
      if (import <= 0.0 || python <= 0.0 || tr <= 0.0) continue;
      std::printf(
          "%ld rows per file: import %.0f ms, Python csv %.0f ms, tr %.0f ms | Python / import %.2f (target >= 3) | "
          "import / tr %.2f (target <= 3)\n",
          rows, import, python, tr, python / import, import / tr);
    }
  }

 private:
  std::map<long, std::map<std::string, double>> medians_;  // by rows per file, then benchmark
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
