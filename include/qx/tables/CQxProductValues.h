#pragma once
// The product data's values for the host's global reads: an attribute or feature value for an object by its
// article number or its type id, from the object's program and from the manufacturer-wide values.
// The object's program and article are read from the object and its ancestors without the product data, so a
// global read never comes back into this lookup.

#include <optional>
#include <string>
#include <vector>

#include "qx/core/CQxMc.h"

class CQxInfoCenter;

class CQxProductValues : public IQxProductValues {
 public:
  explicit CQxProductValues(const CQxInfoCenter& center) : center_(center) {}
  std::optional<QxValue> AttributeFor(const CPO_QX& object, long id) const override;
  std::optional<QxValue> FeatureFor(const CPO_QX& object, const std::string& name) const override;

 private:
  const CQxInfoCenter& center_;
};

// The product values over the process-wide info centre, for a scene controller made after the data was loaded.
const IQxProductValues* GetQxProductValues();
// Loads the data folder into the process-wide info centre and lets the current scene controller's global reads use
// it. Returns the load errors (see CQxInfoCenter::LoadProductData).
std::vector<std::string> QxLoadProductData(const std::string& folder);
