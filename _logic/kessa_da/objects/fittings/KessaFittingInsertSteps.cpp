/*
 * Provides the evaluation steps shared by fitting and TV shelf inserts, most of them reading the
 * topmost object above the insert. The steps cover depth shortening, the flip pick toggle, the
 * division article exchange, graphic suffixes, the body, the contact cuboid, alignment on a
 * division found by a downward ray, and the front-face contact polygon. The steps are independent
 * functions; the caller decides their order. Those that need the top object do nothing, or return
 * "", when it is missing.
 */
#include "objects/fittings/KessaFittingInsertSteps.h"

#include <cmath>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kExchangedDivision[] = "Z0222.0082";
constexpr char kFlipSuffix[] = "_ALT";
constexpr double kRaySearchDistance = 5000.0;
constexpr double kHalfPlaceShortening = 7.0;
// Length of the place prefix compared by InHalfOrIntermediatePlace.
constexpr std::size_t kDesignationPrefix = 11;

// Designations of the carcass places a shelf is not aligned in: half and intermediate inserts.
bool InHalfOrIntermediatePlace(const std::string& name) {
  return name == "_fi_halbein" || name == "_fi_zwische" || name == "Halb_Links_";
}

// Cuts the designation of the hit object's parent to eleven characters; a designation of eleven
// characters or fewer gives "". With the flag, "Halb_Links_0082" maps to "_fi_halbein". Without
// it, the name cuts to "Halb_Links_", which is also an excluded place.
std::string PlaceName(const CPO_QX* below, bool halfInsertName) {
  const CPO_QX* parent = below->GetParentLO();
  const std::string designation = parent != nullptr ? parent->GetStringGlobal(ATTR_STRING_14101, "", 0) : "";
  if (halfInsertName && designation == "Halb_Links_0082") return "_fi_halbein";
  return designation.size() > kDesignationPrefix ? designation.substr(0, kDesignationPrefix) : "";
}

}  // namespace

CPO_QX* KessaFittingTop(CPO_QX& insert) {
  return JtTools::SearchHighestPo(&insert, 1, 0, 0, false);
}

void ShortenKessaShelfDepth(CPO_QX& insert) {
  // The shortening is deleted first, so it stays absent when no shortening applies. For an offset
  // of -30 and a tolerance of 10, the result is 20.
  insert.FeatureDelFeature(FN_KESSA_BODEN_EINKUERZUNG_DY_D);
  const double tolerance = insert.F_GD(FN_KESSA_BODEN_TOLERANZ_DY_VOR_KUERZUNG_D, 0.0);
  const CPO_QX* top = KessaFittingTop(insert);
  if (tolerance <= 0.0 || top == nullptr) return;
  const double offset = std::fabs(top->GetDoubleGlobal(ATTR_DOUBLE_10566, 0.0, 0));
  if (offset > tolerance) insert.F_SD(FN_KESSA_BODEN_EINKUERZUNG_DY_D, offset - tolerance);
}

// The key and pick cuboid are laid on every pass. When the pick long is set, the suffix toggles
// once and the long is deleted so the next pass does not toggle it back.
void FlipKessaInsertByPick(CPO_QX& insert) {
  insert.AddKey(ATTR_LONG_4001156);
  CJtPolygonHelper::PPQuader11(&insert, 0, 0, 0, insert.GetDimX(), insert.GetDimY(), insert.GetDimZ(),
                               ATTR_LONG_4001156, 63, false, CJtPolygonHelper::kKindPick, 0);
  if (insert.GetLongLocal(ATTR_LONG_4001156, 0) == 0) return;
  if (!insert.F_GS(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S).empty()) {
    insert.FeatureDelFeature(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S);
  } else {
    insert.F_SS(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S, kFlipSuffix);
  }
  insert.DelLong(ATTR_LONG_4001156);
}

