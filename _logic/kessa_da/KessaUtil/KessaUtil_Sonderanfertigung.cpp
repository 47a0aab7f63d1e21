// Custom-make surcharges of the cross-line cabinet types: carcass and front surcharges for a shortened width, depth or
// height and for roof bevels, the deviation features later evaluations read, the angled cut-out and the red boxes of
// bevels that cannot be built.
#include <initializer_list>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaSurchargePosition.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CSearchLOList.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Main key of the carcass surcharges; the sub keys 1 to 5 tell the width, depth and height
// shortening and the side and back bevel apart.
constexpr long kCarcassSurcharge = 7788;
// Main key of the front surcharges, ordered with sub keys 1528 (width), 1428 (height) and 1515
// (bevel).
constexpr long kFrontSurcharge = 140824;
constexpr char kGlassFrontFamily[] = "_Glasverbund";

// Returns the count that SearchKey reports for objects of the given key below the object.
long CountBelow(CPO_QX* object, long key) {
  CSearchLOList list;
  return list.SearchKey(object, key, 16);
}

// Defaults to -1 when the feature is absent, so DoorCount treats a missing count like 0 and counts
// the doors.
long StoredDoors(CPO_QX* object) {
  return object->F_GL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, -1, 0, false, false);
}

// The door count is kept once it is above 0 (it may come with the product data); until then the doors below the
// object are counted, trying each door kind in turn while the count stays 0, and each count is stored.
long DoorCount(CPO_QX* object, std::initializer_list<long> doorKinds) {
  // Example with three door kinds: the first finds 0, so 0 is stored and the second is tried; it
  // finds 2, so 2 is stored and the loop stops before the third. When every kind finds none, 0 is
  // returned.
  for (long kind : doorKinds) {
    if (StoredDoors(object) > 0) break;
    object->F_SL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, CountBelow(object, kind));
  }
  return StoredDoors(object);
}

// The custom-make type of an object that the article table does not name, from its type id.
std::string TypeKeyByClass(CPO_QX* object, const std::string& formType) {
  // For a rotating-door cabinet of form type "1" with two front controllers the key is
  // "DREHTUER_CFT1_2TRG", and without a form type it is "DREHTUER_2TRG"; no controllers give
  // "_0TRG".
  switch (object->GetTypeId()) {
    case TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA:
    case TYPEID_PO_GLOBAL_DREHTUERSCHRANK: {
      const long doors = DoorCount(object, {TYPEID_JT_DREHTUER_FRONT_CONTROLLER});
      std::string key = "DREHTUER";
      if (!formType.empty()) key += "_CFT" + formType;
      return key + "_" + std::to_string(doors) + "TRG";
    }
    case TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK:
    case TYPEID_BLONT_SCHWEBER:
    case TYPEID_GRELIND_SCHWEBER:
    case TYPEID_QOLB_SCHWEBER:
      // Sliding-door types only store their door count here for the front surcharges. Only the
      // global sliding-door cabinet gets a key; for the others the empty key makes the caller
      // stop.
      DoorCount(object, {TYPEID_JT_SCHWEBETUER_FRONT_CONTROLLER, TYPEID_FENNIK_SCHWEBERFRONT,
                         TYPEID_JT_PAVISK_SCHWEBETUERFRONT});
      return object->GetTypeId() == TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK ? "SCHWEBETUER" : "";
    case TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA:
      return "REGAL";
    default:
      return "";
  }
}

}  // namespace

