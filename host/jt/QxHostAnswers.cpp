/*
 * Holds preset answers to host procedures: values for all objects, values for one object keyed by
 * its GUID and the call name, and hooks to run. Lookups prefer an object's own values over the
 * general ones, and each typed getter falls back to its default when no values are set.
 */
#include "qx/jt/QxHostAnswers.h"

#include "qx/core/CQxMc.h"

QxHostAnswers& QxHostAnswers::Get() {
  static QxHostAnswers answers;
  return answers;
}

// Returns the answer form of a listed procedure, or nullptr for any other name; the map is built
// once on first call.
const QxAnswerForm* QxHostAnswers::AnswerFormOf(const std::string& call) {
  using enum QxAnswerKind;
  // Every recorded host procedure that answers, with the form of its answer.
  static const std::map<std::string, QxAnswerForm> kForms = {
      {"CalcMouseGear", {kNumbers, 2}},
      {"EvaluateData4Print_RasterZ", {kWhole}},
      {"FrontAnschlagWechselEinzelFront", {kFlag}},
      {"GA_Artikelfindung", {kFlag}},
      {"GA_SetAlignByDrop", {kFlag}},
      {"GA_SetAlignByDrop_Blende", {kFlag}},
      {"GA_SetDist4VerschiebungUmSeitendicke", {kFlag}},
      {"GA_SetGrundAnbauMitNachbarFindung", {kFlag}},
      {"GetAlignPoint", {kNumbers, 3}},
      {"GetFittingMasterInsertPointer", {kObject}},
      {"GetFittingMasterInsertmode", {kWhole}},
      {"GetFittingPointer", {kObject}},
      {"GetMaterialNrFromColour", {kWhole}},
      {"GetRoofValuesBasedOnRoofType", {kNumbers, 4}},
      {"GetSonderanfertigungIstZustand", {kWhole}},
      {"IsAnimationActive", {kFlag}},
      {"MakeSonderanfertigungAufpreise", {kFlag}},
      {"PlantypeTableValuesGet", {kFlag}},
      {"PlazierungDurchGrundAnbau", {kFlag}},
      {"RoofWithRoofIntersection_SeitlichHinten", {kFlag}},
      {"SetAlignByDropAtWall", {kFlag}},
      {"SetAlignByDropAtWallStandardPO", {kFlag}},
      {"SetAlignByDropHaengeelement", {kFlag}},
      {"SetAlignByDropRegalplanung_basedOnWorldCoordinates", {kFlag}},
      {"SetAlignByDropTetris", {kFlag}},
      {"SetAlignByDropWange2", {kFlag}},
      {"SetAlignByDropWithPositionFromAlignTable", {kFlag}},
      {"SetAlignByDrop_Masterpo", {kFlag}},
  };
  auto it = kForms.find(call);
  return it == kForms.end() ? nullptr : &it->second;
}

void QxHostAnswers::SetValues(const std::string& call, std::vector<QxValue> values) {
  general_[call] = std::move(values);
}

void QxHostAnswers::SetValuesFor(const CPO_QX* object, const std::string& call, std::vector<QxValue> values) {
  // A null object has no GUID, so its values are not stored at all.
  if (object == nullptr) return;
  perObject_[{object->GetGUID(), call}] = std::move(values);
}

void QxHostAnswers::SetHook(const std::string& call, Hook hook) {
  hooks_[call] = std::move(hook);
}

void QxHostAnswers::Reset() {
  general_.clear();
  perObject_.clear();
  hooks_.clear();
}

// Per-object values win; a null object, or one with no entry for the call, falls through to the
// general values.
const std::vector<QxValue>* QxHostAnswers::Find(const std::string& call, const CPO_QX* object) const {
  if (object != nullptr) {
    auto own = perObject_.find({object->GetGUID(), call});
    if (own != perObject_.end()) return &own->second;
  }
  auto all = general_.find(call);
  return all == general_.end() ? nullptr : &all->second;
}

bool QxHostAnswers::Declined(const std::string& call, const CPO_QX* object) const {
  // Declined only when values are set and the first reads as zero; with no values or an empty list
  // Bool returns its default true, so the call is not declined.
  return Find(call, object) != nullptr && !Bool(call, object, true);
}

bool QxHostAnswers::Bool(const std::string& call, const CPO_QX* object, bool def) const {
  // Reads the first value as a whole number, so any nonzero value is true.
  return Long(call, object, def ? 1 : 0) != 0;
}

long QxHostAnswers::Long(const std::string& call, const CPO_QX* object, long def) const {
  const std::vector<QxValue>* values = Find(call, object);
  return values == nullptr || values->empty() ? def : QxValueToLong(values->front());
}

double QxHostAnswers::Double(const std::string& call, const CPO_QX* object, double def, std::size_t index) const {
  const std::vector<QxValue>* values = Find(call, object);
  // Reads the value at the given position, e.g. index 2 of three numbers; an index past the end
  // gives the default.
  return values == nullptr || index >= values->size() ? def : QxValueToDouble((*values)[index]);
}

std::string QxHostAnswers::String(const std::string& call, const CPO_QX* object, const std::string& def) const {
  const std::vector<QxValue>* values = Find(call, object);
  return values == nullptr || values->empty() ? def : QxValueToString(values->front());
}

CPO_QX* QxHostAnswers::Object(const std::string& call, const CPO_QX* object) const {
  // The answer is held as a GUID string; an empty one or no object model gives nullptr, otherwise
  // the scene lookup decides.
  const std::string guid = String(call, object, "");
  CQxMc* mc = GetQxMc();
  return guid.empty() || mc == nullptr ? nullptr : mc->SearchLObyGuid(guid);
}

void QxHostAnswers::RunHook(const std::string& call, CPO_QX* object) const {
  auto it = hooks_.find(call);
  // A hook registered as an empty function is skipped.
  if (it != hooks_.end() && it->second) it->second(object);
}
