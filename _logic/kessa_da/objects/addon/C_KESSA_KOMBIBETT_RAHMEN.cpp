/*
 * Builds the combination bed's frame. Read gathers the bed, program and side finish into
 * FrameReadings, and Run then adds the side family, bed type and fitting side that the later
 * helpers need. With these values Run turns the plinth, builds the frame graphic, looks up the
 * value and model, adds lighting, a set position, the mattress and the floating-side check, and
 * then runs the children. The side family is also written onto the bed.
 */
#include "objects/addon/C_KESSA_KOMBIBETT_RAHMEN.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/addon/KessaKombibettLabel.h"
#include "objects/addon/KessaKombibettTeil.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

// The side margin the mattress keeps, less where the bed fitting sits.
constexpr double kMattressMargin = 42.0;
// Per fitting side, the mattress widens by this much into that side's margin.
constexpr double kFittingSideGap = 40.0;

// What the frame reads before it builds: its bed, program and manufacturer, the side finish S (key and name), the
// bed type T and the bed's fitting side.
struct FrameReadings {
  CPO_QX* bed = nullptr;
  std::string program;
  std::string manufacturer;
  std::string f500;
  KessaFinish side;
  std::string family;
  std::string bedType;
  std::string fittingSide;
};

FrameReadings Read(C_KESSA_KOMBIBETT_RAHMEN& frame) {
  FrameReadings r;
  r.bed = KombibettOf(&frame);
  r.program = frame.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  r.manufacturer = frame.GetStringLocal(ATTR_MANUFACTURER, "");
  r.f500 = ReadKessaFinish(&frame, AUSF_PROP_500).text;
  r.side = AddKessaFinish(&frame, AUSF_PROP_527);
  // A non-empty bed attribute 4001160 replaces the side's name; its key stays.
  if (std::string variant = frame.GetStringGlobal(ATTR_BED_4001160, "", 0); !variant.empty()) r.side.text = variant;
  return r;
}

bool IsTurnablePlinth(const FrameReadings& r) {
  // Only bed type "EB" with one of the two plinth sides qualifies.
  return r.bedType == "EB" && (r.side.text == "Bettseiten_SockelSK_47" || r.side.text == "Bettseiten_SockelSK_54");
}

// A single bed with plinth sides offers the plinth turn; each pending request turns it once.
void TurnPlinth(C_KESSA_KOMBIBETT_RAHMEN& frame, const FrameReadings& r) {
  // Without a turnable plinth, the direction feature and its key are removed, so the graphic loses
  // its "_R".
  if (!IsTurnablePlinth(r)) {
    frame.FeatureDelFeature(FN_KESSA_BETTSOCKEL_RICHTUNG_S);
    frame.DelKey(KEY_4002018);
    return;
  }
  const QxPoint& d = frame.GetDim();
  CJtPolygonHelper::PPQuader11(&frame, 0, 0, 0, d.x, d.y, d.z, TYPEID_EIGENSCH_BETTSOCKEL, POLY_ALL_FACES, false,
                               POLY_KIND_50010, 0);
  frame.AddKey(KEY_4002018);
  // Long 4001154 is the request; it toggles the direction between empty and "_R" and is then
  // deleted, so one request turns once.
  if (frame.GetLongLocal(ATTR_LONG_4001154, 0) == 0) return;
  if (!frame.F_GS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, "", 0, false, false).empty()) {
    frame.FeatureDelFeature(FN_KESSA_BETTSOCKEL_RICHTUNG_S);
  } else {
    frame.F_SS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, "_R");
  }
  frame.DelLong(ATTR_LONG_4001154);
}

// The bed-side and under-bed lighting the bed hands over: a body and an order line each.
void AddLighting(C_KESSA_KOMBIBETT_RAHMEN& frame, const FrameReadings& r, const std::string& model) {
  const std::string accessoryModel =
      GetQxInfoCenter()->ProgInfoGetInfoValue(r.manufacturer, r.program, FN_KESSA_ZUBEH_MODNR_S, model, 1);
  const KessaBox box{frame.GetDim(), {}, {}};
  const struct {
    const char* feature;
    KessaChildId body;
    KessaChildId position;
  } lights[] = {{FN_KESSA_BETT_BETTSEITENBELEUCHTUNG_S, CHILD_PART_30_1, CHILD_POS_101_1},
                {FN_KESSA_BETT_BETTUNTERBELEUCHTUNG_S, CHILD_PART_30_2, CHILD_POS_101_2}};
  for (const auto& light : lights) {
    const std::string choice = frame.F_GS(light.feature, "", 0, false, false);
    // A light with no choice adds neither body nor order line.
    if (choice.empty()) continue;
    GeometryRecord{box, r.side.text + "_" + choice}.Make(&frame, light.body);
    ArticlePositionRecord{box, accessoryModel + "." + choice, 1, 0}.Make(&frame, light.position);
  }
}

