// The add-on cabinet's model number and complete article number, each by its program's path, and the markers "9"
// for a number the program's tables do not give.
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/addon/C_KESSA_BEIMOEBEL_SCHRANK.h"
#include "objects/cabinet/KessaSchrankreihe.h"
#include "qx/jt/JtTools.h"

namespace {

// The family of a finish, looked up in the program properties of the cabinet's manufacturer and
// program by the finish's key and text.
std::string Family(const BeimoebelSchrankWerte& w, const KessaFinish& finish) {
  return JtTools::GetAusfFamilie_VonProgproperties(w.manufacturer, w.program, finish.key, finish.text, true, 6);
}

// A decor front on a body of another colour cannot be delivered, unless one of them is alpine white or graphite.
bool IsUndeliverableDecor(const BeimoebelSchrankWerte& w, const std::string& frontFamily) {
  const auto plain = [](const std::string& finish) { return finish == "alpinweiss" || finish == "graphit"; };
  // The rule applies only without a glass overlay and with a construction type. For example, body
  // "A" with front "B" of family "dekor" is undeliverable, while an "alpinweiss" body with the
  // same front is not.
  return w.glassOverlay == 0 && !w.construction.empty() && w.finish500 != w.programFront.text &&
         frontFamily == "dekor" && !plain(w.finish500) && !plain(w.programFront.text);
}

// Places marker "9" of the cabinet's size under the given child id; true only when the host
// created it.
bool Marker(CPO_QX* cabinet, KessaChildId id) {
  return MarkerRecord{KessaBox{cabinet->GetDim(), {}, {}}, "9"}.Make(cabinet, id) != nullptr;
}

}  // namespace

std::string C_KESSA_BEIMOEBEL_SCHRANK::Modellnummer(const BeimoebelSchrankWerte& w) {
  // The search type matters only for the general path's "DUVA" retry below.
  const std::string searchType = SearchTypeTag(this, KessaQueryKind::kModelNumber);
  if (w.pfad == BeimoebelPfad::k5823) return KessaQuery(this, "-q-modellnr", w.finish511, w.finish513.text);
  if (w.pfad == BeimoebelPfad::kAllgemein) {
    if (w.program == "GUB5") return KessaQuery(this, "-q-modellnr", w.finish500, w.queryFront);
    // Other general programs query with four keys; in "DUVA" an empty result is retried without
    // finish 503.
    std::string model = KessaQuery(this, "-q-modellnr", w.finish500, w.queryFront, w.glass, w.finish503.text);
    if (searchType == "DUVA" && model.empty())
      model = KessaQuery(this, "-q-modellnr", w.finish500, w.queryFront, w.glass);
    return model;
  }

  std::string model = KessaQuery(this, "-q-beimmodellnr", w.finish511, w.finish513.text, w.finish520);
  const std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  // Article "0670", or an article whose info constant says "UNI", queries again with "uni" in
  // place of finish 513.
  if (w.article == "0670" || InfoConstantS(this, "MODNR_FINDUNG_SPEZIAL", article) == "UNI") {
    model = KessaQuery(this, "-q-beimmodellnr", w.finish511, "uni", w.finish520);
  }
  std::string handleFamily = Family(w, w.finish514);
  if (const std::string fixed = InfoConstantS(this, "GRIFFFAMILY_FEST", article); !fixed.empty()) {
    handleFamily = fixed;
  }
  // The character at index 1 is replaced by the whole family string whatever that character is, so
  // "X_ABC" with family "G" gives "XGABC", and with "griff" gives "XgriffABC".
  if (model.size() > 2 && model.find('_') != std::string::npos) model.replace(1, 1, handleFamily);
  return model;
}

bool C_KESSA_BEIMOEBEL_SCHRANK::Komplettartikel(const BeimoebelSchrankWerte& w, std::string model,
                                                const std::string& addonArticle) {
  std::string articlePart;
  bool articleMissing = false;
  // Each path picks its article part and its own sign of a missing article: the add-on path an
  // empty add-on article, "5823" an empty model, the general path never.
  if (w.pfad == BeimoebelPfad::kBeimoebel) {
    articlePart = addonArticle;
    articleMissing = addonArticle.empty();
  } else if (w.pfad == BeimoebelPfad::k5823) {
    articlePart = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    articleMissing = model.empty();
  } else {
    articlePart = w.article;
    if (w.program == "GUBS") {
      const std::string frontFamily = Family(w, w.programFront);
      // Type code 1 falls back to the article part, so the query always gets a key.
      const std::string typeCode1 = GetStringGlobal(ATTR_TYPE_CODE_1, articlePart, 0);
      if (const std::string found = KessaQuery(this, "-q-artnr", typeCode1, frontFamily); !found.empty()) {
        articlePart = found;
      }
      // Clearing the model forces marker 125 at the end.
      if (IsUndeliverableDecor(w, frontFamily)) model.clear();
    } else if (w.program == "GUB5") {
      model = KessaModelWithFamily(model, Family(w, w.finish503));
      if (const std::string found = KessaQuery(this, "-q-artnr", articlePart, Family(w, w.programFront));
          !found.empty()) {
        articlePart = found;
      }
    }
  }
  // A missing article first needs marker 126; if the host refuses it, no complete article number
  // is written.
  if (articleMissing && !Marker(this, CHILD_MARKER_1272_126)) return false;
  // Written even when the model is empty, for example ".0670".
  AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + articlePart, true);
  // Marker 125 is placed only for an empty model, because the || stops at a non-empty one.
  return !model.empty() || Marker(this, CHILD_MARKER_1272_125);
}
