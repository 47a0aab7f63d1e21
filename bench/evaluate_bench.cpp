// Cost of a planhost run at scale: generated plans of 200, 2,000 and 20,000 cabinets in rows, evaluated in two
// passes, with the readable summary and with the whole JSON result (--json). Each run's CPU time is also given
// per object ("per_object"), so runs of different sizes compare directly. BM_JsonPeakMemory runs the --json case in a
// child process and reports its peak resident memory beside the size of its output ("peak_per_output" below 2
// means the result was never held whole), and shows that 1,000 passes need no more memory than 10.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "PlanhostCommand.h"
#include "qx/diag/QxRecorder.h"

namespace {

// A cabinet class of the bundled product data with the values its rules need.
struct CabinetKind {
  long type;
  double depth;
  double height;
  const char* values;
};

constexpr CabinetKind kKinds[] = {
    {4000100, 600, 2200, R"("double": {"10510": 2200})"},
    {4000264, 600, 2200, R"("string": {"10501": "DT100"})"},
    {4000115, 450, 800, R"("string": {"10501": "BS80"})"},
};
constexpr double kWidths[] = {800, 1000};
constexpr int kRowLength = 20;
constexpr double kRowSpacing = 2000;

// Rows of touching cabinets of the kinds above, kind and width drawn from a seeded generator, evaluated in passes.
std::string GeneratedPlan(int objects, int passes, unsigned seed) {
  std::mt19937 random(seed);
  std::ostringstream plan;
  plan << R"({"settings": {"now": "2026-12-14T10:00:00"}, "room": {"height": 2600}, "objects": [)";
  double x = 0;
  for (int i = 0; i < objects; ++i) {
    if (i % kRowLength == 0) x = 0;
    const CabinetKind& kind = kKinds[random() % std::size(kKinds)];
    const double width = kWidths[random() % std::size(kWidths)];
    plan << (i == 0 ? "" : ",") << "\n{\"id\": \"c" << i << "\", \"type\": " << kind.type
         << ", \"program\": \"SKR1\", \"dim\": [" << width << ", " << kind.depth << ", " << kind.height
         << "], \"pos\": [" << x << ", " << (i / kRowLength) * kRowSpacing << ", 0], " << kind.values << "}";
    x += width;
  }
  plan << "],\n\"steps\": [{\"evaluate\": {\"passes\": " << passes << "}}]}\n";
  return plan.str();
}

// The scenario file of a size and number of passes, written once.
const std::string& PlanFile(int objects, int passes) {
  static std::map<std::pair<int, int>, std::string> files;
  auto it = files.find({objects, passes});
  if (it != files.end()) return it->second;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("evaluate_bench_" + std::to_string(objects) + "x" + std::to_string(passes) + ".json");
  std::ofstream(path) << GeneratedPlan(objects, passes, 47);
  return files.emplace(std::make_pair(objects, passes), path.string()).first->second;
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
std::size_t RunPlan(int objects, int passes, bool json) {
  std::vector<std::string> args{"run", PlanFile(objects, passes), "--plugin-dir", KESSA_BIN_DIR};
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
  std::size_t bytes = 0;
  for (auto _ : state) bytes = RunPlan(objects, 2, json);
  state.counters["per_object"] =
      benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["output_bytes"] = static_cast<double>(bytes);
  state.SetLabel(json ? "--json" : "summary");
}

// The --json run in a child process, so that its peak resident memory is its own.
void BM_JsonPeakMemory(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const int passes = static_cast<int>(state.range(1));
  PlanFile(objects, passes);
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) state.SkipWithError("pipe failed");
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      std::size_t bytes = 0;
      try {
        bytes = RunPlan(objects, passes, true);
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

}  // namespace

// First, while this process is still small: a child's peak memory includes what it inherits. 20,000 objects in two
// passes; and 200 objects in 10 and in 1,000 passes, whose peaks stay close because recording is bounded.
BENCHMARK(BM_JsonPeakMemory)
    ->Args({20000, 2})
    ->Args({200, 10})
    ->Args({200, 1000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Evaluate)
    ->ArgsProduct({{200, 2000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

BENCHMARK_MAIN();