std::string KessaDivisionExchange(CPO_QX& insert, const std::string& article) {
  const std::string row = insert.F_GS(FN_KESSA_EINTEILUNG_WECHSEL_ARTNR_S);
  const CPO_QX* top = KessaFittingTop(insert);
  // The exchange applies only to this one article, with a non-empty table row and a top object.
  if (article != kExchangedDivision || row.empty() || top == nullptr) return "";
  return SurchargeRangeLookup(&insert, row, top->GetDimY(), top->GetDimZ());
}

std::string WithKessaGraphicSuffix(const CPO_QX& insert, std::string name) {
  const std::string suffix = insert.GetStringGlobal(ATTR_STRING_14118, "", 0);
  if (!suffix.empty()) name += "_" + suffix;
  return name;
}

CPO_QX* MakeKessaInsertBody(CPO_QX& insert, const std::string& graphicName) {
  return GeometryRecord{.box = KessaBox{insert.GetDim(), {}, {}}, .graphicName = graphicName}.Make(&insert, CHILD_BODY);
}

void LayKessaInsertContact(CPO_QX& insert, long key) {
  CJtPolygonHelper::MakeContactpolyQuader11(&insert, 0, 0, 0, insert.GetDimX(), insert.GetDimY(), insert.GetDimZ(), key,
                                            1, false, false);
  GetQxMc()->TouchInfoSetFilter(key, 0);
}

void AlignKessaShelfOnDivision(CPO_QX& insert, const std::string& article, const KessaShelfAlignment& rule) {
  CQxMc* mc = GetQxMc();
  CSearchLODistanceList& list = mc->GetSearchLODistanceList();
  list.Reset();
  QxPoint hit;
  // The ray from the middle of the floor downward searches at most this far.
  double distance = kRaySearchDistance;
  mc->TouchInfoGetIntersectionLineWithPoly(&insert, {insert.GetDimX() / 2, insert.GetDimY() / 2, 0}, {0, 0, -1}, hit,
                                           distance, 1, "");
  // After sorting, the nearest hit is at index 0.
  list.SortByNearest();
  CPO_QX* below = list.GetLOAt(0);
  CPO_QX* parent = insert.GetParentLO();
  if (below != nullptr && parent != nullptr && below->F_GL(FN_KESSA_IST_SCHRANKEINTEILUNG_L) != 0 &&
      !InHalfOrIntermediatePlace(PlaceName(below, rule.halfInsertName)) &&
      (rule.neverAligned.empty() || article != rule.neverAligned)) {
    const double divisionHeight = rule.divisionHeight ? below->F_GD(FN_KESSA_FITTING_LOESCHHOEHE_EINTEILUNG_D) : 0.0;
    // The parent's z becomes the division's own height when the rule allows it and that height is
    // positive; otherwise it becomes the hit object's height.
    parent->SetPosZ(divisionHeight > 0.0 ? divisionHeight : below->GetDimZ());
  }
  // The half-place shortening is deleted first and written only for the two left half places.
  insert.FeatureDelFeature(FN_KESSA_EINTEILUNG_EINKUERZUNG_BODEN_D);
  const std::string place = parent != nullptr ? parent->GetStringGlobal(ATTR_STRING_14101, "", 0) : "";
  if (place == "Halb_Links_0082" || place == "Halb_Links_0079") {
    insert.F_SD(FN_KESSA_EINTEILUNG_EINKUERZUNG_BODEN_D, kHalfPlaceShortening);
  }
}

void MakeKessaFaceContact(CPO_QX& insert) {
  if (insert.F_GL(FN_KESSA_IST_KB_SOV4_L) == 0) return;
  const CPO_QX* owner = insert.GetPOFromLO();
  if (owner == nullptr) return;
  // The owner's front corners are lowered by the insert's world floor height, so the polygon is
  // measured from the insert's floor.
  const double floor = insert.GetP1w().z;
  QxPoint face[] = {owner->GetP1(), owner->GetP2(), owner->GetP6(), owner->GetP5()};
  for (QxPoint& corner : face) corner.z -= floor;
  CJtPolygonHelper::MakeContactPoly(&insert, 4, KEY_4002401, &face[0], &face[1], &face[2], &face[3], nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr);
}
