/*
 * A lighting accessory that lays its pick cuboid and then hands its own parameter and the assembly
 * data's side orientation to another library's accessory child.
 */
#include "objects/global/C_KESSA_CROSSZUB_EIGENSCH_BEL.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/global/KessaForeignAccessory.h"
#include "qx/jt/CJtPolygonHelper.h"

C_KESSA_CROSSZUB_EIGENSCH_BEL::C_KESSA_CROSSZUB_EIGENSCH_BEL() {
  m_lTypeId = TYPEID_CROSSZUB_EIGENSCH_BEL;
  SetTypeText("C_KESSA_CROSSZUB_EIGENSCH_BEL");
  AddKey(TYPEID_CROSSZUB_EIGENSCH_BEL);
}

// Without a side orientation there is nothing to hand over; a child of an earlier run stays as it was.
void C_KESSA_CROSSZUB_EIGENSCH_BEL::Run() {
  C_KESSA_JT::Run();
  CJtPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, GetDimX(), GetDimY(), GetDimZ(), TYPEID_CROSSZUB_EIGENSCH_BEL,
                               POLY_ALL_FACES, false, POLY_KIND_50010, 0);
  // The parameter is read locally and handed over even when it is empty; only an empty side skips
  // making the child.
  const std::string parameter = GetStringLocal(ATTR_STRING_4001005, "");
  const std::string side =
      GetQxInfoCenter()->BgApDataTableGetInfoValue(this, FN_CROSSZUB_BGAP_SEITENORIENTIERUNG_S, std::string(), 0);
  if (!side.empty()) {
    KessaForeignAccessory{.id = CHILD_FOREIGN_ACCESSORY_1,
                          .classId = CLASS_FOREIGN_ACCESSORY_1,
                          .firstId = ATTR_CROSSZUB_88881,
                          .first = parameter,
                          .secondId = ATTR_CROSSZUB_88882,
                          .second = side}
        .Make(this);
  }
  // Children run last, so a child made in this pass is evaluated in the same pass.
  ChildRun(0);
}
