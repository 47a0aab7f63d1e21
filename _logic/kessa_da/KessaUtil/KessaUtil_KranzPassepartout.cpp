// Crown passe-partout of the cross-line and MURVEN wardrobes: a frame piece along the top of the cabinet whose
// variant is a finish of the cabinet. By the variant's product data it is a plain piece as large as the cabinet, a
// bond piece over a row of like base-and-attachment cabinets, or a generated line with overhangs, joints, roof
// shifts and plan-crown articles. Every pass starts by removing what the previous pass decided.
#include <cmath>
#include <set>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/QxFormat.h"
#include "qx/jt/JtGenTools.h"
#include "qx/jt/JtRoofTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaChildId kPassepartoutPiece{1500, 1};
constexpr char kNoPassepartout[] = "PP_0";
constexpr char kCompleteSuffix[] = "_KOMPLETT";
constexpr char kMurvenCaller[] = "KessaUtil::KranzPassepartoutPlatzierungNeutralMurven";
// Joint positions closer than this to either end of the cabinet are no joints of its crown.
constexpr double kJointEndMargin = 50.0;
// The crown profile's depth that a sloping roof shifts the line by.
constexpr double kCrownProfile = 35.4;
// How far the roof is searched for along the cabinet's top front edge.
constexpr double kRoofSearchLength = 1000.0;
// A sine below this gives no finite roof shift.
constexpr double kFlatRoofSine = 1e-9;

// The two members differ only in these points.
struct PassepartoutVariant {
  bool murven = false;
  // The class whose generated line and joint table carry the "_KOMPLETT" suffix.
  long completeClass = 0;
};

// Removes what the previous pass decided about the crown of the cabinet.
void ResetCrownMarks(CPO_QX* cabinet) {
  cabinet->FeatureDelFeature(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_START_D);
  cabinet->FeatureDelFeature(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_ENDE_D);
  cabinet->DelKey(KEY_CROWN_PASSEPARTOUT_PIECE);
  cabinet->FeatureDelFeature(FN_KESSA_KRANZABSCHNITT_START_L);
  cabinet->FeatureDelFeature(FN_KESSA_KRANZABSCHNITT_ENDE_L);
}

// The sub-row of the passe-partout constants and the first part of the piece name.
std::string ClassRow(const CPO_QX& cabinet, const PassepartoutVariant& variant) {
  const long type = cabinet.GetTypeId();
  if (variant.murven) return type == TYPEID_MURVEN_GA_DREHTUERSCHRANK ? "Dreher" : "";
  if (type == TYPEID_PO_GLOBAL_DREHTUERSCHRANK || type == TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA ||
      type == TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA) {
    return "Dreher";
  }
  return type == TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK ? "Schweber" : "";
}

void MakePiece(CPO_QX* cabinet, double length, const std::string& name) {
  const GeometryRecord piece{
      .box = KessaBox{{length, cabinet->GetDimY(), cabinet->GetDimZ()}, {}, {}},
      .graphicName = name,
  };
  piece.Make(cabinet, kPassepartoutPiece);
}

// The bond piece over a row of like cabinets, made on the leftmost one: from the origin of the topmost object to
// the right end of the row. The row ends before a neighbour of another class, height or depth, with a cabinet form
// type, or one already in the row.
void MakeBondPiece(CPO_QX* cabinet, const std::string& name) {
  const CQxStringTable* left = cabinet->GetTableContainer().GetTablePointer(kVolumeNeighboursLeft);
  if (left != nullptr && left->GetRowCount() > 0) return;

  std::set<std::string> visited{cabinet->GetGUID()};
  CPO_QX* last = cabinet;
  for (;;) {
    CPO_QX* next = FirstVolumeNeighbour(last, kVolumeNeighboursRight);
    if (next == nullptr || next->GetTypeId() != cabinet->GetTypeId() ||
        !CQxMath3D::Equal(next->GetDimZ(), cabinet->GetDimZ(), CQxMath3D::EpsilonMed) ||
        !CQxMath3D::Equal(next->GetDimY(), cabinet->GetDimY(), CQxMath3D::EpsilonMed) ||
        visited.count(next->GetGUID()) != 0 || !next->F_GS(QX_CFT, "", 0, false, false).empty()) {
      break;
    }
    visited.insert(next->GetGUID());
    last = next;
  }

  const CPO_QX* top = JtTools::SearchHighestPo(cabinet, 1, 0, 0, false);
  if (top == nullptr) return;
  const QxPoint rowEnd = CQxMath3D::MatMulPunktInverse(top->GetWorldMatrix().m, last->GetP1w());
  const double length = rowEnd.x + last->GetDimX();
  if (CQxMath3D::Equal(length, 0.0, CQxMath3D::EpsilonMed)) return;
  MakePiece(cabinet, length, name);
}

