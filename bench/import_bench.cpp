// The master-data import (host function "produktion_function_call_import_prices", id 200) on generated import
// folders of 8 programs x {German text, English text, price file}, at 20,000 and 100,000 rows per file. Each size
// is imported once to warm up, then timed in 5 runs; the report gives their median.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "import_generator.h"
#include "kessa_init_binding.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CVars.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/functions/CQxFunctionCall.h"
#include "qx/tables/CQxInfoCenter.h"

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

bool RunImport() {
  QxRecorder::Get().Reset();
  const auto answer = CQxFunctionCallController::GetQxFunctionCallPointer()->CallNamed(
      "kessa", "produktion_function_call_import_prices", 200, nullptr);
  return answer.has_value();
}

void BM_MasterDataImport(benchmark::State& state) {
  static const bool bound = BindKessaInit();
  if (!bound) {
    state.SkipWithError("libkessa_init.so cannot be loaded from the benchmark's folder");
    return;
  }
  const int rows = static_cast<int>(state.range(0));
  const ImportWorld& world = WorldFor(rows);
  GetQxInfoCenter()->LoadProductData(world.dataFolder.string());
  CQxEnviromentInfo::PathSet("debug", (world.importFolder.parent_path() / "debug").string());
  GetVarGlobalTemp()->SetString(4001001, world.importFolder.string());

  static std::map<int, bool> warmedUp;
  if (!warmedUp[rows]) {
    warmedUp[rows] = true;
    if (!RunImport()) {
      state.SkipWithError("the import function is not registered");
      return;
    }
  }
  for (auto _ : state) RunImport();
  state.counters["rows"] = benchmark::Counter(static_cast<double>(kPrograms) * 3 * rows);
}

BENCHMARK(BM_MasterDataImport)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
