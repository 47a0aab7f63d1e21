// The rules of a GRELIND base-and-attachment cabinet that look at its place in the row: the plan crown, the fronts
// flush with the volume neighbours, the types that may only stand attached or between neighbours, the design-front
// rules and the size match of attachment elements.
#include <string>

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "frame/steps/KessaGaAttachmentSize.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindGaCabinetSteps.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kPlanCrown[] = "PLANKRANZ";
constexpr double kPlanCrownHeight = 28.0;
constexpr double kFlushTolerance = 0.001;
// Design markers reach this far out of the cabinet's front.
constexpr double kDesignMarkerDepth = 32.0;

// The plan crown over the row when the passe-partout type asks for one; without a crown variant the passe-partout
// height offset goes.
void BuildPlanCrown(CPO_QX* cabinet, const GrelindGaCabinetValues& values) {
  const std::string variant = InfoConstantS(cabinet, "KRANZVARIANTE", values.passepartoutType.value);
  if (variant.empty()) cabinet->FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DZ_D);
  if (variant != kPlanCrown) return;
  GetKessaUtil()->PlankranzErstellung(cabinet);
  GetKessaUtil()->PlankranzAuswertung(cabinet);
  cabinet->F_SD(FN_KESSA_PP_OFFSET_BEL_DZ_D, kPlanCrownHeight);
}

// The first row of a volume-neighbour table: the neighbour its GUID names (null when none) and the offset of the
// backs in column 2.
struct VolumeNeighbourRow {
  const CPO_QX* neighbour = nullptr;
  double offset = 0.0;
};

VolumeNeighbourRow FirstVolumeRow(CPO_QX* cabinet, const char* table) {
  const CQxStringTable* rows = cabinet->GetTableContainer().GetTablePointer(table);
  CQxMc* mc = GetQxMc();
  if (rows == nullptr || rows->GetRowCount() <= 0 || mc == nullptr) return {};
  return {mc->SearchLObyGuid(rows->GetString(0, 0, ""), -1), rows->GetDouble(2, 0, 0.0, -1, 0)};
}

// A cabinet-form depth (QX_CFT_CL, QX_CFT_CR); 0 when the object has none.
double FormDepth(const CPO_QX& object, const char* feature) {
  return object.F_GD(feature, 0.0, 0, false, false);
}

// Flush on the left: the cabinet's front depth less the offset is the left neighbour's right-hand depth, and both
// stand at the same height.
bool FlushWithLeft(CPO_QX* cabinet) {
  const VolumeNeighbourRow row = FirstVolumeRow(cabinet, kVolumeNeighboursLeft);
  if (row.neighbour == nullptr) return false;
  const double ownLeftDepth = FormDepth(*cabinet, QX_CFT_CL);
  const double ownDepth = ownLeftDepth > 0.0 ? ownLeftDepth : cabinet->GetDimY();
  const double neighbourRightDepth = FormDepth(*row.neighbour, QX_CFT_CR);
  const double neighbourDepth = neighbourRightDepth > 0.0 ? neighbourRightDepth : row.neighbour->GetDimY();
  return CQxMath3D::Equal(ownDepth - row.offset, neighbourDepth, kFlushTolerance) &&
         CQxMath3D::Equal(cabinet->GetP5w().z, row.neighbour->GetP5w().z, kFlushTolerance);
}

// Flush on the right: the offset is how far the right neighbour's left-hand depth reaches beyond its plain depth.
bool FlushWithRight(CPO_QX* cabinet) {
  const VolumeNeighbourRow row = FirstVolumeRow(cabinet, kVolumeNeighboursRight);
  if (row.neighbour == nullptr) return false;
  const double leftDepth = FormDepth(*row.neighbour, QX_CFT_CL);
  const double reach = leftDepth > 0.0 ? leftDepth - row.neighbour->GetDimY() : 0.0;
  return CQxMath3D::Equal(row.offset, reach, kFlushTolerance);
}

