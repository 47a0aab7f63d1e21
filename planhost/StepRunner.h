#pragma once
// StepRunner: runs a scenario's steps on the built scene, as the host does when a user acts: evaluation passes,
// changes of values, deletions, context-menu actions, grip drags, drops, print evaluations and host-function calls.
// Steps name objects by id (a scenario id, or "<parent id>/<main key>.<sub key>" for a generated child); an id that
// names no object is an error. An exception leaving a plug-in method called here is recorded in the diagnostics
// with the method and the run goes on. A recalculation requested during a step is followed by one pass. The pages
// of print steps and of the PDF files written during a step are kept in the order they were made.

#include <optional>
#include <string>
#include <vector>

#include "Scenario.h"
#include "qx/core/CGraphicObject.h"
#include "qx/core/CQxMc.h"
#include "qx/print/QxPrintedPages.h"

// A page of the run's result: the drawing of a print step (with the object printed, the view type and what its
// print evaluation returned, none when it raised), or a page the host wrote into a PDF file (with its file, page
// number and drawings).
struct PrintedPage {
  std::vector<QxGraphicPrimitive> primitives{};
  std::optional<QxPrintedPage> pdf{};
  std::string object{};
  long view = 0;
  std::optional<long> returned{};
};

class StepRunner {
 public:
  StepRunner(const Scenario& scenario, CQxMc& mc);

  void Run(const ScenarioStep& step);
  const std::vector<PrintedPage>& Pages() const { return pages_; }

 private:
  void Do(const std::string& path, const EvaluateStep& step);
  void Do(const std::string& path, const SetStep& step);
  void Do(const std::string& path, const DeleteStep& step);
  void Do(const std::string& path, const MenuStep& step);
  void Do(const std::string& path, const GripStep& step);
  void Do(const std::string& path, const DropStep& step);
  void Do(const std::string& path, const PrintStep& step);
  void Do(const std::string& path, const CallStep& step);

  // The pointer state of a grip drag: hit object, grip code, pressed mouse button, mouse point.
  static void SetGripPickState(const GripStep& step, CPO_QX* hit);
  // The object a step names by id; field is the step field holding the id.
  CPO_QX* Find(const std::string& field, const std::string& id) const;
  // Calls a plug-in method the way the host does: an escaping exception is recorded, not passed on.
  template <typename Fn>
  void CallGuarded(const CPO_QX& object, const char* method, Fn&& call);

  const Scenario& scenario_;
  CQxMc& mc_;
  std::vector<PrintedPage> pages_;
};
