/*
 * Writes the add-on piece steps: the interior colour from the carcass finish, the lighting's extra
 * height and LED position, the shortening check against the topmost object, and the plinth with
 * its geometry and surcharge position. WriteGrelindLighting stores the extra height in a feature,
 * so a later run can remove the old extra before adding the new one.
 */
#include "lines/grelind/GrelindBeimoebelSteps.h"

#include <cmath>

#include "frame/steps/KessaBeimoebelSchritte.h"
#include "kessa_keys.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kLed[] = "led_1";
constexpr double kHeightTolerance = 0.001;
constexpr double kPlinthLift = 10.0;

// The height the lighting's extra height is added to.
double HeightWithoutLighting(const CPO_QX& piece, double previousExtra) {
  // With a maximum height set, the base is that maximum. Otherwise it is the current height less
  // the stored extra: a height of 2000 with a stored 50 gives 1950, and the new extra is then
  // added to that.
  if (piece.GetDoubleGlobal(ATTR_DIM_Z_MAX, 0.0) > 0.0) return piece.GetDimMax(2);
  return piece.GetDimZ() - previousExtra;
}

}  // namespace

void WriteGrelindInteriorColour(CPO_QX* piece, const std::string& carcass) {
  piece->FeatureDelFeature(FN_KESSA_INNENFARBE_S);
  if (carcass.empty()) return;
  const std::string colour = InfoConstantS(piece, "INNENFARBE", carcass);
  if (!colour.empty()) piece->F_SS(FN_KESSA_INNENFARBE_S, colour);
}

void WriteGrelindLighting(CPO_QX* piece, const std::string& lighting, const std::string& model) {
  if (InfoConstantL(piece, "BEIMOEBEL_OHNE_BELEUCHTUNGSOPTION") != 0) return;
  const double extra = GetQxInfoCenter()->CtpTableGetInfoValue(piece, CTP_KESSA_BEIMOEBEL_BELEUCHTUNG_ZUSATZ_DZ_D, 0.0,
                                                               lighting, "", true);
  // This is read before the write below, so the height base still sees the previous extra.
  const double previousExtra = piece->F_GD(FN_KESSA_BEIM_ZUSATZHOEHE_D, 0.0, 0, false, false);
  piece->F_SD(FN_KESSA_BEIM_ZUSATZHOEHE_D, extra);
  piece->SetDimZ(HeightWithoutLighting(*piece, previousExtra) + extra);
  piece->AddLong(ATTR_LONG_13270, 1, true);

  const std::string typeCode = piece->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
  // An "led_1" lighting books a position, with the article model + "." + type code, only when a
  // type code exists; the feature is "1" only in that case.
  const bool led = lighting == kLed && !typeCode.empty();
  if (led) {
    ArticlePositionRecord{.article = model + "." + typeCode, .quantity = 1, .kind = 1}.Make(piece, CHILD_POS_106);
  }
  piece->F_SS(FN_KESSA_BEIM_BELEUCHT_S, led ? "1" : "0");
}

void CheckGrelindShortening(CPO_QX* piece, const std::string& setOff) {
  const long forbidden = InfoConstantL(piece, "KUERZUNG_UNGUELTIG_DX", setOff);
  const CPO_QX* top = JtTools::SearchHighestPo(piece, 1, 0, 0, false);
  // Nothing is checked without a topmost object, or when the program allows shortening for this
  // set-off.
  if (top == nullptr || forbidden == 0) return;
  if (std::fabs(piece->GetDimZ() - top->GetDimMax(2)) > kHeightTolerance) RedBoxCode{"kuerzungfront"}.AddTo(piece);
}

double WriteGrelindPlinth(CPO_QX* piece, const std::string& model) {
  if (InfoConstantL(piece, "SOCKELUEBERTRAGUNG", piece->GetStringGlobal(ATTR_ARTICLE_NO, "", 0)) == 0) return 0.0;
  BeimoebelPickCuboid(piece, ATTR_LONG_4001205);
  piece->AddKey(ATTR_LONG_4001205);
  // The plinth key is added either way, but only the value 1 builds the plinth, books its
  // surcharge and returns the lift of 10.
  if (piece->GetLongLocal(ATTR_LONG_4001205, 0) != 1) return 0.0;

  const KessaBox box{piece->GetDim(), {}, {}};
  GeometryRecord{.box = box, .graphicName = "Schranksockel"}.Make(piece, CHILD_PART_13656_0);
  const std::string surcharge = SurchargeRangeLookup(piece, "SCHRANKSOCKEL", piece->GetDimX(), piece->GetDimY());
  if (!model.empty() && !surcharge.empty()) {
    ArticlePositionRecord{.article = model + "." + surcharge, .quantity = 1, .kind = 0}.Make(piece, CHILD_POS_14356);
  }
  return kPlinthLift;
}
