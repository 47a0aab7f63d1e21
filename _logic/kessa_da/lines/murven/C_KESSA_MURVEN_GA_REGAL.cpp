/*
 * Evaluates a MURVEN base-and-attachment shelf unit and places it on a drop. Run runs the shelf
 * master evaluation and the neighbour table first. It then reads neighbours, finishes,
 * construction type and search tags, publishes the free sides, makes the body and crown line, and
 * builds the row model and the complete article number. The crown flush states, found late in Run,
 * feed the flush features, the crown suffix and OrderCrown, which orders the crown surcharge and
 * raises its red boxes. SetAlignByDrop tries a wall placement first, and only a master placement
 * gets the shifts.
 */
#include "lines/murven/C_KESSA_MURVEN_GA_REGAL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaArtikelfindung.h"
#include "frame/steps/KessaGaEvaluation.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/murven/MurvenGaSteps.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

// Sites handed to the error frames of Run and SetAlignByDrop; each names the method the frame
// reports.
constexpr KessaFrameSite kRunFrame{.startLine = 25, .handlerLine = 285, .method = "C_KESSA_MURVEN_GA_REGAL::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 301, .handlerLine = 362, .method = "C_KESSA_MURVEN_GA_REGAL::SetAlignByDrop"};
constexpr long kRoofNotAllowedBits = 4;
constexpr long kNeighbourCheck = 192;
constexpr double kNeighbourCheckDistance = 50.0;
// Crown suffix written only when the crown is flush on the right and a right neighbour exists;
// otherwise the suffix is empty.
constexpr char kFlushShelfSuffix[] = "_ANSCHLUSS_BUENDIG_RECHTS";
// Free sides: the right side alone is free.
constexpr long kRightSideFree = 2;
// Drop corrections by the construction types, and beside a MURVEN shelf under a side slope.
constexpr double kDropShift = 16.0;
// Used only when the drop hits another MURVEN shelf and slope value is 1; the low-side value picks
// its sign.
constexpr double kSlopeShift = 16.4;

// A missing table and a table with no rows both count as no neighbour on that side.
bool HasNeighbours(CPO_QX* shelf, const char* table) {
  const CQxStringTable* rows = shelf->GetTableContainer().GetTablePointer(table);
  return rows != nullptr && rows->GetRowCount() > 0;
}

// The host's row article search for the shelf; its answer is not needed.
void FindRowArticle(CPO_QX* shelf, const std::string& role, const std::string& hinge, long alignMode) {
  KessaGaArtikelsuche(*shelf, 0, role, hinge, alignMode);
}

// model heads the complete article number and fills the row model feature; base is filled only for
// the TYP_USED tag.
struct RowModel {
  std::string model;
  std::string base;
};

// KOVARELIN queries the carcass twice with picture and handle and leaves base empty; TYP_USED
// queries "KORPUS" with the door carcass and reuses the result as base; any other tag gives both
// empty, so Run then needs a marker.
RowModel FindRowModel(CPO_QX* shelf, const std::string& modelTag, const std::string& carcass,
                      const std::string& doorCarcass, const std::string& picture, const std::string& handle) {
  if (modelTag == "KOVARELIN") return {LineModelQuery(shelf, false, carcass, carcass, picture, handle), ""};
  if (modelTag == "TYP_USED") {
    const std::string model = LineModelQuery(shelf, false, "KORPUS", doorCarcass);
    return {model, model};
  }
  return {};
}

// Where the shelf stands between cabinets: which sides have neighbours and whether its crown is flush at each front.
struct Sides {
  bool hasLeft = false;
  bool hasRight = false;
  bool leftFlush = false;
  bool rightFlush = false;
};

// The crown surcharge article of the crown type: the row for the article wins over the row for the construction type.
std::string CrownArticle(CPO_QX* shelf, const std::string& crownType, const std::string& construction) {
  // Both lookups use the x and y dimensions; e.g. crown type "kranz_bel" with construction "RT_N"
  // falls back to key "kranz_bel_RT_N" when the article key finds nothing.
  const double dx = shelf->GetDimX();
  const double dy = shelf->GetDimY();
  const std::string byArticle =
      SurchargeRangeLookup(shelf, crownType + "_" + shelf->GetStringGlobal(ATTR_ARTICLE_NO, "", 0), dx, dy);
  return byArticle.empty() ? SurchargeRangeLookup(shelf, crownType + "_" + construction, dx, dy) : byArticle;
}

// The crown surcharge of a shelf with a row model number, where the crown counts, and its red boxes.
void OrderCrown(CPO_QX* shelf, const std::string& article, const std::string& crownType, const std::string& carcass,
                const std::string& rowModel, const Sides& sides) {
  // An empty article orders nothing and raises no red box.
  if (article.empty()) return;
  bool crownCounts = true;
  // Where the info constant is 1 for this crown type and the left side is not flush, the right
  // flush state alone decides; otherwise the crown counts.
  if (InfoConstantL(shelf, "REGAL_KRANZ_NICHT_AUSWERTEN", crownType) == 1 && !sides.leftFlush) {
    crownCounts = sides.rightFlush;
  }
  const std::string crownModel = LineModelQuery(shelf, false, crownType, carcass);
  if (rowModel.empty() || !crownCounts) return;
  OrderMurvenCrown(shelf, crownModel, article);
  const double minimumWidth = InfoConstantD(shelf, "KRANZ_KUERZUNG_MIN_DX", article);
  // A minimum of 0 means no minimum; e.g. a minimum of 600 on a shelf 500 wide raises the
  // shortening red box.
  if (!CQxMath3D::Equal(minimumWidth, 0.0, CQxMath3D::EpsilonMed) && minimumWidth > shelf->GetDimX()) {
    RedBoxCode{"kranzKuerzungUngueltig"}.AddTo(shelf);
  }
  // kranz_bel needs neighbours on both sides, both flush; any one missing raises its red box.
  if (crownType == "kranz_bel" && !(sides.hasLeft && sides.hasRight && sides.leftFlush && sides.rightFlush)) {
    RedBoxCode{"RegalKranzBel"}.AddTo(shelf);
  }
}

}  // namespace

