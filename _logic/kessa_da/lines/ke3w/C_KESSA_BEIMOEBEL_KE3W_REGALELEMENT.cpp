/*
 * Add-on shelf element of line KE3W; unlike the beds, it registers no type-id key. Run, inside the
 * error frame, runs the master evaluation and reads identity and finishes locally. It checks front
 * and handle with the fixed "griff_chrom", then writes body, model, complete article and outline
 * before it runs the children.
 */
#include "lines/ke3w/C_KESSA_BEIMOEBEL_KE3W_REGALELEMENT.h"

#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/ke3w/Ke3wBeimoebelSchritte.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 20, .handlerLine = 127, .method = "C_KESSA_BEIMOEBEL_KE3W_REGALELEMENT::Run"};
constexpr char kShelfHandle[] = "griff_chrom";

}  // namespace

C_KESSA_BEIMOEBEL_KE3W_REGALELEMENT::C_KESSA_BEIMOEBEL_KE3W_REGALELEMENT() {
  m_lTypeId = TYPEID_BEIMOEBEL_KE3W_REGALELEMENT;
  SetTypeText("C_KESSA_BEIMOEBEL_KE3W_REGALELEMENT");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_KE3W_REGALELEMENT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    const auto [identity, carcass, front] = StartBeimoebel(this, KessaArticleRead::kLocal);
    WriteAddonOptionFlag(this);
    const KessaBeimoebelFinish handle = CheckKe3wFrontAndHandle(this, identity, kShelfHandle);

    WriteBeimoebelBody(this, BeimoebelGraphicName(*this, GetStringLocal(ATTR_ARTICLE_NO, "")), 0.0);
    const std::string model = BeimoebelModelNumber(this, {carcass, front, handle});
    // The same model number is stored again as the base model number; the complete article below
    // uses the plain article number, with no query.
    F_SS(FN_KESSA_MODNR_GRUNDELEMENT_S, model);
    WriteLineCompleteArticleNumber(this, model, identity.article);
    WriteAddonOutline(this);
    ChildRun(0);
  });
}
