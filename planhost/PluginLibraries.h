#pragma once
// PluginLibraries: the plug-ins libkessa_da.so and libkessa_init.so, loaded with dlopen from one folder, and their
// entry points resolved with dlsym. A library that does not load is an error; a missing entry point is not, until
// something needs it (FactoryProblem says why plug-in types cannot be made). The libraries are closed when this
// object goes, so it must outlive every scene holding objects of their classes.

#include <string>

#include "qx/core/CQxMc.h"

class PluginLibraries {
 public:
  // Loads both libraries from the folder; throws PlanhostError naming the library and the loader's reason.
  explicit PluginLibraries(const std::string& folder);
  ~PluginLibraries();
  PluginLibraries(const PluginLibraries&) = delete;
  PluginLibraries& operator=(const PluginLibraries&) = delete;

  // Hands the scene controller to each plug-in exporting SetQxMcPointer, and registers kessa_da's factory under the
  // library name "kessa" when it exports CreateInstanceLO and DeleteInstanceLO.
  void Connect(CQxMc& mc) const;
  // Why objects of plug-in types cannot be made; empty when they can.
  std::string FactoryProblem() const;

  // The folder of the running program (where the build puts the plug-ins next to it).
  static std::string ExecutableFolder();

 private:
  using SetQxMcPointerFn = void (*)(CQxMc*);

  void* da_ = nullptr;
  void* init_ = nullptr;
  std::string daPath_;
  QxCreateInstanceFn create_ = nullptr;
  QxDeleteInstanceFn delete_ = nullptr;
  SetQxMcPointerFn daSetMc_ = nullptr;
  SetQxMcPointerFn initSetMc_ = nullptr;
};
