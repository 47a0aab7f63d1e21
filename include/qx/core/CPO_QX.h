#pragma once
// CPO_QX: the host's planning object. Every object of the scene tree is one: host generic children (bodies, order
// positions, markers) as well as the plug-ins' own classes, which derive from it through CPO_JT and CPO_MASTERPO.
// The object is a faithful store: attributes, temporary attributes, keys, features, geometry, identity, tree links,
// red boxes, named tables and recorded graphics. Plug-in classes add no data members; all state lives here.

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qx/core/CGenLine.h"
#include "qx/core/CGraphicObject.h"
#include "qx/core/CProfil3D.h"
#include "qx/core/CTableContainer.h"
#include "qx/core/QxTables.h"
#include "qx/core/QxTypes.h"
#include "qx/core/QxValue.h"

class CQxMc;
class QxSceneIndex;

// A polygon laid on an object by the polygon helper (pick and contact polygons), kept for queries and results.
struct QxRecordedPolygon {
  std::string key;
  long kind = 0;
  long faceMask = 0;
  std::vector<QxPoint> points;
  std::string material;
};

// A generated line registered by key for the host to build after the pass.
struct QxKeyedGenLine {
  std::string key;
  std::string extraKey;
  friend bool operator==(const QxKeyedGenLine&, const QxKeyedGenLine&) = default;
};

// One animation call on an object (a reset, a translation, a rotation about a point, the texture map origin), with
// its arguments in call order.
struct QxAnimationStep {
  std::string call;
  std::vector<double> args;
};

struct QxMenuItem {
  long id = 0;
  std::string text;
  long flags = -1;
};

class CPO_QX {
 public:
  CPO_QX();
  virtual ~CPO_QX();
  CPO_QX(const CPO_QX&) = delete;
  CPO_QX& operator=(const CPO_QX&) = delete;

