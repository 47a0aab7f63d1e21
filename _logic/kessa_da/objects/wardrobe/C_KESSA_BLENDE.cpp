/*
 * Evaluates a panel planned as an article of its own, and routes its grip actions and drops to
 * shared steps. The run builds its polygon box, then finds its height class in the program's
 * "-dz_blenden" table from either its width or its height. From that it forms the model number and
 * the complete article number "<model>.<class>". It marks a missing model or class with "28" and
 * orders a surcharge with one custom-make step per dimension that differs from the standard. All
 * panels share one drag start across grip actions.
 */
#include "objects/wardrobe/C_KESSA_BLENDE.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBlendeDrop.h"
#include "frame/steps/KessaGriffAktion.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/tables/CQXTable.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 16, .handlerLine = 127, .method = "C_KESSA_BLENDE::Run"};
constexpr KessaFrameSite kDropFrame{.startLine = 144, .handlerLine = 225, .method = "C_KESSA_BLENDE::SetAlignByDrop"};
// The grip site carries its own error frame and an extra line marker used after the button
// handling.
constexpr KessaGripSite kGripSite{
    .frame = {.startLine = 287, .handlerLine = 440, .method = "C_KESSA_BLENDE::SetAction"}, .afterButtonLine = 305};

constexpr char kTopPanel[] = "BLENDE_OBEN";
constexpr char kHeightTable[] = "-dz_blenden";
// Main and sub keys passed to ErzeugeAufpreis for the custom-make surcharge.
constexpr long kSurchargeMainKey = 34534;
constexpr long kSurchargeSubKey = 4563;

// One drag start for every panel of this class, passed by reference to each grip action.
KessaDragStart g_dragStart;

bool IsTopPanel(const CPO_QX& panel) {
  return panel.GetStringGlobal(ATTR_ARTICLE_NO, "", 0) == kTopPanel;
}

// The height of the class in the program's height table (column 2 of the first row of the class); 0 without the
// table or the row.
double StandardHeight(const std::string& program, const std::string& manufacturer, const std::string& heightClass) {
  const CQXTable* table = GetQxInfoCenter()->ProgTableGet(program, manufacturer, kHeightTable, kRunFrame.method, 50);
  // A missing or empty table gives 0, so every height then counts as a custom-make step unless it
  // is itself 0.
  if (table == nullptr || table->GetRowCount() < 1) return 0.0;
  // Column 0 is searched for the class; a class not found also gives 0.
  const long row = table->FindRow(0, heightClass);
  return row >= 0 ? table->GetDouble(2, row, 0.0) : 0.0;
}

// One custom-make step for a width and one for a height that differ from the standard.
long CustomMakeSteps(const CPO_QX& panel, const std::string& program, const std::string& manufacturer,
                     const std::string& heightClass) {
  double width = panel.GetDimX();
  double height = panel.GetDimZ();
  double standardWidth = panel.GetDoubleGlobal(ATTR_DIM_X_MAX, 0.0, 0);
  // The top panel swaps the two measures: its height is compared as the width against the Z
  // maximum, and its width against the table height.
  if (IsTopPanel(panel)) {
    width = panel.GetDimZ();
    height = panel.GetDimX();
    standardWidth = panel.GetDoubleGlobal(ATTR_DIM_Z_MAX, 0.0, 0);
  }
  const double standardHeight = StandardHeight(program, manufacturer, heightClass);
  long steps = 0;
  // Example: width 600 against a maximum of 600 and height 720 against a standard of 700 gives one
  // step.
  if (!CQxMath3D::Equal(width, standardWidth, CQxMath3D::EpsilonMed)) ++steps;
  if (!CQxMath3D::Equal(height, standardHeight, CQxMath3D::EpsilonMed)) ++steps;
  return steps;
}

void OrderCustomMake(CPO_QX& panel, long steps) {
  const std::string model = GetQxInfoCenter()->CtpTableGetInfoValue(&panel, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S,
                                                                    std::string(), "BLENDE", "", true);
  // No surcharge without a model number for "BLENDE" or without any step.
  if (model.empty() || steps <= 0) return;
  CPO_QX* surcharge =
      CQXBasicTools::ErzeugeAufpreis(&panel, model, kSurchargeMainKey, kSurchargeSubKey, 0.0, steps, false, "", false);
  // The position kind is set only on a surcharge that was actually created.
  if (surcharge != nullptr) surcharge->AddLongTemp(ATTR_POS_KIND, 0);
}

}  // namespace

C_KESSA_BLENDE::C_KESSA_BLENDE() {
  m_lTypeId = TYPEID_BLENDE;
  SetTypeText("C_KESSA_BLENDE");
}

void C_KESSA_BLENDE::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    frame.SetLine(17);
    C_KESSA_MASTERPO::Run();
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
    const std::string program = GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
    const std::string manufacturer = GetStringGlobal(ATTR_MANUFACTURER, "", 0);
    const ActiveFinish finish = ActiveFinishLookup(this, "BLENDE");
    CJtPolygonHelper::PPQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), TYPEID_BLENDE, POLY_ALL_FACES, false,
                                 POLY_KIND_50010, 0);
    frame.SetLine(37);

    // The height class is measured by the width for panels aligned "X" and for the top panel,
    // otherwise by the height.
    const bool byWidth = F_GS(FN_KESSA_AUSRICHTUNG_BLENDE_S, "") == "X" || IsTopPanel(*this);
    const std::string heightClass =
        GetQxInfoCenter()->BereichTableGetInfoValue(this, kHeightTable, byWidth ? GetDimX() : GetDimZ(), "", "", 0);
    const std::string model = GetQxInfoCenter()->QueryTableGetInfoValue(
        this, "-q-modellnr", true, true, 0, finish.value, finish.value, "kov5_front_1", "kov5_griff_z");
    const KessaBox box{GetDim(), {}, {}};
    const std::string article = GetStringLocal(ATTR_ARTICLE_NO, "");
    // When a local article is given but its part cannot be made, the run stops before the article
    // number, the surcharge and the children. An empty local article skips the part.
    if (!article.empty() && GeometryRecord{box, article}.Make(this, CHILD_PART_10_1234) == nullptr) return;
    // The number is stored even when a piece is missing, for example "." when both are empty; the
    // marker then flags it.
    AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + heightClass, true);
    if (model.empty() || heightClass.empty()) MarkerRecord{box, "28"}.Make(this, CHILD_MARKER_999999_97);
    OrderCustomMake(*this, CustomMakeSteps(*this, program, manufacturer, heightClass));
    // Line marker for the children, so an error there reports the children's line.
    frame.SetLine(125);
    ChildRun(0);
  });
}

bool C_KESSA_BLENDE::SetAction(long /*code*/, bool flag) {
  return KessaGriffAktion(*this, flag, kGripSite, g_dragStart);
}

bool C_KESSA_BLENDE::SetAlignByDrop(long mode, double matrix[4][4]) {
  return KessaBlendeDrop(*this, mode, matrix, kDropFrame);
}
