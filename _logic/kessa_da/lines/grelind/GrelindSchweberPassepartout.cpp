/*
 * Builds the passe-partout frame of the GRELIND sliding-door wardrobe and orders it.
 * BuildGrelindSchweberPassepartout checks the choice, reads the surround, widens the caller's
 * extent and makes the body. It then looks up the surcharge article by the wardrobe's width and
 * height, and gets the model from PassepartoutModel.
 */
#include "lines/grelind/GrelindSchweberPassepartout.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaLinePass.h"

namespace {

constexpr char kNoPassepartout[] = "PP_0";
constexpr char kSlidingSuffix[] = "_Schweber";

bool PassepartoutChosen(const GrelindSchweberKontext& k) {
  // A key of 0 or less, the name "PP_0" or an empty name each count as no choice.
  return k.passepartoutKey > 0 && k.passepartout != kNoPassepartout && !k.passepartout.empty();
}

// The passe-partout's model number by the finishes, or the one the program redirects it to.
std::string PassepartoutModel(CPO_QX* wardrobe, const GrelindSchweberKontext& k) {
  std::string model = k.modelTag == "DUVA"
                          ? LineModelQuery(wardrobe, true, k.carcass.value, k.carcass.value)
                          : LineModelQuery(wardrobe, true, k.carcass.value, k.front.value, k.handle.value);
  const std::string redirected = InfoConstantS(wardrobe, "MODNR_UMLEITUNG_PASSEPARTOUT", model);
  if (!redirected.empty()) model = redirected;
  return model;
}

}  // namespace

bool BuildGrelindSchweberPassepartout(CPO_QX* wardrobe, const GrelindSchweberKontext& k, MurvenExtent& extent) {
  if (!PassepartoutChosen(k)) return true;
  const MurvenSurround frame = ReadMurvenSurround(wardrobe, k.passepartout);
  // The extent is widened before the body is made, so it stays widened even when making the body
  // fails.
  WidenMurvenExtent(extent, frame);
  if (MakeMurvenSurroundBody(wardrobe, frame, k.passepartout + kSlidingSuffix) == nullptr) return false;

  const std::string surcharge =
      SurchargeRangeLookup(wardrobe, k.passepartout + kSlidingSuffix, wardrobe->GetDimX(), wardrobe->GetDimZ());
  const std::string model = PassepartoutModel(wardrobe, k);
  // The position needs both parts; an empty model with a surcharge found orders nothing and adds
  // no red box.
  if (!model.empty() && !surcharge.empty()) OrderMurvenSurround(wardrobe, frame, model + "." + surcharge);
  if (surcharge.empty()) RedBoxCode{"passepartoutnichterhaeltlich"}.AddTo(wardrobe);
  return true;
}
