/*
 * Holds the steps of the GRELIND wardrobe's evaluation, which share one GrelindSchrankKontext.
 * ReadGrelindSchrankIdentity creates it with only the identity filled, and
 * ReadGrelindSchrankFinishes adds the finishes, accent family and passe-partout. Every later step
 * reads those values and writes features, keys, red boxes or order texts on the wardrobe, so the
 * finishes must be read before them. The model and article number steps each pick a query shape by
 * a search tag and return "" for a tag they do not handle.
 */
#include "lines/grelind/GrelindSchrankSchritte.h"

#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindSchrankNachbarn.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kHighGlossWhite[] = "hg_weiss";
constexpr char kNoHighGloss[] = "nichthg";

}  // namespace

// Both article numbers are kept. The local one keys the model search tag and the crown type; the
// global one keys the corner check, the optional text and the crown suffix.
GrelindSchrankKontext ReadGrelindSchrankIdentity(C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe) {
  GrelindSchrankKontext k;
  k.state.wardrobe = wardrobe;
  k.state.manufacturer = wardrobe->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  k.state.program = wardrobe->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  k.state.articleNo = wardrobe->GetStringLocal(ATTR_ARTICLE_NO, "");
  k.article = wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  return k;
}

void ReadGrelindSchrankFinishes(GrelindSchrankKontext& k) {
  CPO_QX* wardrobe = k.wardrobe();
  k.carcass = ActiveFinishLookup(wardrobe, "KORPUS");
  k.accent = ActiveFinishLookup(wardrobe, "ABSETZUNG");
  k.front = ActiveFinishLookup(wardrobe, "SCHRANK_FRONT");
  k.frontType = ActiveFinishLookup(wardrobe, "SCHRANK_FRONT_TYP");
  // The accent family is taken from the accent's key and value, with selector 6 of the program
  // properties.
  k.family = JtTools::GetAusfFamilie_VonProgproperties(k.state.manufacturer, k.state.program, k.accent.key,
                                                       k.accent.value, true, 6);
  k.handle = ActiveFinishLookup(wardrobe, "SCHRANK_GRIFFTYP");
  // Written on every run, even when the handle type value is empty.
  wardrobe->F_SS(FN_KESSA_GRIFFMATERIAL_S, k.handle.value);

  // The key of property 574 is added to the wardrobe before that property's finish value is read
  // with it.
  long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(wardrobe, AUSF_PROP_574, false, false);
  AddFinishKey(*wardrobe, key);
  k.passepartout = JtTools::GetAusf_Von_VI_Mit_DaModellNr(wardrobe, AUSF_PROP_574, key, true, false, "", false);
}

void WriteGrelindSchrankFinishFeatures(const GrelindSchrankKontext& k) {
  CPO_QX* wardrobe = k.wardrobe();
  // Always written, so a front without a special-front entry writes the table's empty result.
  wardrobe->F_SS(FN_KESSA_BG_SPEZIALFRONT_S, InfoConstantS(wardrobe, "SPEZIALFRONT_BG", k.front.value));
  if (!k.frontType.value.empty()) {
    wardrobe->F_SS(CTP_KESSA_FRONT_SUFFIX_S, GetQxInfoCenter()->CtpTableGetInfoValue(wardrobe, CTP_KESSA_FRONT_SUFFIX_S,
                                                                                     "", k.frontType.value, "", true));
  }
  // Deleted first, so a missing carcass or a carcass with no colour entry leaves no interior
  // colour.
  wardrobe->FeatureDelFeature(FN_KESSA_INNENFARBE_S);
  if (k.carcass.value.empty()) return;
  if (const std::string colour = InfoConstantS(wardrobe, "INNENFARBE", k.carcass.value); !colour.empty()) {
    wardrobe->F_SS(FN_KESSA_INNENFARBE_S, colour);
  }
}

std::string GrelindSchrankModelNumber(const GrelindSchrankKontext& k) {
  const CPO_QX* wardrobe = k.wardrobe();
  // The tag depends on the local article number; the article search tag below does not.
  const std::string tag = LineSearchTag(wardrobe, KessaQueryKind::kModelNumber, k.state.articleNo);
  const std::string& carcass = k.carcass.value;
  // The query shape follows the tag. For example, "KORPUS_FRONT" queries carcass and front, while
  // "KORPUS_UNI_GRIFF" passes the carcass twice, followed by the handle.
  if (tag == "KORPUS_ABSETZUNG" || tag == "KORPUS") return KessaQuery(wardrobe, "-q-modellnr", carcass, k.accent.value);
  if (tag == "KORPUS_FRONT") return KessaQuery(wardrobe, "-q-modellnr", carcass, k.front.value);
  if (tag == "KORPUS_ABSETZUNG_GRIFF" || tag == "K3W2" || tag == "GANT") {
    return KessaQuery(wardrobe, "-q-modellnr", carcass, k.accent.value, k.handle.value);
  }
  if (tag == "KORPUS_UNI_GRIFF") return KessaQuery(wardrobe, "-q-modellnr", carcass, carcass, k.handle.value);
  if (tag == "KORPUS_FRONTTYP_GRIFF") {
    return KessaQuery(wardrobe, "-q-modellnr", carcass, k.front.value, k.frontType.value, k.handle.value);
  }
  return "";
}

