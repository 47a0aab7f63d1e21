#pragma once
// CQxMc: the host's scene controller. It owns the scene tree, hands out children by key pair, keeps the GUID
// registry and the library registry (plug-in factories by library name), and drives evaluation: passes over the
// scene, host calls of an object's Run with their run counters and the removal of generated children that the
// evaluation that made them no longer requests.

#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "qx/core/CPO_QX.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxValue.h"

// The plug-in entry points the host resolves from a library.
using QxCreateInstanceFn = int (*)(CPO_QX** out, long unused, long typeId);
using QxDeleteInstanceFn = void (*)(CPO_QX* object);

// Values the product data gives an object (by its type or article) when neither it nor an ancestor holds one.
class IQxProductValues {
 public:
  virtual ~IQxProductValues() = default;
  virtual std::optional<QxValue> AttributeFor(const CPO_QX& object, long id) const = 0;
  virtual std::optional<QxValue> FeatureFor(const CPO_QX& object, const std::string& name) const = 0;
};

// The view the scene is shown in: the eye, the point looked at and the opening angle in degrees.
struct QxCamera {
  QxPoint eye;
  QxPoint target;
  double angle = 0.0;
};
// The camera of a camera text: seven numbers separated by "~" (eye x, y, z, target x, y, z, angle); none when the
// text is not one.
std::optional<QxCamera> QxParseCamera(const std::string& text);

// The source of the current time, the last cloud id and random numbers; injectable so that runs repeat exactly.
struct QxClock {
  std::string now = "2026-01-01T00:00:00";
  std::string lastCloudId;
  unsigned long randomState = 12345;
  unsigned long NextRandom();
};

// The scene's indexes of objects by key and by generated-line owner (host/core/QxSceneIndex).
class QxSceneIndex;

// ---- Touch, ray and roof queries (host/geometry): the state behind them, defined in host/geometry.
class QxGeometryState;
struct QxGeometryStateDeleter {
  void operator()(QxGeometryState* state) const;
};
// What TouchInfoGetNearestQuadDist answers when no face lies within its search distance.
constexpr double QX_NO_NEAREST_QUAD = std::numeric_limits<double>::max();

class CQxMc {
 public:
  CQxMc();
  ~CQxMc();
  CQxMc(const CQxMc&) = delete;
  CQxMc& operator=(const CQxMc&) = delete;

  // ---- Children and objects -------------------------------------------------------------------------------
  // The child with this key pair under the parent, created on the first request; null when refused.
  // Library "_global" makes a host generic object of the class; a registered library makes it through its factory;
  // a library that is not registered (another manufacturer's) gives a plain host object of the class.
  CPO_QX* CreateOrGetChildLO(long mainKey, long subKey, CPO_QX* parent, long classId, const std::string& library,
                             void* reserved = nullptr);
  // Makes an object of a class (host class or a registered library's type) and places it under the parent.
  // Such objects are never removed by the generated-children rule. Null when the class is unknown.
  CPO_QX* CreatePlacedObject(CPO_QX* parent, long classId, const std::string& library);
  // Removes an object and its subtree as the host does (own classes through their library's delete).
  void DeleteObject(CPO_QX* object);
  // Removes every object below the root at once: the registries are emptied whole instead of object by object, so
  // clearing a large scene costs the same per object as clearing a small one.
  void DeleteAllObjects();
  CPO_QX* SearchLObyGuid(const std::string& guid, long flag = -1) const;
  CPO_QX* PointerGetScenePointer() const { return root_.get(); }
  bool IsAlive(const CPO_QX* object) const { return alive_.count(object) != 0; }
  // Gives an object a GUID of the caller's choice (scenario ids); false when another object holds it.
  bool AssignGuid(CPO_QX* object, const std::string& guid);
  // The scene the object stands in (the root or below it); null for an object in none.
  static CQxMc* SceneOf(const CPO_QX* object);
  // The objects below the node (a node of this scene) that carry the key, in scene order, from the scene's index.
  void ObjectsWithKeyBelow(const CPO_QX* node, long key, std::vector<CPO_QX*>& out);
  // The object's position in the scene-ordered list of the scene's objects that carry the key (the list a key
  // search from the root gives), -1 when it carries none; and the object at a position of that list, null past its
  // end. From the scene's index, without building the list.
  long KeyHolderRank(const CPO_QX* object, long key);
  CPO_QX* KeyHolderAt(long key, long rank);
  // The objects of the class whose global string -6012 (owner GUID of a generated line) is the owner GUID, in scene
  // order, from the scene's index.
  void ObjectsOwnedBy(const std::string& ownerGuid, long classId, std::vector<CPO_QX*>& out);

