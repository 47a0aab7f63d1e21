/*
 * Runs the shared SOLT/HUZI bed evaluation in a fixed order, with the differences given by a
 * KessaSoltHuziBett row. Two article numbers are used: the local one names the body, and the one
 * returned by BettArtikelMitBgNummer goes into the complete article number. The model number from
 * the finishes feeds both the complete article number and the bed extra. Optional time stamps mark
 * the start of the frame and the moment before the children run.
 */
#include "frame/steps/KessaBettSoltHuzi.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaBeimoebelBett.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/diag/Zorbik.h"

namespace {

constexpr char kLengthArticle[] = "B210_220";
constexpr std::size_t kShortArticle = 3;
constexpr std::size_t kBodyNameLength = 4;

void Stamp(const KessaBettStamp* stamp, const KessaFrameSite& site) {
  // A null stamp logs nothing, so a row can leave either stamp out.
  if (stamp != nullptr) LogJTFStamp2(0, stamp->line, site.method, stamp->detail);
}

std::string BodyName(const std::string& article) {
  // Example: "ABCDE.12" gives "ABCD"; "ABC" gives an empty name.
  return article.size() > kShortArticle ? article.substr(0, kBodyNameLength) : std::string();
}

KessaBettZusatz Zusatz(const CPO_QX& bed, KessaBettZusatzZeile row, const std::string& article) {
  const std::string code = BettZusatzCode(bed);
  // kCode uses the code for the row and the graphic. Every other value takes the global article
  // number as the row and names the graphic article + "_" + code.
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
  // Read before the length option and the BG completion, and used only for those steps and the
  // body name.
  const std::string localArticle = bed->GetStringLocal(ATTR_ARTICLE_NO, "");

  ApplyBettLaengenOption(bed, bed->GetStringGlobal(ATTR_STRING_10580, "", 0), kLengthArticle,
                         {.method = site.method, .line = row.lengthLine});
  const std::string article = BettArtikelMitBgNummer(bed, localArticle);
  bed->FeatureDelFeature(FN_KESSA_BETTGRAFIK_SUFFIX_S);
  WriteBeimoebelBody(bed, BodyName(localArticle), 0.0);
  const std::string model = BeimoebelModelNumber(bed, {first, second});
  WriteLineCompleteArticleNumber(bed, model, article);
  BeimoebelPickCuboid(bed, row.pickKey);
  // Adding the pick key as an object key is optional per row; the pick cuboid above is always
  // written.
  if (row.addsPickKey) bed->AddKey(row.pickKey);

  WriteBettZusatz(bed, model, Zusatz(*bed, row.extraRow, article));
  // This cuboid follows the bed extra, so it comes after WriteBettZusatz in every run.
  BeimoebelPickCuboid(bed, POLYKEY_4001165);
  WriteBettBeleuchtung(bed, {KessaBettLicht::kSeite, KessaBettLicht::kUnter});

  WriteBettZusatzGrafik(bed);
  bed->AddKey(KEY_4002021);
  PflegeBettVorzugskombination(bed, {.method = site.method, .line = row.vzDeleteLine});
  Stamp(row.stampBeforeChildren, site);
  bed->ChildRun(0);
}
