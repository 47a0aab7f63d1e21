/*
 * Finds scene objects by GUID and the scene root, and indexes a section table's rows by the
 * section number in column 1, once, at construction.
 */
#include "KessaCrownLookup.h"

#include "qx/core/CQxMc.h"

CPO_QX* KessaObjectByGuid(const std::string& guid) {
  return guid.empty() ? nullptr : GetQxMc()->SearchLObyGuid(guid, -1);
}

CPO_QX* KessaSceneRoot() {
  return GetQxMc()->PointerGetScenePointer();
}

KessaSectionTable::KessaSectionTable(CWyStringDataTable table) : CWyStringDataTable(std::move(table)) {
  // A row without a readable section number is filed under section -1.
  for (long row = 0; row < GetRowCount(); ++row) rowsBySection_[GetLong(1, row, -1)].push_back(row);
}

const std::vector<long>& KessaSectionTable::RowsOf(long section) const {
  // A missing section gets this static empty list, so the returned reference stays valid and the
  // map is not changed.
  static const std::vector<long> kNone;
  const auto it = rowsBySection_.find(section);
  return it == rowsBySection_.end() ? kNone : it->second;
}
