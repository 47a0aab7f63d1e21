#pragma once
// The pass the property objects share. A property object is an option the user chooses for a master (interior
// lighting, a mirror, a clothes rail, a frame surround ...); its choice (string 4001005, read locally) is empty while
// the option is not chosen. Each pass runs the component base evaluation, finds the topmost object, lays the
// object's cuboid contact box under its type id and reads the choice; a chosen option then gets its body (20, 11),
// its order position (102, 12131) and its print label, and the pass ends by running the children. Children the pass
// no longer requests are the host's to remove.
//
// The classes differ in when they remove an earlier label (at the start of every pass, or only while nothing is
// chosen), in what they read between the base evaluation and the topmost-object search, and in what the option is
// made of (body name and position, article text, order kind, label text and height): those are the hooks of
// KessaPropertyPass. The steps are also offered one by one for the classes whose pass takes another course.

#include <functional>
#include <optional>
#include <string>

#include "frame/bases/C_KESSA_JT.h"
#include "kessa_keys.h"

// When a pass removes the print label an earlier pass left: at its start (before the choice is looked at), or only
// when nothing is chosen.
enum class KessaLabelReset { kAtStart, kWhenNotChosen };

// The height of a print label above the object's base: its top, 200 below its top, or half its height.
enum class KessaLabelHeight { kTop, kBelowTop, kMiddle };

// A print label placed by fixed offsets from the object's corner rather than by a height.
struct KessaLabelOffset {
  double dx = 0.0;
  double dz = 0.0;
};

// What a chosen option is made of.
struct KessaOption {
  std::string graphicName;
  QxPoint bodyPos{};
  std::string article;
  long kind = 1;
  std::string labelText;
  KessaLabelHeight labelHeight = KessaLabelHeight::kTop;
  // When given, the label's x and z offsets; labelHeight is then not used.
  std::optional<KessaLabelOffset> labelOffset{};
};

struct KessaPropertyPass {
  KessaLabelReset labelReset = KessaLabelReset::kAtStart;
  // Reads and writes between the base evaluation and the topmost-object search; may be empty.
  std::function<void(CPO_QX& object)> afterBasePass{};
  // The option for a choice that is not empty, with the topmost object (null outside a scene).
  std::function<KessaOption(const std::string& choice, CPO_QX* top)> option{};
};

void RunKessaProperty(C_KESSA_JT& object, const KessaPropertyPass& pass);

// The steps of the pass.
// The object's cuboid contact box under its own type id.
void LayKessaContactBox(CPO_QX* object);
// The choice: string 4001005 of the object itself, "" when the option is not chosen.
std::string KessaChoice(const CPO_QX& object);
// The option's body, its order position and its label.
void MakeKessaOption(CPO_QX* object, const KessaOption& option);
// A body of the option under the pair: the object's size at the position, named by the graphic name.
CPO_QX* MakeKessaOptionBody(CPO_QX* object, KessaChildId id, const std::string& graphicName, QxPoint pos = {});
// The order position of the option under the pair: the object's box at its origin, its size as the position's size.
CPO_QX* MakeKessaOptionPosition(CPO_QX* object, KessaChildId id, const std::string& article, long kind);
void SetKessaPrintLabel(CPO_QX* object, const std::string& text, KessaLabelHeight height);
void SetKessaPrintLabel(CPO_QX* object, const std::string& text, KessaLabelOffset offset);
void RemoveKessaPrintLabel(CPO_QX* object);
