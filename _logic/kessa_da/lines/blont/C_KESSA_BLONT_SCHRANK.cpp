/*
 * Evaluates a BLONT hinged-door cabinet inside an error frame and places it by the line's drop.
 * Run passes one BlontSchrankKontext through file-local steps in a fixed order. The finishes are
 * read into it first, so the handle and front keys are there for the overrides. The crown end then
 * changes its extent, and after that the model number, the article part and the surround read it.
 * The neighbour table and hinge side are written before the master pass and the hinge text after
 * it. A missing body, outer object or surround ends Run before the numbers, textures, outline and
 * children.
 */
#include "lines/blont/C_KESSA_BLONT_SCHRANK.h"

#include <string>
#include <utility>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaAusfuehrungSequenz.h"
#include "frame/steps/KessaLinePass.h"
#include "frame/steps/KessaTextureShift.h"
#include "kessa_keys.h"
#include "lines/blont/BlontDrop.h"
#include "lines/blont/BlontHingeSide.h"
#include "lines/blont/BlontSchrankKontext.h"
#include "lines/blont/BlontSchrankNummern.h"
#include "lines/blont/BlontSchrankPassepartout.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

// Names this method to the error frame; its start line and method name are also passed to
// ApplyFixedFinishSequence.
constexpr KessaFrameSite kRunFrame{.startLine = 20, .handlerLine = 564, .method = "C_KESSA_BLONT_SCHRANK::Run"};
// The cabinet asks the host for its neighbour table on every evaluation.
constexpr long kNeighbourCheck = 4;

KessaBox OwnBox(const CPO_QX* cabinet) {
  return {cabinet->GetDim(), {}, {}};
}

void WriteNeighbourTable(CPO_QX* cabinet) {
  // Runs only while the neighbour-check value is positive; the constructor stores 4, so the step
  // stays on unless that value is set to zero or below.
  if (cabinet->GetLongGlobal(ATTR_NEIGHBOUR_CHECK, 0, 0) <= 0) return;
  // The touch filter is reset and set only when GetQxMc returns an object; the neighbour table is
  // written either way.
  if (CQxMc* mc = GetQxMc(); mc != nullptr) {
    mc->TouchInfoFilterReset();
    mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0);
  }
  CQXBasicTools::CheckNeighboursAndWriteToTable(cabinet, false, false);
}

// The order position names the hinge side: the manufacturer's label, ": " and the text of the saved side.
void WriteHingeText(CPO_QX* cabinet) {
  // Nothing is written while no hinge side is set; the text then looks up the saved side's
  // attribute, not ATTR_HINGE_SIDE itself.
  if (cabinet->GetStringGlobal(ATTR_HINGE_SIDE, "", 0).empty()) return;
  const std::string label = ManufacturerText(cabinet, "AnschlagTxt");
  const std::string side = ManufacturerText(cabinet, cabinet->GetStringGlobal(ATTR_HINGE_SIDE_SAVED, "", 0));
  JtTools::ErpPellikPutAdditonalArticleText(cabinet, label + ": " + side, nullptr);
}

// The finishes of the property rows; the surround comes from the hinged-door row where the program has one.
void ReadFinishes(CPO_QX* cabinet, BlontSchrankKontext& k) {
  k.corpus = ActiveFinishLookup(cabinet, "SCHRANK_KORPUS");
  k.front = ActiveFinishLookup(cabinet, "SCHRANK_FRONT");
  k.frontType = ActiveFinishLookup(cabinet, "SCHRANK_FRONT_TYP");
  k.setOff = ActiveFinishLookup(cabinet, "SCHRANK_ABSETZUNG");
  k.surround = ActiveFinishLookup(cabinet, "PASSEPARTOUT_TYP");
  // Only a hinged-door row with a non-zero index replaces the general surround read just before
  // it.
  if (const ActiveFinish hinged = ActiveFinishLookup(cabinet, "PASSEPARTOUT_TYP_DREHER"); hinged.index != 0) {
    k.surround = hinged;
  }
}

