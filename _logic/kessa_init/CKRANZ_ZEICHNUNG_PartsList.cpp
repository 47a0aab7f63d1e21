// The parts list of a crown section: its plan-crown articles with their finish, a header, and one sketch per crown
// piece in the order of the run with its length and the angles of its slanted ends.

#include <algorithm>
#include <cmath>
#include <vector>

#include "CKRANZ_ZEICHNUNG.h"
#include "KessaCrownLookup.h"
#include "KessaPrintTexts.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr double kSquareTolerance = 0.02;  // a list beside a section whose extent is this close to a square
constexpr double kTallSection = 1850.0;
constexpr double kWideSection = 3100.0;
constexpr double kTextHeight = 3.0;  // page millimetres
constexpr long kTextCode = 1;
constexpr double kTextWeight = 4.0;
constexpr double kArticleLineStep = 100.0;
constexpr double kColumnStep = 2900.0;
constexpr double kSketchStep = 400.0;
constexpr double kSketchDimDistance = 190.0;
constexpr double kSketchDivisor = 2.0;
constexpr double kDimLineBelow = 10.0;  // the length dimension's line below its measured points
constexpr double kSketchDimTextHeight = 4.0;
constexpr double kAngleArmOffset = 50.0;   // the angle's vertex beside the sketch
constexpr double kAngleArmLength = 100.0;  // the base arm of an angle
constexpr double kAngleRadius = 100.0;
constexpr double kListScale = 0.05;
constexpr const char* kOwnerTable = "QX_GENLINEOWNER";

CXXGraphItem* AddListText(CXXGraphController& drawing, double x, double y, const std::string& text) {
  CXXGraphItem* item = drawing.AddText(x, y, kTextHeight, 0.0, kTextCode, text, KessaPrintFont(), true);
  item->weight = kTextWeight;
  return item;
}

// The finish name of a plan-crown position under a finish property of the section's first cabinet.
std::string FinishText(CPO_QX* firstCabinet, const CPO_QX& position, long property) {
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(firstCabinet, property, false, false);
  return GetQxInfoCenter()->GetTextFromManufacturerDirectory("", position.GetStringGlobal(key, "", 0), "finish", "");
}

// One line per plan-crown position below the section's first cabinet, from the top down to the header.
void DrawPlanCrownArticles(CXXGraphController& drawing, long section, const KessaSectionTable& cabinets, double x0,
                           double y0) {
  const std::vector<long>& rows = cabinets.RowsOf(section);
  CPO_QX* first =
      rows.empty() ? nullptr : KessaObjectByGuid(cabinets.GetString(crown_cabinet::kGuid, rows.front(), ""));
  if (first == nullptr) return;
  CSearchLOList positions;
  positions.SearchKey(first, KEY_PLAN_CROWN_SURCHARGE, kKessaSearchRecursive);
  const long m = positions.GetLOCount();
  for (long j = 0; j < m; ++j) {
    const CPO_QX& position = *positions.GetLO_(j);
    // Each position tries the finish of property 707 first and then that of 624.
    std::string finish = FinishText(first, position, AUSF_PROP_707);
    if (finish.empty()) finish = FinishText(first, position, AUSF_PROP_624);
    const std::string article = position.GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    CXXGraphItem* line = AddListText(drawing, x0, y0 + kArticleLineStep * static_cast<double>(m - j),
                                     "#02#" + article + " (" + finish + ")");
    JtTools::CXXTextSetPropAndDelTextHeader(line);
  }
}

// Whether the piece's first owner is the cabinet.
bool RunsFrom(const CPO_QX& piece, const std::string& cabinetGuid) {
  const CQxStringTable* owners = piece.GetTableContainer().GetTablePointer(kOwnerTable);
  return owners != nullptr && owners->GetString(0, 0, "") == cabinetGuid;
}

// The piece rows of the section in the order of the run: the pieces of each cabinet in cabinet order.
std::vector<long> PiecesInRunOrder(long section, const KessaSectionTable& cabinets, const KessaSectionTable& pieces) {
  std::vector<long> order;
  ForEachSectionRow(cabinets, section, [&](long c) {
    const std::string cabinetGuid = cabinets.GetString(crown_cabinet::kGuid, c, "");
    ForEachSectionRow(pieces, section, [&](long p) {
      const CPO_QX* piece = KessaObjectByGuid(pieces.GetString(crown_piece::kGuid, p, ""));
      if (piece == nullptr || !RunsFrom(*piece, cabinetGuid)) return;
      if (std::find(order.begin(), order.end(), p) == order.end()) order.push_back(p);
    });
  });
  return order;
}

}  // namespace

EinzelteilLayout CKRANZ_ZEICHNUNG::WaehleEinzelteilLayout(double width, double height) const {
  const EinzelteilLayout right{"RIGHT", 3770.0, 3690.0, 10};
  if (height < kTallSection) {
    const bool square = width > 0.0 && std::fabs(height / width - 1.0) < kSquareTolerance;
    return square ? right : EinzelteilLayout{"BOTTOM", 580.0, 1640.0, 2};
  }
  return width < kWideSection ? right : EinzelteilLayout{"NEW_PAGE", 580.0, 3690.0, 7};
}

