/*
 * Writes each program's tables as "<name>.qxt" under "<program>/tables" in a temporary folder,
 * loads the whole folder as product data and keeps the loader's errors. The other helpers work on
 * a scene's objects: they register the plug-in, find generated children by the GUID suffix
 * "/<pair>", collect order positions and stage a drop.
 */
#include "KessaTestData.h"

#include <fstream>

#include "KessaDaLibrary.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/tables/CQxProductValues.h"

namespace fs = std::filesystem;

namespace {

void WriteTables(const fs::path& folder, const KessaTables& tables) {
  fs::create_directories(folder);
  // The stream is a temporary, so each file is closed before the loader reads the folder.
  for (const auto& [name, rows] : tables) std::ofstream(folder / (name + ".qxt")) << rows;
}

}  // namespace

KessaTestData::KessaTestData(const std::map<std::string, KessaTables>& folders) {
  // The "_global" folder exists even when the caller gives no manufacturer-wide tables.
  fs::create_directories(folder_ / "_global" / "tables");
  for (const auto& [folder, tables] : folders) WriteTables(folder_ / folder / "tables", tables);
  errors_ = QxLoadProductData(folder_.path().string());
}

void RegisterKessaLibrary(CQxMc& mc) {
  mc.RegisterLibrary("kessa", KessaDaLibrary::Get().create, KessaDaLibrary::Get().destroy);
}

CPO_QX* KessaChild(const CPO_QX* object, const std::string& pair) {
  for (CPO_QX* child : object->Children()) {
    if (child->GetGUID() == object->GetGUID() + "/" + pair) return child;
  }
  return nullptr;
}

std::string KessaChildGraphicName(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* part = KessaChild(object, pair);
  return part != nullptr ? part->GetStringLocal(ATTR_GRAPHIC_NAME, "-") : "none";
}

std::string KessaChildArticle(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* position = KessaChild(object, pair);
  return position != nullptr ? position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, "-") : "none";
}

std::set<KessaPosition> KessaPositions(const CPO_QX* object) {
  std::set<KessaPosition> positions;
  for (const CPO_QX* child : object->Children()) {
    if (child->GetTypeId() != CLASS_ARTICLE_POSITION) continue;
    // The pair is the GUID after "<object GUID>/": object "A" with child "A/1272.125" gives
    // "1272.125"; a missing quantity reads -1.
    positions.insert({child->GetGUID().substr(object->GetGUID().size() + 1),
                      child->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""),
                      child->GetLongLocalTemp(ATTR_POS_QUANTITY, -1)});
  }
  return positions;
}

bool KessaDrop(CPO_QX* master, CPO_QX* hit, long side, const QxPoint& pick) {
  QxPickState::Get().SetHit(hit);
  QxPickState::Get().SetPickPointLocal(pick);
  // Hit, pick point and side are staged first, since SetAlignByDrop receives only the matrix.
  GetVarGlobalTemp()->SetLong(GVAR_DROP_SIDE, side);
  double matrix[4][4];
  master->GetWorldMatrix().CopyTo(matrix);
  return master->SetAlignByDrop(0, matrix);
}

std::string KessaActiveFinishRows(const std::map<std::string, long>& properties) {
  std::string ctp;
  for (const auto& [row, property] : properties) {
    // For example {"SCHRANK_FRONT", 501} gives
    // "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501".
    ctp += "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~" + row + "~~" + std::to_string(property) + "\n";
  }
  return ctp;
}
