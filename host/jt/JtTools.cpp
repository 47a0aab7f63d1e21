/*
 * Implements the manufacturer-logic services the host answers itself. These cover walking the
 * parent chain, reading the manufacturer, parsing numbers, finding base-and-attachment articles,
 * swapping a single front's hinge side, and deriving mouse steps and finish face keys. Most
 * entries record their call and return a configured test answer with a default. A few compute that
 * default from the scene first, so their scene changes happen even when an answer then overrides
 * the result.
 */
#include "qx/jt/JtTools.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/diag/QxRecorder.h"
#include "qx/jt/CPO_JT.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/jt/QxHostAnswers.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Attribute ids for the manufacturer, for the article number written by article finding, and for
// the hinge side of units and fronts.
constexpr long kAttrManufacturer = 10499;
constexpr long kAttrArticleNo = 10501;
constexpr long kAttrHingeSide = 10503;
// The product data's article search of base-and-attachment elements (data/README.md).
constexpr char kQueryGaArticle[] = "-q-ga-artikel";

// The other hinge side: left and right swap, with or without the leading "F"; other sides have none ("").
std::string OtherHingeSide(const std::string& side) {
  if (side == "L") return "R";
  if (side == "R") return "L";
  if (side == "FL") return "FR";
  if (side == "FR") return "FL";
  return "";
}

// Hinges the single front of a one-door unit, its only child with a hinge side of its own, on the other side than
// the unit's; false when the unit's side has no other side or the unit has no single front.
bool SwapSingleFront(CPO_QX* unit) {
  // Unit sides other than L, R, FL and FR stop here before any child is looked at.
  const std::string other = OtherHingeSide(unit->GetStringGlobal(kAttrHingeSide, ""));
  if (other.empty()) return false;
  CPO_QX* front = nullptr;
  for (CPO_QX* child : unit->Children()) {
    if (!child->ExistsStringLocal(kAttrHingeSide)) continue;
    // A second child with its own hinge side means more than one front, so nothing is changed.
    if (front != nullptr) return false;
    front = child;
  }
  if (front == nullptr) return false;
  // For example, a unit hinged FL gets its single front set to FR.
  front->AddString(kAttrHingeSide, other, true);
  return true;
}

// A planning object of the manufacturer logic, as opposed to the host's groups and generic children.
bool IsOwnPlanningObject(CPO_QX* object) {
  return object->IsMasterPO() || dynamic_cast<CPO_JT*>(object) != nullptr;
}

// Returns the scene root, or nullptr without a model container; the upward walks stop before it.
CPO_QX* SceneRoot() {
  CQxMc* mc = GetQxMc();
  return mc == nullptr ? nullptr : mc->PointerGetScenePointer();
}

}  // namespace

JtTools* GetJtTools() {
  static JtTools tools;
  return &tools;
}

CPO_QX* JtTools::SearchHighestPo(CPO_QX* object, long mode, long /*flag1*/, long /*flag2*/, bool /*flag3*/) {
  const CPO_QX* root = SceneRoot();
  CPO_QX* found = nullptr;
  for (CPO_QX* o = object; o != nullptr && o != root; o = o->GetParentLO()) {
    // found is overwritten on every match, so the topmost match below the root wins. Mode 0
    // accepts every object, so for a front in a unit in a group under the root it returns the
    // group.
    if (mode == 0 || IsOwnPlanningObject(o)) found = o;
  }
  return found;
}

CPO_QX* JtTools::GetFirstLoUpByKeyRekursiv(CPO_QX* object, long key, long levels) {
  const CPO_QX* root = SceneRoot();
  long level = 0;
  // The walk starts at the parent, never at the object itself.
  for (CPO_QX* o = object == nullptr ? nullptr : object->GetParentLO(); o != nullptr && o != root;
       o = o->GetParentLO()) {
    // A negative levels means no limit; with levels 2 only the parent and grandparent are checked.
    if (levels >= 0 && ++level > levels) break;
    if (o->IfIsKey(key)) return o;
  }
  return nullptr;
}

std::string JtTools::GetManufacturerFromLo(CPO_QX* object, long /*flag*/) {
  // This walk does not stop at the scene root. The first non-empty manufacturer name upward wins,
  // and the object's own global attribute is only the fallback.
  for (const CPO_QX* o = object; o != nullptr; o = o->GetParentLO()) {
    if (!o->GetManufacturerName().empty()) return o->GetManufacturerName();
  }
  return object == nullptr ? "" : object->GetStringGlobal(kAttrManufacturer, "");
}

long JtTools::SearchIfIsGenlineOwnerQZ(CPO_QX* object, CQxVectorString& list, long classId) {
  // The list is cleared first so that an early return leaves it empty, and the result is its
  // count.
  list.Reset();
  CQxMc* mc = GetQxMc();
  if (object == nullptr || mc == nullptr || object->GetGUID().empty()) return 0;
  std::vector<CPO_QX*> owned;
  mc->ObjectsOwnedBy(object->GetGUID(), classId, owned);
  for (const CPO_QX* section : owned) list.Add(section->GetGUID());
  return static_cast<long>(list.size());
}

