/*
 * Supplies the rule tables and helpers for PAVISK scene tests. PaviskData seeds the programs PV
 * and PD with a -ctp table and an -ausfuehrungen table of finish keys. The -ctp table holds one
 * search type for both article and model numbers plus the active finish rows. It then appends each
 * test's rows after these defaults. The constructor builds that data before it registers the
 * library on the scene's mc. Element and Component place objects under "kessa", Evaluate runs one
 * object with a fresh recorder, and CallsNamed and Graphic read back what the run left.
 */
#include "PaviskScene.h"

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"

namespace {

std::string FinishRows() {
  // Shared by the -ctp tables of both programs: each pair ties a constant name to the finish whose
  // active row it becomes.
  return KessaActiveFinishRows({
      {"SCHRANK_KORPUS", kCarcass},
      {"SCHRANK_FRONT", kFront},
      {"SCHRANK_SCHWEBETUER_GRIFF", kSlidingHandle},
      {"SCHRANK_DREHTUER_GRIFF", kDoorHandle},
      {"SCHRANK_DREHTUER_TYP", kDoorType},
      {"SCHRANK_DREHTUER_FARBE", kDoorColour},
      {"SCHRANK_DREHTUER_KOMBIFRONT_GRIFF", kCombinationHandle},
      {"SCHRANK_DREHTUER_SPIEGELTUER_GRIFF", kMirrorHandle},
      {"SCHRANK_SCHWEBETUER_FARBE", kSlidingColour},
      {"SCHRANK_SCHWEBETUER_TYP", kSlidingType},
      {"SCHRANK_KRANZTYP", kCrownType},
      {"SCHRANK_DREHTUER_KOMBIFRONT", kCombinationFront},
  });
}

std::string FinishKeys() {
  std::string rows;
  for (const PaviskFinish finish :
       {kCarcass, kFront, kSlidingHandle, kDoorHandle, kDoorType, kDoorColour, kCombinationHandle, kMirrorHandle,
        kSlidingColour, kSlidingType, kCrownType, kCombinationFront}) {
    // One row per finish, in the same order as FinishRows, written as the finish's number, "~" and
    // its key.
    rows += std::to_string(finish) + "~" + std::to_string(PaviskFinishKey(finish)) + "\n";
  }
  return rows;
}

std::map<std::string, KessaTables> PaviskData(const PaviskRows& rows) {
  std::map<std::string, KessaTables> data = {
      {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
  };
  // PV searches with "MELTRAVON" and PD with "DUSPER", the same type for article and model
  // numbers.
  for (const auto& [program, searchType] : {std::pair<std::string, std::string>{"PV", "MELTRAVON"}, {"PD", "DUSPER"}}) {
    KessaTables& tables = data[program];
    tables[program + "-ctp"] = "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~" + searchType + "\n" +
                               "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~" + searchType + "\n" + FinishRows();
    tables[program + "-ausfuehrungen"] = FinishKeys();
  }
  // A program's rows go into its tables by suffix; the manufacturer-wide ones keep their bare table names.
  for (const auto& [folder, added] : rows) {
    const std::string prefix = folder == "_global" ? "" : folder;
    // The += keeps the defaults ahead of a test's rows: PV's "-ctp" text lands after the generated
    // rows of "PV-ctp", and a "_global" "texte" text lands in "texte".
    for (const auto& [suffix, text] : added) data[folder][prefix + suffix] += text;
  }
  return data;
}

}  // namespace

PaviskScene::PaviskScene(const PaviskRows& rows) : data(PaviskData(rows)) {
  RegisterKessaLibrary(scene.mc());
}

CPO_QX* PaviskScene::Element(const std::string& id, const std::string& doors, const std::string& widthClass,
                             QxPoint dim, QxPoint pos, const std::string& program, CPO_QX* parent) {
  CPO_QX* element = scene.PlaceNamed(id, TYPEID_PAVISK_GA_ANBAUSCHRANK, "kessa", parent, dim, pos);
  element->AddString(ATTR_PROGRAM_CODE, program, true);
  element->AddString(ATTR_TYPE_CODE_1, doors, true);
  element->AddString(ATTR_TYPE_CODE_2, widthClass, true);
  element->AddString(ATTR_TYPE_CODE_3, "T1", true);
  element->AddString(PaviskFinishKey(kCarcass), "weiss", true);
  return element;
}

CPO_QX* PaviskScene::Component(long type, CPO_QX* parent, const std::string& id, const std::string& side, QxPoint dim,
                               QxPoint pos) {
  // An all-zero size means the parent's size, so a component fills its element unless the caller
  // gives a size.
  if (dim == QxPoint{}) dim = parent->GetDim();
  CPO_QX* component = scene.PlaceNamed(id, type, "kessa", parent, dim, pos);
  if (!side.empty()) component->AddString(ATTR_STRING_14099, side, true);
  return component;
}

void PaviskScene::Evaluate(CPO_QX* object) {
  // Clearing first leaves only this run's calls and diagnostics for CallsNamed and the tests.
  scene.recorder().Reset();
  scene.mc().HostRun(object);
}

std::vector<std::string> PaviskScene::CallsNamed(const std::string& name) {
  std::vector<std::string> objects;
  // One entry per call: its first argument, or "" when it had none.
  for (const auto& call : scene.recorder().CallsNamed(name)) objects.push_back(call.args.empty() ? "" : call.args[0]);
  return objects;
}

std::string PaviskScene::Graphic(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* part = KessaChild(object, pair);
  return part != nullptr ? part->GetStringLocal(ATTR_GRAPHIC_NAME, "") : "<none>";
}
