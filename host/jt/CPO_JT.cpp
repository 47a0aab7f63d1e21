/*
 * Gives the JT planning object classes their host-side behaviour. Most evaluations only record the
 * call under the object's GUID and raise any fault a test injected. The base-and-attachment master
 * hands drop alignment to CJtAlignAndDrop. It resolves neighbours from the GUID in the first row
 * of its left and right neighbour tables, and creates side boards as child objects against its
 * left or right face. The side methods set the sideLeft_ and sideRight_ flags that CollectMembers
 * reports.
 */
#include "qx/jt/CPO_JT.h"

#include <string>
#include <vector>

#include "qx/core/CQxMc.h"
#include "qx/diag/QxFaults.h"
#include "qx/diag/QxRecorder.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

constexpr long kAttrAlignGroup = 10901;
constexpr long kClassGeometryPart = 30000;
constexpr long kAttrGraphicName = 1000;

// The host's default evaluations only record themselves; tests can make them raise.
void DefaultEvaluation(const char* name, const CPO_QX* object) {
  // Recording comes first, so a call that then raises an injected fault still shows in the
  // recording.
  QxRecorder::Get().Call(name, {object->GetGUID()});
  QxFaults::Get().RaiseIfInjected(name);
}

}  // namespace

void CPO_JT::Run() {
  DefaultEvaluation("CPO_JT::Run", this);
}

long CPO_JT::GetFittingMasterInsertmode() {
  qxcall::Record("GetFittingMasterInsertmode", this);
  // Returns the answer a test configured for this call and object, or 0 when none is set.
  return QxHostAnswers::Get().Long("GetFittingMasterInsertmode", this, 0);
}

long CPO_JT::EvaluateData4Print(CQxExportViewData* /*view*/, double /*matrix*/[4][4]) {
  DefaultEvaluation("CPO_JT::EvaluateData4Print", this);
  return 0;
}

void CPO_MASTERPO::Run() {
  DefaultEvaluation("CPO_MASTERPO::Run", this);
}

bool CPO_MASTERPO::SetAlignByDrop(long /*mode*/, double /*matrix*/[4][4]) {
  DefaultEvaluation("CPO_MASTERPO::SetAlignByDrop", this);
  return false;
}

long CPO_MASTERPO::EvaluateData4Print(CQxExportViewData* /*view*/, double /*matrix*/[4][4]) {
  DefaultEvaluation("CPO_MASTERPO::EvaluateData4Print", this);
  return 0;
}

// Appends to out without clearing it, and adds each of the two optional values only when it is
// set.
void CPO_MASTERPO::CollectMembers(std::vector<std::pair<std::string, double>>& out) const {
  if (memberDouble1_) out.emplace_back("memberDouble1", *memberDouble1_);
  if (memberDouble2_) out.emplace_back("memberDouble2", *memberDouble2_);
}

void CPO_GA_MASTERPO::Run() {
  DefaultEvaluation("CPO_GA_MASTERPO::Run", this);
}

// Passes the outer and middle side thickness and the local align-group string, which is empty when
// the attribute is missing.
bool CPO_GA_MASTERPO::SetAlignByDrop(long mode, double matrix[4][4]) {
  DefaultEvaluation("CPO_GA_MASTERPO::SetAlignByDrop", this);
  return CJtAlignAndDrop::GA_SetAlignByDrop(this, mode, matrix, outerSide_, middleSide_,
                                            GetStringLocal(kAttrAlignGroup, ""));
}

void CPO_GA_MASTERPO::CollectMembers(std::vector<std::pair<std::string, double>>& out) const {
  CPO_MASTERPO::CollectMembers(out);
  out.emplace_back("aussenseitenStaerke", outerSide_);
  out.emplace_back("mittelseitenStaerke", middleSide_);
  out.emplace_back("gaVerhaltensbit", static_cast<double>(behaviourBits_));
  out.emplace_back("dachAbstandSeitlich", roofSideDistance_);
  out.emplace_back("dachschraegenVerwalten", manageRoofSlopes_ ? 1.0 : 0.0);
  out.emplace_back("preventRedBoxCreation", preventRedBoxes_ ? 1.0 : 0.0);
  out.emplace_back("seiteLinks", sideLeft_ ? 1.0 : 0.0);
  out.emplace_back("seiteRechts", sideRight_ ? 1.0 : 0.0);
}

