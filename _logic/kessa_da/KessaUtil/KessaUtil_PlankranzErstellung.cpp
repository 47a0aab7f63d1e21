// Plan crown of GRELIND base-and-attachment rows: one crown moulding over a run of front-flush cabinets of one type,
// drawn as polygon faces on the run's first cabinet with overhangs and returns at its free ends and a mitred leg
// around a corner cabinet, and one article position for the doors of the whole row. Every cabinet of a row calls
// both rules; only the first cabinet of a run (of the row, for the article) does any work. Walks along the
// neighbour tables stop at a cabinet they have already passed, so tables that form a loop end the walk.
#include <optional>
#include <set>
#include <string>

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "frame/bases/KessaManufacturer.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr double kJointAllowance = 16.0;
constexpr double kCrownFront = 62.0;  // in front of the reference line
constexpr double kCrownBack = 20.0;   // behind it
constexpr double kCrownHeight = 28.0;
constexpr double kBevelDepth = 205.74;
constexpr double kDiagonalDepth = 442.0;
constexpr long kReturnMainKey = 345345;
constexpr KessaChildId kPlanCrownPosition{100345, 356};
constexpr char kStandardEnd[] = "STANDARD";
constexpr char kPlanCrownSearchType[] = "31TD";

bool IsShelfElement(const CPO_QX& cabinet) {
  return cabinet.F_GL(FN_KESSA_GA_REGALELEMENT_L, 0, 0, false, false) != 0;
}

long FrontFlush(const CPO_QX& cabinet, const char* side, long def) {
  return cabinet.F_GL(side, def, 0, false, false);
}

// The crown colour: the passe-partout colour for programs whose model numbers are searched by "31TD", else none.
std::string PlanCrownColour(CPO_QX* object) {
  if (SearchTypeTag(object, KessaQueryKind::kModelNumber) != kPlanCrownSearchType) return "";
  return ActiveFinishLookup(object, "PASSEPARTOUT_FARBE").value;
}

// A run of cabinets as the walk found it: its last cabinet, its length (the widths plus one joint allowance per
// joint), the form types of the neighbours beyond its ends ("STANDARD" for none or a plain one) and whether those
// neighbours are shelf elements.
struct PlanCrownRun {
  CPO_QX* last = nullptr;
  double length = 0.0;
  std::string leftEnd = kStandardEnd;
  std::string rightEnd = kStandardEnd;
  bool leftShelf = false;
  bool rightShelf = false;
};

// The run that starts at the object; none when the object has no left volume table or stands inside a run.
std::optional<PlanCrownRun> RunStartingAt(CPO_QX* object) {
  const CQxStringTable* left = object->GetTableContainer().GetTablePointer(kVolumeNeighboursLeft);
  if (left == nullptr) return std::nullopt;
  PlanCrownRun run;
  run.last = object;
  if (left->GetRowCount() > 0) {
    CPO_QX* neighbour = FirstVolumeNeighbour(object, kVolumeNeighboursLeft);
    if (neighbour == nullptr) return std::nullopt;
    if (!KessaFormType(*neighbour).empty()) run.leftEnd = KessaFormType(*neighbour);
    run.leftShelf = IsShelfElement(*neighbour);
    const bool starts = !KessaFormType(*object).empty() || !KessaFormType(*neighbour).empty() ||
                        neighbour->GetTypeId() != object->GetTypeId() ||
                        FrontFlush(*object, FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 0) == 0;
    if (!starts) return std::nullopt;
  }

  // A shaped first cabinet is a run of its own; plain cabinets join while they are front-flush to the right.
  const bool shaped = !KessaFormType(*object).empty();
  std::set<const CPO_QX*> passed{object};
  for (CPO_QX* current = object;;) {
    run.length += current->GetDimX() + kJointAllowance;
    CPO_QX* right = FirstVolumeNeighbour(current, kVolumeNeighboursRight);
    if (right == nullptr || right->GetTypeId() != current->GetTypeId() || !passed.insert(right).second) break;
    if (!KessaFormType(*right).empty()) run.rightEnd = KessaFormType(*right);
    if (IsShelfElement(*right)) run.rightShelf = true;
    if (shaped || !KessaFormType(*right).empty() || FrontFlush(*current, FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 0) == 0)
      break;
    current = run.last = right;
  }
  run.length -= kJointAllowance;
  return run;
}

