/*
 * Evaluates a BLONT top unit inside one error frame and places it inside a second. Run reads the
 * finishes into a TopUnitFinishes and registers its contact under the cabinet's id. It then builds
 * the body and crown end and derives the model and article numbers from the search tags. The crown
 * end moves the two corners from which the outline is written. SetAlignByDrop guards Place, which
 * tries the align table, then the hanging drop for one article, then the add-on drop.
 */
#include "lines/blont/C_KESSA_BLONT_SCHRANK_AUFSATZ.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaAlignTableDrop.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/blont/BlontHingeSide.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 21, .handlerLine = 372, .method = "C_KESSA_BLONT_SCHRANK_AUFSATZ::Run"};
// Frame site of the placement, kept apart from Run's so that a failure is reported against
// SetAlignByDrop.
constexpr KessaFrameSite kDropFrame{
    .startLine = 390, .handlerLine = 436, .method = "C_KESSA_BLONT_SCHRANK_AUFSATZ::SetAlignByDrop"};

// The article that may hang on the wall.
constexpr char kHangingArticle[] = "0407";

struct TopUnitFinishes {
  ActiveFinish carcass;
  ActiveFinish front;
  ActiveFinish setOff;
};

// The model number by the program's model tag; an unknown tag finds none.
std::string TopUnitModelNumber(const CPO_QX* unit, const std::string& tag, const TopUnitFinishes& f,
                               const ActiveFinish& handle) {
  // DUVA takes the front finish as its second value only where the unit carries the front key;
  // otherwise the carcass finish is used twice.
  if (tag == "DUVA") {
    const std::string& second = unit->IfIsKey(f.front.key) ? f.front.value : f.carcass.value;
    return LineModelQuery(unit, true, f.carcass.value, second);
  }
  if (tag == "HALD") return LineModelQuery(unit, false, f.carcass.value, f.front.value, f.setOff.value);
  if (tag == "KORPUS") return LineModelQuery(unit, true, f.carcass.value);
  if (tag == "DROMA") return LineModelQuery(unit, false, f.carcass.value, f.front.value, handle.value);
  if (tag == "KORPUS_FRONT") return LineModelQuery(unit, false, f.carcass.value, f.front.value);
  // An unknown or empty tag gives an empty model number, which is still handed to
  // WriteLineCompleteArticleNumber.
  return "";
}

// The optional crown end over the unit's box; it moves the outline's near corner back by its depth offset and raises
// the far corner by its height offset. A crown end the host does not give still records its offsets.
void WriteCrownEnd(CPO_QX* unit, const std::string& article, QxPoint& nearCorner, QxPoint& farCorner) {
  // Unlike the cabinet's crown end, this one has no check for anything standing on top. Example:
  // dy 15 moves nearCorner.y to -15, and dz 40 raises farCorner.z to the height plus 40.
  if (InfoConstantL(unit, "KRANZABSCHLUSS_OPTONAL") == 0) return;
  unit->DelDouble(ATTR_DOUBLE_10561);
  unit->DelDouble(ATTR_DOUBLE_10562);
  const std::string suffix = InfoConstantS(unit, "KRANZABSCHLUSS_OPTONAL_BG_SUFFIX", article);
  const double dy = InfoConstantD(unit, "KRANZABSCHLUSS_OPTONAL_DY_OFFSET");
  const double dz = InfoConstantD(unit, "KRANZABSCHLUSS_OPTONAL_DZ_OFFSET");
  GeometryRecord{.box = KessaBox{unit->GetDim(), {}, {}}, .graphicName = "KRANZABSCHLUSS" + suffix}.Make(
      unit, CHILD_CROWN_END);
  unit->AddDouble(ATTR_DOUBLE_10561, dy, true);
  unit->AddDouble(ATTR_DOUBLE_10562, dz, true);
  nearCorner.y -= dy;
  farCorner.z += dz;
}

}  // namespace

