#include "lines/blont/BlontSchrankPassepartout.h"

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaSurchargePosition.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// A side part stands where no neighbour is nearer than this to the cabinet's side.
constexpr double kSideRange = 30.0;
// The rays start this far inside the cabinet, so that a neighbour touching its side is hit.
constexpr double kRayInset = 0.1;
// The surcharge helper books the surround as a thin board over the front.
constexpr double kHelperDepth = 0.1;

// The surround's height above the cabinet, its overhang at each side and its offset to the front.
struct SurroundSize {
  double height = 0.0;
  double overhang = 0.0;
  double offset = 0.0;
};

SurroundSize ReadSurroundSize(const CPO_QX* cabinet, const std::string& finish) {
  const CQxInfoCenter* info = GetQxInfoCenter();
  return {info->CtpTableGetInfoValue(cabinet, CTP_KESSA_KRANZPP_HOEHE_DZ_D, 0.0, finish, "", true),
          info->CtpTableGetInfoValue(cabinet, CTP_KESSA_KRANZPP_UEBERSTAND_DX_D, 0.0, finish, "", true),
          info->CtpTableGetInfoValue(cabinet, CTP_KESSA_KRANZPP_VORZUG_DY_D, 0.0, finish, "", true)};
}

KessaBox OwnBox(const CPO_QX* cabinet) {
  return {cabinet->GetDim(), {}, {}};
}

// Whether a master planning object stands beside the cabinet within the side range, along the direction (-1 left,
// +1 right) from half its depth and height.
bool NeighbourBeside(CPO_QX* cabinet, double direction) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return false;
  mc->TouchInfoFilterReset();
  mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0);
  const double x = direction < 0 ? kRayInset : cabinet->GetDimX() - kRayInset;
  const QxPoint start{x, cabinet->GetDimY() / 2, cabinet->GetDimZ() / 2};
  QxPoint hit;
  double range = kSideRange;
  return mc->TouchInfoGetIntersectionLineWithPoly(cabinet, start, {direction, 0, 0}, hit, range, 1, "") != nullptr;
}

void BuildLeftSidePart(CPO_QX* cabinet, const BlontSchrankKontext& k, const std::string& finish) {
  GeometryRecord{.box = OwnBox(cabinet), .graphicName = finish + "_OPTIONAL_LINKS"}.Make(
      cabinet, CHILD_PASSEPARTOUT_OPTIONAL_LEFT);
  const std::string side = SurchargeRangeLookup(cabinet, finish + "_SEITE", cabinet->GetDimX(), cabinet->GetDimZ());
  const KessaSurcharge surcharge{
      .model = k.model, .article = side, .id = SURCHARGE_KEYS_PASSEPARTOUT_SIDE, .quantity = 1, .secondFlag = false};
  CPO_QX* position = surcharge.Order(cabinet);
  const std::string category = InfoConstantS(cabinet, "KRANZ_AUSF_SUCHARTIKEL");
  if (position != nullptr && !category.empty()) position->AddString(ATTR_POSITION_CATEGORY, category, true);
}

void BuildOptionalSideParts(CPO_QX* cabinet, const BlontSchrankKontext& k, const std::string& finish) {
  if (InfoConstantL(cabinet, "KRANZPLATZIERUNG_PASSEPARTOUT_OPTIONAL", finish) != 1) return;
  if (!KessaFormType(*cabinet).empty()) return;
  if (!NeighbourBeside(cabinet, -1.0)) BuildLeftSidePart(cabinet, k, finish);
  if (!NeighbourBeside(cabinet, 1.0)) {
    GeometryRecord{.box = OwnBox(cabinet), .graphicName = finish + "_OPTIONAL_RECHTS"}.Make(
        cabinet, CHILD_PASSEPARTOUT_OPTIONAL_RIGHT);
  }
}

}  // namespace

bool BuildBlontSurround(CPO_QX* cabinet, BlontSchrankKontext& k) {
  std::string finish = k.surround.value;
  if (cabinet->F_GS(FN_KESSA_RENDER_ID_S, "", 0, false, false) == "TREV_KRANZ" && k.surround.key > 0) {
    cabinet->AddString(k.surround.key, "Kranz", true);
    finish = BlontFinishNow(cabinet, k.surround.key);
  }
  if (finish.empty() || finish == "PP_0" || finish == "KranzPP_0") return true;

  const SurroundSize size = ReadSurroundSize(cabinet, finish);
  cabinet->F_SD(FN_KESSA_PP_OFFSET_BEL_DY_D, -size.offset);
  cabinet->F_SD(FN_KESSA_PP_OFFSET_BEL_DZ_D, size.height);
  k.extentPos.x -= size.overhang;
  k.extentDim.x += size.overhang;
  k.extentDim.z += size.height;

  const QxPoint dim = cabinet->GetDim();
  const std::string surcharge = SurchargeRangeLookup(cabinet, finish, dim.x, dim.z);
  if (surcharge.empty()) return true;
  std::string suffix = InfoConstantS(cabinet, "PASSEPARTOUT_SUFFIX", cabinet->GetStringGlobal(ATTR_ARTICLE_NO, "", 0));
  if (!suffix.empty()) suffix = "_" + suffix;
  if (GeometryRecord{.box = OwnBox(cabinet), .graphicName = finish + suffix}.Make(cabinet, CHILD_BODY_2) == nullptr) {
    return false;
  }

  CPO_QX* helper =
      RequestKessaChild(cabinet, CHILD_PASSEPARTOUT_SURCHARGE, TYPEID_JT_HELPER_PASSEPARTOUT_AUFPREIS, k.manufacturer);
  if (helper != nullptr) {
    SetKessaBox(helper, {{dim.x + 2 * size.overhang, kHelperDepth, dim.z + size.height}, {}, {}});
    helper->AddString(ATTR_ARTICLE_NO, k.model + "." + surcharge, true);
  }
  BuildOptionalSideParts(cabinet, k, finish);
  return true;
}
