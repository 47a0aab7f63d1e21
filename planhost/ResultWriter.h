#pragma once
// ResultWriter: the result of a run, read from the scene and the host's recorder after the last step. As JSON (the
// whole result: every object with its values and outputs, the order list, diagnostics, recorded calls, messages,
// log lines, the files in the scenario's folders, tables and printed pages) or as the readable summary (every planning
// object of the plug-in with its class, complete article number, red boxes and markers, nested ones indented below
// their owner; then the order list; then the red boxes and markers of other objects). Objects appear in scene order;
// the same scene gives the same text. Both are written to the stream while the scene is walked, so a large result is
// never held in memory whole.

#include <ostream>
#include <string>
#include <vector>

#include "StepRunner.h"
#include "qx/core/CQxMc.h"

class ResultWriter {
 public:
  // folders: the folders the scenario names (its paths and export folders); the files in them after the run are
  // listed.
  ResultWriter(const CQxMc& mc, const std::vector<PrintedPage>& pages, std::vector<std::string> folders);

  // The JSON result as printed by --json (indented, ending in a newline).
  void WriteJson(std::ostream& out) const;
  void WriteSummary(std::ostream& out) const;

 private:
  const CQxMc& mc_;
  const std::vector<PrintedPage>& pages_;
  std::vector<std::string> folders_;
};
