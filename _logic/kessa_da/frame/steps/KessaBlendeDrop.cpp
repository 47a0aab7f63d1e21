/*
 * Places a fascia panel that is being dropped. Place picks one of three outcomes: lay it on the
 * hit object's top, join it to a hinged-door row, or use the host's default alignment.
 * KessaBlendeDrop runs that choice inside the site's error frame, so an error thrown on the way
 * leaves the answer false.
 */
#include "frame/steps/KessaBlendeDrop.h"

#include <stdexcept>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

// The row side the article number names; checked, as an empty article number names none.
long RowSide(const std::string& article) {
  if (article.empty()) throw std::out_of_range("the fascia panel has no article number");
  // For an article "AB12X" the last character is 'X', which gives side 2; "AB12" gives side 1.
  return article.back() == 'X' ? 2 : 1;
}

void LayOnTop(CPO_QX& panel, const CPO_QX& hit) {
  double crown = 0.0;
  if (hit.GetLongLocal(ATTR_LONG_4001225, 0) != 0) crown = InfoConstantD(&panel, "KRANZ_DZ");
  // The panel's origin goes to the hit's own origin raised by the hit's height less the crown,
  // mapped through the hit's world matrix; a height of 720 with a crown of 20 puts it at local z
  // 700.
  panel.SetPos(CQxMath3D::MatMulPunkt(hit.GetWorldMatrix().m, {0.0, 0.0, hit.GetDimZ() - crown}));
  panel.SetRotZ(hit.GetRotZ());
  panel.HSRun(0);
}

bool Place(CPO_QX& panel, long mode, double matrix[4][4]) {
  // RowSide runs before any placing, so a panel without an article number throws even when it
  // would only have been laid on top.
  const long side = RowSide(panel.GetStringLocal(ATTR_ARTICLE_NO, ""));
  const bool alignedX = panel.F_GS(FN_KESSA_AUSRICHTUNG_BLENDE_S, "") == "X";
  CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(&panel);
  const bool joinsRow = alignedX && hit != nullptr && hit->GetTypeId() == TYPEID_MURVEN_GA_DREHTUERSCHRANK;
  // This test comes before the row join, so a wide panel dropped on a hinged-door unit lies on its
  // top instead of joining the row.
  if (panel.GetDimX() > panel.GetDimZ() && hit != nullptr) {
    LayOnTop(panel, *hit);
    return true;
  }
  // A row join the host refuses falls through to the default alignment.
  if (joinsRow && CJtAlignAndDrop::GA_SetAlignByDrop_Blende(&panel, mode, matrix, 0.0, side)) return true;
  return CJtAlignAndDrop::SetAlignByDrop_Masterpo(&panel, mode, matrix);
}

}  // namespace

bool KessaBlendeDrop(CPO_QX& panel, long mode, double matrix[4][4], const KessaFrameSite& site) {
  KessaErrorFrame frame(site);
  bool placed = false;
  // placed stays false when Guard catches a throw from Place.
  frame.Guard([&] { placed = Place(panel, mode, matrix); });
  return placed;
}
