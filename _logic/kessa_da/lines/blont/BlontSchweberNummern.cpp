/*
 * Works out the BLONT sliding-door wardrobe's article and model numbers from the context's two
 * search-type tags and finish keys, orders the optional handle strip, and writes the complete
 * article number with its price check. Each finish is read through BlontFinishNow at the moment a
 * query needs it, so a finish written earlier in the same evaluation (such as the grey-mirror
 * glass front) is what the queries see. The door-design code 10580 and the glass-front finish are
 * the only values these functions write back before the numbers are stored.
 * WriteBlontSchweberNumbers does not recompute anything: it takes the model and article already
 * held in the context.
 */
#include "lines/blont/BlontSchweberNummern.h"

#include <initializer_list>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaSurchargePosition.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/blont/BlontSchrankKontext.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Line number for the model trace stamp; the stamp carries the run method's name, not this
// function's.
constexpr long kModelTraceLine = 427;
constexpr char kRunMethod[] = "C_KESSA_BLONT_SCHWEBER::Run";

// Substring test, so one tag can satisfy several Contains rules in the model number.
bool Contains(const std::string& tag, const char* text) {
  return tag.find(text) != std::string::npos;
}

// Exact comparison against each listed code; an empty list never matches.
bool OneOf(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes) {
    if (code == c) return true;
  }
  return false;
}

// The short chrome handle is ordered under the model of the long one.
std::string HandleForModel(const std::string& handle) {
  return handle == "griff_chrom_kurz" ? std::string("griff_chrom_lang") : handle;
}

// The door-design code; an empty one takes the article's default once and keeps it.
std::string DoorDesignCode(CPO_QX* wardrobe) {
  std::string code = wardrobe->GetStringGlobal(ATTR_STRING_10580, "", 0);
  if (!code.empty()) return code;
  // The default comes from the product constant of the global article number. It is stored only
  // when non-empty, so an empty default is looked up again on every call.
  code = InfoConstantS(wardrobe, wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0));
  if (!code.empty()) wardrobe->AddString(ATTR_STRING_10580, code, true);
  return code;
}

// The model by the door-design code of the two code families; false when the code chooses no query.
bool DoorDesignModel(CPO_QX* wardrobe, const BlontSchweberKontext& k, std::string& model) {
  const std::string code = DoorDesignCode(wardrobe);
  if (code.empty()) return false;
  // The body and handle finishes are read once and shared by every query below; only the third
  // finish depends on the code.
  const std::string body = BlontFinishNow(wardrobe, k.keys.body);
  const std::string handle = BlontFinishNow(wardrobe, k.keys.handle);
  const auto finish = [&](long key) { return BlontFinishNow(wardrobe, key); };
  // Only BELTRUSK uses the numbered codes; FISKOR, the other tag that reaches this function, uses
  // the named codes below. Each family returns before the other is tried.
  if (k.modelTag == "BELTRUSK") {
    if (OneOf(code, {"1a", "1b", "1c"})) {
      model = LineModelQuery(wardrobe, false, code, body, handle);
    } else if (OneOf(code, {"2", "3", "3a", "3b"})) {
      model = LineModelQuery(wardrobe, false, code, body, handle, finish(k.keys.decorFront));
    } else if (OneOf(code, {"4a", "4b", "4c"})) {
      model = LineModelQuery(wardrobe, false, code, body, handle, finish(k.keys.glassFront));
    } else if (OneOf(code, {"5a", "5b", "5c"})) {
      model = LineModelQuery(wardrobe, false, code, body, handle, finish(k.keys.highGlossFront));
    } else {
      return false;
    }
    return true;
  }
  // GRAU first sets the glass-front finish to "grauspiegel" and is then queried like SPIEGEL,
  // without any extra finish.
  if (code == "GRAU") wardrobe->AddString(k.keys.glassFront, "grauspiegel", true);
  if (OneOf(code, {"SPIEGEL", "GRAU"})) {
    model = LineModelQuery(wardrobe, false, code, body, handle);
  } else if (code == "DEKOR") {
    model = LineModelQuery(wardrobe, false, code, body, handle, finish(k.keys.decorFront));
  } else if (code == "HG") {
    model = LineModelQuery(wardrobe, false, code, body, handle, finish(k.keys.highGlossFront));
  } else if (code == "GLAS") {
    model = LineModelQuery(wardrobe, false, code, body, handle, finish(k.keys.glassFront));
  } else {
    // An unknown code leaves the model unchanged. The caller ignores the return value, so the
    // model keeps whatever earlier rules set.
    return false;
  }
  return true;
}

}  // namespace

