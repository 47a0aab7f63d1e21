// Lookups of the info centre over the loaded product data.

#include "qx/tables/CQxInfoCenter.h"

#include "qx/core/CPO_QX.h"
#include "qx/core/QxString.h"
#include "qx/diag/QxFaults.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/tables/CQxInfoCenterData.h"
#include "qx/tables/QxTableFile.h"

namespace {

const long kAttrProgramCode = 10500;
const long kAttrArticleNo = 10501;

// Program code of the object, or "" for a null object; the result keys data_->programs, so an
// unknown or empty code finds no program data.
std::string ProgramOf(const CPO_QX* object) {
  return object != nullptr ? object->GetStringGlobal(kAttrProgramCode, "", 0) : "";
}

// Scopes of rows that belong to one kind of object, most specific first: its article number, then its type id.
std::vector<std::string> Scopes(const std::string& article, long typeId) {
  // Example: article "A1" and type 7 give {"A1", "7"}; an empty article gives only {"7"}, so
  // type-level rows still apply.
  std::vector<std::string> scopes;
  if (!article.empty()) scopes.push_back(article);
  scopes.push_back(std::to_string(typeId));
  return scopes;
}

// Reads the article number with GetStringLocal, while ProgramOf reads the program code with
// GetStringGlobal.
std::vector<std::string> ScopesOf(const CPO_QX& object) {
  return Scopes(object.GetStringLocal(kAttrArticleNo, ""), object.GetTypeId());
}

// Returns a pointer to the map's own entry, or nullptr when the key is absent; the pointer stays
// valid only while that map lives.
template <typename Map, typename Key>
const typename Map::mapped_type* Find(const Map& map, const Key& key) {
  const auto it = map.find(key);
  return it != map.end() ? &it->second : nullptr;
}

// A missing cell and a cell that does not parse both fall back to def, so callers cannot tell the
// two apart.
long ToLong(const std::string* cell, long def) {
  return cell != nullptr ? QxParseLongCell(*cell).value_or(def) : def;
}

double ToDouble(const std::string* cell, double def) {
  return cell != nullptr ? QxParseDoubleCell(*cell).value_or(def) : def;
}

// Writes a table value into an object's attribute, typed by its text: a whole number as a long, another number as a
// double, anything else as a string.
void WriteVariable(CPO_QX& object, long id, const std::string& value) {
  // Long is tried first, so "12" becomes a long while "12.5" falls through to a double.
  if (const std::optional<long> whole = QxParseLongCell(value)) {
    object.AddLong(id, *whole, true);
  } else if (const std::optional<double> number = QxParseDoubleCell(value)) {
    object.AddDouble(id, *number, true);
  } else {
    object.AddString(id, value, true);
  }
}

// Tries the scopes in order and returns the first hit, so an article-level entry hides a
// type-level one with the same id.
std::optional<QxValue> ValueIn(const QxProductValueTable& table, const std::vector<std::string>& scopes, long id) {
  for (const std::string& scope : scopes) {
    if (const QxValue* v = Find(table.attributes, std::make_pair(scope, id))) return *v;
  }
  return std::nullopt;
}

// Same search over features, keyed by name instead of numeric id.
std::optional<QxValue> ValueIn(const QxProductValueTable& table, const std::vector<std::string>& scopes,
                               const std::string& name) {
  for (const std::string& scope : scopes) {
    if (const QxValue* v = Find(table.features, std::make_pair(scope, name))) return *v;
  }
  return std::nullopt;
}

}  // namespace

// data_ is never null: it starts empty here and LoadProductData only swaps in a newly built Data.
CQxInfoCenter::CQxInfoCenter() : data_(std::make_unique<Data>()) {}

CQxInfoCenter::~CQxInfoCenter() = default;

// The reference points into the current Data; a later LoadProductData destroys that Data, so
// callers must not keep it across a reload.
const std::map<std::string, CQXTable>& CQxInfoCenter::Tables() const {
  return data_->tables;
}

// ---- CTP ------------------------------------------------------------------------------------------------------

const std::string* CQxInfoCenter::CtpCell(const CPO_QX* object, const std::string& column, const std::string& row,
                                          const std::string& sub) const {
  if (object == nullptr) return nullptr;
  const QxProgramData* program = Find(data_->programs, ProgramOf(object));
  if (program == nullptr) return nullptr;
  // Search order is article, type id, then "*" as a catch-all: article "A1" with type 7 tries
  // ("A1",column,row,sub), ("7",...) and finally ("*",...), and the first stored cell wins.
  std::vector<std::string> scopes = ScopesOf(*object);
  scopes.push_back("*");
  for (const std::string& scope : scopes) {
    if (const std::string* cell = Find(program->ctp, std::make_tuple(scope, column, row, sub))) return cell;
  }
  return nullptr;
}

