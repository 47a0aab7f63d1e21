/*
 * Finds an article number in a program's article-number table. It scans the rows in order and
 * takes the first one whose class, search text, width, depth and height ranges, align mode, hinge
 * and role all fit. The cell helpers treat "*" as a wildcard and read range bounds as numbers.
 */
#include "qx/jt/CQXArtikelTools.h"

#include <limits>
#include <optional>

#include "qx/core/QxString.h"
#include "qx/tables/CQxInfoCenter.h"
#include "qx/tables/QxTableFile.h"

namespace {

constexpr long kLastRangeColumn = 8;

bool CellMatches(const CQXTableRow& row, long col, const std::string& value) {
  const std::string cell = row.GetAt(col);
  // Columns past the last range column count as wildcards when the row is too short to hold them.
  return cell == "*" || cell == value || (col > kLastRangeColumn && col >= row.size());
}

// A range bound: "*" leaves that side open; a cell that is not a number makes the row unusable.
std::optional<double> Bound(const CQXTableRow& row, long col, double open) {
  const std::string cell = row.GetAt(col);
  return cell == "*" ? std::optional<double>(open) : QxParseDoubleCell(cell);
}

bool InRange(const CQXTableRow& row, long minCol, double value) {
  const auto min = Bound(row, minCol, std::numeric_limits<double>::lowest());
  const auto max = Bound(row, minCol + 1, std::numeric_limits<double>::max());
  // Both bounds are inclusive, so a row with 400 and 600 in the width columns takes widths 400
  // through 600.
  return min && max && *min <= value && value <= *max;
}

}  // namespace

CQXArtikelTools* GetArtikelTools() {
  static CQXArtikelTools tools;
  return &tools;
}

std::string CQXArtikelTools::GetArtikelNrFromProgTable(
    const std::string& manufacturer, const std::string& program, double width, double depth, double height,
    long classId, const std::string& search1, const std::string& /*search2*/, const std::string& /*search3*/,
    const std::string& /*search4*/, const std::string& /*search5*/, long alignMode, const std::string& hinge,
    std::string* output, const std::string& role, const std::string& /*text2*/, const std::string& /*text3*/,
    const std::string& /*text4*/, const std::string& /*text5*/) {
  std::string article;
  const CQXTable* table = GetQxInfoCenter()->ProgTableGet(program, manufacturer, "-artikelnummern");
  // The loop stops at the first match, and with no table the result is empty.
  for (long i = 0; table != nullptr && i < table->size() && article.empty(); ++i) {
    const CQXTableRow& row = table->GetRow(i);
    // Rows with no article are skipped, and the class column must match exactly, with no wildcard.
    if (row.GetAt(0).empty() || row.GetAt(1) != Qx2String(classId) || !CellMatches(row, 2, search1)) continue;
    if (!InRange(row, 3, width) || !InRange(row, 5, depth) || !InRange(row, 7, height)) continue;
    if (!CellMatches(row, 9, Qx2String(alignMode)) || !CellMatches(row, 10, hinge) || !CellMatches(row, 11, role)) {
      continue;
    }
    article = row.GetAt(0);
  }
  if (output != nullptr) *output = article;
  return article;
}
