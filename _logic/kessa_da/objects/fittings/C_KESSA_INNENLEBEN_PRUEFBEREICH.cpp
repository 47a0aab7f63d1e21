#include "objects/fittings/C_KESSA_INNENLEBEN_PRUEFBEREICH.h"

#include <algorithm>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaFittingInsertSteps.h"
#include "qx/core/CQxMath3D.h"

C_KESSA_INNENLEBEN_PRUEFBEREICH::C_KESSA_INNENLEBEN_PRUEFBEREICH() {
  m_lTypeId = TYPEID_INNENLEBEN_PRUEFBEREICH;
  SetTypeText("C_KESSA_INNENLEBEN_PRUEFBEREICH");
  AddKey(TYPEID_INNENLEBEN_PRUEFBEREICH);
}

namespace {

// How high the interior reaches along a vertical edge from its foot (world points): up to the roof where the roof
// cuts the edge, else the full height.
double ReachAlong(const QxPoint& foot, const QxPoint& head, double height) {
  QxPoint hit;
  double distance = 0.0;
  if (!GetQxMc()->RoofIntersectionLineRoof(foot, head, hit, true, distance, 0, 0.0, true)) return height;
  return hit.z - foot.z;
}

}  // namespace

void C_KESSA_INNENLEBEN_PRUEFBEREICH::Run() {
  C_KESSA_JT::Run();
  const double height = GetDimZ();
  const double first = ReachAlong(GetP4w(), GetP8w(), height);
  const double second = ReachAlong(GetP3w(), GetP7w(), height);
  FeatureDelFeature(FN_KESSA_ABZUG_FITTINGHOEHE_DZ_D);
  if (!CQxMath3D::Equal(first, height, 0.001) || !CQxMath3D::Equal(second, height, 0.001)) {
    F_SD(FN_KESSA_ABZUG_FITTINGHOEHE_DZ_D, height - std::min(first, second));
  }
  MakeKessaInsertBody(*this, GetStringGlobal(ATTR_STRING_14099, "", 0));
  ChildRun(0);
}
