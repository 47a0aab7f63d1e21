#include "OrderList.h"

namespace {

using ojson = nlohmann::ordered_json;

constexpr long kArticlePositionClass = 30010;
// Temporary attributes of an order position.
constexpr long kPosArticle = 2000;
constexpr long kPosQuantity = 2010;
constexpr long kPosKind = 2020;
constexpr long kPosDimIds[3] = {2030, 2040, 2050};

// A temporary attribute of whichever type it was written with; null when absent.
ojson TempJson(const CPO_QX& object, long id) {
  if (auto it = object.TempLongs().find(id); it != object.TempLongs().end()) return it->second;
  if (auto it = object.TempDoubles().find(id); it != object.TempDoubles().end()) return it->second;
  if (auto it = object.TempStrings().find(id); it != object.TempStrings().end()) return it->second;
  return nullptr;
}

// The object an order position belongs to: its owning planning object, else its parent; none for a position
// standing in the scene by itself.
const CPO_QX* OrderOwner(CPO_QX& position, const CPO_QX* root) {
  const CPO_QX* owner = position.GetPOFromLO();
  if (owner == nullptr || owner == &position || owner == root) owner = position.GetParentLO();
  return owner == root ? nullptr : owner;
}

}  // namespace

void ForEachObject(CPO_QX* root, const std::function<void(CPO_QX&)>& visit) {
  for (CPO_QX* child : root->Children()) {
    visit(*child);
    ForEachObject(child, visit);
  }
}

std::vector<OrderLine> OrderLines(CPO_QX* root) {
  std::vector<OrderLine> lines;
  ForEachObject(root, [&](CPO_QX& object) {
    if (object.GetTypeId() != kArticlePositionClass) return;
    const CPO_QX* owner = OrderOwner(object, root);
    ojson dim = ojson::array();
    for (long id : kPosDimIds) dim.push_back(TempJson(object, id));
    lines.push_back({owner != nullptr ? ojson(owner->GetGUID()) : ojson(nullptr), TempJson(object, kPosArticle),
                     TempJson(object, kPosQuantity), TempJson(object, kPosKind), dim});
  });
  return lines;
}
