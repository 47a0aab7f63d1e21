// The plug-in's entry: binds to the host's scene controller, runs the manufacturer initialisation and registers
// the host functions. The unnamed handler is handed over on every binding; the named functions once per process.

#include "KessaHostFunctions.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/functions/CQxFunctionCall.h"
#include "qx/functions/QxManufacturerInit.h"

namespace {

bool HostFunctionsRegistered = false;

void RegisterHostFunctions() {
  QxDoAllInitStuffForManufacturer(kKessaManufacturer, 0, "");
  CQxFunctionCall* registry = CQxFunctionCallController::GetQxFunctionCallPointer();
  registry->AddFunction(&GenericFunctionCallHandler);
  if (HostFunctionsRegistered) return;
  const std::string manufacturer = kKessaManufacturer;
  registry->AddFunction(manufacturer, kFnDealerTables, &ModificateErpPellikDealerCollectTablesFromManufacturer);
  registry->AddFunction(manufacturer, kFnProduction, &kessa_produktion_function_call);
  registry->AddFunction(manufacturer, kFnProductionPrint, &kessa_produktion_function_call_print);
  registry->AddFunction(manufacturer, kFnImportPrices, &kessa_produktion_function_call_import_prices);
  registry->AddFunction(manufacturer, kFnCgiQxps, &CgiQxpsErzeugen);
  HostFunctionsRegistered = true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void SetQxMcPointer(CQxMc* mc) {
  _SetQxMc(mc);
  if (mc == nullptr) return;
  CPO_QX::_SetQxMcIntern(mc);
  RegisterHostFunctions();
}