  // ---- Plan files (host/files/QxPlanFile) ------------------------------------------------------------------
  // Replaces the scene's objects, the root's values and tables and the camera with those of a plan file. False, and
  // the scene unchanged, when the file cannot be read or does not hold a plan. The flags and texts are the host's
  // options and are recorded only.
  bool LoadFile(const std::string& path, bool flag1, long mode, bool flag2, bool flag3, bool flag4,
                const CQxVectorString& texts);
  // Writes the scene (the listed objects, or every object without a list) to a plan file, replacing it; false
  // when it cannot be written completely (no partial file is left).
  bool SaveFile(const std::string& path, bool flag, CSearchLOList* objects);

  // ---- Selection, view and camera ------------------------------------------------------------------------
  // The objects the user marked; objects leaving the scene leave the list.
  CSearchLOList* GetMarkedPOListPointer() { return &marked_; }
  // The object the user last pointed at; null when none (or when it left the scene).
  void PointerSetLastTippedLOPointer(CPO_QX* object) { lastTipped_ = object; }
  CPO_QX* PointerGetLastTippedLOPointer() const { return lastTipped_; }
  // Sets the camera from its text (QxParseCamera). False, and the camera unchanged, when the text is not a camera.
  // Recorded.
  bool CameraFromString(const std::string& text, long mode);
  // The camera as text, in the form CameraFromString reads.
  std::string CameraToString() const;
  void CameraSetAnimation(bool on) { cameraAnimation_ = on; }
  bool CameraGetAnimation() const { return cameraAnimation_; }
  // Redraws the view after a change of the scene (code 4 after a placement); recorded as "RefreshView".
  void RefreshView(long code);

  // ---- Libraries ------------------------------------------------------------------------------------------
  void RegisterLibrary(const std::string& name, QxCreateInstanceFn create, QxDeleteInstanceFn destroy);
  bool HasLibrary(const std::string& name) const { return libraries_.count(name) != 0; }

  // ---- Evaluation -----------------------------------------------------------------------------------------
  // One pass: clears red boxes, additional texts and graphics everywhere, then runs each top-level object.
  void EvaluatePass();
  // Passes until no recalculation is requested (at most the given number of extra passes).
  void Evaluate(int passes = 1);
  // The host calling an object's Run: counts the run, owns the children requested during it, removes the
  // generated children it did not request again unless an error was reported during it, and contains exceptions.
  void HostRun(CPO_QX* object);
  // Asks for one more pass after the current pass or step; the code says why (a menu action passes 4). Recorded
  // (call "CQxMc::RequestRecalculation" with the code).
  void RequestRecalculation(long code = 0);
  bool TakeRecalculationRequest();
  // Counts errors reported through the diagnostics, so an evaluation knows whether one happened during it.
  void NoteErrorReported() { ++errorsReported_; }
  // Whether the object is a line object the host made from registered generated lines (QxGeneratedLineGuid).
  bool IsGeneratedLineObject(const CPO_QX* object) const;

  // ---- Distance list ------------------------------------------------------------------------------------------
  // The objects the rectangle and ray queries found, each with its distance (a contact's gap to the face, a hit's
  // distance along the ray), in the order found. Callers empty it before the queries whose finds they want; the
  // host empties it at the start of each pass, and an object leaving the scene leaves the list.
  CSearchLODistanceList& GetSearchLODistanceList() { return distanceList_; }

