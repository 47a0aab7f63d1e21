#include "qx/functions/QxManufacturerInit.h"

#include "qx/diag/QxRecorder.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/tables/CQxInfoCenter.h"

// Records the call and makes the manufacturer current in the info center; mode and text are only
// recorded.
void QxDoAllInitStuffForManufacturer(const std::string& manufacturer, long mode, const std::string& text) {
  QxRecorder::Get().Call("DoAllInitStuffForManufacturer", qxcall::Args(manufacturer, mode, text));
  GetQxInfoCenter()->SetCurrentManufacturer(manufacturer);
}
