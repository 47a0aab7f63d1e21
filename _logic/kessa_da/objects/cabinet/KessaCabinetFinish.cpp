/*
 * Resolves a master's finish for a property into the attribute id that holds it and the text read
 * under that id.
 */
#include "objects/cabinet/KessaCabinetFinish.h"

#include "qx/core/CPO_QX.h"
#include "qx/jt/JtTools.h"

KessaFinish ReadKessaFinish(CPO_QX* master, long property) {
  KessaFinish finish;
  finish.key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(master, property, false, false);
  finish.text = JtTools::GetAusf_Von_VI_Mit_DaModellNr(master, property, finish.key, true, false, "", false);
  return finish;
}

KessaFinish AddKessaFinish(CPO_QX* master, long property) {
  KessaFinish finish = ReadKessaFinish(master, property);
  // Only a key above 0 names an attribute, so a master without the finish gets nothing added.
  if (finish.key > 0) master->AddKey(finish.key);
  return finish;
}
