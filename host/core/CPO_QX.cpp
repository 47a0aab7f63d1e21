/*
 * Implements the host-side scene object: a node in a parent/child tree with its own position and
 * rotation, keyed attribute maps, recorded graphics, polygons and animation steps. Changes that
 * affect lookups (keys, class id, the owner GUID string) are reported to the scene index, but only
 * while the object is placed under the root or is the root itself. Attribute and feature reads
 * climb the parent chain, then fall back to the scene's product values. Removing a child leaves a
 * null hole that is compacted later, so code that needs a dense child list goes through
 * Children(). Several methods only record the call and answer from the host answer table.
 */
#include "qx/core/CPO_QX.h"

#include <algorithm>

#include "qx/core/CQxMc.h"
#include "qx/core/QxSceneIndex.h"
#include "qx/diag/QxFaults.h"
#include "qx/diag/QxRecorder.h"
#include "qx/jt/CPO_JT.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Serials start at 1 and never repeat within a run, so the scene can tell a freed object from a
// new one at the same address by comparing serials.
unsigned long NextSerial() {
  static unsigned long serial = 0;
  return ++serial;
}

template <typename Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

constexpr long kDimMaxIds[3] = {10506, 10508, 10510};
constexpr long kDimMinIds[3] = {10505, 10507, 10509};

}  // namespace

CPO_QX::CPO_QX() : serial_(NextSerial()) {}

CPO_QX::~CPO_QX() {
  // The subtree leaves the scene's index while the tree around it is still whole; the children are then freed
  // already detached, so none of them reports its own leaving.
  if (parent_ != nullptr) {
    if (QxSceneIndex* index = PlacedIndex()) index->Removing(this);
  }
  // Gaps are closed first so that every entry in the swapped-out list is a real child.
  CloseChildGaps();
  std::vector<CPO_QX*> children;
  children.swap(children_);
  for (CPO_QX* child : children) {
    // With parent_ cleared, the child's own destructor neither reports to the index nor calls
    // RemoveChild on this half-destroyed parent.
    child->parent_ = nullptr;
    Destroy(child);
  }
  if (parent_ != nullptr) parent_->RemoveChild(this);
  if (mc_ != nullptr) mc_->Unregister(this);
}

void CPO_QX::Destroy(CPO_QX* object) {
  // An object made by a registered library is freed through that library's destroy function;
  // host-made objects use delete.
  if (object->destroy_ != nullptr) {
    object->destroy_(object);
  } else {
    delete object;
  }
}

QxSceneIndex* CPO_QX::PlacedIndex() const {
  // SceneOf gives a scene only for the root or an object with a parent, so detached objects skip
  // index updates.
  CQxMc* scene = CQxMc::SceneOf(this);
  return scene == nullptr ? nullptr : scene->index_.get();
}

void CPO_QX::RemoveChild(const CPO_QX* child) {
  // The slot is nulled rather than erased so the other children's indexInParent_ stay correct.
  // Example with four children: removing index 1 gives one hole, and 2 > 4 is false, so no
  // compaction; removing index 3 then pops it, leaving size 3 with one hole; removing index 2 pops
  // it and the hole at 1, leaving size 1 and no holes.
  children_[child->indexInParent_] = nullptr;
  ++holes_;
  while (!children_.empty() && children_.back() == nullptr) {
    children_.pop_back();
    --holes_;
  }
  if (holes_ * 2 > children_.size()) CloseChildGaps();
}

void CPO_QX::CloseChildGaps() const {
  // This is const yet rewrites children_ and holes_, so both are mutable; it also renumbers
  // indexInParent_ to match the dense order.
  if (holes_ == 0) return;
  std::erase(children_, nullptr);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->indexInParent_ = i;
  holes_ = 0;
}

const std::vector<CPO_QX*>& CPO_QX::Children() const {
  CloseChildGaps();
  return children_;
}

void CPO_QX::AddKey(long key) {
  // A duplicate key changes nothing and sends no notification.
  if (!keys_.insert(key).second) return;
  if (QxSceneIndex* index = PlacedIndex()) index->KeyAdded(this, key);
}

void CPO_QX::DelKey(long key) {
  if (keys_.erase(key) == 0) return;
  if (QxSceneIndex* index = PlacedIndex()) index->KeyRemoved(this, key);
}

void CPO_QX::SetTypeId(long typeId) {
  if (typeId == m_lTypeId) return;
  QxSceneIndex* index = PlacedIndex();
  // The index is told before and after the change, so it sees both the old and the new class id.
  if (index != nullptr) index->ClassChanging(this);
  m_lTypeId = typeId;
  if (index != nullptr) index->ClassChanged(this);
}

