// Attachment situations of row elements: which elements touch the object's left and right faces, and whether the
// object ends its row or stands between two elements of its own height. The answers are features on the object.
#include <initializer_list>
#include <string>

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CGraphicObject.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// A face rectangle named by three local points.
struct Face {
  QxPoint a, b, c;
};

Face Shifted(Face face, double dx, double dy) {
  for (QxPoint* p : {&face.a, &face.b, &face.c}) {
    p->x += dx;
    p->y += dy;
  }
  return face;
}

struct SideContact {
  long count = 0;
  CPO_QX* neighbour = nullptr;
};

// The touch search on one side, on an emptied distance list: the moved face, else the face itself (a neighbour
// standing flush against it). The first contact's GUID goes into the side's feature; with no contact the feature is
// emptied. A contact the host gives no object for leaves the feature as it was.
SideContact SearchSide(CQxMc& mc, CPO_QX* object, std::initializer_list<long> filter, const Face& moved,
                       const Face& face, const char* guidFeature) {
  mc.GetSearchLODistanceList().Reset();
  mc.TouchInfoSetFilter(filter);
  SideContact side;
  side.count = mc.TouchInfoGetRectangleInfo(object, moved.a, moved.b, moved.c, 7, nullptr, "");
  if (side.count == 0) side.count = mc.TouchInfoGetRectangleInfo(object, face.a, face.b, face.c, 7, nullptr, "");
  if (side.count > 0) {
    CPolyline contactOutline;
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    side.neighbour = mc.TouchInfoGetRectangleContactdata(0, &contactOutline, 0, a, b, c, d);
    if (side.neighbour != nullptr) object->F_SS(guidFeature, side.neighbour->GetGUID());
  } else {
    object->F_SS(guidFeature, "");
  }
  return side;
}

Face LeftFace(const CPO_QX& object) {
  return {object.GetP1(), object.GetP4(), object.GetP8()};
}
Face RightFace(const CPO_QX& object) {
  return {object.GetP2(), object.GetP6(), object.GetP3()};
}
Face FrontFace(const CPO_QX& object) {
  return {object.GetP1(), object.GetP2(), object.GetP6()};
}

void RemoveEmptyGuidFeatures(CPO_QX* object) {
  for (const char* feature : {FN_QX_GA_GUID_NACHBAR_LINKS_S, FN_QX_GA_GUID_NACHBAR_RECHTS_S}) {
    if (object->F_GS(feature, "", 0, false, false).empty()) object->FeatureDelFeature(feature);
  }
}

// A side counts for the row end when it has a contact whose element (if the host named one) is as high as the
// object within 0.001 mm.
bool CountsForRowEnd(const CPO_QX& object, const SideContact& side) {
  if (side.count <= 0) return false;
  return side.neighbour == nullptr ||
         CQxMath3D::Equal(object.GetDimZ(), side.neighbour->GetDimZ(), CQxMath3D::EpsilonMed);
}

std::string RowEndCode(bool left, bool right) {
  if (left && right) return "ZE";
  if (left) return "AE_R";
  if (right) return "AE_L";
  return "AE";
}

// The row situation of a base-and-attachment element with the touch filter of its family. The right neighbour of an
// element with a cabinet form (form type other than "" and "6") is searched at its front face instead of its right
// face.
void SetRowSituation(CPO_QX* object, double leftDistance, double rightDistance, std::initializer_list<long> filter) {
  CQxMc* mc = GetQxMc();
  if (object == nullptr || mc == nullptr) return;
  const std::string cft = object->F_GS(QX_CFT, "", 0, false, false);
  const Face left = LeftFace(*object);
  const SideContact leftSide =
      SearchSide(*mc, object, filter, Shifted(left, -leftDistance, 0.0), left, FN_QX_GA_GUID_NACHBAR_LINKS_S);
  const bool rightAtFront = !cft.empty() && cft != "6";
  const Face right = rightAtFront ? FrontFace(*object) : RightFace(*object);
  const Face rightMoved = rightAtFront ? Shifted(right, 0.0, -rightDistance) : Shifted(right, rightDistance, 0.0);
  const SideContact rightSide = SearchSide(*mc, object, filter, rightMoved, right, FN_QX_GA_GUID_NACHBAR_RECHTS_S);

  object->F_SS(FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S,
               RowEndCode(CountsForRowEnd(*object, leftSide), CountsForRowEnd(*object, rightSide)));
  RemoveEmptyGuidFeatures(object);
}

std::string PlacementType(const CPO_QX* neighbour) {
  if (neighbour == nullptr) return "";
  return GetQxInfoCenter()->CtpTableGetInfoValue(neighbour, CTP_KESSA_PLATZIERUNGSTYP_S, std::string(), "", "", false);
}

}  // namespace

void KessaUtil::SetAnbausituationInfos(CPO_QX* object, double leftDistance, double rightDistance) {
  SetRowSituation(object, leftDistance, rightDistance,
                  {TYPEID_SCHRANK, TYPEID_SCH_REGAL, TYPEID_GRELIND_GA_DREHTUERSCHRANK, 0, 0});
}

void KessaUtil::SetAnbausituationInfosPavisk(CPO_QX* object, double leftDistance, double rightDistance) {
  SetRowSituation(object, leftDistance, rightDistance, {TYPEID_PAVISK_GA_ANBAUSCHRANK, 0, 0});
}

void KessaUtil::SetAnbausituationInfosKVT(CPO_QX* object) {
  CQxMc* mc = GetQxMc();
  if (object == nullptr || mc == nullptr) return;
  const std::initializer_list<long> filter = {TYPEID_DREHER, TYPEID_SCHWEBER, TYPEID_REGAL_KVT, 0};
  const Face left = LeftFace(*object);
  const Face right = RightFace(*object);
  const SideContact leftSide = SearchSide(*mc, object, filter, left, left, FN_QX_GA_GUID_NACHBAR_LINKS_S);
  const SideContact rightSide = SearchSide(*mc, object, filter, right, right, FN_QX_GA_GUID_NACHBAR_RECHTS_S);
  object->F_SS(FN_KESSA_TYP_NACHB_LKS_S, PlacementType(leftSide.neighbour));
  object->F_SS(FN_KESSA_TYP_NACHB_RTS_S, PlacementType(rightSide.neighbour));
  RemoveEmptyGuidFeatures(object);
}
