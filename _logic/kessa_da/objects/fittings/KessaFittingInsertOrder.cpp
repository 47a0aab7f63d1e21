/*
 * Builds the order side of a fitting insert. MakeKessaTransferParts lays pick cuboids and makes
 * the drawer-division and glass-shelf parts. KessaSetQuantityHoldsBack decides from the scene's
 * inserts of one complete article number whether this insert orders. WriteKessaInsertPosition
 * makes the main position and adds its surcharges, and RemoveKessaReplacedRails marks the holders
 * of replaced clothes rails for deletion. A false return tells the caller the host gave no child.
 */
#include "objects/fittings/KessaFittingInsertOrder.h"

#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaFittingInsertSteps.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"

namespace {

// The ordered kind of the insert's own lines.
constexpr long kInsertOrderKind = 1;

// Makes a body named by the article and then its position over the insert's box. It returns null
// when either child is not given, and a missing body skips the position.
CPO_QX* MakePart(CPO_QX& insert, KessaChildId part, KessaChildId position, const std::string& article) {
  const KessaBox box{insert.GetDim(), {}, {}};
  if (GeometryRecord{.box = box, .graphicName = article}.Make(&insert, part) == nullptr) return nullptr;
  return ArticlePositionRecord{
      .box = box, .article = article, .quantity = 1, .kind = kInsertOrderKind, .size = insert.GetDim()}
      .Make(&insert, position);
}

// Surcharge articles come from the information constants for width and depth shortening.
void AddShorteningSurcharges(CPO_QX& insert, CPO_QX* position, const std::string& article) {
  const std::string widthSurcharge = InfoConstantS(&insert, "KUERZUNGSAUFPREIS_BODEN_DX");
  const std::string depthSurcharge = InfoConstantS(&insert, "KUERZUNGSAUFPREIS_BODEN_DY");
  CPO_QX* top = KessaFittingTop(insert);
  // Without a top object or without either constant there is nothing to compare, so no surcharge
  // is ordered.
  if (top == nullptr || (widthSurcharge.empty() && depthSurcharge.empty())) return;
  // No surcharges when IstImSollIst holds for the position and article.
  if (GetKessaUtil()->IstImSollIst(position, article)) return;
  // The width surcharge is ordered when the top's width differs from its maximum width beyond
  // EpsilonMed. For example, a width of 800 against a maximum of 1000 orders it. The depth check
  // below works the same way on Y.
  if (!widthSurcharge.empty() && !CQxMath3D::Equal(top->GetDimX(), top->GetDimMax(0), CQxMath3D::EpsilonMed)) {
    ArticlePositionRecord{.article = widthSurcharge, .quantity = 1}.Make(&insert, CHILD_POS_45334_345343);
  }
  if (!depthSurcharge.empty() && !CQxMath3D::Equal(top->GetDimY(), top->GetDimMax(1), CQxMath3D::EpsilonMed)) {
    ArticlePositionRecord{.article = depthSurcharge, .quantity = 1}.Make(&insert, CHILD_POS_45334_345344);
  }
}

}  // namespace

bool MakeKessaTransferParts(CPO_QX& insert, CPO_QX* fitting) {
  const std::string drawerDivision = insert.F_GS(FN_KESSA_SCHUBEINTEILUNG_UEBERTRAGBAR_ARTNR_S);
  const std::string glassShelf = insert.F_GS(FN_KESSA_GLASFACHBODEN_UEBERTRAGBAR_ARTNR_S);
  // The keys are added before the pick cuboids are laid on them.
  insert.AddKey(ATTR_LONG_4001198);
  insert.AddKey(KEY_4001199);
  // A pick cuboid is laid only for a part whose transfer article is set.
  for (const auto& [article, key] :
       {std::pair{drawerDivision, ATTR_LONG_4001198}, std::pair{glassShelf, KEY_4001199}}) {
    if (article.empty()) continue;
    CJtPolygonHelper::PPQuader11(&insert, 0, 0, 0, insert.GetDimX(), insert.GetDimY(), insert.GetDimZ(), key, 63, false,
                                 CJtPolygonHelper::kKindPick, 0);
  }
  // The fitting's data item is read only when a fitting object exists; otherwise it counts as 0.
  const long fittingTransfer =
      fitting != nullptr ? GetQxInfoCenter()->BgApDataTableGetInfoValue(fitting, ATTR_LONG_4001198, 0L, 0) : 0;
  // The drawer division is made when either the insert's own pick long is set or the fitting's
  // data item is 1. The glass shelf depends only on its own long.
  if (insert.GetLongLocal(ATTR_LONG_4001198, 0) != 0 || fittingTransfer == 1) {
    if (MakePart(insert, CHILD_PART_15_0, CHILD_POS_115_345, drawerDivision) == nullptr) return false;
  }
  if (insert.GetLongLocal(KEY_4001199, 0) != 0) {
    if (MakePart(insert, CHILD_PART_20_0, CHILD_POS_115_0, glassShelf) == nullptr) return false;
  }
  return true;
}

