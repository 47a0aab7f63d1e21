#pragma once
// A fresh host scene for a test: its own scene controller installed as the host's, with the recorder, fault
// injection, host variables, diagnostics switches, host answers, pick state, paths, debug log and program starts
// reset. Helpers place objects the way a
// scenario does.

#include <string>

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/diag/QxFaults.h"
#include "qx/diag/QxRecorder.h"

class QxTestScene {
 public:
  QxTestScene();
  ~QxTestScene();
  QxTestScene(const QxTestScene&) = delete;
  QxTestScene& operator=(const QxTestScene&) = delete;

  CQxMc& mc() { return mc_; }
  CPO_QX* root() { return mc_.PointerGetScenePointer(); }
  QxRecorder& recorder() { return QxRecorder::Get(); }
  QxFaults& faults() { return QxFaults::Get(); }

  // Places an object of a class below the parent (the scene root when null) with a box, as a catalogue part.
  CPO_QX* Place(long classId, const std::string& library = "_global", CPO_QX* parent = nullptr, QxPoint dim = {},
                QxPoint pos = {}, QxPoint rot = {});
  // Places an object and gives it a GUID of the test's choice.
  CPO_QX* PlaceNamed(const std::string& guid, long classId, const std::string& library = "_global",
                     CPO_QX* parent = nullptr, QxPoint dim = {}, QxPoint pos = {}, QxPoint rot = {});

 private:
  static void ResetHostState();
  CQxMc mc_;
};
