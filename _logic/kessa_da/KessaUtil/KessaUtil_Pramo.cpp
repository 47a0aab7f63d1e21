// The bed fitting between two combination beds standing side by side: whether a bed may offer it towards the bed at
// its left, and whether the bed at its right has chosen it. Only single beds ("EB") carry it, and no frame part of
// the scene may have a side type that leaves no room for it.
#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CGraphicObject.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/JtTools.h"

namespace {

bool IsExcludedSideType(const std::string& sideType) {
  return sideType == "Bettseiten_SockelSK_47" || sideType == "Bettseiten_SockelSK_54" ||
         sideType == "Bettseiten_Schwebend_47";
}

std::string SideType(CPO_QX* frame, long& key) {
  return JtTools::GetAusf_Von_VI_Mit_DaModellNr(frame, AUSF_PROP_527, key, true, false, "", false);
}

// A single bed whose own frame allows the fitting.
bool CanCarryFitting(CPO_QX* bed, CPO_QX* frame, long& key) {
  const CPO_QX* top = JtTools::SearchHighestPo(bed, 1, 0, 0, false);
  if (SurchargeRangeLookup(bed, "Betttyp", top->GetDimX(), top->GetDimY()) != "EB") return false;
  key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(frame, AUSF_PROP_527, false, false);
  return !IsExcludedSideType(SideType(frame, key));
}

// The combination bed of the same depth touching the bed's face given by three of its corners; null when none.
CPO_QX* TouchingBed(CPO_QX* bed, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return nullptr;
  mc->TouchInfoSetFilter(TYPEID_BEIMOEBEL_KOMBIBETT, 0);
  if (mc->TouchInfoGetRectangleInfo(bed, p1, p2, p3, 7, nullptr, "") <= 0) return nullptr;
  CPolyline shared;
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  CPO_QX* touching = mc->TouchInfoGetRectangleContactdata(0, &shared, 0, a, b, c, d);
  if (touching == nullptr || !CQxMath3D::Equal(touching->GetDimY(), bed->GetDimY(), 0.001)) return nullptr;
  return touching;
}

std::vector<CPO_QX*> FrameParts() {
  CSearchLOList list;
  CQxMc* mc = GetQxMc();
  if (mc != nullptr) list.SearchKey(mc->PointerGetScenePointer(), TYPEID_KOMBIBETT_RAHMEN, 16);
  return list.Items();
}

}  // namespace

bool KessaUtil::CheckIfPramoBeschlagPlatzierbar(CPO_QX* bed, CPO_QX* frame) {
  long key = 0;
  if (!CanCarryFitting(bed, frame, key)) return false;
  if (TouchingBed(bed, bed->GetP1(), bed->GetP4(), bed->GetP8()) == nullptr) return false;
  for (CPO_QX* part : FrameParts()) {
    if (IsExcludedSideType(SideType(part, key))) return false;
  }
  return true;
}

bool KessaUtil::CheckIfPramoBeschlagNachbarPlatziert(CPO_QX* bed, CPO_QX* frame) {
  long key = 0;
  if (!CanCarryFitting(bed, frame, key)) return false;
  const CPO_QX* neighbour = TouchingBed(bed, bed->GetP3(), bed->GetP2(), bed->GetP6());
  if (neighbour == nullptr) return false;
  // With the fitting chosen on the neighbour, the first frame part of the scene decides by its side type.
  for (CPO_QX* part : FrameParts()) {
    if (IsExcludedSideType(SideType(part, key))) return false;
    if (neighbour->GetLongLocal(ATTR_VARIANT_TOGGLE, 0) != 0) return true;
  }
  return false;
}
