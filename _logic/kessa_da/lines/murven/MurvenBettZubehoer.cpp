/*
 * Builds the MURVEN bed's accessory children. It draws pick cuboids for the options the bed-extras
 * table offers, then makes geometry parts and order positions for the chosen bed extra, the night
 * table and the lighting. It also sets the plinth-side switch of a single bed and makes the
 * custom-make position. ApplyMurvenBettZubehoer runs its steps in a fixed order. OrderBedExtra may
 * overwrite run.model, and the night table position that follows builds its article number from
 * that model. Every part and position gets the bed's full size at the bed's origin.
 */
#include "lines/murven/MurvenBettZubehoer.h"

#include <optional>
#include <string>
#include <utility>

#include "frame/steps/KessaBeimoebelBett.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Passed with kDepthValueLine to atof_QX as the context of the depth conversion.
constexpr char kRunMethod[] = "C_KESSA_MURVEN_BETT::Run";
constexpr long kDepthValueLine = 82;
// Used only when the custom-make table gives no model number for row "SYSTEM".
constexpr char kDefaultCustomModel[] = "A0010";
constexpr char kCustomArticle[] = ".940P";
// Written into the plinth direction feature for a turned plinth; an empty feature stands for the
// unturned side.
constexpr char kPlinthTurned[] = "_R";

// The bed-extras table: a non-empty value says the bed of the row's article offers the option of the sub-row (for a
// chosen bed extra, the extra's article number).
std::string BedExtra(const CPO_QX* bed, const std::string& article, const std::string& option) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(bed, CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S, std::string(), article, option,
                                                 true);
}

// A pick cuboid over the whole bed under the key.
void BedCuboid(CPO_QX* bed, long key) {
  // Spans from the bed's origin to its X, Y and Z dimensions, on all faces.
  CJtPolygonHelper::PPQuader11(bed, 0, 0, 0, bed->GetDimX(), bed->GetDimY(), bed->GetDimZ(), key, POLY_ALL_FACES, false,
                               POLY_KIND_50010, 0);
}

KessaBox BedBox(const CPO_QX* bed) {
  // The bed's dimensions with the other two box members defaulted, so each child sits at the bed's
  // origin.
  return KessaBox{bed->GetDim(), {}, {}};
}

void MakeBedPart(CPO_QX* bed, KessaChildId id, const std::string& name) {
  GeometryRecord{.box = BedBox(bed), .graphicName = name}.Make(bed, id);
}

// An order position in the bed's box and size, with the kind only where the position has one.
CPO_QX* OrderBedPosition(CPO_QX* bed, KessaChildId id, const std::string& article, std::optional<long> kind) {
  return ArticlePositionRecord{
      .box = BedBox(bed), .article = article, .quantity = 1, .kind = kind, .size = bed->GetDim()}
      .Make(bed, id);
}

void OfferOptions(CPO_QX* bed, const MurvenBettRun& run) {
  // The numbered drawers and the lighting look up this global article number, while the general
  // drawer option looks up run.ownArticle.
  const std::string article = bed->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  if (!BedExtra(bed, run.ownArticle, "BETTSCHUBKASTEN").empty()) {
    JtTools::SetElementRelevantToPropTransfer(bed, TYPEID_MURVEN_BETT, TYPEID_MURVEN_BETT);
    BedCuboid(bed, TYPEID_MURVEN_BETT);
  }
  // Each numbered drawer the table offers gets its key and its own cuboid, plus a further cuboid
  // under TYPEID_MURVEN_BETT.
  for (const auto& [option, key] : {std::pair{"BETTSCHUBKASTEN_1", KEY_4001226}, {"BETTSCHUBKASTEN_2", KEY_4001227}}) {
    if (BedExtra(bed, article, option).empty()) continue;
    bed->AddKey(key);
    BedCuboid(bed, key);
    BedCuboid(bed, TYPEID_MURVEN_BETT);
  }
  // The lighting key added here is the attribute OrderLighting later reads as the chosen lighting.
  if (!BedExtra(bed, article, "BETTBELEUCHTUNG").empty()) {
    JtTools::SetElementRelevantToPropTransfer(bed, ATTR_BED_MODEL_1, ATTR_BED_MODEL_1);
    bed->AddKey(ATTR_BED_MODEL_1);
    BedCuboid(bed, ATTR_BED_MODEL_1);
  }
}

