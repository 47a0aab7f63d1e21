// Cost of one touch query and one ray in scenes of growing size: rows of 600 mm cabinets, 50 to a row. And scene
// work that must grow in proportion to the scene: freeing a scene of many top-level objects, and filling the
// neighbour tables of units standing exactly on top of each other (every unit touches every other, so the tables
// themselves grow with the square of the count; the time per table row must stay flat).

#include <benchmark/benchmark.h>

#include <memory>

#include "qx/core/CQxMc.h"
#include "qx/geometry/QxNeighbourTables.h"
#include "qx/jt/CPO_JT.h"

namespace {

int CreateMaster(CPO_QX** out, long /*unused*/, long type) {
  *out = new CPO_MASTERPO();
  (*out)->SetTypeId(type);
  return 1;
}

void DeleteMaster(CPO_QX* object) {
  delete object;
}

struct Scene {
  CQxMc mc;
  CPO_QX* probe = nullptr;

  explicit Scene(long count, bool overlapping = false) {
    mc.RegisterLibrary("bench", CreateMaster, DeleteMaster);
    for (long i = 0; i < count; ++i) {
      CPO_QX* o = mc.CreatePlacedObject(mc.PointerGetScenePointer(), 4000100, "bench");
      o->SetDim(600, 600, 2200);
      if (!overlapping) o->SetPos(static_cast<double>(i % 50) * 600.0, static_cast<double>(i / 50) * 1500.0, 0);
      if (i == count / 2) probe = o;
    }
    mc.TouchInfoSetFilter(10, 0);
  }
};

void BM_RectangleQuery(benchmark::State& state) {
  Scene scene(state.range(0));
  CPO_QX* o = scene.probe;
  double a = 0, b = 0, c = 0, d = 0;
  for (auto _ : state) {
    const long count = scene.mc.TouchInfoGetRectangleInfo(o, o->GetP1(), o->GetP4(), o->GetP8(), 7, nullptr, "");
    benchmark::DoNotOptimize(count);
    benchmark::DoNotOptimize(scene.mc.TouchInfoGetRectangleContactdata(0, nullptr, 0, a, b, c, d));
  }
}

void BM_RayQuery(benchmark::State& state) {
  Scene scene(state.range(0));
  CPO_QX* o = scene.probe;
  for (auto _ : state) {
    QxPoint hit;
    double distance = 60.0;
    benchmark::DoNotOptimize(
        scene.mc.TouchInfoGetIntersectionLineWithPoly(o, {600, 300, 150}, {1, 0, 0}, hit, distance, 1, ""));
  }
}

// The rectangle query among large plates (40 m square) standing far apart, one per 50 cabinets: they lie in no
// query's way, so the query must cost the same whatever their number.
void BM_RectangleQueryAmongLargeObjects(benchmark::State& state) {
  Scene scene(state.range(0));
  for (long i = 0; i < state.range(0) / 50; ++i) {
    CPO_QX* plate = scene.mc.CreatePlacedObject(scene.mc.PointerGetScenePointer(), 4000100, "bench");
    plate->SetDim(40000, 40000, 10);
    plate->SetPos(-100000.0 * static_cast<double>(i + 1), -100000, 0);
  }
  CPO_QX* o = scene.probe;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.mc.TouchInfoGetRectangleInfo(o, o->GetP1(), o->GetP4(), o->GetP8(), 7, nullptr, ""));
  }
}

// Time per unit of the counter's amount, over all iterations.
benchmark::Counter PerUnit(double amount) {
  return benchmark::Counter(amount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SceneTeardown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>(state.range(0));
    state.ResumeTiming();
    scene.reset();
  }
  state.counters["per_object"] = PerUnit(static_cast<double>(state.range(0)));
}

void BM_OverlappingNeighbourTables(benchmark::State& state) {
  const long count = state.range(0);
  Scene scene(count, true);
  for (auto _ : state) QxFillNeighbourTables(scene.mc);
  // Five tables per unit, each listing every other unit.
  state.counters["per_row"] = PerUnit(5.0 * static_cast<double>(count) * static_cast<double>(count - 1));
}

}  // namespace

BENCHMARK(BM_RectangleQuery)->Arg(200)->Arg(2000);
BENCHMARK(BM_RayQuery)->Arg(200)->Arg(2000);
BENCHMARK(BM_RectangleQueryAmongLargeObjects)->Arg(2000)->Arg(20000);
BENCHMARK(BM_SceneTeardown)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlappingNeighbourTables)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
