#pragma once
// CQxInfoCenter: the manufacturer's product data as the plug-ins read it. The data is one manufacturer's folder of
// "~"-separated table files: <folder>/<PROG>/tables/*.qxt per program and <folder>/_global/tables/*.qxt for
// manufacturer-wide tables (data/README.md documents every table and its columns).
//
// Contract of every lookup: keys match exactly (CTP on column, row and sub key; a query row's key cell may hold "*");
// range tables match min <= value <= max; the first matching row wins; a miss returns the caller's default (or ""
// where the call has none). Lookups never raise. The object-based forms take the program from the object's string
// attribute 10500 read globally. The data set is one manufacturer's: the manufacturer arguments are accepted as the
// host's calls pass them and do not select data.
//
// LoadProductData replaces the loaded data. A row that does not fit its table (too few cells, a number that does not
// parse, an unknown kind) is reported with file and line, recorded in the host log and left out, so a lookup that
// would have found it misses.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qx/core/CTableContainer.h"
#include "qx/core/QxTypes.h"
#include "qx/core/QxValue.h"
#include "qx/tables/CQXTable.h"

class CPO_QX;

// A table key the host accepts either as a name or as a numeric id ("FN_KESSA_IST_FACHFITTING_L" or 4001159);
// an id is looked up as its decimal text.
class QxTableKey {
 public:
  QxTableKey() = default;
  QxTableKey(const char* text) : text_(text != nullptr ? text : "") {}
  QxTableKey(std::string text) : text_(std::move(text)) {}
  QxTableKey(long id) : text_(std::to_string(id)) {}
  QxTableKey(int id) : text_(std::to_string(id)) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

class CQxInfoCenter {
 public:
  CQxInfoCenter();
  ~CQxInfoCenter();
  CQxInfoCenter(const CQxInfoCenter&) = delete;
  CQxInfoCenter& operator=(const CQxInfoCenter&) = delete;

  // ---- Loading ----------------------------------------------------------------------------------------------
  // Replaces the loaded data by the data set in folder; returns the load errors ("file:line: message"), each also
  // recorded with QxRecorder::Log. Rows without error are loaded even when other rows of the file are not.
  std::vector<std::string> LoadProductData(const std::string& folder);
  // Every loaded table by name (file name without ".qxt"), for reports.
  const std::map<std::string, CQXTable>& Tables() const;

  // ---- CTP tables: (column, row, sub key) of the object's program ------------------------------------------
  // Rows scoped to the object's own article number (10501) are preferred to rows scoped to its type id, which are
  // preferred to program-wide rows. A numeric form misses on a cell that is not such a number.
  long CtpTableGetInfoValue(const CPO_QX* object, const std::string& column, long def, const std::string& row = "",
                            const std::string& sub = "", bool flag = true) const;
  long CtpTableGetInfoValue(const CPO_QX* object, const std::string& column, int def, const std::string& row = "",
                            const std::string& sub = "", bool flag = true) const;
  double CtpTableGetInfoValue(const CPO_QX* object, const std::string& column, double def, const std::string& row = "",
                              const std::string& sub = "", bool flag = true) const;
  std::string CtpTableGetInfoValue(const CPO_QX* object, const std::string& column, const std::string& def,
                                   const std::string& row = "", const std::string& sub = "", bool flag = true) const;

  // ---- Parameter queries: table <program><query>, column 0 the result, column i the key for parameter i -----
  // The result of the first row whose key cells each equal the parameter at their position (a missing parameter
  // is "") or hold "*"; "" when no row matches. Up to 30 parameters.
  template <typename... Params>
  std::string QueryTableGetInfoValue(const CPO_QX* object, const std::string& query, bool /*flag1*/, bool /*flag2*/,
                                     long /*n*/, const Params&... params) const {
    static_assert(sizeof...(Params) <= 30, "a query takes at most 30 parameters");
    return QueryLookup(object, query, std::vector<std::string>{std::string(params)...});
  }