  // ---- Pick and drop (the state the host set for the drop or grip being handled) ------------------------
  CPO_QX* PickCurrentHitPO() const;
  QxPoint PickGetPickPointLocal() const;
  bool IsLOinDropInBuffer(const CPO_QX* object) const;
  long GetLastGripCode() const;
  bool IsMouseButtonBit(long mask) const;
  // The current mouse point in world coordinates.
  QxPoint GetCurrentMousePoint() const;

  // ---- Host services ------------------------------------------------------------------------------------
  void SetProductValues(const IQxProductValues* values) { productValues_ = values; }
  const IQxProductValues* ProductValues() const { return productValues_; }
  QxClock& Clock() { return clock_; }
  // Brings the scene up to date before a drawing is printed from it; recorded (call "UpdateSceneForOutput").
  void UpdateSceneForOutput();
  // The manufacturers' data folder (the environment folder "manu", see CQxEnviromentInfo).
  std::string PathGetManuPath() const;

  // ---- Line styles ----------------------------------------------------------------------------------------
  // The id of a library's named line style ("CONTINUOUS01" in "_global"): each (name, library) pair gets the next
  // id from 1 on its first request and keeps it for the life of the scene controller.
  long LineStyleGetLineStyleByName(const std::string& name, const std::string& library);
  // The name of a line style id; "" for an id no request handed out.
  std::string LineStyleName(long id) const;

 private:
  struct Library {
    QxCreateInstanceFn create = nullptr;
    QxDeleteInstanceFn destroy = nullptr;
  };
  CPO_QX* MakeObject(long classId, const std::string& library);
  static CPO_QX* MakePlainObject(long classId);
  // Whether an object of the class can be made: one is made and removed again (host/files/QxPlanFile).
  bool TryMake(long classId, const std::string& library);
  void Attach(CPO_QX* parent, CPO_QX* child);
  void RemoveMarkedChildren(CPO_QX* parent);
  void NoteRequested(const CPO_QX* child);
  void ReportEscapedException(const CPO_QX* object, const std::string& method);
  void SweepUnrequested(unsigned long owner, const std::unordered_set<unsigned long>& requested);
  // After a pass: the generated lines registered with a class id become line objects below the root; line objects
  // the host made whose lines are no longer registered are removed (host/core/CQxMc_GeneratedLines.cpp).
  void BuildGeneratedLineObjects();
  void Register(CPO_QX* object);
  void Unregister(CPO_QX* object);
  friend class CPO_QX;

  std::unique_ptr<CPO_QX> root_;
  std::unique_ptr<QxSceneIndex> index_;  // behind a pointer: its trees stay out of this header
  std::map<std::string, Library> libraries_;
  // The objects of the scene by GUID (the key views the object's own GUID) and by address. Their entries, and those
  // of the generated children below, come from one pool, packed together, so that emptying them with the scene reads
  // little memory.
  std::pmr::unsynchronized_pool_resource registryPool_;
  std::pmr::unordered_map<std::string_view, CPO_QX*> byGuid_{&registryPool_};
  std::pmr::unordered_set<const CPO_QX*> alive_{&registryPool_};
  unsigned long nextSerial_ = 1;
  unsigned long nextGuid_ = 1;

  // The evaluations in progress, innermost last, with the children each requested so far.
  struct Evaluation {
    unsigned long serial = 0;
    std::unordered_set<unsigned long> requested;
  };
  std::vector<Evaluation> evaluations_;
  // Generated children by the serial of the evaluation that made them; the serial guards against reused addresses.
  struct OwnedChild {
    CPO_QX* object;
    unsigned long serial;
  };
  std::pmr::unordered_map<unsigned long, std::pmr::vector<OwnedChild>> owned_{&registryPool_};
  long errorsReported_ = 0;
  bool recalcRequested_ = false;
  CSearchLODistanceList distanceList_;
  // GUIDs of the line objects the host made from generated lines.
  std::unordered_set<std::string> generatedLines_;