C_KESSA_MURVEN_GA_REGAL::C_KESSA_MURVEN_GA_REGAL() {
  m_lTypeId = TYPEID_MURVEN_GA_REGAL;
  SetTypeText("C_KESSA_MURVEN_GA_REGAL");
  // Defaults written with overwrite: roof bitcode, two zero doubles, the element key and the
  // neighbour check mode and distance.
  F_SL(FN_QX_ROOF_COMPLETE_SLANTED_NOT_ALLOWED_BITCODE_L, kRoofNotAllowedBits);
  AddDouble(ATTR_DOUBLE_10700, 0.0, true);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
  AddKey(KEY_GA_ELEMENT);
  AddLong(ATTR_NEIGHBOUR_CHECK, kNeighbourCheck, true);
  AddDouble(ATTR_NEIGHBOUR_CHECK_VALUE, kNeighbourCheckDistance, true);
}

void C_KESSA_MURVEN_GA_REGAL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO_REGAL::Run();
    GaWriteNeighbourTable(*this);
    // Neighbour sides are read right after the neighbour table is written; the flush states stay
    // false until after the plinth shortening.
    Sides sides{.hasLeft = HasNeighbours(this, kVolumeNeighboursLeft),
                .hasRight = HasNeighbours(this, kVolumeNeighboursRight)};
    KessaUtil* util = GetKessaUtil();
    util->SetPoDetailsFromCompleteArticleNumber(this);

    const std::string carcass = ActiveFinishLookup(this, "SCHRANK_KORPUS").value;
    const std::string doorCarcass = ActiveFinishLookup(this, "DREHTUER_KORPUS").value;
    const std::string picture = ActiveFinishLookup(this, "SCHRANK_FRONTBILD").value;
    const std::string handle = ActiveFinishLookup(this, "SCHRANK_GRIFF").value;
    const ActiveFinish crownType = ActiveFinishLookup(this, "SCHRANK_KRANZTYP");
    const std::string construction = F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    const std::string role = GetStringGlobal(ATTR_GA_ROLE, "", 0);
    const std::string hinge = GetStringGlobal(ATTR_HINGE_SIDE, "", 0);
    const long alignMode = GetLongLocal(ATTR_ALIGN_MODE, 0);
    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    SetMurvenKranzAbdeckkappe(this, handle);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
    AddString(ATTR_CONSTRUCTION_TYPE, construction, true);

    // The right-return feature is cleared each run and set again only when the right side alone is
    // free and the left crown runs flush.
    const long freeSides = util->RegalCheckForAnbauLinksRechts(this);
    F_SL(FN_KESSA_REGAL_FREIE_SEITEN_L, freeSides);
    FeatureDelFeature(FN_KESSA_RETOURE_RECHTS_NICHT_AUSWERTEN_L);
    if (freeSides == kRightSideFree && util->CheckIfRegalKranzLinksFrontBuendig(this)) {
      F_SL(FN_KESSA_RETOURE_RECHTS_NICHT_AUSWERTEN_L, 1);
    }
    FindRowArticle(this, role, hinge, alignMode);
    const KessaBox box{GetDim(), {}, {}};
    // An empty construction type makes no body; a named one the host gives no child for ends Run.
    if (!construction.empty() &&
        GeometryRecord{.box = box, .graphicName = construction}.Make(this, CHILD_PART_13_123) == nullptr) {
      return;
    }
    GetGenLines().Reset();
    PlaceMurvenCrownLine(this, crownType.key);

    const RowModel row = FindRowModel(this, modelTag, carcass, doorCarcass, picture, handle);
    const std::string article = MurvenGaArticleNumber(this, articleTag);
    // With no row model a marker "9" goes in front; if the host gives none Run ends, else the
    // number starts with a dot, e.g. ".4711".
    if (row.model.empty() && GaMarkInFront(this, CHILD_MARKER_1272_125, "9") == nullptr) return;
    AddString(ATTR_COMPLETE_ARTICLE_NO, row.model + "." + article, true);
    util->SetSockelkuerzung(this);

    const std::string crownArticle = CrownArticle(this, crownType.value, construction);
    // Flush states are found here and published as 0/1 features with the crown suffix before the
    // crown is ordered.
    sides.leftFlush = util->CheckIfRegalKranzLinksFrontBuendig(this);
    sides.rightFlush = util->CheckIfRegalKranzRechtsFrontBuendig(this);
    F_SL(FN_KESSA_REGAL_FRONT_BUENDIG_LINKS, sides.leftFlush ? 1 : 0);
    F_SL(FN_KESSA_REGAL_FRONT_BUENDIG_RECHTS, sides.rightFlush ? 1 : 0);
    F_SS(FN_KESSA_KRANZ_SUFFIX_S, sides.rightFlush && sides.hasRight ? kFlushShelfSuffix : "");
    OrderCrown(this, crownArticle, crownType.value, carcass, row.model, sides);
    util->SetMurvenKuerzungsaufpreise(this);
    F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, row.model);
    F_SS(FN_KESSA_SCHRANKREIHE_BASIS_MODNR_S, row.base);
    SetMurvenKranzAusblenden(this);
    ChildRun(0);
  });
}