  // ---- Range tables (declared in _global/tables/tabellenarten.qxt) ------------------------------------------
  // Two ranges: the result of the first row with this row key whose ranges hold both values; "" when none.
  std::string ZweiBereicheTableGetInfoValue(const CPO_QX* object, const std::string& table, const std::string& rowKey,
                                            double value1, double value2) const;
  // One range: the result of the first row whose range holds the value; "" when none.
  std::string BereichTableGetInfoValue(const CPO_QX* object, const std::string& table, double value,
                                       const std::string& s1 = "", const std::string& s2 = "", long n = 0) const;

  // ---- Article (AP) table of a program: (article, item) -> value ---------------------------------------------
  std::string ApTableGetInfoValue(const std::string& manufacturer, const std::string& program,
                                  const std::string& article, const std::string& variant, const QxTableKey& item,
                                  const std::string& def, long n1 = 5, long n2 = 0, const CPO_QX* object = nullptr,
                                  const QxTableKey& extra = {}, long n3 = -1) const;
  double ApTableGetInfoValue(const std::string& manufacturer, const std::string& program, const std::string& article,
                             const std::string& variant, const QxTableKey& item, double def, long n1 = 5, long n2 = 0,
                             const CPO_QX* object = nullptr, const QxTableKey& extra = {}, long n3 = -1) const;
  // Fills list with the "#"-separated numbers of the item; returns their count (0 and an empty list on a miss).
  long ApTableGetInfoList(const std::string& manufacturer, const std::string& program, const std::string& article,
                          const std::string& variant, const QxTableKey& item, CQxVectorDouble& list, long n = 0,
                          const CPO_QX* object = nullptr) const;
  // Copies the AP items of the object's article (string 10501, read globally) whose item is an attribute id into the
  // object's attributes, typed by the value: a whole number as a long, another number as a double, else a string.
  // The call is recorded with its arguments; the numbers are the host's and change nothing.
  void ApTable_WriteInfoValuesToVariableIndex(CPO_QX* object, long n1, long n2, long n3) const;

  // ---- Assembly (BgAP) data of the object's program: by article number, else by type id -----------------------
  std::string BgApDataTableGetInfoValue(const CPO_QX* object, const QxTableKey& key, const std::string& def,
                                        long flag = 0) const;
  long BgApDataTableGetInfoValue(const CPO_QX* object, const QxTableKey& key, long def, long flag = 0) const;
  long BgApDataTableGetInfoValue(const CPO_QX* object, const QxTableKey& key, int def, long flag = 0) const;
  double BgApDataTableGetInfoValue(const CPO_QX* object, const QxTableKey& key, double def, long flag = 0) const;

  // ---- Raw tables ------------------------------------------------------------------------------------------
  // The table <program><suffix> ("-q-modellnr", "-dz_blenden" ...); null when absent.
  CQXTable* ProgTableGet(const std::string& program, const std::string& manufacturer, const std::string& suffix,
                         const std::string& caller = "", long line = 0, bool flag = false,
                         const std::string& extra = "");
  // The table of this full name ("KESSA-Blacklist-Zubehoer", program + "-propertypricerelevant"); null when absent.
  CQXTable* ProgTableGet(const std::string& name, const std::string& manufacturer, long n,
                         const std::string& caller = "", long line = 0, bool flag = false,
                         const std::string& extra = "");
  // Number of cells of a row of a table; 0 without table or row.
  long TableToolsAnzSpaltenEinerZeile(const CQXTable* table, long row) const;

  // ---- Program information -----------------------------------------------------------------------------------
  std::string ProgInfoGetInfoValue(const std::string& manufacturer, const std::string& program, const std::string& name,
                                   const std::string& def, long flag = 1) const;
  long ProgInfoGetInfoValue(const std::string& manufacturer, const std::string& program, const std::string& name,
                            long def, long flag = 1) const;
  long ProgInfoGetInfoValue(const std::string& manufacturer, const std::string& program, const std::string& name,
                            int def, long flag = 1) const;
  double ProgInfoGetInfoValue(const std::string& manufacturer, const std::string& program, const std::string& name,
                              double def, long flag = 1) const;
  // Fills list with the program's price-relevant attribute ids in order; returns their count.
  long ProgInfoGetPropertyKeys(const std::string& manufacturer, const std::string& program, CQxVectorLong& list,
                               long n1 = 0, long n2 = 0) const;

