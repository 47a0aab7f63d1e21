#pragma once
// The hinge-side change of single-door wardrobes, once per pass from the Run of the door-carrying master bases. The
// hinge side the object had before the change is saved in 10529; when the program's table gives the wardrobe one door
// and asks for the change, the host swaps the hinge of the single front. A missing table value counts as 1 (one door,
// change on). Three forms:
// - kShared (cabinet system, PAVISK, GRELIND): nothing happens while the object is in the host's drop-in buffer;
// - kKvt: the same, also while in the drop-in buffer;
// - kMurven: as kShared, and after the host's swap the hinge side is set back to the object's own saved side.
// The rules are inline so that the bases and the test programs compile the one definition.

#include <string>

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

enum class KessaAnschlagwechselForm { kShared, kKvt, kMurven };

inline void KessaAnschlagwechsel(CPO_QX& object, KessaAnschlagwechselForm form) {
  const std::string old = object.GetStringGlobal(ATTR_HINGE_SIDE, "", 0);
  const CQxMc* mc = GetQxMc();
  if (form != KessaAnschlagwechselForm::kKvt && mc != nullptr && mc->IsLOinDropInBuffer(&object)) return;
  object.AddString(ATTR_HINGE_SIDE_SAVED, old, true);

  const CQxInfoCenter* info = GetQxInfoCenter();
  const long doors = info->CtpTableGetInfoValue(&object, CTP_KESSA_SCHRANK_TUERENANZAHL_L, 1L, "", "", false);
  const long change = info->CtpTableGetInfoValue(&object, CTP_KESSA_ANSCHLAGWECHSEL_L, 1L, "", "", false);
  if (doors != 1 || change == 0) return;
  JtTools::FrontAnschlagWechselEinzelFront(&object, 10);
  if (form == KessaAnschlagwechselForm::kMurven) {
    const std::string current = object.GetStringLocal(ATTR_HINGE_SIDE, "");
    object.AddString(ATTR_HINGE_SIDE, object.GetStringLocal(ATTR_HINGE_SIDE_SAVED, current), true);
  }
}
