#pragma once
// The steps the GRELIND door components share: the outer fascia, the hinged door, the glass-frame door and the
// combination-cabinet front. Each is a catalogue part below a cabinet; its Run calls these steps in its own order,
// without an error frame of its own:
// - the start: the base evaluation and the two pick cuboids over the part's own box, the first under its type id;
// - the geometry part (11, 0) named by the local string 14099;
// - the handle flag and the article number the cabinet's assembly data give the part;
// - the order position (103, 12131) model + "." + article over the part's own box, or the marker "9" where the part
//   cannot be priced.
// A child the host does not give is skipped; a refused marker ends the part's evaluation (the caller returns).

#include <string>

#include "frame/bases/C_KESSA_JT.h"
#include "qx/core/CPO_QX.h"

void StartGrelindFront(C_KESSA_JT& front);

// The geometry part (11, 0) when the local string 14099 names one.
void MakeGrelindFrontGeometry(CPO_QX& front);

// FN_KESSA_FRONT_MIT_GRIFF_L: removed, then set to 1 when the assembly data give the part the value 1.
void SetGrelindHandleFeature(CPO_QX& front);

// The assembly article number of the part; "" when the assembly data give none.
std::string GrelindAssemblyArticle(CPO_QX& front);

// What the order position of a part holds besides its box and article: the ordered size 2030 to 2050 as zero, and
// the kind 2020 = 0.
struct GrelindFrontPosition {
  bool zeroSize = true;
  bool kind = false;
};

// The order position (103, 12131) model + "." + article, quantity 1; null when the host gives none.
CPO_QX* MakeGrelindFrontPosition(CPO_QX& front, const std::string& model, const std::string& article,
                                 const GrelindFrontPosition& fields);

// The marker (1272, 125) "9" of a part that cannot be priced; false when the host gives none.
bool MarkGrelindFrontUnpriced(CPO_QX& front);

// The topmost object above the part (its cabinet); null when it stands alone.
CPO_QX* GrelindFrontCabinet(CPO_QX& front);