long CQxInfoCenter::CtpTableGetInfoValue(const CPO_QX* object, const std::string& column, long def,
                                         const std::string& row, const std::string& sub, bool /*flag*/) const {
  return ToLong(CtpCell(object, column, row, sub), def);
}

// An int default would be ambiguous between the long and double overloads, so this overload
// forwards it to the long one.
long CQxInfoCenter::CtpTableGetInfoValue(const CPO_QX* object, const std::string& column, int def,
                                         const std::string& row, const std::string& sub, bool flag) const {
  return CtpTableGetInfoValue(object, column, static_cast<long>(def), row, sub, flag);
}

double CQxInfoCenter::CtpTableGetInfoValue(const CPO_QX* object, const std::string& column, double def,
                                           const std::string& row, const std::string& sub, bool /*flag*/) const {
  return ToDouble(CtpCell(object, column, row, sub), def);
}

std::string CQxInfoCenter::CtpTableGetInfoValue(const CPO_QX* object, const std::string& column, const std::string& def,
                                                const std::string& row, const std::string& sub, bool /*flag*/) const {
  // Returns the cell text unparsed; def only when no scope holds the cell.
  const std::string* cell = CtpCell(object, column, row, sub);
  return cell != nullptr ? *cell : def;
}

// ---- Queries and ranges ---------------------------------------------------------------------------------------

std::string CQxInfoCenter::QueryLookup(const CPO_QX* object, const std::string& query,
                                       const std::vector<std::string>& params) const {
  // Runs before the null check, so it happens on every call, with or without an object.
  QxFaults::Get().RaiseIfInjected("QueryTableGetInfoValue");
  if (object == nullptr) return "";
  // Query tables are the raw tables named program code plus query, e.g. program "P" with query
  // "-q" looks up table "P-q".
  const CQXTable* table = Find(data_->tables, ProgramOf(object) + query);
  if (table == nullptr) return "";
  // Rows are scanned in order and the first match wins; column 0 holds the result and columns 1
  // onward are matched against params by position.
  for (long r = 0; r < table->size(); ++r) {
    const CQXTableRow& row = table->GetRow(r);
    bool match = true;
    for (long col = 1; col < row.size() && match; ++col) {
      const auto index = static_cast<std::size_t>(col - 1);
      // A column beyond the given params compares with "", so it matches only "*" or an empty
      // cell. Example: row ["R","A","*"] with params {"A"} matches and gives "R"; a row with only
      // column 0 matches any params.
      const std::string param = index < params.size() ? params[index] : "";
      match = row.GetAt(col) == "*" || row.GetAt(col) == param;
    }
    if (match) return row.GetAt(0);
  }
  return "";
}

std::string CQxInfoCenter::ZweiBereicheTableGetInfoValue(const CPO_QX* object, const std::string& table,
                                                         const std::string& rowKey, double value1,
                                                         double value2) const {
  if (object == nullptr) return "";
  const QxProgramData* program = Find(data_->programs, ProgramOf(object));
  // table is the suffix key the loader gives to range tables, not a full raw table name.
  const auto* rows = program != nullptr ? Find(program->ranges2, table) : nullptr;
  if (rows == nullptr) return "";
  for (const QxRangeRow2& row : *rows) {
    // Both bounds are inclusive on both axes and the first row in file order wins. Example: a row
    // with 0..10 and 5..20 matches values 10 and 5, but not 10.5 and 5.
    if (row.rowKey == rowKey && row.min1 <= value1 && value1 <= row.max1 && row.min2 <= value2 && value2 <= row.max2) {
      return row.result;
    }
  }
  return "";
}

std::string CQxInfoCenter::BereichTableGetInfoValue(const CPO_QX* object, const std::string& table, double value,
                                                    const std::string& /*s1*/, const std::string& /*s2*/,
                                                    long /*n*/) const {
  if (object == nullptr) return "";
  const QxProgramData* program = Find(data_->programs, ProgramOf(object));
  const auto* rows = program != nullptr ? Find(program->ranges1, table) : nullptr;
  if (rows == nullptr) return "";
  for (const QxRangeRow1& row : *rows) {
    // Bounds are inclusive and the first row in file order wins, so a value equal to one row's max
    // and the next row's min goes to the earlier row.
    if (row.min <= value && value <= row.max) return row.result;
  }
  return "";
}

// ---- AP and BgAP --------------------------------------------------------------------------------------------

