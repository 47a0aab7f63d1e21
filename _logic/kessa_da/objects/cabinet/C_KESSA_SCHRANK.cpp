/*
 * Evaluates one cabinet of the cabinet range each time the host runs it. After the base run, the
 * finishes, handle, type codes, outer side and row neighbours are read once into a Readings value
 * that every later step uses. The crown types of the left neighbour, the right neighbour and the
 * cabinet itself form one crown situation, which feeds the crown side additions, the crown outline
 * and the crown containers. Each step that makes a child returns false when the child is not made,
 * and EvaluateCabinet then returns at once, skipping every later step including ChildRun. The
 * model number is found after the notch shelf position and before the reduced-size shelf
 * positions, then written to the cabinet and handed on along the row.
 */
#include "objects/cabinet/C_KESSA_SCHRANK.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "objects/cabinet/KessaKranzContainer.h"
#include "objects/cabinet/KessaKranzZugaben.h"
#include "objects/cabinet/KessaSchrankAufpreise.h"
#include "objects/cabinet/KessaSchrankreihe.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 21, .handlerLine = 976, .method = "C_KESSA_SCHRANK::Run"};

constexpr KessaChildId kMarkerCrownJoint{1272, 123};
constexpr KessaChildId kMarkerNarrowFront{1272, 124};
// A marker stands in the cabinet's box lengthened towards the front: 29 mm, 20 mm for a missing model number.
constexpr double kMarkerReach = 29.0;
constexpr double kMissingModelReach = 20.0;

// What the evaluation reads in its first steps and uses again later.
struct Readings {
  std::string program;
  std::string manufacturer;
  KessaFinish carcass;
  KessaFinish front;
  KessaFinish crownFinish;
  // Read even when no handle choice is allowed; only the WK50 handle-family lookup uses it.
  long handleKey = 0;
  // Stays "F1" when the program allows no handle choice, and is still passed to the model-number
  // query.
  std::string handle = "F1";
  std::string article;
  std::string construction;
  std::string role;
  std::string typeCode4;
  std::string typeCode5;
  double outerSide = 0.0;
  CPO_QX* left = nullptr;
  CPO_QX* right = nullptr;
  // Filled by EvaluateCabinet after ReadCabinet, so it is still empty while ReadCabinet and
  // LayPolygons run.
  KessaRowCrowns crowns;
};

// The box keeps the cabinet's width and height, is reach deeper and is offset by -reach in y. A
// 600-deep cabinet with reach 29 gives a 629-deep box starting at y = -29. Returns false when the
// marker child is not made.
bool Mark(CPO_QX* cabinet, KessaChildId id, const char* code, double reach) {
  const QxPoint dim = cabinet->GetDim();
  const MarkerRecord marker{KessaBox{{dim.x, dim.y + reach, dim.z}, {0.0, -reach, 0.0}, {}}, code};
  return marker.Make(cabinet, id) != nullptr;
}

// A finish of the cabinet, its key added to the cabinet.
KessaFinish KeyedFinish(CPO_QX* cabinet, long property) {
  KessaFinish finish = ReadKessaFinish(cabinet, property);
  // Keys of 0 or below are not added to the cabinet.
  if (finish.key > 0) cabinet->AddKey(finish.key);
  return finish;
}

CPO_QX* NeighbourNamedBy(const CPO_QX& cabinet, const char* feature) {
  const std::string guid = cabinet.F_GS(feature, "");
  // An empty guid feature means there is no neighbour on that side, and no search is made.
  return guid.empty() ? nullptr : GetQxMc()->SearchLObyGuid(guid, -1);
}

