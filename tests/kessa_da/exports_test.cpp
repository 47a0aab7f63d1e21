// The library's dynamic symbol table: the host's three entry points and the rule library, nothing else of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "KessaDaLibrary.h"

namespace {

// The names of the defined dynamic symbols, as nm lists them.
std::set<std::string> DefinedDynamicSymbols(const std::string& library) {
  std::set<std::string> names;
  const std::string command = "nm -D --defined-only '" + library + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return names;
  char line[4096];
  while (fgets(line, sizeof line, pipe) != nullptr) {
    std::istringstream fields(line);
    std::string field, last;
    while (fields >> field) last = field;
    if (!last.empty()) names.insert(last);
  }
  pclose(pipe);
  return names;
}

// The rule library's accessor and class members, in their mangled forms.
bool IsRuleLibrarySymbol(const std::string& name) {
  return name == "_Z12GetKessaUtilv" || name.rfind("_ZN9KessaUtil", 0) == 0 || name.rfind("_ZNK9KessaUtil", 0) == 0;
}

TEST(KessaDaExports, OnlyTheEntryPointsAndTheRuleLibrary) {
  const std::set<std::string> symbols = DefinedDynamicSymbols(KessaDaLibrary::Get().path);
  const std::set<std::string> entryPoints = {"CreateInstanceLO", "DeleteInstanceLO", "SetQxMcPointer"};
  const std::set<std::string> linkerSymbols = {"_init", "_fini", "__bss_start", "_edata", "_end"};

  for (const auto& name : entryPoints) EXPECT_EQ(symbols.count(name), 1u) << name;
  EXPECT_EQ(symbols.count("_Z12GetKessaUtilv"), 1u);
  for (const auto& name : symbols) {
    EXPECT_TRUE(entryPoints.count(name) != 0 || linkerSymbols.count(name) != 0 || IsRuleLibrarySymbol(name))
        << "unexpected export " << name;
  }
}

}  // namespace