const std::string* CQxInfoCenter::ApCell(const std::string& program, const std::string& article,
                                         const std::string& item) const {
  // AP cells are addressed by explicit program and article, with no scope fallback, unlike the
  // object-based lookups.
  const QxProgramData* data = Find(data_->programs, program);
  return data != nullptr ? Find(data->ap, std::make_pair(article, item)) : nullptr;
}

std::string CQxInfoCenter::ApTableGetInfoValue(const std::string& /*manufacturer*/, const std::string& program,
                                               const std::string& article, const std::string& /*variant*/,
                                               const QxTableKey& item, const std::string& def, long /*n1*/, long /*n2*/,
                                               const CPO_QX* /*object*/, const QxTableKey& /*extra*/,
                                               long /*n3*/) const {
  const std::string* cell = ApCell(program, article, item.Text());
  return cell != nullptr ? *cell : def;
}

double CQxInfoCenter::ApTableGetInfoValue(const std::string& /*manufacturer*/, const std::string& program,
                                          const std::string& article, const std::string& /*variant*/,
                                          const QxTableKey& item, double def, long /*n1*/, long /*n2*/,
                                          const CPO_QX* /*object*/, const QxTableKey& /*extra*/, long /*n3*/) const {
  return ToDouble(ApCell(program, article, item.Text()), def);
}

long CQxInfoCenter::ApTableGetInfoList(const std::string& /*manufacturer*/, const std::string& program,
                                       const std::string& article, const std::string& /*variant*/,
                                       const QxTableKey& item, CQxVectorDouble& list, long /*n*/,
                                       const CPO_QX* /*object*/) const {
  // The list is emptied first, so every failure path leaves it empty.
  list.Reset();
  const std::string* cell = ApCell(program, article, item.Text());
  if (cell == nullptr) return 0;
  CQxVectorString parts;
  // Cells hold numbers joined by "#"; e.g. "1.5#2#3" yields three values and the call returns 3.
  SplitString(*cell, "#", parts, false);
  CQxVectorDouble values;
  for (const std::string& part : parts) {
    const auto value = QxParseDoubleCell(part);
    // One part that is not a number rejects the whole cell: the function returns 0 and list stays
    // empty, since values is copied into it only after every part parsed.
    if (!value) return 0;
    values.Add(*value);
  }
  list = values;
  return static_cast<long>(list.size());
}

void CQxInfoCenter::ApTable_WriteInfoValuesToVariableIndex(CPO_QX* object, long n1, long n2, long n3) const {
  qxcall::Record("ApTable_WriteInfoValuesToVariableIndex", object, n1, n2, n3);
  const QxProgramData* program = Find(data_->programs, ProgramOf(object));
  if (program == nullptr) return;
  // Reads the article with GetStringGlobal, while the CTP and BgAp scopes use GetStringLocal; an
  // empty article writes nothing.
  const std::string article = object->GetStringGlobal(kAttrArticleNo, "", 0);
  if (article.empty()) return;
  // ap is ordered by (article, item) and "" sorts before every item, so lower_bound lands on the
  // first entry of this article and the loop stops at the first entry of another.
  for (auto it = program->ap.lower_bound({article, ""}); it != program->ap.end() && it->first.first == article; ++it) {
    // Only items whose name is a whole number are written, with that number as the attribute id;
    // other items of the article are skipped.
    const std::optional<long> id = QxParseLongCell(it->first.second);
    if (id) WriteVariable(*object, *id, it->second);
  }
}

const std::string* CQxInfoCenter::BgApCell(const CPO_QX* object, const std::string& key) const {
  // Runs before the null check, as in QueryLookup.
  QxFaults::Get().RaiseIfInjected("BgApDataTableGetInfoValue");
  if (object == nullptr) return nullptr;
  const QxProgramData* program = Find(data_->programs, ProgramOf(object));
  if (program == nullptr) return nullptr;
  // Scopes are article then type id; unlike CtpCell there is no "*" fallback.
  for (const std::string& scope : ScopesOf(*object)) {
    if (const std::string* cell = Find(program->bgap, std::make_pair(scope, key))) return cell;
  }
  return nullptr;
}

std::string CQxInfoCenter::BgApDataTableGetInfoValue(const CPO_QX* object, const QxTableKey& key,
                                                     const std::string& def, long /*flag*/) const {
  const std::string* cell = BgApCell(object, key.Text());
  return cell != nullptr ? *cell : def;
}

long CQxInfoCenter::BgApDataTableGetInfoValue(const CPO_QX* object, const QxTableKey& key, long def,
                                              long /*flag*/) const {
  return ToLong(BgApCell(object, key.Text()), def);
}