// Finishes, their keys, the handle, the type codes, the outer side and the row neighbours.
Readings ReadCabinet(CPO_QX* cabinet) {
  CQxInfoCenter* info = GetQxInfoCenter();
  Readings r;
  r.program = cabinet->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  r.manufacturer = cabinet->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  r.carcass = KeyedFinish(cabinet, AUSF_PROP_500);
  r.front = KeyedFinish(cabinet, AUSF_PROP_501);
  r.crownFinish = KeyedFinish(cabinet, AUSF_PROP_502);

  // A 0 here keeps handle at "F1" and leaves out the handle-type key; the handle key itself is
  // read either way.
  const long handleAllowed = info->ProgInfoGetInfoValue(r.manufacturer, r.program, "GRIFF_WAHL_MOEGLICH_L", 0L, 1);
  const long handleTypeAllowed =
      info->ProgInfoGetInfoValue(r.manufacturer, r.program, "GRIFF_TYP_WAHL_MOEGLICH_L", 0L, 1);
  r.handleKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(cabinet, AUSF_PROP_503, false, false);
  if (handleAllowed != 0) r.handle = KeyedFinish(cabinet, AUSF_PROP_503).text;
  if (handleTypeAllowed != 0) {
    const long handleTypeKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(cabinet, AUSF_PROP_521, false, false);
    if (handleTypeKey > 0) cabinet->AddKey(handleTypeKey);
  }

  r.article = cabinet->GetStringLocal(ATTR_ARTICLE_NO, "");
  r.construction = cabinet->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "");
  r.role = cabinet->GetStringLocal(ATTR_GA_ROLE, "");
  r.typeCode4 = cabinet->GetStringLocal(ATTR_TYPE_CODE_4, "");
  r.typeCode5 = cabinet->GetStringLocal(ATTR_TYPE_CODE_5, "");
  r.outerSide = info->CtpTableGetInfoValue(cabinet, CTP_QX_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
  // Links the diagonal corner fittings in both directions, left to right and right to left.
  JtTools::LinkFittingWithBG(cabinet, "DIAG_ECK_LINKS", "DIAG_ECK_RECHTS", 1);
  JtTools::LinkFittingWithBG(cabinet, "DIAG_ECK_RECHTS", "DIAG_ECK_LINKS", 1);
  r.left = NeighbourNamedBy(*cabinet, FN_QX_GA_GUID_NACHBAR_LINKS_S);
  r.right = NeighbourNamedBy(*cabinet, FN_QX_GA_GUID_NACHBAR_RECHTS_S);
  return r;
}

void LayPolygons(CPO_QX* cabinet) {
  const QxPoint d = cabinet->GetDim();
  CJtPolygonHelper::MakeContactpolyQuader11(cabinet, 0, 0, 0, d.x, d.y, d.z, TYPEID_SCHRANK, POLY_ALL_FACES, false,
                                            false);
  CJtPolygonHelper::MakePickpolyQuader(cabinet, 0, 0, 0, d.x, d.y, d.z, TYPEID_SCHRANK, 1, 2, 3, 4, 5, 6);
}

bool StartsWith(const std::string& text, const char* prefix) {
  // With start position 0, rfind matches only at the beginning, so "2TU60" passes and "X2TU" does
  // not.
  return text.rfind(prefix, 0) == 0;
}

// The body graphic: construction type, type code 5 and role, and the two-door or shelf-top type code 4.
bool MakeBody(CPO_QX* cabinet, const Readings& r) {
  // No construction type means no body graphic; this counts as success, so the evaluation goes on.
  if (r.construction.empty()) return true;
  // For example, construction "K", type code 5 "E90SK", role "G" and type code 4 "2TU60" give
  // "K_E90SK_G_2TU60". Other type-code-4 values add nothing.
  std::string name = r.construction + "_" + r.typeCode5 + "_" + r.role;
  if (StartsWith(r.typeCode4, "2TU") || StartsWith(r.typeCode4, "2TO") || r.typeCode4 == "F_REG2O") {
    name += "_" + r.typeCode4;
  }
  return GeometryRecord{KessaBox{cabinet->GetDim(), {}, {}}, name}.Make(cabinet, CHILD_BODY) != nullptr;
}

KessaCrownSituation CrownSituation(const CPO_QX& cabinet, const Readings& r) {
  KessaCrownSituation s;
  // The cabinet has a crown only when its crown finish text is exactly "kranz_1".
  s.withCrown = r.crownFinish.text == "kranz_1";
  s.ownCrown = r.crowns.own;
  s.rowPlace = cabinet.F_GS(FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S, "");
  s.construction = r.construction;
  s.typeCode5 = r.typeCode5;
  s.left.crown = r.crowns.left;
  s.right.crown = r.crowns.right;
  return s;
}

// The crown outline, and the marker of a diagonal crown beside a reduced one; only with a crown and outside a
// custom make.
bool DrawCrown(CPO_QX* cabinet, const Readings& r, const KessaCrownSituation& crown) {
  // Both skip cases return true, so the evaluation goes on without an outline.
  if (!crown.withCrown || cabinet->GetLongGlobal(ATTR_LONG_4001145, 0, 0) != 0) return true;
  DrawKessaCrownOutline(*cabinet, crown, kKessaCabinetCrown);
  const bool reducedBeside = r.crowns.left == "redu" || r.crowns.right == "redu";
  // The marker uses reach 0, so it covers exactly the cabinet box. Every case other than a "diag"
  // crown beside a "redu" one returns true without a marker.
  return r.crowns.own != "diag" || !reducedBeside || Mark(cabinet, kMarkerCrownJoint, "1", 0.0);
}

