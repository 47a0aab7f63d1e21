/*
 * A fitting accessory that sets its orientation and passes its shelf and insert graphic names to
 * another library's accessory child on every run.
 */
#include "objects/global/C_KESSA_CROSSZUB_FITTING.h"

#include "kessa_keys.h"
#include "objects/global/KessaFittingOrientation.h"
#include "objects/global/KessaForeignAccessory.h"

C_KESSA_CROSSZUB_FITTING::C_KESSA_CROSSZUB_FITTING() {
  m_lTypeId = TYPEID_CROSSZUB_FITTING;
  SetTypeText("C_KESSA_CROSSZUB_FITTING");
  AddKey(TYPEID_CROSSZUB_FITTING);
}

void C_KESSA_CROSSZUB_FITTING::Run() {
  C_KESSA_JT::Run();
  const std::string shelf = GetStringGlobal(ATTR_GRAPHIC_NAME, "", 0);
  const std::string insert = GetStringGlobal(ATTR_GRAPHIC_NAME_1001, "", 0);
  SetKessaFittingOrientation(this);
  // Unlike the lighting accessory, this child is made on every run, even when both graphic names
  // are empty.
  KessaForeignAccessory{.id = CHILD_FOREIGN_ACCESSORY_2,
                        .classId = CLASS_FOREIGN_ACCESSORY_2,
                        .firstId = ATTR_CROSSZUB_88883,
                        .first = shelf,
                        .secondId = ATTR_CROSSZUB_88884,
                        .second = insert}
      .Make(this);
  ChildRun(0);
}
