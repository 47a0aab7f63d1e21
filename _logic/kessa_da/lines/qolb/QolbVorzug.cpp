// The preferred combination of the QOLB wardrobe (type code 1) and the object linked to it.

#include <array>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/qolb/QolbSchrank.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr long kFamilyColumn = 6;
constexpr std::size_t kModelLength = 5;
// Type code whose preferred finish comes from 523 instead of 501.
constexpr char kFrame2[] = "frame_2";
constexpr char kPreferredModel[] = "-q-vorzugmodellnr";
constexpr char kPreferredArticle[] = "-q-vorzugartnr";

struct GlassColour {
  const char* carcass;
  const char* glass;
};

// The glass front colour that follows a carcass colour.
constexpr std::array<GlassColour, 3> kGlassColours{{
    {"alpinweiss", "kristallweiss_farbglas"},
    {"seidengrau", "seidengrau_farbglas"},
    {"graphit", "basalt_farbglas"},
}};

// Other programs query with the given finish; listed programs query with the background id when
// one is set, else with finish 501 and type code 1.
std::string PreferredModel(const QolbSchrankRun& run, const std::string& background, const std::string& finish) {
  const std::string& handle = run.Value(AUSF_PROP_503);
  const std::string& carcass = run.Value(AUSF_PROP_500);
  if (!run.listedProgram) return KessaQuery(run.wardrobe, kPreferredModel, handle, carcass, finish);
  if (!background.empty()) return KessaQuery(run.wardrobe, kPreferredModel, handle, carcass, background);
  return KessaQuery(run.wardrobe, kPreferredModel, handle, carcass, run.Value(AUSF_PROP_501), run.typeCode1);
}

// A background picture brings its own carcass (and handle) colours.
void ApplyBackgroundColours(QolbSchrankRun& run, const std::string& background) {
  // Only "SG" and "BA" change finishes; any other background leaves them as they are.
  if (background == "SG") {
    run.SetFinish(AUSF_PROP_500, "alpinweiss");
  } else if (background == "BA") {
    run.SetFinish(AUSF_PROP_500, "eicheartisan");
    run.SetFinish(AUSF_PROP_503, "graphit");
  }
}

void ShowNoPreferenceNotice(CPO_QX* wardrobe) {
  const std::string text = ManufacturerText(wardrobe, "KeinVorzugTxt");
  wardrobe->Graphics().AddText(QxMatrix::Identity(), wardrobe->GetP1(), wardrobe->GetP2(), wardrobe->GetP4(), text, 7,
                               1);
}

// First five characters, or the whole string when it is not longer.
std::string LeadingModel(const std::string& complete) {
  return complete.size() > kModelLength ? complete.substr(0, kModelLength) : complete;
}

void WriteGlassColour(const QolbSchrankRun& run, long frontKey) {
  // No front key means nothing to write; the carcass is read from the wardrobe through the 500
  // key, not from the run's value.
  if (frontKey <= 0) return;
  const std::string carcass = run.wardrobe->GetStringGlobal(run.Key(AUSF_PROP_500), "", 0);
  for (const GlassColour& colour : kGlassColours) {
    // The front gets the glass colour only when the carcass matches one of the three listed
    // colours exactly.
    if (carcass == colour.carcass) run.wardrobe->AddString(frontKey, colour.glass, true);
  }
}

}  // namespace

// E.g. "frame_2" gives "frame", "a" stays "a", and a two-character code gives "".
std::string QolbLineTypeOfCode(const std::string& typeCode1) {
  if (typeCode1.size() < 2) return typeCode1;
  return typeCode1.substr(0, typeCode1.size() - 2);
}

// E.g. article "A1234" with code "XY" gives "AXY234".
std::string QolbPatchedArticle(const std::string& article, const std::string& code) {
  if (article.size() <= 2 || code.empty()) return article;
  return article.substr(0, 1) + code + article.substr(2);
}

void ApplyQolbPreferredCombination(QolbSchrankRun& run) {
  CPO_QX* wardrobe = run.wardrobe;
  // Listed programs keep the line type read from finish 510.
  if (!run.listedProgram) run.lineType = QolbLineTypeOfCode(run.typeCode1);
  const std::string& finish = run.typeCode1 == kFrame2 ? run.Value(AUSF_PROP_523) : run.Value(AUSF_PROP_501);
  const std::string background = wardrobe->F_GS(FN_KESSA_FRONTBILD_BG_ALT_ID_S, "", 0, false, false);
  const std::string model = PreferredModel(run, background, finish);
  const std::string family = JtTools::GetAusfFamilie_VonProgproperties(
      run.manufacturer, run.program, run.Key(AUSF_PROP_523), finish, true, kFamilyColumn);
  const std::string typeCode2 = wardrobe->GetStringGlobal(ATTR_TYPE_CODE_2, "", 0);
  const std::string article = wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  // Listed programs have no article code; other programs query it by the finish family and type
  // code 2.
  const std::string code = run.listedProgram ? "" : KessaQuery(wardrobe, kPreferredArticle, family, typeCode2);
  std::string preferred = run.listedProgram ? KessaQuery(wardrobe, kPreferredArticle, run.family501, article)
                                            : QolbPatchedArticle(article, code);
  // With a background picture the unchanged article number is used.
  if (!background.empty()) preferred = article;
  // The model above was already queried with the finishes read before this change.
  ApplyBackgroundColours(run, background);
  WriteLineCompleteArticleNumber(wardrobe, model, preferred);
  if (run.listedProgram) {
    // Listed programs only get the red box; other programs set noPreference, so EvaluateFromBody
    // writes the standard article.
    if (model.empty() || preferred.empty()) RedBoxCode{"keinArtikel"}.AddTo(wardrobe);
  } else if (model.empty() || code.empty()) {
    run.noPreference = true;
    ShowNoPreferenceNotice(wardrobe);
  }
}

void ApplyQolbLinkedCombination(QolbSchrankRun& run) {
  CPO_QX* wardrobe = run.wardrobe;
  const std::string guid = wardrobe->GetStringGlobal(ATTR_LINKED_GUID, "", 0);
  const std::string id = wardrobe->GetStringGlobal(ATTR_PREFERRED_COMBINATION_ID, "", 0);
  // Runs only with a linked guid and a non-zero "VZ_MODNR_AUS_SCHRANK" constant for the
  // combination id.
  if (guid.empty() || InfoConstantL(wardrobe, "VZ_MODNR_AUS_SCHRANK", id) == 0) return;
  const std::string model = LeadingModel(wardrobe->GetStringGlobal(ATTR_COMPLETE_ARTICLE_NO, "", 0));
  const long frontKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(wardrobe, AUSF_PROP_501, false, false);
  // The query uses the 501 front finish read from the wardrobe through its key.
  const std::string found = KessaQuery(wardrobe, kPreferredArticle, wardrobe->GetStringGlobal(frontKey, "", 0), id);
  // E.g. model "12345" and no query result with id "V7" give "12345.V7".
  const std::string complete = model + "." + (found.empty() ? id : found);
  if (LinePriceMissing(run.manufacturer, run.program, complete)) {
    RedBoxCode{"vzkombinationnichterhaeltlich"}.AddTo(wardrobe);
  }
  // The price check above runs even when the linked object is not found.
  if (CPO_QX* linked = GetQxMc()->SearchLObyGuid(guid, -1)) {
    linked->AddString(ATTR_COMPLETE_ARTICLE_NO, complete, true);
  }
  if (InfoConstantL(wardrobe, "VZ_KORPUSFARBE_GLEICH_FRONTFARBE", id) == 1) WriteGlassColour(run, frontKey);
}
