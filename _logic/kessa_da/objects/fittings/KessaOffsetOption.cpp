/*
 * Runs property options that also set the master's passe-partout offset, removing an earlier label
 * only while nothing is chosen. The offset is reset to 0 after every base pass and set from the
 * table only when a choice exists. The rule supplies the body name and article; the label is the
 * choice at the top.
 */
#include "objects/fittings/KessaOffsetOption.h"

#include "KessaUtil/KessaRecords.h"
#include "objects/fittings/KessaEigenschaft.h"

void RunKessaOffsetOption(C_KESSA_JT& object, long orderKind, KessaOffsetOptionRule rule) {
  // The master is dereferenced from the object's owner before the pass, so the object must have
  // one.
  CPO_QX& master = *object.GetPOFromLO();
  RunKessaProperty(
      object,
      {.labelReset = KessaLabelReset::kWhenNotChosen,
       .afterBasePass = [&master](CPO_QX& /*object*/) { master.F_SD(FN_KESSA_PASSEPARTOUT_OFFSET_AKTIV_D, 0.0); },
       .option =
           [&](const std::string& choice, CPO_QX* top) {
             // The offset is written before the rule runs, so the rule sees the master's updated
             // value.
             master.F_SD(
                 FN_KESSA_PASSEPARTOUT_OFFSET_AKTIV_D,
                 GetQxInfoCenter()->CtpTableGetInfoValue(&object, CTP_KESSA_PASSEPARTOUTOFFSET_D, 0.0, "", "", false));
             const KessaOffsetOptionParts parts = rule(object, master, choice, top);
             return KessaOption{.graphicName = parts.graphicName,
                                .article = parts.article,
                                .kind = orderKind,
                                .labelText = choice,
                                .labelHeight = KessaLabelHeight::kTop};
           }});
}
