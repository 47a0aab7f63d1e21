/*
 * Splits a byte buffer into rows and rows into cells without copying anything. QxScanTableRows
 * returns views of the non-empty rows together with the line numbers of the rows it left out, and
 * QxSplitCells cuts one of those rows at a separator into a vector the caller reuses. Every view
 * points into the input, so that buffer must outlive the scan and the cells.
 */
#include "qx/files/QxTableRows.h"

namespace {

// The next place of a separator or row end; a single character is searched as one (memchr), which is most of the
// time a conversion takes.
std::string_view::size_type FindFrom(std::string_view text, std::string_view what, std::string_view::size_type start) {
  return what.size() == 1 ? text.find(what[0], start) : text.find(what, start);
}

}  // namespace

QxTableRowScan QxScanTableRows(std::string_view bytes, std::string_view separator, std::string_view rowEnd) {
  QxTableRowScan scan;
  // An empty row end means "\n", and only then is a carriage return before it trimmed, so CRLF
  // text reads as plain rows.
  const std::string_view end = rowEnd.empty() ? std::string_view("\n") : rowEnd;
  // A row holding '~' is left out unless '~' is the separator itself.
  const bool leaveOutTilde = separator != "~";
  std::string_view::size_type start = 0;
  long line = 0;
  while (start < bytes.size()) {
    auto at = FindFrom(bytes, end, start);
    const bool last = at == std::string_view::npos;
    if (last) at = bytes.size();
    std::string_view row = bytes.substr(start, at - start);
    // With "a\r\nb" the first row is "a"; a final row with no row end after it keeps its '\r'.
    if (!last && end == "\n" && !row.empty() && row.back() == '\r') row.remove_suffix(1);
    // Line numbers start at 1 and count empty rows too, so leftOutLines matches the lines of the
    // file.
    ++line;
    if (!row.empty()) {
      if (leaveOutTilde && row.find('~') != std::string_view::npos) {
        scan.leftOutLines.push_back(line);
      } else {
        scan.rows.push_back(row);
      }
    }
    // A row end at the very end of the buffer stops the loop without adding an empty row.
    start = last ? bytes.size() : at + end.size();
  }
  return scan;
}

void QxSplitCells(std::string_view row, std::string_view separator, std::vector<std::string_view>& cells) {
  cells.clear();
  // Without this check an empty separator would be found at the same place each time and the loop
  // would never end.
  if (separator.empty()) {
    cells.push_back(row);
    return;
  }
  std::string_view::size_type start = 0;
  while (true) {
    const auto at = FindFrom(row, separator, start);
    if (at == std::string_view::npos) {
      cells.push_back(row.substr(start));
      return;
    }
    cells.push_back(row.substr(start, at - start));
    // "a,,b" split at "," gives "a", "" and "b"; a trailing separator gives a final empty cell.
    start = at + separator.size();
  }
}
