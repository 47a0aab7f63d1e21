/*
 * Opens libkessa_da.so from KESSA_BIN_DIR on the first Get, keeps the handle open for the rest of
 * the program and resolves the three entry points. Any failure records a test failure and aborts,
 * so callers use the pointers without null checks.
 */
#include "KessaDaLibrary.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

template <typename Fn>
Fn Resolve(void* handle, const char* name) {
  Fn fn = reinterpret_cast<Fn>(dlsym(handle, name));
  if (fn == nullptr) {
    ADD_FAILURE() << "libkessa_da.so does not export " << name;
    std::abort();
  }
  return fn;
}

KessaDaLibrary Load() {
  KessaDaLibrary lib;
  lib.path = std::string(KESSA_BIN_DIR) + "/libkessa_da.so";
  void* handle = dlopen(lib.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    ADD_FAILURE() << "cannot load " << lib.path << ": " << dlerror();
    std::abort();
  }
  lib.create = Resolve<QxCreateInstanceFn>(handle, "CreateInstanceLO");
  lib.destroy = Resolve<QxDeleteInstanceFn>(handle, "DeleteInstanceLO");
  lib.setQxMcPointer = Resolve<void (*)(CQxMc*)>(handle, "SetQxMcPointer");
  return lib;
}

}  // namespace

const KessaDaLibrary& KessaDaLibrary::Get() {
  static const KessaDaLibrary lib = Load();
  return lib;
}

KessaDaObject MakeKessaObject(long typeId) {
  CPO_QX* object = nullptr;
  // A factory answer other than 1 gives an empty handle, and a unique_ptr never calls its deleter
  // on null.
  if (KessaDaLibrary::Get().create(&object, 0, typeId) != 1) return KessaDaObject();
  return KessaDaObject(object);
}
