#pragma once
// Product data for one test: tables written to a temporary data folder, one folder per program ("_global" for the
// manufacturer-wide tables), and loaded into the host's info centre, so that table lookups and global reads of the
// current scene answer from them. The folder is removed again when the object goes.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "QxTempFolder.h"
#include "qx/core/QxTypes.h"

// Table name (file name without ".qxt") to its rows, one "~"-separated row per line.
using KessaTables = std::map<std::string, std::string>;

class KessaTestData {
 public:
  // Tables by program folder.
  explicit KessaTestData(const std::map<std::string, KessaTables>& folders);
  KessaTestData(const KessaTestData&) = delete;
  KessaTestData& operator=(const KessaTestData&) = delete;

  // The load errors; empty when every row fitted its table.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  QxTempFolder folder_{"kessa-da-data"};
  std::vector<std::string> errors_;
};

// Registers the planning-object plug-in with the scene's host under the manufacturer's library name "kessa".
class CQxMc;
void RegisterKessaLibrary(CQxMc& mc);

class CPO_QX;
// The generated child "<object GUID>/<main key>.<sub key>" of an object; null when it has none.
CPO_QX* KessaChild(const CPO_QX* object, const std::string& pair);
// The graphic name of a generated part and the article number of a generated order position; "none" when the object
// has no such child.
std::string KessaChildGraphicName(const CPO_QX* object, const std::string& pair);
std::string KessaChildArticle(const CPO_QX* object, const std::string& pair);

// An object's order positions as (identity pair, article number, quantity).
using KessaPosition = std::tuple<std::string, std::string, long>;
std::set<KessaPosition> KessaPositions(const CPO_QX* object);

// Drops the master as the host does: the hit object, the pick point in the hit's coordinates and the drop side; the
// drop matrix keeps the master's own placement. The master's answer.
bool KessaDrop(CPO_QX* master, CPO_QX* hit, long side, const QxPoint& pick);

// The program's CTP rows that give each property row ("SCHRANK_KORPUS" ...) its finish property number.
std::string KessaActiveFinishRows(const std::map<std::string, long>& properties);
