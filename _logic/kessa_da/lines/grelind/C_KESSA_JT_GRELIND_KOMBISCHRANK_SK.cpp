/*
 * Evaluates the GRELIND combination-cabinet front SK: it reads the carcass, inlay, handle-type and
 * SK front finishes into one record, builds the geometry, and derives model and article by the
 * search tags "GAWI" or "31TD". The article starts as "KOMBISCHRANK_SK" and is replaced per tag.
 * BookFront prices the front when both numbers exist; otherwise the unpriced mark decides whether
 * the run goes on to the front type and the children.
 */
#include "lines/grelind/C_KESSA_JT_GRELIND_KOMBISCHRANK_SK.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindFrontSteps.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr char kArticleBase[] = "KOMBISCHRANK_SK";

// Only the carcass keeps its whole ActiveFinish, because TdArticle needs its key.
struct FrontFinishes {
  ActiveFinish carcass;
  std::string inlay;
  std::string handle;
  std::string front;
};

std::string FrontModel(CPO_QX& front, const std::string& tag, const FrontFinishes& f) {
  if (tag == "GAWI") return KessaQuery(&front, "-q-modellnr", f.carcass.value, f.inlay, f.handle);
  // Any tag other than "GAWI" and "31TD" gives no model, so the front cannot be booked.
  if (tag != "31TD") return "";
  // Where the program's constant marks the SK front as decor, the front finish replaces the
  // carcass in the first slot.
  const bool decorFront = InfoConstantL(&front, "SKFRONT_DEKOR", f.front) != 0;
  return KessaQuery(&front, "-q-modellnr", decorFront ? f.front : f.carcass.value, f.front, f.handle);
}

// "GAWI": the article of the inlay finish, unless the cabinet's own article names one for this front.
std::string GawiArticle(CPO_QX& front, const FrontFinishes& f) {
  const std::string article = KessaQuery(&front, "-q-artnr", std::string(kArticleBase), f.inlay);
  const CPO_QX* cabinet = GrelindFrontCabinet(front);
  const std::string cabinetArticle = cabinet != nullptr ? cabinet->GetStringGlobal(ATTR_ARTICLE_NO, "", 0) : "";
  // The lookup key is "KOMBISCHRANK_SK_" plus the cabinet's article; without a cabinet it is
  // "KOMBISCHRANK_SK_" alone.
  const std::string alternative = KessaQuery(&front, "-q-artnr", std::string(kArticleBase) + "_" + cabinetArticle);
  return alternative.empty() ? article : alternative;
}

// "31TD": the article of the assembly article number and the front group; an oak decor front with body-coloured
// handle cannot be combined with another carcass finish.
std::string TdArticle(CPO_QX& front, const FrontFinishes& f) {
  const std::string group = InfoConstantS(&front, "FRONTGRUPPE", f.front);
  const std::string article = KessaQuery(&front, "-q-artnr", GrelindAssemblyArticle(front), group);
  // Without a carcass key this is empty, which never equals "eichenatur", so an oak decor front
  // with carcass-coloured handle then always gets the red box.
  const std::string carcassNow = f.carcass.key > 0 ? front.GetStringGlobal(f.carcass.key, "", 0) : "";
  if (group == "dekor" && f.front == "eichenatur" && f.front != carcassNow && f.handle == "griff_korpus") {
    front.RedBoxAddEntry("bruvagriffkorpusskmix");
  }
  return article;
}

void SetInteriorColour(CPO_QX& front, const std::string& colour) {
  // An empty colour removes the feature, so no earlier value stays.
  if (colour.empty()) {
    front.FeatureDelFeature(FN_KESSA_INNENFARBE_S);
  } else {
    front.F_SS(FN_KESSA_INNENFARBE_S, colour);
  }
}

void BookFront(CPO_QX& front, const std::string& model, const std::string& article) {
  CQXBasicTools::SetPropertyKeysViaAusfBit(&front, article, false, false);
  CPO_QX* position = MakeGrelindFrontPosition(front, model, article, {.zeroSize = true, .kind = true});
  // Without a position only the front's own property keys are set.
  if (position == nullptr) return;
  position->AddLong(ATTR_LONG_10519, 1, true);
  CQXBasicTools::SetPropertyKeysViaAusfBit(position, article, false, false);
  position->AddString(ATTR_POSITION_CATEGORY, article, true);
}

}  // namespace

C_KESSA_JT_GRELIND_KOMBISCHRANK_SK::C_KESSA_JT_GRELIND_KOMBISCHRANK_SK() {
  m_lTypeId = TYPEID_JT_GRELIND_KOMBISCHRANK_SK;
  SetTypeText("C_KESSA_JT_GRELIND_KOMBISCHRANK_SK");
  AddKey(TYPEID_JT_GRELIND_KOMBISCHRANK_SK);
}

void C_KESSA_JT_GRELIND_KOMBISCHRANK_SK::Run() {
  StartGrelindFront(*this);
  const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
  const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
  const FrontFinishes finishes{
      .carcass = ActiveFinishLookup(this, "KORPUS"),
      .inlay = ActiveFinishLookup(this, "ABSETZUNG").value,
      .handle = ActiveFinishLookup(this, "SCHRANK_GRIFFTYP").value,
      .front = ActiveFinishLookup(this, "SCHRANK_FRONT_SK").value,
  };
  MakeGrelindFrontGeometry(*this);
  const std::string model = FrontModel(*this, modelTag, finishes);

  // Under any other article tag the base name stays as the article, so booking then depends on the
  // model alone.
  std::string article = kArticleBase;
  if (articleTag == "GAWI") article = GawiArticle(*this, finishes);
  // The interior colour follows the SK front finish, whereas the add-on pieces take theirs from
  // the carcass.
  const std::string interiorColour = InfoConstantS(this, "INNENFARBE", finishes.front);
  if (articleTag == "31TD") article = TdArticle(*this, finishes);
  SetInteriorColour(*this, interiorColour);

  if (!article.empty() && !model.empty()) {
    BookFront(*this, model, article);
  } else if (!MarkGrelindFrontUnpriced(*this)) {
    return;
  }
  SetFinishInfoFeature(*this, FN_KESSA_BG_FRONTTYPE_S, "BG_FRONT", finishes.front);
  ChildRun(0);
}
