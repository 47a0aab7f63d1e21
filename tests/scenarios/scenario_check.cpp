// scenario_check PLANHOST SCENARIO EXPECTED [OUTPUT...]: runs `PLANHOST run SCENARIO --json` (no shell) and checks
// its result against the expected file. Exit 0 when it matches, 1 with the first difference otherwise. Each OUTPUT is
// a folder the scenario writes (a folder below a folder named "out", or the "EXPORT" folder a master-data import
// writes below its import folder): it is removed before every run, so what the result lists there is what this run
// wrote, whatever an earlier run left behind.
//
// Expected file forms:
// - A part of the JSON result: every field given must be there with the value given. Arrays of objects that carry
//   an "id" (objects, children) are matched by id, extra elements allowed; other arrays element by element in
//   order, with the same length; an empty array asks for an empty one. Numbers match within 1e-6. A null field
//   also matches a field that is not there (how an expected file says a value was deleted), and an element
//   {"id": ..., "absent": true} asks that no element carries that id (a child that is not made or was removed).
// - {"exitCode": N, "stderrContains": "..."}: a run that must fail with that exit code, print nothing on stdout
//   and mention the text on stderr.
// Every scenario is run twice and must print the same bytes both times; a scenario that succeeds must also print
// its readable summary (the run without --json) without failing.

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

using json = nlohmann::json;

constexpr double kTolerance = 1e-6;

struct RunResult {
  int exitCode = -1;  // 128 + signal when the program was killed by a signal
  std::string out;
  std::string err;
};

// Runs the program with the arguments (argv, no shell) and collects what it prints.
RunResult Run(const std::vector<std::string>& args) {
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error(std::string("pipe: ") + strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
  for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) posix_spawn_file_actions_addclose(&actions, fd);

  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(outPipe[1]);
  close(errPipe[1]);
  if (spawned != 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    throw std::runtime_error("cannot start " + args[0] + ": " + strerror(spawned));
  }

  RunResult result;
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int openPipes = 2;
  while (openPipes > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof(buffer));
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --openPipes;
      }
    }
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return result;
}

json ReadJsonFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

std::string Show(const json& value) {
  std::string text = value.dump();
  return text.size() > 200 ? text.substr(0, 200) + "..." : text;
}

bool IsIdArray(const json& array) {
  for (const json& item : array) {
    if (!item.is_object() || !item.contains("id")) return false;
  }
  return true;
}

// The first place where actual does not hold what expected asks for; nullopt when it holds all of it.
std::optional<std::string> FirstDifference(const json& expected, const json& actual, const std::string& path) {
  const auto differ = [&](const std::string& what) { return std::optional<std::string>(path + ": " + what); };
  if (expected.is_object()) {
    if (!actual.is_object()) return differ("expected an object, got " + Show(actual));
    for (const auto& item : expected.items()) {
      if (!actual.contains(item.key())) {
        if (item.value().is_null()) continue;
        return std::optional<std::string>(path + "." + item.key() + ": missing");
      }
      if (auto d = FirstDifference(item.value(), actual.at(item.key()), path + "." + item.key())) return d;
    }
    return std::nullopt;
  }
  if (expected.is_array()) {
    if (!actual.is_array()) return differ("expected an array, got " + Show(actual));
    if (expected.empty() && !actual.empty()) return differ("expected no elements, got " + Show(actual));
    if (!expected.empty() && IsIdArray(expected)) {
      for (const json& item : expected) {
        const std::string where = path + "[id=" + item.at("id").dump() + "]";
        const json* match = nullptr;
        for (const json& candidate : actual) {
          if (candidate.is_object() && candidate.contains("id") && candidate.at("id") == item.at("id")) {
            match = &candidate;
            break;
          }
        }
        const bool absent = item.value("absent", false);
        if (match == nullptr && absent) continue;
        if (match == nullptr) return std::optional<std::string>(where + ": no element with this id");
        if (absent) return std::optional<std::string>(where + ": expected no element with this id");
        if (auto d = FirstDifference(item, *match, where)) return d;
      }
      return std::nullopt;
    }
    if (expected.size() != actual.size()) {
      return differ("expected " + std::to_string(expected.size()) + " elements, got " + std::to_string(actual.size()) +
                    ": " + Show(actual));
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (auto d = FirstDifference(expected[i], actual[i], path + "[" + std::to_string(i) + "]")) return d;
    }
    return std::nullopt;
  }
  if (expected.is_number()) {
    if (!actual.is_number() || std::fabs(expected.get<double>() - actual.get<double>()) > kTolerance) {
      return differ("expected " + Show(expected) + ", got " + Show(actual));
    }
    return std::nullopt;
  }
  if (expected != actual) return differ("expected " + Show(expected) + ", got " + Show(actual));
  return std::nullopt;
}

