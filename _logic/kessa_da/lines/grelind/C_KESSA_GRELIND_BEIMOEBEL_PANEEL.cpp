/*
 * Evaluates the GRELIND add-on panel: Run, inside the error frame, takes over the article's finish
 * keys, writes the body, numbers the panel, adds the lighting and holder order positions, then
 * runs the children. WriteLighting and the holder step both order through OrderSurcharge. The
 * holder step also uses BedOfProgramInScene, which searches the whole scene for beds sharing the
 * panel's program code.
 */
#include "lines/grelind/C_KESSA_GRELIND_BEIMOEBEL_PANEEL.h"

#include <algorithm>
#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 23, .handlerLine = 118, .method = "C_KESSA_GRELIND_BEIMOEBEL_PANEEL::Run"};

// A surcharge position under the panel, ordered once, with the kind 0.
void OrderSurcharge(CPO_QX* panel, const std::string& article, KessaChildId id) {
  CPO_QX* surcharge = CQXBasicTools::ErzeugeAufpreis(panel, article, id.main, id.sub, 0.0, 1, true, "", false);
  // When the host makes no position, nothing else is written.
  if (surcharge != nullptr) surcharge->AddLongTemp(ATTR_POS_KIND, 0);
}

// The lighting listed for the article: the pick cuboid under the lighting key always, the lighting part and its
// surcharge when the lighting is chosen.
void WriteLighting(CPO_QX* panel, const std::string& model, const std::string& lighting) {
  // An empty value means the program lists no lighting for this article, so the pick cuboid and
  // key are left out as well.
  if (lighting.empty()) return;
  BeimoebelPickCuboid(panel, ATTR_4001207);
  panel->AddKey(ATTR_4001207);
  // Only the value 1 counts as chosen; the default 0 stops after the key.
  if (panel->GetLongLocal(ATTR_4001207, 0) != 1) return;
  // For example, type code "X" gives the part "PANEEL_BELEUCHTUNG_X".
  const std::string part = "PANEEL_BELEUCHTUNG_" + panel->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
  GeometryRecord{.box = KessaBox{panel->GetDim(), {}, {}}, .graphicName = part}.Make(panel, CHILD_PART_34563_3566);
  // While a model search tag is set, model is empty and the surcharge article begins with ".".
  OrderSurcharge(panel, model + "." + lighting, CHILD_SURCHARGE_74346_345676);
}

// Whether an add-on bed of the panel's program stands in the scene: the bed then brings the panel's holder.
bool BedOfProgramInScene(const CPO_QX& panel) {
  CQxMc* mc = GetQxMc();
  // With no host, no bed is found, so the holder is ordered.
  if (mc == nullptr) return false;
  CSearchLOList beds;
  beds.SearchKey(mc->PointerGetScenePointer(), TYPEID_BEIMOEBEL_BETT, SEARCH_FLAGS_16);
  const std::string program = panel.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const std::vector<CPO_QX*>& items = beds.Items();
  // Null entries never match; an empty program code matches beds whose code is also empty.
  return std::any_of(items.begin(), items.end(), [&program](const CPO_QX* bed) {
    return bed != nullptr && bed->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0) == program;
  });
}

}  // namespace

C_KESSA_GRELIND_BEIMOEBEL_PANEEL::C_KESSA_GRELIND_BEIMOEBEL_PANEEL() {
  m_lTypeId = TYPEID_GRELIND_BEIMOEBEL_PANEEL;
  SetTypeText("C_KESSA_GRELIND_BEIMOEBEL_PANEEL");
  // The key lets other pieces find the panel by its type id.
  AddKey(TYPEID_GRELIND_BEIMOEBEL_PANEEL);
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_GRELIND_BEIMOEBEL_PANEEL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    StartLinePass(this);
    AddLong(ATTR_LONG_10740, 0, true);
    const std::string globalArticle = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    // The keys come from the global article number, while the body and numbers below use the local
    // one.
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, globalArticle, false, false);
    const ActiveFinish finish = ActiveFinishLookup(this, "BEIMOEBEL_PANEEL");
    const std::string article = GetStringLocal(ATTR_ARTICLE_NO, "");
    WriteBeimoebelBody(this, article, 0.0);

    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = LineSearchTag(this, KessaQueryKind::kModelNumber, article);
    // A set model tag leaves the model empty.
    const std::string model = modelTag.empty() ? LineModelQuery(this, true, finish.value, "PANEEL") : "";
    WriteLineCompleteArticleNumber(this, model, articleTag.empty() ? article : "");

    WriteLighting(this, model, InfoConstantS(this, "BEIMOEBEL_PANEEL_BELEUCHTUNG", globalArticle));
    const std::string holder = InfoConstantS(this, "PANEELHALTER_ARTNR", globalArticle);
    // The holder is ordered only when the program names one for the article.
    if (!holder.empty() && !BedOfProgramInScene(*this)) OrderSurcharge(this, holder, CHILD_SURCHARGE_743456_3436376);
    // The children run last, after every position of the panel exists.
    ChildRun(0);
  });
}
