#pragma once
// Reading the host's table files: cells separated by "~", rows ended by "\n" (a "\r" before it is dropped).
// Blank lines hold no row but still count for line numbers, so errors name the line a person sees in an editor.
// Numbers in cells are parsed strictly: the whole cell must be the number.

#include <optional>
#include <string>
#include <vector>

struct QxTableFileRow {
  long line = 0;  // 1-based line of the file
  std::vector<std::string> cells;
};

struct QxTableFile {
  std::string path;
  std::vector<QxTableFileRow> rows;
};

// Reads a table file; nullopt when it cannot be opened.
std::optional<QxTableFile> QxReadTableFile(const std::string& path);
// Splits one line at every "~"; empty cells are kept.
std::vector<std::string> QxSplitTableLine(const std::string& line);

// Whole-cell number parses ("12", "-3", "12.5", "1e3"); nullopt for anything else, an empty cell included.
std::optional<long> QxParseLongCell(const std::string& cell);
std::optional<double> QxParseDoubleCell(const std::string& cell);
// Lower-cases the ASCII letters of a text (language codes, file extensions); other bytes stay as they are.
std::string QxLowerAscii(std::string text);