// The eight corners of a crown body: the left end A and the right end B, each as bottom front, top front, bottom
// back, top back.
struct CrownBody {
  QxPoint a[4];
  QxPoint b[4];
};

bool IsFront(int corner) {
  return corner < 2;
}

CrownBody CrownSection(const QxPoint& left, const QxPoint& right) {
  CrownBody body;
  for (int i = 0; i < 4; ++i) {
    body.a[i] = left;
    body.b[i] = right;
    const double dy = IsFront(i) ? -kCrownFront : kCrownBack;
    const double dz = i % 2 == 1 ? kCrownHeight : 0.0;
    body.a[i].y += dy;
    body.b[i].y += dy;
    body.a[i].z += dz;
    body.b[i].z += dz;
  }
  return body;
}

void MoveX(QxPoint (&end)[4], double dx) {
  for (QxPoint& p : end) p.x += dx;
}

void MoveY(QxPoint (&end)[4], double dy) {
  for (QxPoint& p : end) p.y += dy;
}

// The mitre of a corner end: its front corners on the outer, its back corners on the inner line of the wing.
void MitreX(QxPoint (&end)[4], double wingLine) {
  for (int i = 0; i < 4; ++i) end[i].x = wingLine + (IsFront(i) ? -kCrownFront : kCrownBack);
}

void Draw(KessaUtil& util, CPO_QX* object, const CrownBody& body) {
  util.ZeichneKranzPolygon(object, &body.a[0], &body.b[0], &body.b[2], &body.a[2], &body.a[1], &body.b[1], &body.b[3],
                           &body.a[3]);
}

// The overhang of a plain run's end over the neighbour beyond it.
double PlainOverhang(const std::string& end) {
  if (end == kStandardEnd || end == "6") return 16.0;
  if (end == "1" || end == "2") return 24.0;
  return 0.0;
}

// The overhang of a bevelled cabinet's end.
double BevelOverhang(const std::string& end) {
  return end == kStandardEnd || end == "1" || end == "2" ? 16.0 : 0.0;
}

// The overhang of a corner or diagonal cabinet's end: half an allowance towards a front-flush plain neighbour.
double CornerOverhang(const std::string& end, bool halfAllowance) {
  if (end != kStandardEnd) return 0.0;
  return halfAllowance ? 8.0 : 16.0;
}

void MakeReturn(CPO_QX* object, long subKey, const char* name, const QxPoint& dim) {
  const GeometryRecord part{.box = KessaBox{dim, {}, {}}, .graphicName = name};
  part.Make(object, {kReturnMainKey, subKey});
}

// The doors of one cabinet: its door objects, else the count the surcharge table gives for its size.
long DoorCount(CPO_QX* cabinet) {
  CSearchLOList doors;
  doors.SearchKey(cabinet, TYPEID_JT_GRELIND_DREHTUER, 16);
  if (doors.GetLOCount() > 0) return doors.GetLOCount();
  const std::string counted = SurchargeRangeLookup(cabinet, "TUERANZAHL", cabinet->GetDimX(), cabinet->GetDimY());
  return counted.empty() ? 0 : atol_QX(counted, 5107, "KessaUtil::PlankranzAuswertung");
}

}  // namespace

