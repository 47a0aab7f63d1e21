// The plan-view geometry of one crown section in world coordinates: cabinet footprints with their inner
// rectangles, crown piece outlines, and the lines along which widths and depths are dimensioned.

#include <cmath>
#include <vector>

#include "CKRANZ_ZEICHNUNG.h"
#include "KessaCrownLookup.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLineDistance = 50.0;   // of width lines from the cabinet, of depth lines from its sides
constexpr double kCentreOffset = 100.0;  // of the depth line of a global hinged-door cabinet
constexpr const char* kPieceCaller = "CKRANZ_ZEICHNUNG::ErmittleEinzelKranzOutlines";

void AddSegment(CPolyline& polyline, const QxPoint& from, const QxPoint& to) {
  polyline.AddVertex(from);
  polyline.AddVertex(to);
}

// The segments from each point to the next.
void AddChain(CPolyline& polyline, const std::vector<QxPoint>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) AddSegment(polyline, points[i - 1], points[i]);
}

void Append(CPolyline& to, const CPolyline& from) {
  for (const QxPolylineVertex& v : from.Vertices()) to.AddVertex(v.point);
}

QxPoint Offset(const QxPoint& p, double dx, double dy) {
  return {p.x + dx, p.y + dy, p.z};
}

// The box of a cabinet as the outlines see it: corner A (world corner 1), its width and depth, the two legs of a
// corner cabinet and its rotation about the vertical axis.
struct CabinetBox {
  QxPoint a;
  double x;
  double y;
  double leftLeg;
  double rightLeg;
  double rotation;

  explicit CabinetBox(const CPO_QX& cabinet)
      : a(cabinet.GetP1w()),
        x(cabinet.GetDimX()),
        y(cabinet.GetDimY()),
        leftLeg(cabinet.F_GD(QX_CFT_CL, 0.0, 0, false, false)),
        rightLeg(cabinet.F_GD(QX_CFT_CR, 0.0, 0, false, false)),
        rotation(cabinet.GetRotZ()) {}

  QxPoint At(double dx, double dy) const { return Offset(a, dx, dy); }
};

// Builds one cabinet's lines in a private polyline (build(cabinet, box, polyline)) and appends them turned about
// the cabinet's corner by its rotation; a GUID without object adds nothing.
template <typename Build>
void AddCabinetLines(CPolyline& out, const std::string& guid, Build&& build) {
  const CPO_QX* cabinet = KessaObjectByGuid(guid);
  if (cabinet == nullptr) return;
  const CabinetBox box(*cabinet);
  CPolyline own;
  build(*cabinet, box, own);
  DrehePolylineUmPunkt(own, box.a, box.rotation);
  Append(out, own);
}

// The two points of a crown piece's shaped end, given by a vertex string "p0#p1#p2#p3" relative to the end's
// corner; a string of another count of parts leaves both at the corner. lines name the number parses.
void EndPoints(const std::string& vertices, const QxPoint& corner, QxPoint& first, QxPoint& second,
               const long (&lines)[4]) {
  first = corner;
  second = corner;
  CQxVectorString parts;
  if (SplitString(vertices, "#", parts) != 4) return;
  double p[4];
  for (std::size_t i = 0; i < 4; ++i) p[i] = atof_QX(parts.at(i), lines[i], kPieceCaller);
  first = Offset(corner, p[0], p[1]);
  second = Offset(corner, p[2], p[3]);
}

}  // namespace

void DrehePolylineUmPunkt(CPolyline& polyline, const QxPoint& anchor, double angle) {
  if (CQxMath3D::Equal(angle, 0.0, CQxMath3D::EpsilonMed)) return;
  const double t = angle * kPi / 180.0;
  const double c = std::cos(t);
  const double s = std::sin(t);
  // The host polyline has no vertex update: the image goes in after the vertex, then the vertex goes.
  for (long i = 0; i < polyline.GetVertexCount(); ++i) {
    const QxPoint v = polyline.Vertices()[static_cast<std::size_t>(i)].point;
    const double dx = v.x - anchor.x;
    const double dy = v.y - anchor.y;
    polyline.AddVertexAfter(i, {anchor.x + dx * c - dy * s, anchor.y + dx * s + dy * c, v.z}, 0.0, 0.0, nullptr);
    polyline.DelVertex(i);
  }
}

