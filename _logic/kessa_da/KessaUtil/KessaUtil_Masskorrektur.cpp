// Size corrections of cabinets: clamping the size into the object's limits, and the plinth shortening that lowers a
// unit (and its maximum height) by the requested amount with a surcharge position, and undoes it again.
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

struct AxisLimits {
  long minId;
  long maxId;
  double (CPO_QX::*get)() const;
  void (CPO_QX::*set)(double);
};

constexpr AxisLimits kAxes[] = {
    {ATTR_DIM_X_MIN, ATTR_DIM_X_MAX, &CPO_QX::GetDimX, &CPO_QX::SetDimX},
    {ATTR_DIM_Y_MIN, ATTR_DIM_Y_MAX, &CPO_QX::GetDimY, &CPO_QX::SetDimY},
    {ATTR_DIM_Z_MIN, ATTR_DIM_Z_MAX, &CPO_QX::GetDimZ, &CPO_QX::SetDimZ},
};

// Lowers the unit by the shortening from its unshortened maximum height and orders the shortening.
void ApplyPlinthShortening(CPO_QX* object, double shortening, double originalMax) {
  const CQxInfoCenter* info = GetQxInfoCenter();
  object->SetDimZ(object->GetDoubleGlobal(ATTR_DOUBLE_10567, 0.0, 0) + originalMax - shortening);
  object->AddDouble(ATTR_DIM_Z_MAX, originalMax - shortening, true);
  const ArticlePositionRecord position{
      .box = KessaBox{object->GetDim(), {}, {}},
      .article = info->CtpTableGetInfoValue(object, CTP_KESSA_SOCKELKUERZUNG_AUFPREIS_S, std::string(), "", "", false),
      .quantity = info->CtpTableGetInfoValue(object, CTP_KESSA_SOCKELKUERZUNG_MENGE_L, 1L, "", "", false),
      .size = QxPoint{0.0, 0.0, shortening},
  };
  position.Make(object, CHILD_POS_100_44);
  object->AddDouble(ATTR_APPLIED_PLINTH_SHORTENING, shortening, true);
}

// Gives the unit back the shortening applied before, if any.
void UndoPlinthShortening(CPO_QX* object, double originalMax) {
  const double applied = object->GetDoubleLocal(ATTR_APPLIED_PLINTH_SHORTENING, 0.0);
  if (applied <= 0.0) return;
  object->SetDimZ(applied + object->GetDimZ());
  object->AddDouble(ATTR_DIM_Z_MAX, originalMax, true);
  object->DelDouble(ATTR_APPLIED_PLINTH_SHORTENING);
}

}  // namespace

void KessaUtil::StretchMinMaxMasseKorrigieren(CPO_QX* object) {
  if (object == nullptr) return;
  for (const AxisLimits& axis : kAxes) {
    const double max = object->GetDoubleLocal(axis.maxId, 0.0);
    const double min = object->GetDoubleLocal(axis.minId, 0.0);
    if (max > 0.0 && (object->*axis.get)() > max) (object->*axis.set)(max);
    if (min > 0.0 && min > (object->*axis.get)()) (object->*axis.set)(min);
  }
}

void KessaUtil::SetSockelkuerzung(CPO_QX* object) {
  if (object == nullptr) return;
  const CQxInfoCenter* info = GetQxInfoCenter();
  const double shortening = object->GetDoubleLocal(ATTR_DOUBLE_4001006, 0.0);
  const std::string program = object->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const std::string manufacturer = object->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const long possible = info->ProgInfoGetInfoValue(manufacturer, program, SOCKEL_KUERZUNG_MOEGLICH_L, 0L, 1);
  const long suppressed =
      info->CtpTableGetInfoValue(object, CTP_KESSA_SOCKELKUERZUNG_UNTERDRUECKEN_L, 0L, "", "", false);
  if (possible == 0 || suppressed != 0) return;

  object->AddKey(KEY_PLINTH_SHORTENING);
  CJtPolygonHelper::MakePickpolyQuader(object, 0.0, 0.0, 0.0, object->GetDimX(), object->GetDimY(), object->GetDimZ(),
                                       KEY_PLINTH_SHORTENING, 1, 2, 3, 4, 5, 6);
  // Without an unshortened maximum height there is nothing to shorten from.
  const double originalMax = object->F_GD(FN_KESSA_DIMZ_MAX_ORGI_D, 0.0, 0, false, false);
  if (shortening > 0.0) {
    if (originalMax > 0.0) ApplyPlinthShortening(object, shortening, originalMax);
  } else {
    UndoPlinthShortening(object, originalMax);
  }
}
