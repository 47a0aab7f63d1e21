/*
 * Evaluates the DEMB TV panel. Run, inside an error frame, runs the master evaluation and reads
 * the article's identity, carcass and front. It then writes the front-surface family, the body,
 * the model number, the complete article number and the option article's part, and finally runs
 * the children. SetAlignByDrop delegates to DropBeimoebel with its own frame site and the TV-panel
 * placement.
 */
#include "lines/demb/C_KESSA_BEIMOEBEL_DEMB_TVPANEEL.h"

#include <string>

#include "frame/steps/KessaBeimoebelDrop.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/ke3w/Ke3wBeimoebelSchritte.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 21, .handlerLine = 122, .method = "C_KESSA_BEIMOEBEL_DEMB_TVPANEEL::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 139, .handlerLine = 169, .method = "C_KESSA_BEIMOEBEL_DEMB_TVPANEEL::SetAlignByDrop"};

}  // namespace

C_KESSA_BEIMOEBEL_DEMB_TVPANEEL::C_KESSA_BEIMOEBEL_DEMB_TVPANEEL() {
  m_lTypeId = TYPEID_BEIMOEBEL_DEMB_TVPANEEL;
  SetTypeText("C_KESSA_BEIMOEBEL_DEMB_TVPANEEL");
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BEIMOEBEL_DEMB_TVPANEEL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    const auto [identity, carcass, front] = StartBeimoebel(this, KessaArticleRead::kLocal);
    // The family comes from the identity and the front finish. It is stored in the front-surface
    // feature and also feeds the article part below.
    const std::string family = BeimoebelFinishFamily(identity, front);
    F_SS(FN_KESSA_FRONTOBERFLAECHE_S, family);
    WriteBeimoebelBody(this, BeimoebelGraphicName(*this, GetStringLocal(ATTR_ARTICLE_NO, "")), 0.0);

    const std::string model = BeimoebelModelNumber(this, {carcass, front});
    // The article number is passed twice: once as the article to look up and once as the value
    // used when the query finds nothing.
    const std::string articlePart = Ke3wArticlePart(this, identity.article, family, identity.article);
    WriteLineCompleteArticleNumber(this, model, articlePart);
    BeimoebelPickCuboid(this, ATTR_PANEL_OPTION_ARTICLE);
    // The option article gets its pick cuboid first and is then made a key. Its global value is
    // then handed with the model number to the option part under body child 1.
    AddKey(ATTR_PANEL_OPTION_ARTICLE);
    WriteBeimoebelOption(this, model, GetStringGlobal(ATTR_PANEL_OPTION_ARTICLE, "", 0), CHILD_BODY_1);
    ChildRun(0);
  });
}

bool C_KESSA_BEIMOEBEL_DEMB_TVPANEEL::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeTVPaneelAufsatz, mode, matrix);
}
