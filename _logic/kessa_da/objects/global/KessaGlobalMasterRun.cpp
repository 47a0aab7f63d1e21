/*
 * Runs the shared evaluation of a cross-line master inside an error frame built from the kind's
 * frame site. Manufacturer, program and article are read once into a source that every optional
 * step of the kind receives. The order is fixed: property keys and features come before the
 * class's finish reads, the load parameters and complete article number are stored before the base
 * master pass, and the body is made between the before-body and after-body steps. The kind's
 * progress line is set at the start and its child line just before the children run.
 */
#include "objects/global/KessaGlobalMasterRun.h"

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalWardrobeRun.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Calling an empty std::function would throw std::bad_function_call, so this test is what lets a
// kind leave a step out by leaving it default-constructed.
void Call(const KessaGlobalMasterStep& step, C_KESSA_MASTERPO_GLOBAL& master, const KessaGlobalMasterSource& source) {
  if (step) step(master, source);
}

// The product data may give the master its align group; otherwise the class's own group stands in.
void DefaultAlignGroup(C_KESSA_MASTERPO_GLOBAL& master, const KessaGlobalMasterSource& source,
                       const std::string& group) {
  // Asks the product table for the align group of this manufacturer, program and article; any
  // non-empty answer leaves the master's own value untouched.
  const std::string given = GetQxInfoCenter()->ApTableGetInfoValue(
      source.manufacturer, source.program, source.article, "", ATTR_ALIGN_GROUP, std::string(), 5, 0, nullptr, {}, -1);
  if (given.empty()) master.AddString(ATTR_ALIGN_GROUP, group, true);
}

}  // namespace

void RunKessaGlobalMaster(C_KESSA_MASTERPO_GLOBAL& master, const KessaGlobalMasterKind& kind) {
  KessaErrorFrame frame(kind.frame);
  frame.Guard([&] {
    frame.SetLine(kind.progressLine);
    // Global reads with "" as default, so a master without these values hands empty strings to the
    // table lookup and to every step.
    const KessaGlobalMasterSource source{master.GetStringGlobal(ATTR_MANUFACTURER, "", 0),
                                         master.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0),
                                         master.GetStringGlobal(ATTR_ARTICLE_NO, "", 0)};
    // Only kinds that name an align group get the default; an empty group skips the table lookup
    // entirely.
    if (!kind.alignGroup.empty()) DefaultAlignGroup(master, source, kind.alignGroup);
    CQXBasicTools::SetPropertyKeysViaAusfBit(&master, source.article, false, false);
    GetMerkmalRegistry()->ValidateLocalMerkmale(&master, true);
    Call(kind.finishReads, master, source);
    KessaUtil* util = GetKessaUtil();
    util->SetLoParameters(&master);
    master.AddString(ATTR_COMPLETE_ARTICLE_NO, util->GetKomplettArtikelNrByKeys(&master, "", ""), true);
    // The qualified call runs the base pass directly rather than any override, so this function is
    // not entered again.
    master.C_KESSA_MASTERPO_GLOBAL::Run();
    Call(kind.beforeBody, master, source);
    MakeKessaGlobalBody(master, source.article);
    Call(kind.afterBody, master, source);
    // Set just before the children so an error raised by a child reports the child line rather
    // than the progress line.
    frame.SetLine(kind.childLine);
    master.ChildRun(0);
  });
}
