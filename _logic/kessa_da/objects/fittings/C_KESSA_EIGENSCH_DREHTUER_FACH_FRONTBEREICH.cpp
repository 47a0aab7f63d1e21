#include "objects/fittings/C_KESSA_EIGENSCH_DREHTUER_FACH_FRONTBEREICH.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaSurchargePosition.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXArtikelTools.h"
#include "qx/jt/JtTools.h"

C_KESSA_EIGENSCH_DREHTUER_FACH_FRONTBEREICH::C_KESSA_EIGENSCH_DREHTUER_FACH_FRONTBEREICH() {
  m_lTypeId = TYPEID_EIGENSCH_DREHTUER_FACH_FRONTBEREICH;
  SetTypeText("C_KESSA_EIGENSCH_DREHTUER_FACH_FRONTBEREICH");
  AddKey(TYPEID_EIGENSCH_DREHTUER_FACH_FRONTBEREICH);
}

namespace {

constexpr char kDecorFront[] = "front_dekor";
constexpr char kDecorCombination[] = "front_dekor_kombi";
constexpr char kMirrorCombination[] = "front_dekor_spiegel_kombi";
constexpr char kMirrorFront[] = "front_dekor_spiegel";
constexpr char kWithoutDoor[] = "drehtuer_ohne";
constexpr char kSingleDoor[] = "_1T";
constexpr char kConstructionFloorFront[] = "_BRANWEL";
constexpr char kConstructionFloorGraphic[] = "KONTRUKTIONSBODEN_BRANWEL";
// The front is ordered as a surcharge line of kind 0.
constexpr long kFrontOrderKind = 0;

// The wardrobe's finishes as the compartment reads them; the keys of all but the carcass are marked on it.
struct CompartmentFinishes {
  ActiveFinish front;
  ActiveFinish frontType;
  ActiveFinish carcass;
  ActiveFinish handle;
  ActiveFinish frontSpecial;
};

ActiveFinish MarkedFinish(CPO_QX* compartment, const char* row) {
  ActiveFinish finish = ActiveFinishLookup(compartment, row);
  if (finish.key > 0) compartment->AddKey(finish.key);
  return finish;
}

CompartmentFinishes ReadFinishes(CPO_QX* compartment) {
  CompartmentFinishes finishes;
  finishes.front = MarkedFinish(compartment, "SCHRANK_FRONT");
  finishes.frontType = MarkedFinish(compartment, "SCHRANK_FRONT_TYP");
  finishes.carcass = ActiveFinishLookup(compartment, "SCHRANK_KORPUS");
  finishes.handle = MarkedFinish(compartment, "SCHRANK_GRIFF");
  finishes.frontSpecial = MarkedFinish(compartment, "SCHRANK_FRONT_SK");
  return finishes;
}

bool IsCombination(const std::string& frontType) {
  return frontType == kDecorCombination || frontType == kMirrorCombination;
}

// The front sequence the catalogue proposes for the topmost object's article, "#"-separated; "" for none. Applied
// only when the wardrobe has exactly as many compartments as the proposal has entries: each compartment, in the
// order the host's search finds them, stores its entry.
std::string ApplyFrontSequence(CPO_QX* compartment, CPO_QX* top) {
  if (top == nullptr) return "";
  const std::string proposal =
      InfoConstantS(compartment, "FRONTSEQUENZ_VORSCHLAG", top->GetStringGlobal(ATTR_ARTICLE_NO, "", 0));
  if (proposal.empty()) return proposal;
  CQxVectorString entries;
  SplitString(proposal, "#", entries, false);
  CSearchLOList compartments;
  compartments.SearchKey(top, TYPEID_EIGENSCH_DREHTUER_FACH_FRONTBEREICH, SEARCH_FLAGS_16);
  if (compartments.GetLOCount() == 0 || static_cast<std::size_t>(compartments.GetLOCount()) != entries.size()) {
    return proposal;
  }
  for (long i = 0; i < compartments.GetLOCount(); ++i) {
    if (compartments.GetLO_(i)->GetGUID() == compartment->GetGUID()) {
      compartment->AddString(ATTR_4001167, entries.at(static_cast<std::size_t>(i)), true);
    }
  }
  return proposal;
}

// The compartment's front type: a proposed one, else the front type finish, else the decor front; a cabinet with a
// form type has no combination fronts.
std::string FrontType(const CPO_QX* compartment, const CompartmentFinishes& finishes, const CPO_QX* top) {
  std::string type = finishes.frontType.value;
  if (compartment->ExistsStringLocal(ATTR_4001167)) type = compartment->GetStringLocal(ATTR_4001167, "");
  if (type.empty()) type = kDecorFront;
  if (top != nullptr && !top->F_GS(QX_CFT, "").empty()) {
    if (type == kDecorCombination) type = kDecorFront;
    if (type == kMirrorCombination) type = kMirrorFront;
  }
  return type;
}

// The handle suffixes the handles and doors read; returns the compartment's suffix.
std::string SetHandleSuffixes(CPO_QX* compartment, const std::string& frontType, const CompartmentFinishes& finishes) {
  const std::string suffix = InfoConstantS(compartment, "FACHBEREICH_SUFFIX", frontType);
  compartment->F_SS(FN_KESSA_GRIFFSUFFIX_S, suffix);
  compartment->F_SS(FN_KESSA_GRIFF_OPTIONAL_BG_SUFFIX_S, "");
  if (InfoConstantL(compartment, "GRIFF_BEIDSEITIG", finishes.handle.value) != 0) {
    compartment->F_SS(FN_KESSA_GRIFF_OPTIONAL_BG_SUFFIX_S, "_Griff");
  }
  return suffix;
}

void MakeBody(CPO_QX* compartment, KessaChildId id, const std::string& graphicName) {
  GeometryRecord{.box = KessaBox{compartment->GetDim(), {}, {}}, .graphicName = graphicName}.Make(compartment, id);
}

// The side part of the decor graphic of a single door: the compartment code, else the hinge side ("R" when none
// is saved) after the host's hinge change of the single front.
std::string SidePart(CPO_QX* compartment, const std::string& frontSuffix, const std::string& compartmentCode) {
  if (frontSuffix != kSingleDoor) return "";
  if (!compartmentCode.empty()) return "_" + compartmentCode;
  if (!compartment->ExistsStringLocal(ATTR_HINGE_SIDE_SAVED)) compartment->AddString(ATTR_HINGE_SIDE_SAVED, "R", true);
  JtTools::FrontAnschlagWechselEinzelFront(compartment, 1);
  return "_" + compartment->GetStringLocal(ATTR_HINGE_SIDE_SAVED, "");
}

std::string SpecialFront(CPO_QX* compartment, const std::string& frontFinish, const std::string& frontType) {
  const std::string ofType = InfoConstantS(compartment, "SPEZIALFRONT_BG", frontFinish + "_" + frontType);
  return ofType.empty() ? InfoConstantS(compartment, "SPEZIALFRONT_BG", frontFinish) : ofType;
}

std::string Query(CPO_QX* compartment, const char* query, bool flag1, const std::string& a, const std::string& b,
                  const std::string& c = "", const std::string& d = "", const std::string& e = "") {
  return GetQxInfoCenter()->QueryTableGetInfoValue(compartment, query, flag1, true, 0, a, b, c, d, e);
}

// The front's order line: model number by the finishes, article number by the program's article of the front type
// (its "_L" article for a left hinge). Red box "9" when either is missing; the line is ordered all the same.
void OrderFront(CPO_QX* compartment, const CompartmentFinishes& finishes, const std::string& frontType,
                const std::string& compartmentCode) {
  const std::string programArticle = CQXArtikelTools::GetArtikelNrFromProgTable(
      compartment->GetStringGlobal(ATTR_MANUFACTURER, "", 0), compartment->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0),
      compartment->GetDimX(), compartment->GetDimY(), compartment->GetDimZ(),
      TYPEID_EIGENSCH_DREHTUER_FACH_FRONTBEREICH, frontType, "", "", "", "", -1, "", nullptr, "", "", "", "", "");
  const std::string& front = finishes.front.value;
  const std::string carcass =
      InfoConstantL(compartment, "AUSF_FRONT_DEKOR", front) == 1 ? front : finishes.carcass.value;
  const std::string& special = finishes.frontSpecial.value;
  const bool specialModel = !special.empty() && special != "uni" && IsCombination(frontType);
  const std::string model = Query(compartment, "-q-modellnr", false, "FRONT", carcass, front, finishes.handle.value,
                                  specialModel ? special : "");
  std::string article = Query(compartment, "-q-artnr", false, programArticle, front);
  const bool hingeLeft = compartment->GetStringGlobal(ATTR_HINGE_SIDE_SAVED, "", 0) == "L" || compartmentCode == "L";
  if (hingeLeft) {
    const std::string left = Query(compartment, "-q-artnr", false, programArticle + "_L", front);
    if (!left.empty()) article = left;
  }
  if (model.empty() || article.empty()) RedBoxCode{"9"}.AddTo(compartment);
  CPO_QX* position =
      KessaSurcharge{
          .model = model, .article = article, .id = CHILD_POS_743535_5, .secondFlag = false, .evenWithoutArticle = true}
          .Order(compartment);
  if (position == nullptr) return;
  position->AddLongTemp(ATTR_POS_KIND, kFrontOrderKind);
  position->AddString(ATTR_POSITION_CATEGORY, article, true);
}

}  // namespace

