#pragma once
// Lookups the crown prints share: objects of the current scene by GUID, the scene root, and the rows of one crown
// section in the crown cabinet and crown piece tables (column 1 holds the section number in both).

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qx/core/CPO_QX.h"
#include "qx/files/CWyStringDataTable.h"

// The host's search flag for all objects below a root.
inline constexpr long kKessaSearchRecursive = 16;

// The object of the GUID in the current scene; null for an empty GUID or when there is none.
CPO_QX* KessaObjectByGuid(const std::string& guid);
CPO_QX* KessaSceneRoot();

// A crown cabinet or crown piece table with the rows of each section, found in one pass, so that visiting the rows
// of one section costs their number, not the table's.
class KessaSectionTable : public CWyStringDataTable {
 public:
  explicit KessaSectionTable(CWyStringDataTable table);
  // The rows of the section, in table order; none for a section the table does not hold.
  const std::vector<long>& RowsOf(long section) const;

 private:
  std::unordered_map<long, std::vector<long>> rowsBySection_;
};

// Calls visit(row) for every row of the section, in table order.
template <typename Visit>
void ForEachSectionRow(const KessaSectionTable& table, long section, Visit&& visit) {
  for (const long row : table.RowsOf(section)) visit(row);
}