void CPO_QX::Run() {
  ChildRun(0);
}

bool CPO_QX::SetAlignByDrop(long /*mode*/, double /*matrix*/[4][4]) {
  return false;
}

bool CPO_QX::SetAction(long /*code*/, bool /*flag*/) {
  return false;
}

long CPO_QX::EvaluateData4Print(CQxExportViewData* /*view*/, double /*matrix*/[4][4]) {
  return 0;
}

bool CPO_QX::OnMenuId(long /*menuId*/) {
  return false;
}

void CPO_QX::MENU_AppendMasterContextMenu(long /*mode*/, void* /*menu*/) {}

void CPO_QX::MENU_AppendLocalMenuToMasterMenu(void* /*menu*/) {
  QxRecorder::Get().Call("CPO_JT::MENU_AppendLocalMenuToMasterMenu", {GetGUID()});
}

void CPO_QX::CollectMembers(std::vector<std::pair<std::string, double>>& /*out*/) const {}

void CPO_QX::AddLong(long id, long value, bool /*flag*/) {
  longs_[id] = value;
}
void CPO_QX::AddDouble(long id, double value, bool /*flag*/) {
  doubles_[id] = value;
}
void CPO_QX::AddString(long id, const std::string& value, bool /*flag*/) {
  auto it = strings_.find(id);
  if (it != strings_.end() && it->second == value) return;
  // Only the owner GUID string is tracked by the index; other string ids are stored without
  // notification, and storing an unchanged value is a no-op.
  QxSceneIndex* index = id == QxSceneIndex::kOwnerGuidId ? PlacedIndex() : nullptr;
  if (index != nullptr) index->OwnerChanging(this);
  strings_[id] = value;
  if (index != nullptr) index->OwnerChanged(this);
}

void CPO_QX::DelString(long id) {
  if (strings_.count(id) == 0) return;
  QxSceneIndex* index = id == QxSceneIndex::kOwnerGuidId ? PlacedIndex() : nullptr;
  if (index != nullptr) index->OwnerChanging(this);
  strings_.erase(id);
  if (index != nullptr) index->OwnerChanged(this);
}

long CPO_QX::GetLongLocal(long id, long def) const {
  const long* v = Find(longs_, id);
  return v ? *v : def;
}

double CPO_QX::GetDoubleLocal(long id, double def) const {
  const double* v = Find(doubles_, id);
  return v ? *v : def;
}

std::string CPO_QX::GetStringLocal(long id, const std::string& def) const {
  const std::string* v = Find(strings_, id);
  return v ? *v : def;
}

// The temp getters read only this object's temporary maps, with no parent or scene fallback.
long CPO_QX::GetLongLocalTemp(long id, long def) const {
  const long* v = Find(tempLongs_, id);
  return v ? *v : def;
}

double CPO_QX::GetDoubleLocalTemp(long id, double def) const {
  const double* v = Find(tempDoubles_, id);
  return v ? *v : def;
}

std::string CPO_QX::GetStringLocalTemp(long id, const std::string& def) const {
  const std::string* v = Find(tempStrings_, id);
  return v ? *v : def;
}

std::optional<QxValue> CPO_QX::ResolveAttribute(long id, QxValueKind kind) const {
  // The nearest object up the chain that has the id in the map of the asked kind wins; a long
  // stored under the id is not found when a double is asked for.
  for (const CPO_QX* o = this; o != nullptr; o = o->parent_) {
    switch (kind) {
      case QxValueKind::kLong:
        if (const long* v = Find(o->longs_, id)) return QxValue{*v};
        break;
      case QxValueKind::kDouble:
        if (const double* v = Find(o->doubles_, id)) return QxValue{*v};
        break;
      case QxValueKind::kString:
        if (const std::string* v = Find(o->strings_, id)) return QxValue{*v};
        break;
    }
  }
  // Falls back to the global scene when the object has no scene pointer of its own.
  const CQxMc* mc = mc_ != nullptr ? mc_ : GetQxMc();
  if (mc != nullptr && mc->ProductValues() != nullptr) return mc->ProductValues()->AttributeFor(*this, id);
  return std::nullopt;
}

std::optional<QxValue> CPO_QX::ResolveFeature(const std::string& name) const {
  for (const CPO_QX* o = this; o != nullptr; o = o->parent_) {
    if (const QxValue* v = Find(o->features_, name)) return *v;
  }
  const CQxMc* mc = mc_ != nullptr ? mc_ : GetQxMc();
  if (mc != nullptr && mc->ProductValues() != nullptr) return mc->ProductValues()->FeatureFor(*this, name);
  return std::nullopt;
}

