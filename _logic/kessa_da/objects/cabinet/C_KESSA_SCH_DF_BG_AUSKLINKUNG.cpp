/*
 * Evaluates a notch object: a cut-out at the far-y end of its box, on the left, right or "HE"
 * side. The cut-out is ordered as an article position with a graphic, and its width and depth are
 * recorded on the top object that SearchHighestPo finds. Text, width and depth come from the
 * object's own attributes; an empty text or a non-positive size deletes the recorded size features
 * instead. The cut-out reaches past the object's sides by the carcass outer side, or by 16 mm at a
 * corner form. A hand-on flag copies the notch to the notch objects straight above and below, and
 * Run then clears that flag.
 */
#include "objects/cabinet/C_KESSA_SCH_DF_BG_AUSKLINKUNG.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaSchrankAufpreise.h"
#include "qx/core/CQxMc.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaChildId kNotchPosition{998877, 66};
// Longest distance searched, up or down, for a stacked notch object.
constexpr double kStackSearch = 5000.0;
constexpr double kCornerSide = 16.0;

// The cabinet features that carry the notch of each kind.
struct KindFeatures {
  const char* kind;
  const char* width;
  const char* depth;
};
constexpr KindFeatures kKindFeatures[] = {
    {"L", FN_KESSA_AUSKLINKUNG_DX_LINKS_D, FN_KESSA_AUSKLINKUNG_DY_LINKS_D},
    {"R", FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, FN_KESSA_AUSKLINKUNG_DY_RECHTS_D},
    {"HE", FN_KESSA_AUSKLINKUNG_DX_ECK_D, FN_KESSA_AUSKLINKUNG_DY_ECK_D},
};

// An unknown kind gives null, and Cut then neither sets nor deletes the size features.
const KindFeatures* FeaturesOf(const std::string& kind) {
  for (const KindFeatures& features : kKindFeatures) {
    if (kind == features.kind) return &features;
  }
  return nullptr;
}

struct Notch {
  std::string text;
  double width = 0.0;
  double depth = 0.0;
};

// The notch object whose box a vertical ray from the middle of the top meets first, up or down.
CPO_QX* StackedNotch(CPO_QX* notch, double direction) {
  CQxMc* mc = GetQxMc();
  // The filter limits the ray to notch objects, so no other object can be returned as stacked.
  mc->TouchInfoSetFilter(TYPEID_SCH_DF_BG_AUSKLINKUNG, 0L);
  mc->GetSearchLODistanceList().Reset();
  QxPoint hit;
  double distance = kStackSearch;
  const QxPoint start{notch->GetDimX() / 2.0, notch->GetDimY() / 2.0, notch->GetDimZ()};
  // Returns whatever object the ray meets within kStackSearch.
  return mc->TouchInfoGetIntersectionLineWithPoly(notch, start, {0.0, 0.0, direction}, hit, distance, 1, "");
}