void KessaUtil::PlankranzErstellung(CPO_QX* object) {
  const std::optional<PlanCrownRun> found = RunStartingAt(object);
  if (!found) return;
  const PlanCrownRun& run = *found;
  object->F_SD(FN_KESSA_PP_OFFSET_BEL_DZ_D, kCrownHeight);

  const std::string formType = KessaFormType(*object);
  const double width = object->GetDimX();
  const double depth = object->GetDimY();
  const QxPoint dim = object->GetDim();
  const QxPoint runDim{run.length, depth, object->GetDimZ()};
  const double kL = object->F_GD(QX_CFT_CL, 0.0, 0, false, false);
  const double kR = object->F_GD(QX_CFT_CR, 0.0, 0, false, false);
  const bool shelf = IsShelfElement(*object);
  const bool noReturnLeft = FrontFlush(*object, FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 0) == 0 && !shelf;
  const bool noReturnRight = FrontFlush(*object, FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 0) == 0 && !shelf;

  QxPoint right = object->GetP6();
  right.x = object->GetP5().x + run.length;
  CrownBody body = CrownSection(object->GetP5(), right);

  if (formType.empty()) {
    if (FrontFlush(*object, FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 1) != 0 && !shelf) {
      MoveX(body.a, -PlainOverhang(run.leftEnd));
    }
    if (FrontFlush(*run.last, FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 1) != 0 && !IsShelfElement(*run.last)) {
      MoveX(body.b, PlainOverhang(run.rightEnd));
    }
    Draw(*this, object, body);
    if (noReturnLeft) MakeReturn(object, 34532, "RetoureStandardLinks", dim);
    if (FrontFlush(*run.last, FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 0) == 0 && !IsShelfElement(*run.last)) {
      MakeReturn(object, 34533, "RetoureStandardRechts", {run.length, run.last->GetDimY(), run.last->GetDimZ()});
    }
  } else if (formType == "6") {
    if (kL != kR) {
      if (kR > kL) MoveY(body.a, kBevelDepth);
      if (kL > kR) MoveY(body.b, kBevelDepth);
      MoveX(body.a, -BevelOverhang(run.leftEnd));
      MoveX(body.b, BevelOverhang(run.rightEnd));
    }
    Draw(*this, object, body);
    if (kL > kR) MakeReturn(object, 34533, "RetoureAbschraegungRechts", runDim);
    if (kR > kL) MakeReturn(object, 34534, "RetoureAbschraegungLinks", runDim);
  } else if (formType == "1") {
    // The corner cabinet's crown runs along its left wing to the mitre and then along its right wing to the front.
    const double wingFront = depth - kL - kCrownFront;
    const double wingBack = depth - kL + kCrownBack;
    const double wingLine = width - kR;
    MoveX(body.a, -CornerOverhang(run.leftEnd, FrontFlush(*object, FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 0) == 1));
    MitreX(body.b, wingLine);
    for (int i = 0; i < 4; ++i) body.a[i].y = body.b[i].y = IsFront(i) ? wingFront : wingBack;
    Draw(*this, object, body);

    CrownBody leg = CrownSection(object->GetP5(), object->GetP6());
    MitreX(leg.a, wingLine);
    MitreX(leg.b, wingLine);
    const double legEnd = -CornerOverhang(run.rightEnd, FrontFlush(*object, FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 0) == 1);
    for (int i = 0; i < 4; ++i) {
      leg.a[i].y = IsFront(i) ? wingFront : wingBack;
      leg.b[i].y = legEnd;
    }
    Draw(*this, object, leg);
    if (noReturnLeft) MakeReturn(object, 34532, "Retoure90Links", dim);
    if (noReturnRight) MakeReturn(object, 345454, "Retoure90Rechts", runDim);
  } else if (formType == "2") {
    const bool leftHalf = FrontFlush(*object, FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 0) == 1 && !run.leftShelf;
    const bool rightHalf = FrontFlush(*object, FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 0) == 1 && !run.rightShelf;
    MoveY(body.a, kDiagonalDepth);
    MoveX(body.a, -CornerOverhang(run.leftEnd, leftHalf));
    for (QxPoint& p : body.b) p.y = object->GetP1().y - CornerOverhang(run.rightEnd, rightHalf);
    MitreX(body.b, width - kR);
    Draw(*this, object, body);
    if (noReturnLeft) MakeReturn(object, 34534, "Retoure45Links", dim);
    if (noReturnRight) MakeReturn(object, 345234, "Retoure45Rechts", runDim);
  } else {
    Draw(*this, object, body);
  }
}

