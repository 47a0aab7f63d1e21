// Crowns the objects build themselves: a generated crown line along an object's top front edge (a crown, a crown
// corner segment, a TIRN crown passe-partout), and the pairing of the left and right crown returns.
#include <string>

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "qx/core/CGenLine.h"
#include "qx/core/CQxMc.h"

namespace {

constexpr KessaFrameSite kMakeGenline4KranzFrame{
    .startLine = 130, .handlerLine = 171, .method = "KessaUtil::MakeGenline4Kranz"};
constexpr KessaFrameSite kMakeGenline4KranzEckSegmentFrame{
    .startLine = 222, .handlerLine = 262, .method = "KessaUtil::MakeGenline4KranzEckSegment"};
constexpr KessaFrameSite kMakeGenline4TirnKranzFrame{
    .startLine = 178, .handlerLine = 215, .method = "KessaUtil::MakeGenline4TirnKranz"};

constexpr double kCrownLineDepth = 200.0;

// Appends to the object's generated lines one line from its top front left corner to its top front right corner,
// reaching a beyond the left and b beyond the right edge; the third point gives the side of the profile.
void AddCrownLine(CPO_QX* object, long ownerClass, double depth, double value, const std::string& polygonId, double a,
                  double b) {
  const std::string manufacturer = object->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  CGenLine line;
  line.Reset();
  QxPoint start = object->GetP5();
  start.x -= a;
  QxPoint end = object->GetP6();
  end.x += b;
  QxPoint depthPoint = object->GetP8();
  depthPoint.x -= a;
  line.start = start;
  line.end = end;
  line.depthPoint = depthPoint;
  line.switches = {1, 1, 1};
  line.owner = object;
  line.ownerSwitch = 1;
  line.ownerClassId = ownerClass;
  line.values = {};
  line.depth = depth;
  line.height = value;
  line.profileSwitch = 1;
  line.SetPolyIdGuid(polygonId);
  line.SetManufacturer(manufacturer);
  object->GetGenLines().Add(line);
}

}  // namespace

void KessaUtil::MakeGenline4Kranz(CPO_QX* object, double value, double a, double b) {
  KessaErrorFrame frame(kMakeGenline4KranzFrame);
  frame.Guard([&] {
    if (object == nullptr) return;
    AddCrownLine(object, TYPEID_GENLINE_KRANZ, kCrownLineDepth, value, "KRANZ", a, b);
  });
}

void KessaUtil::MakeGenline4KranzEckSegment(CPO_QX* object, double value, std::string /*side*/, double a, double b) {
  KessaErrorFrame frame(kMakeGenline4KranzEckSegmentFrame);
  frame.Guard([&] {
    if (object == nullptr) return;
    AddCrownLine(object, TYPEID_GENLINE_KRANZ, kCrownLineDepth, value, "KRANZ", a, b);
  });
}

void KessaUtil::MakeGenline4TirnKranz(CPO_QX* object, std::string polygonId, double value, double a, double b) {
  KessaErrorFrame frame(kMakeGenline4TirnKranzFrame);
  frame.Guard([&] {
    if (object == nullptr) return;
    AddCrownLine(object, TYPEID_GENLINE_TIRN_KRANZPP, object->GetDimY(), value, polygonId, a, b);
  });
}

// The right return (key 4002024) at the position the left return (key 4002023, matched by GUID) holds among the
// scene's left returns, both lists in scene order; null when there is none. The ranks come from the host's index.
CPO_QX* KessaUtil::GetRetourenPaarRechts(CPO_QX* object) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr || object == nullptr) return nullptr;
  const CPO_QX* placed = mc->SearchLObyGuid(object->GetGUID());
  const long index = mc->KeyHolderRank(placed, KEY_4002023);
  if (index == -1) return nullptr;
  return mc->KeyHolderAt(KEY_4002024, index);
}
