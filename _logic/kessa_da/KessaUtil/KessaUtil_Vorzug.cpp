// Preferred combinations: groups of pieces the manufacturer sells under one model number. The members of a
// combination must agree on the model number; the first piece placed under a combination container gives the
// container its complete article number; a preferred model fixes the finishes of a sliding-door wardrobe.
#include <string>

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The member GUIDs start at this string attribute and run on up to the first empty one.
constexpr long kFirstMemberGuid = 2000;

// Fixed values of a preferred model in the article table, and the placeholder for the wardrobe's carcass finish.
constexpr long kFixedFinish523 = 4001177;
constexpr long kFixedFinish501 = 4001178;
constexpr long kFixedOuterLineFronts = 4001180;
constexpr long kFixedInnerLineFronts = 4001179;
constexpr char kCarcassPlaceholder[] = "[KORPUS]";

// Writes a finish under its key; an object without that finish (key 0 or below) has no place for it.
void WriteFinish(CPO_QX* object, long key, const std::string& value) {
  if (key > 0) object->AddString(key, value, true);
}

}  // namespace

std::string KessaUtil::CheckIfVZValidAndReturnArtnr(CPO_QX* object) {
  const std::string article = object->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  CQxMc* mc = GetQxMc();
  std::string model;
  for (long id = kFirstMemberGuid;; ++id) {
    const std::string guid = object->GetStringLocal(id, "");
    if (guid.empty()) break;
    CPO_QX* member = mc != nullptr ? mc->SearchLObyGuid(guid, -1) : nullptr;
    if (member == nullptr || !member->IfIsKey(KEY_4002021)) continue;
    std::string number = member->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "");
    if (number.empty()) number = member->GetStringLocal(ATTR_ARTICLE_NO, "");
    CQxVectorString parts;
    SplitString(number, ".", parts, false);
    if (parts.empty()) continue;
    if (model.empty()) {
      model = parts.at(0);
    } else if (parts.at(0) != model) {
      member->DelLong(ATTR_PREFERRED_COMBINATION_FLAG);
      model.clear();
      break;
    }
  }
  return model.empty() ? "" : model + "." + article;
}

void KessaUtil::VzKomplettArtikelnrErmittlung(CPO_QX* object) {
  const std::string combinationGuid = object->GetStringGlobal(ATTR_LINKED_GUID, "", 0);
  if (combinationGuid.empty()) return;

  const CPO_QX* parent = object->GetParentLO();
  if (parent != nullptr && parent->GetTypeId() == CLASS_30012 &&
      !object->FeatureExistsFeatureLocal(FN_KESSA_ERSTES_LO_UNTER_VZ_L) && parent->GetChildCount() > 0 &&
      parent->GetChild(0)->GetGUID() == object->GetGUID()) {
    object->F_SL(FN_KESSA_ERSTES_LO_UNTER_VZ_L, 1);
  }
  if (object->F_GL(FN_KESSA_ERSTES_LO_UNTER_VZ_L, 0, 0, false, false) == 0) return;

  const std::string manufacturer = object->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const std::string program = object->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  if (GetQxInfoCenter()->ProgInfoGetInfoValue(manufacturer, program, PROPERTY_USE_LO_FILTER_LOGIC_L, 0, 1) == 0) {
    return;
  }
  CQxMc* mc = GetQxMc();
  CPO_QX* combination = mc != nullptr ? mc->SearchLObyGuid(combinationGuid, -1) : nullptr;
  if (combination == nullptr) return;

  const std::string combinationId = object->GetStringGlobal(ATTR_PREFERRED_COMBINATION_ID, "", 0);
  const std::string complete = GetKomplettArtikelNrByKeys(combination, combinationId, "");
  if (complete.empty()) return;
  combination->AddString(ATTR_COMPLETE_ARTICLE_NO, complete, true);
  CQXBasicTools::SetPropertyKeysViaAusfBit(combination, combinationId, false, false);
}

void KessaUtil::SetzeQolbeVorzugFix(CPO_QX* object) {
  const std::string typeCode = object->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
  const std::string frame = typeCode.size() > 2 ? typeCode.substr(0, typeCode.size() - 2) : "";

  long carcassKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, AUSF_PROP_500, false, false);
  const long frontKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, AUSF_PROP_501, false, false);
  const long frameKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, AUSF_PROP_510, false, false);
  const long key523 = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, AUSF_PROP_523, false, false);
  const std::string carcass =
      JtTools::GetAusf_Von_VI_Mit_DaModellNr(object, AUSF_PROP_500, carcassKey, true, false, "", false);
  WriteFinish(object, frameKey, frame);

  const CPO_QX* top = JtTools::SearchHighestPo(object, 1, 0, 0, false);
  const std::string article = top != nullptr ? top->GetStringGlobal(ATTR_ARTICLE_NO, "", 0) : "";
  const std::string manufacturer = object->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const std::string program = object->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const auto fixedValue = [&](long item) {
    return GetQxInfoCenter()->ApTableGetInfoValue(manufacturer, program, article, "", item, std::string(), 5, 0,
                                                  nullptr, -1, -1);
  };
  const std::string finish523 = fixedValue(kFixedFinish523);
  const std::string finish501 = fixedValue(kFixedFinish501);
  const std::string outerFronts = fixedValue(kFixedOuterLineFronts);
  const std::string innerFronts = fixedValue(kFixedInnerLineFronts);
  const auto resolved = [&](const std::string& value) { return value == kCarcassPlaceholder ? carcass : value; };

  if (!finish523.empty()) WriteFinish(object, key523, resolved(finish523));
  if (!finish501.empty()) WriteFinish(object, frontKey, resolved(finish501));
  if (!outerFronts.empty()) SetzeAusfLineAussen(object, resolved(outerFronts));
  if (!innerFronts.empty()) SetzeAusfLineInnen(object, resolved(innerFronts));
}
