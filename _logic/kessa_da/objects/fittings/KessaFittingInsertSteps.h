#pragma once
// The steps the fitting insert and the TV shelf insert share. "Top" is the topmost planning object above the insert
// (the cabinet); where an insert has none, the steps that measure or read the top object do not apply.

#include <string>

#include "qx/core/CPO_QX.h"

CPO_QX* KessaFittingTop(CPO_QX& insert);

// Sets the depth by which a shelf is shortened (FN_KESSA_BODEN_EINKUERZUNG_DY_D): how far the top object's depth
// offset (double 10566) exceeds the shelf's tolerance; absent when it does not.
void ShortenKessaShelfDepth(CPO_QX& insert);

// Lays the flip pick cuboid 4001156 and toggles the flip suffix between absent and "_ALT" when it was picked.
void FlipKessaInsertByPick(CPO_QX& insert);

// The division exchange of article "Z0222.0082" through the two-range table row of the insert for the top object's
// depth and height; "" when it does not apply or the table has no entry.
std::string KessaDivisionExchange(CPO_QX& insert, const std::string& article);

// The graphic name with the insert's suffix (14118) appended after "_" when it has one.
std::string WithKessaGraphicSuffix(const CPO_QX& insert, std::string name);

// The insert's body (10, 0) with the graphic name over its own box; null when the host gives none.
CPO_QX* MakeKessaInsertBody(CPO_QX& insert, const std::string& graphicName);

// The insert's contact cuboid under its own key, then the touch filter on that key.
void LayKessaInsertContact(CPO_QX& insert, long key);

// How a shelf stands on the division below it. The designation of Below's parent (14101) is cut to its first
// eleven characters; `halfInsertName` also maps "Halb_Links_0082" to "_fi_halbein"; `divisionHeight` lets a
// division's own height (FN_KESSA_FITTING_LOESCHHOEHE_EINTEILUNG_D) stand above Below's height; an article equal to
// `neverAligned` (when given) is never moved.
struct KessaShelfAlignment {
  bool halfInsertName;
  bool divisionHeight;
  std::string neverAligned;
};
// Casts a ray down from the middle of the shelf's floor onto the inserts under the touch filter and moves the shelf's
// parent to the height of the nearest division hit, unless that division stands in a half or intermediate carcass.
// Then writes the 7.0 shortening (FN_KESSA_EINTEILUNG_EINKUERZUNG_BODEN_D) for a shelf in a "Halb_Links_0082" or
// "Halb_Links_0079" place.
void AlignKessaShelfOnDivision(CPO_QX& insert, const std::string& article, const KessaShelfAlignment& rule);

// The face contact polygon 4002401 over the owning object's front face, measured from the insert's floor, when
// FN_KESSA_IST_KB_SOV4_L is set.
void MakeKessaFaceContact(CPO_QX& insert);
