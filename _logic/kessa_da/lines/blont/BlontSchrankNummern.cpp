/*
 * Derives the hinged-door cabinet's model number and article number part according to the two
 * search-type tags, then writes the complete article number, checks its price and handles a
 * preferred variant and a linked preferred combination. BlontPreferredNumbers must run after the
 * model and part are stored in the context, because it may overwrite both and then writes model +
 * "." + part. Failed checks add red-box codes and the run goes on.
 */
#include "lines/blont/BlontSchrankNummern.h"

#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"

namespace {

constexpr char kFennikTulk[] = "FENNIK_TULK";
// A preferred combination is found by the first characters of the cabinet's complete article number.
constexpr long kCombinationStemLength = 5;

// The corpus finish must be the one the article is redirected to, where the program redirects it.
void CheckCorpusRedirection(CPO_QX* cabinet, const std::string& corpus, const std::string& article) {
  // The redirection is looked up per article. An empty result means no redirection and no check.
  const std::string redirection = InfoConstantS(cabinet, "UMLEITUNG_MODELLNUMMER_KORPUS", article);
  // This only flags the cabinet; the DROMA model query still runs afterwards.
  if (!redirection.empty() && redirection != corpus) RedBoxCode{"9"}.AddTo(cabinet);
}

void CheckPreferredCombination(CPO_QX* cabinet, const BlontSchrankKontext& k) {
  const std::string guid = cabinet->GetStringGlobal(ATTR_LINKED_GUID, "", 0);
  const std::string combination = cabinet->GetStringGlobal(ATTR_PREFERRED_COMBINATION_ID, "", 0);
  // Without a linked guid, or when the program's switch for this combination is 0, there is
  // nothing to check.
  if (guid.empty() || InfoConstantL(cabinet, "VZ_MODNR_AUS_SCHRANK", combination) == 0) return;
  // This reads the complete article number that BlontPreferredNumbers wrote just before calling
  // this function.
  std::string stem = cabinet->GetStringGlobal(ATTR_COMPLETE_ARTICLE_NO, "", 0);
  // "4711203" becomes "47112"; a number of five characters or fewer stays whole.
  if (static_cast<long>(stem.size()) > kCombinationStemLength) stem = QXSubstr(stem, 0, kCombinationStemLength);
  const std::string found = LineQuery(cabinet, "-q-vorzugartnr", true, stem, combination);
  // With no query hit, the combination id itself is used: stem 47112 and combination V3 give
  // "47112.V3".
  const std::string identity = stem + "." + (found.empty() ? combination : found);
  if (LinePriceMissing(k.manufacturer, k.program, identity)) RedBoxCode{"vzkombinationnichterhaeltlich"}.AddTo(cabinet);
  CQxMc* mc = GetQxMc();
  // If no object carries the guid, the identity is only price-checked and written nowhere.
  if (CPO_QX* linked = mc != nullptr ? mc->SearchLObyGuid(guid, -1) : nullptr; linked != nullptr) {
    linked->AddString(ATTR_COMPLETE_ARTICLE_NO, identity, true);
  }
}

}  // namespace

std::string BlontFinishNow(const CPO_QX* cabinet, long key) {
  // A key of 0 or below names no finish, so the result is empty without a read.
  return key > 0 ? cabinet->GetStringGlobal(key, "", 0) : std::string();
}

