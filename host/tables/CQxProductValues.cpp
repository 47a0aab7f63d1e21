/*
 * Adapts the info centre to the product-value interface: each lookup passes the program code from
 * the object or its nearest ancestor, the object's own article number and its type id to the info
 * centre's scoped search. QxLoadProductData reloads, then hands this adapter to the object from
 * GetQxMc, if any.
 */
#include "qx/tables/CQxProductValues.h"

#include "qx/core/CPO_QX.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

const long kAttrProgramCode = 10500;
const long kAttrArticleNo = 10501;

// The object's own text value, else the nearest ancestor's; "" when none holds one.
std::string InheritedString(const CPO_QX& object, long id) {
  // Walks up through GetParentLO until an object holds the id locally; an empty local value still
  // stops the walk.
  for (const CPO_QX* o = &object; o != nullptr; o = o->GetParentLO()) {
    if (o->ExistsStringLocal(id)) return o->GetStringLocal(id, "");
  }
  return "";
}

}  // namespace

std::optional<QxValue> CQxProductValues::AttributeFor(const CPO_QX& object, long id) const {
  return center_.ProductAttribute(InheritedString(object, kAttrProgramCode), object.GetStringLocal(kAttrArticleNo, ""),
                                  object.GetTypeId(), id);
}

std::optional<QxValue> CQxProductValues::FeatureFor(const CPO_QX& object, const std::string& name) const {
  return center_.ProductFeature(InheritedString(object, kAttrProgramCode), object.GetStringLocal(kAttrArticleNo, ""),
                                object.GetTypeId(), name);
}

const IQxProductValues* GetQxProductValues() {
  static const CQxProductValues values(*GetQxInfoCenter());
  return &values;
}

std::vector<std::string> QxLoadProductData(const std::string& folder) {
  std::vector<std::string> errors = GetQxInfoCenter()->LoadProductData(folder);
  if (CQxMc* mc = GetQxMc()) mc->SetProductValues(GetQxProductValues());
  return errors;
}
