/*
 * Builds a door field and orders it. Run reads finishes 501 and 500 and picks the grain for wood
 * decor. It takes the bar mode from the ancestor four levels up, where ATTR_FRAME_TYPE_3 is set by
 * C_KESSA_JT_TUERRAHMEN for type "3", or from the package feature. It makes either cut faces or a
 * plain box over the bar profile and writes the finish texts to an ancestor. In bar mode it also
 * stores the label and orders the field article. EvaluateData4Print draws only what Run stored:
 * the label text, the grain direction and the field height.
 */
#include "objects/cabinet/C_KESSA_JT_TUERFELD.h"

#include <optional>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaDachschnitt.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 13, .handlerLine = 538, .method = "C_KESSA_JT_TUERFELD::Run"};

constexpr KessaChildId kPackageMarker{999999, 94};
constexpr KessaChildId kFieldBox{70, 0};
constexpr KessaChildId kBarProfile{70, 1};
constexpr KessaChildId kFieldPosition{104, 12131};
constexpr KessaChildId kGrainPosition{110, 12131};
constexpr char kWoodDecor[] = "holzdekor";
constexpr char kHorizontalGrain[] = "m_horizontal";
// The bar profile under a raised field is 31 high, included bars take 22 off the field height, and
// the cut faces are 12 apart. A packaged field under 300 is marked, and bottoms below 200 count as
// standing on the floor.
constexpr double kBarHeight = 31.0;
constexpr double kIncludedBars = 22.0;
constexpr double kFaceDepth = 12.0;
constexpr double kMinFieldHeight = 300.0;
constexpr double kFloorClearance = 200.0;

// A finish of the field: its attribute key (> 0 when it has one) and its text.
struct FieldFinish {
  long key = 0;
  std::string text;
};

// The text stays empty when the property has no key, that is, key 0 or less.
FieldFinish ReadFinish(CPO_QX* field, long property) {
  FieldFinish finish;
  finish.key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(field, property, false, false);
  if (finish.key > 0) finish.text = field->GetStringGlobal(finish.key, "", 0);
  return finish;
}

// A missing parent ends the walk and yields null.
CPO_QX* Ancestor(CPO_QX* object, int levels) {
  for (int i = 0; i < levels && object != nullptr; ++i) object = object->GetParentLO();
  return object;
}

QxPoint Lifted(const QxPoint& p, double dz) {
  return {p.x, p.y, p.z + dz};
}

QxPoint Raised(const QxPoint& p) {
  return Lifted(p, kFaceDepth);
}

KessaBox FieldBox(const CPO_QX& field, double height, double z) {
  return {{field.GetDimX(), field.GetDimY(), height}, {0, 0, z}, {}};
}

// The two faces of a field cut by a roof falling left (8) or right (2), 12 apart, along the bottom line 31 above the
// field's bottom and the cut top edge. low and high are the cut points in the field's axes.
void MakeCutFaces(CPO_QX* field, const KessaRoofMeeting& roof, long faceKey, bool horizontal, const QxPoint& low,
                  const QxPoint& high) {
  const QxPoint p1 = field->GetP1(), p2 = field->GetP2(), p5 = field->GetP5(), p6 = field->GetP6();
  const QxPoint l1 = Lifted(p1, kBarHeight), l2 = Lifted(p2, kBarHeight);
  // Both triples lie in the plane of p1, p2, p5 and p6; horizontal grain gives the points in
  // another order.
  const std::array<QxPoint, 3> plane = horizontal ? std::array<QxPoint, 3>{p1, p2, p5} : std::array{p2, p6, p1};
  std::array<QxPoint, 4> first, second;
  // For roof type 2 the faces are quads, with the front one first. For other types a corner is
  // repeated, so each face is a triangle from the bar line to the top corner, with the raised face
  // first.
  if (roof.lowPoint == 8 && roof.type == 2) {
    first = {low, l2, p6, high};
    second = {Raised(l2), Raised(low), Raised(high), Raised(p6)};
  } else if (roof.lowPoint == 8) {
    first = {Raised(l2), Raised(p6), Raised(p6), Raised(low)};
    second = {l2, low, p6, p6};
  } else if (roof.type == 2) {
    first = {l1, low, high, p5};
    second = {Raised(low), Raised(l1), Raised(p5), Raised(high)};
  } else {
    first = {Raised(low), Raised(p5), Raised(p5), Raised(l1)};
    second = {low, l1, p5, p5};
  }
  KessaRoofFace(field, faceKey, plane, first);
  KessaRoofFace(field, faceKey, plane, second);
}

