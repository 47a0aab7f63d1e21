#include "objects/fittings/C_KESSA_EIGENSCH_BETTSOCKEL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/jt/JtTools.h"

C_KESSA_EIGENSCH_BETTSOCKEL::C_KESSA_EIGENSCH_BETTSOCKEL() {
  m_lTypeId = TYPEID_EIGENSCH_BETTSOCKEL;
  SetTypeText("C_KESSA_EIGENSCH_BETTSOCKEL");
  AddKey(TYPEID_EIGENSCH_BETTSOCKEL);
}

namespace {

constexpr char kNarrowPlinth[] = "Sockel_1";
constexpr char kTurnedDirection[] = "_R";
// The topmost object's type code 1 under which the plinth is moved and shortened.
constexpr char kCorrectedTop[] = "5231";
constexpr double kPositionCorrection = 63.0;
constexpr double kShortening = 38.0;

std::string PlinthSize(const std::string& widthCode) {
  if (widthCode == "100" || widthCode == "120" || widthCode == "140") return kNarrowPlinth;
  if (widthCode == "160" || widthCode == "180" || widthCode == "200") return "Sockel_2";
  return "";
}

// The narrow plinth carries key 4002018 and turns its direction once per turn request; any other size drops the
// key and leaves a request pending.
void SettleDirection(CPO_QX& plinth, const std::string& size) {
  if (size != kNarrowPlinth) {
    plinth.DelKey(KEY_4002018);
    return;
  }
  plinth.AddKey(KEY_4002018);
  if (plinth.GetLongLocal(ATTR_LONG_4001154, 0) == 0) return;
  if (plinth.F_GS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, "", 0, false, false).empty()) {
    plinth.F_SS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, kTurnedDirection);
  } else {
    plinth.FeatureDelFeature(FN_KESSA_BETTSOCKEL_RICHTUNG_S);
  }
  plinth.DelLong(ATTR_LONG_4001154);
}

// A finish of the bed: the key as the plinth's program gives it (added to the plinth when it names one), the text
// from the bed.
KessaFinish BedFinish(CPO_QX& plinth, CPO_QX* bed, long property) {
  KessaFinish finish;
  finish.key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&plinth, property, false, false);
  AddFinishKey(plinth, finish.key);
  finish.text = JtTools::GetAusf_Von_VI_Mit_DaModellNr(bed, property, finish.key, true, false, "", false);
  return finish;
}

// Body, finishes and order position of a chosen plinth; the label is the complete article.
void OrderPlinth(CPO_QX& plinth, CPO_QX* bed, const std::string& widthCode, const std::string& code5) {
  GeometryRecord{.box = KessaBox{plinth.GetDim(), {}, {}}, .graphicName = "SockelSK_" + widthCode + "_" + code5}.Make(
      &plinth, CHILD_PART_20_11);
  const KessaFinish outer = BedFinish(plinth, bed, AUSF_PROP_524);
  const KessaFinish carcass = BedFinish(plinth, bed, AUSF_PROP_522);
  const KessaFinish plain = BedFinish(plinth, bed, AUSF_PROP_512);
  // An outer finish "bettuni" stands for the bed's plain finish.
  const std::string plinthFinish = outer.text == "bettuni" ? plain.text : outer.text;
  if (plain.key > 0) plinth.AddString(plain.key, plinthFinish, true);

  const std::string article = KessaQuery(&plinth, "-q-bettsockelartnr", widthCode, code5);
  const std::string model = KessaQuery(&plinth, "-q-bettsockelmodellnr", plinthFinish, carcass.text);
  MakeKessaOptionPosition(&plinth, CHILD_POS_102, model + "." + article, 1);
  plinth.AddString(ATTR_PRINT_LABEL_TEXT, model + "." + article, true);
}

void SetCorrections(C_KESSA_JT& plinth) {
  plinth.FeatureDelFeature(FN_KESSA_BETTSOCKEL_POSKORREKTUR_PY_D);
  plinth.FeatureDelFeature(FN_KESSA_BETTSOCKEL_KUERZUNG_DY_D);
  const CPO_QX* top = JtTools::SearchHighestPo(&plinth, 1, 0, 0, false);
  if (top == nullptr || top->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0) != kCorrectedTop) return;
  plinth.F_SD(FN_KESSA_BETTSOCKEL_POSKORREKTUR_PY_D, kPositionCorrection);
  plinth.F_SD(FN_KESSA_BETTSOCKEL_KUERZUNG_DY_D, kShortening);
}

}  // namespace

void C_KESSA_EIGENSCH_BETTSOCKEL::Run() {
  C_KESSA_JT::Run();
  CPO_QX* bed = GetPOFromLO();
  const std::string widthCode = bed != nullptr ? bed->GetStringGlobal(ATTR_TYPE_CODE_4, "", 0) : "";
  const std::string code5 = bed != nullptr ? bed->GetStringGlobal(ATTR_TYPE_CODE_5, "", 0) : "";
  const std::string size = PlinthSize(widthCode);
  if (!size.empty()) LayKessaContactBox(this);
  SettleDirection(*this, size);
  if (GetLongLocal(ATTR_BED_PLINTH_ACTIVE, 0) != 0) {
    OrderPlinth(*this, bed, widthCode, code5);
  } else {
    RemoveKessaPrintLabel(this);
  }
  SetCorrections(*this);
  ChildRun(0);
}

long C_KESSA_EIGENSCH_BETTSOCKEL::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
