/*
 * Evaluates the GRELIND top unit inside an error frame. Run resolves its finishes without a
 * lighting row and marks the height. It takes its direction from the bed data held by the GRELIND
 * add-on piece under its bottom face, marks pairs and writes the body. Then it derives the model
 * number and the complete article number from the search tags.
 */
#include "lines/grelind/C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ.h"

#include <string>

#include "KessaUtil/KessaPaarArtikel.h"
#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelNachbarn.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindBeimoebelNummern.h"
#include "lines/grelind/GrelindBeimoebelSteps.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 21, .handlerLine = 228, .method = "C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ::Run"};

constexpr GrelindFinishRows kFinishRows{.carcass = "KORPUS",
                                        .front = "BEIMOEBEL_FRONT",
                                        .setOff = "ABSETZUNG",
                                        .lighting = nullptr,
                                        .handleType = "BEIMOEBEL_GRIFFTYP",
                                        .handle = "BEIMOEBEL_GRIFF"};
constexpr double kUnitHeightMark = 176.0;

// The beds beside the add-on piece the first contact of the bottom face names; none for anything else.
KessaBedsBeside BedsBesidePieceBelow(CPO_QX* unit) {
  FillBeimoebelNeighbourTables(unit, {kBeimoebelNeighboursBelow});
  const CPO_QX* below = FirstBeimoebelNeighbour(unit, kBeimoebelNeighboursBelow).object;
  // No contact below, or a contact of another type, gives an empty result, and the direction is
  // then taken from that.
  if (below == nullptr || below->GetTypeId() != TYPEID_GRELIND_BEIMOEBEL) return {};
  return ReadBedsBeside(*below, kGrelindBedFeatures);
}

// The units of the article are counted in pairs when its single-article value, or without one its pair-article value,
// is 1; any other value leaves the pair flag as it is.
void MarkPairs(CPO_QX* unit, const std::string& article) {
  long single = InfoConstantL(unit, "AUFSATZ_EINZELARTIKEL", article);
  // A zero single value falls back to the pair-article constant, looked up with the arguments the
  // other way round.
  if (single == 0) single = InfoConstantL(unit, article, "PAARARTIKEL");
  // For example, single 0 and pair 1 marks the pair. Single 2 marks nothing and never reads the
  // pair value.
  if (single == 1) MarkSecondOfArticle(unit, article);
}

}  // namespace

C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ::C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ() {
  m_lTypeId = TYPEID_GRELIND_BEIMOEBEL_AUFSATZ;
  SetTypeText("C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ");
  AddKey(TYPEID_GRELIND_BEIMOEBEL_AUFSATZ);
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    StartLinePass(this);
    // The global article number serves the body name, the pairs, the search tags and the own
    // article part. The add-on piece uses its local one for its body and own article.
    const std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    const std::string bodyName = BeimoebelGraphicName(*this, article);
    const GrelindFinishes finishes = ResolveGrelindFinishes(this, kFinishRows);
    AddDouble(ATTR_DOUBLE_10710, kUnitHeightMark, true);

    F_SS(FN_KESSA_GRELIND_AUFSATZ_RICHTUNG_S, BeimoebelDirection(BedsBesidePieceBelow(this)));
    MarkPairs(this, article);
    // The body is written with a 0.0 offset before the numbers are worked out.
    WriteBeimoebelBody(this, bodyName, 0.0);

    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = LineSearchTag(this, KessaQueryKind::kModelNumber, article);
    const std::string model =
        GrelindModelNumber(this, modelTag, finishes,
                           {"KORPUS_ABSETZUNG", "KORPUS_ABSETZUNG_GRIFF", "KORPUS_UNI_GRIFF", "KORPUS_FRONT_GRIFF"});
    // Only these two tags put the unit's own article into the complete number; every other tag
    // gives an empty article part.
    const bool ownArticle = articleTag == "KORPUS_ABSETZUNG" || articleTag == "KORPUS_FRONT_GRIFF";
    WriteLineCompleteArticleNumber(this, model, ownArticle ? article : "");
    ChildRun(0);
  });
}
