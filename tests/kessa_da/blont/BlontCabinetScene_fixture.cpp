/*
 * Builds product data for any number of BLONT programs, plus placing and running helpers.
 * BlontData starts from a "_global" table and, for each program named in the rows, sets the finish
 * keys of every BlontFinish, appends the test's rows, and then the finish CTP rows. The
 * constructor loads this data, registers the library and expects no table errors. Cabinet and
 * Wardrobe share PlaceBlont, Evaluate runs a single object after clearing the recorder, and
 * Graphic reads a child's graphic name.
 */
#include "BlontCabinetScene.h"

#include <string>
#include <vector>

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"

namespace {

// FinishKeys maps every value listed here, so a finish left off this list gets no key row.
constexpr BlontFinish kAllFinishes[] = {
    kCorpus,     kFront,          kFrontType,      kHandle,      kSetOff,      kFront1,         kFront2,
    kDecorFront, kGlassFront,     kHighGlossFront, kFrontInlay,  kDecorStrip,  kSurroundColour, kSlidingHandle,
    kSurround,   kHingedSurround, kOverrideSource, kFennikFirst, kFennikSecond};

// Only these finishes get a CTP row; kHingedSurround, kOverrideSource, kFennikFirst and
// kFennikSecond get keys only.
std::string FinishRows() {
  return KessaActiveFinishRows({
      {"SCHRANK_KORPUS", kCorpus},
      {"SCHRANK_FRONT", kFront},
      {"SCHRANK_FRONT_TYP", kFrontType},
      {"SCHRANK_GRIFF", kHandle},
      {"SCHRANK_ABSETZUNG", kSetOff},
      {"PASSEPARTOUT_TYP", kSurround},
      {"SCHRANK_FRONT_1", kFront1},
      {"SCHRANK_FRONT_2", kFront2},
      {"SCHRANK_FRONT_DEKOR", kDecorFront},
      {"SCHRANK_FRONT_GLAS", kGlassFront},
      {"SCHRANK_FRONT_HG", kHighGlossFront},
      {"SCHRANK_FRONT_ABSETZUNG", kFrontInlay},
      {"DEKORLEISTE", kDecorStrip},
      {"PASSEPARTOUT_FARBE", kSurroundColour},
      {"SCHRANK_SCHWEBETUER_GRIFF", kSlidingHandle},
  });
}

std::string FinishKeys() {
  std::string rows;
  for (const BlontFinish finish : kAllFinishes) {
    // For example, kFront gives the row "501~4700501".
    rows += std::to_string(finish) + "~" + std::to_string(BlontFinishKey(finish)) + "\n";
  }
  return rows;
}

std::map<std::string, KessaTables> BlontData(const BlontRows& rows) {
  // Every data set carries a "_global" tabellenarten row, even when the test passes no "_global"
  // rows.
  std::map<std::string, KessaTables> data = {{"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}}};
  for (const auto& [folder, added] : rows) {
    // "_global" rows are keyed by the full table name and get no program prefix.
    if (folder == "_global") {
      for (const auto& [name, text] : added) data[folder][name] += text;
      continue;
    }
    // Tables are created only for programs named in the rows.
    KessaTables& tables = data[folder];
    // This assigns rather than appends, so a test's own "-ausfuehrungen" rows land after these
    // keys.
    tables[folder + "-ausfuehrungen"] = FinishKeys();
    // The program's own rows come first: the first matching row wins.
    for (const auto& [suffix, text] : added) tables[folder + suffix] += text;
    tables[folder + "-ctp"] += FinishRows();
  }
  return data;
}

}  // namespace

std::string BlontSearchTags(const std::string& model, const std::string& article) {
  std::string rows = "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~" + model + "\n";
  // The model tag row is always written; the article row is written only for a non-empty article.
  if (!article.empty()) rows += "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~" + article + "\n";
  return rows;
}

BlontCabinetScene::BlontCabinetScene(const BlontRows& rows) : data(BlontData(rows)) {
  RegisterKessaLibrary(scene.mc());
  // A table that fails to load shows up here, before the test body runs.
  EXPECT_EQ(data.errors(), std::vector<std::string>{});
}

namespace {

CPO_QX* PlaceBlont(QxTestScene& scene, long type, const std::string& id, const std::string& program, QxPoint dim,
                   QxPoint pos) {
  CPO_QX* object = scene.PlaceNamed(id, type, "kessa", nullptr, dim, pos);
  object->AddString(ATTR_PROGRAM_CODE, program, true);
  object->AddString(ATTR_ARTICLE_NO, "S2", true);
  const std::pair<BlontFinish, const char*> finishes[] = {
      {kCorpus, "weiss"}, {kFront, "eiche"}, {kFrontType, "glatt"}, {kHandle, "chrom"}, {kSetOff, "a1"}};
  for (const auto& [finish, value] : finishes) object->AddString(BlontFinishKey(finish), value, true);
  return object;
}

}  // namespace

CPO_QX* BlontCabinetScene::Cabinet(const std::string& id, const std::string& program, QxPoint dim, QxPoint pos) {
  return PlaceBlont(scene, TYPEID_BLONT_SCHRANK, id, program, dim, pos);
}

CPO_QX* BlontCabinetScene::Wardrobe(const std::string& id, const std::string& program, QxPoint dim, QxPoint pos) {
  // The wardrobe adds six front finishes on top of the cabinet's five.
  CPO_QX* wardrobe = PlaceBlont(scene, TYPEID_BLONT_SCHWEBER, id, program, dim, pos);
  const std::pair<BlontFinish, const char*> finishes[] = {{kFront1, "f1"},          {kFront2, "f2"},
                                                          {kDecorFront, "dekor1"},  {kGlassFront, "glas1"},
                                                          {kHighGlossFront, "hg1"}, {kFrontInlay, "abs1"}};
  for (const auto& [finish, value] : finishes) wardrobe->AddString(BlontFinishKey(finish), value, true);
  return wardrobe;
}

void BlontCabinetScene::Evaluate(CPO_QX* object) {
  scene.recorder().Reset();
  // Only the given object is run, not the whole scene.
  scene.mc().HostRun(object);
}

std::string BlontCabinetScene::Graphic(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* part = KessaChild(object, pair);
  return part != nullptr ? part->GetStringLocal(ATTR_GRAPHIC_NAME, "") : "<none>";
}
