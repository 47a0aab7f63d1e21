/*
 * Changes the hinge side of single-door wardrobes. The side read before the change is saved in the
 * saved-side attribute. The host swaps the single front only when the program table gives one door
 * and a non-zero change value. The kMurven form then writes the saved side back as the current
 * side.
 */
#include "frame/steps/KessaAnschlagwechsel.h"

#include <string>
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

void KessaAnschlagwechsel(CPO_QX& object, KessaAnschlagwechselForm form) {
  const std::string old = object.GetStringGlobal(ATTR_HINGE_SIDE, "", 0);
  const CQxMc* mc = GetQxMc();
  // Only kKvt goes on while the object is in the host's drop-in buffer; the other forms stop here
  // before saving anything.
  if (form != KessaAnschlagwechselForm::kKvt && mc != nullptr && mc->IsLOinDropInBuffer(&object)) return;
  object.AddString(ATTR_HINGE_SIDE_SAVED, old, true);

  const CQxInfoCenter* info = GetQxInfoCenter();
  const long doors = info->CtpTableGetInfoValue(&object, CTP_KESSA_SCHRANK_TUERENANZAHL_L, 1L, "", "", false);
  const long change = info->CtpTableGetInfoValue(&object, CTP_KESSA_ANSCHLAGWECHSEL_L, 1L, "", "", false);
  // A missing table value counts as 1, so only a table that gives another door count or a change
  // value of 0 stops the swap.
  if (doors != 1 || change == 0) return;
  JtTools::FrontAnschlagWechselEinzelFront(&object, 10);
  if (form == KessaAnschlagwechselForm::kMurven) {
    const std::string current = object.GetStringLocal(ATTR_HINGE_SIDE, "");
    // If no local saved side exists, the current local side is written back, so the side is left
    // as the swap set it.
    object.AddString(ATTR_HINGE_SIDE, object.GetStringLocal(ATTR_HINGE_SIDE_SAVED, current), true);
  }
}
