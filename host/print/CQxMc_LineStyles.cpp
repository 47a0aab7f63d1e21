#include <algorithm>

#include "qx/core/CQxMc.h"

// Unknown name and library pairs are appended, so ids are one-based positions that never change:
// the first pair gets 1, the second 2.
long CQxMc::LineStyleGetLineStyleByName(const std::string& name, const std::string& library) {
  const std::pair<std::string, std::string> style{name, library};
  auto it = std::find(lineStyles_.begin(), lineStyles_.end(), style);
  if (it == lineStyles_.end()) it = lineStyles_.insert(lineStyles_.end(), style);
  return static_cast<long>(it - lineStyles_.begin()) + 1;
}

std::string CQxMc::LineStyleName(long id) const {
  // Zero, negative ids and ids past the end give an empty name.
  if (id < 1 || id > static_cast<long>(lineStyles_.size())) return "";
  return lineStyles_[static_cast<std::size_t>(id - 1)].first;
}
