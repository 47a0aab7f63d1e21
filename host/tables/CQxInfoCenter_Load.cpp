// Loading a manufacturer's data folder into the info centre: every table file becomes a raw table by its name, and
// the tables the info centre reads by kind are checked row by row and indexed.

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "qx/diag/QxRecorder.h"
#include "qx/tables/CQxInfoCenter.h"
#include "qx/tables/CQxInfoCenterData.h"
#include "qx/tables/QxTableFile.h"

namespace fs = std::filesystem;

namespace {

// Folder of tables shared by all programs; it is loaded first and never treated as a program.
const char* const kGlobalFolder = "_global";
// Only these two kinds are accepted in tabellenarten; they decide which program tables are indexed
// as range tables.
const char* const kRangeOne = "BEREICH";
const char* const kRangeTwo = "ZWEIBEREICHE";

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Entries of a folder, not recursive, sorted by name.
std::vector<fs::path> ListFolder(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code ec;
  // An error opening the folder or advancing stops the listing silently, keeping the entries
  // gathered so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
  // Sorting fixes the load order, which matters because the first table loaded under a name wins.
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::vector<fs::path> TableFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::path& entry : ListFolder(folder)) {
    std::error_code ec;
    // Only regular files whose extension is .qxt in any letter case count as table files.
    if (fs::is_regular_file(entry, ec) && QxLowerAscii(entry.extension().string()) == ".qxt") files.push_back(entry);
  }
  return files;
}

class Loader {
 public:
  Loader(CQxInfoCenter::Data& data, std::vector<std::string>& errors) : data_(data), errors_(errors) {}