void SetFlushFronts(CPO_QX* cabinet) {
  cabinet->FeatureDelFeature(FN_KESSA_GA_FRONTBUENDIG_LINKS_L);
  if (FlushWithLeft(cabinet)) cabinet->F_SL(FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 1);
  cabinet->FeatureDelFeature(FN_KESSA_GA_FRONTBUENDIG_RECHTS_L);
  if (FlushWithRight(cabinet)) cabinet->F_SL(FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 1);
}

// Types the program allows only attached ("PRUEFUNG_ANBAU") or only between neighbours ("PRUEFUNG_ZWISCHENBAU"),
// by the topmost object's article, are flagged while either neighbour link of the cabinet is missing. A link whose
// object is gone still counts as a link.
void CheckExclusiveAttachment(CPO_QX* cabinet) {
  const CPO_QX* highest = JtTools::SearchHighestPo(cabinet, 1, 0, 0, false);
  const std::string article = highest == nullptr ? "" : highest->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  const bool openEnd =
      cabinet->F_GS(FN_QX_GA_GUID_NACHBAR_LINKS_S).empty() || cabinet->F_GS(FN_QX_GA_GUID_NACHBAR_RECHTS_S).empty();
  const struct {
    const char* check;
    const char* redBox;
  } checks[] = {{"PRUEFUNG_ANBAU", "anbautypexklusiv"}, {"PRUEFUNG_ZWISCHENBAU", "zwischenbauexklusiv"}};
  for (const auto& c : checks) {
    if (InfoConstantL(cabinet, article, c.check) != 0 && openEnd) RedBoxCode{c.redBox}.AddTo(cabinet);
  }
}

bool MarkDesign(CPO_QX* cabinet, KessaChildId id, const char* code) {
  const KessaBox box{{cabinet->GetDimX(), cabinet->GetDimY() + kDesignMarkerDepth, cabinet->GetDimZ()},
                     {0.0, -kDesignMarkerDepth, 0.0},
                     {}};
  return MarkerRecord{.box = box, .code = code}.Make(cabinet, id) != nullptr;
}

std::string HingeSide(const CPO_QX& object) {
  return object.GetStringGlobal(ATTR_HINGE_SIDE, "", 0);
}

// A design cabinet beside another design cabinet is marked; a hinge on the side of a plain neighbour hinged on that
// same side changes sides; at the left end of the row the cabinet is marked. False when the host gives no marker.
bool ApplyDesignRules(CPO_QX* cabinet, const GrelindGaCabinetValues& values) {
  const long designKey = values.design.key;
  if (!cabinet->IfIsKey(designKey)) return true;
  const auto hasDesign = [designKey](const CPO_QX* neighbour) {
    return neighbour != nullptr && neighbour->IfIsKey(designKey);
  };
  const CPO_QX* left = values.leftNeighbour;
  const CPO_QX* right = values.rightNeighbour;
  if ((hasDesign(left) || hasDesign(right)) && !MarkDesign(cabinet, CHILD_MARKER_1272_35675, "anbaudesignandesign")) {
    return false;
  }

  const std::string hinge = HingeSide(*cabinet);
  const bool leftConflict = hinge == "L" && left != nullptr && !hasDesign(left) && HingeSide(*left) == "L";
  const bool rightConflict = hinge == "R" && right != nullptr && !hasDesign(right) && HingeSide(*right) == "R";
  if (leftConflict || rightConflict) cabinet->AddString(ATTR_HINGE_SIDE, hinge == "R" ? "L" : "R", true);

  return !cabinet->F_GS(FN_QX_GA_GUID_NACHBAR_LINKS_S).empty() ||
         MarkDesign(cabinet, CHILD_MARKER_3567_345356, "anbaulinksdesign");
}

}  // namespace

bool ApplyGrelindGaRowRules(CPO_QX* cabinet, const GrelindGaCabinetValues& values) {
  BuildPlanCrown(cabinet, values);
  SetFlushFronts(cabinet);
  CheckExclusiveAttachment(cabinet);
  if (!ApplyDesignRules(cabinet, values)) return false;
  GaCheckAttachmentSize(cabinet, KessaFormType(*cabinet), values.leftNeighbour);
  return true;
}