// Cuts the field along a sloped roof falling left or right; false (the field stays plain) when the roof misses the
// bottom line or the top edge, or when a left-falling roof's pitch gives no usable offset.
bool CutByRoof(CPO_QX* field, const KessaRoofMeeting& roof, const FieldFinish& f501, const FieldFinish& f500,
               bool horizontal) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr || !roof.Sloped() || (roof.lowPoint != 8 && roof.lowPoint != 2)) return false;
  const bool left = roof.lowPoint == 8;
  // The bottom line is the field's bottom edge lifted by 31, so the cut starts above the bar
  // profile.
  const QxPoint w1 = Lifted(field->GetP1w(), kBarHeight), w2 = Lifted(field->GetP2w(), kBarHeight);
  QxPoint bottomHit, topHit;
  double distance = 0.0;
  if (!mc->RoofIntersectionLineRoof(left ? w2 : w1, left ? w1 : w2, bottomHit, true, distance, 0, 0.0, true))
    return false;
  if (!mc->RoofIntersectionLineRoof(left ? field->GetP6w() : field->GetP5w(), left ? field->GetP5w() : field->GetP6w(),
                                    topHit, true, distance, 0, 0.0, true))
    return false;
  const long key500 = JtTools::FinishFaceKey(f500.text, field, "");
  // A wood decor takes the face key of finish 500; any other finish takes its own 501 key.
  const long faceKey = f501.text == kWoodDecor ? key500 : JtTools::FinishFaceKey(f501.text, field, "");
  QxPoint low = CQxMath3D::MatMulPunktInverse(field->GetWorldMatrix().m, bottomHit, true);
  QxPoint high = CQxMath3D::MatMulPunktInverse(field->GetWorldMatrix().m, topHit, true);
  // Only a left-falling roof moves the cut points by the pitch offset; a right-falling cut stays
  // where it hit.
  if (left) {
    const CPO_QX* master = field->GetPOFromLO();
    const std::optional<double> offset =
        KessaRoofCutOffset(master != nullptr ? master->GetDoubleLocal(ATTR_DOUBLE_4001127, 0.0) : 0.0);
    if (!offset) return false;
    low.x += *offset;
    high.x += *offset;
  }
  MakeCutFaces(field, roof, faceKey, horizontal, low, high);
  return true;
}

// The field height in centimetres with one decimal: less the bar profile above a raised door, less included bars.
std::string FieldHeightText(CPO_QX& field, double height) {
  const CPO_QX* parent = field.GetParentLO();
  // A parent standing above 200 has the bar profile below, so 31 comes off, and included bars take
  // off 22 more. E.g. 1234 with both gives 1181, shown as 118.1; digits after the first decimal
  // are cut, not rounded.
  if (parent != nullptr && parent->GetPosZ() > kFloorClearance) height -= kBarHeight;
  if (field.F_GL(FN_KESSA_INCL_SPROSSE_L, 0) != 0) height -= kIncludedBars;
  const std::string text = Qx2String(height * 0.1);
  const auto dot = text.find('.');
  return dot == std::string::npos ? text : text.substr(0, dot + 2);
}

}  // namespace

C_KESSA_JT_TUERFELD::C_KESSA_JT_TUERFELD() {
  m_lTypeId = TYPEID_JT_TUERFELD;
  SetTypeText("C_KESSA_JT_TUERFELD");
}

