#include "objects/fittings/C_KESSA_EIGENSCH_ABSCHLUSSWANGE.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"

C_KESSA_EIGENSCH_ABSCHLUSSWANGE::C_KESSA_EIGENSCH_ABSCHLUSSWANGE() {
  m_lTypeId = TYPEID_EIGENSCH_ABSCHLUSSWANGE;
  SetTypeText("C_KESSA_EIGENSCH_ABSCHLUSSWANGE");
  AddKey(TYPEID_EIGENSCH_ABSCHLUSSWANGE);
}

namespace {

// Panels deeper than this stand as a full-depth panel; shallower ones are drawn as a thin side graphic.
constexpr double kThinPanelMaxDepth = 436.0;
// The thin side graphic: its thickness, the left one's inset, and the depth its front edge is measured from.
constexpr double kSideGraphicThickness = 16.0;
constexpr double kLeftGraphicX = 14.0;
constexpr double kSideGraphicFrontY = 740.0;

constexpr char kLeftSide[] = "seite_li";
constexpr char kRightSide[] = "seite_re";

// The graphic name of the side the panel hangs on; "" when it hangs on no part.
std::string SideName(const CPO_QX& panel) {
  const CPO_QX* side = panel.GetParentLO();
  return side != nullptr ? side->GetStringLocal(ATTR_GRAPHIC_NAME_1001, "") : "";
}

// How far the full-depth panel stands out beside a left (-) or right (+) side; 0 beside anything else.
double SidewaysShift(const std::string& side, double sideOffset) {
  if (side == kLeftSide) return -sideOffset;
  if (side == kRightSide) return sideOffset;
  return 0.0;
}

}  // namespace

void C_KESSA_EIGENSCH_ABSCHLUSSWANGE::Run() {
  C_KESSA_JT::Run();
  LayKessaContactBox(this);
  // The cabinet it belongs to; the panel itself when it stands alone, so never null.
  const double cabinetDepth = GetPOFromLO()->GetDimY();
  const double depth = GetDoubleLocal(ATTR_DOUBLE_4001003, 0.0);
  const std::string side = SideName(*this);
  const double sideOffset =
      GetQxInfoCenter()->CtpTableGetInfoValue(this, CTP_KESSA_MASSKONSTANTE_D, 0.0, "SEITE_DX", "", true);
  if (depth > kThinPanelMaxDepth) {
    GeometryRecord{
        .box = KessaBox{{GetDimX(), depth, GetDimZ()}, {SidewaysShift(side, sideOffset), GetDimY() - depth, 0}, {}},
        .graphicName = "abschlusswange"}
        .Make(this, CHILD_PART_20_11);
  } else if (F_GS(QX_CFT, "", 0, false, false).empty()) {
    const QxPoint size{kSideGraphicThickness, cabinetDepth, GetDimZ()};
    const double y = kSideGraphicFrontY - cabinetDepth;
    if (side == kLeftSide) {
      GeometryRecord{.box = KessaBox{size, {kLeftGraphicX, y, 0}, {}}, .graphicName = "seite_li_grafik"}.Make(
          this, CHILD_PART_20_12);
    } else if (side == kRightSide) {
      GeometryRecord{.box = KessaBox{size, {0, y, 0}, {}}, .graphicName = "seite_re_grafik"}.Make(this,
                                                                                                  CHILD_PART_20_13);
    }
  }
  ChildRun(0);
}
