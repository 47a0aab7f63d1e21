// The dealer order-position hooks: the adjustment of the collected dealer tables and the unnamed handler.

#include "KessaHostFunctions.h"

long ModificateErpPellikDealerCollectTablesFromManufacturer(long /*id*/, CPO_QX* /*object*/) {
  return 0;
}

long GenericFunctionCallHandler(long /*id*/, long /*value*/) {
  return 0;
}
