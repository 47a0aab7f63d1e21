#include "objects/global/C_KESSA_NEUTRAL_FITTING_INSERT.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaSurchargePosition.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/global/KessaFittingOrientation.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CQXBasicTools.h"

C_KESSA_NEUTRAL_FITTING_INSERT::C_KESSA_NEUTRAL_FITTING_INSERT() {
  m_lTypeId = TYPEID_NEUTRAL_FITTING_INSERT;
  SetTypeText("C_KESSA_NEUTRAL_FITTING_INSERT");
  AddKey(TYPEID_NEUTRAL_FITTING_INSERT);
}

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 22, .handlerLine = 206, .method = "C_KESSA_NEUTRAL_FITTING_INSERT::Run"};
constexpr long kAfterRailFlag = 31;
constexpr long kAfterBlacklist = 130;
constexpr long kAccessoryOrderKind = 1;
constexpr char kAccessoryTable[] = "-ArtNr-Zubehoer";

// The accessory article of the insert by its name (with the hinge side where the hinge matters) and its size. When
// none is found and a hinge side is known, the key gains the hinge side once more and is tried again. key receives
// the last key tried.
std::string AccessoryArticle(CPO_QX* insert, const std::string& insertName, std::string& key) {
  const std::string hinge = insert->GetStringGlobal(ATTR_HINGE_SIDE_SAVED, "", 0);
  key = insertName;
  if (insert->F_GL(FN_KESSA_BGAP_ANSCHLAGRELEVANT_ARTNR_L, 0, 0) != 0) key += "_" + hinge;
  std::string article = SurchargeRangeLookup(insert, key, insert->GetDimX(), insert->GetDimY(), kAccessoryTable);
  if (article.empty() && !hinge.empty()) {
    key += "_" + hinge;
    article = SurchargeRangeLookup(insert, key, insert->GetDimX(), insert->GetDimY(), kAccessoryTable);
  }
  return article;
}

// A re-divided fitting no longer holds the clothes rails on it: their holders go at the next run. Rails of other
// fittings stay; without a fitting nothing is removed, and the insert never removes its own holder.
void RemoveObsoleteRails(CPO_JT* insert, CPO_QX* fitting) {
  const double deleteHeight = insert->F_GD(FN_KESSA_FITTING_LOESCHHOEHE_EINTEILUNG_D, 0.0, 0);
  if (deleteHeight <= 0.0 || insert->GetFittingMasterInsertmode() == 1 || fitting == nullptr) return;
  CSearchLOList rails;
  rails.SearchKey(insert->GetPOFromLO(), KEY_4002020, 16);
  for (CPO_QX* rail : rails.Items()) {
    if (rail == nullptr || rail == insert || JtTools::GetFittingPointer(rail) != fitting) continue;
    CPO_QX* holder = rail->GetParentLO();
    if (holder != nullptr) holder->SetDeleteThisLoNextRunFromParentOrCheckToDo();
  }
}

// Shortened shelves of a master with active shortening flags carry the custom-make surcharges of the product
// division, while the target-actual check says the position is not yet covered.
void ShorteningSurcharges(CPO_QX* insert, CPO_QX* line, const std::string& articleText, const std::string& shelf) {
  CPO_QX* topmost = JtTools::SearchHighestPo(insert, 1, 0, 0, false);
  if (topmost == nullptr) return;
  const bool shortX = topmost->F_GL(FN_KESSA_SOANF_GLOBAL_KUERZUNG_DX_L, 0, 0) == 1;
  const bool shortY = topmost->F_GL(FN_KESSA_SOANF_GLOBAL_KUERZUNG_DY_L, 0, 0) == 1;
  if (shelf.find("EBODEN_") == std::string::npos || (!shortX && !shortY)) return;
  if (GetKessaUtil()->IstImSollIst(line, articleText)) return;
  const std::string division = topmost->F_GS(CTP_KESSA_PRODUKTSPARTE_ID_S, "", 0);
  const std::string xValue = InfoConstantS(insert, "KUERZUNG_FACHBODEN_DX", division);
  const std::string yValue = InfoConstantS(insert, "KUERZUNG_FACHBODEN_DY", division);
  const std::string model = GetKessaUtil()->GetModnrNeutral(topmost, "SONDERANFERTIGUNG");
  if (shortX && !xValue.empty())
    KessaSurcharge{.model = model, .article = xValue, .id = CHILD_POS_1000_1}.Order(insert);
  if (shortY && !yValue.empty())
    KessaSurcharge{.model = model, .article = yValue, .id = CHILD_POS_1000_2}.Order(insert);
}

}  // namespace

void C_KESSA_NEUTRAL_FITTING_INSERT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    KessaUtil* util = GetKessaUtil();
    C_KESSA_JT::Run();
    if (F_GL(FN_KESSA_IST_KLEIDERSTANGE_L, 0, 0) != 0) AddKey(KEY_4002020);
    frame.SetLine(kAfterRailFlag);

    const KessaComponentSource source = ReadKessaComponentSource(*this);
    const std::string shelf = GetStringGlobal(ATTR_GRAPHIC_NAME, "", 0);
    const std::string insertName = GetStringGlobal(ATTR_GRAPHIC_NAME_1001, "", 0);
    CPO_QX* fitting = JtTools::GetFittingPointer(this);
    SetKessaFittingOrientation(this);
    util->AusrichtungswechselZubehoer(this);
    if (GeometryRecord{.box = KessaOwnBox(*this), .graphicName = insertName}.Make(this, CHILD_BODY) == nullptr) return;

    std::string key;
    const std::string accessory = AccessoryArticle(this, insertName, key);
    const std::string model = util->GetModnrNeutral(this, "ZUBEHOER");
    std::string articleText = model + "." + accessory;
    const std::string programArticle = accessory.empty() ? KessaProgramTableArticle(*this, source, key) : "";
    if (!programArticle.empty()) articleText = util->GetKomplettArtikelNrByKeys(this, programArticle, "");
    CPO_QX* line = ArticlePositionRecord{.box = KessaOwnBox(*this),
                                         .article = articleText,
                                         .quantity = 1,
                                         .kind = kAccessoryOrderKind,
                                         .size = GetDim()}
                       .Make(this, CHILD_POS_100_0);
    if (line == nullptr) return;
    if (!programArticle.empty()) {
      CQXBasicTools::SetPropertyKeysViaAusfBit(line, programArticle, false, false);
      CQXBasicTools::SetPropertyKeysViaAusfBit(this, programArticle, false, false);
    }
    util->CheckFittingBlacklist(this, accessory);
    frame.SetLine(kAfterBlacklist);

    RemoveObsoleteRails(this, fitting);
    util->PruefeInsertUebertragbarkeiten(this, model, accessory);
    util->CheckSetOhneEinzelartikel(this, model + "." + accessory);
    ShorteningSurcharges(this, line, articleText, shelf);
    ChildRun(0);
  });
}
