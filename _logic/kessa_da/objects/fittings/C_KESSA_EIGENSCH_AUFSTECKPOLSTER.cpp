/*
 * Evaluates the clip-on cushion. When a choice is set, it makes the body and one order position.
 * Model and article start as the program's accessory model and the choice, and the search-type
 * tags may then replace them with query results. The three finishes are read on every run, even
 * when nothing is chosen.
 */
#include "objects/fittings/C_KESSA_EIGENSCH_AUFSTECKPOLSTER.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaZubehoerModell.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

C_KESSA_EIGENSCH_AUFSTECKPOLSTER::C_KESSA_EIGENSCH_AUFSTECKPOLSTER() {
  m_lTypeId = TYPEID_EIGENSCH_AUFSTECKPOLSTER;
  SetTypeText("C_KESSA_EIGENSCH_AUFSTECKPOLSTER");
  AddKey(TYPEID_EIGENSCH_AUFSTECKPOLSTER);
}

namespace {

// Search-type tags (compared whole and case-sensitively): the article by the cushion finish, the model number by
// the bed's finishes, the article by the topmost object's article.
constexpr char kByCushionFinish[] = "KORPUS";
constexpr char kByBedFinishes[] = "KORPUS_FRONTTYP_GRIFF";
constexpr char kByTopArticle[] = "NEUTRAL";

// The cushion is ordered as a piece: kind 0, no size.
constexpr long kCushionOrderKind = 0;

// The finishes the cushion's article and model number are found by.
struct CushionFinishes {
  std::string bed;
  std::string step;
  std::string cushion;
};

CushionFinishes ReadFinishes(CPO_QX* cushion) {
  return {.bed = ActiveFinishLookup(cushion, "BETT_KORPUS").value,
          .step = ActiveFinishLookup(cushion, "BETT_ABSETZUNG").value,
          .cushion = ActiveFinishLookup(cushion, "AUFSTECKPOLSTER").value};
}

std::string TopArticle(CPO_QX* cushion) {
  // When no topmost object is found, the article query receives an empty text.
  const CPO_QX* top = JtTools::SearchHighestPo(cushion, 1, 0, 0, false);
  return top != nullptr ? top->GetStringGlobal(ATTR_ARTICLE_NO, "", 0) : "";
}

}  // namespace

void C_KESSA_EIGENSCH_AUFSTECKPOLSTER::Run() {
  C_KESSA_JT::Run();
  const std::string suffix = GetStringLocal(ATTR_STRING_14099, "");
  LayKessaContactBox(this);
  const std::string articleSearch = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
  const std::string modelSearch = SearchTypeTag(this, KessaQueryKind::kModelNumber);
  const CushionFinishes finishes = ReadFinishes(this);
  const std::string choice = KessaChoice(*this);
  if (!choice.empty()) {
    GeometryRecord{.box = KessaBox{GetDim(), {}, {}}, .graphicName = choice + suffix}.Make(this, CHILD_PART_20_11);
    std::string model = KessaProgramAccessoryModel(*this);
    std::string article = choice;
    // The tags are compared whole, so at most one of this line and the article query below can run
    // for a given tag.
    if (articleSearch == kByCushionFinish) article = KessaQuery(this, "-q-artnr", choice, finishes.cushion);
    if (modelSearch == kByBedFinishes) model = KessaQuery(this, "-q-modellnr", finishes.bed, finishes.step);
    if (articleSearch == kByBedFinishes || articleSearch == kByTopArticle) {
      article = KessaQuery(this, "-q-artnr", choice, TopArticle(this));
    }
    // The article is the model and the article joined by a dot, e.g. "M" and "X1" give "M.X1".
    CPO_QX* position = ArticlePositionRecord{
        .box = KessaBox{GetDim(), {}, {}},
        .article = model + "." + article,
        .quantity = 1,
        .kind = kCushionOrderKind,
        .size = QxPoint{}}.Make(this, CHILD_POS_102);
    // The finish keys are set only when the host returned a position.
    if (position != nullptr) CQXBasicTools::SetPropertyKeysViaAusfBit(position, article, false, false);
  }
  ChildRun(0);
}
