#pragma once
// The evaluation the cross-line child components below the global masters share. A component holds nothing of its
// own: it turns its size, its entry in the master's assembly data and the program's article table into a body child
// and, when the table knows an article, one article line, and then evaluates its children.
//
// RunKessaComponentFrame is that whole sequence: the base evaluation, the steps a class adds after it, the body
// (1, 0) named by the local string 14099, the class's gate, the search parameter of the assembly data, the
// program-table article, the complete article number, the article line (100, 1) and the property keys of the
// article, then the children. The pieces are also offered one by one for the components whose sequence differs.

#include <functional>
#include <optional>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/bases/C_KESSA_JT.h"
#include "kessa_keys.h"

// What a component reads of itself: manufacturer and program (global reads) and its body graphic name (local).
struct KessaComponentSource {
  std::string manufacturer;
  std::string program;
  std::string bodyName;
};

KessaComponentSource ReadKessaComponentSource(const CPO_QX& component);

// The component's own box at its origin: its size, position and rotation zero.
KessaBox KessaOwnBox(const CPO_QX& component);

// The body child under the pair, in the component's own box, with the graphic name; null when the host gives none.
CPO_QX* MakeKessaComponentBody(CPO_QX* component, const std::string& graphicName, KessaChildId id = CHILD_PART_1_0);

// The value of a finish property as the component sees it (global read; "" when it has none).
std::string KessaComponentFinish(CPO_QX& component, long property);

// The component's search parameter from the assembly data ("" when it has none).
std::string KessaComponentSearchParameter(CPO_QX* component);

// The article the program's article table gives the component for the search key, its own size and type id; ""
// when the table has none.
std::string KessaProgramTableArticle(const CPO_QX& component, const KessaComponentSource& source,
                                     const std::string& searchKey);

// Where an article line at the topmost origin stands: the topmost own object's origin in plan, seen from the
// component (the component's first corner in the topmost object's coordinates, negated in x and y). Without a
// topmost object the line stands at the component's origin.
QxPoint KessaTopmostOrigin(const CPO_QX& component, const CPO_QX* topmost);
QxPoint KessaTopmostOrigin(CPO_QX* component);

// One article line of a component: the complete article number, quantity 1, kind 0, in the component's size at the
// position given; the size attributes 2030 to 2050 only when asked for, the position category 10668 when given.
struct KessaComponentLine {
  KessaChildId id = CHILD_POS_100_1;
  std::string article;
  QxPoint pos{};
  bool sizeAttributes = true;
  std::optional<std::string> category{};

  CPO_QX* Make(CPO_QX* component) const;
};

// The article line (100, 1) of a component at its origin: the complete article number of the article, quantity 1,
// kind 0 and the ordered dimensions given; then the article's property keys on the line and on the component. The
// line, null when the host gives none.
CPO_QX* PutKessaComponentArticle(CPO_QX& component, const std::string& article, const QxPoint& ordered);

enum class KessaLinePlace { kOrigin, kTopmostOrigin };

// The parameters a class gives the shared sequence.
struct KessaComponentFrame {
  // Steps between the base evaluation and the body; none when empty.
  std::function<void(CPO_QX&)> afterBase{};
  // The condition for looking up an article; always when empty.
  std::function<bool(const CPO_QX&)> gate{};
  KessaLinePlace place = KessaLinePlace::kOrigin;
  // Property keys of the article also on the line (before the component), and the article as its category.
  bool keysOnLine = true;
  bool categoryOnLine = false;
};

void RunKessaComponentFrame(C_KESSA_JT& component, const KessaComponentFrame& frame);
