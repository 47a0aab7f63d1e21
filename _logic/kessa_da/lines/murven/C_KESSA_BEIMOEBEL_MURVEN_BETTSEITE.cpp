/*
 * Evaluates a bed side element inside the error frame. The line pass starts, then the body and
 * upholstery finishes and the local article number are read, and the body is written under its
 * graphic name. The model number comes from the body finish by the model tag and the article
 * number from a line query by the article tag. Both go into the base model feature and the
 * complete article number before the outline and the children. Drops go through the align table.
 */
#include "lines/murven/C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaAlignTableDrop.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 20, .handlerLine = 112, .method = "C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE::Run"};

}  // namespace

C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE::C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE() {
  m_lTypeId = TYPEID_BEIMOEBEL_MURVEN_BETTSEITE;
  SetTypeText("C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    StartLinePass(this);
    const std::string body = ActiveFinishLookup(this, "BETT_KORPUS").value;
    const std::string upholstery = ActiveFinishLookup(this, "BETT_POLSTER").value;
    const std::string article = GetStringLocal(ATTR_ARTICLE_NO, "");
    WriteBeimoebelBody(this, BeimoebelGraphicName(*this, article), 0.0);

    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    std::string model;
    // Stays the local article number unless the article tag is DUVA or K3W2.
    std::string articleNumber = article;
    if (modelTag == "DUVA") model = LineModelQuery(this, true, body, body);
    if (modelTag == "K3W2") model = LineModelQuery(this, true, body, body, body);
    if (articleTag == "DUVA" || articleTag == "K3W2") {
      articleNumber = LineArticleQuery(this, true, GetStringLocal(ATTR_ARTICLE_NO, ""), upholstery);
    }
    F_SS(FN_KESSA_MODNR_GRUNDELEMENT_S, model);
    WriteLineCompleteArticleNumber(this, model, articleNumber);
    WriteAddonOutline(this);
    ChildRun(0);
  });
}

bool C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropByAlignTable(this, mode, matrix);
}