void CKRANZ_ZEICHNUNG::ZeichneEinzelteilListe(CXXGraphController& drawing, long section,
                                              const KessaSectionTable& cabinets, const KessaSectionTable& pieces,
                                              double width, double height, bool& newPage) const {
  const EinzelteilLayout layout = WaehleEinzelteilLayout(width, height);
  if (layout.name == "NEW_PAGE") newPage = true;
  double x0 = layout.x0;
  const double y0 = layout.y0;
  DrawPlanCrownArticles(drawing, section, cabinets, x0, y0);
  AddListText(drawing, x0, y0, KessaGlobalText("html_bestehendaus"));

  // The count restarts at 0 in each new column: the first column takes N sketches, every later one N + 1.
  long count = 0;
  double y = y0;
  for (const long row : PiecesInRunOrder(section, cabinets, pieces)) {
    if (++count > layout.perColumn) {
      x0 += kColumnStep;
      count = 0;
      y = y0;
    }
    y -= kSketchStep;
    CPolyline outline;
    ErmittleEinzelKranzOutlines(outline, pieces.GetString(crown_piece::kGuid, row, ""), pieces, row, true);
    ZeichneEinzelteil(x0, y, drawing, outline, kSketchDimDistance, kSketchDivisor, row, pieces);
  }
  drawing.SetScale(kListScale);
}

void CKRANZ_ZEICHNUNG::ZeichneEinzelteil(double x0, double y, CXXGraphController& drawing, CPolyline& outline,
                                         double dimDistance, double divisor, long row,
                                         const CWyStringDataTable& pieces) const {
  SpiegelePolyline(outline);
  double w = 0.0, h = 0.0, minX = 0.0, minY = 0.0;
  ErmittleAusdehnung(w, h, minX, minY, outline);
  drawing.dimTextHeight = kSketchDimTextHeight;
  const auto& v = outline.Vertices();
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
    drawing.AddLine(v[i].point.x + x0 - minX, v[i].point.y + y - minY, v[i + 1].point.x + x0 - minX,
                    v[i + 1].point.y + y - minY, true);
  }
  const double dimY = y - dimDistance / divisor;
  drawing.AddDimHorizontal(x0, dimY, x0 + w, dimY, 0.0, dimY - kDimLineBelow, Qx2String(CQxMath3D::Round1mm(w)), 0, 0,
                           true, 0.0);

  // The end offsets change sign with the mirror, which also puts the piece's right end on the left.
  const double a = -pieces.GetDouble(crown_piece::kLeftOffset, row, 0.0);
  const double b = -pieces.GetDouble(crown_piece::kRightOffset, row, 0.0);
  const std::string label = KessaGlobalText("html_winkelangabe");
  const auto angleText = [&](double angle) {
    return Qx2StringFormat(label, Qx2String(CQxMath3D::RoundRaster(angle, 0.1), 1L));
  };
  if (!CQxMath3D::Equal(b, 0.0, CQxMath3D::EpsilonMed)) {
    double angle = BerechneEndwinkel(b, h);
    if (b > 0.0) angle = 180.0 - angle;
    const QxPoint vertex{x0 - kAngleArmOffset, y, 0.0};
    drawing.AddDimAngle(vertex, {vertex.x + b, y + h, 0.0}, {vertex.x - kAngleArmLength, y, 0.0}, kAngleRadius,
                        angleText(angle), 0, 9, true, 0.0);
  }
  if (!CQxMath3D::Equal(a, 0.0, CQxMath3D::EpsilonMed)) {
    double angle = BerechneEndwinkel(a, h);
    if (a < 0.0) angle = 180.0 - angle;
    const QxPoint vertex{x0 + w + kAngleArmOffset, y, 0.0};
    drawing.AddDimAngle(vertex, {vertex.x + kAngleArmLength, y, 0.0}, {vertex.x + a, y + h, 0.0}, kAngleRadius,
                        angleText(angle), 0, 0, true, 0.0);
  }
}

void CKRANZ_ZEICHNUNG::SpiegelePolyline(CPolyline& polyline) const {
  const long count = polyline.GetVertexCount();
  for (long i = 0; i < count; ++i) {
    const QxPoint p = polyline.Vertices()[static_cast<std::size_t>(i)].point;
    polyline.AddVertex({-p.x, p.y, p.z});
  }
  for (long i = 0; i < count; ++i) polyline.DelVertex(0);
}

double CKRANZ_ZEICHNUNG::BerechneEndwinkel(double offset, double depth) const {
  if (CQxMath3D::Equal(offset, 0.0, CQxMath3D::EpsilonMed)) return 0.0;
  const float quotient = static_cast<float>(depth / std::sqrt(depth * depth + offset * offset));
  const float radians = static_cast<float>(std::asin(static_cast<double>(quotient)));
  return CQxMath3D::Rad2Deg(static_cast<double>(radians));
}
