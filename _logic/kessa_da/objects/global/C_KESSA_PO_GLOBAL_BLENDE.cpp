/*
 * Evaluates a fascia panel inside an error frame, and SetLine marks how far the run got. The
 * article string decides which dimension leads the program-table lookup. Property keys are set and
 * features validated before the base master run. A geometry child is built for the article; if
 * that fails, the run stops before the complete article number, the surcharge and the child run.
 * Grip actions share one drag-start state kept at file scope. The drop is delegated to the fascia
 * drop step.
 */
#include "objects/global/C_KESSA_PO_GLOBAL_BLENDE.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBlendeDrop.h"
#include "frame/steps/KessaGriffAktion.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CQXArtikelTools.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"

namespace {

// Error-frame sites for Run, SetAlignByDrop and SetAction, plus the line logged after the grip
// button.
constexpr char kRun[] = "C_KESSA_PO_GLOBAL_BLENDE::Run";
constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 123, .method = kRun};
constexpr KessaFrameSite kDropFrame{
    .startLine = 140, .handlerLine = 221, .method = "C_KESSA_PO_GLOBAL_BLENDE::SetAlignByDrop"};
constexpr KessaGripSite kGripSite{
    .frame = {.startLine = 283, .handlerLine = 436, .method = "C_KESSA_PO_GLOBAL_BLENDE::SetAction"},
    .afterButtonLine = 301};

// The article string that marks a horizontal compensating fascia.
constexpr char kHorizontal[] = "AUSGLEICHSBLENDE_H";
// Main and sub key handed unchanged to ErzeugeAufpreis for the custom-make surcharge.
constexpr long kSurchargeMainKey = 34534;
constexpr long kSurchargeSubKey = 4563;

// One drag-start state at namespace scope, shared by every fascia and carried between SetAction
// calls.
KessaDragStart g_dragStart;

// The fascia's article in the program table: as a compensating fascia by its first size, depth and third size, else
// as an end side by depth, third and first size.
std::string FindArticle(const CPO_QX& fascia, double first, double third) {
  // The first lookup orders the sizes (first, depth, third) as a compensating fascia. Only an
  // empty result leads to the end-side lookup ordered (depth, third, first). When both are empty,
  // the empty string is returned.
  const std::string manufacturer = fascia.GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const std::string program = fascia.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const double depth = fascia.GetDimY();
  const std::string article = CQXArtikelTools::GetArtikelNrFromProgTable(
      manufacturer, program, first, depth, third, TYPEID_PO_GLOBAL_BLENDE, "AUSGLEICHSBLENDE", "", "", "", "", -1, "",
      nullptr, "", "", "", "", "");
  if (!article.empty()) return article;
  return CQXArtikelTools::GetArtikelNrFromProgTable(manufacturer, program, depth, third, first,
                                                    TYPEID_JT_GLOBAL_GA_ABSCHLUSSSEITE, "", "", "", "", "", -1, "",
                                                    nullptr, "", "", "", "", "");
}

// Sizes are compared within EpsilonMed. An empty list matches nothing, so a size with no listed
// standards counts as off-grid.
bool Matches(const CQxVectorDouble& standards, double value) {
  for (std::size_t i = 0; i < standards.size(); ++i) {
    if (CQxMath3D::Equal(standards.at(i), value, CQxMath3D::EpsilonMed)) return true;
  }
  return false;
}

// One custom-make surcharge step per dimension that is none of the standard sizes of the fascia's article number.
void OrderOffGridSurcharge(CPO_QX& fascia, const std::string& article) {
  const std::string manufacturer = fascia.GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const std::string program = fascia.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  CQxVectorDouble widths;
  CQxVectorDouble heights;
  GetQxInfoCenter()->ApTableGetInfoList(manufacturer, program, article, "", ATTR_STD_WIDTHS, widths, 0, &fascia);
  GetQxInfoCenter()->ApTableGetInfoList(manufacturer, program, article, "", ATTR_STD_HEIGHTS, heights, 0, &fascia);
  LogJTFStamp2(0, 83, kRun, "StdBreiten = " + widths.to_String("#") + " StdHoehen = " + heights.to_String("#"));
  const std::string model = GetQxInfoCenter()->CtpTableGetInfoValue(&fascia, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S,
                                                                    std::string(), "BLENDE", "", true);
  // Counts 0, 1 or 2: a width of 600 that is listed and a height of 723 that is not give 1. Zero
  // orders nothing.
  long offGrid = 0;
  if (!Matches(widths, fascia.GetDimX())) ++offGrid;
  if (!Matches(heights, fascia.GetDimZ())) ++offGrid;
  if (offGrid == 0) return;
  CPO_QX* surcharge = CQXBasicTools::ErzeugeAufpreis(&fascia, model, kSurchargeMainKey, kSurchargeSubKey, 0.0, offGrid,
                                                     false, "", false);
  // A failed surcharge creation is tolerated; only a created position gets the temporary position
  // kind.
  if (surcharge != nullptr) surcharge->AddLongTemp(ATTR_POS_KIND, 0);
}

}  // namespace

C_KESSA_PO_GLOBAL_BLENDE::C_KESSA_PO_GLOBAL_BLENDE() {
  m_lTypeId = TYPEID_PO_GLOBAL_BLENDE;
  SetTypeText("C_KESSA_PO_GLOBAL_BLENDE");
}

void C_KESSA_PO_GLOBAL_BLENDE::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    frame.SetLine(18);
    const std::string article = GetStringLocal(ATTR_ARTICLE_NO, "");
    // The horizontal fascia is found by its width, every other one by its height.
    const bool horizontal = article == kHorizontal;
    // A vertical fascia 800 wide and 120 high searches with first = 120 and third = 800. A
    // horizontal one swaps them.
    const double first = horizontal ? GetDimX() : GetDimZ();
    const double third = horizontal ? GetDimZ() : GetDimX();
    // Keys and local features are settled before the base run so that it evaluates with them.
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, article, false, false);
    GetMerkmalRegistry()->ValidateLocalMerkmale(this, true);
    C_KESSA_MASTERPO::Run();
    frame.SetLine(53);
    // An empty article skips the geometry child. A failed child ends the run with no article
    // number, surcharge or child run.
    if (!article.empty() &&
        GeometryRecord{KessaBox{GetDim(), {}, {}}, article}.Make(this, CHILD_PART_10_1234) == nullptr) {
      return;
    }
    AddString(ATTR_COMPLETE_ARTICLE_NO,
              GetKessaUtil()->GetKomplettArtikelNrByKeys(this, FindArticle(*this, first, third), ""), true);
    OrderOffGridSurcharge(*this, article);
    frame.SetLine(121);
    ChildRun(0);
  });
}

// The action code is ignored; only the flag reaches the grip step.
bool C_KESSA_PO_GLOBAL_BLENDE::SetAction(long /*code*/, bool flag) {
  return KessaGriffAktion(*this, flag, kGripSite, g_dragStart);
}

bool C_KESSA_PO_GLOBAL_BLENDE::SetAlignByDrop(long mode, double matrix[4][4]) {
  return KessaBlendeDrop(*this, mode, matrix, kDropFrame);
}
