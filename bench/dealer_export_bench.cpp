// The dealer hooks and the planning-part export of kessa_init on large inputs: the dealer order-position hook
// ("ModificateErpPellikDealerCollectTablesFromManufacturer") over one block of 2,000 positions with a dimension table
// of 2,000 articles, and the planning-part export ("CgiQxpsErzeugen") of a "CgiQxpArtikel_Local" of 2,000 part rows,
// each placed from the catalogue and saved as a file. Each is run once to warm up, then timed in 5 runs; the report
// gives their median.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "kessa_init_binding.h"
#include "qx/core/CQxMc.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/functions/CQxFunctionCall.h"
#include "qx/tables/CQxInfoCenter.h"
#include "qx/tables/CQxProductValues.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPositions = 2000;
constexpr int kParts = 2000;

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The product data of both benchmarks: the dimension table, the price reference, the article table and the
// catalogue, each with 2,000 rows.
fs::path WriteProductData(const fs::path& folder) {
  std::string dimensions;
  std::string parts;
  std::string catalogue;
  for (int i = 0; i < kParts; ++i) {
    const std::string article = "A0022." + std::to_string(1000 + i);
    dimensions += article + "~1000~500~2000\n";
    parts += (i % 3 == 0 ? "K" + std::to_string(i) : std::string()) + "~KVT1~" + article + "~{\"FrontID\":1}\n";
    catalogue += article + "~30012~800~400~900\n";
  }
  WriteText(folder / "_global" / "tables" / "real_article_dimensions.qxt", dimensions);
  WriteText(folder / "_global" / "tables" / "CgiQxpArtikel_Local.qxt", parts);
  WriteText(folder / "KVT1" / "tables" / "KVT1-katalog.qxt", catalogue);
  WriteText(folder / "KVT1" / "tables" / "KVT1-preisreferenz.qxt", "Tassol~1\n");
  return folder;
}

// Binds the plug-in and loads the data once; false (and the benchmark skipped) when the plug-in is missing.
bool Prepare(benchmark::State& state) {
  static const bool bound = [] {
    if (!BindKessaInit()) return false;
    const fs::path& scratch = BenchScratchFolder("kessa-dealer-bench");
    QxLoadProductData(WriteProductData(scratch / "data").string());
    WriteText(scratch / "company" / "kessa" / "_global" / "tables" / "cgi.qxp",
              R"({"sceneTables": {"200": [["1", "0#-3000#1500#0#0#1000#45"]]},
                  "objects": [{"id": "ref", "type": 30012, "dim": [1000, 600, 2000], "keys": [10004]}]})");
    CQxEnviromentInfo::PathSet("companydata", (scratch / "company").string());
    CQxEnviromentInfo::PathSet("application", (scratch / "app").string());
    GetQxInfoCenter()->SetDealerPriceListInternalName("Tassol");
    GetQxMc()->Clock().now = "2026-12-14T10:00:00";
    return true;
  }();
  if (!bound) state.SkipWithError("libkessa_init.so cannot be loaded from the benchmark's folder");
  return bound;
}

bool Call(const char* function) {
  QxRecorder::Get().Reset();
  return CQxFunctionCallController::GetQxFunctionCallPointer()->CallNamed("kessa", function, 0, nullptr).has_value();
}

// One block of 2,000 positions, each referring to the first.
void FillDealerTables() {
  CTableContainer& tables = GetQxInfoCenter()->GetTableContainer();
  tables.Reset();
  tables.GetOrCreateTable(0).AddRow({"kessa", "", "KVT1"});
  CWyStringDataTable& positions = tables.GetOrCreateTable(1);
  for (int i = 0; i < kPositions; ++i) {
    positions.Set(1, i, "g" + std::to_string(i));
    positions.Set(2, i, "A0022." + std::to_string(1000 + i));
    positions.Set(5, i, 1L);
    positions.Set(19, i, std::string("g0"));
  }
}

void BM_DealerHook(benchmark::State& state) {
  if (!Prepare(state)) return;
  FillDealerTables();
  Call("ModificateErpPellikDealerCollectTablesFromManufacturer");
  for (auto _ : state) Call("ModificateErpPellikDealerCollectTablesFromManufacturer");
  state.counters["positions"] = benchmark::Counter(kPositions);
}

void BM_CgiExport(benchmark::State& state) {
  if (!Prepare(state)) return;
  Call("CgiQxpsErzeugen");
  for (auto _ : state) Call("CgiQxpsErzeugen");
  state.counters["rows"] = benchmark::Counter(kParts);
}

BENCHMARK(BM_DealerHook)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CgiExport)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