// Markers of fronts that cannot be made: a narrow front, high gloss on alpine white, a high-gloss carcass with
// another front family, a handle bar on a front or low cabinet.
bool MarkFronts(CPO_QX* cabinet, const Readings& r, const std::string& frontFamily) {
  const std::string& front = r.front.text;
  // A front 233 wide or narrower gets marker "2" unless it is "glatt" or "ohnefront". A 234-wide
  // cabinet gets no marker.
  if (cabinet->GetDimX() <= 233.0 && front != "glatt" && front != "ohnefront" &&
      !Mark(cabinet, kMarkerNarrowFront, "2", kMarkerReach)) {
    return false;
  }
  if (front == "glanzweiss" && r.carcass.text == "alpinweiss" &&
      !Mark(cabinet, CHILD_MARKER_1272_125, "4", kMarkerReach)) {
    return false;
  }
  // The carcass type code 4 "HG" needs the "hg" front family; any other family gets marker "24".
  if (r.typeCode4 == "HG" && frontFamily != "hg" && !Mark(cabinet, CHILD_MARKER_1272_127, "24", kMarkerReach)) {
    return false;
  }
  return true;
}

// The order text of a cabinet with drawers: the drawer carcass colour.
void AddDrawerText(CPO_QX* cabinet, const Readings& r) {
  CSearchLOList drawers;
  // Nothing is added unless at least one drawer child is found.
  if (drawers.SearchKey(cabinet, TYPEID_SCH_SCHUBKASTEN, SEARCH_FLAGS_16) <= 0) return;
  // "HG" and "SKK" carcasses read the high-gloss text entry; all others read the carcass-colour
  // entry.
  const std::string name = r.typeCode4 == "HG" || r.typeCode4 == "SKK" ? "cpp_skkorpushg" : "cpp_skkorpusfarbe";
  const std::string manufacturer = cabinet->GetManufacturerName();
  const std::string text =
      GetQxInfoCenter()->GetTextFromManufacturerDirectory("", name, manufacturer + "-global", manufacturer);
  JtTools::ErpPellikPutAdditonalArticleText(cabinet, text, nullptr);
}

bool MarkHandleBar(CPO_QX* cabinet, const Readings& r) {
  // Only the handle-type finish "griff_stange" is checked; any other handle returns true.
  if (ReadKessaFinish(cabinet, AUSF_PROP_521).text != "griff_stange") return true;
  if ((r.typeCode5 == "F" || r.typeCode5 == "E90SK") && !Mark(cabinet, CHILD_MARKER_1272_129, "26", kMarkerReach)) {
    return false;
  }
  // Marker "27" is made for cabinets lower than 1300: one 1299 high gets it, one 1300 high does
  // not. Both "26" and "27" can apply to the same cabinet.
  return cabinet->GetDimZ() >= 1300.0 || Mark(cabinet, CHILD_MARKER_1272_128, "27", kMarkerReach);
}

// The model number from the finishes and the handle ("" with marker "9" when the program has none); in program
// "WK50" with the handle family in its third place.
bool FindModelNumber(CPO_QX* cabinet, const Readings& r, std::string& model) {
  // The query is keyed by the carcass, front and handle texts.
  model = GetQxInfoCenter()->QueryTableGetInfoValue(cabinet, "-q-modellnr", true, true, 0, r.carcass.text, r.front.text,
                                                    r.handle);
  // An empty model number still lets the evaluation go on after marker "9" is made.
  if (model.empty() && !Mark(cabinet, CHILD_MARKER_1272_125, "9", kMissingModelReach)) return false;
  if (r.program == "WK50") {
    model = KessaModelWithFamily(
        model, JtTools::GetAusfFamilie_VonProgproperties(r.manufacturer, r.program, r.handleKey, r.handle, true, 6));
  }
  return true;
}