  const IQxProductValues* productValues_ = nullptr;
  QxClock clock_;
  // Named line styles as (name, library), the id being the position plus 1.
  std::vector<std::pair<std::string, std::string>> lineStyles_;
  CSearchLOList marked_;
  CPO_QX* lastTipped_ = nullptr;
  // Set while DeleteAllObjects frees the scene: the objects then leave no registry one by one.
  bool releasingScene_ = false;
  QxCamera camera_;
  bool cameraAnimation_ = true;

  // ---- Touch, ray and roof queries (host/geometry) ---------------------------------------------------------
  // Behaviour documented at QxGeometryState and QxRoof (include/qx/geometry); state made on first use.
 public:
  // The touch filter: class ids up to the first 0 (10: every master planning object); replaces the filter.
  template <typename... Ids>
  void TouchInfoSetFilter(long first, Ids... rest) {
    TouchInfoSetFilter({first, static_cast<long>(rest)...});
  }
  void TouchInfoSetFilter(std::initializer_list<long> ids);
  void TouchInfoFilterReset();
  // Number of filtered objects touching the rectangle three local points of the object name.
  long TouchInfoGetRectangleInfo(CPO_QX* object, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3, long mode,
                                 void* reserved, const std::string& text);
  // The i-th contact of the last rectangle query (null past the end): a, b its extent along the first edge, c, d
  // across it; the polyline receives the shared area.
  CPO_QX* TouchInfoGetRectangleContactdata(long index, CPolyline* polyline, long kind, double& a, double& b, double& c,
                                           double& d);
  // Replaces the table's rows with the last rectangle query's contacts (QxWriteContactRows).
  void TouchInfoGetRectangleContactdataToTable(CQxStringTable* table);
  // The first filtered object the ray meets within the distance (in: search distance, out: hit distance).
  CPO_QX* TouchInfoGetIntersectionLineWithPoly(CPO_QX* object, const QxPoint& start, const QxPoint& direction,
                                               QxPoint& hit, double& distance, long mode, const std::string& text);
  // The wall distance: the gap to the nearest face of the room's walls facing the rectangle within the search
  // distance, whatever the touch filter; furniture never counts. QX_NO_NEAREST_QUAD when there is none.
  double TouchInfoGetNearestQuadDist(CPO_QX* object, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3,
                                     double searchDistance, long mode, double& out1, double& out2, double& out3,
                                     double& out4, long& outLong, bool flag, void* reserved, const std::string& text);
  long RoofGetRoofType(long index);
  long RoofGetRoofLowPointType(long index);
  double RoofGetRoof_l1();
  bool RoofIntersectionLineRoof(const QxPoint& from, const QxPoint& to, QxPoint& hit, bool flag1, double& distance,
                                long index, double offset, bool flag2);
  long RoofIntersectionLineRoofFromLO(CPO_QX* object, const QxPoint& from, const QxPoint& to, QxPoint& hit, long index,
                                      double offset);
  bool RoofWithRoofIntersection(const QxPoint& p1, const QxPoint& p2, const QxPoint& p3, const double matrix[4][4],
                                double offset, long mode1, long mode2, long mode3, bool flag);

 private:
  friend QxGeometryState& QxGeometryOf(CQxMc& mc);
  std::unique_ptr<QxGeometryState, QxGeometryStateDeleter> geometry_;
};

// The GUID of the line object the host makes from a chain of generated lines of a class and polygon GUID whose first
// line the object with the GUID firstOwner registered: "genline/<class id>/<polygon>/<first owner>". A second chain
// with the same name gets "/2" appended, a third "/3".
std::string QxGeneratedLineGuid(long classId, const std::string& polygon, const std::string& firstOwner);

// The process-wide scene controller as the host hands it to plug-ins.
CQxMc* GetQxMc();
void _SetQxMc(CQxMc* mc);
