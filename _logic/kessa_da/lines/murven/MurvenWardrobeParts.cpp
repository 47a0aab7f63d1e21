/*
 * Builds the parts that MURVEN wardrobes with both door types share, each as a child made from a
 * record with a box. The surround values read once by ReadMurvenSurround feed the extent, the
 * surround body and the order line, so all three agree: the width grows by twice the overhang and
 * the height by the surround height. A part the host does not give comes back as null or false.
 */
#include "lines/murven/MurvenWardrobeParts.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaChildId kSurroundBody{10, 2};
constexpr KessaChildId kOuterLeft{160, 0};
constexpr KessaChildId kOuterRight{160, 1};
constexpr long kOneExtraShelf = 101;
constexpr long kSeveralExtraShelves = 102;

KessaBox OwnBox(const CPO_QX* object) {
  return {object->GetDim(), {}, {}};
}

}  // namespace

CPO_QX* MakeMurvenBody(CPO_QX* wardrobe, const std::string& name) {
  return GeometryRecord{.box = OwnBox(wardrobe), .graphicName = name}.Make(wardrobe, CHILD_BODY);
}

MurvenSurround ReadMurvenSurround(const CPO_QX* wardrobe, const std::string& type) {
  const CQxInfoCenter* info = GetQxInfoCenter();
  // A type without a table row reads 0.0 for every value, so the surround keeps the wardrobe's own
  // size.
  return {info->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZPP_HOEHE_DZ_D, 0.0, type, "", true),
          info->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZPP_UEBERSTAND_DX_D, 0.0, type, "", true),
          info->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZPP_VORZUG_DY_D, 0.0, type, "", true)};
}

void WidenMurvenExtent(MurvenExtent& extent, const MurvenSurround& surround) {
  // Overhang 20 and height 50 on an extent 0..1000 wide with its top at 2000 give -20..1020 and a
  // top of 2050; the offset leaves the extent unchanged.
  extent.low.x -= surround.overhang;
  extent.high.x += surround.overhang;
  extent.high.z += surround.height;
}

CPO_QX* MakeMurvenSurroundBody(CPO_QX* wardrobe, const MurvenSurround& surround, const std::string& name) {
  // Starts at -overhang in X and -offset in Y, so the body reaches past both sides and to the
  // front; the depth stays the wardrobe's.
  const KessaBox box{
      {wardrobe->GetDimX() + 2 * surround.overhang, wardrobe->GetDimY(), wardrobe->GetDimZ() + surround.height},
      {-surround.overhang, -surround.offset, 0.0},
      {}};
  return GeometryRecord{.box = box, .graphicName = name}.Make(wardrobe, kSurroundBody);
}

CPO_QX* OrderMurvenSurround(CPO_QX* wardrobe, const MurvenSurround& surround, const std::string& article) {
  // The size carries only the width and height; the depth is 0.
  const ArticlePositionRecord line{
      .box = OwnBox(wardrobe),
      .article = article,
      .quantity = 1,
      .kind = 0,
      .size = QxPoint{wardrobe->GetDimX() + 2 * surround.overhang, 0.0, wardrobe->GetDimZ() + surround.height},
  };
  return line.Make(wardrobe, CHILD_POS_101_1);
}

bool MakeMurvenOuterObjects(CPO_QX* wardrobe) {
  // With && the right object is not requested once the left one fails.
  return GeometryRecord{.box = OwnBox(wardrobe), .graphicName = "Aussenobjekt_Links"}.Make(wardrobe, kOuterLeft) !=
             nullptr &&
         GeometryRecord{.box = OwnBox(wardrobe), .graphicName = "Aussenobjekt_Rechts"}.Make(wardrobe, kOuterRight) !=
             nullptr;
}

void WriteMurvenShelfSurchargeCode(CPO_QX* object, bool allowed) {
  const long target = object->F_GL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false);
  const long actual = object->F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false);
  // Target 3 and actual 2 give 101, target 4 and actual 1 give 102, and a target at or below
  // actual removes the code.
  if (allowed && target > actual) {
    object->AddLong(ATTR_SHELF_SURCHARGE_CODE, target - actual == 1 ? kOneExtraShelf : kSeveralExtraShelves, true);
  } else {
    object->DelLong(ATTR_SHELF_SURCHARGE_CODE);
  }
}