void CKRANZ_ZEICHNUNG::ErmittleSchrankOutlines(CPolyline& outlines, long section,
                                               const KessaSectionTable& cabinets) const {
  ForEachSectionRow(cabinets, section, [&](long row) {
    ErmittleEinzelSchrankOutline(outlines, cabinets.GetString(crown_cabinet::kGuid, row, ""),
                                 cabinets.GetString(crown_cabinet::kForm, row, ""));
  });
}

void CKRANZ_ZEICHNUNG::ErmittleEinzelSchrankOutline(CPolyline& outlines, const std::string& guid,
                                                    const std::string& form) const {
  CPO_QX* cabinet = KessaObjectByGuid(guid);
  if (cabinet == nullptr) return;
  AddCabinetLines(outlines, guid, [&](const CPO_QX&, const CabinetBox& box, CPolyline& own) {
    const QxPoint a = box.a;
    const QxPoint b = box.At(box.x, 0.0);
    const QxPoint c = box.At(box.x, box.y);
    const QxPoint d = box.At(0.0, box.y);
    const QxPoint e = box.At(0.0, box.y - box.leftLeg);
    const QxPoint f = form == "6_R" ? box.At(box.x, box.y - box.rightLeg) : box.At(box.x - box.rightLeg, 0.0);
    const QxPoint g = box.At(box.x - box.rightLeg, box.y - box.leftLeg);
    if (form.empty()) {
      AddChain(own, {a, b, c, d, a});
    } else if (form == "6_L") {
      AddChain(own, {e, b, c, d, e});
    } else if (form == "6_R") {
      AddChain(own, {a, f, c, d, a});
    } else if (form == "2") {
      AddChain(own, {e, f, b, c, d, e});
    } else if (form == "1") {
      AddChain(own, {e, g, f, b, c, d, e});
    }
  });
  // The inner rectangles are in world coordinates already.
  ErgaenzeInnenOutlines(outlines, cabinet);
}

void CKRANZ_ZEICHNUNG::ErgaenzeInnenOutlines(CPolyline& outlines, CPO_QX* cabinet) const {
  CSearchLOList inner;
  inner.SearchKey(cabinet, KEY_CROWN_LINE_30522, kKessaSearchRecursive);
  for (const CPO_QX* object : inner.Items()) {
    const QxPoint p1 = object->GetP1w();
    const QxPoint p2 = object->GetP2w();
    const QxPoint p3 = object->GetP3w();
    const QxPoint p4 = object->GetP4w();
    AddChain(outlines, {p1, p2, p3, p4, p1});
  }
}

void CKRANZ_ZEICHNUNG::ErmittleBreitenMasslinien(CPolyline& lines, long section,
                                                 const KessaSectionTable& cabinets) const {
  ForEachSectionRow(cabinets, section, [&](long row) {
    ErmittleEinzelBreitenMasslinie(lines, cabinets.GetString(crown_cabinet::kGuid, row, ""), cabinets, row);
  });
}

void CKRANZ_ZEICHNUNG::ErmittleEinzelBreitenMasslinie(CPolyline& lines, const std::string& guid,
                                                      const CWyStringDataTable& cabinets, long row) const {
  const std::string form = cabinets.GetString(crown_cabinet::kForm, row, "");
  AddCabinetLines(lines, guid, [&](const CPO_QX&, const CabinetBox& box, CPolyline& own) {
    AddSegment(own, box.At(0.0, box.y + kLineDistance), box.At(box.x, box.y + kLineDistance));
    if (form == "1" || form == "2") {
      AddSegment(own, box.At(box.x + kLineDistance, box.y), box.At(box.x + kLineDistance, 0.0));
    }
  });
}