C_KESSA_BLONT_SCHRANK_AUFSATZ::C_KESSA_BLONT_SCHRANK_AUFSATZ() {
  m_lTypeId = TYPEID_BLONT_SCHRANK_AUFSATZ;
  SetTypeText("C_KESSA_BLONT_SCHRANK_AUFSATZ");
  AddKey(TYPEID_BLONT_SCHRANK_AUFSATZ);
  // The line mark is stored at construction with the overwrite flag, so each new unit carries "B".
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BLONT_SCHRANK_AUFSATZ::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    // The master pass runs first and the hinge side is fixed after it, while the cabinet fixes the
    // side before its master pass.
    C_KESSA_MASTERPO::Run();
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
    WriteBlontHingeSideInEffect(this);

    const std::string manufacturer = GetStringGlobal(ATTR_MANUFACTURER, "", 0);
    const std::string program = GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
    const std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    QxPoint nearCorner{0.0, 0.0, 0.0};
    // The outline starts as the unit's full box; only WriteCrownEnd changes these corners.
    QxPoint farCorner = GetDim();
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, article, false, false);

    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    const TopUnitFinishes finishes{ActiveFinishLookup(this, "SCHRANK_KORPUS"),
                                   ActiveFinishLookup(this, "SCHRANK_FRONT"),
                                   ActiveFinishLookup(this, "SCHRANK_ABSETZUNG")};
    F_SS(FN_KESSA_FRONTOBERFLAECHE_S, JtTools::GetAusfFamilie_VonProgproperties(
                                          manufacturer, program, finishes.front.key, finishes.front.value, true, 6));
    const ActiveFinish handle = ActiveFinishLookup(this, "SCHRANK_GRIFF");
    F_SS(FN_KESSA_GRIFFMATERIAL_S, handle.value);

    // Top units register their contact under the BLONT cabinet's id, so that they are found as that cabinet is.
    CJtPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), TYPEID_BLONT_SCHRANK,
                                              POLY_ALL_FACES, false, false);
    AddDouble(ATTR_DOUBLE_10710, 176.0, true);
    // The body comes first, then the crown end, whose offsets move the corners before the outline
    // is written.
    WriteBeimoebelBody(this, BeimoebelGraphicName(*this, article), 0.0);
    WriteCrownEnd(this, article, nearCorner, farCorner);

    const std::string model = TopUnitModelNumber(this, modelTag, finishes, handle);
    std::string articleNumber;
    // Only the FRONT tag asks for an article number by front finish; with no answer, or with any
    // other tag, the plain article number is used.
    if (articleTag == "FRONT") articleNumber = LineArticleQuery(this, true, article, finishes.front.value);
    if (articleNumber.empty()) articleNumber = article;
    WriteLineCompleteArticleNumber(this, model, articleNumber);
    WriteLineOutline(this, nearCorner, farCorner);
    ChildRun(0);
  });
}

bool C_KESSA_BLONT_SCHRANK_AUFSATZ::SetAlignByDrop(long mode, double matrix[4][4]) {
  // Starts false, so the result is false unless Place returns inside the guard.
  bool placed = false;
  KessaErrorFrame frame(kDropFrame);
  frame.Guard([&] { placed = Place(mode, matrix); });
  return placed;
}

bool C_KESSA_BLONT_SCHRANK_AUFSATZ::Place(long mode, double matrix[4][4]) {
  const std::string article = GetStringLocal(ATTR_ARTICLE_NO, "");
  // The first method that reports a placement wins; the add-on drop with the top-on-add-on setter
  // is the last try.
  if (PlaceByAlignTable(this, mode, matrix)) return true;
  if (article == kHangingArticle && CJtAlignAndDrop::SetAlignByDropHaengeelement(this, mode, matrix)) return true;
  return PlaceBeimoebel(this, {&KessaUtil::SetzeAufsatzAufBeimoebel}, mode, matrix);
}