void PublishFrontFamilyAndHandle(CPO_QX* cabinet, BlontSchrankKontext& k) {
  std::string family =
      JtTools::GetAusfFamilie_VonProgproperties(k.manufacturer, k.program, k.front.key, k.front.value, true, 6);
  // A FRONTCOLOR_FAMILY constant for the front finish, when not empty, replaces the family from
  // the program properties.
  if (const std::string byColour = InfoConstantS(cabinet, "FRONTCOLOR_FAMILY", k.front.value); !byColour.empty()) {
    family = byColour;
  }
  cabinet->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, family);
  // The handle is read here, so this step must come before ApplyFinishOverrides, which uses
  // k.handle.key.
  k.handle = ActiveFinishLookup(cabinet, "SCHRANK_GRIFF");
  cabinet->F_SS(FN_KESSA_GRIFFMATERIAL_S, k.handle.value);
}

// The article may give the corpus, front or handle the finish of another property (its number in the program's
// table). The finishes read before keep their values; rules that read a finish key again see the override.
void ApplyFinishOverrides(CPO_QX* cabinet, const BlontSchrankKontext& k) {
  const std::pair<const char*, long> overrides[] = {{"AUSFUEHRUNG_UEBERSCHREIBUNG_KORPUS", k.corpus.key},
                                                    {"AUSFUEHRUNG_UEBERSCHREIBUNG_FRONT", k.front.key},
                                                    {"AUSFUEHRUNG_UEBERSCHREIBUNG_GRIFF", k.handle.key}};
  for (const auto& [row, target] : overrides) {
    const long property = InfoConstantL(cabinet, row, k.article);
    // Skipped when the article names no property or the finish being overridden has no positive
    // key.
    if (property <= 0 || target <= 0) continue;
    // The key under which this cabinet holds the named property supplies its current finish, which
    // is then stored under the target key.
    const long source = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(cabinet, property, false, false);
    cabinet->AddString(target, BlontFinishNow(cabinet, source), true);
  }
}

void PublishPreferredInteriorSuffix(CPO_QX* cabinet, const std::string& article) {
  // Cleared first, so an article without a suffix does not keep one from an earlier evaluation.
  cabinet->F_SS(FN_KESSA_VORZUG_INNENAUSSTATTUNG_BG_SUFFIX_S, "");
  const std::string suffix = InfoConstantS(cabinet, "VORZUG_INNEN_SUFFIX", article);
  if (!suffix.empty()) cabinet->F_SS(FN_KESSA_VORZUG_INNENAUSSTATTUNG_BG_SUFFIX_S, suffix);
}

// The optional crown end stands only while nothing stands on the cabinet (its table "Nachbarn_Oben" is there and
// empty); it moves the extent box to the front by its depth offset and raises it by its height offset. Once
// something stands on top the offsets keep their last values.
void BuildCrownEnd(CPO_QX* cabinet, BlontSchrankKontext& k) {
  // Nothing is done unless the program enables the crown end; the suffix is read before the
  // neighbour check but used only once that check passes.
  if (InfoConstantL(cabinet, "KRANZABSCHLUSS_OPTONAL") == 0) return;
  const std::string suffix = InfoConstantS(cabinet, "KRANZABSCHLUSS_OPTONAL_BG_SUFFIX", k.article);
  const CQxStringTable* above = cabinet->GetTableContainer().GetTablePointer("Nachbarn_Oben");
  if (above == nullptr || above->GetRowCount() != 0) return;
  // Both offset attributes are dropped before the geometry is made and written again after it.
  // Example: dy 20 and dz 30 give extentPos.y -20 and extentDim.z the cabinet height plus 30.
  cabinet->DelDouble(ATTR_DOUBLE_10561);
  cabinet->DelDouble(ATTR_DOUBLE_10562);
  GeometryRecord{.box = OwnBox(cabinet), .graphicName = "KRANZABSCHLUSS" + suffix}.Make(cabinet, CHILD_CROWN_END);
  const double dy = InfoConstantD(cabinet, "KRANZABSCHLUSS_OPTONAL_DY_OFFSET");
  const double dz = InfoConstantD(cabinet, "KRANZABSCHLUSS_OPTONAL_DZ_OFFSET");
  cabinet->AddDouble(ATTR_DOUBLE_10561, dy, true);
  cabinet->AddDouble(ATTR_DOUBLE_10562, dz, true);
  k.extentPos.y -= dy;
  k.extentDim.z += dz;
}