// Every rule tests the tag itself; a matching rule's result stands even when it is empty.
std::string BlontModelNumber(CPO_QX* cabinet, const BlontSchrankKontext& k) {
  const std::string& tag = k.modelTag;
  // These current values include the article's overrides. The first five rules use the context's
  // values, read before the overrides.
  const std::string corpus = BlontFinishNow(cabinet, k.corpus.key);
  const std::string front = BlontFinishNow(cabinet, k.front.key);
  const std::string setOff = BlontFinishNow(cabinet, k.setOff.key);
  const std::string handle = BlontFinishNow(cabinet, k.handle.key);
  std::string model;
  // The tags are distinct strings, so at most one rule matches. An unknown tag leaves the model
  // empty.
  if (tag == "TROMBEL") {
    model = LineModelQuery(cabinet, true, k.corpus.value, k.frontType.value, k.front.value, k.handle.value);
  }
  if (tag == "TREVONI") model = LineModelQuery(cabinet, true, k.corpus.value, k.front.value);
  if (tag == "KORPUS_FRONT_GRIFF") {
    // The front value is used only when IfIsKey accepts the front key; otherwise the corpus value
    // is passed twice.
    const std::string& second = cabinet->IfIsKey(k.front.key) ? k.front.value : k.corpus.value;
    model = LineModelQuery(cabinet, true, k.corpus.value, second, k.handle.value);
  }
  // The literal "KORPUS" goes in as the first query input, ahead of the corpus finish.
  if (tag == kFennikTulk) model = LineModelQuery(cabinet, true, std::string("KORPUS"), k.corpus.value);
  if (tag == "KORPUS") model = LineModelQuery(cabinet, true, k.corpus.value);
  if (tag == "DROMA") {
    // The redirection check runs before the query and may flag the cabinet, but it does not stop
    // the query.
    CheckCorpusRedirection(cabinet, corpus, k.article);
    model = LineModelQuery(cabinet, false, corpus, front, handle);
  }
  if (tag == "HALD") model = LineModelQuery(cabinet, false, corpus, front, setOff);
  if (tag == "KORPUS_FRONT_ABSETZUNG") model = LineModelQuery(cabinet, false, corpus, front, setOff, handle);
  if (tag == "KORPUS_FRONT" || tag == "KALVET") model = LineModelQuery(cabinet, false, corpus, front);
  return model;
}

std::string BlontArticleNumberPart(CPO_QX* cabinet, const BlontSchrankKontext& k) {
  const std::string& tag = k.articleTag;
  // The article number is read from the cabinet globally here, not taken from the context.
  const std::string article = cabinet->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  std::string part;
  if (tag == "TROMBEL") part = LineArticleQuery(cabinet, true, article, k.frontType.value);
  if (tag == kFennikTulk || tag == "TREVONI" || tag == "KORPUS_FRONT_ABSETZUNG" || tag == "FRONT") {
    part = LineArticleQuery(cabinet, true, article, k.front.value);
  }
  // An empty part, from a miss or a tag with no rule, falls back to the context's article number.
  return part.empty() ? k.article : part;
}

void BlontPreferredNumbers(CPO_QX* cabinet, BlontSchrankKontext& k) {
  // The preferred id is looked up per article. When it is empty the overrides are skipped, but the
  // number is still written and checked below.
  if (const std::string preferred = InfoConstantS(cabinet, "VORZUG_ID", k.article); !preferred.empty()) {
    if (k.articleTag == kFennikTulk) {
      const std::string article = cabinet->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
      // "12345678" gives "1234"; an article shorter than four characters keeps the earlier part
      // unless the query finds one.
      if (article.size() >= 4) k.articlePart = QXSubstr(article, 0, 4);
      const std::string found = LineArticleQuery(cabinet, true, article, k.front.value);
      if (!found.empty()) k.articlePart = found;
    }
    if (k.modelTag == kFennikTulk) {
      // The preferred id takes the place of the corpus value as the first query input, followed by
      // the current corpus and front finishes.
      k.model = LineModelQuery(cabinet, true, preferred, BlontFinishNow(cabinet, k.corpus.key),
                               BlontFinishNow(cabinet, k.front.key));
    }
  }
  WriteLineCompleteArticleNumber(cabinet, k.model, k.articlePart);
  // The price is checked for exactly the identity just written.
  if (LinePriceMissing(k.manufacturer, k.program, k.model + "." + k.articlePart)) RedBoxCode{"9"}.AddTo(cabinet);
  // This must run after the write, because it reads the complete article number back from the
  // cabinet.
  CheckPreferredCombination(cabinet, k);
}
