/*
 * Evaluates the open shelf inside the error frame, with stage markers set as it goes, and hands
 * drops to the standard master drop. Finish keys are set before the contact box and body, so a
 * refused body stops the run with the keys already in place.
 */
#include "objects/wardrobe/C_KESSA_REGAL_KVT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 105, .method = "C_KESSA_REGAL_KVT::Run"};
constexpr long kLineContactBox = 74;
constexpr long kLineChildren = 101;

void EvaluateShelf(C_KESSA_REGAL_KVT& shelf, KessaErrorFrame& frame) {
  // The shelf is put at floor level before the base evaluation, whereas the sliding wardrobe does
  // so afterwards.
  shelf.SetPosZ(0.0);
  shelf.C_KESSA_MASTERPO_KVT::Run();
  AddKessaFinish(&shelf, AUSF_PROP_500);
  // A non-zero table value stands for a program with fronts, so front and handle finishes are
  // keyed too.
  if (GetQxInfoCenter()->CtpTableGetInfoValue(&shelf, CTP_KESSA_FRONT_VORH_L, 0L, "", "", false) != 0) {
    AddKessaFinish(&shelf, AUSF_PROP_501);
    AddKessaFinish(&shelf, AUSF_PROP_503);
  }
  const QxPoint d = shelf.GetDim();
  CJtPolygonHelper::MakeContactpolyQuader11(&shelf, 0, 0, 0, d.x, d.y, d.z, TYPEID_REGAL_KVT, POLY_ALL_FACES, false,
                                            false);
  frame.SetLine(kLineContactBox);
  const std::string construction = shelf.F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "");
  // An empty construction type makes no body and the run continues.
  if (!construction.empty() && GeometryRecord{KessaBox{d, {}, {}}, construction}.Make(&shelf, CHILD_BODY) == nullptr) {
    return;
  }
  // Either neighbour GUID missing is enough for the red box.
  if (shelf.F_GS(FN_QX_GA_GUID_NACHBAR_LINKS_S, "").empty() || shelf.F_GS(FN_QX_GA_GUID_NACHBAR_RECHTS_S, "").empty()) {
    shelf.RedBoxAddEntry("45");
  }
  frame.SetLine(kLineChildren);
  shelf.ChildRun(0);
}

}  // namespace

C_KESSA_REGAL_KVT::C_KESSA_REGAL_KVT() {
  m_lTypeId = TYPEID_REGAL_KVT;
  SetTypeText("C_KESSA_REGAL_KVT");
}

void C_KESSA_REGAL_KVT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.SetLine(18);
  frame.Guard([&] { EvaluateShelf(*this, frame); });
}

bool C_KESSA_REGAL_KVT::SetAlignByDrop(long mode, double matrix[4][4]) {
  return CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix);
}
