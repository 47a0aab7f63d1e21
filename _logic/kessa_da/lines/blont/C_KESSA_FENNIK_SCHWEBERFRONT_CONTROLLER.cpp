/*
 * Controls the FENNIK sliding-door fronts below it: it keeps the front picture id, reads the two
 * front finishes, prices one door position per door of the picture and draws a print label. Run
 * settles the picture id first, because the suffix feature, the pick cuboid key, the door-type
 * sequence and the controller geometry name all read it. PriceDoors walks the doors in sequence
 * order against the fronts found below and builds surcharge and model queries from each door's
 * layout. Any door that lacks an answer raises a single red box.
 */
#include "lines/blont/C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER.h"

#include <string>

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/blont/BlontSchrankKontext.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 24, .handlerLine = 221, .method = "C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER::Run"};
constexpr double kLabelSize = 5.0;
// Red box code added once when any door lacks an article or a model.
constexpr char kDoorFailed[] = "55";

// One front finish of the controller: its key, its finish and the finish's family.
struct FrontFinish {
  long key = 0;
  std::string value;
  std::string family;
};

// The value is read through a local copy of the key, leaving f.key as it was found; the key is
// also recorded with AddFinishKey.
FrontFinish ReadFrontFinish(CPO_QX* controller, long property) {
  FrontFinish f;
  f.key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(controller, property, false, false);
  AddFinishKey(*controller, f.key);
  long key = f.key;
  f.value = JtTools::GetAusf_Von_VI_Mit_DaModellNr(controller, property, key, true, false, "", false);
  const std::string family = JtTools::GetAusfFamilie_VonProgproperties(
      controller->GetStringGlobal(ATTR_MANUFACTURER, "", 0), controller->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0),
      f.key, f.value, true, 6);
  // The program-properties family is passed with the finish to the AUSF_FAMILY lookup, and its
  // answer becomes the family.
  f.family = InfoConstantS(controller, "AUSF_FAMILY", f.value, family);
  return f;
}

// What a door's layout makes of the two front finishes: the family part and size suffix of its surcharge row and
// its primary and secondary finish.
struct DoorFinishes {
  std::string familyPart;
  std::string primary;
  std::string secondary;
  std::string sizeSuffix;
};

// A single-finish door keeps its finish as the second one for decor and high-gloss families; any other takes the
// carcass finish as its second.
DoorFinishes SingleFinishDoor(const FrontFinish& f, const std::string& carcass) {
  const bool own = f.family == "DEKOR" || f.family == "HG";
  // Example: a front of family DEKOR keeps its own value twice; a front of any other family pairs
  // its value with the carcass finish.
  return {f.family, f.value, own ? f.value : carcass, ""};
}

DoorFinishes DoorFinishesFor(const std::string& layout, const FrontFinish& first, const FrontFinish& second,
                             const std::string& carcass) {
  if (layout == "1") return SingleFinishDoor(first, carcass);
  if (layout == "2") return SingleFinishDoor(second, carcass);
  // Layouts 3 and 4 join both families, e.g. DEKOR_HG, and keep both finishes; layout 4 adds
  // _50_50. Any other layout leaves all fields empty.
  if (layout == "3") return {first.family + "_" + second.family, first.value, second.value, ""};
  if (layout == "4") return {first.family + "_" + second.family, first.value, second.value, "_50_50"};
  return {};
}

// The fronts per door type: two where two door types fill four fronts, else one.
long FrontsPerDoorType(long types, long fronts) {
  // Example: 2 types over 4 fronts order 2 of each door; every other accepted match orders 1.
  return types == 2 && fronts == 4 ? 2 : 1;
}

