#pragma once
// The planning-object plug-in as the host sees it: libkessa_da.so loaded with dlopen and its entry points resolved
// by their plain names. Objects made through it are given back through its DeleteInstanceLO.

#include <memory>
#include <string>

#include "qx/core/CQxMc.h"

struct KessaDaLibrary {
  // Loads the library once per test program; a test fails when the library or an entry point is missing.
  static const KessaDaLibrary& Get();

  std::string path;
  QxCreateInstanceFn create = nullptr;
  QxDeleteInstanceFn destroy = nullptr;
  void (*setQxMcPointer)(CQxMc*) = nullptr;
};

struct KessaDaDeleter {
  void operator()(CPO_QX* object) const { KessaDaLibrary::Get().destroy(object); }
};
using KessaDaObject = std::unique_ptr<CPO_QX, KessaDaDeleter>;

// Makes an object through the factory; null when the factory answers anything but 1.
KessaDaObject MakeKessaObject(long typeId);
