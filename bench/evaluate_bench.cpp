// Cost of a planhost run at scale: generated plans of 2,000 and 20,000 objects of every product line
// (evaluate/MixedPlan.h), in rows and free-standing, evaluated in two passes, with the readable summary and with the
// whole JSON result (--json). Each run's CPU time is also given per object ("per_object"), so runs of different sizes
// compare directly. BM_JsonPeakMemory runs the --json case in a child process and reports its peak resident memory
// beside the size of its output ("peak_per_output" below 2 means the result was never held whole), and shows that
// 1,000 passes need little more memory than 200, once the recorded calls are at their limit. BM_DeleteObjects deletes
// evaluated mixed plans of about 20,000 and 200,000 objects.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <tuple>
#include <vector>

#include "OrderList.h"
#include "PlanhostCommand.h"
#include "ScenarioRun.h"
#include "evaluate/MixedPlan.h"
#include "qx/core/CPO_QX.h"
#include "qx/diag/QxRecorder.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr int kLayoutRows = 0;

// The scenario file of a size, number of passes and layout, written once.
const std::string& PlanFile(int objects, int passes, int layout) {
  static const std::string data = MixedPlanData(KESSA_SOURCE_DIR);
  static std::map<std::tuple<int, int, int>, std::string> files;
  auto it = files.find({objects, passes, layout});
  if (it != files.end()) return it->second;
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("evaluate_bench_" + std::to_string(objects) + "x" + std::to_string(passes) +
                                      (layout == kLayoutRows ? "_rows" : "_free") + ".json");
  std::ofstream(path) << MixedPlan(objects, passes,
                                   layout == kLayoutRows ? PlanLayout::kRows : PlanLayout::kFreeStanding, data, 47);
  return files.emplace(std::make_tuple(objects, passes, layout), path.string()).first->second;
}

// Counts what is written and keeps none of it.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t count = 0;

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) ++count;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += static_cast<std::size_t>(n);
    return n;
  }
};

// One planhost run; answers the number of bytes it printed.
std::size_t RunPlan(int objects, int passes, int layout, bool json) {
  std::vector<std::string> args{"run", PlanFile(objects, passes, layout), "--plugin-dir", KESSA_BIN_DIR};
  if (json) args.push_back("--json");
  QxRecorder::Get().Reset();  // each run records afresh, as a run of the program does
  CountingBuffer buffer;
  std::ostream out(&buffer);
  std::ostringstream err;
  if (RunPlanhost(args, out, err) != 0) throw std::runtime_error(err.str());
  return buffer.count;
}

void BM_Evaluate(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const bool json = state.range(1) != 0;
  const int layout = static_cast<int>(state.range(2));
  std::size_t bytes = 0;
  for (auto _ : state) bytes = RunPlan(objects, 2, layout, json);
  state.counters["per_object"] =
      benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["output_bytes"] = static_cast<double>(bytes);
  state.SetLabel(std::string(layout == kLayoutRows ? "rows" : "free-standing") + (json ? " --json" : " summary"));
}

// The --json run in a child process, so that its peak resident memory is its own.
void BM_JsonPeakMemory(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const int passes = static_cast<int>(state.range(1));
  PlanFile(objects, passes, kLayoutRows);
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) state.SkipWithError("pipe failed");
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      std::size_t bytes = 0;
      try {
        bytes = RunPlan(objects, passes, kLayoutRows, true);
      } catch (...) {
        _exit(1);
      }
      _exit(write(pipeEnds[1], &bytes, sizeof bytes) == sizeof bytes ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::size_t bytes = 0;
    const bool got = read(pipeEnds[0], &bytes, sizeof bytes) == sizeof bytes;
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the planhost run failed");
      break;
    }
    const double peak = static_cast<double>(usage.ru_maxrss) * 1024.0;
    state.counters["peak_bytes"] = peak;
    state.counters["output_bytes"] = static_cast<double>(bytes);
    state.counters["peak_per_output"] = peak / static_cast<double>(bytes);
  }
}

// Deleting every object of an evaluated mixed plan, as a new plan does: the placed objects of every product line and
// all they made. Plans of 4,000 and 40,000 placed objects hold about 20,000 and 200,000 objects; per_object divides
// by every object deleted.
void BM_DeleteObjects(benchmark::State& state) {
  const int placed = static_cast<int>(state.range(0));
  const std::string& file = PlanFile(placed, 1, kLayoutRows);
  std::optional<ScenarioRun> run;
  long deleted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    run.reset();
    run.emplace(file, KESSA_BIN_DIR);
    deleted = 0;
    ForEachObject(run->mc().PointerGetScenePointer(), [&](CPO_QX&) { ++deleted; });
    QxRecorder::Get().Reset();
    state.ResumeTiming();
    JtTools::DelAllPo();
  }
  run.reset();
  state.counters["objects"] = static_cast<double>(deleted);
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(deleted), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// First, while this process is still small: a child's peak memory includes what it inherits. 20,000 objects in two
// passes; and 200 objects in 200 and in 1,000 passes, whose peaks stay close because the recorded calls are bounded
// (200 passes of the mixed plan already reach the limit).
BENCHMARK(BM_JsonPeakMemory)
    ->Args({20000, 2})
    ->Args({200, 200})
    ->Args({200, 1000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Evaluate)
    ->ArgsProduct({{2000, 20000}, {0, 1}, {kLayoutRows, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// Each iteration first builds and evaluates its plan (untimed): a few iterations each.
BENCHMARK(BM_DeleteObjects)->Arg(4000)->Iterations(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DeleteObjects)->Arg(40000)->Iterations(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
