#include "qx/core/CQxMc.h"

#include <algorithm>
#include <exception>
#include <new>

#include "qx/core/QxPickState.h"
#include "qx/core/QxSceneIndex.h"
#include "qx/core/QxString.h"
#include "qx/diag/QxFaults.h"
#include "qx/diag/QxRecorder.h"
#include "qx/geometry/QxGeometryState.h"
#include "qx/geometry/QxNeighbourTables.h"

namespace {

CQxMc* g_qxmc = nullptr;

constexpr int kMaxRecalculationPasses = 10;

// The host classes of generic children: geometry parts, article positions, markers and plain volumes.
bool IsGenericChildClass(long classId) {
  return classId == 30000 || classId == 30010 || classId == 30013 || classId == 30016;
}

std::string ChildGuid(const CPO_QX* parent, long mainKey, long subKey) {
  return parent->GetGUID() + "/" + std::to_string(mainKey) + "." + std::to_string(subKey);
}

void ClearPassState(CPO_QX* object) {
  object->ClearPassOutput();
  for (CPO_QX* child : object->Children()) ClearPassState(child);
}

}  // namespace

CQxMc* GetQxMc() {
  return g_qxmc;
}

void _SetQxMc(CQxMc* mc) {
  QxRecorder::Get().Call("_SetQxMc", {mc == nullptr ? "null" : "scene"});
  g_qxmc = mc;
}

unsigned long QxClock::NextRandom() {
  randomState = randomState * 6364136223846793005UL + 1442695040888963407UL;
  return randomState >> 33;
}

CQxMc::CQxMc() : root_(std::make_unique<CPO_QX>()), index_(std::make_unique<QxSceneIndex>(root_.get())) {
  root_->SetTypeText("Scene");
  root_->guid_ = "scene";
  root_->mc_ = this;
  // A plan keeps the recommended accessories the user removed from its order, so they are not offered again; the
  // plug-in that reads and writes this table does not create it.
  root_->GetTableContainer().GetOrCreateTable("KESSA_REMOVED_ADDITIONALPOSITIONS");
  Register(root_.get());
}

CQxMc::~CQxMc() {
  // Free the scene before the registries its objects unregister from.
  DeleteAllObjects();
  root_.reset();
}

CPO_QX* CQxMc::CreateOrGetChildLO(long mainKey, long subKey, CPO_QX* parent, long classId, const std::string& library,
                                  void* /*reserved*/) {
  if (parent == nullptr || !IsAlive(parent)) return nullptr;
  for (CPO_QX* child : parent->Children()) {
    if (child->hasChildKey_ && child->childMain_ == mainKey && child->childSub_ == subKey) {
      NoteRequested(child);
      return child;
    }
  }
  if (QxFaults::Get().IsChildRefused(parent, mainKey, subKey, classId)) return nullptr;
  CPO_QX* child = MakeObject(classId, library);
  if (child == nullptr) return nullptr;
  child->hasChildKey_ = true;
  child->childMain_ = mainKey;
  child->childSub_ = subKey;
  child->guid_ = ChildGuid(parent, mainKey, subKey);
  if (!evaluations_.empty()) {
    child->generatedBy_ = evaluations_.back().serial;
    owned_[child->generatedBy_].push_back({child, child->serial_});
  }
  Attach(parent, child);
  NoteRequested(child);
  return child;
}

CPO_QX* CQxMc::CreatePlacedObject(CPO_QX* parent, long classId, const std::string& library) {
  if (parent == nullptr || !IsAlive(parent)) return nullptr;
  CPO_QX* object = MakeObject(classId, library);
  if (object != nullptr) Attach(parent, object);
  return object;
}

void CQxMc::DeleteObject(CPO_QX* object) {
  // While the whole scene is freed, an object a destructor would delete goes with the rest.
  if (object == nullptr || object == root_.get() || !IsAlive(object) || releasingScene_) return;
  CPO_QX::Destroy(object);
}

