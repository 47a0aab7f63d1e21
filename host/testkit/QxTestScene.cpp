/*
 * Gives each test a fresh host scene. The constructor resets the shared host state and installs
 * the scene's own controller. The destructor uninstalls the controller only if it is still the
 * installed one, then resets the host state again. Place and PlaceNamed create objects through
 * that controller and set their size, position and rotation.
 */
#include "QxTestScene.h"

#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxDebLog.h"
#include "qx/jt/QxHostAnswers.h"
#include "qx/print/QxPrintedPages.h"
#include "qx/tables/CQxInfoCenter.h"

void QxTestScene::ResetHostState() {
  QxRecorder::Get().Reset();
  QxFaults::Get().Reset();
  GetVarGlobalTemp()->Reset();
  GetZorbik()->SetLineNumberLog(false);
  QxHostAnswers::Get().Reset();
  QxPickState::Get().Reset();
  CQxEnviromentInfo::Reset();
  CDebLogManager::m_bIsOn = false;
  CQxOsUtils::SetStartAppEnabled(false);
  QxPrintedPages::Get().Reset();
  // Empties the info center's tables and clears its dealer price list name, so no table data
  // reaches the next test.
  GetQxInfoCenter()->GetTableContainer().Reset();
  GetQxInfoCenter()->SetDealerPriceListInternalName("");
}

QxTestScene::QxTestScene() {
  ResetHostState();
  _SetQxMc(&mc_);
  // Reset again after the controller is installed, so the recording starts from here.
  QxRecorder::Get().Reset();
}

QxTestScene::~QxTestScene() {
  // Leaves the host pointer alone if something else was installed in the meantime.
  if (GetQxMc() == &mc_) _SetQxMc(nullptr);
  ResetHostState();
}

CPO_QX* QxTestScene::Place(long classId, const std::string& library, CPO_QX* parent, QxPoint dim, QxPoint pos,
                           QxPoint rot) {
  // A null parent places the object below the scene root.
  CPO_QX* object = mc_.CreatePlacedObject(parent != nullptr ? parent : root(), classId, library);
  // A failed creation returns null and sets no geometry.
  if (object != nullptr) {
    object->SetDim(dim);
    object->SetPos(pos);
    object->SetRot(rot);
  }
  return object;
}

CPO_QX* QxTestScene::PlaceNamed(const std::string& guid, long classId, const std::string& library, CPO_QX* parent,
                                QxPoint dim, QxPoint pos, QxPoint rot) {
  CPO_QX* object = Place(classId, library, parent, dim, pos, rot);
  // The GUID is set only on an object that was created.
  if (object != nullptr) mc_.AssignGuid(object, guid);
  return object;
}
