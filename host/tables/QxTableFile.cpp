/*
 * Reads a table file into rows of cells split at "~", and parses single cells into numbers or
 * lower-cased text. Each row keeps the number of its line in the file. A number cell must be a
 * number from its first character to its last, or it gives no value.
 */
#include "qx/tables/QxTableFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string_view>

#include "qx/files/QxTableRows.h"

std::vector<std::string> QxSplitTableLine(const std::string& line) {
  std::vector<std::string_view> views;
  // The views point into line, so they are copied into owned strings before returning.
  QxSplitCells(line, "~", views);
  return {views.begin(), views.end()};
}

std::optional<QxTableFile> QxReadTableFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives no value; an empty file gives a file with no rows.
  if (!in) return std::nullopt;
  QxTableFile file;
  file.path = path;
  std::string line;
  // Blank lines are counted but not kept, so "a~b\r\n\r\nc" gives rows numbered 1 and 3.
  long number = 0;
  while (std::getline(in, line)) {
    ++number;
    // The file is read in binary mode, so a trailing carriage return of CRLF lines is stripped
    // here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    file.rows.push_back({number, QxSplitTableLine(line)});
  }
  return file;
}

std::optional<long> QxParseLongCell(const std::string& cell) {
  long value = 0;
  const char* last = cell.data() + cell.size();
  const auto [end, ec] = std::from_chars(cell.data(), last, value);
  // Leading spaces, trailing text such as "12x", and values out of range all fail.
  if (cell.empty() || ec != std::errc() || end != last) return std::nullopt;
  return value;
}

std::optional<double> QxParseDoubleCell(const std::string& cell) {
  double value = 0.0;
  const char* last = cell.data() + cell.size();
  const auto [end, ec] = std::from_chars(cell.data(), last, value);
  // Rejects the "inf" and "nan" texts that from_chars accepts.
  if (cell.empty() || ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string QxLowerAscii(std::string text) {
  // Only ASCII A to Z change; other bytes, including those above 127, pass through unchanged.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
  });
  return text;
}
