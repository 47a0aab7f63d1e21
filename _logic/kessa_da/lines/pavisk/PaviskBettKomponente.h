#pragma once
// The steps the PAVISK bed's foot, drawer box and headboard share: their pick cuboids and search types at the start
// of a run, the order line of a component whose model and article number are both known, and the marker "9" of one
// whose numbers are not.

#include <string>

#include "lines/pavisk/PaviskBettSuche.h"
#include "qx/core/CPO_QX.h"

// The pick cuboid under the component's type id and the second pick cuboid, then the bed's search types.
PaviskBedSearchTypes StartPaviskBedComponent(CPO_QX* component, long typeId);

// Whether a component found both its numbers and so orders.
inline bool PaviskBedComponentOrders(const std::string& model, const std::string& article) {
  return !model.empty() && !article.empty();
}

// The finish keys of the article on the component, then its article line (103, 12131): model + "." + article,
// quantity 1, kind 0 and the sizes 0.0. Null when the host gives no line.
CPO_QX* OrderPaviskBedComponent(CPO_QX* component, const std::string& model, const std::string& article);

// The marker "9" over the component's box; false when the host gives none.
bool MarkPaviskBedComponent(CPO_QX* component);
