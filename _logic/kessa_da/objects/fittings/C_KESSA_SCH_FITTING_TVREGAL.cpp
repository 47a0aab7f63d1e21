/*
 * Evaluates the TV shelf insert of a cabinet. The constructor sets its type id and text, and the
 * destructor takes the shelf out of the surcharge-shelf count that Run enters it into. Run runs
 * the component base evaluation inside an error frame. It then shortens and optionally flips the
 * shelf, works out the graphic name and article, and builds the body. Next come the order position
 * when the shelf orders itself, the contact cuboid, alignment on a division below for floors, and
 * the TV holder, and it ends by running the children. Each frame.SetLine call marks how far Run
 * got, for the error frame.
 */
#include "objects/fittings/C_KESSA_SCH_FITTING_TVREGAL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaFittingInsertSteps.h"
#include "objects/fittings/KessaShelfCount.h"
#include "objects/fittings/KessaZubehoerModell.h"
#include "qx/jt/CPO_JT.h"

C_KESSA_SCH_FITTING_TVREGAL::C_KESSA_SCH_FITTING_TVREGAL() {
  m_lTypeId = TYPEID_SCH_FITTING_TVREGAL;
  SetTypeText("C_KESSA_SCH_FITTING_TVREGAL");
}

C_KESSA_SCH_FITTING_TVREGAL::~C_KESSA_SCH_FITTING_TVREGAL() {
  LeaveKessaShelfCount(*this);
}

namespace {

// Identifies Run to the error frame; the SetLine calls in Run move the reported line forward as
// the evaluation advances.
constexpr KessaFrameSite kRunFrame{.startLine = 38, .handlerLine = 322, .method = "C_KESSA_SCH_FITTING_TVREGAL::Run"};

// The program whose TV shelves order only once they have been evaluated in the master insert mode.
constexpr char kModeProgram[] = "WK50";
constexpr char kTvGraphicEnding[] = "_TV";
constexpr char kTvHolderArticle[] = "A0044.96TV";

// Without the special model number flag, the article is the shelf's graphic name as it stands.
// With it, the article is prefixed by the accessory model found for the carcass colour, falling
// back to the program's accessory model, and "PUZ7" is renamed to "2013". For model "M" and
// graphic "PUZ7" the result is "M.2013".
std::string TvArticle(CPO_QX& shelf) {
  std::string article = shelf.GetStringGlobal(ATTR_GRAPHIC_NAME, "", 0);
  if (shelf.F_GL(FN_KESSA_FITTING_SONDER_MODNR_L) == 0) return article;
  std::string model = KessaQuery(&shelf, "-q-zubehoermodnr", shelf.F_GS(FN_KESSA_KORPUSFARBE_PO_S));
  if (model.empty()) model = KessaProgramAccessoryModel(shelf);
  if (article == "PUZ7") article = "2013";
  return model + "." + article;
}

// Whether the shelf orders its article: not with FN_KESSA_FITTING_KEIN_AP_L, and in the mode program only once it
// has seen the master insert mode.
bool OrdersItself(CPO_JT& shelf) {
  // The mode is read before the program check because a mode of 1 in the mode program writes the
  // seen mark. Later passes read that mark locally, so they keep ordering whatever mode they run
  // in.
  const long mode = shelf.GetFittingMasterInsertmode();
  if (shelf.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0) == kModeProgram) {
    if (mode == 1) shelf.AddLong(ATTR_TV_INSERT_MODE_SEEN, 1, true);
    if (shelf.GetLongLocal(ATTR_TV_INSERT_MODE_SEEN, 0) < 1) return false;
  }
  return shelf.F_GL(FN_KESSA_FITTING_KEIN_AP_L) == 0;
}

void MakeTvHolder(CPO_QX& shelf) {
  const std::string graphic = shelf.GetStringGlobal(ATTR_GRAPHIC_NAME_1003, "", 0);
  // Only a shelf whose graphic name 1003 ends in "_TV" gets a holder; any other shelf gets neither
  // the holder body nor its position.
  if (!graphic.ends_with(kTvGraphicEnding)) return;
  const KessaBox box{shelf.GetDim(), {}, {}};
  // The holder body and one holder article position share the shelf's own box.
  GeometryRecord{.box = box, .graphicName = "TV_HALTER_REGAL"}.Make(&shelf, CHILD_PART_1_435435);
  ArticlePositionRecord{.box = box, .article = kTvHolderArticle, .quantity = 1, .size = shelf.GetDim()}.Make(
      &shelf, CHILD_POS_455_545645);
}

}  // namespace

void C_KESSA_SCH_FITTING_TVREGAL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    // The base evaluation runs first so that the steps below see its results.
    C_KESSA_JT::Run();
    // Paired with LeaveKessaShelfCount in the destructor; the shelf counts only while the object
    // exists.
    EnterKessaShelfCount(*this);
    ShortenKessaShelfDepth(*this);
    frame.SetLine(84);
    if (F_GL(FN_KESSA_FITTING_WECHSELBAR_L) != 0) FlipKessaInsertByPick(*this);
    std::string graphicName = WithKessaGraphicSuffix(*this, GetStringGlobal(ATTR_GRAPHIC_NAME_1001, "", 0));
    std::string article = TvArticle(*this);
    // An exchange applies only to the division article "Z0222.0082" and replaces both names. The
    // replacement drops the graphic suffix added above.
    if (const std::string exchanged = KessaDivisionExchange(*this, article); !exchanged.empty()) {
      graphicName = exchanged;
      article = exchanged;
    }
    // Without a body, Run stops here, so no position, contact or children are made.
    if (MakeKessaInsertBody(*this, graphicName) == nullptr) return;
    frame.SetLine(165);
    // The position is attempted only when the shelf orders itself. When the host gives no
    // position, Run ends before the contact and the children.
    if (OrdersItself(*this) &&
        ArticlePositionRecord{
            .box = KessaBox{GetDim(), {}, {}}, .article = article, .quantity = 1, .kind = 1, .size = GetDim()}
                .Make(this, CHILD_POS_100_0) == nullptr) {
      return;
    }
    LayKessaInsertContact(*this, TYPEID_SCH_FITTING_TVREGAL);
    // Only floors are aligned on the division below, using the plain eleven-character place name,
    // the division's own height not used, and no article excluded.
    if (F_GL(FN_KESSA_IST_BODEN_L) != 0) {
      AlignKessaShelfOnDivision(*this, article, {.halfInsertName = false, .divisionHeight = false, .neverAligned = ""});
    }
    MakeTvHolder(*this);
    GetKessaUtil()->RedBoxBeiAusklinkung_Innenausstattung(this);
    MakeKessaFaceContact(*this);
    frame.SetLine(318);
    // Runs the children last, after all of this pass's children have been requested.
    ChildRun(0);
  });
}