void OrderBedExtra(CPO_QX* bed, MurvenBettRun& run) {
  // The choice is the sub-row into the bed-extras table: choice X for own article A gives part
  // name "A_X", and the table value as the article.
  const std::string choice = bed->GetStringLocal(ATTR_STRING_4001192, "");
  std::string extraArticle = BedExtra(bed, run.ownArticle, choice);
  if (choice.empty()) return;
  MakeBedPart(bed, CHILD_PART_11_0, run.ownArticle + "_" + choice);
  const ActiveFinish& plinth = run.finishes.sockelFarbe;
  // Under article tag "KIMP" the table article is replaced by the line article query, using the
  // plinth finish's family.
  if (run.articleTag == "KIMP") {
    const std::string family =
        JtTools::GetAusfFamilie_VonProgproperties(run.manufacturer, run.program, plinth.key, plinth.value, true, 6);
    extraArticle = LineArticleQuery(bed, true, extraArticle, family);
  }
  // Under model tag "KIMP" the plinth finish sets the model, and the extra's own query with the
  // carcass finish overrides it on a hit; later steps see this run.model.
  if (run.modelTag == "KIMP") run.model = LineModelQuery(bed, true, plinth.value);
  const std::string extraModel = LineModelQuery(bed, true, choice, run.finishes.korpus.value);
  if (!extraModel.empty()) run.model = extraModel;
  // Model M and extra article 123 give "M.123" with kind 0; the category carries the bare extra
  // article.
  CPO_QX* position = OrderBedPosition(bed, CHILD_POSITION_11_1, run.model + "." + extraArticle, 0L);
  if (position != nullptr) position->AddString(ATTR_POSITION_CATEGORY, extraArticle, true);
}

void OrderNightTable(CPO_QX* bed, const MurvenBettRun& run) {
  if (!BedExtra(bed, bed->GetStringGlobal(ATTR_ARTICLE_NO, "", 0), "NACHTTISCH").empty()) {
    bed->AddKey(ATTR_NIGHT_TABLE);
    BedCuboid(bed, ATTR_NIGHT_TABLE);
  }
  // Reads the same attribute the offer keys; nothing is ordered while it is empty.
  const std::string nightTable = bed->GetStringGlobal(ATTR_NIGHT_TABLE, "", 0);
  if (nightTable.empty()) return;
  MakeBedPart(bed, CHILD_PART_123543_3453, nightTable);
  OrderBedPosition(bed, CHILD_POS_13451_234, run.model + "." + nightTable, std::nullopt);
}

void OrderLighting(CPO_QX* bed, const MurvenBettRun& run) {
  const std::string lighting = bed->GetStringGlobal(ATTR_BED_MODEL_1, "", 0);
  if (lighting.empty()) return;
  // The lighting model comes from row "BETTZUSATZ" with the carcass finish, independent of
  // run.model.
  const std::string lightingModel = LineModelQuery(bed, true, "BETTZUSATZ", run.finishes.korpus.value);
  MakeBedPart(bed, CHILD_PART_123543_3448, bed->GetStringGlobal(ATTR_ARTICLE_NO, "", 0) + "_" + lighting);
  OrderBedPosition(bed, CHILD_POS_13451_736, lightingModel + "." + lighting, std::nullopt);
}

// A single bed offers its plinth and turns it to the other side once per request (long 4001154); a double bed has no
// plinth side.
void SetPlinthSide(CPO_QX* bed, const MurvenBettRun& run) {
  // A double bed loses the feature and key, so no plinth side survives from an earlier single-bed
  // run.
  if (!IsEinzelbett(*bed, run.singleBedLimit)) {
    bed->FeatureDelFeature(FN_KESSA_BETTSOCKEL_RICHTUNG_S);
    bed->DelKey(KEY_4002018);
    return;
  }
  BedCuboid(bed, TYPEID_EIGENSCH_BETTSOCKEL);
  bed->AddKey(KEY_4002018);
  // Long 4001154 is a one-shot request: the side toggles between empty and "_R", and deleting the
  // long stops the next run from toggling again.
  if (bed->GetLongLocal(ATTR_LONG_4001154, 0) == 0) return;
  if (bed->F_GS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, "", 0, false, false).empty()) {
    bed->F_SS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, kPlinthTurned);
  } else {
    bed->FeatureDelFeature(FN_KESSA_BETTSOCKEL_RICHTUNG_S);
  }
  bed->DelLong(ATTR_LONG_4001154);
}

}  // namespace

void OrderMurvenBettSonderanfertigung(CPO_QX* bed, const MurvenBettRun& run) {
  std::string customModel = GetQxInfoCenter()->CtpTableGetInfoValue(bed, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S,
                                                                    std::string(), "SYSTEM", "", true);
  if (customModel.empty()) customModel = kDefaultCustomModel;
  // Without type code 1 there is no depth and no position.
  if (run.typeCode1.empty()) return;
  // Type code 1 "45" becomes "450", a depth of 450.
  const double depth = atof_QX(run.typeCode1 + "0", kDepthValueLine, kRunMethod);
  // Type code 2 replaces the whole article; otherwise the article is, for example, "A0010.940P".
  const std::string article = run.typeCode2.empty() ? customModel + kCustomArticle : run.typeCode2;
  // Only the depth is given as size; width and height stay 0.
  ArticlePositionRecord{
      .box = BedBox(bed), .article = article, .quantity = 1, .kind = 0L, .size = QxPoint{0.0, depth, 0.0}}
      .Make(bed, CHILD_POS_10452);
}

// OrderBedExtra must precede OrderNightTable, because it may replace run.model, which the night
// table's article number uses.
void ApplyMurvenBettZubehoer(CPO_QX* bed, MurvenBettRun& run) {
  OfferOptions(bed, run);
  OrderBedExtra(bed, run);
  OrderNightTable(bed, run);
  OrderLighting(bed, run);
  SetPlinthSide(bed, run);
}
