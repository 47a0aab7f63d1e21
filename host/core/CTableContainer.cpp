/*
 * Looks up data tables by number; a number without a table gives null and never creates one.
 */
#include "qx/core/CTableContainer.h"

CWyStringDataTable* CTableContainer::GetTable(long number) {
  auto it = tables_.find(number);
  return it == tables_.end() ? nullptr : &it->second;
}

const CWyStringDataTable* CTableContainer::GetTable(long number) const {
  auto it = tables_.find(number);
  return it == tables_.end() ? nullptr : &it->second;
}
