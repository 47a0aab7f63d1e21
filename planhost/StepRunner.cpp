#include "StepRunner.h"

#include <new>
#include <variant>

#include "PlanhostError.h"
#include "SceneBuilder.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/diag/QxRecorder.h"
#include "qx/functions/CQxFunctionCall.h"

namespace {

// The host variable that tells a dropped object on which side of the hit object it was dropped.
constexpr long kDropSideVariable = 50;
// The mouse-button bit the host reports while a grip is dragged.
constexpr long kDragMouseBit = 16;
// The manufacturer the plug-ins register their host functions under.
constexpr char kManufacturer[] = "kessa";

}  // namespace

StepRunner::StepRunner(const Scenario& scenario, CQxMc& mc) : scenario_(scenario), mc_(mc) {}

void StepRunner::Run(const ScenarioStep& step) {
  // Each step keeps its own share of recorded calls, as each evaluation pass does.
  QxRecorder::Get().StartPass();
  std::visit([&](const auto& action) { Do(step.path, action); }, step.action);
  if (mc_.TakeRecalculationRequest()) mc_.Evaluate(1);
  for (QxPrintedPage& page : QxPrintedPages::Get().Take()) pages_.push_back({.pdf = std::move(page)});
}

CPO_QX* StepRunner::Find(const std::string& field, const std::string& id) const {
  CPO_QX* object = mc_.SearchLObyGuid(id);
  if (object == nullptr || object == mc_.PointerGetScenePointer()) {
    throw ScenarioFieldError(scenario_.file, field, "unknown object id \"" + id + "\"");
  }
  return object;
}

// The method's name is taken before the call: the object may be gone when the exception arrives.
template <typename Fn>
void StepRunner::CallGuarded(const CPO_QX& object, const char* method, Fn&& call) {
  const std::string where = object.GetTypeText() + "::" + method;
  try {
    call();
  } catch (const std::bad_alloc&) {
    throw;  // running out of memory ends the run: it is no fault of the object
  } catch (...) {
    QxRecorder::Get().Diagnostic(0, 0, where);
    mc_.NoteErrorReported();
  }
}

void StepRunner::Do(const std::string& /*path*/, const EvaluateStep& step) {
  mc_.Evaluate(step.passes);
}

void StepRunner::Do(const std::string& path, const SetStep& step) {
  QxObjectPlacer::ApplyValues(*Find(path + ".object", step.object), step.values);
}

void StepRunner::Do(const std::string& path, const DeleteStep& step) {
  mc_.DeleteObject(Find(path + ".object", step.object));
}

void StepRunner::Do(const std::string& path, const MenuStep& step) {
  CPO_QX* object = Find(path + ".object", step.object);
  // The host builds the context menu before the user picks an entry of it.
  int menuHandle = 0;
  CallGuarded(*object, "MENU_AppendMasterContextMenu", [&] { object->MENU_AppendMasterContextMenu(0, &menuHandle); });
  if (!mc_.IsAlive(object)) return;
  CallGuarded(*object, "OnMenuId", [&] { object->OnMenuId(step.id); });
}

void StepRunner::Do(const std::string& path, const GripStep& step) {
  CPO_QX* object = Find(path + ".object", step.object);
  SetGripPickState(step, step.hit ? Find(path + ".hit", *step.hit) : nullptr);
  CallGuarded(*object, "SetAction", [&] { object->SetAction(step.code, false); });
  QxPickState::Get().Reset();
}

void StepRunner::SetGripPickState(const GripStep& step, CPO_QX* hit) {
  QxPickState& pick = QxPickState::Get();
  pick.Reset();
  pick.SetHit(hit);
  pick.SetLastGripCode(step.code);
  pick.SetMouseButtonBits(kDragMouseBit);
  pick.SetMousePoint(step.to);
}

void StepRunner::Do(const std::string& path, const DropStep& step) {
  CPO_QX* object = Find(path + ".object", step.object);
  CPO_QX* hit = step.hit ? Find(path + ".hit", *step.hit) : nullptr;
  QxPickState& pick = QxPickState::Get();
  pick.Reset();
  pick.SetHit(hit);
  pick.SetPickPointLocal(step.point);
  GetVarGlobalTemp()->SetLong(kDropSideVariable, step.side);

  // The drop matrix (world): the object turned as it stands, its origin at the pick point. The object may place
  // itself; when it does not, the host puts it there.
  const QxPoint world = hit != nullptr ? hit->LocalToWorld(step.point) : step.point;
  QxMatrix placement = object->GetWorldMatrix();
  placement.m[0][3] = world.x;
  placement.m[1][3] = world.y;
  placement.m[2][3] = world.z;
  double matrix[4][4];
  placement.CopyTo(matrix);
  bool placed = false;
  CallGuarded(*object, "SetAlignByDrop", [&] { placed = object->SetAlignByDrop(0, matrix); });
  if (!placed && mc_.IsAlive(object)) {
    const CPO_QX* parent = object->GetParentLO();
    object->SetPos(parent != nullptr ? parent->WorldToLocal(world) : world);
  }
  pick.Reset();
}

void StepRunner::Do(const std::string& path, const PrintStep& step) {
  CPO_QX* object = Find(path + ".object", step.object);
  CQxExportViewData view;
  view.viewType = step.view;
  double matrix[4][4];
  object->GetWorldMatrix().CopyTo(matrix);
  std::optional<long> returned;
  CallGuarded(*object, "EvaluateData4Print", [&] { returned = object->EvaluateData4Print(&view, matrix); });
  pages_.push_back({view.graphics.Items(), std::nullopt, step.object, step.view, returned});
}

void StepRunner::Do(const std::string& path, const CallStep& step) {
  CPO_QX* object = step.object ? Find(path + ".object", *step.object) : nullptr;
  for (const auto& [id, value] : step.vars) SceneBuilder::SetHostVariable(id, value);
  CQxFunctionCall* functions = CQxFunctionCallController::GetQxFunctionCallPointer();
  if (!step.function) {
    functions->CallUnnamed(step.id, step.value);
    return;
  }
  if (!functions->CallNamed(kManufacturer, *step.function, step.id, object)) {
    throw ScenarioFieldError(scenario_.file, path + ".function",
                             "no host function \"" + *step.function + "\" is registered");
  }
}