// The compartment has no presence test: the option is there as long as the object is. It writes no print text.
void C_KESSA_EIGENSCH_DREHTUER_FACH_FRONTBEREICH::Run() {
  const std::string suffix = GetStringLocal(ATTR_STRING_14099, "");
  const CompartmentFinishes finishes = ReadFinishes(this);
  C_KESSA_JT::Run();
  CPO_QX* top = JtTools::SearchHighestPo(this, 1, 0, 0, false);
  CJtPolygonHelper::PPQuader12(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), 1, false);
  LayKessaContactBox(this);
  RemoveKessaPrintLabel(this);
  const bool proposed = !ApplyFrontSequence(this, top).empty();
  const std::string frontType = FrontType(this, finishes, top);
  const std::string compartmentSuffix = SetHandleSuffixes(this, frontType, finishes);
  if (!suffix.empty()) MakeBody(this, CHILD_BODY, suffix + compartmentSuffix);
  if (frontType != kWithoutDoor) {
    const std::string frontSuffix = GetQxInfoCenter()->BgApDataTableGetInfoValue(this, FN_KESSA_FRONTSUFFIX_S, "", 0);
    const std::string compartmentCode = GetQxInfoCenter()->BgApDataTableGetInfoValue(this, INFO_4001168, "", 0);
    const std::string sidePart = SidePart(this, frontSuffix, compartmentCode);
    F_SS(FN_KESSA_BG_SPEZIALFRONT_S, SpecialFront(this, finishes.front.value, frontType));
    MakeBody(this, CHILD_PART_11_0, frontType + frontSuffix + sidePart);
    if (!proposed) OrderFront(this, finishes, frontType, compartmentCode);
    const bool constructionFloor =
        InfoConstantS(this, "SPEZIALFRONT_BG", finishes.front.value) == kConstructionFloorFront &&
        frontSuffix != kSingleDoor && !IsCombination(frontType);
    if (constructionFloor && F_GS(QX_CFT, "").empty())
      MakeBody(this, CHILD_PART_45645_23423, kConstructionFloorGraphic);
  }
  ChildRun(0);
}

// Draws nothing of its own: the base print's answer.
long C_KESSA_EIGENSCH_DREHTUER_FACH_FRONTBEREICH::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return CPO_JT::EvaluateData4Print(view, matrix);
}
