/*
 * Shared Run of both combination-bed end boards, told apart by KombibettEndteilKind. It gathers
 * the bed and finishes into EndteilReadings, derives the variant and its graphic name, and asks
 * for the surcharge value and the bed model number. It builds the body and raises a red box when
 * either answer is empty. After the gloss marker and the footboard check, it adds a set position
 * while the bed is sold as a set, copies the bed's finishes onto the headboard's position, and
 * runs the children.
 */
#include "objects/addon/KessaKombibettEndteil.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/bases/C_KESSA_JT.h"
#include "objects/addon/KessaKombibettTeil.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

// The marker box keeps the part's width and depth but takes this height in place of the part's
// own.
constexpr double kMarkerHeight = 1000.0;

// What an end board reads: its bed, the bed model finishes F500 and F516, its own finish and variant E, the family
// P of E, its graphic name and value row N.
struct EndteilReadings {
  CPO_QX* bed = nullptr;
  KessaFinish f500;
  KessaFinish f516;
  KessaFinish own;
  std::string variant;
  std::string family;
  std::string name;
};

bool IsLeatherHeadboard(const std::string& variant) {
  return variant == "KT_Leder_Gerade" || variant == "KT_Leder_Kaspita";
}

// Only the two gloss finishes set a leather finish; any other leaves the feature as it stands.
void SetLeatherFinish(C_KESSA_JT& headboard, const std::string& f516) {
  if (f516 == "glanzcacao") headboard.F_SS(FN_KESSA_LEDERAUSF_S, "Leder_cacao");
  if (f516 == "glanzcreme") headboard.F_SS(FN_KESSA_LEDERAUSF_S, "Leder_creme");
}

// A floating footboard needs floating sides.
void CheckFloatingFootboard(C_KESSA_JT& footboard, const EndteilReadings& r) {
  // Only the two floating footboard variants are checked.
  if (r.variant != "FT_Schwebend_Holz" && r.variant != "FT_Schwebend_Abs") return;
  const auto sides = KombibettPartVariant(&footboard, r.bed, TYPEID_KOMBIBETT_RAHMEN, ATTR_BED_4001160, AUSF_PROP_527);
  // A bed without a frame part gives no answer and raises nothing; any side variant but the
  // floating one raises red box "41".
  if (sides && *sides != "Bettseiten_Schwebend_47") RedBoxCode{"41"}.AddTo(&footboard);
}

// The depth field of the part's position: the headboard's height, or the footboard's depth for its own and the
// side's finish (for its own finish alone when the pair has none).
double PositionDepth(C_KESSA_JT& part, const KombibettEndteilKind& kind) {
  CQxInfoCenter* info = GetQxInfoCenter();
  if (kind.headboard) {
    const std::string name = ReadKessaFinish(&part, AUSF_PROP_525).text;
    return info->CtpTableGetInfoValue(&part, CTP_KESSA_KOPFTEILHOEHE_D, 0.0, name, "", true);
  }
  const auto finishOf = [&part](long property) {
    return part.GetStringGlobal(JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&part, property, false, false), "", 0);
  };
  const std::string own = finishOf(AUSF_PROP_526);
  const std::string side = finishOf(AUSF_PROP_527);
  const double single = info->CtpTableGetInfoValue(&part, CTP_KESSA_MASSKONSTANTE_D, 0.0, "FUSSTEIL_DZ", own, true);
  const double pair =
      info->CtpTableGetInfoValue(&part, CTP_KESSA_MASSKONSTANTE_D, 0.0, "FUSSTEIL_DZ", own + "_" + side, true);
  return CQxMath3D::Equal(pair, 0.0, CQxMath3D::EpsilonMed) ? single : pair;
}

