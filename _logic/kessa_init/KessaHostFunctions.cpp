// The thin entry callbacks of the named host functions: each dispatches on its id and answers 0.

#include "KessaHostFunctions.h"

#include "CKRANZ_ZEICHNUNG.h"
#include "CRAII_KessaImportCsvLog.h"
#include "CSV_IMPORT.h"
#include "CgiQxpExport.h"
#include "KessaInitErrorFrame.h"
#include "KessaProductionExport.h"
#include "qx/files/QxDebLog.h"

long kessa_produktion_function_call(long id, CPO_QX* /*object*/) {
  KessaInitErrorFrame frame(625, 639, "kessa_produktion_function_call");
  frame.Guard([&] {
    if (id == 100) KessaSapDateiErzeugen();
  });
  return 0;
}

long kessa_produktion_function_call_print(long id, CPO_QX* /*object*/) {
  KessaInitErrorFrame frame(647, 660, "kessa_produktion_function_call_print");
  frame.Guard([&] {
    if (id == 100) CKRANZ_ZEICHNUNG().SonderseiteDruck_Kranz();
  });
  return 0;
}

long kessa_produktion_function_call_import_prices(long id, CPO_QX* /*object*/) {
  if (id == 100) {
    ShowImportLogConsole();
  } else if (id == 200) {
    CDebLogManager::m_bIsOn = true;
    CSV_IMPORT::StartQxtImport();
  }
  return 0;
}

long CgiQxpsErzeugen(long /*id*/, CPO_QX* /*object*/) {
  CgiLoopCreateQxps();
  return 0;
}
