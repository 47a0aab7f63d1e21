// Complete article numbers (model number + "." + article number) and model numbers from the program's query tables,
// filtered by the values of the object's price-relevant keys.
#include <optional>
#include <string>
#include <vector>

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/diag/Zorbik.h"
#include "qx/tables/CQXTable.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kCallerByKeys[] = "KessaUtil::GetKomplettArtikelNrByKeys";
constexpr char kCallerSurcharge[] = "KessaUtil::GetModNrForAufpreis";
constexpr char kCallerNeutral[] = "KessaUtil::GetModnrNeutral";
constexpr char kArticleQuery[] = "-q-artnr";
constexpr char kModelQuery[] = "-q-modellnr";
constexpr long kBaseModelItem = 32;
constexpr long kBaseModelOverrideItem = 33;

// Manufacturer and program as the object resolves them.
struct ProgramOf {
  explicit ProgramOf(const CPO_QX* object)
      : manufacturer(object->GetStringGlobal(ATTR_MANUFACTURER, "", 0)),
        program(object->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0)) {}
  std::string manufacturer;
  std::string program;
};

const CQXTable* QueryTable(const ProgramOf& p, const char* query, const char* caller) {
  return GetQxInfoCenter()->ProgTableGet(p.program, p.manufacturer, query, caller, __LINE__);
}

// The program's price-relevance table: per base model number (column 0) the ids of its price-relevant attributes.
const CQXTable* PriceRelevanceTable(const ProgramOf& p, const char* caller) {
  return GetQxInfoCenter()->ProgTableGet(p.program + "-propertypricerelevant", p.manufacturer, 1, caller, __LINE__,
                                         false, "");
}

// The cells 1 to n-1 of a model number's row, as longs (-1 for an empty cell). Without table or row: none.
std::vector<long> RowCells(const CQXTable* table, const std::string& model) {
  std::vector<long> cells;
  if (table == nullptr) return cells;
  const long row = table->FindRow(0, model);
  const long count = GetQxInfoCenter()->TableToolsAnzSpaltenEinerZeile(table, row);
  for (long column = 1; column < count; ++column) cells.push_back(table->GetLong(column, row, -1));
  return cells;
}

// The price-relevant attribute ids of a model number's row, without the empty cells.
std::vector<long> RowKeys(const CQXTable* table, const std::string& model) {
  std::vector<long> keys;
  for (long cell : RowCells(table, model)) {
    if (cell != -1) keys.push_back(cell);
  }
  return keys;
}

// The current article's base model number (item 32) and the one it is searched by: the override (item 33) when set.
struct BaseModel {
  std::string base;
  std::string effective;
};

BaseModel SelectArticle(const ProgramOf& p, const std::string& article) {
  CQxInfoCenter* info = GetQxInfoCenter();
  info->SetArtikel(p.manufacturer, p.program, article, "", "", nullptr);
  BaseModel model;
  model.base = info->ArtikelInfoBaseTabelGetString(kBaseModelItem, "");
  model.effective = model.base;
  if (std::string override = info->ArtikelInfoBaseTabelGetString(kBaseModelOverrideItem, ""); !override.empty()) {
    model.effective = override;
  }
  return model;
}

// The objects a group of host class 100020 names by GUID in its string attributes 2000, 2001 ... up to the first
// empty one; GUIDs not in the scene are skipped, and an article position stands for its parent.
std::vector<CPO_QX*> LinkedObjects(const CPO_QX* object) {
  std::vector<CPO_QX*> linked;
  CQxMc* mc = GetQxMc();
  if (object->GetTypeId() != CLASS_100020 || mc == nullptr) return linked;
  for (long id = ATTR_POS_ARTICLE_NO;; ++id) {
    const std::string guid = object->GetStringLocal(id, "");
    if (guid.empty()) break;
    CPO_QX* found = mc->SearchLObyGuid(guid, -1);
    if (found != nullptr && found->GetTypeId() == CLASS_ARTICLE_POSITION) found = found->GetParentLO();
    if (found != nullptr) linked.push_back(found);
  }
  return linked;
}

// The first linked object that carries the key; null when none does.
CPO_QX* Supplier(const std::vector<CPO_QX*>& linked, long key) {
  for (CPO_QX* candidate : linked) {
    if (candidate->IfIsKey(key)) return candidate;
  }
  return nullptr;
}

// The value of a price-relevant key: the supplier's when a linked object carries the key, else the object's own.
std::string KeyValue(const CPO_QX* object, const std::vector<CPO_QX*>& linked, long key) {
  const CPO_QX* supplier = Supplier(linked, key);
  return (supplier != nullptr ? supplier : object)->GetStringGlobal(key, "", 0);
}

// Searches the query table by column 1 and, for each of the program's property keys (position j) that the row keys
// hold, by the key's value in column j + 2. Column 0 of the one matching row; none when no row or several match.
std::optional<std::string> UniqueResult(const CQXTable& table, const std::string& searchValue,
                                        const CQxVectorLong& propertyKeys, const std::vector<long>& rowKeys,
                                        const CPO_QX* object, const std::vector<CPO_QX*>& linked) {
  CWyStringDataTableQuery query;
  query.ResetSearch(true);
  query.AddFilter(1, 0, searchValue);
  for (std::size_t j = 0; j < propertyKeys.size(); ++j) {
    for (long key : rowKeys) {
      if (key == propertyKeys.at(j)) query.AddFilter(static_cast<long>(j) + 2, 0, KeyValue(object, linked, key));
    }
  }
  CQxVectorLong rows;
  if (query.StartSearch(&table, rows, true) != 1) return std::nullopt;
  return table.GetString(0, rows.at(0), "");
}

}  // namespace

