/*
 * Evaluates a bed bench inside the error frame. Run reads the body finish, sets the finish keys
 * from the global article number and runs the master evaluation. It then picks a model number by
 * the model search tag and writes it with the article number both before and after building the
 * body. It ends by picking a cuboid into 4001197, keying it and writing the option for that value
 * before the children run.
 */
#include "lines/murven/C_KESSA_BEIMOEBEL_MURVEN_BETTBANK.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 20, .handlerLine = 92, .method = "C_KESSA_BEIMOEBEL_MURVEN_BETTBANK::Run"};

}  // namespace

C_KESSA_BEIMOEBEL_MURVEN_BETTBANK::C_KESSA_BEIMOEBEL_MURVEN_BETTBANK() {
  m_lTypeId = TYPEID_BEIMOEBEL_MURVEN_BETTBANK;
  SetTypeText("C_KESSA_BEIMOEBEL_MURVEN_BETTBANK");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_MURVEN_BETTBANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    const std::string body = ActiveFinishLookup(this, "BEIMOEBEL_KORPUS").value;
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
    C_KESSA_MASTERPO::Run();
    // Read after the master evaluation, so any article number that evaluation sets is the one used
    // here.
    const std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    std::string model;
    if (modelTag == "DUVA") model = LineModelQuery(this, true, body, body);
    if (modelTag == "KORPUS") model = LineModelQuery(this, true, body);
    F_SS(FN_KESSA_MODNR_GRUNDELEMENT_S, model);
    WriteLineCompleteArticleNumber(this, model, article);
    WriteBeimoebelBody(this, article, 0.0);
    WriteLineCompleteArticleNumber(this, model, article);
    BeimoebelPickCuboid(this, ATTR_STRING_4001197);
    AddKey(ATTR_STRING_4001197);
    WriteBeimoebelOption(this, model, GetStringGlobal(ATTR_STRING_4001197, "", 0), CHILD_PART_2345);
    ChildRun(0);
  });
}