long CPO_QX::GetLongGlobal(long id, long def, long /*flag*/) const {
  const auto v = ResolveAttribute(id, QxValueKind::kLong);
  return v ? QxValueToLong(*v) : def;
}

double CPO_QX::GetDoubleGlobal(long id, double def, long /*flag*/) const {
  const auto v = ResolveAttribute(id, QxValueKind::kDouble);
  return v ? QxValueToDouble(*v) : def;
}

std::string CPO_QX::GetStringGlobal(long id, const std::string& def, long /*flag*/) const {
  const auto v = ResolveAttribute(id, QxValueKind::kString);
  return v ? QxValueToString(*v) : def;
}

std::string CPO_QX::F_GS(const std::string& name, const std::string& def, long, bool, bool) const {
  const auto v = ResolveFeature(name);
  return v ? QxValueToString(*v) : def;
}

long CPO_QX::F_GL(const std::string& name, long def, long, bool, bool) const {
  const auto v = ResolveFeature(name);
  return v ? QxValueToLong(*v) : def;
}

double CPO_QX::F_GD(const std::string& name, double def, long, bool, bool) const {
  const auto v = ResolveFeature(name);
  return v ? QxValueToDouble(*v) : def;
}

double CPO_QX::GetDimMax(long axis) const {
  if (axis < 0 || axis > 2) return 0.0;
  // Min and max both default to the same dim_ component when no attribute overrides them; an axis
  // outside 0 to 2 yields 0.
  return GetDoubleGlobal(kDimMaxIds[axis], dim_[static_cast<size_t>(axis)]);
}

double CPO_QX::GetDimMin(long axis) const {
  if (axis < 0 || axis > 2) return 0.0;
  return GetDoubleGlobal(kDimMinIds[axis], dim_[static_cast<size_t>(axis)]);
}

bool CPO_QX::GetAlignPoint(QxPoint& point, long mode) const {
  QxRecorder::Get().Call("GetAlignPoint", qxcall::Args(this, mode));
  const QxHostAnswers& answers = QxHostAnswers::Get();
  // Returns false and leaves point untouched when no answer is set for this object; otherwise the
  // three components are answer slots 0, 1 and 2.
  if (answers.Find("GetAlignPoint", this) == nullptr) return false;
  point = {answers.Double("GetAlignPoint", this, 0.0, 0), answers.Double("GetAlignPoint", this, 0.0, 1),
           answers.Double("GetAlignPoint", this, 0.0, 2)};
  return true;
}

QxPoint CPO_QX::GetCorner(int index) const {
  const double w = dim_.x, d = dim_.y, h = dim_.z;
  // Corners 1 to 4 run round the bottom face at z 0 and 5 to 8 repeat them at height h; with dim
  // (2, 3, 4), corner 7 is (2, 3, 4). Any other index gives the origin, the same point as corner
  // 1.
  switch (index) {
    case 1:
      return {0, 0, 0};
    case 2:
      return {w, 0, 0};
    case 3:
      return {w, d, 0};
    case 4:
      return {0, d, 0};
    case 5:
      return {0, 0, h};
    case 6:
      return {w, 0, h};
    case 7:
      return {w, d, h};
    case 8:
      return {0, d, h};
    default:
      return {0, 0, 0};
  }
}

QxPoint CPO_QX::GetCornerW(int index) const {
  return LocalToWorld(GetCorner(index));
}

QxMatrix CPO_QX::GetMatrix() const {
  // Rotation is applied first, then the translation by pos_.
  return QxMatrix::Translation(pos_) * QxMatrix::RotationDeg(rot_);
}

QxMatrix CPO_QX::GetWorldMatrix() const {
  QxMatrix world = GetMatrix();
  // Each ancestor's matrix is multiplied on the left, so the root's transform ends up outermost.
  for (const CPO_QX* p = parent_; p != nullptr; p = p->parent_) world = p->GetMatrix() * world;
  return world;
}

void CPO_QX::MovePOLeftRight(double distance) {
  // The distance runs along the object's rotated local x axis, and the front/back move along its
  // local y axis.
  const QxPoint along = QxMatrix::RotationDeg(rot_).ApplyVector({distance, 0, 0});
  SetPos(pos_.x + along.x, pos_.y + along.y, pos_.z + along.z);
}

void CPO_QX::MovePOFrontBack(double distance) {
  const QxPoint along = QxMatrix::RotationDeg(rot_).ApplyVector({0, distance, 0});
  SetPos(pos_.x + along.x, pos_.y + along.y, pos_.z + along.z);
}

std::string CPO_QX::I(bool withGuid) const {
  std::string text = typeText_.empty() ? std::to_string(m_lTypeId) : typeText_;
  if (withGuid) text += " " + guid_;
  return text;
}

