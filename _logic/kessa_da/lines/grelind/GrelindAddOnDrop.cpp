// Drop placement of the GRELIND add-on classes. Each tries the placements particular to the piece, in order, and
// otherwise takes the host's default drop of a master, all inside its error frame (false after an error): the add-on
// piece goes into a shelf element it is dropped on, the wall-hung articles "0405" and "0612" onto the wall; the top
// unit "0407" onto the wall before anything else, any top unit onto an add-on piece its rule accepts; the panel
// beside an add-on bed; the shelf element beside an add-on piece.
#include <string>

#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"
#include "lines/grelind/C_KESSA_GRELIND_BEIMOEBEL.h"
#include "lines/grelind/C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ.h"
#include "lines/grelind/C_KESSA_GRELIND_BEIMOEBEL_PANEEL.h"
#include "lines/grelind/C_KESSA_GRELIND_REGALELEMENT.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

constexpr KessaFrameSite kBeimoebelDrop{
    .startLine = 441, .handlerLine = 478, .method = "C_KESSA_GRELIND_BEIMOEBEL::SetAlignByDrop"};
constexpr KessaFrameSite kAufsatzDrop{
    .startLine = 246, .handlerLine = 283, .method = "C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ::SetAlignByDrop"};
constexpr KessaFrameSite kPaneelDrop{
    .startLine = 136, .handlerLine = 161, .method = "C_KESSA_GRELIND_BEIMOEBEL_PANEEL::SetAlignByDrop"};
constexpr KessaFrameSite kRegalelementDrop{
    .startLine = 168, .handlerLine = 198, .method = "C_KESSA_GRELIND_REGALELEMENT::SetAlignByDrop"};

constexpr char kWallHungTopUnit[] = "0407";

// The whole article number decides: "04051" is no wall-hung article.
bool IsWallHungPiece(const std::string& article) {
  return article == "0405" || article == "0612";
}

}  // namespace

bool C_KESSA_GRELIND_BEIMOEBEL::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropInFrame(kBeimoebelDrop, [&] {
    return PlaceBeimoebelOnHit(this, {&KessaUtil::SetzeInRegalelement}) ||
           (IsWallHungPiece(GetStringLocal(ATTR_ARTICLE_NO, "")) &&
            CJtAlignAndDrop::SetAlignByDropHaengeelement(this, mode, matrix)) ||
           CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix);
  });
}

bool C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropInFrame(kAufsatzDrop, [&] {
    return (GetStringLocal(ATTR_ARTICLE_NO, "") == kWallHungTopUnit &&
            CJtAlignAndDrop::SetAlignByDropHaengeelement(this, mode, matrix)) ||
           PlaceBeimoebel(this, {&KessaUtil::SetzeAufsatzAufBeimoebel}, mode, matrix);
  });
}

bool C_KESSA_GRELIND_BEIMOEBEL_PANEEL::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropInFrame(kPaneelDrop, [&] {
    return GetKessaUtil()->SetAlignPaneelAnBett(this) || CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix);
  });
}

bool C_KESSA_GRELIND_REGALELEMENT::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kRegalelementDrop, &KessaUtil::SetzeRegalElementAnBeimoebel, mode, matrix);
}
