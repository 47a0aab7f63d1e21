#include "qx/print/CPrintDealerPdf.h"

#include "qx/diag/QxRecorder.h"

// Returns one process-wide instance, built on first call; every caller shares its total-price
// flag.
CPrintDealerPdf* GetPrintDealerPdf() {
  static CPrintDealerPdf print;
  return &print;
}

void CPrintDealerPdf::GesamtpreisAnzeigenMousOver(bool show) {
  QxRecorder::Get().Call("GesamtpreisAnzeigenMousOver", {show ? "true" : "false"});
  showTotal_ = show;
}