bool CPO_QX::IsMasterPO() const {
  return dynamic_cast<const CPO_MASTERPO*>(this) != nullptr;
}

CPO_QX* CPO_QX::GetPOFromLO() {
  // The nearest master object up the chain wins; failing that, the nearest object that is not a
  // generic child, which may be this object itself.
  for (CPO_QX* o = this; o != nullptr; o = o->parent_) {
    if (o->IsMasterPO()) return o;
  }
  for (CPO_QX* o = this; o != nullptr; o = o->parent_) {
    if (!o->genericChild_) return o;
  }
  return nullptr;
}

CPO_QX* CPO_QX::GetChild(long index) const {
  if (index < 0 || index >= GetChildCount()) return nullptr;
  return Children()[static_cast<size_t>(index)];
}

void CPO_QX::ChildRun(long /*flag*/) {
  QxFaults::Get().RaiseIfInjected("CPO_QX::ChildRun");
  CQxMc* mc = mc_ != nullptr ? mc_ : GetQxMc();
  if (mc == nullptr) return;
  // The list is copied because a child's run may add or delete siblings; children that were freed
  // or moved under another parent meanwhile are skipped.
  const std::vector<CPO_QX*> children = Children();
  for (CPO_QX* child : children) {
    if (mc->IsAlive(child) && child->parent_ == this) mc->HostRun(child);
  }
}

void CPO_QX::HSRun(long /*flag*/) {
  CQxMc* mc = mc_ != nullptr ? mc_ : GetQxMc();
  if (mc != nullptr) mc->HostRun(this);
}

void CPO_QX::CallRun(long flag) {
  QxRecorder::Get().Call("CPO_QX::CallRun", qxcall::Args(static_cast<const CPO_QX*>(this), flag));
  HSRun(flag);
}

void CPO_QX::ClearRecordedPolygons(const std::string& key) {
  polygons_.erase(
      std::remove_if(polygons_.begin(), polygons_.end(), [&](const QxRecordedPolygon& p) { return p.key == key; }),
      polygons_.end());
}

void CPO_QX::AddGenLineKey(const std::string& key, const std::string& extraKey) {
  const QxKeyedGenLine line{key, extraKey};
  if (std::find(genLineKeys_.begin(), genLineKeys_.end(), line) == genLineKeys_.end()) genLineKeys_.push_back(line);
}

void CPO_QX::InitGrafic() {
  QxRecorder::Get().Call("CPO_QX::InitGrafic", qxcall::Args(static_cast<const CPO_QX*>(this)));
}

void CPO_QX::CopyGeometry2GraphicObject(CQxExportViewData* view, long mode) {
  QxRecorder::Get().Call("CPO_QX::CopyGeometry2GraphicObject", qxcall::Args(static_cast<const CPO_QX*>(this), mode));
  // With a null view the call is only recorded.
  if (view != nullptr) view->graphics.Append(graphics_);
}

bool CProfil3D::GetProjectedPoint(long index, QxPoint& out) const {
  QxRecorder::Get().Call("CProfil3D::GetProjectedPoint", qxcall::Args(index));
  // Only indices 0 and 1 exist; any other leaves out unchanged and returns false.
  if (index != 0 && index != 1) return false;
  out = index == 0 ? first_ : second_;
  return true;
}

void CPO_QX::_SetQxMcIntern(CQxMc* mc) {
  // Only the call is recorded; mc_ is not changed here.
  QxRecorder::Get().Call("_SetQxMcIntern", {mc == nullptr ? "null" : "scene"});
}

void CPO_QX::AnimationReset() {
  // The list is replaced by a single reset step, so steps added afterwards follow it.
  animation_.assign(1, {"AnimationReset", {}});
}

void CPO_QX::AnimationAddTranslation(double x, double y, double z, double start, double duration, long mode) {
  animation_.push_back({"AnimationAddTranslation", {x, y, z, start, duration, static_cast<double>(mode)}});
}

void CPO_QX::AnimationAddRotationPoint(const QxPoint& pivot, double angle, long axis, double start, double duration,
                                       long mode) {
  animation_.push_back(
      {"AnimationAddRotationPoint",
       {pivot.x, pivot.y, pivot.z, angle, static_cast<double>(axis), start, duration, static_cast<double>(mode)}});
}

void CPO_QX::SetMapMoveOrgin(const QxPoint& origin) {
  // At most one origin step is kept, always moved to the end of the list.
  std::erase_if(animation_, [](const QxAnimationStep& step) { return step.call == "SetMapMoveOrgin"; });
  animation_.push_back({"SetMapMoveOrgin", {origin.x, origin.y, origin.z}});
}
