#pragma once
#include <string>

#include "frame/bases/C_KESSA_JT.h"

// Sliding-door front controller of line FENNIK; carries its type id as a key and starts at front picture 1 (its
// number 4001201 and the suffix feature naming it). Run fixes the picture (the program's fixed picture, then a
// picture and finishes handed over by an outside configurator on the wardrobe, SetupCGIProps), prices each door of
// the picture from its layout, the two front finishes, the door width and the wardrobe height (red box "55" for a
// door without article or model), shows the picture as a named geometry and evaluates the fronts below it. Its
// print labels the drawing with the front finish's text in a view of type 50.
class C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER : public C_KESSA_JT {
 public:
  C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;

 private:
  // Takes the picture number and the front finishes an outside configurator left on the wardrobe; runs inside
  // Run's error frame.
  void SetupCGIProps();
};
