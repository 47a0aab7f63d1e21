/*
 * Books and draws the sliding-door wardrobe's spacing strips where the program switches strip
 * placement on. One ray per side looks for a neighbour within the gap plus 1. For each side that
 * gets a strip, a surcharge is ordered under model + "." + the height-based surcharge, and a strip
 * body is added. The model falls back to one queried from the body finish when the wardrobe's own
 * model has no price for that surcharge. A wardrobe with a form type casts its rays from its legs;
 * the right ray runs along -y and the strip turns -90.
 */
#include "lines/blont/BlontSchweberAusgleich.h"

#include <algorithm>
#include <string>
#include <vector>

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/blont/BlontSchrankKontext.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

// The trace line and method name only label the log entry written when a price is missing.
constexpr long kPriceTraceLine = 616;
constexpr char kRunMethod[] = "C_KESSA_BLONT_SCHWEBER::Run";
// The ray looks this far beyond the gap.
constexpr double kRayReach = 1.0;
constexpr double kCornerTurn = -90.0;

// One side's ray and whether a neighbour of the wardrobe's own kind still gets a strip.
struct SideRay {
  QxPoint start;
  QxPoint direction;
  // When this stays false, a neighbour of the wardrobe's own type gets no strip.
  bool cornerAlways = false;
};

bool CornerAlways(const CPO_QX* wardrobe) {
  return InfoConstantL(wardrobe, "PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN_ECKSCHRANK_IMMER") == 1;
}

bool StripBeside(CPO_QX* wardrobe, const SideRay& ray, double gap, const std::vector<long>& excluded) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return false;
  // The reset comes first, so filters from an earlier ray query do not carry over.
  mc->TouchInfoFilterReset();
  mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0);
  QxPoint hit;
  // A gap of 2 lets the ray reach 3.
  double range = gap + kRayReach;
  const CPO_QX* neighbour =
      mc->TouchInfoGetIntersectionLineWithPoly(wardrobe, ray.start, ray.direction, hit, range, 1, "");
  if (neighbour == nullptr) return false;
  // A neighbour of the same type counts only under the corner rule; excluded types never count.
  if (neighbour->GetTypeId() == wardrobe->GetTypeId() && !ray.cornerAlways) return false;
  return std::find(excluded.begin(), excluded.end(), neighbour->GetTypeId()) == excluded.end();
}

void OrderStrip(CPO_QX* wardrobe, const std::string& strip, KessaChildId id) {
  CQXBasicTools::ErzeugeAufpreis(wardrobe, strip, id.main, id.sub, 0.0, 1, true, "", false);
}

// The strip's model: the wardrobe's, or the body finish's where the strip has no plausible price under it.
std::string StripModel(CPO_QX* wardrobe, const BlontSchweberKontext& k, const std::string& surcharge) {
  // If the wardrobe's model prices the strip, it is kept.
  if (!LinePriceMissing(k.manufacturer, k.program, k.model + "." + surcharge)) return k.model;
  // The fallback model is queried from the current body finish, and the miss is logged.
  const std::string model = LineModelQuery(wardrobe, true, BlontFinishNow(wardrobe, k.keys.body));
  LogJTFStamp2(0, kPriceTraceLine, kRunMethod, "Preis nicht gefunden ");
  return model;
}

}  // namespace

void BuildBlontSpacingStrips(CPO_QX* wardrobe, const BlontSchweberKontext& k) {
  // Both strips depend on this program switch; with it off, nothing is ordered or drawn.
  if (InfoConstantL(wardrobe, "PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN") != 1) return;
  const double gap = InfoConstantD(wardrobe, "PLATZIERUNGSVERHALTEN_ABSTANDLEISTEN_DX");
  const QxPoint dim = wardrobe->GetDim();
  // Both range values are the wardrobe's height, so the surcharge is chosen by height alone.
  const std::string surcharge = SurchargeRangeLookup(wardrobe, "AUSGLEICHSLEISTE", dim.z, dim.z);
  const std::string strip = StripModel(wardrobe, k, surcharge) + "." + surcharge;
  const bool corner = !KessaFormType(*wardrobe).empty();
  const std::vector<long> excluded{TYPEID_BEIMOEBEL_MURVEN_SCHRANK};

  SideRay left{{0, dim.y / 2, dim.z / 2}, {-1, 0, 0}};
  // This is the left leg's depth for a form-type wardrobe; it stays unused otherwise.
  const double leftLeg = wardrobe->F_GD(QX_CFT_CL, 0.0, 0, false, false);
  if (corner) {
    // With a depth of 200 and a left leg of 60, the ray starts at y 170, in the middle of the leg.
    left.start.y = dim.y - leftLeg / 2;
    left.cornerAlways = CornerAlways(wardrobe);
  }
  if (StripBeside(wardrobe, left, gap, excluded)) {
    OrderStrip(wardrobe, strip, SURCHARGE_SPACING_STRIP_LEFT);
    // The left strip of a corner wardrobe stands at the leg's inner edge, y = depth minus leg.
    const QxPoint pos = corner ? QxPoint{0, dim.y - leftLeg, 0} : QxPoint{};
    GeometryRecord{.box = KessaBox{dim, pos, {}}, .graphicName = "AUSGLEICH_LINKS"}.Make(wardrobe,
                                                                                         CHILD_SPACING_STRIP_LEFT);
  }

  SideRay right{{dim.x, dim.y / 2, dim.z / 2}, {1, 0, 0}};
  const double rightLeg = wardrobe->F_GD(QX_CFT_CR, 0.0, 0, false, false);
  if (corner) {
    // With a width of 250 and a right leg of 60, the ray starts at x 220, y 0 and points toward
    // -y.
    right = {{dim.x - rightLeg / 2, 0, dim.z / 2}, {0, -1, 0}, CornerAlways(wardrobe)};
  }
  if (StripBeside(wardrobe, right, gap, excluded)) {
    OrderStrip(wardrobe, strip, SURCHARGE_SPACING_STRIP_RIGHT);
    // The door count is read under the article number and becomes the graphic suffix, so two doors
    // give "AUSGLEICH_RECHTS_2".
    const long doors =
        InfoConstantL(wardrobe, "SCHWEBETUERSCHRANK_ANZAHL_TUEREN", wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0));
    // A corner wardrobe's right leg runs along y: its strip turns and stands at the leg's end.
    const KessaBox box =
        corner ? KessaBox{dim, {dim.x - rightLeg, dim.x, 0}, {0, 0, kCornerTurn}} : KessaBox{dim, {}, {}};
    GeometryRecord{.box = box, .graphicName = "AUSGLEICH_RECHTS_" + Qx2String(doors)}.Make(wardrobe,
                                                                                           CHILD_SPACING_STRIP_RIGHT);
  }
}
