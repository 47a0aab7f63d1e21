/*
 * Shared bed steps: the length option, the bed extra, bed-frame number completion, single-bed
 * graphic, lighting, extra graphic and upkeep of the preferred combination. Each writes its
 * geometry parts and order positions as children over the bed's box. The combination steps work
 * together across evaluations through the flag 4001200.
 */
#include "frame/steps/KessaBeimoebelBett.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kLightingArticlePrefix[] = "Z3011.";
constexpr std::size_t kShortArticle = 3;
constexpr std::size_t kBgNumberLength = 2;
// A limit within this tolerance of 0 counts as no limit at all.
constexpr double kSingleBedLimitTolerance = 0.001;

// Where a lighting choice comes from and where it goes.
struct Light {
  const char* feature;
  long source;
  KessaChildId part;
  KessaChildId position;
};

// Any value other than kSeite takes the under-bed lighting.
Light LightOf(KessaBettLicht light) {
  if (light == KessaBettLicht::kSeite) {
    return {FN_KESSA_BETT_BETTSEITENBELEUCHTUNG_S, ATTR_BED_MODEL_1, CHILD_PART_30_1, CHILD_POS_101_1};
  }
  return {FN_KESSA_BETT_BETTUNTERBELEUCHTUNG_S, ATTR_BED_MODEL_2, CHILD_PART_30_2, CHILD_POS_101_2};
}

KessaBox BedBox(const CPO_QX& bed) {
  return {bed.GetDim(), {}, {}};
}

}  // namespace

bool ApplyBettLaengenOption(CPO_QX* bed, const std::string& option, const std::string& article,
                            const KessaBettCaller& caller) {
  if (option.empty()) return false;
  // The appended "0" turns the option in centimetres into millimetres: "220" becomes "2200" and
  // gives 2200 mm.
  const double length = atof_QX(option + "0", caller.line, caller.method);
  if (length <= 0.0) return false;
  // The depth is set before the record, so the order position's box already has the new depth.
  bed->SetDimY(length);
  ArticlePositionRecord{
      .box = BedBox(*bed), .article = article, .quantity = 1, .kind = 0, .size = QxPoint{0.0, length, 0.0}}
      .Make(bed, CHILD_POS_10452);
  return true;
}

std::string BettZusatzCode(const CPO_QX& bed) {
  return bed.GetStringLocal(ATTR_STRING_4001192, "");
}

void WriteBettZusatz(CPO_QX* bed, const std::string& model, const KessaBettZusatz& extra) {
  // The article is looked up before the code is checked, so the table is asked even for a bed
  // without an extra.
  const std::string article = GetQxInfoCenter()->CtpTableGetInfoValue(bed, CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S,
                                                                      std::string(), extra.row, extra.subRow, true);
  if (extra.code.empty()) return;
  GeometryRecord{.box = BedBox(*bed), .graphicName = extra.graphicName}.Make(bed, CHILD_PART_11_0);
  // For model "M1" and table article "X5", the order article is "M1.X5".
  ArticlePositionRecord{.box = BedBox(*bed), .article = model + "." + article, .quantity = 1, .size = bed->GetDim()}
      .Make(bed, CHILD_POSITION_11_1);
}

std::string BettArtikelMitBgNummer(const CPO_QX* bed, const std::string& article) {
  // Articles of up to three characters are returned as they are, without splitting.
  if (article.size() <= kShortArticle) return article;
  CQxVectorString parts;
  SplitString(article, ".", parts, false);
  if (parts.empty()) return article;
  const std::string& last = parts.at(parts.size() - 1);
  // A last part of exactly two characters counts as a bed-frame number already. For "A.123", the
  // last part "123" is looked up and, if "07" is found, the result is "A.123.07".
  if (last.size() == kBgNumberLength) return article;
  const std::string bg =
      GetQxInfoCenter()->CtpTableGetInfoValue(bed, CTP_KESSA_BETT_BGNR_DEFAULT_S, std::string(), last, "", true);
  // When the table has no default for the last part, the article is returned unchanged.
  return bg.empty() ? article : article + "." + bg;
}

