/*
 * Splits the shared add-on steps into separate calls: resolve the three finishes, derive the front
 * family, query the article number, query the model number, then write the complete number or the
 * marker. The family is derived from the piece's globally read manufacturer and program rather
 * than from passed values.
 */
#include "lines/blont/BlontBeimoebelSchritte.h"

#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/JtTools.h"

namespace {

// This is the column of the program's finish data that holds the colour family.
constexpr long kFamilyColumn = 6;

}  // namespace

BlontBeimoebelFinishes ResolveBlontBeimoebelFinishes(CPO_QX* piece) {
  BlontBeimoebelFinishes finishes;
  finishes.carcass = ActiveFinishLookup(piece, "BEIMOEBEL_KORPUS");
  finishes.front = ActiveFinishLookup(piece, "BEIMOEBEL_FRONT");
  finishes.handle = ActiveFinishLookup(piece, "BEIMOEBEL_GRIFF");
  return finishes;
}

std::string BlontFrontFamily(const CPO_QX& piece, const ActiveFinish& front) {
  // Manufacturer and program are read globally and default to empty.
  return JtTools::GetAusfFamilie_VonProgproperties(piece.GetStringGlobal(ATTR_MANUFACTURER, "", 0),
                                                   piece.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0), front.key,
                                                   front.value, true, kFamilyColumn);
}

std::string BlontBeimoebelArticle(const CPO_QX* piece, const std::string& article, const std::string& frontFamily) {
  // The article query takes the article number and front family the caller passes in. It does not
  // read them from the piece.
  return LineQuery(piece, "-q-beimoebelartnr", true, article, frontFamily);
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
  // The removal comes before the marker, so an earlier number never remains next to marker "9".
  piece->DelString(ATTR_COMPLETE_ARTICLE_NO);
  const MarkerRecord marker{.box = KessaBox{piece->GetDim(), {}, {}}, .code = "9"};
  // A null from Make means the host created no marker child. False tells the caller to end the
  // run.
  return marker.Make(piece, CHILD_MARKER_1272_125) != nullptr;
}