// The door-type sequence of the picture counts the doors; they are priced only where they match the fronts found
// below the controller, or where two door types fill four fronts. A door without article or model flags the
// controller once; a door with an article is ordered in any case.
void PriceDoors(CPO_QX* controller, const FrontFinish& first, const FrontFinish& second) {
  CSearchLOList fronts;
  fronts.SearchKey(controller, TYPEID_FENNIK_SCHWEBERFRONT, CSearchLOList::kSearchBelow);
  const long picture = controller->GetLongLocal(ATTR_FRONT_PICTURE_ID, 0);
  CQxVectorString types;
  SplitString(GetQxInfoCenter()->CtpTableGetInfoValue(
                  controller, CTP_KESSA_FRONTBILD_SCHWEBER_TUERTYP_SEQUENZ_S, std::string(),
                  controller->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false), Qx2String(picture), true),
              "#", types, false);
  const long frontCount = fronts.GetLOCount();
  const long doorCount = static_cast<long>(types.size());
  // Example: 3 doors over 3 fronts are priced, and so are 2 doors over 4 fronts; 2 doors over 3
  // fronts make no positions and raise no red box.
  if (doorCount != frontCount && !(doorCount == 2 && frontCount == 4)) return;

  const QxPoint dim = controller->GetDim();
  const std::string carcass = BlontFinishNow(controller, ActiveFinishLookup(controller, "SCHRANK_KORPUS").key);
  // Any form type makes the row an Eck_ row, e.g. Schwebetuer_Eck_DEKOR_HG_50_50 for layout 4.
  const std::string corner = KessaFormType(*controller).empty() ? "" : "Eck_";
  const CPO_QX* top = JtTools::SearchHighestPo(controller, 1, 0, 0, false);
  // The height comes from the highest object found from the controller, and is 0 when none is
  // found.
  const double wardrobeHeight = top != nullptr ? top->GetDimZ() : 0.0;
  bool failed = false;
  for (long i = 0; i < doorCount; ++i) {
    // The layout query numbers doors from 1 and passes the door count as its third argument.
    const std::string layout =
        LineQuery(controller, "-q-frontid", true, Qx2String(picture), Qx2String(i + 1), Qx2String(doorCount));
    const DoorFinishes door = DoorFinishesFor(layout, first, second, carcass);
    // Door i is priced with the width of the i-th front found below; with 2 doors over 4 fronts
    // only the first two fronts are read.
    const CPO_QX* front = fronts.GetLO_(i);
    const std::string article = SurchargeRangeLookup(
        controller, "Schwebetuer_" + corner + door.familyPart + door.sizeSuffix, front->GetDimX(), wardrobeHeight);
    const std::string model = LineQuery(controller, "-q-frontmodellnr", false, door.primary, door.secondary);
    // A door missing either number marks the failure; a door without an article makes no position,
    // while one with an article but no model is still ordered.
    if (article.empty() || model.empty()) failed = true;
    if (article.empty()) continue;
    CPO_QX* position = ArticlePositionRecord{.box = KessaBox{dim, {}, {}},
                                             .article = model + "." + article,
                                             .quantity = FrontsPerDoorType(doorCount, frontCount),
                                             .kind = 0,
                                             .size = front->GetDim()}
                           .Make(controller, {CHILD_MAIN_DOOR_POSITION, i});
    if (position == nullptr) continue;
    CQXBasicTools::SetPropertyKeysViaAusfBit(position, article, false, false);
    position->AddString(ATTR_POSITION_CATEGORY, article, true);
    if (first.key > 0) position->AddString(first.key, door.primary, true);
    // The secondary finish is written only where it differs from the primary and the second front
    // key is positive.
    if (door.primary != door.secondary && second.key > 0) position->AddString(second.key, door.secondary, true);
  }
  if (failed) RedBoxCode{kDoorFailed}.AddTo(controller);
}

}  // namespace

C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER::C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER() {
  m_lTypeId = TYPEID_FENNIK_SCHWEBERFRONT_CONTROLLER;
  SetTypeText("C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER");
  AddKey(TYPEID_FENNIK_SCHWEBERFRONT_CONTROLLER);
  // A new controller with no picture id takes picture 1 and the matching suffix.
  if (GetLongLocal(ATTR_FRONT_PICTURE_ID, 0) == 0) {
    AddLong(ATTR_FRONT_PICTURE_ID, 1, true);
    F_SS(FN_KESSA_SCHWEBER_FRONTBILD_BG_SUFFIX_S, "1");
  }
}

void C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    // A predefined picture of 0 or more replaces the chosen one; the default of -1 leaves it
    // unchanged.
    if (const long fixed = InfoConstantL(this, "FRONTBILD_SCHWEBER_VORDEFINIERT_L", "", -1); fixed >= 0) {
      AddLong(ATTR_FRONT_PICTURE_ID, fixed, true);
      F_SS(FN_KESSA_SCHWEBER_FRONTBILD_BG_SUFFIX_S, Qx2String(fixed));
    }
    // The suffix is written from the attribute in every case, so it follows the picture id
    // whichever path set it.
    F_SS(FN_KESSA_SCHWEBER_FRONTBILD_BG_SUFFIX_S, Qx2String(GetLongLocal(ATTR_FRONT_PICTURE_ID, 0)));
    C_KESSA_JT::Run();
    const QxPoint dim = GetDim();
    CJtPolygonHelper::PPQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, ATTR_FRONT_PICTURE_ID, POLY_ALL_FACES, false,
                                 POLY_KIND_50010, 0);
    AddKey(ATTR_FRONT_PICTURE_ID);
    SetupCGIProps();

    const FrontFinish first = ReadFrontFinish(this, AUSF_PROP_532);
    const FrontFinish second = ReadFrontFinish(this, AUSF_PROP_533);
    PriceDoors(this, first, second);
    // Example: the name FRONT and picture 3 give the geometry FRONT_3.
    GeometryRecord{.box = KessaBox{dim, {}, {}},
                   .graphicName = GetStringGlobal(ATTR_STRING_14099, "", 0) + "_" +
                                  Qx2String(GetLongLocal(ATTR_FRONT_PICTURE_ID, 0))}
        .Make(this, CHILD_PART_15_0);
    ChildRun(0);
  });
}

// The label names the front finish (501) by the manufacturer's finish text, centred on the controller's box.
long C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  // No label is drawn when there is no finish text; the base print evaluation runs in every case.
  if (KessaPrintLabelShown(*this, view)) {
    long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_501, false, false);
    const std::string finish = JtTools::GetAusf_Von_VI_Mit_DaModellNr(this, AUSF_PROP_501, key, true, false, "", false);
    const std::string text = GetQxInfoCenter()->GetTextFromManufacturerDirectory("", finish, "finish", "");
    if (!text.empty()) {
      // All three points move by half the width and half the height, while y is left unchanged.
      const QxPoint shift{GetDimX() / 2, 0, GetDimZ() / 2};
      QxPoint p1 = GetP1();
      QxPoint p2 = GetP2();
      QxPoint p3 = GetP3();
      for (QxPoint* p : {&p1, &p2, &p3}) {
        p->x += shift.x;
        p->z += shift.z;
      }
      DrawKessaPrintText(*this, view->graphics, p1, p2, p3, text, kLabelSize);
    }
  }
  return CPO_JT::EvaluateData4Print(view, matrix);
}
