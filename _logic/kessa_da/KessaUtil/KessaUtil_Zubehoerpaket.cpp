// Accessory packages: the keys of the package that belongs to a master's article, and the hand-over of a selected
// package's per-item values to the master's accessory objects.
#include <cmath>
#include <string>

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/jt/CQxDaTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kCaller[] = "KessaUtil::ZubehoerpaketUebertragung";
// Attribute (and pick level) holding the selected package: "<package>#<value>;<value>;...".
constexpr long kPackageTransfer = 4002039;
constexpr long kAccessorySearchKey = 100030;
constexpr long kAccessoryKey = 2000;
constexpr long kAccessoryTaken = 14452;
constexpr long kAccessoryValue = 14125;

// Hands the values, in order, to the accessory objects below the master; objects without the accessory key take
// none, values beyond the last accessory object are left over.
void HandOverValues(CPO_QX* master, const CQxVectorString& values) {
  CSearchLOList accessories;
  accessories.SearchKeyRecursivDown(kAccessorySearchKey, master, 0, 0);
  std::size_t next = 0;
  for (CPO_QX* accessory : accessories.Items()) {
    if (!accessory->IfIsKey(kAccessoryKey) || next >= values.size()) continue;
    accessory->AddLong(kAccessoryTaken, 1, true);
    accessory->AddString(kAccessoryValue, values.at(next), true);
    ++next;
  }
}

}  // namespace

void KessaUtil::ZubehoerpaketUebertragung(CPO_QX* master) {
  const std::string article = master->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  const std::string keys = GetQxInfoCenter()->CtpTableGetInfoValue(
      master, CTP_KESSA_INNENAUSSTATTUNG_ZUBEHOERPAKET_KEYS_S, std::string(), "SYSTEM", article, true);
  if (keys.empty()) return;

  CQxDaTools::AddPickLevel(master, kPackageTransfer);
  CQxVectorString keyList;
  SplitString(keys, "#", keyList, false);
  for (const std::string& key : keyList) master->AddKey(static_cast<long>(std::trunc(atof_QX(key, 63, kCaller))));

  const std::string transfer = master->GetStringGlobal(kPackageTransfer, "", 0);
  if (transfer.empty()) return;
  CQxVectorString parts;
  SplitString(transfer, "#", parts, false);
  if (parts.size() == 2) {
    CQxVectorString values;
    SplitString(parts.at(1), ";", values, false);
    if (!values.empty()) HandOverValues(master, values);
  }
  master->DelString(kPackageTransfer);
}