void CQxMc::DeleteAllObjects() {
  // The top-level objects are taken from the root first, so that none of them searches the root's list, and each
  // subtree is freed detached, so that none reports its leaving to the index, which is dropped whole. No object
  // leaves the registries on its own; they are emptied around the freeing, keeping the root.
  distanceList_.Reset();
  index_->Clear();
  if (geometry_) geometry_->index.Clear();
  root_->CloseChildGaps();
  std::vector<CPO_QX*> topLevel;
  topLevel.swap(root_->children_);
  // The GUID table's keys are the objects' own GUID texts: it is emptied before they are freed, so that a search a
  // destructor makes finds nothing instead of reading a freed object's GUID.
  byGuid_.clear();
  releasingScene_ = true;
  for (auto object = topLevel.rbegin(); object != topLevel.rend(); ++object) {
    (*object)->parent_ = nullptr;
    CPO_QX::Destroy(*object);
  }
  releasingScene_ = false;
  CPO_QX* root = root_.get();
  alive_.clear();
  Register(root);
  owned_.clear();
  generatedLines_.clear();
  const bool rootMarked = std::find(marked_.Items().begin(), marked_.Items().end(), root) != marked_.Items().end();
  marked_.Reset();
  if (rootMarked) marked_.AddLO(root);
  if (lastTipped_ != root) lastTipped_ = nullptr;
}

CQxMc* CQxMc::SceneOf(const CPO_QX* object) {
  if (object == nullptr || object->mc_ == nullptr) return nullptr;
  const bool placed = object->parent_ != nullptr || object == object->mc_->root_.get();
  return placed ? object->mc_ : nullptr;
}

void CQxMc::ObjectsWithKeyBelow(const CPO_QX* node, long key, std::vector<CPO_QX*>& out) {
  index_->ObjectsWithKey(node, key, out);
}

long CQxMc::KeyHolderRank(const CPO_QX* object, long key) {
  return index_->RankWithKey(object, key);
}

CPO_QX* CQxMc::KeyHolderAt(long key, long rank) {
  return index_->WithKeyAt(key, rank);
}

void CQxMc::ObjectsOwnedBy(const std::string& ownerGuid, long classId, std::vector<CPO_QX*>& out) {
  index_->OwnedObjects(ownerGuid, classId, out);
}

CPO_QX* CQxMc::SearchLObyGuid(const std::string& guid, long /*flag*/) const {
  auto it = byGuid_.find(guid);
  return it == byGuid_.end() ? nullptr : it->second;
}

bool CQxMc::AssignGuid(CPO_QX* object, const std::string& guid) {
  if (object == nullptr || guid.empty()) return false;
  CPO_QX* holder = SearchLObyGuid(guid);
  if (holder != nullptr) return holder == object;
  if (auto it = byGuid_.find(object->guid_); it != byGuid_.end() && it->second == object) byGuid_.erase(it);
  object->guid_ = guid;
  byGuid_[object->guid_] = object;
  return true;
}

void CQxMc::RegisterLibrary(const std::string& name, QxCreateInstanceFn create, QxDeleteInstanceFn destroy) {
  libraries_[name] = {create, destroy};
}

CPO_QX* CQxMc::MakeObject(long classId, const std::string& library) {
  if (library == "_global") {
    CPO_QX* object = MakePlainObject(classId);
    object->genericChild_ = IsGenericChildClass(classId);
    return object;
  }
  // Another manufacturer's library is not loaded here: its class stands as a plain host object.
  auto it = libraries_.find(library);
  if (it == libraries_.end()) return MakePlainObject(classId);
  if (it->second.create == nullptr) return nullptr;
  CPO_QX* object = nullptr;
  if (it->second.create(&object, 0, classId) != 1 || object == nullptr) return nullptr;
  object->destroy_ = it->second.destroy;
  return object;
}

// A host object of the class id that carries the class id as a key and keeps whatever it is given.
CPO_QX* CQxMc::MakePlainObject(long classId) {
  auto* object = new CPO_QX();
  object->m_lTypeId = classId;
  object->AddKey(classId);
  return object;
}

void CQxMc::Attach(CPO_QX* parent, CPO_QX* child) {
  child->parent_ = parent;
  child->mc_ = this;
  child->depth_ = parent->depth_ + 1;
  child->indexInParent_ = parent->children_.size();
  parent->children_.push_back(child);
  // A GUID of the host's form may already be held by an object given it by a scenario or plan: the next free one.
  while (child->guid_.empty() || byGuid_.count(child->guid_) != 0) {
    child->guid_ = "{QX-" + std::to_string(nextGuid_++) + "}";
  }
  Register(child);
  child->NoteGeometryChange();
  index_->Added(child);
}

void CQxMc::Register(CPO_QX* object) {
  alive_.insert(object);
  byGuid_[object->guid_] = object;
}

