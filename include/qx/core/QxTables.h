#pragma once
// Named string tables that the host keeps per planning object (neighbour tables, contact tables, owner tables).

#include <map>
#include <string>
#include <vector>

// A grid of texts addressed by column and row; rows grow as cells are written.
class CQxStringTable {
 public:
  void Reset() { rows_.clear(); }
  long GetRowCount() const { return static_cast<long>(rows_.size()); }
  // Column first, then row, then the default for a cell that does not exist.
  std::string GetString(long col, long row, const std::string& def) const;
  // The cell as a number when the whole cell is one; the default for any other cell or one that does not exist.
  double GetDouble(long col, long row, double def, long number = -1, long flag = 0) const;
  void SetString(long col, long row, const std::string& value);
  void SetDouble(long col, long row, double value);
  void AddRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
  const std::vector<std::vector<std::string>>& Rows() const { return rows_; }

 private:
  std::vector<std::vector<std::string>> rows_;
};

// The named tables of one object.
class CTableContainerString {
 public:
  CQxStringTable* GetTablePointer(const std::string& name);  // null when absent
  const CQxStringTable* GetTablePointer(const std::string& name) const;
  CQxStringTable& GetOrCreateTable(const std::string& name) { return tables_[name]; }
  void DeleteTable(const std::string& name) { tables_.erase(name); }
  const std::map<std::string, CQxStringTable>& Tables() const { return tables_; }

 private:
  std::map<std::string, CQxStringTable> tables_;
};
