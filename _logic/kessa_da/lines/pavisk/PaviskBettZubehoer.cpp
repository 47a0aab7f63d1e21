/*
 * Runs the PAVISK bed's extras as four steps in a fixed order: drawer pick cuboid, chosen extra,
 * over-length article and over-length surcharge. Each step reads the bed's own attributes and
 * tables and skips itself on an empty lookup or a missing child, so no step uses another's result.
 */
#include "lines/pavisk/PaviskBettZubehoer.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskParts.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The bed-extras table: the value of the bed's article under an extra code ("BETTSCHUBKASTEN" or the chosen code).
std::string BedExtra(const CPO_QX* bed, const std::string& code) {
  // Keyed by the bed's local article number and the code; an empty result means the table has no
  // extra for them.
  return GetQxInfoCenter()->CtpTableGetInfoValue(bed, CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S, std::string(),
                                                 bed->GetStringLocal(ATTR_ARTICLE_NO, ""), code, true);
}

KessaBox BedBox(const CPO_QX* bed) {
  return KessaBox{bed->GetDim(), {}, {}};
}

void OfferDrawer(CPO_QX* bed) {
  // The pick cuboid goes under the bed's type id as key, and only when the table names a drawer
  // article.
  if (!BedExtra(bed, "BETTSCHUBKASTEN").empty()) PaviskPickCuboid(bed, TYPEID_PAVISK_BETT);
}

// A chosen code orders its extra even when the table has no article for it: the position then reads model + ".".
void OrderBedExtra(CPO_QX* bed, const std::string& model) {
  const std::string code = bed->GetStringLocal(ATTR_STRING_4001192, "");
  const std::string extraArticle = BedExtra(bed, code);
  // An empty chosen code orders nothing, neither the part nor the position.
  if (code.empty()) return;
  // Example: article "A1" with code "X" draws graphic "A1_X" as the extra's part.
  GeometryRecord{.box = BedBox(bed), .graphicName = bed->GetStringLocal(ATTR_ARTICLE_NO, "") + "_" + code}.Make(
      bed, CHILD_PART_11_0);
  CPO_QX* position =
      ArticlePositionRecord{
          .box = BedBox(bed), .article = model + "." + extraArticle, .quantity = 1, .kind = 0L, .size = bed->GetDim()}
          .Make(bed, CHILD_POSITION_11_1);
  // The finish keys come from the extra's article and go only on a position the host gave.
  if (position != nullptr) CQXBasicTools::SetPropertyKeysViaAusfBit(position, extraArticle, false, false);
}

// The manufacturer's over-length text for the bed's depth and height goes onto the position, when there is one.
void AddOverLengthText(CPO_QX* bed, CPO_QX* position) {
  // Both over-length children get their text from this two-range lookup, by depth and then height;
  // an empty manufacturer text adds nothing.
  const std::string name = GetQxInfoCenter()->ZweiBereicheTableGetInfoValue(bed, "-aufpreise", "INFO_UEBERLAENGE",
                                                                            bed->GetDimY(), bed->GetDimZ());
  const std::string text = ManufacturerText(bed, name);
  if (!text.empty()) JtTools::ErpPellikPutAdditonalArticleText(position, text, nullptr);
}

void OrderOverLengthArticle(CPO_QX* bed) {
  // The over-length article is ordered only while type code 1 is set and the constant names an
  // article.
  if (bed->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0).empty()) return;
  const std::string article = InfoConstantS(bed, "ARTNR_UEBERLAENGE_BETT");
  if (article.empty()) return;
  CPO_QX* position =
      ArticlePositionRecord{
          .box = BedBox(bed), .article = article, .quantity = 1, .kind = 0L, .size = QxPoint{0.0, 0.0, 0.0}}
          .Make(bed, CHILD_POS_10452);
  if (position != nullptr) AddOverLengthText(bed, position);
}

void OrderOverLengthSurcharge(CPO_QX* bed) {
  const std::string surcharge = GetQxInfoCenter()->ZweiBereicheTableGetInfoValue(
      bed, "-aufpreise", "AUFPREIS_UEBERLAENGE", bed->GetDimY(), bed->GetDimZ());
  if (surcharge.empty()) return;
  // A null surcharge position ends the step before the kind and the text are set.
  CPO_QX* position = CQXBasicTools::ErzeugeAufpreis(bed, surcharge, CHILD_SURCHARGE_46554.main,
                                                    CHILD_SURCHARGE_46554.sub, 0.0, 1, true, "", false);
  if (position == nullptr) return;
  position->AddLongTemp(ATTR_POS_KIND, 0);
  AddOverLengthText(bed, position);
}

}  // namespace

void OrderPaviskBedExtras(CPO_QX* bed, const std::string& model) {
  OfferDrawer(bed);
  OrderBedExtra(bed, model);
  OrderOverLengthArticle(bed);
  OrderOverLengthSurcharge(bed);
}
