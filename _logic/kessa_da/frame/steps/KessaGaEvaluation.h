#pragma once
// The steps the base-and-attachment master bases share in their Run: the host's neighbour table, the construction
// type and side thicknesses, the host's row setup, the side label, the roof-and-custom-make block of the cabinet-system
// and TIRN wardrobes and the double-door check under a side slope. Each base runs them in its own order.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "qx/core/CPO_QX.h"

// A message marker in front of a row element, reaching 20 mm out of its front; null when the host gives none.
CPO_QX* GaMarkInFront(CPO_QX* element, KessaChildId id, const std::string& code);

// The roof angle above which a wardrobe under a slope gets its roof marker.
inline constexpr double kGaRoofAngleLimit = 65.0;

// The side thicknesses of a row element from the program table: middle side (shared with a neighbour) and outer side.
struct GaSides {
  double middle = 0.0;
  double outer = 0.0;
};

// With the neighbour check switched on (10999 above 0), the host writes the element's volume-neighbour tables.
void GaWriteNeighbourTable(CPO_QX& element);
// Takes over the construction type (10809) and answers it.
std::string GaTakeConstructionType(CPO_QX& element);
// Reads the side thicknesses (the element's table values).
GaSides GaReadSides(CPO_QX& element);
// The host's shift by the side thickness; both shift attributes (10640, 10641) get the outer-side thickness.
void GaShiftBySides(CPO_QX& element, const GaSides& sides);
// Lets the host set up the element's row with its neighbours, for the concrete class's type id.
void GaFindRowNeighbours(CPO_QX& element, const GaSides& sides, long typeId);

// How a base writes its side label: lower case, or capitalised with the shelf-element rules of the "31TD" system.
enum class GaLabelStyle { kLowerCase, kCapitalised };
// The side label (4001001): middle or right side by the element's side position, its right neighbour's and its own
// construction type, the corner side of program WK48.
void GaWriteSideLabel(CPO_QX& element, const std::string& construction, GaLabelStyle style,
                      const std::string& system = "");

// The custom-make values read before the row setup: the allowed custom makes (written to 10449), finish 502 and the
// two roof distances 31020 and 31021 (after the host set the roof distances).
struct GaCustomMake {
  long bitcode = 0;
  std::string finish502;
  double roofSide = 0.0;
  double roofBack = 0.0;
};
GaCustomMake GaReadCustomMake(CPO_QX& element);
// Whether the element's top, widened by the middle sides, meets the roof slope.
bool GaMeetsRoof(CPO_QX& element, const GaSides& sides, const GaCustomMake& custom);

// The roof bevel and custom-make block after the roof-height check; the cabinet-system wardrobe also lets the host
// mark custom makes and checks its crown under the slope.
struct GaCustomMakeCaller {
  const char* method;
  long line;
  bool cabinetSystem;
};
void GaRoofBevelAndCustomMake(CPO_QX& element, const GaCustomMake& custom, const GaCustomMakeCaller& caller);

// Red box "doppeltuerAbschraegung" under a side slope (31000 1 or 2, 31001 2 or 8) when the element carries exactly
// two (or, with twoOrMore, at least two) fronts of the type.
void GaCheckDoubleDoorUnderSlope(CPO_QX& element, long frontType, bool twoOrMore);