// A later applying rule overwrites the article number; an empty one falls back to the article base.
std::string BlontSchweberArticleNumber(CPO_QX* wardrobe, const BlontSchweberKontext& k) {
  const std::string& tag = k.articleTag;
  const std::string& base = k.articleBase;
  const std::string globalArticle = wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  std::string article;
  // Each rule compares the whole tag with ==, so at most one of these rules can apply.
  if (tag == "FENNIK") {
    article = base;
    std::string found = LineArticleQuery(wardrobe, true, base, BlontFinishNow(wardrobe, k.keys.handle));
    // FENNIK tries the handle finish first and falls back to front1 with front2. When both queries
    // are empty, the base stays.
    if (found.empty()) {
      found = LineArticleQuery(wardrobe, true, base, BlontFinishNow(wardrobe, k.keys.front1),
                               BlontFinishNow(wardrobe, k.keys.front2));
    }
    if (!found.empty()) article = found;
  }
  if (tag == "NEUTRAL") {
    article = base;
    // NEUTRAL runs its decor-front query only when the global article's product constant is
    // "VORZUG".
    if (InfoConstantS(wardrobe, globalArticle) == "VORZUG") {
      const std::string found = LineArticleQuery(wardrobe, true, base, BlontFinishNow(wardrobe, k.keys.decorFront));
      if (!found.empty()) article = found;
    }
  }
  if (tag == "TROMBEL") {
    // TROMBEL queries with the global article number, not the base; an empty result still falls
    // back to the base below.
    article = LineArticleQuery(wardrobe, true, globalArticle, BlontFinishNow(wardrobe, k.keys.frontType));
  }
  if (tag == "KALVET") article = base;
  // An unmatched tag, or any rule that found nothing, returns the base.
  return article.empty() ? base : article;
}