void JtTools::ErpPellikPutAdditonalArticleText(CPO_QX* object, const std::string& text, const void* /*reserved*/) {
  if (object != nullptr) object->AddAdditionalArticleText(text);
}

double JtTools::GetDoubleFromString(const std::string& text, double def, long /*flag*/, const void* /*reserved*/) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  while (first != last && std::isspace(static_cast<unsigned char>(*first)) != 0) ++first;
  // from_chars rejects a leading plus sign, so one is skipped after the whitespace.
  if (first != last && *first == '+') ++first;
  double value = 0.0;
  const auto result = std::from_chars(first, last, value);
  // Parsing stops at the first character that cannot continue the number, so "12 mm" gives 12. No
  // number or an out-of-range value gives def.
  return result.ec == std::errc() ? value : def;
}

bool JtTools::GA_SetGrundAnbauMitNachbarFindung(CPO_QX* object, const std::string& alignGroup, double middleSide,
                                                double minHeight, long typeId, double distance, bool flag) {
  qxcall::Record("GA_SetGrundAnbauMitNachbarFindung", object, alignGroup, middleSide, minHeight, typeId, distance,
                 flag);
  // Only records the call and returns the configured answer, which is false by default.
  return QxHostAnswers::Get().Bool("GA_SetGrundAnbauMitNachbarFindung", object, false);
}

bool JtTools::GA_Artikelfindung(CPO_QX* object, long mode, const std::string& role, const std::string& hinge,
                                long alignMode, const std::string& search1, const std::string& search2,
                                const std::string& search3, const std::string& search4, const std::string& search5,
                                const std::string& search6, const std::string& search7, double value1, double value2,
                                double value3, long long1, long long2, bool flag, long long3, long long4, long long5,
                                long long6) {
  qxcall::Record("GA_Artikelfindung", object, mode, role, hinge, alignMode, search1, search2, search3, search4, search5,
                 search6, search7, value1, value2, value3, long1, long2, flag, long3, long4, long5, long6);
  const QxHostAnswers& answers = QxHostAnswers::Get();
  // A declined call or a null object returns false before the product data is queried.
  if (object == nullptr || answers.Declined("GA_Artikelfindung", object)) return false;
  // The query keys are the type id, role, hinge, the first two search texts and the three
  // dimensions as strings; the other arguments are only recorded.
  const std::string article = GetQxInfoCenter()->QueryTableGetInfoValue(
      object, kQueryGaArticle, false, true, 0, Qx2String(object->GetTypeId()), role, hinge, search1, search2,
      Qx2String(object->GetDimX()), Qx2String(object->GetDimY()), Qx2String(object->GetDimZ()));
  // The article is written even when a configured answer later reports false.
  if (!article.empty()) object->AddString(kAttrArticleNo, article, true);
  return answers.Bool("GA_Artikelfindung", object, !article.empty());
}

bool JtTools::GA_SetDist4VerschiebungUmSeitendicke(CPO_QX* object) {
  qxcall::Record("GA_SetDist4VerschiebungUmSeitendicke", object);
  return QxHostAnswers::Get().Bool("GA_SetDist4VerschiebungUmSeitendicke", object, false);
}

bool JtTools::FrontAnschlagWechselEinzelFront(CPO_QX* object, long mode) {
  qxcall::Record("FrontAnschlagWechselEinzelFront", object, mode);
  const QxHostAnswers& answers = QxHostAnswers::Get();
  if (object == nullptr || answers.Declined("FrontAnschlagWechselEinzelFront", object)) return false;
  // The swap is an argument, so it is performed before any configured answer replaces its result.
  return answers.Bool("FrontAnschlagWechselEinzelFront", object, SwapSingleFront(object));
}

void JtTools::SplitPOsInActionGroups(CPO_QX* object, long gripCode) {
  qxcall::Record("SplitPOsInActionGroups", object, gripCode);
}

void JtTools::RunActionGroups(CPO_QX* object, long gripCode, double delta, double value1, double value2) {
  qxcall::Record("RunActionGroups", object, gripCode, delta, value1, value2);
}

bool JtTools::MakeSonderanfertigungAufpreise(CPO_QX* object, const std::string& text1, const std::string& sizeClass,
                                             long number, const std::string& caller, long line, double dimX,
                                             double dimY, double dimZ, double maxX, double maxY, double maxZ,
                                             const std::string& text2, const std::string& text3, CPO_QX* other,
                                             long mode) {
  qxcall::Record("MakeSonderanfertigungAufpreise", object, text1, sizeClass, number, caller, line, dimX, dimY, dimZ,
                 maxX, maxY, maxZ, text2, text3, static_cast<const CPO_QX*>(other), mode);
  return QxHostAnswers::Get().Bool("MakeSonderanfertigungAufpreise", object, false);
}

