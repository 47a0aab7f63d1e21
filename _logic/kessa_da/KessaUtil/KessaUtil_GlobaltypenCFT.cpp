// Form-type and hinge situations of a cross-line cabinet and its direct row neighbours that cannot be built as
// planned, and the TipOn flag of cabinets under a side roof slope that their neighbours test.
#include <string>

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "frame/bases/KessaManufacturer.h"
#include "kessa_keys.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

long Doors(const CPO_QX* object) {
  return object->F_GL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, 0, 0, false, false);
}

// The hinge side of a corner-cabinet test: the saved side, else the current one (own values only).
std::string OwnHinge(const CPO_QX* object) {
  return object->GetStringLocal(ATTR_HINGE_SIDE_SAVED, object->GetStringLocal(ATTR_HINGE_SIDE, ""));
}

bool SlopeFallsToSide(long lowPoint) {
  return lowPoint == 2 || lowPoint == 8;
}

// A plain single-door cabinet beside a form-type-6 neighbour or a neighbour's TipOn handle; the TipOn flag.
void PlainCabinetSituations(CPO_QX* object, const CPO_QX* left, const CPO_QX* right) {
  const long lowPoint = object->GetLongLocal(ATTR_ROOF_31001, 0);
  if (object->F_GS(FN_KESSA_SOANF_GLOBAL_TYP_S, "", 0, false, false) == "DREHTUER_1TRG") {
    const std::string hinge = object->GetStringGlobal(ATTR_HINGE_SIDE_SAVED, "", 0);
    const auto deepSide = [](const CPO_QX* neighbour, const char* deep, const char* shallow) {
      return neighbour != nullptr && KessaFormType(*neighbour) == "6" &&
             neighbour->F_GD(deep, 0.0, 0, false, false) > neighbour->F_GD(shallow, 0.0, 0, false, false);
    };
    if ((hinge == "R" && deepSide(left, QX_CFT_CL, QX_CFT_CR)) ||
        (hinge == "L" && deepSide(right, QX_CFT_CR, QX_CFT_CL))) {
      object->RedBoxAddEntry("anbauReduktionGriffanschlag");
    }
    const auto tipOn = [](const CPO_QX* neighbour) {
      return neighbour != nullptr && neighbour->F_GL(FN_KESSA_GRIFF_TIPON_DACHSCHRAEGE_L, 0, 0, false, false) == 1;
    };
    if (!SlopeFallsToSide(lowPoint) && ((hinge == "L" && tipOn(right)) || (hinge == "R" && tipOn(left)))) {
      object->RedBoxAddEntry("anbauTiponDachschraege");
    }
  }
  object->FeatureDelFeature(FN_KESSA_GRIFF_TIPON_DACHSCHRAEGE_L);
  if (SlopeFallsToSide(lowPoint)) {
    object->F_SL(FN_KESSA_GRIFF_TIPON_DACHSCHRAEGE_L, 1);
    const std::string text = GetQxInfoCenter()->GetTextFromManufacturerDirectory(
        "", "GriffTipOnDachschraege", std::string(kKessaManufacturer) + "-global", kKessaManufacturer);
    JtTools::ErpPellikPutAdditonalArticleText(object, text, nullptr);
  }
}

// A 45-degree corner cabinet with one door whose handle would hit the neighbour on its hinge side.
void Corner45Situation(CPO_QX* object, const CPO_QX* left, const CPO_QX* right) {
  if (Doors(object) != 1) return;
  const long handleKey = JtTools::GetAusfKey_With_DaModellNr(object, AUSF_PROP_702);
  const std::string handle = object->GetStringGlobal(handleKey, "", 0);
  if (InfoConstantL(object, "GRIFF_KOLLISION_SEITLICH", handle, 0) != 1) return;
  const bool collides =
      OwnHinge(object) == "R" ? left != nullptr && OwnHinge(left) == "L" : right != nullptr && OwnHinge(right) == "R";
  if (collides) object->RedBoxAddEntry("anbauEckschrank45Griffanschlag");
}

// A 160-degree corner cabinet beside a single-door neighbour hinged towards it.
void Corner160Situation(CPO_QX* object, const CPO_QX* left, const CPO_QX* right) {
  const auto singleDoorHinged = [](const CPO_QX* neighbour, const char* side) {
    return neighbour != nullptr && OwnHinge(neighbour) == side && Doors(neighbour) == 1 &&
           KessaFormType(*neighbour) != "6";
  };
  const auto isBaseElement = [](const CPO_QX* element) { return element->GetStringGlobal(ATTR_GA_ROLE, "", 0) == "G"; };
  if (singleDoorHinged(left, "L") && !isBaseElement(object)) {
    object->RedBoxAddEntry("Eckschrank160GradAnschlagLinks");
  }
  if (singleDoorHinged(right, "R") && !isBaseElement(right)) {
    object->RedBoxAddEntry("Eckschrank160GradAnschlagRechts");
  }
}

}  // namespace

void KessaUtil::GlobaltypenSondersituationenCFT(CPO_QX* object) {
  const std::string formType = KessaFormType(*object);
  const CPO_QX* left = FirstVolumeNeighbour(object, kVolumeNeighboursLeft);
  const CPO_QX* right = FirstVolumeNeighbour(object, kVolumeNeighboursRight);
  if (formType.empty()) {
    PlainCabinetSituations(object, left, right);
  } else if (formType == "2") {
    Corner45Situation(object, left, right);
  } else if (formType == "1") {
    Corner160Situation(object, left, right);
  }
}
