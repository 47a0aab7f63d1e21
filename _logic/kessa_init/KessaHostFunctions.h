#pragma once
// The plug-in's host functions: the five named entry callbacks, registered under the manufacturer "kessa", and the
// unnamed handler. Every one returns 0 whatever happened and none reads its planning object; each acts on its id as
// its definition says.

class CPO_QX;

// Manufacturer name and registered names, in the order of registration.
inline constexpr const char* kKessaManufacturer = "kessa";
inline constexpr const char* kFnDealerTables = "ModificateErpPellikDealerCollectTablesFromManufacturer";
inline constexpr const char* kFnProduction = "produktion_function_call";
inline constexpr const char* kFnProductionPrint = "produktion_function_call_print";
inline constexpr const char* kFnImportPrices = "produktion_function_call_import_prices";
inline constexpr const char* kFnCgiQxps = "CgiQxpsErzeugen";

// Ignores the id: adjusts the dealer's order-position tables.
long ModificateErpPellikDealerCollectTablesFromManufacturer(long id, CPO_QX* object);
// Id 100: the production export; any other id: nothing. Inside the error frame (625, 639).
long kessa_produktion_function_call(long id, CPO_QX* object);
// Id 100: the crown special-page print; any other id: nothing. Inside the error frame (647, 660).
long kessa_produktion_function_call_print(long id, CPO_QX* object);
// Id 100: opens the import-log console; id 200: switches the debug log on and runs the master-data import.
long kessa_produktion_function_call_import_prices(long id, CPO_QX* object);
// Ignores the id: the planning-part batch export.
long CgiQxpsErzeugen(long id, CPO_QX* object);
// The unnamed handler: id 100 recommended accessories, id 510 removal bookkeeping.
long GenericFunctionCallHandler(long id, long value);