long CQxInfoCenter::BgApDataTableGetInfoValue(const CPO_QX* object, const QxTableKey& key, int def, long flag) const {
  return BgApDataTableGetInfoValue(object, key, static_cast<long>(def), flag);
}

double CQxInfoCenter::BgApDataTableGetInfoValue(const CPO_QX* object, const QxTableKey& key, double def,
                                                long /*flag*/) const {
  return ToDouble(BgApCell(object, key.Text()), def);
}

// ---- Raw tables and program information ------------------------------------------------------------------------

CQXTable* CQxInfoCenter::ProgTableGet(const std::string& program, const std::string& /*manufacturer*/,
                                      const std::string& suffix, const std::string& /*caller*/, long /*line*/,
                                      bool /*flag*/, const std::string& /*extra*/) {
  // Raw tables are keyed by file stem, so program plus suffix is the stem of a program's table
  // file; the returned pointer dangles once LoadProductData replaces the data.
  const auto it = data_->tables.find(program + suffix);
  return it != data_->tables.end() ? &it->second : nullptr;
}

CQXTable* CQxInfoCenter::ProgTableGet(const std::string& name, const std::string& /*manufacturer*/, long /*n*/,
                                      const std::string& /*caller*/, long /*line*/, bool /*flag*/,
                                      const std::string& /*extra*/) {
  const auto it = data_->tables.find(name);
  return it != data_->tables.end() ? &it->second : nullptr;
}

long CQxInfoCenter::TableToolsAnzSpaltenEinerZeile(const CQXTable* table, long row) const {
  // 0 for a null table; otherwise the table's own count for that row.
  return table != nullptr ? table->GetColCount(row) : 0;
}

// Unknown program or name gives nullptr, and the ProgInfoGetInfoValue overloads then return def.
const std::string* CQxInfoCenter::ProgInfoCell(const std::string& program, const std::string& name) const {
  const QxProgramData* data = Find(data_->programs, program);
  return data != nullptr ? Find(data->progInfo, name) : nullptr;
}

std::string CQxInfoCenter::ProgInfoGetInfoValue(const std::string& /*manufacturer*/, const std::string& program,
                                                const std::string& name, const std::string& def, long /*flag*/) const {
  const std::string* cell = ProgInfoCell(program, name);
  return cell != nullptr ? *cell : def;
}

long CQxInfoCenter::ProgInfoGetInfoValue(const std::string& /*manufacturer*/, const std::string& program,
                                         const std::string& name, long def, long /*flag*/) const {
  return ToLong(ProgInfoCell(program, name), def);
}

long CQxInfoCenter::ProgInfoGetInfoValue(const std::string& manufacturer, const std::string& program,
                                         const std::string& name, int def, long flag) const {
  return ProgInfoGetInfoValue(manufacturer, program, name, static_cast<long>(def), flag);
}

double CQxInfoCenter::ProgInfoGetInfoValue(const std::string& /*manufacturer*/, const std::string& program,
                                           const std::string& name, double def, long /*flag*/) const {
  return ToDouble(ProgInfoCell(program, name), def);
}

long CQxInfoCenter::ProgInfoGetPropertyKeys(const std::string& /*manufacturer*/, const std::string& program,
                                            CQxVectorLong& list, long /*n1*/, long /*n2*/) const {
  // Reset first, then filled in the loader's file order with duplicates kept; an unknown program
  // yields 0 and an empty list.
  list.Reset();
  if (const QxProgramData* data = Find(data_->programs, program)) {
    for (long id : data->propertyKeys) list.Add(id);
  }
  return static_cast<long>(list.size());
}

// ---- Article data ---------------------------------------------------------------------------------------------

bool CQxInfoCenter::SetArtikel(const std::string& /*manufacturer*/, const std::string& program,
                               const std::string& article, const std::string& /*s1*/, const std::string& /*s2*/,
                               const CPO_QX* /*object*/) {
  // Cleared before the lookup so a failed call leaves no article current and the article getters
  // return their empty results.
  data_->currentArticle.reset();
  const QxProgramData* data = Find(data_->programs, program);
  const QxArticleData* found = data != nullptr ? Find(data->articles, article) : nullptr;
  // Stored as a copy inside the current Data, so a reload clears it along with everything else.
  if (found != nullptr) data_->currentArticle = *found;
  return found != nullptr;
}

double CQxInfoCenter::ArtikelInfoGetPrice(long /*kind*/, const std::string& /*s1*/, const std::string& /*s2*/,
                                          const std::string& /*s3*/, const void* /*p*/,
                                          const std::string& /*s4*/) const {
  // Reads the article chosen by the last successful SetArtikel; 0.0 when none is current.
  return data_->currentArticle ? data_->currentArticle->price : 0.0;
}

