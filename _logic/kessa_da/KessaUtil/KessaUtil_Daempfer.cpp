// Damper articles of a sliding-door wardrobe: with a damper finish chosen, the product data names per door count,
// corner version, depth variant and damper finish the main articles to order, one surcharge position each.
#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/QxString.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr long kDamperFinish = 720;
constexpr long kDamperMainKey = 3453456;
constexpr long kDamperFirstSubKey = 4355657;

bool IsDamperWardrobe(const CPO_QX& object) {
  CQxVectorLong eligible;
  for (long type :
       {TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, TYPEID_BLONT_SCHWEBER, TYPEID_GRELIND_SCHWEBER, TYPEID_QOLB_SCHWEBER}) {
    eligible.Add(type);
  }
  return eligible.IsValueInList(object.GetTypeId());
}

bool IsPreferredArticle(const CPO_QX& object) {
  return object.F_GL(FN_KESSA_VORZUGSARTIKEL_L, 0, 0, false, false) == 1 ||
         !object.GetStringGlobal(ATTR_PREFERRED_COMBINATION_ID, "", 0).empty();
}

// The chosen damper finish; "" when none is chosen (no finish, or a value with a "0" in it).
std::string DamperFinish(CPO_QX* object) {
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kDamperFinish, false, false);
  const std::string finish = key > 0 ? object->GetStringGlobal(key, "", 0) : "";
  return finish.find('0') == std::string::npos ? finish : "";
}

// The article list of the most specific row the product data has, "" when it has none.
std::string DamperArticles(const CPO_QX* object, const std::string& base, const std::string& depth,
                           const std::string& finish, const std::string& neutralModel) {
  std::vector<std::string> rows;
  if (!depth.empty()) {
    rows.push_back(base + "_" + depth + "_" + finish);
    rows.push_back(base + "_" + depth);
  }
  rows.push_back(base + "_" + finish);
  rows.push_back(base);
  for (const std::string& row : rows) {
    const std::string articles = InfoConstantS(object, row, neutralModel);
    if (!articles.empty()) return articles;
  }
  return "";
}

}  // namespace

void KessaUtil::AufpreisDaempferArtikel(CPO_QX* object) {
  if (!object->FeatureExistsFeatureLocal(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L) || !IsDamperWardrobe(*object)) return;
  if (IsPreferredArticle(*object)) return;
  const std::string finish = DamperFinish(object);
  if (finish.empty()) return;

  const long doors = object->F_GL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, 0, 0, false, false);
  std::string base = Qx2StringFormat("DAEMPFER_HAUPTARTIKEL_SCHWEBETUER_%dTRG", doors);
  if (!object->F_GS(QX_CFT, "", 0, false, false).empty()) base += "_ECK";
  const std::string neutralModel = GetModnrNeutral(object, "ZUBEHOER");
  const std::string depth = object->F_GS(FN_KESSA_LO_DX_ID_S, "", 0, false, false);
  const std::string articles = DamperArticles(object, base, depth, finish, neutralModel);
  if (articles.empty()) return;

  CQxVectorString list;
  SplitString(articles, "#", list, false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    CPO_QX* position =
        CQXBasicTools::ErzeugeAufpreis(object, neutralModel + "." + list.at(i), kDamperMainKey,
                                       kDamperFirstSubKey + static_cast<long>(i), 0.0, 1, false, "", true);
    if (position == nullptr) continue;
    position->AddLongTemp(ATTR_POS_KIND, 1);
    position->AddDoubleTemp(ATTR_POS_DIM_X, 0.0);
    position->AddDoubleTemp(ATTR_POS_DIM_Y, 0.0);
    position->AddDoubleTemp(ATTR_POS_DIM_Z, 0.0);
  }
}