long JtTools::GetSonderanfertigungIstZustand(CPO_QX* object, long mode, double value1, double value2, double value3,
                                             double value4, double value5, double value6, long flag) {
  qxcall::Record("GetSonderanfertigungIstZustand", object, mode, value1, value2, value3, value4, value5, value6, flag);
  return QxHostAnswers::Get().Long("GetSonderanfertigungIstZustand", object, 0);
}

void JtTools::SetRedboxIfSonderanfertigung(CPO_QX* object, long state, bool flag) {
  qxcall::Record("SetRedboxIfSonderanfertigung", object, state, flag);
}

void JtTools::VzDelete(CPO_QX* object, const std::string& caller, long line, bool flag1, bool flag2) {
  qxcall::Record("VzDelete", object, caller, line, flag1, flag2);
}

CPO_QX* JtTools::GetFittingPointer(CPO_QX* object) {
  qxcall::Record("GetFittingPointer", object);
  return QxHostAnswers::Get().Object("GetFittingPointer", object);
}

CPO_QX* JtTools::GetFittingMasterInsertPointer(CPO_QX* object) {
  qxcall::Record("GetFittingMasterInsertPointer", object);
  return QxHostAnswers::Get().Object("GetFittingMasterInsertPointer", object);
}

void JtTools::LinkFittingWithBG(CPO_QX* object, const std::string& first, const std::string& second, long mode) {
  qxcall::Record("LinkFittingWithBG", object, first, second, mode);
}

void JtTools::SetElementRelevantToPropTransfer(CPO_QX* object, long id1, long id2) {
  qxcall::Record("SetElementRelevantToPropTransfer", object, id1, id2);
}

bool JtTools::PlantypeTableValuesGet(const std::string& article, const std::string& text, CPO_QX* object,
                                     const std::string& caller, long line, long flag) {
  QxRecorder::Get().Call("PlantypeTableValuesGet", qxcall::Args(article, text, object, caller, line, flag));
  // The hook runs after recording and before the answer is read.
  QxHostAnswers::Get().RunHook("PlantypeTableValuesGet", object);
  return QxHostAnswers::Get().Bool("PlantypeTableValuesGet", object, false);
}

void JtTools::CalcMouseGear(CPO_QX* object, double& widthStep, double& heightStep) {
  qxcall::Record("CalcMouseGear", object);
  // Both steps are zeroed first so that they are defined when there is no object or model
  // container.
  widthStep = 0.0;
  heightStep = 0.0;
  const CQxMc* mc = GetQxMc();
  if (object != nullptr && mc != nullptr) {
    // The mouse point in the object's axes against its right edge and its top.
    const QxPoint mouse = object->WorldToLocal(mc->GetCurrentMousePoint());
    // For example, width 600 and a local mouse x of 650 give a width step of 50, and a point
    // inside the object gives a negative step.
    widthStep = mouse.x - object->GetDimX();
    heightStep = mouse.z - object->GetDimZ();
  }
  // Configured answers at index 0 and 1 replace the computed steps, which serve as defaults.
  widthStep = QxHostAnswers::Get().Double("CalcMouseGear", object, widthStep, 0);
  heightStep = QxHostAnswers::Get().Double("CalcMouseGear", object, heightStep, 1);
}

void JtTools::Regalplanung_SetStollenAnschlag(CPO_QX* object, long value1, long value2, long value3, double length,
                                              long attributeId) {
  qxcall::Record("Regalplanung_SetStollenAnschlag", object, value1, value2, value3, length, attributeId);
}

bool JtTools::IsAnimationActive() {
  QxRecorder::Get().Call("IsAnimationActive");
  QxHostAnswers::Get().RunHook("IsAnimationActive", nullptr);
  return QxHostAnswers::Get().Bool("IsAnimationActive", nullptr, false);
}

long JtTools::GetMaterialNrFromColour(const std::string& colour, CPO_QX* object, const std::string& manufacturer) {
  qxcall::Record("GetMaterialNrFromColour", object, colour, manufacturer);
  return QxHostAnswers::Get().Long("GetMaterialNrFromColour", object, 0);
}

long JtTools::FinishFaceKey(const std::string& finish, CPO_QX* object, const std::string& text) {
  qxcall::Record("FinishFaceKey", object, finish, text);
  // Each byte of the finish is folded into a 32-bit hash by xor then multiply, so the same finish
  // always gives the same key.
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : finish) {
    hash ^= c;
    hash *= 16777619u;
  }
  // The remainder lies in 0 to 999998, so the key is always 1 to 999999, and different finishes
  // can share a key.
  return static_cast<long>(hash % 999999u) + 1;
}