// The check of a run that must fail; empty when it failed as expected.
std::string CheckFailure(const json& expected, const RunResult& run) {
  const int code = expected.at("exitCode").get<int>();
  if (run.exitCode != code) {
    return "expected exit code " + std::to_string(code) + ", got " + std::to_string(run.exitCode) +
           "\nstderr: " + run.err;
  }
  if (!run.out.empty()) return "expected no output on stdout, got: " + run.out.substr(0, 500);
  if (expected.contains("stderrContains")) {
    const std::string text = expected.at("stderrContains").get<std::string>();
    if (run.err.find(text) == std::string::npos) return "stderr lacks \"" + text + "\"; stderr: " + run.err;
  }
  return "";
}

std::string CheckSuccess(const json& expected, const RunResult& run) {
  if (run.exitCode != 0) return "planhost failed with exit code " + std::to_string(run.exitCode) + ": " + run.err;
  json actual;
  try {
    actual = json::parse(run.out);
  } catch (const json::parse_error& e) {
    return std::string("planhost printed no valid JSON: ") + e.what();
  }
  const auto difference = FirstDifference(expected, actual, "$");
  return difference ? "first difference at " + *difference : "";
}

// Removes the scenario's output folders before a run. Only a folder below one named "out" or an import's "EXPORT"
// folder is removed, so a wrong argument cannot empty a source folder.
void EmptyOutputFolders(const std::vector<std::filesystem::path>& folders) {
  for (const std::filesystem::path& folder : folders) {
    if (folder.parent_path().filename() != "out" && folder.filename() != "EXPORT") {
      throw std::runtime_error("the output folder " + folder.string() +
                               " neither lies in a folder named out nor is an import's EXPORT folder");
    }
    std::filesystem::remove_all(folder);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: scenario_check PLANHOST SCENARIO EXPECTED [OUTPUT...]\n";
    return 1;
  }
  const std::string planhost = argv[1];
  const std::string scenario = argv[2];
  std::vector<std::filesystem::path> outputs;
  for (int i = 4; i < argc; ++i) {
    std::filesystem::path output = std::filesystem::path(argv[i]).lexically_normal();
    if (output.filename().empty()) output = output.parent_path();  // "out/name/"
    outputs.push_back(output);
  }
  // Every run starts from empty output folders.
  const auto runFresh = [&](const std::vector<std::string>& args) {
    EmptyOutputFolders(outputs);
    return Run(args);
  };
  try {
    const json expected = ReadJsonFile(argv[3]);
    const RunResult first = runFresh({planhost, "run", scenario, "--json"});
    const bool mustFail = expected.is_object() && expected.contains("exitCode");
    const std::string problem = mustFail ? CheckFailure(expected, first) : CheckSuccess(expected, first);
    if (!problem.empty()) {
      std::cerr << scenario << ": " << problem << "\n";
      return 1;
    }
    const RunResult second = runFresh({planhost, "run", scenario, "--json"});
    if (second.out != first.out || second.err != first.err || second.exitCode != first.exitCode) {
      std::cerr << scenario << ": a second run printed different output\n";
      return 1;
    }
    if (!mustFail) {
      const RunResult summary = runFresh({planhost, "run", scenario});
      if (summary.exitCode != 0 || summary.out.empty()) {
        std::cerr << scenario << ": the summary run failed with exit code " << summary.exitCode << ": " << summary.err
                  << "\n";
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << scenario << ": " << e.what() << "\n";
    return 1;
  }
  std::cout << scenario << ": ok\n";
  return 0;
}
