// The line objects the host makes after each pass from the generated lines the objects registered with a class id:
// lines that meet end to start and run the same way form one line object of that class below the scene root.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxLineChains.h"
#include "qx/core/QxSceneIndex.h"
#include "qx/core/QxString.h"

namespace {

// Line attributes the host writes on a line object, and its owner table.
constexpr long kStartX = -6000;
constexpr long kEndX = -6003;
constexpr long kDepth = -6021;
constexpr long kHeight = -6022;
constexpr char kOwnerTable[] = "QX_GENLINEOWNER";
// Lines shorter than this are no lines.
constexpr double kShortest = 0.01;

// The registered lines of the scene in scene order: their owners and lines beside the world coordinates that chain.
struct Pieces {
  std::vector<const CPO_QX*> owners;
  std::vector<const CGenLine*> lines;
  std::vector<QxLinePiece> world;
};

void CollectPieces(const CPO_QX* object, Pieces& out) {
  for (const CGenLine& line : object->GetGenLines().Lines()) {
    const QxPoint start = object->LocalToWorld(line.start);
    const QxPoint end = object->LocalToWorld(line.end);
    if (line.ownerClassId == 0 || CQxMath3D::Distance(start, end) < kShortest) continue;
    out.owners.push_back(object);
    out.lines.push_back(&line);
    out.world.push_back({line.ownerClassId, line.GetPolyIdGuid(), line.GetManufacturer(), start, end});
  }
  for (const CPO_QX* child : object->Children()) CollectPieces(child, out);
}

void WriteLine(CPO_QX* object, const Pieces& pieces, const std::vector<std::size_t>& chain) {
  const std::size_t first = chain.front();
  const QxPoint& start = pieces.world[first].start;
  const QxPoint& end = pieces.world[chain.back()].end;
  for (long axis = 0; axis < 3; ++axis) {
    object->AddDouble(kStartX - axis, start[static_cast<std::size_t>(axis)], true);
    object->AddDouble(kEndX - axis, end[static_cast<std::size_t>(axis)], true);
  }
  object->AddDouble(kDepth, pieces.lines[first]->depth, true);
  object->AddDouble(kHeight, pieces.lines[first]->height, true);
  object->AddString(QxSceneIndex::kOwnerGuidId, pieces.owners[first]->GetGUID(), true);
  CQxStringTable& owners = object->GetTableContainer().GetOrCreateTable(kOwnerTable);
  owners.Reset();
  double along = 0.0;
  for (std::size_t piece : chain) {
    const double length = CQxMath3D::Distance(pieces.world[piece].start, pieces.world[piece].end);
    owners.AddRow({pieces.owners[piece]->GetGUID(), "", Qx2String(along), Qx2String(along + length)});
    along += length;
  }
}

}  // namespace

std::string QxGeneratedLineGuid(long classId, const std::string& polygon, const std::string& firstOwner) {
  return "genline/" + std::to_string(classId) + "/" + polygon + "/" + firstOwner;
}

void CQxMc::BuildGeneratedLineObjects() {
  Pieces pieces;
  CollectPieces(root_.get(), pieces);
  std::set<std::string> registered;
  for (const std::vector<std::size_t>& chain : QxChainLines(pieces.world)) {
    const CGenLine& line = *pieces.lines[chain.front()];
    const std::string base =
        QxGeneratedLineGuid(line.ownerClassId, line.GetPolyIdGuid(), pieces.owners[chain.front()]->GetGUID());
    std::string guid = base;
    for (int n = 2; registered.count(guid) != 0; ++n) guid = base + "/" + std::to_string(n);
    CPO_QX* object = SearchLObyGuid(guid);
    if (object == nullptr) {
      object = CreatePlacedObject(root_.get(), line.ownerClassId, line.GetManufacturer());
      if (object == nullptr) continue;
      AssignGuid(object, guid);
      generatedLines_.insert(guid);
    } else if (generatedLines_.count(guid) == 0) {
      continue;  // an object the host did not make holds the name
    }
    registered.insert(guid);
    WriteLine(object, pieces, chain);
  }
  std::vector<std::string> stale;
  for (const std::string& guid : generatedLines_) {
    if (registered.count(guid) == 0) stale.push_back(guid);
  }
  std::sort(stale.begin(), stale.end());
  for (const std::string& guid : stale) {
    generatedLines_.erase(guid);
    DeleteObject(SearchLObyGuid(guid));
  }
}

bool CQxMc::IsGeneratedLineObject(const CPO_QX* object) const {
  return object != nullptr && generatedLines_.count(object->GetGUID()) != 0 &&
         SearchLObyGuid(object->GetGUID()) == object;
}
