/*
 * Evaluates the BLONT bed inside its error frame. The body graphic, model and complete article
 * number are written first. The extra, the lighting and the extra graphic then use that model, and
 * the children run last.
 */
#include "lines/blont/C_KESSA_BLONT_BEIMOEBEL_BETT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelBett.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 22, .handlerLine = 205, .method = "C_KESSA_BLONT_BEIMOEBEL_BETT::Run"};

}  // namespace

C_KESSA_BLONT_BEIMOEBEL_BETT::C_KESSA_BLONT_BEIMOEBEL_BETT() {
  m_lTypeId = TYPEID_BLONT_BEIMOEBEL_BETT;
  SetTypeText("C_KESSA_BLONT_BEIMOEBEL_BETT");
  AddKey(TYPEID_BLONT_BEIMOEBEL_BETT);
  // The double 10701 is zeroed once at construction, not on each run.
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BLONT_BEIMOEBEL_BETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, "", false, false);
    const ActiveFinish carcass = ActiveFinishLookup(this, "BETT_KORPUS");
    const ActiveFinish setOff = ActiveFinishLookup(this, "BETT_ABSETZUNGEN");

    // The article comes from the local article number, not the global one.
    const std::string article = BettArtikelMitBgNummer(this, GetStringLocal(ATTR_ARTICLE_NO, ""));
    // The graphic suffix is removed before the body is written, so no suffix from an earlier run
    // carries over.
    FeatureDelFeature(FN_KESSA_BETTGRAFIK_SUFFIX_S);
    WriteBeimoebelBody(this, article, 0.0);
    const std::string model = LineQuery(this, "-q-bettmodellnr", true, carcass.value, setOff.value);
    WriteLineCompleteArticleNumber(this, model, article);

    // Each pick cuboid is placed before the step that uses its key: the extra after 4001192, the
    // lighting after 4001165.
    BeimoebelPickCuboid(this, ATTR_STRING_4001192);
    AddKey(ATTR_STRING_4001192);
    const std::string extra = BettZusatzCode(*this);
    WriteBettZusatz(this, model, {.code = extra, .row = extra, .subRow = "", .graphicName = extra});
    BeimoebelPickCuboid(this, POLYKEY_4001165);
    WriteBettBeleuchtung(this, {KessaBettLicht::kSeite, KessaBettLicht::kUnter});

    WriteBettZusatzGrafik(this);
    // The children run after all of the bed's own values are written.
    ChildRun(0);
  });
}
