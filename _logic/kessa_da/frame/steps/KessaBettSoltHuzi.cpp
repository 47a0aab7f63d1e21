#include "frame/steps/KessaBettSoltHuzi.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaBeimoebelBett.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/core/QxString.h"
#include "qx/diag/Zorbik.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kLengthArticle[] = "B210_220";
constexpr std::size_t kShortArticle = 3;
constexpr std::size_t kBodyNameLength = 4;
constexpr std::size_t kBgNumberLength = 2;

void Stamp(const KessaBettStamp* stamp, const KessaFrameSite& site) {
  if (stamp != nullptr) LogJTFStamp2(0, stamp->line, site.method, stamp->detail);
}

std::string BodyName(const std::string& article) {
  return article.size() > kShortArticle ? article.substr(0, kBodyNameLength) : std::string();
}

// The article number with the program's default BG number for its last part, unless that part is a BG number itself.
std::string CompletedArticle(const CPO_QX* bed, const std::string& article) {
  if (article.size() <= kShortArticle) return article;
  CQxVectorString parts;
  SplitString(article, ".", parts, false);
  if (parts.empty()) return article;
  const std::string& last = parts.at(parts.size() - 1);
  if (last.size() == kBgNumberLength) return article;
  const std::string bg =
      GetQxInfoCenter()->CtpTableGetInfoValue(bed, CTP_KESSA_BETT_BGNR_DEFAULT_S, std::string(), last, "", true);
  return bg.empty() ? article : article + "." + bg;
}

KessaBettZusatz Zusatz(const CPO_QX& bed, KessaBettZusatzZeile row, const std::string& article) {
  const std::string code = BettZusatzCode(bed);
  if (row == KessaBettZusatzZeile::kCode) return {.code = code, .row = code, .subRow = "", .graphicName = code};
  return {.code = code,
          .row = bed.GetStringGlobal(ATTR_ARTICLE_NO, "", 0),
          .subRow = code,
          .graphicName = article + "_" + code};
}

}  // namespace

void RunSoltHuziBett(C_KESSA_MASTERPO* bed, const KessaFrameSite& site, const KessaSoltHuziBett& row) {
  Stamp(row.stampFirst, site);
  bed->C_KESSA_MASTERPO::Run();
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(bed);
  const KessaBeimoebelFinish first = ResolveBeimoebelFinish(bed, row.firstFinish);
  const KessaBeimoebelFinish second = ResolveBeimoebelFinish(bed, row.secondFinish);
  const std::string localArticle = bed->GetStringLocal(ATTR_ARTICLE_NO, "");

  ApplyBettLaengenOption(bed, bed->GetStringGlobal(ATTR_STRING_10580, "", 0), kLengthArticle,
                         {.method = site.method, .line = row.lengthLine});
  const std::string article = CompletedArticle(bed, localArticle);
  bed->FeatureDelFeature(FN_KESSA_BETTGRAFIK_SUFFIX_S);
  WriteBeimoebelBody(bed, BodyName(localArticle), 0.0);
  const std::string model = BeimoebelModelNumber(bed, {first, second});
  WriteLineCompleteArticleNumber(bed, model, article);
  BeimoebelPickCuboid(bed, row.pickKey);
  if (row.addsPickKey) bed->AddKey(row.pickKey);

  WriteBettZusatz(bed, model, Zusatz(*bed, row.extraRow, article));
  BeimoebelPickCuboid(bed, POLYKEY_4001165);
  WriteBettBeleuchtung(bed, {KessaBettLicht::kSeite, KessaBettLicht::kUnter});

  bed->AddKey(ATTR_STRING_4001190);
  BeimoebelPickCuboid(bed, ATTR_STRING_4001190);
  const std::string part = bed->GetStringGlobal(ATTR_STRING_4001190, "", 0);
  if (!part.empty())
    GeometryRecord{.box = KessaBox{bed->GetDim(), {}, {}}, .graphicName = part}.Make(bed, CHILD_PART_30_3);
  bed->AddKey(KEY_4002021);
  PflegeBettVorzugskombination(bed, {.method = site.method, .line = row.vzDeleteLine});
  Stamp(row.stampBeforeChildren, site);
  bed->ChildRun(0);
}
