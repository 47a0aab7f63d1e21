#pragma once
// The drop of a model-line add-on piece: the drop is first offered to the class's placement rules, in order, with the
// object under the drop point (into a shelf element, onto an add-on cabinet ...); when there is no such object or no
// rule serves it, the host's default drop of a master places the piece and its answer is passed on. DropBeimoebel
// runs the whole drop inside the piece's error frame (false after an error); PlaceBeimoebel is the same placement
// for a drop that tries its own placements first inside its frame, PlaceBeimoebelOnHit only its rules, and
// DropInFrame runs a drop of the class's own placements inside its error frame. In stacking mode (align mode 20) a
// shelf is stacked by the host's stacking drop with the stacking data its last run wrote (side code 1 and 0.0, 0.0 when
// it wrote none).

#include <functional>
#include <initializer_list>

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"

inline constexpr long kStackingAlignMode = 20;

using KessaDropRule = bool (KessaUtil::*)(CPO_QX* piece, CPO_QX* hit);

// Whether one of the rules placed the piece on the object under the drop point; none without such an object.
bool PlaceBeimoebelOnHit(CPO_QX* piece, std::initializer_list<KessaDropRule> rules);
bool PlaceBeimoebel(CPO_QX* piece, std::initializer_list<KessaDropRule> rules, long mode, double matrix[4][4]);
bool DropBeimoebel(CPO_QX* piece, const KessaFrameSite& site, std::initializer_list<KessaDropRule> rules, long mode,
                   double matrix[4][4]);
bool DropBeimoebel(CPO_QX* piece, const KessaFrameSite& site, KessaDropRule rule, long mode, double matrix[4][4]);
bool DropInFrame(const KessaFrameSite& site, const std::function<bool()>& place);
bool StackBeimoebel(CPO_QX* piece, long mode, double matrix[4][4]);
