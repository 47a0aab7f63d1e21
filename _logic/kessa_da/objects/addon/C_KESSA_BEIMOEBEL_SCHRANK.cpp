/*
 * Builds the add-on cabinet. Run wraps Auswerten in the error frame. Auswerten resolves the
 * finishes into BeimoebelSchrankWerte, then raises the cabinet, then runs the host's master
 * evaluation. From that point the base decisions go into BeimoebelUnterbau, and the body, model
 * number, lighting and complete article number follow from both values. A marker the host refuses
 * returns before the children run.
 */
#include "objects/addon/C_KESSA_BEIMOEBEL_SCHRANK.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "qx/diag/Zorbik.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 21, .handlerLine = 598, .method = "C_KESSA_BEIMOEBEL_SCHRANK::Run"};

}  // namespace

C_KESSA_BEIMOEBEL_SCHRANK::C_KESSA_BEIMOEBEL_SCHRANK() {
  m_lTypeId = TYPEID_BEIMOEBEL_SCHRANK;
  SetTypeText("C_KESSA_BEIMOEBEL_SCHRANK");
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BEIMOEBEL_SCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { Auswerten(); });
}

void C_KESSA_BEIMOEBEL_SCHRANK::Auswerten() {
  LogJTFStamp2(0, 23, kRunFrame.method, "BEIMOEBEL_SCHRANK");
  // Ausfuehrungen and Zusatzhoehe must come before C_KESSA_MASTERPO::Run, because Zusatzhoehe sets
  // the height the master evaluation then sees, and w.article keeps the article number as it stood
  // before it.
  const BeimoebelSchrankWerte w = Ausfuehrungen();
  Zusatzhoehe(w);
  C_KESSA_MASTERPO::Run();

  BeimoebelUnterbau unterbau;
  unterbau.plinth = Sockelschalter(w);
  unterbau.supportOffset = Stapelpruefung();
  // The body graphic defaults to the local article number read after the master evaluation; in
  // "GUB5" a non-empty type code 1 replaces it.
  std::string graphicName = GetStringLocal(ATTR_ARTICLE_NO, "");
  std::string addonArticle;
  if (w.pfad == BeimoebelPfad::kBeimoebel) {
    F_SS(FN_KESSA_BEIMOEBEL_FRONT_S, w.frontFamily);
    addonArticle = KessaQuery(this, "-q-beimoebelartnr", w.frontFamily, w.article);
  }
  if (w.program == "GUB5") {
    const std::string typeCode1 = GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
    if (!typeCode1.empty()) graphicName = typeCode1;
  }
  KorpusUndSockel(unterbau, graphicName);

  const std::string model = Modellnummer(w);
  // Only the add-on path places the plinth position and top marker; a refused marker skips
  // lighting, complete article, back-panel check and ChildRun.
  if (w.pfad == BeimoebelPfad::kBeimoebel && !SockelpositionUndDeckelmarker(w, unterbau.plinth)) return;
  Beleuchtung(w, model);
  if (!Komplettartikel(w, model, addonArticle)) return;
  Rueckwandpruefung();
  ChildRun(0);
}
