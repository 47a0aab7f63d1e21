/*
 * Evaluates the GRELIND bed panel and its print. Run lays the contact box and the pick polygons,
 * then reads the panel code 4001206 and the carcass and set-off finishes. It numbers the panel
 * only where the search type is "KORPUS_ABSETZUNG", then makes the left and right parts, the order
 * position and the print label. EvaluateData4Print first marks the label as an info point in views
 * of type 10, then always hands over to KessaPrintLabel and returns its result.
 */
#include "lines/grelind/C_KESSA_GRELIND_BETTPANEEL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 21, .handlerLine = 124, .method = "C_KESSA_GRELIND_BETTPANEEL::Run"};
constexpr KessaFrameSite kPrintFrame{
    .startLine = 135, .handlerLine = 185, .method = "C_KESSA_GRELIND_BETTPANEEL::EvaluateData4Print"};
// Both search tags are compared with this; any other tag leaves the model or article empty.
constexpr char kNumberedBy[] = "KORPUS_ABSETZUNG";
constexpr KessaLabelOffset kLabelOffset{.dx = 100.0, .dz = -200.0};
constexpr long kLabelInfoPointKind = 136;

// The order position carries the numbers only; its size attributes stay 0.
void OrderPanel(CPO_QX* panel, const std::string& model, const std::string& article) {
  // When neither number is set, the article is just ".".
  CPO_QX* position = ArticlePositionRecord{
      .box = KessaBox{panel->GetDim(), {}, {}},
      .article = model + "." + article,
      .quantity = 1,
      .kind = 0,
      .size = QxPoint{
          0.0, 0.0, 0.0}}.Make(panel, CHILD_POS_102);
  // With no position from the host, no key or finish keys are added.
  if (position == nullptr) return;
  position->AddKey(KEY_4002021);
  // The finish keys come from the article part alone, which is empty unless the panel is numbered.
  CQXBasicTools::SetPropertyKeysViaAusfBit(position, article, false, false);
}

bool LabelPrinted(const CPO_QX& panel) {
  // The label counts as printed only while the switch is 0 and the text is non-empty.
  return panel.GetLongLocal(ATTR_PRINT_LABEL_OFF, 0) == 0 && !panel.GetStringLocal(ATTR_PRINT_LABEL_TEXT, "").empty();
}

void MarkLabel(const CPO_QX& panel, CGraphicObject& graphics) {
  CPolyline line;
  // The line runs from corner P1 to corner P6, placed by the panel's world matrix.
  line.AddVertex(panel.GetP1(), 0.0, false, 0.0, "");
  line.AddVertex(panel.GetP6(), 0.0, false, 0.0, "");
  graphics.AddInfoPoint(panel.GetWorldMatrix(), kLabelInfoPointKind, "", line);
}

}  // namespace

C_KESSA_GRELIND_BETTPANEEL::C_KESSA_GRELIND_BETTPANEEL() {
  m_lTypeId = TYPEID_GRELIND_BETTPANEEL;
  SetTypeText("C_KESSA_GRELIND_BETTPANEEL");
  AddKey(TYPEID_GRELIND_BETTPANEEL);
}

void C_KESSA_GRELIND_BETTPANEEL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    // The base evaluation runs before anything of the panel's own.
    C_KESSA_JT::Run();
    LayKessaContactBox(this);
    CJtPolygonHelper::PPQuader12(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), 1, true);
    const std::string code = GetStringGlobal(ATTR_4001206, "", 0);
    const std::string carcass = ActiveFinishLookup(this, "PANEEL_KORPUS").value;
    const std::string setOff = ActiveFinishLookup(this, "PANEEL_ABSETZUNG").value;
    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    const std::string model = modelTag == kNumberedBy ? KessaQuery(this, "-q-modellnr", carcass, setOff) : "";
    const std::string article = articleTag == kNumberedBy ? code : "";

    // The side parts are named by the panel code, for example "A" gives "A_L" and "A_R".
    MakeKessaOptionBody(this, CHILD_PART_20_11, code + "_L");
    MakeKessaOptionBody(this, CHILD_PART_20_12, code + "_R");
    OrderPanel(this, model, article);
    // The label text uses the code even when the panel is not numbered, for example ".A" with no
    // model.
    SetKessaPrintLabel(this, model + "." + code, kLabelOffset);
    ChildRun(0);
  });
}

long C_KESSA_GRELIND_BETTPANEEL::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  KessaErrorFrame frame(kPrintFrame);
  long result = 0;
  frame.Guard([&] {
    // A null view skips the marking, but it is still handed to KessaPrintLabel.
    if (view != nullptr && view->viewType == VIEW_TYPE_10 && LabelPrinted(*this)) MarkLabel(*this, view->graphics);
    result = KessaPrintLabel(*this, view, matrix);
  });
  return result;
}
