/*
 * Evaluates the SOLT hanging element in a fixed order inside its error frame. The master
 * evaluation runs first, then the article start that yields identity, carcass and front. Next come
 * the handle's finish key and the body. The complete article number from carcass and front
 * follows, and the children run last.
 */
#include "lines/solt/C_KESSA_BEIMOEBEL_SOLT_HAENGEELEMENT.h"

#include <string>

#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 18, .handlerLine = 80, .method = "C_KESSA_BEIMOEBEL_SOLT_HAENGEELEMENT::Run"};

}  // namespace

C_KESSA_BEIMOEBEL_SOLT_HAENGEELEMENT::C_KESSA_BEIMOEBEL_SOLT_HAENGEELEMENT() {
  m_lTypeId = TYPEID_BEIMOEBEL_SOLT_HAENGEELEMENT;
  SetTypeText("C_KESSA_BEIMOEBEL_SOLT_HAENGEELEMENT");
}

void C_KESSA_BEIMOEBEL_SOLT_HAENGEELEMENT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    const auto [identity, carcass, front] = StartBeimoebel(this, KessaArticleRead::kLocal);
    // The handle only adds its finish key; its finish plays no part here.
    ResolveBeimoebelFinish(this, AUSF_PROP_514);
    // The body is written with a zero vertical offset; no support below is looked up, unlike the
    // SOLT cabinet.
    WriteBeimoebelBody(this, BeimoebelGraphicName(*this, GetStringLocal(ATTR_ARTICLE_NO, "")), 0.0);
    WriteLineCompleteArticleNumber(this, BeimoebelModelNumber(this, {carcass, front}), identity.article);
    ChildRun(0);
  });
}