std::string GrelindSchrankArticleNumber(const GrelindSchrankKontext& k) {
  const CPO_QX* wardrobe = k.wardrobe();
  const std::string tag = SearchTypeTag(wardrobe, KessaQueryKind::kArticleNumber);
  const std::string& local = k.state.articleNo;
  // An empty query result falls back to the local article number, so these three tags never return
  // "".
  const auto orLocal = [&local](const std::string& found) { return found.empty() ? local : found; };
  if (tag == "KORPUS_ABSETZUNG" || tag == "KORPUS_FRONT" || tag == "KORPUS" || tag == "NEUTRAL" || tag == "TYP_WOPH") {
    return local;
  }
  if (tag == "K3W2") return orLocal(KessaQuery(wardrobe, "-q-artnr", local, k.family));
  if (tag == "GANT") return orLocal(KessaQuery(wardrobe, "-q-artnr", local, k.carcass.value, k.front.value));
  if (tag == "KORPUS_FRONTTYP_GRIFF") {
    return orLocal(KessaQuery(wardrobe, "-q-artnr", local, k.frontType.value, k.handle.value));
  }
  return "";
}

void CheckGrelindHighGlossFront(const GrelindSchrankKontext& k) {
  // Both comparisons are exact string matches.
  if (k.front.value == kHighGlossWhite && k.typeCode2 == kNoHighGloss) RedBoxCode{"46"}.AddTo(k.wardrobe());
}

void WriteGrelindCornerSide(const GrelindSchrankKontext& k) {
  CPO_QX* wardrobe = k.wardrobe();
  // Articles with a check value of 0 or less keep their side unchanged.
  if (InfoConstantL(wardrobe, "PRUEFUNG_ECKSCHRANKANBAU", k.article) <= 0) return;
  if (wardrobe->F_GS(FN_KESSA_ECKANBAU_SEITE_S, "", 0, false, false).empty()) {
    wardrobe->F_SS(FN_KESSA_ECKANBAU_SEITE_S, "L");
  }
  const std::pair<const char*, const char*> sides[] = {{kGrelindNeighboursLeft, "L"}, {kGrelindNeighboursRight, "R"}};
  // The left table is walked before the right, so any cabinet-form neighbour on the right finally
  // writes "R", whatever the left side gave.
  for (const auto& [table, side] : sides) {
    for (const CPO_QX* neighbour : GrelindTableNeighbours(wardrobe, table)) {
      if (!neighbour->F_GS(QX_CFT, "", 0, false, false).empty()) wardrobe->F_SS(FN_KESSA_ECKANBAU_SEITE_S, side);
    }
  }
}

void WriteGrelindAccessoryModelNumber(const GrelindSchrankKontext& k) {
  CPO_QX* wardrobe = k.wardrobe();
  // Keyed by the carcass value; an empty result falls back to the program's accessory model
  // number.
  const std::string byCarcass =
      GetQxInfoCenter()->CtpTableGetInfoValue(wardrobe, CTP_KESSA_ZUBEH_MODNR_S, "", k.carcass.value, "", true);
  if (byCarcass.empty()) {
    WriteModellSchrankAccessoryModelNumber(wardrobe, k.state.manufacturer, k.state.program);
  } else {
    wardrobe->F_SS(FN_KESSA_ZUBEH_MODNR_S, byCarcass);
  }
}

void PutGrelindOptionalText(const GrelindSchrankKontext& k) {
  CPO_QX* wardrobe = k.wardrobe();
  // Keyed by the global article number; no text is put without a key.
  const std::string key = InfoConstantS(wardrobe, "INFOTEXT_OPTIONAL", k.article);
  if (!key.empty()) JtTools::ErpPellikPutAdditonalArticleText(wardrobe, ManufacturerText(wardrobe, key), nullptr);
}

void WriteGrelindPreferredCombination(const GrelindSchrankKontext& k) {
  CPO_QX* wardrobe = k.wardrobe();
  // Only linked wardrobes take the preferred combination.
  if (wardrobe->GetStringGlobal(ATTR_LINKED_GUID, "", 0).empty()) return;
  // All three preferred finishes are looked up, but below only the keys the wardrobe has are
  // overwritten. The accent key takes the "VZ_FRONT" finish.
  const std::pair<long, ActiveFinish> preferred[] = {{k.carcass.key, ActiveFinishLookup(wardrobe, "VZ_KORPUS")},
                                                     {k.accent.key, ActiveFinishLookup(wardrobe, "VZ_FRONT")},
                                                     {k.handle.key, ActiveFinishLookup(wardrobe, "VZ_GRIFF")}};
  for (const auto& [key, finish] : preferred) {
    if (wardrobe->IfIsKey(key)) wardrobe->AddString(key, finish.value, true);
  }
}

void WriteGrelindCarcassSuffix(const GrelindSchrankKontext& k) {
  CPO_QX* wardrobe = k.wardrobe();
  // Deleted first, so a carcass without an alternative suffix leaves none.
  wardrobe->FeatureDelFeature(FN_KESSA_SK_SUFFIX_BG_S);
  if (const std::string suffix = InfoConstantS(wardrobe, "SK_SUFFIX_ALTERNATIV", k.carcass.value); !suffix.empty()) {
    wardrobe->F_SS(FN_KESSA_SK_SUFFIX_BG_S, suffix);
  }
}
