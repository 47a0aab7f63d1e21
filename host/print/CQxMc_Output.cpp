#include "qx/core/CQxMc.h"
#include "qx/diag/QxFaults.h"
#include "qx/diag/QxRecorder.h"

// Only records the call and raises a fault if one was injected for it.
void CQxMc::UpdateSceneForOutput() {
  QxRecorder::Get().Call("UpdateSceneForOutput");
  QxFaults::Get().RaiseIfInjected("UpdateSceneForOutput");
}
