// The plug-in's entry: what a binding registers, the id dispatch of the entry callbacks and their error frames.

#include <dlfcn.h>

#include "KessaInitPlugin.h"
#include "qx/diag/Zorbik.h"

namespace {

// Gives "<first arg>|<last arg>" for each call of that name, or "" for a call without arguments; a
// call with one argument reads "x|x".
std::vector<std::string> CallNames(const std::vector<QxRecordedCall>& calls, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& call : calls) {
    if (call.name == name) out.push_back(call.args.empty() ? "" : call.args[0] + "|" + call.args.back());
  }
  return out;
}

// The fixture binds three times: controller, null, controller.
TEST(KessaInitEntry, BindingRegistersNamedFunctionsOnceAndTheUnnamedHandlerOnce) {
  const KessaInitPlugin& lib = KessaInitPlugin::Get();

  std::vector<std::string> named;
  for (const auto& f : lib.named) named.push_back(f.manufacturer + ":" + f.name);
  // Five named functions, all under "kessa", in registration order.
  EXPECT_EQ(named, (std::vector<std::string>{"kessa:ModificateErpPellikDealerCollectTablesFromManufacturer",
                                             "kessa:produktion_function_call", "kessa:produktion_function_call_print",
                                             "kessa:produktion_function_call_import_prices", "kessa:CgiQxpsErzeugen"}));
  // The unnamed handler is handed over on both non-null bindings; the registry keeps it once.
  EXPECT_EQ(CallNames(lib.bindingCalls, "AddFunction"),
            (std::vector<std::string>{"unnamed|unnamed", "kessa|ModificateErpPellikDealerCollectTablesFromManufacturer",
                                      "kessa|produktion_function_call", "kessa|produktion_function_call_print",
                                      "kessa|produktion_function_call_import_prices", "kessa|CgiQxpsErzeugen",
                                      "unnamed|unnamed"}));
  // The registry keeps one unnamed handler although it was added twice.
  EXPECT_EQ(lib.unnamedCount, 1u);
  // One manufacturer initialisation per non-null binding.
  EXPECT_EQ(CallNames(lib.bindingCalls, "DoAllInitStuffForManufacturer"),
            (std::vector<std::string>{"kessa|", "kessa|"}));
  // _SetQxMc is recorded for every binding, the null one included, while _SetQxMcIntern appears
  // only twice.
  EXPECT_EQ(CallNames(lib.bindingCalls, "_SetQxMc"),
            (std::vector<std::string>{"scene|scene", "null|null", "scene|scene"}));
  EXPECT_EQ(CallNames(lib.bindingCalls, "_SetQxMcIntern").size(), 2u);
}

// dlsym on the RTLD_LOCAL handle finds only exported symbols: the entry point must be found, while
// the callbacks and the mangled CSV_IMPORT::StartQxtImport must not.
TEST(KessaInitEntry, OnlyTheHostEntryPointIsExported) {
  void* handle = KessaInitPlugin::Get().handle;
  EXPECT_NE(dlsym(handle, "SetQxMcPointer"), nullptr);
  for (const char* hidden : {"GenericFunctionCallHandler", "kessa_produktion_function_call", "CgiQxpsErzeugen",
                             "_ZN10CSV_IMPORT14StartQxtImportEv"}) {
    EXPECT_EQ(dlsym(handle, hidden), nullptr) << hidden;
  }
}

// None of the callbacks acts on id 7. Each must answer 0 and leave exactly one recorded host call,
// the FunctionCall through the registry, with no log line, message or diagnostic.
TEST(KessaInitEntry, CallbacksIgnoreOtherIdsAndAnswerZero) {
  QxTestScene scene;
  struct Case {
    const char* name;
    long id;
  };
  for (const Case c : {Case{"produktion_function_call", 7}, Case{"produktion_function_call_print", 7},
                       Case{"produktion_function_call_import_prices", 7}}) {
    QxRecorder::Get().Reset();
    EXPECT_EQ(CallKessa(c.name, c.id), 0) << c.name;
    ASSERT_EQ(QxRecorder::Get().Calls().size(), 1u) << c.name;
    EXPECT_EQ(QxRecorder::Get().Calls()[0].name, "FunctionCall");
    EXPECT_TRUE(QxRecorder::Get().LogLines().empty()) << c.name;
    EXPECT_TRUE(QxRecorder::Get().Messages().empty()) << c.name;
    EXPECT_TRUE(QxRecorder::Get().Diagnostics().empty()) << c.name;
  }
  // The unnamed handler also answers 0 for id 7.
  EXPECT_EQ(CQxFunctionCallController::GetQxFunctionCallPointer()->CallUnnamed(7, 0), 0);
}

TEST(KessaInitEntry, FramedCallbacksTraceTheirStartLineBeforeLookingAtTheId) {
  QxTestScene scene;
  GetZorbik()->SetLineNumberLog(true);
  CallKessa("produktion_function_call", 7);
  CallKessa("produktion_function_call_print", 7);
  CallKessa("produktion_function_call_import_prices", 7);
  // Three calls leave two start-line traces, so only two of these callbacks are framed; since id 7
  // is otherwise ignored, the traces come before any id check.
  EXPECT_EQ(QxRecorder::Get().NumberTraceLines(), (std::vector<long>{-625, -647}));
  EXPECT_TRUE(QxRecorder::Get().Diagnostics().empty());
}

}  // namespace
