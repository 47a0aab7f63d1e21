/*
 * Runs the shared KE3W/DEMB bed evaluation in a fixed order, steered by the fields of a
 * KessaKe3wDembBett row. The finishes, handle and upholstery are resolved first, because the
 * front-surface feature, handle feature and model-number query all take their texts. The length
 * option is applied before the BG number is cut from the article. The complete article number and
 * the child run happen only after a model number was found, or after the marker for a missing one
 * was made.
 */
#include "frame/steps/KessaBettKe3wDemb.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaBeimoebelBett.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"

namespace {

constexpr long kHandle = AUSF_PROP_514;
constexpr long kUpholstery = AUSF_PROP_508;
constexpr char kUpholsteredType[] = "POLSTER";
constexpr char kNoUpholstery[] = "NONE";
constexpr char kChromeHandle[] = "griff_chrom";
constexpr char kDefaultCustomModel[] = "A0010";
constexpr char kLengthArticle[] = ".940P";
constexpr std::size_t kShortArticle = 3;
constexpr std::size_t kBgNumberLength = 2;

// The handle finish after the chrome fix. A handle without a finish key has no attribute to hold the fix.
std::string ChromeHandle(CPO_QX* bed, const KessaBeimoebelFinish& handle, bool always) {
  // Outside the always mode, the chrome fix applies only when the program's info constant equals
  // 1; otherwise the resolved text comes back unchanged.
  if (!always && InfoConstantL(bed, "GRIFF_BETT_FIX") != 1) return handle.text;
  if (handle.key <= 0) return handle.text;
  bed->AddString(handle.key, kChromeHandle, true);
  // Always mode returns the text resolved before the chrome string was added. Otherwise the value
  // now stored under the key is read back.
  return always ? handle.text : bed->GetStringGlobal(handle.key, "", 0);
}

std::string CustomMakeModel(const CPO_QX* bed) {
  const std::string model = GetQxInfoCenter()->CtpTableGetInfoValue(bed, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S,
                                                                    std::string(), "SYSTEM", "", true);
  // An empty answer from the program table falls back to "A0010".
  return model.empty() ? kDefaultCustomModel : model;
}

// The article number without its BG number, which goes to the extra text. Any article number longer than three
// characters is taken to end in "." and a two-character BG number.
std::string ArticleWithoutBg(CPO_QX* bed, const std::string& article) {
  // Example: "12345.AB" (8 characters) gives the extra text "BG Nr. AB" and returns "12345". Three
  // characters or fewer pass through unchanged, with no extra text.
  if (article.size() <= kShortArticle) return article;
  bed->AddString(ATTR_ARTICLE_EXTRA_TEXT, "BG Nr. " + article.substr(article.size() - kBgNumberLength), true);
  return article.substr(0, article.size() - kShortArticle);
}

}  // namespace

void RunKe3wDembBett(C_KESSA_MASTERPO* bed, const KessaFrameSite& site, const KessaKe3wDembBett& row) {
  // The master evaluation runs before anything here reads the object.
  bed->C_KESSA_MASTERPO::Run();
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(bed);
  const KessaBeimoebelIdentity identity = ReadBeimoebelIdentity(*bed, KessaArticleRead::kLocal);
  // Read before ApplyBettLaengenOption, which receives it as the length option.
  const std::string option = bed->GetStringGlobal(ATTR_STRING_10580, "", 0);
  const KessaBeimoebelFinish first = ResolveBeimoebelFinish(bed, row.firstFinish);
  const KessaBeimoebelFinish second = ResolveBeimoebelFinish(bed, row.secondFinish);
  std::string upholstery;
  // Upholstery is resolved only for DEMB rows whose type code 3 is "POLSTER"; otherwise it stays
  // empty and the query below gets "NONE".
  if (row.upholstery && bed->GetStringGlobal(ATTR_TYPE_CODE_3, "", 0) == kUpholsteredType) {
    upholstery = ResolveBeimoebelFinish(bed, kUpholstery).text;
  }
  const std::string family = BeimoebelFinishFamily(identity, second);
  const std::string handle = ChromeHandle(bed, ResolveBeimoebelFinish(bed, kHandle), row.alwaysChrome);
  bed->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, family);
  bed->F_SS(FN_KESSA_GRIFFMATERIAL_S, handle);

  // With no program model number, the order article becomes "A0010.940P".
  ApplyBettLaengenOption(bed, option, CustomMakeModel(bed) + kLengthArticle,
                         {.method = site.method, .line = row.lengthLine});
  const std::string article = ArticleWithoutBg(bed, identity.article);
  // The graphic suffix feature is removed before the body is written.
  bed->FeatureDelFeature(FN_KESSA_BETTGRAFIK_SUFFIX_S);
  WriteBeimoebelBody(bed, bed->GetStringLocal(ATTR_TYPE_CODE_1, ""), 0.0);

  const std::string model = row.upholstery ? KessaQuery(bed, "-q-bettmodellnr", first.text, second.text,
                                                        upholstery.empty() ? kNoUpholstery : upholstery)
                                           : KessaQuery(bed, "-q-modellnr", first.text, second.text, handle);
  // An empty model number makes marker "9". When the host gives no marker, the run stops before
  // the complete article number and the children. When the marker is made, the run goes on with
  // the empty model number.
  if (model.empty() &&
      MarkerRecord{.box = KessaBox{bed->GetDim(), {}, {}}, .code = "9"}.Make(bed, CHILD_MARKER_1272_125) == nullptr) {
    return;
  }
  WriteLineCompleteArticleNumber(bed, model, article);
  bed->ChildRun(0);
}
