/*
 * Evaluates the GRELIND glass-frame door: it keys its carcass, glass-frame and handle finishes.
 * Unless the program's transfer switch limits evaluation to marked doors, it then checks the
 * cabinet size, builds the geometry, prices the door from the assembly article and checks the
 * roof. CabinetShortened compares the cabinet with its maximum size, and UnderSlopingCeiling tests
 * three corner points of the door against the roof.
 */
#include "lines/grelind/C_KESSA_JT_GRELIND_GLASRAHMENTUER.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindFrontSteps.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtRoofTools.h"

namespace {

// Largest difference still taken as equal when the cabinet's width and height are compared with
// their maxima.
constexpr double kSizeTolerance = 0.001;
constexpr char kDoorRow[] = "glasrahmentuer";

// Adds the finish's key to the door and gives its value.
ActiveFinish KeyedFinish(CPO_QX& door, const std::string& row) {
  const ActiveFinish finish = ActiveFinishLookup(&door, row);
  AddFinishKey(door, finish.key);
  return finish;
}

// A glass-frame door fits only a cabinet at its maximum width and height.
bool CabinetShortened(const CPO_QX& cabinet) {
  // Height is compared first. Either axis below its maximum counts as shortened, for example a
  // cabinet at maximum height that is narrower than its maximum width.
  return !CQxMath3D::Equal(cabinet.GetDimZ(), cabinet.GetDimMax(2), kSizeTolerance) ||
         !CQxMath3D::Equal(cabinet.GetDimX(), cabinet.GetDimMax(0), kSizeTolerance);
}

bool UnderSlopingCeiling(CPO_QX& door) {
  const QxPoint p5 = door.GetP5();
  const QxPoint p6 = door.GetP6();
  const QxPoint p8 = door.GetP8();
  return JtRoofTools::RoofWithRoofIntersection_SeitlichHinten(&door, p5, p6, p8, door.GetWorldMatrix(), 0.0, 0.0, 3,
                                                              false, 0, 0.0, "", 0, 0);
}

}  // namespace

C_KESSA_JT_GRELIND_GLASRAHMENTUER::C_KESSA_JT_GRELIND_GLASRAHMENTUER() {
  m_lTypeId = TYPEID_JT_GRELIND_GLASRAHMENTUER;
  SetTypeText("C_KESSA_JT_GRELIND_GLASRAHMENTUER");
  AddKey(TYPEID_JT_GRELIND_GLASRAHMENTUER);
}

void C_KESSA_JT_GRELIND_GLASRAHMENTUER::Run() {
  StartGrelindFront(*this);
  const bool transferOnly = InfoConstantL(this, "GLASRAHMENTUER_UEBERTRAGUNG") != 0;
  const CPO_QX* cabinet = GrelindFrontCabinet(*this);
  const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
  KeyedFinish(*this, "SCHRANK_KORPUS");
  const std::string glassFrame = KeyedFinish(*this, "GLASRAHMEN").value;
  const std::string handle = KeyedFinish(*this, "SCHRANK_GRIFFTYP").value;

  // With the switch off every door is evaluated; with it on, only a door whose mark is 1. Other
  // doors just run their children.
  if (!transferOnly || GetLongLocal(ATTR_GLASS_DOOR_TRANSFER_MARK, 0) == 1) {
    if (cabinet != nullptr && CabinetShortened(*cabinet)) RedBoxAddEntry("glasrahmentuerKuerzungUngueltig");
    MakeGrelindFrontGeometry(*this);
    const std::string assembly = GrelindAssemblyArticle(*this);
    if (!assembly.empty()) {
      std::string model = KessaQuery(this, "-q-modellnr", glassFrame, handle, kDoorRow);
      // Under "KOVARELIN" the handle finish is left out of the query, and its result replaces the
      // first.
      if (modelTag == "KOVARELIN") model = KessaQuery(this, "-q-modellnr", glassFrame, kDoorRow);
      SetGrelindHandleFeature(*this);
      CQXBasicTools::SetPropertyKeysViaAusfBit(this, assembly, false, false);
      // A position is made only with a non-empty model, but the property keys are set from the
      // assembly article either way.
      if (!model.empty()) MakeGrelindFrontPosition(*this, model, assembly, {.zeroSize = true, .kind = false});
    }
    if (UnderSlopingCeiling(*this)) RedBoxAddEntry("nichtunterdachschraege");
  }
  ChildRun(0);
}
