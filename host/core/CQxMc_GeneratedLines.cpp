// The line objects the host makes after each pass from the generated lines the objects registered with a class id:
// lines that meet end to start and run the same way form one line object of that class below the scene root.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"

namespace {

// Line attributes the host writes on a line object, and its owner table.
constexpr long kStartX = -6000;
constexpr long kEndX = -6003;
constexpr long kOwnerGuid = -6012;
constexpr long kDepth = -6021;
constexpr long kHeight = -6022;
constexpr char kOwnerTable[] = "QX_GENLINEOWNER";
// Ends closer than this meet; lines shorter than it are no lines.
constexpr double kMeet = 0.01;
// Two lines run the same way when their unit directions differ by no more than this.
constexpr double kSameWay = 1e-6;

// One registered line in world coordinates.
struct Piece {
  const CPO_QX* owner;
  const CGenLine* line;
  QxPoint start;
  QxPoint end;
  QxPoint direction;  // unit vector from start to end
  bool used = false;

  // Lines form one object only with the same class, polygon and manufacturer.
  bool SameKind(const Piece& o) const {
    return line->ownerClassId == o.line->ownerClassId && line->GetPolyIdGuid() == o.line->GetPolyIdGuid() &&
           line->GetManufacturer() == o.line->GetManufacturer();
  }
  bool Continues(const Piece& previous) const {
    return SameKind(previous) && CQxMath3D::Equal(previous.end, start, kMeet) &&
           CQxMath3D::Distance(previous.direction, direction) <= kSameWay;
  }
};

void CollectPieces(const CPO_QX* object, std::vector<Piece>& out) {
  for (const CGenLine& line : object->GetGenLines().Lines()) {
    const QxPoint start = object->LocalToWorld(line.start);
    const QxPoint end = object->LocalToWorld(line.end);
    if (line.ownerClassId == 0 || CQxMath3D::Distance(start, end) < kMeet) continue;
    out.push_back({object, &line, start, end, CQxMath3D::VecGetVector(start, end)});
  }
  for (const CPO_QX* child : object->Children()) CollectPieces(child, out);
}

bool HasPredecessor(const std::vector<Piece>& pieces, const Piece& piece) {
  for (const Piece& other : pieces) {
    if (&other != &piece && piece.Continues(other)) return true;
  }
  return false;
}

// The chains of lines, each from a line nothing leads into, following the first unused continuation in scene order.
std::vector<std::vector<const Piece*>> Chain(std::vector<Piece>& pieces) {
  std::vector<std::vector<const Piece*>> chains;
  const auto follow = [&](Piece& first) {
    std::vector<const Piece*> chain{&first};
    first.used = true;
    for (bool extended = true; extended;) {
      extended = false;
      for (Piece& next : pieces) {
        if (!next.used && next.Continues(*chain.back())) {
          next.used = true;
          chain.push_back(&next);
          extended = true;
          break;
        }
      }
    }
    chains.push_back(std::move(chain));
  };
  for (Piece& piece : pieces) {
    if (!piece.used && !HasPredecessor(pieces, piece)) follow(piece);
  }
  for (Piece& piece : pieces) {
    if (!piece.used) follow(piece);
  }
  return chains;
}

void WriteLine(CPO_QX* object, const std::vector<const Piece*>& chain) {
  const Piece& first = *chain.front();
  const QxPoint& start = first.start;
  const QxPoint& end = chain.back()->end;
  for (long axis = 0; axis < 3; ++axis) {
    object->AddDouble(kStartX - axis, start[static_cast<std::size_t>(axis)], true);
    object->AddDouble(kEndX - axis, end[static_cast<std::size_t>(axis)], true);
  }
  object->AddDouble(kDepth, first.line->depth, true);
  object->AddDouble(kHeight, first.line->height, true);
  object->AddString(kOwnerGuid, first.owner->GetGUID(), true);
  CQxStringTable& owners = object->GetTableContainer().GetOrCreateTable(kOwnerTable);
  owners.Reset();
  double along = 0.0;
  for (const Piece* piece : chain) {
    const double length = CQxMath3D::Distance(piece->start, piece->end);
    owners.AddRow({piece->owner->GetGUID(), "", Qx2String(along), Qx2String(along + length)});
    along += length;
  }
}

}  // namespace

std::string QxGeneratedLineGuid(long classId, const std::string& polygon, const std::string& firstOwner) {
  return "genline/" + std::to_string(classId) + "/" + polygon + "/" + firstOwner;
}

void CQxMc::BuildGeneratedLineObjects() {
  std::vector<Piece> pieces;
  CollectPieces(root_.get(), pieces);
  std::set<std::string> registered;
  for (const std::vector<const Piece*>& chain : Chain(pieces)) {
    const CGenLine& line = *chain.front()->line;
    const std::string base =
        QxGeneratedLineGuid(line.ownerClassId, line.GetPolyIdGuid(), chain.front()->owner->GetGUID());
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
    WriteLine(object, chain);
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