void WriteNumbers(CPO_QX* cabinet, const Readings& r, const std::string& model) {
  cabinet->F_SS(FN_KESSA_MODNR_GRIFFALT_S, model);
  // The complete article number is model, ".", article: model "M1" and article "A2" give "M1.A2".
  cabinet->AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + r.article, true);
  // The row model number comes from the left neighbour's feature when that neighbour exists.
  // Otherwise it comes from the util's lookup.
  const std::string fromLeft = r.left != nullptr ? r.left->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S, "")
                                                 : GetKessaUtil()->GetModNrFromNachbarLinks(cabinet);
  // Only a role "G" cabinet with neither a left neighbour nor an inherited model number starts a
  // row.
  const bool startsRow = r.role == "G" && r.left == nullptr && fromLeft.empty();
  HandOnKessaRowModel(*cabinet, startsRow, model, fromLeft);
}

// Red box "47": a mirror, glass or high-gloss front of the programs WK47 and WK50 comes in the standard width only.
void CheckSpecialFrontWidth(CPO_QX* cabinet, const Readings& r, const std::string& frontFamily) {
  if (r.program != "WK47" && r.program != "WK50") return;
  if (frontFamily != "spiegel" && frontFamily != "glas" && frontFamily != "hg") return;
  // The width must equal the maximum width within the medium epsilon; any narrower cabinet gets
  // the entry.
  if (!CQxMath3D::Equal(cabinet->GetDimX(), cabinet->GetDoubleGlobal(ATTR_DIM_X_MAX, 0.0, 0), CQxMath3D::EpsilonMed)) {
    cabinet->RedBoxAddEntry("47");
  }
}

void EvaluateCabinet(C_KESSA_SCHRANK& cabinet) {
  // The base evaluation runs first, before any of this cabinet's own readings.
  cabinet.C_KESSA_MASTERPO_SCHRANK::Run();
  Readings r = ReadCabinet(&cabinet);
  LayPolygons(&cabinet);
  // Built after ReadCabinet because the neighbours come from it. The order left, right, own must
  // match the fields of KessaRowCrowns.
  r.crowns = {KessaCrownType(r.left), KessaCrownType(r.right), KessaCrownType(&cabinet)};
  const KessaCrownSituation crown = CrownSituation(cabinet, r);
  SetKessaKranzZugaben(cabinet, crown.rowPlace, r.outerSide, r.crowns);
  GetKessaUtil()->MakeAusdruckInfopoint(&cabinet, cabinet.GetDimX(), cabinet.GetDimY(), cabinet.GetDimZ(), 0, 0, 0);
  if (!MakeBody(&cabinet, r) || !DrawCrown(&cabinet, r, crown)) return;

  // The front family is looked up once and used by both the front markers and the special-width
  // check.
  const std::string family =
      JtTools::GetAusfFamilie_VonProgproperties(r.manufacturer, r.program, r.front.key, r.front.text, true, 6);
  if (!MarkFronts(&cabinet, r, family)) return;
  AddDrawerText(&cabinet, r);
  if (!MarkHandleBar(&cabinet, r)) return;
  // These offsets are set only after the front and handle markers succeed.
  cabinet.AddDouble(ATTR_OFFSET_10756, -15.0, true);
  cabinet.AddDouble(ATTR_OFFSET_10757, -65.0, true);

  // The shelf figures are read once and shared by the notch shelf step and the reduced-size shelf
  // step.
  const KessaShelfFigures shelves = ReadKessaShelfFigures(cabinet);
  if (!MakeKessaNotchShelfPosition(&cabinet, shelves)) return;
  GetKessaUtil()->SetAusklinkungsObj(&cabinet);
  std::string model;
  if (!FindModelNumber(&cabinet, r, model)) return;
  WriteNumbers(&cabinet, r, model);
  if (!MakeKessaReducedSizeShelfPositions(&cabinet, shelves)) return;
  CheckSpecialFrontWidth(&cabinet, r, family);
  if (!MakeKessaCrownContainers(&cabinet, crown, kKessaCabinetCrown)) return;
  SetKessaShelfSurchargeCode(&cabinet);
  GetKessaUtil()->CheckGrundAnbauProgrammKombination(&cabinet);
  // Children run only when every step before has succeeded.
  cabinet.ChildRun(0);
}

}  // namespace

C_KESSA_SCHRANK::C_KESSA_SCHRANK() {
  m_lTypeId = TYPEID_SCHRANK;
  SetTypeText("C_KESSA_SCHRANK");
}

void C_KESSA_SCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  // The whole evaluation runs inside the error frame built from kRunFrame.
  frame.Guard([this] { EvaluateCabinet(*this); });
}