  // ---- Virtual interface the host calls -------------------------------------------------------------------
  // Evaluation after a change. The host object's own evaluation runs its children.
  virtual void Run();
  // Placement when the user drops the object; mode and drop matrix as the host computed them.
  virtual bool SetAlignByDrop(long mode, double matrix[4][4]);
  // Grip action while the user drags one of the object's grips.
  virtual bool SetAction(long code, bool flag);
  // Drawing for a print view; answers whether the object drew itself.
  virtual long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]);
  virtual bool OnMenuId(long menuId);
  virtual void MENU_AppendMasterContextMenu(long mode, void* menu);
  // Values of the host base object that are not attributes (side thicknesses, flags), for reports.
  virtual void CollectMembers(std::vector<std::pair<std::string, double>>& out) const;

  // ---- Attributes by numeric id ---------------------------------------------------------------------------
  void AddLong(long id, long value, bool flag = true);
  void AddDouble(long id, double value, bool flag = true);
  void AddString(long id, const std::string& value, bool flag = true);
  long GetLongLocal(long id, long def) const;
  double GetDoubleLocal(long id, double def) const;
  std::string GetStringLocal(long id, const std::string& def) const;
  // The value the host resolves: own value, nearest ancestor's, the product data's, else the default.
  long GetLongGlobal(long id, long def, long flag = 0) const;
  double GetDoubleGlobal(long id, double def, long flag = 0) const;
  std::string GetStringGlobal(long id, const std::string& def, long flag = 0) const;
  void DelLong(long id) { longs_.erase(id); }
  void DelDouble(long id) { doubles_.erase(id); }
  void DelString(long id);
  bool ExistsLongLocal(long id) const { return longs_.count(id) != 0; }
  bool ExistsDoubleLocal(long id) const { return doubles_.count(id) != 0; }
  bool ExistsStringLocal(long id) const { return strings_.count(id) != 0; }

  // Temporary attributes (order positions carry their article number, quantity, kind and size here).
  void AddLongTemp(long id, long value) { tempLongs_[id] = value; }
  void AddDoubleTemp(long id, double value) { tempDoubles_[id] = value; }
  void AddStringTemp(long id, const std::string& value) { tempStrings_[id] = value; }
  long GetLongLocalTemp(long id, long def) const;
  double GetDoubleLocalTemp(long id, double def) const;
  std::string GetStringLocalTemp(long id, const std::string& def) const;

  const std::map<long, long>& Longs() const { return longs_; }
  const std::map<long, double>& Doubles() const { return doubles_; }
  const std::map<long, std::string>& Strings() const { return strings_; }
  const std::map<long, long>& TempLongs() const { return tempLongs_; }
  const std::map<long, double>& TempDoubles() const { return tempDoubles_; }
  const std::map<long, std::string>& TempStrings() const { return tempStrings_; }

  // ---- Keys -----------------------------------------------------------------------------------------------
  void AddKey(long key);
  bool IfIsKey(long key) const { return keys_.count(key) != 0; }
  void DelKey(long key);
  const std::set<long>& Keys() const { return keys_; }

  // ---- Features by name (global reads resolve like attributes) ---------------------------------------------
  std::string F_GS(const std::string& name, const std::string& def = "", long flag = 0, bool b1 = false,
                   bool b2 = false) const;
  long F_GL(const std::string& name, long def = 0, long flag = 0, bool b1 = false, bool b2 = false) const;
  double F_GD(const std::string& name, double def = 0.0, long flag = 0, bool b1 = false, bool b2 = false) const;
  void F_SS(const std::string& name, const std::string& value) { features_[name] = value; }
  void F_SL(const std::string& name, long value) { features_[name] = value; }
  void F_SD(const std::string& name, double value) { features_[name] = value; }
  void FeatureDelFeature(const std::string& name) { features_.erase(name); }
  bool FeatureExistsFeatureLocal(const std::string& name) const { return features_.count(name) != 0; }
  const std::map<std::string, QxValue>& Features() const { return features_; }

  // ---- Geometry (millimetres, degrees; position and rotation relative to the parent) -----------------------
  void SetDim(double x, double y, double z) { ChangeGeometry(dim_, {x, y, z}); }
  void SetDim(const QxPoint& d) { ChangeGeometry(dim_, d); }
  void SetDimX(double v) { ChangeGeometry(dim_.x, v); }
  void SetDimY(double v) { ChangeGeometry(dim_.y, v); }
  void SetDimZ(double v) { ChangeGeometry(dim_.z, v); }
  void SetPos(double x, double y, double z) { ChangeGeometry(pos_, {x, y, z}); }
  void SetPos(const QxPoint& p) { ChangeGeometry(pos_, p); }
  void SetPosX(double v) { ChangeGeometry(pos_.x, v); }
  void SetPosY(double v) { ChangeGeometry(pos_.y, v); }
  void SetPosZ(double v) { ChangeGeometry(pos_.z, v); }
  void SetRot(double x, double y, double z) { ChangeGeometry(rot_, {x, y, z}); }
  void SetRot(const QxPoint& r) { ChangeGeometry(rot_, r); }
  void SetRotX(double v) { ChangeGeometry(rot_.x, v); }
  void SetRotY(double v) { ChangeGeometry(rot_.y, v); }
  void SetRotZ(double v) { ChangeGeometry(rot_.z, v); }
  double GetDimX() const { return dim_.x; }
  double GetDimY() const { return dim_.y; }
  double GetDimZ() const { return dim_.z; }
  double GetPosX() const { return pos_.x; }
  double GetPosY() const { return pos_.y; }
  double GetPosZ() const { return pos_.z; }
  double GetRotX() const { return rot_.x; }
  double GetRotY() const { return rot_.y; }
  double GetRotZ() const { return rot_.z; }
  const QxPoint& GetDim() const { return dim_; }
  const QxPoint& GetPos() const { return pos_; }
  const QxPoint& GetRot() const { return rot_; }
  // Limits of the size along an axis (0 x, 1 y, 2 z), read through the global read; the current size without one.
  double GetDimMax(long axis) const;
  double GetDimMin(long axis) const;
  // The point (world coordinates) the object offers a dragged edge to snap to; false when it offers none. The
  // stand-in offers a point only where a test or scenario set one (host answer "GetAlignPoint", three numbers).
  bool GetAlignPoint(QxPoint& point, long mode) const;

  // Corner points: P1 (0,0,0), P2 (w,0,0), P3 (w,d,0), P4 (0,d,0), P5 to P8 the same at height h.
  QxPoint GetCorner(int index) const;   // local, index 1 to 8
  QxPoint GetCornerW(int index) const;  // world
  QxPoint GetP1() const { return GetCorner(1); }
  QxPoint GetP2() const { return GetCorner(2); }
  QxPoint GetP3() const { return GetCorner(3); }
  QxPoint GetP4() const { return GetCorner(4); }
  QxPoint GetP5() const { return GetCorner(5); }
  QxPoint GetP6() const { return GetCorner(6); }
  QxPoint GetP7() const { return GetCorner(7); }
  QxPoint GetP8() const { return GetCorner(8); }
  QxPoint GetP1w() const { return GetCornerW(1); }
  QxPoint GetP2w() const { return GetCornerW(2); }
  QxPoint GetP3w() const { return GetCornerW(3); }
  QxPoint GetP4w() const { return GetCornerW(4); }
  QxPoint GetP5w() const { return GetCornerW(5); }
  QxPoint GetP6w() const { return GetCornerW(6); }
  QxPoint GetP7w() const { return GetCornerW(7); }
  QxPoint GetP8w() const { return GetCornerW(8); }
  // Placement relative to the parent, and in the world through the parent chain.
  QxMatrix GetMatrix() const;
  QxMatrix GetWorldMatrix() const;
  QxPoint LocalToWorld(const QxPoint& p) const { return GetWorldMatrix().Apply(p); }
  QxPoint WorldToLocal(const QxPoint& p) const { return GetWorldMatrix().InverseRigid().Apply(p); }
  // Moves along the object's own width or depth axis.
  void MovePOLeftRight(double distance);
  void MovePOFrontBack(double distance);
  // Further outline points of cabinet-form units, in local coordinates.
  void SetOutlinePoints(std::vector<QxPoint> points) { outline_ = std::move(points); }
  const std::vector<QxPoint>& GetOutlinePoints() const { return outline_; }

  // ---- Identity -------------------------------------------------------------------------------------------
  long GetTypeId() const { return m_lTypeId; }
  void SetTypeId(long typeId);
  void SetTypeText(const std::string& text) { typeText_ = text; }
  const std::string& GetTypeText() const { return typeText_; }
  void SetManufacturerName(const std::string& name) { manufacturer_ = name; }
  const std::string& GetManufacturerName() const { return manufacturer_; }
  const std::string& GetGUID() const { return guid_; }
  // A short identification of the object for logs.
  std::string I(bool withGuid = false) const;
  bool IsMasterPO() const;  // derived from CPO_MASTERPO

  // ---- Tree -----------------------------------------------------------------------------------------------
  CPO_QX* GetParentLO() const { return parent_; }
  // The owning master: nearest ancestor-or-self that is a master, else the nearest that is not a generic child.
  CPO_QX* GetPOFromLO();
  long GetChildCount() const { return static_cast<long>(children_.size() - holes_); }
  CPO_QX* GetChild(long index) const;
  // The children in creation order.
  const std::vector<CPO_QX*>& Children() const;
  // Whether the host made the object as a child under a key pair (CreateOrGetChildLO), not placed it.
  bool IsKeyedChild() const { return hasChildKey_; }
  // Runs the children in creation order, each as a host evaluation.
  void ChildRun(long flag = 0);
  // Lets the host evaluate this object now.
  void HSRun(long flag = 0);
  // Requests the object's evaluation: the host evaluates it at once, as HSRun does; the request is recorded.
  void CallRun(long flag = 0);
  // Marks the object for removal at its parent's next evaluation.
  void SetDeleteThisLoNextRunFromParentOrCheckToDo() { deleteAtParentRun_ = true; }
  bool IsMarkedForDeletion() const { return deleteAtParentRun_; }
  long RunCounterGetRunCounterThisSession() const { return runCount_; }
  long RunCounterGetCount() const { return runCount_; }

  // ---- Red boxes, additional texts, context menu ----------------------------------------------------------
  void RedBoxAddEntry(const std::string& code) { redBoxes_.push_back(code); }
  const std::vector<std::string>& RedBoxes() const { return redBoxes_; }
  void AddAdditionalArticleText(const std::string& text) { additionalTexts_.push_back(text); }
  const std::vector<std::string>& AdditionalTexts() const { return additionalTexts_; }
  void MENU_LocalContextItemAdd(long id, const std::string& text, long flags = -1) {
    menu_.push_back({id, text, flags});
  }
  void MENU_ResetLocalContextMenu() { menu_.clear(); }
  // Hands the object's own context-menu entries to the master menu the host is building; recorded.
  void MENU_AppendLocalMenuToMasterMenu(void* menu);
  const std::vector<QxMenuItem>& ContextMenu() const { return menu_; }

  // ---- Tables and recorded graphics -----------------------------------------------------------------------
  CTableContainerString& GetTableContainer() { return tables_; }
  const CTableContainerString& GetTableContainer() const { return tables_; }
  // The object's numbered tables (the scene root keeps the plan's order positions and camera texts there).
  CTableContainer& GetNumberedTables() { return numberedTables_; }
  const CTableContainer& GetNumberedTables() const { return numberedTables_; }
  CGraphicObject& Graphics() { return graphics_; }
  const CGraphicObject& Graphics() const { return graphics_; }
  void AddRecordedPolygon(QxRecordedPolygon polygon) {
    polygons_.push_back(std::move(polygon));
    NoteGeometryChange();
  }
  void ClearRecordedPolygons(const std::string& key);
  const std::vector<QxRecordedPolygon>& RecordedPolygons() const { return polygons_; }
  // Prepares the object's graphic for a drawing; recorded only.
  void InitGrafic();
  // Copies the object's own graphic primitives into the view's graphic object; recorded with the mode.
  void CopyGeometry2GraphicObject(CQxExportViewData* view, long mode);
  // The 3-D profiles the host laid along the object: none unless a test gives one.
  const std::vector<CProfil3D>& GetProfiles3D() const { return profiles3D_; }
  void AddProfil3D(const CProfil3D& profile) { profiles3D_.push_back(profile); }
  // The object's generated lines, and the lines it registered by key in this pass (each key pair once).
  CGenLines& GetGenLines() { return genLines_; }
  const CGenLines& GetGenLines() const { return genLines_; }
  void AddGenLineKey(const std::string& key, const std::string& extraKey);
  const std::vector<QxKeyedGenLine>& GenLineKeys() const { return genLineKeys_; }

  // Empties what an evaluation pass produces anew: red boxes, additional texts, the object's own graphics and its
  // generated lines (the host takes them over after each pass).
  void ClearPassOutput() {
    redBoxes_.clear();
    additionalTexts_.clear();
    graphics_.Reset();
    genLines_.Reset();
    genLineKeys_.clear();
  }

  // ---- Animation and texture map (recorded) -------------------------------------------------------------------
  // AnimationReset empties the object's animation and records itself first; the additions follow in call order.
  // SetMapMoveOrgin replaces the origin an earlier call set, so the record keeps the origin of the last call.
  void AnimationReset();
  void AnimationAddTranslation(double x, double y, double z, double start, double duration, long mode);
  void AnimationAddRotationPoint(const QxPoint& pivot, double angle, long axis, double start, double duration,
                                 long mode);
  void SetMapMoveOrgin(const QxPoint& origin);
  const std::vector<QxAnimationStep>& AnimationSteps() const { return animation_; }

  // ---- Visibility list -------------------------------------------------------------------------------------
  // Marks the object as a member of the host's visibility list (the list that hides fronts in a saved view).
  void TEMBRAX_SetIsObjectInHalverinList(bool in) { inHalverinList_ = in; }
  bool TEMBRAX_IsObjectInHalverinList() const { return inHalverinList_; }

  // ---- Host pointer ---------------------------------------------------------------------------------------
  // Sets the scene controller the host core uses for its planning objects.
  static void _SetQxMcIntern(CQxMc* mc);

 protected:
  // The type-id field: written by every own constructor, compared by type tests everywhere.
  long m_lTypeId = 0;

 private:
  friend class CQxMc;
  friend class QxSceneIndex;
  enum class QxValueKind { kLong, kDouble, kString };
  std::optional<QxValue> ResolveAttribute(long id, QxValueKind kind) const;
  std::optional<QxValue> ResolveFeature(const std::string& name) const;
  // Size, position, rotation: a real change is reported to the scene's spatial index (host/geometry), as are a
  // new polygon and the placement in the scene.
  template <typename T>
  void ChangeGeometry(T& field, const T& value) {
    if (field == value) return;
    field = value;
    NoteGeometryChange();
  }
  void NoteGeometryChange();

  std::map<long, long> longs_;
  std::map<long, double> doubles_;
  std::map<long, std::string> strings_;
  std::map<long, long> tempLongs_;
  std::map<long, double> tempDoubles_;
  std::map<long, std::string> tempStrings_;
  std::set<long> keys_;
  std::map<std::string, QxValue> features_;

  QxPoint dim_, pos_, rot_;
  std::vector<QxPoint> outline_;

  std::string typeText_;
  std::string manufacturer_;
  std::string guid_;

  // Frees the object the way it was made: through the destroy function of the library that made it, else delete.
  static void Destroy(CPO_QX* object);
  // The scene's index, when the object stands in the scene (the root or below it), else null.
  QxSceneIndex* PlacedIndex() const;
  // Takes a child out of the children. Its place is left empty (so a child leaving costs the same in a family of
  // any size) and the empty places are closed all at once: when the children are next read, or when they make up
  // half of the list.
  void RemoveChild(const CPO_QX* child);
  void CloseChildGaps() const;

  CQxMc* mc_ = nullptr;  // the scene the object is placed in
  CPO_QX* parent_ = nullptr;
  mutable std::vector<CPO_QX*> children_;  // null where a child left and the gap is not closed yet
  mutable std::size_t holes_ = 0;          // the number of such gaps
  // The place among the parent's children, which keeps their creation order, and the depth below the scene root.
  mutable std::size_t indexInParent_ = 0;
  long depth_ = 0;

  // Child identity under the parent, and which evaluation generated the child (0: placed, never swept).
  bool hasChildKey_ = false;
  long childMain_ = 0;
  long childSub_ = 0;
  unsigned long generatedBy_ = 0;
  bool genericChild_ = false;  // a geometry part, article position, marker or plain volume
  unsigned long serial_ = 0;   // unique per object for the lifetime of the process
  void (*destroy_)(CPO_QX*) = nullptr;
  bool deleteAtParentRun_ = false;
  bool inHalverinList_ = false;
  long runCount_ = 0;

  std::vector<std::string> redBoxes_;
  std::vector<std::string> additionalTexts_;
  std::vector<QxMenuItem> menu_;
  CTableContainerString tables_;
  CTableContainer numberedTables_;
  CGraphicObject graphics_;
  std::vector<QxRecordedPolygon> polygons_;
  std::vector<QxAnimationStep> animation_;
  std::vector<CProfil3D> profiles3D_;
  CGenLines genLines_;
  std::vector<QxKeyedGenLine> genLineKeys_;
};