// Every rule tests the tag itself; an applying rule's result stands even when it is empty.
std::string BlontSchweberModelNumber(CPO_QX* wardrobe, const BlontSchweberKontext& k) {
  // Because Contains rules overlap, a tag containing both "SORBEK_HG" and "SORBEK_KORPUS" first
  // gets the high-gloss query and then ends with the body/body query.
  const std::string& tag = k.modelTag;
  const auto finish = [&](long key) { return BlontFinishNow(wardrobe, key); };
  std::string model;
  if (tag == "FENNIK") {
    model = LineModelQuery(wardrobe, true, finish(k.keys.body), finish(k.keys.front), finish(k.keys.handle));
  }
  if (tag == "FENNIK_KORPUS_FRONT1") {
    model = LineModelQuery(wardrobe, true, finish(k.keys.body), finish(k.keys.front1));
    LogJTFStamp2(0, kModelTraceLine, kRunMethod,
                 "sModnr=" + model + " Korpus=" + finish(k.keys.body) + " Front1=" + finish(k.keys.front1));
  }
  if (Contains(tag, "SORBEK_HG")) {
    // The SORBEK queries pass the whole tag as their first part, ahead of the finishes.
    model = LineModelQuery(wardrobe, true, tag, finish(k.keys.body), finish(k.keys.highGlossFront));
  }
  if (Contains(tag, "SORBEK_GLAS")) {
    model =
        LineModelQuery(wardrobe, true, tag, finish(k.keys.body), finish(k.keys.glassFront), finish(k.keys.frontInlay));
  }
  if (Contains(tag, "SORBEK_DEKOR")) {
    model = LineModelQuery(wardrobe, true, tag, finish(k.keys.body), finish(k.keys.decorFront));
  }
  if (Contains(tag, "SORBEK_KORPUS")) {
    // The body finish is passed twice, taking the place where the other SORBEK rules pass a front
    // finish.
    model = LineModelQuery(wardrobe, true, tag, finish(k.keys.body), finish(k.keys.body));
  }
  if (tag == "KORPUS_FRONT_ABSETZUNG") {
    model = LineModelQuery(wardrobe, false, finish(k.keys.body), finish(k.keys.front), finish(k.keys.frontInlay));
  }
  if (tag == "BELTRUSK" || tag == "FISKOR") DoorDesignModel(wardrobe, k, model);
  if (tag == "TROMBEL") {
    model = LineModelQuery(wardrobe, true, finish(k.keys.body), finish(k.keys.frontType), finish(k.keys.front),
                           HandleForModel(finish(k.keys.handle)));
  }
  if (tag == "KALVET") {
    // The handle joins the query only when the wardrobe has the handle key; otherwise the query
    // uses body and front alone.
    model = wardrobe->IfIsKey(k.keys.handle)
                ? LineModelQuery(wardrobe, true, finish(k.keys.body), finish(k.keys.front), finish(k.keys.handle))
                : LineModelQuery(wardrobe, true, finish(k.keys.body), finish(k.keys.front));
  }
  if (tag == "MELTRAVON") model = LineModelQuery(wardrobe, false, finish(k.keys.body));
  // A tag that no rule matches returns an empty model.
  return model;
}

// The strip is ordered only when both its article and its model are found.
void OrderBlontHandleStrip(CPO_QX* wardrobe, const BlontSchweberKontext& k) {
  const std::string globalArticle = wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  // A zero product constant for the global article means the article orders no strip at all.
  if (InfoConstantL(wardrobe, "GRIFFLEISTE_AUSWERTEN", globalArticle) == 0) return;
  const ActiveFinish slidingHandle = ActiveFinishLookup(wardrobe, "SCHRANK_SCHWEBETUER_GRIFF");
  // Without a highest parent the top code is empty, and the article key then ends in "_".
  CPO_QX* top = JtTools::SearchHighestPo(wardrobe, 1, 0, 0, false);
  const std::string topCode = top != nullptr ? top->GetStringGlobal(ATTR_TYPE_CODE_3, "", 0) : std::string();
  // The article key is "GRIFFLEISTE_" + the wardrobe's type code 2 + "_" + the top's type code 3,
  // queried with "STANDARD".
  const std::string article = LineArticleQuery(
      wardrobe, true, "GRIFFLEISTE_" + wardrobe->GetStringGlobal(ATTR_TYPE_CODE_2, "", 0) + "_" + topCode,
      std::string("STANDARD"));
  const std::string model =
      LineModelQuery(wardrobe, true, std::string("Griffleiste"), BlontFinishNow(wardrobe, slidingHandle.key),
                     BlontFinishNow(wardrobe, k.keys.body));
  if (article.empty() || model.empty()) return;
  const KessaSurcharge strip{
      .model = model, .article = article, .id = SURCHARGE_HANDLE_STRIP, .quantity = 1, .secondFlag = false};
  // The position kind is set only when the order created a position.
  if (CPO_QX* position = strip.Order(wardrobe); position != nullptr) position->AddLongTemp(ATTR_POS_KIND, 0);
}

void WriteBlontSchweberNumbers(CPO_QX* wardrobe, const BlontSchweberKontext& k) {
  WriteLineCompleteArticleNumber(wardrobe, k.model, k.article);
  // The price is looked up under "model.article" in the manufacturer's program.
  if (LinePriceMissing(k.manufacturer, k.program, k.model + "." + k.article)) RedBoxCode{"9"}.AddTo(wardrobe);
}
