#include "objects/cabinet/C_KESSA_SCH_REGAL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaArtikelfindung.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "objects/cabinet/KessaKranzContainer.h"
#include "objects/cabinet/KessaSchrankreihe.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/QxFormat.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 31, .handlerLine = 633, .method = "C_KESSA_SCH_REGAL::Run"};

// Article numbers of "NGA" units with a front at an exact height other than the standard, by height code.
struct ExactHeightArticle {
  const char* heightCode;
  const char* article;
};
constexpr ExactHeightArticle kExactHeightArticles[] = {{"197", "3H5Z"}, {"223", "4H5Z"}, {"235", "1H5Z"}};

// What the evaluation reads in its first steps and uses again later.
struct Readings {
  std::string carcass;
  bool withCrown = false;
  std::string construction;
  std::string role;
  std::string hinge;
  long alignMode = 0;
  std::string program;
  std::string manufacturer;
  std::string article;
  bool withFront = false;
  std::string front;
};

std::string QueryModel(const CPO_QX* shelf, const std::string& first, const std::string& second) {
  return GetQxInfoCenter()->QueryTableGetInfoValue(shelf, "-q-modellnr", false, true, 0, first, second);
}

Readings ReadShelf(CPO_QX* shelf) {
  Readings r;
  r.carcass = ReadKessaFinish(shelf, AUSF_PROP_500).text;
  r.withCrown = ReadKessaFinish(shelf, AUSF_PROP_502).text == "kranz_1";
  r.construction = shelf->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "");
  r.role = shelf->GetStringGlobal(ATTR_GA_ROLE, "", 0);
  r.hinge = shelf->GetStringGlobal(ATTR_HINGE_SIDE, "", 0);
  r.alignMode = shelf->GetLongLocal(ATTR_ALIGN_MODE, 0);
  r.program = shelf->GetStringLocal(ATTR_PROGRAM_CODE, "");
  r.manufacturer = shelf->GetStringLocal(ATTR_MANUFACTURER, "");
  r.article = shelf->GetStringLocal(ATTR_ARTICLE_NO, "");
  // A front comes with an "RTF" construction type, and in program "WK50" with every article but the two open ones.
  const bool special = r.program == "WK50" && r.article != "4H5Z" && r.article != "4F5Y";
  if (r.construction.size() >= 3 && (r.construction.compare(0, 3, "RTF") == 0 || special)) {
    const KessaFinish front = ReadKessaFinish(shelf, AUSF_PROP_501);
    if (front.key > 0) shelf->AddKey(front.key);
    r.front = front.text;
    r.withFront = true;
  }
  return r;
}

// The free sides, and whether the crown return at the right is not to be evaluated.
void MarkFreeSides(CPO_QX* shelf) {
  const long freeSides = GetKessaUtil()->RegalCheckForAnbauLinksRechts(shelf);
  shelf->F_SL(FN_KESSA_REGAL_FREIE_SEITEN_L, freeSides);
  shelf->FeatureDelFeature(FN_KESSA_RETOURE_RECHTS_NICHT_AUSWERTEN_L);
  if (freeSides == 2 && GetKessaUtil()->CheckIfRegalKranzLinksFrontBuendig(shelf)) {
    shelf->F_SL(FN_KESSA_RETOURE_RECHTS_NICHT_AUSWERTEN_L, 1);
  }
}

// Program "WK50": the model number from carcass and front (carcass twice without front), the handle family in its
// third place, and the article number by the front family.
std::string FindWk50Numbers(CPO_QX* shelf, const Readings& r, std::string& article) {
  const bool withoutFront = shelf->F_GL(FN_KESSA_REGAL_OHNE_FRONT_L, 0) != 0;
  std::string model = QueryModel(shelf, r.carcass, withoutFront ? r.carcass : r.front);
  if (model.size() == 5) {
    const KessaFinish handle = ReadKessaFinish(shelf, AUSF_PROP_503);
    if (handle.key > 0) shelf->AddKey(handle.key);
    model = KessaModelWithFamily(
        model, JtTools::GetAusfFamilie_VonProgproperties(r.manufacturer, r.program, handle.key, handle.text, true, 6));
  }
  if (withoutFront) return model;
  const KessaFinish front = ReadKessaFinish(shelf, AUSF_PROP_501);
  const std::string frontFamily =
      JtTools::GetAusfFamilie_VonProgproperties(r.manufacturer, r.program, front.key, front.text, true, 6);
  const std::string found =
      GetQxInfoCenter()->QueryTableGetInfoValue(shelf, "-q-regalartnr", false, true, 0, frontFamily, r.article);
  LogJTFStamp2("C_KESSA_SCH_REGAL::Run",
               QxFormat("artnr_alt=%s FrontFamilie=%s name=%s", found, frontFamily, r.article));
  if (!found.empty()) {
    article = found;
  } else {
    shelf->RedBoxAddEntry("9");
  }
  if (model.empty() || article.empty()) shelf->RedBoxAddEntry("9");
  return model;
}

std::string FindModelNumber(CPO_QX* shelf, const Readings& r, std::string& article) {
  if (r.program == "WK50") return FindWk50Numbers(shelf, r, article);
  if (!r.withFront) return QueryModel(shelf, r.carcass, "glatt");
  if (r.front.compare(0, 5, "glanz") != 0) shelf->RedBoxAddEntry("48");
  return QueryModel(shelf, r.carcass, r.front);
}