std::string KessaUtil::GetKomplettArtikelNrByKeys(CPO_QX* object, std::string article, std::string modelSeed) {
  const std::vector<CPO_QX*> linked = LinkedObjects(object);
  const ProgramOf p(object);
  std::string articleNo = article.empty() ? object->GetStringGlobal(ATTR_ARTICLE_NO, "", 0) : article;

  CQxInfoCenter* info = GetQxInfoCenter();
  CQxVectorLong propertyKeys;
  info->ProgInfoGetPropertyKeys(p.manufacturer, p.program, propertyKeys, 0, 0);
  const BaseModel base = SelectArticle(p, articleNo);
  if (base.effective.empty()) return articleNo;

  const CQXTable* priceRelevance = PriceRelevanceTable(p, kCallerByKeys);
  const std::vector<long> modelKeys = RowKeys(priceRelevance, base.effective);
  std::string articleRow =
      info->ApTableGetInfoValue(p.manufacturer, p.program, articleNo, "", FN_KESSA_ARTNR_PROPERTYRELEVANT_ID_S,
                                std::string(), 5, 0, nullptr, "", -1);
  if (articleRow.empty()) articleRow = base.effective;
  const std::vector<long> articleKeys = RowKeys(priceRelevance, articleRow);

  if (const CQXTable* articles = QueryTable(p, kArticleQuery, kCallerByKeys)) {
    const std::string searchValue = object->FeatureExistsFeatureLocal(FN_KESSA_ARTNR_SUCH_ID_S)
                                        ? object->F_GS(FN_KESSA_ARTNR_SUCH_ID_S, "", 0, false, false)
                                        : articleNo;
    if (auto found = UniqueResult(*articles, searchValue, propertyKeys, articleKeys, object, linked)) {
      articleNo = *found;
    }
  }

  std::string model;
  if (const CQXTable* models = QueryTable(p, kModelQuery, kCallerByKeys)) {
    if (modelSeed.empty() && models->FindRow(1, base.effective) != -1) modelSeed = base.effective;
    model = UniqueResult(*models, modelSeed, propertyKeys, modelKeys, object, linked).value_or("");
  }

  // A group takes over the values of its base model's price-relevant keys from the members that carry them.
  if (!linked.empty() && priceRelevance != nullptr) {
    for (long key : RowKeys(priceRelevance, base.base)) {
      if (const CPO_QX* supplier = Supplier(linked, key)) {
        object->AddString(key, supplier->GetStringGlobal(key, "", 0), true);
      }
    }
  }
  return model + "." + articleNo;
}

std::string KessaUtil::GetModNrForAufpreis(CPO_QX* object, std::string article) {
  const ProgramOf p(object);
  const BaseModel base = SelectArticle(p, article);
  if (base.effective.empty()) {
    LogJTFStamp2(kCallerSurcharge, "FEHLER - Kein Wert für relevant tabelle");
    return "";
  }
  const std::vector<long> cells = RowCells(PriceRelevanceTable(p, kCallerSurcharge), base.effective);
  for (long cell : cells) {
    if (cell > 0) LogJTFStamp2(kCallerSurcharge, Qx2StringFormat("Key = %d", cell));
  }

  const CQXTable* models = QueryTable(p, kModelQuery, kCallerSurcharge);
  if (models == nullptr) return "";
  CWyStringDataTableQuery query;
  query.ResetSearch(true);
  query.AddFilter(1, 0, "");
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::string value = cells[i] == -1 ? "" : object->GetStringGlobal(cells[i], "", 0);
    query.AddFilter(static_cast<long>(i) + 2, 0, value);
  }
  CQxVectorLong rows;
  if (query.StartSearch(models, rows, true) != 1) return "";
  return models->GetString(0, rows.at(0), "");
}

std::string KessaUtil::GetModNrFromNachbarLinks(CPO_QX* object) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return "";
  mc->TouchInfoSetFilter(TOUCH_FILTER_10, TYPEID_SCHRANK, 0);
  const QxPoint start{0.0, object->GetDimY() / 2.0, 150.0};
  const QxPoint direction{-1.0, 0.0, 0.0};
  QxPoint hit{};
  double distance = 60.0;
  const CPO_QX* left = mc->TouchInfoGetIntersectionLineWithPoly(object, start, direction, hit, distance, 1, "");
  return left != nullptr ? left->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S, "", 0, false, false) : "";
}

std::string KessaUtil::GetModnrNeutral(CPO_QX* object, std::string searchValue) {
  const CQXTable* models = QueryTable(ProgramOf(object), kModelQuery, kCallerNeutral);
  if (models == nullptr) return "";
  CWyStringDataTableQuery query;
  query.ResetSearch(true);
  query.AddFilter(1, 0, searchValue);
  CQxVectorLong rows;
  if (query.StartSearch(models, rows, true) != 1) return "";
  return models->GetString(0, rows.at(0), "");
}
