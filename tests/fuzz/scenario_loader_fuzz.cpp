// Fuzz target: the scenario loader. Any text must load or fail with planhost's one error, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "PlanhostError.h"
#include "ScenarioLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    ScenarioLoader::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const PlanhostError&) {
  }
  return 0;
}