  void Load(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      Report(folder.string() + ": data folder not found");
      return;
    }
    // Global tables load before any program so kinds_ from tabellenarten is filled before program
    // tables are classified by it.
    for (const fs::path& file : TableFiles(folder / kGlobalFolder / "tables")) LoadGlobalTable(file);
    for (const fs::path& entry : ListFolder(folder)) {
      const std::string program = entry.filename().string();
      // Entries without a tables subfolder, plain files included, are skipped.
      if (program == kGlobalFolder || !fs::is_directory(entry / "tables", ec)) continue;
      // operator[] creates the program's entry even if none of its files load, so the program is
      // then known with empty data.
      QxProgramData& target = data_.programs[program];
      for (const fs::path& file : TableFiles(entry / "tables")) LoadProgramTable(program, file, target);
    }
  }

 private:
  void Report(const std::string& message) {
    // Every problem goes both to the returned list and to the recorder; loading continues.
    errors_.push_back(message);
    QxRecorder::Get().Log(message);
  }

  void RowError(const QxTableFile& file, const QxTableFileRow& row, const std::string& message) {
    Report(file.path + ":" + std::to_string(row.line) + ": " + message);
  }

  // Reads the file and keeps it as a raw table; nullopt when it cannot be read or its name is taken.
  std::optional<QxTableFile> ReadRaw(const fs::path& path, std::string& name) {
    // The raw table name is the file stem, e.g. "P-ctp.qxt" gives "P-ctp", the key ProgTableGet
    // and QueryLookup use.
    name = path.stem().string();
    auto file = QxReadTableFile(path.string());
    if (!file) {
      Report(path.string() + ": cannot be read");
      return std::nullopt;
    }
    // Names are unique across all folders; a later file with a taken name is reported and not
    // parsed, so global tables and earlier programs in sorted order win.
    if (const auto known = data_.tablePaths.find(name); known != data_.tablePaths.end()) {
      Report(path.string() + ": table " + name + " is already loaded from " + known->second);
      return std::nullopt;
    }
    // The raw table keeps every row as read, so rows rejected by the kind-specific parsers below
    // are still visible through the raw tables.
    CQXTable table(name);
    for (const QxTableFileRow& row : file->rows) table.AddRow(row.cells);
    data_.tables.emplace(name, std::move(table));
    data_.tablePaths.emplace(name, path.string());
    return file;
  }

  bool HasCells(const QxTableFile& file, const QxTableFileRow& row, std::size_t needed) {
    // Extra cells are allowed; only short rows are reported and skipped.
    if (row.cells.size() >= needed) return true;
    RowError(file, row,
             "row has " + std::to_string(row.cells.size()) + " cells, " + std::to_string(needed) + " expected");
    return false;
  }

  std::optional<long> LongCell(const QxTableFile& file, const QxTableFileRow& row, std::size_t col) {
    auto value = QxParseLongCell(row.cells[col]);
    if (!value)
      RowError(file, row, "column " + std::to_string(col) + " \"" + row.cells[col] + "\" is not a whole number");
    return value;
  }

  std::optional<double> DoubleCell(const QxTableFile& file, const QxTableFileRow& row, std::size_t col) {
    auto value = QxParseDoubleCell(row.cells[col]);
    if (!value) RowError(file, row, "column " + std::to_string(col) + " \"" + row.cells[col] + "\" is not a number");
    return value;
  }

  // A value whose type follows the suffix of its name ("_L" whole number, "_D" number, otherwise text).
  bool ValueFitsName(const QxTableFile& file, const QxTableFileRow& row, const std::string& name, std::size_t col) {
    // Example: a name ending "_L" with value "2.5" is rejected and reported; a name with neither
    // suffix accepts any text.
    if (EndsWith(name, "_L")) return LongCell(file, row, col).has_value();
    if (EndsWith(name, "_D")) return DoubleCell(file, row, col).has_value();
    return true;
  }

  void LoadGlobalTable(const fs::path& path) {
    std::string name;
    const auto file = ReadRaw(path, name);
    if (!file) return;
    if (name == "tabellenarten") LoadKinds(*file);
    if (name == "texte") LoadTexts(*file);
    if (name == "produktwerte") LoadValues(*file, data_.globalValues);
  }

  void LoadProgramTable(const std::string& program, const fs::path& path, QxProgramData& target) {
    std::string name;
    const auto file = ReadRaw(path, name);
    // A file whose stem does not start with the program folder's name stays a raw table only; the
    // rest of the stem is the suffix, e.g. program "P" and stem "P-ap" give "-ap".
    if (!file || name.compare(0, program.size(), program) != 0) return;
    const std::string suffix = name.substr(program.size());
    if (suffix == "-ctp") LoadCtp(*file, target);
    if (suffix == "-ausfuehrungen") LoadFinishKeys(*file, target);
    if (suffix == "-progproperties") LoadFinishCatalogue(*file, target);
    if (suffix == "-proginfo") LoadProgInfo(*file, target);
    if (suffix == "-propertykeys") LoadPropertyKeys(*file, target);
    if (suffix == "-ap") LoadAp(*file, target);
    if (suffix == "-bgap") LoadBgAp(*file, target);
    if (suffix == "-artikel") LoadArticles(*file, target);
    if (suffix == "-produktwerte") LoadValues(*file, target.values);
    // Range tables are named in tabellenarten by suffix, and the index is keyed by that suffix,
    // which is what the range lookups take as their table argument.
    const auto kind = kinds_.find(suffix);
    if (kind != kinds_.end() && kind->second == kRangeOne) LoadRanges1(*file, target.ranges1[suffix]);
    if (kind != kinds_.end() && kind->second == kRangeTwo) LoadRanges2(*file, target.ranges2[suffix]);
  }

  void LoadKinds(const QxTableFile& file) {
    for (const QxTableFileRow& row : file.rows) {
      if (!HasCells(file, row, 2)) continue;
      // Any other kind is reported and ignored; for a repeated suffix emplace keeps the first
      // row's kind.
      if (row.cells[1] != kRangeOne && row.cells[1] != kRangeTwo) {
        RowError(file, row, "table kind \"" + row.cells[1] + "\" is neither " + kRangeOne + " nor " + kRangeTwo);
        continue;
      }
      kinds_.emplace(row.cells[0], row.cells[1]);
    }
  }

  void LoadTexts(const QxTableFile& file) {
    for (const QxTableFileRow& row : file.rows) {
      if (!HasCells(file, row, 4)) continue;
      // The key is directory, key and lowercased language; emplace keeps the first row for a
      // repeated key.
      data_.texts.emplace(std::make_tuple(row.cells[0], row.cells[1], QxLowerAscii(row.cells[2])), row.cells[3]);
    }
  }

  void LoadValues(const QxTableFile& file, QxProductValueTable& target) {
    for (const QxTableFileRow& row : file.rows) {
      if (!HasCells(file, row, 5)) continue;
      // Columns: scope, kind A or F, attribute id or feature name, value type L, D or S, value.
      // Example: "A1","A","42","L","7" stores long 7 for attribute 42 in scope "A1".
      const std::string& scope = row.cells[0];
      const std::string& kind = row.cells[1];
      const std::string& type = row.cells[3];
      std::optional<QxValue> value;
      if (type == "L") {
        if (auto v = LongCell(file, row, 4)) value = *v;
      } else if (type == "D") {
        if (auto v = DoubleCell(file, row, 4)) value = *v;
      } else if (type == "S") {
        value = row.cells[4];
      } else {
        RowError(file, row, "value type \"" + type + "\" is not L, D or S");
      }
      // A bad value skips the row before its kind is checked, so such a row reports only the value
      // error.
      if (!value) continue;
      if (kind == "A") {
        // An attribute id must be a whole number, while features keep column 2 as text; in both
        // maps the first row for a key wins.
        if (auto id = LongCell(file, row, 2)) target.attributes.emplace(std::make_pair(scope, *id), *value);
      } else if (kind == "F") {
        target.features.emplace(std::make_pair(scope, row.cells[2]), *value);
      } else {
        RowError(file, row, "value kind \"" + kind + "\" is not A or F");
      }
    }
  }

  void LoadCtp(const QxTableFile& file, QxProgramData& target) {
    for (const QxTableFileRow& row : file.rows) {
      // Columns: scope, column name, row, sub, value; the value must fit the column name's suffix.
      if (!HasCells(file, row, 5) || !ValueFitsName(file, row, row.cells[1], 4)) continue;
      target.ctp.emplace(std::make_tuple(row.cells[0], row.cells[1], row.cells[2], row.cells[3]), row.cells[4]);
    }
  }

  void LoadFinishKeys(const QxTableFile& file, QxProgramData& target) {
    for (const QxTableFileRow& row : file.rows) {
      if (!HasCells(file, row, 2)) continue;
      // Both cells are parsed before the check, so a row with two bad cells reports both.
      const auto index = LongCell(file, row, 0);
      const auto key = LongCell(file, row, 1);
      if (index && key) target.finishKeys.emplace(*index, *key);
    }
  }

  void LoadFinishCatalogue(const QxTableFile& file, QxProgramData& target) {
    for (const QxTableFileRow& row : file.rows) {
      if (!HasCells(file, row, 2)) continue;
      // The whole row is stored, including the key and finish cells, so FinishCatalogueCell counts
      // columns from the start of the row.
      if (const auto key = LongCell(file, row, 0))
        target.finishCatalogue.emplace(std::make_pair(*key, row.cells[1]), row.cells);
    }
  }

  void LoadProgInfo(const QxTableFile& file, QxProgramData& target) {
    for (const QxTableFileRow& row : file.rows) {
      if (!HasCells(file, row, 2) || !ValueFitsName(file, row, row.cells[0], 1)) continue;
      target.progInfo.emplace(row.cells[0], row.cells[1]);
    }
  }

  void LoadPropertyKeys(const QxTableFile& file, QxProgramData& target) {
    for (const QxTableFileRow& row : file.rows) {
      // File order and duplicates are kept.
      if (const auto id = LongCell(file, row, 0)) target.propertyKeys.push_back(*id);
    }
  }

  void LoadAp(const QxTableFile& file, QxProgramData& target) {
    for (const QxTableFileRow& row : file.rows) {
      if (!HasCells(file, row, 3)) continue;
      // Columns: article, item, value; values are not type-checked here, and ApTableGetInfoList
      // parses them only at lookup.
      target.ap.emplace(std::make_pair(row.cells[0], row.cells[1]), row.cells[2]);
    }
  }

  void LoadBgAp(const QxTableFile& file, QxProgramData& target) {
    for (const QxTableFileRow& row : file.rows) {
      // Columns: scope, key, value; the value must fit the key's suffix.
      if (!HasCells(file, row, 3) || !ValueFitsName(file, row, row.cells[1], 2)) continue;
      target.bgap.emplace(std::make_pair(row.cells[0], row.cells[1]), row.cells[2]);
    }
  }

  void LoadArticles(const QxTableFile& file, QxProgramData& target) {
    for (const QxTableFileRow& row : file.rows) {
      if (!HasCells(file, row, 5)) continue;
      // Column 1 must be a number; cells 2 to 4 fill the rest of the article data in order.
      const auto price = DoubleCell(file, row, 1);
      if (!price) continue;
      target.articles.emplace(row.cells[0], QxArticleData{*price, row.cells[2], row.cells[3], row.cells[4]});
    }
  }

  void LoadRanges1(const QxTableFile& file, std::vector<QxRangeRow1>& target) {
    for (const QxTableFileRow& row : file.rows) {
      if (!HasCells(file, row, 3)) continue;
      const auto min = DoubleCell(file, row, 1);
      const auto max = DoubleCell(file, row, 2);
      // Row order is kept so the lookup's first match follows the file.
      if (min && max) target.push_back({row.cells[0], *min, *max});
    }
  }

  void LoadRanges2(const QxTableFile& file, std::vector<QxRangeRow2>& target) {
    for (const QxTableFileRow& row : file.rows) {
      if (!HasCells(file, row, 6)) continue;
      const auto min1 = DoubleCell(file, row, 2);
      const auto max1 = DoubleCell(file, row, 3);
      const auto min2 = DoubleCell(file, row, 4);
      const auto max2 = DoubleCell(file, row, 5);
      // All four bounds must parse; a row with any bad bound is dropped whole.
      if (min1 && max1 && min2 && max2) target.push_back({row.cells[0], row.cells[1], *min1, *max1, *min2, *max2});
    }
  }

  CQxInfoCenter::Data& data_;
  std::vector<std::string>& errors_;
  // Filled only from tabellenarten, which Load reads before any program table.
  std::map<std::string, std::string> kinds_;  // table suffix -> range kind
};

}  // namespace

std::vector<std::string> CQxInfoCenter::LoadProductData(const std::string& folder) {
  // Loads into a new Data while data_ stays untouched until the load finishes; language and price
  // list name carry over, everything else, current article included, starts empty.
  auto fresh = std::make_unique<Data>();
  fresh->language = data_->language;
  fresh->priceListName = data_->priceListName;
  std::vector<std::string> errors;
  Loader(*fresh, errors).Load(fs::path(folder));
  // Replacing data_ destroys the old Data, so pointers and references from Tables, ProgTableGet or
  // the lookups no longer hold; a missing folder still swaps in empty data and returns one error.
  data_ = std::move(fresh);
  return errors;
}