// The left object is made first; if it fails, the right one is not tried and Run stops before the
// numbers.
bool BuildOuterObjects(CPO_QX* cabinet) {
  return GeometryRecord{.box = OwnBox(cabinet), .graphicName = "Aussenobjekt_Links"}.Make(cabinet, CHILD_OUTER_LEFT) !=
             nullptr &&
         GeometryRecord{.box = OwnBox(cabinet), .graphicName = "Aussenobjekt_Rechts"}.Make(
             cabinet, CHILD_OUTER_RIGHT) != nullptr;
}

}  // namespace

C_KESSA_BLONT_SCHRANK::C_KESSA_BLONT_SCHRANK() {
  m_lTypeId = TYPEID_BLONT_SCHRANK;
  SetTypeText("C_KESSA_BLONT_SCHRANK");
  AddKey(TYPEID_BLONT_SCHRANK);
  AddLong(ATTR_NEIGHBOUR_CHECK, kNeighbourCheck, true);
}

void C_KESSA_BLONT_SCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    // The neighbour table and hinge side are written before the master pass, so they are in place
    // while it runs; the hinge text needs the side and comes after it.
    WriteNeighbourTable(this);
    WriteBlontHingeSideInEffect(this);
    C_KESSA_MASTERPO::Run();
    WriteHingeText(this);
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
    // Clears the drawn parts before the contact cuboid and child geometry of this evaluation are
    // made.
    Graphics().Reset();
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);

    BlontSchrankKontext k;
    k.program = GetStringLocal(ATTR_PROGRAM_CODE, "");
    k.manufacturer = GetStringLocal(ATTR_MANUFACTURER, "");
    k.articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    k.modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    ReadFinishes(this, k);
    PublishFrontFamilyAndHandle(this, k);
    const QxPoint dim = GetDim();
    CJtPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_BLONT_SCHRANK, POLY_ALL_FACES,
                                              false, false);
    k.article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    // The body is named by the construction type, else by the article number; when both are empty
    // no body is made and Run goes on.
    std::string construction = F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    if (construction.empty()) construction = k.article;
    // The fixed finish sequence runs before the overrides, so any override is written after it.
    ApplyFixedFinishSequence(this, k.article, kRunFrame.startLine, kRunFrame.method);
    ApplyFinishOverrides(this, k);
    PublishPreferredInteriorSuffix(this, k.article);

    k.extentPos = {};
    k.extentDim = dim;
    if (!construction.empty() &&
        GeometryRecord{.box = OwnBox(this), .graphicName = construction}.Make(this, CHILD_BODY) == nullptr) {
      return;
    }
    BuildCrownEnd(this, k);
    if (!BuildOuterObjects(this)) return;

    // The model number is found before the article part, and both are in k before the surround is
    // built from it.
    k.model = BlontModelNumber(this, k);
    k.articlePart = BlontArticleNumberPart(this, k);
    if (!BuildBlontSurround(this, k)) return;
    BlontPreferredNumbers(this, k);
    // Textures are shifted and the outline is written from the extent the crown end may have
    // changed; only then do the children evaluate.
    ShiftTextureOrigins(this, *this, KessaTextureShiftDraw::kDrawMissing);
    WriteLineOutline(this, k.extentPos, k.extentDim);
    ChildRun(0);
  });
}

bool C_KESSA_BLONT_SCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  return BlontSetAlignByDrop(*this, BlontDropped::kCabinet, mode, matrix);
}
