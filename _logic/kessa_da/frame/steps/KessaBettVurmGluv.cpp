/*
 * Runs the shared VURM/GLUV bed evaluation from a KessaVurmGluvBett row. StartBeimoebel supplies
 * the identity and the carcass and front finishes. The ordered article number (possibly the
 * lighting article) names the body and completes the article number. The bed extra's row still
 * takes the identity's own article number.
 */
#include "frame/steps/KessaBettVurmGluv.h"

#include <string>

#include "frame/steps/KessaBeimoebelBett.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr std::size_t kBodyNameLength = 4;

// The article number of the bed with lighting while its lighting flag is set; the number itself when the program
// names none.
std::string LightingArticle(CPO_QX* bed, const std::string& article) {
  // The key and pick cuboid are written before the flag is read, and on every call, even when the
  // flag turns out to be 0.
  bed->AddKey(POLYKEY_4001165);
  BeimoebelPickCuboid(bed, POLYKEY_4001165);
  if (bed->GetLongLocal(POLYKEY_4001165, 0) == 0) return article;
  // The bed's own article is passed as the default value of the program-table lookup.
  return GetQxInfoCenter()->CtpTableGetInfoValue(bed, CTP_KESSA_GLUV_BETT_ARTNR_BELEUCHTUNG_S, article, article, "",
                                                 true);
}

}  // namespace

void RunVurmGluvBett(C_KESSA_MASTERPO* bed, const KessaVurmGluvBett& row) {
  bed->C_KESSA_MASTERPO::Run();
  const auto [identity, carcass, front] = StartBeimoebel(bed, KessaArticleRead::kGlobal);
  const std::string& article = identity.article;
  const std::string ordered = row.lightingArticle ? LightingArticle(bed, article) : article;
  // Numbers shorter than four characters are used whole.
  const std::string name = ordered.substr(0, kBodyNameLength);

  WriteBeimoebelBody(bed, name, 0.0);
  const std::string model = BeimoebelModelNumber(bed, {carcass, front});
  WriteLineCompleteArticleNumber(bed, model, ordered);
  BeimoebelPickCuboid(bed, row.pickKey);
  if (row.bedExtra) {
    const std::string code = BettZusatzCode(*bed);
    // The row is the identity article, not the ordered one, while the graphic is named after the
    // body, e.g. "ABCD_" + code.
    WriteBettZusatz(bed, model, {.code = code, .row = article, .subRow = code, .graphicName = name + "_" + code});
    BeimoebelPickCuboid(bed, POLYKEY_4001165);
  }
  if (row.bedSideLight) {
    // With bedSideLight the side lighting is evaluated together with the under-bed lighting;
    // without it, only the under-bed lighting.
    WriteBettBeleuchtung(bed, {KessaBettLicht::kSeite, KessaBettLicht::kUnter});
  } else {
    WriteBettBeleuchtung(bed, {KessaBettLicht::kUnter});
  }
  bed->ChildRun(0);
}
