#include "lines/pavisk/PaviskKombiSuffixe.h"

namespace {

// Which thirds of the element a combination front covers. A front kind is the width of the front it starts: a "100"
// front reaches over the next third as well.
struct CoveredParts {
  bool first = false;
  bool second = false;
  bool third = false;
};

CoveredParts Covered(const std::string& widthClass, const std::vector<std::string>& frontKinds) {
  CoveredParts parts;
  const auto kind = [&](std::size_t i) { return i < frontKinds.size() ? frontKinds[i] : std::string(); };
  if (widthClass == "50" || widthClass == "150") {
    parts.first = !kind(0).empty();
  } else if (widthClass == "100") {
    parts.first = kind(0) == "50" || kind(0) == "100";
    parts.second = kind(0) == "100";
  }
  if (widthClass == "150") {
    parts.second = kind(1) == "50" || kind(1) == "100";
    parts.third = kind(1) == "100";
  } else if (widthClass == "100" && kind(1) == "50") {
    parts.second = true;
  }
  if (kind(2) == "50") parts.third = true;
  return parts;
}

// The suffix of a two-part front: both parts one "100" front, or a "50" front on the left or the right part.
std::string TwoPartSuffix(bool left, bool right) {
  if (left && right) return "_KOMBI_100";
  if (left) return "_KOMBI_100_50_L";
  if (right) return "_KOMBI_100_50_R";
  return "";
}

}  // namespace

PaviskKombiSuffixe PaviskKombiFittingSuffixe(const std::string& widthClass,
                                             const std::vector<std::string>& frontKinds) {
  const CoveredParts parts = Covered(widthClass, frontKinds);
  PaviskKombiSuffixe suffixes;
  if (widthClass == "50" || widthClass == "150") suffixes.suffix = parts.first ? "_KOMBI_50" : "";
  if (widthClass == "100") suffixes.suffix = TwoPartSuffix(parts.first, parts.second);
  if (widthClass == "150") suffixes.rightSuffix = TwoPartSuffix(parts.second, parts.third);
  return suffixes;
}