bool KessaSetQuantityHoldsBack(CPO_QX& insert) {
  const std::string complete = insert.F_GS(FN_KESSA_FITTING_ARTNR_KOMPLETT_S);
  const long setQuantity = InfoConstantL(&insert, "SETMENGE_LESSOREQUAL", complete);
  // A set quantity of zero or less never holds a position back.
  if (setQuantity <= 0) return false;
  CSearchLOList list;
  list.SearchKey(GetQxMc()->PointerGetScenePointer(), insert.GetTypeId(), CSearchLOList::kSearchBelow);
  long counter = 0;
  for (const CPO_QX* listed : list.Items()) {
    if (listed->F_GS(FN_KESSA_FITTING_ARTNR_KOMPLETT_S) != complete) continue;
    // The counter cycles 1..n over matching inserts in search order. With n = 3, inserts 1 to 5
    // get 1,2,3,1,2, so the 1st and 4th order and the others are held back. An insert missing from
    // the list is not held back.
    counter = counter % setQuantity + 1;
    if (listed == &insert) return counter != 1;
  }
  return false;
}

bool WriteKessaInsertPosition(CPO_QX& insert, const std::string& article) {
  const double divisionHeight = insert.F_GD(FN_KESSA_FITTING_LOESCHHOEHE_EINTEILUNG_D, 0.0, 1);
  QxPoint size = insert.GetDim();
  // A positive division height replaces only the position's size in z; its box keeps the insert's
  // full size.
  if (divisionHeight > 0.0) size.z = divisionHeight;
  CPO_QX* position = ArticlePositionRecord{.box = KessaBox{insert.GetDim(), {}, {}},
                                           .article = article,
                                           .quantity = 1,
                                           .kind = kInsertOrderKind,
                                           .size = size}
                         .Make(&insert, CHILD_POS_100_0);
  if (position == nullptr) return false;
  // The reference GUID is cleared every pass and set to the position's own GUID only while the
  // insert carries a linked GUID.
  position->DelString(ATTR_REFERENCE_GUID);
  if (!insert.GetStringGlobal(ATTR_LINKED_GUID, "", 0).empty()) {
    position->AddString(ATTR_REFERENCE_GUID, position->GetGUID(), true);
  }
  // The set check and surcharges run only after a position exists.
  GetKessaUtil()->CheckSetOhneEinzelartikel(&insert, article);
  AddShorteningSurcharges(insert, position, article);
  return true;
}

void RemoveKessaReplacedRails(CPO_QX& insert, CPO_QX* fitting, long masterInsertMode) {
  // Removal is skipped without a fitting, in master insert mode 1, without a positive division
  // height, for a rail insert, or when rails are to be kept.
  if (fitting == nullptr || masterInsertMode == 1) return;
  if (insert.F_GD(FN_KESSA_FITTING_LOESCHHOEHE_EINTEILUNG_D) <= 0.0) return;
  if (insert.F_GL(FN_KESSA_IST_KLEIDERSTANGE_L) != 0) return;
  if (insert.F_GL(FN_KESSA_FITTING_KLEIDERSTANGE_NICHT_LOESCHEN_L) != 0) return;
  CSearchLOList list;
  list.SearchKey(insert.GetPOFromLO(), KEY_4002020, CSearchLOList::kSearchBelow);
  for (CPO_QX* rail : list.Items()) {
    // Rails of other fittings and the insert itself are skipped.
    if (rail == &insert || JtTools::GetFittingPointer(rail) != fitting) continue;
    // The rail's parent is marked for deletion on its next run, not removed during this pass.
    if (CPO_QX* holder = rail->GetParentLO(); holder != nullptr) holder->SetDeleteThisLoNextRunFromParentOrCheckToDo();
  }
}