void AddMattress(C_KESSA_KOMBIBETT_RAHMEN& frame, const FrameReadings& r) {
  const QxPoint& d = frame.GetDim();
  // Height 450 gives 350, or 420 for family "54".
  const double height = d.z - 100 + (r.family == "54" ? 70 : 0);
  const double right = r.fittingSide == "_PRAMO_R" ? kFittingSideGap : 0.0;
  const double left = r.fittingSide == "_PRAMO_L" ? kFittingSideGap : 0.0;
  // For width 1400 with "_PRAMO_L", the mattress is 1356 wide starting at 2, leaving margins of 2
  // left and 42 right; "_PRAMO_R" starts it at 42 instead.
  const KessaBox box{{d.x - 2 * kMattressMargin + right + left, d.y, d.z}, {kMattressMargin - left, 0, height}, {}};
  GeometryRecord{box, "_KESSA_BETT_MATRATZE"}.Make(&frame, CHILD_PART_30_3);
}

// Floating sides need a floating footboard.
void CheckFloatingSides(C_KESSA_KOMBIBETT_RAHMEN& frame, const FrameReadings& r) {
  if (r.side.text != "Bettseiten_Schwebend_47") return;
  const auto footboard =
      KombibettPartVariant(&frame, r.bed, TYPEID_KOMBIBETT_FUSSTEIL, ATTR_BED_4001161, AUSF_PROP_526);
  // Red box "41" appears only when a footboard variant is found and it is neither floating one.
  if (footboard && *footboard != "FT_Schwebend_Holz" && *footboard != "FT_Schwebend_Abs") {
    RedBoxCode{"41"}.AddTo(&frame);
  }
}

}  // namespace

C_KESSA_KOMBIBETT_RAHMEN::C_KESSA_KOMBIBETT_RAHMEN() {
  m_lTypeId = TYPEID_KOMBIBETT_RAHMEN;
  SetTypeText("C_KESSA_KOMBIBETT_RAHMEN");
  AddKey(TYPEID_KOMBIBETT_RAHMEN);
}

void C_KESSA_KOMBIBETT_RAHMEN::Run() {
  // The host's run comes first, before anything is read.
  C_KESSA_JT::Run();
  FrameReadings r = Read(*this);
  const QxPoint& d = GetDim();
  CJtPolygonHelper::PPQuader12(this, 0, 0, 0, d.x, d.y, d.z, 1, true);
  // The family needs the side's key and text, so it follows Read.
  r.family = JtTools::GetAusfFamilie_VonProgproperties(r.manufacturer, r.program, r.side.key, r.side.text, true, 6);
  r.bed->AddString(ATTR_BED_SIDE_FAMILY, r.family, true);
  const double bedWidth = r.bed->GetDimX();
  const double bedDepth = r.bed->GetDimY();
  // The bed type is looked up by the bed's width and depth; TurnPlinth and the graphic depend on
  // it.
  r.bedType = SurchargeRangeLookup(this, "Betttyp", bedWidth, bedDepth);
  r.fittingSide = r.bed->F_GS(FN_KESSA_BETT_PRAMOBESCHLAG_SUFFIX_S, "", 0, false, false);

  // The turn precedes the graphic so that its direction suffix is current; for example "S", "EB",
  // "_PRAMO_L" and "_R" give "S_EB_PRAMO_L_R".
  TurnPlinth(*this, r);
  const std::string graphic =
      r.side.text + "_" + r.bedType + r.fittingSide + F_GS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, "", 0, false, false);
  GeometryRecord{KessaBox{d, {}, {}}, graphic}.Make(this, CHILD_PART_20_11);

  const std::string value = SurchargeRangeLookup(this, r.side.text, bedWidth, bedDepth);
  const std::string model = KessaQuery(this, "-q-bettmodellnr", r.f500);
  // The red box does not stop the run; lighting and positions still use the empty values.
  if (value.empty() || model.empty()) GetKessaUtil()->RedboxKombinationNichtErhaeltlich(this);
  AddLighting(*this, r, model);

  // Cleared on every run.
  FeatureDelFeature(FN_KESSA_BETT_ARTNR_EINZELN_S);
  if (KombibettSoldAsSet(r.bed)) {
    const long sideKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_527, false, false);
    const std::string sub = GetStringGlobal(sideKey, "", 0);
    // Only a bed sold as a set gets the position, with the depth taken from constant "RAHMEN_DZ"
    // for the side key's string.
    const double depth =
        GetQxInfoCenter()->CtpTableGetInfoValue(this, CTP_KESSA_MASSKONSTANTE_D, 0.0, "RAHMEN_DZ", sub, true);
    MakeKombibettSetPosition(this, model + "." + value, depth);
  }
  AddMattress(*this, r);
  CheckFloatingSides(*this, r);
  ChildRun(0);
}

long C_KESSA_KOMBIBETT_RAHMEN::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaKombibettLabel(*this, view, matrix, kKombibettFrameLabel);
}