// The article table's type key wins over the class fallback. Without a model number or a type key
// the object is left untouched. Otherwise the deviation features are cleared and then set again
// from the current dimensions and roof, so flags from an earlier size never survive.
void KessaUtil::SonderanfertigungenAufpreiseGlobal(CPO_QX* object) {
  const std::string manufacturer = object->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const std::string program = object->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const std::string division = object->F_GS(CTP_KESSA_PRODUKTSPARTE_ID_S, "", 0, false, false);
  const std::string article = object->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  std::string typeKey = GetQxInfoCenter()->ApTableGetInfoValue(
      manufacturer, program, article, "", FN_KESSA_SOANF_GLOBAL_TYP_S, std::string(), 5, 0, nullptr, "", -1);
  const std::string formType = object->F_GS(QX_CFT, "", 0, false, false);
  if (typeKey.empty()) typeKey = TypeKeyByClass(object, formType);

  const std::string model = GetModnrNeutral(object, "SONDERANFERTIGUNG");
  if (model.empty() || typeKey.empty()) return;

  object->F_SS(FN_KESSA_SOANF_GLOBAL_TYP_S, typeKey);
  for (const char* feature :
       {FN_KESSA_SOANF_GLOBAL_KUERZUNG_DX_L, FN_KESSA_SOANF_GLOBAL_KUERZUNG_DY_L, FN_KESSA_SOANF_GLOBAL_KUERZUNG_DZ_L,
        FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_SEITLICH_L, FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_HINTEN_L,
        FN_KESSA_SOANF_GLOBAL_FRONT_DX_L, FN_KESSA_SOANF_GLOBAL_FRONT_DZ_L,
        FN_KESSA_SOANF_GLOBAL_FRONT_ABSCHRAEGUNG_SEITLICH_L, FN_KESSA_SOANF_GLOBAL_OBERBODENSUFFIX_S}) {
    object->FeatureDelFeature(feature);
  }

  const double maxWidth = object->GetDoubleGlobal(ATTR_DIM_X_MAX, 0.0, 0);
  const double maxDepth = object->GetDoubleGlobal(ATTR_DIM_Y_MAX, 0.0, 0);
  const double maxHeight = object->GetDoubleGlobal(ATTR_DIM_Z_MAX, 0.0, 0);
  const std::string glass =
      object->F_GS(FN_KESSA_FRONT_AUSFFAM_S, "", 0, false, false) == kGlassFrontFamily ? "SPIEGEL_GLAS" : "";
  const bool plainCabinet = formType.empty();
  // Reads the stored door count anew at each use, 0 when absent; TypeKeyByClass only fills it when
  // the article table gave no type key.
  const auto doors = [object] { return object->F_GL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, 0, 0, false, false); };
  // The surcharge constant is looked up per product division; evenWithoutArticle is passed on
  // unchanged.
  const auto surcharge = [&](const std::string& constant, KessaChildId id, long quantity,
                             bool evenWithoutArticle = false) {
    KessaSurcharge{model, InfoConstantS(object, constant, division), id, quantity, true, evenWithoutArticle}.Order(
        object);
  };

  // Any width below or above the maximum counts as shortened. Corner form types "1" and "2" record
  // it as a depth shortening, and only plain cabinets with doors get the front width flag. The
  // front surcharge quantity is the door count.
  if (!CQxMath3D::Equal(object->GetDimX(), maxWidth, CQxMath3D::EpsilonMed)) {
    surcharge("KUERZUNG_DX_" + typeKey, {kCarcassSurcharge, 1}, 1);
    const bool cornerType = formType == "1" || formType == "2";
    object->F_SL(cornerType ? FN_KESSA_SOANF_GLOBAL_KUERZUNG_DY_L : FN_KESSA_SOANF_GLOBAL_KUERZUNG_DX_L, 1);
    if (doors() > 0 && plainCabinet) object->F_SL(FN_KESSA_SOANF_GLOBAL_FRONT_DX_L, 1);
    surcharge("KUERZUNG_DX_" + glass, {kFrontSurcharge, 1528}, doors());
  }
  if (!CQxMath3D::Equal(object->GetDimY(), maxDepth, CQxMath3D::EpsilonMed)) {
    surcharge("KUERZUNG_DY_" + typeKey, {kCarcassSurcharge, 2}, 1);
    object->F_SL(FN_KESSA_SOANF_GLOBAL_KUERZUNG_DY_L, 1);
  }
  if (!CQxMath3D::Equal(object->GetDimZ(), maxHeight, CQxMath3D::EpsilonMed)) {
    surcharge("KUERZUNG_DZ_" + typeKey, {kCarcassSurcharge, 3}, 1);
    object->F_SL(FN_KESSA_SOANF_GLOBAL_KUERZUNG_DZ_L, 1);
    if (doors() > 0) object->F_SL(FN_KESSA_SOANF_GLOBAL_FRONT_DZ_L, 1);
    surcharge("KUERZUNG_DZ_" + glass, {kFrontSurcharge, 1428}, doors());
  }

  // Roof types 1 and 2 are sloped; for them a low point of 2 or 8 is a side bevel and 4 a back
  // bevel.
  const long roofType = object->GetLongLocal(ATTR_ROOF_31000, 0);
  const long lowPoint = object->GetLongLocal(ATTR_ROOF_31001, 0);
  const bool sloped = roofType == 1 || roofType == 2;
  const bool sideBevel = sloped && (lowPoint == 2 || lowPoint == 8);
  if (sideBevel) {
    surcharge("ABSCHRAEGUNG_SEITLICH_" + typeKey, {kCarcassSurcharge, 4}, 1);
    object->F_SL(FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_SEITLICH_L, 1);
    if (doors() == 1 && plainCabinet) object->F_SL(FN_KESSA_SOANF_GLOBAL_FRONT_ABSCHRAEGUNG_SEITLICH_L, 1);
    surcharge("ABSCHRAEGUNG_" + glass, {kFrontSurcharge, 1515}, 1);
  }
  if (sloped && lowPoint == 4) {
    surcharge("ABSCHRAEGUNG_HINTEN_" + typeKey, {kCarcassSurcharge, 5}, 1);
    object->F_SL(FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_HINTEN_L, 1);
    // Too little height left at the back under the slope for the carcass.
    if (plainCabinet &&
        (roofType == 1 || object->GetDimZ() - object->GetDoubleGlobal(ATTR_ROOF_31002, 0.0, 0) < 130.0)) {
      // Roof type 1 always raises it. Otherwise, for example, a height of 500 with a roof value of
      // 400 leaves 100, which is below 130.
      object->RedBoxAddEntry("soanfruecksrestmass");
    }
  }

  // Reads back the flags set above, so the exchange applies only to a pure height shortening
  // without any bevel.
  if (object->F_GL(FN_KESSA_SOANF_GLOBAL_KUERZUNG_DZ_L, 0, 0, false, false) == 1 &&
      object->F_GL(FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_SEITLICH_L, 0, 0, false, false) == 0 &&
      object->F_GL(FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_HINTEN_L, 0, 0, false, false) == 0) {
    // A limit of 0 turns the exchange off. With a limit of 700, a height of 650 orders it and sets
    // the "_BODENTAUSCH" suffix.
    const double limit = InfoConstantD(object, "OBERBODENFARBE_AUSTAUSCH_GRENZWERT", division);
    if (!CQxMath3D::Equal(limit, 0.0, CQxMath3D::EpsilonMed) &&
        CQxMath3D::LesserOrEqual(object->GetDimZ(), limit, 0.001)) {
      // The exchange is ordered whenever the cabinet is that low, also without a surcharge article.
      surcharge("OBERBODENFARBE_AUSTAUSCH", {1709, 1447}, 1, true);
      object->F_SS(FN_KESSA_SOANF_GLOBAL_OBERBODENSUFFIX_S, "_BODENTAUSCH");
    }
  }

  // The angled cut-out is set only when the division has a cut-out constant for this type key.
  if (!InfoConstantS(object, "WINKELAUSSCHNITT_" + typeKey, division).empty()) SetAusklinkungsObj(object);

  // A side bevel cannot be built with two doors. Otherwise the first combination front is checked:
  // with a height of 2000 and a roof value of 300 the height left is 1700, so a front whose top
  // corner lies at 1750 raises the red box.
  if (sideBevel) {
    if (doors() == 2) {
      object->RedBoxAddEntry("doppeltuerAbschraegung");
    } else {
      const double belowSlope = object->GetDimZ() - object->GetDoubleLocal(ATTR_ROOF_31002, 0.0);
      CSearchLOList fronts;
      if (fronts.SearchKey(object, TYPEID_JT_GLOBAL_GA_KOMBIFRONT, 16) > 0 &&
          fronts.GetLO_(0)->GetP5w().z > belowSlope) {
        object->RedBoxAddEntry("kombifrontAbschraegung");
      }
    }
  }
}
