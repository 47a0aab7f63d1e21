#pragma once
// The fitting suffixes of a PAVISK hinged-door element with combination fronts. The element's width class (type
// code 2: "50", "100", "150") and the front kinds of its hinged-door fronts, in the order the host lists them, give
// the suffix of the element (for a "150" element: of its left part) and, for a "150" element, the suffix of its right
// part; "" where no combination front asks for one. Only the first three fronts count.

#include <string>
#include <vector>

struct PaviskKombiSuffixe {
  std::string suffix;
  std::string rightSuffix;
};

PaviskKombiSuffixe PaviskKombiFittingSuffixe(const std::string& widthClass, const std::vector<std::string>& frontKinds);
