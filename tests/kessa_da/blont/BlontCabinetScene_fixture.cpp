#include "BlontCabinetScene.h"

#include <string>
#include <vector>

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"

namespace {

constexpr BlontFinish kAllFinishes[] = {kCorpus, kFront,    kFrontType,      kHandle,
                                        kSetOff, kSurround, kHingedSurround, kOverrideSource};

std::string FinishRows() {
  return KessaActiveFinishRows({
      {"SCHRANK_KORPUS", kCorpus},
      {"SCHRANK_FRONT", kFront},
      {"SCHRANK_FRONT_TYP", kFrontType},
      {"SCHRANK_GRIFF", kHandle},
      {"SCHRANK_ABSETZUNG", kSetOff},
      {"PASSEPARTOUT_TYP", kSurround},
  });
}

std::string FinishKeys() {
  std::string rows;
  for (const BlontFinish finish : kAllFinishes) {
    rows += std::to_string(finish) + "~" + std::to_string(BlontFinishKey(finish)) + "\n";
  }
  return rows;
}

std::map<std::string, KessaTables> BlontData(const BlontRows& rows) {
  std::map<std::string, KessaTables> data = {{"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}}};
  for (const auto& [folder, added] : rows) {
    if (folder == "_global") {
      for (const auto& [name, text] : added) data[folder][name] += text;
      continue;
    }
    KessaTables& tables = data[folder];
    tables[folder + "-ausfuehrungen"] = FinishKeys();
    // The program's own rows come first: the first matching row wins.
    for (const auto& [suffix, text] : added) tables[folder + suffix] += text;
    tables[folder + "-ctp"] += FinishRows();
  }
  return data;
}

}  // namespace

BlontCabinetScene::BlontCabinetScene(const BlontRows& rows) : data(BlontData(rows)) {
  RegisterKessaLibrary(scene.mc());
  EXPECT_EQ(data.errors(), std::vector<std::string>{});
}

CPO_QX* BlontCabinetScene::Cabinet(const std::string& id, const std::string& program, QxPoint dim, QxPoint pos) {
  CPO_QX* cabinet = scene.PlaceNamed(id, TYPEID_BLONT_SCHRANK, "kessa", nullptr, dim, pos);
  cabinet->AddString(ATTR_PROGRAM_CODE, program, true);
  cabinet->AddString(ATTR_ARTICLE_NO, "S2", true);
  const std::pair<BlontFinish, const char*> finishes[] = {
      {kCorpus, "weiss"}, {kFront, "eiche"}, {kFrontType, "glatt"}, {kHandle, "chrom"}, {kSetOff, "a1"}};
  for (const auto& [finish, value] : finishes) cabinet->AddString(BlontFinishKey(finish), value, true);
  return cabinet;
}

void BlontCabinetScene::Evaluate(CPO_QX* object) {
  scene.recorder().Reset();
  scene.mc().HostRun(object);
}

std::string BlontCabinetScene::Graphic(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* part = KessaChild(object, pair);
  return part != nullptr ? part->GetStringLocal(ATTR_GRAPHIC_NAME, "") : "<none>";
}