void C_KESSA_JT_TUERFELD::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_JT::Run();
    const FieldFinish f501 = ReadFinish(this, AUSF_PROP_501);
    const FieldFinish f500 = ReadFinish(this, AUSF_PROP_500);
    // The finish keys are added first and taken off again below when the field has neither bar
    // mode nor the package.
    AddFinishKey(*this, f501.key);
    AddFinishKey(*this, f500.key);
    AddKey(KEY_DOOR_FIELD);
    const KessaRoofMeeting roof = KessaTopRoof(*this);

    const CPO_QX* frameAbove = Ancestor(this, 4);
    long bars = frameAbove != nullptr ? frameAbove->GetLongLocal(ATTR_FRAME_TYPE_3, 0) : 0;
    bool readGrain = false;
    // The package feature forces bar mode and marks a low field with "22". With included bars, a
    // 310 high field counts as 288, which is under 300.
    if (F_GL(FN_KESSA_FREIPLANUNG_PAKET_L, 0) != 0) {
      bars = 1;
      const bool withBars = F_GL(FN_KESSA_INCL_SPROSSE_L, 0) != 0;
      if ((withBars && GetDimZ() - kIncludedBars < kMinFieldHeight) || (!withBars && GetDimZ() < kMinFieldHeight))
        MarkerRecord{FieldBox(*this, GetDimZ(), 0), "22"}.Make(this, kPackageMarker);
      readGrain = true;
    } else if (bars == 0) {
      DelFinishKey(*this, f501.key);
      DelFinishKey(*this, f500.key);
    } else {
      readGrain = bars == 1;
    }
    std::string grain;
    // The grain is read only in bar mode and only for wood decor, and its key is added only when
    // it has one; otherwise horizontal stays false.
    if (readGrain && f501.text == kWoodDecor) {
      const FieldFinish f509 = ReadFinish(this, AUSF_PROP_509);
      if (f509.key > 0) {
        grain = f509.text;
        AddKey(f509.key);
      }
    }
    const bool horizontal = grain == kHorizontalGrain;

    const bool cut = CutByRoof(this, roof, f501, f500, horizontal);
    CJtPolygonHelper::PPQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), 1, 8, false, POLY_KIND_50010, 0);
    // A field whose bottom is below 200 sits on the floor with no bar profile. Higher up, the box
    // starts at 31 and the bar profile fills 0 to 31, so a field at z 500 with height 800 gets a
    // box 769 high.
    const double bottom = GetP1w().z < kFloorClearance ? 0.0 : kBarHeight;
    if (!cut) {
      const std::string suffix = f501.text == kWoodDecor ? (horizontal ? "_dekor_quer" : "_dekor") : "";
      GeometryRecord{FieldBox(*this, GetDimZ() - bottom, bottom), "tuerfeld" + suffix}.Make(this, kFieldBox);
    }
    if (bottom > 10.0) GeometryRecord{FieldBox(*this, bottom, 0), "sprossenprofil"}.Make(this, kBarProfile);

    // The finish texts go to the ancestor four levels up in bar mode and three levels up
    // otherwise. C_KESSA_JT_TUERRAHMEN reads these same attributes from itself to order its field
    // article.
    if (CPO_QX* finishTarget = Ancestor(this, bars != 0 ? 4 : 3); finishTarget != nullptr) {
      finishTarget->AddString(ATTR_FIELD_FINISH_501, f501.text, true);
      finishTarget->AddString(ATTR_FIELD_FINISH_500, f500.text, true);
    }
    // Bar mode puts the label 100 across and half the height up, and stores the height for the
    // print. Otherwise the text and height are deleted, so the print shows neither.
    if (bars == 1) {
      const std::string model = KessaQuery(this, "-q-modellnr", f500.text);
      const std::string field = KessaQuery(this, "-q-tuerfeld", f501.text, "3", "H1");
      AddString(ATTR_PRINT_LABEL_TEXT, model + "." + field, true);
      AddDouble(ATTR_PRINT_LABEL_DZ, GetDimZ() * 0.5, true);
      AddDouble(ATTR_PRINT_LABEL_DX, 100.0, true);
      ArticlePositionRecord{FieldBox(*this, 50.0, 0), model + "." + field, 1, 1, GetDim()}.Make(this, kFieldPosition);
      AddDouble(ATTR_FIELD_HEIGHT, GetDimZ(), true);
    } else {
      DelString(ATTR_PRINT_LABEL_TEXT);
      DelDouble(ATTR_FIELD_HEIGHT);
    }
    std::string customModel = GetQxInfoCenter()->CtpTableGetInfoValue(this, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S,
                                                                      std::string(), "SYSTEM", "", true);
    // An empty table value falls back to A0010 for the grain surcharge article.
    if (customModel.empty()) customModel = "A0010";
    if (horizontal) {
      AddString(ATTR_GRAIN_DIRECTION, grain, true);
      ArticlePositionRecord{FieldBox(*this, 50.0, 0), customModel + ".940F", 1, 1, GetDim()}.Make(this, kGrainPosition);
    } else {
      DelString(ATTR_GRAIN_DIRECTION);
    }
    ChildRun(0);
  });
}

long C_KESSA_JT_TUERFELD::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  // The height line appears only for a stored height above 0, which Run keeps only in bar mode.
  if (KessaPrintLabelShown(*this, view)) {
    const std::string label = GetStringLocal(ATTR_PRINT_LABEL_TEXT, "");
    if (!label.empty()) DrawKessaLabelText(*this, view->graphics, label, kKessaPropertyLabelLift);
    if (GetStringLocal(ATTR_GRAIN_DIRECTION, "") == kHorizontalGrain)
      DrawKessaLabelText(*this, view->graphics, "Maserung horizontal", -100.0);
    if (const double height = GetDoubleLocal(ATTR_FIELD_HEIGHT, 0.0); height > 0.0)
      DrawKessaLabelText(*this, view->graphics, "Feldhoehe: " + FieldHeightText(*this, height), 0.0);
  }
  return CPO_JT::EvaluateData4Print(view, matrix);
}