bool C_KESSA_MURVEN_GA_REGAL::SetAlignByDrop(long mode, double matrix[4][4]) {
  // Stays false when the frame catches an error or the master placement fails.
  bool placed = false;
  KessaErrorFrame frame(kDropFrame);
  frame.Guard([&] {
    CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(this);
    const std::string own = F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    const std::string other = hit != nullptr ? hit->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) : "";
    // Taken from the hit before placement: RT_N and QAGE_DT meeting in either order shift the
    // shelf 16 front/back after a master placement.
    const bool frontShift =
        hit != nullptr && ((other == "RT_N" && own == "QAGE_DT") || (other == "QAGE_DT" && own == "RT_N"));
    // A wall placement is kept as placed, with none of the corrections below.
    if (CJtAlignAndDrop::SetAlignByDropAtWallStandardPO(this, mode, matrix)) {
      placed = true;
      return;
    }
    if (!CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix)) return;
    if (frontShift) MovePOFrontBack(kDropShift);

    const long slope = GetLongGlobal(ATTR_ROOF_31000, -1, 0);
    const long lowSide = GetLongGlobal(ATTR_ROOF_31001, -1, 0);
    const long side = KessaDropSide();
    // Low side 2 moves 16.4 left and marks it, 8 moves 16.4 right and marks it; any other low side
    // moves nothing.
    if (slope == 1 && hit != nullptr && hit->GetTypeId() == TYPEID_MURVEN_GA_REGAL) {
      if (lowSide == 2) {
        MovePOLeftRight(-kSlopeShift);
        AddLong(ATTR_SHIFTED_LEFT_MARK, 0, true);
      } else if (lowSide == 8) {
        MovePOLeftRight(kSlopeShift);
        AddLong(ATTR_SHIFTED_RIGHT_MARK, 0, true);
      }
    }
    const bool left = side == CJtAlignAndDrop::kDropLeft;
    const bool right = side == CJtAlignAndDrop::kDropRight;
    // QAGE_L dropped left or QAGE_R dropped right shifts 16 front/back; QAGE_L dropped right
    // shifts 16 right, QAGE_R dropped left 16 left; these add to earlier shifts.
    if (other == "QAGE_L" && left) MovePOFrontBack(kDropShift);
    if (other == "QAGE_L" && right) MovePOLeftRight(kDropShift);
    if (other == "QAGE_R" && right) MovePOFrontBack(kDropShift);
    if (other == "QAGE_R" && left) MovePOLeftRight(-kDropShift);
    placed = true;
  });
  return placed;
}
