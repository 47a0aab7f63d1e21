/*
 * Evaluates a panel inside the error frame. After the line pass and the option flag it reads the
 * body, front and handle finishes and writes the handle material and the body under its graphic
 * name. It then writes the model number (only for the DUVA tag, else empty), the complete article
 * number with the local article number, the outline and the children.
 */
#include "lines/murven/C_KESSA_BEIMOEBEL_MURVEN_PANEEL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 18, .handlerLine = 112, .method = "C_KESSA_BEIMOEBEL_MURVEN_PANEEL::Run"};

}  // namespace

C_KESSA_BEIMOEBEL_MURVEN_PANEEL::C_KESSA_BEIMOEBEL_MURVEN_PANEEL() {
  m_lTypeId = TYPEID_BEIMOEBEL_MURVEN_PANEEL;
  SetTypeText("C_KESSA_BEIMOEBEL_MURVEN_PANEEL");
}

void C_KESSA_BEIMOEBEL_MURVEN_PANEEL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    StartLinePass(this);
    WriteAddonOptionFlag(this);
    const ActiveFinish body = ActiveFinishLookup(this, "BEIMOEBEL_KORPUS");
    const ActiveFinish front = ActiveFinishLookup(this, "BEIMOEBEL_FRONT");
    // The front's key is passed as the handle's default key.
    const ActiveFinish handle = ActiveFinishLookup(this, "BEIMOEBEL_GRIFF", front.key);
    F_SS(FN_KESSA_GRIFFMATERIAL_S, handle.value);
    const std::string article = GetStringLocal(ATTR_ARTICLE_NO, "");
    WriteBeimoebelBody(this, BeimoebelGraphicName(*this, article), 0.0);

    std::string model;
    if (SearchTypeTag(this, KessaQueryKind::kModelNumber) == "DUVA") {
      model = LineModelQuery(this, true, body.value, body.value);
    }
    F_SS(FN_KESSA_MODNR_GRUNDELEMENT_S, model);
    WriteLineCompleteArticleNumber(this, model, article);
    WriteAddonOutline(this);
    ChildRun(0);
  });
}
