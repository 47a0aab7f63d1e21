/*
 * Evaluates the GRELIND add-on piece inside an error frame. Run resolves the finishes, marks the
 * piece height and fills the left, right and bottom neighbour tables. It takes the support offset
 * from GRELIND shelf elements below and looks for GRELIND or MURVEN beds beside it, then derives
 * the model and article numbers from the search tags. The set-off finish feeds both the GAWI
 * article query and the shortening check. The plinth lift plus the shelf offset gives the body's
 * offset before the children run.
 */
#include "lines/grelind/C_KESSA_GRELIND_BEIMOEBEL.h"

#include <string>

#include "KessaUtil/KessaPaarArtikel.h"
#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelNachbarn.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindBeimoebelNummern.h"
#include "lines/grelind/GrelindBeimoebelSteps.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 23, .handlerLine = 423, .method = "C_KESSA_GRELIND_BEIMOEBEL::Run"};

constexpr GrelindFinishRows kFinishRows{.carcass = "BEIMOEBEL_KORPUS",
                                        .front = "BEIMOEBEL_FRONT",
                                        .setOff = "BEIMOEBEL_ABSETZUNG",
                                        .lighting = "BEIMOEBEL_BELEUCHTUNG",
                                        .handleType = "BEIMOEBEL_GRIFFTYP",
                                        .handle = "BEIMOEBEL_GRIFF"};
constexpr double kPieceHeightMark = 176.0;

// The article number by the article search tag: the own article number, the set-off query under "GAWI", else none.
std::string PieceArticleNumber(const CPO_QX* piece, const std::string& tag, const std::string& article,
                               const std::string& setOff) {
  // These tags use the piece's local article number unchanged. For example, tag KORPUS with
  // article A gives A.
  if (tag == "KORPUS_ABSETZUNG" || tag == "KORPUS" || tag == "TYP_WOPH" || tag == "KORPUS_FRONT" ||
      tag == "KORPUS_FRONT_GRIFF") {
    return article;
  }
  // GAWI asks LineArticleQuery with the global article number and the set-off finish. Any other
  // tag yields an empty article part.
  if (tag == "GAWI") return LineArticleQuery(piece, true, piece->GetStringGlobal(ATTR_ARTICLE_NO, "", 0), setOff);
  return "";
}

}  // namespace

C_KESSA_GRELIND_BEIMOEBEL::C_KESSA_GRELIND_BEIMOEBEL() {
  m_lTypeId = TYPEID_GRELIND_BEIMOEBEL;
  SetTypeText("C_KESSA_GRELIND_BEIMOEBEL");
  AddKey(TYPEID_GRELIND_BEIMOEBEL);
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_GRELIND_BEIMOEBEL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    StartLinePass(this);
    const GrelindFinishes finishes = ResolveGrelindFinishes(this, kFinishRows);
    const std::string article = GetStringLocal(ATTR_ARTICLE_NO, "");
    // Written with overwrite on every run, so double 10710 always holds 176.0 for this piece.
    AddDouble(ATTR_DOUBLE_10710, kPieceHeightMark, true);

    FillBeimoebelNeighbourTables(this,
                                 {kBeimoebelNeighboursLeft, kBeimoebelNeighboursRight, kBeimoebelNeighboursBelow});
    // The returned offset is not applied here. It is added to the plinth lift when the body is
    // written.
    const double shelfOffset = BeimoebelSupportFromBelow(this, {TYPEID_GRELIND_REGALELEMENT});
    FindBedsBeside(this, {TYPEID_GRELIND_BETT, TYPEID_MURVEN_BETT}, kGrelindBedFeatures);

    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = LineSearchTag(this, KessaQueryKind::kModelNumber, article);
    // This tag list also holds KORPUS and GAWI, which the top unit's list leaves out.
    const std::string model = GrelindModelNumber(this, modelTag, finishes,
                                                 {"KORPUS", "KORPUS_ABSETZUNG", "KORPUS_ABSETZUNG_GRIFF",
                                                  "KORPUS_UNI_GRIFF", "GAWI", "KORPUS_FRONT", "KORPUS_FRONT_GRIFF"});
    WriteLineCompleteArticleNumber(this, model, PieceArticleNumber(this, articleTag, article, finishes.setOff.value));

    WriteGrelindInteriorColour(this, finishes.carcass.value);
    WriteGrelindLighting(this, finishes.lighting.value, model);
    GetKessaUtil()->SetzeGrelindSchrankSonderanfertigung(this);
    // Pair marking uses the global article number, while the body and the own-article tags use the
    // local one.
    MarkPairArticle(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0));
    // Checks against the same set-off finish the GAWI article query received.
    CheckGrelindShortening(this, finishes.setOff.value);
    const double plinthLift = WriteGrelindPlinth(this, model);
    // The body's offset is the plinth lift plus the shelf offset. For example, a lift of 3.0 and
    // an offset of -10.0 give -7.0.
    WriteBeimoebelBody(this, article, plinthLift + shelfOffset);
    ChildRun(0);
  });
}
