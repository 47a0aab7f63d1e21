/*
 * Reads the add-on piece's carcass, front and handle finishes, plus the front's colour family,
 * then queries the add-on article and model numbers from them. When both numbers are found it
 * writes the complete article number. Otherwise it removes that number and sets marker "9". The
 * finishes must be read first, because the article query takes frontFamily. The drop hands two
 * target setters to the shared add-on drop step.
 */
#include "lines/blont/BlontBeimoebel.h"

#include "frame/steps/KessaBeimoebelDrop.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/JtTools.h"

BlontBeimoebelFinishes ReadBlontBeimoebelFinishes(CPO_QX* piece, const std::string& manufacturer,
                                                  const std::string& program) {
  BlontBeimoebelFinishes finishes{ActiveFinishLookup(piece, "BEIMOEBEL_KORPUS"),
                                  ActiveFinishLookup(piece, "BEIMOEBEL_FRONT"),
                                  ActiveFinishLookup(piece, "BEIMOEBEL_GRIFF"), ""};
  // The family is looked up in the program's finish data by the front's key and value, column 6.
  // It needs the front finish read just above.
  finishes.frontFamily = JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, finishes.front.key,
                                                                   finishes.front.value, true, 6);
  return finishes;
}

std::string BlontBeimoebelArticle(const CPO_QX* piece, const std::string& localArticle,
                                  const BlontBeimoebelFinishes& finishes) {
  // Takes the caller's local article number and the front family as query inputs. The caller
  // compares the result with empty.
  return LineQuery(piece, "-q-beimoebelartnr", true, localArticle, finishes.frontFamily);
}

std::string BlontBeimoebelModel(const CPO_QX* piece, const BlontBeimoebelFinishes& finishes) {
  return LineQuery(piece, "-q-beimoebelmodellnr", false, finishes.carcass.value, finishes.front.value,
                   finishes.handle.value);
}

bool WriteBlontCompleteArticleNumber(CPO_QX* piece, const std::string& model, const std::string& article) {
  if (!model.empty() && !article.empty()) {
    WriteLineCompleteArticleNumber(piece, model, article);
    return true;
  }
  // The number is removed before the marker is made, so a number from an earlier choice cannot
  // stay on the piece.
  piece->DelString(ATTR_COMPLETE_ARTICLE_NO);
  // The marker covers the piece's own box. A null child from Make turns into false.
  return MarkerRecord{.box = KessaBox{piece->GetDim(), {}, {}}, .code = "9"}.Make(piece, CHILD_MARKER_1272_125) !=
         nullptr;
}

bool PlaceBlontBeimoebel(CPO_QX* piece, long mode, double matrix[4][4]) {
  // The shelf-element setter and the chest-wardrobe setter are passed together with the host's
  // mode and matrix. The shared step decides which one fits.
  return PlaceBeimoebel(piece, {&KessaUtil::SetzeInRegalelement, &KessaUtil::SetzeInGarderobenkommode}, mode, matrix);
}
