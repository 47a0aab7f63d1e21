#pragma once
// CTableContainer: the numbered tables the host keeps on a planning object (the scene root's order positions in
// table 150, its camera texts in table 200) and in the info centre (the dealer's collected positions: an index in
// table 0 and one position table per index row from table 1 on). A table exists only once it was created; GetTable
// answers null for a number that has none.

#include <map>

#include "qx/files/CWyStringDataTable.h"

class CTableContainer {
 public:
  CWyStringDataTable* GetTable(long number);
  const CWyStringDataTable* GetTable(long number) const;
  // The table of the number, made empty when it does not exist yet.
  CWyStringDataTable& GetOrCreateTable(long number) { return tables_[number]; }
  void DeleteTable(long number) { tables_.erase(number); }
  void Reset() { tables_.clear(); }
  const std::map<long, CWyStringDataTable>& Tables() const { return tables_; }

 private:
  std::map<long, CWyStringDataTable> tables_;
};