void WriteBettBeleuchtung(CPO_QX* bed, std::initializer_list<KessaBettLicht> lights) {
  for (KessaBettLicht which : lights) {
    const Light light = LightOf(which);
    // The feature is cleared first, so a choice removed from the global source also disappears
    // from the feature.
    bed->FeatureDelFeature(light.feature);
    const std::string chosen = bed->GetStringGlobal(light.source, "", 0);
    if (!chosen.empty()) bed->F_SS(light.feature, chosen);
    // Read back from the feature, so the part and position follow what the feature holds after the
    // copy.
    const std::string value = bed->F_GS(light.feature, "", 0, false, false);
    if (!value.empty()) WriteBettLichtOption(bed, value, light.part, light.position);
  }
}

void WriteBettLichtOption(CPO_QX* bed, const std::string& article, KessaChildId part, KessaChildId position) {
  GeometryRecord{.box = BedBox(*bed), .graphicName = article}.Make(bed, part);
  ArticlePositionRecord{.box = BedBox(*bed), .article = kLightingArticlePrefix + article, .quantity = 1, .kind = 0}
      .Make(bed, position);
}

bool IsEinzelbett(const CPO_QX& bed, double limit) {
  // With a limit of 1000, a bed 900 wide is a single bed, while one exactly 1000 wide is not,
  // because the comparison is strict.
  return !CQxMath3D::Equal(limit, 0.0, kSingleBedLimitTolerance) && bed.GetDimX() < limit;
}

void WriteEinzelbettGrafik(CPO_QX* bed, double limit) {
  // Clearing first means a bed that is no longer single loses "_EB" on this run.
  bed->FeatureDelFeature(FN_KESSA_BETTGRAFIK_SUFFIX_S);
  if (IsEinzelbett(*bed, limit)) bed->F_SS(FN_KESSA_BETTGRAFIK_SUFFIX_S, "_EB");
}

void WriteBettZusatzGrafik(CPO_QX* bed) {
  // The key must exist before the pick cuboid is set on it, and the graphic is only read after
  // both.
  bed->AddKey(ATTR_STRING_4001190);
  BeimoebelPickCuboid(bed, ATTR_STRING_4001190);
  const std::string graphic = bed->GetStringGlobal(ATTR_STRING_4001190, "", 0);
  if (!graphic.empty()) GeometryRecord{.box = BedBox(*bed), .graphicName = graphic}.Make(bed, CHILD_PART_30_3);
}

KessaBettVorzug FindBettVorzugskombination(CPO_QX* bed) {
  KessaBettVorzug vorzug;
  const std::string guid = bed->GetStringGlobal(ATTR_LINKED_GUID, "", 0);
  // Without a GUID the bed names no combination, and every later step is skipped.
  if (guid.empty()) return vorzug;
  // Set before the search, so a GUID that finds no object is still named, but has an empty article
  // and counts as invalid.
  vorzug.named = true;
  CQxMc* mc = GetQxMc();
  vorzug.combination = mc != nullptr ? mc->SearchLObyGuid(guid, -1) : nullptr;
  if (vorzug.combination != nullptr) vorzug.article = GetKessaUtil()->CheckIfVZValidAndReturnArtnr(vorzug.combination);
  return vorzug;
}

void FlagOrDissolveBettVorzug(CPO_QX* bed, const KessaBettCaller& vzDelete) {
  // The flag is read locally, so it counts invalid runs of this bed only.
  if (bed->GetLongLocal(ATTR_PREFERRED_COMBINATION_FLAG, 0) == 0) {
    bed->AddLong(ATTR_PREFERRED_COMBINATION_FLAG, 1, true);
    return;
  }
  bed->DelLong(ATTR_PREFERRED_COMBINATION_FLAG);
  JtTools::VzDelete(bed, vzDelete.method, vzDelete.line, false, false);
}

void PflegeBettVorzugskombination(CPO_QX* bed, const KessaBettCaller& vzDelete) {
  const KessaBettVorzug vorzug = FindBettVorzugskombination(bed);
  if (!vorzug.named) return;
  if (vorzug.article.empty()) {
    FlagOrDissolveBettVorzug(bed, vzDelete);
    return;
  }
  // A valid combination gets its current article, and the flag is cleared so that a later invalid
  // run starts counting from the first again.
  vorzug.combination->AddString(ATTR_COMPLETE_ARTICLE_NO, vorzug.article, true);
  bed->DelLong(ATTR_PREFERRED_COMBINATION_FLAG);
}
