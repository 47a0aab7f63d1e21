// Distance and filler strips: a wardrobe standing close beside another looks sideways with a ray from each side face
// and, when a neighbour stands at the right distance, adds the strip that closes the gap and orders it.
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CQXArtikelTools.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

// A neighbouring cabinet-system wardrobe gets a distance strip only when it stands this far away,
// compared within the medium epsilon.
constexpr double kDistanceStripGap = 32.0;
constexpr double kDistanceStripSearch = 100.0;
constexpr long kDistanceStripMainKey = 12543;
constexpr long kDistanceStripSurchargeMainKey = 12544;
constexpr long kLeftSubKey = 245;
constexpr long kRightSubKey = 246;
constexpr long kFillerStripMainKey = 456456;
constexpr KessaChildId kFillerStripPosition{345346, 2434};
constexpr char kFillerStripName[] = "Distanzleiste_Drehtuer_Schwebetuer";
constexpr char kFillerStripSearch[] = "DISTANZLEISTE";

// The first object a side ray meets, with the distance the intersection call leaves in its
// reference argument; the default means nothing was met.
struct SideHit {
  CPO_QX* object = nullptr;
  double distance = 0.0;
};

// The first master planning object a ray from the wardrobe meets within the search length.
SideHit ProbeSide(CPO_QX* wardrobe, const QxPoint& start, const QxPoint& direction, double searchLength) {
  CQxMc* mc = GetQxMc();
  // Without the host context there is no probe, so the side counts as free.
  if (mc == nullptr) return {};
  // The filter is reset before filter 10 is set, so filters left on the shared context by an
  // earlier query do not carry into this one.
  mc->TouchInfoFilterReset();
  mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0);
  QxPoint hitPoint;
  double distance = searchLength;
  CPO_QX* hit = mc->TouchInfoGetIntersectionLineWithPoly(wardrobe, start, direction, hitPoint, distance, 1, "");
  return {hit, distance};
}

// A cabinet-system wardrobe exactly one distance-strip gap away.
bool WantsDistanceStrip(const SideHit& side) {
  return side.object != nullptr && side.object->GetTypeId() == TYPEID_SCHRANK &&
         CQxMath3D::Equal(side.distance, kDistanceStripGap, CQxMath3D::EpsilonMed);
}

// Any neighbour but a DEMB TV panel or a MURVEN sliding-door wardrobe.
bool WantsFillerStrip(const SideHit& side) {
  return side.object != nullptr && side.object->GetTypeId() != TYPEID_BEIMOEBEL_DEMB_TVPANEEL &&
         side.object->GetTypeId() != TYPEID_MURVEN_SCHWEBER;
}

}  // namespace

void KessaUtil::SovelDistanzleistenSetzen(CPO_QX* wardrobe, std::string modelNumber) {
  const QxPoint dim = wardrobe->GetDim();
  // Each ray starts in the middle of a side face, at half depth and half height, and points
  // outward: the left one along -X, the right one along +X.
  const bool left = WantsDistanceStrip(
      ProbeSide(wardrobe, {0.0, dim.y / 2, dim.z / 2}, CQxMath3D::GetVectorInXm(), kDistanceStripSearch));
  const bool right = WantsDistanceStrip(
      ProbeSide(wardrobe, {dim.x, dim.y / 2, dim.z / 2}, CQxMath3D::GetVectorInX(), kDistanceStripSearch));

  // The strip article is chosen by the height of the highest planning object above the wardrobe,
  // which is passed as both range bounds.
  const double topHeight = JtTools::SearchHighestPo(wardrobe, 1, 0, 0, false)->GetDimZ();
  const std::string strip = modelNumber + "." + SurchargeRangeLookup(wardrobe, "Distanzleiste", topHeight, topHeight);
  // Each side has its own sub key, 245 left and 246 right, so both strips and their surcharges
  // exist as separate children.
  const auto order = [&](long subKey, const char* name) {
    const GeometryRecord part{.box = KessaBox{dim, {}, {}}, .graphicName = name};
    part.Make(wardrobe, {kDistanceStripMainKey, subKey});
    CQXBasicTools::ErzeugeAufpreis(wardrobe, strip, kDistanceStripSurchargeMainKey, subKey, 0.0, 1, true, "", false);
  };
  if (left) order(kLeftSubKey, "Distanzleiste_Links");
  if (right) order(kRightSubKey, "Distanzleiste_Rechts");
}

void KessaUtil::PassleistenLinksRechts(CPO_QX* wardrobe) {
  const double outerAllowance = InfoConstantD(wardrobe, "GA_AUSSENSEITE_DX");
  const double gap = InfoConstantD(wardrobe, "ABSTAND_DISTANZLEISTE_DREHER_SCHWEBER");
  // A zero gap in the product data means no filler strip is defined, so nothing is made.
  if (CQxMath3D::Equal(gap, 0.0, CQxMath3D::EpsilonMed)) return;

  const QxPoint dim = wardrobe->GetDim();
  // The ray reaches past the gap by the outer-side allowance plus 1 mm; with a gap of 20 and an
  // allowance of 3, it searches 24 mm.
  const double searchLength = gap + outerAllowance + 1.0;
  const QxPoint stripDim{gap, dim.y, dim.z};
  long count = 0;
  const auto strip = [&](long subKey, double x) {
    const GeometryRecord part{.box = KessaBox{stripDim, {x, 0.0, 0.0}, {}}, .graphicName = kFillerStripName};
    part.Make(wardrobe, {kFillerStripMainKey, subKey});
    ++count;
  };
  // The probes run at a fixed depth of 100 mm behind the front.
  if (WantsFillerStrip(ProbeSide(wardrobe, {0.0, 100.0, dim.z / 2}, CQxMath3D::GetVectorInXm(), searchLength))) {
    // The left strip spans x from -gap to 0 and the right one starts at dim.x, so each fills the
    // gap outside its side face.
    strip(345, -gap);
  }
  if (WantsFillerStrip(ProbeSide(wardrobe, {dim.x, 100.0, dim.z / 2}, CQxMath3D::GetVectorInX(), searchLength))) {
    strip(346, dim.x);
  }

  const std::string article = CQXArtikelTools::GetArtikelNrFromProgTable(
      wardrobe->GetStringGlobal(ATTR_MANUFACTURER, "", 0), wardrobe->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0), gap,
      dim.y, dim.z, TYPEID_JT_GLOBAL_KRANZ_PASSEPARTOUT, kFillerStripSearch, "", "", "", "", -1, "", nullptr, "", "",
      "", "", "");
  // One position orders every strip, with count as its quantity; with no strip or no article
  // number, no position is made.
  if (article.empty() || count == 0) return;

  // The position child is requested first so that its search id is set before the complete article
  // number is derived from it.
  CPO_QX* position = RequestKessaChild(wardrobe, kFillerStripPosition, CLASS_ARTICLE_POSITION);
  if (position == nullptr) return;
  position->F_SS(FN_KESSA_ARTNR_SUCH_ID_S, kFillerStripSearch);
  const ArticlePositionRecord record{
      .box = KessaBox{stripDim, {}, {}},
      .article = GetKomplettArtikelNrByKeys(position, article, ""),
      .quantity = count,
      .kind = 0,
      .size = stripDim,
  };
  record.Make(wardrobe, kFillerStripPosition);
  // Property keys come from the finish bits of the article number and are set on the position.
  CQXBasicTools::SetPropertyKeysViaAusfBit(position, article, false, false);
}