// Refills the cabinet's joint table (when it has one) with the middles of the crown-line objects below it that lie
// inside the cabinet, away from its ends.
void WriteJointPositions(CPO_QX* cabinet, const std::string& tableName) {
  CQxStringTable* table = cabinet->GetTableContainer().GetTablePointer(tableName);
  if (table == nullptr) return;
  table->Reset();
  CSearchLOList lines;
  lines.SearchKey(cabinet, KEY_CROWN_LINE_30522, 16);
  for (const CPO_QX* line : lines.Items()) {
    const double x = InObjectFrame(*cabinet, line->GetP1w()).x;
    if (x > kJointEndMargin && cabinet->GetDimX() - kJointEndMargin > x) {
      table->SetDouble(0, table->GetRowCount(), x + line->GetDimX() * 0.5);
    }
  }
}

// The roof shift at one end of the line: by the roof angle, and along the top front edge from the corner to where
// the roof meets it (the fallback roof shift 31002 when it meets no roof).
void WriteRoofShift(CPO_QX* cabinet, const char* roofFeature, const QxPoint& corner, const QxPoint& direction,
                    const char* shiftFeature) {
  double knee = 0.0;
  double ridge = 0.0;
  double depth = 0.0;
  double angle = 0.0;
  JtRoofTools::GetRoofValuesBasedOnRoofType(cabinet, knee, ridge, depth, angle, 1, 0.0, 0.0, 0.0, 0.0, 0, 0, 0.0, 0.0,
                                            0.0, 0.0);
  // A flat roof (angle 0 or 180) has no finite shift: none is written then.
  const double sine = std::sin(CQxMath3D::Deg2Rad(angle));
  if (std::abs(sine) >= kFlatRoofSine) {
    const double slanted = kCrownProfile / sine;
    cabinet->F_SD(roofFeature, std::sqrt(slanted * slanted - kCrownProfile * kCrownProfile));
  }

  const QxPoint end = CQxMath3D::GoVector(corner, direction, kRoofSearchLength);
  QxPoint hit;
  CQxMc* mc = GetQxMc();
  const long met = mc != nullptr ? mc->RoofIntersectionLineRoofFromLO(cabinet, corner, end, hit, 0, 0.0) : -1;
  const double shift = met == -1 ? cabinet->GetDoubleGlobal(ATTR_ROOF_31002, 0.0, 0)
                                 : cabinet->GetDimX() - CQxMath3D::Betrag(CQxMath3D::GetVector(corner, hit));
  cabinet->F_SD(shiftFeature, -shift);
}