// The headboard's position carries the bed's finishes under their keys (a finish without a key of its own is left
// out).
void CopyFinishes(CPO_QX* position, const EndteilReadings& r) {
  // The own finish's key carries the variant, which may be the bed's variant rather than the
  // part's own finish text.
  const KessaFinish finishes[] = {r.f500, r.f516, {r.own.key, r.variant}};
  for (const KessaFinish& f : finishes) {
    if (f.key <= 0) continue;
    position->AddKey(f.key);
    position->AddString(f.key, f.text, true);
  }
}

}  // namespace

void RunKombibettEndteil(C_KESSA_JT& part, const KombibettEndteilKind& kind) {
  part.C_KESSA_JT::Run();
  const std::string program = part.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const std::string manufacturer = part.GetStringLocal(ATTR_MANUFACTURER, "");
  EndteilReadings r;
  r.bed = KombibettOf(&part);
  r.f500 = ReadKessaFinish(&part, AUSF_PROP_500);
  r.f516 = ReadKessaFinish(&part, AUSF_PROP_516);
  r.own = AddKessaFinish(&part, kind.property);
  r.variant = r.own.text;
  // The bed's variant attribute, when non-empty, overrides the part's own finish text.
  if (std::string bedVariant = part.GetStringGlobal(kind.variantAttribute, "", 0); !bedVariant.empty()) {
    r.variant = bedVariant;
  }
  const QxPoint& d = part.GetDim();
  CJtPolygonHelper::PPQuader12(&part, 0, 0, 0, d.x, d.y, d.z, 1, true);
  // A footboard of variant "FT_Schwebend_Holz" on a bed with side family F is named
  // "FT_Schwebend_Holz_F"; a headboard uses the bare variant.
  r.name = kind.headboard ? r.variant : r.variant + "_" + r.bed->GetStringGlobal(ATTR_BED_SIDE_FAMILY, "", 0);
  // The value is looked up by name and by the bed's width and depth.
  const std::string value = SurchargeRangeLookup(&part, r.name, r.bed->GetDimX(), r.bed->GetDimY());
  r.family = JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, r.own.key, r.variant, true, 6);
  // A "uni" family replaces finish 516 before the leather finish and the model query read it, so
  // such a headboard gets no leather finish.
  if (r.family == "uni") r.f516.text = "uni";
  if (kind.headboard) SetLeatherFinish(part, r.f516.text);
  const std::string model = KessaQuery(&part, "-q-bettmodellnr", r.f500.text, r.f516.text);

  GeometryRecord{KessaBox{d, {}, {}}, r.name}.Make(&part, CHILD_PART_20_11);
  // An empty answer raises a red box but does not stop the evaluation; the Kaspita leather
  // headboard gets its own code.
  if (value.empty() || model.empty()) {
    if (kind.headboard && r.variant == "KT_Leder_Kaspita") {
      RedBoxCode{"TirmauraLederkopfteilFehler"}.AddTo(&part);
    } else {
      GetKessaUtil()->RedboxKombinationNichtErhaeltlich(&part);
    }
  }
  // A failed marker returns before the footboard check, the position and the children.
  if (r.family == "hg" && r.f516.text == "glanzcacao" && !(kind.headboard && IsLeatherHeadboard(r.variant)) &&
      MarkerRecord{KessaBox{{d.x, d.y, kMarkerHeight}, {}, {}}, "51"}.Make(&part, CHILD_MARKER_12_173) == nullptr) {
    return;
  }
  if (!kind.headboard) CheckFloatingFootboard(part, r);

  // Cleared on each run, so a bed no longer sold as a set prints no article number;
  // MakeKombibettSetPosition writes it again otherwise.
  part.FeatureDelFeature(FN_KESSA_BETT_ARTNR_EINZELN_S);
  if (KombibettSoldAsSet(r.bed)) {
    CPO_QX* position = MakeKombibettSetPosition(&part, model + "." + value, PositionDepth(part, kind));
    if (kind.headboard && position != nullptr) CopyFinishes(position, r);
  }
  part.ChildRun(0);
}
