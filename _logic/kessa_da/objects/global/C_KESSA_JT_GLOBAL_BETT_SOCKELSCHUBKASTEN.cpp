#include "objects/global/C_KESSA_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQxDaTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kOneSidedRow[] = "BETTSCHUBKASTEN_EINSEITIG";
constexpr char kTwoSidedRow[] = "BETTSCHUBKASTEN_ZWEISEITIG";
constexpr char kSurchargeRow[] = "BETT_SONDERLAENGE_DY_AUFPREIS";
constexpr char kNoSurcharge[] = "OHNEAUFPREIS";
constexpr char kFlipMark[] = "_1";
constexpr char kFlipSuffix[] = "_ALT";

// The bed's article number without its model number ("M1.A1" gives "A1"); "" when the bed has none.
std::string BedArticle(const CPO_QX* bed) {
  if (bed == nullptr) return "";
  const std::string article = bed->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  const std::string number = bed->GetStringGlobal(ATTR_COMPLETE_ARTICLE_NO, article, 0);
  CQxVectorString parts;
  SplitString(number, ".", parts, false);
  if (parts.size() <= 1) return number;
  return QXSubstr(number, static_cast<long>(parts.at(0).size()) + 1, 0, "");
}

// The drawer rows the program gives the bed's article: one-sided and two-sided ("" where none).
struct DrawerRows {
  std::string oneSided;
  std::string twoSided;
};

DrawerRows ReadDrawerRows(const CPO_QX& drawer, const std::string& bedArticle) {
  return {InfoConstantS(&drawer, bedArticle, kOneSidedRow), InfoConstantS(&drawer, bedArticle, kTwoSidedRow)};
}

// Keys and pick levels of the drawer kinds the bed allows; whether any drawer is possible.
bool MarkPossibleDrawers(CPO_QX& drawer, const DrawerRows& rows) {
  drawer.DelKey(KEY_4001226);
  drawer.DelKey(KEY_4001227);
  bool possible = false;
  for (const auto& [row, key] : {std::pair{&rows.oneSided, KEY_4001226}, std::pair{&rows.twoSided, KEY_4001227}}) {
    if (row->empty()) continue;
    possible = true;
    drawer.AddKey(key);
    CQxDaTools::AddPickLevel(&drawer, key);
    CQxDaTools::AddPickLevel(&drawer, drawer.GetTypeId());
  }
  return possible;
}

// The pick cuboid of a two-part selection; a pick on it switches the flip suffix between none and "_ALT".
void OfferFlip(CPO_QX& drawer) {
  drawer.AddKey(ATTR_LONG_4001156);
  const QxPoint dim = drawer.GetDim();
  CJtPolygonHelper::PPQuader11(&drawer, 0, 0, 0, dim.x, dim.y, dim.z, ATTR_LONG_4001156, POLY_ALL_FACES, false,
                               POLY_KIND_50010, 0);
  if (drawer.GetLongLocal(ATTR_LONG_4001156, 0) == 0) return;
  if (drawer.F_GS(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S, "").empty()) {
    drawer.F_SS(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S, kFlipSuffix);
  } else {
    drawer.FeatureDelFeature(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S);
  }
  drawer.DelLong(ATTR_LONG_4001156);
}

// The drawer's article line refers to the bed by its GUID.
void PutDrawerLine(CPO_QX& drawer, const std::string& article, const CPO_QX* bed) {
  CPO_QX* line = PutKessaComponentArticle(drawer, article, drawer.GetDim());
  if (line != nullptr && bed != nullptr) line->AddString(ATTR_REFERENCE_GUID, bed->GetGUID(), true);
}

// What the chosen drawer takes from its bed: the bed (topmost object), its article and its finish 714.
struct DrawerBed {
  const CPO_QX* bed;
  std::string article;
  std::string finish;
};

// The chosen drawer: its body and article by the selection, the bed's special-length surcharge, the 13270 mark.
void PutChosenDrawer(CPO_QX& drawer, const KessaComponentSource& source, const std::string& selection,
                     const DrawerBed& bed) {
  const std::string name = source.bodyName.empty() ? selection : source.bodyName + "_" + selection;
  MakeKessaComponentBody(&drawer, name);
  const std::string article = KessaProgramTableArticle(drawer, source, name);
  if (!article.empty()) PutDrawerLine(drawer, article, bed.bed);
  const DrawerRows rows = ReadDrawerRows(drawer, bed.article);
  const bool noSurcharge = rows.oneSided == kNoSurcharge || rows.twoSided == kNoSurcharge;
  const std::string surcharge = InfoConstantS(&drawer, kSurchargeRow, bed.finish);
  if (!surcharge.empty() && !noSurcharge) {
    ArticlePositionRecord{KessaOwnBox(drawer), surcharge, 1, 0, QxPoint{0, 0, 0}}.Make(&drawer, CHILD_POS_20241011);
  }
  drawer.AddLong(ATTR_LONG_13270, 1, true);
}

}  // namespace

C_KESSA_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN::C_KESSA_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN() {
  m_lTypeId = TYPEID_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN;
  SetTypeText("C_KESSA_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN");
  AddKey(TYPEID_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN);
}

void C_KESSA_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN::Run() {
  C_KESSA_JT::Run();
  const KessaComponentSource source = ReadKessaComponentSource(*this);
  const std::string finish = KessaComponentFinish(*this, AUSF_PROP_714);
  const CPO_QX* topmost = JtTools::SearchHighestPo(this, 1, 0, 0, false);
  const DrawerBed bed{topmost, BedArticle(topmost), finish};
  const bool possible = MarkPossibleDrawers(*this, ReadDrawerRows(*this, bed.article));
  const std::string selection = GetStringGlobal(ATTR_STRING_4001005, "", 0);
  if (selection.find(kFlipMark) != std::string::npos) OfferFlip(*this);
  if (!selection.empty() && possible) PutChosenDrawer(*this, source, selection, bed);
  ChildRun(0);
}