void CQxMc::Unregister(CPO_QX* object) {
  if (releasingScene_) return;
  alive_.erase(object);
  auto it = byGuid_.find(object->guid_);
  if (it != byGuid_.end() && it->second == object) {
    byGuid_.erase(it);
    generatedLines_.erase(object->guid_);
  }
  owned_.erase(object->serial_);
  distanceList_.RemoveLO(object);
  marked_.RemoveLO(object);
  if (lastTipped_ == object) lastTipped_ = nullptr;
}

void CQxMc::NoteRequested(const CPO_QX* child) {
  if (!evaluations_.empty()) evaluations_.back().requested.insert(child->serial_);
}

void CQxMc::EvaluatePass() {
  QxRecorder::Get().StartPass();
  ClearPassState(root_.get());
  distanceList_.Reset();
  QxFillNeighbourTables(*this);
  const std::vector<CPO_QX*> topLevel = root_->Children();
  for (CPO_QX* object : topLevel) {
    if (IsAlive(object) && object->parent_ == root_.get()) HostRun(object);
  }
  BuildGeneratedLineObjects();
}

void CQxMc::Evaluate(int passes) {
  for (int i = 0; i < passes; ++i) EvaluatePass();
  for (int extra = 0; extra < kMaxRecalculationPasses && TakeRecalculationRequest(); ++extra) EvaluatePass();
}

void CQxMc::RequestRecalculation(long code) {
  QxRecorder::Get().Call("CQxMc::RequestRecalculation", {Qx2String(code)});
  recalcRequested_ = true;
}

bool CQxMc::TakeRecalculationRequest() {
  const bool requested = recalcRequested_;
  recalcRequested_ = false;
  return requested;
}

void CQxMc::HostRun(CPO_QX* object) {
  if (!IsAlive(object)) return;
  RemoveMarkedChildren(object);
  ++object->runCount_;
  evaluations_.push_back({object->serial_, {}});
  const long errorsBefore = errorsReported_;
  try {
    object->Run();
  } catch (const std::bad_alloc&) {
    throw;  // running out of memory ends the run: it is no fault of the object
  } catch (const std::exception&) {
    ReportEscapedException(object, "Run");
  } catch (...) {
    ReportEscapedException(object, "Run");
  }
  Evaluation finished = std::move(evaluations_.back());
  evaluations_.pop_back();
  if (errorsReported_ == errorsBefore) SweepUnrequested(finished.serial, finished.requested);
}

void CQxMc::ReportEscapedException(const CPO_QX* object, const std::string& method) {
  QxRecorder::Get().Diagnostic(0, 0, object->GetTypeText() + "::" + method);
  NoteErrorReported();
}

void CQxMc::RemoveMarkedChildren(CPO_QX* parent) {
  const std::vector<CPO_QX*> children = parent->Children();
  for (CPO_QX* child : children) {
    if (IsAlive(child) && child->deleteAtParentRun_) DeleteObject(child);
  }
}

void CQxMc::SweepUnrequested(unsigned long owner, const std::unordered_set<unsigned long>& requested) {
  auto it = owned_.find(owner);
  if (it == owned_.end()) return;
  std::pmr::vector<OwnedChild> candidates = std::move(it->second);
  it->second.clear();
  std::pmr::vector<OwnedChild> kept(&registryPool_);
  for (const OwnedChild& c : candidates) {
    const bool stillThere = IsAlive(c.object) && c.object->serial_ == c.serial;
    if (!stillThere) continue;
    if (requested.count(c.serial) != 0) {
      kept.push_back(c);
    } else {
      DeleteObject(c.object);
    }
  }
  auto again = owned_.find(owner);  // deleting may have touched the map
  if (again != owned_.end()) {
    again->second.insert(again->second.end(), kept.begin(), kept.end());
  } else if (!kept.empty()) {
    owned_[owner] = std::move(kept);
  }
}

CPO_QX* CQxMc::PickCurrentHitPO() const {
  return QxPickState::Get().Hit();
}

QxPoint CQxMc::PickGetPickPointLocal() const {
  return QxPickState::Get().PickPointLocal();
}

bool CQxMc::IsLOinDropInBuffer(const CPO_QX* object) const {
  return QxPickState::Get().IsInDropInBuffer(object);
}

long CQxMc::GetLastGripCode() const {
  return QxPickState::Get().LastGripCode();
}

bool CQxMc::IsMouseButtonBit(long mask) const {
  return QxPickState::Get().IsMouseButtonBit(mask);
}

QxPoint CQxMc::GetCurrentMousePoint() const {
  return QxPickState::Get().MousePoint();
}
