#pragma once
// CQXTableCheck: the host's converter of CSV files into host table files.
//
// ConvertAndCheckTable reads the CSV file at path with CWyStringDataTable::ReadAsciiFile (the separator given,
// rows ended by "\n"), turns a leading UTF-8 byte-order mark of cell (0, 0) into the text "&#65279;" and writes the
// table with WriteFile2004 to target, or, when target is empty, to the path with its extension replaced by "qxt".
// True when the table file was written. The remaining flags are accepted for the callers and unused.

#include <string>

class CQXTableCheck {
 public:
  bool ConvertAndCheckTable(const std::string& path, bool flag1, const std::string& target, long number, bool flag2,
                            long mode, const std::string& separator, const std::string& text);
};

CQXTableCheck* GetQXTableCheck();
