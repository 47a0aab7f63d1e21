#pragma once
// What the benchmarks of the initialisation plug-in share: the plug-in loaded from the benchmark's own folder and
// bound to a scene controller that lives for the whole program, and a scratch folder removed at exit.

#include <dlfcn.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "qx/core/CQxMc.h"

// Loads libkessa_init.so beside the program and binds it to the program's scene controller; false when it cannot.
inline bool BindKessaInit() {
  static CQxMc mc;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  void* handle = dlopen((self.parent_path() / "libkessa_init.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
  auto bind = reinterpret_cast<void (*)(CQxMc*)>(dlsym(handle, "SetQxMcPointer"));
  if (bind == nullptr) return false;
  bind(&mc);
  return true;
}

// A folder of its own below the system's temporary folder, removed with everything in it at exit.
inline const std::filesystem::path& BenchScratchFolder(const std::string& prefix) {
  struct Scratch {
    explicit Scratch(const std::string& name) {
      std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
      path = mkdtemp(pattern.data());
    }
    ~Scratch() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
  };
  static Scratch scratch(prefix);
  return scratch.path;
}
