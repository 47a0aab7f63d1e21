#pragma once
// The scene as the result reports it: a walk over every object below the scene root, and the order list read from
// the article positions (class 30010) found on the way, each with the object it belongs to. Shared by the JSON
// result and the readable summary, so both report the same positions in the same order.

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "qx/core/CPO_QX.h"

// Visits every object below the root in pre-order (depth first, creation order); the root itself is not visited.
void ForEachObject(CPO_QX* root, const std::function<void(CPO_QX&)>& visit);

// One order position: its owner's GUID (null for a position standing in the scene by itself), article, quantity,
// kind and size (three values), each null when the position does not carry it.
struct OrderLine {
  nlohmann::ordered_json owner, article, quantity, kind;
  nlohmann::ordered_json dim;
};

// The order positions below the root in scene order.
std::vector<OrderLine> OrderLines(CPO_QX* root);
