#pragma once
// The steps the KE3W sliding-door and hinged-door wardrobes add to the shared model-line wardrobe evaluation: the
// front family and handle material features, the surround larger than the wardrobe with an article from the
// surcharge table, and the complete article number whose article part comes from the "-q-artnr" query.

#include <string>
#include <vector>

#include "frame/steps/KessaModellSchrank.h"

// The two doors differ in the surround's name and surcharge row suffix and in whether an empty model number or
// surcharge article still gives an order position (hinged) and a red box "9" (sliding).
struct Ke3wDoors {
  const char* suffix;
  bool sliding;
};

void Ke3wAfterFinish(KessaModellSchrankState& state, long property);
std::vector<std::string> Ke3wModelParameters(const KessaModellSchrankState& state);
bool MakeKe3wSurround(KessaModellSchrankState& state, const Ke3wDoors& doors);
void WriteKe3wCompleteArticle(KessaModellSchrankState& state, const std::string& model, const Ke3wDoors& doors);
