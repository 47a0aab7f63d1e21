/*
 * Loads the two plug-in libraries from one folder, resolves their entry points and hands the scene
 * controller to them through Connect. A resolved pointer may stay null: Connect skips what is
 * missing, and FactoryProblem names the missing factory exports. The destructor clears the host's
 * registered functions before unloading.
 */
#include "PluginLibraries.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "PlanhostError.h"
#include "qx/functions/CQxFunctionCall.h"

namespace {

void* Open(const std::string& path) {
  // Clears any earlier error so the dlerror below reports only this dlopen's failure.
  dlerror();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    throw PlanhostError("cannot load the plug-in " + path + ": " + (reason != nullptr ? reason : "unknown reason"));
  }
  return handle;
}

template <typename Fn>
Fn Resolve(void* handle, const char* name) {
  return reinterpret_cast<Fn>(dlsym(handle, name));
}

}  // namespace

PluginLibraries::PluginLibraries(const std::string& folder) {
  const std::string base = folder.empty() ? std::string(".") : folder;
  daPath_ = base + "/libkessa_da.so";
  da_ = Open(daPath_);
  try {
    init_ = Open(base + "/libkessa_init.so");
  } catch (...) {
    dlclose(da_);
    throw;
  }
  create_ = Resolve<QxCreateInstanceFn>(da_, "CreateInstanceLO");
  delete_ = Resolve<QxDeleteInstanceFn>(da_, "DeleteInstanceLO");
  daSetMc_ = Resolve<SetQxMcPointerFn>(da_, "SetQxMcPointer");
  initSetMc_ = Resolve<SetQxMcPointerFn>(init_, "SetQxMcPointer");
}

PluginLibraries::~PluginLibraries() {
  // The host forgets the functions the plug-ins registered before their code goes away.
  CQxFunctionCallController::GetQxFunctionCallPointer()->Reset();
  dlclose(init_);
  dlclose(da_);
}

void PluginLibraries::Connect(CQxMc& mc) const {
  if (daSetMc_ != nullptr) daSetMc_(&mc);
  if (initSetMc_ != nullptr) initSetMc_(&mc);
  if (create_ != nullptr && delete_ != nullptr) mc.RegisterLibrary("kessa", create_, delete_);
}

std::string PluginLibraries::FactoryProblem() const {
  std::string missing;
  for (const auto& [name, found] : {std::pair<const char*, bool>{"CreateInstanceLO", create_ != nullptr},
                                    {"DeleteInstanceLO", delete_ != nullptr},
                                    {"SetQxMcPointer", daSetMc_ != nullptr}}) {
    // E.g. with CreateInstanceLO and SetQxMcPointer both absent the text ends "does not export
    // CreateInstanceLO, SetQxMcPointer".
    if (!found) missing += (missing.empty() ? "" : ", ") + std::string(name);
  }
  return missing.empty() ? "" : daPath_ + " does not export " + missing;
}

std::string PluginLibraries::ExecutableFolder() {
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  // When the link cannot be read the current folder is used; a program at "/prog" gives "/"
  // because slash is 0.
  if (n <= 0) return ".";
  const std::string path(buffer, static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}
