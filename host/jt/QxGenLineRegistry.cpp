/*
 * Keeps, for the whole process, each owner's generated lines in a list with a map from owner to
 * its list entry, plus a vector of keyed lines without duplicates. Reading either collection first
 * drops entries whose owner is no longer alive in the scene. Every removal rebuilds the map, since
 * iterators to erased list entries would dangle.
 */
#include "qx/jt/QxGenLineRegistry.h"

#include <algorithm>
#include <iterator>

#include "qx/core/CQxMc.h"

namespace {

bool InScene(const CPO_QX* object) {
  const CQxMc* mc = GetQxMc();
  return mc != nullptr && mc->IsAlive(object);
}

}  // namespace

QxGenLineRegistry& QxGenLineRegistry::Get() {
  static QxGenLineRegistry registry;
  return registry;
}

// Creates an empty entry on first use; the returned reference stays usable as others are added,
// because std::list elements never move.
CGenLines& QxGenLineRegistry::LinesOf(CPO_QX* owner) {
  auto it = index_.find(owner);
  if (it != index_.end()) return it->second->lines;
  lists_.push_back({owner, {}});
  index_[owner] = std::prev(lists_.end());
  return lists_.back().lines;
}

const std::list<QxGenLineRegistry::OwnedLines>& QxGenLineRegistry::Lists() {
  DropRemoved();
  return lists_;
}

void QxGenLineRegistry::AddKeyed(CPO_QX* owner, const std::string& key, const std::string& extraKey) {
  const bool known = std::any_of(keyed_.begin(), keyed_.end(), [&](const QxKeyedGenLine& line) {
    return line.owner == owner && line.key == key && line.extraKey == extraKey;
  });
  // A repeated owner, key and extra key triple is ignored, so each keyed line appears at most
  // once.
  if (!known) keyed_.push_back({owner, key, extraKey});
}

const std::vector<QxKeyedGenLine>& QxGenLineRegistry::KeyedLines() {
  DropRemoved();
  return keyed_;
}

void QxGenLineRegistry::Forget(const CPO_QX* owner) {
  std::erase_if(lists_, [&](const OwnedLines& entry) { return entry.owner == owner; });
  std::erase_if(keyed_, [&](const QxKeyedGenLine& line) { return line.owner == owner; });
  Reindex();
}

void QxGenLineRegistry::Reset() {
  lists_.clear();
  index_.clear();
  keyed_.clear();
}

void QxGenLineRegistry::DropRemoved() {
  std::erase_if(lists_, [](const OwnedLines& entry) { return !InScene(entry.owner); });
  std::erase_if(keyed_, [](const QxKeyedGenLine& line) { return !InScene(line.owner); });
  Reindex();
}

void QxGenLineRegistry::Reindex() {
  index_.clear();
  for (auto it = lists_.begin(); it != lists_.end(); ++it) index_[it->owner] = it;
}
