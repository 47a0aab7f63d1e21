/*
 * Host tools for surcharges, finish keys, neighbour tables and dimensions, and each call is
 * recorded first. Surcharge positions are made through QxMakeArticlePosition, which CQxDaTools
 * also uses. SetPropertyKeysViaAusfBit turns the finish bits listed for an article into keys on
 * the object.
 */
#include "qx/jt/CQXBasicTools.h"

#include "qx/core/CQxMc.h"
#include "qx/diag/QxFaults.h"
#include "qx/geometry/QxNeighbourTables.h"
#include "qx/jt/JtTools.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr long kClassArticlePosition = 30010;
constexpr long kAttrPosArticleNo = 2000;
constexpr long kAttrPosQuantity = 2010;
constexpr long kAttrProgramCode = 10500;
constexpr const char* kItemFinishBits = "QX_AUSFBIT";

}  // namespace

CPO_QX* QxMakeArticlePosition(CPO_QX* parent, const std::string& article, long mainKey, long subKey, long quantity) {
  CQxMc* mc = GetQxMc();
  if (parent == nullptr || mc == nullptr) return nullptr;
  // Create-or-get under the parent, so the same keys return the existing position, whose article
  // and quantity are then written again.
  CPO_QX* position = mc->CreateOrGetChildLO(mainKey, subKey, parent, kClassArticlePosition, "_global");
  if (position == nullptr) return nullptr;
  position->AddStringTemp(kAttrPosArticleNo, article);
  position->AddLongTemp(kAttrPosQuantity, quantity);
  return position;
}

CQXBasicTools* GetBasicTools() {
  static CQXBasicTools tools;
  return &tools;
}

CPO_QX* CQXBasicTools::ErzeugeAufpreis(CPO_QX* parent, const std::string& article, long mainKey, long subKey,
                                       double price, long quantity, bool flag1, const std::string& text, bool flag2) {
  qxcall::Record("ErzeugeAufpreis", parent, article, mainKey, subKey, price, quantity, flag1, text, flag2);
  // A test fault can make the surcharge come back as nullptr after the call was recorded.
  if (QxFaults::Get().SurchargeReturnsNone()) return nullptr;
  return QxMakeArticlePosition(parent, article, mainKey, subKey, quantity);
}

void CQXBasicTools::SetPropertyKeysViaAusfBit(CPO_QX* object, const std::string& article, bool flag1, bool flag2) {
  qxcall::Record("SetPropertyKeysViaAusfBit", object, article, flag1, flag2);
  // The injected fault is raised before the null check, so it fires even for a null object.
  QxFaults::Get().RaiseIfInjected("SetPropertyKeysViaAusfBit");
  if (object == nullptr) return;
  const std::string program = object->GetStringGlobal(kAttrProgramCode, "");
  CQxInfoCenter* info = GetQxInfoCenter();
  CQxVectorDouble properties;
  info->ApTableGetInfoList(JtTools::GetManufacturerFromLo(object), program, article, "", kItemFinishBits, properties);
  for (double property : properties) {
    // Each listed value is turned into a long and mapped to a finish key of the program, and keys
    // of 0 or below add nothing.
    const long key = info->FinishKey(program, QxValueToLong(property));
    if (key > 0) object->AddKey(key);
  }
}

void CQXBasicTools::CheckNeighboursAndWriteToTable(CPO_QX* object, bool flag1, bool flag2) {
  qxcall::Record("CheckNeighboursAndWriteToTable", object, flag1, flag2);
  if (object != nullptr) QxWriteVolumeNeighbourTables(object);
}

void CQXBasicTools::PrintDimensionFrontHorizontal(CPO_QX* object, CQxExportViewData* view, const QxPoint& start,
                                                  double length, double distance, const std::string& text) {
  // Only records the request, with -1 as the view type when there is no view; nothing is drawn.
  qxcall::Record("PrintDimensionFrontHorizontal", object, view == nullptr ? -1L : view->viewType, start, length,
                 distance, text);
}
