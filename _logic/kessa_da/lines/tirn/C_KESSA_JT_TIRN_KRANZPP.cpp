/*
 * Evaluates one crown passe-partout piece from the wardrobe it names by GUID. Evaluate resolves
 * the wardrobe's carcass and crown finishes before the JT run and looks the wardrobe up again
 * after it. It then builds the body, the model number and the surcharge order positions. Each
 * early return skips ChildRun. The crown finish text is used only to size the surcharge positions.
 */
#include "lines/tirn/C_KESSA_JT_TIRN_KRANZPP.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "lines/tirn/TirnCutPosition.h"
#include "qx/core/QxString.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 16, .handlerLine = 137, .method = "C_KESSA_JT_TIRN_KRANZPP::Run"};
constexpr KessaChildId kBody{50, 0};
// The positions are children 13/0, 13/1 and so on, one per surcharge article.
constexpr long kPositionMainKey = 13;
// A surcharge article of this length is a cut article, ordered under "Z" rather than the model number.
constexpr std::size_t kCutArticleLength = 3;

CPO_QX* Wardrobe(const CPO_QX& piece) {
  return GetQxMc()->SearchLObyGuid(piece.GetStringLocal(ATTR_GENLINE_OWNER, ""), -1);
}

// The finish of a property as the wardrobe holds it, under the key the piece's program gives it; the key is added to
// the piece.
struct PieceFinish {
  long key = 0;
  std::string text;
};

PieceFinish WardrobeFinish(CPO_QX* piece, const CPO_QX& wardrobe, long property) {
  PieceFinish finish;
  finish.key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(piece, property, false, false);
  // A key of zero or less leaves the piece without the key and the finish text empty.
  if (finish.key > 0) {
    piece->AddKey(finish.key);
    finish.text = wardrobe.GetStringGlobal(finish.key, "", 0);
  }
  return finish;
}

// One order position per surcharge article; false when the host refused one.
bool OrderSurcharges(CPO_QX* piece, const CQxVectorString& articles, const std::string& model,
                     const std::string& crown) {
  const double overhang = TirnCrownValue(piece, CTP_KESSA_KRANZPP_UEBERSTAND_DX_D, crown);
  const double height = TirnCrownValue(piece, CTP_KESSA_KRANZPP_HOEHE_DZ_D, crown);
  const double bottom = piece->GetP1w().z;
  for (long i = 0; i < static_cast<long>(articles.size()); ++i) {
    const std::string& article = articles.at(static_cast<std::size_t>(i));
    const std::string prefix = article.size() == kCutArticleLength ? "Z" : model;
    const ArticlePositionRecord position{.box = KessaBox{piece->GetDim(), {}, {}},
                                         .article = prefix + "." + article,
                                         .quantity = 1,
                                         .kind = 1,
                                         .size = QxPoint{2 * overhang + piece->GetDimX(), 0.0, bottom + height}};
    // Stops at the first refused position, so later articles get none.
    if (position.Make(piece, {kPositionMainKey, i}) == nullptr) return false;
  }
  return true;
}

void Evaluate(C_KESSA_JT_TIRN_KRANZPP& self) {
  CPO_QX* piece = &self;
  const CPO_QX* wardrobe = Wardrobe(self);
  if (wardrobe == nullptr) return;
  const PieceFinish carcass = WardrobeFinish(piece, *wardrobe, AUSF_PROP_511);
  const PieceFinish crown = WardrobeFinish(piece, *wardrobe, AUSF_PROP_502);
  if (carcass.key > 0) self.AddString(carcass.key, carcass.text, true);
  self.C_KESSA_JT::Run();
  // The wardrobe is looked up again after the JT run; if it is no longer found, the evaluation
  // ends before any body or position is made.
  wardrobe = Wardrobe(self);
  if (wardrobe == nullptr) return;

  const std::string kind = self.GetStringLocal(ATTR_GENLINE_KIND, "");
  // Without a crown kind no body is made, but the surcharge lookup still runs with the empty kind.
  if (!kind.empty()) {
    CPO_QX* body = GeometryRecord{.box = KessaBox{self.GetDim(), {}, {}}, .graphicName = kind}.Make(piece, kBody);
    if (body == nullptr) return;
    body->AddString(ATTR_STRING_14000, carcass.text, true);
  }
  std::string model = wardrobe->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S, "", 0, false, false);
  if (model.empty()) {
    // Without a model number on the wardrobe row, the model comes from the program query for the
    // carcass finish with the front "glatt".
    model = GetQxInfoCenter()->QueryTableGetInfoValue(piece, "-q-modellnr", true, true, 0, carcass.text, "glatt");
  }
  CQxVectorString articles;
  SplitString(SurchargeRangeLookup(piece, kind, self.GetDimX(), wardrobe->GetDimZ()), "#", articles, false);
  // The piece's bottom height is stored before ordering, and also when the red box is raised.
  self.F_SD(FN_KESSA_POSITION_PZ_PASSEPARTOUT_D, self.GetP1w().z);
  if (articles.empty()) {
    RedBoxCode{"43"}.AddTo(piece);
  } else if (!OrderSurcharges(piece, articles, model, crown.text)) {
    return;
  }
  self.ChildRun(0);
}

}  // namespace

C_KESSA_JT_TIRN_KRANZPP::C_KESSA_JT_TIRN_KRANZPP() {
  m_lTypeId = TYPEID_JT_TIRN_KRANZPP;
  SetTypeText("C_KESSA_JT_TIRN_KRANZPP");
}

void C_KESSA_JT_TIRN_KRANZPP::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { Evaluate(*this); });
}