  // ---- Article data: SetArtikel makes an article current, the readers answer for it -----------------------------
  // Returns whether the program has the article; without it no article is current.
  bool SetArtikel(const std::string& manufacturer, const std::string& program, const std::string& article,
                  const std::string& s1 = "", const std::string& s2 = "", const CPO_QX* object = nullptr);
  // Price of the current article; 0.0 without one.
  double ArtikelInfoGetPrice(long kind = 1, const std::string& s1 = "", const std::string& s2 = "",
                             const std::string& s3 = "", const void* p = nullptr, const std::string& s4 = "") const;
  // Long text of the current article; "" without one.
  std::string GetArtikelLongText(const std::string& s1 = "", const std::string& s2 = "", const void* p1 = nullptr,
                                 const void* p2 = nullptr, const void* p3 = nullptr) const;
  // Base-table item of the current article: 32 the base model number, 33 its override; def for others or none.
  std::string ArtikelInfoBaseTabelGetString(long item, const std::string& def) const;

  // ---- Texts, language, dealer -----------------------------------------------------------------------------
  // Text of key in directory ("kessa-global", "redbox") for the language (case-insensitive; "" = the current
  // language); "" when absent.
  std::string GetTextFromManufacturerDirectory(const std::string& language, const std::string& key,
                                               const std::string& directory, const std::string& manufacturer) const;
  // The user's language ("DE" unless configured).
  std::string GetCurrentLanguage() const;
  void SetCurrentLanguage(const std::string& language);
  // The manufacturer the host works for: the last one set up by the manufacturer initialisation; "" before.
  std::string GetCurrentManufacturer() const { return currentManufacturer_; }
  void SetCurrentManufacturer(const std::string& manufacturer) { currentManufacturer_ = manufacturer; }
  // The dealer's internal price-list name ("" unless configured).
  std::string DravDealerInfoGetPriceListInternalName(const std::string& manufacturer, const std::string& s1 = "",
                                                     const std::string& s2 = "", long n = 0,
                                                     const std::string& s3 = "") const;
  void SetDealerPriceListInternalName(const std::string& name);
  // The dealer tables the host collected from a plan before an order goes out: table 0 the index of blocks (one
  // per manufacturer and program), table i + 1 the positions of index row i. Kept apart from the product data, so
  // loading data leaves them.
  CTableContainer& GetTableContainer() { return dealerTables_; }
  // The font the host prints a font family with: the family name itself ("Arial"); print pages map it to an
  // installed font.
  std::string FontGetFont(const std::string& family) const;

  // ---- Services of the host's own tools (finish service, global reads) -------------------------------------
  // Attribute id holding the finish of a finish property in the program; 0 when the program has none.
  long FinishKey(const std::string& program, long index) const;
  // Cell column of the finish catalogue row (finish key, finish value) of the program; "" when absent.
  std::string FinishCatalogueCell(const std::string& program, long key, const std::string& finish, long column) const;
  // Product value of an object given by its program, own article number and type id: the program's rows before
  // the manufacturer-wide rows, rows of the article before rows of the type.
  std::optional<QxValue> ProductAttribute(const std::string& program, const std::string& article, long typeId,
                                          long id) const;
  std::optional<QxValue> ProductFeature(const std::string& program, const std::string& article, long typeId,
                                        const std::string& name) const;

  struct Data;

 private:
  std::string QueryLookup(const CPO_QX* object, const std::string& query, const std::vector<std::string>& params) const;
  const std::string* CtpCell(const CPO_QX* object, const std::string& column, const std::string& row,
                             const std::string& sub) const;
  const std::string* BgApCell(const CPO_QX* object, const std::string& key) const;
  const std::string* ApCell(const std::string& program, const std::string& article, const std::string& item) const;
  const std::string* ProgInfoCell(const std::string& program, const std::string& name) const;

  std::unique_ptr<Data> data_;
  CTableContainer dealerTables_;
  std::string currentManufacturer_;
};

// The process-wide info centre as the host hands it to plug-ins.
CQxInfoCenter* GetQxInfoCenter();