void MakeGeneratedLine(CPO_QX* cabinet, const std::string& finish, const PassepartoutVariant& variant) {
  KessaUtil* util = GetKessaUtil();
  const long roofType = cabinet->GetLongLocal(ATTR_ROOF_31000, 0);
  const long roofSide = cabinet->GetLongLocal(ATTR_ROOF_31001, 0);
  const bool sideRoof = roofSide == 2 || roofSide == 8;
  const bool noLine = roofType == 1 && sideRoof;
  const std::string line = finish + "_" + cabinet->F_GS(CTP_KESSA_PRODUKTSPARTE_ID_S, "", 0, false, false) +
                           cabinet->F_GS(FN_KESSA_PASSEPARTOUT_KRANZ_GENLINE_SUFFIX_S, "", 0, false, false);
  const bool completeClass = cabinet->GetTypeId() == variant.completeClass;

  if (variant.murven) LogJTFStamp2(kMurvenCaller, QxFormat("GENLINE KRANZ MURVEN %s", line));
  util->SetzeGenlineUeberstaendeKranz(cabinet);
  util->SetzeKranzStosspositionOffset(cabinet);
  WriteJointPositions(cabinet, completeClass ? line + kCompleteSuffix : line);

  if (roofType == 2 && sideRoof) {
    if (roofSide == 8) {
      WriteRoofShift(cabinet, FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_START_D, cabinet->GetP6(),
                     CQxMath3D::GetVectorInXm(), FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_SP_D);
    } else {
      WriteRoofShift(cabinet, FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_ENDE_D, cabinet->GetP5(),
                     CQxMath3D::GetVectorInX(), FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_EP_D);
    }
    JtRoofTools::RoofWithRoofIntersection_SeitlichHinten(cabinet, cabinet->GetP5(), cabinet->GetP6(), cabinet->GetP8(),
                                                         cabinet->GetWorldMatrix(), 40.0, 0.0, 3, false, 0, 0.0, "", 0,
                                                         0);
  }

  if (!noLine) {
    cabinet->AddKey(KEY_CROWN_PASSEPARTOUT_PIECE);
    const bool overlapLeft =
        !variant.murven && cabinet->F_GL(FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L, 0, 0, false, false) == 99;
    const std::string suffix = completeClass || overlapLeft ? kCompleteSuffix : "";
    if (variant.murven) {
      LogJTFStamp2(kMurvenCaller, QxFormat("GenlinebyKey genline_id = %s genline_id_suffix=%s genlineZusatzKey=%s",
                                           line, suffix, std::string()));
    }
    JtGenTools::AddGenlineByKey(cabinet, line + suffix, "");
  }
  util->AufpreisGenlinePlankranz(cabinet);
}

void PlacePassepartout(CPO_QX* cabinet, const PassepartoutVariant& variant) {
  ResetCrownMarks(cabinet);
  long key = 0;
  std::string finish;
  if (variant.murven) {
    const ActiveFinish crownType = ActiveFinishLookup(cabinet, "SCHRANK_KRANZTYP");
    key = crownType.key;
    finish = crownType.value;
  } else {
    key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(cabinet, AUSF_PROP_703, false, false);
  }
  cabinet->FeatureDelFeature(CTP_KESSA_KRANZPP_VORZUG_DY_D);
  cabinet->FeatureDelFeature(CTP_KESSA_KRANZPP_UEBERSTAND_DZ_D);
  if (!variant.murven) {
    if (!cabinet->IfIsKey(key)) return;
    finish = cabinet->GetStringGlobal(key, "", 0);
    if (finish == kNoPassepartout) return;
  }

  const std::string row = ClassRow(*cabinet, variant);
  cabinet->F_SD(CTP_KESSA_KRANZPP_VORZUG_DY_D, InfoConstantD(cabinet, "KRANZPP_VORZUG_DY", row, 0.0));
  cabinet->F_SD(CTP_KESSA_KRANZPP_UEBERSTAND_DZ_D, InfoConstantD(cabinet, "KRANZPP_UEBERSTAND_DZ", row, 0.0));
  const long asLine = InfoConstantL(cabinet, "KRANZ_ALS_GENLINE", finish, 0);
  const long asBond = variant.murven ? 0 : InfoConstantL(cabinet, "KRANZ_ALS_GA_VERBUND", finish, 0);

  const std::string pieceName = row + "_" + finish;
  if ((asLine == 0 && asBond == 0) || (asBond == 1 && cabinet->GetTypeId() == TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK)) {
    MakePiece(cabinet, cabinet->GetDimX(), pieceName);
  } else if (asBond == 1) {
    MakeBondPiece(cabinet, pieceName);
  } else {
    MakeGeneratedLine(cabinet, finish, variant);
  }
}

}  // namespace

void KessaUtil::KranzPassepartoutPlatzierungNeutral(CPO_QX* cabinet) {
  PlacePassepartout(cabinet, {.murven = false, .completeClass = TYPEID_PO_GLOBAL_DREHTUERSCHRANK});
}

void KessaUtil::KranzPassepartoutPlatzierungNeutralMurven(CPO_QX* cabinet) {
  PlacePassepartout(cabinet, {.murven = true, .completeClass = TYPEID_MURVEN_DREHER});
}
