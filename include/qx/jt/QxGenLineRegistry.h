#pragma once
// QxGenLineRegistry: the generated lines the objects register with the host, for the host to turn into line objects
// after a pass. It keeps each object's line list (CGenLines, in the order the objects first asked for theirs) and
// the lines registered by key (JtGenTools::AddGenlineByKey, in registration order, each owner and key once).
// Entries of objects that are no longer in the scene are dropped when read.

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "qx/core/CPO_QX.h"
#include "qx/jt/CGenLine.h"

struct QxKeyedGenLine {
  CPO_QX* owner = nullptr;
  std::string key;
  std::string extraKey;
};

class QxGenLineRegistry {
 public:
  struct OwnedLines {
    CPO_QX* owner = nullptr;
    CGenLines lines;
  };

  static QxGenLineRegistry& Get();

  // The object's generated-line list, empty on first use; it stays valid until the object is forgotten.
  CGenLines& LinesOf(CPO_QX* owner);
  // Every object's list, in first-use order.
  const std::list<OwnedLines>& Lists();
  void AddKeyed(CPO_QX* owner, const std::string& key, const std::string& extraKey);
  const std::vector<QxKeyedGenLine>& KeyedLines();
  // Drops the keyed lines (the host clears them before a pass registers them anew).
  void ClearKeyed() { keyed_.clear(); }
  // Drops everything the object registered (the object is being removed).
  void Forget(const CPO_QX* owner);
  void Reset();

 private:
  void DropRemoved();
  void Reindex();

  std::list<OwnedLines> lists_;
  std::unordered_map<const CPO_QX*, std::list<OwnedLines>::iterator> index_;
  std::vector<QxKeyedGenLine> keyed_;
};
