/*
 * Evaluates an add-on shelf element inside the error frame. It reads program, manufacturer and
 * four finishes (body, front, handle, back panel) and writes the handle material and the body. It
 * then derives the model number by the model tag. For the K3W2 article tag it queries an article
 * number with the back panel's surface family, which is also written as the front surface feature.
 * Both numbers end in the base model feature and the complete article number before the outline
 * and the children.
 */
#include "lines/murven/C_KESSA_BEIMOEBEL_MURVEN_REGALELEMENT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 20, .handlerLine = 139, .method = "C_KESSA_BEIMOEBEL_MURVEN_REGALELEMENT::Run"};

// The surface family of the back panel: column 11 of the finish catalogue, else its material family (column 6).
std::string BackPanelFamily(const std::string& manufacturer, const std::string& program, const ActiveFinish& back) {
  const std::string surface =
      JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, back.key, back.value, true, 11);
  // Column 6 is asked only when column 11 gives an empty string; both calls use the same finish
  // key and value.
  if (!surface.empty()) return surface;
  return JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, back.key, back.value, true, 6);
}

}  // namespace

C_KESSA_BEIMOEBEL_MURVEN_REGALELEMENT::C_KESSA_BEIMOEBEL_MURVEN_REGALELEMENT() {
  m_lTypeId = TYPEID_BEIMOEBEL_MURVEN_REGALELEMENT;
  SetTypeText("C_KESSA_BEIMOEBEL_MURVEN_REGALELEMENT");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_MURVEN_REGALELEMENT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    StartLinePass(this);
    WriteAddonOptionFlag(this);
    const std::string program = GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
    const std::string manufacturer = GetStringGlobal(ATTR_MANUFACTURER, "", 0);

    const ActiveFinish body = ActiveFinishLookup(this, "BEIMOEBEL_KORPUS");
    const ActiveFinish front = ActiveFinishLookup(this, "BEIMOEBEL_FRONT");
    const ActiveFinish handle = ActiveFinishLookup(this, "BEIMOEBEL_GRIFF", front.key);
    // Like the handle, the back panel defaults to the front's key.
    const ActiveFinish back = ActiveFinishLookup(this, "BEIMOEBEL_REGAL_RUECKWAND", front.key);
    F_SS(FN_KESSA_GRIFFMATERIAL_S, handle.value);

    const std::string article = GetStringLocal(ATTR_ARTICLE_NO, "");
    WriteBeimoebelBody(this, BeimoebelGraphicName(*this, article), 0.0);

    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    std::string model;
    // The local article number stands unless the article tag is K3W2; an unknown model tag leaves
    // the model empty.
    std::string articleNumber = article;
    if (modelTag == "DUVA") model = LineModelQuery(this, true, body.value, body.value);
    if (modelTag == "K3W2") model = LineModelQuery(this, true, body.value, back.value, handle.value);
    if (articleTag == "K3W2") {
      const std::string family = BackPanelFamily(manufacturer, program, back);
      F_SS(FN_KESSA_FRONTOBERFLAECHE_S, family);
      articleNumber = LineArticleQuery(this, true, article, family);
    }
    F_SS(FN_KESSA_MODNR_GRUNDELEMENT_S, model);
    WriteLineCompleteArticleNumber(this, model, articleNumber);
    WriteAddonOutline(this);
    ChildRun(0);
  });
}
