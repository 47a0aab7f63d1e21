// The filler strips of the QOLB wardrobe: one at each side where it stands beside a wardrobe of another program.

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaSurchargePosition.h"
#include "kessa_keys.h"
#include "lines/qolb/QolbSchrank.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"

namespace {

// The rays start just inside the side, 300 mm behind the front and 200 mm above the floor.
constexpr double kRayInset = 0.1;
constexpr double kRayDepth = 300.0;
constexpr double kRayHeight = 200.0;

// Resets the search list and sets the touch filter before each ray, then looks 2·strip+1 along the
// ray, e.g. 101 for a 50 strip; only a hit of another program needs a strip.
bool NeedsStrip(CPO_QX* wardrobe, const QxPoint& origin, const QxPoint& direction, double strip) {
  CQxMc* mc = GetQxMc();
  mc->GetSearchLODistanceList().Reset();
  mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0L);
  QxPoint hit;
  double range = 2.0 * strip + 1.0;
  const CPO_QX* neighbour = mc->TouchInfoGetIntersectionLineWithPoly(wardrobe, origin, direction, hit, range, 1, "");
  return neighbour != nullptr && IsQolbOtherProgram(*wardrobe, *neighbour);
}

void MakeStrip(CPO_QX* wardrobe, KessaChildId id, const char* name) {
  GeometryRecord{.box = KessaBox{wardrobe->GetDim(), {}, {}}, .graphicName = name}.Make(wardrobe, id);
}

}  // namespace

// Read from the info constant "PASSLEISTE"/"DX" of the wardrobe.
double QolbFillerStripWidth(const CPO_QX* wardrobe) {
  return InfoConstantD(wardrobe, "PASSLEISTE", "DX");
}

bool IsQolbOtherProgram(const CPO_QX& wardrobe, const CPO_QX& neighbour) {
  // Two empty program codes compare as equal, so such a neighbour needs no strip.
  return neighbour.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0) != wardrobe.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
}

void MakeQolbFillerStrips(QolbSchrankRun& run) {
  CPO_QX* wardrobe = run.wardrobe;
  const double strip = QolbFillerStripWidth(wardrobe);
  if (strip <= 0) return;
  // Left ray from x=0.1 pointing along -x, right ray from width-0.1 pointing along +x.
  const bool left = NeedsStrip(wardrobe, {kRayInset, kRayDepth, kRayHeight}, {-1.0, 0.0, 0.0}, strip);
  const bool right =
      NeedsStrip(wardrobe, {wardrobe->GetDimX() - kRayInset, kRayDepth, kRayHeight}, {1.0, 0.0, 0.0}, strip);
  if (!left && !right) return;
  if (left) MakeStrip(wardrobe, CHILD_FILLER_STRIP_LEFT, "PASSLEISTE_L");
  if (right) MakeStrip(wardrobe, CHILD_FILLER_STRIP_RIGHT, "PASSLEISTE_R");
  const std::string code = GetQxInfoCenter()->CtpTableGetInfoValue(
      wardrobe, FN_KESSA_AUFPREIS_PASSLEISTE_S, std::string(), "PASSLEISTE", Qx2String(wardrobe->GetDimZ()), true);
  // Without a surcharge code for this height the strips stay but are not charged.
  if (code.empty()) return;
  const std::string model = KessaQuery(wardrobe, "-q-vorzugmodellnr", run.Value(AUSF_PROP_503),
                                       run.Value(AUSF_PROP_500), run.Value(AUSF_PROP_501), "line_1");
  if (model.empty()) return;
  // One surcharge position, with quantity 1 or 2 by the number of strips made.
  const long count = (left ? 1 : 0) + (right ? 1 : 0);
  KessaSurcharge{
      .model = model, .article = code, .id = CHILD_FILLER_STRIP_SURCHARGE, .quantity = count, .secondFlag = false}
      .Order(wardrobe);
}
