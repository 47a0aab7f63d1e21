/*
 * Handles host function calls. On event 100 it walks the objects below the scene root that carry
 * KEY_RECOMMENDED_ARTICLE and passes each recommended article to the host as an accessory position
 * with origin kOrigin. Articles in the removal table, or already ordered by another source, are
 * skipped. On events 100 and 510 it then counts a removal for the row the host names in
 * GVAR_ERP_ROW. The scene root's numbered table 150 holds the order positions, and
 * KESSA_REMOVED_ADDITIONALPOSITIONS counts removals per article.
 */
#include "KessaRecommendedAccessories.h"

#include "KessaHostFunctions.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/CVars.h"
#include "qx/core/QxString.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQXTable.h"
#include "qx/tables/CQxInfoCenter.h"
#include "qx/tables/QxTableFile.h"

namespace {

constexpr long kRecommendationEvent = 100;
constexpr long kRemovalEvent = 510;

// The scene root's table of the plan's order positions and its columns.
constexpr long kScenePositionTable = 150;
constexpr long kPosArticle = 2;
constexpr long kPosOrigin = 29;
constexpr long kPosManufacturer = 35;

// The scene root's table of removed recommendations: article, number of removals.
constexpr char kRemovedTable[] = "KESSA_REMOVED_ADDITIONALPOSITIONS";
constexpr long kRemovedArticle = 0;
constexpr long kRemovedCount = 1;

constexpr char kOrigin[] = "kessa_init_function_call_#RECOMMENDATION";
constexpr char kOriginMark[] = "#RECOMMENDATION";
constexpr char kRecommendationText[] = "cpp_artikelempfehlung";

CPO_QX* SceneRoot() {
  return GetQxMc()->PointerGetScenePointer();
}

const CWyStringDataTable* ScenePositionTable() {
  return SceneRoot()->GetNumberedTables().GetTable(kScenePositionTable);
}

CQxStringTable* RemovedTable() {
  return SceneRoot()->GetTableContainer().GetTablePointer(kRemovedTable);
}

// The first row of the table whose cell in the column holds the text; -1 when there is none.
long FindRow(const CQxStringTable& table, long column, const std::string& text) {
  CWyStringDataTableQuery query;
  query.ResetSearch(true);
  query.AddFilter(column, 0, text);
  CQxVectorLong rows;
  // Only the first matching row is returned, so further rows for the same text are ignored.
  return query.StartSearch(&table, rows, true) > 0 ? rows.at(0) : -1;
}

// Whether the article may be passed to the host: no position orders it yet, or the one that does came from here.
bool MayOrder(const CWyStringDataTable* positions, const std::string& article) {
  // With no position table, or an empty one, nothing can conflict and every article may be
  // ordered.
  if (positions == nullptr || positions->size() == 0) return true;
  const long row = FindRow(*positions, kPosArticle, article);
  // A position from any other origin blocks the article. One this handler ordered earlier does
  // not, so a repeated event 100 passes the article to the host again.
  return row < 0 || positions->GetString(kPosOrigin, row, "") == kOrigin;
}

void OrderRecommendation(CPO_QX& object, const CWyStringDataTable* positions) {
  const std::string article = object.GetStringLocal(KEY_RECOMMENDED_ARTICLE, "");
  const std::string program = object.GetStringLocal(ATTR_PROGRAM_CODE, "");
  const std::string manufacturer = object.GetManufacturerName();
  // The position text is looked up under the object's own manufacturer and its "-global" folder,
  // while the order itself names kKessaManufacturer.
  const std::string text = GetQxInfoCenter()->GetTextFromManufacturerDirectory("", kRecommendationText,
                                                                               manufacturer + "-global", manufacturer);
  if (article.empty() || IsRemovedAdditionalPosition(article) || !MayOrder(positions, article)) return;
  GetJtTools()->ErpPellikZubehoerMoebelprogAutomatischEintragen(kKessaManufacturer, program, program, kOrigin, article,
                                                                1.0, 0.0, 0.0, 0.0, "", "", "", "", "", "", "", 1, "",
                                                                text, "", "", CQxVectorString(), "", "");
}

void OrderRecommendations() {
  const CWyStringDataTable* positions = ScenePositionTable();
  CSearchLOList objects;
  objects.SearchKeyRecursivDown(KEY_RECOMMENDED_ARTICLE, SceneRoot(), false, false);
  for (CPO_QX* object : objects.Items()) OrderRecommendation(*object, positions);
}

// Records that the user removed the recommended position in the row the host names (variable 2000).
void RecordRemoval() {
  const long row = GetVarGlobalTemp()->GetLong(GVAR_ERP_ROW, -1);
  // The default -1 stands for no row named; a row past the table's end is ignored below.
  if (row < 0) return;
  const CWyStringDataTable* positions = ScenePositionTable();
  if (positions == nullptr || row >= positions->size()) return;
  CQxStringTable* removed = RemovedTable();
  // Without a removal table nothing is recorded, and neither is a position of another
  // manufacturer.
  if (removed == nullptr || positions->GetString(kPosManufacturer, row, "") != kKessaManufacturer) return;
  const std::string article = positions->GetString(kPosArticle, row, "");
  // Only positions whose origin holds "#RECOMMENDATION" count as removed recommendations; a
  // position entered by other means does not.
  if (positions->GetString(kPosOrigin, row, "").find(kOriginMark) == std::string::npos) return;
  long target = FindRow(*removed, kRemovedArticle, article);
  long count = 0;
  if (target >= 0) {
    // A listed article has its count raised; a cell "2" becomes "3", and an unreadable cell counts
    // as 0 and becomes "1".
    count = QxParseLongCell(removed->GetString(kRemovedCount, target, "")).value_or(0);
  } else {
    // A new article is appended at the current row count.
    target = removed->GetRowCount();
  }
  removed->SetString(kRemovedArticle, target, article);
  removed->SetString(kRemovedCount, target, Qx2String(count + 1));
}

}  // namespace

bool IsRemovedAdditionalPosition(const std::string& article) {
  const CQxStringTable* removed = RemovedTable();
  // Any row for the article marks it removed, whatever its count.
  return removed != nullptr && FindRow(*removed, kRemovedArticle, article) >= 0;
}

long GenericFunctionCallHandler(long id, long /*value*/) {
  if (id == kRecommendationEvent) OrderRecommendations();
  // On event 100, ordering runs before recording. A removal recorded here therefore affects only
  // the next event 100.
  if (id == kRecommendationEvent || id == kRemovalEvent) RecordRemoval();
  return 0;
}
