#include "lines/gluv/C_KESSA_BEIMOEBEL_GLUV_SCHRANK.h"

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaBeimoebelBettSchrank.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 22, .handlerLine = 274, .method = "C_KESSA_BEIMOEBEL_GLUV_SCHRANK::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 290, .handlerLine = 318, .method = "C_KESSA_BEIMOEBEL_GLUV_SCHRANK::SetAlignByDrop"};
constexpr double kLightingThreshold = 0.001;

// The lighting height of the type code when the lighting is chosen; 0.0 otherwise. A type code offers the choice: the
// cabinet then carries the key 4001191 and a pick cuboid under it.
double ChosenLightingHeight(CPO_QX* cabinet, const std::string& typeCode) {
  if (typeCode.empty()) return 0.0;
  cabinet->AddKey(ATTR_LONG_4001191);
  BeimoebelPickCuboid(cabinet, ATTR_LONG_4001191);
  if (cabinet->GetLongLocal(ATTR_LONG_4001191, 0) == 0) return 0.0;
  return GetQxInfoCenter()->CtpTableGetInfoValue(cabinet, CTP_KESSA_GLUV_BEIMOEBEL_BEL_DZ_D, 0.0, typeCode, "", true);
}

// The lighting part and its order position, model number + "." + type code, as high as the lighting.
void MakeLighting(CPO_QX* cabinet, const std::string& model, const std::string& typeCode, double lightingHeight) {
  cabinet->F_SD(FN_KESSA_GLUV_BEIMOEBEL_BEL_DZ_D, lightingHeight);
  GeometryRecord{.box = KessaBox{cabinet->GetDim(), {}, {}}, .graphicName = "Beimoebelbeleuchtung"}.Make(
      cabinet, CHILD_POS_100_0);
  const QxPoint size{cabinet->GetDimX(), cabinet->GetDimY(), lightingHeight};
  ArticlePositionRecord{.box = KessaBox{size, {}, {}}, .article = model + "." + typeCode, .quantity = 1, .size = size}
      .Make(cabinet, CHILD_POS_100_1);
}

// The lighting and the height: the height without lighting plus the lighting height, even one too small for a
// lighting part.
void SetLightingAndHeight(CPO_QX* cabinet, const std::string& model) {
  cabinet->FeatureDelFeature(FN_KESSA_GLUV_BEIMOEBEL_BEL_DZ_D);
  const std::string typeCode = cabinet->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
  const double lightingHeight = ChosenLightingHeight(cabinet, typeCode);
  if (lightingHeight > kLightingThreshold) MakeLighting(cabinet, model, typeCode, lightingHeight);
  SetBeimoebelHeight(cabinet, lightingHeight);
}

}  // namespace

C_KESSA_BEIMOEBEL_GLUV_SCHRANK::C_KESSA_BEIMOEBEL_GLUV_SCHRANK() {
  m_lTypeId = TYPEID_BEIMOEBEL_GLUV_SCHRANK;
  SetTypeText("C_KESSA_BEIMOEBEL_GLUV_SCHRANK");
  AddKey(TYPEID_BEIMOEBEL_GLUV_SCHRANK);
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BEIMOEBEL_GLUV_SCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_MASTERPO::Run();
    const KessaBettSchrank profile{
        .supportingTypes = {TYPEID_BEIMOEBEL_REGALELEMENT, TYPEID_BEIMOEBEL_KOMMODENGARDEROBE},
        .bedType = TYPEID_BEIMOEBEL_GLUV_BETT,
        .lastLine = 270,
    };
    RunBeimoebelBettSchrank(this, frame, profile,
                            [this](const std::string& model) { SetLightingAndHeight(this, model); });
  });
}

bool C_KESSA_BEIMOEBEL_GLUV_SCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeInRegalelement, mode, matrix);
}