void KessaUtil::ZeichneKranzPolygon(CPO_QX* object, const QxPoint* p1, const QxPoint* p2, const QxPoint* p3,
                                    const QxPoint* p4, const QxPoint* p5, const QxPoint* p6, const QxPoint* p7,
                                    const QxPoint* p8) {
  const long material = GetJtTools()->GetMaterialNrFromColour(PlanCrownColour(object), object, kKessaManufacturer);
  const QxPoint* corner[9] = {nullptr, p1, p2, p3, p4, p5, p6, p7, p8};
  // Per face: three reference points giving its plane, then its four outline points.
  static constexpr int kFaces[6][7] = {
      {4, 3, 5, 5, 6, 7, 8},  // top
      {4, 3, 5, 2, 1, 4, 3},  // bottom
      {1, 2, 6, 1, 2, 6, 5},  // front
      {2, 3, 6, 2, 3, 7, 6},  // right
      {3, 4, 7, 3, 4, 8, 7},  // back
      {4, 1, 8, 4, 1, 5, 8},  // left
  };
  for (const auto& face : kFaces) {
    CJtPolygonHelper::MakePolyFace(object, material, 1, 0, 200.0, corner[face[0]], corner[face[1]], corner[face[2]],
                                   corner[face[3]], corner[face[4]], corner[face[5]], corner[face[6]], nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr);
  }
}

void KessaUtil::PlankranzAuswertung(CPO_QX* object) {
  const CQxStringTable* left = object->GetTableContainer().GetTablePointer(kVolumeNeighboursLeft);
  if (left == nullptr) return;
  if (left->GetRowCount() > 0) {
    const CPO_QX* neighbour = FirstVolumeNeighbour(object, kVolumeNeighboursLeft);
    if (neighbour == nullptr || neighbour->GetTypeId() == object->GetTypeId()) return;
  }

  // The whole row of one type counts, whether or not its cabinets are front-flush.
  long doors = 0;
  std::set<const CPO_QX*> passed{object};
  for (CPO_QX* current = object; current != nullptr;) {
    doors += DoorCount(current);
    CPO_QX* right = FirstVolumeNeighbour(current, kVolumeNeighboursRight);
    const bool joins = right != nullptr && right->GetTypeId() == current->GetTypeId() && passed.insert(right).second;
    current = joins ? right : nullptr;
  }
  if (doors <= 0) return;

  const std::string passepartout = ActiveFinishLookup(object, "PASSEPARTOUT_TYP", 574).value;
  const std::string article = InfoConstantS(object, passepartout, Qx2String(doors));
  if (article.empty()) {
    RedBoxCode{"plankranznichtmoeglichanzahl"}.AddTo(object);
    return;
  }

  std::string model;
  if (SearchTypeTag(object, KessaQueryKind::kModelNumber) == kPlanCrownSearchType) {
    const std::string colour = PlanCrownColour(object);
    CQxInfoCenter* info = GetQxInfoCenter();
    model = info->QueryTableGetInfoValue(object, "-q-modellnr", false, true, 0, colour, colour, "griff_korpus");
    const std::string byType = info->QueryTableGetInfoValue(object, "-q-modellnr", false, true, 0, colour, colour,
                                                            "griff_korpus", passepartout);
    if (!byType.empty()) model = byType;
  }
  // The crown drawn is always ordered: without a model number the position carries "." and the article.
  const ArticlePositionRecord position{
      .box = KessaBox{object->GetDim(), {}, {}},
      .article = model + "." + article,
      .quantity = 1,
      .size = QxPoint{},
  };
  position.Make(object, kPlanCrownPosition);
}
