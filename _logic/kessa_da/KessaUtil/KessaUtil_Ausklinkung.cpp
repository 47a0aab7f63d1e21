// Construction children of cabinets: the notch objects a cabinet's form type asks for, and the outer fascia panels
// at the open sides of a GRELIND base-and-attachment cabinet.
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"

namespace {

struct Notch {
  KessaChildId id;
  const char* side;
  KessaBox box;
};

// Makes a notch object (own class, made through the object's library) with its box and side; the left and right
// pieces carry the notch class as key.
void MakeNotch(CPO_QX* object, const Notch& notch) {
  CPO_QX* child = RequestKessaChild(object, notch.id, TYPEID_SCH_DF_BG_AUSKLINKUNG, object->GetManufacturerName());
  if (child == nullptr) return;
  SetKessaBox(child, notch.box);
  child->AddString(ATTR_NOTCH_SIDE, notch.side, true);
  if (std::string(notch.side) != "HE") child->AddKey(TYPEID_SCH_DF_BG_AUSKLINKUNG);
}

// Construction types whose panels stand one panel thickness further out.
bool IsDesignDoor(const std::string& constructionType) {
  return constructionType == "DREHTUER_SK_1_DESIGN" || constructionType == "DREHTUER_1_DESIGN";
}

// A side is open when none of the volume neighbours the table names is of the object's own type.
bool SideIsOpen(CPO_QX* object, const char* table) {
  const CQxStringTable* rows = object->GetTableContainer().GetTablePointer(table);
  const CQxMc* mc = GetQxMc();
  if (rows == nullptr || mc == nullptr) return true;
  for (long row = 0; row < rows->GetRowCount(); ++row) {
    const CPO_QX* neighbour = mc->SearchLObyGuid(rows->GetString(0, row, ""), -1);
    if (neighbour != nullptr && neighbour->GetTypeId() == object->GetTypeId()) return false;
  }
  return true;
}

// Whether a line along the back of a shelf element, from the point in the direction, meets a master within 3 m.
bool RayMeetsMaster(CQxMc& mc, CPO_QX* object, const QxPoint& start, const QxPoint& direction) {
  mc.TouchInfoFilterReset();
  mc.TouchInfoSetFilter(TOUCH_FILTER_10, 0L);
  QxPoint hit;
  double distance = 3000.0;
  return mc.TouchInfoGetIntersectionLineWithPoly(object, start, direction, hit, distance, 1, "") != nullptr;
}

}  // namespace

void KessaUtil::SetAusklinkungsObj(CPO_QX* object) {
  if (object == nullptr || object->GetTypeId() == TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK) return;
  const std::string cft = object->F_GS(QX_CFT, "0", 0, false, false);
  const double X = object->GetDimX(), Y = object->GetDimY(), Z = object->GetDimZ();
  if (cft == "0" || cft == "5_L" || cft == "5_R") {
    MakeNotch(object, {CHILD_NOTCH_55_55, "L", {{0.5 * X, Y, Z}, {0.0, 0.0, 0.0}, {}}});
    MakeNotch(object, {CHILD_NOTCH_55_56, "R", {{0.5 * X, Y, Z}, {0.5 * X, 0.0, 0.0}, {}}});
  } else if (cft == "1" || cft == "2") {
    const QxPoint corner{0.3 * X, 0.3 * Y, Z};
    MakeNotch(object, {CHILD_NOTCH_55_65, "HE", {corner, {X - 0.3 * X, Y - 0.3 * Y, 0.0}, {}}});
    MakeNotch(object, {CHILD_NOTCH_55_55, "L", {corner, {0.0, Y - 0.3 * Y, 0.0}, {}}});
    MakeNotch(object, {CHILD_NOTCH_55_56, "R", {corner, {X - 0.3 * X, 0.3 * Y, 0.0}, {0.0, 0.0, -90.0}}});
  }
}

void KessaUtil::GrelindSetzeAussenblendenAnbauschrank(CPO_QX* object) {
  CQxMc* mc = GetQxMc();
  if (object == nullptr || mc == nullptr) return;
  const std::string constructionType = object->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  if (InfoConstantL(object, constructionType, "AUSSENBLENDE_SETZEN") == 0) return;

  constexpr double kPanel = 16.0;
  const double extra = IsDesignDoor(constructionType) ? kPanel : 0.0;
  object->AddDouble(ATTR_DOUBLE_10646, kPanel + extra, true);

  const bool leftOpen = SideIsOpen(object, "Nachbarn_Vol_Links");
  const bool rightOpen = SideIsOpen(object, "Nachbarn_Vol_Rechts");
  const double X = object->GetDimX(), Y = object->GetDimY(), Z = object->GetDimZ();
  double depth = Y;
  if (object->F_GL(FN_KESSA_GA_REGALELEMENT_L, 0, 0, false, false) != 0) {
    const bool leftHit = leftOpen && RayMeetsMaster(*mc, object, {X, Y + 1.0, 0.5 * Z}, CQxMath3D::GetVectorInX());
    const bool rightHit = rightOpen && RayMeetsMaster(*mc, object, {0.0, Y + 1.0, 0.5 * Z}, CQxMath3D::GetVectorInXm());
    if (leftHit || rightHit) depth = 586.0;
  }

  object->FeatureDelFeature(FN_KESSA_AUSSENBLENDEN_ZUSATZ_LINKS_DX_D);
  object->FeatureDelFeature(FN_KESSA_AUSSENBLENDEN_ZUSATZ_RECHTS_DX_D);
  if (leftOpen) {
    const GeometryRecord panel{KessaBox{{kPanel, depth, Z}, {-kPanel - extra, 0.0, 0.0}, {}}, "AUSSENBLENDE"};
    panel.Make(object, CHILD_OUTER_PANEL_1345_2342);
    object->F_SD(FN_KESSA_AUSSENBLENDEN_ZUSATZ_LINKS_DX_D, kPanel);
  }
  if (rightOpen) {
    const GeometryRecord panel{KessaBox{{kPanel, depth, Z}, {X + extra, 0.0, 0.0}, {}}, "AUSSENBLENDE"};
    panel.Make(object, CHILD_OUTER_PANEL_1345_2343);
    object->F_SD(FN_KESSA_AUSSENBLENDEN_ZUSATZ_RECHTS_DX_D, kPanel);
  }
}
