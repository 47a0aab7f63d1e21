// The crown prints of kessa_init on large plans: the crown special-page print (host function
// "produktion_function_call_print", id 100) of 2,000 and 20,000 cabinets in runs of 20, one crown piece each, and the
// production export ("produktion_function_call", id 100) drawing 2,000 and 20,000 crown sections. Each is run once to
// warm up, then timed in 5 runs; the report gives their median and the time per cabinet or section ("per_item"), so
// the two sizes compare directly.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "kessa_init_binding.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CVars.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/functions/CQxFunctionCall.h"
#include "qx/print/QxPrintedPages.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr int kCabinetsPerRun = 20;
constexpr long kVolumeClass = 30016;
constexpr long kPositionClass = 30010;
constexpr long kGroupClass = 30012;

// A name with a number: "r" and 12 give "r12".
std::string Named(const char* prefix, int number) {
  std::string name(prefix);
  name += std::to_string(number);
  return name;
}

CPO_QX* Place(CQxMc& mc, CPO_QX* parent, long classId, const std::string& guid, QxPoint dim, QxPoint pos) {
  CPO_QX* object = mc.CreatePlacedObject(parent, classId, "_global");
  mc.AssignGuid(object, guid);
  object->SetDim(dim);
  object->SetPos(pos);
  return object;
}

// Runs of 20 cabinets side by side, one crown piece along each cabinet, below one parent per run.
void BuildCrownRuns(CQxMc& mc, int runs) {
  CPO_QX* root = mc.PointerGetScenePointer();
  for (int r = 0; r < runs; ++r) {
    const double y = 2000.0 * r;
    CPO_QX* parent = Place(mc, root, kGroupClass, Named("crown", r), {}, {});
    CPO_QX* previous = nullptr;
    for (int c = 0; c < kCabinetsPerRun; ++c) {
      const std::string id = Named("r", r) + Named("c", c);
      CPO_QX* cabinet = Place(mc, root, kVolumeClass, id, {800, 600, 2200}, {800.0 * c, y, 0});
      cabinet->AddKey(KEY_CROWN_PASSEPARTOUT_PIECE);
      cabinet->F_SL(FN_KESSA_KRANZABSCHNITT_START_L, c == 0 ? 1 : 0);
      cabinet->F_SL(FN_KESSA_KRANZABSCHNITT_ENDE_L, c == kCabinetsPerRun - 1 ? 1 : 0);
      if (previous != nullptr) previous->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Rechts").AddRow({id});
      previous = cabinet;
      CPO_QX* piece = Place(mc, parent, kVolumeClass, id + "k", {800, 100, 80}, {800.0 * c, y, 2200});
      piece->SetTypeId(TYPEID_JT_GLOBAL_GENLINE_KRANZABSCHNITT);
      piece->AddKey(TYPEID_JT_GLOBAL_GENLINE_KRANZABSCHNITT);
      piece->GetTableContainer().GetOrCreateTable("QX_GENLINEOWNER").AddRow({id, "", "0", "800"});
    }
  }
}

void BuildCrownSections(CQxMc& mc, int sections) {
  CPO_QX* root = mc.PointerGetScenePointer();
  for (int s = 0; s < sections; ++s) {
    CPO_QX* position = Place(mc, root, kPositionClass, Named("s", s), {}, {});
    position->AddKey(KEY_CROWN_SECTION);
    position->AddString(ATTR_CROWN_SECTION_ARTICLE, Named("KV10.K", 1000 + s));
    position->AddDouble(ATTR_CROWN_SECTION_LENGTH, 600.0 + s % 2000);
    position->AddDouble(ATTR_CROWN_SECTION_D2, 75.0);
    position->AddLong(ATTR_CROWN_SECTION_END_LEFT, 1 + s % 2);
    position->AddLong(ATTR_CROWN_SECTION_END_RIGHT, 1);
    position->AddLong(ATTR_CROWN_SECTION_FLAG_LEFT, s % 4);
  }
}

// Runs a named function of the plug-in on the bound scene, forgetting what the host recorded.
bool Call(const char* function) {
  QxRecorder::Get().Reset();
  QxPrintedPages::Get().Reset();
  return CQxFunctionCallController::GetQxFunctionCallPointer()->CallNamed("kessa", function, 100, nullptr).has_value();
}

// Binds the plug-in and builds the scene once; false (and the benchmark skipped) when the plug-in is missing.
bool Prepare(benchmark::State& state, const std::function<void(CQxMc&)>& build) {
  static const bool bound = BindKessaInit();
  if (!bound) {
    state.SkipWithError("libkessa_init.so cannot be loaded from the benchmark's folder");
    return false;
  }
  CQxMc& mc = *GetQxMc();
  mc.DeleteAllObjects();
  build(mc);
  mc.Clock().now = "2026-12-14T10:00:00";
  return true;
}

// The time of one run per item of the scene, so that scenes of different sizes compare directly.
void CountItems(benchmark::State& state, const char* name, int items) {
  state.counters[name] = benchmark::Counter(items);
  state.counters["per_item"] =
      benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CrownSpecialPagePrint(benchmark::State& state) {
  const int cabinets = static_cast<int>(state.range(0));
  if (!Prepare(state, [&](CQxMc& mc) { BuildCrownRuns(mc, cabinets / kCabinetsPerRun); })) return;
  CQxEnviromentInfo::ApplicationBehaviourSetValue("KESSA_EXPORT_DIR_KRANZPLANUNG",
                                                  (BenchScratchFolder("kessa-crown-bench") / "kranz").string());
  Call("produktion_function_call_print");
  for (auto _ : state) Call("produktion_function_call_print");
  CountItems(state, "cabinets", cabinets);
}

void BM_CrownProductionDrawing(benchmark::State& state) {
  const int sections = static_cast<int>(state.range(0));
  if (!Prepare(state, [&](CQxMc& mc) { BuildCrownSections(mc, sections); })) return;
  GetVarGlobalTemp()->SetString(GVAR_CUSTOMER_NUMBER, "12345");
  CQxEnviromentInfo::ApplicationBehaviourSetValue("KESSA_SAP_EXPORT_PFAD",
                                                  (BenchScratchFolder("kessa-crown-bench") / "sap").string());
  Call("produktion_function_call");
  for (auto _ : state) Call("produktion_function_call");
  CountItems(state, "sections", sections);
}

BENCHMARK(BM_CrownSpecialPagePrint)
    ->Arg(2000)
    ->Arg(20000)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CrownProductionDrawing)
    ->Arg(2000)
    ->Arg(20000)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
