/*
 * Gathers a row element's drop values into a KessaGaDrop before placement. The host's placement
 * uses only the outer and middle thicknesses and the align group; the construction type, side and
 * hit remain for the line's own corrections.
 */
#include "frame/steps/KessaGaDrop.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/tables/CQxInfoCenter.h"

KessaGaDrop ReadKessaGaDrop(CPO_QX* element) {
  const CQxInfoCenter* info = GetQxInfoCenter();
  KessaGaDrop drop;
  // Both thicknesses fall back to 0.0 when the element's table has no value.
  drop.middleSide = info->CtpTableGetInfoValue(element, CTP_QX_MITTELSEITE_DICKE_D, 0.0, "", "", false);
  drop.outerSide = info->CtpTableGetInfoValue(element, CTP_QX_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
  drop.constructionType = element->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "");
  drop.alignGroup = element->GetStringLocal(ATTR_ALIGN_GROUP, "");
  drop.side = KessaDropSide();
  drop.hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(element);
  return drop;
}

bool PlaceKessaGaElement(CPO_QX* element, const KessaGaDrop& drop, long mode, double matrix[4][4]) {
  return CJtAlignAndDrop::GA_SetAlignByDrop(element, mode, matrix, drop.outerSide, drop.middleSide, drop.alignGroup);
}