// How far the cut-out reaches beyond the notch object's sides: the outer side of a standard carcass, 16 mm at a
// corner form (none at its back corner).
void SideOffsets(CPO_QX* notch, const std::string& cft, const std::string& kind, double& left, double& right) {
  left = right = 0.0;
  // For example, an empty cft or "0" with any kind, or "2" with "L" or "R", starts from the outer
  // side on both sides. Other cft values leave both at 0.
  if (cft.empty() || cft == "0" || (cft == "2" && kind != "HE")) {
    left = right =
        GetQxInfoCenter()->CtpTableGetInfoValue(notch->GetPOFromLO(), CTP_QX_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
  }
  if (cft == "1" || cft == "2") {
    left = right = kCornerSide;
    // With cft "1" or "2" both sides end at 16, except kind "HE", whose right side ends at 0.
    if (kind == "HE") right = 0.0;
  }
}

// The article and graphic of the cut-out: the program's notch article, or a rear angle cut-out where the product
// division and the custom-make type give one.
void CutOutArticle(CPO_QX* notch, std::string& article, std::string& name) {
  name = "_KESSA_AUSKLINKUNG";
  article = KessaCustomMakeModel(notch) + ".9P27";
  const std::string configured = InfoConstantS(notch, "MASSFERTIGUNG_AUSKLINKUNG");
  LogJTFStamp2("C_KESSA_SCH_DF_BG_AUSKLINKUNG::Run", "ArtnrCtp=" + configured);
  // A configured constant, when not empty, replaces the default article.
  if (!configured.empty()) article = configured;
  const std::string division = notch->F_GS(CTP_KESSA_PRODUKTSPARTE_ID_S, "");
  if (division.empty()) return;
  const std::string neutral = GetKessaUtil()->GetModnrNeutral(notch, "SONDERANFERTIGUNG");
  const std::string cut =
      InfoConstantS(notch, std::string("WINKELAUSSCHNITT_") + notch->F_GS(FN_KESSA_SOANF_GLOBAL_TYP_S, ""), division);
  // The rear angle cut-out replaces article and graphic only when both the neutral model and the
  // cut constant are non-empty.
  if (!neutral.empty() && !cut.empty()) {
    article = neutral + "." + cut;
    name = "WINKELAUSSCHNITT_RUECKSEITIG";
  }
}

void HandOn(CPO_QX* stacked, const Notch& notch) {
  if (stacked == nullptr) return;
  stacked->AddString(ATTR_NOTCH_TEXT, notch.text, true);
  stacked->AddDouble(ATTR_NOTCH_WIDTH, notch.width, true);
  stacked->AddDouble(ATTR_NOTCH_DEPTH, notch.depth, true);
}

void Cut(CPO_QX* notch, CPO_QX* top, const Notch& n, const std::string& kind, CPO_QX* above, CPO_QX* below) {
  const std::string cft = notch->F_GS(QX_CFT, "");
  double offsetLeft = 0.0;
  double offsetRight = 0.0;
  SideOffsets(notch, cft, kind, offsetLeft, offsetRight);
  // Kind "L": offsetLeft 19 gives x = -19. Kinds "R" and "HE": on width 600 with offsetRight 19
  // and notch width 100, x = 600 + 19 - 100 = 519, so the cut-out ends 19 beyond the right side.
  const double x = kind == "L" ? -offsetLeft : notch->GetDimX() + offsetRight - n.width;
  // The cut-out spans the full height and lies at the far-y end, from dimY - depth to dimY.
  const KessaBox box{{n.width, n.depth, notch->GetDimZ()}, {x, notch->GetDimY() - n.depth, 0.0}, {}};
  const KindFeatures* features = FeaturesOf(kind);
  // The negated comparisons also catch NaN sizes.
  if (n.text.empty() || !(n.width > 0.0) || !(n.depth > 0.0)) {
    if (features != nullptr) {
      top->FeatureDelFeature(features->width);
      top->FeatureDelFeature(features->depth);
    }
    return;
  }
  std::string article;
  std::string name;
  CutOutArticle(notch, article, name);
  const ArticlePositionRecord position{
      .box = box, .article = article, .quantity = 1, .kind = 1, .size = QxPoint{n.width, n.depth, 0.0}};
  position.Make(notch, kNotchPosition);
  GeometryRecord{box, name}.Make(notch, CHILD_BODY);
  if (features != nullptr) {
    top->F_SD(features->width, n.width);
    top->F_SD(features->depth, n.depth);
  }
  // Hands on only while the flag is set; Run deletes the flag afterwards, so a later run does not
  // repeat it.
  if (notch->GetLongLocal(ATTR_NOTCH_HAND_ON, 0) != 0) {
    HandOn(above, n);
    HandOn(below, n);
  }
}

}  // namespace

C_KESSA_SCH_DF_BG_AUSKLINKUNG::C_KESSA_SCH_DF_BG_AUSKLINKUNG() {
  m_lTypeId = TYPEID_SCH_DF_BG_AUSKLINKUNG;
  SetTypeText("C_KESSA_SCH_DF_BG_AUSKLINKUNG");
  // Run's IfIsKey check looks for this key before cutting.
  AddKey(TYPEID_SCH_DF_BG_AUSKLINKUNG);
}

void C_KESSA_SCH_DF_BG_AUSKLINKUNG::Run() {
  C_KESSA_JT::Run();
  CPO_QX* top = JtTools::SearchHighestPo(this, 1, 0, 0, false);
  const QxPoint dim = GetDim();
  CJtPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_SCH_DF_BG_AUSKLINKUNG,
                                            POLY_ALL_FACES, false, false);
  CPO_QX* above = StackedNotch(this, 1.0);
  CPO_QX* below = StackedNotch(this, -1.0);
  const Notch notch{GetStringLocal(ATTR_NOTCH_TEXT, ""), GetDoubleLocal(ATTR_NOTCH_WIDTH, 0.0),
                    GetDoubleLocal(ATTR_NOTCH_DEPTH, 0.0)};
  // Without a top object or this key, no cut, polygon or flag change happens, but the children
  // still run.
  if (top != nullptr && IfIsKey(TYPEID_SCH_DF_BG_AUSKLINKUNG)) {
    CJtPolygonHelper::PPQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_SCH_DF_BG_AUSKLINKUNG, POLY_ALL_FACES, true,
                                 POLY_KIND_50010, 0);
    Cut(this, top, notch, GetStringLocal(ATTR_NOTCH_SIDE, ""), above, below);
    DelLong(ATTR_NOTCH_HAND_ON);
  }
  ChildRun(0);
}