std::string CQxInfoCenter::GetArtikelLongText(const std::string& /*s1*/, const std::string& /*s2*/, const void* /*p1*/,
                                              const void* /*p2*/, const void* /*p3*/) const {
  return data_->currentArticle ? data_->currentArticle->longText : "";
}

std::string CQxInfoCenter::ArtikelInfoBaseTabelGetString(long item, const std::string& def) const {
  // With no current article every item, 32 and 33 included, gives def.
  if (!data_->currentArticle) return def;
  if (item == 32) return data_->currentArticle->baseModel;
  if (item == 33) return data_->currentArticle->baseModelOverride;
  return def;
}

// ---- Texts, language, dealer ----------------------------------------------------------------------------------

std::string CQxInfoCenter::GetTextFromManufacturerDirectory(const std::string& language, const std::string& key,
                                                            const std::string& directory,
                                                            const std::string& /*manufacturer*/) const {
  // An empty language falls back to the current one; lowercasing matches the loader, which stores
  // languages lowercased, so "DE" and "de" find the same text. An unknown text gives "".
  const std::string lang = QxLowerAscii(language.empty() ? data_->language : language);
  const std::string* text = Find(data_->texts, std::make_tuple(directory, key, lang));
  return text != nullptr ? *text : "";
}

std::string CQxInfoCenter::GetCurrentLanguage() const {
  return data_->language;
}

// Stored as given; GetTextFromManufacturerDirectory lowercases it at lookup, and LoadProductData
// carries it into the new data.
void CQxInfoCenter::SetCurrentLanguage(const std::string& language) {
  data_->language = language;
}

std::string CQxInfoCenter::DravDealerInfoGetPriceListInternalName(const std::string& /*manufacturer*/,
                                                                  const std::string& /*s1*/, const std::string& /*s2*/,
                                                                  long /*n*/, const std::string& /*s3*/) const {
  return data_->priceListName;
}

// Carried over by LoadProductData like the language.
void CQxInfoCenter::SetDealerPriceListInternalName(const std::string& name) {
  data_->priceListName = name;
}

// ---- Services of the host's own tools ----------------------------------------------------------------------

long CQxInfoCenter::FinishKey(const std::string& program, long index) const {
  // 0 when the program or index is unknown, so that case cannot be told from a stored key of 0.
  const QxProgramData* data = Find(data_->programs, program);
  const long* key = data != nullptr ? Find(data->finishKeys, index) : nullptr;
  return key != nullptr ? *key : 0;
}

std::string CQxInfoCenter::FinishCatalogueCell(const std::string& program, long key, const std::string& finish,
                                               long column) const {
  const QxProgramData* data = Find(data_->programs, program);
  // Cells are the whole loader row, so column 0 is the key's text and column 1 the finish; columns
  // outside the row give "".
  const auto* cells = data != nullptr ? Find(data->finishCatalogue, std::make_pair(key, finish)) : nullptr;
  if (cells == nullptr || column < 0 || column >= static_cast<long>(cells->size())) return "";
  return (*cells)[static_cast<std::size_t>(column)];
}

std::optional<QxValue> CQxInfoCenter::ProductAttribute(const std::string& program, const std::string& article,
                                                       long typeId, long id) const {
  // Program values are searched for article then type id, then global values for the same two
  // scopes: article "A1", type 7, id 42 tries program ("A1",42), program ("7",42), global
  // ("A1",42), global ("7",42), so a program type-level value beats a global article-level one.
  const std::vector<std::string> scopes = Scopes(article, typeId);
  if (const QxProgramData* data = Find(data_->programs, program)) {
    if (auto value = ValueIn(data->values, scopes, id)) return value;
  }
  return ValueIn(data_->globalValues, scopes, id);
}

std::optional<QxValue> CQxInfoCenter::ProductFeature(const std::string& program, const std::string& article,
                                                     long typeId, const std::string& name) const {
  // Same order as ProductAttribute, over features by name.
  const std::vector<std::string> scopes = Scopes(article, typeId);
  if (const QxProgramData* data = Find(data_->programs, program)) {
    if (auto value = ValueIn(data->values, scopes, name)) return value;
  }
  return ValueIn(data_->globalValues, scopes, name);
}

CQxInfoCenter* GetQxInfoCenter() {
  // Function-local static: created on the first call, with initialisation made thread-safe by the
  // language, and shared by every caller for the rest of the program.
  static CQxInfoCenter center;
  return &center;
}
