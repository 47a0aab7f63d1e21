// The text files of the master-data import: each CSV becomes its program's text table in one pass over its rows,
// which also gives the EAN table of a German file and empties the EAN column of the text table.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "KessaImportCsv.h"
#include "KessaImportPaths.h"
#include "KessaImportState.h"
#include "KessaImportSteps.h"
#include "qx/core/QxString.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxFileWriter.h"

namespace {

constexpr const char* kCaller = "ConvertTextFile";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr const char* kBomReference = "&#65279;";
constexpr std::size_t kEanColumn = 7;

std::string WithoutBomReference(std::string_view cell) {
  return QXReplaceStringParts(std::string(cell), kBomReference, "");
}

// The text table and, for a German file, the EAN table of one text CSV, written row by row as the rows are read.
// Both tables come out as the host's table converter followed by the EAN extraction and the cleanup of the
// converted table leave them:
// - a UTF-8 byte-order mark at the start of the file stands in the first cell as "&#65279;", which the first cell
//   of each table then loses with every other "&#65279;" in it;
// - a "\r" that ends a row is dropped (the converted table, read back, loses it to its row end), and a row left
//   empty by that is no row;
// - the EAN table holds the article number (column 0) and the EAN code (column 7) of each row with a code;
// - the text table is the CSV with column 7 emptied in every row that has one.
// Neither table overwrites a file: one that is there already was written earlier in this run.
class TextTables {
 public:
  TextTables(const std::string& tablePath, const std::string& eanPath)
      : eanPath_(eanPath), table_(tablePath, QxFileWriter::Mode::createNew) {}

  void AddCsvRow(std::string_view row) {
    QxSplitCells(row, ";", cells_);
    if (firstCsvRow_ && cells_[0].starts_with(kUtf8Bom)) {
      firstCell_ = kBomReference + std::string(cells_[0].substr(kUtf8Bom.size()));
      cells_[0] = firstCell_;
    }
    firstCsvRow_ = false;
    if (cells_.back().ends_with('\r')) cells_.back().remove_suffix(1);
    if (cells_.size() == 1 && cells_[0].empty()) return;
    if (!eanPath_.empty() && cells_.size() > kEanColumn && !cells_[kEanColumn].empty()) AddEanRow();
    if (firstTableRow_) {
      firstCell_ = WithoutBomReference(cells_[0]);
      cells_[0] = firstCell_;
      firstTableRow_ = false;
    }
    if (cells_.size() > kEanColumn) cells_[kEanColumn] = {};
    table_.AppendRow(cells_);
  }

  // Finishes the text table; the EAN table is finished only when the text table was written, otherwise it is not
  // kept either.
  QxFileWriter::Result FinishTable() {
    const QxFileWriter::Result result = table_.Finish();
    if (result != QxFileWriter::Result::written) ean_.reset();
    return result;
  }
  bool HasEanRows() const { return ean_.has_value(); }
  QxFileWriter::Result FinishEanTable() { return ean_->Finish(); }

 private:
  void AddEanRow() {
    if (ean_) {
      ean_->AppendRow(std::array{cells_[0], cells_[kEanColumn]});
      return;
    }
    ean_.emplace(eanPath_, QxFileWriter::Mode::createNew);
    const std::string article = WithoutBomReference(cells_[0]);
    ean_->AppendRow(std::array<std::string_view, 2>{article, cells_[kEanColumn]});
  }

  std::string eanPath_;
  QxFileWriter table_;
  std::optional<QxFileWriter> ean_;  // opened with the first EAN code
  std::vector<std::string_view> cells_;
  std::string firstCell_;
  bool firstCsvRow_ = true;
  bool firstTableRow_ = true;
};

}  // namespace

void ConvertTextFile(std::string path) {
  KessaImportState& state = ImportState();
  const std::string name = CQxOsUtils::GetFileNameFromPath(path);
  if (name.size() < 4) return;
  const std::string programCode = QXSubstr(name, 0, 4);

  KessaImportCsv csv;
  if (!csv.Read(path, name, 203, kCaller)) return;
  KessaImportLog(203, kCaller, "Konvertiere Datei = %s Prog = %s RowCount=%d", name, programCode, csv.RowCount());
  if (csv.RowCount() == 0) return;

  const std::string folder = state.ExportFolder + "\\" + programCode + "\\tables";
  if (!MakeExportFolder(folder)) return;
  const bool germanWithEan = name.find("-DE.CSV") != std::string::npos && csv.FirstRowCellCount() > kEanColumn;
  const std::string tablePath = folder + "\\" + name.substr(0, name.size() - 3) + "qxt";
  const std::string eanPath = germanWithEan ? folder + "\\" + programCode + "-ean.qxt" : "";

  TextTables tables(tablePath, eanPath);
  for (const std::string_view row : csv.Rows()) tables.AddCsvRow(row);
  switch (tables.FinishTable()) {
    case QxFileWriter::Result::written:
      break;
    case QxFileWriter::Result::exists:
      KessaImportLog(203, kCaller, "ERROR Datei kann nicht beruecksichtigt werden: %s", name);
      return;
    case QxFileWriter::Result::failed:
      KessaImportLog(203, kCaller, "ERROR Datei kann nicht geschrieben werden: %s", tablePath);
      return;
  }
  ++state.TextTableCount;
  state.ConvertedTextTables.Add(tablePath);
  if (tables.HasEanRows()) {
    if (tables.FinishEanTable() == QxFileWriter::Result::written) {
      ++state.EanTableCount;
      QueueProgramCopies(programCode, eanPath);
    } else {
      KessaImportLog(203, "ExtractEanTable", "ERROR Datei kann nicht geschrieben werden: %s", eanPath);
    }
  }
  QueueProgramCopies(programCode, tablePath);
}