namespace {

// The base-and-attachment neighbour on one side: the first one named in the object's neighbour table.
CPO_GA_MASTERPO* NeighbourFromTable(const CPO_QX* object, const char* table) {
  const CQxStringTable* t = object->GetTableContainer().GetTablePointer(table);
  CQxMc* mc = GetQxMc();
  if (t == nullptr || mc == nullptr || t->GetRowCount() == 0) return nullptr;
  // Cell (0, 0) holds the neighbour's GUID, and the dynamic_cast yields nullptr for an object that
  // is not a GA master.
  return dynamic_cast<CPO_GA_MASTERPO*>(mc->SearchLObyGuid(t->GetString(0, 0, "")));
}

}  // namespace

CPO_GA_MASTERPO* CPO_GA_MASTERPO::GetNachbarLinks() const {
  return NeighbourFromTable(this, "Nachbarn_Links");
}

CPO_GA_MASTERPO* CPO_GA_MASTERPO::GetNachbarRechts() const {
  return NeighbourFromTable(this, "Nachbarn_Rechts");
}

bool CPO_GA_MASTERPO::NachbarRechts() const {
  return GetNachbarRechts() != nullptr;
}

namespace {

// A named side board of the master's outer side thickness, its left face at x, over the master's depth and height.
CPO_QX* MakeSide(CPO_GA_MASTERPO* master, long mainKey, long subKey, const std::string& name, double x) {
  CQxMc* mc = GetQxMc();
  CPO_QX* side =
      mc == nullptr ? nullptr : mc->CreateOrGetChildLO(mainKey, subKey, master, kClassGeometryPart, "_global", nullptr);
  if (side == nullptr) return nullptr;
  side->AddString(kAttrGraphicName, name, true);
  side->SetDim(master->GetAussenseitenStaerke(), master->GetDimY(), master->GetDimZ());
  side->SetPos(x, 0.0, 0.0);
  side->SetRot(0.0, 0.0, 0.0);
  return side;
}

std::vector<std::string> SideCallArgs(const CPO_QX* master, long mainKey, long subKey, const std::string& name,
                                      bool flag) {
  return {master->GetGUID(), std::to_string(mainKey), std::to_string(subKey), name, flag ? "1" : "0"};
}

}  // namespace

CPO_QX* CPO_GA_MASTERPO::ErstelleSeiteLinks(long mainKey, long subKey, const std::string& name, bool flag) {
  // The flag is set before creation, so it stays true even when no side object comes back.
  sideLeft_ = true;
  QxRecorder::Get().Call("ErstelleSeiteLinks", SideCallArgs(this, mainKey, subKey, name, flag));
  // The left board sits at minus the thickness so that its right face meets the master's left
  // face; with thickness 19 it spans x -19 to 0.
  return MakeSide(this, mainKey, subKey, name, -GetAussenseitenStaerke());
}

CPO_QX* CPO_GA_MASTERPO::ErstelleSeiteRechts(long mainKey, long subKey, const std::string& name, bool flag) {
  sideRight_ = true;
  QxRecorder::Get().Call("ErstelleSeiteRechts", SideCallArgs(this, mainKey, subKey, name, flag));
  // The right board starts at the master's width; with width 600 and thickness 19 it spans x 600
  // to 619.
  return MakeSide(this, mainKey, subKey, name, GetDimX());
}

void CPO_GA_MASTERPO::ErstelleSeiteLinks(bool on) {
  sideLeft_ = on;
  QxRecorder::Get().Call("ErstelleSeiteLinks", {GetGUID(), on ? "1" : "0"});
}

void CPO_GA_MASTERPO::ErstelleSeiteRechts(bool on) {
  sideRight_ = on;
  QxRecorder::Get().Call("ErstelleSeiteRechts", {GetGUID(), on ? "1" : "0"});
}
