#pragma once
// How an add-on cabinet looks at the furniture touching it:
// - its neighbour tables "Nachbarn_Links", "Nachbarn_Rechts" and "Nachbarn_Unten" are refilled from the host's touch
//   query of the left, right and bottom face (every master planning object counts; a table the cabinet lacks is
//   left alone). Each row names the touching object's GUID in column 0 and the contact's start and end along the
//   cabinet's width in columns 4 and 5;
// - the support from below: when pieces of a supporting type carry the cabinet, its body is lowered by 20 mm, and
//   unless they cover its width within 10 mm it gets the red box "49". The covered width is the union of the
//   contacts clipped to the cabinet, so two contacts that overlap count once and cannot hide a gap;
// - a bed of the given types on either side, published in two long features of the line that the top units on the
//   cabinet read, and the cabinet's direction: "R" with a bed on its left only, else "L".
// - the first contact of a table: the object it names and where it starts along the piece's width (0.0 when the
//   row gives no start); a top unit takes the cabinet below it from there.
// A missing table, a GUID that names no object and an object of another type count as no neighbour.

#include <initializer_list>
#include <string>
#include <vector>

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

inline constexpr char kBeimoebelNeighboursLeft[] = "Nachbarn_Links";
inline constexpr char kBeimoebelNeighboursRight[] = "Nachbarn_Rechts";
inline constexpr char kBeimoebelNeighboursBelow[] = "Nachbarn_Unten";

void FillBeimoebelNeighbourTables(CPO_QX* cabinet, std::initializer_list<const char*> tables);
struct KessaFirstNeighbour {
  const CPO_QX* object = nullptr;
  double from = 0.0;
};

KessaFirstNeighbour FirstBeimoebelNeighbour(CPO_QX* piece, const char* table);
// The body offset: -20.0 when a supporting piece is below the cabinet, else 0.0.
double BeimoebelSupportFromBelow(CPO_QX* cabinet, const std::vector<long>& supportingTypes);

struct KessaBedsBeside {
  bool left = false;
  bool right = false;
};

// The two long features in which a line's cabinet publishes its beds beside.
struct KessaBedFeatures {
  const char* left;
  const char* right;
};

inline constexpr KessaBedFeatures kGluvBedFeatures{FN_KESSA_GLUV_NACHBAR_BETT_LI_S, FN_KESSA_GLUV_NACHBAR_BETT_RE_S};

KessaBedsBeside FindBedsBeside(CPO_QX* cabinet, const std::vector<long>& bedTypes,
                               const KessaBedFeatures& features = kGluvBedFeatures);
// The beds a cabinet published at its last evaluation.
KessaBedsBeside ReadBedsBeside(const CPO_QX& cabinet, const KessaBedFeatures& features);
std::string BeimoebelDirection(const KessaBedsBeside& beds);
// Writes the direction and returns the one the previous evaluation left ("" on the first).
std::string SwapBeimoebelDirection(CPO_QX* cabinet, const std::string& direction);
// Runs the body at once when the direction changed in this evaluation.
void RerunBodyOnNewDirection(CPO_QX* cabinet, CPO_QX* body, const std::string& previous);