void CKRANZ_ZEICHNUNG::ErmittleTiefenMasslinien(CPolyline& lines, CQxVectorDouble& values, long section,
                                                const KessaSectionTable& cabinets) const {
  ForEachSectionRow(cabinets, section, [&](long row) {
    ErmittleEinzelTiefenMasslinie(lines, values, cabinets.GetString(crown_cabinet::kGuid, row, ""), cabinets, row);
  });
}

void CKRANZ_ZEICHNUNG::ErmittleEinzelTiefenMasslinie(CPolyline& lines, CQxVectorDouble& values, const std::string& guid,
                                                     const CWyStringDataTable& cabinets, long row) const {
  const std::string form = cabinets.GetString(crown_cabinet::kForm, row, "");
  AddCabinetLines(lines, guid, [&](const CPO_QX& cabinet, const CabinetBox& box, CPolyline& own) {
    const auto line = [&](const QxPoint& from, const QxPoint& to) {
      AddSegment(own, from, to);
      values.Add(CQxMath3D::Betrag(CQxMath3D::GetVector(from, to)), false);
    };
    if (form.empty()) {
      const double o = cabinet.GetTypeId() == TYPEID_PO_GLOBAL_DREHTUERSCHRANK ? kCentreOffset : 0.0;
      line(box.At(box.x / 2.0 + o, 0.0), box.At(box.x / 2.0 + o, box.y));
    } else if (form == "6_L" || form == "6_R") {
      line(box.At(kLineDistance, box.y - box.leftLeg), box.At(kLineDistance, box.y));
      line(box.At(box.x - kLineDistance, box.y - box.rightLeg), box.At(box.x - kLineDistance, box.y));
    } else if (form == "1" || form == "2") {
      line(box.At(kLineDistance, box.y - box.leftLeg), box.At(kLineDistance, box.y));
      line(box.At(box.x - box.rightLeg, kLineDistance), box.At(box.x, kLineDistance));
    }
  });
}

void CKRANZ_ZEICHNUNG::ErmittleKranzOutlines(CPolyline& outlines, long section, const KessaSectionTable& pieces) const {
  ForEachSectionRow(pieces, section, [&](long row) {
    ErmittleEinzelKranzOutlines(outlines, pieces.GetString(crown_piece::kGuid, row, ""), pieces, row, false);
  });
}

void CKRANZ_ZEICHNUNG::ErmittleEinzelKranzOutlines(CPolyline& outlines, const std::string& guid,
                                                   const CWyStringDataTable& pieces, long row, bool noRotation) const {
  const CPO_QX* piece = KessaObjectByGuid(guid);
  if (piece == nullptr) return;
  const QxPoint a = piece->GetP1w();
  const QxPoint b = Offset(a, piece->GetDimX(), 0.0);
  QxPoint c = Offset(a, piece->GetDimX(), piece->GetDimY());
  QxPoint d = Offset(a, 0.0, piece->GetDimY());
  QxPoint e = b;
  QxPoint f = a;
  const std::string leftVertices = pieces.GetString(crown_piece::kLeftVertices, row, "");
  const std::string rightVertices = pieces.GetString(crown_piece::kRightVertices, row, "");
  if (leftVertices.empty()) {
    d.x += pieces.GetDouble(crown_piece::kLeftOffset, row, 0.0);
  } else {
    EndPoints(leftVertices, a, f, d, {909, 910, 912, 913});
  }
  if (rightVertices.empty()) {
    c.x += pieces.GetDouble(crown_piece::kRightOffset, row, 0.0);
  } else {
    EndPoints(rightVertices, b, e, c, {931, 932, 934, 935});
  }
  // The closed outline A-B-[E]-C-D-[F]-A, E and F only at ends shaped by a vertex string.
  std::vector<QxPoint> chain{a, b};
  if (!rightVertices.empty()) chain.push_back(e);
  chain.insert(chain.end(), {c, d});
  if (!leftVertices.empty()) chain.push_back(f);
  chain.push_back(a);
  CPolyline own;
  AddChain(own, chain);
  const CPO_QX* parent = piece->GetParentLO();
  if (!noRotation && parent != nullptr) DrehePolylineUmPunkt(own, a, parent->GetRotZ());
  Append(outlines, own);
}