// An "NGA" unit with a front at another than its standard height is ordered under its exact height's article.
void ApplyExactHeight(CPO_QX* shelf, const Readings& r, const std::string& model) {
  if (!r.withFront || shelf->GetStringGlobal(ATTR_TYPE_CODE_3, "", 0) != "NGA") return;
  if (CQxMath3D::Equal(shelf->GetDimZ(), shelf->GetDoubleGlobal(ATTR_DIM_Z_MAX, 0.0, 0), 0.01)) return;
  const std::string heightCode = shelf->F_GS(FN_KESSA_DZ_MERKMAL_GENAU_S, "");
  std::string code;
  for (const ExactHeightArticle& row : kExactHeightArticles) {
    if (heightCode == row.heightCode) code = row.article;
  }
  shelf->AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + code, true);
}

void DetermineGaArticle(CPO_QX* shelf, const Readings& r) {
  KessaGaArtikelsuche(*shelf, 0, r.role, r.hinge, r.alignMode);
}

// An "NGA" unit keeps a width other than its standard one as its custom width, ordered under type code 3. Back at
// the standard width the custom width goes, so that the standard width stays.
void ApplyCustomWidth(CPO_QX* shelf, const std::string& model) {
  if (shelf->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0) != "NGA") return;
  if (shelf->GetDimX() != shelf->GetDoubleGlobal(ATTR_DIM_X_MAX, 0.0, 0)) {
    shelf->AddDouble(ATTR_CUSTOM_WIDTH, shelf->GetDimX(), true);
  } else {
    shelf->DelDouble(ATTR_CUSTOM_WIDTH);
  }
  const double customWidth = shelf->GetDoubleLocal(ATTR_CUSTOM_WIDTH, 0.0);
  if (customWidth > 0.0) shelf->SetDimX(customWidth);
  shelf->AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + shelf->GetStringGlobal(ATTR_TYPE_CODE_3, "", 0), true);
  shelf->AddDouble(ATTR_DIM_X_MIN, 200.0, true);
}

// The row neighbour touched by a ray from the side at the given x, 100 mm before the back, 150 mm high.
CPO_QX* NeighbourAt(CPO_QX* shelf, double x, double direction) {
  CQxMc* mc = GetQxMc();
  mc->TouchInfoSetFilter(TOUCH_FILTER_10, TYPEID_SCHRANK, 0L);
  QxPoint hit;
  double distance = 60.0;
  return mc->TouchInfoGetIntersectionLineWithPoly(shelf, {x, shelf->GetDimY() - 100.0, 150.0}, {direction, 0.0, 0.0},
                                                  hit, distance, 1, "");
}

KessaCrownNeighbour CrownNeighbour(const CPO_QX& shelf, const CPO_QX* neighbour) {
  KessaCrownNeighbour n;
  if (neighbour == nullptr) return n;
  n.crown = KessaCrownType(neighbour);
  n.sameHeight = CQxMath3D::Equal(neighbour->GetDimZ(), shelf.GetDimZ(), 1.0);
  n.sameDepth = CQxMath3D::Equal(neighbour->GetDimY(), shelf.GetDimY(), 1.0);
  return n;
}

void EvaluateShelf(C_KESSA_SCH_REGAL& shelf) {
  shelf.C_KESSA_MASTERPO_REGAL::Run();
  const Readings r = ReadShelf(&shelf);
  shelf.AddString(ATTR_CONSTRUCTION_TYPE, r.construction, true);
  MarkFreeSides(&shelf);
  std::string article = r.article;
  const std::string model = FindModelNumber(&shelf, r, article);
  shelf.AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + article, true);
  ApplyExactHeight(&shelf, r, model);
  DetermineGaArticle(&shelf, r);
  if (!r.construction.empty() &&
      GeometryRecord{KessaBox{shelf.GetDim(), {}, {}}, r.construction}.Make(&shelf, CHILD_PART_13_123) == nullptr) {
    return;
  }
  ApplyCustomWidth(&shelf, model);

  const CPO_QX* left = NeighbourAt(&shelf, 0.0, -1.0);
  const CPO_QX* right = NeighbourAt(&shelf, shelf.GetDimX(), 1.0);
  HandOnKessaRowModel(shelf, left == nullptr, model,
                      left != nullptr ? left->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S, "") : "");
  KessaCrownSituation crown;
  crown.withCrown = r.withCrown;
  crown.ownCrown = KessaCrownType(&shelf);
  crown.rowPlace = shelf.F_GS(FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S, "");
  crown.construction = r.construction;
  crown.typeCode5 = shelf.GetStringLocal(ATTR_TYPE_CODE_5, "");
  crown.left = CrownNeighbour(shelf, left);
  crown.right = CrownNeighbour(shelf, right);
  if (crown.withCrown) DrawKessaCrownOutline(shelf, crown, kKessaShelfCrown);
  if (!MakeKessaCrownContainers(&shelf, crown, kKessaShelfCrown)) return;
  GetKessaUtil()->SetSockelkuerzung(&shelf);
  shelf.ChildRun(0);
}

}  // namespace

C_KESSA_SCH_REGAL::C_KESSA_SCH_REGAL() {
  m_lTypeId = TYPEID_SCH_REGAL;
  SetTypeText("C_KESSA_SCH_REGAL");
  F_SL(FN_QX_ROOF_COMPLETE_SLANTED_NOT_ALLOWED_BITCODE_L, 4);
  AddDouble(ATTR_DOUBLE_10700, 0.0, true);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
  AddKey(KEY_GA_ELEMENT);
}

void C_KESSA_SCH_REGAL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { EvaluateShelf(*this); });
}
